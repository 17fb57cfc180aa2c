/*
 * Shared base of the memorization, recall and results windows: it keeps the current page (1 to
 * PageCount) and the highlighted face (1 to FacesPerPage, 0 until one is marked) and owns the page
 * bar. Turning a page changes the number and calls the subclass's showPage, which goes through
 * rewritePage. That clears the face tags, lets the subclass fill each face, refreshes the caption
 * and arrows, and ends in setActiveFace(1), whose paintFace calls unmark the old face and mark the
 * new one. Presses and keys reach the same paths through highlightFaceUnderPointer and browseKey.
 */
#include "categories/names_faces/ui/NamesFacesWindow.h"

#include "categories/names_faces/model/NamesFacesModel.h"
#include "core/AppState.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "platform/Rounding.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

#include <QLabel>

namespace tav {

using namespace namesfaces;

// The arrows take no focus, so the window keeps the keys. The caption lets mouse events through to
// the bar beneath it. All three get their places only in layoutPageBar.
NamesFacesWindow::NamesFacesWindow(StageHost *host, QWidget *parent, StageKind kind,
                                   const QString &stageCaptionKey)
    : StageWindow(host, parent, NamesFaces, kind, stageCaptionKey)
{
    btnPrev = new PageArrow(PageArrow::Prev, this);
    btnPrev->setObjectName(QStringLiteral("btnPrev"));
    btnNext = new PageArrow(PageArrow::Next, this);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    for (PageArrow *a : {btnPrev, btnNext}) {
        a->setFocusPolicy(Qt::NoFocus);
        a->resize(60, 60);
    }
    connect(btnPrev, &PageArrow::activated, this, &NamesFacesWindow::previousPage);
    connect(btnNext, &PageArrow::activated, this, &NamesFacesWindow::nextPage);

    lbPage = new QLabel(this);
    lbPage->setObjectName(QStringLiteral("lbPage"));
    lbPage->setFont(tav::font(QStringLiteral("Tahoma"), 15.75, true));
    lbPage->setAlignment(Qt::AlignCenter);
    QPalette pal = lbPage->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    lbPage->setPalette(pal);
    lbPage->setAutoFillBackground(false); // transparent over the page bar
    lbPage->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbPage->resize(222, 25);
}

void NamesFacesWindow::nextPage()
{
    // Once the stage has ended, neither the arrows nor Page Down turn the page any more.
    if (stageEnded() || m_currentPage >= PageCount)
        return;
    ++m_currentPage;
    showPage();
}

void NamesFacesWindow::previousPage()
{
    if (stageEnded() || m_currentPage <= 1)
        return;
    --m_currentPage;
    showPage();
}

void NamesFacesWindow::setActiveFace(int face)
{
    if (face < 1 || face > FacesPerPage)
        return;
    // A value of 0 means no face has been marked yet, so there is nothing to unpaint. Choosing the
    // face that is already highlighted unpaints it and paints it again.
    if (m_currentFace > 0)
        paintFace(m_currentFace, false);
    m_currentFace = face;
    paintFace(m_currentFace, true);
}

void NamesFacesWindow::rewritePage(CellGrid *grid, const std::function<void(int face)> &fill)
{
    // Redraw stays off until the page is complete, so the half-cleared grid is never shown. Any
    // cell the fill does not tag again keeps no face number for a press to pick up.
    grid->setRedraw(false);
    grid->setCell(CellGrid::CellData, 0, 0, grid->rows() - 1, grid->cols() - 1, QString());
    for (int face = 1; face <= FacesPerPage; ++face)
        fill(face);
    updatePageControls();
    markFirstFace();
    grid->setRedraw(true);
}

QImage NamesFacesWindow::facePicture(const QDomElement &face) const
{
    // A photo number that does not parse as an integer reaches compose as 0.
    return m_pictures.compose(face.attribute(attr::sex),
                              face.attribute(attr::fotono).toInt());
}

void NamesFacesWindow::markFirstFace()
{
    setActiveFace(1);
}

void NamesFacesWindow::updatePageControls()
{
    // On page 3 the caption is the SettingsCaption14 text followed by " : 3 / " and PageCount.
    lbPage->setText(getLanguageText(QStringLiteral("SettingsCaption14")) + QStringLiteral(" : ")
                    + QString::number(m_currentPage) + QStringLiteral(" / ") + QString::number(PageCount));
    const auto set = [](PageArrow *a, bool passive) {
        // A passive arrow ignores the pointer (its tag ends any hover and
        // puts the plain pointer back); an active one follows it again.
        a->paintPageButton(passive ? QStringLiteral("Pas") : QStringLiteral("N"));
        a->setTag(passive ? QStringLiteral("1") : QString());
    };
    set(btnPrev, m_currentPage == 1);
    set(btnNext, m_currentPage == PageCount);
}

void NamesFacesWindow::layoutPageBar(int W, int H, bool paint)
{
    // For W = 1024, x = 262. The left cap sits at x, and 171 middle tiles two pixels apart cover x
    // + 79 to x + 421, where the right cap starts; all have their tops 91 pixels above the bottom.
    const int x = nearestInt((W - 500) / 2.0);
    if (paint) {
        Canvas p(this);
        const QImage &sheet = pictures::skinSheet();
        blit(p, x, H - 91, sheet, skin::pageTabLeft);
        for (int i = 0; i < 342 / 2; ++i)
            blit(p, x + 79 + 2 * i, H - 91, sheet, skin::pageTabMiddle);
        blit(p, x + 421, H - 91, sheet, skin::pageTabRight);
    }
    btnPrev->setGeometry(x + 79, H - 78, 60, 60);
    btnNext->setGeometry(x + 421 - 60, H - 78, 60, 60);
    // The caption fills the gap between the arrows, from x + 139 to x + 361. That is the 222
    // pixels it was sized to in the constructor, and it sits 18 pixels below the arrows' top.
    const int left = btnPrev->x() + btnPrev->width();
    lbPage->setGeometry(left, btnPrev->y() + 18, btnNext->x() - left, lbPage->height());
}

void NamesFacesWindow::erasePageBar()
{
    // Drawing is made persistent just for this fill, and the caller's setting is put back
    // afterwards. The rectangle, 500 by 76 from H - 91, is the place layoutPageBar paints.
    const bool was = autoRedraw();
    setAutoRedraw(true);
    {
        Canvas p(this);
        p.fillRect(QRect(nearestInt((width() - 500) / 2.0), height() - 91, 500, 76), backColor());
    }
    refresh();
    setAutoRedraw(was);
}

void NamesFacesWindow::layoutFacePage(CellGrid *grid, int gridWidthPx, int gridHeightPx)
{
    const int W = width();
    const int H = height();
    drawStageFrame();
    drawClockTab(nearestInt((W - 300) / 2.0 + 100));
    // After an early finish the faces and the paging are gone.
    layoutPageBar(W, H, !finishedEarly());

    const double left = (W - gridWidthPx) / 2.0;
    const double top = (H - gridHeightPx) / 2.0;
    grid->moveTo(left, top, gridWidthPx, gridHeightPx);
    if (btnFinish())
        btnFinish()->setGeometry(nearestInt(left + gridWidthPx - 140), nearestInt(top - 70), 140, 50);
    if (btnBack()) {
        double backLeft = left;
        const double backTop = top - 70;
        // BACK normally sits at the grid's left edge. When that would put it in the header's
        // corner (left of 170 and above 65), it moves right to x 170: a grid at left 100, top 120
        // puts BACK at (170, 50).
        if (backLeft < 170 && backTop < 65)
            backLeft = 170;
        btnBack()->setGeometry(nearestInt(backLeft), nearestInt(backTop), 140, 50);
    }
}

void NamesFacesWindow::highlightFaceUnderPointer(CellGrid *grid)
{
    if (stageEnded())
        return;
    const int r = grid->mouseRow();
    const int c = grid->mouseCol();
    if (r < 0 || c < 0)
        return;
    const QString tag = grid->cell(CellGrid::CellData, r, c).toString();
    // Cells without a face number are ignored, and a press on the highlighted face does not
    // repaint it.
    if (tag.isEmpty() || tag.toInt() == currentFace())
        return;
    setActiveFace(tag.toInt());
}

bool NamesFacesWindow::browseKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        // Left on face 1 and Right on the last face change nothing but still count as handled.
        if (currentFace() > 1)
            setActiveFace(currentFace() - 1);
        return true;
    case Qt::Key_Right:
        if (currentFace() < FacesPerPage)
            setActiveFace(currentFace() + 1);
        return true;
    case Qt::Key_PageDown:
        nextPage();
        return true;
    case Qt::Key_PageUp:
        previousPage();
        return true;
    default:
        return false;
    }
}

} // namespace tav
