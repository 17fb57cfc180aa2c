/*
 * Maps each mental paper to two screens: the recall slot opens its competition window and the
 * results slot its results window. Each window is created by a factory lambda from the host and
 * parent.
 */
#include "categories/mental/MentalStages.h"

#include "categories/mental/ui/frmMentalAddition_Fin.h"
#include "categories/mental/ui/frmMentalAddition_Main.h"
#include "categories/mental/ui/frmMentalMultiplication_Fin.h"
#include "categories/mental/ui/frmMentalMultiplication_Main.h"
#include "categories/mental/ui/frmMentalSquareRoot_Fin.h"
#include "categories/mental/ui/frmMentalSquareRoot_Main.h"
#include "core/AppState.h"

namespace tav {

StageTable mentalStages()
{
    // These papers list no memorization screen; the competition itself fills the recall slot.
    return {
        {MentalAddition, RecallScreen,
         [](StageHost *host, QWidget *parent) { return new frmMentalAddition_Main(host, parent); }},
        {MentalAddition, ResultsScreen,
         [](StageHost *host, QWidget *parent) { return new frmMentalAddition_Fin(host, parent); }},
        {MentalMultiplication, RecallScreen,
         [](StageHost *host, QWidget *parent) { return new frmMentalMultiplication_Main(host, parent); }},
        {MentalMultiplication, ResultsScreen,
         [](StageHost *host, QWidget *parent) { return new frmMentalMultiplication_Fin(host, parent); }},
        {MentalSquareRoot, RecallScreen,
         [](StageHost *host, QWidget *parent) { return new frmMentalSquareRoot_Main(host, parent); }},
        {MentalSquareRoot, ResultsScreen,
         [](StageHost *host, QWidget *parent) { return new frmMentalSquareRoot_Fin(host, parent); }},
    };
}

} // namespace tav
