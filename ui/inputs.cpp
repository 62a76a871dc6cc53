// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "inputs.h"
#include "accessibles.h"
#include "inputparts.h"
#include "habits.h"
#include "menus.h"
#include "dateformat.h"
#include "pastedtext.h"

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

// A paste the input cannot read: a beep, and a word at the input saying
// what was not read (cut short where it is long).
void refused(QDateTimeEdit *edit, const QString &sentence, const QString &text)
{
    QString shown = text.simplified();
    if (shown.size() > 40)
        shown = shown.left(39) + QChar(0x2026);
    QApplication::beep();
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), sentence.arg(shown), edit);
    accessibles::tell(edit, sentence.arg(shown));
}

// A paste read: a word left from a refused one no longer stands, and a
// screen reader hears what the input now holds (`said`), which no move
// of its own tells.
void accepted(QDateTimeEdit *edit, const QString &said)
{
    if (QToolTip::isVisible())
        QToolTip::hideText();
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

// `text` typed at the part under the cursor of `edit`: read with the keys
// typed before it, the value shown and the cursor put on the part the next
// key goes to; a key that cannot belong there is refused, and says so as a
// refused paste does. False where the part takes no typing.
template <class Edit, class Set>
bool typeInto(Edit *edit, entry::KeysTyped &keys, const QString &text, const QString &refusal, Set set)
{
    const entry::TypedReader reader(edit->displayFormat(), edit->locale());
    const int from = edit->currentSectionIndex();
    const int part = reader.partOfSection(from);
    if (part < 0)
        return false;
    const std::optional<entry::TypedReader::Read> read = keys.type(reader, part, text, edit->date(), edit->time());
    if (!read) {
        refused(edit, refusal, keys.withRefused(text));
        return true;
    }
    if (QToolTip::isVisible())
        QToolTip::hideText(); // a key taken: the word of a refused one no longer stands
    set(*read);
    // Qt follows the part by the caret's moves: where the new text put the
    // caret at the next part already (février after 31 shortens the text),
    // it would not see the move, and the next key would go to the part the
    // caret happens to be in. Back to this part first, the move on is
    // always one Qt sees.
    const int to = reader.sectionOfPart(read->part);
    edit->setCurrentSectionIndex(from);
    if (to != from)
        edit->setCurrentSectionIndex(to);
    edit->setSelectedSection(edit->sectionAt(to));
    return true;
}

// Tab goes on with what is typed, from the next part; Shift+Tab starts
// afresh.
void movedByTab(const QDateTimeEdit *edit, entry::KeysTyped &keys, bool next)
{
    if (next)
        keys.tab(entry::TypedReader(edit->displayFormat(), edit->locale()));
    else
        keys.reset();
}

} // namespace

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

QDate TDateEdit::ownDate(const QString &text) const
{
    QString own = text;
    int pos = 0;
    if (validate(own, pos) != QValidator::Acceptable)
        return {};
    // Only what the input would write itself: its parser takes a weekday
    // that contradicts the date.
    const QDateTime d = dateTimeFromText(own);
    return d.isValid() && textFromDateTime(d).compare(text, Qt::CaseInsensitive) == 0 ? d.date() : QDate();
}

QDate TDateEdit::dateFromText(const QString &text, const QDate &today) const
{
    if (const QDate own = ownDate(text.trimmed()); own.isValid())
        return own;
    return pasted::date(text, locale(), today);
}

bool TDateEdit::pasteText(const QString &text, QString *said)
{
    const QDate today = m_today();
    QDate d = dateFromText(text, today);
    std::optional<QTime> time;
    if (!d.isValid()) {
        if (const std::optional<pasted::DateWithTime> both = pasted::withTime(text, locale())) {
            d = dateFromText(both->date, today);
            time = both->time;
        }
    }
    if (!d.isValid() || d < minimumDate() || d > maximumDate())
        return false;
    setDate(d);
    wholeSection(this);
    if (said)
        *said = time ? this->text() + u", "_s + time->toString(u"HH:mm:ss"_s) : this->text();
    if (time)
        emit timePasted(*time);
    return true;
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
    m_typed.reset();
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
    m_typed.reset();
    QDateEdit::focusOutEvent(event);
}

bool TDateEdit::focusNextPrevChild(bool next)
{
    movedByTab(this, m_typed, next);
    // Qt answers false while the move stays among the input's parts.
    const bool left = QDateEdit::focusNextPrevChild(next);
    // The weekday is no stop: Tab and Shift+Tab go on past it.
    if (!left && hasFocus() && onWeekday())
        return QDateEdit::focusNextPrevChild(next);
    return left;
}

bool TDateEdit::event(QEvent *event)
{
    const bool taken = QDateEdit::event(event);
    if (event->type() == QEvent::FocusIn)
        accessibles::enterParts(this);
    else if (movesThePart(event->type()))
        accessibles::tellPart(this, true);
    return taken;
}

void TDateEdit::keyPressEvent(QKeyEvent *event)
{
    if (pastedByKey(this, event) || menuByKey(this, lineEdit(), event))
        return;
    if (const QString text = typedText(event); !text.isEmpty()) {
        if (onWeekday())
            leaveWeekday(); // the weekday follows the date: typing goes to the day
        if (typeInto(this, m_typed, text, QStringLiteral("Date non reconnue : « %1 »"),
                     [this](const entry::TypedReader::Read &read) { setDate(read.date); })) {
            event->accept();
            return;
        }
    }
    if (isModifierAlone(event)) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    m_typed.reset();
    // As in a combo box: F4 or Alt+Down opens the calendar.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_F4 && mods == Qt::NoModifier)
        || (event->key() == Qt::Key_Down && mods == Qt::AltModifier)) {
        event->accept();
        openCalendar();
        return;
    }
    QDateEdit::keyPressEvent(event);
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

QTime TTimeEdit::timeFromText(const QString &text) const
{
    const QString t = text.trimmed();
    // As the input's own parser reads what it shows, in the locale's digits.
    QString own = t;
    if (int pos = 0; validate(own, pos) == QValidator::Acceptable) {
        if (const QDateTime d = dateTimeFromText(own); d.isValid())
            return d.time();
    }
    return pasted::time(t, displayFormat(), locale());
}

bool TTimeEdit::pasteText(const QString &text)
{
    const QTime t = timeFromText(text);
    if (!t.isValid())
        return false;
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
    const bool taken = QTimeEdit::event(event);
    if (event->type() == QEvent::FocusIn)
        accessibles::enterParts(this);
    else if (movesThePart(event->type()))
        accessibles::tellPart(this, true);
    return taken;
}

void TTimeEdit::keyPressEvent(QKeyEvent *event)
{
    if (pastedByKey(this, event) || menuByKey(this, lineEdit(), event))
        return;
    if (const QString text = typedText(event); !text.isEmpty()
        && typeInto(this, m_typed, text, QStringLiteral("Heure non reconnue : « %1 »"),
                    [this](const entry::TypedReader::Read &read) { setTime(read.time); })) {
        event->accept();
        return;
    }
    if (!isModifierAlone(event))
        m_typed.reset();
    QTimeEdit::keyPressEvent(event);
}

void TTimeEdit::focusInEvent(QFocusEvent *event)
{
    m_typed.reset();
    QTimeEdit::focusInEvent(event);
}

void TTimeEdit::focusOutEvent(QFocusEvent *event)
{
    m_typed.reset();
    QTimeEdit::focusOutEvent(event);
}

bool TTimeEdit::focusNextPrevChild(bool next)
{
    movedByTab(this, m_typed, next);
    return QTimeEdit::focusNextPrevChild(next);
}
