// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Random keystrokes, wheel turns and pastes into the date and time inputs:
// the window stays alive and every field matches its inputs.
#include "helpers.h"
#include "errorbox.h"

#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QWheelEvent>

// Feeds 10,000 random events to the date and time inputs of a form and checks after each burst of
// 50 that the form is visible and its fields agree with the inputs. The events are typed
// characters, special keys, wheel steps and pastes, drawn from a generator with a fixed seed.
// Error messages are collected by a handler and must number none at the end.
class TestBadInput : public QObject {
    Q_OBJECT
private slots:
    void randomBursts();
};

void TestBadInput::randomBursts()
{
    QStringList boxes;
    errorbox::setHandler([&boxes](const QString &t) { boxes << t; });
    const QDateTime now(QDate(2026, 12, 15), QTime(14, 30, 10, 250));
    auto form = makeForm(std::make_shared<moments::Moment>(moment(now)));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QWidget *inputs[] = {child<QWidget>(form.get(), "Datepiker"), child<QWidget>(form.get(), "TimePicker")};

    const QString keys = QStringLiteral("0123456789abczAMPM/-:., ");
    // Valid and invalid values together: days that do not exist, such as 29 February 2023, years 0
    // and 10000, times past 23:59:59, an empty text and a number too long for an integer.
    const QStringList pastes{
        "29/02/2023", "Wednesday, 29 February 2023", "Saturday, 1 January 0000", "Monday, 1 January 10000",
        "Friday, 15 December 2026", "Tuesday, 29 February 2000", "0000-01-01", "10000-01-01", "2023-02-29",
        "25:61:61", "23:59:59", "00:00:00", "-1", "", "9999999999999999999", "12:3a:00"};
    const Qt::Key specials[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Left,
                                Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace, Qt::Key_Delete,
                                Qt::Key_Tab, Qt::Key_Return};
    // A fixed seed replays the same events, so the event number in a failure message can be
    // reached again.
    QRandomGenerator rng(424242);
    constexpr int Events = 10'000, Burst = 50;
    QSet<QString> seen; // the bursts must really move the inputs
    for (int i = 0; i < Events; ++i) {
        QWidget *target = inputs[rng.bounded(2)];
        target->setFocus();
        // Out of ten draws, four type a character, two press a special key, two turn the wheel and
        // two paste.
        switch (rng.bounded(10)) {
        case 0: case 1: case 2: case 3:
            QTest::keyClick(target, keys[rng.bounded(keys.size())].toLatin1());
            break;
        case 4: case 5:
            QTest::keyClick(target, specials[rng.bounded(int(std::size(specials)))]);
            break;
        case 6: case 7: {
            const QPoint pos(target->width() / 2, target->height() / 2);
            // 120 is one notch of an ordinary wheel in Qt's units, and the sign gives the
            // direction.
            QWheelEvent wheel(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, rng.bounded(2) ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
            break;
        }
        default:
            QApplication::clipboard()->setText(pastes[rng.bounded(pastes.size())]);
            // Selects the old text first, so the paste replaces it and is not inserted into it.
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            break;
        }
        // True at events 49, 99 and so on up to 9999, which makes 200 checks.
        if (i % Burst == Burst - 1) {
            QApplication::processEvents();
            QVERIFY(form->isVisible());
            // Leaving the inputs commits what they hold.
            form->setFocus();
            seen << child<QDateEdit>(form.get(), "Datepiker")->date().toString(Qt::ISODate)
                        + child<QTimeEdit>(form.get(), "TimePicker")->time().toString();
            const QString diff = checkFields(form.get(), now);
            if (!diff.isEmpty())
                QFAIL(qPrintable(QStringLiteral("after event %1: %2").arg(i).arg(diff)));
        }
    }
    QVERIFY(boxes.isEmpty());
    // More than 100 different date and time pairs out of 200 checks: if the inputs ignored the
    // events, the fields would agree all the same and the test would prove nothing.
    QVERIFY2(seen.size() > Events / Burst / 2, qPrintable(QString::number(seen.size())));
}

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
