# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# The deployment's settings of the About box's links: checked when the
# build is configured, then written into the generated header as escaped
# bytes, whatever characters they hold.

# Stops the configuration with a message naming the setting that is wrong.
function(talvira_check_settings)
  # local@domain: one "@", a local part of anything else, a domain with no
  # blank, quote or angle bracket.
  if(NOT TALVIRA_CONTACT_EMAIL MATCHES "^[^@]+@[^@ \t\"\\\\<>]+$")
    message(FATAL_ERROR "TALVIRA_CONTACT_EMAIL is not an e-mail address of the form local@domain: "
                        "'${TALVIRA_CONTACT_EMAIL}'")
  endif()
  if(NOT TALVIRA_DONATE_BASE MATCHES "^[hH][tT][tT][pP][sS]?://[^/?#@ \t]+([/?#].*)?$")
    message(FATAL_ERROR "TALVIRA_DONATE_BASE is not an absolute http or https address: "
                        "'${TALVIRA_DONATE_BASE}'")
  endif()
  if(TALVIRA_DONATE_ACCOUNT STREQUAL "")
    message(FATAL_ERROR "TALVIRA_DONATE_ACCOUNT is empty")
  endif()
endfunction()

# `value` as a C string literal of hexadecimal escapes, one per byte.
function(talvira_c_bytes out value)
  string(HEX "${value}" hex)
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
  set(${out} "\"${escaped}\"" PARENT_SCOPE)
endfunction()

# Writes the configured header to `file`.
function(talvira_write_config file)
  talvira_c_bytes(TALVIRA_CONTACT_EMAIL_BYTES "${TALVIRA_CONTACT_EMAIL}")
  talvira_c_bytes(TALVIRA_DONATE_BASE_BYTES "${TALVIRA_DONATE_BASE}")
  talvira_c_bytes(TALVIRA_DONATE_ACCOUNT_BYTES "${TALVIRA_DONATE_ACCOUNT}")
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/talvira_config.h.in ${file} @ONLY)
endfunction()
