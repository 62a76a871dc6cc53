// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The floor for the benchmarks: the least a Qt Widgets program with the
// same visible parts needs — a date input, fifteen read-only line edits,
// a status bar and a one-second timer that writes them.
#include <QApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);
    auto *date = new QDateEdit(QDate::currentDate(), central);
    date->setCalendarPopup(true);
    layout->addWidget(date);
    QList<QLineEdit *> edits;
    for (int i = 0; i < 15; ++i) {
        auto *e = new QLineEdit(central);
        e->setReadOnly(true);
        e->setFrame(false);
        layout->addWidget(e);
        edits << e;
    }
    window.setCentralWidget(central);
    auto *status = new QLabel(&window);
    window.statusBar()->addWidget(status, 1);
    window.setFixedSize(233, 615);

    QTimer timer;
    const auto tick = [&] {
        const QDateTime now = QDateTime::currentDateTime();
        status->setText(QLocale().toString(now, QLocale::ShortFormat));
        const qint64 s = date->date().startOfDay().secsTo(now);
        for (int i = 0; i < edits.size(); ++i)
            edits[i]->setText(QString::number(s / (i + 1)));
    };
    QObject::connect(&timer, &QTimer::timeout, tick);
    timer.start(1000);
    tick();
    window.show();
    return app.exec();
}
