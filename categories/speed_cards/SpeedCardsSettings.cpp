#include "categories/speed_cards/SpeedCardsSettings.h"

#include "core/AppState.h"
#include "platform/SkinRegions.h"

using namespace Qt::StringLiterals;

namespace tav {

SettingsTables speedCardsSettings()
{
    return {{
        .category = SpeedCards,
        .rows = {numberRow(u"SettingsCaption1"_s, numberTexts(1, 3), 91, u"1"_s),
                 // Court cards lettered R, D, V or K, Q, J.
                 optionRow(u"SettingsCaption2"_s, skin::cardLettersRdvOption, skin::cardLettersKqjOption, 160, 12)
                     .stepped(50),
                 timerRow(120).stepped(50), concentrationRow(91)},
        .anchor = ColumnAnchor::CentreLine,
        .leftBound = 25,
        .top = 75,
        // 60 below the top of the last row.
        .buttonsRow = 3,
        .buttonsGap = 75,
    }};
}

} // namespace tav
