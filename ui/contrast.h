// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Colours that stay readable on the palette in use: the contrast ratio of
// two colours and a colour moved away from its background in its own hue.
#pragma once

#include <QColor>

namespace contrast {

// The contrast ratio of two colours (WCAG: 1 to 21).
double ratio(const QColor &a, const QColor &b);

// `colour` where it reads at `minimum` against `background`; otherwise the
// same hue and saturation made lighter on a dark background (darker on a
// light one) until it does, or as far as it goes.
QColor readable(const QColor &colour, const QColor &background, double minimum);

// Tooltips' text made to read at 4.5:1 at least on their background (Qt
// 6.4 under Wine draws it grey on white, 2.4:1); again at each change of
// the application's palette.
void keepToolTipsReadable();

} // namespace contrast
