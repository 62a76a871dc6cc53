# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# The program carries its application manifest, with each setting Windows
# is to read in it.
file(READ ${EXE} program HEX)
set(missing "")
foreach(setting "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" "PerMonitorV2" "true/pm"
        ">UTF-8</activeCodePage>" "Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"" "level=\"asInvoker\"")
  string(HEX "${setting}" wanted)
  string(TOLOWER "${wanted}" wanted)
  string(FIND "${program}" "${wanted}" at)
  if(at EQUAL -1)
    list(APPEND missing "${setting}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "${EXE}: no ${missing} in its manifest")
endif()
message(STATUS "the program's manifest: Windows 10 and 11, per-monitor v2, UTF-8, common controls 6, as invoker")
