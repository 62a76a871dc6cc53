// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "inputs.h"
#include "accessibles.h"
#include "inputparts.h"
#include "habits.h"
#include "menus.h"
#include "dateformat.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Copier takes the selection, or the whole text when nothing is selected;
// Coller takes a text that the input's own format reads.
template <class Edit, class Parse>
QMenu *inputMenu(Edit *edit, QLineEdit *line, Parse parse)
{
    auto *menu = new QMenu(edit);
    QAction *copyAction = menu->addAction(QStringLiteral("Copier"), edit, [line] {
        QApplication::clipboard()->setText(line->hasSelectedText() ? line->selectedText() : line->text());
    });
    copyAction->setObjectName(QStringLiteral("copy"));
    QAction *pasteAction = menu->addAction(QStringLiteral("Coller"), edit, [edit, parse] {
        parse(edit, QApplication::clipboard()->text().trimmed());
    });
    pasteAction->setObjectName(QStringLiteral("paste"));
    const QMimeData *clip = QApplication::clipboard()->mimeData();
    pasteAction->setEnabled(clip && clip->hasText() && !edit->isReadOnly());
    return menu;
}

// Ctrl+V reads the whole clipboard text, selected or not, in any form the
// input takes; true when `event` was that key.
template <class Edit>
bool pastedByKey(Edit *edit, QKeyEvent *event)
{
    if (!event->matches(QKeySequence::Paste))
        return false;
    event->accept();
    edit->pasteFromUser(QApplication::clipboard()->text());
    return true;
}

// After a paste the highlight covers the part under the cursor, whole,
// not the length of the part's old text.
void wholeSection(QDateTimeEdit *edit)
{
    edit->setSelectedSection(edit->currentSection());
}

// A refusal at the input: a word saying what was not read (cut short
// where it is long), which a screen reader hears with `tell`.
void sayRefused(QDateTimeEdit *edit, const QString &sentence, const QString &text, bool tell)
{
    QString shown = text.simplified();
    if (shown.size() > 40)
        shown = shown.left(39) + QChar(0x2026);
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), sentence.arg(shown), edit);
    if (tell)
        accessibles::tell(edit, sentence.arg(shown));
}

// A paste the input cannot read: a beep, and the word at the input.
void refused(QDateTimeEdit *edit, const QString &sentence, const QString &text)
{
    QApplication::beep();
    sayRefused(edit, sentence, text, true);
}

// The word of a refusal no longer stands.
void endRefusal()
{
    if (QToolTip::isVisible())
        QToolTip::hideText();
}

// A paste read: a word left from a refused one no longer stands, and a
// screen reader hears what the input now holds (`said`), which no move
// of its own tells.
void accepted(QDateTimeEdit *edit, const QString &said)
{
    endRefusal();
    accessibles::tell(edit, said);
}

// The Menu key or Shift+F10 opens the input's menu under its cursor, as
// they open a result's; true when `event` was one of them. While the menu
// is open it takes every key: none reaches the input.
bool menuByKey(QWidget *edit, QLineEdit *line, QKeyEvent *event)
{
    if (!habits::isMenuKey(event))
        return false;
    event->accept();
    const QPoint at = line->mapTo(edit, line->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft());
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, edit->mapToGlobal(at));
    QCoreApplication::sendEvent(edit, &menu);
    return true;
}

bool movesThePart(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::MouseButtonRelease;
}

// Shift or Caps Lock on its own is part of typing a capital, not a move
// away from what is being typed.
bool isModifierAlone(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_CapsLock:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta: return true;
    default: return false;
    }
}

// A key that writes a character, with no Ctrl or Alt held: typing.
QString typedText(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers typing = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const QString text = event->text();
    if (typing != Qt::NoModifier || text.isEmpty())
        return {};
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint() || c.isSurrogate(); }) ? text
                                                                                                          : QString();
}

