// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The table of Chinese years 1900-2099: its rows, its load into a private
// in-memory SQLite database, and the French names of its keys.
#pragma once

#include "reading.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace chinese {

constexpr int RowCount = 200;
extern const std::array<const char *, RowCount> RowLiterals;

extern const char *const CreateTableSql;
extern const char *const InsertSql; // its four values bound, as a row literal gives them
extern const char *const SelectSql; // two placeholders: the date, twice

// Failures of the table, worded in French, SQLite's result code at the end.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class QueryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A SQLite result code in French words, with its number.
QString sqliteFailureText(int code);

// One SQLite connection, closed (and an in-memory database discarded) with it.
class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens `name`; ":memory:" is a private database of its own, empty at
    // every opening. Throws LoadError.
    void open(const char *name = ":memory:");
    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
};

// Runs the create statement, BEGIN, one insert per row and END on the
// opened `db`. Throws LoadError on a failure.
void loadYearTable(Database &db);

using Sign = reading::ChineseSign;

// Every French name a sign or an element can read as, "Inconnu" included.
QStringList allSignNames();
QStringList allElementNames();

// French name of a stored key, or "Inconnu" for a key not in the tables.
QString signNameForKey(const QString &key);
QString elementNameForKey(const QString &key);

// The arithmetic rule used outside the table's range: January counts
// with the year before.
Sign signByRule(int year, int month);

// The sign of a birth date: the table's row that holds it, else the rule;
// "Inconnu" for both without a table (its load failed). Throws QueryError.
class YearQuery;
Sign signOf(YearQuery *table, int year, int month, int day);

// 'YYYY-MM-DD', the form the table's dates are stored in.
QString isoDateText(int year, int month, int day);

// One prepared select, run afresh for every date.
class YearQuery {
public:
    explicit YearQuery(Database &db);
    ~YearQuery();
    YearQuery(const YearQuery &) = delete;
    YearQuery &operator=(const YearQuery &) = delete;

    // The row holding the date, or nothing when no row does.
    // Throws QueryError when the statement fails.
    std::optional<Sign> find(int year, int month, int day);

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace chinese
