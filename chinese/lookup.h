// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The Chinese tables as the reading consults them: the year table through
// its query, the lunar month table directly.
#pragma once

#include "reading.h"

#include <memory>

namespace chinese {

class YearQuery;

// The year table and the lunar calendar as the reading consults them. The
// table is read through `table` at each reading: none, before it loads or
// where it failed to, gives "Inconnu".
reading::ChineseLookup lookup(const std::unique_ptr<YearQuery> &table);

} // namespace chinese
