# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# The layering guard's other half: each part sees only its own folder and
# those below it through its include folders, and a relative include that
# climbs out of a folder ("../reading/calculators.h") would reach around
# them. None may stand in the sources.
file(GLOB_RECURSE sources RELATIVE ${ROOT}
     ${ROOT}/moments/* ${ROOT}/entry/* ${ROOT}/reading/* ${ROOT}/chinese/* ${ROOT}/ui/* ${ROOT}/app/*
     ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h ${ROOT}/tests/fuzz/*.cpp ${ROOT}/bench/*.cpp ${ROOT}/tools/*.cpp)
set(found "")
foreach(source ${sources})
  if(NOT source MATCHES "\\.(cpp|h|inc)$")
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
  foreach(line ${lines})
    string(APPEND found "  ${source}: ${line}\n")
  endforeach()
endforeach()
list(LENGTH sources count)
if(NOT found STREQUAL "")
  message(FATAL_ERROR "relative includes that climb out of their folder:\n${found}")
endif()
message(STATUS "includes: no relative include climbs out of its folder (${count} files)")
