// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The shown window on a real X server, at the fonts people use, in both
// layouts: every row in view, every text whole, nothing overlapping; and on
// a screen too small for it, a window that fits and scrolls.
#include "helpers.h"
#include "application.h"
#include "about.h"
#include "contrast.h"
#include "inputs.h"
#include "resultfield.h"
#include "resultlist.h"

#include <QFontDatabase>
#include <QFrame>
#include <QPainter>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QToolTip>

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everythingInView_data();
    void everythingInView();
    void aboutPanel_data();
    void aboutPanel();
    void smallScreen();
    void everyTextDrawn_data();
    void everyTextDrawn();
    void followsColourScheme();

private:
    // A shown window with the birth that gives the widest counts.
    std::unique_ptr<TMainForm> shownForm(Platform platform);
    // The same in the font and layout of the current data row; none when
    // the row's font is not installed.
    std::unique_ptr<TMainForm> formForRow();
};

namespace {

void fontRows()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<Platform>("platform");
    const struct { const char *name, *family; int points; } fonts[] = {
        {"default", "", 0}, {"Cantarell 11", "Cantarell", 11}, {"Noto Sans 10", "Noto Sans", 10},
        {"DejaVu Sans 10", "DejaVu Sans", 10}};
    for (const auto &f : fonts) {
        QTest::addRow("%s, phone", f.name) << QString::fromLatin1(f.family) << f.points << Platform::Linux;
        QTest::addRow("%s, desktop", f.name) << QString::fromLatin1(f.family) << f.points << Platform::Windows;
    }
}

// Sets the application font of the row; fails when the font is missing,
// which would make the row test the fallback font instead.
bool useFont(const QString &family, int points)
{
    static const QFont original = QApplication::font();
    QFont font = original;
    if (!family.isEmpty()) {
        font = QFont(family, points);
        if (QFontInfo(font).family() != family)
            return false;
    }
    QApplication::setFont(font);
    return true;
}

QRect rectIn(const QWidget *w, const QWidget *ancestor)
{
    return QRect(w->mapTo(ancestor, QPoint(0, 0)), w->size());
}

// The first label whose text is wider than its room, or an empty text.
QString cutLabel(const QWidget *parent)
{
    for (const QLabel *label : parent->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull())
            continue;
        const int need = label->fontMetrics().horizontalAdvance(label->text());
        if (need > label->contentsRect().width())
            return QStringLiteral("%1 \"%2\": %3 > %4").arg(label->objectName(), label->text()).arg(need).arg(label->contentsRect().width());
    }
    return {};
}

// The first pair of overlapping controls among `controls`, or an empty text.
QString overlap(const QList<QWidget *> &controls, const QWidget *ancestor)
{
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (rectIn(controls[i], ancestor).intersects(rectIn(controls[j], ancestor)))
                return controls[i]->objectName() + QLatin1String(" overlaps ") + controls[j]->objectName();
        }
    }
    return {};
}

} // namespace

std::unique_ptr<TMainForm> TestLayout::shownForm(Platform platform)
{
    auto form = makeForm(std::make_shared<moments::Moment>(moments::MomentAt(9999, 12, 31, 23, 59, 59, 0)),
                         platform);
    // Born on the first day: twelve-digit seconds.
    child<QDateEdit>(form.get(), "Datepiker")->setDate(QDate(1, 9, 26));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

std::unique_ptr<TMainForm> TestLayout::formForRow()
{
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(Platform, platform);
    if (!useFont(family, points)) {
        qWarning("%s is not installed", qPrintable(family));
        return nullptr;
    }
    return shownForm(platform);
}

void TestLayout::initTestCase()
{
    // The screen the run asked for (SCREEN, "1280x1024x24"), in the
    // screen's own pixels (Qt's are larger at 150 %): Wine's desktop comes
    // up smaller and takes its size a moment later.
    const QStringList asked = qEnvironmentVariable("SCREEN").split(u'x');
    const auto pixels = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSizeF size = QSizeF(screen->geometry().size()) * screen->devicePixelRatio();
        return QSize(qRound(size.width() / 4) * 4, qRound(size.height() / 4) * 4); // 853.33 x 1.5 is 1280
    };
    if (asked.size() >= 2)
        QTRY_COMPARE_WITH_TIMEOUT(pixels(), QSize(asked[0].toInt(), asked[1].toInt()), 10000);
}

void TestLayout::everythingInView_data()
{
    fontRows();
}

