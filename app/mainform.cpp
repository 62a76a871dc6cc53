// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "mainform.h"
#include "about.h"
#include "accessibles.h"
#include "errorbox.h"
#include "habits.h"
#include "inputs.h"
#include "lazyicon.h"
#include "resultfield.h"
#include "resultlist.h"
#include "rowlabel.h"
#include "rows.h"
#include "secondtick.h"
#include "signicons.h"
#include "statustext.h"
#include "lookup.h"
#include "ui_mainform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

using namespace moments;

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
    setFixedSize(233, 615); // until fitToContent() sizes the window from its content, once shown
    buildFrame();
    m_tick = new TSecondTick(m_env.now, this);
    connect(m_tick, &TSecondTick::ticked, this, &TMainForm::onTick);
    m_aboutBox = new TAboutBox(this);
    chooseLayout();
    addKeys();
    orderTabStops();
    loadChineseYearTable();
    startInputs();
    // A failure here stops the start-up, which reports it.
    readNow();
    tick();
    // The first thing to enter: the birth date.
    m_list->dateInput()->setFocus(Qt::ActiveWindowFocusReason);
}

TMainForm::~TMainForm() = default;

bool TMainForm::chineseTableLoaded() const
{
    return m_yearTable->loaded();
}

void TMainForm::buildFrame()
{
    m_list = ui->ListBox1Contents;
    m_list->build(rows::List);
    // The two pages named for what they show (the pane that holds them is
    // a plain panel to a screen reader: accessibles.cpp).
    ui->TabItemMain->setAccessibleName(QStringLiteral("Résultats"));
    ui->TabItemAbout->setAccessibleName(QStringLiteral("À propos de Talvira"));
    // The About page's first stop is its back button: heard with the page
    // it is on, which is what opening the page tells.
    ui->SpeedButton2->setAccessibleDescription(QStringLiteral("Page À propos de Talvira"));
    ui->ListBox1->viewport()->setAutoFillBackground(false);
    lblStatusText = new TRowLabel(ui->statusBar);
    lblStatusText->setObjectName(QStringLiteral("lblStatusText"));
    // Its name is its text, the time: what a screen reader reads from the
    // status bar; what it is goes in the description.
    lblStatusText->setAccessibleDescription(QStringLiteral("Date et heure"));
    lblStatusText->setContentsMargins(4, 0, 4, 0);
    ui->statusBar->addWidget(lblStatusText, 1);
    ui->statusBar->setFocusPolicy(Qt::NoFocus);
    // Own pictures, read when first drawn: the style's standard icons go
    // through an icon-theme search that costs a fifth of start-up.
    const auto toolIcon = [](const char *name) {
        return lazyIcon(QStringLiteral(":/toolbar/%1.png").arg(QLatin1String(name)), QSize(24, 24),
                        QStringLiteral(":/toolbar/%1@2x.png").arg(QLatin1String(name)));
    };
    ui->SpeedButton1->setIcon(toolIcon("info"));
    ui->SpeedButton2->setIcon(toolIcon("back"));
    ui->SpeedButton1->setIconSize(QSize(24, 24));
    ui->SpeedButton2->setIconSize(QSize(24, 24));
    habits::enterPresses(ui->SpeedButton1);
    habits::enterPresses(ui->SpeedButton2);
    habits::enterPresses(ui->cmdAbout); // a push button outside a dialog takes Space alone
    // The list scrolls by the wheel and its bar; the focus goes to what is in it.
    ui->ListBox1->setFocusPolicy(Qt::NoFocus);
    connect(ui->cmdAbout, &QPushButton::clicked, this, &TMainForm::showAbout);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TMainForm::showAboutTab);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TMainForm::showResults);
}

