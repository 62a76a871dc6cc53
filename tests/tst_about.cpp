// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The About box, its two links, and its place in both layouts.
#include "about.h"
#include "application.h"
#include "contrast.h"
#include "helpers.h"
#include "links.h"
#include "openlink.h"
#include "talvira_config.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QToolButton>
#include <QUrlQuery>
#include <QXmlStreamReader>

class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QStringList links;
public slots:
    // Kept fully encoded so that comparisons see the exact escapes: the default form of toString
    // would show %20 as a blank and hide an encoding mistake.
    void open(const QUrl &url) { links << url.toString(QUrl::FullyEncoded); }
};

#ifdef Q_OS_WIN
// What the shell was handed, by a stand-in for ShellExecuteW that answers
// `shellAnswer` (above 32: taken) and hands what it took to the catcher.
struct ShellCall {
    bool owned;
    QString verb, file;
    bool noParameters, noDirectory;
    int show;
};
QList<ShellCall> shellCalls;
quintptr shellAnswer = 42;
LinkCatcher *shellCatcher = nullptr;

quintptr standInShell(void *owner, const wchar_t *verb, const wchar_t *file, const wchar_t *parameters,
                      const wchar_t *directory, int show)
{
    shellCalls.append({owner != nullptr, QString::fromWCharArray(verb), QString::fromWCharArray(file),
                       parameters == nullptr, directory == nullptr, show});
    if (shellAnswer > 32 && shellCatcher)
        shellCatcher->links << QString::fromWCharArray(file);
    return shellAnswer;
}
#endif

// The box that says a link was not opened, as it stood when it showed: read
// and closed as soon as it is the modal window.
struct Told {
    Told()
    {
        // The lambda holds this object's address. The timer that fires it is a member, so the
        // connection ends with the object and cannot outlive it.
        QObject::connect(&watch, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // Until a modal dialog of this name is up, each tick returns and the next one looks
            // again, so the helper can be created before the action that brings up the box.
            if (!box || box->objectName() != QLatin1String("linkNotOpened"))
                return;
            // A label without text, such as one that holds only an icon, is passed over. If
            // several have text, the last one found is kept.
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (!label->text().isEmpty())
                    text = label->text();
            }
            const auto *field = box->findChild<QLineEdit *>(QStringLiteral("address"));
            address = field->text();
            readOnly = field->isReadOnly();
            // Both halves matter: with the whole address selected and the focus in the field, the
            // copy shortcut takes it without another step.
            wholeSelected = field->selectedText() == field->text() && field->hasFocus();
            over = box->parentWidget();
            // Comes last, after the fields have been read. Where the box is run in a loop of its
            // own, this ends that loop and lets the click or key press that opened it return to
            // the test.
            box->accept();
        });
        // Polls every 20 ms. The ticks are also delivered inside the nested event loop of a modal
        // box, while the test itself is held up in its click.
        watch.start(20);
    }
    QTimer watch;
    QString text, address;
    bool readOnly = false, wholeSelected = false;
    QWidget *over = nullptr;
};

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init()
    {
        m_catcher.links.clear();
#ifdef Q_OS_WIN
        shellCalls.clear();
        shellAnswer = 42;
#endif
    }
    void donationLinks_data();
    void donationLinks();
    void donationBases_data();
    void donationBases();
    void metainfoGivesTheBoxsPage();
    void emailLinks_data();
    void emailLinks();
    void emailLink();
    void currencyKeptBetweenShowings();
    void looks();
    void desktopOpensModalBox();
    void phoneLayoutLinks();
    void linkReadableOnEitherPalette();
    void tooltipsReadable();
    void linkFollowsLivePaletteChange();
    void productNameInPixels();
    void qtTextsInFrench();
    void linksByKeyboard();
    void doubleClickOpensOnce();
    void heardByScreenReader();
    void unopenedLinkIsShown_data();
    void unopenedLinkIsShown();
    void failingOpenerIsTold_data();
    void failingOpenerIsTold();
    void openerGivenTheLinkEncoded();
    void shellHandedTheLink_data();
    void shellHandedTheLink();

private:
    LinkCatcher m_catcher;
    // Stays empty for the whole run and is removed with the test object. While PATH names it
    // alone, no program can be found by its bare name.
    QTemporaryDir m_emptyBin;
    // The PATH of the environment as it was at the start: put back at the end, and lent to the
    // test whose script needs a system command.
    QByteArray m_path;
};

