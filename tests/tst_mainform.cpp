// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The main window: start-up values, refresh, layouts, clock, failure reports.
#include "application.h"
#include "helpers.h"
#include "errorbox.h"
#include "signicons.h"
#include "secondtick.h"
#include "statustext.h"
#include "about.h"
#include "inputs.h"
#include "resultfield.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QDateEdit>
#include <QLabel>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QTimeZone>

#include <algorithm>
#include <tuple>

using namespace moments;
using namespace Qt::StringLiterals;

class TestMainForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void startUpValues();
    void focusAlwaysInView();
    void countsMatchIndependentComputation();
    void refreshCountsAgree();
    void layouts_data();
    void layouts();
    void keyboardOnly_data();
    void keyboardOnly();
    void rowsTakeTheInputsHeight();
    void dateInputRangeEnds();
    void statusText_data();
    void statusText();
    void accessibleNames();
    void signIconSurvivesLateModule();
    void eventHandlerExceptionIsReported();
    void clockPastLastYearReportedOnce();
    void tickRearmedAfterFailingClock();
    void statusBarFollowsTicks();
    void headerBandsFollowPalette();
    void nextTickDelay_data();
    void nextTickDelay();
    void selectionSurvivesTick();
    void samePlatformEverywhere();
    void programBodyExitCodes();
    void keysLeaveAboutAndQuit_data();
    void keysLeaveAboutAndQuit();
    void escapeClosesWhatIsOpenFirst();
    void frenchWithoutRegionalSettings();
    void maxWindowHeight_data();
    void maxWindowHeight();
    void statusClockReadByScreenReader();
    void pastedDateWithTimeByWindowClock();
    void signIconReadableOnDarkPalette();
    void copyAll();
    void tipsHeardOnce();
    void ageAtChosenMoment_data();
    void ageAtChosenMoment();
    void chosenMomentHoldsStill();
    void countdownShowsEachSecondOnce();

private:
    QStringList m_boxes;
};

void TestMainForm::initTestCase()
{
    errorbox::setHandler([this](const QString &text) { m_boxes << text; });
}

void TestMainForm::init()
{
    m_boxes.clear();
    errorbox::failureCleared();
}

void TestMainForm::startUpValues()
{
    // A day that is not the machine's: the inputs start at the window's clock.
    const QDate today(2031, 3, 9);
    auto now = std::make_shared<Moment>(moment(QDateTime(today, QTime(14, 30, 10))));
    auto form = makeForm(now);
    QCOMPARE(child<QDateEdit>(form.get(), "Datepiker")->date(), today);
    QCOMPARE(child<QTimeEdit>(form.get(), "TimePicker")->time(), QTime(0, 0));
    const QStringList expected{"0", "0", "0", "0", "14", "870", "52210"};
    QCOMPARE(ageCounts(form.get()), expected);
    QVERIFY(!field(form.get(), "lblSign").isEmpty());
    QVERIFY(!field(form.get(), "lblChineseSign").isEmpty());
    QCOMPARE(child<QLabel>(form.get(), "lblStatusText")->text(),
             statustext::text(*now));
    QVERIFY(m_boxes.isEmpty());
}

// Every field, the counts against QDateTime arithmetic (UTC, so no DST
// shifts), at random clock times and births, both directions.
void TestMainForm::countsMatchIndependentComputation()
{
    auto now = std::make_shared<Moment>(MomentAt(1899, 12, 30, 0, 0, 0, 0));
    auto form = makeForm(now);
    auto *date = child<QDateEdit>(form.get(), "Datepiker");
    auto *time = child<QTimeEdit>(form.get(), "TimePicker");
    QRandomGenerator rng(20261215);
    const qint64 first = QDate(1, 1, 1).toJulianDay(), last = QDate(9999, 12, 31).toJulianDay();
    for (int i = 0; i < 300; ++i) {
        const QDateTime b(QDate::fromJulianDay(rng.bounded(first, last + 1)),
                          QTime::fromMSecsSinceStartOfDay(rng.bounded(86'400'000)), QTimeZone::utc());
        const QDateTime n(QDate::fromJulianDay(rng.bounded(first, last + 1)),
                          QTime::fromMSecsSinceStartOfDay(rng.bounded(86'400'000)), QTimeZone::utc());
        *now = moment(n);
        date->setDate(b.date());
        time->setTime(b.time());
        form->refresh();
        const QString diff = checkFields(form.get(), n);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }
}

void TestMainForm::refreshCountsAgree()
{
    auto now = std::make_shared<Moment>(moment(QDateTime(QDate(2026, 12, 15), QTime(16, 42, 7, 321))));
    auto form = makeForm(now);
    child<QDateEdit>(form.get(), "Datepiker")->setDate(QDate(1971, 3, 4));
    child<QTimeEdit>(form.get(), "TimePicker")->setTime(QTime(23, 59, 58));
    const auto n = [&](const char *name) { return field(form.get(), name).toLongLong(); };
    QCOMPARE(n("lblMinute"), n("lblSecond") / 60);
    QCOMPARE(n("lblHour"), n("lblMinute") / 60);
    QCOMPARE(n("lblDay"), n("lblHour") / 24);
    QCOMPARE(n("lblWeek"), n("lblDay") / 7);
    // A tick with the clock one second later moves the seconds by exactly one.
    const qint64 before = n("lblSecond");
    *now = moment(QDateTime(QDate(2026, 12, 15), QTime(16, 42, 8, 321)));
    form->onTick();
    QCOMPARE(n("lblSecond"), before + 1);
}

void TestMainForm::layouts_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<bool>("desktop");
    QTest::newRow("Windows") << Platform::Windows << true;
    QTest::newRow("macOS") << Platform::MacOS << true;
    QTest::newRow("iOS") << Platform::iOS << false;
    QTest::newRow("Android") << Platform::Android << false;
    QTest::newRow("WinRT") << Platform::WinRT << false;
    QTest::newRow("Linux") << Platform::Linux << false;
}

void TestMainForm::layouts()
{
    QFETCH(Platform, platform);
    QFETCH(bool, desktop);
    auto form = makeForm(std::make_shared<Moment>(MomentAt(2023, 3, 15, 12, 0, 0, 0)), platform);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // At least the designed 233 x 615, fixed at the size its content needs.
    QVERIFY(form->width() >= 233 && form->height() >= 615);
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form->windowTitle(), QStringLiteral("Talvira"));
    QCOMPARE(child<QWidget>(form.get(), "ToolBarMain")->isVisible(), !desktop);
    QCOMPARE(child<QWidget>(form.get(), "LayoutBotton")->isVisible(), desktop);
    auto *tabs = child<QStackedWidget>(form.get(), "TabControl1");
    QCOMPARE(tabs->currentIndex(), 0);
    auto *panel = child<QWidget>(form.get(), "Panel1");
    QCOMPARE(panel->parentWidget() == child<QWidget>(form.get(), "LayoutAbout"), !desktop);
    if (!desktop) {
        QTest::mouseClick(child<QToolButton>(form.get(), "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(panel->isVisible());
        QTest::mouseClick(child<QToolButton>(form.get(), "SpeedButton2"), Qt::LeftButton);
        QCOMPARE(tabs->currentIndex(), 0);
    }
}

void TestMainForm::keyboardOnly_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("press");
    QTest::newRow("phone, Space") << Platform::Linux << "SpeedButton1" << int(Qt::Key_Space);
    QTest::newRow("phone, Return") << Platform::Linux << "SpeedButton1" << int(Qt::Key_Return);
    QTest::newRow("phone, keypad Enter") << Platform::Linux << "SpeedButton1" << int(Qt::Key_Enter);
    QTest::newRow("desktop") << Platform::Windows << "cmdAbout" << 0;
}

