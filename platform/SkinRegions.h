#pragma once
// Where every piece lies on the program's picture sheets. The picture generator
// (tools/) draws each piece into its rectangle, and every screen copies it from
// there 1:1, so this one table is shared by both.

#include <QRect>

namespace tav::skin {

inline constexpr int SheetWidth = 1280;  // skin sheet
inline constexpr int SheetHeight = 800;

// --- Main window frame, header and start screen --------------------------------
inline constexpr QRect mainTopBandTile{220, 0, 10, 97};
inline constexpr QRect headerBandTile{400, 97, 10, 97};
inline constexpr QRect headerLeft{195, 97, 195, 97};
inline constexpr QRect headerRight{422, 97, 30, 97};
inline constexpr QRect mainTopLeftCorner{0, 0, 50, 50};
inline constexpr QRect mainTopRightCorner{SheetWidth - 30, 0, 30, 60};
inline constexpr QRect windowBottomBandTile{50, SheetHeight - 20, 10, 20};
inline constexpr QRect windowLeftBandTile{0, 260, 20, 10};
inline constexpr QRect windowRightBandTile{SheetWidth - 20, 260, 20, 10};
inline constexpr QRect windowBottomLeftCorner{0, SheetHeight - 40, 40, 40};
inline constexpr QRect windowBottomRightCorner{SheetWidth - 40, SheetHeight - 40, 40, 40};
inline constexpr QRect mainLogo{68, 241, 435, 300};

// --- Stage window frame and header (continues the header column at row 122) ---
inline constexpr QRect stageHeaderBandTile{400, 122, 10, 35};
inline constexpr QRect stageHeaderLeft{195, 122, 200, 72};
inline constexpr QRect stageHeaderRight{422, 122, 30, 46};

// --- Clock tab -------------------------------------------------------------------
inline constexpr QRect clockTabLeft{474, 97, 69, 57};
inline constexpr QRect clockTabMiddle{545, 97, 2, 57};
inline constexpr QRect clockTabRight{610, 97, 69, 57};

// --- Window-control glyphs (17 x 15) ------------------------------------------------
inline constexpr QRect windowGlyphBackdropNormal{89, 179, 17, 15};
inline constexpr QRect windowGlyphBackdropHover{89, 194, 17, 15};
inline constexpr QRect windowGlyphBackdropPressed{89, 209, 17, 15};
inline constexpr QRect windowGlyphMinimizeNormal{106, 179, 17, 15};
inline constexpr QRect windowGlyphMinimizeHover{106, 194, 17, 15};
inline constexpr QRect windowGlyphMinimizePressed{106, 209, 17, 15};
inline constexpr QRect windowGlyphMaximizeInactive{174, 179, 17, 15};
inline constexpr QRect windowGlyphCloseNormal{157, 179, 17, 15};
inline constexpr QRect windowGlyphCloseHover{157, 194, 17, 15};
inline constexpr QRect windowGlyphClosePressed{157, 209, 17, 15};

// --- Button faces: left cap 20 x 50, middle tile 10 x 50, right cap 20 x 50 --------
inline constexpr int buttonLeftCapX = 68;
inline constexpr int buttonMiddleX = 90;
inline constexpr int buttonRightCapX = 228;
inline constexpr int buttonRowPassive = 543;
inline constexpr int buttonRowNormal = 593;
inline constexpr int buttonRowHover = 643;
inline constexpr int buttonRowPressed = 693;
inline constexpr QRect buttonLeftCap(int row) { return {buttonLeftCapX, row, 20, 50}; }
inline constexpr QRect buttonMiddle(int row) { return {buttonMiddleX, row, 10, 50}; }
inline constexpr QRect buttonRightCap(int row) { return {buttonRightCapX, row, 20, 50}; }

// --- Start-screen category-button background (10 x box height) -------------------
inline constexpr QPoint categoryButtonsBackground{30, 260};
inline constexpr int categoryButtonsBackgroundMaxHeight = 215;

// --- Settings-screen option pictures -----------------------------------------------
inline constexpr QRect cardLettersRdvOption{296, 593, 133, 45};
inline constexpr QRect cardLettersKqjOption{296, 638, 133, 45};
inline constexpr QRect questionFormatVerticalOption{296, 693, 58, 34};
inline constexpr QRect questionFormatInlineOption{354, 693, 95, 34};

// --- Control frame (etched 4-pixel frame) and background patches --------------------
inline constexpr QRect panelFrameTopEdge{562, 282, 4, 4};
inline constexpr QRect panelFrameBottomEdge{562, 365, 4, 4};
inline constexpr QRect panelFrameLeftEdge{544, 303, 4, 4};
inline constexpr QRect panelFrameRightEdge{656, 303, 4, 4};
inline constexpr QRect panelFrameTopLeft{544, 282, 10, 10};
inline constexpr QRect panelFrameTopRight{650, 282, 10, 10};
inline constexpr QRect panelFrameBottomLeft{544, 359, 10, 10};
inline constexpr QRect panelFrameBottomRight{650, 359, 10, 10};
inline constexpr QRect panelFrameSample{544, 282, 116, 87}; // x 544..659, y 282..368
inline constexpr QRect backgroundPatchSmall{65, 65, 4, 4};
inline constexpr QRect backgroundPatchLarge{65, 65, 10, 10};

// --- Names and Faces page bar and page arrows ----------------------------------------
inline constexpr QRect pageTabLeft{650, 693, 79, 76};
inline constexpr QRect pageTabMiddle{750, 693, 2, 76};
inline constexpr QRect pageTabRight{797, 693, 79, 76};
inline constexpr QRect pageNextNormal{740, 569, 60, 60};
inline constexpr QRect pageNextHover{800, 569, 60, 60};
inline constexpr QRect pageNextPressed{860, 569, 60, 60};
inline constexpr QRect pageNextPassive{920, 569, 60, 60};
inline constexpr QRect pagePrevNormal{740, 629, 60, 60};
inline constexpr QRect pagePrevHover{800, 629, 60, 60};
inline constexpr QRect pagePrevPressed{860, 629, 60, 60};
inline constexpr QRect pagePrevPassive{920, 629, 60, 60};

// --- Speed Cards memorization tiles: two 97 x 97 nine-slice samples -------------------
// The yellow ("current") sample lies 98 pixels right of the normal one.
inline constexpr int tileCurrentOffsetX = 98;
inline constexpr QRect tileNormalTopEdge{490, 642, 10, 2};
inline constexpr QRect tileNormalBottomEdge{490, 733, 10, 6};
inline constexpr QRect tileNormalLeftEdge{451, 680, 3, 10};
inline constexpr QRect tileNormalRightEdge{542, 680, 6, 10};
inline constexpr QRect tileNormalTopLeft{451, 642, 31, 31};
inline constexpr QRect tileNormalTopRight{538, 642, 10, 10};
inline constexpr QRect tileNormalBottomLeft{451, 729, 10, 10};
inline constexpr QRect tileNormalBottomRight{538, 729, 10, 10};
inline constexpr QRect tileCurrent(const QRect &normal) { return normal.translated(tileCurrentOffsetX, 0); }

// Suit symbols, 36 x 36. Sheet order in each row: spade, heart, diamond, club.
// Suit numbers used by the program: 0 hearts, 1 diamonds, 2 spades, 3 clubs.
inline constexpr int suitSize = 36;
inline constexpr int suitRowOnYellow = 557; // memorization tile, current look (x 452..)
inline constexpr int suitRowOnLight = 593;  // memorization tile, seen look (x 452..)
inline constexpr int suitRowOnBeige = 557;  // recall list card (x 596..)
inline constexpr int suitRowOnBlue = 593;   // recall filled slot (x 596..)
inline constexpr int suitTileX = 452;
inline constexpr int suitBoardX = 596;
// Column of a suit within its row of four.
inline constexpr int suitSheetColumn(int suit)
{
    return suit == 2 ? 0 : suit == 0 ? 1 : suit == 1 ? 2 : 3;
}
inline constexpr QRect suitOnYellow(int suit) { return {suitTileX + 36 * suitSheetColumn(suit), suitRowOnYellow, 36, 36}; }
inline constexpr QRect suitOnLight(int suit) { return {suitTileX + 36 * suitSheetColumn(suit), suitRowOnLight, 36, 36}; }
inline constexpr QRect suitOnBeige(int suit) { return {suitBoardX + 36 * suitSheetColumn(suit), suitRowOnBeige, 36, 36}; }
inline constexpr QRect suitOnBlue(int suit) { return {suitBoardX + 36 * suitSheetColumn(suit), suitRowOnBlue, 36, 36}; }

// --- Speed Cards recall board: slot number part (salmon) -------------------------------
inline constexpr QRect answerSlotNumberTopEdge{548, 493, 2, 30};
inline constexpr QRect answerSlotNumberBottomEdge{548, 515, 2, 30};
inline constexpr QRect answerSlotNumberLeftEdge{523, 514, 10, 2};
inline constexpr QRect answerSlotNumberRightEdge{566, 514, 10, 2};
inline constexpr QRect answerSlotNumberTopLeft{523, 493, 15, 15};
inline constexpr QRect answerSlotNumberTopRight{566, 493, 10, 10};
inline constexpr QRect answerSlotNumberBottomLeft{523, 530, 15, 15};
inline constexpr QRect answerSlotNumberBottomRight{566, 535, 10, 10};
// Slot card part (blue), no left edge.
inline constexpr QRect answerSlotCardTopEdge{579, 493, 2, 30};
inline constexpr QRect answerSlotCardBottomEdge{579, 515, 2, 30};
inline constexpr QRect answerSlotCardRightEdge{667, 514, 10, 2};
inline constexpr QRect answerSlotCardTopRight{662, 493, 15, 15};
inline constexpr QRect answerSlotCardBottomRight{662, 530, 15, 15};
// Cursor number part (green).
inline constexpr QRect answerSlotCursorTopEdge{703, 493, 2, 30};
inline constexpr QRect answerSlotCursorBottomEdge{703, 515, 2, 30};
inline constexpr QRect answerSlotCursorLeftEdge{678, 514, 10, 2};
inline constexpr QRect answerSlotCursorRightEdge{721, 514, 10, 2};
inline constexpr QRect answerSlotCursorTopLeft{678, 493, 15, 15};
inline constexpr QRect answerSlotCursorTopRight{721, 493, 10, 10};
inline constexpr QRect answerSlotCursorBottomLeft{678, 530, 15, 15};
inline constexpr QRect answerSlotCursorBottomRight{721, 535, 10, 10};
// List card (taupe), sample 133 x 49 at (523, 425).
inline constexpr QRect listCardTopEdge{548, 425, 2, 30};
inline constexpr QRect listCardBottomEdge{548, 444, 2, 30};
inline constexpr QRect listCardLeftEdge{523, 444, 10, 2};
inline constexpr QRect listCardRightEdge{646, 444, 10, 2};
inline constexpr QRect listCardTopLeft{523, 425, 10, 10};
inline constexpr QRect listCardTopRight{646, 425, 10, 10};
inline constexpr QRect listCardBottomLeft{523, 464, 10, 10};
inline constexpr QRect listCardBottomRight{646, 464, 10, 10};

// --- Colours that the sheet must share exactly with the program's own painting ----------
inline constexpr unsigned innerPanelRgb = 0xC5D6ED;     // RGB(197, 214, 237): window background
inline constexpr unsigned clockTabRgb = 0xD7E5F8;       // RGB(215, 229, 248): clock panel
inline constexpr unsigned tileNormalRgb = 0xF2FEEA;     // RGB(242, 254, 234)
inline constexpr unsigned tileCurrentRgb = 0xF3EE6B;    // RGB(243, 238, 107)
inline constexpr unsigned placeMarkerRgb = 0x81ACE6;    // RGB(129, 172, 230)

// --- Previews sheet 1200 x 900: one 400 x 300 cell per category -------------------------
inline constexpr int previewWidth = 400;
inline constexpr int previewHeight = 300;
// Cell of category c (1..8) on the previews sheet; the cell order is not the category order.
inline constexpr QPoint previewCell(int category)
{
    switch (category) {
    case 1: return {0, 0};
    case 2: return {800, 0};
    case 3: return {0, 600};
    case 4: return {400, 600};
    case 5: return {0, 300};
    case 6: return {400, 300};
    case 7: return {800, 300};
    case 8: return {400, 0};
    default: return {800, 600};
    }
}

// --- Card sheets 2197 x 1068: 13 x 4 cards of 169 x 267 ----------------------------------
inline constexpr int cardWidth = 169;
inline constexpr int cardHeight = 267;
// Rows from the top: hearts, diamonds, spades, clubs; columns ace .. king.
inline constexpr QRect cardCell(int code) // code 1..52
{
    return {((code - 1) % 13) * cardWidth, ((code - 1) / 13) * cardHeight, cardWidth, cardHeight};
}

// --- Face sheet 1320 x 1400: 11 x 10 photos of 120 x 140 -----------------------------------
// The 55 men fill rows 0 to 4 and the 55 women rows 5 to 9; within its half, a
// person's photo number (1 to 55) runs along the rows from the top left.
enum class FaceSex { Man, Woman };
inline constexpr int facePhotoWidth = 120;
inline constexpr int facePhotoHeight = 140;
inline constexpr int faceSheetColumns = 11;
inline constexpr int facesPerSex = 55;
inline constexpr int faceSheetWidth = faceSheetColumns * facePhotoWidth;                          // 1320
inline constexpr int faceSheetHeight = 2 * facesPerSex / faceSheetColumns * facePhotoHeight;     // 1400
inline constexpr QRect faceCell(FaceSex sex, int fotono) // fotono 1..55
{
    const int k = fotono - 1 + (sex == FaceSex::Woman ? facesPerSex : 0);
    return {(k % faceSheetColumns) * facePhotoWidth, (k / faceSheetColumns) * facePhotoHeight, facePhotoWidth,
            facePhotoHeight};
}
static_assert(faceCell(FaceSex::Woman, 55).topLeft() == QPoint(1200, 1260));

} // namespace tav::skin
