/*
 * Builds the one settings table of Names and Faces: a numbered timer row and concentration row,
 * anchored on a centred first row, with the buttons tied to the concentration row.
 */
#include "categories/names_faces/NamesFacesSettings.h"

#include "categories/names_faces/model/NamesFacesModel.h"
#include "core/AppState.h"

namespace tav {

SettingsTables namesFacesSettings()
{
    return {{
        .category = NamesFaces,
        .rows = numberedRows({
            {namesfaces::rows::Timer, timerRow(91)},
            {namesfaces::rows::Concentration, concentrationRow(120)},
        }),
        .anchor = ColumnAnchor::FirstRowCentred,
        .top = 110,
        .buttonsRow = namesfaces::rows::Concentration,
        .buttonsGap = 60,
    }};
}

} // namespace tav