// The date has the focus at start; Tab walks date -> time -> every result
// -> the About button and back to the date, with no other stop (the inputs
// first step through their own parts). Space, Return or keypad Enter press
// the information button and the back button.
void TestMainForm::keyboardOnly()
{
    QFETCH(Platform, platform);
    QFETCH(QString, button);
    QFETCH(int, press);
    auto form = makeForm(std::make_shared<Moment>(MomentAt(2023, 3, 15, 12, 0, 0, 0)), platform);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(form.get(), "Datepiker"));
    // The rows' controls top to bottom, the chosen moment's inputs once
    // their check box is checked.
    for (const bool atMoment : {false, true}) {
        child<QCheckBox>(form.get(), "chkAtDate")->setChecked(atMoment);
        const QStringList expected = tabStopNames(atMoment) << button << QStringLiteral("Datepiker");
        QStringList stops;
        for (int i = 0; i < 80; ++i) {
            const QString name = QApplication::focusWidget()->objectName();
            if (stops.isEmpty() || stops.last() != name)
                stops << name;
            if (stops.size() == expected.size())
                break;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(stops, expected);
    }
    child<QCheckBox>(form.get(), "chkAtDate")->setChecked(false);
    if (platform == Platform::Linux) {
        auto *tabs = child<QStackedWidget>(form.get(), "TabControl1");
        QTest::keyClick(child<QWidget>(form.get(), "SpeedButton1"), Qt::Key(press));
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("SpeedButton2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(press));
        QCOMPARE(tabs->currentIndex(), 0);
    }
}

// On a window shorter than its list, the control that takes the focus is
// in the list's view, Tab after Tab and Shift+Tab after Shift+Tab, round to
// the birth date and past it.
void TestMainForm::focusAlwaysInView()
{
    auto form = makeForm(std::make_shared<Moment>(MomentAt(2023, 3, 15, 12, 0, 0, 0)), Platform::Windows);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->setFixedSize(form->width(), 300); // as a small screen at 150 % leaves it
    auto *area = child<QScrollArea>(form.get(), "ListBox1");
    QTRY_VERIFY(area->viewport()->height() < area->widget()->height() / 2);
    QWidget *list = area->widget();
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        QStringList unseen;
        for (int i = 0; i < 100; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget *focused = QApplication::focusWidget();
            if (!list->isAncestorOf(focused))
                continue;
            const QRect at(focused->mapTo(area->viewport(), QPoint()), focused->size());
            if (!area->viewport()->rect().contains(at))
                unseen << focused->objectName();
        }
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(u", "_s)));
    }
}

void TestMainForm::rowsTakeTheInputsHeight()
{
    auto form = makeForm(std::make_shared<Moment>(MomentAt(2023, 3, 15, 12, 0, 0, 0)));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Every row as tall as the time input; the date input's row as tall as
    // the date input needs, which from Qt 6.8 is more (its calendar button).
    const int h = child<QWidget>(form.get(), "TimePicker")->height();
    QVERIFY(h > 0);
    int rows = 0;
    for (QWidget *row : child<QWidget>(form.get(), "ListBox1Contents")
                            ->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!row->objectName().startsWith(QLatin1String("ListBox")))
            continue;
        ++rows;
        auto *date = row->findChild<QDateEdit *>(QString(), Qt::FindDirectChildrenOnly);
        if (date) {
            QCOMPARE(row->height(), std::max(h, date->minimumSizeHint().height()));
            QCOMPARE(date->height(), row->height());
        } else {
            QCOMPARE(row->height(), h);
        }
    }
    QCOMPARE(rows, rowCount());
}

void TestMainForm::dateInputRangeEnds()
{
    auto now = std::make_shared<Moment>(moment(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999))));
    auto form = makeForm(now);
    auto *date = child<QDateEdit>(form.get(), "Datepiker");
    date->setDate(QDate(1, 1, 1));
    QCOMPARE(date->date(), QDate(1, 1, 1));
    QCOMPARE(field(form.get(), "lblSecond"), QStringLiteral("315537897599"));
    QCOMPARE(field(form.get(), "lblYear"), QStringLiteral("9998"));
    date->setDate(QDate(9999, 12, 31));
    QCOMPARE(date->date(), QDate(9999, 12, 31));
    QCOMPARE(field(form.get(), "lblHour"), QStringLiteral("23"));
    date->setDate(QDate(10000, 1, 1)); // beyond the range: refused
    QCOMPARE(date->date(), QDate(9999, 12, 31));
}

void TestMainForm::statusText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QString>("expected");
    QTest::newRow("midnight") << "fr_FR" << QDateTime(QDate(2026, 1, 1), QTime(0, 0)) << "01/01/2026";
    QTest::newRow("one ms past midnight") << "fr_FR" << QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0, 1))
                                          << "01/01/2026 00:00:00";
    QTest::newRow("fr_FR") << "fr_FR" << QDateTime(QDate(2026, 12, 15), QTime(14, 30, 10))
                           << "15/12/2026 14:30:10";
    QTest::newRow("en_US") << "en_US" << QDateTime(QDate(2026, 12, 15), QTime(14, 30, 10))
                           << "12/15/26 2:30:10\u202fPM";
    // Zones framed by brackets or a comma, the frame gone with the zone.
    QTest::newRow("es_ES (t)") << "es_ES" << QDateTime(QDate(2026, 12, 15), QTime(14, 30, 10))
                               << "15/12/26 14:30:10";
    QTest::newRow("be_BY , t") << "be_BY" << QDateTime(QDate(2026, 12, 15), QTime(14, 30, 10))
                               << "15.12.26 14:30:10";
    QTest::newRow("zh_CN t first") << "zh_CN" << QDateTime(QDate(2026, 12, 15), QTime(14, 30, 10))
                                   << "2026/12/15 14:30:10";
    QTest::newRow("bg_BG word kept") << "bg_BG" << QDateTime(QDate(2026, 12, 15), QTime(14, 30, 10))
                                     << "15.12.26 г. 14:30:10 ч.";
}

void TestMainForm::statusText()
{
    QFETCH(QString, locale);
    QFETCH(QDateTime, at);
    QFETCH(QString, expected);
    const QLocale saved;
    QLocale::setDefault(QLocale(locale));
    const QString text = statustext::text(moment(at));
    QLocale::setDefault(saved);
    // Some CLDR versions use a plain blank before AM/PM.
    QCOMPARE(QString(text).replace(QChar(0x202f), QLatin1Char(' ')),
             QString(expected).replace(QChar(0x202f), QLatin1Char(' ')));
}

