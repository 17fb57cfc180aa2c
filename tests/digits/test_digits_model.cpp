// The digit engine without windows: the two categories' constants, the
// settings, matrix generation, the grid's rows and labels, the band walk of the
// highlight groups, the recall entry order and the row scoring, checked
// against worked tables for Numbers Marathon and Binary Digits.

#include "categories/digits/model/DigitGroups.h"
#include "categories/digits/model/DigitModel.h"
#include "categories/digits/model/DigitScoring.h"

#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "platform/NumberText.h"
#include "platform/Random.h"

#include "ModelFixture.h"

#include <QtTest>

#include <set>

using namespace tav;
using namespace tav::digits;

// Checks the digit engine's model functions against hand-worked tables. Most slots come in pairs:
// an X_data slot fills QTest rows, and X rebuilds settings with decodeSettings, a geometry with
// makeGeometry and a layout with buildGroupLayout, then compares the results against those rows.
// Tests that write the question document first create a Documents fixture, so that questionElement
// and item have a document to work on. generation routes rnd through a scripted source, and
// timeTexts changes the shared decimal separator and sets it back to "." afterwards. The metatype
// declaration lets GroupRect values travel through QTest data columns.
Q_DECLARE_METATYPE(tav::digits::GroupRect)

namespace {

using test::Documents;

// Any letter other than "B" selects Numbers Marathon, so a mistyped category letter quietly tests
// that category.
const DigitCategorySpec &specOf(const QString &name)
{
    return name == QLatin1String("B") ? binaryDigitsSpec : numbersMarathonSpec;
}

// Settings from the five group choices (set01 .. set05), as the settings screen stores them.
DigitSettings settingsOf(const DigitCategorySpec &spec, int cols, int set02, int rows, int set04 = 1, int set05 = 1)
{
    // Builds a detached element holding set01 to set05 from the arguments, then lets
    // decodeSettings read it exactly as it reads a stored settings element.
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("X"));
    e.setAttribute("set01", QString::number(cols));
    e.setAttribute("set02", QString::number(set02));
    e.setAttribute("set03", QString::number(rows));
    e.setAttribute("set04", QString::number(set04));
    e.setAttribute("set05", QString::number(set05));
    // Fixed at set06 "1" (timer shown) and set07 "5". The settings_data rows show "5" decoding to
    // a 300 second memorization limit.
    e.setAttribute("set06", "1");
    e.setAttribute("set07", "5");
    return decodeSettings(spec, e);
}

GroupRect rect(int r1, int r2, int c1, int c2)
{
    // Rows come first, then columns: rect(2, 2, 39, 41) is grid row 2 only, columns 39 to 41.
    return GroupRect{r1, r2, c1, c2};
}

// Counts draws and hands out scripted values.
class CountingRandom : public RandomSource {
public:
    // The list must hold at least one value, because next takes the draw count modulo its size.
    explicit CountingRandom(QList<double> v) : values(std::move(v)) {}
    double next() override
    {
        // Draw n returns values[n mod size], so a test can predict every value handed out. With 98
        // values, the 99th draw returns the first value again.
        const double d = values[draws % values.size()];
        ++draws;
        return d;
    }
    // Reseeds are only counted, so generation can be checked to ask for fresh material exactly
    // once.
    void reseedForNewMaterial() override { ++reseeds; }
    QList<double> values;
    // Compared against the number of digit cells, to show that each cell costs exactly one draw.
    int draws = 0;
    int reseeds = 0;
};

// Every digit cell of a grid.
std::set<std::pair<int, int>> digitCells(const DigitGridGeometry &g)
{
    // Skips header and page rows through isDigitRow. The result is the set of cells that a
    // complete entry order must cover.
    std::set<std::pair<int, int>> cells;
    for (int r = 0; r < g.rows; ++r)
        if (g.isDigitRow(r))
            for (int c = g.firstDigitCol(); c <= g.lastDigitCol(); ++c)
                cells.insert({r, c});
    return cells;
}

// Digit rows of a rectangle (a page row inside it does not count).
int digitRowsIn(const DigitGridGeometry &g, const GroupRect &r)
{
    // isDigitRow converts to 0 or 1, so a page row inside the rectangle is not counted. For
    // example, rect(26, 29, 3, 4) on a Numbers Marathon grid with a header spans page row 27 and
    // counts 3.
    int n = 0;
    for (int row = r.rowStart; row <= r.rowEnd; ++row)
        n += g.isDigitRow(row);
    return n;
}

} // namespace

// QtTest runs each private slot as a test function. A slot named X_data supplies the rows that X
// reads through QFETCH and QTEST.
class TestDigitsModel : public QObject {
    Q_OBJECT
private slots:
    // Pins the constants the other tests build on. Numbers Marathon has 130 rows (125 digit rows
    // and five page rows) and Binary Digits 182 (175 and seven). Each results grid adds one header
    // row.
    void specs()
    {
        const DigitCategorySpec &n = numbersMarathonSpec;
        const DigitCategorySpec &b = binaryDigitsSpec;
        QCOMPARE(n.gridRowCount(), 130);
        QCOMPARE(b.gridRowCount(), 182);
        QCOMPARE(n.resultsGridRowCount(), 131);
        QCOMPARE(b.resultsGridRowCount(), 183);
        // Memorization digits sit in columns 3 to 42 (40 per row) for Numbers Marathon and 3 to 32
        // (30 per row) for Binary Digits, after three leading columns.
        QCOMPARE(n.gridCols(), 43);
        QCOMPARE(b.gridCols(), 33);
        QCOMPARE(&digitSpec(NumbersMarathon), &n);
        QCOMPARE(&digitSpec(BinaryDigits), &b);
        // The start-up settings are the specs' defaults.
        Documents docs;
        // With nothing stored yet, set01 holds the spec's default group width. The start-up limits
        // are 3600 seconds for Numbers Marathon and 1800 for Binary Digits, matching set07 values
        // of "60" and "30" in the default rows below.
        QCOMPARE(setting(NumbersMarathon, 1), QString::fromUtf16(n.defaultGroupCols));
        QCOMPARE(setting(BinaryDigits, 1), QString::fromUtf16(b.defaultGroupCols));
        QCOMPARE(readSettings(n).memorizationLimit(), 3600);
        QCOMPARE(readSettings(b).memorizationLimit(), 1800);
    }

