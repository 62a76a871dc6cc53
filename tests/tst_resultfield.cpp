// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Result fields and the date/time inputs: French context menus, read-only.
#include "accessibles.h"
#include "helpers.h"
#include "inputs.h"
#include "resultfield.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCalendarWidget>
#include <QMenu>
#include <QPointer>
#include <QTimer>

// Puts the result fields and the date and time inputs through key, mouse, touch and menu events,
// then compares text, date, selection or menu entries. QtTest runs each private slot as a test,
// once for each row of the slot with the same name plus "_data". Menus are watched by a timer,
// since the event that opens one may not return until it closes. The clipboard and the default
// locale belong to the whole process: a test fills the clipboard before it pastes, and one that
// changes the locale puts the C locale back once its inputs are built.
class TestResultField : public QObject {
    Q_OBJECT
private slots:
    // The program's accessible interfaces, as the application object gives them.
    void initTestCase() { accessibles::install(); }
    void menuEntries_data();
    void menuEntries();
    void refusesEditing();
    void inputMenus();
    void inputCopyAndPaste();
    void transparentAndFrameless();
    void pasteForms_data();
    void pasteForms();
    void menuFromKeyboard_data();
    void menuFromKeyboard();
    void menuFromLongPress();
    void rightClickOpensOneMenu_data();
    void rightClickOpensOneMenu();
    void heldMouseButtonOpensNoMenu();
    void calendarFromKeyboard_data();
    void calendarFromKeyboard();
    void selectionKeptByNewValue_data();
    void selectionKeptByNewValue();
    void inputsReadTheirOwnTextInEveryLocale();
    void twoDigitYears_data();
    void twoDigitYears();
    void twoDigitYearsInEveryLocale();
    void timePastedWithCtrlV();
    void newValueHeardAsNoSelection();

private:
    // Opens `w`'s context menu with a real event and returns its entries as
    // "caption:enabled" ("-" for a separator).
    static QStringList openMenu(QWidget *w);
};

// A result field showing "Cancer" in a shown window of its own.
// The day a pasted two-digit year is placed by: never the machine's.
const auto fixedToday = [] { return QDate(2026, 12, 15); };

// The window is declared before the field because members are built in that order and the field
// needs its parent. The window also deletes the field, so nothing else may.
struct ShownField {
    QWidget window;
    TStyledCustomEdit *field = new TStyledCustomEdit(&window);
    ShownField()
    {
        field->setText(QStringLiteral("Cancer"));
        field->resize(120, 24);
        window.show();
    }
};

// Watches for the next menu that opens, reads its entries and closes it;
// watching stops with the returned timer.
static std::unique_ptr<QTimer> readNextMenu(QStringList &entries)
{
    // The lambda keeps the raw pointer because the owning one moves out to the caller. It also
    // writes through a reference, so the caller's list must outlive the timer: declare the list
    // first, then the watch.
    auto poll = std::make_unique<QTimer>();
    QTimer *timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, [timer, &entries] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // A popup that is not a QMenu also gives null here, so the timer simply tries again at its
        // next tick.
        if (!menu)
            return;
        // Stopped before the entries are read, so one watch reads one menu and a later menu adds
        // nothing to the list.
        timer->stop();
        for (QAction *a : menu->actions())
            entries << (a->isSeparator() ? QStringLiteral("-")
                                         : a->text() + (a->isEnabled() ? QStringLiteral(":1") : QStringLiteral(":0")));
        // Closing the menu ends its event loop, if it runs one, and lets the call that opened it
        // return.
        menu->close();
    });
    poll->start(5);
    return poll;
}

QStringList TestResultField::openMenu(QWidget *w)
{
    QStringList entries;
    const auto watch = readNextMenu(entries);
    // The event carries the same point twice, in the widget's coordinates and on the screen. It
    // can live on the stack because sendEvent delivers it at once and takes no ownership. The
    // entries are returned right after that call, so the timer must have fired inside it, which
    // needs a menu that runs its own event loop.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w, &event);
    return entries;
}

