// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The window on a desktop whose panels leave less than the screen: it
// stays within the work area that the X server's root window announces.
#include "helpers.h"
#include "application.h"

#include <QScreen>
#include <QStatusBar>
#include <QStyle>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

class TestWorkArea : public QObject {
    Q_OBJECT
private slots:
    void withinWorkArea();
    void roomForAnUnreportedPanel();
};

namespace {

// A top panel of `panel` px, as a desktop shell announces it. The
// connection stays open: the server forgets the root window's properties
// when its last client leaves.
Display *display()
{
    static Display *d = XOpenDisplay(nullptr);
    return d;
}

bool announceTopPanel(int panel)
{
    Display *display = ::display();
    if (!display)
        return false;
    const int screen = DefaultScreen(display);
    const long area[4] = {0, panel, DisplayWidth(display, screen), DisplayHeight(display, screen) - panel};
    XChangeProperty(display, RootWindow(display, screen), XInternAtom(display, "_NET_WORKAREA", False),
                    XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char *>(area), 4);
    XSync(display, False);
    return true;
}

} // namespace

void TestWorkArea::withinWorkArea()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    QVERIFY2(available.height() < screen->geometry().height(), "the work area was not announced");
    auto form = makeForm(std::make_shared<moments::Moment>(moments::MomentAt(2026, 12, 16, 5, 23, 38, 0)));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const int titleBar = form->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, form.get());
    QVERIFY2(form->height() + titleBar <= available.height(),
             qPrintable(QStringLiteral("%1 + %2 > %3").arg(form->height()).arg(titleBar).arg(available.height())));
    QVERIFY(child<QStatusBar>(form.get(), "statusBar")->isVisible());
}

void TestWorkArea::roomForAnUnreportedPanel()
{
    // As on Wayland, or under a shell that announces nothing: the whole
    // screen is "available", yet a panel may stand on it.
    XDeleteProperty(display(), DefaultRootWindow(display()), XInternAtom(display(), "_NET_WORKAREA", False));
    XSync(display(), False);
    QScreen *screen = QGuiApplication::primaryScreen();
    QTRY_COMPARE(screen->availableGeometry(), screen->geometry());
    auto form = makeForm(std::make_shared<moments::Moment>(moments::MomentAt(2026, 12, 16, 5, 23, 38, 0)));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const int titleBar = form->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, form.get());
    QVERIFY2(form->height() + titleBar <= screen->geometry().height() * 95 / 100,
             qPrintable(QStringLiteral("%1 + %2 > 95% of %3").arg(form->height()).arg(titleBar).arg(screen->geometry().height())));
}

int main(int argc, char **argv)
{
    if (!announceTopPanel(64))
        qFatal("no X display");
    return windowTestMain<TestWorkArea>(argc, argv);
}

#include "tst_workarea.moc"
