// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The About box's two links handed to the Windows shell for real, from a
// shown, active window: prints each link and whether the shell took it.
// tests/check-wine-shell.sh runs it under Wine with stand-ins for the
// desktop's openers and compares what they were given.
#include "links.h"
#include "openlink.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 2;
    int refused = 0;
    for (const QString &link : {links::donationLink(1), links::emailLink()}) {
        const bool taken = OpenLink(link);
        std::printf("%s %s\n", taken ? "taken" : "refused", qUtf8Printable(link));
        refused += !taken;
    }
    std::fflush(stdout);
    return refused;
}