void TestResultField::menuEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("enabled"); // cut copy paste delete selectall
    // Copier is on when something is selected, and Tout sélectionner when there is text that is
    // not yet all selected. Couper, Coller and Supprimer stay off in every row, even with text on
    // the clipboard.
    QTest::newRow("nothing selected") << "845004600" << 0 << 0 << "x" << "00001";
    QTest::newRow("part selected") << "845004600" << 2 << 3 << "x" << "01001";
    QTest::newRow("all selected") << "845004600" << 0 << 9 << "" << "01000";
    QTest::newRow("empty field") << "" << 0 << 0 << "x" << "00000";
}

void TestResultField::menuEntries()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, clipboard);
    QFETCH(QString, enabled);
    QApplication::clipboard()->setText(clipboard);
    TStyledCustomEdit field;
    field.setText(text);
    field.show();
    // A length of 0 stands for no selection, so the field is left as setText and show made it.
    if (selLength)
        field.setSelection(selStart, selLength);
    const QStringList captions{"Couper", "Copier", "Coller", "Supprimer", "Tout sélectionner"};
    QStringList expected;
    // The separator goes in just before the fifth caption, which makes six entries. "01001"
    // becomes Couper:0, Copier:1, Coller:0, Supprimer:0, -, Tout sélectionner:1.
    for (int i = 0; i < 5; ++i) {
        if (i == 4)
            expected << QStringLiteral("-");
        expected << captions[i] + QLatin1Char(':') + enabled[i];
    }
    QCOMPARE(openMenu(&field), expected);
}

void TestResultField::refusesEditing()
{
    auto form = makeForm(std::make_shared<moments::Moment>(moments::MomentAt(2023, 3, 15, 12, 0, 0, 0)));
    form->show();
    auto *year = child<TStyledCustomEdit>(form.get(), "lblYear");
    const QString before = year->text();
    QVERIFY(year->isReadOnly());
    year->setFocus();
    QTest::keyClicks(year, QStringLiteral("12a"));
    // With the whole text selected, Delete, Backspace and Ctrl+X would each have something to
    // remove if the field took edits.
    year->selectAll();
    QTest::keyClick(year, Qt::Key_Delete);
    QTest::keyClick(year, Qt::Key_Backspace);
    QTest::keyClick(year, Qt::Key_X, Qt::ControlModifier);
    // The clipboard needs text other than the year, or a paste that went through could leave the
    // field looking unchanged.
    QApplication::clipboard()->setText(QStringLiteral("999"));
    QTest::mouseClick(year, Qt::MiddleButton);
    QTest::keyClick(year, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(year->text(), before);
    // The refresh still writes it.
    child<QDateEdit>(form.get(), "Datepiker")->setDate(QDate(1950, 1, 1));
    // Shows that read-only stops the user but not the program, and that the field compared above
    // is one that the form really writes.
    QVERIFY(year->text() != before);
    const auto fields = form->findChildren<TStyledCustomEdit *>();
    // Counting first keeps the loop below from passing because it found no fields or too few.
    QCOMPARE(fields.size(), qsizetype(reading::FieldCount));
    for (auto *f : fields)
        QVERIFY2(f->isReadOnly(), qPrintable(f->objectName()));
}

void TestResultField::inputMenus()
{
    auto form = makeForm(std::make_shared<moments::Moment>(moments::MomentAt(2023, 3, 15, 12, 0, 0, 0)));
    form->show();
    QApplication::clipboard()->setText(QStringLiteral("x"));
    // "x" is neither a date nor a time, yet Coller is expected to be enabled: the menu offers it
    // for any such text, and the reading happens when it is triggered.
    for (const char *name : {"Datepiker", "TimePicker"})
        QCOMPARE(openMenu(child<QWidget>(form.get(), name)), (QStringList{"Copier:1", "Coller:1"}));
}

void TestResultField::inputCopyAndPaste()
{
    // The default locale is French only while the two inputs are built. They keep the French form
    // afterwards, as the long date expected below shows, and the rest of the test runs in the C
    // locale.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    TDateEdit date;
    TTimeEdit time;
    QLocale::setDefault(QLocale::c());
    date.setToday(fixedToday);
    date.setDate(QDate(1985, 3, 12));
    time.setTime(QTime(16, 14, 0));

    const auto trigger = [](QMenu *menu, const char *entry) {
        // Entries are found by object name, so the French captions can change without touching
        // this. The menu is never shown: trigger() runs the action directly, and the caller then
        // deletes the menu.
        menu->findChild<QAction *>(QLatin1String(entry))->trigger();
        delete menu;
    };
    trigger(date.createFrenchMenu(), "copy");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("mardi 12 mars 1985"));
    // Moved to another day so that the paste has to bring back 12 March 1985 itself.
    date.setDate(QDate(2000, 1, 1));
    trigger(date.createFrenchMenu(), "paste");
    QCOMPARE(date.date(), QDate(1985, 3, 12));

    trigger(time.createFrenchMenu(), "copy");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("16:14:00"));
    QApplication::clipboard()->setText(QStringLiteral("07:08:09"));
    trigger(time.createFrenchMenu(), "paste");
    QCOMPARE(time.time(), QTime(7, 8, 9));
    // Text that can't be read as a time must leave the value of the paste before it, 07:08:09.
    QApplication::clipboard()->setText(QStringLiteral("pas une heure"));
    trigger(time.createFrenchMenu(), "paste");
    QCOMPARE(time.time(), QTime(7, 8, 9));
}

