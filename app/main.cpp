// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "application.h"

int main(int argc, char **argv)
{
    return program::run(argc, argv);
}