void TestLayout::everythingInView()
{
    auto form = formForRow();
    QVERIFY(form);
    QVERIFY2(form->width() >= 233 && form->height() >= 615,
             qPrintable(QStringLiteral("%1 x %2").arg(form->width()).arg(form->height())));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    auto *list = child<QScrollArea>(form.get(), "ListBox1");
    QVERIFY2(!list->verticalScrollBar()->isVisible(), "the list scrolls");
    const auto shown = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(form->frameGeometry().bottom() <= form->screen()->availableGeometry().bottom(),
             qPrintable(shown(form->frameGeometry()) + QStringLiteral(" within ")
                        + shown(form->screen()->availableGeometry())));

    // Every row, input and field inside the list's visible area.
    const QRect visible = list->viewport()->rect();
    QWidget *contents = list->widget();
    QList<QWidget *> rows;
    for (QWidget *row : contents->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (row->objectName().startsWith(QLatin1String("ListBox")))
            rows << row;
    }
    QCOMPARE(rows.size(), rowCount());
    QVERIFY2(overlap(rows, list->viewport()).isEmpty(), qPrintable(overlap(rows, list->viewport())));
    for (QWidget *row : rows) {
        QVERIFY2(visible.contains(rectIn(row, list->viewport())), qPrintable(row->objectName()));
        QList<QWidget *> controls;
        for (QWidget *w : row->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            controls << w;
        QVERIFY2(overlap(controls, row).isEmpty(), qPrintable(overlap(controls, row)));
        for (QWidget *w : std::as_const(controls))
            QVERIFY2(row->rect().contains(rectIn(w, row)), qPrintable(w->objectName()));
    }
    QVERIFY2(cutLabel(form.get()).isEmpty(), qPrintable(cutLabel(form.get())));

    // Every value whole, the twelve-digit count included.
    QCOMPARE(field(form.get(), "lblSecond").size(), 12);
    for (auto *f : form->findChildren<TStyledCustomEdit *>()) {
        const int need = f->fontMetrics().horizontalAdvance(f->text()) + 4;
        QVERIFY2(need <= f->width(), qPrintable(f->objectName() + QLatin1Char(' ') + f->text() + QStringLiteral(" %1 > %2 min %3").arg(need).arg(f->width()).arg(f->minimumWidth())));
    }
    // The date input shows its widest date whole.
    auto *date = child<TDateEdit>(form.get(), "Datepiker");
    date->setDate(QDate(2023, 9, 27)); // mercredi 27 septembre 2023
    QVERIFY(date->width() >= date->widestDateWidth());
    QVERIFY(date->width() >= date->sizeHint().width());
}

void TestLayout::aboutPanel_data()
{
    fontRows();
}

void TestLayout::aboutPanel()
{
    QFETCH(Platform, platform);
    auto form = formForRow();
    QVERIFY(form);
    QWidget *window = form.get();
    if (platform == Platform::Windows) {
        window = form->aboutBox();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    } else {
        QTest::mouseClick(child<QToolButton>(form.get(), "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(child<QStackedWidget>(form.get(), "TabControl1")->currentIndex(), 1);
    }
    auto *panel = child<QFrame>(window, "Panel1");
    QVERIFY(panel->isVisible());
    QVERIFY2(window->rect().contains(rectIn(panel, window)), "the panel runs out of its window");
    QList<QWidget *> controls;
    for (const char *name : {"ProgramIcon", "ProductName", "Version", "Copyright", "Label2", "Label3", "cboMoney",
                             "imgDonate", "Label1", "LabelEmail"})
        controls << child<QWidget>(panel, name);
    for (QWidget *c : std::as_const(controls)) {
        QVERIFY2(c->isVisible(), c->objectName().toLatin1());
        QVERIFY2(panel->contentsRect().contains(rectIn(c, panel)), c->objectName().toLatin1());
    }
    QVERIFY2(overlap(controls, panel).isEmpty(), qPrintable(overlap(controls, panel)));
    QVERIFY2(cutLabel(panel).isEmpty(), qPrintable(cutLabel(panel)));
    // The wrapped text has the height its lines need at its width.
    auto *wrapped = child<QLabel>(panel, "Label3");
    QVERIFY(wrapped->height() >= wrapped->heightForWidth(wrapped->width()));
    if (platform == Platform::Windows) {
        auto *ok = child<QWidget>(window, "OKButton");
        QVERIFY(window->rect().contains(rectIn(ok, window)));
        QVERIFY(!rectIn(ok, window).intersects(rectIn(panel, window)));
        window->hide();
    }
}

void TestLayout::smallScreen()
{
    // Run on a screen less tall than the window's content (ctest gives it one).
    useFont(QString(), 0);
    auto form = shownForm(Platform::Linux);
    QVERIFY(form);
    const QRect available = form->screen()->availableGeometry();
    QVERIFY2(available.height() < 615, "this test needs a screen less than 615 high");
    QVERIFY(form->height() < available.height());
    auto *list = child<QScrollArea>(form.get(), "ListBox1");
    QScrollBar *bar = list->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > 0);
    // The bar stands beside the inputs and fields, not over them.
    const QRect barRect = rectIn(bar, form.get());
    for (const char *name : {"Datepiker", "TimePicker", "lblYear", "lblSecond", "lblStone"}) {
        const QRect r = rectIn(child<QWidget>(form.get(), name), form.get());
        QVERIFY2(r.right() < barRect.left(), name);
    }
    QVERIFY(child<QWidget>(form.get(), "lblStatusText")->isVisible());
}

void TestLayout::everyTextDrawn_data()
{
    fontRows();
}

namespace {

// The dark pixels of a picture drawn black on white.
int inkOf(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(pixels[x]) < 128;
    }
    return ink;
}

} // namespace

// Every text a result field can show is drawn whole by the field in its
// font: nearly the ink QPainter gives the same text. Under Wine, Qt's line
// edit draws nothing of a text holding a narrow no-break space in Tahoma
// (QPainter and a label draw it): the field then shows a blank it draws.
void TestLayout::everyTextDrawn()
{
    auto form = formForRow();
    QVERIFY(form);
    QTRY_VERIFY(TStyledCustomEdit::fontsChecked()); // once the window is up
    auto *list = form->findChild<TResultList *>();
    QVERIFY(list);
    for (int row = 0; row < reading::FieldCount; ++row) {
        TStyledCustomEdit *field = list->field(row);
        QVERIFY(field);
        QPalette blackOnWhite = field->palette();
        blackOnWhite.setColor(QPalette::Base, Qt::white);
        blackOnWhite.setColor(QPalette::Text, Qt::black);
        field->setPalette(blackOnWhite);
        field->setAutoFillBackground(true);
        QStringList texts = form->possibleTexts(row);
        QVERIFY2(!texts.isEmpty(), qPrintable(field->objectName()));
        texts.removeDuplicates();
        const QFontMetrics fm(field->font());
        for (const QString &text : std::as_const(texts)) {
            field->setValue(text);
            QCOMPARE(field->value(), text);
            QImage reference(fm.horizontalAdvance(text) + 8, fm.height() + 4, QImage::Format_RGB32);
            reference.fill(Qt::white);
            {
                QPainter p(&reference);
                p.setFont(field->font());
                p.setPen(Qt::black);
                p.drawText(4, 2 + fm.ascent(), text);
            }
            const int expected = inkOf(reference), drawn = inkOf(field->grab().toImage());
            QVERIFY2(drawn * 10 >= expected * 7,
                     qPrintable(QStringLiteral("%1: \"%2\" drawn with %3 dark pixels of %4, in %5")
                                    .arg(field->objectName(), text)
                                    .arg(drawn)
                                    .arg(expected)
                                    .arg(field->font().family())));
        }
    }
}

// The window as Windows is set for apps, light or dark, at start: its
// palette, its text readable on it, tooltips readable. Run by the
// colour-scheme test, which sets Windows' setting and says which it is in
// TALVIRA_EXPECT_SCHEME; the window is saved to TALVIRA_SHOT where it is set.
void TestLayout::followsColourScheme()
{
    const QByteArray expected = qgetenv("TALVIRA_EXPECT_SCHEME");
    if (expected.isEmpty())
        QSKIP("run with Windows set for apps, by check-wine-scheme.sh");
    auto form = shownForm(Platform::Windows);
    const QPalette palette = form->palette();
    const QColor window = palette.color(QPalette::Window);
    QCOMPARE(window.lightness() < 128 ? QByteArray("dark") : QByteArray("light"), expected);
    QVERIFY2(contrast::ratio(palette.color(QPalette::WindowText), window) >= 4.5, qPrintable(window.name()));
    const QPalette tips = QToolTip::palette();
    const double tipRatio = contrast::ratio(tips.color(QPalette::ToolTipText), tips.color(QPalette::ToolTipBase));
    QVERIFY2(tipRatio >= 4.5, qPrintable(QString::number(tipRatio)));
    if (const QString shot = qEnvironmentVariable("TALVIRA_SHOT"); !shot.isEmpty())
        QVERIFY(form->grab().save(shot));
}

int main(int argc, char **argv)
{
    return windowTestMain<TestLayout>(argc, argv);
}

#include "tst_layout.moc"
