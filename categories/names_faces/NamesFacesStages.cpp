#include "categories/names_faces/NamesFacesStages.h"

#include "categories/names_faces/ui/frmNamesFaces_Fin.h"
#include "categories/names_faces/ui/frmNamesFaces_Mem.h"
#include "categories/names_faces/ui/frmNamesFaces_Rec.h"
#include "core/AppState.h"

namespace tav {

StageTable namesFacesStages()
{
    return {
        {NamesFaces, MemorizationScreen,
         [](StageHost *host, QWidget *parent) { return new frmNamesFaces_Mem(host, parent); }},
        {NamesFaces, RecallScreen,
         [](StageHost *host, QWidget *parent) { return new frmNamesFaces_Rec(host, parent); }},
        {NamesFaces, ResultsScreen,
         [](StageHost *host, QWidget *parent) { return new frmNamesFaces_Fin(host, parent); }},
    };
}

} // namespace tav