void TestResultField::transparentAndFrameless()
{
    QWidget parent;
    TStyledCustomEdit field(&parent);
    QVERIFY(!field.hasFrame());
    QCOMPARE(field.palette().color(QPalette::Base).alpha(), 0);
    // A dark palette set later still leaves the field transparent, with its text colour.
    QPalette dark;
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, Qt::black);
    // Set on the parent, so the field gets it by inheritance. It must take the text colour from
    // there but keep its own Base at alpha 0 instead of the black.
    parent.setPalette(dark);
    QCOMPARE(field.palette().color(QPalette::Base).alpha(), 0);
    QCOMPARE(field.palette().color(QPalette::Text), QColor(Qt::white));
}

void TestResultField::pasteForms_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QDate>("result"); // unchanged from 2000-01-01 when invalid
    const QDate unchanged(2000, 1, 1);
    QTest::newRow("long form") << "fr_FR" << "mardi 12 mars 1985" << QDate(1985, 3, 12);
    QTest::newRow("long form, blanks around") << "fr_FR" << "  mardi 12 mars 1985\n" << QDate(1985, 3, 12);
    QTest::newRow("short form fr") << "fr_FR" << "12/03/1985" << QDate(1985, 3, 12);
    // The month comes first in en_US. 85 is tried as 2085, which lies after the fixed day of 15
    // December 2026, so it goes back a century to 1985.
    QTest::newRow("short form en_US") << "en_US" << "3/12/85" << QDate(1985, 3, 12);
    QTest::newRow("ISO") << "fr_FR" << "1990-07-15" << QDate(1990, 7, 15);
    QTest::newRow("ISO year 1") << "fr_FR" << "0001-01-01" << QDate(1, 1, 1);
    QTest::newRow("ISO, impossible day") << "fr_FR" << "1990-02-30" << unchanged;
    QTest::newRow("ISO with time") << "fr_FR" << "1990-07-15T08:30" << QDate(1990, 7, 15);
    // 12 March 1985 was a Tuesday. A weekday that contradicts the date makes the whole text
    // unreadable, and the weekday is not just skipped.
    QTest::newRow("wrong weekday") << "fr_FR" << "lundi 12 mars 1985" << unchanged;
    QTest::newRow("words") << "fr_FR" << "pas une date" << unchanged;
    QTest::newRow("empty") << "fr_FR" << "" << unchanged;
}

