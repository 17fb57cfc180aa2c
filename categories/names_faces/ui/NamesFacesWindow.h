#pragma once
// What the three Names and Faces windows share: eleven pages of ten faces,
// the page bar at the bottom with its two round arrows and the caption
// "Page : p / 11", the highlighted face of the page, the framed face pictures
// and the choice between the wide and the narrow layout.

#include "categories/names_faces/ui/FaceGrid.h"
#include "kit/PageArrow.h"
#include "kit/StageWindow.h"

#include <functional>

class QDomElement;
class QLabel;

namespace tav {

class NamesFacesWindow : public StageWindow {
    Q_OBJECT
public:
    int currentPage() const { return m_currentPage; }
    int currentFace() const { return m_currentFace; }

    // Paging within pages 1 to 11; at either end nothing happens and nothing
    // is redrawn.
    void nextPage();
    void previousPage();
    // Makes face f (1..10) of the page the highlighted one.
    void setActiveFace(int face);

    // The framed face pictures of this window.
    const namesfaces::FacePictures &facePictures() const { return m_pictures; }

    PageArrow *btnPrev = nullptr;
    PageArrow *btnNext = nullptr;
    QLabel *lbPage = nullptr;

protected:
    NamesFacesWindow(StageHost *host, QWidget *parent, StageKind kind, const QString &stageCaptionKey);

    // Fills the grid with page currentPage(), updates the page controls and
    // highlights face 1.
    virtual void showPage() = 0;
    // Colours the block of a face as highlighted or plain.
    virtual void paintFace(int face, bool active) = 0;

    void setCurrentPage(int page) { m_currentPage = page; }
    // Rewrites the grid for the current page in one repaint: every face tag
    // cleared, fill(face) for faces 1..10, the page controls updated and face
    // 1 marked.
    void rewritePage(CellGrid *grid, const std::function<void(int face)> &fill);
    // The framed picture of a face's element (sex and photo number).
    QImage facePicture(const QDomElement &face) const;
    // The caption and the two arrows for the current page: an arrow at its
    // end of the pages is passive (its own look, tag "1", the plain pointer).
    void updatePageControls();
    // Unmarks the old face (if any), then marks face 1 of the page.
    void markFirstFace();
    // The page bar, 500 pixels wide, centred at the bottom of the window,
    // with the arrows and the caption placed on it; painted only when asked.
    void layoutPageBar(int W, int H, bool paint = true);
    // Paints the page bar's place with the window's background (the window
    // no longer pages).
    void erasePageBar();
    // The layout of the memorization and recall windows for a window W x H:
    // the frame and header, the clock tab, the page bar, the face grid
    // centred (a half pixel rounded to even), FINISH and BACK 20 pixels above
    // it, flush with its edges (BACK kept clear of the header at x 170).
    // Leaves persistent drawing on for the caller to finish.
    void layoutFacePage(CellGrid *grid, int gridWidthPx, int gridHeightPx);

    // A press on a cell tagged with a face's number highlights that face.
    void highlightFaceUnderPointer(CellGrid *grid);
    // Left and Right move the highlight within the page, Page Down and Page
    // Up turn the page; returns whether the key was one of them.
    bool browseKey(int key);

private:
    int m_currentPage = 1;
    int m_currentFace = 0;
    namesfaces::FacePictures m_pictures;
};

} // namespace tav
