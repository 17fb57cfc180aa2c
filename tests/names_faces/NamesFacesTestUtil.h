#pragma once
// Shared by the Names and Faces widget and end-to-end tests: the program
// driven into the category's stages, and small readers of grids and panels.

#include "TestSupport.h"

#include "categories/names_faces/model/NamesFacesModel.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/StageClock.h"

#include <QComboBox>
#include <QLabel>

namespace tav::test::nf {

// Settings screen of Names and Faces (through the introduction), the timer
// setting, 5 seconds of concentration, START, the countdown runs out: the
// memorization window is open.
inline void startMemorization(ProgramFixture &f, bool timer = true)
{
    f.clickCategory(NamesFaces);
    ProgramFixture::clickButton(f.main()->btnControl01); // CONTINUE
    f.main()->comSet[1]->setCurrentIndex(timer ? 0 : 1);
    f.main()->comSet[2]->setCurrentIndex(f.main()->comSet[2]->findText(QStringLiteral("5")));
    ProgramFixture::clickButton(f.main()->btnControl02); // START
    f.advance(5.01);
}

inline QDomElement faceN(int n)
{
    return namesfaces::faceElement(questionElement(NamesFaces), n);
}

inline QDomElement atRecallPosition(int pos)
{
    return namesfaces::facesAtRecallPositions(questionElement(NamesFaces), pos, 1).value(0);
}

inline int questionNumber(const QDomElement &e)
{
    return e.tagName().mid(items::Soru.size()).toInt();
}

inline QString memTime()
{
    return questionElement(NamesFaces).attribute(attr::memTime);
}

inline QString recTime()
{
    return questionElement(NamesFaces).attribute(attr::recTime);
}

// The centre of a cell in the grid's viewport.
inline QPoint cellCentre(const CellGrid *g, int r, int c)
{
    return QPoint((g->colPos(c) + g->colWidth(c) / 2) / 15, (g->rowPos(r) + g->rowHeight(r) / 2) / 15);
}

inline void clickCell(CellGrid *g, int r, int c, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(g->viewport(), button, Qt::NoModifier, cellCentre(g, r, c));
}

inline QColor backOf(const CellGrid *g, int r, int c)
{
    return g->cell(CellGrid::CellBackColor, r, c).value<QColor>();
}

inline QColor foreOf(const CellGrid *g, int r, int c)
{
    return g->cell(CellGrid::CellForeColor, r, c).value<QColor>();
}

inline QString tagOf(const CellGrid *g, int r, int c)
{
    return g->cell(CellGrid::CellData, r, c).toString();
}

inline QImage pictureOf(const CellGrid *g, int r, int c)
{
    const QVariant v = g->cell(CellGrid::CellPicture, r, c);
    if (v.canConvert<QPixmap>())
        return v.value<QPixmap>().toImage().convertToFormat(QImage::Format_RGB32);
    return v.value<QImage>().convertToFormat(QImage::Format_RGB32);
}

} // namespace tav::test::nf
