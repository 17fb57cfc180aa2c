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

    namespace rows = digits::rows;
    return {
        .category = spec.categoryNumber,
        .rows = numberedRows({
            {rows::GroupColumns, numberRow(u"SettingsCaption6"_s, numberTexts(1, spec.maxGroupCols), 91,
                                           QString::fromUtf16(spec.defaultGroupCols))},
            {rows::GroupEndsInRow,
             choiceRow(u"SettingsCaption8"_s, {u"SettingsCaption9"_s, u"SettingsCaption10"_s}, 350)},
            {rows::GroupRows, numberRow(u"SettingsCaption7"_s, numberTexts(1, 4), 91, u"1"_s)},
            {rows::GroupEndsInPage,
             choiceRow(u"SettingsCaption12"_s, {u"SettingsCaption13"_s, u"SettingsCaption44"_s}, 380)},
            {rows::BandNumbers,
             choiceRow(u"SettingsCaption29"_s, {u"SettingsCaption30"_s, u"SettingsCaption31"_s}, 325)},
            {rows::Timer, timerRow(120)},
            // The longest time offered is the one at start-up.
            {rows::MemorizationMinutes, numberRow(u"SettingsCaption11"_s, minutes, 91, minutes.constLast())},
            {rows::Concentration, concentrationRow(91)},
        }),
        // The band numbers' caption and list are centred; German texts need
        // the list of where a group ends in a row wider, and centre that row
        // instead.
        .anchor = ColumnAnchor::RowCentred,
        .referenceRow = rows::BandNumbers,
        .widening = {.language = 2, .row = rows::GroupEndsInRow, .width = 570},
        .top = 5,
        .listsInsideRightMargin = true,
        .buttonsRow = rows::Concentration,
        .buttonsGap = 20,
        // Where a group ends at the edge of a matrix row matters only when the
        // digits of a row do not split evenly into groups; likewise the last
        // lines of a page and the rows of a group.
        .dependentRows = {{.row = rows::GroupEndsInRow, .source = rows::GroupColumns, .whole = spec.digitsPerRow},
                          {.row = rows::GroupEndsInPage, .source = rows::GroupRows, .whole = digits::RowsPerPage}},
    };
}

} // namespace

SettingsTables digitsSettings()
{
    return {digitTable(digits::numbersMarathonSpec), digitTable(digits::binaryDigitsSpec)};
}

} // namespace tav