    // Each row gives the seven raw attribute texts and what decodeSettings must derive from them.
    // cellsPerGroup is set01 times set03, so 6 by 4 gives 24. The memorization limit is set07
    // minutes in seconds and the recall limit is twice that, so "5" gives 300 and 600.
    void settings_data()
    {
        QTest::addColumn<QString>("cat");
        QTest::addColumn<QStringList>("values"); // set01 .. set07
        QTest::addColumn<int>("cellsPerGroup");
        QTest::addColumn<bool>("aligned");
        QTest::addColumn<bool>("endsInPage");
        QTest::addColumn<bool>("sequential");
        QTest::addColumn<bool>("timer");
        QTest::addColumn<int>("memLimit");
        QTest::addColumn<int>("recLimit");
        // The defaults are pairs of digits one row high, groups kept inside a page (set04 "1"),
        // per-page band numbers, the timer on (set06 "1") and 60 minutes.
        QTest::newRow("N defaults") << "N" << QStringList{"2", "1", "1", "1", "1", "1", "60"} << 2 << true << true
                                    << false << true << 3600 << 7200;
        // set06 "2" hides the timer, and set07 "1" gives the shortest limits of 60 and 120
        // seconds.
        QTest::newRow("N 1x1 one minute") << "N" << QStringList{"1", "1", "1", "1", "1", "2", "1"} << 1 << true
                                          << true << false << false << 60 << 120;
        // set04 "2" lets groups run past a page end, and set05 "2" turns on sequential band
        // numbers.
        QTest::newRow("N 6x4") << "N" << QStringList{"6", "1", "4", "2", "2", "1", "5"} << 24 << true << false << true
                               << true << 300 << 600;
        // 3 does not divide the 40 digits of a row, and set02 "2" asks for overflow, so the column
        // groups are not aligned.
        QTest::newRow("N 3 overflowing") << "N" << QStringList{"3", "2", "1", "1", "1", "1", "10"} << 3 << false
                                         << true << false << true << 600 << 1200;
        // set02 "2" kept while set01 divides the row: the division decides first.
        QTest::newRow("N 4 with a stale set02") << "N" << QStringList{"4", "2", "2", "1", "1", "1", "30"} << 8 << true
                                                << true << false << true << 1800 << 3600;
        // 3 divides the 30 binary digits of a row, so the defaults stay aligned.
        QTest::newRow("B defaults") << "B" << QStringList{"3", "1", "1", "1", "1", "1", "30"} << 3 << true << true
                                    << false << true << 1800 << 3600;
        // 7 leaves 2 digits over in a 30-digit row, and with set02 "2" the groups overflow. Three
        // rows high gives 7 x 3 = 21 cells per group.
        QTest::newRow("B 7 overflowing") << "B" << QStringList{"7", "2", "3", "1", "2", "1", "1"} << 21 << false
                                         << true << true << true << 60 << 120;
        // 12 leaves 6 digits over, but set02 "1" cuts the last group at the edge, so the columns
        // still count as aligned. Four rows high gives 48 cells per group.
        QTest::newRow("B 12 cut at the edge") << "B" << QStringList{"12", "1", "4", "1", "1", "1", "30"} << 48
                                              << true << true << false << true << 1800 << 3600;
        // Any text other than the tested number fails its test.
        QTest::newRow("flags from stray texts") << "N" << QStringList{"2", "x", "1", "", "3", "yes", "5"} << 2
                                                << true << false << false << false << 300 << 600;
    }
    // The row's texts are written under the names settingName(1) to settingName(7), so the list
    // must be in set01 to set07 order.
    void settings()
    {
        QFETCH(QString, cat);
        QFETCH(QStringList, values);
        const DigitCategorySpec &spec = specOf(cat);
        QDomDocument doc;
        QDomElement e = doc.createElement("S");
        for (int i = 0; i < values.size(); ++i)
            e.setAttribute(settingName(i + 1), values[i]);
        const DigitSettings s = decodeSettings(spec, e);
        // The stray-text row shows how each flag is tested: an empty set04 clears endsInPage,
        // set05 "3" leaves sequential numbering off, and set06 "yes" hides the timer.
        QTEST(s.cellsPerGroup(), "cellsPerGroup");
        QTEST(s.columnGroupsAligned(spec), "aligned");
        QTEST(s.groupsEndInPage, "endsInPage");
        QTEST(s.sequentialBandNumbers, "sequential");
        QTEST(s.timerShown, "timer");
        QTEST(s.memorizationLimit(), "memLimit");
        QTEST(s.recallLimit(), "recLimit");
    }

    void generation_data()
    {
        QTest::addColumn<QString>("cat");
        QTest::newRow("Numbers Marathon") << "N";
        QTest::newRow("Binary Digits") << "B";
    }
    // Checks that generation draws one value per cell in row-major order and stores int(value *
    // digitBase) as each cell's question. It also checks that every answer is emptied.
    void generation()
    {
        QFETCH(QString, cat);
        const DigitCategorySpec &spec = specOf(cat);
        Documents docs;
        // The question element is written directly inside the document held by docs, so the
        // fixture must stay alive for the whole test.
        QDomElement q = questionElement(spec.categoryNumber);
        // Answers of an earlier run are cleared.
        item(item(q, items::Satir, 7), items::Soru, 3).setAttribute(attr::cevap, "5");
        // Values spread over [0, 1): the digit is Int(r * base), cell by cell, row by row.
        QList<double> values;
        // Fractional parts of multiples of 0.61803398875 spread evenly over [0, 1), so all
        // digitBase values appear among the 5000 or 5250 cells.
        for (int i = 0; i < 97; ++i)
            values << (i * 0.61803398875 - std::floor(i * 0.61803398875));
        // A value just under 1 must give digitBase - 1 and never digitBase, which checks that
        // truncation, not rounding, turns the draw into a digit.
        values << 0.9999999;
        CountingRandom r(values);
        // generateQuestions draws through rnd, so installing the scripted source makes every
        // generated digit predictable.
        rnd::setSource(&r);
        generateQuestions(spec, q);
        // One reseed for the whole run. The draw count is one per cell: 125 x 40 = 5000 for
        // Numbers Marathon, 175 x 30 = 5250 for Binary Digits.
        QCOMPARE(r.reseeds, 1);
        QCOMPARE(r.draws, spec.digitRows * spec.digitsPerRow);
        int i = 0;
        std::set<QString> seen;
        for (int k = 1; k <= spec.digitRows; ++k) {
            for (int c = 1; c <= spec.digitsPerRow; ++c, ++i) {
                const QDomElement cell = item(item(q, items::Satir, k), items::Soru, c);
                // Cell i reuses values[i mod 98]. With 40 digits per row, i = 98 is digit row 3,
                // column 19, and it repeats the first value.
                const int want = int(values[i % values.size()] * spec.digitBase);
                QCOMPARE(cell.attribute(attr::soru), QString::number(want));
                // Every answer is empty afterwards, including the "5" planted at row 7, cell 3
                // before the run.
                QCOMPARE(cell.attribute(attr::cevap), QString());
                seen.insert(cell.attribute(attr::soru));
            }
        }
        // Every possible digit occurred, and the largest is digitBase - 1, so no cell reached
        // digitBase.
        QCOMPARE(int(seen.size()), spec.digitBase);
        QCOMPARE(*seen.rbegin(), QString::number(spec.digitBase - 1));
    }

