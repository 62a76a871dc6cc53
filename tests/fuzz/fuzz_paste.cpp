// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// libFuzzer: what the date and time inputs make of a pasted text, in the
// locale that the input's first two bytes choose. Never a crash; a text
// that an input takes gives a valid date (0001-01-01 .. 9999-12-31) or time,
// and a text it refuses changes nothing.
#include "inputs.h"

#include <QApplication>
#include <QLocale>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

const QList<QLocale> &locales()
{
    static const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    return all;
}

struct Inputs {
    std::unique_ptr<TDateEdit> date;
    std::unique_ptr<TTimeEdit> time;
};

// One pair of inputs per locale, made in that locale as the window makes them.
Inputs &inputsFor(int index)
{
    static std::map<int, Inputs> made;
    auto it = made.find(index);
    if (it == made.end()) {
        QLocale::setDefault(locales()[index]);
        Inputs inputs{std::make_unique<TDateEdit>(), std::make_unique<TTimeEdit>()};
        QLocale::setDefault(QLocale::c());
        it = made.emplace(index, std::move(inputs)).first;
    }
    return it->second;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int index = (data[0] | data[1] << 8) % static_cast<int>(locales().size());
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), static_cast<qsizetype>(size - 2));
    Inputs &inputs = inputsFor(index);

    const QDate before(2000, 1, 1);
    inputs.date->setDate(before);
    if (inputs.date->pasteText(text)) {
        const QDate d = inputs.date->date();
        if (!d.isValid() || d < QDate(1, 1, 1) || d > QDate(9999, 12, 31))
            std::abort();
    } else if (inputs.date->date() != before) {
        std::abort(); // a refused text changed the date
    }
    const QTime beforeTime(1, 2, 3);
    inputs.time->setTime(beforeTime);
    if (inputs.time->pasteText(text)) {
        if (!inputs.time->time().isValid())
            std::abort();
    } else if (inputs.time->time() != beforeTime) {
        std::abort();
    }
    return 0;
}
