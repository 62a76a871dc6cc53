// Which platform the program runs on; it picks the window's layout.
#pragma once

enum class Platform { Windows = 0, MacOS = 1, iOS = 2, Android = 3, WinRT = 4, Linux = 5 };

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
    return static_cast<int>(p) < 2;
}
