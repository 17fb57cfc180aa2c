#include "categories/mental/MentalSettings.h"

#include "core/AppState.h"
#include "platform/SkinRegions.h"

using namespace Qt::StringLiterals;

namespace tav {

namespace {

// Answers typed from right to left or from left to right.
SettingRow directionRow()
{
    return choiceRow(u"SettingsCaption15"_s, {u"SettingsCaption16"_s, u"SettingsCaption17"_s}, 250);
}

// The first row is centred as if its list were 91 wide; the buttons stand 60
// below the last caption.
SettingsTable mentalTable(int category, int top, const QList<SettingRow> &rows)
{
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
    return {
        mentalTable(MentalAddition, 100,
                    {directionRow(), numberRow(u"SettingsCaption6"_s, numberTexts(1, 2), 91, u"1"_s), timerRow(120),
                     concentrationRow(91)}),
        // The factors one under the other, or on one line.
        mentalTable(MentalMultiplication, 75,
                    {directionRow(),
                     optionRow(u"SettingsCaption18"_s, skin::questionFormatVerticalOption,
                               skin::questionFormatInlineOption, 120, 6)
                         .spaced(22),
                     timerRow(120).stepped(48), concentrationRow(91)}),
        mentalTable(MentalSquareRoot, 110, {timerRow(120), concentrationRow(91)}),
    };
}

} // namespace tav
