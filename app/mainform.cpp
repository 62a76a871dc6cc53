#include "mainform.h"
#include "about.h"
#include "errorbox.h"
#include "resultfield.h"
#include "rowlabel.h"
#include "signicons.h"
#include "statustext.h"
#include "yeartable.h"
#include "ui_mainform.h"

#include <QAction>
#include <QDateTime>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>

#include <algorithm>

#include <stdexcept>

using namespace moments;

namespace {

// Date, time and decimal separators of the current locale, for error texts.
Separators readLocaleSeparators()
{
    const QLocale loc;
    const auto firstSeparator = [](const QString &format, const QString &fallback) {
        bool seenField = false;
        for (QChar c : format) {
            if (c.isLetter() && c.unicode() < 128) {
                seenField = true;
            } else if (seenField && c != QLatin1Char('\'')) {
                return QString(c);
            }
        }
        return fallback;
    };
    Separators s;
    s.date = firstSeparator(loc.dateFormat(QLocale::ShortFormat), QStringLiteral("-")).toStdString();
    s.time = firstSeparator(loc.timeFormat(QLocale::LongFormat), QStringLiteral(":")).toStdString();
    s.decimal = loc.decimalPoint().toStdString();
    return s;
}

// The separators of the locale at the first use, for all error texts.
const Separators &localeSeparators()
{
    static const Separators seps = readLocaleSeparators();
    return seps;
}

} // namespace

TMainForm::TMainForm(QWidget *parent)
    : TMainForm(Environment{}, parent)
{
}