void TMainForm::chooseLayout()
{
    const bool desktop = isDesktopLayout(m_env.platform);
    ui->ToolBarMain->setVisible(!desktop);
    ui->LayoutBotton->setVisible(desktop);
    if (desktop)
        return;
    m_aboutBox->fitNarrowPanel();
    ui->LayoutAboutLayout->addWidget(m_aboutBox->panel());
    ui->LayoutAboutLayout->addStretch(1);
    // Kept out of the layouts (and their text measuring) until the About
    // tab is first shown.
    m_aboutBox->panel()->hide();
    connect(ui->TabControl1, &QStackedWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            m_aboutBox->panel()->show();
    });
}

void TMainForm::addKeys()
{
    // Ctrl+Q closes the window, as in every desktop program.
    auto *quit = new QAction(this);
    quit->setObjectName(QStringLiteral("actQuit"));
    quit->setShortcuts(habits::quitKeys());
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);
    // Every row at once, as plain text: from any control of the results'
    // page, and from each result's menu.
    auto *copyAll = new QAction(QStringLiteral("Copier tout"), ui->TabItemMain);
    copyAll->setObjectName(QStringLiteral("actCopyAll"));
    copyAll->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyAll->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copyAll, &QAction::triggered, this, &TMainForm::copyAll);
    ui->TabItemMain->addAction(copyAll);
    m_list->setCopyAllAction(copyAll);
    // Escape or Alt+Left leave the About tab, as its back button does, when
    // no control of the page took the key first (an open list closes, and
    // the tab stays): the page's own key, as a dialog takes Escape. The back
    // button is watched too: it would take Alt+Left as an arrow.
    habits::backKeysLeave(ui->TabItemAbout, [this] { showResults(); });
    habits::backKeysLeave(ui->SpeedButton2, [this] { showResults(); });
    connect(ui->TabControl1, &QStackedWidget::currentChanged, this, [this](int index) {
        // The focus goes with the page: to its tool button.
        (index == 1 ? ui->SpeedButton2 : ui->SpeedButton1)->setFocus(Qt::OtherFocusReason);
    });
}

void TMainForm::orderTabStops()
{
    // The inputs, every value top to bottom, then the About button.
    QList<QWidget *> stops = m_list->tabStops();
    stops << (isDesktopLayout(m_env.platform) ? static_cast<QWidget *>(ui->cmdAbout) : ui->SpeedButton1);
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    // The control that takes the focus is always in view: Tab or Shift+Tab
    // to a row below or above the list's view, or round to the birth date,
    // scrolls the list to it (the list's own scrolling follows only the
    // moves made inside it).
    // The whole control, not its caret alone, which is all that Qt's
    // ensureWidgetVisible() keeps in view of an input.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (!now || !m_list->isAncestorOf(now))
            return;
        const QRect at(now->mapTo(m_list, QPoint()), now->size());
        ui->ListBox1->ensureVisible(at.center().x(), at.center().y(), at.width() / 2 + 4, at.height() / 2 + 4);
    });
}

void TMainForm::loadChineseYearTable()
{
    m_yearTable = std::make_unique<chinese::YearTable>();
    m_reader = reading::Reader(m_yearTable->lookup());
    try {
        m_yearTable->load(m_env.database);
    } catch (const std::exception &e) {
        errorbox::show(QString::fromUtf8(e.what()));
    }
}

void TMainForm::startInputs()
{
    const Moment now = m_env.now();
    const CivilDate today = now.date();
    m_list->dateInput()->setDate(QDate(today.year, today.month, today.day));
    m_list->timeInput()->setTime(QTime(0, 0, 0, 0));
    setAt(now);
    for (const TResultList::Input which : {TResultList::Birth, TResultList::At}) {
        // A pasted two-digit year is placed by the window's clock.
        m_list->dateInput(which)->setToday([this] {
            const CivilDate today = m_env.now().date();
            return QDate(today.year, today.month, today.day);
        });
        connect(m_list->dateInput(which), &QDateEdit::dateChanged, this, &TMainForm::refresh);
        connect(m_list->timeInput(which), &QTimeEdit::timeChanged, this, &TMainForm::refresh);
    }
    connect(m_list->dateInput(TResultList::At), &QDateEdit::dateChanged, this, [this] { m_atChosen = true; });
    connect(m_list->timeInput(TResultList::At), &QTimeEdit::timeChanged, this, [this] { m_atChosen = true; });
    connect(m_list->atCheck(), &QCheckBox::toggled, this, [this](bool checked) {
        // Until one is chosen, the moment to read the age at is now.
        if (checked && !m_atChosen)
            setAt(m_env.now());
        refresh();
    });
}

