// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The program's accessible interfaces for its own controls, and the filter
// of what reaches a screen reader; the inputs' parts are inputparts.cpp's.
#include "accessibles.h"
#include "linklabel.h"
#include "resultfield.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QStatusBar>
#include <QWindow>

namespace {

// The result field as a screen reader meets it: read-only text, read whole,
// named by its row (after its group's title, for the row that opens a
// group). Its text is not offered while the program writes a new value, so
// that the write is not told as an edit (each second, while the field has
// the focus); one attribute run covers the whole text. Where the field
// shows its value short and its tip says it in full, the tip is the text a
// screen reader reads, whole: the caret stays at its start, and a
// selection is all of it or nothing.
class FieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit FieldAccessible(TStyledCustomEdit *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }
    TStyledCustomEdit *field() const { return static_cast<TStyledCustomEdit *>(widget()); }
    // Whether the text read is the tip in place of the one shown.
    bool readsTip() const { return field()->heardText() != field()->value(); }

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
        switch (t) {
        case QAccessible::Value: return field()->heardText();
        case QAccessible::Name: {
            const QString name = QAccessibleWidget::text(t);
            const QString &group = field()->groupTitle();
            return group.isEmpty() ? name : group + QStringLiteral(" : ") + name;
        }
        case QAccessible::Description:
            // The tooltip only where it is heard after the value.
            return field()->tipHeard() == TStyledCustomEdit::TipHeard::AfterText ? field()->toolTip() : QString();
        default: return QAccessibleWidget::text(t);
        }
    }

    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index != 0 || !field()->hasSelectedText())
            return;
        if (readsTip()) {
            if (field()->selectedText() == field()->text())
                *end = characterCount();
            return;
        }
        *start = field()->selectionStart();
        *end = *start + static_cast<int>(field()->selectedText().size());
    }
    int selectionCount() const override
    {
        int start = 0, end = 0;
        selection(0, &start, &end);
        return end > start ? 1 : 0;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { field()->deselect(); }
    void setSelection(int, int start, int end) override
    {
        if (readsTip())
            field()->selectAll();
        else
            field()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return readsTip() ? 0 : field()->cursorPosition(); }
    void setCursorPosition(int position) override
    {
        if (!readsTip())
            field()->setCursorPosition(position);
    }
    QString text(int start, int end) const override { return field()->heardText().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(field()->heardText().size()); }
    QRect characterRect(int offset) const override
    {
        const QString t = field()->text();
        if (readsTip()) // no letter of it is shown: the whole field
            return offset >= 0 && offset < characterCount() ? rect() : QRect();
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
        return readsTip() ? 0 : field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }
};

// The sign's picture, named by the sign it shows (« Cancer »), and
// described by what it is: its row's label says « Symbole » already.
class GlyphAccessible : public QAccessibleWidget {
public:
    explicit GlyphAccessible(QWidget *glyph)
        : QAccessibleWidget(glyph, QAccessible::Graphic)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        const QString shown = widget()->accessibleDescription();
        if (t == QAccessible::Name && !shown.isEmpty())
            return shown;
        if (t == QAccessible::Description)
            return shown.isEmpty() ? QString() : widget()->accessibleName();
        return QAccessibleWidget::text(t);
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

// The status bar named by what it shows. A screen reader's "read status
// bar" says the bar's name and kind, not its labels' (Orca 43 and 48): its
// labels' texts are its name.
class StatusBarAccessible : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(QStatusBar *bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !own.isEmpty())
            return own;
        QStringList shown;
        for (const QLabel *label : widget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->isVisibleTo(widget()) && !label->text().isEmpty())
                shown << label->text();
        }
        return shown.join(u' ');
    }
};

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// A list to choose from, named by what it is for; its current text is its
// value. Qt names a combo box on Linux by its current text, which Orca 48
// then says twice: as the name, and as the choice selected in the list.
// The rest as Qt's: the list of choices its one child, opened by its
// action. Before Qt 6.8 a screen reader found no choice selected in the
// list (Orca 43 says none): the current text has to stay the name there.
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox *combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? combo()->currentText() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == combo()->view() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == showMenuAction() || name == pressAction())
            combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};
