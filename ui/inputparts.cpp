// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The date and time inputs as a screen reader meets them: each part (the
// day, the minutes) a spin button of its own under the input, told as the
// cursor moves and the value changes.
#include "inputparts.h"
#include "dateformat.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDateTimeEdit>
#include <QHash>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

QString partName(QDateTimeEdit::Section section)
{
    switch (section) {
    case QDateTimeEdit::DaySection: return QStringLiteral("jour");
    case QDateTimeEdit::MonthSection: return QStringLiteral("mois");
    case QDateTimeEdit::YearSection: return QStringLiteral("année");
    case QDateTimeEdit::HourSection: return QStringLiteral("heures");
    case QDateTimeEdit::MinuteSection: return QStringLiteral("minutes");
    case QDateTimeEdit::SecondSection: return QStringLiteral("secondes");
    default: return QString();
    }
}

// Part `index` as the input shows it, a digit being typed included. Qt's
// sectionText() gives the weekday for the day, both being day parts: the
// day is written from the date.
QString partText(const QDateTimeEdit *input, int index)
{
    const QDateTimeEdit::Section section = input->sectionAt(index);
    if (section != QDateTimeEdit::DaySection)
        return input->sectionText(section);
    const QList<entry::FormatField> parts = entry::partFields(input->displayFormat());
    return index >= 0 && index < parts.size() ? input->locale().toString(input->date(), parts[index].text) : QString();
}

// One part of an input (its day, its minutes) as a screen reader meets it
// when the cursor moves to it: a spin button of its own, named by what it
// is, whose text and value are the part's. Qt 6.4's bridge sends a change
// of name or description with the object in place of the text, which Orca
// cannot speak: a move of the focus to the part is what it speaks. Qt 6.8
// sends the text, but the move stays: Orca 48 speaks it part by part as
// Orca 43 does.
QAccessibleInterface *partsOf(QDateTimeEdit *input);
QAccessibleInterface *partOf(QDateTimeEdit *input, int index);
// The part a screen reader was last told has the focus; -1 for none yet.
int toldIndexOf(const QDateTimeEdit *input);

// What a part and the group of parts share: the input they stand for, its
// window and its place; no object of their own, nothing under a point.
class InputPiece : public QAccessibleInterface {
public:
    explicit InputPiece(QDateTimeEdit *input)
        : m_input(input)
    {
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_input ? m_input->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return m_input ? QRect(m_input->mapToGlobal(QPoint()), m_input->size()) : QRect(); }

protected:
    QPointer<QDateTimeEdit> m_input;
};

class PartAccessible : public InputPiece, public QAccessibleTextInterface, public QAccessibleValueInterface {
public:
    PartAccessible(QDateTimeEdit *input, int index)
        : InputPiece(input)
        , m_index(index)
    {
    }
    bool isValid() const override { return m_input && m_index < m_input->sectionCount(); }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    // The parts' own unnamed group: Qt's spin box lists no part, and Orca
    // takes a focus on what its parent does not list for a stale one.
    QAccessibleInterface *parent() const override { return m_input ? partsOf(m_input) : nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return partName(m_input->sectionAt(m_index));
        return t == QAccessible::Value ? partText(m_input, m_index) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::SpinBox; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        // Typed into: Orca 48 keeps the text of what cannot be edited, and
        // would say a part's first value again at each change.
        s.editable = true;
        // The part last told to have it, until the next is told: a reader
        // that asks after a typed digit moved the cursor on still hears
        // the part completed.
        const int told = m_input ? toldIndexOf(m_input) : -1;
        s.focused = m_input && m_input->hasFocus() && (told >= 0 ? told : m_input->currentSectionIndex()) == m_index;
        s.invisible = !m_input || !m_input->isVisible();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return nullptr;
    }

    // The part's text, read-only and unselected.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return text(QAccessible::Value).mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(text(QAccessible::Value).size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }

    // The part's number: the day, the month (1 to 12), the year, the hour.
    QVariant currentValue() const override { return m_input ? partNumber() : QVariant(); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return QVariant(); }
    QVariant minimumValue() const override { return QVariant(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    int partNumber() const
    {
        const QDateTime at = m_input->dateTime();
        switch (m_input->sectionAt(m_index)) {
        case QDateTimeEdit::DaySection: return at.date().day();
        case QDateTimeEdit::MonthSection: return at.date().month();
        case QDateTimeEdit::YearSection: return at.date().year();
        case QDateTimeEdit::HourSection: return at.time().hour();
        case QDateTimeEdit::MinuteSection: return at.time().minute();
        case QDateTimeEdit::SecondSection: return at.time().second();
        default: return 0;
        }
    }

    int m_index;
};

// The parts of an input, as one group under it that lists them.
class PartsAccessible : public InputPiece {
public:
    using InputPiece::InputPiece;
    bool isValid() const override { return m_input; }
    QAccessibleInterface *focusChild() const override
    {
        return m_input && m_input->hasFocus() ? child(m_input->currentSectionIndex()) : nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_input.data()); }
    QAccessibleInterface *child(int index) const override
    {
        return m_input && index >= 0 && index < m_input->sectionCount() ? partOf(m_input, index) : nullptr;
    }
    int childCount() const override { return m_input ? m_input->sectionCount() : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (partOf(m_input, i) == child)
                return i;
        }
        return -1;
    }
    QString text(QAccessible::Text) const override { return QString(); }
    QAccessible::Role role() const override { return QAccessible::Client; }
    QAccessible::State state() const override { return {}; }
};

