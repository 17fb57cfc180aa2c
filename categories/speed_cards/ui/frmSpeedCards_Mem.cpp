/*
 * Runs the Speed Cards memorization stage. load generates the deck into the questions document and
 * builds 52 strip tiles, as many big cards and number labels as cardsPerView, and the notice grid.
 * m_firstShownCard is the 1-based position of the first big card, or 0 before the first group is
 * shown. showNextCards, showPreviousCards and showCardsAt move it by whole groups, mark the old
 * group's tiles seen and the new group current, and tag those tiles "1" so a click can jump back.
 * Keys, mouse buttons and tile clicks all lead into these same paging calls.
 */
#include "categories/speed_cards/ui/frmSpeedCards_Mem.h"

#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "categories/speed_cards/model/SpeedCardsModel.h"
#include "categories/speed_cards/ui/CardPictures.h"
#include "kit/AttentionNotice.h"
#include "kit/CellGrid.h"
#include "kit/ControlFrame.h"
#include "kit/Palette.h"
#include "platform/Rounding.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace tav {

using namespace speedcards;

namespace {
// These are the tile looks used by drawTile, mapped onto TileLook; LookCurrent also chooses the
// m_pKucukS template.
constexpr int LookUnopened = 0;
constexpr int LookCurrent = 1;
constexpr int LookSeen = 2;
constexpr int CardGap = 69; // between two big cards
} // namespace

frmSpeedCards_Mem::frmSpeedCards_Mem(StageHost *host, QWidget *parent)
    : StageWindow(host, parent, SpeedCards, StageKind::Memorization, QStringLiteral("StageCaption1"))
{
    picAcilanKartlar = new PictureBox(this);
    picAcilanKartlar->setObjectName(QStringLiteral("picAcilanKartlar"));
    picAcilanKartlar->setBackColor(palette::stageBack);
    picAcilanKartlar->setFocusPolicy(Qt::NoFocus);

    createBackButton();
    createFinishButton();
    btnPrev = new SkinButton(QStringLiteral("ButtonCaption4"), this);
    btnPrev->setObjectName(QStringLiteral("btnPrev"));
    btnPrev->setFocusPolicy(Qt::NoFocus);
    connect(btnPrev, &SkinButton::activated, this, &frmSpeedCards_Mem::showPreviousCards);
    btnNext = new SkinButton(QStringLiteral("ButtonCaption3"), this);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setFocusPolicy(Qt::NoFocus);
    connect(btnNext, &SkinButton::activated, this, &frmSpeedCards_Mem::showNextCards);
    createStartRecallButton();

    gAciklama = new CellGrid(this);
    gAciklama->setObjectName(QStringLiteral("gAciklama"));
    gAciklama->setFocusPolicy(Qt::NoFocus);
    // The notice stays hidden until onFinishedEarly shows it.
    gAciklama->hide();
}

// ---------------------------------------------------------------- load

void frmSpeedCards_Mem::load()
{
    setTimeLimit(StageTimeLimit);
    m_lastCardSeen = false;
    // The deck is written into the questions document, which codeAt reads each time a card is
    // drawn.
    generateQuestions();
    // A value of 0 means no group has been shown yet, so the first showNextCards opens position 1.
    m_firstShownCard = 0;

    m_btnPrevCaption = getLanguageText(QStringLiteral("ButtonCaption4"));
    m_btnNextCaption = getLanguageText(QStringLiteral("ButtonCaption3"));
    m_btnFinishCaption = getLanguageText(QStringLiteral("ButtonCaption5"));
    m_btnBackCaption = getLanguageText(QStringLiteral("ButtonCaption1"));
    btnPrev->setCaptionText(m_btnPrevCaption);
    btnNext->setCaptionText(m_btnNextCaption);
    btnFinish()->setCaptionText(m_btnFinishCaption);
    btnBack()->setCaptionText(m_btnBackCaption);

    // Each tile captures its index i, so a click reports which tile it was.
    for (int i = 0; i < DeckSize; ++i) {
        auto *tile = new ImageControl(picAcilanKartlar);
        tile->setObjectName(QStringLiteral("imgKucukKart%1").arg(i));
        tile->setCursor(Qt::ArrowCursor);
        connect(tile, &ImageControl::clicked, this, [this, i] { tileClicked(i); });
        imgKucukKart << tile;
    }

    const Settings s = readSettings();
    // cardsPerView decides how many big cards and labels are built below. The paging arithmetic
    // divides by it and uses the first and last big card, so it must be at least 1.
    m_cardsPerView = s.cardsPerView;
    m_symbolSystem = s.symbolSystem;
    setTimerShown(s.timerShown);

    for (int i = 0; i < m_cardsPerView; ++i) {
        auto *card = new ImageControl(this);
        card->setObjectName(QStringLiteral("imgBuyukKart%1").arg(i));
        card->setCursor(handCursor());
        connect(card, &ImageControl::pressed, this, &frmSpeedCards_Mem::bigCardPressed);
        imgBuyukKart << card;
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("lbKartNo%1").arg(i));
        label->setFont(tav::font(QStringLiteral("Tahoma"), 27.75, true));
        label->setAlignment(Qt::AlignCenter);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(pal);
        label->setAutoFillBackground(false); // transparent over the window
        // Clicks pass through the label to the window beneath it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->resize(48, 45);
        lbKartNo << label;
    }

    buildNotice();
}

