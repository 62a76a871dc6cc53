// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "lookup.h"
#include "lunarmonths.h"
#include "yeartable.h"

namespace chinese {

// Defined here, where Database and YearQuery are complete types; the header only forward-declares
// them, and unique_ptr needs the full type to delete.
YearTable::YearTable() = default;
YearTable::~YearTable() = default;

void YearTable::load(const char *name)
{
    // The old query goes first: its statement must be finalized before the connection closes, or
    // sqlite3_close refuses with SQLITE_BUSY.
    m_query.reset();
    m_database = std::make_unique<Database>();
    try {
        m_database->open(name);
        loadYearTable(*m_database);
        // Set last, so loaded() is true only once all rows are in.
        m_query = std::make_unique<YearQuery>(*m_database);
    } catch (...) {
        m_database.reset();
        throw;
    }
}

reading::ChineseLookup YearTable::lookup() const
{
    reading::ChineseLookup lookup;
    // Reads m_query at each call, so a lookup made before load() sees the table afterwards.
    lookup.signOf = [this](const CivilDate &date) { return signOf(m_query.get(), date.year, date.month, date.day); };
    lookup.signNames = &allSignNames;
    lookup.elementNames = &allElementNames;
    lookup.lunarDayOf = &lunarDayOf;
    lookup.lunarAnniversary = &lunarAnniversary;
    lookup.lunarRange = QString::asprintf("Le calendrier lunaire n'est connu ici que du %02d/%02d/%04d au %02d/%02d/%04d.",
                                          LunarFirst.day, LunarFirst.month, LunarFirst.year, LunarLast.day,
                                          LunarLast.month, LunarLast.year);
    lookup.lunarOutside = QString::asprintf("hors calendrier (%d–%d)", LunarFirst.year, LunarLast.year);
    return lookup;
}

} // namespace chinese
