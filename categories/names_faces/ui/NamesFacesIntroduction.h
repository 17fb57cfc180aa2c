#pragma once
// The Names and Faces introduction: the page the category shows before its
// settings screen. A framed text table explaining that the names and
// photographs come from a small built-in database, with a link row that opens
// a names-and-faces practice web site; the main window's CONTINUE stands
// below it.

#include "kit/CellGrid.h"
#include "kit/StageHost.h"

namespace tav {

class NamesFacesIntroduction : public CellGrid, public IntroductionPage {
public:
    NamesFacesIntroduction(StageHost *host, QWidget *parent);

    int arrangePage() override;
    void hidePage() override;

private:
    StageHost *m_host;
};

} // namespace tav
