# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# The deployment's settings at configure time, in script mode:
#   cmake -DCASE=<case> -DCXX=<compiler> -DWORK=<folder> -P check-settings.cmake
# "odd": settings holding a quote, a backslash, "#", "&", "+", a blank and a
# non-ASCII letter pass, and a program built with the generated header reads
# each one back byte for byte. "bad-email", "bad-base": the check stops.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/TalviraSettings.cmake)
set(TALVIRA_PRODUCT_NAME "Talvira")
set(PROJECT_VERSION "0")
set(TALVIRA_APP_ID "org.talvira.talvira")
set(TALVIRA_CONTACT_EMAIL "\"a b\"\\#&+é\\t@talvira.org")
set(TALVIRA_DONATE_BASE "https://pay.example.org/dons?ref=\"x\"&y=\\n")
set(TALVIRA_DONATE_ACCOUNT "dons+\"é\"\\#&@talvira.org")
if(CASE STREQUAL "bad-email")
  set(TALVIRA_CONTACT_EMAIL "moi@talvira.org?cc=x@example.org&body=y")
elseif(CASE STREQUAL "bad-base")
  set(TALVIRA_DONATE_BASE "javascript:alert(1)")
endif()
talvira_check_settings()
if(NOT CASE STREQUAL "odd")
  message(FATAL_ERROR "the check let case ${CASE} pass")
endif()

talvira_write_config(${WORK}/talvira_config.h)
file(WRITE ${WORK}/read.cpp [=[
#include "talvira_config.h"
#include <cstdio>
#include <initializer_list>
int main()
{
    for (const char *s : {TALVIRA_CONTACT_EMAIL, TALVIRA_DONATE_BASE, TALVIRA_DONATE_ACCOUNT}) {
        for (; *s; ++s)
            std::printf("%02x", static_cast<unsigned char>(*s));
        std::printf("\n");
    }
}
]=])
execute_process(COMMAND ${CXX} -std=c++17 -I${WORK} ${WORK}/read.cpp -o ${WORK}/read RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the generated header does not build")
endif()
execute_process(COMMAND ${WORK}/read OUTPUT_VARIABLE read)
string(HEX "${TALVIRA_CONTACT_EMAIL}" email)
string(HEX "${TALVIRA_DONATE_BASE}" base)
string(HEX "${TALVIRA_DONATE_ACCOUNT}" account)
if(NOT read STREQUAL "${email}\n${base}\n${account}\n")
  message(FATAL_ERROR "settings changed on their way:\n${read}expected:\n${email}\n${base}\n${account}")
endif()
message(STATUS "settings reach the program as themselves")
