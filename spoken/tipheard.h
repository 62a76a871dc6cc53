// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// How a screen reader hears a result's tooltip, said once for the reading
// that writes it and the field that shows it.
#pragma once

// After the text (why the row says what it does); in place of the text
// (the same in full words, where the row shows it short); or not at all (a
// list for the eye, which would be heard at each visit).
enum class TipHeard { AfterText, InPlaceOfText, Not };