void TestMainForm::accessibleNames()
{
    auto form = makeForm(std::make_shared<Moment>(MomentAt(2023, 3, 15, 12, 0, 0, 0)));
    // Each control by its name, as written here: not from the window's
    // own table of rows, which a wrong name would pass.
    const QList<QPair<const char *, const char *>> names{
        {"Datepiker", "Date de naissance"}, {"TimePicker", "Heure de naissance"},
        {"AtDatePicker", "Date de calcul"}, {"AtTimePicker", "Heure de calcul"},
        {"lblYear", "Années"}, {"lblMonth", "Mois"}, {"lblWeek", "Semaines"}, {"lblDay", "Jours"},
        {"lblHour", "Heures"}, {"lblMinute", "Minutes"}, {"lblSecond", "Secondes"},
        {"lblExactAge", "Âge exact"}, {"lblNextBirthday", "Prochain anniversaire"}, {"lblNextMilestone", "Prochain cap"},
        {"lblSign", "Signe astrologique"}, {"lblElement", "Élément astrologique"}, {"imgSymbol", "Symbole astrologique"},
        {"lblChineseSign", "Signe chinois"}, {"lblChineseElement", "Élément chinois"}, {"lblLunarDate", "Date lunaire"},
        {"lblLunarBirthday", "Anniversaire lunaire"}, {"lblIndian", "Signe amérindien"},
        {"lblStone", "Pierre de naissance"}, {"lblLifePath", "Chemin de vie"}, {"lblPersonnalYear", "Année perso"},
        {"cmdAbout", "À propos"}, {"SpeedButton1", "À propos"}, {"SpeedButton2", "Retour"}};
    for (const auto &[object, name] : names)
        QCOMPARE(child<QWidget>(form.get(), object)->accessibleName(), QString::fromUtf8(name));
    // A check box is heard by its text.
    QCOMPARE(child<QCheckBox>(form.get(), "chkAtDate")->text(), QStringLiteral("Âge à la date du"));
    // The pages' pane is a plain panel holding the page shown, named for
    // what it shows; the About page's first stop says which page it is on.
    QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(child<QWidget>(form.get(), "TabControl1"));
    QCOMPARE(pane->role(), QAccessible::Client);
    QCOMPARE(pane->childCount(), 1);
    QCOMPARE(pane->child(0)->text(QAccessible::Name), QStringLiteral("Résultats"));
    child<QToolButton>(form.get(), "SpeedButton1")->click();
    QCOMPARE(pane->childCount(), 1);
    QCOMPARE(pane->child(0)->text(QAccessible::Name), QStringLiteral("À propos de Talvira"));
    QCOMPARE(pane->indexOfChild(pane->child(0)), 0);
    QCOMPARE(child<QWidget>(form.get(), "SpeedButton2")->accessibleDescription(), QStringLiteral("Page À propos de Talvira"));
    // A group's title is heard before its first result's name, unless that
    // name says it already; the name copied stays the row's.
    const QList<QPair<const char *, const char *>> groups{
        {"lblExactAge", "Anniversaires : Âge exact"}, {"lblLunarDate", "Date lunaire"},
        {"lblSign", "Astrologie occidentale : Signe astrologique"}, {"lblElement", "Élément astrologique"},
        {"lblChineseSign", "Astrologie chinoise : Signe chinois"}, {"lblIndian", "Signe amérindien"},
        {"lblStone", "Pierre de naissance"}, {"lblLifePath", "Numérologie : Chemin de vie"},
        {"lblPersonnalYear", "Année perso"}};
    for (const auto &[object, heard] : groups) {
        QWidget *field = child<QWidget>(form.get(), object);
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), QString::fromUtf8(heard));
        QVERIFY(QString::fromUtf8(heard).endsWith(field->accessibleName()));
    }
}

void TestMainForm::signIconSurvivesLateModule()
{
    auto form = makeForm(std::make_shared<Moment>(MomentAt(2023, 3, 15, 12, 0, 0, 0)));
    auto *date = child<QDateEdit>(form.get(), "Datepiker");
    date->setDate(QDate(1990, 8, 22));
    auto *glyph = child<TGlyph>(form.get(), "imgSymbol");
    QCOMPARE(glyph->imageIndex(), 5);
    QVERIFY(!glyph->images());
    TDataModuleResource module; // created after the window, as at start-up
    form->attachSignImages(module.ImageListSign);
    QCOMPARE(glyph->imageIndex(), 5);
    QCOMPARE(module.ImageListSign->name(glyph->imageIndex()), QStringLiteral("Vierge"));
    QCOMPARE(glyph->accessibleDescription(), QStringLiteral("Vierge"));
    // Heard by the sign it shows, after its row's « Symbole ».
    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(glyph);
    QCOMPARE(heard->text(QAccessible::Name), QStringLiteral("Vierge"));
    QCOMPARE(heard->text(QAccessible::Description), QStringLiteral("Symbole astrologique"));
    QCOMPARE(heard->role(), QAccessible::Graphic);
    QVERIFY(!module.ImageListSign->icon(5).isNull());
    date->setDate(QDate(1990, 8, 21));
    QCOMPARE(glyph->imageIndex(), 4);
    QCOMPARE(module.ImageListSign->name(glyph->imageIndex()), QStringLiteral("Lion"));
    // Drawn at 200%: the 32 px picture is chosen.
    const QPixmap sharp = module.ImageListSign->icon(4).pixmap(QSize(16, 16), 2.0);
    QCOMPARE(sharp.size(), QSize(32, 32));
}

void TestMainForm::eventHandlerExceptionIsReported()
{
    int ran = 0;
    const auto fail = [] { throw std::runtime_error("Signe astrologique manquant"); };
    for (int i = 0; i < 3; ++i)
        QTimer::singleShot(0, qApp, fail);
    QTimer::singleShot(0, qApp, [&ran] { ++ran; });
    QTRY_COMPARE(ran, 1); // the event loop went on
    QCOMPARE(m_boxes, QStringList{"Signe astrologique manquant."});
    // The same failure again, with no refresh between: still one box.
    QTimer::singleShot(0, qApp, fail);
    QTimer::singleShot(0, qApp, [&ran] { ++ran; });
    QTRY_COMPARE(ran, 2);
    QCOMPARE(m_boxes.size(), 1);
    // A refresh that completes clears the failure: the same one is shown again.
    auto form = makeForm(std::make_shared<Moment>(MomentAt(2023, 3, 15, 12, 0, 0, 0)));
    QTimer::singleShot(0, qApp, fail);
    QTRY_COMPARE(m_boxes.size(), 2);
    QCOMPARE(m_boxes.last(), QStringLiteral("Signe astrologique manquant."));
    QTimer::singleShot(0, qApp, [] { throw 42; });
    QTRY_COMPARE(m_boxes.size(), 3);
    QCOMPARE(m_boxes.last(), QString());
}

