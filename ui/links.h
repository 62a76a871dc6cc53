// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The two links of the About box, as text (Qt Core only: the build's
// metainfo generator reads the donation page from here too).
#pragma once

#include <QString>

namespace links {

struct Currency {
    const char16_t *label;
    const char *code;
};
constexpr int CurrencyCount = 6;
extern const Currency Currencies[CurrencyCount];

// The deployment's settings, as the build was configured.
QString contactEmail();
QString donateBase();
QString donateAccount();

// mailto: link to `address`, percent-encoded as RFC 6068 asks (all but
// letters, digits, "-._~" and the "@"), with the product as subject.
QString emailLink(const QString &address = contactEmail());

// Donation page under `base` for the currency at `index` (0..5; CAD for
// any other index). The page's path follows the base's own path with one
// slash between them; the base's query items come first, then the page's.
QString donationLink(int index, const QString &account = donateAccount(), const QString &base = donateBase());
// The same page with no currency chosen (the donor picks one there): the
// link that the package's metainfo gives.
QString donationPage(const QString &account = donateAccount(), const QString &base = donateBase());

} // namespace links