void TestResultField::pasteForms()
{
    QFETCH(QString, locale);
    QFETCH(QString, pasted);
    QFETCH(QDate, result);
    QLocale::setDefault(QLocale(locale));
    TDateEdit date;
    QLocale::setDefault(QLocale::c());
    date.setToday(fixedToday);
    date.setDate(QDate(2000, 1, 1));
    QApplication::clipboard()->setText(pasted);
    // By the menu's Coller and by Ctrl+V alike.
    QMenu *menu = date.createFrenchMenu();
    menu->findChild<QAction *>(QStringLiteral("paste"))->trigger();
    delete menu;
    QCOMPARE(date.date(), result);
    // Put back to the starting day, or the Ctrl+V check would pass on what the menu's paste left
    // behind.
    date.setDate(QDate(2000, 1, 1));
    QTest::keyClick(&date, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(date.date(), result);
}

void TestResultField::menuFromKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void TestResultField::menuFromKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QWidget window;
    auto *f = new TStyledCustomEdit(&window);
    f->setText(QStringLiteral("1149314410"));
    window.show();
    // Focus is only given in an active window, so the wait comes before setFocus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    f->setFocus(Qt::TabFocusReason);
    QStringList entries;
    auto watch = readNextMenu(entries);
    QTest::keyClick(f, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Five captions and one separator. The list is complete here because the menu has opened, been
    // read and been closed before keyClick returns.
    QCOMPARE(entries.size(), 6);
    QCOMPARE(entries[1].section(QLatin1Char(':'), 0, 0), QStringLiteral("Copier"));
    // A plain F10 opens nothing.
    entries.clear();
    // The first timer stopped itself after its menu, so a second watch is needed to notice one
    // that F10 might open.
    watch = readNextMenu(entries);
    QTest::keyClick(f, Qt::Key_F10);
    // The timer ticks every 5 ms, so 50 ms gives it several chances to see a menu before the list
    // is found empty.
    QTest::qWait(50);
    QVERIFY(entries.isEmpty());
}

void TestResultField::menuFromLongPress()
{
    ShownField shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    TStyledCustomEdit *f = shown.field;
    // createTouchDevice hands the device to the caller, so it is held here until the test ends,
    // after the last touch event.
    const std::unique_ptr<QPointingDevice> owner(QTest::createTouchDevice());
    QPointingDevice *touch = owner.get();
    QStringList entries;
    const auto watch = readNextMenu(entries);
    // The touch is sent to the window, so the point is in window coordinates, which is what
    // geometry() of a direct child gives. The press goes out at the end of this statement, when
    // the temporary sequence is destroyed.
    QTest::touchEvent(&shown.window, touch).press(0, f->geometry().center());
    // The finger stays down while this waits, so the menu has to come from the hold and not from
    // the release.
    QTRY_COMPARE_WITH_TIMEOUT(entries.size(), 6, 3000);
    QTest::touchEvent(&shown.window, touch).release(0, f->geometry().center());
    QCOMPARE(entries.last(), QStringLiteral("Tout sélectionner:1"));
}

namespace {

// Counts the menus that open from now on; each one is closed by Escape
// `escapeAfter` ms after it opened (and a mouse release that it takes
// first, as a right-click's release goes to the menu it opened).
struct MenuWatch {
    int opened = 0;
    // Becomes null when the popup is destroyed, so a later menu is counted even if it is created
    // at the same address.
    QPointer<QWidget> current;
    QTimer poll;

    // A null `releaseOn` means that no mouse release is sent. The lambda holds `this`, so the
    // object must stay where it was built.
    MenuWatch(int escapeAfter, QWidget *releaseOn)
    {
        QObject::connect(&poll, &QTimer::timeout, [this, escapeAfter, releaseOn] {
            QWidget *popup = QApplication::activePopupWidget();
            if (!popup || popup == current)
                return;
            current = popup;
            ++opened;
            if (releaseOn)
                QTest::mouseRelease(popup, Qt::RightButton, {}, popup->mapFromGlobal(releaseOn->mapToGlobal(QPoint(5, 5))));
            // The popup is also the context of the timer: if it is destroyed first, the Escape is
            // dropped and no dead pointer is used.
            QTimer::singleShot(escapeAfter, popup, [popup] { QTest::keyClick(popup, Qt::Key_Escape); });
        });
        poll.start(5);
    }
};

} // namespace

void TestResultField::rightClickOpensOneMenu_data()
{
    QTest::addColumn<int>("escapeAfter");
    QTest::newRow("Escape at once") << 300;
    QTest::newRow("Escape after a while") << 1500;
}

void TestResultField::rightClickOpensOneMenu()
{
    QFETCH(int, escapeAfter);
    ShownField shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    TStyledCustomEdit *f = shown.field;
    // Must exist before the press, since the events below may not return until the menu has been
    // closed, and only this watch closes it.
    MenuWatch watch(escapeAfter, f);
    // The press, then the menu event that the window sends for it.
    QTest::mousePress(f, Qt::RightButton, {}, QPoint(5, 5));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), f->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f, &menuEvent);
    QTRY_COMPARE(watch.opened, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), escapeAfter + 1000);
    // A second menu might come late, after the first has gone, so the count is checked again after
    // another second.
    QTest::qWait(1000);
    QCOMPARE(watch.opened, 1);
    QVERIFY(!QApplication::activePopupWidget());
}