void TestMainForm::clockPastLastYearReportedOnce()
{
    // A clock that moves one second at every reading, through the end of
    // year 9999: every failing tick has a new text, one box in all.
    auto wall = std::make_shared<QDateTime>(QDate(9999, 12, 31), QTime(23, 59, 56, 990));
    TMainForm::Environment env;
    env.platform = Platform::Linux;
    env.now = [wall] {
        const QDateTime reading = *wall;
        *wall = wall->addMSecs(1000);
        return reading::momentOf(reading);
    };
    TMainForm form(env);
    // A tick reports its own failure: nothing leaves it.
    const auto tick = [&form] {
        try {
            form.onTick();
        } catch (...) {
            QFAIL("a failure left the tick");
        }
    };
    QCOMPARE(field(&form, "lblYear"), QStringLiteral("0"));
    QVERIFY(m_boxes.isEmpty());
    while (!(wall->date().year() == 10000 && wall->time().second() >= 3))
        tick();
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes[0].startsWith(QStringLiteral("Date et heure non valides : ")), qPrintable(m_boxes[0]));
    QVERIFY2(m_boxes[0].contains(QStringLiteral("10000")), qPrintable(m_boxes[0]));

    // Back in range, a tick completes; the same failure is then told again.
    *wall = QDateTime(QDate(2026, 12, 15), QTime(14, 30, 10));
    tick();
    *wall = QDateTime(QDate(10000, 1, 1), QTime(0, 0));
    tick();
    QCOMPARE(m_boxes.size(), 2);
    // A refresh from an input's signal reports its failure in the slot too
    // (the same failure, not shown again).
    try {
        child<QDateEdit>(&form, "Datepiker")->setDate(QDate(1990, 1, 1));
    } catch (...) {
        QFAIL("a failure left the input's signal");
    }
    QCOMPARE(m_boxes.size(), 2);
    // Before year 1 the year reads as a negative number, not a wrapped one.
    errorbox::failureCleared();
    *wall = QDateTime(QDate(-3, 6, 1), QTime(12, 0));
    tick();
    QCOMPARE(m_boxes.size(), 3);
    QVERIFY2(m_boxes[2].contains(QStringLiteral("-3")) && !m_boxes[2].contains(QStringLiteral("6553")),
             qPrintable(m_boxes[2]));
}

void TestMainForm::tickRearmedAfterFailingClock()
{
    // A clock that fails: the tick goes on every second, and says why.
    bool failing = true;
    QObject owner;
    TSecondTick tick([&failing]() -> Moment {
        if (failing)
            throw std::runtime_error("horloge");
        return MomentAt(2026, 12, 16, 5, 23, 38, 250);
    }, &owner);
    tick.timer()->start(7);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, tick.readAndRearm());
    QVERIFY(tick.timer()->isActive());
    QCOMPARE(tick.timer()->interval(), 1000);
    failing = false;
    tick.readAndRearm();
    QCOMPARE(tick.timer()->interval(), 1000 - 250 + 5);
}

void TestMainForm::statusBarFollowsTicks()
{
    auto now = std::make_shared<Moment>(MomentAt(2026, 12, 16, 5, 23, 38, 0));
    auto form = makeForm(now);
    auto *status = child<QLabel>(form.get(), "lblStatusText");
    for (int second = 39; second <= 41; ++second) {
        *now = MomentAt(2026, 12, 16, 5, 23, second, 0);
        form->onTick();
        QCOMPARE(status->text(), statustext::text(*now));
    }
    QCOMPARE(status->text(), QStringLiteral("16/12/2026 05:23:41"));
}

void TestMainForm::headerBandsFollowPalette()
{
    auto form = makeForm(std::make_shared<Moment>(MomentAt(2023, 3, 15, 12, 0, 0, 0)));
    auto *header = child<QWidget>(form.get(), "ListBoxGroupHeader1");
    const auto band = [](const QPalette &p) {
        const QColor w = p.color(QPalette::Window), t = p.color(QPalette::WindowText);
        return QColor((w.red() * 88 + t.red() * 12) / 100, (w.green() * 88 + t.green() * 12) / 100,
                      (w.blue() * 88 + t.blue() * 12) / 100);
    };
    QCOMPARE(header->palette().color(QPalette::Window), band(form->palette()));
    QPalette dark = form->palette();
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, Qt::white);
    form->setPalette(dark);
    QCOMPARE(header->palette().color(QPalette::Window), band(dark));
    QVERIFY(header->palette().color(QPalette::Window) != QColor(0x2b, 0x2b, 0x2b));
}

void TestMainForm::nextTickDelay_data()
{
    QTest::addColumn<int>("msPastSecond");
    QTest::addColumn<int>("delay");
    QTest::newRow("on the second") << 0 << 1005;
    QTest::newRow("5 ms past") << 5 << 1000;
    QTest::newRow("half past") << 500 << 505;
    QTest::newRow("just before") << 999 << 6;
}

void TestMainForm::nextTickDelay()
{
    QFETCH(int, msPastSecond);
    QFETCH(int, delay);
    const Moment now = MomentAt(2026, 12, 15, 14, 30, 10, msPastSecond);
    QCOMPARE(TSecondTick::delayAfter(now), delay);
    // The window's timer takes its delay from the injected clock.
    auto form = makeForm(std::make_shared<Moment>(now));
    QCOMPARE(child<QTimer>(form.get(), "tmrClock")->interval(), delay);
}

void TestMainForm::selectionSurvivesTick()
{
    auto now = std::make_shared<Moment>(MomentAt(2026, 12, 15, 14, 30, 10, 0));
    auto form = makeForm(now);
    child<QDateEdit>(form.get(), "Datepiker")->setDate(QDate(1990, 7, 15));
    auto *years = child<QLineEdit>(form.get(), "lblYear");
    years->selectAll();
    const QString selected = years->selectedText();
    QVERIFY(!selected.isEmpty());
    const QString seconds = field(form.get(), "lblSecond");
    *now = *now + 1000; // a second on
    form->onTick();
    QVERIFY(field(form.get(), "lblSecond") != seconds); // the tick did refresh
    QCOMPARE(years->selectedText(), selected);
}

void TestMainForm::samePlatformEverywhere()
{
    // The window's code and this file's were compiled apart; both must
    // name the build's platform.
    TMainForm form; // the default environment, as the program builds it
    QCOMPARE(form.platform(), currentPlatform());
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    QCOMPARE(form.platform(), Platform::Linux);
#elif defined(Q_OS_WIN)
    QCOMPARE(form.platform(), Platform::Windows);
#elif defined(Q_OS_MACOS)
    QCOMPARE(form.platform(), Platform::MacOS);
#endif
}

void TestMainForm::programBodyExitCodes()
{
    bool ran = false;
    QCOMPARE(program::body([] {}, [&ran] { ran = true; return 0; }), 0);
    QVERIFY(ran);
    ran = false;
    QCOMPARE(program::body([] { throw std::runtime_error("fenêtre impossible"); }, [&ran] { ran = true; return 0; }), 1);
    QVERIFY(!ran);
    QCOMPARE(m_boxes, QStringList{"fenêtre impossible."});
    errorbox::failureCleared();
    QCOMPARE(program::body([] { throw 7; }, [] { return 0; }), 1);
    QCOMPARE(m_boxes.last(), QString());
}