// The cursor on part `part`, the part the next key goes to.
void moveTo(QDateTimeEdit *edit, const entry::Reader &reader, int part)
{
    // Qt follows the part by the caret's moves: where the new text put the
    // caret at the next part already (février after 31 shortens the text),
    // it would not see the move, and the next key would go to the part the
    // caret happens to be in. Back to the part typed into first, the move
    // on is always one Qt sees.
    const int from = edit->currentSectionIndex();
    const int to = reader.sectionOfPart(part);
    edit->setCurrentSectionIndex(from);
    if (to != from)
        edit->setCurrentSectionIndex(to);
    edit->setSelectedSection(edit->sectionAt(to));
}

// What the keys typed now read, shown with `set`; or the refusal, which
// stays until the keys read again.
template <class Set>
void showStep(QDateTimeEdit *edit, const entry::Reader &reader, const entry::Typing &typing,
              const entry::Typing::Step &step, const QString &sentence, Set set)
{
    using Outcome = entry::Typing::Outcome;
    switch (step.outcome) {
    case Outcome::None:
        return;
    case Outcome::Refused:
        sayRefused(edit, sentence, typing.text(), step.refusalBegins);
        return;
    case Outcome::Unreadable:
        sayRefused(edit, sentence, typing.text(), step.refusalBegins);
        return;
    case Outcome::Taken:
        endRefusal();
        set(step.reading);
        moveTo(edit, reader, step.reading.next);
        return;
    }
}

// The keys an input gives its typing: a character typed (a refused one
// beeps), Backspace while typing is under way, Escape (`undo`) while keys
// are typed; true where the key was typing's. Any other key ends it.
template <class Edit, class Show, class Undo>
bool typingKey(Edit *edit, entry::Typing &typing, const entry::Reader &reader, QKeyEvent *event, const QDate &today,
               Show show, Undo undo)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    entry::Typing::Step step;
    if (const QString text = typedText(event); !text.isEmpty()) {
        const int part = reader.partOfSection(edit->currentSectionIndex());
        if (part < 0)
            return false;
        step = typing.type(reader, part, text, edit->date(), edit->time(), today);
        if (step.outcome == entry::Typing::Outcome::Refused)
            QApplication::beep();
    } else if (event->key() == Qt::Key_Backspace && mods == Qt::NoModifier && typing.begun()) {
        step = typing.takeBack(reader, today);
    } else if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier && typing.active()) {
        event->accept();
        undo();
        return true;
    } else {
        return false;
    }
    event->accept();
    show(step);
    return true;
}

// Tab while keys are typed: the editor's own move, a separator that keeps
// the cursor in the input (what the keys now read shown with `show`, or
// the refusal), or a move out of it.
enum class TabDone { Editor, Stay, Out };

template <class Show>
TabDone tabWhileTyping(QDateTimeEdit *edit, entry::Typing &typing, const entry::Reader &reader, const QDate &today,
                       const QString &sentence, Show show)
{
    entry::Typing::Step step;
    switch (typing.tab(reader, today, &step)) {
    case entry::Typing::TabMove::Stay:
        show(step);
        return TabDone::Stay;
    case entry::Typing::TabMove::Refused:
        QApplication::beep();
        sayRefused(edit, sentence, typing.text(), false);
        return TabDone::Stay;
    case entry::Typing::TabMove::Leave:
        endRefusal();
        return TabDone::Out;
    case entry::Typing::TabMove::Plain:
        break;
    }
    endRefusal();
    return TabDone::Editor;
}

const QString dateRefusal = QStringLiteral("Date non reconnue : « %1 »");
const QString timeRefusal = QStringLiteral("Heure non reconnue : « %1 »");

} // namespace

const entry::Reader &InputReader::of(const QDateTimeEdit *edit)
{
    if (!m_reader || m_format != edit->displayFormat() || m_locale != edit->locale()) {
        m_format = edit->displayFormat();
        m_locale = edit->locale();
        m_reader.emplace(m_format, m_locale);
    }
    return *m_reader;
}

TDateEdit::TDateEdit(QWidget *parent)
    : QDateEdit(parent)
{
    // The maximum first: a minimum beyond the default maximum would clamp.
    setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    setDisplayFormat(locale().dateFormat(QLocale::LongFormat));
    setCalendarPopup(true);
    habits::wheelOnlyWithFocus(this);
    connect(this, &QDateEdit::dateChanged, this, [this] { accessibles::tellPart(this, true); });
}

