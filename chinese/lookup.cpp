// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

#include "lookup.h"
#include "lunarmonths.h"
#include "yeartable.h"

namespace chinese {

reading::ChineseLookup lookup(const std::unique_ptr<YearQuery> &table)
{
    reading::ChineseLookup lookup;
    // Captures the caller's pointer by reference, so that pointer must outlive the returned lookup
    // and every copy of it. A table put there later is found without building the lookup again.
    lookup.signOf = [&table](const CivilDate &date) { return signOf(table.get(), date.year, date.month, date.day); };
    lookup.signNames = &allSignNames;
    lookup.elementNames = &allElementNames;
    lookup.lunarDayOf = &lunarDayOf;
    lookup.lunarAnniversary = &lunarAnniversary;
    // Both texts take their bounds from LunarFirst and LunarLast, so they follow the constants;
    // this one gives full dates, the next just the years.
    lookup.lunarRange = QString::asprintf("Le calendrier lunaire n'est connu ici que du %02d/%02d/%04d au %02d/%02d/%04d.",
                                          LunarFirst.day, LunarFirst.month, LunarFirst.year, LunarLast.day,
                                          LunarLast.month, LunarLast.year);
    lookup.lunarOutside = QString::asprintf("hors calendrier (%d–%d)", LunarFirst.year, LunarLast.year);
    return lookup;
}

} // namespace chinese
