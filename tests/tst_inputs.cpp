// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The date and time inputs as people use them: typing each part, the
// wheel, the menu keys, and the forms of pasted text.
#include "accessibles.h"
#include "inputparts.h"
#include "inputs.h"

#include <QAccessible>
#include <QtTest>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolTip>

#include <type_traits>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

class TestInputs : public QObject {
    Q_OBJECT
private slots:
    // The program's accessible interfaces, as the application object gives them.
    void initTestCase() { accessibles::install(); }
    void typedDates_data();
    void typedDates();
    void typedStraightThrough_data();
    void typedStraightThrough();
    void tabSkipsWeekday();
    void partToldToScreenReader();
    void partsNamedAndValued_data();
    void partsNamedAndValued();
    void typedDayKeptOnlyUntilOtherChange();
    void typedTimes_data();
    void typedTimes();
    void asNewUsersType_data();
    void asNewUsersType();
    void escapeGivesBackTheValue();
    void arrowsOnTheWeekday();
    void refusedKeyIsTold();
    void wheelScrollsUnlessFocused();
    void menuKeysOpenMenus_data();
    void menuKeysOpenMenus();
    void commonPastes_data();
    void commonPastes();
    void refusedPasteIsTold();
    void pasteHighlightsWholePart();
};

namespace {

// An input made in `locale` as the window makes it, shown and focused.
template <class Edit>
struct Shown {
    explicit Shown(const QString &locale)
    {
        window.setLocale(QLocale(locale)); // the input takes its parent's
        QLocale::setDefault(QLocale(locale));
        edit = new Edit(&window);
        QLocale::setDefault(QLocale::c());
        // A pasted two-digit year is placed by this day, not the machine's.
        if constexpr (std::is_same_v<Edit, TDateEdit>)
            edit->setToday([] { return QDate(2026, 12, 15); });
        (new QVBoxLayout(&window))->addWidget(edit);
        window.show();
        window.activateWindow();
    }
    QWidget window;
    Edit *edit;
};

} // namespace

void TestInputs::typedDates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("parts"); // typed into the day, month and year in the format's order
    QTest::addColumn<QDate>("expected");
    for (const char *locale : {"fr_FR", "en_US", "de_DE", "C"}) {
        const QLocale loc{QLatin1String(locale)};
        const QString format = loc.dateFormat(QLocale::LongFormat);
        // The parts in the order the long form shows them.
        const auto ordered = [&format](const QString &day, const QString &month, const QString &year) {
            QList<std::pair<qsizetype, QString>> at{{format.indexOf(QRegularExpression(QStringLiteral("(?<!d)d{1,2}(?!d)"))), day},
                                                    {format.indexOf(u'M'), month},
                                                    {format.indexOf(u'y'), year}};
            std::sort(at.begin(), at.end());
            QStringList parts;
            for (const auto &p : at)
                parts << p.second;
            return parts;
        };
        const auto row = [&](const char *name, const QString &d, const QString &m, const QString &y, QDate expected) {
            QTest::addRow("%s, %s", locale, name) << QString::fromLatin1(locale) << ordered(d, m, y) << expected;
        };
        row("two-digit day", "23", "04", "1988", QDate(1988, 4, 23));
        row("one-digit day", "5", "11", "1990", QDate(1990, 11, 5));
        row("day with its zero", "05", "3", "2001", QDate(2001, 3, 5));
        row("31 before a month of 31", "31", "12", "1975", QDate(1975, 12, 31));
        row("29 February of a leap year", "29", "2", "2000", QDate(2000, 2, 29));
        row("a day digit past the limit moves on", "4", "5", "1990", QDate(1990, 5, 4));
        row("a year in four digits with its zeros", "15", "7", "0090", QDate(90, 7, 15));
        if (loc.language() != QLocale::C) {
            const QString month = loc.monthName(8).left(3);
            row("month by its first letters", "15", month, "1969", QDate(1969, 8, 15));
            row("month in capitals", "15", month.toUpper(), "1969", QDate(1969, 8, 15));
        }
    }
    // French month letters as people type them.
    const auto french = [](const char *name, const QString &month, QDate expected) {
        QTest::addRow("fr_FR, %s", name) << QStringLiteral("fr_FR") << QStringList{u"14"_s, month, u"1990"_s}
                                         << expected;
    };
    french("JUIL in capitals", u"JUIL"_s, QDate(1990, 7, 14));
    french("MAI in capitals", u"MAI"_s, QDate(1990, 5, 14));
    french("AOU in capitals", u"AOU"_s, QDate(1990, 8, 14));
    french("fev without its accent", u"fev"_s, QDate(1990, 2, 14));
    french("jul, the English short form", u"jul"_s, QDate(1990, 7, 14));
    // Letters that fit two months with the day: the first shows until
    // the Tab that ends them, which is refused.
    french("ju, then Tab: juin or juillet", u"ju"_s, QDate(2026, 6, 14));
    french("ma, then Tab: mars or mai", u"ma"_s, QDate(2026, 3, 14));
    // Refused where typed, and every key after it (Tab included): the
    // year typed later is not read.
    french("a letter no month takes is refused", u"dx"_s, QDate(2026, 12, 14));
    // A month whose text is longer or shorter moves the parts after it,
    // and one that moves the day on too.
    const auto frenchDay = [](const char *name, const QString &day, const QString &month, QDate expected) {
        QTest::addRow("fr_FR, %s", name) << QStringLiteral("fr_FR") << QStringList{day, month, u"1990"_s}
                                         << expected;
    };
    // 31 février is refused where typed: the 31st shows in the first month
    // after juin that has it, and the year typed after is not read.
    frenchDay("31 then février is refused", u"31"_s, u"fév"_s, QDate(2026, 7, 31));
    frenchDay("31 then mai", u"31"_s, u"mai"_s, QDate(1990, 5, 31));
    frenchDay("9 then septembre", u"9"_s, u"s"_s, QDate(1990, 9, 9));
    frenchDay("30 then février by its number is refused", u"30"_s, u"02"_s, QDate(2026, 6, 30));
}