QMenu *TDateEdit::createFrenchMenu()
{
    return inputMenu(this, lineEdit(), [](TDateEdit *e, const QString &text) { e->pasteFromUser(text); });
}

QDate TDateEdit::dateFromText(const QString &text, const QDate &today)
{
    return m_reader.of(this).paste(text, date(), QTime(0, 0), today).wholeDate;
}

bool TDateEdit::pasteText(const QString &text, QString *said)
{
    const entry::Reading read = m_reader.of(this).paste(text, date(), QTime(0, 0), m_today());
    const QDate d = read.wholeDate;
    if (!d.isValid() || d < minimumDate() || d > maximumDate())
        return false;
    m_typing.reset();
    setDate(d);
    wholeSection(this);
    const QTime time = read.timeAfter;
    if (said)
        *said = time.isValid() ? this->text() + u", "_s + time.toString(u"HH:mm:ss"_s) : this->text();
    if (time.isValid())
        emit timePasted(time);
    return true;
}

void TDateEdit::pairWith(QTimeEdit *time)
{
    m_pair = time;
    connect(this, &TDateEdit::timePasted, time, &QTimeEdit::setTime);
}

void TDateEdit::pasteFromUser(const QString &text)
{
    QString said;
    if (!pasteText(text, &said))
        refused(this, QStringLiteral("Date non reconnue : « %1 »"), text);
    else
        accepted(this, said);
}

void TDateEdit::openCalendar()
{
    // As a click on the arrow opens it: QDateTimeEdit offers no call.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
}

int TDateEdit::widestDateWidth() const
{
    // The widest weekday and month names together, with two-digit day and
    // four-digit year: the widest text the display format can make.
    const QFontMetrics fm = fontMetrics();
    const QLocale loc = locale();
    const auto widest = [&fm](auto name, int count) {
        int best = 1, bestWidth = -1;
        for (int i = 1; i <= count; ++i) {
            if (const int w = fm.horizontalAdvance(name(i)); w > bestWidth) {
                best = i;
                bestWidth = w;
            }
        }
        return best;
    };
    const int weekday = widest([&loc](int i) { return loc.dayName(i); }, 7);
    const int month = widest([&loc](int i) { return loc.monthName(i); }, 12);
    QDate sample(2000, month, 28);
    while (sample.dayOfWeek() != weekday)
        sample = sample.addYears(1);
    QString text = loc.toString(sample, displayFormat());
    text.replace(QString::number(sample.year()), QStringLiteral("8888"));
    // As QDateTimeEdit measures its own hint: text, a blank and the cursor,
    // then the style's frame and popup button around it.
    const QSize content(fm.horizontalAdvance(text + QLatin1Char(' ')) + 2, lineEdit()->sizeHint().height());
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, this).width();
}

void TDateEdit::contextMenuEvent(QContextMenuEvent *event)
{
    execMenu(createFrenchMenu(), event);
}

bool TDateEdit::onWeekday() const
{
    // Qt names the weekday a day part too: the display format tells them apart.
    const QList<bool> weekdays = entry::weekdayParts(displayFormat());
    const int at = currentSectionIndex();
    return at >= 0 && at < weekdays.size() && weekdays[at];
}

void TDateEdit::leaveWeekday()
{
    for (int i = currentSectionIndex() + 1; i < sectionCount() && onWeekday(); ++i)
        setCurrentSectionIndex(i);
}

void TDateEdit::focusInEvent(QFocusEvent *event)
{
    m_typing.reset();
    const Qt::FocusReason reason = event->reason();
    const bool hadSelection = lineEdit()->hasSelectedText();
    // Qt would select the whole text, then the weekday, and this input the
    // day after them: one selection, straight to its part, is what a screen
    // reader should hear. Given as a click's focus, Qt selects nothing.
    QFocusEvent quiet(event->type(), Qt::MouseFocusReason);
    QDateEdit::focusInEvent(&quiet);
    const bool keep = reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason
        || (reason == Qt::ActiveWindowFocusReason && hadSelection);
    if (!keep)
        setCurrentSectionIndex(reason == Qt::BacktabFocusReason ? sectionCount() - 1 : 0);
    const bool onWeekdayFirst = onWeekday();
    if (onWeekdayFirst)
        leaveWeekday();
    if (!keep || onWeekdayFirst)
        setSelectedSection(currentSection());
}