// Each input's group and parts, made when first told and
// registered with Qt, which keeps them by their ids until the input goes.
struct Registered {
    QAccessible::Id group = 0;
    QList<QAccessible::Id> parts;
    // Whether a screen reader's focus is on a part, not on the input: it
    // speaks a new value only of the object it has the focus on.
    bool partHeld = false;
    int toldIndex = -1;
    // Since the last value told; and the move to the next part that waits
    // for that value to be heard.
    QElapsedTimer valueTold;
    QPointer<QTimer> pending;
};

Registered &registeredFor(QDateTimeEdit *input)
{
    static QHash<QObject *, Registered> all;
    auto it = all.find(input);
    if (it == all.end()) {
        Registered made;
        made.group = QAccessible::registerAccessibleInterface(new PartsAccessible(input));
        it = all.insert(input, made);
        QObject::connect(input, &QObject::destroyed, [input] {
            const Registered gone = all.take(input);
            for (const QAccessible::Id id : gone.parts)
                QAccessible::deleteAccessibleInterface(id);
            QAccessible::deleteAccessibleInterface(gone.group);
        });
    }
    return *it;
}

QAccessibleInterface *partsOf(QDateTimeEdit *input)
{
    return QAccessible::accessibleInterface(registeredFor(input).group);
}

QAccessibleInterface *partOf(QDateTimeEdit *input, int index)
{
    QList<QAccessible::Id> &parts = registeredFor(input).parts;
    while (parts.size() <= index)
        parts.append(QAccessible::registerAccessibleInterface(new PartAccessible(input, static_cast<int>(parts.size()))));
    return QAccessible::accessibleInterface(parts.at(index));
}

int toldIndexOf(const QDateTimeEdit *input)
{
    const Registered &registered = registeredFor(const_cast<QDateTimeEdit *>(input));
    return registered.partHeld ? registered.toldIndex : -1;
}

// "jour, 16": the part under the cursor and its value; "" for none.
QString toldPart(QDateTimeEdit *input)
{
    const QString name = partName(input->currentSection());
    return name.isEmpty() ? QString() : name + QStringLiteral(", ") + partText(input, input->currentSectionIndex());
}

// Moves a screen reader's focus to part `index`, which it speaks with its
// name, kind and value.
void focusOn(QDateTimeEdit *input, int index)
{
    Registered &registered = registeredFor(input);
    registered.partHeld = true;
    registered.toldIndex = index;
    registered.valueTold.invalidate();
    if (QAccessibleInterface *current = index >= 0 && index < input->sectionCount() ? partOf(input, index) : nullptr) {
        QAccessibleEvent moved(current, QAccessible::Focus);
        QAccessible::updateAccessibility(&moved);
    }
}

// A new value of the part a screen reader is on.
void tellValue(QDateTimeEdit *input, int index)
{
    QAccessibleInterface *current = partOf(input, index);
    QAccessibleValueChangeEvent changed(current, current->valueInterface()->currentValue());
    QAccessible::updateAccessibility(&changed);
    registeredFor(input).valueTold.start();
}

// The move of a screen reader's focus to the part under the cursor, in a
// moment: time for it to say the value just told.
void focusLater(QDateTimeEdit *input)
{
    Registered &registered = registeredFor(input);
    if (!registered.pending) {
        registered.pending = new QTimer(input);
        registered.pending->setSingleShot(true);
        registered.pending->setInterval(700);
        QObject::connect(registered.pending, &QTimer::timeout, input, [input] {
            if (input->hasFocus() && registeredFor(input).partHeld)
                focusOn(input, input->currentSectionIndex());
        });
    }
    registered.pending->start();
}

} // namespace

namespace accessibles {

QAccessibleInterface *part(QDateTimeEdit *input, int index)
{
    return index >= 0 && index < input->sectionCount() ? partOf(input, index) : nullptr;
}

void enterParts(QDateTimeEdit *input)
{
    if (QAccessible::isActive()) {
        Registered &registered = registeredFor(input);
        registered.partHeld = false;
        registered.toldIndex = -1;
        registered.valueTold.invalidate();
        if (registered.pending)
            registered.pending->stop();
    }
    const QString told = toldPart(input);
    if (input->accessibleDescription() != told)
        input->setAccessibleDescription(told);
}

void tellPart(QDateTimeEdit *input, bool aloud)
{
    const int index = input->currentSectionIndex();
    const QString name = partName(input->currentSection());
    const QString told = toldPart(input);
    const QString before = input->accessibleDescription();
    if (told == before)
        return;
    input->setAccessibleDescription(told);
    if (!QAccessible::isActive() || !input->hasFocus() || name.isEmpty())
        return;
    Registered &registered = registeredFor(input);
    if (registered.pending)
        registered.pending->stop(); // this change decides afresh
    // The first change after the input took the focus moves the reader's
    // focus to the part: a value told of a part without it goes unsaid.
    const bool samePart = before.startsWith(name + u',');
    const bool moved = !registered.partHeld || (aloud && !samePart);
    if (!moved) {
        if (registered.toldIndex != index) {
            // The reader is still on a part left: it goes to this one, and
            // hears the new value with it.
            focusOn(input, index);
            return;
        }
        tellValue(input, index);
        return;
    }
    if (registered.partHeld && registered.valueTold.isValid() && registered.valueTold.elapsed() < 100) {
        // The key that gave the part left its value moved on too (a digit
        // that completed it): the reader says that value before it hears
        // of the next part, which a move at once would cut short (Orca 48
        // and 51 said « mois » for "15" typed into the day, not « 15 »).
        focusLater(input);
        return;
    }
    focusOn(input, index);
    if (samePart) // a new value, heard with the move: the next move waits for it
        registered.valueTold.start();
}

} // namespace accessibles
