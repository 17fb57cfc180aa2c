#include "categories/names_faces/NamesFacesSettings.h"

#include "core/AppState.h"

namespace tav {

SettingsTables namesFacesSettings()
{
    return {{
        .category = NamesFaces,
        .rows = {timerRow(91), concentrationRow(120)},
        .anchor = ColumnAnchor::FirstRowCentred,
        .top = 110,
        .buttonsRow = 2,
        .buttonsGap = 60,
    }};
}

} // namespace tav