void TDateEdit::focusOutEvent(QFocusEvent *event)
{
    // Left with a refused text, the input keeps the value last read.
    m_typing.reset();
    endRefusal();
    QDateEdit::focusOutEvent(event);
}

bool TDateEdit::focusNextPrevChild(bool next)
{
    if (next) {
        switch (tabWhileTyping(this, m_typing, m_reader.of(this), m_today(), dateRefusal,
                               [this](const entry::Typing::Step &step) { showTyped(step); })) {
        case TabDone::Stay: return true;
        case TabDone::Out: return QWidget::focusNextPrevChild(true); // out, from whichever part
        case TabDone::Editor: break;
        }
    }
    m_typing.reset();
    // Qt answers false while the move stays among the input's parts.
    const bool left = QDateEdit::focusNextPrevChild(next);
    // The weekday is no stop: Tab and Shift+Tab go on past it.
    if (!left && hasFocus() && onWeekday())
        return QDateEdit::focusNextPrevChild(next);
    return left;
}

bool TDateEdit::event(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        m_typing.reset(); // a click: typing begins afresh where it lands
        endRefusal();
    }
    const bool taken = QDateEdit::event(event);
    if (event->type() == QEvent::FocusIn)
        accessibles::enterParts(this);
    else if (movesThePart(event->type()))
        accessibles::tellPart(this, true);
    return taken;
}

void TDateEdit::showTyped(const entry::Typing::Step &step)
{
    if (m_typing.session() != m_session) {
        m_session = m_typing.session();
        m_timeSent = m_timeBefore = QTime();
    }
    showStep(this, m_reader.of(this), m_typing, step, dateRefusal, [this](const entry::Reading &read) {
        setDate(read.date);
        // A date typed with its time sets the time input too, once the time is whole.
        if (read.timeAfter.isValid() && read.timeAfter != m_timeSent) {
            if (!m_timeSent.isValid() && m_pair)
                m_timeBefore = m_pair->time();
            m_timeSent = read.timeAfter;
            emit timePasted(read.timeAfter);
        }
    });
}

void TDateEdit::undoTyping()
{
    const QDate given = m_typing.givenDate();
    m_typing.reset();
    endRefusal();
    setDate(given);
    if (m_pair && m_timeBefore.isValid() && m_session == m_typing.session())
        m_pair->setTime(m_timeBefore);
    m_timeSent = m_timeBefore = QTime();
    setSelectedSection(currentSection());
}