void frmSpeedCards_Mem::generateQuestions()
{
    speedcards::generateQuestions(questionsElement());
}

int frmSpeedCards_Mem::codeAt(int position) const
{
    return item(questionsElement(), items::Kart, position).attribute(attr::soru).toInt();
}

void frmSpeedCards_Mem::buildNotice()
{
    // The returned height is used to centre the notice and to place START RECALL below it.
    m_noticeHeight = buildAttentionNotice(gAciklama);
}

// ---------------------------------------------------------------- layout

void frmSpeedCards_Mem::drawStageScreen()
{
    const int W = width();
    const int H = height();
    // The main window's inner size decides the strip's size.
    const QWidget *main = parentWidget();
    // Without a parent, the window's own width is used, and its height plus 25.
    const int MW = main ? main->width() : W;
    const int MH = main ? main->height() : H + 25;

    drawStageFrame();
    drawClockTab(nearestInt((W - 300) / 2.0));

    // Outside the large layout, the strip width is a multiple of 13: MW = 1046 gives 13 * (1000 /
    // 13) = 988. Below 800 the height is a multiple of 4: MH = 727 gives 4 * (336 / 4) = 336. At
    // 800 or more it is 384.
    const int Ws = largeLayout() ? 1234 : 13 * (nearestInt(MW - 46) / 13);
    const int Hs = MH >= 800 ? 384 : 4 * (nearestInt((MH - 127) * 0.56) / 4);
    picAcilanKartlar->setGeometry(nearestInt((W - Ws) / 2.0), H - Hs - 22, Ws, Hs);
    // layoutStrip rebuilds the templates and repaints every tile, so it runs only when the strip's
    // size has changed.
    if (picAcilanKartlar->size() != m_stripSize) {
        m_stripSize = picAcilanKartlar->size();
        layoutStrip();
    }
    const int T = picAcilanKartlar->y();

    // Big cards fill the room above the strip, up to the skin's card height, keeping the skin's
    // aspect ratio. Lc centres n cards with CardGap between them.
    const int Hc = std::min(nearestInt(T - 93), skin::cardHeight);
    const int Wc = nearestInt(Hc * double(skin::cardWidth) / skin::cardHeight);
    const int n = m_cardsPerView;
    const int Lc = nearestInt((W - (n * Wc + (n - 1) * CardGap)) / 2.0);
    // Tc centres the cards between y = 83 and the top of the strip.
    const int Tc = nearestInt((T - Hc + 83) / 2.0);
    for (int i = 0; i < n; ++i) {
        QLabel *label = lbKartNo[i];
        // A label sits 54 pixels left of its card's place, and the card starts 6 pixels after the
        // label's 48-pixel width. So card i starts at Lc + (Wc + CardGap) * i.
        label->move((Wc + CardGap) * i + Lc - 54, Tc + (Hc - label->height()) / 2);
        // Before the first group is shown, the labels read 1 to n; after that, showCurrentCards
        // sets them.
        if (m_firstShownCard == 0)
            label->setText(QString::number(i + 1));
        imgBuyukKart[i]->setGeometry(label->x() + label->width() + 6, Tc, Wc, Hc);
    }

    const int L0 = imgBuyukKart.first()->x();
    const int T0 = imgBuyukKart.first()->y();
    const int Ln = imgBuyukKart.last()->x();
    // PREVIOUS sits left of the first card and NEXT right of the last, each with its bottom 20
    // pixels above the cards' bottom. BACK sits 62 pixels above FINISH.
    btnPrev->setGeometry(L0 - 150, T0 + Hc - 70, 140, 50);
    btnNext->setGeometry(Ln + Wc + 10, T0 + Hc - 70, 140, 50);
    btnFinish()->setGeometry(W - 160, Tc + 30, 140, 50);
    btnBack()->setGeometry(btnFinish()->x(), btnFinish()->y() - 62, 140, 50);

    // The notice plus a 160-pixel allowance for the button below it is centred vertically, then
    // moved down 30 pixels.
    gAciklama->setGeometry(nearestInt((W - 700) / 2.0),
                           nearestInt((H - (m_noticeHeight + 160)) / 2.0) + 30, 700, m_noticeHeight);
    btnCevabaGec()->setGeometry(nearestInt((W - 500) / 2.0), gAciklama->y() + gAciklama->height() + 50, 500, 50);

    finishLayout();
    // A second layout (the main window changed its size) clears the window:
    // the notice keeps its frame.
    if (finishedEarly())
        drawControlFrame(*this, *gAciklama);
}

