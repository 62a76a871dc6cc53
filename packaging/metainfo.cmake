# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Writes the metainfo (OUT) from its configured form (IN), with the donation
# page that PAGE_PROGRAM prints in place of its mark.
# (Leak checking off: a sanitizer build runs it too, and Qt keeps statics.)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${PAGE_PROGRAM} OUTPUT_VARIABLE page RESULT_VARIABLE failed)
if(failed OR page STREQUAL "")
  message(FATAL_ERROR "${PAGE_PROGRAM} gave no donation page")
endif()
file(READ ${IN} text)
string(REPLACE "@TALVIRA_DONATION_PAGE@" "${page}" text "${text}")
file(WRITE ${OUT}.new "${text}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
