// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "accessibles.h"
#include "dateformat.h"
#include "inputs.h"
#include "linklabel.h"
#include "resultfield.h"

#include <QAccessibleWidget>
#include <QDateTimeEdit>
#include <QLineEdit>

namespace {

// The result field as a screen reader meets it: read-only text, read whole.
// Its text is not offered while the program writes a new value, so that the
// write is not told as an edit (each second, while the field has the
// focus); one attribute run covers the whole text.
class FieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit FieldAccessible(TStyledCustomEdit *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }
    TStyledCustomEdit *field() const { return static_cast<TStyledCustomEdit *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return field()->isWriting() ? nullptr : static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
    }

    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && field()->hasSelectedText()) {
            *start = field()->selectionStart();
            *end = *start + static_cast<int>(field()->selectedText().size());
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { field()->deselect(); }
    void setSelection(int, int start, int end) override { field()->setSelection(start, end - start); }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int start, int end) const override { return field()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString t = field()->text();
        if (offset < 0 || offset >= t.size())
            return {};
        const QFontMetrics fm(field()->font());
        const QRect r = field()->contentsRect().marginsRemoved(field()->textMargins());
        const int x = r.left() + 2 + fm.horizontalAdvance(t.left(offset));
        const QRect local(x, r.top() + (r.height() - fm.height()) / 2, fm.horizontalAdvance(t.at(offset)), fm.height());
        return QRect(field()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }
};

// A text link: its text is its name where it has none of its own, and an
// action opens it.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(TLinkLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return static_cast<QLabel *>(widget())->text();
        return own;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            emit static_cast<TLinkLabel *>(widget())->activated();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("TStyledCustomEdit"))
        return new FieldAccessible(static_cast<TStyledCustomEdit *>(object));
    if (className == QLatin1String("TLinkLabel"))
        return new LinkAccessible(static_cast<TLinkLabel *>(object));
    return nullptr;
}

bool telling = false; // a description change of an input that is to be heard

bool isInput(QObject *object)
{
    return qobject_cast<QDateTimeEdit *>(object)
        || (object && qobject_cast<QLineEdit *>(object) && qobject_cast<QDateTimeEdit *>(object->parent()));
}

// Every event goes on to the desktop's bridge but the inputs' selection
// moves and their silent changes of description. Qt calls a handler only
// while a screen reader listens, and offers no call of its bridge: the
// event is given again with the handler out of the way.
void update(QAccessibleEvent *event)
{
    if (!accessibles::heard(event))
        return;
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(update);
}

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

// The current part as the input shows it, a digit being typed included.
// Qt's sectionText() gives the weekday for the day, both being day parts:
// the day is written from the date.
QString partText(const QDateTimeEdit *input)
{
    const QDateTimeEdit::Section section = input->currentSection();
    if (section != QDateTimeEdit::DaySection)
        return input->sectionText(section);
    QList<entry::FormatField> parts;
    for (const entry::FormatField &field : entry::formatFields(input->displayFormat())) {
        if (field.isPart())
            parts << field;
    }
    const int at = input->currentSectionIndex();
    return at >= 0 && at < parts.size() ? input->locale().toString(input->date(), parts[at].text) : QString();
}

} // namespace

namespace accessibles {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        QAccessible::installUpdateHandler(update);
        return true;
    }();
    Q_UNUSED(installed);
}

bool heard(const QAccessibleEvent *event)
{
    const QAccessible::Event type = event->type();
    return !((type == QAccessible::TextSelectionChanged || type == QAccessible::TextCaretMoved
              || (type == QAccessible::DescriptionChanged && !telling))
             && isInput(event->object()));
}

void tellPart(QDateTimeEdit *input, bool aloud)
{
    const QDateTimeEdit::Section section = input->currentSection();
    const QString name = partName(section);
    const QString told = name.isEmpty() ? QString() : name + QStringLiteral(", ") + partText(input);
    const QString before = input->accessibleDescription();
    if (told == before)
        return;
    telling = aloud && !before.startsWith(name + u',');
    input->setAccessibleDescription(told);
    telling = false;
}

} // namespace accessibles
