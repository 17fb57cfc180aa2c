#include "app/PlaceholderStage.h"

#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/ui/Fonts.h"

#include <QLabel>

namespace tav {

namespace {

// The memorization and results screens decide the kind by screen alone; any other screen gives
// Recall for categories up to 4 and Competition above them, so category 6 on such a screen is
// Competition.
StageKind kindOf(int category, int screen)
{
    if (screen == MemorizationScreen)
        return StageKind::Memorization;
    if (screen == ResultsScreen)
        return StageKind::Results;
    return category <= 4 ? StageKind::Recall : StageKind::Competition;
}

// Competition has no case of its own and takes the default key.
QString captionOf(StageKind k)
{
    switch (k) {
    case StageKind::Memorization: return QStringLiteral("StageCaption1");
    case StageKind::Recall: return QStringLiteral("StageCaption2");
    case StageKind::Results: return QStringLiteral("StageCaption3");
    default: return QStringLiteral("StageCaption4");
    }
}

// The time limits of the real stages, so that timing behaves as it will.
int limitOf(int category, StageKind k)
{
    switch (category) {
    case SpeedCards: return 300;
    case NumbersMarathon:
    case BinaryDigits: {
        // Setting 7 holds a count of minutes; zero, negative or unreadable text counts as 1. With
        // 5 minutes a recall stage gets 600 seconds and a memorization stage 300.
        const int minutes = setting(category, 7).toInt();
        return (k == StageKind::Recall ? 120 : 60) * (minutes > 0 ? minutes : 1);
    }
    case NamesFaces: return k == StageKind::Recall ? 1800 : 900;
    case MentalAddition: return 600;
    case MentalMultiplication:
    case MentalSquareRoot: return 900;
    case CalendarDates: return 60;
    default: return 300;
    }
}

// The category's "timer is enabled" setting, where it has one.
bool timerShownOf(int category)
{
    // Each listed category's setting counts as on only when its stored text is exactly "1";
    // categories without such a setting always show the timer.
    switch (category) {
    case SpeedCards: return setting(category, 3) == QLatin1String("1");
    case NumbersMarathon:
    case BinaryDigits: return setting(category, 6) == QLatin1String("1");
    case NamesFaces: return setting(category, 1) == QLatin1String("1");
    case MentalAddition:
    case MentalMultiplication: return setting(category, 3) == QLatin1String("1");
    case MentalSquareRoot: return setting(category, 1) == QLatin1String("1");
    case CalendarDates: return setting(category, 6) == QLatin1String("1");
    default: return true;
    }
}

} // namespace

// kindOf is called twice because the base class needs both the kind and its caption before this
// constructor's body runs.
PlaceholderStage::PlaceholderStage(StageHost *host, QWidget *parent, int category, int screen)
    : StageWindow(host, parent, category, kindOf(category, screen), captionOf(kindOf(category, screen)))
{
    const StageKind k = kind();
    // BACK is given to memorization and competition stages, and to recall only in Names and Faces;
    // FINISH to every kind; START RECALL only to memorization.
    if (k == StageKind::Memorization || k == StageKind::Competition
        || (k == StageKind::Recall && category == NamesFaces))
        createBackButton();
    createFinishButton();
    if (k == StageKind::Memorization)
        createStartRecallButton();
    // The note is a child of this window, so Qt's parent ownership deletes it with the stage.
    m_note = new QLabel(this);
    m_note->setFont(tav::font(QStringLiteral("Tahoma"), 14, true));
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setStyleSheet(QStringLiteral("color: rgb(11,3,103); background: transparent;"));
}

void PlaceholderStage::load()
{
    // A results stage has no clock, so neither a time limit nor a timer setting is applied.
    if (kind() == StageKind::Results)
        return;
    setTimeLimit(limitOf(category(), kind()));
    // Recall stages leave the timer's visibility as it already is.
    if (kind() != StageKind::Recall)
        setTimerShown(timerShownOf(category()));
}

void PlaceholderStage::drawStageScreen()
{
    drawStageFrame();
    const int W = width();
    const int H = height();
    if (kind() != StageKind::Results)
        drawClockTab(nearestInt((W - 300) / 2.0));
    finishLayout();

    m_note->setText(getLanguageText(QStringLiteral("Category") + QString::number(category())));
    // The note shows the category's name across the window, 40 pixels in from each side, its top
    // 60 pixels above the middle.
    m_note->setGeometry(40, H / 2 - 60, W - 80, 40);
    const int buttonsY = H - 120;
    if (btnBack())
        btnBack()->setGeometry(W / 2 - 160, buttonsY, 140, 50);
    if (btnFinish())
        btnFinish()->setGeometry(btnBack() ? W / 2 + 20 : (W - 140) / 2, buttonsY, 140, 50);
    if (btnCevabaGec())
        btnCevabaGec()->setGeometry((W - 500) / 2, buttonsY, 500, 50);
}

void PlaceholderStage::finishStage()
{
    // Recall time and time used in other stages are stored under different attributes.
    const QString attr = kind() == StageKind::Recall ? attr::recTime : attr::usedTime;
    questionsElement().setAttribute(attr, secondsText(cappedElapsed()));
    // The elapsed time is written before the stage is left.
    leaveStage(ResultsScreen);
}

} // namespace tav
