# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# shellcheck over every shell script git knows of (*.sh and .ci/run), each
# sourced file followed from the script's own folder.
find_program(SHELLCHECK shellcheck REQUIRED)
execute_process(COMMAND git -C ${ROOT} ls-files -- "*.sh" .ci/run OUTPUT_VARIABLE listed
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE git_status)
if(NOT git_status EQUAL 0 OR listed STREQUAL "")
  message(FATAL_ERROR "no shell scripts listed by git in ${ROOT}")
endif()
string(REPLACE "\n" ";" scripts "${listed}")
execute_process(COMMAND ${SHELLCHECK} -x -P SCRIPTDIR ${scripts} WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE status)
list(LENGTH scripts count)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "shellcheck found the above in ${count} scripts")
endif()
message(STATUS "shellcheck: ${count} scripts clean")