    // kind 0 is the memorization grid and 2 the results grid. pageRows lists the grid rows that
    // are page rows. digitToGrid pairs a 1-based digit row with its grid row, where grid rows
    // count from 0.
    void gridRows_data()
    {
        QTest::addColumn<QString>("cat");
        QTest::addColumn<int>("kind"); // 0 memorization, 2 results
        QTest::addColumn<int>("set01");
        QTest::addColumn<int>("set02");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<QList<int>>("pageRows");
        QTest::addColumn<QList<int>>("digitToGrid"); // pairs: digit row, grid row
        // With a header at row 0, every page row moves down by one to 1, 27, 53 and so on. Digit
        // rows 25 and 26 land on grid rows 26 and 28, on either side of page row 27.
        QTest::newRow("N header") << "N" << 0 << 2 << 1 << 131 << 1 << QList<int>{1, 27, 53, 79, 105}
                                  << QList<int>{1, 2, 25, 26, 26, 28, 101, 106, 125, 130};
        // 3 with set02 2 is not aligned, so there is no header. Page rows start at row 0, digit
        // row 1 is grid row 1, and digit row 26 is grid row 27, just after page row 26.
        QTest::newRow("N no header") << "N" << 0 << 3 << 2 << 130 << 0 << QList<int>{0, 26, 52, 78, 104}
                                     << QList<int>{1, 1, 25, 25, 26, 27, 125, 129};
        // Binary Digits has seven pages of 25 digit rows each. Digit row 175 lands on grid row
        // 182.
        QTest::newRow("B header") << "B" << 0 << 3 << 1 << 183 << 1
                                  << QList<int>{1, 27, 53, 79, 105, 131, 157} << QList<int>{1, 2, 26, 28, 175, 182};
        QTest::newRow("B no header") << "B" << 0 << 4 << 2 << 182 << 0
                                     << QList<int>{0, 26, 52, 78, 104, 130, 156} << QList<int>{1, 1, 175, 181};
        // The results grid has its header row even for settings that drop it from memorization (3
        // with set02 2), so it keeps 131 rows.
        QTest::newRow("N results") << "N" << 2 << 3 << 2 << 131 << 1 << QList<int>{1, 27, 53, 79, 105}
                                   << QList<int>{1, 2, 125, 130};
        QTest::newRow("B results") << "B" << 2 << 1 << 1 << 183 << 1
                                   << QList<int>{1, 27, 53, 79, 105, 131, 157} << QList<int>{1, 2, 175, 182};
    }
    // After the listed pairs, walks every grid row, numbers the digit rows as k, and checks both
    // mappings, the page (25 digit rows each) and the page row above. For example, digit row 26 is
    // on page 2, under pageRows[1].
    void gridRows()
    {
        QFETCH(QString, cat);
        QFETCH(int, kind);
        QFETCH(int, set01);
        QFETCH(int, set02);
        QFETCH(QList<int>, pageRows);
        QFETCH(QList<int>, digitToGrid);
        const DigitCategorySpec &spec = specOf(cat);
        // Group height is held at 1, and only set01 and set02 vary between rows.
        const DigitGridGeometry g = makeGeometry(spec, GridKind(kind), settingsOf(spec, set01, set02, 1));
        QTEST(g.rows, "rows");
        QTEST(g.fixedRows, "fixedRows");
        QList<int> pages;
        for (int r = 0; r < g.rows; ++r)
            if (g.isPageRow(r))
                pages << r;
        QCOMPARE(pages, pageRows);
        for (int i = 0; i + 1 < digitToGrid.size(); i += 2) {
            QCOMPARE(g.gridRowOf(digitToGrid[i]), digitToGrid[i + 1]);
            QCOMPARE(g.digitRowOf(digitToGrid[i + 1]), digitToGrid[i]);
        }
        // Both ways for every row, and the page of each.
        int k = 0;
        for (int r = 0; r < g.rows; ++r) {
            if (!g.isDigitRow(r))
                continue;
            ++k;
            QCOMPARE(g.digitRowOf(r), k);
            QCOMPARE(g.gridRowOf(k), r);
            // (k - 1) / 25 + 1 puts digit row 25 on page 1 and digit row 26 on page 2.
            QCOMPARE(g.pageOf(r), (k - 1) / 25 + 1);
            QCOMPARE(g.pageRowAbove(r), pageRows[(k - 1) / 25]);
        }
        // The walk must find exactly the spec's digit-row count: 125 or 175.
        QCOMPARE(k, spec.digitRows);
    }

    // perPage is true only when the groups are aligned, one row high and set05 is "1". Every other
    // combination numbers the digit rows straight through.
    void rowLabels_data()
    {
        QTest::addColumn<int>("set01");
        QTest::addColumn<int>("set02");
        QTest::addColumn<int>("set03");
        QTest::addColumn<int>("set05");
        QTest::addColumn<bool>("perPage");
        QTest::newRow("aligned, one row, per page") << 2 << 1 << 1 << 1 << true;
        QTest::newRow("aligned, one row, sequential") << 2 << 1 << 1 << 2 << false;
        QTest::newRow("aligned, two rows") << 2 << 1 << 2 << 1 << false;
        QTest::newRow("not aligned") << 7 << 2 << 1 << 1 << false;
    }
    // For both categories, on both the recall and results grids, digit row k is labelled (k - 1) %
    // 25 + 1 when numbering restarts per page (digit row 26 shows 1), and k otherwise (it shows
    // 26).
    void rowLabels()
    {
        QFETCH(int, set01);
        QFETCH(int, set02);
        QFETCH(int, set03);
        QFETCH(int, set05);
        QFETCH(bool, perPage);
        for (const DigitCategorySpec *spec : {&numbersMarathonSpec, &binaryDigitsSpec}) {
            const DigitSettings s = settingsOf(*spec, set01, set02, set03, 1, set05);
            for (GridKind kind : {GridKind::Recall, GridKind::Results}) {
                const DigitGridGeometry g = makeGeometry(*spec, kind, s);
                for (int k = 1; k <= spec->digitRows; ++k)
                    QCOMPARE(rowLabel(g, s, g.gridRowOf(k)), perPage ? (k - 1) % 25 + 1 : k);
            }
        }
    }

    // count is the number of column-group spans in the header. last holds the first and last
    // column of the final span, which is narrower when the last group is cut.
    void headerSpans_data()
    {
        QTest::addColumn<QString>("cat");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("set01");
        QTest::addColumn<int>("set02");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("last"); // first, last column of the last span
        // 40 / 4 gives 10 spans, and the last covers columns 39 to 42.
        QTest::newRow("N 4") << "N" << 0 << 4 << 1 << 10 << QList<int>{39, 42};
        // 13 full spans of 3 cover columns 3 to 41, and the cut 14th span is column 42 alone.
        QTest::newRow("N 3 cut") << "N" << 0 << 3 << 1 << 14 << QList<int>{42, 42};
        // Not aligned, so there is no header and no spans at all.
        QTest::newRow("N 3 overflowing") << "N" << 0 << 3 << 2 << 0 << QList<int>{};
        QTest::newRow("N defaults") << "N" << 0 << 2 << 1 << 20 << QList<int>{41, 42};
        QTest::newRow("B defaults") << "B" << 0 << 3 << 1 << 10 << QList<int>{30, 32};
        // Four spans of 7 cover columns 3 to 30, leaving a fifth span of columns 31 and 32.
        QTest::newRow("B 7 cut") << "B" << 0 << 7 << 1 << 5 << QList<int>{31, 32};
        QTest::newRow("B 4 cut") << "B" << 0 << 4 << 1 << 8 << QList<int>{31, 32};
        // On the results grid every column is one less, so the cut span is column 41.
        QTest::newRow("N results 3 cut") << "N" << 2 << 3 << 1 << 14 << QList<int>{41, 41};
        QTest::newRow("B results 1") << "B" << 2 << 1 << 1 << 30 << QList<int>{31, 31};
    }
    // Besides the table's values, checks that spans start at column 3 (column 2 on results), are
    // numbered 1 upward, and follow each other with no gap.
    void headerSpans()
    {
        QFETCH(QString, cat);
        QFETCH(int, kind);
        QFETCH(int, set01);
        QFETCH(int, set02);
        QFETCH(QList<int>, last);
        const DigitCategorySpec &spec = specOf(cat);
        const DigitSettings s = settingsOf(spec, set01, set02, 1);
        const auto spans = tav::digits::headerSpans(makeGeometry(spec, GridKind(kind), s), s);
        QTEST(int(spans.size()), "count");
        if (spans.empty())
            return;
        QCOMPARE(spans.front().first, kind == 2 ? 2 : 3);
        QCOMPARE(spans.front().number, 1);
        QCOMPARE(spans.back().first, last[0]);
        QCOMPARE(spans.back().last, last[1]);
        QCOMPARE(spans.back().number, int(spans.size()));
        for (std::size_t i = 1; i < spans.size(); ++i)
            QCOMPARE(spans[i].first, spans[i - 1].last + 1);
    }

