#include "categories/names_faces/NamesFacesStages.h"

#include "categories/names_faces/ui/frmNamesFaces_Fin.h"
#include "categories/names_faces/ui/frmNamesFaces_Mem.h"
#include "categories/names_faces/ui/frmNamesFaces_Rec.h"
#include "core/AppState.h"
#include "platform/ui/Pictures.h"

namespace tav {

StageTable namesFacesStages()
{
    return {
        // The face sheet takes longer to decode than a window may take to
        // open: it is decoded on a worker thread while the countdown runs.
        {NamesFaces, MemorizationScreen,
         [](StageHost *host, QWidget *parent) { return new frmNamesFaces_Mem(host, parent); },
         [] { pictures::preload({QStringLiteral("faces.png")}); }},
        {NamesFaces, RecallScreen,
         [](StageHost *host, QWidget *parent) { return new frmNamesFaces_Rec(host, parent); }},
        {NamesFaces, ResultsScreen,
         [](StageHost *host, QWidget *parent) { return new frmNamesFaces_Fin(host, parent); }},
    };
}

} // namespace tav
