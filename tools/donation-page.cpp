// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Prints the donation page of the build's settings, escaped for XML: the
// build writes it into the AppStream metainfo, so that the package and the
// About box give one link.
#include "links.h"

#include <cstdio>

int main()
{
    std::fputs(links::donationPage().toHtmlEscaped().toUtf8().constData(), stdout);
    return 0;
}