    // The band walk against known layouts: the number of groups and
    // some groups' rectangles (main, and continuation when there is one).
    void groups_data()
    {
        // count is the number of groups, and group is a 1-based group number. main is that group's
        // rectangle and alt its continuation on a later band. A group holds set01 x set03 cells.
        QTest::addColumn<QString>("cat");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("set"); // set01 .. set05
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("group");
        QTest::addColumn<GroupRect>("main");
        QTest::addColumn<GroupRect>("alt"); // all zero: none
        // A default GroupRect equals GroupRect(), which the body reads as "no continuation".
        const GroupRect none;
        // 40 / 2 gives 20 groups per row, and 20 x 125 = 2500. The last group is in grid row 130,
        // columns 41 and 42.
        QTest::newRow("N defaults") << "N" << 0 << QList<int>{2, 1, 1, 1, 1} << 2500 << 2500 << rect(130, 130, 41, 42)
                                    << none;
        // Each row has 13 groups of 3 and a cut group of 1, so 14 x 125 = 1750. Group 13 is
        // columns 39 to 41, group 14 is column 42, and group 15 opens the next row.
        QTest::newRow("N 3 cut, group 13") << "N" << 0 << QList<int>{3, 1, 1, 1, 1} << 1750 << 13
                                           << rect(2, 2, 39, 41) << none;
        QTest::newRow("N 3 cut, group 14") << "N" << 0 << QList<int>{3, 1, 1, 1, 1} << 1750 << 14
                                           << rect(2, 2, 42, 42) << none;
        QTest::newRow("N 3 cut, group 15") << "N" << 0 << QList<int>{3, 1, 1, 1, 1} << 1750 << 15 << rect(3, 3, 3, 5)
                                           << none;
        // With overflow, 5000 / 3 rounds up to 1667 groups, and the last holds 5000 - 1666 x 3 = 2
        // digits. There is no header, so digit row 1 is grid row 1.
        QTest::newRow("N 3 overflowing, group 1") << "N" << 0 << QList<int>{3, 2, 1, 1, 1} << 1667 << 1
                                                  << rect(1, 1, 3, 5) << none;
        // 13 groups fill columns 3 to 41 of row 1, so group 14 takes column 42 and continues at
        // columns 3 and 4 of row 2.
        QTest::newRow("N 3 overflowing, group 14") << "N" << 0 << QList<int>{3, 2, 1, 1, 1} << 1667 << 14
                                                   << rect(1, 1, 42, 42) << rect(2, 2, 3, 4);
        QTest::newRow("N 3 overflowing, group 15") << "N" << 0 << QList<int>{3, 2, 1, 1, 1} << 1667 << 15
                                                   << rect(2, 2, 5, 7) << none;
        // Row 2 resumes at column 5 with group 15. Group 27 therefore takes columns 41 and 42 and
        // one digit of row 3.
        QTest::newRow("N 3 overflowing, group 27") << "N" << 0 << QList<int>{3, 2, 1, 1, 1} << 1667 << 27
                                                   << rect(2, 2, 41, 42) << rect(3, 3, 3, 3);
        QTest::newRow("N 3 overflowing, group 28") << "N" << 0 << QList<int>{3, 2, 1, 1, 1} << 1667 << 28
                                                   << rect(3, 3, 4, 6) << none;
        QTest::newRow("N 3 overflowing, group 40") << "N" << 0 << QList<int>{3, 2, 1, 1, 1} << 1667 << 40
                                                   << rect(3, 3, 40, 42) << none;
        QTest::newRow("N 3 overflowing, group 41") << "N" << 0 << QList<int>{3, 2, 1, 1, 1} << 1667 << 41
                                                   << rect(4, 4, 3, 5) << none;
        // Digit row 25 overflows into digit row 26, past the page row.
        QTest::newRow("N 3 overflowing, group 334") << "N" << 0 << QList<int>{3, 2, 1, 1, 1} << 1667 << 334
                                                    << rect(25, 25, 42, 42) << rect(27, 27, 3, 4);
        QTest::newRow("N 3 overflowing, last") << "N" << 0 << QList<int>{3, 2, 1, 1, 1} << 1667 << 1667
                                               << rect(129, 129, 41, 42) << none;
        // A page of 25 rows holds eight 3-row bands plus one 1-row band. That gives 9 bands x 20
        // groups x 5 pages = 900. Group 161 (after 8 x 20) is digit row 25 alone, at grid row 26.
        QTest::newRow("N 2x3 in the page") << "N" << 0 << QList<int>{2, 1, 3, 1, 1} << 900 << 161
                                           << rect(26, 26, 3, 4) << none;
        // Bands may cross pages here, so 125 rows form 41 bands of 3 and one of 2, and 42 x 20 =
        // 840. Group 161 covers digit rows 25 to 27, grid rows 26 to 29 around page row 27.
        QTest::newRow("N 2x3 overflowing the page") << "N" << 0 << QList<int>{2, 1, 3, 2, 1} << 840 << 161
                                                    << rect(26, 29, 3, 4) << none;
        // One cell per group and 40 per row, so group 41 is digit row 2, column 3, at grid row 3.
        QTest::newRow("N 1x1") << "N" << 0 << QList<int>{1, 1, 1, 1, 1} << 5000 << 41 << rect(3, 3, 3, 3) << none;
        // Group 14 takes column 42 of digit rows 1 and 2 (2 cells) and continues into columns 3
        // and 4 of the next band's two rows (4 cells), six in all.
        QTest::newRow("N 3x2 overflowing, set04 1") << "N" << 0 << QList<int>{3, 2, 2, 1, 1} << 840 << 14
                                                    << rect(1, 2, 42, 42) << rect(3, 4, 3, 4);
        // 4 divides 40, so the stale set02 is ignored. A page holds twelve 2-row bands and one
        // 1-row band, so 13 x 10 x 5 = 650. Group 121 is the lone band at digit row 25.
        QTest::newRow("N 4x2, stale set02") << "N" << 0 << QList<int>{4, 2, 2, 1, 1} << 650 << 121
                                            << rect(26, 26, 3, 6) << none;
        // 62 bands of 2 rows plus one of 1 gives 63 x 10 = 630. Group 121 covers digit rows 25 and
        // 26, at grid rows 26 and 28 around page row 27.
        QTest::newRow("N 4x2 overflowing the page") << "N" << 0 << QList<int>{4, 1, 2, 2, 1} << 630 << 121
                                                    << rect(26, 28, 3, 6) << none;
        // 10 groups of 3 per 30-digit row, over 175 rows, gives 1750. Group 11 opens digit row 2,
        // at grid row 3 under the header.
        QTest::newRow("B defaults, group 1") << "B" << 0 << QList<int>{3, 1, 1, 1, 1} << 1750 << 1 << rect(2, 2, 3, 5)
                                             << none;
        QTest::newRow("B defaults, group 11") << "B" << 0 << QList<int>{3, 1, 1, 1, 1} << 1750 << 11
                                              << rect(3, 3, 3, 5) << none;
        QTest::newRow("B defaults, group 1750") << "B" << 0 << QList<int>{3, 1, 1, 1, 1} << 1750 << 1750
                                                << rect(182, 182, 30, 32) << none;
        QTest::newRow("B 1x1") << "B" << 0 << QList<int>{1, 1, 1, 1, 1} << 5250 << 5250 << rect(182, 182, 32, 32)
                               << none;
        // Each row has seven groups of 4 and a cut group of 2, so 8 x 175 = 1400.
        QTest::newRow("B 4 cut") << "B" << 0 << QList<int>{4, 1, 1, 1, 1} << 1400 << 8 << rect(2, 2, 31, 32) << none;
        // 5250 / 4 rounds up to 1313 groups. Group 8 takes columns 31 and 32 of row 1 and columns
        // 3 and 4 of row 2.
        QTest::newRow("B 4 overflowing, group 8") << "B" << 0 << QList<int>{4, 2, 1, 1, 1} << 1313 << 8
                                                  << rect(1, 1, 31, 32) << rect(2, 2, 3, 4);
        QTest::newRow("B 4 overflowing, group 9") << "B" << 0 << QList<int>{4, 2, 1, 1, 1} << 1313 << 9
                                                  << rect(2, 2, 5, 8) << none;
        QTest::newRow("B 4 overflowing, last") << "B" << 0 << QList<int>{4, 2, 1, 1, 1} << 1313 << 1313
                                               << rect(181, 181, 31, 32) << none;
        // A 4-row band holds 120 digits. Groups 1 and 2 fill columns 3 to 26, so group 3 has 6
        // columns x 4 rows in this band and 24 cells in the next. 5250 / 48 rounds up to 110
        // groups.
        QTest::newRow("B 12x4 overflowing, group 3") << "B" << 0 << QList<int>{12, 2, 4, 2, 1} << 110 << 3
                                                     << rect(1, 4, 27, 32) << rect(5, 8, 3, 8);
        QTest::newRow("B 12x4 overflowing, group 4") << "B" << 0 << QList<int>{12, 2, 4, 2, 1} << 110 << 4
                                                     << rect(5, 8, 9, 20) << none;
        // 175 rows leave a last band of 3 rows. The final group covers 3 x 12 = 36 cells, short of
        // a full 48.
        QTest::newRow("B 12x4 overflowing, last") << "B" << 0 << QList<int>{12, 2, 4, 2, 1} << 110 << 110
                                                  << rect(179, 181, 21, 32) << none;
        // A page holds twelve 2-row bands and one 1-row band of 15 groups each, so 13 x 15 x 7 =
        // 1365. Group 181 is digit row 25.
        QTest::newRow("B 2x2 in the page") << "B" << 0 << QList<int>{2, 1, 2, 1, 1} << 1365 << 181
                                           << rect(26, 26, 3, 4) << none;
        QTest::newRow("B 3x2 in the page") << "B" << 0 << QList<int>{3, 1, 2, 1, 1} << 910 << 121
                                           << rect(26, 26, 3, 5) << none;
        // Bands cross pages: 87 bands of 2 rows plus one of 1 gives 88 x 10 = 880.
        QTest::newRow("B 3x2 overflowing the page") << "B" << 0 << QList<int>{3, 1, 2, 2, 1} << 880 << 121
                                                    << rect(26, 28, 3, 5) << none;
        QTest::newRow("B 3x2, stale set02") << "B" << 0 << QList<int>{3, 2, 2, 1, 1} << 910 << 121
                                            << rect(26, 26, 3, 5) << none;
        // A page holds eight 3-row bands and one 1-row band of 6 groups each, so 9 x 6 x 7 = 378.
        // Group 49 is digit row 25.
        QTest::newRow("B 5x3 sequential") << "B" << 0 << QList<int>{5, 1, 3, 1, 2} << 378 << 49
                                          << rect(26, 26, 3, 7) << none;
        // The results grid: the same numbers, every column one less, every
        // row one more when the groups are not aligned.
        QTest::newRow("N results, 3 cut") << "N" << 2 << QList<int>{3, 1, 1, 1, 1} << 1750 << 14
                                          << rect(2, 2, 41, 41) << none;
        // Not aligned, so only the results grid has a header. Row 1's group 14 moves down to grid
        // row 2 and left to column 41.
        QTest::newRow("N results, 3 overflowing") << "N" << 2 << QList<int>{3, 2, 1, 1, 1} << 1667 << 14
                                                  << rect(2, 2, 41, 41) << rect(3, 3, 2, 3);
        QTest::newRow("B results, 12x4") << "B" << 2 << QList<int>{12, 2, 4, 2, 1} << 110 << 3
                                         << rect(2, 5, 26, 31) << rect(6, 9, 2, 7);
    }
    // Beyond the table's group, checks the whole layout: every digit cell is tagged, each tag lies
    // inside its group's rectangles, and each group holds 1 to cellsPerGroup digits.
    void groups()
    {
        QFETCH(QString, cat);
        QFETCH(int, kind);
        QFETCH(QList<int>, set);
        QFETCH(int, group);
        QFETCH(GroupRect, main);
        QFETCH(GroupRect, alt);
        const DigitCategorySpec &spec = specOf(cat);
        const DigitSettings s = settingsOf(spec, set[0], set[1], set[2], set[3], set[4]);
        const DigitGridGeometry g = makeGeometry(spec, GridKind(kind), s);
        const GroupLayout l = buildGroupLayout(g, s);
        QTEST(l.count(), "count");
        const DigitGroup *grp = l.group(group);
        QVERIFY(grp);
        QCOMPARE(grp->number, group);
        QCOMPARE(grp->main, main);
        QCOMPARE(grp->alt.has_value(), alt != GroupRect());
        if (grp->alt)
            QCOMPARE(*grp->alt, alt);
        // Group numbers run from 1 to count, so 0 and count + 1 both give null.
        QVERIFY(!l.group(l.count() + 1));
        QVERIFY(!l.group(0));

        // Every digit cell belongs to exactly one group, whose rectangles are
        // the cells tagged with its number; cells outside the rectangles
        // (labels, points, page rows outside every band) carry no tag.
        std::vector<int> cellsOf(std::size_t(l.count()) + 1, 0);
        // A continuation always restarts at the first digit column and lies below its main
        // rectangle.
        for (const DigitGroup &d : l.groups) {
            QVERIFY(d.main.colEnd <= g.lastDigitCol());
            if (d.alt) {
                QCOMPARE(d.alt->colStart, g.firstDigitCol());
                QVERIFY(d.alt->rowStart > d.main.rowEnd);
            }
        }
        for (int r = 0; r < g.rows; ++r) {
            for (int c = 0; c < g.cols; ++c) {
                // groupAt gives 0 for a cell outside every group.
                const int t = l.groupAt(r, c);
                if (g.isDigitRow(r) && c >= g.firstDigitCol() && c <= g.lastDigitCol())
                    QVERIFY2(t > 0, qPrintable(QStringLiteral("cell %1,%2").arg(r).arg(c)));
                if (t == 0)
                    continue;
                const DigitGroup *d = l.group(t);
                QVERIFY(d->main.contains(r, c) || (d->alt && d->alt->contains(r, c)));
                // Only digit rows are counted, so a page row inside a rectangle that spans a page
                // end does not add to the group's size.
                if (g.isDigitRow(r))
                    ++cellsOf[std::size_t(t)];
            }
        }
        // A group has the digits of its rectangles, and at most a full group.
        for (int n = 1; n <= l.count(); ++n)
            QVERIFY(cellsOf[std::size_t(n)] >= 1 && cellsOf[std::size_t(n)] <= s.cellsPerGroup());
    }