void TestAbout::initTestCase()
{
    // No xdg-open on the path: the box hands its links to Qt, whose
    // handlers the catcher is; a test that wants an xdg-open puts one there.
    m_path = qgetenv("PATH");
    QVERIFY(m_emptyBin.isValid());
    qputenv("PATH", m_emptyBin.path().toUtf8());
    for (const char *scheme : {"https", "http", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_catcher, "open");
#ifdef Q_OS_WIN
    // Windows hands links to the shell, not to Qt: the stand-in takes them.
    shellCatcher = &m_catcher;
    links::setShellExecute(standInShell);
#endif
}

void TestAbout::cleanupTestCase()
{
    // Mirrors the registration in initTestCase. The catcher is a member of this object, and Qt
    // must not keep handlers that point to it after the tests.
    for (const char *scheme : {"https", "http", "mailto"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    qputenv("PATH", m_path);
}

void TestAbout::donationLinks_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("code");
    // The index is the position in the box's list and in the table behind donationLink, so these
    // rows fix the order as well as the names and codes.
    QTest::newRow("CAD") << 0 << "Dollar Canadien" << "CAD";
    QTest::newRow("EUR") << 1 << "Euro" << "EUR";
    QTest::newRow("USD") << 2 << "Dollar U.S." << "USD";
    QTest::newRow("GBP") << 3 << "Livre Sterling" << "GBP";
    QTest::newRow("JPY") << 4 << "Yen" << "JPY";
    QTest::newRow("AUD") << 5 << "Dollar Australien" << "AUD";
}

void TestAbout::donationLinks()
{
    QFETCH(int, index);
    QFETCH(QString, label);
    QFETCH(QString, code);
    TAboutBox box;
    auto *combo = child<QComboBox>(&box, "cboMoney");
    // Checked before the index is used: with exactly six entries, the rows 0 to 5 cover the whole
    // list.
    QCOMPARE(combo->count(), 6);
    QCOMPARE(combo->itemText(index), label);
    combo->setCurrentIndex(index);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(child<QToolButton>(&box, "imgDonate"), Qt::LeftButton);
    // The click must give the same link as the builder called with the same index. Row 4, for
    // example, selects Yen and expects a link that ends in currency_code=JPY.
    QCOMPARE(m_catcher.links, QStringList{links::donationLink(index)});
    const QUrl url(m_catcher.links.value(0));
    QCOMPARE(url.path(), QStringLiteral("/row/cgi-bin/webscr"));
    // Read back decoded, because the @ of the account travels as %40 in the link.
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("business"), QUrl::FullyDecoded), links::donateAccount());
    QVERIFY(m_catcher.links.value(0).endsWith(QLatin1String(
        "&item_name=Talvira&cmd=_donations&no_shipping=1&no_note=1&tax=0&lc=CA&currency_code=") + code));
}

void TestAbout::donationBases_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("expected");
    // The part shared by the expected links. It ends in JPY because donationBases asks for index
    // 4.
    const QString tail = QStringLiteral("business=dons%40talvira.org&item_name=Talvira&cmd=_donations&no_shipping=1"
                                        "&no_note=1&tax=0&lc=CA&currency_code=JPY");
    const QString account = QStringLiteral("dons@talvira.org");
    QTest::newRow("bare host") << "https://pay.example.org" << account
                               << "https://pay.example.org/row/cgi-bin/webscr?" + tail;
    // The slash at the end of a base must not be doubled: this row and the one before it expect
    // the same link.
    QTest::newRow("host and /") << "https://pay.example.org/" << account
                                << "https://pay.example.org/row/cgi-bin/webscr?" + tail;
    QTest::newRow("path") << "https://pay.example.org/dons" << account
                          << "https://pay.example.org/dons/row/cgi-bin/webscr?" + tail;
    QTest::newRow("path and /") << "https://pay.example.org/dons/" << account
                                << "https://pay.example.org/dons/row/cgi-bin/webscr?" + tail;
    // The fixed path goes after the base's own path and before the question mark, and the base's
    // query stays in front: /don?ref=talvira becomes
    // /don/row/cgi-bin/webscr?ref=talvira&business=... and so on.
    QTest::newRow("query of its own") << "https://pay.example.org/don?ref=talvira" << account
                                      << "https://pay.example.org/don/row/cgi-bin/webscr?ref=talvira&" + tail;
    QTest::newRow("blank in the path") << "http://pay.example.org/mes dons" << account
                                       << "http://pay.example.org/mes%20dons/row/cgi-bin/webscr?" + tail;
    // Characters that would end or split the value if left bare: # starts a fragment, & starts the
    // next parameter, and + is read as a blank by many servers. The tail is cut at item_name
    // because its own business value is for the plain account.
    QTest::newRow("odd account") << "https://www.paypal.com" << QString::fromUtf8("\"a\\b#c&d+e f\xc3\xa9@x.org")
                                 << QString(QStringLiteral("https://www.paypal.com/row/cgi-bin/webscr?business="
                                                           "%22a%5Cb%23c%26d%2Be%20f%C3%A9%40x.org&")
                                            + tail.mid(tail.indexOf(QLatin1String("item_name"))));
}