TMainForm::TMainForm(const Environment &env, QWidget *parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                      | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                      | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TMainForm>())
    , m_env(env)
{
    ui->setupUi(this);
    setFixedSize(233, 615); // until FormShow sizes the window from its content

    lblStatusText = new TRowLabel(ui->statusBar);
    lblStatusText->setObjectName(QStringLiteral("lblStatusText"));
    lblStatusText->setAccessibleName(QStringLiteral("Date et heure"));
    lblStatusText->setContentsMargins(4, 0, 4, 0);
    ui->statusBar->addWidget(lblStatusText, 1);
    ui->statusBar->setFocusPolicy(Qt::NoFocus);

    // Own pictures: the style's standard icons go through an icon-theme
    // search that costs a fifth of start-up.
    // Read when first drawn, not while the window is built.
    const auto toolIcon = [](const char *name) {
        return lazyIcon(QStringLiteral(":/toolbar/%1.png").arg(QLatin1String(name)), QSize(24, 24),
                        QStringLiteral(":/toolbar/%1@2x.png").arg(QLatin1String(name)));
    };
    ui->SpeedButton1->setIcon(toolIcon("info"));
    ui->SpeedButton2->setIcon(toolIcon("back"));
    ui->SpeedButton1->setIconSize(QSize(24, 24));
    ui->SpeedButton2->setIconSize(QSize(24, 24));
    // Group headers read as section titles on a band of their own. In the
    // window's one font: a bold face costs start-up a font of its own.
    for (QWidget *row : ui->ListBox1Contents->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!row->objectName().startsWith(QLatin1String("ListBoxGroupHeader")))
            continue;
        row->setAutoFillBackground(true);
        m_headerRows << row;
        for (QLabel *label : row->findChildren<QLabel *>())
            label->setContentsMargins(4, 0, 0, 0);
    }
    paintHeaderBands();
    // The label column: the labels of rows that hold a value.
    for (QWidget *row : ui->ListBox1Contents->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool holdsValue = row->findChild<TStyledCustomEdit *>() || row->findChild<TGlyph *>();
        if (QLabel *label = row->findChild<QLabel *>(); holdsValue && label)
            m_columnLabels << label;
    }
    ui->ListBox1->viewport()->setAutoFillBackground(false);
    ui->ListBox1Contents->setAutoFillBackground(false);

    tmrClock = new QTimer(this);
    tmrClock->setObjectName(QStringLiteral("tmrClock"));
    tmrClock->setTimerType(Qt::PreciseTimer);
    tmrClock->setInterval(1000);
    connect(tmrClock, &QTimer::timeout, this, &TMainForm::tmrClockTimer);
    tmrClock->start();

    m_aboutBox = new TAboutBox(this);

    if (isDesktopLayout(m_env.platform)) {
        ui->ToolBarMain->hide();
        ui->LayoutBotton->show();
    } else {
        ui->ToolBarMain->show();
        ui->LayoutBotton->hide();
        m_aboutBox->fitNarrowPanel();
        ui->LayoutAboutLayout->addWidget(m_aboutBox->panel());
        ui->LayoutAboutLayout->addStretch(1);
        // Kept out of the layouts (and their text measuring) until the
        // About tab is first shown.
        m_aboutBox->panel()->hide();
        connect(ui->TabControl1, &QStackedWidget::currentChanged, this, [this](int index) {
            if (index == 1)
                m_aboutBox->panel()->show();
        });
    }
    addKeys();
    connect(ui->cmdAbout, &QPushButton::clicked, this, &TMainForm::cmdAboutClick);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TMainForm::SpeedButton1Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TMainForm::SpeedButton2Click);
    // Tab: the inputs, every value top to bottom, then the About button.
    const QList<QWidget *> tabOrder{ui->Datepiker, ui->TimePicker, ui->lblYear, ui->lblMonth, ui->lblWeek,
                                    ui->lblDay, ui->lblHour, ui->lblMinute, ui->lblSecond, ui->lblSign,
                                    ui->lblElement, ui->lblChineseSign, ui->lblChineseElement, ui->lblIndian,
                                    ui->lblStone, ui->lblLifePath, ui->lblPersonnalYear,
                                    isDesktopLayout(m_env.platform) ? static_cast<QWidget *>(ui->cmdAbout)
                                                                    : ui->SpeedButton1};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    m_fields = {ui->lblSign, ui->lblElement, ui->lblChineseSign, ui->lblChineseElement, ui->lblIndian,
                ui->lblStone, ui->lblLifePath, ui->lblPersonnalYear, ui->lblYear, ui->lblMonth, ui->lblWeek,
                ui->lblDay, ui->lblHour, ui->lblMinute, ui->lblSecond};

    LoadChineseYearTable();

    const DateFields today = DecodeMomentDate(m_env.now());
    ui->Datepiker->setDate(QDate(today.year, today.month, today.day));
    ui->TimePicker->setTime(QTime(0, 0, 0, 0));
    connect(ui->Datepiker, &QDateEdit::dateChanged, this, &TMainForm::DatepikerChange);
    connect(ui->TimePicker, &QTimeEdit::timeChanged, this, &TMainForm::DatepikerChange);

    DatepikerChange();
    tmrClockTimer();
}

TMainForm::~TMainForm()
{
    m_yearQuery.reset(); // its statement before the connection
    m_database.reset();
}

TDateTime TMainForm::localNow()
{
    return momentOf(QDateTime::currentDateTime());
}

TDateTime TMainForm::momentOf(const QDateTime &local)
{
    const QDate d = local.date();
    const QTime t = local.time();
    const Separators &seps = localeSeparators();
    return EncodeMoment(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec(), seps);
}

QString TMainForm::statusText(TDateTime moment)
{
    return statustext::text(moment);
}

int TMainForm::maxWindowHeight(const QRect &screen, const QRect &available, int titleBar)
{
    // Where the platform reports no panel (Wayland never does), leave room
    // for one all the same.
    const int usable = available == screen ? screen.height() * 95 / 100 : available.height();
    return usable - titleBar;
}

int TMainForm::nextTickDelay(TDateTime now)
{
    // A few ms after the next wall-clock second, so the seconds shown
    // neither skip nor repeat when a tick comes late.
    return 1000 - DecodeMomentTime(now).millisecond + 5;
}

Platform TMainForm::builtPlatform()
{
    return currentPlatform();
}

void TMainForm::attachSignImages(TImageList *images)
{
    ui->imgSymbol->setImages(images);
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormShow();
}

void TMainForm::FormShow()
{
    fitToContent();
}

void TMainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
        paintHeaderBands();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        if (isVisible())
            fitToContent();
        break;
    default:
        break;
    }
}

void TMainForm::paintHeaderBands()
{
    // A tint of the text colour over the window's: visible on light and
    // dark palettes alike, where the button colour may equal the window's.
    const QPalette base = palette();
    const QColor window = base.color(QPalette::Window), text = base.color(QPalette::WindowText);
    const auto mix = [](int a, int b) { return (a * 88 + b * 12) / 100; };
    const QColor band(mix(window.red(), text.red()), mix(window.green(), text.green()),
                      mix(window.blue(), text.blue()));
    for (QWidget *row : std::as_const(m_headerRows)) {
        QPalette p = row->palette();
        p.setColor(QPalette::Window, band);
        row->setPalette(p);
    }
}

namespace {

// The font's widest digit.
QChar widestDigit(const QFontMetrics &fm)
{
    QChar widest = u'0';
    for (QChar d = u'1'; d <= u'9'; d = QChar(d.unicode() + 1)) {
        if (fm.horizontalAdvance(d) > fm.horizontalAdvance(widest))
            widest = d;
    }
    return widest;
}

// `text` with every digit replaced by `widest`.
QString widestDigits(const QString &text, QChar widest)
{
    QString out = text;
    for (QChar &c : out) {
        if (c.isDigit())
            c = widest;
    }
    return out;
}

} // namespace

void TMainForm::fitToContent()
{
    // Rows as high as the date input as the style draws it.
    const int rowHeight = ui->Datepiker->sizeHint().height();
    for (QWidget *row : ui->ListBox1Contents->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (row->objectName().startsWith(QLatin1String("ListBox")))
            row->setFixedHeight(rowHeight);
    }
    // The inputs: 217 wide, wider where the widest date needs it.
    const int inputWidth = std::max({217, ui->Datepiker->widestDateWidth(), ui->TimePicker->sizeHint().width()});
    ui->Datepiker->setFixedWidth(inputWidth);
    ui->TimePicker->setFixedWidth(inputWidth);
    // The label column: 128, wider where a label needs it.
    int labelWidth = 128;
    for (QLabel *label : std::as_const(m_columnLabels))
        labelWidth = std::max(labelWidth, label->sizeHint().width() + 6);
    for (QLabel *label : std::as_const(m_columnLabels))
        label->setFixedWidth(labelWidth);
    // Each field as wide as the widest text it can show (the fields share
    // one font: each text is measured once).
    const QChar digit = widestDigit(m_fields[0]->fontMetrics());
    QHash<QString, int> measured;
    for (int f = 0; f < reading::FieldCount; ++f) {
        TStyledCustomEdit *field = m_fields[static_cast<std::size_t>(f)];
        QStringList texts = reading::possibleTexts(static_cast<reading::Field>(f));
        if (f == reading::ChineseSignField)
            texts = chinese::allSignNames();
        else if (f == reading::ChineseElement)
            texts = chinese::allElementNames();
        int width = 0;
        for (const QString &t : std::as_const(texts)) {
            const QString shown = widestDigits(t, digit);
            auto it = measured.find(shown);
            if (it == measured.end())
                it = measured.insert(shown, field->widthFor(shown));
            width = std::max(width, *it);
        }
        field->setMinimumWidth(width);
    }
    ui->cmdAbout->setMinimumSize(ui->cmdAbout->sizeHint().expandedTo(QSize(97, 25)));
    ui->LayoutBotton->setFixedHeight(std::max(37, ui->cmdAbout->minimumHeight() + 12));
    ui->statusBar->setFixedHeight(std::max(22, lblStatusText->sizeHint().height() + 2));

    // The window: what surrounds the list, plus the list's content.
    ui->ListBox1Contents->layout()->activate();
    if (QLayout *l = layout())
        l->activate();
    const QSize around = size() - ui->ListBox1->maximumViewportSize();
    const QSize content = ui->ListBox1Contents->minimumSizeHint();
    QSize target(std::max(233, around.width() + content.width()), std::max(615, around.height() + content.height()));
    target = target.expandedTo(minimumSizeHint());
    // Never taller than the screen: the list then scrolls, its bar beside
    // the values rather than over them.
    if (const QScreen *s = screen()) {
        const int titleBar = std::max(frameGeometry().height() - geometry().height(),
                                      style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
        const int maxHeight = maxWindowHeight(s->geometry(), s->availableGeometry(), titleBar);
        if (target.height() > maxHeight) {
            target.setHeight(maxHeight);
            target.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                    ui->ListBox1->verticalScrollBar());
        }
    }
    setFixedSize(target);
}

