// Page Down and Page Up on the digit grids of the memorization and recall
// windows, at the standard and at the smallest screen: every step shows a
// whole page of the matrix, starting on its page row, whatever the table's
// height rounds to in whole pixels.

#include "DigitsTestSupport.h"

using namespace tav;
using namespace tav::test;

class TestDigitsPaging : public QObject {
    Q_OBJECT
private slots:
    void pageKeys_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("recall");
        QTest::addColumn<QList<int>>("tops"); // TopRow after each of three Page Downs, then three Page Ups

        const QList<int> withHeader{27, 53, 79, 53, 27, 1};
        const QList<int> withoutHeader{26, 52, 78, 52, 26, 0};
        // Recall without the header row: the cursor follows each page into
        // the continuation of a group that overflowed the last digit row of
        // the page before; marking that group brings its first row and the
        // row above it into view, two rows above the page row.
        const QList<int> recallWithoutHeader{24, 50, 76, 50, 24, 0};
        for (const QSize screen : {QSize(1280, 800), QSize(1024, 768)}) {
            for (const int category : {int(NumbersMarathon), int(BinaryDigits)}) {
                const QString name = QStringLiteral("%1x%2 %3 ")
                                         .arg(screen.width())
                                         .arg(screen.height())
                                         .arg(category == NumbersMarathon ? "N" : "B");
                QTest::newRow(qPrintable(name + "memorization, header"))
                    << screen << category << true << false << withHeader;
                QTest::newRow(qPrintable(name + "memorization, no header"))
                    << screen << category << false << false << withoutHeader;
                QTest::newRow(qPrintable(name + "recall, header")) << screen << category << true << true << withHeader;
                QTest::newRow(qPrintable(name + "recall, no header"))
                    << screen << category << false << true << recallWithoutHeader;
            }
        }
    }
    void pageKeys()
    {
        QFETCH(QSize, screen);
        QFETCH(int, category);
        QFETCH(bool, header);
        QFETCH(bool, recall);
        QFETCH(QList<int>, tops);
        DigitRun run(category, 11, screen);
        // Groups three (Binary Digits four) digits wide do not divide a row:
        // the last one ends in its row (header row of column groups) or
        // overflows into the next row (no header row).
        const DigitChoices choices{category == NumbersMarathon ? 3 : 4, header ? 1 : 2, 1};
        QPointer<digits::DigitStageWindow> w;
        if (recall)
            w = run.recall(choices);
        else
            w = run.memorization(choices);
        QVERIFY(w);
        CellGrid *g = control<CellGrid>(w, recall ? "gCevap" : "gSoru");
        QCOMPARE(g->fixedRows(), header ? 1 : 0);
        QCOMPARE(g->topRow(), g->fixedRows());

        QList<int> seen;
        for (const Qt::Key k : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp,
                                Qt::Key_PageUp}) {
            typeKey(g, k);
            QVERIFY(w);
            seen << g->topRow();
        }
        QCOMPARE(seen, tops);
        // Paging moves the view, not the memorized group.
        if (!recall)
            QCOMPARE(w->currentGroup(), 1);
    }
};

QTEST_MAIN(TestDigitsPaging)
#include "test_digits_paging.moc"
