#pragma once
// A stand-in stage window for a category whose own windows are not there yet.
// It behaves like a real stage of its kind: the frame and header, the clock,
// BACK and FINISH with their questions, START RECALL STAGE after an early
// finish, and the hand-over to the next screen; it only shows no material.

#include "kit/StageWindow.h"

class QLabel;

namespace tav {

class PlaceholderStage : public StageWindow {
    Q_OBJECT
public:
    PlaceholderStage(StageHost *host, QWidget *parent, int category, int screen);

    void load() override;
    void drawStageScreen() override;

protected:
    void finishStage() override;

private:
    QLabel *m_note = nullptr;
};

} // namespace tav