    // Groups that overflow at the right edge run across page ends whatever
    // set04 says.
    void overflowingGroupsIgnorePageEnds()
    {
        // 7 divides neither 40 nor 30, so set02 "2" makes both categories overflow. Layouts built
        // with set04 "1" and "2" must then tag every cell the same way.
        for (const DigitCategorySpec *spec : {&numbersMarathonSpec, &binaryDigitsSpec}) {
            const DigitSettings inPage = settingsOf(*spec, 7, 2, 3, 1);
            const DigitSettings overPage = settingsOf(*spec, 7, 2, 3, 2);
            const DigitGridGeometry g = makeGeometry(*spec, GridKind::Memorization, inPage);
            const GroupLayout a = buildGroupLayout(g, inPage);
            const GroupLayout b = buildGroupLayout(g, overPage);
            QCOMPARE(a.count(), b.count());
            QVERIFY(a.cellGroup == b.cellGroup);
        }
    }

    // labels holds triples of a band's top grid row, its bottom row and its label. A label of 0
    // means no band starts at that top row.
    void bandLabels_data()
    {
        QTest::addColumn<QString>("cat");
        QTest::addColumn<QList<int>>("set");
        QTest::addColumn<QList<int>>("labels"); // triples: top, bottom, label
        QTest::addColumn<int>("count");
        // Nine bands per page (45 over five pages). The 1-row band at grid row 26 is labelled 9,
        // page 2 restarts at rows 28 to 30 with label 1, and no band starts at row 132.
        QTest::newRow("N 2x3 in the page")
            << "N" << QList<int>{2, 1, 3, 1, 1} << QList<int>{2, 4, 1, 23, 25, 8, 26, 26, 9, 28, 30, 1, 132, 0, 0}
            << 45;
        // Band 9 runs from grid row 26 to 29 across page row 27. The next band starts on page 2
        // and is labelled 1.
        QTest::newRow("N 2x3 overflowing the page")
            << "N" << QList<int>{2, 1, 3, 2, 1} << QList<int>{26, 29, 9, 30, 32, 1} << 42;
        // Sequential numbering keeps counting across the page, so the band at rows 28 to 30 is 10.
        QTest::newRow("N 2x3 sequential") << "N" << QList<int>{2, 1, 3, 1, 2} << QList<int>{26, 26, 9, 28, 30, 10}
                                          << 45;
        // Thirteen 2-row bands per page over seven pages gives 91 labels.
        QTest::newRow("B 3x2 in the page") << "B" << QList<int>{3, 1, 2, 1, 1}
                                           << QList<int>{26, 26, 13, 28, 29, 1} << 91;
        QTest::newRow("B 3x2 overflowing the page") << "B" << QList<int>{3, 1, 2, 2, 1}
                                                    << QList<int>{26, 28, 13, 29, 30, 1} << 88;
        QTest::newRow("B 5x3 sequential") << "B" << QList<int>{5, 1, 3, 1, 2}
                                          << QList<int>{26, 26, 9, 28, 30, 10} << 63;
        // One-row groups and unaligned groups get no band labels at all.
        QTest::newRow("one row high: none") << "N" << QList<int>{2, 1, 1, 1, 1} << QList<int>{} << 0;
        QTest::newRow("not aligned: none") << "B" << QList<int>{4, 2, 2, 1, 1} << QList<int>{} << 0;
    }
    // Each expected band is found by its top row, so the order of the triples does not matter.
    void bandLabels()
    {
        QFETCH(QString, cat);
        QFETCH(QList<int>, set);
        QFETCH(QList<int>, labels);
        const DigitCategorySpec &spec = specOf(cat);
        const DigitSettings s = settingsOf(spec, set[0], set[1], set[2], set[3], set[4]);
        const GroupLayout l = buildGroupLayout(makeGeometry(spec, GridKind::Memorization, s), s);
        QTEST(int(l.bandLabels.size()), "count");
        for (int i = 0; i + 2 < labels.size(); i += 3) {
            const auto it = std::find_if(l.bandLabels.begin(), l.bandLabels.end(),
                                         [&](const BandLabel &b) { return b.top == labels[i]; });
            if (labels[i + 2] == 0) {
                QVERIFY(it == l.bandLabels.end());
                continue;
            }
            QVERIFY2(it != l.bandLabels.end(), qPrintable(QString::number(labels[i])));
            QCOMPARE(it->bottom, labels[i + 1]);
            QCOMPARE(it->label, labels[i + 2]);
        }
    }

