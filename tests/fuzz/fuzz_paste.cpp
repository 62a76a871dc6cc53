// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// libFuzzer: what the input rules make of a pasted or typed text, in the
// locale that the text's first two bytes choose. Never a crash; a date read
// is valid and within 0001-01-01 .. 9999-12-31, a time read is valid, and a
// date typed key by key stays a valid date.
#include "pastedtext.h"
#include "typedtext.h"

#include <QLocale>

#include <cstdint>
#include <cstdlib>

namespace {

const QList<QLocale> &locales()
{
    static const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    return all;
}

// Each character typed as a key into the locale's long date and into a
// time, from their first part, as the inputs hand keys over: what is read
// is always a valid date within the calendar, a valid time, and a part
// of the input.
void typeEachKey(const QString &text, const QLocale &locale)
{
    for (const QString &format : {locale.dateFormat(QLocale::LongFormat), QStringLiteral("HH:mm:ss")}) {
        const entry::TypedReader reader(format, locale);
        if (reader.partCount() == 0)
            continue;
        entry::KeysTyped keys;
        QDate date(2000, 2, 29);
        QTime time(23, 59, 59);
        int part = 0;
        for (const QChar c : text) {
            const auto read = keys.type(reader, part, QString(c), date, time);
            if (!read)
                continue;
            date = read->date;
            time = read->time;
            part = read->part;
            if (!date.isValid() || date < QDate(1, 1, 1) || date > QDate(9999, 12, 31) || !time.isValid()
                || part < 0 || part >= reader.partCount())
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const QLocale &locale = locales()[(data[0] | data[1] << 8) % static_cast<int>(locales().size())];
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), static_cast<qsizetype>(size - 2));
    if (const QDate d = pasted::date(text, locale, QDate(2026, 12, 15)); d.isValid() && (d < QDate(1, 1, 1) || d > QDate(9999, 12, 31)))
        std::abort();
    if (const QTime t = pasted::time(text, QStringLiteral("HH:mm:ss"), locale); !t.isNull() && !t.isValid())
        std::abort();
    typeEachKey(text, locale);
    return 0;
}
