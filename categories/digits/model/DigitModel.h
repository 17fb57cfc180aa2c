#pragma once
// Numbers Marathon (category 2) and Binary Digits (category 3) are one engine
// run with two sets of constants. A DigitCategorySpec holds every value that
// differs between them; everything else (25 digit rows per page, the group
// rules, the scoring rule, the colours) is the same for both.
//
// This file: the two specs, the settings every stage window reads, the
// generation of a new matrix into the question document, and the stage times
// as the documents store and the screens show them.

#include <QDomElement>
#include <QString>

#include <vector>

namespace tav::digits {

// Digit rows on one page of the matrix, and grid rows per page (the page row
// above its 25 digit rows).
inline constexpr int RowsPerPage = 25;
inline constexpr int GridRowsPerPage = 26;

struct DigitCategorySpec {
    int categoryNumber;            // currentCategory: 2 or 3
    int digitRows;                 // Satir_1 .. Satir_digitRows
    int digitsPerRow;              // Soru_1 .. Soru_digitsPerRow
    int pageCount;                 // digitRows / 25
    int digitBase;                 // digits are 0 .. digitBase - 1
    int fullRowPoints;             // a row without an error
    int oneErrorPoints;            // a row with exactly one error
    int maxGroupCols;              // the group columns offered: 1 .. maxGroupCols
    const char16_t *defaultGroupCols; // the group columns at start-up
    int maxMemorizationMinutes;    // the longest memorization offered (60 or 30)
    // The page rows of the results grid: does the caption cover the row-points
    // column too (it stops one column short otherwise), and its text colour.
    bool resultsPageCaptionOverPoints;
    unsigned resultsPageRowFore;   // &HBBGGRR

    // Rows of the memorization and recall grids before the optional header row.
    int gridRowCount() const { return pageCount * GridRowsPerPage; }
    // Rows of the results grid, its header row included.
    int resultsGridRowCount() const { return gridRowCount() + 1; }
    // Columns of every grid: three label columns (or two labels and the row
    // points on the results grid) beside the digits.
    int gridCols() const { return digitsPerRow + 3; }
};

extern const DigitCategorySpec numbersMarathonSpec;
extern const DigitCategorySpec binaryDigitsSpec;

// The spec of category 2 or 3 (Numbers Marathon for any other number).
const DigitCategorySpec &digitSpec(int category);

// The rows of the settings screen, top to bottom (row n is stored as setNN).
namespace rows {
enum Row : int {
    GroupColumns = 1,    // digits side by side in a group
    GroupEndsInRow = 2,  // 1: a group ends at the edge of a matrix row, 2: it runs on into the next rows
    GroupRows = 3,       // rows of a group
    GroupEndsInPage = 4, // 1: a band of groups ends at the end of a page, 2: it runs on into the next page
    BandNumbers = 5,     // 1: band labels restart on each page, 2: they run on
    Timer = 6,
    MemorizationMinutes = 7,
    Concentration = 8, // read by the main window
};
} // namespace rows

// The settings a stage window reads when it loads (every row but the
// concentration time, which belongs to the main window).
struct DigitSettings {
    int groupCols = 1;              // digits side by side in a group
    bool rightmostEndsInRow = true; // else the group overflows to the next rows
    int groupRows = 1;              // rows of a group
    bool groupsEndInPage = true;    // else bands run on into the next page
    bool sequentialBandNumbers = false; // else band labels restart on each page
    bool timerShown = true;
    int memorizationMinutes = 1;

    int cellsPerGroup() const { return groupCols * groupRows; }
    // The groups of every row start at the same columns: the digits per row
    // divide by the group's columns, or the rightmost group is cut at the edge.
    bool columnGroupsAligned(const DigitCategorySpec &spec) const
    {
        return spec.digitsPerRow % groupCols == 0 || rightmostEndsInRow;
    }
    int memorizationLimit() const { return memorizationMinutes * 60; }
    int recallLimit() const { return memorizationMinutes * 120; }
};

// Decodes a category element of settingsDoc. A flag holds when its text reads
// as the number it is tested against ("1" and "1.0" are 1); the counts are
// kept inside what the grids can show, so a stray value never breaks a window.
DigitSettings decodeSettings(const DigitCategorySpec &spec, const QDomElement &settings);
// The program's settings of the category.
DigitSettings readSettings(const DigitCategorySpec &spec);

// The elements Satir_1 .. Satir_count of the category element, or Soru_1 ..
// Soru_count of a row, in order (a null element where one is missing). The
// skeleton lists them in order, so they are found by walking the children;
// a name out of place is looked up by name.
std::vector<QDomElement> numberedChildren(const QDomElement &parent, const QString &prefix, int count);

// Draws a new matrix into the category element of questionDoc: one draw of
// the random service per cell, row by row and left to right, soru := the
// digit, cevap := "". Row points and times are left for the later stages.
void generateQuestions(const DigitCategorySpec &spec, QDomElement questions);

// A stored stage time read back as a number (0 when missing), and as the
// results screen shows it: two decimals with the user's separator ("300.00").
double storedSeconds(const QDomElement &questions, const QString &attribute);

} // namespace tav::digits
