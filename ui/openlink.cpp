// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "openlink.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_WIN
#include <QApplication>
#include <QWidget>
#include <windows.h>
#include <shellapi.h>
#endif

#ifdef Q_OS_WIN
namespace {

quintptr shellExecute(void *owner, const wchar_t *verb, const wchar_t *file, const wchar_t *parameters,
                      const wchar_t *directory, int show)
{
    return reinterpret_cast<quintptr>(
        ShellExecuteW(static_cast<HWND>(owner), verb, file, parameters, directory, show));
}

links::ShellExecuteCall shellCall = shellExecute;

} // namespace

void links::setShellExecute(ShellExecuteCall call)
{
    shellCall = call ? call : shellExecute;
}
#endif

bool OpenLink(const QString &link)
{
#ifdef Q_OS_WIN
    QWidget *active = QApplication::activeWindow();
    HWND owner = active ? reinterpret_cast<HWND>(active->winId()) : nullptr;
    const std::wstring text = link.toStdWString();
    return shellCall(owner, L"open", text.c_str(), nullptr, nullptr, SW_SHOWDEFAULT) > 32;
#else
    // StrictMode keeps the text's percent-encoding as it stands.
    const QUrl url = QUrl::fromEncoded(link.toUtf8(), QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
#endif
}

namespace links {

bool DesktopOpener::open(const QString &link, const QString &shown)
{
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    const QUrl url = QUrl::fromEncoded(link.toUtf8(), QUrl::StrictMode);
    if (!program.isEmpty() && url.isValid()) {
        startOpener(program, url.toString(QUrl::FullyEncoded), shown);
        return true;
    }
#else
    Q_UNUSED(shown); // the shell says at once whether it opened the link
#endif
    return OpenLink(link); // Qt's own way, which says false where it opens nothing
}

void DesktopOpener::startOpener(const QString &program, const QString &link, const QString &shown)
{
    // The link is one argument of its own, never read by a shell. No
    // parent: a browser that xdg-open waits for may outlive the box and the
    // program, and a QProcess ends its process when it goes.
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments({link});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // It goes when it ends, whether the box is still there or not.
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    QElapsedTimer started;
    started.start();
    connect(process, &QProcess::finished, this, [this, shown, started](int code, QProcess::ExitStatus status) {
        if ((status != QProcess::NormalExit || code != 0) && started.elapsed() < m_failureWindowMs)
            emit notOpened(shown);
    });
    connect(process, &QProcess::errorOccurred, this, [this, shown](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            emit notOpened(shown);
    });
    process->start();
}

} // namespace links
