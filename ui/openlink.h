// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// A link handed to the desktop, and told back when the desktop could not
// open it.
#pragma once

#include <QObject>
#include <QString>

class QUrl;

// Hands a link to the desktop (the shell on Windows) without waiting;
// returns whether it was accepted. Percent-encoding is passed on intact.
bool OpenLink(const QString &link);

#ifdef Q_OS_WIN
namespace links {
// The shell's ShellExecuteW as OpenLink calls it (owner window, verb, file,
// parameters, directory, show command; above 32 where it took the link).
// A test puts a stand-in in its place; nullptr puts the shell's back.
using ShellExecuteCall = quintptr (*)(void *owner, const wchar_t *verb, const wchar_t *file,
                                      const wchar_t *parameters, const wchar_t *directory, int show);
void setShellExecute(ShellExecuteCall call);
} // namespace links
#endif

namespace links {

// Hands the About box's links to the desktop and tells back when the
// desktop could not open one. Where xdg-open is the desktop's opener (not
// on Windows or macOS), it starts xdg-open and watches how it ends: Qt's
// own hand-over starts xdg-open and looks no further, and on a desktop with
// no browser xdg-open fails ("no method available") with nothing shown.
// Elsewhere it hands the link to OpenLink.
class DesktopOpener : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // How long after its start a failing xdg-open means the link did not
    // open (15 s): later, it is the browser it waited for that ended.
    void setFailureWindow(qint64 ms) { m_failureWindowMs = ms; }
    // Opens `link`; false where it was refused at once. A refusal that
    // comes later is told by notOpened with `shown`, what the box shows of
    // the link (the address, for an e-mail link).
    bool open(const QString &link, const QString &shown);

signals:
    // xdg-open could not start, or ended in failure soon after it started.
    void notOpened(const QString &shown);

private:
    void startOpener(const QString &program, const QString &link, const QString &shown);
    qint64 m_failureWindowMs = 15'000;
};

} // namespace links
