/*
 * Runs the Speed Cards recall stage: 52 answer slots in picCevaplarAlt, 52 list cards in
 * picListeAlt and a "?" tile above the list. A slot's tag is its state: empty, "0" for a question
 * mark, or a card code; m_cursorSlot is the 1-based slot a click fills. A list card reaches a slot
 * by a click into the cursor slot, or by dragging it onto a slot. placeCard then flies a copy in
 * pAnim, hides the list card and moves the cursor. Clicking a filled slot sends its card back to
 * m_listHome. finishStage writes each card tag into the questions document and leaves for the
 * results screen.
 */
#include "categories/speed_cards/ui/frmSpeedCards_Rec.h"

#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "categories/speed_cards/model/SpeedCardsModel.h"
#include "categories/speed_cards/ui/CardPictures.h"
#include "kit/Palette.h"
#include "platform/Rounding.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Pictures.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>

#include <cmath>

namespace tav {

using namespace speedcards;

namespace {

// A press becomes a drag only after moving more than this on either axis.
constexpr double DragThreshold = 15;  // pixels in either direction
// placeCard takes one flight step for each this many pixels along the longer axis.
constexpr double FlightStepPixels = 15;
// This is the gap between slots, and between list cards, in both directions.
constexpr int SlotGap = 4;
// The whole flight's duration in seconds. It is shared by every window, and setFlightDuration
// keeps it at zero or more.
double g_flightDuration = 0.2;

// A slot tagged "0" received the "?" tile. holdsCard treats it, like an empty tag, as holding no
// card.
const QString QuestionMarkTag = QStringLiteral("0");

bool holdsCard(const QString &tag)
{
    return !tag.isEmpty() && tag != QuestionMarkTag;
}

// How opaque the dragged card's picture is: the slot below shows through a
// little, and more over a slot that refuses the card.
constexpr double DragPictureOpacity = 0.85;
constexpr double RefusedDragPictureOpacity = 0.55;

// The pointer picture of a drag pointer value.
QCursor dragCursor(int pointer)
{
    // Any other value, PointerDefault included, gives the arrow.
    switch (pointer) {
    case frmSpeedCards_Rec::PointerHand: return handCursor();
    case frmSpeedCards_Rec::PointerNoDrop: return QCursor(Qt::ForbiddenCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}

} // namespace

DraggedCardPicture::DraggedCardPicture(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Mouse events pass through the picture to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DraggedCardPicture::setPicture(const QImage &picture)
{
    m_picture = picture;
    // The widget takes the picture's size so it paints it whole.
    resize(picture.size());
    update();
}

void DraggedCardPicture::setRefused(bool refused)
{
    // Nothing is repainted when the state does not change.
    if (refused == m_refused)
        return;
    m_refused = refused;
    update();
}

double DraggedCardPicture::opacity() const
{
    return m_refused ? RefusedDragPictureOpacity : DragPictureOpacity;
}

void DraggedCardPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setOpacity(opacity());
    p.drawImage(0, 0, m_picture);
}

double frmSpeedCards_Rec::flightDuration()
{
    return g_flightDuration;
}

void frmSpeedCards_Rec::setFlightDuration(double seconds)
{
    g_flightDuration = std::max(0.0, seconds);
}

frmSpeedCards_Rec::frmSpeedCards_Rec(StageHost *host, QWidget *parent)
    : StageWindow(host, parent, SpeedCards, StageKind::Recall, QStringLiteral("StageCaption2"))
{
    picCevaplarAlt = new PictureBox(this);
    picCevaplarAlt->setObjectName(QStringLiteral("picCevaplarAlt"));
    picCevaplarAlt->setBackColor(palette::stageBack);
    picCevaplarAlt->setFocusPolicy(Qt::NoFocus);
    picListeAlt = new PictureBox(this);
    picListeAlt->setObjectName(QStringLiteral("picListeAlt"));
    picListeAlt->setBackColor(palette::stageBack);
    picListeAlt->setFocusPolicy(Qt::NoFocus);

    // pBosAlt holds the "?" tile. drawStageScreen places it, placeCard hides it once every slot
    // holds a card, and imgCevap_Click shows it again.
    pBosAlt = new QWidget(this);
    pBosAlt->setObjectName(QStringLiteral("pBosAlt"));
    pBosAlt->setFocusPolicy(Qt::NoFocus);
    imgBos = new ImageControl(pBosAlt);
    imgBos->setObjectName(QStringLiteral("imgBos"));
    imgBos->setCursor(handCursor());
    connect(imgBos, &ImageControl::clicked, this, &frmSpeedCards_Rec::imgBos_Click);

    // pAnim carries the card's picture during placeCard's flight and is hidden otherwise.
    pAnim = new QWidget(this);
    pAnim->setObjectName(QStringLiteral("pAnim"));
    pAnim->setFocusPolicy(Qt::NoFocus);
    pAnim->setAttribute(Qt::WA_TransparentForMouseEvents);
    pAnim->hide();
    imgAnim = new ImageControl(pAnim);
    imgAnim->setObjectName(QStringLiteral("imgAnim"));

    imgDrag = new DraggedCardPicture(this);
    imgDrag->setObjectName(QStringLiteral("imgDrag"));
    imgDrag->hide();

    createFinishButton();
}

frmSpeedCards_Rec::~frmSpeedCards_Rec()
{
    // A drag still in progress leaves the application's override cursor set, and endDrag restores
    // it.
    endDrag();
}

// ---------------------------------------------------------------- load

void frmSpeedCards_Rec::load()
{
    setTimeLimit(StageTimeLimit);
    m_btnFinishCaption = getLanguageText(QStringLiteral("ButtonCaption5"));
    btnFinish()->setCaptionText(m_btnFinishCaption);
    // Each slot and list card captures its index. List cards pass on press, move and release
    // separately, so a click can be told apart from a drag.
    for (int i = 0; i < DeckSize; ++i) {
        auto *slot = new ImageControl(picCevaplarAlt);
        slot->setObjectName(QStringLiteral("imgCevap%1").arg(i));
        slot->setCursor(Qt::ArrowCursor);
        connect(slot, &ImageControl::clicked, this, [this, i] { imgCevap_Click(i); });
        imgCevap << slot;
        auto *card = new ImageControl(picListeAlt);
        card->setObjectName(QStringLiteral("imgListe%1").arg(i));
        card->setCursor(handCursor());
        connect(card, &ImageControl::pressed, this, [this, i](QMouseEvent *e) { listPressed(i, e); });
        connect(card, &ImageControl::moved, this, [this, i](QMouseEvent *e) { listMoved(i, e); });
        connect(card, &ImageControl::released, this, [this, i](QMouseEvent *e) { listReleased(i, e); });
        imgListe << card;
    }
    // layoutSlots and layoutList draw the card faces with this symbol system.
    m_symbolSystem = readSettings().symbolSystem;
}

// ---------------------------------------------------------------- layout

void frmSpeedCards_Rec::drawStageScreen()
{
    const int W = width();
    const int H = height();
    drawStageFrame();

    // Outside the large layout, the slot panel takes 61% of the width left after 192 pixels of
    // margins and gap. For W = 1192 that is 610, and the list panel gets 1192 - 802 = 390.
    const int Wa = largeLayout() ? 630 : nearestInt((W - 192) * 0.61);
    picCevaplarAlt->setGeometry(21, 86, Wa, H - 108);
    // Each panel is laid out again only when its size changes.
    if (picCevaplarAlt->size() != m_answerPanelSize) {
        m_answerPanelSize = picCevaplarAlt->size();
        layoutSlots();
    }
    const int Wl = largeLayout() ? 400 : nearestInt(W - (Wa + 192));
    picListeAlt->setGeometry(W - (Wl + 21), 86, Wl, H - 108);
    if (picListeAlt->size() != m_listPanelSize) {
        m_listPanelSize = picListeAlt->size();
        layoutList();
    }
    // The "?" tile, centred above the block of list cards (measured on the
    // place of list card 13, which may be taken and shrunk by now).
    const QRect c13 = m_listHome.value(13);
    // A left edge of c13.x + (w + gap) / 2 puts the tile's centre at the middle of the four list
    // columns. The tile sits one tile height plus a gap above the list.
    pBosAlt->setGeometry(nearestInt(picListeAlt->x() + c13.x() + (c13.width() + SlotGap) / 2.0),
                         picListeAlt->y() - m_listTileHeight - SlotGap, m_listTileWidth, m_listTileHeight);
    imgBos->setGeometry(0, 0, m_listTileWidth, m_listTileHeight);

    const int E = picCevaplarAlt->x() + picCevaplarAlt->width();
    // G is midway between the panels, and both the clock tab and FINISH are centred on it.
    const int G = nearestInt(E + (picListeAlt->x() - E) / 2.0);
    drawClockTab(G - 150);

    // FINISH is at most 140 wide, narrower if the gap between the panels is small. Its bottom
    // lines up with slot 13, the last of the first column.
    const int Fw = std::min(nearestInt(picListeAlt->x() - E - 10.0), 140);
    const QRect s12 = imgCevap[12]->geometry();
    btnFinish()->setGeometry(nearestInt(G - Fw / 2.0), picCevaplarAlt->y() + s12.y() + s12.height() - 50, Fw, 50);

    finishLayout();
}

void frmSpeedCards_Rec::layoutSlots()
{
    const int SW = picCevaplarAlt->width();
    const int SH = picCevaplarAlt->height();
    // The 12 is three 4-pixel gaps across four columns, and the 48 is twelve gaps between 13 rows.
    // For SH = 700, round(652 / 13) = 50, 650 fits, and marginY = round(2 / 2) = 1.
    m_slotWidth = nearestInt((SW - 12) / 4.0);
    if (SW - 12 < 4 * m_slotWidth)
        --m_slotWidth;
    const int marginX = nearestInt((SW - 4 * m_slotWidth - 12) / 2.0);
    m_slotHeight = nearestInt((SH - 48) / 13.0);
    if (SH - 48 < 13 * m_slotHeight)
        --m_slotHeight;
    const int marginY = nearestInt((SH - 13 * m_slotHeight - 48) / 2.0);
    m_slotWidth = std::max(m_slotWidth, 1);
    m_slotHeight = std::max(m_slotHeight, 1);

    // A slot is split into a number part and a card part, and the cursor template covers only the
    // number part.
    m_numberPartWidth = numberPartWidthFor(m_slotWidth);
    m_cardPartWidth = m_slotWidth - m_numberPartWidth;
    m_pCevap = slotTemplate(QSize(m_slotWidth, m_slotHeight), m_numberPartWidth);
    m_pCevapSolYesil = cursorTemplate(std::max(1, m_numberPartWidth), m_slotHeight);

    picCevaplarAlt->setAutoRedraw(true);
    picCevaplarAlt->cls();
    picCevaplarAlt->refresh();
    picCevaplarAlt->setAutoRedraw(false);

    for (int i = 0; i < DeckSize; ++i) {
        ImageControl *slot = imgCevap[i];
        const QString tag = slot->tag();
        // Slots are repainted from their tags, so a relayout keeps placed cards and question
        // marks; !holdsCard here means a "?".
        if (tag.isEmpty())
            slot->setPicture(emptySlot(i + 1));
        else
            slot->setPicture(filledSlotPicture(m_pCevap, m_numberPartWidth, i + 1, tag.toInt(), !holdsCard(tag),
                                               m_symbolSystem, largeLayout()));
        // Slots run down the columns, so i = 13 is the top of the second column.
        slot->setGeometry(marginX + (i / 13) * (m_slotWidth + SlotGap),
                          marginY + (i % 13) * (m_slotHeight + SlotGap), m_slotWidth, m_slotHeight);
    }
    // The cursor mark is redrawn on top, because the loop above painted its slot plainly.
    if (m_cursorSlot > 0)
        markCursorSlot();
}

void frmSpeedCards_Rec::layoutList()
{
    const int SW = picListeAlt->width();
    const int SH = picListeAlt->height();
    // This uses the same grid arithmetic as layoutSlots, applied to the list panel.
    m_listTileWidth = nearestInt((SW - 12) / 4.0);
    if (SW - 12 < 4 * m_listTileWidth)
        --m_listTileWidth;
    const int marginX = nearestInt((SW - 4 * m_listTileWidth - 12) / 2.0);
    m_listTileHeight = nearestInt((SH - 48) / 13.0);
    if (SH - 48 < 13 * m_listTileHeight)
        --m_listTileHeight;
    const int marginY = nearestInt((SH - 13 * m_listTileHeight - 48) / 2.0);
    m_listTileWidth = std::max(m_listTileWidth, 1);
    m_listTileHeight = std::max(m_listTileHeight, 1);

    m_pListe = listCardTemplate(QSize(m_listTileWidth, m_listTileHeight));

    picListeAlt->setAutoRedraw(true);
    picListeAlt->cls();
    // Home rectangles are rebuilt in list order; imgCevap_Click restores a returned card to its
    // home.
    m_listHome.clear();
    {
        PictureBox::Canvas p(picListeAlt);
        for (int L = 0; L < DeckSize; ++L) {
            const int x = marginX + (L / 13) * (m_listTileWidth + SlotGap);
            const int y = marginY + (L % 13) * (m_listTileHeight + SlotGap);
            const QRect home(x, y, m_listTileWidth, m_listTileHeight);
            m_listHome << home;
            ImageControl *card = imgListe[L];
            card->setPicture(listCardPicture(m_pListe, L, m_symbolSystem));
            // A taken card stays hidden and only moves to its new home, keeping the size its
            // flight shrank it to until imgCevap_Click restores it.
            if (!card->isHidden())
                card->setGeometry(home);
            else
                card->move(home.topLeft());
            // The place marker shows where a taken card belongs.
            p.fillRect(QRect(QPoint(x + 2, y + 2), QPoint(x + m_listTileWidth - 4, y + m_listTileHeight - 4)),
                       QColor::fromRgb(skin::placeMarkerRgb));
        }
    }
    picListeAlt->refresh();
    picListeAlt->setAutoRedraw(false);
    // The "?" tile is drawn from the same list template.
    imgBos->setPicture(questionTilePicture(m_pListe));
}

QImage frmSpeedCards_Rec::emptySlot(int position) const
{
    return emptySlotPicture(m_pCevap, m_numberPartWidth, position);
}

// ---------------------------------------------------------------- stage

void frmSpeedCards_Rec::onFirstActivate()
{
    m_cursorSlot = 1;
    // The cursor starts at slot 1 and is marked before the clock starts.
    markCursorSlot();
    startClock();
}

void frmSpeedCards_Rec::finishStage()
{
    // Any drag in progress is ended first, so nothing is placed while the answers are read.
    endDrag();
    // The recall time counts from its first second.
    storeStageTime(attr::recTime, currentElapsed(), 1);
    QDomElement q = questionsElement();
    // Only real cards are written. Empty and "?" slots write no answer for their position.
    for (int i = 0; i < DeckSize; ++i) {
        const QString tag = imgCevap[i]->tag();
        if (holdsCard(tag))
            item(q, items::Kart, i + 1).setAttribute(attr::cevap, tag);
    }
    leaveStage(ResultsScreen);
}

void frmSpeedCards_Rec::hideEvent(QHideEvent *e)
{
    // Hiding the window ends any drag, so the override cursor does not outlive it.
    endDrag();
    StageWindow::hideEvent(e);
}

// ---------------------------------------------------------------- cursor

int frmSpeedCards_Rec::lowestEmptySlot() const
{
    // Returns the first slot whose tag is empty, 1-based, or 0 when every slot holds a card or a
    // "?".
    for (int i = 0; i < DeckSize; ++i)
        if (imgCevap[i]->tag().isEmpty())
            return i + 1;
    return 0;
}

void frmSpeedCards_Rec::markCursorSlot()
{
    if (m_cursorSlot < 1 || m_cursorSlot > DeckSize)
        return;
    // The cursor look starts from a fresh copy of the plain template, so it replaces whatever the
    // slot showed before.
    QImage img = m_pCevap.copy();
    {
        Composer c(img);
        c.draw(0, 0, m_pCevapSolYesil);
        printSlotNumber(c, m_numberPartWidth, m_slotHeight, m_cursorSlot);
    }
    imgCevap[m_cursorSlot - 1]->setPicture(img);
}

void frmSpeedCards_Rec::unmarkCursorSlot()
{
    if (m_cursorSlot < 1 || m_cursorSlot > DeckSize)
        return;
    ImageControl *slot = imgCevap[m_cursorSlot - 1];
    // Only the number part is repainted from the plain template, keeping the slot's card part. A
    // slot with no picture starts from the template instead.
    QImage img = slot->picture().copy();
    if (img.isNull())
        img = m_pCevap.copy();
    {
        Composer c(img);
        c.draw(0, 0, m_pCevap, QRect(0, 0, m_numberPartWidth, m_slotHeight));
        printSlotNumber(c, m_numberPartWidth, m_slotHeight, m_cursorSlot);
    }
    slot->setPicture(img);
}

void frmSpeedCards_Rec::setSlotPointer(int slotIndex)
{
    ImageControl *slot = imgCevap[slotIndex];
    // Filled slots, whether card or "?", get the hand, since clicking them empties them.
    slot->setCursor(slot->tag().isEmpty() ? QCursor(Qt::ArrowCursor) : handCursor());
}

void frmSpeedCards_Rec::setSlotEmpty(int slotIndex)
{
    imgCevap[slotIndex]->setTag(QString());
    setSlotPointer(slotIndex);
    imgCevap[slotIndex]->setPicture(emptySlot(slotIndex + 1));
}

// ---------------------------------------------------------------- placing

void frmSpeedCards_Rec::imgListe_Click(int index)
{
    // Before the first activation there is no cursor slot: nothing to fill.
    if (stageEnded() || m_cursorSlot <= 0 || index < 0 || index >= DeckSize)
        return;
    // The cursor slot is 1-based, while placeCard takes a 0-based slot.
    placeCard(index, m_cursorSlot - 1, false);
}

void frmSpeedCards_Rec::imgBos_Click()
{
    if (stageEnded() || m_cursorSlot <= 0)
        return;
    // The list index is ignored for a question mark.
    placeCard(0, m_cursorSlot - 1, true);
}

void frmSpeedCards_Rec::flightStep(QPointF carrier, ImageControl *shrinking, QSizeF shrunkSize)
{
    // The area repainted is the carrier's old and new rectangles plus the shrinking card's old
    // one, all in window coordinates. repaint paints at once, which the flight needs because
    // placeCard waits in a loop between steps.
    QRegion dirty(pAnim->geometry());
    pAnim->move(nearestInt(carrier.x()), nearestInt(carrier.y()));
    dirty += pAnim->geometry();
    if (shrinking) {
        dirty += shrinking->geometry().translated(picListeAlt->pos());
        shrinking->resize(nearestInt(shrunkSize.width()), nearestInt(shrunkSize.height()));
    }
    // Only what moved is painted, at once.
    repaint(dirty);
}

void frmSpeedCards_Rec::placeCard(int listIndex, int slotIndex, bool isQuestionMark)
{
    if (stageEnded() || slotIndex < 0 || slotIndex >= DeckSize)
        return;
    ImageControl *slot = imgCevap[slotIndex];
    // A card already in the slot is never overwritten (it would be lost).
    if (holdsCard(slot->tag()))
        return;
    ImageControl *card = nullptr;
    if (!isQuestionMark) {
        // A hidden list card is already sitting in a slot.
        if (listIndex < 0 || listIndex >= DeckSize || imgListe[listIndex]->isHidden())
            return;
        card = imgListe[listIndex];
    }

    // From the source to the card part of the slot, in window pixels.
    const QPointF T(slot->x() + picCevaplarAlt->x() + m_numberPartWidth, slot->y() + picCevaplarAlt->y());
    QRectF S;
    if (card)
        S = QRectF(card->geometry().translated(picListeAlt->pos()));
    else
        S = QRectF(pBosAlt->geometry());
    const double w0 = S.width();
    const double h0 = S.height();

    pAnim->setGeometry(S.toRect());
    imgAnim->setGeometry(0, 0, pAnim->width(), pAnim->height());
    imgAnim->setPicture(card ? card->picture() : imgBos->picture());

    // About 15 pixels a step along the longer axis; at least one step.
    int N = nearestInt(std::max(std::abs(S.x() - T.x()), std::abs(S.y() - T.y())) / FlightStepPixels);
    if (N < 1)
        N = 1;
    m_lastFlightSteps = N;
    // For example, 300 pixels across and 100 down give N = 20 steps of 15 and 5 pixels, each
    // lasting 0.01 s with the default 0.2 s.
    const QPointF step((T.x() - S.x()) / N, (T.y() - S.y()) / N);
    const double slice = g_flightDuration / N;

    pAnim->raise();
    pAnim->show();
    QElapsedTimer flight;
    flight.start();
    double w = w0;
    double h = h0;
    // The list card left behind shrinks by an equal share each step and reaches zero size at the
    // last step. The carrier keeps the full size, and with "?" nothing shrinks.
    for (int i = 1; i <= N; ++i) {
        if (card) {
            w = std::max(0.0, w - w0 / N);
            h = std::max(0.0, h - h0 / N);
        }
        flightStep(S.topLeft() + i * step, card, QSizeF(w, h));
        // The flight keeps its pace: wait out this step's time slice.
        const double due = i * slice;
        // The wait sleeps in 200-microsecond slices without processing events, so input waits
        // until the flight ends.
        while (flight.nsecsElapsed() / 1e9 < due)
            QThread::usleep(200);
    }
    pAnim->hide();

    if (card) {
        card->hide();
        // The tag becomes the card's code, which imgCevap_Click maps back with listIndexOfCard.
        slot->setTag(QString::number(listCardCode(listIndex)));
    } else {
        slot->setTag(QuestionMarkTag);
    }
    setSlotPointer(slotIndex);
    const QString tag = slot->tag();
    slot->setPicture(filledSlotPicture(m_pCevap, m_numberPartWidth, slotIndex + 1, tag.toInt(), !holdsCard(tag),
                                       m_symbolSystem, largeLayout()));

    // The cursor goes to the lowest empty slot. When none is left, the
    // question marks are cleared and the cursor goes to the lowest of them.
    if (m_cursorSlot > 0)
        unmarkCursorSlot();
    for (;;) {
        m_cursorSlot = lowestEmptySlot();
        if (m_cursorSlot > 0) {
            markCursorSlot();
            break;
        }
        bool cleared = false;
        for (int i = 0; i < DeckSize; ++i) {
            if (imgCevap[i]->tag() == QuestionMarkTag) {
                setSlotEmpty(i);
                cleared = true;
            }
        }
        // Once every slot holds a card, the cursor stays 0, so list and "?" clicks are ignored,
        // and the "?" tile is hidden.
        if (!cleared) {
            pBosAlt->hide();
            break;
        }
    }
}

void frmSpeedCards_Rec::imgCevap_Click(int index)
{
    if (stageEnded() || index < 0 || index >= DeckSize)
        return;
    const QString tag = imgCevap[index]->tag();
    if (tag.isEmpty())
        return;
    // A card returns to its home rectangle at full size and shows again, while a "?" simply
    // disappears.
    if (holdsCard(tag)) {
        const int L = listIndexOfCard(tag.toInt());
        imgListe[L]->setGeometry(m_listHome.value(L));
        imgListe[L]->show();
    }
    setSlotEmpty(index);
    // The cursor moves to the lowest empty slot, which is not necessarily the one just emptied.
    // The "?" tile returns because at least one slot is now empty.
    if (m_cursorSlot > 0)
        unmarkCursorSlot();
    m_cursorSlot = lowestEmptySlot();
    markCursorSlot();
    pBosAlt->show();
}

// ---------------------------------------------------------------- dragging

void frmSpeedCards_Rec::listPressed(int index, QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // A drag whose release never arrived (the window lost the mouse) ends here.
    if (dragging())
        endDrag();
    // The press position, in the card's own coordinates, later becomes the drag picture's grab
    // offset.
    m_dragStart = e->position();
    m_pressIndex = index;
}

void frmSpeedCards_Rec::listMoved(int index, QMouseEvent *e)
{
    // Only the left button alone drags.
    if (e->buttons() != Qt::LeftButton || stageEnded())
        return;
    // Moves keep arriving at the pressed card even outside it, so the position is mapped to the
    // window.
    const QPointF inWindow = imgListe[index]->mapTo(this, e->position());
    if (dragging()) {
        moveDragPicture(inWindow);
        dragOver(inWindow);
        return;
    }
    // A drag starts only from a press on this same card.
    if (m_pressIndex != index)
        return;
    const double dx = std::abs(m_dragStart.x() - e->position().x());
    const double dy = std::abs(m_dragStart.y() - e->position().y());
    // A move of 16 pixels on either axis starts the drag, while 15 does not.
    if (dx > DragThreshold || dy > DragThreshold) {
        beginDrag(index, m_dragStart);
        moveDragPicture(inWindow);
        dragOver(inWindow);
    }
}

void frmSpeedCards_Rec::listReleased(int index, QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const bool wasPressed = m_pressIndex == index;
    // Clearing the press means a later move without a new press cannot start a drag.
    m_pressIndex = -1;
    if (dragging()) {
        dropAt(imgListe[index]->mapTo(this, e->position()));
        return;
    }
    // A press and release without a drag is a click.
    if (wasPressed && imgListe[index]->rect().contains(e->position().toPoint()))
        imgListe_Click(index);
}

void frmSpeedCards_Rec::beginDrag(int index, QPointF grabOffset)
{
    m_dragIndex = index;
    m_dragOverSlot = -1;
    m_dragPointer = -1;
    m_dragStart = grabOffset;
    // The card's picture as the list shows it, held where it was grabbed.
    imgDrag->setPicture(imgListe[index]->picture());
    imgDrag->setRefused(false);
    imgDrag->raise();
    imgDrag->show();
    setDragPointer(PointerDefault);
}

void frmSpeedCards_Rec::moveDragPicture(QPointF windowPos)
{
    // The picture keeps the grab offset under the pointer.
    const QPointF topLeft = windowPos - m_dragStart;
    imgDrag->move(nearestInt(topLeft.x()), nearestInt(topLeft.y()));
}

void frmSpeedCards_Rec::setDragPointer(int pointer)
{
    // A repeated pointer is skipped only while the override cursor is set, so the first call
    // always installs it. Without a drag, only the value is stored.
    if (pointer == m_dragPointer && m_overrideCursor)
        return;
    m_dragPointer = pointer;
    if (m_dragIndex < 0)
        return;
    imgDrag->setRefused(pointer == PointerNoDrop);
    const QCursor c = dragCursor(pointer);
    if (m_overrideCursor) {
        // Only one override cursor is pushed per drag; later pointers change it, and endDrag pops
        // it once.
        QGuiApplication::changeOverrideCursor(c);
    } else {
        QGuiApplication::setOverrideCursor(c);
        m_overrideCursor = true;
    }
}

int frmSpeedCards_Rec::slotAt(QPointF windowPos) const
{
    // Slot geometries are relative to picCevaplarAlt, and a point outside the panel matches no
    // slot.
    const QPoint p = windowPos.toPoint() - picCevaplarAlt->pos();
    if (!picCevaplarAlt->rect().contains(p))
        return -1;
    for (int i = 0; i < DeckSize; ++i)
        if (!imgCevap[i]->isHidden() && imgCevap[i]->geometry().contains(p))
            return i;
    return -1;
}

void frmSpeedCards_Rec::dragOver(QPointF windowPos)
{
    const int s = slotAt(windowPos);
    if (s == m_dragOverSlot)
        return; // moving within the same slot (or outside every slot)
    m_dragOverSlot = s;
    if (s < 0)
        setDragPointer(PointerDefault);
    else
        setDragPointer(holdsCard(imgCevap[s]->tag()) ? PointerNoDrop : PointerHand);
}

void frmSpeedCards_Rec::dropAt(QPointF windowPos)
{
    const int card = m_dragIndex;
    const int s = slotAt(windowPos);
    // The drag ends before placing, so placeCard's flight runs without the drag picture and the
    // override cursor.
    endDrag();
    // Only an empty slot or one holding "?" takes the card.
    if (card >= 0 && s >= 0 && !holdsCard(imgCevap[s]->tag()))
        placeCard(card, s, false);
}

void frmSpeedCards_Rec::endDrag()
{
    m_dragIndex = -1;
    m_dragOverSlot = -1;
    m_dragPointer = PointerHand;
    if (imgDrag)
        imgDrag->hide();
    // The cursor is restored only if this drag pushed one, which keeps the override stack balanced
    // however often endDrag runs.
    if (m_overrideCursor) {
        m_overrideCursor = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace tav
