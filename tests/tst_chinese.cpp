// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The Chinese year table: its rows, the lookups through SQLite, and
// agreement between table and rule.
#include "chinese_rows.h"
#include "yeartable.h"

#include <sqlite3.h>
#include <QtTest>

#include <memory>

class TestChinese : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tableInvariants();
    void loadedTable();
    void signs_data();
    void signs();
    void tableAgreesWithRule();
    void unknownKeys();
    void failures();
    void failureTexts_data();
    void failureTexts();

private:
    chinese::Database m_db;
    std::unique_ptr<chinese::YearQuery> m_query;
};


void TestChinese::initTestCase()
{
    m_db.open();
    chinese::loadYearTable(m_db);
    m_query = std::make_unique<chinese::YearQuery>(m_db);
}

void TestChinese::cleanupTestCase()
{
    m_query.reset();
}

void TestChinese::tableInvariants()
{
    const QList<ChineseRow> &rows = chineseRows();
    QCOMPARE(rows.size(), chinese::RowCount);
    QCOMPARE(rows.size(), 200);
    QCOMPARE(QString::fromLatin1(chinese::RowLiterals.front()), QStringLiteral("'1900-01-31', '1901-02-18', 'Metal', 'Rat'"));
    QCOMPARE(QString::fromLatin1(chinese::RowLiterals[119]), QStringLiteral("'2019-02-05', '2020-01-24', 'Earth', 'Boar'"));
    QCOMPARE(QString::fromLatin1(chinese::RowLiterals.back()), QStringLiteral("'2099-01-21', '2100-02-08', 'Earth', 'Sheep'"));
    const QStringList elements{"Metal", "Water", "Wood", "Fire", "Earth"};
    const QStringList signs{"Rat", "Ox", "Tiger", "Rabbit", "Dragon", "Snake", "Horse", "Sheep", "Monkey", "Rooster", "Dog", "Boar"};
    qint64 days = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const ChineseRow &r = rows[i];
        QCOMPARE(r.start.year(), 1900 + i);
        QCOMPARE(r.end.year(), 1901 + i);
        QVERIFY(r.start >= QDate(r.start.year(), 1, 21) && r.start <= QDate(r.start.year(), 2, 20));
        const qint64 length = r.start.daysTo(r.end) + 1;
        QVERIFY2(length >= 353 && length <= 385, r.start.toString(Qt::ISODate).toLatin1());
        if (i > 0)
            QCOMPARE(rows[i - 1].end.addDays(1), r.start);
        QCOMPARE(r.element, elements[(1900 + i) % 10 / 2]);
        QCOMPARE(r.sign, signs[i % 12]);
        days += length;
    }
    QCOMPARE(days, QDate(1900, 1, 31).daysTo(QDate(2100, 2, 8)) + 1);
    QCOMPARE(rows[24].end, QDate(1925, 1, 23));
    QCOMPARE(rows[25].start, QDate(1925, 1, 24));
}

void TestChinese::loadedTable()
{
    sqlite3_stmt *q = nullptr;
    QCOMPARE(sqlite3_prepare_v2(m_db.handle(),
                                "SELECT COUNT(*), MIN(`start`), MAX(`end`), typeof(`start`) FROM chinese", -1, &q,
                                nullptr),
             SQLITE_OK);
    QCOMPARE(sqlite3_step(q), SQLITE_ROW);
    const auto text = [q](int column) { return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(q, column))); };
    QCOMPARE(sqlite3_column_int(q, 0), 200);
    QCOMPARE(text(1), QStringLiteral("1900-01-31"));
    QCOMPARE(text(2), QStringLiteral("2100-02-08"));
    QCOMPARE(text(3), QStringLiteral("text"));
    sqlite3_finalize(q);
    // Autocommit again: END closed the transaction.
    QCOMPARE(sqlite3_get_autocommit(m_db.handle()), 1);
}

