// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The program's window on a Wayland compositor: it appears, two ticks move
// the seconds on, and closing it ends the program with 0. Run by
// check-wayland.sh, which also wants nothing on stderr.
#include "application.h"
#include "mainform.h"
#include "signicons.h"

#include <QLineEdit>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        std::fprintf(stderr, "not on Wayland but on %s\n", qPrintable(QGuiApplication::platformName()));
        return 2;
    }
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<TDataModuleResource> resources;
    QStringList seconds;
    bool failed = false;
    const auto fail = [&](const char *why) {
        std::fprintf(stderr, "%s\n", why);
        failed = true;
        form->close();
    };
    return program::body(
        [&] {
            form = std::make_unique<TMainForm>();
            resources = std::make_unique<TDataModuleResource>();
            form->attachSignImages(resources->ImageListSign);
            form->show();
            auto *lblSecond = form->findChild<QLineEdit *>(QStringLiteral("lblSecond"));
            auto *clock = form->findChild<QTimer *>(QStringLiteral("tmrClock"));
            // Each tick after the window is on screen: the seconds move on.
            QObject::connect(clock, &QTimer::timeout, form.get(), [&, lblSecond] {
                if (!form->windowHandle() || !form->windowHandle()->isExposed())
                    return;
                seconds << lblSecond->text();
                if (seconds.size() >= 2 && seconds[seconds.size() - 1] == seconds[seconds.size() - 2])
                    fail("a tick left the seconds as they were");
                else if (seconds.size() == 3)
                    form->close(); // as the user closes it
            });
            QTimer::singleShot(15000, form.get(), [&] { fail("no window, or no two ticks, in 15 s"); });
        },
        [&] {
            const int code = app.exec();
            return failed ? 1 : code;
        });
}
