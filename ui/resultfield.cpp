#include "resultfield.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

TStyledCustomEdit::TStyledCustomEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setFrame(false);
    setFocusPolicy(Qt::ClickFocus); // values are read, not tabbed through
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
    return inputMenu(this, lineEdit(), [](TDateEdit *e, const QString &text) {
        const QDate d = e->locale().toDate(text, e->displayFormat());
        if (d.isValid())
            e->setDate(d);
    });
}

void TDateEdit::contextMenuEvent(QContextMenuEvent *event)
{
    execMenu(createFrenchMenu(), event);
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
