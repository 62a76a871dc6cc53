// The two links of the About box and the hand-over to the desktop.
#pragma once

#include <QString>

namespace links {

struct Currency {
    const char16_t *label;
    const char *code;
};
constexpr int CurrencyCount = 6;
extern const Currency Currencies[CurrencyCount];

// mailto: link to the contact address with the product as subject.
QString emailLink();
// Donation page for the currency at `index` (0..5); CAD for any other index.
// The account defaults to the build-time setting.
QString donationLink(int index, const QString &account = {});

} // namespace links

// Hands a link to the desktop (the shell on Windows) without waiting;
// returns whether it was accepted. Percent-encoding is passed on intact.
bool OpenLink(const QString &link);