// Typed straight through, with no Tab, as people type, separators
// included: a complete day moves on to the month, a month complete by its
// letters to the year, a separator after a part that moved on by itself
// is a blank; 31 février is refused where typed, and so is a year after
// letters that fit two months.
void TestInputs::typedStraightThrough_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<QString>("selected"); // the part highlighted after the last key
    QTest::addColumn<bool>("refusal");     // standing at the end
    QTest::newRow("29fév2000") << "29fév2000" << QDate(2000, 2, 29) << "2000" << false;
    QTest::newRow("31fev") << "31fev" << QDate(1990, 12, 31) << "décembre" << true;
    QTest::newRow("3102") << "3102" << QDate(1990, 12, 31) << "décembre" << true;
    // The month shortens the text: the cursor must still move on.
    QTest::newRow("28fev1990") << "28fev1990" << QDate(1990, 2, 28) << "1990" << false;
    QTest::newRow("14 juillet 1990") << "14 juillet 1990" << QDate(1990, 7, 14) << "1990" << false;
    QTest::newRow("14 juil. 1990") << "14 juil. 1990" << QDate(1990, 7, 14) << "1990" << false;
    QTest::newRow("3/3/1985") << "3/3/1985" << QDate(1985, 3, 3) << "1985" << false;
    QTest::newRow("1d1999") << "1d1999" << QDate(1999, 12, 1) << "1999" << false;
    QTest::newRow("31ju1990") << "31ju1990" << QDate(1990, 7, 31) << "1990" << false;
    // Letters that fit two months with that day, then the year: refused
    // there, the first month they fit shown meanwhile.
    QTest::newRow("14ju1990") << "14ju1990" << QDate(1990, 6, 14) << "juin" << true;
    QTest::newRow("1m1990") << "1m1990" << QDate(1990, 3, 1) << "mars" << true;
}

void TestInputs::typedStraightThrough()
{
    QFETCH(QString, keys);
    QFETCH(QDate, expected);
    QFETCH(QString, selected);
    QFETCH(bool, refusal);
    Shown<TDateEdit> shown(QStringLiteral("fr_FR"));
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    shown.edit->setDate(QDate(1990, 12, 16));
    shown.edit->setFocus(Qt::TabFocusReason);
    for (const QChar c : keys) {
        const Qt::Key key = c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue())
            : c.unicode() < 128       ? Qt::Key(c.toUpper().unicode())
                                      : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, shown.edit, key, QString(c), Qt::NoModifier);
        // As between a person's keys: the input repaints and moves its caret.
        QTest::qWait(20);
    }
    QCOMPARE(shown.edit->date(), expected);
    QCOMPARE(shown.edit->findChild<QLineEdit *>()->selectedText(), selected);
    QCOMPARE(QToolTip::isVisible(), refusal);
    QToolTip::hideText();
}

// Each part typed key by key into the real input, as a person types it.
void TestInputs::typedDates()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, parts);
    QFETCH(QDate, expected);
    Shown<TDateEdit> shown(locale);
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    shown.edit->setDate(QDate(2026, 6, 30));
    shown.edit->setFocus(Qt::TabFocusReason);
    for (const QString &part : parts) {
        const int at = shown.edit->currentSectionIndex();
        // Key by key, with the key's text (QTest::keyClicks takes ASCII
        // only); a capital with Shift pressed before it and released after,
        // as a keyboard sends it.
        for (const QChar c : part) {
            const bool capital = c.isUpper();
            if (capital)
                QTest::keyPress(shown.edit, Qt::Key_Shift, Qt::ShiftModifier);
            QTest::sendKeyEvent(QTest::Click, shown.edit, c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue())
                                                                      : Qt::Key_unknown, QString(c),
                                capital ? Qt::ShiftModifier : Qt::NoModifier);
            if (capital)
                QTest::keyRelease(shown.edit, Qt::Key_Shift, Qt::NoModifier);
        }
        // Where the cursor stays on the part, Tab moves on, as people do.
        if (shown.edit->currentSectionIndex() == at)
            QTest::keyClick(shown.edit, Qt::Key_Tab);
    }
    QCOMPARE(shown.edit->date(), expected);
}

