#include "mainform.h"
#include "about.h"
#include "errorbox.h"
#include "signicons.h"
#include "statustext.h"
#include "yeartable.h"
#include "ui_mainform.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include <stdexcept>

using namespace moments;

namespace {

// Writes only a changed text: an unchanged field keeps the user's selection.
void setField(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

// Date, time and decimal separators of the current locale, for error texts.
Separators localeSeparators()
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
    setWindowIcon(QIcon(QStringLiteral(":/icons/talvira.png")));
    setFixedSize(233, 615);

    lblStatusText = new QLabel(ui->statusBar);
    lblStatusText->setObjectName(QStringLiteral("lblStatusText"));
    lblStatusText->setAccessibleName(QStringLiteral("Date et heure"));
    lblStatusText->setContentsMargins(4, 0, 4, 0);
    ui->statusBar->addWidget(lblStatusText, 1);
    ui->statusBar->setFixedHeight(22);
    ui->statusBar->setFocusPolicy(Qt::NoFocus);

    // Own pictures: the style's standard icons go through an icon-theme
    // search that costs a fifth of start-up.
    ui->SpeedButton1->setIcon(QIcon(QStringLiteral(":/toolbar/info.png")));
    ui->SpeedButton2->setIcon(QIcon(QStringLiteral(":/toolbar/back.png")));
    ui->SpeedButton1->setIconSize(QSize(24, 24));
    ui->SpeedButton2->setIconSize(QSize(24, 24));
    for (QLabel *title : {ui->HeaderLabel, ui->Label2}) {
        QFont f = title->font();
        f.setBold(true);
        title->setFont(f);
    }
    // Group headers read as section titles on a band of the button colour.
    for (QWidget *row : ui->ListBox1Contents->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!row->objectName().startsWith(QLatin1String("ListBoxGroupHeader")))
            continue;
        row->setAutoFillBackground(true);
        row->setBackgroundRole(QPalette::Button);
        for (QLabel *label : row->findChildren<QLabel *>()) {
            QFont f = label->font();
            f.setBold(true);
            label->setFont(f);
            label->setContentsMargins(4, 0, 0, 0);
        }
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
    }
    connect(ui->cmdAbout, &QPushButton::clicked, this, &TMainForm::cmdAboutClick);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TMainForm::SpeedButton1Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TMainForm::SpeedButton2Click);
    setTabOrder(ui->Datepiker, ui->TimePicker);
    setTabOrder(ui->TimePicker, isDesktopLayout(m_env.platform) ? static_cast<QWidget *>(ui->cmdAbout)
                                                                 : ui->SpeedButton1);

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
    static const Separators seps = localeSeparators();
    return EncodeMoment(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec(), seps);
}

QString TMainForm::statusText(TDateTime moment)
{
    return statustext::text(moment);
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
    // Rows as high as the date input as the style draws it.
    const int h = ui->Datepiker->sizeHint().height();
    for (QWidget *row : ui->ListBox1Contents->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (row->objectName().startsWith(QLatin1String("ListBox")))
            row->setFixedHeight(h);
    }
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
    if (lblStatusText->text() != status)
        lblStatusText->setText(status);
    DatepikerChange();
}

void TMainForm::DatepikerChange()
{
    static const Separators seps = localeSeparators();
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
        setField(m_fields[static_cast<std::size_t>(i)], r.text[static_cast<std::size_t>(i)]);
}
