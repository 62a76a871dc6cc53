// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Row literals and SQL of the Chinese year table.
#include "yeartable.h"

#include <sqlite3.h>

#include <cstring>
#include <iterator>
#include <memory>

namespace chinese {

const char *const CreateTableSql =
    "CREATE TABLE `chinese` (`start` date NOT NULL,`end` date NOT NULL,`element` TEXT NOT NULL,`sign` TEXT NOT NULL)";
const char *const InsertSql = "INSERT INTO `chinese` (`start`, `end`, `element`, `sign`) VALUES (?, ?, ?, ?)";
const char *const SelectSql = "SELECT element, sign FROM chinese WHERE `start` <= ? AND `end` >= ?";

// One row per Chinese year: first day, last day, element, sign. The
// 1925 new year fell on 24 January 1925; two independent lunar calendars
// agree on every new year listed.
const std::array<const char *, RowCount> RowLiterals{
#include "yeartable_rows.inc"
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

namespace {

// Binds the values of a row literal ("'1900-01-31', '1901-02-18', 'Metal',
// 'Rat'": each between its quotes, none holding one) to `insert`; false
// where it does not give its four.
bool bindRow(sqlite3_stmt *insert, const char *row)
{
    int column = 0;
    for (const char *open = std::strchr(row, '\''); open; open = std::strchr(open, '\'')) {
        const char *close = std::strchr(open + 1, '\'');
        if (!close || ++column > 4
            || sqlite3_bind_text(insert, column, open + 1, int(close - open - 1), SQLITE_STATIC) != SQLITE_OK)
            return false;
        open = close + 1;
    }
    return column == 4;
}

} // namespace

void loadYearTable(Database &database)
{
    sqlite3 *db = database.handle();
    exec(db, CreateTableSql);
    exec(db, "BEGIN");
    // One statement, prepared once and bound for each row, in one
    // transaction: a text statement a row, each parsed, was most of the load.
    sqlite3_stmt *prepared = nullptr;
    if (const int rc = sqlite3_prepare_v2(db, InsertSql, -1, &prepared, nullptr); rc != SQLITE_OK)
        throwLoadError(db, rc);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> insert(prepared, &sqlite3_finalize);
    for (const char *row : RowLiterals) {
        if (!bindRow(insert.get(), row))
            throwLoadError(db, SQLITE_MISUSE);
        if (const int rc = sqlite3_step(insert.get()); rc != SQLITE_DONE)
            throwLoadError(db, rc);
        sqlite3_reset(insert.get());
    }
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
