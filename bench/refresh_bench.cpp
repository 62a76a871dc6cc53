// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Times, side by side in one run: one refresh of the main window (every
// calculator, the SQL query and the field writes) against writing fifteen
// strings into fifteen line edits; one Chinese-sign lookup; and the table's
// load against building the whole window.
#include "yeartable.h"
#include "mainform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class F>
double timeBlock(int calls, F &&f)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < calls; ++i)
        f(i);
    return t.nsecsElapsed() / 1e3 / calls; // µs per call
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    moments::Moment clock = moments::MomentAt(2026, 12, 15, 14, 30, 10, 0);
    TMainForm::Environment env;
    env.now = [&clock] { return clock; };
    TMainForm form(env);

    QWidget floorWindow;
    std::vector<QLineEdit *> edits;
    for (int i = 0; i < 15; ++i)
        edits.push_back(new QLineEdit(&floorWindow));

    chinese::Database lookupDb;
    lookupDb.open();
    chinese::loadYearTable(lookupDb);
    chinese::YearQuery lookup(lookupDb);

    constexpr int Blocks = 21, Calls = 500;
    std::vector<double> refresh, writes, chineseSign;
    for (int b = 0; b < Blocks; ++b) {
        refresh.push_back(timeBlock(Calls, [&](int) {
            clock = clock + 1000; // each refresh sees the next second
            form.refresh();
        }));
        writes.push_back(timeBlock(Calls, [&](int i) {
            const int base = b * Calls + i;
            for (int k = 0; k < 15; ++k)
                edits[k]->setText(QString::number(base * 15 + k));
        }));
        chineseSign.push_back(timeBlock(Calls, [&](int i) { chinese::signOf(&lookup, 1950 + i % 60, 1 + i % 12, 1 + i % 28); }));
    }

    std::vector<double> build, load;
    for (int b = 0; b < 11; ++b) {
        build.push_back(timeBlock(1, [&](int) { TMainForm f(env); }));
        load.push_back(timeBlock(1, [&](int) {
            chinese::Database db;
            db.open();
            chinese::loadYearTable(db);
        }));
    }

    const double r = median(refresh), w = median(writes);
    std::printf("refresh: %.1f us   15 line-edit writes: %.1f us   ratio %.2f\n", r, w, r / w);
    std::printf("Chinese sign lookup: %.1f us per call\n", median(chineseSign));
    std::printf("table load: %.0f us   whole window build: %.0f us   load share %.0f%%\n",
                median(load), median(build), 100.0 * median(load) / median(build));
    return 0;
}