void TMainForm::addKeys()
{
    // Ctrl+Q closes the window, as in every desktop program.
    auto *quit = new QAction(this);
    quit->setObjectName(QStringLiteral("actQuit"));
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (!quitKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Q)))
        quitKeys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    quit->setShortcuts(quitKeys);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);
    // Escape or Alt+Left leave the About tab, as a back button would.
    auto *back = new QAction(this);
    back->setObjectName(QStringLiteral("actBack"));
    QList<QKeySequence> backKeys = QKeySequence::keyBindings(QKeySequence::Back);
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left)}) {
        if (!backKeys.contains(key))
            backKeys << key;
    }
    back->setShortcuts(backKeys);
    back->setEnabled(false);
    connect(back, &QAction::triggered, this, &TMainForm::SpeedButton2Click);
    addAction(back);
    connect(ui->TabControl1, &QStackedWidget::currentChanged, this, [this, back](int index) {
        back->setEnabled(index == 1);
        // The focus goes with the page: to its tool button.
        (index == 1 ? ui->SpeedButton2 : ui->SpeedButton1)->setFocus(Qt::OtherFocusReason);
    });
}

void TMainForm::cmdAboutClick()
{
    m_aboutBox->exec();
}

void TMainForm::SpeedButton1Click()
{
    ui->TabControl1->setCurrentIndex(1);
}

void TMainForm::SpeedButton2Click()
{
    ui->TabControl1->setCurrentIndex(0);
}

void TMainForm::LoadChineseYearTable()
{
    m_database = std::make_unique<chinese::Database>();
    try {
        m_database->open(m_env.database);
        chinese::loadYearTable(*m_database);
        m_yearQuery = std::make_unique<chinese::YearQuery>(*m_database);
        m_tableLoaded = true;
    } catch (const std::exception &e) {
        errorbox::show(QString::fromUtf8(e.what()));
    }
}

void TMainForm::tmrClockTimer()
{
    TDateTime now;
    try {
        now = m_env.now();
    } catch (...) {
        tmrClock->start(1000); // no second to align to: keep ticking
        throw;
    }
    tmrClock->start(nextTickDelay(now));
    const QString status = statusText(now);
    if (lblStatusText->text() != status) {
        lblStatusText->setText(status);
        // A screen reader reads the time from here: the name says what it is.
        lblStatusText->setAccessibleDescription(status);
    }
    DatepikerChange();
}

void TMainForm::DatepikerChange()
{
    const Separators &seps = localeSeparators();
    const TDateTime now = m_env.now();
    const auto chineseSign = [this](int year, int month, int day) {
        chinese::Sign s = chinese::signOf(m_yearQuery.get(), year, month, day);
        return reading::ChineseSign{std::move(s.sign), std::move(s.element)};
    };
    reading::Reading r;
    try {
        reading::readInto(r, ui->Datepiker->date(), ui->TimePicker->time(), now, chineseSign, seps);
    } catch (...) {
        showReading(r); // the steps before the failure keep their new texts
        throw;
    }
    showReading(r);
    errorbox::failureCleared();
}

void TMainForm::showReading(const reading::Reading &r)
{
    if (r.filled > 0) {
        const QString &name = r.text[reading::Sign];
        ui->imgSymbol->setImageIndex(r.signNumber - 1);
        if (ui->imgSymbol->accessibleDescription() != name)
            ui->imgSymbol->setAccessibleDescription(name);
    }
    for (int i = 0; i < r.filled; ++i)
        m_fields[static_cast<std::size_t>(i)]->setValue(r.text[static_cast<std::size_t>(i)]);
}