void TestMainForm::keysLeaveAboutAndQuit_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("phone, Escape") << Platform::Linux << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("phone, Alt+Left") << Platform::Linux << int(Qt::Key_Left) << int(Qt::AltModifier);
    QTest::newRow("desktop") << Platform::Windows << 0 << 0;
}

void TestMainForm::keysLeaveAboutAndQuit()
{
    QFETCH(Platform, platform);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto form = makeForm(std::make_shared<Moment>(MomentAt(2023, 3, 15, 12, 0, 0, 0)), platform);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto *tabs = child<QStackedWidget>(form.get(), "TabControl1");
    if (key) {
        QTest::keyClick(child<QToolButton>(form.get(), "SpeedButton1"), Qt::Key_Space);
        QCOMPARE(tabs->currentIndex(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(tabs->currentIndex(), 0);
        // On the results, Escape does nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(form->isVisible());
    }
    child<QWidget>(form.get(), "lblYear")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form->isVisible());
}

// Escape closes what is open first: the currency list or the calendar
// closes and the page stays; the next Escape leaves the About tab. The keys
// go through the popup's window, as the keyboard's do, so that the window's
// shortcuts are tried as they are for a person.
void TestMainForm::escapeClosesWhatIsOpenFirst()
{
    auto form = makeForm(std::make_shared<Moment>(MomentAt(2023, 3, 15, 12, 0, 0, 0)));
    const auto escape = [&form] {
        QWidget *popup = QApplication::activePopupWidget();
        QTest::keyClick((popup ? popup : form.get())->windowHandle(), Qt::Key_Escape);
    };
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto *tabs = child<QStackedWidget>(form.get(), "TabControl1");
    auto *date = child<TDateEdit>(form.get(), "Datepiker");
    date->setFocus();
    QTest::keyClick(date, Qt::Key_F4);
    QTRY_VERIFY(QApplication::activePopupWidget());
    escape();
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(tabs->currentIndex(), 0);

    QTest::keyClick(child<QWidget>(form.get(), "SpeedButton1"), Qt::Key_Space);
    QCOMPARE(tabs->currentIndex(), 1);
    auto *money = child<QComboBox>(form.get(), "cboMoney");
    QCOMPARE(money->focusPolicy(), Qt::StrongFocus); // the wheel alone gives it no focus
    money->setFocus();
    QTest::keyClick(money, Qt::Key_Space);
    QTRY_VERIFY(QApplication::activePopupWidget());
    escape();
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::qWait(20);
    QCOMPARE(tabs->currentIndex(), 1);
    escape();
    QCOMPARE(tabs->currentIndex(), 0);
}

void TestMainForm::frenchWithoutRegionalSettings()
{
#ifdef Q_OS_WIN
    // Windows always has regional settings: this twin runs on its own
    // under English (United States) ones (tst_mainform_english). Dates and
    // the clock follow them; every text of the program, Qt's too, stays
    // French.
    if (QLocale::system().name() != QLatin1String("en_US"))
        QSKIP("for English (United States) regional settings: tst_mainform_english");
    QCOMPARE(program::displayLocale(QLocale::system()), QLocale::system());
    QCOMPARE(program::displayLocale(QLocale::c()), QLocale(QLocale::French, QLocale::France));
    auto now = std::make_shared<Moment>(MomentAt(2026, 12, 16, 5, 23, 38, 0));
    auto form = makeForm(now);
    // The long date form that Windows gives (Wine's differs from Windows').
    QCOMPARE(child<QDateEdit>(form.get(), "Datepiker")->text(),
             QLocale::system().toString(QDate(2026, 12, 16), QLocale::LongFormat));
    QVERIFY(child<QDateEdit>(form.get(), "Datepiker")->text().startsWith(QLatin1String("Wednesday")));
    QCOMPARE(child<QLabel>(form.get(), "lblStatusText")->text(), QStringLiteral("12/16/2026 5:23:38 AM"));
    QCOMPARE(child<QCheckBox>(form.get(), "chkAtDate")->text(), QStringLiteral("Âge à la date du"));
    QCOMPARE(child<QWidget>(form.get(), "lblYear")->accessibleName(), QStringLiteral("Années"));
    QCOMPARE(QCoreApplication::translate("QScrollBar", "Scroll here"), QStringLiteral("Défiler jusqu'ici"));
#else
    // This test runs under LC_ALL=C.UTF-8: no regional settings.
    QCOMPARE(QLocale::system().language(), QLocale::C);
    const QLocale french(QLocale::French, QLocale::France);
    QCOMPARE(program::displayLocale(QLocale::system()), french);
    QCOMPARE(program::displayLocale(QLocale(QStringLiteral("de_DE"))), QLocale(QStringLiteral("de_DE")));
    // The application object applied it: dates and the clock in French.
    QCOMPARE(QLocale(), french);
    auto now = std::make_shared<Moment>(MomentAt(2026, 12, 16, 5, 23, 38, 0));
    auto form = makeForm(now);
    QCOMPARE(child<QDateEdit>(form.get(), "Datepiker")->text(), QStringLiteral("mercredi 16 décembre 2026"));
    QCOMPARE(child<QLabel>(form.get(), "lblStatusText")->text(), QStringLiteral("16/12/2026 05:23:38"));
#endif
}

void TestMainForm::maxWindowHeight_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("expected");
    // A 1920 x 1080 screen at 200%: 960 x 540 in Qt's units.
    QTest::newRow("panel reported") << QRect(0, 0, 960, 540) << QRect(0, 16, 960, 524) << 524 - 20;
    QTest::newRow("no panel reported") << QRect(0, 0, 960, 540) << QRect(0, 0, 960, 540) << 513 - 20;
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QRect(1920, 0, 1280, 1024) << 972 - 20;
}

void TestMainForm::maxWindowHeight()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(int, expected);
    QCOMPARE(TMainForm::maxWindowHeight(screen, available, 20), expected);
}

void TestMainForm::statusClockReadByScreenReader()
{
    auto now = std::make_shared<Moment>(MomentAt(2026, 12, 16, 5, 23, 38, 0));
    auto form = makeForm(now);
    auto *clock = child<QLabel>(form.get(), "lblStatusText");
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(clock);
    QVERIFY(a);
    // The name is the time (a screen reader's "read status bar" reads
    // names); the description says what it is.
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("16/12/2026 05:23:38"));
    QCOMPARE(a->text(QAccessible::Description), QStringLiteral("Date et heure"));
    // It follows the ticks.
    *now = *now + 1000; // a second on
    form->onTick();
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("16/12/2026 05:23:39"));
    // The bar itself is named by it too: what "read status bar" says.
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(clock->parentWidget());
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("16/12/2026 05:23:39"));
}

