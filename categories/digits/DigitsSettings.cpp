#include "categories/digits/DigitsSettings.h"

#include "categories/digits/model/DigitModel.h"

using namespace Qt::StringLiterals;

namespace tav {

namespace {

SettingsTable digitTable(const digits::DigitCategorySpec &spec)
{
    QStringList minutes;
    for (int m : {1, 5, 10, 30, 60})
        if (m <= spec.maxMemorizationMinutes)
            minutes << QString::number(m);

    return {
        .category = spec.categoryNumber,
        .rows = {numberRow(u"SettingsCaption6"_s, numberTexts(1, spec.maxGroupCols), 91,
                           QString::fromUtf16(spec.defaultGroupCols)),
                 choiceRow(u"SettingsCaption8"_s, {u"SettingsCaption9"_s, u"SettingsCaption10"_s}, 350),
                 numberRow(u"SettingsCaption7"_s, numberTexts(1, 4), 91, u"1"_s),
                 choiceRow(u"SettingsCaption12"_s, {u"SettingsCaption13"_s, u"SettingsCaption44"_s}, 380),
                 choiceRow(u"SettingsCaption29"_s, {u"SettingsCaption30"_s, u"SettingsCaption31"_s}, 325),
                 timerRow(120),
                 // The longest time offered is the one at start-up.
                 numberRow(u"SettingsCaption11"_s, minutes, 91, minutes.constLast()), concentrationRow(91)},
        // Row 5's caption and list are centred; German texts need row 2's list
        // wider, and centre that row instead.
        .anchor = ColumnAnchor::RowCentred,
        .referenceRow = 5,
        .widening = {.language = 2, .row = 2, .width = 570},
        .top = 5,
        .listsInsideRightMargin = true,
        .buttonsRow = 8,
        .buttonsGap = 20,
        // Where a group ends at the edge of a matrix row matters only when the
        // digits of a row do not split evenly into groups; likewise the last
        // lines of a page and the rows of a group.
        .dependentRows = {{.row = 2, .source = 1, .whole = spec.digitsPerRow},
                          {.row = 4, .source = 3, .whole = digits::RowsPerPage}},
    };
}

} // namespace

SettingsTables digitsSettings()
{
    return {digitTable(digits::numbersMarathonSpec), digitTable(digits::binaryDigitsSpec)};
}

} // namespace tav