void frmSpeedCards_Mem::layoutStrip()
{
    const int SW = picAcilanKartlar->width();
    const int SH = picAcilanKartlar->height();
    // Tile sizes are rounded, then reduced by one if 13 across or 4 down would overflow. For SW =
    // 1000, round(76.9) = 77 but 13 * 77 = 1001, so the width is 76 and the left margin is
    // round(12 / 2) = 6.
    m_stripTileWidth = nearestInt(SW / 13.0);
    if (13 * m_stripTileWidth > SW)
        --m_stripTileWidth;
    const int left = nearestInt((SW - 13 * m_stripTileWidth) / 2.0);
    m_stripTileHeight = nearestInt(SH / 4.0);
    if (4 * m_stripTileHeight > SH)
        --m_stripTileHeight;
    const int top = nearestInt((SH - 4 * m_stripTileHeight) / 2.0);
    // The margins around the tiles show the strip's own colour.
    picAcilanKartlar->setAutoRedraw(true);
    picAcilanKartlar->cls();
    picAcilanKartlar->refresh();
    picAcilanKartlar->setAutoRedraw(false);

    // The sizes are clamped to 1 so the templates never get a zero dimension.
    const QSize tile(std::max(1, m_stripTileWidth), std::max(1, m_stripTileHeight));
    m_pKucukN = tileTemplate(tile, false);
    m_pKucukS = tileTemplate(tile, true);

    // Every tile is first redrawn unopened with code 0, placed i % 13 across and i / 13 down,
    // giving four rows of 13.
    for (int i = 0; i < DeckSize; ++i) {
        imgKucukKart[i]->setPicture(composeTile(m_pKucukN, i + 1, TileLook::Unopened, 0, m_symbolSystem));
        imgKucukKart[i]->setGeometry(left + (i % 13) * m_stripTileWidth, top + (i / 13) * m_stripTileHeight,
                                     m_stripTileWidth, m_stripTileHeight);
    }
    // Laid out again during the stage: opened tiles keep their looks.
    if (m_firstShownCard > 0) {
        // Tag "1" marks a tile that has been current at least once; those tiles are redrawn as
        // seen, then the current group is redrawn on top.
        for (int i = 0; i < DeckSize; ++i)
            if (imgKucukKart[i]->tag() == QLatin1String("1"))
                drawTile(i + 1, LookSeen);
        markCardsCurrent();
    }
}

// ---------------------------------------------------------------- the cards

void frmSpeedCards_Mem::drawTile(int position, int look)
{
    // Only the current look uses m_pKucukS. The card code is read from the document on every draw.
    const bool current = look == LookCurrent;
    const TileLook l = look == LookUnopened ? TileLook::Unopened : current ? TileLook::Current : TileLook::Seen;
    imgKucukKart[position - 1]->setPicture(
        composeTile(current ? m_pKucukS : m_pKucukN, position, l, codeAt(position), m_symbolSystem));
}

void frmSpeedCards_Mem::markCardsOpened()
{
    // Positions past 52 are skipped. With three per view from 52, only 52 is drawn.
    for (int i = 0; i < m_cardsPerView; ++i) {
        const int p = m_firstShownCard + i;
        if (p >= 1 && p <= DeckSize)
            drawTile(p, LookSeen);
    }
}

void frmSpeedCards_Mem::markCardsCurrent()
{
    for (int i = 0; i < m_cardsPerView; ++i) {
        const int p = m_firstShownCard + i;
        if (p < 1 || p > DeckSize)
            continue;
        drawTile(p, LookCurrent);
        // The tag and hand pointer make the tile answer tileClicked. Nothing here clears them, so
        // a tile stays clickable once opened.
        imgKucukKart[p - 1]->setTag(QStringLiteral("1"));
        imgKucukKart[p - 1]->setCursor(handCursor());
    }
}

