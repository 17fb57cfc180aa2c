/*
 * Describes the settings screens of the three mental calculation papers as data. Each table lists
 * its rows, keyed by the row numbers of that paper's model, with captions, choices and widths. Two
 * helpers are shared: one builds the direction row, the other turns a row list into a table
 * anchored on its first row, with the buttons after the last row.
 */
#include "categories/mental/MentalSettings.h"

#include "categories/mental/model/AdditionModel.h"
#include "categories/mental/model/MultiplicationModel.h"
#include "categories/mental/model/SquareRootModel.h"
#include "core/AppState.h"
#include "platform/SkinRegions.h"

using namespace Qt::StringLiterals;

namespace tav {

namespace {

// Answers typed from right to left or from left to right.
SettingRow directionRow()
{
    // The first choice is right to left, which the model stores as 1 and reads back by text
    // comparison.
    return choiceRow(u"SettingsCaption15"_s, {u"SettingsCaption16"_s, u"SettingsCaption17"_s}, 250);
}

// The first row is centred as if its list were 91 wide; the buttons stand 60
// below the last caption.
SettingsTable mentalTable(int category, int top, const QList<SettingRow> &rows)
{
    // buttonsRow equals the row count, so the buttons come right after the last row.
    return {
        .category = category,
        .rows = rows,
        .anchor = ColumnAnchor::FirstRowCentred,
        .top = top,
        .buttonsRow = static_cast<int>(rows.size()),
        .buttonsGap = 60,
    };
}

} // namespace

SettingsTables mentalSettings()
{
    namespace addition = mental::additionRows;
    namespace multiplication = mental::multiplicationRows;
    namespace squareRoot = mental::squareRootRows;
    // Each table has its own top: additions 100, multiplications 75, square roots 110.
    return {
        mentalTable(MentalAddition, 100,
                    numberedRows({
                        {addition::Direction, directionRow()},
                        {addition::HighlightedColumns,
                         numberRow(u"SettingsCaption6"_s, numberTexts(1, 2), 91, u"1"_s)},
                        {addition::Timer, timerRow(120)},
                        {addition::Concentration, concentrationRow(91)},
                    })),
        // The factors one under the other, or on one line.
        mentalTable(MentalMultiplication, 75,
                    numberedRows({
                        {multiplication::Direction, directionRow()},
                        {multiplication::QuestionFormat,
                         optionRow(u"SettingsCaption18"_s, skin::questionFormatVerticalOption,
                                   skin::questionFormatInlineOption, 120, 6)
                             .spaced(22)},
                        {multiplication::Timer, timerRow(120).stepped(48)},
                        {multiplication::Concentration, concentrationRow(91)},
                    })),
        mentalTable(MentalSquareRoot, 110,
                    numberedRows({
                        {squareRoot::Timer, timerRow(120)},
                        {squareRoot::Concentration, concentrationRow(91)},
                    })),
    };
}

} // namespace tav