void TestAbout::donationBases()
{
    QFETCH(QString, base);
    QFETCH(QString, account);
    QFETCH(QString, expected);
    const QString link = links::donationLink(4, account, base);
    QCOMPARE(link, expected);
    // Sends the finished link through the opener too, since a second round of encoding or decoding
    // there would change %20 or %2B after the builder had it right.
    QVERIFY(OpenLink(link));
    QCOMPARE(m_catcher.links, QStringList{expected});
    const QUrlQuery query{QUrl(m_catcher.links.value(0))};
    // The round trip: whatever the account contains, decoding the caught link gives back the same
    // text, not a shortened or split one.
    QCOMPARE(query.queryItemValue(QStringLiteral("business"), QUrl::FullyDecoded), account);
    QCOMPARE(query.queryItemValue(QStringLiteral("currency_code")), QStringLiteral("JPY"));
}

// The package's metainfo and the About box give one donation page: the
// box's link is that page with the currency chosen.
void TestAbout::metainfoGivesTheBoxsPage()
{
    const QString page = links::donationPage();
#ifdef TALVIRA_METAINFO // none on Windows
    QFile file(QStringLiteral(TALVIRA_METAINFO));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString given;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("url")
            && xml.attributes().value(QLatin1String("type")) == QLatin1String("donation"))
            given = xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(given, page);
#endif
    for (int index = 0; index < links::CurrencyCount; ++index) {
        QCOMPARE(links::donationLink(index),
                 page + QStringLiteral("&currency_code=") + QLatin1String(links::Currencies[index].code));
    }
    // With a base of its own path and query, the page keeps both, as the link does.
    const QString base = QStringLiteral("https://pay.example.org/don?ref=talvira");
    QCOMPARE(links::donationLink(1, QStringLiteral("a@b.org"), base),
             links::donationPage(QStringLiteral("a@b.org"), base) + QStringLiteral("&currency_code=EUR"));
}

void TestAbout::emailLinks_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "contact@talvira.org" << "mailto:contact@talvira.org?subject=Talvira";
    QTest::newRow("hash") << "a#b@talvira.org" << "mailto:a%23b@talvira.org?subject=Talvira";
    // Without the escapes, the first ? would start the headers, and cc and body would become
    // fields of the message. Encoded as %3F, %3D and %26 they stay part of the address, and the
    // subject is the only query.
    QTest::newRow("headers smuggled in") << "moi@talvira.org?cc=x@example.org&body=y"
                                         << "mailto:moi@talvira.org%3Fcc%3Dx@example.org%26body%3Dy?subject=Talvira";
    QTest::newRow("odd characters") << QString::fromUtf8("\"a b\"\\#&+\xc3\xa9%@talvira.org")
                                    << "mailto:%22a%20b%22%5C%23%26%2B%C3%A9%25@talvira.org?subject=Talvira";
}

void TestAbout::emailLinks()
{
    QFETCH(QString, address);
    QFETCH(QString, expected);
    QCOMPARE(links::emailLink(address), expected);
    QVERIFY(OpenLink(links::emailLink(address)));
    QCOMPARE(m_catcher.links, QStringList{expected});
    const QUrl url(m_catcher.links.value(0));
    // Decoding the path gives the address back as it was typed, which shows that nothing of it
    // slipped into the query compared next.
    QCOMPARE(url.path(QUrl::FullyDecoded), address);
    QCOMPARE(url.query(), QStringLiteral("subject=Talvira"));
}

