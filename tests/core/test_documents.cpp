// The settings and question documents as built at start-up, and how a
// stored setting is read back.
#include "app/AllSettings.h"
#include "core/AppState.h"
#include "core/Documents.h"
#include "core/StoredSettings.h"
#include "platform/NumberText.h"

#include <QtTest>

using namespace tav;

class TestDocuments : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Both documents are kept in the shared app() state, so every slot below reads the same
        // documents, and a slot that changes a stored setting has to restore it.
        app().settingsDoc = createSettingsDocument(allSettingsTables());
        app().questionDoc = createQuestionDocument();
    }

    void settingsDefaults_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QStringList>("values");
        // Each list holds the default values of set01, set02 and so on in order; CalendarDates has
        // seven rows, the last one 60.
        QTest::newRow("SpeedCards") << int(SpeedCards) << QStringList{"1", "1", "1", "60"};
        QTest::newRow("NumbersMarathon") << int(NumbersMarathon)
                                         << QStringList{"2", "1", "1", "1", "1", "1", "60", "60"};
        QTest::newRow("BinaryDigits") << int(BinaryDigits)
                                      << QStringList{"3", "1", "1", "1", "1", "1", "30", "60"};
        QTest::newRow("NamesFaces") << int(NamesFaces) << QStringList{"1", "60"};
        QTest::newRow("MentalAddition") << int(MentalAddition) << QStringList{"1", "1", "1", "60"};
        QTest::newRow("MentalMultiplication") << int(MentalMultiplication)
                                              << QStringList{"1", "1", "1", "60"};
        QTest::newRow("MentalSquareRoot") << int(MentalSquareRoot) << QStringList{"1", "60"};
        QTest::newRow("CalendarDates") << int(CalendarDates)
                                       << QStringList{"1", "1", "1", "1", "1", "1", "60"};
    }
    void settingsDefaults()
    {
        QFETCH(int, category);
        QFETCH(QStringList, values);
        const QDomElement e = settingsElement(category);
        QVERIFY(!e.isNull());
        const QDomNamedNodeMap attrs = e.attributes();
        QCOMPARE(attrs.count(), values.size()); // exactly these, e.g. no set08 on CalendarDates
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(e.attribute(settingName(i + 1)), values.at(i));
        // settingsCount must agree with the number of attributes actually stored.
        QCOMPARE(settingsCount(category), int(values.size()));
    }

    // Every kind of row read back from the stored text, including texts the
    // settings screen never writes: each reads as a number first.
    void storedRowsRead_data()
    {
        QTest::addColumn<QString>("stored"); // a null text: no attribute at all
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("whole"); // with the fallback 7
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("yes");
        QTest::newRow("1") << "1" << "." << 1 << 1 << true;
        QTest::newRow("2") << "2" << "." << 2 << 2 << false;
        QTest::newRow("60") << "60" << "." << 60 << 60 << false;
        QTest::newRow("spaces") << " 1 " << "." << 1 << 1 << true;
        QTest::newRow("leading zero") << "01" << "." << 1 << 1 << true;
        QTest::newRow("1.0") << "1.0" << "." << 1 << 1 << true;
        QTest::newRow("1,0 with the separator ,") << "1,0" << "," << 1 << 1 << true;
        // With "." as the separator "1,0" is no number, so whole falls back to 7 and position and
        // yes both fail.
        QTest::newRow("1,0 with the separator .") << "1,0" << "." << 7 << 0 << false;
        // Halves round to even: 2.5 gives 2, 3.5 gives 4 and 1.5 gives 2, yet none of them is a
        // position, which needs a whole number in the text.
        QTest::newRow("a half to even") << "2.5" << "." << 2 << 0 << false;
        QTest::newRow("another half") << "3.5" << "." << 4 << 0 << false;
        QTest::newRow("1.5 is no position") << "1.5" << "." << 2 << 0 << false;
        // position reads 0 for 0 and −1, while whole passes both through unchanged.
        QTest::newRow("0") << "0" << "." << 0 << 0 << false;
        QTest::newRow("negative") << "-1" << "." << -1 << 0 << false;
        // A number beyond a million makes whole fall back to 7.
        QTest::newRow("beyond a million") << "2000000" << "." << 7 << 0 << false;
        QTest::newRow("empty") << "" << "." << 7 << 0 << false;
        // A missing attribute reads the same as an empty one on every reader but text.
        QTest::newRow("missing") << QString() << "." << 7 << 0 << false;
        QTest::newRow("no number") << "Yes" << "." << 7 << 0 << false;
    }
    void storedRowsRead()
    {
        QFETCH(QString, stored);
        QFETCH(QString, separator);
        // The decimal separator is global, so it is reset to "." at the end for the next rows and
        // slots.
        setDecimalSeparator(separator);
        QDomDocument doc;
        QDomElement e = doc.createElement("S");
        // set01 holds 2 so that the last check can show that reading row 3 never touches row 1.
        e.setAttribute("set01", "2");
        if (!stored.isNull())
            e.setAttribute("set03", stored);
        const StoredSettings s(e);
        // QTEST compares with the named column of the current row.
        QTEST(s.whole(3, 7), "whole");
        QTEST(s.position(3), "position");
        // yes holds only where the text reads as 1: "1", " 1 ", "01", "1.0" and "1,0" with a comma
        // separator.
        QTEST(s.yes(3), "yes");
        QCOMPARE(s.text(3), stored); // a row compared as text reads it as stored
        QCOMPARE(s.position(1), 2); // rows are told apart by their numbers
        setDecimalSeparator(".");
    }

    // A category's settings in the program's document.
    void storedRowsOfTheProgram()
    {
        // 30 is the BinaryDigits default for row 7 listed in settingsDefaults.
        QCOMPARE(StoredSettings(BinaryDigits).whole(7, 0), 30);
        QVERIFY(StoredSettings(NamesFaces).yes(1));
        settingsElement(NamesFaces).setAttribute("set01", "2");
        QVERIFY(!StoredSettings(NamesFaces).yes(1));
        // Restored because the settings document is shared with the later slots.
        settingsElement(NamesFaces).setAttribute("set01", "1");
    }

    void settingsDocumentLayout()
    {
        const QDomDocument &d = app().settingsDoc;
        QVERIFY(d.firstChild().isProcessingInstruction());
        // The declaration is kept as a processing instruction, and its data must read exactly
        // this.
        QCOMPARE(d.firstChild().toProcessingInstruction().data(),
                 QStringLiteral("version='1.0' encoding='iso-8859-9'"));
        QStringList order;
        for (QDomElement e = d.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            order << e.tagName();
        // The category elements must stand in exactly this order.
        QCOMPARE(order, (QStringList{"SpeedCards", "NamesFaces", "CalendarDates", "MentalAddition",
                                     "MentalMultiplication", "MentalSquareRoot", "NumbersMarathon",
                                     "BinaryDigits"}));
    }

    void questionSkeleton()
    {
        const QDomElement cards = questionElement(SpeedCards);
        // SpeedCards has the items Kart_1 to Kart_52 and no 53rd.
        QVERIFY(!item(cards, "Kart_", 52).isNull());
        QVERIFY(item(cards, "Kart_", 53).isNull());
        // The default "missing" is returned only for an absent attribute, so an empty result
        // proves soru and cevap exist and are empty.
        QCOMPARE(item(cards, "Kart_", 52).attribute("soru", "missing"), QString());
        QCOMPARE(item(cards, "Kart_", 52).attribute("cevap", "missing"), QString());

        const QDomElement nm = questionElement(NumbersMarathon);
        // NumbersMarathon has rows Satir_1 to Satir_125 of 40 cells each, and BinaryDigits rows 1
        // to 175 of 30 cells each.
        QVERIFY(!item(item(nm, "Satir_", 125), "Soru_", 40).isNull());
        QVERIFY(item(item(nm, "Satir_", 125), "Soru_", 41).isNull());
        QVERIFY(item(nm, "Satir_", 126).isNull());
        const QDomElement bd = questionElement(BinaryDigits);
        QVERIFY(!item(item(bd, "Satir_", 175), "Soru_", 30).isNull());
        QVERIFY(item(item(bd, "Satir_", 175), "Soru_", 31).isNull());
        QVERIFY(item(bd, "Satir_", 176).isNull());

        // For the mental categories only the number of attributes on an item is fixed here.
        QCOMPARE(item(questionElement(MentalAddition), "Soru_", 1).attributes().count(), 12);
        QCOMPARE(item(questionElement(MentalMultiplication), "Soru_", 1).attributes().count(), 4);
        QCOMPARE(item(questionElement(MentalSquareRoot), "Soru_", 10).attributes().count(), 5);
        QVERIFY(!item(questionElement(CalendarDates), "Soru_", 75).isNull());

        const QDomElement nf = item(questionElement(NamesFaces), "Soru_", 110);
        const QStringList attrs{"sex", "name", "surname", "cevapname", "cevapsurname", "fotono", "cevappos"};
        // The count together with the name list means NamesFaces items carry exactly these seven
        // attributes.
        QCOMPARE(nf.attributes().count(), attrs.size());
        for (const QString &a : attrs)
            QVERIFY2(nf.hasAttribute(a), qPrintable(a));
    }

    void questionSkeletonCountsAndNoTimes()
    {
        int items = 0;
        int timeAttrs = 0;
        const QDomElement root = app().questionDoc.documentElement();
        for (QDomElement cat = root.firstChildElement(); !cat.isNull(); cat = cat.nextSiblingElement()) {
            // The time attributes belong to the category element, and at start-up none of them is
            // set.
            for (const char *t : {"mem_time", "rec_time", "used_time"})
                timeAttrs += cat.hasAttribute(t) ? 1 : 0;
            for (QDomElement it = cat.firstChildElement(); !it.isNull(); it = it.nextSiblingElement()) {
                ++items;
                // Cells below a row item count as items too: the 125 NumbersMarathon rows alone
                // add 125 + 125 × 40 = 5125.
                for (QDomElement cell = it.firstChildElement(); !cell.isNull(); cell = cell.nextSiblingElement())
                    ++items;
            }
        }
        // The total of items and cells over all categories at start-up.
        QCOMPARE(items, 10817);
        QCOMPARE(timeAttrs, 0);
    }
};

QTEST_GUILESS_MAIN(TestDocuments)
#include "test_documents.moc"