void TestResultField::heldMouseButtonOpensNoMenu()
{
    // A mouse user who holds the button to select gets no menu.
    ShownField shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    TStyledCustomEdit *f = shown.field;
    // No menu is expected. If one did open, the delay of 0 would close it at once, so the test
    // would fail on the count instead of being held up.
    MenuWatch watch(0, nullptr);
    QTest::mousePress(f, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::qWait(1200);
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(watch.opened, 0);
}

void TestResultField::calendarFromKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
}

void TestResultField::calendarFromKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QWidget window;
    auto *date = new TDateEdit(&window);
    date->setToday(fixedToday);
    date->setDate(QDate(1990, 7, 15));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    date->setFocus();
    QTest::keyClick(date, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(date->date(), QDate(1990, 7, 15)); // not stepped
    // The calendar's top-level window is the popup itself, so its visibility tells whether the
    // calendar is open.
    QWidget *popup = date->calendarWidget()->window();
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(date->calendarWidget()->selectedDate(), QDate(1990, 7, 15));
    // Escape goes to whatever has the focus, as a real key would. It must close the popup, keep
    // the date and give the focus back to the input.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(date->date(), QDate(1990, 7, 15));
    QTRY_COMPARE(QApplication::focusWidget(), date);
}

void TestResultField::selectionKeptByNewValue_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("selected");
    // A whole selection stays whole even when the text grows from 5 to 6 characters. A partial one
    // keeps its positions: characters 1 and 2 of "12346" are "23". Start 3 is already the end of
    // "999", so nothing stays selected.
    QTest::newRow("whole") << 0 << 5 << "12346" << "12346";
    QTest::newRow("whole, text grows") << 0 << 5 << "100000" << "100000";
    QTest::newRow("part") << 1 << 2 << "12346" << "23";
    QTest::newRow("part past the new end") << 3 << 2 << "999" << "";
    QTest::newRow("none") << 0 << 0 << "12346" << "";
}

void TestResultField::selectionKeptByNewValue()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, next);
    QFETCH(QString, selected);
    TStyledCustomEdit f;
    f.setValue(QStringLiteral("12345"));
    f.setSelection(start, length);
    f.setValue(next);
    QCOMPARE(f.text(), next);
    QCOMPARE(f.selectedText(), selected);
}

// Each input reads back what its own Copier wrote, in every locale Qt
// knows, in the locale's own digits.
void TestResultField::inputsReadTheirOwnTextInEveryLocale()
{
    const QDate day(1987, 11, 23);
    const QTime time(12, 34, 56);
    QStringList failures;
    int checked = 0;
    for (const QLocale &loc : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        QLocale::setDefault(loc);
        TDateEdit date;
        TTimeEdit clock;
        QLocale::setDefault(QLocale::c());
        date.setToday(fixedToday);
        date.setDate(day);
        clock.setTime(time);
        const QString dateText = date.text(), timeText = clock.text();
        // Both inputs move to other values first, so a paste that did nothing would be noticed.
        date.setDate(QDate(2000, 1, 1));
        clock.setTime(QTime(1, 2, 3));
        // Both the returned flag and the value count. Failures are collected, so one run names all
        // the locales that fail.
        if (!date.pasteText(dateText) || date.date() != day)
            failures << loc.name() + QLatin1String(" date: ") + dateText;
        if (!clock.pasteText(timeText) || clock.time() != time)
            failures << loc.name() + QLatin1String(" time: ") + timeText;
        ++checked;
    }
    // Guards against a short or empty list of locales, with which the loop would prove nothing.
    QVERIFY(checked > 600);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("; "))));
}

