/*
 * Builds the memorization window on the shared base. load resets to page 1, sets the memorization
 * limit and whether the clock shows, and generates the questions. It then builds and measures the
 * face grid and the hidden notice before showing the first page. drawStageScreen places everything
 * at each layout, and onFinishedEarly swaps the face page and page bar for the notice.
 */
#include "categories/names_faces/ui/frmNamesFaces_Mem.h"

#include "categories/names_faces/model/NamesFacesModel.h"
#include "core/AppState.h"
#include "core/QuestionNames.h"
#include "kit/AttentionNotice.h"
#include "kit/CellGrid.h"
#include "kit/ControlFrame.h"
#include "kit/Palette.h"
#include "platform/Rounding.h"
#include "platform/ui/Pictures.h"

#include <QKeyEvent>
#include <QLabel>

namespace tav {

using namespace namesfaces;

frmNamesFaces_Mem::frmNamesFaces_Mem(StageHost *host, QWidget *parent)
    : NamesFacesWindow(host, parent, StageKind::Memorization, QStringLiteral("StageCaption1"))
{
    gSoru = new CellGrid(this);
    gSoru->setObjectName(QStringLiteral("gSoru"));
    // The keys belong to the window (Left / Right / Page Down / Page Up).
    gSoru->setFocusPolicy(Qt::NoFocus);
    gSoru->setBackColor(palette::reviewCell);
    gSoru->setForeColor(palette::darkText);
    gSoru->setGridLines(CellGrid::GridLines::None);
    gSoru->setGridLinesFixed(CellGrid::GridLines::None);
    gSoru->setScrollBars(CellGrid::ScrollBars::Both);
    gSoru->setBorderStyle(CellGrid::BorderStyle::None);
    gSoru->setEditable(CellGrid::Editable::None);
    gSoru->setFocusRect(CellGrid::FocusRect::None);
    gSoru->setHighLight(CellGrid::HighLight::Never);
    gSoru->setFontName(QStringLiteral("Tahoma"));
    gSoru->setFontBold(true);
    connect(gSoru, &CellGrid::mouseDown, this, &frmNamesFaces_Mem::gridMouseDown);
    showHandOverTaggedCells(gSoru);

    gAciklama = new CellGrid(this);
    gAciklama->setObjectName(QStringLiteral("gAciklama"));
    gAciklama->setFocusPolicy(Qt::NoFocus);
    gAciklama->hide();

    createBackButton();
    createFinishButton();
    createStartRecallButton();
}

void frmNamesFaces_Mem::load()
{
    setCurrentPage(1);
    setTimeLimit(MemorizationLimit);
    setTimerShown(timerShownSetting());
    // The questions must exist before showPage reads names and photo numbers from them.
    generateQuestions(questionsElement());
    buildFaceGrid(gSoru, largeLayout());
    m_gridWidthPx = gridPixelWidth(gSoru);
    m_gridHeightPx = gridPixelHeight(gSoru);
    // The notice is built now but stays hidden until an early finish; its height is needed for the
    // layout.
    m_noticeHeight = buildAttentionNotice(gAciklama);
    showPage();
}

void frmNamesFaces_Mem::drawStageScreen()
{
    const int W = width();
    const int H = height();
    layoutFacePage(gSoru, m_gridWidthPx, m_gridHeightPx);
    // The 700-wide notice and its button are centred as a block of the notice height plus 160,
    // moved 30 down. START RECALL STAGE, 500 wide, sits 50 below the notice. Both are placed even
    // while the notice is hidden.
    gAciklama->setGeometry(nearestInt((W - 700) / 2.0), nearestInt((H - (m_noticeHeight + 160)) / 2.0) + 30, 700,
                           m_noticeHeight);
    btnCevabaGec()->setGeometry(nearestInt((W - 500) / 2.0), gAciklama->y() + gAciklama->height() + 50, 500, 50);
    finishLayout();
    // A second layout clears the window: the frame goes back around what shows.
    drawControlFrame(*this, finishedEarly() ? *static_cast<QWidget *>(gAciklama) : *gSoru);
}

void frmNamesFaces_Mem::showPage()
{
    CellGrid *g = gSoru;
    const QDomElement q = questionsElement();
    const int first = (currentPage() - 1) * FacesPerPage;
    rewritePage(g, [&](int face) {
        const QDomElement e = faceElement(q, first + face);
        const int r = photoRow(face);
        const int c = photoCol(face);
        g->setTextMatrix(r + 1, c, e.attribute(attr::name));
        g->setTextMatrix(r + 3, c, e.attribute(attr::surname));
        g->setCell(CellGrid::CellPicture, r, c, facePicture(e));
        // The tag covers the 6 x 3 block, from the rim above and left of the photo to the rim
        // right of it, so a press anywhere in the block picks the face.
        g->setCell(CellGrid::CellData, r - 1, c - 1, r + 4, c + 1, face);
    });
}

void frmNamesFaces_Mem::paintFace(int face, bool active)
{
    paintFaceBlock(gSoru, face, active);
}

void frmNamesFaces_Mem::gridMouseDown()
{
    highlightFaceUnderPointer(gSoru);
}

void frmNamesFaces_Mem::keyPressEvent(QKeyEvent *e)
{
    if (!stageEnded() && browseKey(e->key()))
        return;
    NamesFacesWindow::keyPressEvent(e);
}

void frmNamesFaces_Mem::onFinishedEarly()
{
    gSoru->hide();
    btnPrev->hide();
    btnNext->hide();
    lbPage->hide();
    // The frame around the face page is erased before the notice's frame is drawn, and the page
    // bar's place is painted over only after its controls are hidden.
    eraseControlFrame(*this, *gSoru);
    erasePageBar();
    gAciklama->show();
    drawControlFrame(*this, *gAciklama);
}

} // namespace tav
