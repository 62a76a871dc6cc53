// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Which platform the program runs on; it picks the window's layout.
#pragma once

// The Q_OS_* macros come from here; without it every platform would read
// as Linux, and differently in each file that happened to include Qt first.
#include <QtGlobal>

enum class Platform { Windows = 0, MacOS = 1, iOS = 2, Android = 3, WinRT = 4, Linux = 5 };

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS) && !defined(Q_OS_IOS) && !defined(Q_OS_ANDROID) \
    && !defined(Q_OS_LINUX) && !defined(Q_OS_UNIX)
#error "platform.h: no platform macro (Q_OS_*) is visible"
#endif

constexpr Platform currentPlatform()
{
#if defined(Q_OS_WIN)
    return Platform::Windows;
#elif defined(Q_OS_MACOS)
    return Platform::MacOS;
#elif defined(Q_OS_IOS)
    return Platform::iOS;
#elif defined(Q_OS_ANDROID)
    return Platform::Android;
#else
    return Platform::Linux;
#endif
}

// Windows and macOS get the desktop layout; every other platform the phone one.
constexpr bool isDesktopLayout(Platform p)
{
    return p == Platform::Windows || p == Platform::MacOS;
}