#endif

// A stack of pages as a plain panel holding the page it shows: a layered
// pane is said as such, with its count of items (« panneau superposé 0
// élément », twice on Orca 48), where only the page matters.
class PagesAccessible : public QAccessibleWidget {
public:
    explicit PagesAccessible(QStackedWidget *pages)
        : QAccessibleWidget(pages, QAccessible::Client)
    {
    }
    QWidget *page() const { return static_cast<QStackedWidget *>(widget())->currentWidget(); }
    int childCount() const override { return page() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && page() ? QAccessible::queryAccessibleInterface(page()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && page() && child->object() == page() ? 0 : -1;
    }
};

// A short sentence about a control, such as what a paste did: a
// notification, which a screen reader speaks as it shows, whatever has the
// focus. Qt 6.4 has no announcement of its own, and shows no tooltip to a
// screen reader.
class NoticeAccessible : public QAccessibleInterface {
public:
    NoticeAccessible(QWidget *at, const QString &text)
        : m_at(at)
        , m_text(text)
    {
    }
    bool isValid() const override { return m_at; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_at ? m_at->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return m_at ? QRect(m_at->mapToGlobal(QPoint()), m_at->size()) : QRect(); }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_at.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_text : QString(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> m_at;
    QString m_text;
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("TStyledCustomEdit"))
        return new FieldAccessible(static_cast<TStyledCustomEdit *>(object));
    if (className == QLatin1String("TGlyph"))
        return new GlyphAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1String("TLinkLabel"))
        return new LinkAccessible(static_cast<TLinkLabel *>(object));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (className == QLatin1String("TComboBox"))
        return new ComboAccessible(static_cast<QComboBox *>(object));
#endif
    if (className == QLatin1String("QStackedWidget"))
        return new PagesAccessible(static_cast<QStackedWidget *>(object));
    if (className == QLatin1String("TStatusBar"))
        return new StatusBarAccessible(static_cast<QStatusBar *>(object));
    return nullptr;
}

bool isInput(QObject *object)
{
    return qobject_cast<QDateTimeEdit *>(object)
        || (object && qobject_cast<QLineEdit *>(object) && qobject_cast<QDateTimeEdit *>(object->parent()));
}

// Every event goes on to the desktop's bridge but the inputs' selection
// moves and changes of description. Qt calls a handler only while a screen
// reader listens, and offers no call of its bridge: the event is given
// again with the handler out of the way.
void update(QAccessibleEvent *event)
{
    if (!accessibles::heard(event))
        return;
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(update);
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
    const bool moved = type == QAccessible::TextSelectionChanged || type == QAccessible::TextCaretMoved;
    if ((moved || type == QAccessible::DescriptionChanged) && isInput(event->object()))
        return false;
    // A field read as its tip keeps its caret at the start for a reader.
    const auto *field = qobject_cast<const TStyledCustomEdit *>(event->object());
    return !(moved && field && field->heardText() != field->value());
}

QAccessibleInterface *notice(QWidget *at, const QString &text)
{
    // A new object for each notice, the last one kept while its control
    // lives: Orca 48 keeps an object's name once read, and would say the
    // first notice again.
    static QHash<QObject *, QAccessible::Id> last;
    auto *said = new NoticeAccessible(at, text);
    if (const auto it = last.find(at); it != last.end()) {
        QAccessible::deleteAccessibleInterface(*it);
    } else {
        QObject::connect(at, &QObject::destroyed, [at] {
            if (const auto gone = last.find(at); gone != last.end()) {
                QAccessible::deleteAccessibleInterface(*gone);
                last.erase(gone);
            }
        });
    }
    last[at] = QAccessible::registerAccessibleInterface(said);
    return said;
}

void tell(QWidget *at, const QString &text)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent shown(notice(at, text), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace accessibles