void TMainForm::setAt(Moment now)
{
    const CivilDate d = now.date();
    const TimeFields t = now.time();
    // Set, not chosen, and read once by the caller: no signal from either.
    const QSignalBlocker date(m_list->dateInput(TResultList::At)), time(m_list->timeInput(TResultList::At));
    m_list->dateInput(TResultList::At)->setDate(QDate(d.year, d.month, d.day));
    m_list->timeInput(TResultList::At)->setTime(QTime(t.hour, t.minute, t.second));
}

bool TMainForm::readsAtChosenMoment() const
{
    return m_list->atCheck()->isChecked();
}

Moment TMainForm::readingMoment() const
{
    // Live, the rows are read at the second the status bar shows: a count
    // to go would otherwise drop the clock's milliseconds and show a
    // second twice.
    if (!readsAtChosenMoment())
        return m_env.now().wholeSecond();
    const QTime t = m_list->timeInput(TResultList::At)->time();
    return reading::momentOf(m_list->dateInput(TResultList::At)->date(), QTime(t.hour(), t.minute(), t.second()));
}

void TMainForm::attachSignImages(TImageList *images)
{
    m_list->glyph()->setImages(images);
}

void TMainForm::copyAll()
{
    QGuiApplication::clipboard()->setText(m_list->plainText() + u'\n' + lblStatusText->accessibleDescription()
                                          + u" : "_s + lblStatusText->text());
    // Nothing on screen changes: a screen reader is told, once.
    QWidget *at = QApplication::focusWidget();
    accessibles::tell(at && at->window() == this ? at : m_list, QStringLiteral("Tout est copié"));
}

void TMainForm::showAbout()
{
    m_aboutBox->exec();
}

void TMainForm::showAboutTab()
{
    ui->TabControl1->setCurrentIndex(1);
}

void TMainForm::showResults()
{
    ui->TabControl1->setCurrentIndex(0);
}

namespace {

// Runs `step`, reporting what fails in it with the standard report: a
// slot's failure stays in the slot.
template <class Step>
void reporting(Step step)
{
    try {
        step();
    } catch (...) {
        errorbox::reportCurrentException();
    }
}

} // namespace

void TMainForm::onTick()
{
    reporting([this] { tick(); });
}

void TMainForm::refresh()
{
    reporting([this] { readNow(); });
}

void TMainForm::tick()
{
    const Moment now = m_tick->readAndRearm();
    const QString status = statustext::text(now);
    if (lblStatusText->text() != status)
        lblStatusText->setText(status);
    // Read at a chosen moment, the rows hold still: nothing to read again.
    // Live, they are read at the moment the status bar shows: the clock is
    // read once a second.
    if (!readsAtChosenMoment())
        readAt(now.wholeSecond());
}

void TMainForm::readNow()
{
    readAt(readingMoment());
}

void TMainForm::readAt(Moment now)
{
    reading::Reading r;
    try {
        m_reader.read(r, m_list->dateInput()->date(), m_list->timeInput()->time(), now);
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
        m_list->glyph()->setImageIndex(r.signNumber - 1);
        if (m_list->glyph()->accessibleDescription() != name)
            m_list->glyph()->setAccessibleDescription(name);
    }
    for (const TResultList::Row &row : rows::List) {
        if (row.kind == TResultList::Kind::Value && row.field < r.filled) {
            TStyledCustomEdit *field = m_list->field(row.field);
            field->setValue(r.text[static_cast<std::size_t>(row.field)]);
            const auto i = static_cast<std::size_t>(row.field);
            field->setTip(r.tip[i], r.tipHeard[i], r.inWords[i]);
        }
    }
}
