#pragma once
// The Speed Cards recall window: the memorized deck is rebuilt in 52 numbered
// answer slots from a list of the 52 cards (by suit and rank) and a "?" tile
// for a card not recalled. A click on a list card or on "?" fills the cursor
// slot (the lowest empty one, marked green); a list card dragged onto an empty
// or "?" slot fills that slot; a click on a filled slot takes it back. Every
// placement flies a picture of the card to its slot in 0.2 seconds. FINISH,
// or the end of the five minutes, stores the answers and the recall time.
//
// Dragging is done inside the program: the list card that was pressed keeps
// the mouse (the press grabs it), a picture of it follows the pointer over the
// slots, and the pointer tells whether the slot under it takes the card.

#include "kit/ImageControl.h"
#include "kit/StageWindow.h"

#include <QList>

namespace tav {

// The picture of the card being dragged. It follows the pointer above every
// other control of the window, a little see-through so that the slot below
// shows, and fainter over a slot that refuses the card. The mouse passes
// through it.
class DraggedCardPicture : public QWidget {
    Q_OBJECT
public:
    explicit DraggedCardPicture(QWidget *parent);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }
    void setRefused(bool refused);
    bool refused() const { return m_refused; }
    // How opaque the picture is painted now.
    double opacity() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QImage m_picture;
    bool m_refused = false;
};

class frmSpeedCards_Rec : public StageWindow {
    Q_OBJECT
public:
    frmSpeedCards_Rec(StageHost *host, QWidget *parent);
    ~frmSpeedCards_Rec() override;

    void load() override;
    void drawStageScreen() override;

    // Puts list card listIndex, or a question mark, into slot slotIndex (0..51),
    // which is empty or holds a question mark; returns after the flight, the
    // slot picture and the cursor update.
    void placeCard(int listIndex, int slotIndex, bool isQuestionMark);
    // A click on a list card, on the "?" tile, on a slot.
    void imgListe_Click(int index);
    void imgBos_Click();
    void imgCevap_Click(int index);

    // Pointer values of a drag: 0 the default pointer (over no slot), 12 no
    // drop (a slot that holds a card), 99 the hand (a slot that takes it).
    enum DragPointer { PointerDefault = 0, PointerNoDrop = 12, PointerHand = 99 };
    bool dragging() const { return m_dragIndex >= 0; }
    int dragPointer() const { return m_dragPointer; }

    int cursorSlot() const { return m_cursorSlot; }
    int symbolSystem() const { return m_symbolSystem; }
    int slotWidth() const { return m_slotWidth; }
    int slotHeight() const { return m_slotHeight; }
    int numberPartWidth() const { return m_numberPartWidth; }
    int cardPartWidth() const { return m_cardPartWidth; }
    int listTileWidth() const { return m_listTileWidth; }
    int listTileHeight() const { return m_listTileHeight; }
    // The state of slot i: "" empty, "0" a question mark, "1".."52" a card.
    QString slotTag(int slotIndex) const { return imgCevap[slotIndex]->tag(); }
    // Where list card L belongs (in the list panel).
    QRect listCardHome(int listIndex) const { return m_listHome.value(listIndex); }

    // The number of steps the last placement's flight took.
    int lastFlightSteps() const { return m_lastFlightSteps; }

    // How long a placement's flight lasts; 0 flies the steps without waiting.
    static double flightDuration();
    static void setFlightDuration(double seconds);

    // List card L (0..51) and where slot i (0..51) lies in the window (for
    // the screenshot tool).
    ImageControl *listCard(int listIndex) const { return imgListe[listIndex]; }
    QRect slotRect(int slotIndex) const { return imgCevap[slotIndex]->geometry().translated(picCevaplarAlt->pos()); }

    // Drawn once per flight step: moves the carrier (and shrinks a list card)
    // and repaints what changed. Public for the benchmark.
    void flightStep(QPointF carrier, ImageControl *shrinking, QSizeF shrunkSize);

protected:
    void onFirstActivate() override;
    void finishStage() override;
    void hideEvent(QHideEvent *e) override;

private:
    PictureBox *picCevaplarAlt = nullptr;          // answer panel
    QList<ImageControl *> imgCevap;    // 52 answer slots
    PictureBox *picListeAlt = nullptr;             // list panel (with the place markers)
    QList<ImageControl *> imgListe;    // 52 list cards
    QWidget *pBosAlt = nullptr;                    // holder of the "?" tile
    ImageControl *imgBos = nullptr;
    QWidget *pAnim = nullptr;                      // carrier of the flying card
    ImageControl *imgAnim = nullptr;
    DraggedCardPicture *imgDrag = nullptr;         // the dragged card under the pointer

    void layoutSlots();
    void layoutList();
    void markCursorSlot();
    void unmarkCursorSlot();
    int lowestEmptySlot() const;
    void setSlotEmpty(int slotIndex);
    void setSlotPointer(int slotIndex);
    QImage emptySlot(int position) const;

    // Dragging.
    void listPressed(int index, QMouseEvent *e);
    void listMoved(int index, QMouseEvent *e);
    void listReleased(int index, QMouseEvent *e);
    void beginDrag(int index, QPointF grabOffset);
    void dragOver(QPointF windowPos);
    void moveDragPicture(QPointF windowPos);
    void dropAt(QPointF windowPos);
    void endDrag();
    int slotAt(QPointF windowPos) const;
    void setDragPointer(int pointer);

    int m_symbolSystem = 1;
    int m_cursorSlot = 0;
    int m_lastFlightSteps = 0;
    int m_slotWidth = 0, m_slotHeight = 0;
    int m_numberPartWidth = 0, m_cardPartWidth = 0;
    int m_listTileWidth = 0, m_listTileHeight = 0;
    QSize m_answerPanelSize, m_listPanelSize;
    QList<QRect> m_listHome;

    QImage m_pCevap;         // empty-slot template
    QImage m_pCevapSolYesil; // cursor number part
    QImage m_pListe;         // list-card template

    QPointF m_dragStart;     // press position in the pressed list card (the grab point)
    int m_pressIndex = -1;
    int m_dragIndex = -1;
    int m_dragOverSlot = -1;
    int m_dragPointer = PointerDefault;
    bool m_overrideCursor = false;
    QString m_btnFinishCaption;
};

} // namespace tav
