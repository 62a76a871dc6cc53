// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "links.h"
#include "talvira_config.h"

#include <QUrl>

namespace links {

const Currency Currencies[CurrencyCount] = {
    {u"Dollar Canadien", "CAD"}, {u"Euro", "EUR"}, {u"Dollar U.S.", "USD"},
    {u"Livre Sterling", "GBP"},  {u"Yen", "JPY"},  {u"Dollar Australien", "AUD"},
};

QString contactEmail()
{
    return QString::fromUtf8(TALVIRA_CONTACT_EMAIL);
}

QString donateBase()
{
    return QString::fromUtf8(TALVIRA_DONATE_BASE);
}

QString donateAccount()
{
    return QString::fromUtf8(TALVIRA_DONATE_ACCOUNT);
}

QString emailLink(const QString &address)
{
    // "#", "?", "&", "%", "," and blanks would end the address or start
    // headers of their own: the address reaches the mail program whole.
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address, "@"))
        + QStringLiteral("?subject=") + QStringLiteral(TALVIRA_PRODUCT_NAME);
}

namespace {

// The donation page under `base`, its query ending in `last`.
QString donationUrl(const QString &account, const QString &base, const QString &last)
{
    // Only RFC 3986 unreserved characters stay as they are in the query values.
    const auto encode = [](const QString &s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); };
    QUrl url(base);
    QString path = url.path(QUrl::FullyEncoded);
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + QStringLiteral("row/cgi-bin/webscr"), QUrl::TolerantMode);
    QString query = url.query(QUrl::FullyEncoded);
    if (!query.isEmpty())
        query += u'&';
    query += QStringLiteral("business=") + encode(account) + QStringLiteral("&item_name=")
        + encode(QStringLiteral(TALVIRA_PRODUCT_NAME))
        + QStringLiteral("&cmd=_donations&no_shipping=1&no_note=1&tax=0&lc=CA") + last;
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

QString donationPage(const QString &account, const QString &base)
{
    return donationUrl(account, base, QString());
}

QString donationLink(int index, const QString &account, const QString &base)
{
    if (index < 0 || index >= CurrencyCount)
        index = 0;
    return donationUrl(account, base, QStringLiteral("&currency_code=") + QLatin1String(Currencies[index].code));
}

} // namespace links