    // The cursor after every typed digit, against the worked orders.
    void entryOrders_data()
    {
        // from indexes the full entry order of the recall grid. cells lists the expected cells
        // from that index on, as (row, column) pairs.
        QTest::addColumn<QString>("cat");
        QTest::addColumn<QList<int>>("set");
        QTest::addColumn<int>("from"); // index into the order of the first cell listed
        QTest::addColumn<QList<int>>("cells"); // pairs: row, column
        // Within a group entry goes left to right, then down a row: row 1 columns 3 to 5, row 2
        // columns 3 to 5, then group 2 at row 1, column 6.
        QTest::newRow("3x2 overflowing: group 1")
            << "N" << QList<int>{3, 2, 2, 1, 1} << 0 << QList<int>{1, 3, 1, 4, 1, 5, 2, 3, 2, 4, 2, 5, 1, 6};
        // From 13 x 6 = 78. An overflowing group pairs rows across both rectangles: main's first
        // row, then the continuation's first row, then main's second row, then the continuation's
        // second row.
        QTest::newRow("3x2 overflowing: group 14")
            << "N" << QList<int>{3, 2, 2, 1, 1} << 78
            << QList<int>{1, 42, 3, 3, 3, 4, 2, 42, 4, 3, 4, 4, 3, 5};
        // From 120 x 8 = 960. Digit row 25 (grid row 26), then digit row 26 at grid row 28,
        // skipping page row 27, then group 122 at 26, 7.
        QTest::newRow("4x2 over the page end: group 121")
            << "N" << QList<int>{4, 1, 2, 2, 1} << 960
            << QList<int>{26, 3, 26, 4, 26, 5, 26, 6, 28, 3, 28, 4, 28, 5, 28, 6, 26, 7};
        // From 2 x 48 = 96. Six cells of grid row 1, then six of grid row 5 in the next band, then
        // back to row 2.
        QTest::newRow("B 12x4 overflowing: group 3")
            << "B" << QList<int>{12, 2, 4, 2, 1} << 96
            << QList<int>{1, 27, 1, 28, 1, 29, 1, 30, 1, 31, 1, 32, 5, 3, 5, 4, 5, 5, 5, 6, 5, 7, 5, 8, 2, 27};
    }
    void entryOrders()
    {
        QFETCH(QString, cat);
        QFETCH(QList<int>, set);
        QFETCH(int, from);
        QFETCH(QList<int>, cells);
        const DigitCategorySpec &spec = specOf(cat);
        const DigitSettings s = settingsOf(spec, set[0], set[1], set[2], set[3], set[4]);
        const DigitGridGeometry g = makeGeometry(spec, GridKind::Recall, s);
        const auto order = entryOrder(buildGroupLayout(g, s), g);
        // The order must be long enough to reach the last listed cell.
        QVERIFY(int(order.size()) >= from + cells.size() / 2);
        for (int i = 0; i < cells.size() / 2; ++i)
            QCOMPARE(order[std::size_t(from + i)], (GridCell{cells[2 * i], cells[2 * i + 1]}));
    }

    // A continuation shorter than its main rectangle (the last band): after
    // its last cell the main rectangle's last row, then the next group; the
    // rows between are passed over.
    void shortContinuation()
    {
        // 3 with overflow and 4-row bands: 125 digit rows form 31 bands and a 1-row band at grid
        // row 129. The group whose main is column 42 of grid rows 125 to 128 continues there.
        const DigitSettings s = settingsOf(numbersMarathonSpec, 3, 2, 4);
        const DigitGridGeometry g = makeGeometry(numbersMarathonSpec, GridKind::Recall, s);
        const GroupLayout l = buildGroupLayout(g, s);
        const auto it = std::find_if(l.groups.begin(), l.groups.end(), [](const DigitGroup &d) {
            return d.main == GroupRect{125, 128, 42, 42};
        });
        QVERIFY(it != l.groups.end());
        QCOMPARE(*it->alt, (GroupRect{129, 129, 3, 4}));
        const auto order = entryOrder(l, g);
        const auto at = std::find(order.begin(), order.end(), GridCell{125, 42});
        QVERIFY(at != order.end());
        // After the continuation's only row is used up, entry jumps to main's last row at 128 and
        // then on to group 129, 5.
        const std::vector<GridCell> want{{125, 42}, {129, 3}, {129, 4}, {128, 42}, {129, 5}};
        QCOMPARE(std::vector<GridCell>(at, at + 5), want);
        QVERIFY(std::find(order.begin(), order.end(), GridCell{126, 42}) == order.end());
        QVERIFY(std::find(order.begin(), order.end(), GridCell{127, 42}) == order.end());
    }

