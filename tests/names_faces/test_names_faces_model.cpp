// Names and Faces model: the names document, the pools and their draws, the
// draw of a set of faces into the question document, where a photo lies on
// the face sheet, and the scoring of typed names.

#include "categories/names_faces/model/NamesFacesModel.h"

#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "platform/NumberText.h"
#include "platform/Random.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include "ModelFixture.h"

#include <QtTest>

using namespace tav;
using namespace tav::namesfaces;

namespace {

// questions() returns the NamesFaces question element from the test documents.
struct Documents : test::Documents {
    QDomElement questions() const { return questionElement(NamesFaces); }
};

// A source that counts its draws and reseeds.
class CountingRandom final : public RandomSource {
public:
    // CountingRandom wraps a SeededRandom with the given seed and counts every value it hands out.
    explicit CountingRandom(std::uint64_t seed) : m_inner(seed) {}
    double next() override
    {
        ++draws;
        return m_inner.next();
    }
    // A reseed is only counted, so the sequence continues unchanged and the seeded draws stay
    // reproducible.
    void reseedForNewMaterial() override { ++reseeds; }
    int draws = 0;
    int reseeds = 0;

private:
    SeededRandom m_inner;
};

// Returns the Soru item numbered n under the question element q.
QDomElement face(const QDomElement &q, int n)
{
    return item(q, items::Soru, n);
}

// Collects one attribute from faces 1 to FaceCount in face order. An empty sex takes every face;
// otherwise only faces of that sex are included.
QStringList attributes(const QDomElement &q, const QString &name, const QString &sex = QString())
{
    QStringList l;
    for (int n = 1; n <= FaceCount; ++n) {
        const QDomElement e = face(q, n);
        if (sex.isEmpty() || e.attribute(attr::sex) == sex)
            l << e.attribute(name);
    }
    return l;
}

// Texts that are not numbers become 0 through toInt. The list is sorted so draws can be compared
// with oneTo regardless of draw order.
QList<int> sortedNumbers(const QStringList &texts)
{
    QList<int> l;
    for (const QString &t : texts)
        l << t.toInt();
    std::sort(l.begin(), l.end());
    return l;
}

// Returns 1 to n in order, or an empty list when n is below 1.
QList<int> oneTo(int n)
{
    QList<int> l;
    for (int i = 1; i <= n; ++i)
        l << i;
    return l;
}

} // namespace

class TestNamesFacesModel : public QObject {
    Q_OBJECT
private slots:
    // ---------------------------------------------------------- names document