void TestMainForm::signIconReadableOnDarkPalette()
{
    // The fire signs' red, on a dark window, switched while shown.
    TDataModuleResource module;
    auto form = makeForm(std::make_shared<Moment>(MomentAt(2023, 3, 15, 12, 0, 0, 0)));
    form->attachSignImages(module.ImageListSign);
    child<QDateEdit>(form.get(), "Datepiker")->setDate(QDate(1990, 4, 1)); // Bélier
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    auto *glyph = child<TGlyph>(form.get(), "imgSymbol");
    const QImage picture = module.ImageListSign->icon(0).pixmap(QSize(16, 16), 1.0).toImage();
    const QColor dark(0x2b, 0x2b, 0x2b);
    QVERIFY(TAboutBox::contrast(TGlyph::inkOf(picture), dark) < 3.0);
    const QPalette saved = QApplication::palette();
    QPalette darkPalette = saved;
    darkPalette.setColor(QPalette::Window, dark);
    darkPalette.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(darkPalette);
    QTRY_COMPARE(glyph->palette().color(QPalette::Window), dark);
    const QImage drawn = glyph->grab().toImage();
    QApplication::setPalette(saved);
    const QColor ink = TGlyph::inkOf(TGlyph::readableOn(picture, dark));
    QVERIFY2(TAboutBox::contrast(ink, dark) >= 3.0, qPrintable(ink.name()));
    QVERIFY(std::abs(ink.hslHue() - TGlyph::inkOf(picture).hslHue()) <= 3); // the same red, lighter
    // What the shown glyph drew holds the lighter red.
    bool lighterSeen = false;
    for (int y = 0; y < drawn.height() && !lighterSeen; ++y) {
        for (int x = 0; x < drawn.width() && !lighterSeen; ++x)
            lighterSeen = TAboutBox::contrast(drawn.pixelColor(x, y), dark) >= 3.0
                && drawn.pixelColor(x, y).hslSaturation() > 100;
    }
    QVERIFY(lighterSeen);
    // A light window keeps the picture as it is.
    QCOMPARE(TGlyph::readableOn(picture, Qt::white), picture);
}