void TDateEdit::keyPressEvent(QKeyEvent *event)
{
    if (pastedByKey(this, event) || menuByKey(this, lineEdit(), event))
        return;
    if (!typedText(event).isEmpty() && onWeekday())
        leaveWeekday(); // the weekday follows the date: typing goes to the day
    if (typingKey(
            this, m_typing, m_reader.of(this), event, m_today(),
            [this](const entry::Typing::Step &step) { showTyped(step); }, [this] { undoTyping(); }))
        return;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (isModifierAlone(event)) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    m_typing.reset();
    endRefusal();
    // As in a combo box: F4 or Alt+Down opens the calendar.
    if ((event->key() == Qt::Key_F4 && mods == Qt::NoModifier)
        || (event->key() == Qt::Key_Down && mods == Qt::AltModifier)) {
        event->accept();
        openCalendar();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void TDateEdit::stepBy(int steps)
{
    // On the weekday the arrows and the wheel move the date by a day, from
    // week to week: Qt would stop at the week's ends.
    if (onWeekday()) {
        const QDate d = date().addDays(steps);
        setDate(std::clamp(d.isValid() ? d : date(), minimumDate(), maximumDate()));
        return;
    }
    QDateEdit::stepBy(steps);
}

QAbstractSpinBox::StepEnabled TDateEdit::stepEnabled() const
{
    if (!onWeekday())
        return QDateEdit::stepEnabled();
    StepEnabled enabled = StepNone;
    if (date() < maximumDate())
        enabled |= StepUpEnabled;
    if (date() > minimumDate())
        enabled |= StepDownEnabled;
    return enabled;
}

namespace {

// Qt 6.4's QTimeEdit parses the locale's own short time form while it is
// built, and overflows a heap buffer on some of them (ee_GH's "AP 'ga'
// h:mm", where the AM/PM words are not Latin): the input is built in the
// C locale, then given the user's once its own format is set.
QLocale &builtLocale()
{
    static QLocale locale;
    return locale;
}

QWidget *inCLocale(QWidget *parent)
{
    builtLocale() = QLocale();
    QLocale::setDefault(QLocale::c());
    return parent;
}

} // namespace

TTimeEdit::TTimeEdit(QWidget *parent)
    : QTimeEdit(inCLocale(parent))
{
    setDisplayFormat(QStringLiteral("HH:mm:ss"));
    QLocale::setDefault(builtLocale());
    setLocale(builtLocale());
    habits::wheelOnlyWithFocus(this);
    connect(this, &QTimeEdit::timeChanged, this, [this] { accessibles::tellPart(this, false); });
}

QMenu *TTimeEdit::createFrenchMenu()
{
    return inputMenu(this, lineEdit(), [](TTimeEdit *e, const QString &text) { e->pasteFromUser(text); });
}

QTime TTimeEdit::timeFromText(const QString &text)
{
    return m_reader.of(this).paste(text, QDate(), time(), QDate()).wholeTime;
}

bool TTimeEdit::pasteText(const QString &text)
{
    const QTime t = timeFromText(text);
    if (!t.isValid())
        return false;
    m_typing.reset();
    setTime(t);
    wholeSection(this);
    return true;
}

void TTimeEdit::pasteFromUser(const QString &text)
{
    if (!pasteText(text))
        refused(this, QStringLiteral("Heure non reconnue : « %1 »"), text);
    else
        accepted(this, this->text());
}

void TTimeEdit::contextMenuEvent(QContextMenuEvent *event)
{
    execMenu(createFrenchMenu(), event);
}

bool TTimeEdit::event(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        m_typing.reset();
        endRefusal();
    }
    const bool taken = QTimeEdit::event(event);
    if (event->type() == QEvent::FocusIn)
        accessibles::enterParts(this);
    else if (movesThePart(event->type()))
        accessibles::tellPart(this, true);
    return taken;
}

void TTimeEdit::showTyped(const entry::Typing::Step &step)
{
    showStep(this, m_reader.of(this), m_typing, step, timeRefusal,
             [this](const entry::Reading &read) { setTime(read.time); });
}

void TTimeEdit::keyPressEvent(QKeyEvent *event)
{
    if (pastedByKey(this, event) || menuByKey(this, lineEdit(), event))
        return;
    const auto undo = [this] {
        const QTime given = m_typing.givenTime();
        m_typing.reset();
        endRefusal();
        setTime(given);
        setSelectedSection(currentSection());
    };
    if (typingKey(
            this, m_typing, m_reader.of(this), event, QDate(),
            [this](const entry::Typing::Step &step) { showTyped(step); }, undo))
        return;
    if (!isModifierAlone(event)) {
        m_typing.reset();
        endRefusal();
    }
    QTimeEdit::keyPressEvent(event);
}

void TTimeEdit::focusInEvent(QFocusEvent *event)
{
    m_typing.reset();
    QTimeEdit::focusInEvent(event);
}

void TTimeEdit::focusOutEvent(QFocusEvent *event)
{
    m_typing.reset();
    endRefusal();
    QTimeEdit::focusOutEvent(event);
}

bool TTimeEdit::focusNextPrevChild(bool next)
{
    if (next) {
        switch (tabWhileTyping(this, m_typing, m_reader.of(this), QDate(), timeRefusal,
                               [this](const entry::Typing::Step &step) { showTyped(step); })) {
        case TabDone::Stay: return true;
        case TabDone::Out: return QWidget::focusNextPrevChild(true);
        case TabDone::Editor: break;
        }
    }
    m_typing.reset();
    return QTimeEdit::focusNextPrevChild(next);
}
