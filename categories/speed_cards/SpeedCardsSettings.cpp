#include "categories/speed_cards/SpeedCardsSettings.h"

#include "categories/speed_cards/model/SpeedCardsModel.h"
#include "core/AppState.h"
#include "platform/SkinRegions.h"

using namespace Qt::StringLiterals;

namespace tav {

SettingsTables speedCardsSettings()
{
    namespace rows = speedcards::rows;
    return {{
        .category = SpeedCards,
        .rows = numberedRows({
            {rows::CardsPerView, numberRow(u"SettingsCaption1"_s, numberTexts(1, 3), 91, u"1"_s)},
            // Court cards lettered R, D, V or K, Q, J.
            {rows::SymbolSystem,
             optionRow(u"SettingsCaption2"_s, skin::cardLettersRdvOption, skin::cardLettersKqjOption, 160, 12)
                 .stepped(50)},
            {rows::Timer, timerRow(120).stepped(50)},
            {rows::Concentration, concentrationRow(91)},
        }),
        .anchor = ColumnAnchor::CentreLine,
        .leftBound = 25,
        .top = 75,
        // 60 below the top of the last row.
        .buttonsRow = rows::Timer,
        .buttonsGap = 75,
    }};
}

} // namespace tav