void TestResultField::twoDigitYears_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("result");
    const QDate dec2026(2026, 12, 15), jan2027(2027, 1, 3);
    QTest::newRow("en_US 24 is 2024") << "en_US" << "7/14/24" << dec2026 << QDate(2024, 7, 14);
    QTest::newRow("en_US 26 is this year") << "en_US" << "1/2/26" << dec2026 << QDate(2026, 1, 2);
    // 2 January 2027 is after 15 December 2026, so the year becomes 1927, while 26 in the row
    // above gives a day already past and stays 2026.
    QTest::newRow("en_US 27 is 1927") << "en_US" << "1/2/27" << dec2026 << QDate(1927, 1, 2);
    QTest::newRow("en_US 29 Feb 00") << "en_US" << "2/29/00" << dec2026 << QDate(2000, 2, 29);
    QTest::newRow("en_US four digits") << "en_US" << "7/14/1924" << dec2026 << QDate(1924, 7, 14);
    QTest::newRow("de_DE") << "de_DE" << "14.07.24" << dec2026 << QDate(2024, 7, 14);
    QTest::newRow("es_ES") << "es_ES" << "14/7/24" << dec2026 << QDate(2024, 7, 14);
    QTest::newRow("it_IT") << "it_IT" << "14/07/99" << dec2026 << QDate(1999, 7, 14);
    QTest::newRow("en_US impossible day") << "en_US" << "2/30/24" << dec2026 << QDate();
    // The date, not the year alone, is not after today.
    QTest::newRow("fr_FR yesterday") << "fr_FR" << "02/01/27" << jan2027 << QDate(2027, 1, 2);
    QTest::newRow("fr_FR today") << "fr_FR" << "03/01/27" << jan2027 << QDate(2027, 1, 3);
    QTest::newRow("fr_FR tomorrow is a century back") << "fr_FR" << "04/01/27" << jan2027 << QDate(1927, 1, 4);
    QTest::newRow("fr_FR June to come") << "fr_FR" << "01/06/27" << jan2027 << QDate(1927, 6, 1);
    // 29 February 2000 is still to come on 15 January 2000. Going back by centuries, 1900, 1800
    // and 1700 are not leap years, so the first year that has the day is 1600.
    QTest::newRow("en_US 29 Feb to come, 1900 has none") << "en_US" << "2/29/00" << QDate(2000, 1, 15)
                                                        << QDate(1600, 2, 29);
}

void TestResultField::twoDigitYears()
{
    QFETCH(QString, locale);
    QFETCH(QString, pasted);
    QFETCH(QDate, today);
    QFETCH(QDate, result);
    QLocale::setDefault(QLocale(locale));
    TDateEdit date;
    QLocale::setDefault(QLocale::c());
    date.setToday(fixedToday);
    // The row's own day decides, not the one given to setToday: "03/01/27" is 2027 when today is 3
    // January 2027, but would be 1927 by the fixed day.
    QCOMPARE(date.dateFromText(pasted, today), result);
}

