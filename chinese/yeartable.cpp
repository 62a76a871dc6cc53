// Row literals and SQL of the Chinese year table.
#include "yeartable.h"

#include <sqlite3.h>

#include <iterator>

namespace chinese {

const char *const CreateTableSql =
    "CREATE TABLE `chinese` (`start` date NOT NULL,`end` date NOT NULL,`element` TEXT NOT NULL,`sign` TEXT NOT NULL)";
const char *const InsertSql = "INSERT INTO `chinese` (`start`, `end`, `element`, `sign`) VALUES (%1)";
const char *const SelectSql = "SELECT element, sign FROM chinese WHERE `start` <= ? AND `end` >= ?";

// One row per Chinese year: first day, last day, element, sign.
// The 1925 new year fell on 24 January 1925. Made by tools/chinese-years.py;
// two independent lunar calendars agree on every new year listed.
const std::array<const char *, RowCount> RowLiterals{
    "'1900-01-31', '1901-02-18', 'Metal', 'Rat'",
    "'1901-02-19', '1902-02-07', 'Metal', 'Ox'",
    "'1902-02-08', '1903-01-28', 'Water', 'Tiger'",
    "'1903-01-29', '1904-02-15', 'Water', 'Rabbit'",
    "'1904-02-16', '1905-02-03', 'Wood', 'Dragon'",
    "'1905-02-04', '1906-01-24', 'Wood', 'Snake'",
    "'1906-01-25', '1907-02-12', 'Fire', 'Horse'",
    "'1907-02-13', '1908-02-01', 'Fire', 'Sheep'",
    "'1908-02-02', '1909-01-21', 'Earth', 'Monkey'",
    "'1909-01-22', '1910-02-09', 'Earth', 'Rooster'",
    "'1910-02-10', '1911-01-29', 'Metal', 'Dog'",
    "'1911-01-30', '1912-02-17', 'Metal', 'Boar'",
    "'1912-02-18', '1913-02-05', 'Water', 'Rat'",
    "'1913-02-06', '1914-01-25', 'Water', 'Ox'",
    "'1914-01-26', '1915-02-13', 'Wood', 'Tiger'",
    "'1915-02-14', '1916-02-02', 'Wood', 'Rabbit'",
    "'1916-02-03', '1917-01-22', 'Fire', 'Dragon'",
    "'1917-01-23', '1918-02-10', 'Fire', 'Snake'",
    "'1918-02-11', '1919-01-31', 'Earth', 'Horse'",
    "'1919-02-01', '1920-02-19', 'Earth', 'Sheep'",
    "'1920-02-20', '1921-02-07', 'Metal', 'Monkey'",
    "'1921-02-08', '1922-01-27', 'Metal', 'Rooster'",
    "'1922-01-28', '1923-02-15', 'Water', 'Dog'",
    "'1923-02-16', '1924-02-04', 'Water', 'Boar'",
    "'1924-02-05', '1925-01-23', 'Wood', 'Rat'",
    "'1925-01-24', '1926-02-12', 'Wood', 'Ox'",
    "'1926-02-13', '1927-02-01', 'Fire', 'Tiger'",
    "'1927-02-02', '1928-01-22', 'Fire', 'Rabbit'",
    "'1928-01-23', '1929-02-09', 'Earth', 'Dragon'",
    "'1929-02-10', '1930-01-29', 'Earth', 'Snake'",
    "'1930-01-30', '1931-02-16', 'Metal', 'Horse'",
    "'1931-02-17', '1932-02-05', 'Metal', 'Sheep'",
    "'1932-02-06', '1933-01-25', 'Water', 'Monkey'",
    "'1933-01-26', '1934-02-13', 'Water', 'Rooster'",
    "'1934-02-14', '1935-02-03', 'Wood', 'Dog'",
    "'1935-02-04', '1936-01-23', 'Wood', 'Boar'",
    "'1936-01-24', '1937-02-10', 'Fire', 'Rat'",
    "'1937-02-11', '1938-01-30', 'Fire', 'Ox'",
    "'1938-01-31', '1939-02-18', 'Earth', 'Tiger'",
    "'1939-02-19', '1940-02-07', 'Earth', 'Rabbit'",
    "'1940-02-08', '1941-01-26', 'Metal', 'Dragon'",
    "'1941-01-27', '1942-02-14', 'Metal', 'Snake'",
    "'1942-02-15', '1943-02-04', 'Water', 'Horse'",
    "'1943-02-05', '1944-01-24', 'Water', 'Sheep'",
    "'1944-01-25', '1945-02-12', 'Wood', 'Monkey'",
    "'1945-02-13', '1946-02-01', 'Wood', 'Rooster'",
    "'1946-02-02', '1947-01-21', 'Fire', 'Dog'",
    "'1947-01-22', '1948-02-09', 'Fire', 'Boar'",
    "'1948-02-10', '1949-01-28', 'Earth', 'Rat'",
    "'1949-01-29', '1950-02-16', 'Earth', 'Ox'",
    "'1950-02-17', '1951-02-05', 'Metal', 'Tiger'",
    "'1951-02-06', '1952-01-26', 'Metal', 'Rabbit'",
    "'1952-01-27', '1953-02-13', 'Water', 'Dragon'",
    "'1953-02-14', '1954-02-02', 'Water', 'Snake'",
    "'1954-02-03', '1955-01-23', 'Wood', 'Horse'",
    "'1955-01-24', '1956-02-11', 'Wood', 'Sheep'",
    "'1956-02-12', '1957-01-30', 'Fire', 'Monkey'",
    "'1957-01-31', '1958-02-17', 'Fire', 'Rooster'",
    "'1958-02-18', '1959-02-07', 'Earth', 'Dog'",
    "'1959-02-08', '1960-01-27', 'Earth', 'Boar'",
    "'1960-01-28', '1961-02-14', 'Metal', 'Rat'",
    "'1961-02-15', '1962-02-04', 'Metal', 'Ox'",
    "'1962-02-05', '1963-01-24', 'Water', 'Tiger'",
    "'1963-01-25', '1964-02-12', 'Water', 'Rabbit'",
    "'1964-02-13', '1965-02-01', 'Wood', 'Dragon'",
    "'1965-02-02', '1966-01-20', 'Wood', 'Snake'",
    "'1966-01-21', '1967-02-08', 'Fire', 'Horse'",
    "'1967-02-09', '1968-01-29', 'Fire', 'Sheep'",
    "'1968-01-30', '1969-02-16', 'Earth', 'Monkey'",
    "'1969-02-17', '1970-02-05', 'Earth', 'Rooster'",
    "'1970-02-06', '1971-01-26', 'Metal', 'Dog'",
    "'1971-01-27', '1972-02-14', 'Metal', 'Boar'",
    "'1972-02-15', '1973-02-02', 'Water', 'Rat'",
    "'1973-02-03', '1974-01-22', 'Water', 'Ox'",
    "'1974-01-23', '1975-02-10', 'Wood', 'Tiger'",
    "'1975-02-11', '1976-01-30', 'Wood', 'Rabbit'",
    "'1976-01-31', '1977-02-17', 'Fire', 'Dragon'",
    "'1977-02-18', '1978-02-06', 'Fire', 'Snake'",
    "'1978-02-07', '1979-01-27', 'Earth', 'Horse'",
    "'1979-01-28', '1980-02-15', 'Earth', 'Sheep'",
    "'1980-02-16', '1981-02-04', 'Metal', 'Monkey'",
    "'1981-02-05', '1982-01-24', 'Metal', 'Rooster'",
    "'1982-01-25', '1983-02-12', 'Water', 'Dog'",
    "'1983-02-13', '1984-02-01', 'Water', 'Boar'",
    "'1984-02-02', '1985-02-19', 'Wood', 'Rat'",
    "'1985-02-20', '1986-02-08', 'Wood', 'Ox'",
    "'1986-02-09', '1987-01-28', 'Fire', 'Tiger'",
    "'1987-01-29', '1988-02-16', 'Fire', 'Rabbit'",
    "'1988-02-17', '1989-02-05', 'Earth', 'Dragon'",
    "'1989-02-06', '1990-01-26', 'Earth', 'Snake'",
    "'1990-01-27', '1991-02-14', 'Metal', 'Horse'",
    "'1991-02-15', '1992-02-03', 'Metal', 'Sheep'",
    "'1992-02-04', '1993-01-22', 'Water', 'Monkey'",
    "'1993-01-23', '1994-02-09', 'Water', 'Rooster'",
    "'1994-02-10', '1995-01-30', 'Wood', 'Dog'",
    "'1995-01-31', '1996-02-18', 'Wood', 'Boar'",
    "'1996-02-19', '1997-02-06', 'Fire', 'Rat'",
    "'1997-02-07', '1998-01-27', 'Fire', 'Ox'",
    "'1998-01-28', '1999-02-15', 'Earth', 'Tiger'",
    "'1999-02-16', '2000-02-04', 'Earth', 'Rabbit'",
    "'2000-02-05', '2001-01-23', 'Metal', 'Dragon'",
    "'2001-01-24', '2002-02-11', 'Metal', 'Snake'",
    "'2002-02-12', '2003-01-31', 'Water', 'Horse'",
    "'2003-02-01', '2004-01-21', 'Water', 'Sheep'",
    "'2004-01-22', '2005-02-08', 'Wood', 'Monkey'",
    "'2005-02-09', '2006-01-28', 'Wood', 'Rooster'",
    "'2006-01-29', '2007-02-17', 'Fire', 'Dog'",
    "'2007-02-18', '2008-02-06', 'Fire', 'Boar'",
    "'2008-02-07', '2009-01-25', 'Earth', 'Rat'",
    "'2009-01-26', '2010-02-13', 'Earth', 'Ox'",
    "'2010-02-14', '2011-02-02', 'Metal', 'Tiger'",
    "'2011-02-03', '2012-01-22', 'Metal', 'Rabbit'",
    "'2012-01-23', '2013-02-09', 'Water', 'Dragon'",
    "'2013-02-10', '2014-01-30', 'Water', 'Snake'",
    "'2014-01-31', '2015-02-18', 'Wood', 'Horse'",
    "'2015-02-19', '2016-02-07', 'Wood', 'Sheep'",
    "'2016-02-08', '2017-01-27', 'Fire', 'Monkey'",
    "'2017-01-28', '2018-02-15', 'Fire', 'Rooster'",
    "'2018-02-16', '2019-02-04', 'Earth', 'Dog'",
    "'2019-02-05', '2020-01-24', 'Earth', 'Boar'",
    "'2020-01-25', '2021-02-11', 'Metal', 'Rat'",
    "'2021-02-12', '2022-01-31', 'Metal', 'Ox'",
    "'2022-02-01', '2023-01-21', 'Water', 'Tiger'",
    "'2023-01-22', '2024-02-09', 'Water', 'Rabbit'",
    "'2024-02-10', '2025-01-28', 'Wood', 'Dragon'",
    "'2025-01-29', '2026-02-16', 'Wood', 'Snake'",
    "'2026-02-17', '2027-02-05', 'Fire', 'Horse'",
    "'2027-02-06', '2028-01-25', 'Fire', 'Sheep'",
    "'2028-01-26', '2029-02-12', 'Earth', 'Monkey'",
    "'2029-02-13', '2030-02-02', 'Earth', 'Rooster'",
    "'2030-02-03', '2031-01-22', 'Metal', 'Dog'",
    "'2031-01-23', '2032-02-10', 'Metal', 'Boar'",
    "'2032-02-11', '2033-01-30', 'Water', 'Rat'",
    "'2033-01-31', '2034-02-18', 'Water', 'Ox'",
    "'2034-02-19', '2035-02-07', 'Wood', 'Tiger'",
    "'2035-02-08', '2036-01-27', 'Wood', 'Rabbit'",
    "'2036-01-28', '2037-02-14', 'Fire', 'Dragon'",
    "'2037-02-15', '2038-02-03', 'Fire', 'Snake'",
    "'2038-02-04', '2039-01-23', 'Earth', 'Horse'",
    "'2039-01-24', '2040-02-11', 'Earth', 'Sheep'",
    "'2040-02-12', '2041-01-31', 'Metal', 'Monkey'",
    "'2041-02-01', '2042-01-21', 'Metal', 'Rooster'",
    "'2042-01-22', '2043-02-09', 'Water', 'Dog'",
    "'2043-02-10', '2044-01-29', 'Water', 'Boar'",
    "'2044-01-30', '2045-02-16', 'Wood', 'Rat'",
    "'2045-02-17', '2046-02-05', 'Wood', 'Ox'",
    "'2046-02-06', '2047-01-25', 'Fire', 'Tiger'",
    "'2047-01-26', '2048-02-13', 'Fire', 'Rabbit'",
    "'2048-02-14', '2049-02-01', 'Earth', 'Dragon'",
    "'2049-02-02', '2050-01-22', 'Earth', 'Snake'",
    "'2050-01-23', '2051-02-10', 'Metal', 'Horse'",
    "'2051-02-11', '2052-01-31', 'Metal', 'Sheep'",
    "'2052-02-01', '2053-02-18', 'Water', 'Monkey'",
    "'2053-02-19', '2054-02-07', 'Water', 'Rooster'",
    "'2054-02-08', '2055-01-27', 'Wood', 'Dog'",
    "'2055-01-28', '2056-02-14', 'Wood', 'Boar'",
    "'2056-02-15', '2057-02-03', 'Fire', 'Rat'",
    "'2057-02-04', '2058-01-23', 'Fire', 'Ox'",
    "'2058-01-24', '2059-02-11', 'Earth', 'Tiger'",
    "'2059-02-12', '2060-02-01', 'Earth', 'Rabbit'",
    "'2060-02-02', '2061-01-20', 'Metal', 'Dragon'",
    "'2061-01-21', '2062-02-08', 'Metal', 'Snake'",
    "'2062-02-09', '2063-01-28', 'Water', 'Horse'",
    "'2063-01-29', '2064-02-16', 'Water', 'Sheep'",
    "'2064-02-17', '2065-02-04', 'Wood', 'Monkey'",
    "'2065-02-05', '2066-01-25', 'Wood', 'Rooster'",
    "'2066-01-26', '2067-02-13', 'Fire', 'Dog'",
    "'2067-02-14', '2068-02-02', 'Fire', 'Boar'",
    "'2068-02-03', '2069-01-22', 'Earth', 'Rat'",
    "'2069-01-23', '2070-02-10', 'Earth', 'Ox'",
    "'2070-02-11', '2071-01-30', 'Metal', 'Tiger'",
    "'2071-01-31', '2072-02-18', 'Metal', 'Rabbit'",
    "'2072-02-19', '2073-02-06', 'Water', 'Dragon'",
    "'2073-02-07', '2074-01-26', 'Water', 'Snake'",
    "'2074-01-27', '2075-02-14', 'Wood', 'Horse'",
    "'2075-02-15', '2076-02-04', 'Wood', 'Sheep'",
    "'2076-02-05', '2077-01-23', 'Fire', 'Monkey'",
    "'2077-01-24', '2078-02-11', 'Fire', 'Rooster'",
    "'2078-02-12', '2079-02-01', 'Earth', 'Dog'",
    "'2079-02-02', '2080-01-21', 'Earth', 'Boar'",
    "'2080-01-22', '2081-02-08', 'Metal', 'Rat'",
    "'2081-02-09', '2082-01-28', 'Metal', 'Ox'",
    "'2082-01-29', '2083-02-16', 'Water', 'Tiger'",
    "'2083-02-17', '2084-02-05', 'Water', 'Rabbit'",
    "'2084-02-06', '2085-01-25', 'Wood', 'Dragon'",
    "'2085-01-26', '2086-02-13', 'Wood', 'Snake'",
    "'2086-02-14', '2087-02-02', 'Fire', 'Horse'",
    "'2087-02-03', '2088-01-23', 'Fire', 'Sheep'",
    "'2088-01-24', '2089-02-09', 'Earth', 'Monkey'",
    "'2089-02-10', '2090-01-29', 'Earth', 'Rooster'",
    "'2090-01-30', '2091-02-17', 'Metal', 'Dog'",
    "'2091-02-18', '2092-02-06', 'Metal', 'Boar'",
    "'2092-02-07', '2093-01-26', 'Water', 'Rat'",
    "'2093-01-27', '2094-02-14', 'Water', 'Ox'",
    "'2094-02-15', '2095-02-04', 'Wood', 'Tiger'",
    "'2095-02-05', '2096-01-24', 'Wood', 'Rabbit'",
    "'2096-01-25', '2097-02-11', 'Fire', 'Dragon'",
    "'2097-02-12', '2098-01-31', 'Fire', 'Snake'",
    "'2098-02-01', '2099-01-20', 'Earth', 'Horse'",
    "'2099-01-21', '2100-02-08', 'Earth', 'Sheep'",
};

namespace {

struct KeyName {
    const char16_t *key;
    const char16_t *name;
};

// Slot k is also the Gregorian year mod 12 of the rule.
constexpr KeyName signTable[12] = {
    {u"Monkey", u"Singe"},  {u"Rooster", u"Coq"},   {u"Dog", u"Chien"},     {u"Boar", u"Cochon"},
    {u"Rat", u"Rat"},       {u"Ox", u"Buffle"},     {u"Tiger", u"Tigre"},   {u"Rabbit", u"Chat"},
    {u"Dragon", u"Dragon"}, {u"Snake", u"Serpent"}, {u"Horse", u"Cheval"}, {u"Sheep", u"Bouc"},
};
// Slot k covers year mod 10 = 2k and 2k + 1.
constexpr KeyName elementTable[5] = {
    {u"Metal", u"Métal"}, {u"Water", u"Eau"}, {u"Wood", u"Bois"}, {u"Fire", u"Feu"}, {u"Earth", u"Terre"},
};

template <std::size_t N>
QString nameForKey(const KeyName (&table)[N], const QString &key)
{
    for (const KeyName &kn : table) {
        if (key == QStringView(kn.key))
            return QString::fromUtf16(kn.name);
    }
    return QStringLiteral("Inconnu");
}

} // namespace

QString sqliteFailureText(int code)
{
    // SQLite words its failures in English: ours say the same in French,
    // from the primary result code, with its number for a bug report.
    static const char16_t *const words[] = {
        u"aucune erreur",                                   // 0 SQLITE_OK
        u"erreur SQL ou base de données absente",           // 1 SQLITE_ERROR
        u"erreur interne de SQLite",                        // 2 SQLITE_INTERNAL
        u"accès refusé",                                    // 3 SQLITE_PERM
        u"opération abandonnée",                            // 4 SQLITE_ABORT
        u"base de données occupée",                         // 5 SQLITE_BUSY
        u"table verrouillée",                               // 6 SQLITE_LOCKED
        u"mémoire insuffisante",                            // 7 SQLITE_NOMEM
        u"base de données en lecture seule",                // 8 SQLITE_READONLY
        u"opération interrompue",                           // 9 SQLITE_INTERRUPT
        u"erreur d'entrée-sortie",                          // 10 SQLITE_IOERR
        u"base de données corrompue",                       // 11 SQLITE_CORRUPT
        u"opération inconnue",                              // 12 SQLITE_NOTFOUND
        u"base de données ou disque plein",                 // 13 SQLITE_FULL
        u"impossible d'ouvrir la base de données",          // 14 SQLITE_CANTOPEN
        u"erreur du protocole de verrouillage",             // 15 SQLITE_PROTOCOL
        u"erreur interne de SQLite",                        // 16 SQLITE_EMPTY
        u"le schéma de la base de données a changé",        // 17 SQLITE_SCHEMA
        u"chaîne ou objet trop grand",                      // 18 SQLITE_TOOBIG
        u"contrainte non respectée",                        // 19 SQLITE_CONSTRAINT
        u"type de donnée inattendu",                        // 20 SQLITE_MISMATCH
        u"bibliothèque mal employée",                       // 21 SQLITE_MISUSE
        u"grands fichiers non pris en charge",              // 22 SQLITE_NOLFS
        u"autorisation refusée",                            // 23 SQLITE_AUTH
        u"erreur de format",                                // 24 SQLITE_FORMAT
        u"paramètre hors limites",                          // 25 SQLITE_RANGE
        u"le fichier n'est pas une base de données",        // 26 SQLITE_NOTADB
    };
    const int primary = code & 0xff;
    const QString what = primary >= 0 && primary < static_cast<int>(std::size(words))
        ? QString::fromUtf16(words[primary])
        : QStringLiteral("erreur inconnue");
    return QStringLiteral("%1 (code SQLite %2)").arg(what).arg(code);
}

namespace {

// The French words for the last failure on `db` (none: it could not be
// allocated), after ours.
QString detail(sqlite3 *db, int code = 0)
{
    if (!db)
        return sqliteFailureText(SQLITE_NOMEM);
    return sqliteFailureText(code ? code : sqlite3_extended_errcode(db));
}

[[noreturn]] void throwLoadError(sqlite3 *db, int code = 0)
{
    throw LoadError(QStringLiteral("La table des années chinoises n'a pas pu être chargée : %1")
                        .arg(detail(db, code)).toStdString());
}

[[noreturn]] void throwQueryError(sqlite3 *db)
{
    throw QueryError(QStringLiteral("La recherche du signe chinois a échoué : %1")
                         .arg(detail(db)).toStdString());
}

void exec(sqlite3 *db, const QByteArray &sql)
{
    if (const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
        throwLoadError(db, rc);
}

QString columnText(sqlite3_stmt *statement, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

} // namespace

Database::~Database()
{
    sqlite3_close(m_db);
}

void Database::open(const char *name)
{
    sqlite3_close(m_db);
    m_db = nullptr;
    // One small table and one statement at a time: SQLite's per-connection
    // allocation cache (about 120 KiB) would outweigh the table itself. A
    // process-wide setting, taken before SQLite's first use (later it is
    // refused, harmlessly).
    [[maybe_unused]] static const int noLookaside = sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 0, 0);
    const int rc = sqlite3_open_v2(name, &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        throwLoadError(m_db, rc);
}

void loadYearTable(Database &database)
{
    sqlite3 *db = database.handle();
    exec(db, CreateTableSql);
    exec(db, "BEGIN");
    const QString insert = QString::fromLatin1(InsertSql);
    for (const char *row : RowLiterals)
        exec(db, insert.arg(QLatin1String(row)).toUtf8());
    exec(db, "END");
}

QStringList allSignNames()
{
    QStringList names{QStringLiteral("Inconnu")};
    for (const KeyName &kn : signTable)
        names << QString::fromUtf16(kn.name);
    return names;
}

QStringList allElementNames()
{
    QStringList names{QStringLiteral("Inconnu")};
    for (const KeyName &kn : elementTable)
        names << QString::fromUtf16(kn.name);
    return names;
}

QString signNameForKey(const QString &key) { return nameForKey(signTable, key); }
QString elementNameForKey(const QString &key) { return nameForKey(elementTable, key); }

Sign signByRule(int year, int month)
{
    const int y = month == 1 ? year - 1 : year;
    // Floor remainders keep a year before 1 (never passed) off negative slots.
    const int s = ((y % 12) + 12) % 12;
    const int e = ((y % 10) + 10) % 10;
    return {QString::fromUtf16(signTable[s].name), QString::fromUtf16(elementTable[e / 2].name)};
}

Sign signOf(YearQuery *table, int year, int month, int day)
{
    if (!table)
        return {QStringLiteral("Inconnu"), QStringLiteral("Inconnu")};
    if (std::optional<Sign> row = table->find(year, month, day))
        return *row;
    return signByRule(year, month);
}

QString isoDateText(int year, int month, int day)
{
    return QStringLiteral("%1-%2-%3")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

YearQuery::YearQuery(Database &db)
    : m_db(db.handle())
{
}

YearQuery::~YearQuery()
{
    sqlite3_finalize(m_statement);
}

std::optional<Sign> YearQuery::find(int year, int month, int day)
{
    if (!m_statement && sqlite3_prepare_v2(m_db, SelectSql, -1, &m_statement, nullptr) != SQLITE_OK)
        throwQueryError(m_db);
    const QByteArray date = isoDateText(year, month, day).toLatin1();
    sqlite3_reset(m_statement);
    // Bound as text, so SQLite compares it with the stored dates as text.
    if (sqlite3_bind_text(m_statement, 1, date.constData(), int(date.size()), SQLITE_TRANSIENT) != SQLITE_OK
        || sqlite3_bind_text(m_statement, 2, date.constData(), int(date.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        throwQueryError(m_db);
    std::optional<Sign> result;
    switch (sqlite3_step(m_statement)) {
    case SQLITE_ROW:
        result = Sign{signNameForKey(columnText(m_statement, 1)), elementNameForKey(columnText(m_statement, 0))};
        break;
    case SQLITE_DONE:
        break;
    default:
        throwQueryError(m_db);
    }
    sqlite3_reset(m_statement);
    return result;
}

} // namespace chinese
