// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The second floor for the benchmarks: the main window's own widget tree
// with no logic: a tool bar, two stacked pages, the rows of the window's
// table (app/rows.h, read as data: none of the program's code is linked)
// with their labels, inputs and read-only fields, the About box's panel
// (hidden on its page until shown, as the program keeps it), a status bar
// and a one-second timer that writes the fields. What the program costs
// beyond it is its own.
#include "rows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QDateEdit>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Kind = TResultList::Kind;

QWidget *toolBar(QWidget *parent, const QString &title)
{
    auto *bar = new QWidget(parent);
    bar->setFixedHeight(44);
    auto *line = new QHBoxLayout(bar);
    line->setContentsMargins(0, 0, 0, 0);
    auto *button = new QToolButton(bar);
    button->setFixedSize(44, 44);
    line->addWidget(button);
    line->addWidget(new QLabel(title, bar), 1);
    return bar;
}

// One row of the window's table, as plain widgets; an entry on the line
// above goes into `joined`, that line's row, and makes none.
QWidget *row(const TResultList::Row &entry, QWidget *parent, QList<QLineEdit *> &fields, QWidget *joined)
{
    const Kind kind = entry.kind;
    auto *r = entry.sameLine && joined ? joined : new QWidget(parent);
    auto *line = entry.sameLine && joined ? static_cast<QHBoxLayout *>(joined->layout()) : new QHBoxLayout(r);
    line->setContentsMargins(0, 0, 0, 0);
    if (entry.label)
        line->addWidget(new QLabel(QString::fromUtf16(entry.label), r),
                        kind == Kind::Value || kind == Kind::Icon ? 0 : 1);
    if (kind == Kind::Header)
        r->setAutoFillBackground(true);
    // The inputs as the window sets them up: the whole calendar in the
    // locale's long form with a calendar, the time with seconds.
    if (kind == Kind::DateInput) {
        auto *date = new QDateEdit(QDate::currentDate(), r);
        date->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
        date->setDisplayFormat(date->locale().dateFormat(QLocale::LongFormat));
        date->setCalendarPopup(true);
        line->addWidget(date);
    } else if (kind == Kind::TimeInput) {
        auto *time = new QTimeEdit(r);
        time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        line->addWidget(time);
    } else if (kind == Kind::Value) {
        auto *field = new QLineEdit(r);
        field->setReadOnly(true);
        field->setFrame(false);
        line->addWidget(field, 1);
        fields << field;
    } else if (kind == Kind::Icon) {
        auto *glyph = new QWidget(r);
        glyph->setFixedSize(16, 21);
        line->addWidget(glyph);
    } else if (kind == Kind::Check) {
        line->addWidget(new QCheckBox(QString::fromUtf16(entry.accessibleName), r));
    }
    return entry.sameLine && joined ? nullptr : r;
}

// The About box's widgets, as the program's About box holds them.
QWidget *aboutPanel(QWidget *parent)
{
    auto *panel = new QFrame(parent);
    auto *column = new QVBoxLayout(panel);
    for (const char *text : {"", "Talvira", "Version 3.0.1", "© 2014-2026 Talvira", "Merci à Lise pour l'idée !"})
        column->addWidget(new QLabel(QString::fromUtf8(text), panel));
    auto *wrapped = new QLabel(QStringLiteral("Si vous appréciez le logiciel et que vous désirez m'encourager vous "
                                              "pouvez faire un don en cliquant sur le bouton suivant:"), panel);
    wrapped->setWordWrap(true);
    column->addWidget(wrapped);
    auto *money = new QComboBox(panel);
    money->addItems({QStringLiteral("Dollar Canadien"), QStringLiteral("Euro"), QStringLiteral("Dollar U.S."),
                     QStringLiteral("Livre Sterling"), QStringLiteral("Yen"), QStringLiteral("Dollar Australien")});
    column->addWidget(money);
    for (const char *text : {"", "Pour plus d'information:", "contact@talvira.org"})
        column->addWidget(new QLabel(QString::fromUtf8(text), panel));
    return panel;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    auto *pages = new QStackedWidget(&window);
    auto *main = new QWidget(pages);
    auto *mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(toolBar(main, QStringLiteral("Talvira")));
    auto *scroll = new QScrollArea(main);
    scroll->setWidgetResizable(true);
    auto *list = new QWidget(scroll);
    auto *rows = new QVBoxLayout(list);
    QList<QLineEdit *> fields;
    QWidget *last = nullptr;
    for (const TResultList::Row &entry : rows::List) {
        if (QWidget *made = row(entry, list, fields, last))
            rows->addWidget(last = made);
    }
    scroll->setWidget(list);
    mainLayout->addWidget(scroll, 1);
    pages->addWidget(main);
    auto *about = new QWidget(pages);
    auto *aboutLayout = new QVBoxLayout(about);
    aboutLayout->addWidget(toolBar(about, QStringLiteral("À propos")));
    // The box the panel comes from, with its OK button, never shown.
    QDialog box(&window);
    (new QVBoxLayout(&box))->addWidget(new QPushButton(QStringLiteral("OK"), &box));
    QWidget *panel = aboutPanel(about);
    aboutLayout->addWidget(panel);
    panel->hide();
    pages->addWidget(about);
    window.setCentralWidget(pages);
    auto *status = new QLabel(&window);
    window.statusBar()->addWidget(status, 1);

    QTimer timer;
    const auto tick = [&] {
        const QDateTime now = QDateTime::currentDateTime();
        status->setText(QLocale().toString(now, QLocale::ShortFormat));
        for (int i = 0; i < fields.size(); ++i)
            fields[i]->setText(QString::number(now.toSecsSinceEpoch() / (i + 1)));
    };
    QObject::connect(&timer, &QTimer::timeout, tick);
    timer.start(1000);
    tick();
    window.show();
    return app.exec();
}
