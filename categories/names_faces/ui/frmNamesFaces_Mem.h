#pragma once
// The Names and Faces memorization window: a new set of 110 faces with their
// names, ten to a page on eleven pages, paged with the arrows of the page bar
// or Page Down / Page Up; the highlighted face follows Left / Right and the
// mouse. Fifteen minutes on the clock (shown when the setting asks for it);
// FINISH and Yes store the time and show the ATTENTION notice with START
// RECALL STAGE while the clock runs on to the end.

#include "categories/names_faces/ui/NamesFacesWindow.h"

namespace tav {

class CellGrid;

class frmNamesFaces_Mem : public NamesFacesWindow {
    Q_OBJECT
public:
    frmNamesFaces_Mem(StageHost *host, QWidget *parent);

    void load() override;
    void drawStageScreen() override;

    int gridWidthPx() const { return m_gridWidthPx; }
    int gridHeightPx() const { return m_gridHeightPx; }
    int noticeHeight() const { return m_noticeHeight; }

    CellGrid *gSoru = nullptr;     // the face page
    CellGrid *gAciklama = nullptr; // the notice of an early finish

protected:
    void showPage() override;
    void paintFace(int face, bool active) override;
    void onFinishedEarly() override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void gridMouseDown();

    int m_gridWidthPx = 0;
    int m_gridHeightPx = 0;
    int m_noticeHeight = 0;
};

} // namespace tav