// Ctrl+Shift+C anywhere in the results' page, or "Copier tout" in a
// result's menu: every row as "Nom : valeur", the inputs first, the clock last.
void TestMainForm::copyAll()
{
    auto form = makeForm(std::make_shared<Moment>(moment(QDateTime(QDate(2026, 12, 16), QTime(12, 0)))));
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    child<QDateEdit>(form.get(), "Datepiker")->setDate(QDate(1990, 7, 15));
    child<QTimeEdit>(form.get(), "TimePicker")->setTime(QTime(8, 30));
    auto *stone = child<TStyledCustomEdit>(form.get(), "lblStone");
    stone->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->clear();
    QTest::keyClick(stone, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    // A line for each control but the unchecked box, then the clock's.
    const int unchecked = static_cast<int>(tabStopNames(false).size());
    QCOMPARE(lines.size(), unchecked);
    QCOMPARE(lines.first(), QStringLiteral("Date de naissance : ") + child<QDateEdit>(form.get(), "Datepiker")->text());
    QCOMPARE(lines[1], QStringLiteral("Heure de naissance : 08:30:00"));
    QVERIFY(lines.contains(QStringLiteral("Âge exact : 36 ans, 5 mois, 1 jour")));
    QVERIFY(lines.contains(QStringLiteral("Prochain anniversaire : jeu. 15/07/2027, 37 ans, J-211")));
    QVERIFY(lines.contains(QStringLiteral("Pierre de naissance : Rubis")));
    QVERIFY(lines.last().startsWith(QStringLiteral("Date et heure : ")));
    QCOMPARE(lines.last().mid(16), child<QLabel>(form.get(), "lblStatusText")->text());
    // The same entry closes each result's menu, with its keys, and each
    // menu's entries stay named for a screen reader, menu after menu (a
    // menu's item outlived by its action's is a dead one).
    for (int round = 0; round < 3; ++round) {
        std::unique_ptr<QMenu> menu(stone->createFrenchMenu());
        QAction *last = menu->actions().last();
        QCOMPARE(last->text(), QStringLiteral("Copier tout"));
        QCOMPARE(last->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(menu.get());
        QVERIFY(heard);
        QCOMPARE(heard->childCount(), menu->actions().size());
        for (int i = 0; i < heard->childCount(); ++i) {
            QAccessibleInterface *item = heard->child(i);
            QVERIFY2(item && item->isValid(), qPrintable(QString::number(i)));
            QCOMPARE(item->text(QAccessible::Name), menu->actions().at(i)->text().remove(u'&'));
        }
        QApplication::clipboard()->clear();
        last->trigger();
        QCOMPARE(QApplication::clipboard()->text().count(u'\n'), unchecked - 1);
    }
    // From the date input too.
    QApplication::clipboard()->clear();
    QTest::keyClick(child<QWidget>(form.get(), "Datepiker"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text().count(u'\n'), unchecked - 1);
    // Read at a chosen moment: that moment, after the two inputs.
    child<QCheckBox>(form.get(), "chkAtDate")->setChecked(true);
    child<QDateEdit>(form.get(), "AtDatePicker")->setDate(QDate(2000, 1, 1));
    child<QTimeEdit>(form.get(), "AtTimePicker")->setTime(QTime(9, 5, 7));
    form->findChild<QAction *>(QStringLiteral("actCopyAll"))->trigger();
    const QStringList at = QApplication::clipboard()->text().split(u'\n');
    QCOMPARE(at.size(), unchecked + 1);
    QCOMPARE(at[2], QStringLiteral("Âge à la date du : samedi 1 janvier 2000 à 09:05:07"));
    QCOMPARE(at[3], QStringLiteral("Années : 9"));
}

// What a day-level row stands for in full is its tooltip. A screen reader
// hears each row's value once: the tip in place of a value shown short,
// the tip after a value it explains, a list for the eye not at all.
void TestMainForm::tipsHeardOnce()
{
    auto form = makeForm(std::make_shared<Moment>(moment(QDateTime(QDate(2026, 12, 16), QTime(12, 0)))));
    child<QDateEdit>(form.get(), "Datepiker")->setDate(QDate(1990, 7, 15));
    const auto heard = [&](const char *name, QAccessible::Text what) {
        return QAccessible::queryAccessibleInterface(child<QWidget>(form.get(), name))->text(what);
    };
    auto *next = child<TStyledCustomEdit>(form.get(), "lblNextBirthday");
    QCOMPARE(next->value(), QStringLiteral("jeu. 15/07/2027, 37 ans, J-211"));
    QCOMPARE(next->toolTip(), QStringLiteral("Jeudi 15 juillet 2027 : 37 ans, dans 211 jours"));
    QCOMPARE(heard("lblNextBirthday", QAccessible::Value), next->toolTip());
    QCOMPARE(heard("lblNextBirthday", QAccessible::Description), QString());
    // The text a reader walks is that sentence, whole, from its start.
    QAccessibleTextInterface *read = QAccessible::queryAccessibleInterface(next)->textInterface();
    QCOMPARE(read->text(0, read->characterCount()), next->toolTip());
    next->setCursorPosition(5);
    QCOMPARE(read->cursorPosition(), 0);
    next->selectAll();
    int start = -1, end = -1;
    read->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, static_cast<int>(next->toolTip().size()));
    next->setSelection(2, 3);
    QCOMPARE(read->selectionCount(), 0);
    // A row without a tip: its text, nothing after it.
    auto *age = child<TStyledCustomEdit>(form.get(), "lblExactAge");
    QCOMPARE(age->toolTip(), QString());
    QCOMPARE(heard("lblExactAge", QAccessible::Value), age->value());
    QCOMPARE(heard("lblExactAge", QAccessible::Description), QString());
    // The round figure is heard in full words, its list left in the tooltip
    // for the eye; the row and Copier tout keep the short form.
    auto *figure = child<TStyledCustomEdit>(form.get(), "lblNextMilestone");
    QVERIFY(figure->toolTip().count(u'\n') >= 3);
    QCOMPARE(figure->value(), u"20\u202F000\u202F000 minutes, dim. 23/07/2028"_s);
    QCOMPARE(heard("lblNextMilestone", QAccessible::Value), u"20\u202F000\u202F000 minutes, dimanche 23 juillet 2028"_s);
    QCOMPARE(heard("lblNextMilestone", QAccessible::Description), QString());
    QAccessibleTextInterface *words = QAccessible::queryAccessibleInterface(figure)->textInterface();
    QCOMPARE(words->text(0, words->characterCount()), heard("lblNextMilestone", QAccessible::Value));
    // Outside the lunar calendar: the row says so in a few words, the tip
    // in full after them, and Copier tout copies the row's words.
    child<QDateEdit>(form.get(), "Datepiker")->setDate(QDate(1850, 1, 1));
    auto *lunar = child<TStyledCustomEdit>(form.get(), "lblLunarDate");
    QCOMPARE(lunar->value(), QStringLiteral("hors calendrier (1901–2099)"));
    QCOMPARE(child<TStyledCustomEdit>(form.get(), "lblLunarBirthday")->value(), lunar->value());
    form->findChild<QAction *>(QStringLiteral("actCopyAll"))->trigger();
    QVERIFY(QApplication::clipboard()->text().split(u'\n').contains(
        QStringLiteral("Date lunaire : hors calendrier (1901–2099)")));
    QCOMPARE(lunar->toolTip(), QStringLiteral("Le calendrier lunaire n'est connu ici que du 01/01/1901 au 31/12/2099."));
    QCOMPARE(heard("lblLunarDate", QAccessible::Value), lunar->value());
    QCOMPARE(heard("lblLunarDate", QAccessible::Description), lunar->toolTip());
    QCOMPARE(heard("lblLunarBirthday", QAccessible::Description), lunar->toolTip());
    child<QDateEdit>(form.get(), "Datepiker")->setDate(QDate(1933, 7, 22));
    QCOMPARE(lunar->value(), QStringLiteral("30e jour du 5e mois intercalaire"));
    QCOMPARE(child<TStyledCustomEdit>(form.get(), "lblLunarBirthday")->value(), QStringLiteral("sam. 03/07/2027, J-199"));
    QCOMPARE(heard("lblLunarBirthday", QAccessible::Value), QStringLiteral("Samedi 3 juillet 2027, dans 199 jours"));
    QCOMPARE(lunar->toolTip(), QString());
}

// A date pasted with its time sets both inputs; a two-digit year is placed
// by the window's clock, not the system's.
void TestMainForm::pastedDateWithTimeByWindowClock()
{
    auto form = makeForm(std::make_shared<Moment>(MomentAt(2035, 6, 1, 12, 0, 0, 0)));
    auto *date = child<TDateEdit>(form.get(), "Datepiker");
    auto *time = child<QTimeEdit>(form.get(), "TimePicker");
    QVERIFY(date->pasteText(QStringLiteral("14/07/1990 08:30")));
    QCOMPARE(date->date(), QDate(1990, 7, 14));
    QCOMPARE(time->time(), QTime(8, 30));
    QVERIFY(date->pasteText(QStringLiteral("14/07/1991")));
    QCOMPARE(time->time(), QTime(8, 30)); // no time pasted: the time stays
    QVERIFY(date->pasteText(QStringLiteral("01/01/33")));
    QCOMPARE(date->date(), QDate(2033, 1, 1)); // 1933 by a clock in 2026
    QVERIFY(!date->pasteText(QStringLiteral("14/07/1990 25:00")));
    QCOMPARE(date->date(), QDate(2033, 1, 1));
    // A date with its time as French people write it, and ISO 8601's.
    const QList<std::tuple<QString, QDate, QTime>> pastes{
        {u"14 juillet 1990 à 08h30"_s, QDate(1990, 7, 14), QTime(8, 30)},
        {u"15/07/1991, 09:45"_s, QDate(1991, 7, 15), QTime(9, 45)},
        {u"1992-07-16T10:15:30"_s, QDate(1992, 7, 16), QTime(10, 15, 30)}};
    for (const auto &[text, day, at] : pastes) {
        QVERIFY2(date->pasteText(text), qPrintable(text));
        QCOMPARE(date->date(), day);
        QCOMPARE(time->time(), at);
    }
    // A two-digit year is placed by the clock's day, not its year alone:
    // on 1 June 2035, 02/06/35 is a century back.
    QVERIFY(date->pasteText(QStringLiteral("02/06/35")));
    QCOMPARE(date->date(), QDate(1935, 6, 2));
}

void TestMainForm::ageAtChosenMoment_data()
{
    QTest::addColumn<QDateTime>("birth");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("milestone");
    QTest::addColumn<QString>("personal");
    const auto t = [](int y, int mo, int d, int h, int mi, int sec) { return QDateTime(QDate(y, mo, d), QTime(h, mi, sec)); };
    // 29 February: a year on, in a common year, on 28 February.
    QTest::newRow("29 February, common year") << t(2000, 2, 29, 0, 0, 0) << t(2001, 2, 28, 12, 0, 0) << "365"
                                              << "1 an, 0 mois, 0 jour" << "aujourd'hui, 1 an"
                                              << u"9\u202F000 heures, sam. 10/03/2001"_s << "7";
    QTest::newRow("29 February, leap year") << t(2000, 2, 29, 0, 0, 0) << t(2004, 2, 28, 12, 0, 0) << "1460"
                                            << "3 ans, 11 mois, 30 jours" << "dim. 29/02/2004, 4 ans, demain"
                                            << u"40\u202F000 heures, mar. 21/09/2004"_s << "1";
    // A month's end: the next month's last day, not its 31st. (The next
    // round figures: 100 at least of a unit, else one digit and zeros.)
    QTest::newRow("31 January, a month on") << t(1990, 1, 31, 10, 0, 0) << t(1990, 2, 28, 10, 0, 0) << "28"
                                            << "0 an, 1 mois, 0 jour" << "jeu. 31/01/1991, 1 an, J-337"
                                            << "700 heures, jeu. 01/03/1990" << "6";
    QTest::newRow("31 January, a second short") << t(1990, 1, 31, 10, 0, 0) << t(1990, 2, 28, 9, 59, 59) << "27"
                                                << "0 an, 0 mois, 27 jours" << "jeu. 31/01/1991, 1 an, J-337"
                                                << "700 heures, jeu. 01/03/1990" << "6";
    // Before the birth: the time to go.
    QTest::newRow("a day before the birth") << t(2030, 6, 15, 12, 0, 0) << t(2030, 6, 14, 12, 0, 0) << "1"
                                            << "dans 1 jour" << "sam. 15/06/2030, naissance, demain"
                                            << "aucun avant la naissance" << "8";
    // On a birthday: the age turns at the birth's time of day.
    QTest::newRow("birthday, at the birth time") << t(1990, 7, 15, 8, 30, 0) << t(2026, 7, 15, 8, 30, 0) << "13149"
                                                 << "36 ans, 0 mois, 0 jour" << "aujourd'hui, 36 ans"
                                                 << u"20\u202F000\u202F000 minutes, lun. 24/07/2028"_s << "5";
    QTest::newRow("birthday, a second before") << t(1990, 7, 15, 8, 30, 0) << t(2026, 7, 15, 8, 29, 59) << "13148"
                                               << "35 ans, 11 mois, 29 jours" << "aujourd'hui, 36 ans"
                                               << u"20\u202F000\u202F000 minutes, lun. 24/07/2028"_s << "5";
}

// Checked, every row is read at the chosen moment, whatever the clock says.
void TestMainForm::ageAtChosenMoment()
{
    QFETCH(QDateTime, birth);
    QFETCH(QDateTime, at);
    auto form = makeForm(std::make_shared<Moment>(MomentAt(2026, 12, 17, 1, 2, 3, 0)));
    child<QDateEdit>(form.get(), "Datepiker")->setDate(birth.date());
    child<QTimeEdit>(form.get(), "TimePicker")->setTime(birth.time());
    child<QCheckBox>(form.get(), "chkAtDate")->setChecked(true);
    child<QDateEdit>(form.get(), "AtDatePicker")->setDate(at.date());
    child<QTimeEdit>(form.get(), "AtTimePicker")->setTime(at.time());
    QTEST(field(form.get(), "lblDay"), "days");
    QTEST(field(form.get(), "lblExactAge"), "exact");
    QTEST(field(form.get(), "lblNextBirthday"), "next");
    QTEST(field(form.get(), "lblNextMilestone"), "milestone");
    QTEST(field(form.get(), "lblPersonnalYear"), "personal");
}

// Checked, the rows hold still while the clock and the status bar go on;
// unchecked, they are live again. The chosen moment starts at the clock's.
void TestMainForm::chosenMomentHoldsStill()
{
    auto now = std::make_shared<Moment>(MomentAt(2026, 12, 17, 10, 0, 0, 0));
    auto form = makeForm(now);
    child<QDateEdit>(form.get(), "Datepiker")->setDate(QDate(1990, 7, 15));
    auto *at = child<QDateEdit>(form.get(), "AtDatePicker");
    auto *atTime = child<QTimeEdit>(form.get(), "AtTimePicker");
    QVERIFY(!at->isEnabled() && !atTime->isEnabled());
    *now = MomentAt(2026, 12, 17, 11, 30, 15, 0);
    child<QCheckBox>(form.get(), "chkAtDate")->setChecked(true);
    QVERIFY(at->isEnabled() && atTime->isEnabled());
    QCOMPARE(at->date(), QDate(2026, 12, 17));
    QCOMPARE(atTime->time(), QTime(11, 30, 15));
    const QString seconds = field(form.get(), "lblSecond");
    const QString status = child<QLabel>(form.get(), "lblStatusText")->text();
    *now = MomentAt(2026, 12, 18, 0, 0, 1, 0);
    form->onTick();
    QCOMPARE(field(form.get(), "lblSecond"), seconds);
    QCOMPARE(field(form.get(), "lblExactAge"), QStringLiteral("36 ans, 5 mois, 2 jours"));
    QVERIFY(child<QLabel>(form.get(), "lblStatusText")->text() != status);
    child<QCheckBox>(form.get(), "chkAtDate")->setChecked(false);
    QCOMPARE(field(form.get(), "lblExactAge"), QStringLiteral("36 ans, 5 mois, 3 jours"));
    QVERIFY(field(form.get(), "lblSecond").toLongLong() > seconds.toLongLong());
    // Checked again, an untouched moment is the clock's again; a chosen
    // one stays.
    child<QCheckBox>(form.get(), "chkAtDate")->setChecked(true);
    QCOMPARE(atTime->time(), QTime(0, 0, 1));
    atTime->setTime(QTime(9, 0));
    child<QCheckBox>(form.get(), "chkAtDate")->setChecked(false);
    child<QCheckBox>(form.get(), "chkAtDate")->setChecked(true);
    QCOMPARE(atTime->time(), QTime(9, 0));
    QCOMPARE(at->date(), QDate(2026, 12, 18));
}

// A birth to come counts down each second once, read at the second the
// status bar shows (the tick fires a few ms after it), and agrees with the
// same second chosen in "Âge à la date du", seconds included.
void TestMainForm::countdownShowsEachSecondOnce()
{
    auto now = std::make_shared<Moment>(MomentAt(2026, 12, 15, 8, 29, 55, 5));
    auto form = makeForm(now);
    child<QDateEdit>(form.get(), "Datepiker")->setDate(QDate(2026, 12, 15));
    child<QTimeEdit>(form.get(), "TimePicker")->setTime(QTime(8, 30));
    const struct {
        int second;
        const char *seconds, *status;
    } ticks[] = {{56, "4", "08:29:56"}, {57, "3", "08:29:57"}, {58, "2", "08:29:58"},
                 {59, "1", "08:29:59"}, {60, "0", "08:30:00"}, {61, "1", "08:30:01"}};
    for (const auto &tick : ticks) {
        *now = MomentAt(2026, 12, 15, 8, 29 + tick.second / 60, tick.second % 60, 5);
        form->onTick();
        QVERIFY2(child<QLabel>(form.get(), "lblStatusText")->text().contains(QLatin1String(tick.status)), tick.status);
        QCOMPARE(field(form.get(), "lblSecond"), QString::fromLatin1(tick.seconds));
    }
    // The same second, chosen: the same count.
    *now = MomentAt(2026, 12, 15, 8, 29, 56, 5);
    form->onTick();
    const QStringList live = ageCounts(form.get());
    child<QCheckBox>(form.get(), "chkAtDate")->setChecked(true);
    child<QTimeEdit>(form.get(), "AtTimePicker")->setTime(QTime(8, 29, 56));
    QCOMPARE(ageCounts(form.get()), live);
    QCOMPARE(field(form.get(), "lblSecond"), QStringLiteral("4"));
    // A chosen moment keeps its seconds: at 09:05:07 after a birth at
    // 09:00:00, 307 seconds.
    child<QDateEdit>(form.get(), "Datepiker")->setDate(QDate(2000, 1, 1));
    child<QTimeEdit>(form.get(), "TimePicker")->setTime(QTime(9, 0));
    child<QDateEdit>(form.get(), "AtDatePicker")->setDate(QDate(2000, 1, 1));
    child<QTimeEdit>(form.get(), "AtTimePicker")->setTime(QTime(9, 5, 7));
    QCOMPARE(field(form.get(), "lblSecond"), QStringLiteral("307"));
}

int main(int argc, char **argv)
{
    return windowTestMain<TestMainForm>(argc, argv);
}

#include "tst_mainform.moc"
