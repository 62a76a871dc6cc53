// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// The twelve sign icons, each found by its index and its sign's name.
#include "signicons.h"

#include <QGuiApplication>
#include <QtTest>

// Runs one check per row of a table of expected names against the image list that a
// TDataModuleResource supplies, then tries a list made on its own outside its range. Qt Test pairs
// byIndex with byIndex_data by name, so the two must be renamed together.
class TestSignIcons : public QObject {
    Q_OBJECT
private slots:
    void byIndex_data();
    void byIndex();
    void outsideIndexes();
};

void TestSignIcons::byIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    // The order matters: a name's position is the index it is expected at, so row 3 wants
    // "Cancer".
    const char *const names[] = {"Bélier", "Taureau", "Gémeaux", "Cancer", "Lion", "Vierge",
                                 "Balance", "Scorpion", "Sagittaire", "Capricorne", "Verseau", "Poissons"};
    for (int i = 0; i < 12; ++i)
        QTest::addRow("%d %s", i, names[i]) << i << QString::fromUtf8(names[i]);
}

void TestSignIcons::byIndex()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    TDataModuleResource module;
    TImageList *list = module.ImageListSign;
    QCOMPARE(list->count(), 12);
    QCOMPARE(list->name(index), name);
    const QIcon icon = list->icon(index);
    QVERIFY(!icon.isNull());
    // Both sizes are stored pictures, the accented names included.
    QCOMPARE(icon.pixmap(QSize(16, 16), 1.0).size(), QSize(16, 16));
    // QIcon doesn't enlarge a stored picture, so 32x32 here needs the larger one.
    QCOMPARE(icon.pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32));
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
}

void TestSignIcons::outsideIndexes()
{
    TImageList list;
    QVERIFY(list.icon(-1).isNull());
    QVERIFY(list.icon(12).isNull());
}

QTEST_MAIN(TestSignIcons)
#include "tst_signicons.moc"
