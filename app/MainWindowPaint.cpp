// Painting of the main window's frame, header, captions, start screen and
// category previews.

#include "app/MainWindow.h"

#include "core/AppState.h"
#include "app/CategoryButtons.h"
#include "app/GlyphStrip.h"
#include "app/LinkLabel.h"
#include "kit/Palette.h"
#include "platform/Rounding.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Composer.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

#include <QFontMetricsF>

namespace tav {

// Also read by the settings layout, which moves the first settings row below this rectangle when
// the two would overlap.
QRect MainWindow::previewRect() const
{
    // Centred across the window, 100 pixels from its top.
    return {nearestInt((width() - skin::previewWidth) / 2.0), 100, skin::previewWidth, skin::previewHeight};
}

// Paints the whole screen with auto-redraw on, so the picture lands in the window's kept layer;
// the inner block closes the Canvas before refresh and before auto-redraw is turned off.
void MainWindow::temelYarismaEkraniCiz()
{
    setAutoRedraw(true);
    {
        Canvas p(this);
        paintScreen(p);
    }
    refresh();
    setAutoRedraw(false);
    // Category 0 is the start screen, the only one with category buttons.
    if (app().currentCategory == 0)
        pGirisButonlar->drawCategoryButtons();

    lbKucukURL->raise();
    // The small link label sits 20 pixels left of PFormKontrol and 3 from the top; its shadow copy
    // follows one pixel right and one down.
    lbKucukURL->move(PFormKontrol->x() - lbKucukURL->width() - 20, 3);
    lbKucukURLGolge->move(lbKucukURL->x() + 1, lbKucukURL->y() + 1);
}

void MainWindow::paintScreen(QPainter &p)
{
    const int W = width();
    const int H = height();
    const int c = app().currentCategory;
    const int s = app().currentScreen;
    const QImage &sheet = pictures::skinSheet();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Captions are drawn twice, a white shadow first; the window's drawing
    // font and colour keep the last ones set.
    auto print = [&](double x, double y, const QString &text, const QColor &color) {
        setForeColor(color);
        drawTextAt(p, x, y, text, drawFont(), color);
    };

    p.fillRect(QRect(0, 0, W, H), backColor());
    // One tile per 10 pixels of width; the header tile for a category screen, the start-screen
    // tile otherwise.
    for (int i = 0, n = bandCount(W, 10); i < n; ++i)
        blit(p, 10 * i, 0, sheet, c != 0 ? skin::headerBandTile : skin::mainTopBandTile);
    paintWindowBorder(p, W, H);

    if (c != 0) {
        blit(p, 0, 0, sheet, skin::headerLeft);
        blit(p, W - 30, 0, sheet, skin::headerRight);
        const QString cat = getLanguageText(QStringLiteral("Category") + QString::number(c));
        setDrawFont(tav::font(QStringLiteral("Arial"), 15, true));
        print(211, 28, cat, Qt::white);
        print(210, 27, cat, palette::navy);

        // Screens other than settings and countdown leave the stage caption empty, so it measures
        // 0 wide and draws nothing visible.
        QString stage;
        if (s == SettingsScreen)
            stage = getLanguageText(QStringLiteral("SettingsCaption0"));
        else if (s == CountdownScreen)
            stage = getLanguageText(QStringLiteral("ConsantrationCaption"));
        setDrawFont(tav::font(QStringLiteral("Arial"), 12, true));
        const double tw = QFontMetricsF(drawFont()).horizontalAdvance(stage);
        // The caption's right end stays 70 pixels from the window's right edge: on a window 1024
        // wide, a caption 100 wide starts at 854.
        print(W - tw - 70 + 1, 31, stage, Qt::white);
        print(W - tw - 70, 30, stage, palette::red);

        // Only the settings screen of categories 1 to 8 gets a preview, cut from the preview sheet
        // at that category's cell.
        if (c >= 1 && c <= 8 && s == SettingsScreen) {
            const QRect preview = previewRect();
            blit(p, preview.x(), preview.y(), pictures::previewSheet(), QRect(skin::previewCell(c), preview.size()));
        }
    } else {
        blit(p, 0, 0, sheet, skin::mainTopLeftCorner);
        blit(p, W - 30, 0, sheet, skin::mainTopRightCorner);
        // The title keeps one face on every visit (Tahoma).
        const QString title = getLanguageText(QStringLiteral("Title"));
        setDrawFont(tav::font(QStringLiteral("Tahoma"), 28, true));
        const double tw = QFontMetricsF(drawFont()).horizontalAdvance(title);
        print((W - tw) / 2 + 2, 37, title, Qt::white);
        print((W - tw) / 2, 35, title, bgr(0x000000C0));
        const double th = textHeight(title);
        // The logo's top depends on the window height and the title's height: with H 768 and th
        // 34, 768 - 305 - 37 - 34 is 392, less 300 is 92, halved is 46, plus 34 + 37 - 15 gives
        // 102.
        const int logoTop = nearestInt((nearestEven(H - 305 - 37 - th) - 300) / 2 + th + 37 - 15);
        // With W 1025 the logo's left edge is (1025 - 435) / 2, that is 295.
        blit(p, nearestInt((W - 435) / 2.0), logoTop, sheet, skin::mainLogo);
    }
}

} // namespace tav