void TestChinese::signs_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("element");
    QTest::newRow("1985-03-12") << QDate(1985, 3, 12) << "Buffle" << "Bois";
    QTest::newRow("1984-02-01") << QDate(1984, 2, 1) << "Cochon" << "Eau";
    QTest::newRow("1984-02-02") << QDate(1984, 2, 2) << "Rat" << "Bois";
    QTest::newRow("1966-01-20") << QDate(1966, 1, 20) << "Serpent" << "Bois";
    QTest::newRow("1966-01-21") << QDate(1966, 1, 21) << "Cheval" << "Feu";
    QTest::newRow("1900-01-30 rule") << QDate(1900, 1, 30) << "Cochon" << "Terre";
    QTest::newRow("1900-01-31") << QDate(1900, 1, 31) << "Rat" << "Métal";
    // New years 2020 to 2026: the day before and the day itself.
    QTest::newRow("2020-01-24") << QDate(2020, 1, 24) << "Cochon" << "Terre";
    QTest::newRow("2020-01-25") << QDate(2020, 1, 25) << "Rat" << "Métal";
    QTest::newRow("2021-02-01") << QDate(2021, 2, 1) << "Rat" << "Métal";
    QTest::newRow("2021-02-11") << QDate(2021, 2, 11) << "Rat" << "Métal";
    QTest::newRow("2021-02-12") << QDate(2021, 2, 12) << "Buffle" << "Métal";
    QTest::newRow("2022-01-31") << QDate(2022, 1, 31) << "Buffle" << "Métal";
    QTest::newRow("2022-02-01") << QDate(2022, 2, 1) << "Tigre" << "Eau";
    QTest::newRow("2023-01-21") << QDate(2023, 1, 21) << "Tigre" << "Eau";
    QTest::newRow("2023-01-22") << QDate(2023, 1, 22) << "Chat" << "Eau";
    QTest::newRow("2024-02-05") << QDate(2024, 2, 5) << "Chat" << "Eau";
    QTest::newRow("2024-02-09") << QDate(2024, 2, 9) << "Chat" << "Eau";
    QTest::newRow("2024-02-10") << QDate(2024, 2, 10) << "Dragon" << "Bois";
    QTest::newRow("2025-01-28") << QDate(2025, 1, 28) << "Dragon" << "Bois";
    QTest::newRow("2025-01-29") << QDate(2025, 1, 29) << "Serpent" << "Bois";
    QTest::newRow("2026-02-16") << QDate(2026, 2, 16) << "Serpent" << "Bois";
    QTest::newRow("2026-02-17") << QDate(2026, 2, 17) << "Cheval" << "Feu";
    // The last row, and the rule after it.
    QTest::newRow("2099-01-20") << QDate(2099, 1, 20) << "Cheval" << "Terre";
    QTest::newRow("2099-01-21") << QDate(2099, 1, 21) << "Bouc" << "Terre";
    QTest::newRow("2100-02-08") << QDate(2100, 2, 8) << "Bouc" << "Terre";
    QTest::newRow("2100-02-09 rule") << QDate(2100, 2, 9) << "Singe" << "Métal";
    QTest::newRow("2101-01-15 rule") << QDate(2101, 1, 15) << "Singe" << "Métal";
    QTest::newRow("0001-01-01") << QDate(1, 1, 1) << "Singe" << "Métal";
    QTest::newRow("0001-02-01") << QDate(1, 2, 1) << "Coq" << "Métal";
    QTest::newRow("9999-12-31") << QDate(9999, 12, 31) << "Cochon" << "Terre";
    QTest::newRow("1925-01-23") << QDate(1925, 1, 23) << "Rat" << "Bois";
    QTest::newRow("1925-01-24 new year") << QDate(1925, 1, 24) << "Buffle" << "Bois";
}

