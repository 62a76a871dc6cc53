// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The Chinese tables as the reading consults them: the year table through
// its query, the lunar month table directly.
#pragma once

#include "reading.h"

#include <memory>

namespace chinese { class YearQuery; }

// `query` is read at each lookup: empty, every sign is "Inconnu".
reading::ChineseLookup chineseLookup(const std::unique_ptr<chinese::YearQuery> &query);
