// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "resultfield.h"
#include "habits.h"
#include "menus.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QInputDevice>
#include <QStyleHints>
#include <QKeyEvent>
#include <QSignalBlocker>

#include <cmath>
#include <optional>

TStyledCustomEdit::TStyledCustomEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setFrame(false);
    // Tab reaches every value, so that a keyboard user can copy it.
    setFocusPolicy(Qt::StrongFocus);
    // Let the row (and a dark theme) show through; only the base role is
    // fixed, so the text keeps following the palette.
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::transparent);
    setPalette(p);
    setAutoFillBackground(false);
    // The line's own control, whose signals tell of caret and selection moves.
    for (QObject *child : children()) {
        if (child->inherits("QWidgetLineControl"))
            m_line = child;
    }
}

void TStyledCustomEdit::setTip(const QString &tip, TipHeard heard, const QString &inWords)
{
    m_tipHeard = heard;
    m_inWords = inWords;
    if (tip != toolTip())
        setToolTip(tip);
}

QString TStyledCustomEdit::heardText() const
{
    if (!m_inWords.isEmpty())
        return m_inWords;
    return m_tipHeard == TipHeard::InPlaceOfText && !toolTip().isEmpty() ? toolTip() : m_value;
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
    if (m_copyAll) {
        // An entry of the menu's own that triggers the shared action: a
        // screen reader's item is kept per action, and one action shared by
        // menus made and deleted at each right-click left a dead item in
        // every menu after the first.
        menu->addSeparator();
        QAction *copyAll = menu->addAction(m_copyAll->text(), m_copyAll, &QAction::trigger);
        copyAll->setObjectName(m_copyAll->objectName());
        copyAll->setShortcut(m_copyAll->shortcut()); // shown; the menu's own while it is open
        copyAll->setShortcutContext(Qt::WidgetShortcut);
        copyAll->setEnabled(m_copyAll->isEnabled());
    }
    return menu;
}

void TStyledCustomEdit::contextMenuEvent(QContextMenuEvent *event)
{
    m_longPress.stop();
    execMenu(createFrenchMenu(), event);
}

int TStyledCustomEdit::widthFor(const QString &text) const
{
    Advances advances;
    return widthFor(text, advances);
}

int TStyledCustomEdit::widthFor(const QString &text, Advances &advances) const
{
    // QLineEdit's own padding: 2 px inside each side, plus the cursor.
    const QMargins m = textMargins() + contentsMargins();
    // The advances of the letters one by one: no kerning, so never less than
    // the text's shaped width, at a fraction of the cost of shaping it. In
    // fractions of a pixel: whole-pixel advances lose up to a pixel a letter.
    std::optional<QFontMetricsF> fm; // made only for a letter not measured yet
    qreal advance = 0;
    const auto measure = [&](QChar c) {
        if (!fm)
            fm.emplace(font());
        return fm->horizontalAdvance(c);
    };
    for (QChar c : text) {
        if (c.unicode() < advances.latin.size()) {
            qreal &known = advances.latin[c.unicode()];
            if (known < 0)
                known = measure(c);
            advance += known;
            continue;
        }
        auto it = advances.other.find(c.unicode());
        if (it == advances.other.end())
            it = advances.other.insert(c.unicode(), measure(c));
        advance += *it;
    }
    const int width = static_cast<int>(std::ceil(advance));
    return width + 2 * 2 + m.left() + m.right() + 2;
}

void TStyledCustomEdit::openMenuAt(const QPoint &globalPos)
{
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, mapFromGlobal(globalPos), globalPos);
    contextMenuEvent(&menuEvent);
}

namespace {

// Whether a line edit in `font` draws `c` between two digits. A font's own
// table can claim a letter that is then not drawn: with Wine's Tahoma, Qt's
// line edit draws nothing of a text holding a narrow no-break space (a
// label or QPainter draws it). So the letter is drawn once, black on
// white, and the digits looked for; the answer is kept for the font.
bool draws(const QFont &font, char32_t c)
{
    static QHash<QString, bool> known;
    const QString key = font.key() + u'/' + QString::number(static_cast<uint>(c));
    if (const auto it = known.constFind(key); it != known.cend())
        return *it;
    bool drawn = QFontMetrics(font).inFontUcs4(c);
    if (drawn) {
        QLineEdit line;
        line.setFrame(false);
        line.setFont(font);
        QPalette palette = line.palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        line.setPalette(palette);
        line.setText(u'0' + QString::fromUcs4(&c, 1) + u'0');
        line.resize(line.sizeHint());
        const QImage image = line.grab().toImage().convertToFormat(QImage::Format_RGB32);
        drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y) {
            const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qGray(pixels[x]) < 128;
        }
    }
    known.insert(key, drawn);
    return drawn;
}

bool fontsTried = false;

} // namespace

