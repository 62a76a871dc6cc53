// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Renders the main window in both layouts and the About box to PNG files
// for the README. Run under a real display (tools/screenshots.sh uses Xvfb).
#include "application.h"
#include "mainform.h"
#include "about.h"
#include "signicons.h"

#include <QDateEdit>
#include <QDir>
#include <QStyleFactory>
#include <QTimeEdit>
#include <QTimer>

namespace {

// Builds a new form for each picture, with a fixed clock and birth moment so that repeated runs
// show the same values. main sets any dark palette before the first window exists; shoot then
// fills a form, lets it settle and saves what it grabs. One set of resources serves the three
// forms.
moments::Moment fixedNow()
{
    return moments::MomentAt(2026, 12, 15, 14, 30, 10, 0);
}

// Each round ends once no event is pending, or after about 20 ms, so this is no fixed delay.
void settle(QWidget *w)
{
    w->show();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString outDir = args.value(1, QStringLiteral("."));
    const QString suffix = args.value(2);
    QDir().mkpath(outDir);
    if (args.contains(QStringLiteral("--dark"))) {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
        dark.setColor(QPalette::ButtonText, Qt::white);
        // As a dark theme greys what is disabled (the chosen moment's inputs).
        const QColor grey(0x80, 0x80, 0x80);
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(QPalette::Disabled, role, grey);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(dark);
    }
    TDataModuleResource resources;

    const auto shoot = [&](Platform platform, const QString &name, bool aboutTab) {
        TMainForm::Environment env;
        env.platform = platform;
        env.now = fixedNow;
        TMainForm form(env);
        form.attachSignImages(resources.ImageListSign);
        form.findChild<QDateEdit *>(QStringLiteral("Datepiker"))->setDate(QDate(1990, 7, 15));
        form.findChild<QTimeEdit *>(QStringLiteral("TimePicker"))->setTime(QTime(8, 30));
        settle(&form);
        if (aboutTab) {
            form.findChild<QWidget *>(QStringLiteral("SpeedButton1"))->metaObject()->invokeMethod(
                form.findChild<QWidget *>(QStringLiteral("SpeedButton1")), "click");
            settle(&form);
        }
        form.grab().save(QStringLiteral("%1/%2%3.png").arg(outDir, name, suffix));
        if (platform == Platform::Windows) {
            TAboutBox *box = form.aboutBox();
            settle(box);
            box->grab().save(QStringLiteral("%1/about%2.png").arg(outDir, suffix));
            box->hide();
        }
    };
    // The layout of the platform it runs on: the phone one on Linux, the
    // desktop one (with its About box) on Windows.
    if (isDesktopLayout(currentPlatform())) {
        shoot(Platform::Windows, QStringLiteral("window-desktop"), false);
    } else {
        shoot(Platform::Linux, QStringLiteral("window-phone"), false);
        shoot(Platform::Linux, QStringLiteral("window-phone-about"), true);
    }
    return 0;
}
