// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The Chinese tables as the reading consults them: the year table through
// its query, the lunar month table directly.
#pragma once

#include "reading.h"

#include <memory>

namespace chinese {

class Database;
class YearQuery;

// The year table in a private database of its own: the connection, the
// load and the query belong together, and go in that order's reverse.
class YearTable {
public:
    YearTable();
    ~YearTable();
    YearTable(const YearTable &) = delete;
    YearTable &operator=(const YearTable &) = delete;

    // Opens `name` (":memory:", a private database) and loads the rows.
    // Throws LoadError; the table is then as if never loaded.
    void load(const char *name = ":memory:");
    bool loaded() const { return m_query != nullptr; }

    // The year table and the lunar calendar as the reading consults them,
    // through this table (which outlives the lookup): before it loads or
    // where it failed to, the sign is "Inconnu".
    reading::ChineseLookup lookup() const;

private:
    std::unique_ptr<Database> m_database;
    std::unique_ptr<YearQuery> m_query;
};

} // namespace chinese
