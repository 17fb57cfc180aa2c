#pragma once
// The Speed Cards memorization window: a freshly shuffled deck shown one to
// three big cards at a time, a strip of 52 small tiles that records which
// positions have been opened (and jumps back to them), PREVIOUS / NEXT with
// the arrow keys and mouse buttons, a five-minute clock, FINISH with the timed
// question and, after an early finish, the notice with START RECALL STAGE while
// the clock runs on.

#include "kit/ImageControl.h"
#include "kit/StageWindow.h"

#include <QList>

class QLabel;

namespace tav {

class CellGrid;

class frmSpeedCards_Mem : public StageWindow {
    Q_OBJECT
public:
    frmSpeedCards_Mem(StageHost *host, QWidget *parent);

    void load() override;
    void drawStageScreen() override;

    // --- paging ---
    // The next group (the first group on the first call).
    void showNextCards();
    void showPreviousCards();
    // The group holding tile k (0-based tile index = position - 1).
    void showCardsAt(int k);

    int cardsPerView() const { return m_cardsPerView; }
    int symbolSystem() const { return m_symbolSystem; }
    int firstShownCard() const { return m_firstShownCard; }
    bool lastCardSeen() const { return m_lastCardSeen; }
    int stripTileWidth() const { return m_stripTileWidth; }
    int stripTileHeight() const { return m_stripTileHeight; }
    int noticeHeight() const { return m_noticeHeight; }

    // The controls (public for the tests and the screenshot tool).
    PictureBox *picAcilanKartlar = nullptr;        // the strip
    QList<ImageControl *> imgKucukKart; // 52 strip tiles
    QList<ImageControl *> imgBuyukKart; // the big cards
    QList<QLabel *> lbKartNo;                      // their position numbers
    SkinButton *btnPrev = nullptr;
    SkinButton *btnNext = nullptr;
    CellGrid *gAciklama = nullptr;                 // the notice of the early finish

protected:
    void onFirstActivate() override;
    void onFinishedEarly() override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void generateQuestions();
    void buildNotice();
    void layoutStrip();
    void showCurrentCards();
    void markCardsOpened();
    void markCardsCurrent();
    void drawTile(int position, int look);
    int codeAt(int position) const;
    void bigCardPressed(QMouseEvent *e);
    void tileClicked(int index);

    int m_cardsPerView = 1;
    int m_symbolSystem = 1;
    int m_firstShownCard = 0;
    bool m_lastCardSeen = false;
    int m_stripTileWidth = 0;
    int m_stripTileHeight = 0;
    int m_noticeHeight = 0;
    QSize m_stripSize;
    QImage m_pKucukN;  // tile templates
    QImage m_pKucukS;
    QString m_btnPrevCaption, m_btnNextCaption, m_btnFinishCaption, m_btnBackCaption;
};

} // namespace tav