    void builtInNamesDocument()
    {
        // The built-in lists hold FacesPerSex names per sex and FaceCount surnames. Each list has
        // no duplicates, and each name is 3 to 9 ASCII letters.
        const NamesLists &n = builtInNames();
        QCOMPARE(n.male.size(), FacesPerSex);
        QCOMPARE(n.female.size(), FacesPerSex);
        QCOMPARE(n.surnames.size(), FaceCount);
        const QRegularExpression plain(QStringLiteral("^[A-Za-z]{3,9}$"));
        for (const QStringList *list : {&n.male, &n.female, &n.surnames}) {
            QCOMPARE(QSet<QString>(list->begin(), list->end()).size(), list->size());
            for (const QString &name : *list)
                QVERIFY2(plain.match(name).hasMatch(), qPrintable(name));
        }
        // Its declaration names an encoding the byte reader cannot decode:
        // it is read as text, and the text says so.
        QVERIFY(namesDocumentText().startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"iso-8859-9\"?>")));
    }

    void namesDocumentReadByPosition()
    {
        // Entries are read by their position under Erkek (male), Kadin (female) and Soyad
        // (surnames), in document order: Zeno stays before Adam. An empty Soyad gives an empty
        // list.
        const NamesLists n = parseNamesDocument(QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"iso-8859-9\"?>\n<NamesFaces>\n  <Erkek>\n    <Name>Zeno</Name>\n"
            "    <Name>Adam</Name>\n  </Erkek>\n  <Kadin><Name>Ida</Name></Kadin>\n  <Soyad/>\n</NamesFaces>"));
        QCOMPARE(n.male, QStringList({QStringLiteral("Zeno"), QStringLiteral("Adam")}));
        QCOMPARE(n.female, QStringList({QStringLiteral("Ida")}));
        QVERIFY(n.surnames.isEmpty());
        // Text that is not XML gives empty lists instead of failing.
        QVERIFY(parseNamesDocument(QStringLiteral("not xml")).male.isEmpty());
    }

    // ---------------------------------------------------------- pools

    void pools()
    {
        // The sex pool alternates M and F over 110 one-letter entries. numberPool(count, width)
        // joins 1 to count, zero-padded to width: 55 numbers of width 2 give 110 characters, and
        // 110 of width 3 give 330.
        QCOMPARE(sexPool().size(), 110);
        QVERIFY(sexPool().startsWith(QStringLiteral("MFMF")));
        QCOMPARE(sexPool().count(QLatin1Char('M')), 55);
        QCOMPARE(numberPool(55, 2).size(), 110);
        QVERIFY(numberPool(55, 2).startsWith(QStringLiteral("010203")));
        QVERIFY(numberPool(55, 2).endsWith(QStringLiteral("5455")));
        QCOMPARE(numberPool(110, 3).size(), 330);
        QVERIFY(numberPool(110, 3).startsWith(QStringLiteral("001002")));
        QVERIFY(numberPool(110, 3).endsWith(QStringLiteral("109110")));
    }

    void drawFromPoolTakesTheWholeEntry_data()
    {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("left");
        // p = Int(r * L) + 1, moved back to its entry's first character.
        QTest::newRow("3: first character") << "001002003" << 3 << 0.0 << "001" << "002003";
        QTest::newRow("3: second character") << "001002003" << 3 << 0.12 << "001" << "002003";
        QTest::newRow("3: third character") << "001002003" << 3 << 0.25 << "001" << "002003";
        // For pool length 9 and r = 0.34: Int(3.06) + 1 = 4, the first character of the second
        // entry, so "002" is drawn. With r = 0.25: Int(2.25) + 1 = 3, which moves back to position
        // 1, giving "001".
        QTest::newRow("3: fourth character") << "001002003" << 3 << 0.34 << "002" << "001003";
        // 0.999999 × 9 gives position 9, which moves back to 7, the start of "003".
        QTest::newRow("3: last character") << "001002003" << 3 << 0.999999 << "003" << "001002";
        QTest::newRow("2: even position") << "010203" << 2 << 0.2 << "01" << "0203";
        // 0.5 × 6 = 3 gives position 4, the second character of "02". With 0.2, position 2 falls
        // inside "01".
        QTest::newRow("2: odd position") << "010203" << 2 << 0.5 << "02" << "0103";
        // 0.3 × 4 = 1.2 gives position 2, the first F; the remaining entries close up to "MMF".
        QTest::newRow("1") << "MFMF" << 1 << 0.3 << "F" << "MMF";
        QTest::newRow("last entry left") << "042" << 3 << 0.7 << "042" << "";
        QTest::newRow("last of width 2") << "55" << 2 << 0.99 << "55" << "";
        // A source outside [0, 1) still takes an entry of the pool.
        QTest::newRow("r of 1") << "010203" << 2 << 1.0 << "03" << "0102";
        // r = 1.0 would give position 7 past the six characters, yet "03" is drawn. -0.5 gives a
        // position before the start, and the first entry is drawn.
        QTest::newRow("negative r") << "010203" << 2 << -0.5 << "01" << "0203";
    }

    void drawFromPoolTakesTheWholeEntry()
    {
        QFETCH(QString, pool);
        QFETCH(int, width);
        QFETCH(double, r);
        QFETCH(QString, drawn);
        QFETCH(QString, left);
        // The scripted source supplies r to the single draw. Resetting the source to nullptr
        // afterwards stops it from reaching later tests.
        ScriptedRandom script({r});
        rnd::setSource(&script);
        // drawFromPool removes the drawn entry from the pool it is given, so the pool's remaining
        // text is checked as well.
        QCOMPARE(drawFromPool(pool, width), drawn);
        QCOMPARE(pool, left);
        rnd::setSource(nullptr);
    }

    void everyEntryOnceOverAllDraws()
    {
        SeededRandom seeded(99);
        rnd::setSource(&seeded);
        for (int width : {1, 2, 3}) {
            // Width 1 draws sexes, width 2 the 55 photo numbers per sex, and width 3 the 110
            // recall positions.
            QString pool = width == 1 ? sexPool() : numberPool(width == 2 ? 55 : 110, width);
            const int entries = int(pool.size()) / width;
            QStringList drawn;
            for (int i = 0; i < entries; ++i)
                drawn << drawFromPool(pool, width);
            // Drawing as many times as there are entries empties the pool. Once the pool is empty,
            // a further draw returns an empty string.
            QVERIFY(pool.isEmpty());
            QCOMPARE(drawFromPool(pool, width), QString());
            if (width == 1) {
                QCOMPARE(drawn.count(QStringLiteral("M")), 55);
                QCOMPARE(drawn.count(QStringLiteral("F")), 55);
            } else {
                QCOMPARE(sortedNumbers(drawn), oneTo(entries));
            }
        }
        rnd::setSource(nullptr);
    }

    // ---------------------------------------------------------- generation

    void generatedSetIsComplete_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::newRow("seed 1") << quint64(1);
        QTest::newRow("seed 2024") << quint64(2024);
        QTest::newRow("seed 77777") << quint64(77777);
    }

    void generatedSetIsComplete()
    {
        QFETCH(quint64, seed);
        Documents d;
        CountingRandom source(seed);
        rnd::setSource(&source);
        const QDomElement q = d.questions();
        // A previous run left answers and verdicts.
        for (int n = 1; n <= FaceCount; ++n) {
            // Old answers are planted so the test can show that generateQuestions clears them.
            QDomElement e = face(q, n);
            e.setAttribute(attr::cevapname, QStringLiteral("Old"));
            e.setAttribute(attr::cevapsurname, QStringLiteral("Answer"));
        }
        generateQuestions(q);
        // One set costs one reseed and five draws per face, 550 in all: sex, photo, name, surname
        // and position, as drawOrderIsSexPhotoNameSurnamePosition shows.
        QCOMPARE(source.reseeds, 1);
        QCOMPARE(source.draws, 5 * FaceCount);

        // Each recall position 1–110 appears once, and each photo 1–55 appears once per sex, so
        // men and women draw photo numbers separately.
        QCOMPARE(sortedNumbers(attributes(q, attr::cevappos)), oneTo(110));
        QCOMPARE(attributes(q, attr::sex).count(QStringLiteral("M")), 55);
        QCOMPARE(attributes(q, attr::sex).count(QStringLiteral("F")), 55);
        QCOMPARE(sortedNumbers(attributes(q, attr::fotono, QStringLiteral("M"))), oneTo(55));
        QCOMPARE(sortedNumbers(attributes(q, attr::fotono, QStringLiteral("F"))), oneTo(55));
        // Every name of every list once per set.
        const NamesLists &names = builtInNames();
        QStringList men = attributes(q, attr::name, QStringLiteral("M"));
        QStringList women = attributes(q, attr::name, QStringLiteral("F"));
        QStringList surnames = attributes(q, attr::surname);
        QStringList expectMen = names.male, expectWomen = names.female, expectSurnames = names.surnames;
        for (QStringList *l : {&men, &women, &surnames, &expectMen, &expectWomen, &expectSurnames})
            l->sort();
        QCOMPARE(men, expectMen);
        QCOMPARE(women, expectWomen);
        QCOMPARE(surnames, expectSurnames);
        for (int n = 1; n <= FaceCount; ++n) {
            const QDomElement e = face(q, n);
            QCOMPARE(e.attribute(attr::cevapname), QString());
            QCOMPARE(e.attribute(attr::cevapsurname), QString());
            // Plain decimal text: no leading zeros.
            for (const QString &a : {attr::fotono, attr::cevappos}) {
                // Pool entries are zero-padded, but the written number is not: the entry "007" is
                // written as "7".
                const QString t = e.attribute(a);
                QCOMPARE(t, QString::number(t.toInt()));
            }
        }
    }

    // With every draw 0 each pool gives its first entry: the draw order shows.
    void drawOrderIsSexPhotoNameSurnamePosition()
    {
        // A script holding only 0.0 makes every draw take the first remaining entry, so the result
        // shows the draw order.
        Documents d;
        ScriptedRandom zeros({0.0});
        rnd::setSource(&zeros);
        const QDomElement q = d.questions();
        generateQuestions(q);
        const NamesLists &names = builtInNames();
        for (int n = 1; n <= FaceCount; ++n) {
            const QDomElement e = face(q, n);
            // The sex pool begins MFMF, so odd faces are men. i is the index within the sex: face
            // 5 is the third man, with photo 3 and male name 3.
            const bool man = n % 2 == 1;
            const int i = (n + 1) / 2;
            QCOMPARE(e.attribute(attr::sex), man ? QStringLiteral("M") : QStringLiteral("F"));
            QCOMPARE(e.attribute(attr::fotono), QString::number(i));
            QCOMPARE(e.attribute(attr::name), (man ? names.male : names.female).at(i - 1));
            QCOMPARE(e.attribute(attr::surname), names.surnames.at(n - 1));
            QCOMPARE(e.attribute(attr::cevappos), QString::number(n));
        }
        // The attributes in the order they are written.
        const QDomNamedNodeMap a = face(q, 1).attributes();
        // Face 1 carries exactly seven attributes after generation.
        QCOMPARE(a.count(), 7);
    }

    void shortListsWriteEmptyNames()
    {
        Documents d;
        SeededRandom seeded(5);
        rnd::setSource(&seeded);
        NamesLists few;
        // Only one male name is given, and the female and surname lists are empty. Faces without a
        // name left in their list get an empty name instead of failing, so exactly one face is
        // named.
        few.male = QStringList{QStringLiteral("Al")};
        generateQuestions(d.questions(), few);
        int named = 0;
        for (int n = 1; n <= FaceCount; ++n)
            named += face(d.questions(), n).attribute(attr::name).isEmpty() ? 0 : 1;
        QCOMPARE(named, 1);
    }

    void recallOrderLookup()
    {
        Documents d;
        QDomElement q = d.questions();
        // Positions are reversed: face n gets 111 - n. Face 1 then takes 7, which face 104 already
        // holds.
        for (int n = 1; n <= FaceCount; ++n)
            face(q, n).setAttribute(attr::cevappos, QString::number(FaceCount + 1 - n));
        // A second face claiming position 7: the first in document order wins.
        face(q, 1).setAttribute(attr::cevappos, QStringLiteral("7"));
        // facesAtRecallPositions(q, 1, 10) returns the faces at positions 1 to 10 in position
        // order. Position 1 is face 110, position 7 is face 1 because it comes first in the
        // document, and position 10 is face 101.
        const QList<QDomElement> l = facesAtRecallPositions(q, 1, 10);
        QCOMPARE(l.size(), 10);
        QCOMPARE(l[0].tagName(), QStringLiteral("Soru_110"));
        QCOMPARE(l[6].tagName(), QStringLiteral("Soru_1"));
        QCOMPARE(l[9].tagName(), QStringLiteral("Soru_101"));
        // Nobody holds 110 any more.
        QVERIFY(facesAtRecallPositions(q, 110, 1).at(0).isNull());
        // faceElement accepts only 1 to 110 and returns a null element outside that range.
        QVERIFY(faceElement(q, 0).isNull());
        QVERIFY(faceElement(q, 111).isNull());
        QCOMPARE(faceElement(q, 110).tagName(), QStringLiteral("Soru_110"));
    }

    // ---------------------------------------------------------- face sheet

    void photoAddress_data()
    {
        QTest::addColumn<QString>("sex");
        QTest::addColumn<int>("fotono");
        QTest::addColumn<QRect>("rect");
        // Photos lie 11 to a row, each 120 × 140. Men's photos come first and women's start at y =
        // 700.
        QTest::newRow("man 1") << "M" << 1 << QRect(0, 0, 120, 140);
        QTest::newRow("man 11") << "M" << 11 << QRect(1200, 0, 120, 140);
        // Man 12 is index 11, which is column 0 of row 1, giving (0, 140). Man 55 is index 54,
        // column 10 of row 4, giving (1200, 560).
        QTest::newRow("man 12") << "M" << 12 << QRect(0, 140, 120, 140);
        QTest::newRow("man 55") << "M" << 55 << QRect(1200, 560, 120, 140);
        QTest::newRow("woman 1") << "F" << 1 << QRect(0, 700, 120, 140);
        QTest::newRow("woman 55") << "F" << 55 << QRect(1200, 1260, 120, 140);
        // Any sex other than F takes the men's half: X with photo 3 gives (240, 0). Photo 0 or 56
        // gives an empty rectangle.
        QTest::newRow("other sex counts as a man") << "X" << 3 << QRect(240, 0, 120, 140);
        QTest::newRow("no photo number") << "F" << 0 << QRect();
        QTest::newRow("past the sheet") << "M" << 56 << QRect();
    }

    void photoAddress()
    {
        QFETCH(QString, sex);
        QFETCH(int, fotono);
        QFETCH(QRect, rect);
        QCOMPARE(photoRect(sex, fotono), rect);
    }

    // ---------------------------------------------------------- scoring

    void nameComparison_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<bool>("match");
        QTest::newRow("as stored") << "Anita" << "Anita" << true;
        QTest::newRow("spaces around") << " anita " << "Anita" << true;
        QTest::newRow("capitals") << "ANITA" << "Anita" << true;
        // Plain spaces are removed everywhere, not only at the ends, and case is ignored. A prefix
        // or a longer name does not match.
        QTest::newRow("inner space") << "an ita" << "Anita" << true;
        QTest::newRow("stored with a space") << "lucas" << "Lucas " << true;
        QTest::newRow("prefix") << "Anit" << "Anita" << false;
        QTest::newRow("longer") << "Anitas" << "Anita" << false;
        QTest::newRow("nothing") << "" << "Anita" << false;
        QTest::newRow("only spaces") << "   " << "Anita" << false;
        // Only the plain space is removed, so a tab or a non-breaking space keeps the name from
        // matching.
        QTest::newRow("tab") << "Anita\t" << "Anita" << false;
        QTest::newRow("non-breaking space") << QStringLiteral("Anita\u00A0") << "Anita" << false;
        // Accented or dotted capitals are not folded to plain letters, so Ç does not match C and İ
        // does not match I.
        QTest::newRow("cedilla") << QStringLiteral("\u00C7arson") << "Carson" << false;
        QTest::newRow("dotted capital") << QStringLiteral("L\u0130SA") << "Lisa" << false;
    }

    void nameComparison()
    {
        QFETCH(QString, typed);
        QFETCH(QString, correct);
        QFETCH(bool, match);
        QCOMPARE(nameMatches(typed, correct), match);
    }

    // Upper-casing follows no locale: under a Turkish locale a typed "lisa"
    // and "LISA" still match "Lisa".
    void comparisonIgnoresTheLocale()
    {
        Documents d;
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // comparableName uppercases without the Turkish rules, so "lisa" becomes "LISA" rather
        // than a dotted capital I.
        QCOMPARE(comparableName(QStringLiteral("lisa")), QStringLiteral("LISA"));
        QVERIFY(nameMatches(QStringLiteral("lisa"), QStringLiteral("Lisa")));
        QVERIFY(nameMatches(QStringLiteral("LISA"), QStringLiteral("Lisa")));
        QVERIFY(nameMatches(QStringLiteral("Emir"), QStringLiteral("EMIR")));
    }

    void scoring()
    {
        Documents d;
        SeededRandom seeded(3);
        rnd::setSource(&seeded);
        QDomElement q = d.questions();
        generateQuestions(q);

        // Nothing typed: 0, every flag "0" (also over last run's "1").
        for (int n = 1; n <= FaceCount; ++n) {
            // Flags left at "1" by a previous run must be rewritten by computeScore, not only set
            // where answers match.
            face(q, n).setAttribute(attr::addogru, QStringLiteral("1"));
            face(q, n).setAttribute(attr::soyaddogru, QStringLiteral("1"));
        }
        QCOMPARE(computeScore(q), 0);
        QCOMPARE(attributes(q, attr::addogru).count(QStringLiteral("0")), 110);
        QCOMPARE(attributes(q, attr::soyaddogru).count(QStringLiteral("0")), 110);

        // All right (in any case, with spaces): 220.
        for (int n = 1; n <= FaceCount; ++n) {
            QDomElement e = face(q, n);
            // A lower-cased first name and a surname with a leading space both still score, since
            // comparison ignores case and spaces.
            e.setAttribute(attr::cevapname, e.attribute(attr::name).toLower());
            e.setAttribute(attr::cevapsurname, QStringLiteral(" ") + e.attribute(attr::surname));
        }
        // MaxScore is 220: one point for each first name and one for each surname across the 110
        // faces.
        QCOMPARE(computeScore(q), MaxScore);
        QCOMPARE(attributes(q, attr::addogru).count(QStringLiteral("1")), 110);

        // A mix: first names of faces 1..40 right, surnames of 1..25; a
        // first name typed in the surname cell never counts.
        for (int n = 1; n <= FaceCount; ++n) {
            // Faces 41 to 110 get an empty first name (odd faces) or "Xyz" (even faces). Faces 26
            // to 110 get their first name typed as a surname. That leaves 40 + 25 = 65.
            QDomElement e = face(q, n);
            if (n > 40)
                e.setAttribute(attr::cevapname, n % 2 ? QString() : QStringLiteral("Xyz"));
            if (n > 25)
                e.setAttribute(attr::cevapsurname, e.attribute(attr::name));
        }
        QCOMPARE(computeScore(q), 65);
        QCOMPARE(face(q, 40).attribute(attr::addogru), QStringLiteral("1"));
        QCOMPARE(face(q, 41).attribute(attr::addogru), QStringLiteral("0"));
        QCOMPARE(face(q, 26).attribute(attr::soyaddogru), QStringLiteral("0"));
        // Scoring twice gives the same result.
        const QStringList flags = attributes(q, attr::addogru) + attributes(q, attr::soyaddogru);
        // Scoring again gives the same total and rewrites the same flags.
        QCOMPARE(computeScore(q), 65);
        QCOMPARE(attributes(q, attr::addogru) + attributes(q, attr::soyaddogru), flags);
    }

    void twoDecimalTimes_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        // The text always has two decimals after the current separator, so 900 becomes "900.00"
        // and 12.5 becomes "12.50".
        QTest::newRow("whole limit") << 900.0 << "." << "900.00";
        QTest::newRow("whole minute") << 60.0 << "." << "60.00";
        QTest::newRow("two decimals") << 734.56 << "." << "734.56";
        QTest::newRow("comma") << 734.56 << "," << "734,56";
        QTest::newRow("one decimal") << 12.5 << "." << "12.50";
        QTest::newRow("zero") << 0.0 << "." << "0.00";
        // float(83.47) read back as a double is not exactly 83.47, yet it still rounds to "83.47".
        QTest::newRow("single precision read back") << double(float(83.47)) << "." << "83.47";
    }

    void twoDecimalTimes()
    {
        QFETCH(double, value);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        setDecimalSeparator(separator);
        QCOMPARE(twoDecimalText(value), text);
        setDecimalSeparator(QStringLiteral("."));
    }

    void timerSetting()
    {
        Documents d;
        // The timer shows by default, and set01 = "2" turns it off.
        QVERIFY(timerShownSetting());
        settingsElement(NamesFaces).setAttribute(QStringLiteral("set01"), QStringLiteral("2"));
        QVERIFY(!timerShownSetting());
    }
};

QTEST_MAIN(TestNamesFacesModel)
#include "test_names_faces_model.moc"