void TestInputs::tabSkipsWeekday()
{
    Shown<TDateEdit> shown(QStringLiteral("fr_FR"));
    auto *before = new QLineEdit(&shown.window);
    shown.window.layout()->addWidget(before);
    QWidget::setTabOrder(before, shown.edit);
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    shown.edit->setDate(QDate(2026, 12, 16));
    shown.edit->setFocus(Qt::TabFocusReason);
    // On entering, the day is the part typed into, never the weekday.
    QTest::keyClicks(shown.edit, QStringLiteral("7"));
    QCOMPARE(shown.edit->date(), QDate(2026, 12, 7));
    QVERIFY(shown.edit->text().startsWith(QStringLiteral("lundi 7")));
    // Shift+Tab goes back from the year through the month and the day, then
    // out, never stopping on the weekday.
    shown.edit->setCurrentSection(QDateTimeEdit::YearSection);
    QStringList parts;
    for (int i = 0; i < 3 && shown.edit->hasFocus(); ++i) {
        QTest::keyClick(shown.edit, Qt::Key_Backtab, Qt::ShiftModifier);
        if (shown.edit->hasFocus())
            parts << shown.edit->findChild<QLineEdit *>()->selectedText();
    }
    QCOMPARE(parts, (QStringList{QStringLiteral("décembre"), QStringLiteral("7")}));
    QVERIFY(before->hasFocus());
}

// A screen reader is told which part the cursor is on and its value: in
// the input's accessible description, and as the part it moved to; the
// selection that marks the part is never told (Qt hands no event to a handler without a screen reader's
// bus: the events are made here as Qt makes them).
void TestInputs::partToldToScreenReader()
{
    Shown<TDateEdit> dates(QStringLiteral("fr_FR"));
    QVERIFY(QTest::qWaitForWindowActive(&dates.window));
    dates.edit->setDate(QDate(2026, 12, 16));
    dates.edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(QAccessible::queryAccessibleInterface(dates.edit)->text(QAccessible::Description), u"jour, 16"_s);
    const int day = dates.edit->currentSectionIndex();
    QTest::keyClick(dates.edit, Qt::Key_Tab);
    QCOMPARE(dates.edit->accessibleDescription(), u"mois, décembre"_s);
    // The part that the cursor moved to, as the screen reader's focus meets it.
    QAccessibleInterface *month = accessibles::part(dates.edit, dates.edit->currentSectionIndex());
    QVERIFY(month && month->isValid());
    QCOMPARE(month->role(), QAccessible::SpinBox);
    QCOMPARE(month->text(QAccessible::Name), u"mois"_s);
    QCOMPARE(month->text(QAccessible::Value), u"décembre"_s);
    QCOMPARE(month->textInterface()->text(0, month->textInterface()->characterCount()), u"décembre"_s);
    QCOMPARE(month->valueInterface()->currentValue().toInt(), 12);
    QVERIFY(month->state().focused);
    // Listed by its parent, a group under the input.
    QCOMPARE(month->parent()->indexOfChild(month), dates.edit->currentSectionIndex());
    QCOMPARE(month->parent()->parent()->object(), dates.edit);
    QAccessibleInterface *dayPart = accessibles::part(dates.edit, day);
    QCOMPARE(dayPart->text(QAccessible::Name), u"jour"_s);
    QCOMPARE(dayPart->text(QAccessible::Value), u"16"_s); // not the weekday, Qt's other day part
    QVERIFY(!dayPart->state().focused);
    QCOMPARE(accessibles::part(dates.edit, dates.edit->sectionCount()), nullptr);
    QTest::keyClick(dates.edit, Qt::Key_Tab);
    QCOMPARE(dates.edit->accessibleDescription(), u"année, 2026"_s);
    QCOMPARE(accessibles::part(dates.edit, dates.edit->currentSectionIndex())->valueInterface()->currentValue().toInt(),
             2026);

    Shown<TTimeEdit> times(QStringLiteral("fr_FR"));
    QVERIFY(QTest::qWaitForWindowActive(&times.window));
    times.edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(times.edit->accessibleDescription(), u"heures, 00"_s);
    QTest::keyClick(times.edit, Qt::Key_Tab);
    QTest::keyClick(times.edit, Qt::Key_Tab);
    QCOMPARE(times.edit->accessibleDescription(), u"secondes, 00"_s);
    // A digit typed keeps the description true, as the part shows it.
    QTest::keyClick(times.edit, Qt::Key_4);
    QCOMPARE(times.edit->accessibleDescription(), u"secondes, 04"_s);

    // What goes on to a screen reader: no selection move of an input, nor a
    // change of its description (the part is told by the focus); the same
    // events of any other control do.
    QLineEdit other;
    auto *line = dates.edit->findChild<QLineEdit *>();
    const QAccessibleTextSelectionEvent selected(line, 0, 2);
    const QAccessibleTextCursorEvent caret(times.edit, 3);
    const QAccessibleEvent description(dates.edit, QAccessible::DescriptionChanged);
    const QAccessibleTextSelectionEvent otherSelected(&other, 0, 2);
    const QAccessibleEvent otherDescription(&other, QAccessible::DescriptionChanged);
    const QAccessibleEvent focus(dates.edit, QAccessible::Focus);
    QVERIFY(!accessibles::heard(&selected));
    QVERIFY(!accessibles::heard(&caret));
    QVERIFY(!accessibles::heard(&description));
    QVERIFY(accessibles::heard(&otherSelected));
    QVERIFY(accessibles::heard(&otherDescription));
    QVERIFY(accessibles::heard(&focus));
}

