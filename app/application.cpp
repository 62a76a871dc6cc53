// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "application.h"
#include "accessibles.h"
#include "contrast.h"
#include "mainform.h"
#include "talvira_config.h"
#include "errorbox.h"
#include "lazyicon.h"
#include "openlink.h"
#include "signicons.h"

#include <QLibraryInfo>
#include <QStyleHints>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <memory>

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral(TALVIRA_PRODUCT_NAME));
    setApplicationVersion(QStringLiteral(TALVIRA_VERSION));
    setDesktopFileName(QStringLiteral(TALVIRA_APP_ID));
    QLocale::setDefault(program::displayLocale(QLocale::system()));
    accessibles::install();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // Windows' own styles draw light whatever Windows is set to for apps;
    // where it asks for dark, Qt's Fusion style, on the dark palette that
    // Qt's Windows platform then gives.
    if (currentPlatform() == Platform::Windows && styleHints()->colorScheme() == Qt::ColorScheme::Dark)
        setStyle(QStringLiteral("fusion"));
#endif
    contrast::keepToolTipsReadable();
    // Qt's own texts (menus of the inputs' fields, the scroll bar) in French,
    // whatever the system's language: the whole interface is French.
    // Without the file Qt keeps its English texts.
    auto *qtTexts = new QTranslator(this);
    if (qtTexts->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qtTexts);
    else
        delete qtTexts;
}

bool TApplication::event(QEvent *event)
{
    const bool taken = QApplication::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        contrast::keepToolTipsReadable(); // a new palette: dark mode, another theme
    return taken;
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        errorbox::reportCurrentException();
    }
    return false;
}

namespace program {

QLocale displayLocale(const QLocale &system)
{
    // No regional settings at all (C, POSIX): the interface's own French
    // forms rather than English ones.
    if (system.language() == QLocale::C)
        return QLocale(QLocale::French, QLocale::France);
    return system;
}

int body(const std::function<void()> &startUp, const std::function<int()> &run)
{
    try {
        startUp();
        return run();
    } catch (...) {
        errorbox::reportCurrentException();
    }
    return 1;
}

int run(int argc, char **argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID) && !defined(Q_OS_IOS)
    // With no display named at all Qt would abort (status 134) in English:
    // say it in French, and stop as a failed start does.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("talvira : aucun affichage (ni DISPLAY ni WAYLAND_DISPLAY) ; lancez le programme depuis "
                   "un bureau graphique.\n",
                   stderr);
        return 1;
    }
#endif
    TApplication app(argc, argv);
    std::unique_ptr<TMainForm> mainForm;
    std::unique_ptr<TDataModuleResource> resources;
    return body(
        [&] {
            mainForm = std::make_unique<TMainForm>();
            resources = std::make_unique<TDataModuleResource>();
            mainForm->attachSignImages(resources->ImageListSign);
            mainForm->show();
            // The window's icon once the window is up: reading the first
            // picture starts Qt's image readers, which the window's first
            // appearance need not wait for.
            QTimer::singleShot(0, &app, [] {
                QApplication::setWindowIcon(lazyIcon(QStringLiteral(":/icons/talvira.png"), QSize(32, 32),
                                                     QStringLiteral(":/icons/talvira@2x.png")));
            });
        },
        [&] { return app.exec(); });
}

} // namespace program