bool TStyledCustomEdit::fontsChecked()
{
    return fontsTried;
}

void TStyledCustomEdit::checkFonts()
{
    if (fontsTried)
        return;
    fontsTried = true;
    for (QWidget *w : QApplication::allWidgets()) {
        if (auto *field = qobject_cast<TStyledCustomEdit *>(w))
            field->showValueAgain();
    }
}

QString TStyledCustomEdit::measurable(const QString &given)
{
    QString text = given;
    for (QChar &c : text) {
        if (c.unicode() >= 0x80 && c.category() == QChar::Separator_Space)
            c = u'\u00A0';
    }
    return text;
}

QString TStyledCustomEdit::drawable(const QString &given) const
{
    if (!fontsTried)
        return given;
    QString text = given;
    for (QChar &c : text) {
        if (c.unicode() < 0x80)
            continue;
        auto it = m_drawnAs.constFind(c.unicode());
        if (it == m_drawnAs.cend()) {
            // What this letter is drawn as, found once for the field's font.
            const QChar::Category category = c.category();
            QChar as = c;
            if ((category == QChar::Separator_Space || category == QChar::Punctuation_Dash)
                && !draws(font(), c.unicode())) {
                if (category == QChar::Punctuation_Dash)
                    as = u'-';
                else
                    as = c != u'\u00A0' && draws(font(), 0x00A0) ? QChar(u'\u00A0') : QChar(u' ');
            }
            it = m_drawnAs.insert(c.unicode(), as.unicode());
        }
        c = QChar(*it);
    }
    return text;
}

void TStyledCustomEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        showValueAgain();
}

void TStyledCustomEdit::showValueAgain()
{
    m_drawnAs.clear();
    const QString value = m_value;
    m_value.clear();
    setValue(value);
}

void TStyledCustomEdit::setValue(const QString &given)
{
    if (given == m_value && !given.isEmpty())
        return;
    m_value = given;
    const QString text = drawable(given);
    if (text == this->text())
        return;
    const bool whole = hasSelectedText() && selectedText() == this->text();
    const int start = selectionStart(), length = static_cast<int>(selectedText().size());
    {
        // A new value is no edit, nor a move of the caret or the selection:
        // with the line's own signals held and the text not offered to a
        // screen reader meanwhile, nothing is told each second while the
        // field has the focus.
        const QSignalBlocker quiet(m_line);
        m_writing = true;
        setText(text);
        if (whole)
            selectAll();
        else if (start >= 0 && length > 0 && start + length <= text.size())
            setSelection(start, length);
        else
            setCursorPosition(0); // a reader reads the line from its start
        m_writing = false;
    }
    update();
}

void TStyledCustomEdit::focusInEvent(QFocusEvent *event)
{
    // Tab selects nothing: the value is read as it is, without "selected"
    // around it (Ctrl+A selects it to copy).
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
        || event->reason() == Qt::ShortcutFocusReason) {
        QFocusEvent plain(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
        return;
    }
    QLineEdit::focusInEvent(event);
}

namespace {

// A press synthesised from a finger on a touch screen, not a mouse button.
bool fromTouch(const QMouseEvent *event)
{
    const QInputDevice *device = event->device();
    return device && device->type() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

void TStyledCustomEdit::mousePressEvent(QMouseEvent *event)
{
    m_longPress.stop();
    if (fromTouch(event) && event->button() == Qt::LeftButton) {
        m_pressAt = event->globalPosition().toPoint();
        m_longPress.start(QGuiApplication::styleHints()->mousePressAndHoldInterval(), this);
    }
    QLineEdit::mousePressEvent(event);
}

void TStyledCustomEdit::mouseMoveEvent(QMouseEvent *event)
{
    // A finger that moves is selecting, not holding.
    if (m_longPress.isActive()
        && (event->globalPosition().toPoint() - m_pressAt).manhattanLength()
            > QGuiApplication::styleHints()->startDragDistance())
        m_longPress.stop();
    QLineEdit::mouseMoveEvent(event);
}

void TStyledCustomEdit::mouseReleaseEvent(QMouseEvent *event)
{
    m_longPress.stop();
    QLineEdit::mouseReleaseEvent(event);
}

void TStyledCustomEdit::hideEvent(QHideEvent *event)
{
    m_longPress.stop();
    QLineEdit::hideEvent(event);
}

void TStyledCustomEdit::focusOutEvent(QFocusEvent *event)
{
    // Covers a menu that opened meanwhile and took the release.
    m_longPress.stop();
    QLineEdit::focusOutEvent(event);
}

void TStyledCustomEdit::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_longPress.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    m_longPress.stop();
    openMenuAt(m_pressAt);
}

void TStyledCustomEdit::keyPressEvent(QKeyEvent *event)
{
    if (habits::isMenuKey(event)) {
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