void TestAbout::emailLink()
{
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *mail = child<QLabel>(&box, "LabelEmail");
    QCOMPARE(mail->text(), links::contactEmail());
    // Plain text, so that an address holding < or & is shown as it is and not read as markup.
    QCOMPARE(mail->textFormat(), Qt::PlainText);
    // Two pixels from the left edge is where the text begins, after the margin kept for the focus
    // frame.
    QTest::mouseClick(mail, Qt::LeftButton, {}, QPoint(2, mail->height() / 2));
    QCOMPARE(m_catcher.links, QStringList{links::emailLink()});
    // Keyboard: the focused address opens with Enter as well.
    mail->setFocus();
    QTest::keyClick(mail, Qt::Key_Return);
    // Two in all, the click's link and this one, as nothing is cleared within a test.
    QCOMPARE(m_catcher.links.size(), 2);
}

void TestAbout::currencyKeptBetweenShowings()
{
    TAboutBox box;
    auto *combo = child<QComboBox>(&box, "cboMoney");
    QCOMPARE(combo->currentIndex(), 0);
    box.show();
    combo->setCurrentIndex(4);
    // Closing hides the box without destroying it. The same object is shown again and must still
    // hold index 4, both in its list and in the link it opens.
    box.accept();
    box.show();
    QCOMPARE(combo->currentText(), QStringLiteral("Yen"));
    QTest::mouseClick(child<QToolButton>(&box, "imgDonate"), Qt::LeftButton);
    QVERIFY(m_catcher.links.value(0).endsWith(QLatin1String("currency_code=JPY")));
}

void TestAbout::looks()
{
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.windowTitle(), QStringLiteral("À propos de Talvira"));
    QCOMPARE(child<QLabel>(&box, "Version")->text(), QStringLiteral("Version 3.0.1"));
    auto *name = child<QLabel>(&box, "ProductName");
    QVERIFY(name->font().bold());
    // Measured from the application's default font, so the test holds whatever size the platform
    // gives.
    QCOMPARE(name->font().pointSizeF(), QFont().pointSizeF() + 4);
    auto *mail = child<QLabel>(&box, "LabelEmail");
    // As wide as the address, and 2 px each side where the focus frame goes.
    QCOMPARE(mail->width(), mail->fontMetrics().horizontalAdvance(mail->text()) + 4);
    const QRect text = mail->contentsRect();
    QVERIFY(text.left() >= 2 && text.top() >= 2);
    // QRect::right is the last pixel inside, hence the 1 taken off. With a width of 104 and
    // contents from 2 to 101, the margin is 104 - 101 - 1 = 2.
    QVERIFY(mail->width() - text.right() - 1 >= 2);
    const QFontMetrics fm = mail->fontMetrics();
    // The baseline lies at the top plus the ascent, and the underline starts underlinePos below it
    // and is lineWidth thick. Its lower edge must stay clear of the 2 px kept for the focus frame.
    QVERIFY2(text.top() + fm.ascent() + fm.underlinePos() + fm.lineWidth() <= mail->height() - 2,
             "the underline touches the bottom edge");
    QVERIFY(mail->font().underline());
    QCOMPARE(mail->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(mail->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(child<QToolButton>(&box, "imgDonate")->cursor().shape(), Qt::PointingHandCursor);
    auto *ok = child<QPushButton>(&box, "OKButton");
    QVERIFY(ok->isDefault());
    QCOMPARE(QApplication::focusWidget(), ok);
    // Escape closes with Rejected. The box is then shown again to see that Return, sent to the box
    // and not to the button, reaches the default button and gives Accepted.
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Rejected));
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

void TestAbout::desktopOpensModalBox()
{
    auto form = makeForm(std::make_shared<moments::Moment>(moments::MomentAt(2023, 3, 15, 12, 0, 0, 0)), Platform::Windows);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        TAboutBox *box = form->aboutBox();
        seen = box->isVisible() && box->isModal() && form->findChild<QTimer *>("tmrClock")->isActive();
        box->accept();
    });
    QTest::mouseClick(child<QPushButton>(form.get(), "cmdAbout"), Qt::LeftButton);
    QVERIFY(seen);
    // Enter and the keypad's Enter on the focused button press it too.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        seen = false;
        QTimer::singleShot(0, [&] {
            seen = form->aboutBox()->isVisible();
            form->aboutBox()->accept();
        });
        auto *button = child<QPushButton>(form.get(), "cmdAbout");
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QVERIFY2(seen, key == Qt::Key_Enter ? "keypad Enter" : "Enter");
    }
}