    // Every setting offered: the advance visits every digit cell exactly
    // once, group by group, except where a continuation is shorter than its
    // main rectangle (and then it still never visits a cell twice).
    void entryOrderVisitsEveryCell()
    {
        // Sweeps every group width up to maxGroupCols, both set02 values, heights 1 to 4 and both
        // set04 values on the recall grid of each category.
        for (const DigitCategorySpec *spec : {&numbersMarathonSpec, &binaryDigitsSpec}) {
            for (int cols = 1; cols <= spec->maxGroupCols; ++cols)
                for (int set02 = 1; set02 <= 2; ++set02)
                    for (int rows = 1; rows <= 4; ++rows)
                        for (int set04 = 1; set04 <= 2; ++set04) {
                            const DigitSettings s = settingsOf(*spec, cols, set02, rows, set04);
                            const DigitGridGeometry g = makeGeometry(*spec, GridKind::Recall, s);
                            const GroupLayout l = buildGroupLayout(g, s);
                            const auto order = entryOrder(l, g);
                            const QString what = QStringLiteral("%1 %2/%3/%4/%5")
                                                     .arg(spec->categoryNumber)
                                                     .arg(cols)
                                                     .arg(set02)
                                                     .arg(rows)
                                                     .arg(set04);
                            // shortAlt marks layouts in which some continuation covers fewer digit
                            // rows than its main, the case that shortContinuation shows leaving
                            // cells unvisited.
                            bool shortAlt = false;
                            for (const DigitGroup &d : l.groups)
                                if (d.alt && digitRowsIn(g, *d.alt) < digitRowsIn(g, d.main))
                                    shortAlt = true;
                            std::set<std::pair<int, int>> seen;
                            int lastGroup = 0;
                            for (const GridCell &c : order) {
                                QVERIFY2(g.isDigitRow(c.row), qPrintable(what));
                                // insert reports false for a repeat, which catches a cell visited
                                // twice.
                                QVERIFY2(seen.insert({c.row, c.col}).second, qPrintable(what));
                                const int grp = l.groupAt(c.row, c.col);
                                // Along the order the group number may only stay the same or rise
                                // by one, so groups are entered in turn and none is skipped.
                                QVERIFY2(grp == lastGroup || grp == lastGroup + 1, qPrintable(what));
                                lastGroup = grp;
                            }
                            // The last cell entered belongs to the last group.
                            QCOMPARE(lastGroup, l.count());
                            // Full coverage is required only when no continuation is short.
                            if (!shortAlt)
                                QVERIFY2(seen == digitCells(g), qPrintable(what));
                        }
        }
    }