void frmSpeedCards_Mem::showCurrentCards()
{
    const int n = m_cardsPerView;
    const int F = m_firstShownCard;
    const QImage &sheet = pictures::picture(cardSheetName(m_symbolSystem));
    for (int i = 0; i < n; ++i) {
        const int p = F + i;
        // Reaching position 52 in any shown group lets Enter finish the stage.
        if (p == DeckSize)
            m_lastCardSeen = true;
        // In a partial last group, such as three per view from 52, the second and third cards and
        // their labels are blanked.
        if (p > DeckSize) {
            imgBuyukKart[i]->clearPicture();
            lbKartNo[i]->setText(QString());
        } else {
            // Each big card is cut from the chosen symbol system's card sheet, at the skin's cell
            // for its code.
            imgBuyukKart[i]->setPicture(sheet.copy(skin::cardCell(codeAt(p))));
            lbKartNo[i]->setText(QString::number(p));
        }
    }
    markCardsCurrent();
    // PREVIOUS shows only if a whole group fits before this one, and NEXT only if the next group
    // starts within the deck. With 3 per view and F = 52, NEXT hides because 55 > 52.
    btnPrev->setVisible(F - n >= 1);
    btnNext->setVisible(F + n <= DeckSize);
}

void frmSpeedCards_Mem::showNextCards()
{
    // The first call opens position 1 without marking anything as opened.
    if (m_firstShownCard == 0) {
        m_firstShownCard = 1;
    } else {
        if (m_firstShownCard + m_cardsPerView > DeckSize)
            return; // there is no next group
        markCardsOpened();
        m_firstShownCard += m_cardsPerView;
    }
    showCurrentCards();
}

void frmSpeedCards_Mem::showPreviousCards()
{
    if (m_firstShownCard - m_cardsPerView < 1)
        return; // there is no previous group
    markCardsOpened();
    m_firstShownCard -= m_cardsPerView;
    showCurrentCards();
}

void frmSpeedCards_Mem::showCardsAt(int k)
{
    if (k < 0 || k >= DeckSize)
        return;
    markCardsOpened();
    // k is a 0-based tile index, and the group start is rounded down to a multiple of
    // cardsPerView, plus one. For k = 7 with 3 per view, 7 - 1 + 1 = 7, so positions 7-9 are
    // shown, the group NEXT would reach from 1.
    m_firstShownCard = k - (k % m_cardsPerView) + 1;
    showCurrentCards();
}

// ---------------------------------------------------------------- stage

void frmSpeedCards_Mem::onFirstActivate()
{
    // The first group appears before the clock starts.
    showNextCards();
    startClock();
}

void frmSpeedCards_Mem::onFinishedEarly()
{
    // The deck controls are all hidden, and only the framed notice stays.
    picAcilanKartlar->hide();
    for (QWidget *w : imgBuyukKart)
        w->hide();
    for (QWidget *w : lbKartNo)
        w->hide();
    btnPrev->hide();
    btnNext->hide();
    gAciklama->show();
    drawControlFrame(*this, *gAciklama);
}

void frmSpeedCards_Mem::bigCardPressed(QMouseEvent *e)
{
    // After the stage ends, presses do nothing. Otherwise a left press pages forward and a right
    // press back, each only while its button is visible, so the mouse keeps the same limits as the
    // buttons.
    if (stageEnded())
        return;
    if (e->button() == Qt::LeftButton) {
        if (!btnNext->isHidden())
            showNextCards();
    } else if (e->button() == Qt::RightButton) {
        if (!btnPrev->isHidden())
            showPreviousCards();
    }
}

void frmSpeedCards_Mem::tileClicked(int index)
{
    // Only tiles tagged "1", those opened at least once, respond.
    if (stageEnded() || imgKucukKart[index]->tag() != QLatin1String("1"))
        return;
    showCardsAt(index);
}

void frmSpeedCards_Mem::keyPressEvent(QKeyEvent *e)
{
    // Once the stage has ended, every key goes to the base class.
    if (stageEnded()) {
        StageWindow::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Left:
        if (!btnPrev->isHidden())
            showPreviousCards();
        break;
    case Qt::Key_Right:
        if (!btnNext->isHidden())
            showNextCards();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter finishes only after position 52 has been shown; before that it is swallowed
        // without reaching the base class.
        if (m_lastCardSeen)
            confirmFinishStage();
        break;
    default:
        StageWindow::keyPressEvent(e);
        return;
    }
}

void frmSpeedCards_Mem::focusOutEvent(QFocusEvent *e)
{
    StageWindow::focusOutEvent(e);
    // The keys must keep arriving here: when the focus went to another control
    // of the program (not to a box or another program), take it back.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    // The refocus waits for the event loop. QPointer covers the window being destroyed before
    // then. The refocus is skipped while a modal widget is active, while the window is hidden, or
    // once the stage has ended.
    QPointer<frmSpeedCards_Mem> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && !self->stageEnded() && !self->isHidden() && QApplication::activeModalWidget() == nullptr)
            self->setFocus();
    });
}

} // namespace tav