void TestAbout::phoneLayoutLinks()
{
    auto form = makeForm(std::make_shared<moments::Moment>(moments::MomentAt(2023, 3, 15, 12, 0, 0, 0)), Platform::Linux);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(child<QToolButton>(form.get(), "SpeedButton1"), Qt::LeftButton);
    QCOMPARE(child<QStackedWidget>(form.get(), "TabControl1")->currentIndex(), 1);
    QVERIFY(!form->aboutBox()->isVisible());
    auto *donate = child<QToolButton>(form.get(), "imgDonate");
    QVERIFY(donate->isVisible());
    child<QComboBox>(form.get(), "cboMoney")->setCurrentIndex(1);
    QTest::mouseClick(donate, Qt::LeftButton);
    QTest::mouseClick(child<QLabel>(form.get(), "LabelEmail"), Qt::LeftButton, {}, QPoint(2, 5));
    QCOMPARE(m_catcher.links.size(), 2);
    QVERIFY(m_catcher.links[0].endsWith(QLatin1String("currency_code=EUR")));
    QVERIFY(m_catcher.links[1].startsWith(QLatin1String("mailto:")));
}

// A tooltip's text (a refusal's among them) reads at 4.5:1 at least on its
// background: on the platform's palette at start, and after a palette that
// would draw it grey on white, as Qt 6.4 does under Wine.
void TestAbout::tooltipsReadable()
{
    const auto ratio = [] {
        const QPalette tips = QToolTip::palette();
        return contrast::ratio(tips.color(QPalette::ToolTipText), tips.color(QPalette::ToolTipBase));
    };
    QVERIFY2(ratio() >= 4.5, qPrintable(QString::number(ratio())));
    const QPalette saved = QApplication::palette();
    QPalette grey = saved;
    grey.setColor(QPalette::ToolTipText, QColor(0xa6, 0xa6, 0xa6));
    grey.setColor(QPalette::ToolTipBase, Qt::white);
    QToolTip::setPalette(grey);
    QApplication::setPalette(grey);
    QTRY_VERIFY2(ratio() >= 4.5, qPrintable(QString::number(ratio())));
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(Qt::white));
    QApplication::setPalette(saved);
}

void TestAbout::linkReadableOnEitherPalette()
{
    // Light: the specified opaque blue. Dark: lighter, at 4.5:1 at least.
    QCOMPARE(TAboutBox::linkColour(QColor(0xef, 0xef, 0xef)), QColor(0xFF0000FFu));
    QCOMPARE(TAboutBox::linkColour(Qt::white), QColor(0xFF0000FFu));
    // Shows why a lighter colour is needed at all: plain blue on this dark grey has a contrast
    // under 2, far from the 4.5 asked for below.
    QVERIFY(TAboutBox::contrast(QColor(0x00, 0x00, 0xff), QColor(0x2b, 0x2b, 0x2b)) < 2);
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, Qt::white);
    // Set before the box is built, so this covers the colour chosen at construction.
    // linkFollowsLivePaletteChange covers a switch while the box is open.
    QApplication::setPalette(dark);
    {
        TAboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *mail = child<QLabel>(&box, "LabelEmail");
        // The label is drawn over its parent, so the contrast is taken against the colour the
        // parent really paints, found through its background role.
        QWidget *behind = mail->parentWidget();
        const QColor text = mail->palette().color(QPalette::WindowText);
        const QColor background = behind->palette().color(behind->backgroundRole());
        QCOMPARE(background, QColor(0x2b, 0x2b, 0x2b));
        QVERIFY2(TAboutBox::contrast(text, background) >= 4.5, qPrintable(text.name()));
        QCOMPARE(text.hslHue(), 240); // still blue
    }
    QApplication::setPalette(saved);
}

