#include "resultfield.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <QTapAndHoldGesture>
#include <QGestureEvent>
#include <QKeyEvent>

TStyledCustomEdit::TStyledCustomEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setFrame(false);
    // Tab reaches every value, so that a keyboard user can copy it.
    setFocusPolicy(Qt::StrongFocus);
    grabGesture(Qt::TapAndHoldGesture);
    // Let the row (and a dark theme) show through; only the base role is
    // fixed, so the text keeps following the palette.
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::transparent);
    setPalette(p);
    setAutoFillBackground(false);
}

QMenu *TStyledCustomEdit::createFrenchMenu()
{
    auto *menu = new QMenu(this);
    const bool selected = hasSelectedText();
    const bool writable = !isReadOnly();
    const QMimeData *clip = QApplication::clipboard()->mimeData();
    const bool clipboardHasText = clip && clip->hasText() && !clip->text().isEmpty();

    QAction *cut = menu->addAction(QStringLiteral("Couper"), this, &QLineEdit::cut);
    cut->setEnabled(selected && writable);
    QAction *copyAction = menu->addAction(QStringLiteral("Copier"), this, &QLineEdit::copy);
    copyAction->setEnabled(selected);
    QAction *pasteAction = menu->addAction(QStringLiteral("Coller"), this, &QLineEdit::paste);
    pasteAction->setEnabled(clipboardHasText && writable);
    QAction *del = menu->addAction(QStringLiteral("Supprimer"), this, &QLineEdit::del);
    del->setEnabled(selected && writable);
    menu->addSeparator();
    QAction *all = menu->addAction(QStringLiteral("Tout sélectionner"), this, &QLineEdit::selectAll);
    all->setEnabled(selectedText() != text());
    cut->setObjectName(QStringLiteral("cut"));
    copyAction->setObjectName(QStringLiteral("copy"));
    pasteAction->setObjectName(QStringLiteral("paste"));
    del->setObjectName(QStringLiteral("delete"));
    all->setObjectName(QStringLiteral("selectall"));
    return menu;
}

namespace {

void execMenu(QMenu *menu, QContextMenuEvent *event)
{
    QPointer<QMenu> guard(menu);
    menu->exec(event->globalPos());
    delete guard; // the widget may be gone when exec() returns
    event->accept();
}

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

} // namespace

void TStyledCustomEdit::contextMenuEvent(QContextMenuEvent *event)
{
    execMenu(createFrenchMenu(), event);
}

int TStyledCustomEdit::widthFor(const QString &text) const
{
    // QLineEdit's own padding: 2 px inside each side, plus the cursor.
    const QMargins m = textMargins() + contentsMargins();
    // The advances of the letters one by one: no kerning, so never less than
    // the text's shaped width, at a fraction of the cost of shaping it.
    const QFontMetrics fm = fontMetrics();
    int width = 0;
    for (QChar c : text)
        width += fm.horizontalAdvance(c);
    return width + 2 * 2 + m.left() + m.right() + 2;
}

void TStyledCustomEdit::openMenuAt(const QPoint &globalPos)
{
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, mapFromGlobal(globalPos), globalPos);
    contextMenuEvent(&menuEvent);
}

bool TStyledCustomEdit::event(QEvent *event)
{
    if (event->type() == QEvent::Gesture) {
        auto *gestures = static_cast<QGestureEvent *>(event);
        if (auto *hold = static_cast<QTapAndHoldGesture *>(gestures->gesture(Qt::TapAndHoldGesture))) {
            gestures->accept(hold);
            if (hold->state() == Qt::GestureFinished)
                openMenuAt(hold->position().toPoint());
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TStyledCustomEdit::keyPressEvent(QKeyEvent *event)
{
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        event->accept();
        openMenuAt(mapToGlobal(cursorRect().bottomLeft()));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TStyledCustomEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!hasFocus())
        return;
    // A read-only field shows no cursor: a frame in the highlight colour
    // says where the focus is.
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TDateEdit::TDateEdit(QWidget *parent)
    : QDateEdit(parent)
{
    // The maximum first: a minimum beyond the default maximum would clamp.
    setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    setDisplayFormat(locale().dateFormat(QLocale::LongFormat));
    setCalendarPopup(true);
}

QMenu *TDateEdit::createFrenchMenu()
{
    return inputMenu(this, lineEdit(), [](TDateEdit *e, const QString &text) { e->pasteText(text); });
}

QDate TDateEdit::dateFromText(const QString &text) const
{
    const QString t = text.trimmed();
    const QLocale loc = locale();
    for (const QString &format : {displayFormat(), loc.dateFormat(QLocale::LongFormat),
                                  loc.dateFormat(QLocale::ShortFormat)}) {
        const QDate d = loc.toDate(t, format);
        if (d.isValid())
            return d;
    }
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch m = iso.match(t);
    if (m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return {};
}

bool TDateEdit::pasteText(const QString &text)
{
    const QDate d = dateFromText(text);
    if (!d.isValid() || d < minimumDate() || d > maximumDate())
        return false;
    setDate(d);
    return true;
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

void TDateEdit::keyPressEvent(QKeyEvent *event)
{
    // A paste reads the whole date, in any of the forms above.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        pasteText(QApplication::clipboard()->text());
        return;
    }
    QDateEdit::keyPressEvent(event);
}

TTimeEdit::TTimeEdit(QWidget *parent)
    : QTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("HH:mm:ss"));
}

QMenu *TTimeEdit::createFrenchMenu()
{
    return inputMenu(this, lineEdit(), [](TTimeEdit *e, const QString &text) {
        const QTime t = QTime::fromString(text, e->displayFormat());
        if (t.isValid())
            e->setTime(t);
    });
}

void TTimeEdit::contextMenuEvent(QContextMenuEvent *event)
{
    execMenu(createFrenchMenu(), event);
}