// Every locale whose short date writes two digits of the year: its own
// short text of a recent day and of an old one reads back as that day.
void TestResultField::twoDigitYearsInEveryLocale()
{
    QStringList failures;
    int checked = 0;
    for (const QLocale &loc : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString format = loc.dateFormat(QLocale::ShortFormat);
        // "yyyy" also contains "yy", so the second test is needed: "d/M/yy" is checked,
        // "dd/MM/yyyy" is skipped.
        if (!format.contains(QLatin1String("yy")) || format.contains(QLatin1String("yyy")))
            continue;
        QLocale::setDefault(loc);
        TDateEdit date;
        QLocale::setDefault(QLocale::c());
        date.setToday(fixedToday);
        // A day of this century, one whose twin in 2027 is just after the day passed as today, and
        // a leap day that exists in 2000 but not in 1900.
        for (const QDate day : {QDate(2024, 7, 14), QDate(1927, 1, 2), QDate(2000, 2, 29)}) {
            const QString text = loc.toString(day, format);
            if (date.dateFromText(text, QDate(2026, 12, 15)) != day)
                failures << loc.name() + QLatin1Char(' ') + text;
        }
        ++checked;
    }
    QVERIFY(checked > 150);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("; "))));
}

void TestResultField::timePastedWithCtrlV()
{
    TTimeEdit clock;
    clock.setTime(QTime(1, 2, 3));
    QApplication::clipboard()->setText(QStringLiteral("07:08:09"));
    // The paste replaces the whole time, not just the section with the caret: hours, minutes and
    // seconds all change.
    QTest::keyClick(&clock, Qt::Key_V, Qt::ControlModifier); // nothing selected
    QCOMPARE(clock.time(), QTime(7, 8, 9));
    QApplication::clipboard()->setText(QStringLiteral("pas une heure"));
    QTest::keyClick(&clock, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(clock.time(), QTime(7, 8, 9));
}

// Tab into a result selects nothing, and a new value every second is no
// move of the caret or of the selection, with or without a whole selection
// that the user made (which survives). Qt tells a screen reader of those
// moves from the line's selectionChanged and cursorPositionChanged (its
// accessibility bridge is not active without a screen reader's bus, so the
// signals stand for the events here).
void TestResultField::newValueHeardAsNoSelection()
{
    ShownField shown;
    shown.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    TStyledCustomEdit *f = shown.field;
    f->setValue(QStringLiteral("37793"));
    // A plain QLineEdit selects all its text when Tab brings the focus, so the reason given here
    // matters.
    f->setFocus(Qt::TabFocusReason);
    QVERIFY(!f->hasSelectedText());
    // The spies start after the focus change, so they count only what the new values cause.
    QSignalSpy selection(f, &QLineEdit::selectionChanged);
    QSignalSpy caret(f, &QLineEdit::cursorPositionChanged);
    f->setValue(QStringLiteral("37794"));
    f->setValue(QStringLiteral("37795"));
    QCOMPARE(selection.size() + caret.size(), 0);
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f->selectedText(), QStringLiteral("37795"));
    // Ctrl+A itself changed the selection and was counted, so the spies are emptied before the
    // next values.
    selection.clear();
    caret.clear();
    f->setValue(QStringLiteral("37796"));
    // One character longer than before: the whole selection must stretch over it without a signal.
    f->setValue(QStringLiteral("100000"));
    QCOMPARE(f->text(), QStringLiteral("100000"));
    QCOMPARE(f->selectedText(), QStringLiteral("100000"));
    QCOMPARE(selection.size() + caret.size(), 0);
    // What is drawn is the new value.
    QCOMPARE(f->displayText(), QStringLiteral("100000"));

    // A screen reader reads it whole, from its start, as one run of text.
    f->deselect();
    f->setValue(QStringLiteral("Sagittaire"));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(f);
    QCOMPARE(a->role(), QAccessible::EditableText);
    QVERIFY(a->state().readOnly);
    QAccessibleTextInterface *text = a->textInterface();
    QVERIFY(text);
    QCOMPARE(text->cursorPosition(), 0);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Sagittaire"));
    int start = -1, end = -1;
    // Asks for the run around offset 3. It must span the whole word, 0 to 10, since "Sagittaire"
    // has ten characters; a split run would be read in pieces.
    text->attributes(3, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 10);
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), QStringLiteral("Sagittaire"));
    // A part selected by hand is told as that part, not to the text's end.
    f->setSelection(2, 3);
    // The end is exclusive: start 2 and length 3 give 2 to 5, not 2 to 10.
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(start, 2);
    QCOMPARE(end, 5);
}

// Provides main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestResultField)
#include "tst_resultfield.moc"