void TestChinese::signs()
{
    QFETCH(QDate, date);
    QFETCH(QString, sign);
    QFETCH(QString, element);
    // Twice, with another date between: no stale result.
    for (int i = 0; i < 2; ++i) {
        const chinese::Sign s = chinese::signOf(m_query.get(), date.year(), date.month(), date.day());
        QCOMPARE(s.sign, sign);
        QCOMPARE(s.element, element);
        chinese::signOf(m_query.get(), 1985, 3, 12);
    }
    // Without a table (a failed load) both read "Inconnu".
    const chinese::Sign none = chinese::signOf(nullptr, date.year(), date.month(), date.day());
    QCOMPARE(none.sign, QStringLiteral("Inconnu"));
    QCOMPARE(none.element, QStringLiteral("Inconnu"));
}

void TestChinese::tableAgreesWithRule()
{
    chinese::YearQuery query(m_db);
    for (int year = 1900; year <= 2099; ++year) {
        for (QDate d(year, 3, 1); d.year() == year; d = d.addDays(1)) {
            const auto row = query.find(year, d.month(), d.day());
            QVERIFY(row);
            const chinese::Sign rule = chinese::signByRule(year, d.month());
            if (row->sign != rule.sign || row->element != rule.element)
                QFAIL(qPrintable(d.toString(Qt::ISODate)));
        }
    }
    QVERIFY(!query.find(1900, 1, 30));
    QVERIFY(query.find(2100, 2, 8));
    QVERIFY(!query.find(2100, 2, 9));
}

void TestChinese::unknownKeys()
{
    QCOMPARE(chinese::signNameForKey(QStringLiteral("Cat")), QStringLiteral("Inconnu"));
    QCOMPARE(chinese::signNameForKey(QStringLiteral("rat")), QStringLiteral("Inconnu"));
    QCOMPARE(chinese::elementNameForKey(QStringLiteral("")), QStringLiteral("Inconnu"));
    QCOMPARE(chinese::elementNameForKey(QStringLiteral("Wood")), QStringLiteral("Bois"));
}

void TestChinese::failures()
{
    // A database that cannot open, and a table that does not exist: French
    // words first, SQLite's own once at the end.
    chinese::Database nowhere;
    try {
        nowhere.open("/nonexistent-talvira/years.db");
        QFAIL("opened");
    } catch (const chinese::LoadError &e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("La table des années chinoises n'a pas pu être chargée : "
                                "impossible d'ouvrir la base de données (code SQLite 14)"));
    }
    chinese::Database empty;
    empty.open();
    chinese::YearQuery query(empty);
    try {
        query.find(1990, 7, 15);
        QFAIL("found");
    } catch (const chinese::QueryError &e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("La recherche du signe chinois a échoué : "
                                "erreur SQL ou base de données absente (code SQLite 1)"));
    }
    // A second load on the same database fails at the create statement.
    try {
        chinese::loadYearTable(m_db);
        QFAIL("loaded twice");
    } catch (const chinese::LoadError &e) {
        QVERIFY2(QString::fromUtf8(e.what()).endsWith(QLatin1String("(code SQLite 1)")), e.what());
    }
}

void TestChinese::failureTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("no memory") << SQLITE_NOMEM << "mémoire insuffisante (code SQLite 7)";
    QTest::newRow("cannot open") << SQLITE_CANTOPEN << "impossible d'ouvrir la base de données (code SQLite 14)";
    QTest::newRow("extended code: its primary's words")
        << SQLITE_IOERR_READ << "erreur d'entrée-sortie (code SQLite 266)";
    QTest::newRow("not a database") << SQLITE_NOTADB << "le fichier n'est pas une base de données (code SQLite 26)";
    QTest::newRow("unknown") << 99 << "erreur inconnue (code SQLite 99)";
}

void TestChinese::failureTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(chinese::sqliteFailureText(code), text);
}

QTEST_GUILESS_MAIN(TestChinese)
#include "tst_chinese.moc"
