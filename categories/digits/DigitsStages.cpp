/*
 * Builds the stage table for both digit categories: six entries, one for each pair of category and
 * screen (memorization, recall, results). Each entry pairs the category number and screen with a
 * factory that creates the matching window for a given host and parent widget.
 */
#include "categories/digits/DigitsStages.h"

#include "categories/digits/ui/frmBinary_Fin.h"
#include "categories/digits/ui/frmBinary_Mem.h"
#include "categories/digits/ui/frmBinary_Rec.h"
#include "categories/digits/ui/frmNumberMrth_Fin.h"
#include "categories/digits/ui/frmNumberMrth_Mem.h"
#include "categories/digits/ui/frmNumberMrth_Rec.h"
#include "core/AppState.h"

namespace tav {

StageTable digitsStages()
{
    // The lambdas capture nothing, so each entry holds a plain factory, and a window is created
    // only when its factory is called.
    return {
        {NumbersMarathon, MemorizationScreen,
         [](StageHost *host, QWidget *parent) { return new frmNumberMrth_Mem(host, parent); }},
        {NumbersMarathon, RecallScreen,
         [](StageHost *host, QWidget *parent) { return new frmNumberMrth_Rec(host, parent); }},
        {NumbersMarathon, ResultsScreen,
         [](StageHost *host, QWidget *parent) { return new frmNumberMrth_Fin(host, parent); }},
        {BinaryDigits, MemorizationScreen,
         [](StageHost *host, QWidget *parent) { return new frmBinary_Mem(host, parent); }},
        {BinaryDigits, RecallScreen,
         [](StageHost *host, QWidget *parent) { return new frmBinary_Rec(host, parent); }},
        {BinaryDigits, ResultsScreen,
         [](StageHost *host, QWidget *parent) { return new frmBinary_Fin(host, parent); }},
    };
}

} // namespace tav