// A wheel over an input without the focus leaves it as it is and is left
// unaccepted, so that Qt hands it on to the list, which scrolls; with the
// focus, it steps the part under the cursor. The same for the currency list.
void TestInputs::wheelScrollsUnlessFocused()
{
    QWidget window;
    auto *time = new TTimeEdit(&window);
    auto *other = new QLineEdit(&window);
    auto *column = new QVBoxLayout(&window);
    column->addWidget(time);
    column->addWidget(other);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    const auto wheel = [time](int steps) {
        const QPointF at(time->width() / 4.0, time->height() / 2.0);
        QWheelEvent event(at, time->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(time, &event);
        return event.isAccepted();
    };
    QVERIFY(!wheel(3));
    QCOMPARE(time->time(), QTime(0, 0));
    QVERIFY(!time->hasFocus()); // the wheel gives no focus
    time->setFocus(Qt::MouseFocusReason);
    QVERIFY(wheel(1));
    QCOMPARE(time->time(), QTime(1, 0));
}

void TestInputs::menuKeysOpenMenus_data()
{
    QTest::addColumn<bool>("date");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("date, Shift+F10") << true << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("date, Menu key") << true << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("time, Shift+F10") << false << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("time, Menu key") << false << int(Qt::Key_Menu) << int(Qt::NoModifier);
}

// The key opens the French menu; the keys pressed while it is open move in
// the menu and never change the input.
void TestInputs::menuKeysOpenMenus()
{
    QFETCH(bool, date);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Shown<TDateEdit> dates(QStringLiteral("fr_FR"));
    Shown<TTimeEdit> times(QStringLiteral("fr_FR"));
    QWidget *window = date ? &dates.window : &times.window;
    QAbstractSpinBox *edit = date ? static_cast<QAbstractSpinBox *>(dates.edit) : times.edit;
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    edit->setFocus(Qt::TabFocusReason);
    const QString before = edit->text();
    QStringList entries;
    QTimer::singleShot(50, [&entries, edit] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *a : menu->actions())
            entries << a->text();
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(entries, (QStringList{QStringLiteral("Copier"), QStringLiteral("Coller")}));
    QCOMPARE(edit->text(), before);
}

void TestInputs::commonPastes_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QDate>("date"); // 2000-01-01 where the date input refuses it
    QTest::addColumn<QTime>("time"); // 01:02:03 where the time input refuses it
    const QDate noDate(2000, 1, 1);
    const QTime noTime(1, 2, 3);
    QTest::newRow("HH:MM") << "fr_FR" << "09:31" << noDate << QTime(9, 31);
    QTest::newRow("H:MM") << "de_DE" << "9:05" << noDate << QTime(9, 5);
    QTest::newRow("10h30") << "fr_FR" << "10h30" << noDate << QTime(10, 30);
    QTest::newRow("10 h") << "fr_FR" << "10 h" << noDate << QTime(10, 0);
    QTest::newRow("en_US status form") << "en_US" << "8:30:15 AM" << noDate << QTime(8, 30, 15);
    QTest::newRow("PM") << "en_US" << "8:30 pm" << noDate << QTime(20, 30);
    QTest::newRow("12 AM is midnight") << "en_US" << "12:10 AM" << noDate << QTime(0, 10);
    QTest::newRow("12 PM is noon") << "fr_FR" << "12:10 PM" << noDate << QTime(12, 10);
    QTest::newRow("zh_TW period before") << "zh_TW" << "下午5:00:09" << noDate << QTime(17, 0, 9);
    QTest::newRow("13 PM") << "en_US" << "13:00 PM" << noDate << noTime;
    QTest::newRow("25:00") << "fr_FR" << "25:00" << noDate << noTime;
    QTest::newRow("de one-digit parts") << "de_DE" << "2.3.88" << QDate(1988, 3, 2) << noTime;
    QTest::newRow("fr two-digit year") << "fr_FR" << "14/07/90" << QDate(1990, 7, 14) << noTime;
    QTest::newRow("fr one-digit parts") << "fr_FR" << "1/2/2003" << QDate(2003, 2, 1) << noTime;
    QTest::newRow("en_US order") << "en_US" << "7/4/1976" << QDate(1976, 7, 4) << noTime;
    QTest::newRow("year in the future") << "fr_FR" << "01/01/27" << QDate(1927, 1, 1) << noTime;
    QTest::newRow("impossible day") << "fr_FR" << "31/02/90" << noDate << noTime;
    QTest::newRow("three-digit year") << "fr_FR" << "14/07/990" << noDate << noTime;
}

