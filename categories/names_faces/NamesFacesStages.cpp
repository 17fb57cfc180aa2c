#include "categories/names_faces/NamesFacesStages.h"

#include "categories/names_faces/ui/NamesFacesIntroduction.h"
#include "categories/names_faces/ui/frmNamesFaces_Fin.h"
#include "categories/names_faces/ui/frmNamesFaces_Mem.h"
#include "categories/names_faces/ui/frmNamesFaces_Rec.h"
#include "core/AppState.h"

namespace tav {

StageTable namesFacesStages()
{
    // All three windows show the framed photos of the face sheet: it is
    // decoded while the countdown runs and held until the run ends.
    const auto faceSheet = [] { return QStringList{QStringLiteral("faces.png")}; };
    return {
        {.category = NamesFaces,
         .screen = StartScreen,
         .factory = {},
         .introduction = [](StageHost *host, QWidget *parent) { return new NamesFacesIntroduction(host, parent); }},
        {NamesFaces, MemorizationScreen,
         [](StageHost *host, QWidget *parent) { return new frmNamesFaces_Mem(host, parent); }, faceSheet},
        {NamesFaces, RecallScreen,
         [](StageHost *host, QWidget *parent) { return new frmNamesFaces_Rec(host, parent); }, faceSheet},
        {NamesFaces, ResultsScreen,
         [](StageHost *host, QWidget *parent) { return new frmNamesFaces_Fin(host, parent); }, faceSheet},
    };
}

} // namespace tav
