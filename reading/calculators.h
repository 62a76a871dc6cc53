// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The rules behind the sign, birthstone and numerology fields, callable
// without a window; the reading's table of results calls them.
#pragma once

#include <QString>
#include <QStringView>

namespace calc {

// Sign number 1 (Bélier) .. 12 (Poissons), or 0 when the month is outside 1..12.
int zodiacSignNumber(int month, int day);
// Slot 0..11 = sign number 1..12.
const QString &zodiacSignName(int slot);
// Slot 0..3: Feu, Terre, Air, Eau; a sign's slot is (sign number - 1) mod 4.
const QString &zodiacElementName(int slot);

// One of thirteen animals, or "Inconnu" when no date range holds.
QString indianSign(int month, int day);

// Empty for a month outside 1..12.
QString birthStone(int month);

// Digit sum of day, month and year run together, reduced to one digit.
int numerologyNumber(int year, int month, int day);
int reduceDigits(QStringView text);

} // namespace calc