void TestInputs::commonPastes()
{
    QFETCH(QString, locale);
    QFETCH(QString, pasted);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QLocale::setDefault(QLocale(locale));
    TDateEdit dateEdit;
    TTimeEdit timeEdit;
    QLocale::setDefault(QLocale::c());
    dateEdit.setToday([] { return QDate(2026, 12, 15); });
    dateEdit.setDate(QDate(2000, 1, 1));
    timeEdit.setTime(QTime(1, 2, 3));
    QCOMPARE(dateEdit.pasteText(pasted), date != QDate(2000, 1, 1));
    QCOMPARE(timeEdit.pasteText(pasted), time != QTime(1, 2, 3));
    QCOMPARE(dateEdit.date(), date);
    QCOMPARE(timeEdit.time(), time);
}

// A paste that the input cannot read keeps the value and says so at the input.
void TestInputs::refusedPasteIsTold()
{
    Shown<TDateEdit> dates(QStringLiteral("fr_FR"));
    QVERIFY(QTest::qWaitForWindowActive(&dates.window));
    dates.edit->setDate(QDate(1990, 7, 15));
    dates.edit->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("pas une date"));
    QTest::keyClick(dates.edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dates.edit->date(), QDate(1990, 7, 15));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Date non reconnue : « pas une date »"));
    // A good paste after it: the word goes.
    QApplication::clipboard()->setText(QStringLiteral("14/07/1990"));
    QTest::keyClick(dates.edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dates.edit->date(), QDate(1990, 7, 14));
    QTRY_VERIFY(!QToolTip::isVisible());

    Shown<TTimeEdit> times(QStringLiteral("fr_FR"));
    QVERIFY(QTest::qWaitForWindowActive(&times.window));
    times.edit->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("midi et quart"));
    QMenu *menu = times.edit->createFrenchMenu();
    menu->findChild<QAction *>(QStringLiteral("paste"))->trigger();
    delete menu;
    QCOMPARE(times.edit->time(), QTime(0, 0));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Heure non reconnue : « midi et quart »"));
    QToolTip::hideText();
}

// After a paste, what is highlighted is one whole part, not the old
// part's length inside a longer one.
void TestInputs::pasteHighlightsWholePart()
{
    Shown<TDateEdit> shown(QStringLiteral("fr_FR"));
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    shown.edit->setDate(QDate(2026, 12, 1));
    shown.edit->setFocus(Qt::TabFocusReason);
    auto *line = shown.edit->findChild<QLineEdit *>();
    QVERIFY(shown.edit->pasteText(QStringLiteral("samedi 16 août 1980")));
    QCOMPARE(shown.edit->text(), QStringLiteral("samedi 16 août 1980"));
    const QString selected = line->selectedText();
    QVERIFY2(selected.isEmpty() || QStringList({QStringLiteral("samedi"), QStringLiteral("16"), QStringLiteral("août"),
                                                QStringLiteral("1980")})
                                       .contains(selected),
             qPrintable(selected));
}

// What is typed goes on from part to part, but not over a date set
// another way (calendar, paste, arrows) in between.
void TestInputs::typedDayKeptOnlyUntilOtherChange()
{
    Shown<TDateEdit> shown(QStringLiteral("fr_FR"));
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    shown.edit->setDate(QDate(2026, 12, 16));
    shown.edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(shown.edit, QStringLiteral("3105"));
    QCOMPARE(shown.edit->date(), QDate(2026, 5, 31));
    shown.edit->setDate(QDate(2026, 2, 15)); // as the calendar would
    shown.edit->setCurrentSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(shown.edit, QStringLiteral("03"));
    QCOMPARE(shown.edit->date(), QDate(2026, 3, 15));
}

