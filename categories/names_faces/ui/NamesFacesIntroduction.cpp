#include "categories/names_faces/ui/NamesFacesIntroduction.h"

#include "core/AppState.h"
#include "kit/Palette.h"
#include "platform/Rounding.h"
#include "platform/ui/Pictures.h"

namespace tav {

namespace {
// The row of the practice web site's address.
constexpr int kLinkRow = 8;
} // namespace

NamesFacesIntroduction::NamesFacesIntroduction(StageHost *host, QWidget *parent)
    : CellGrid(parent)
    , m_host(host)
{
    // Named apart from the stage windows' notices, which are children of the
    // main window too.
    setObjectName(QStringLiteral("gIntroduction"));
    setFixedRows(0);
    setFixedCols(0);
    setGridLines(CellGrid::GridLines::None);
    setFocusRect(CellGrid::FocusRect::None);
    setHighLight(CellGrid::HighLight::Never);
    setEditable(CellGrid::Editable::None);
    setWordWrap(true);
    setBorderStyle(CellGrid::BorderStyle::Single);
    setScrollBars(CellGrid::ScrollBars::None);
    setFontName(QStringLiteral("Tahoma"));
    setFontBold(false);
    setFontSize(8.25);
    setForeColor(Qt::black);
    setBackColor(palette::lightPanel);
    setMouseIcon(handCursor());
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(this, &CellGrid::mouseMove, this, [this](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
        setMousePointer(mouseRow() == kLinkRow ? CellGrid::MousePointer::Custom : CellGrid::MousePointer::Default);
    });
    connect(this, &CellGrid::mouseDown, this, [this](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
        if (mouseRow() == kLinkRow)
            m_host->openUrl(fixed::practiceUrl);
    });
}

// 12 rows by 3 columns: column 1 holds every text between two 8-pixel
// margins; rows 0, 7 and 11 are 8-pixel spacers, the others fit their text.
// The table and CONTINUE 30 pixels below it stand centred in the window.
int NamesFacesIntroduction::arrangePage()
{
    const double W = parentWidget()->width(), H = parentWidget()->height();
    setBackColorBkg(backColor());
    setSheetBorder(backColor());
    setCols(3);
    setRows(12);
    setFontSize(13);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 3; ++c)
            setTextMatrix(r, c, QString());
    // Clear what an earlier visit set; every look is set again below.
    setCell(CellGrid::CellBackColor, 0, 0, 11, 2, QVariant());
    setCell(CellGrid::CellForeColor, 0, 0, 11, 2, QVariant());
    setCell(CellGrid::CellFontSize, 0, 0, 11, 2, QVariant());
    setCell(CellGrid::CellFontBold, 0, 0, 11, 2, false);
    setCell(CellGrid::CellFontUnderline, 0, 0, 11, 2, false);
    setCell(CellGrid::CellAlignment, 0, 0, 11, 2, QVariant());

    const char *keys[] = {"Aciklama3", "Aciklama4", "Aciklama5", "Aciklama6", "Aciklama7", "Aciklama8"};
    for (int i = 0; i < 6; ++i)
        setTextMatrix(1 + i, 1, getLanguageText(QString::fromLatin1(keys[i])));
    setTextMatrix(kLinkRow, 1, fixed::practiceUrl);
    setTextMatrix(9, 1, getLanguageText(QStringLiteral("Aciklama10")));
    setTextMatrix(10, 1, getLanguageText(QStringLiteral("Aciklama11")));

    setCell(CellGrid::CellFontSize, 1, 1, QVariant(14));
    setCell(CellGrid::CellFontBold, 1, 1, true);
    setCell(CellGrid::CellForeColor, 1, 1, palette::red);
    setCell(CellGrid::CellBackColor, 1, 1, palette::gridBlue);
    setCell(CellGrid::CellAlignment, 1, 1, CellGrid::Alignment::CenterCenter);
    setCell(CellGrid::CellForeColor, kLinkRow, 1, bgr(0x00FF0000));
    setCell(CellGrid::CellFontUnderline, kLinkRow, 1, true);
    setCell(CellGrid::CellBackColor, kLinkRow, 1, bgr(0x00C0FFFF));
    setCell(CellGrid::CellForeColor, 9, 1, palette::navy);
    setCell(CellGrid::CellBackColor, 9, 1, bgr(0x0000FFFF));
    setCell(CellGrid::CellFontSize, 10, 1, QVariant(8));
    setCell(CellGrid::CellBackColor, 10, 1, bgr(0x0000F2F2));
    setCell(CellGrid::CellAlignment, kLinkRow, 1, 10, 1, CellGrid::Alignment::CenterCenter);

    select(kLinkRow, 1, 10, 1);
    cellBorder(Qt::black, 2, 2, 2, 2, 0, 0);
    setColWidth(0, 120);
    setColWidth(1, 11730);
    setColWidth(2, 120);
    setAutoSizeMode(CellGrid::AutoSizeMode::RowHeights);
    autoSize(1, 1, 90);
    setRowHeight(0, 120);
    setRowHeight(7, 120);
    setRowHeight(rows() - 1, 120);

    // The extra 30 twips are the border above and below: every row shows
    // without scrolling.
    int sum = 0;
    for (int r = 0; r < rows(); ++r)
        sum += rowHeight(r);
    const double hPx = (30 + sum) / 15.0;
    setHeight(hPx);
    const double hRead = height();
    const int t = nearestInt((H - (hRead + 20 + 20 + 50 + 25)) / 2);
    moveTo((W - 800) / 2, t + 24, 800, hRead);
    show();
    return nearestInt(y() + height() + 30);
}

void NamesFacesIntroduction::hidePage()
{
    hide();
}

} // namespace tav
