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
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

namespace tav {

QRect MainWindow::previewRect() const
{
    // Centred across the window, 100 pixels from its top.
    return {nearestInt((width() - skin::previewWidth) / 2.0), 100, skin::previewWidth, skin::previewHeight};
}

void MainWindow::temelYarismaEkraniCiz()
{
    const int W = width();
    const int H = height();
    const int c = app().currentCategory;
    const int s = app().currentScreen;
    const QImage &sheet = pictures::skinSheet();

    setAutoRedraw(true);
    cls();
    {
        Canvas p(this);
        for (int i = 0, n = bandCount(W, 10); i < n; ++i)
            blit(p, 10 * i, 0, sheet, c != 0 ? skin::headerBandTile : skin::mainTopBandTile);
        paintWindowBorder(p, W, H);
    }

    if (c != 0) {
        copySkin(0, 0, skin::headerLeft);
        copySkin(W - 30, 0, skin::headerRight);
        const QString cat = getLanguageText(QStringLiteral("Category") + QString::number(c));
        setDrawFont(tav::font(QStringLiteral("Arial"), 15, true));
        setForeColor(Qt::white);
        printAt(211, 28, cat);
        setForeColor(palette::navy);
        printAt(210, 27, cat);

        QString stage;
        if (s == SettingsScreen)
            stage = getLanguageText(QStringLiteral("SettingsCaption0"));
        else if (s == CountdownScreen)
            stage = getLanguageText(QStringLiteral("ConsantrationCaption"));
        setDrawFont(tav::font(QStringLiteral("Arial"), 12, true));
        const double tw = textWidth(stage);
        setForeColor(Qt::white);
        printAt(W - tw - 70 + 1, 31, stage);
        setForeColor(palette::red);
        printAt(W - tw - 70, 30, stage);

        if (c >= 1 && c <= 8 && s == SettingsScreen) {
            const QRect preview = previewRect();
            copyFrom(preview.x(), preview.y(), pictures::previewSheet(), QRect(skin::previewCell(c), preview.size()));
        }
    } else {
        copySkin(0, 0, skin::mainTopLeftCorner);
        copySkin(W - 30, 0, skin::mainTopRightCorner);
        // The title keeps one face on every visit (Tahoma).
        const QString title = getLanguageText(QStringLiteral("Title"));
        setDrawFont(tav::font(QStringLiteral("Tahoma"), 28, true));
        const double tw = textWidth(title);
        setForeColor(Qt::white);
        printAt((W - tw) / 2 + 2, 37, title);
        setForeColor(bgr(0x000000C0));
        printAt((W - tw) / 2, 35, title);
        const double th = textHeight(title);
        const int logoTop = nearestInt((nearestEven(H - 305 - 37 - th) - 300) / 2 + th + 37 - 15);
        copySkin(nearestInt((W - 435) / 2.0), logoTop, skin::mainLogo);
        pGirisButonlar->drawCategoryButtons();
    }

    lbKucukURL->raise();
    lbKucukURL->move(PFormKontrol->x() - lbKucukURL->width() - 20, 3);
    lbKucukURLGolge->move(lbKucukURL->x() + 1, lbKucukURL->y() + 1);

    refresh();
    setAutoRedraw(false);
}

} // namespace tav
