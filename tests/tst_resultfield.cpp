// Result fields and the date/time inputs: French context menus, read-only.
#include "helpers.h"
#include "resultfield.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

class TestResultField : public QObject {
    Q_OBJECT
private slots:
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

private:
    // Opens `w`'s context menu with a real event and returns its entries as
    // "caption:enabled" ("-" for a separator).
    static QStringList openMenu(QWidget *w);
};

// Watches for the next menu that opens, reads its entries and closes it;
// watching stops with the returned timer.
static std::unique_ptr<QTimer> readNextMenu(QStringList &entries)
{
    auto poll = std::make_unique<QTimer>();
    QTimer *timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, [timer, &entries] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer->stop();
        for (QAction *a : menu->actions())
            entries << (a->isSeparator() ? QStringLiteral("-")
                                         : a->text() + (a->isEnabled() ? QStringLiteral(":1") : QStringLiteral(":0")));
        menu->close();
    });
    poll->start(5);
    return poll;
}

QStringList TestResultField::openMenu(QWidget *w)
{
    QStringList entries;
    const auto watch = readNextMenu(entries);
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
    if (selLength)
        field.setSelection(selStart, selLength);
    const QStringList captions{"Couper", "Copier", "Coller", "Supprimer", "Tout sélectionner"};
    QStringList expected;
    for (int i = 0; i < 5; ++i) {
        if (i == 4)
            expected << QStringLiteral("-");
        expected << captions[i] + QLatin1Char(':') + enabled[i];
    }
    QCOMPARE(openMenu(&field), expected);
}

void TestResultField::refusesEditing()
{
    auto form = makeForm(std::make_shared<moments::TDateTime>(45000.5));
    form->show();
    auto *year = child<TStyledCustomEdit>(form.get(), "lblYear");
    const QString before = year->text();
    QVERIFY(year->isReadOnly());
    year->setFocus();
    QTest::keyClicks(year, QStringLiteral("12a"));
    year->selectAll();
    QTest::keyClick(year, Qt::Key_Delete);
    QTest::keyClick(year, Qt::Key_Backspace);
    QTest::keyClick(year, Qt::Key_X, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("999"));
    QTest::mouseClick(year, Qt::MiddleButton);
    QTest::keyClick(year, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(year->text(), before);
    // The refresh still writes it.
    child<QDateEdit>(form.get(), "Datepiker")->setDate(QDate(1950, 1, 1));
    QVERIFY(year->text() != before);
    const auto fields = form->findChildren<TStyledCustomEdit *>();
    QCOMPARE(fields.size(), 15);
    for (auto *f : fields)
        QVERIFY2(f->isReadOnly(), qPrintable(f->objectName()));
}

void TestResultField::inputMenus()
{
    auto form = makeForm(std::make_shared<moments::TDateTime>(45000.5));
    form->show();
    QApplication::clipboard()->setText(QStringLiteral("x"));
    for (const char *name : {"Datepiker", "TimePicker"})
        QCOMPARE(openMenu(child<QWidget>(form.get(), name)), (QStringList{"Copier:1", "Coller:1"}));
}

void TestResultField::inputCopyAndPaste()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    TDateEdit date;
    TTimeEdit time;
    QLocale::setDefault(QLocale::c());
    date.setDate(QDate(1985, 3, 12));
    time.setTime(QTime(16, 14, 0));

    const auto trigger = [](QMenu *menu, const char *entry) {
        menu->findChild<QAction *>(QLatin1String(entry))->trigger();
        delete menu;
    };
    trigger(date.createFrenchMenu(), "copy");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("mardi 12 mars 1985"));
    date.setDate(QDate(2000, 1, 1));
    trigger(date.createFrenchMenu(), "paste");
    QCOMPARE(date.date(), QDate(1985, 3, 12));

    trigger(time.createFrenchMenu(), "copy");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("16:14:00"));
    QApplication::clipboard()->setText(QStringLiteral("07:08:09"));
    trigger(time.createFrenchMenu(), "paste");
    QCOMPARE(time.time(), QTime(7, 8, 9));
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
    QTest::newRow("short form en_US") << "en_US" << "3/12/85" << QDate(1985, 3, 12);
    QTest::newRow("ISO") << "fr_FR" << "1990-07-15" << QDate(1990, 7, 15);
    QTest::newRow("ISO year 1") << "fr_FR" << "0001-01-01" << QDate(1, 1, 1);
    QTest::newRow("ISO, impossible day") << "fr_FR" << "1990-02-30" << unchanged;
    QTest::newRow("ISO with time") << "fr_FR" << "1990-07-15T08:30" << unchanged;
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
    date.setDate(QDate(2000, 1, 1));
    QApplication::clipboard()->setText(pasted);
    // By the menu's Coller and by Ctrl+V alike.
    QMenu *menu = date.createFrenchMenu();
    menu->findChild<QAction *>(QStringLiteral("paste"))->trigger();
    delete menu;
    QCOMPARE(date.date(), result);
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
    QVERIFY(QTest::qWaitForWindowActive(&window));
    f->setFocus(Qt::TabFocusReason);
    QStringList entries;
    auto watch = readNextMenu(entries);
    QTest::keyClick(f, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(entries.size(), 6);
    QCOMPARE(entries[1].section(QLatin1Char(':'), 0, 0), QStringLiteral("Copier"));
    // A plain F10 opens nothing.
    entries.clear();
    watch = readNextMenu(entries);
    QTest::keyClick(f, Qt::Key_F10);
    QTest::qWait(50);
    QVERIFY(entries.isEmpty());
}

void TestResultField::menuFromLongPress()
{
    QWidget window;
    auto *f = new TStyledCustomEdit(&window);
    f->setText(QStringLiteral("Cancer"));
    f->resize(120, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const std::unique_ptr<QPointingDevice> owner(QTest::createTouchDevice());
    QPointingDevice *touch = owner.get();
    QStringList entries;
    const auto watch = readNextMenu(entries);
    QTest::touchEvent(&window, touch).press(0, f->geometry().center());
    QTRY_COMPARE_WITH_TIMEOUT(entries.size(), 6, 3000);
    QTest::touchEvent(&window, touch).release(0, f->geometry().center());
    QCOMPARE(entries.last(), QStringLiteral("Tout sélectionner:1"));
}

QTEST_MAIN(TestResultField)
#include "tst_resultfield.moc"