void TestInputs::typedTimes_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QTime>("expected");
    QTest::newRow("8:30") << "8:30" << QTime(8, 30);
    QTest::newRow("08h30") << "08h30" << QTime(8, 30);
    QTest::newRow("17:45:30") << "17:45:30" << QTime(17, 45, 30);
    QTest::newRow("8 h 30") << "8 h 30" << QTime(8, 30);
    QTest::newRow("1:05") << "1:05" << QTime(1, 5);
}

// A time typed into the real input from its hours, as people write it:
// the parts not typed are 0.
void TestInputs::typedTimes()
{
    QFETCH(QString, keys);
    QFETCH(QTime, expected);
    Shown<TTimeEdit> shown(QStringLiteral("fr_FR"));
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    shown.edit->setTime(QTime(13, 14, 15));
    shown.edit->setFocus(Qt::TabFocusReason);
    for (const QChar c : keys) {
        QTest::sendKeyEvent(QTest::Click, shown.edit, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        QTest::qWait(20);
    }
    QCOMPARE(shown.edit->time(), expected);
}

namespace {

// The birth date and time as the window pairs them, in `locale`, the
// window's clock on 5 January 2027.
struct Pair {
    explicit Pair(const QString &locale)
    {
        window.setLocale(QLocale(locale));
        QLocale::setDefault(QLocale(locale));
        date = new TDateEdit(&window);
        time = new TTimeEdit(&window);
        QLocale::setDefault(QLocale::c());
        date->setToday([] { return QDate(2027, 1, 5); });
        date->pairWith(time);
        auto *column = new QVBoxLayout(&window);
        column->addWidget(date);
        column->addWidget(time);
        date->setDate(QDate(2027, 1, 5));
        time->setTime(QTime(0, 0));
        window.show();
        window.activateWindow();
    }
    QWidget window;
    TDateEdit *date;
    TTimeEdit *time;
};

// `keys` as a keyboard sends them: "\t" Tab, "\b" Backspace, "\x01" End,
// "\x02" Shift+Tab; a capital with Shift.
void press(QWidget *to, const QString &keys)
{
    for (const QChar c : keys) {
        QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : to;
        if (c == u'\t')
            QTest::keyClick(focused, Qt::Key_Tab);
        else if (c == u'\b')
            QTest::keyClick(focused, Qt::Key_Backspace);
        else if (c == QChar(1))
            QTest::keyClick(focused, Qt::Key_End);
        else if (c == QChar(2))
            QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::sendKeyEvent(QTest::Click, focused, c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue()) : Qt::Key_unknown,
                                QString(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

} // namespace

// What new users typed, as they type it: each gives the date or the time
// meant, or a refusal standing at the end with the value read before it.
void TestInputs::asNewUsersType_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("intoTime"); // typed into the time input, else the date
    QTest::addColumn<int>("part");      // the part clicked first; -1: Tab into it
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("refusal");
    const QDate today(2027, 1, 5);
    const QTime midnight(0, 0);
    const auto date = [&](const char *name, const char *locale, int part, const QString &keys, QDate expected,
                          bool refusal = false, QTime time = QTime(0, 0)) {
        QTest::addRow("%s: %s", locale, name) << QString::fromLatin1(locale) << false << part << keys << expected << time
                                              << refusal;
    };
    const auto time = [&](const char *name, const char *locale, int part, const QString &keys, QTime expected,
                          bool refusal = false) {
        QTest::addRow("%s: %s", locale, name) << QString::fromLatin1(locale) << true << part << keys << today << expected
                                              << refusal;
    };
    // A part too large: refused where typed.
    date("day 32", "fr_FR", -1, u"32/07/1990"_s, QDate(2027, 1, 3), true);
    date("month 13", "fr_FR", -1, u"14/13/1990"_s, QDate(2027, 1, 14), true);
    date("month first", "fr_FR", -1, u"07/14/1990"_s, QDate(2027, 1, 7), true);
    date("month first", "en_US", -1, u"07/14/1990"_s, QDate(1990, 7, 14));
    date("a fifth year digit", "fr_FR", -1, u"14/07/19900"_s, QDate(1990, 7, 14), true);
    time("hours 24", "fr_FR", -1, u"24:00"_s, QTime(2, 0), true);
    time("minutes 60", "fr_FR", -1, u"12:60"_s, QTime(12, 6), true);
    time("seconds 60", "fr_FR", -1, u"23:59:60"_s, QTime(23, 59, 6), true);
    // Tab between the parts, as in a form: nothing reaches the time.
    date("14, Tab, 07, Tab, 1990", "fr_FR", -1, u"14\t07\t1990"_s, QDate(1990, 7, 14));
    date("14, Tab, juillet, Tab, 1990", "fr_FR", -1, u"14\tjuillet\t1990"_s, QDate(1990, 7, 14));
    date("07, Tab, 14, Tab, 1990", "en_US", -1, u"07\t14\t1990"_s, QDate(1990, 7, 14));
    time("08, Tab, 30", "fr_FR", -1, u"08\t30"_s, QTime(8, 30));
    // A whole date typed from a later part.
    date("a click on the month, then a whole date", "fr_FR", 2, u"14071990"_s, QDate(1990, 7, 14));
    date("a click on the year, then a whole date", "fr_FR", 3, u"14071990"_s, QDate(1990, 7, 14));
    date("End, then a whole date", "fr_FR", -1, u"\x01""14/07/1990"_s, QDate(1990, 7, 14));
    time("a click on the minutes, then 8:30", "fr_FR", 1, u"8:30"_s, QTime(8, 30));
    // The year 00 is none.
    date("1/1/00", "fr_FR", -1, u"1/1/00"_s, QDate(2027, 1, 1), true);
    // A refused key, then more keys: still refused at the end.
    date("31 juin 1990", "fr_FR", -1, u"31 juin 1990"_s, QDate(2027, 7, 31), true);
    date("31 avril 1990", "fr_FR", -1, u"31 avril 1990"_s, QDate(2027, 8, 31), true);
    date("31/04/1990", "fr_FR", -1, u"31/04/1990"_s, QDate(2027, 1, 31), true);
    date("30 fevrier 1990", "fr_FR", -1, u"30 fevrier 1990"_s, QDate(2027, 1, 30), true);
    date("14 July 1990", "en_US", -1, u"14 July 1990"_s, QDate(1990, 7, 14));
    // Typed as pasted.
    date("ISO 8601", "fr_FR", -1, u"1990-07-14"_s, QDate(1990, 7, 14));
    date("a date with its time", "fr_FR", -1, u"14/07/1990 08:30"_s, QDate(1990, 7, 14), false, QTime(8, 30));
    date("à 8h30", "fr_FR", -1, u"14 juillet 1990 à 8h30"_s, QDate(1990, 7, 14), false, QTime(8, 30));
    date("a date with its time", "en_US", -1, u"July 14, 1990 8:30 PM"_s, QDate(1990, 7, 14), false, QTime(20, 30));
    time("8:30 PM", "fr_FR", -1, u"8:30 PM"_s, QTime(20, 30));
    time("8h30 PM", "fr_FR", -1, u"8h30 PM"_s, QTime(20, 30));
    time("8:30 PM", "en_US", -1, u"8:30 PM"_s, QTime(20, 30));
    // Backspace takes back the last key, wherever the cursor went.
    date("14/08, Backspace, 7/1990", "fr_FR", -1, u"14/08\b7/1990"_s, QDate(1990, 7, 14));
    Q_UNUSED(midnight)
}

void TestInputs::asNewUsersType()
{
    QFETCH(QString, locale);
    QFETCH(bool, intoTime);
    QFETCH(int, part);
    QFETCH(QString, keys);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(bool, refusal);
    Pair pair(locale);
    QVERIFY(QTest::qWaitForWindowActive(&pair.window));
    QDateTimeEdit *input = intoTime ? static_cast<QDateTimeEdit *>(pair.time) : pair.date;
    input->setFocus(Qt::TabFocusReason);
    if (part >= 0) // as a click on that part puts the cursor there
        input->setCurrentSectionIndex(part);
    press(input, keys);
    QCOMPARE(pair.date->date(), date);
    QCOMPARE(pair.time->time(), time);
    if (refusal)
        QVERIFY(QToolTip::isVisible() && QToolTip::text().contains(u"non reconnue"_s));
    else
        QTRY_VERIFY(!QToolTip::isVisible()); // a word shown on the way has gone
    QToolTip::hideText();
}

// Escape gives back the date and the time from before the typing.
void TestInputs::escapeGivesBackTheValue()
{
    Pair pair(u"fr_FR"_s);
    QVERIFY(QTest::qWaitForWindowActive(&pair.window));
    pair.date->setFocus(Qt::TabFocusReason);
    press(pair.date, u"14/07/1990 08:30"_s);
    QCOMPARE(pair.time->time(), QTime(8, 30));
    QTest::keyClick(pair.date, Qt::Key_Escape);
    QCOMPARE(pair.date->date(), QDate(2027, 1, 5));
    QCOMPARE(pair.time->time(), QTime(0, 0));
    // A refusal goes with it.
    pair.date->setCurrentSection(QDateTimeEdit::DaySection);
    press(pair.date, u"32"_s);
    QVERIFY(QToolTip::isVisible());
    QTest::keyClick(pair.date, Qt::Key_Escape);
    QTRY_VERIFY(!QToolTip::isVisible());
    QCOMPARE(pair.date->date(), QDate(2027, 1, 5));
}

// Up and Down, and the wheel, on the weekday move the date by a day,
// across the week's end.
void TestInputs::arrowsOnTheWeekday()
{
    Pair pair(u"fr_FR"_s);
    QVERIFY(QTest::qWaitForWindowActive(&pair.window));
    pair.date->setDate(QDate(2024, 3, 13)); // mercredi 13 mars
    pair.date->setFocus(Qt::TabFocusReason);
    pair.date->setCurrentSectionIndex(0); // as a click on the weekday
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(pair.date, Qt::Key_Up);
    QCOMPARE(pair.date->date(), QDate(2024, 3, 19));
    QVERIFY(pair.date->text().startsWith(u"mardi 19"_s));
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(pair.date, Qt::Key_Down);
    QCOMPARE(pair.date->date(), QDate(2024, 3, 10));
    const QPointF at(pair.date->width() / 8.0, pair.date->height() / 2.0);
    QWheelEvent wheel(at, pair.date->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(pair.date, &wheel);
    QCOMPARE(pair.date->date(), QDate(2024, 3, 11));
}

// A key that cannot belong to the date is refused where it is typed, with
// the sign of a refused paste; the parts typed before it stand.
void TestInputs::refusedKeyIsTold()
{
    Shown<TDateEdit> dates(QStringLiteral("fr_FR"));
    QVERIFY(QTest::qWaitForWindowActive(&dates.window));
    dates.edit->setDate(QDate(1990, 1, 16));
    dates.edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(dates.edit, QStringLiteral("31f"));
    QCOMPARE(dates.edit->date(), QDate(1990, 1, 31));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Date non reconnue : « 31f »"));
    QCOMPARE(dates.edit->currentSection(), QDateTimeEdit::MonthSection);
    // Every key after it is refused too, the refusal standing.
    QTest::keyClicks(dates.edit, QStringLiteral("m"));
    QCOMPARE(dates.edit->date(), QDate(1990, 1, 31));
    QCOMPARE(QToolTip::text(), QStringLiteral("Date non reconnue : « 31fm »"));
    // Backspace takes the keys back; once the text reads, the word goes.
    QTest::keyClick(dates.edit, Qt::Key_Backspace);
    QVERIFY(QToolTip::isVisible());
    QTest::keyClick(dates.edit, Qt::Key_Backspace);
    QTRY_VERIFY(!QToolTip::isVisible());
    QTest::keyClicks(dates.edit, QStringLiteral("m"));
    QCOMPARE(dates.edit->date(), QDate(1990, 3, 31));

    Shown<TTimeEdit> times(QStringLiteral("fr_FR"));
    QVERIFY(QTest::qWaitForWindowActive(&times.window));
    times.edit->setTime(QTime(13, 14, 15));
    times.edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(times.edit, QStringLiteral("8x"));
    QCOMPARE(times.edit->time(), QTime(8, 0));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Heure non reconnue : « 8x »"));
}

// Each part of both inputs as a screen reader reads it: named by what it
// is, its value as the part shows it (the day's number, not its weekday).
void TestInputs::partsNamedAndValued_data()
{
    QTest::addColumn<bool>("time");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("number"); // the part's value as a number
    QTest::newRow("day") << false << 1 << "jour" << "16" << 16; // a Wednesday: not 3
    QTest::newRow("month") << false << 2 << "mois" << "décembre" << 12;
    QTest::newRow("year") << false << 3 << "année" << "2026" << 2026;
    QTest::newRow("hours") << true << 0 << "heures" << "08" << 8;
    QTest::newRow("minutes") << true << 1 << "minutes" << "05" << 5;
    QTest::newRow("seconds") << true << 2 << "secondes" << "09" << 9;
}

void TestInputs::partsNamedAndValued()
{
    QFETCH(bool, time);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(int, number);
    Shown<TDateEdit> dates(QStringLiteral("fr_FR"));
    Shown<TTimeEdit> times(QStringLiteral("fr_FR"));
    dates.edit->setDate(QDate(2026, 12, 16)); // a Wednesday
    times.edit->setTime(QTime(8, 5, 9));
    QDateTimeEdit *input = time ? static_cast<QDateTimeEdit *>(times.edit) : dates.edit;
    QAccessibleInterface *part = accessibles::part(input, index);
    QVERIFY(part && part->isValid());
    QCOMPARE(part->text(QAccessible::Name), name);
    QCOMPARE(part->text(QAccessible::Value), value);
    QCOMPARE(part->textInterface()->text(0, part->textInterface()->characterCount()), value);
    QCOMPARE(part->valueInterface()->currentValue().toInt(), number);
}

QTEST_MAIN(TestInputs)
#include "tst_inputs.moc"
