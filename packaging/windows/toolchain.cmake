# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# 64-bit Windows from Debian's MinGW-w64 (the POSIX threads flavour, which
# Qt's std::thread use needs), for Qt itself and for Talvira.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(TALVIRA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TALVIRA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALVIRA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TALVIRA_MINGW}-windres)
# Only the cross prefixes are searched for libraries and headers; programs
# (the host's moc, uic, rcc) come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TALVIRA_MINGW} ${TALVIRA_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