    // move holds the row left, the row moved to and the column clicked. rest is where the cursor
    // settles. Every row uses Numbers Marathon with set01 3.
    void restingCells_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("set02"); // with set01 3: 1 header row, 2 none
        QTest::addColumn<QList<int>>("move"); // oldRow, newRow, newCol
        QTest::addColumn<QList<int>>("rest"); // row, col
        // Without a header, page row 26 is passed over in the direction of travel: down from 25
        // settles on 27, and up from 27 settles on 25.
        QTest::newRow("down onto a page row, no header") << 1 << 2 << QList<int>{25, 26, 10} << QList<int>{27, 10};
        QTest::newRow("up onto a page row, no header") << 1 << 2 << QList<int>{27, 26, 10} << QList<int>{25, 10};
        QTest::newRow("the first page row, no header") << 1 << 2 << QList<int>{5, 0, 7} << QList<int>{1, 7};
        QTest::newRow("down onto a page row, header") << 1 << 1 << QList<int>{26, 27, 10} << QList<int>{28, 10};
        QTest::newRow("up onto a page row, header") << 1 << 1 << QList<int>{28, 27, 10} << QList<int>{26, 10};
        // With a header, page row 1 sits above digit row 1, so moving up onto it settles on row 2.
        QTest::newRow("the first page row, header") << 1 << 1 << QList<int>{2, 1, 10} << QList<int>{2, 10};
        // A label column moves the cursor to the first digit column, 3.
        QTest::newRow("a label column") << 1 << 1 << QList<int>{5, 9, 1} << QList<int>{9, 3};
        // A click on page row 78, coming from row 3 above it, counts as moving down. The cursor
        // settles on 79, and column 0 becomes 3.
        QTest::newRow("a click far below a page row") << 1 << 2 << QList<int>{3, 78, 0} << QList<int>{79, 3};
        // On the results grid the digits start one column earlier, so a row-label click settles on
        // column 2.
        QTest::newRow("results: row label") << 2 << 1 << QList<int>{2, 9, 1} << QList<int>{9, 2};
        QTest::newRow("results: up from digit row 1") << 2 << 2 << QList<int>{2, 1, 5} << QList<int>{2, 5};
        QTest::newRow("results: the points column") << 2 << 2 << QList<int>{2, 3, 42} << QList<int>{3, 42};
    }
    void restingCells()
    {
        QFETCH(int, kind);
        QFETCH(int, set02);
        QFETCH(QList<int>, move);
        QFETCH(QList<int>, rest);
        // Only set02 varies, which decides whether memorization has a header row. The results rows
        // always have one.
        const DigitSettings s = settingsOf(numbersMarathonSpec, 3, set02, 1);
        const DigitGridGeometry g = makeGeometry(numbersMarathonSpec, GridKind(kind), s);
        QCOMPARE(restingCell(g, move[0], move[1], move[2]), (GridCell{rest[0], rest[1]}));
    }

    void pageIndexes()
    {
        // Row 0 is on no page. Rows 1 to 26 are page 0, 27 to 52 page 1, and 53 starts page 2,
        // matching page rows at 1, 27 and 53 in a grid with a header.
        QCOMPARE(pageIndex(0), -1);
        QCOMPARE(pageIndex(1), 0);
        QCOMPARE(pageIndex(25), 0);
        QCOMPARE(pageIndex(26), 0);
        QCOMPARE(pageIndex(27), 1);
        QCOMPARE(pageIndex(52), 1);
        QCOMPARE(pageIndex(53), 2);
    }

    // Rows described by their answers: "=" right, "x" wrong, "." blank,
    // one character per cell, missing cells blank.
    void scoring_data()
    {
        // total is the expected total, and points the expected puan of the first rows, in order.
        QTest::addColumn<QString>("cat");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<int>>("points"); // points of the rows listed
        const auto full = [](int n) { return QString(n, QLatin1Char('=')); };
        // n right answers with one wrong answer at 0-based index wrongAt, or none when wrongAt is
        // negative.
        const auto typed = [](int n, int wrongAt) {
            QString r(n, QLatin1Char('='));
            if (wrongAt >= 0)
                r[wrongAt] = QLatin1Char('x');
            return r;
        };
        // Every cell is left blank, so rows 1 and 2 both score 0.
        QTest::newRow("N nothing typed") << "N" << QStringList{} << 0 << QList<int>{0, 0};
        // Three full rows score 40 each, and the last row, 12 typed with one wrong, scores 6,
        // giving 126.
        QTest::newRow("N three rows and 12 with one wrong")
            << "N" << QStringList{full(40), full(40), full(40), typed(12, 4)} << 126 << QList<int>{40, 40, 40, 6};
        QTest::newRow("B three rows and 12 with one wrong")
            << "B" << QStringList{full(30), full(30), full(30), typed(12, 4)} << 96 << QList<int>{30, 30, 30, 6};
        // A single wrong digit as the only answer still scores 1, and a single right one scores 1.
        QTest::newRow("N one wrong digit only") << "N" << QStringList{"x"} << 1 << QList<int>{1};
        QTest::newRow("B one right digit only") << "B" << QStringList{"="} << 1 << QList<int>{1};
        // 38 right followed by 2 blanks keeps all 38, while 39 right and 1 blank scores 20, half
        // of 40.
        QTest::newRow("N last row 38 right, 2 blanks") << "N" << QStringList{full(38)} << 38 << QList<int>{38};
        QTest::newRow("B last row 28 right, 2 blanks") << "B" << QStringList{full(28)} << 28 << QList<int>{28};
        QTest::newRow("N last row 39 right, 1 blank") << "N" << QStringList{full(39)} << 20 << QList<int>{20};
        QTest::newRow("B last row 29 right, 1 blank") << "B" << QStringList{full(29)} << 15 << QList<int>{15};
        // One wrong among 13 gives 7, among 12 gives 6. A blank inside the typed run counts like a
        // wrong digit, and two errors give 0.
        QTest::newRow("N 13 typed, one wrong") << "N" << QStringList{typed(13, 0)} << 7 << QList<int>{7};
        QTest::newRow("N 12 typed, all right") << "N" << QStringList{full(12)} << 12 << QList<int>{12};
        QTest::newRow("N 12 typed, cell 5 blank")
            << "N" << QStringList{QStringLiteral("====.=======")} << 6 << QList<int>{6};
        QTest::newRow("N 12 typed, two wrong") << "N" << QStringList{QStringLiteral("x==x========")} << 0
                                               << QList<int>{0};
        // A row before the last with one wrong out of 40 scores 20.
        QTest::newRow("N one wrong in a full row") << "N" << QStringList{typed(40, 17), full(40)} << 60
                                                   << QList<int>{20, 40};
        // Only the last answered row gets the partial rule.
        QTest::newRow("N a half row before the last") << "N" << QStringList{full(20), full(40)} << 40
                                                      << QList<int>{0, 40};
        // The blank middle row scores 0, and the short last row of 10 keeps all 10.
        QTest::newRow("N a blank row between") << "N" << QStringList{full(40), QString(), full(10)} << 50
                                               << QList<int>{40, 0, 10};
        // Only rows 1 and 2 are checked against 30, but the total confirms that all ten rows
        // scored.
        QTest::newRow("B ten full rows") << "B" << QStringList{full(30), full(30), full(30), full(30), full(30),
                                                               full(30), full(30), full(30), full(30), full(30)}
                                         << 300 << QList<int>{30, 30};
    }
    // Each cell's right digit is (7k + 3c) mod base. "x" stores (d + 1) mod base, which always
    // differs from d, even in base 2.
    void scoring()
    {
        QFETCH(QString, cat);
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, points);
        const DigitCategorySpec &spec = specOf(cat);
        Documents docs;
        QDomElement q = questionElement(spec.categoryNumber);
        for (int k = 1; k <= spec.digitRows; ++k) {
            const QString row = k <= rows.size() ? rows[k - 1] : QString();
            for (int c = 1; c <= spec.digitsPerRow; ++c) {
                QDomElement cell = item(item(q, items::Satir, k), items::Soru, c);
                const int d = (k * 7 + c * 3) % spec.digitBase;
                cell.setAttribute(attr::soru, QString::number(d));
                // Cells past the end of the row's text count as ".", left blank.
                const QChar m = c <= row.size() ? row[c - 1] : QLatin1Char('.');
                cell.setAttribute(attr::cevap, m == QLatin1Char('=')   ? QString::number(d)
                                           : m == QLatin1Char('x') ? QString::number((d + 1) % spec.digitBase)
                                                                   : QString());
            }
        }
        const ScoreResult res = computeScore(spec, q);
        QTEST(res.totalPoints, "total");
        // The total must match the toplampuan attribute and the sum of every row's puan.
        QCOMPARE(q.attribute(attr::toplampuan), QString::number(res.totalPoints));
        for (int k = 1; k <= points.size(); ++k)
            QCOMPARE(item(q, items::Satir, k).attribute(attr::puan), QString::number(points[k - 1]));
        int sum = 0;
        for (int k = 1; k <= spec.digitRows; ++k)
            sum += item(q, items::Satir, k).attribute(attr::puan).toInt();
        QCOMPARE(sum, res.totalPoints);
    }

    // The totals only Binary Digits showed, written for both categories.
    void scoringTotals()
    {
        // Uses Binary Digits only: 175 rows of 30, 5250 cells, with right digit (k + c) mod 2.
        Documents docs;
        const DigitCategorySpec &spec = binaryDigitsSpec;
        QDomElement q = questionElement(BinaryDigits);
        const auto fill = [&](const std::function<QString(int, int, const QString &)> &answer) {
            for (int k = 1; k <= spec.digitRows; ++k)
                for (int c = 1; c <= spec.digitsPerRow; ++c) {
                    QDomElement cell = item(item(q, items::Satir, k), items::Soru, c);
                    const QString d = QString::number((k + c) % 2);
                    cell.setAttribute(attr::soru, d);
                    cell.setAttribute(attr::cevap, answer(k, c, d));
                }
        };
        // Turns a right binary digit into the wrong one.
        const auto flip = [](const QString &d) { return d == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"); };

        // All blank: 0 points, and toplamhatali and digerhatali both count every blank cell, 5250,
        // with 30 in row 1.
        fill([](int, int, const QString &) { return QString(); });
        ScoreResult r = computeScore(spec, q);
        QCOMPARE(r.totalPoints, 0);
        QCOMPARE(q.attribute(attr::toplamdogru), QStringLiteral("0"));
        QCOMPARE(q.attribute(attr::toplamhatali), QStringLiteral("5250"));
        QCOMPARE(q.attribute(attr::digerdogru), QStringLiteral("0"));
        QCOMPARE(q.attribute(attr::digerhatali), QStringLiteral("5250"));
        QCOMPARE(item(q, items::Satir, 1).attribute(attr::hatali), QStringLiteral("30"));

        // Rows 1 to 10 right: row 10 scored 30 and is not rescored.
        fill([](int k, int, const QString &d) { return k <= 10 ? d : QString(); });
        r = computeScore(spec, q);
        QCOMPARE(r.totalPoints, 300);
        QVERIFY(!r.lastRowRescored);
        QCOMPARE(q.attribute(attr::digerhatali), QStringLiteral("4950"));

        // The last row complete with two errors: rescored to 0.
        fill([&](int k, int c, const QString &d) {
            if (k > 2)
                return QString();
            return k == 2 && (c == 4 || c == 9) ? flip(d) : d;
        });
        r = computeScore(spec, q);
        QCOMPARE(r.totalPoints, 30);
        QVERIFY(r.lastRowRescored);
        QCOMPARE(q.attribute(attr::toplamdogru), QStringLiteral("58"));
        QCOMPARE(q.attribute(attr::digerdogru), QStringLiteral("0"));
        // digerhatali is the 173 blank rows (3 to 175) plus row 2's two errors: 5190 + 2 = 5192.
        QCOMPARE(q.attribute(attr::digerhatali), QString::number(173 * 30 + 2));
        QCOMPARE(item(q, items::Satir, 2).attribute(attr::dogru), QStringLiteral("28"));
        QCOMPARE(item(q, items::Satir, 2).attribute(attr::hatali), QStringLiteral("2"));

        // Twelve right then blanks: 12 points, dogru 12, hatali 0; the
        // trailing blanks leave the "other" wrong count.
        fill([](int k, int c, const QString &d) { return k == 1 && c <= 12 ? d : QString(); });
        r = computeScore(spec, q);
        QCOMPARE(r.totalPoints, 12);
        QCOMPARE(item(q, items::Satir, 1).attribute(attr::dogru), QStringLiteral("12"));
        QCOMPARE(item(q, items::Satir, 1).attribute(attr::hatali), QStringLiteral("0"));
        QCOMPARE(item(q, items::Satir, 1).attribute(attr::puan), QStringLiteral("12"));
        QCOMPARE(q.attribute(attr::toplamhatali), QString::number(5250 - 12));
        QCOMPARE(q.attribute(attr::digerhatali), QString::number(5250 - 12 - 18));
    }

    // stored is the raw seconds text, and shown is the text with two decimals and the current
    // separator. An empty text reads as 0.
    void timeTexts_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole seconds") << "." << "300" << "300.00";
        QTest::newRow("one decimal") << "." << "47.5" << "47.50";
        QTest::newRow("two decimals") << "." << "83.47" << "83.47";
        QTest::newRow("comma") << "," << "83,27" << "83,27";
        QTest::newRow("comma whole") << "," << "120" << "120,00";
        QTest::newRow("missing") << "." << "" << "0.00";
    }
    void timeTexts()
    {
        QFETCH(QString, separator);
        QFETCH(QString, stored);
        // The separator is shared by later formatting, so it is set back to "." at the end.
        setDecimalSeparator(separator);
        QDomDocument doc;
        QDomElement e = doc.createElement("E");
        e.setAttribute(attr::memTime, stored);
        QTEST(twoDecimalText(storedSeconds(e, attr::memTime)), "shown");
        setDecimalSeparator(".");
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs every slot. The moc
// include supplies the Q_OBJECT code for a class defined in a .cpp.
QTEST_MAIN(TestDigitsModel)
#include "test_digits_model.moc"