void TestAbout::linkFollowsLivePaletteChange()
{
    // The box shown first, the palette switched afterwards.
    const QPalette saved = QApplication::palette();
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *mail = child<QLabel>(&box, "LabelEmail");
    QCOMPARE(mail->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    // Retried, since the change may reach the label only once the event loop has run.
    QTRY_VERIFY2(TAboutBox::contrast(mail->palette().color(QPalette::WindowText), QColor(0x2b, 0x2b, 0x2b)) >= 4.5,
                 qPrintable(mail->palette().color(QPalette::WindowText).name()));
    QCOMPARE(mail->palette().color(QPalette::WindowText).hslHue(), 240);
    QApplication::setPalette(saved);
    // The way back must give exactly the specified blue, not a colour worked out from the lighter
    // one.
    QTRY_COMPARE(mail->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

void TestAbout::productNameInPixels()
{
    QFont points(QStringLiteral("DejaVu Sans"), 10);
    const QFont bigger = TAboutBox::productNameFont(points, 96);
    QCOMPARE(bigger.pointSizeF(), 14.0);
    QVERIFY(bigger.bold());
    QFont pixels(QStringLiteral("DejaVu Sans"));
    // A font sized in pixels has no point size (pointSizeF gives -1), so the 4 points must be
    // turned into pixels through the dpi.
    pixels.setPixelSize(16);
    const QFont biggerPixels = TAboutBox::productNameFont(pixels, 96);
    // A point is 1/72 inch: 4 * 96 / 72 = 5.33, rounded to 5. At 192 dpi it is 10.67, rounded to
    // 11.
    QCOMPARE(biggerPixels.pixelSize(), 16 + 5); // 4 pt at 96 dpi
    QCOMPARE(TAboutBox::productNameFont(pixels, 192).pixelSize(), 16 + 11);
}

void TestAbout::qtTextsInFrench()
{
    // Qt's own translation, loaded by the application object.
    QCOMPARE(QCoreApplication::translate("QScrollBar", "Scroll here"), QStringLiteral("Défiler jusqu'ici"));
    // translate returns the source text when it finds no translation, so any other text proves
    // that one was loaded.
    QVERIFY(QCoreApplication::translate("QLineEdit", "&Copy") != QStringLiteral("&Copy"));
}

void TestAbout::linksByKeyboard()
{
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    for (const char *name : {"imgDonate", "LabelEmail"}) {
        auto *link = child<QWidget>(&box, name);
        QCOMPARE(link->focusPolicy(), Qt::StrongFocus);
        // Reached by Tab, as a keyboard user reaches it.
        for (int tabs = 0; tabs < 10 && !link->hasFocus(); ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(link->hasFocus());
        // The focus frame is drawn: the focused picture differs from the plain one.
        const QImage focused = link->grab().toImage();
        // Focus goes elsewhere for the plain picture, then comes back before the keys are sent.
        box.findChild<QWidget *>(QStringLiteral("OKButton"))->setFocus();
        QVERIFY2(link->grab().toImage() != focused, name);
        link->setFocus(Qt::TabFocusReason);
        m_catcher.links.clear();
        QTest::keyClick(link, Qt::Key_Space);
        QTest::keyClick(link, Qt::Key_Return);
        QTest::keyClick(link, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(m_catcher.links.size(), 3);
        // A key held down opens the link once: its auto-repeats open nothing.
        for (const int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            // The last argument marks the event as an auto-repeat. It is built by hand because
            // keyClick sends a fresh press and release each time.
            QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(link, &repeat);
        }
        QCOMPARE(m_catcher.links.size(), 3);
    }
    box.hide();
}

void TestAbout::doubleClickOpensOnce()
{
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    auto *donate = child<QToolButton>(&box, "imgDonate");
    // As Qt delivers a double-click: press, release, press, double-click, release.
    const QPoint at = donate->rect().center();
    QTest::mouseClick(donate, Qt::LeftButton, {}, at);
    QTest::mousePress(donate, Qt::LeftButton, {}, at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, donate->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(donate, &twice);
    QTest::mouseRelease(donate, Qt::LeftButton, {}, at);
    // The first click opened the link, and the second press, the double-click and its release
    // added nothing.
    QCOMPARE(m_catcher.links.size(), 1);
    // A press outside that ends over the link is no click on it.
    QTest::mouseRelease(donate, Qt::LeftButton);
    QCOMPARE(m_catcher.links.size(), 1);
}

// What a screen reader meets: a push button that gives to the cause, a
// link that says its address, a currency list that says what it is for.
void TestAbout::heardByScreenReader()
{
    TAboutBox box;
    QAccessibleInterface *donate = QAccessible::queryAccessibleInterface(child<QWidget>(&box, "imgDonate"));
    QVERIFY(donate);
    QCOMPARE(donate->role(), QAccessible::Button);
    QCOMPARE(donate->text(QAccessible::Name), QStringLiteral("Faire un don"));
    QVERIFY(donate->actionInterface());
    QVERIFY(donate->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    donate->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_catcher.links, QStringList{links::donationLink(0)});

    QAccessibleInterface *mail = QAccessible::queryAccessibleInterface(child<QWidget>(&box, "LabelEmail"));
    QCOMPARE(mail->role(), QAccessible::Link);
    QCOMPARE(mail->text(QAccessible::Name), QStringLiteral("Adresse de contact"));
    QCOMPARE(mail->text(QAccessible::Description), links::contactEmail());

    // The currency list says what it is for: from Qt 6.8 as its name, its
    // choice its value, the list of choices its child, opened by its
    // action; before, Qt's own, named by its choice, described by its use
    // (on Windows named by its use).
    auto *combo = child<QComboBox>(&box, "cboMoney");
    QAccessibleInterface *money = QAccessible::queryAccessibleInterface(combo);
    QCOMPARE(money->role(), QAccessible::ComboBox);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && !defined(Q_OS_WIN)
    QCOMPARE(money->text(QAccessible::Name), combo->itemText(0));
    QCOMPARE(money->text(QAccessible::Description), QStringLiteral("Devise du don"));
#else
    QCOMPARE(money->text(QAccessible::Name), QStringLiteral("Devise du don"));
    QVERIFY(money->text(QAccessible::Description).isEmpty());
#endif
    QCOMPARE(money->text(QAccessible::Value), combo->itemText(0));
    combo->setCurrentIndex(1);
    QCOMPARE(money->text(QAccessible::Value), combo->itemText(1));
    QCOMPARE(money->childCount(), 1);
    QCOMPARE(money->child(0)->object(), combo->view());
    QCOMPARE(money->indexOfChild(money->child(0)), 0);
    QVERIFY(!money->state().expanded);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    money->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(combo->view()->isVisible());
    QVERIFY(money->state().expanded);
    combo->hidePopup();
}

void TestAbout::unopenedLinkIsShown_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("shown");
    QTest::newRow("donation") << "imgDonate" << "https" << links::donationLink(0);
    // For the e-mail row the bare address is expected, without mailto: or the subject, as that is
    // what a person would copy.
    QTest::newRow("e-mail") << "LabelEmail" << "mailto" << links::contactEmail();
}

// Where the desktop cannot open a link, a box says so and shows the
// address as text that can be selected and copied.
void TestAbout::unopenedLinkIsShown()
{
    QFETCH(QString, name);
    QFETCH(QString, scheme);
    QFETCH(QString, shown);
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // No handler: the offscreen platform opens nothing; on Windows the
    // shell answers "file not found".
    QDesktopServices::unsetUrlHandler(scheme);
#ifdef Q_OS_WIN
    shellAnswer = 2;
#endif
    Told told;
    QTest::keyClick(child<QWidget>(&box, name.toLatin1().constData()), Qt::Key_Space);
    QDesktopServices::setUrlHandler(scheme, &m_catcher, "open");
    QCOMPARE(told.text, QStringLiteral("Le bureau n'a pas pu ouvrir ce lien. Son adresse, à copier :"));
    QCOMPARE(told.address, shown);
    QVERIFY(told.readOnly);
    QVERIFY(told.wholeSelected);
    QCOMPARE(told.over, &box);
    QVERIFY(m_catcher.links.isEmpty());
}

void TestAbout::failingOpenerIsTold_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("late"); // the failure comes after the opener's window
    QTest::newRow("no browser") << 3 << false;
    QTest::newRow("opened") << 0 << false;
    QTest::newRow("a failure after the window") << 3 << true;
}

namespace {

// A stand-in xdg-open first on PATH (the system's after it, for its sleep)
// while it lives: it writes the link it was given to `given` and ends with
// `status`, after a second with `late`.
struct StandInOpener {
    StandInOpener(const QByteArray &systemPath, int status, bool late)
    {
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        if (!bin.isValid() || !opener.open(QIODevice::WriteOnly))
            return;
        opener.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" > '%1'\n%3exit %2\n")
                         .arg(given)
                         .arg(status)
                         .arg(late ? QStringLiteral("sleep 1\n") : QString())
                         .toUtf8());
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        qputenv("PATH", bin.path().toUtf8() + ':' + systemPath);
    }
    ~StandInOpener() { qputenv("PATH", path); }
    QString link() const
    {
        QFile file(given);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }
    QTemporaryDir bin;
    const QString given = bin.filePath(QStringLiteral("given"));
    const QByteArray path = qgetenv("PATH");
};

} // namespace

// xdg-open that starts but cannot open the link (a desktop with no
// browser) is told as when it cannot start: the address in a box over the
// window. Here a stand-in xdg-open writes what it was given and ends so.
void TestAbout::failingOpenerIsTold()
{
#ifdef Q_OS_WIN
    QSKIP("xdg-open is no opener of Windows'");
#endif
    QFETCH(int, status);
    QFETCH(bool, late);
    // A late failure: the browser xdg-open waited for, ended after the
    // window (shortened here from 15 s).
    StandInOpener opener(m_path, status, late);
    QVERIFY(opener.bin.isValid());
    TAboutBox box;
    // The box's own opener, which the catcher of Qt's hand-over never sees.
    auto *own = box.findChild<links::DesktopOpener *>(QStringLiteral("opener"));
    QVERIFY(own);
    own->setFailureWindow(late ? 300 : 15'000);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QSignalSpy notOpened(own, &links::DesktopOpener::notOpened);
    Told told;
    QTest::mouseClick(child<QToolButton>(&box, "imgDonate"), Qt::LeftButton);
    QTRY_VERIFY(QFile::exists(opener.given));
    if (late) {
        QTest::qWait(1500); // past the opener's end
        QCOMPARE(notOpened.size(), 0);
        QVERIFY(told.address.isEmpty());
    } else if (status != 0) {
        QTRY_COMPARE(notOpened.size(), 1);
        QTRY_COMPARE(told.address, links::donationLink(0));
        QCOMPARE(told.over, &box);
    } else {
        QTest::qWait(300); // time for the opener's end to arrive
        QCOMPARE(notOpened.size(), 0);
        QVERIFY(told.address.isEmpty());
    }
    QCOMPARE(opener.link(), links::donationLink(0));
    QVERIFY(m_catcher.links.isEmpty());
}

// xdg-open is given the link as it is written, its percent-encoding kept:
// a blank or an accent in the page's address or the account ("mes dons",
// "fé") reaches it as "mes%20dons" and "f%C3%A9".
void TestAbout::openerGivenTheLinkEncoded()
{
#ifdef Q_OS_WIN
    QSKIP("xdg-open is no opener of Windows'");
#endif
    StandInOpener opener(m_path, 0, false);
    QVERIFY(opener.bin.isValid());
    links::DesktopOpener own;
    const QString link = QStringLiteral("https://www.example.org/mes%20dons?business=f%C3%A9%40example.org&lc=FR");
    QVERIFY(own.open(link, link));
    QTRY_VERIFY(QFile::exists(opener.given));
    QTRY_COMPARE(opener.link(), link);
}

int main(int argc, char **argv)
{
    return windowTestMain<TestAbout>(argc, argv);
}
#include "tst_about.moc"

void TestAbout::shellHandedTheLink_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("link");
    QTest::newRow("donation") << "imgDonate" << links::donationLink(0);
    QTest::newRow("e-mail") << "LabelEmail" << links::emailLink();
}

// On Windows each link goes to ShellExecuteW as it stands: owned by the
// box's window, "open", no parameters, no folder, SW_SHOWDEFAULT (10).
void TestAbout::shellHandedTheLink()
{
#ifndef Q_OS_WIN
    QSKIP("the shell is Windows'");
#else
    QFETCH(QString, name);
    QFETCH(QString, link);
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(child<QWidget>(&box, name.toLatin1().constData()), Qt::Key_Space);
    QCOMPARE(shellCalls.size(), 1);
    const ShellCall &call = shellCalls.first();
    QVERIFY(call.owned);
    QCOMPARE(call.verb, QStringLiteral("open"));
    QCOMPARE(call.file, link);
    QVERIFY(call.noParameters);
    QVERIFY(call.noDirectory);
    QCOMPARE(call.show, 10);
#endif
}
