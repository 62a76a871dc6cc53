// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// With a database that cannot open: one error box at start-up, "Inconnu"
// in the Chinese fields, and age counts that keep moving.
#include "helpers.h"
#include "errorbox.h"


class TestChineseFailure : public QObject {
    Q_OBJECT
private slots:
    void missingDriver();
};

void TestChineseFailure::missingDriver()
{
    QStringList boxes;
    errorbox::setHandler([&boxes](const QString &text) { boxes << text; });

    auto now = std::make_shared<moments::Moment>(moments::MomentAt(2025, 12, 9, 6, 0, 0, 0));
    TMainForm::Environment env;
    env.platform = Platform::Linux;
    env.now = [now] { return *now; };
    env.database = "/nonexistent-talvira/years.db";
    auto form = std::make_unique<TMainForm>(env);
    QVERIFY(!form->chineseTableLoaded());
    QCOMPARE(boxes.size(), 1);
    // In French to the end, SQLite's code for a bug report.
    QCOMPARE(boxes[0], QStringLiteral("La table des années chinoises n'a pas pu être chargée : "
                                      "impossible d'ouvrir la base de données (code SQLite 14)"));
    QCOMPARE(field(form.get(), "lblChineseSign"), QStringLiteral("Inconnu"));
    QCOMPARE(field(form.get(), "lblChineseElement"), QStringLiteral("Inconnu"));

    const qint64 before = field(form.get(), "lblSecond").toLongLong();
    for (int i = 1; i <= 3; ++i) {
        *now = *now + 1000; // a second on
        form->onTick();
        QCOMPARE(field(form.get(), "lblSecond").toLongLong(), before + i);
    }
    QCOMPARE(boxes.size(), 1);
    QVERIFY(!field(form.get(), "lblSign").isEmpty());
}

QTEST_MAIN(TestChineseFailure)
#include "tst_chinese_failure.moc"
