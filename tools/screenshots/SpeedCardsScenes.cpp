// Screenshot scenes of the Speed Cards stages: memorization with one, two and
// three cards at a time (and the notice of an early finish), the recall board
// empty, half full and in the middle of a drag, and the results, each in both
// symbol systems.

#include "TestSupport.h"

#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/MessageBoxes.h"
#include "platform/NumberText.h"
#include "categories/speed_cards/model/SpeedCardsModel.h"
#include "categories/speed_cards/ui/frmSpeedCards_Fin.h"
#include "categories/speed_cards/ui/frmSpeedCards_Mem.h"
#include "categories/speed_cards/ui/frmSpeedCards_Rec.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>

#include <functional>

namespace tav::screens {

using test::ProgramFixture;
using SceneDrive = std::function<void(ProgramFixture &)>;

namespace {

using namespace speedcards;

// Settings screen of Speed Cards -> START -> countdown -> memorization.
frmSpeedCards_Mem *enterMemorization(ProgramFixture &f, int cards, int system)
{
    // cards picks index cards − 1. System 1 checks option 1, and any other value checks option 2.
    f.clickCategory(SpeedCards);
    f.main()->settingsList(1)->setCurrentIndex(cards - 1);
    (system == 1 ? f.main()->settingsOption(1) : f.main()->settingsOption(2))->setChecked(true);
    ProgramFixture::clickButton(f.main()->commandButton(2)); // START
    // The wait is numberOr of setting 4 with 60, plus 0.01 seconds, so it passes that time.
    f.advance(numberOr(setting(SpeedCards, 4), 60) + 0.01);
    return qobject_cast<frmSpeedCards_Mem *>(f.stage());
}

// Memorization runs out of time; the recall board opens.
frmSpeedCards_Rec *enterRecall(ProgramFixture &f, int system)
{
    // Recall always follows memorization with one card at a time. After one second and 300 more,
    // pending events are processed.
    enterMemorization(f, 1, system);
    f.advance(1);
    f.advance(300);
    ProgramFixture::settle();
    // The flight duration is set to zero before the 23.4-second advance and before any placeCard
    // call of the scenes.
    frmSpeedCards_Rec::setFlightDuration(0);
    f.advance(23.4);
    return qobject_cast<frmSpeedCards_Rec *>(f.stage());
}

int dealt(int position)
{
    // Reads attr::soru of the Kart item at this position as the card code.
    return item(questionElement(SpeedCards), items::Kart, position).attribute(attr::soru).toInt();
}

// The first `count` positions: right cards, with a "?" at 9, a wrong card at
// 14 and an empty slot left at 20 (the cursor stays there).
void fillHalf(frmSpeedCards_Rec *rec, int count)
{
    // Slot index is position − 1. With count 12, as in the drag scene, only the "?" at 9 applies:
    // 14 and 20 lie beyond it.
    for (int p = 1; p <= count; ++p) {
        if (p == 20)
            continue;
        if (p == 9) {
            // List index 0 with true is the call that places the "?".
            rec->placeCard(0, p - 1, true);
            continue;
        }
        int code = dealt(p);
        // The card dealt at position 40 goes to slot 14.
        if (p == 14)
            code = dealt(40);
        // listIndexOfCard turns the card's code into its index in the card list.
        rec->placeCard(listIndexOfCard(code), p - 1, false);
    }
}

QList<QPair<QString, SceneDrive>> build()
{
    QList<QPair<QString, SceneDrive>> list;
    for (int system = 1; system <= 2; ++system) {
        const QString sys = QStringLiteral("_sys%1").arg(system);
        for (int cards = 1; cards <= 3; ++cards) {
            list << qMakePair(QStringLiteral("cards_mem%1").arg(cards) + sys, SceneDrive([cards, system](ProgramFixture &f) {
                                  frmSpeedCards_Mem *mem = enterMemorization(f, cards, system);
                                  f.advance(1);
                                  // 14 / cards steps: 14, 7 and 4 for one, two and three cards.
                                  for (int i = 0; i < 14 / cards; ++i)
                                      mem->showNextCards();
                                  f.advance(83.2);
                              }));
        }
        list << qMakePair(QStringLiteral("cards_mem_notice") + sys, SceneDrive([system](ProgramFixture &f) {
                              frmSpeedCards_Mem *mem = enterMemorization(f, 2, system);
                              f.advance(87.456);
                              ProgramFixture::answerNextBox(BoxAnswer::Yes);
                              ProgramFixture::clickButton(mem->btnFinish());
                              f.advance(3);
                          }));
        list << qMakePair(QStringLiteral("cards_rec_empty") + sys, SceneDrive([system](ProgramFixture &f) {
                              enterRecall(f, system);
                          }));
        list << qMakePair(QStringLiteral("cards_rec_half") + sys, SceneDrive([system](ProgramFixture &f) {
                              fillHalf(enterRecall(f, system), 26);
                              f.advance(41.3);
                          }));
        list << qMakePair(QStringLiteral("cards_rec_drag") + sys, SceneDrive([system](ProgramFixture &f) {
                              frmSpeedCards_Rec *rec = enterRecall(f, system);
                              fillHalf(rec, 12);
                              // Drag the first card still in the list over slot 30.
                              int L = 0;
                              // Finds the first card still shown in the list, checking indices 0
                              // to 50. If all of those are hidden, L stops at 51.
                              while (L < 51 && rec->listCard(L)->isHidden())
                                  ++L;
                              auto *card = rec->listCard(L);
                              // The press is followed by a first move of 20 pixels, before the
                              // move over the slot.
                              QTest::mousePress(card, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
                              QTest::mouseMove(card, QPoint(10, 20));
                              // Slot index 29 is slot 30, since slot indices count from 0. over is
                              // 20 pixels right of its centre, in the card's coordinates.
                              const QRect slot = rec->slotRect(29);
                              const QPoint over = card->mapFrom(rec, slot.center() + QPoint(20, 0));
                              QTest::mouseMove(card, over);
                              // A screenshot has no pointer: show the drag's pointer where it is.
                              if (const QCursor *c = QGuiApplication::overrideCursor()) {
                                  auto *shown = new QLabel(f.main());
                                  const QPixmap pm = c->pixmap();
                                  shown->setPixmap(pm);
                                  shown->resize(pm.size());
                                  shown->setAttribute(Qt::WA_TranslucentBackground);
                                  // The hot spot is subtracted so that it lands exactly at the
                                  // pointer.
                                  shown->move(card->mapTo(f.main(), over) - c->hotSpot());
                                  shown->show();
                                  shown->raise();
                              }
                          }));
        list << qMakePair(QStringLiteral("cards_results") + sys, SceneDrive([system](ProgramFixture &f) {
                              frmSpeedCards_Rec *rec = enterRecall(f, system);
                              // Every position is filled except 31 and 45. Position 38 gets the
                              // card dealt at 45, so that card sits in the wrong slot while slot
                              // 45 stays empty.
                              for (int p = 1; p <= 52; ++p) {
                                  if (p == 31 || p == 45)
                                      continue;
                                  int code = dealt(p);
                                  if (p == 38)
                                      code = dealt(45);
                                  rec->placeCard(listIndexOfCard(code), p - 1, false);
                              }
                              f.advance(70.2);
                              ProgramFixture::answerNextBox(BoxAnswer::Yes);
                              ProgramFixture::clickButton(rec->btnFinish());
                              ProgramFixture::settle();
                          }));
    }
    // The smallest screen the program runs on: 1024 x 768.
    const auto narrow = [](ProgramFixture &f) { f.main()->resize(1024, 768); ProgramFixture::settle(); };
    list << qMakePair(QStringLiteral("cards_narrow_mem3"), SceneDrive([narrow](ProgramFixture &f) {
                          narrow(f);
                          frmSpeedCards_Mem *mem = enterMemorization(f, 3, 1);
                          f.advance(1);
                          // Four steps with three cards at a time.
                          for (int i = 0; i < 4; ++i)
                              mem->showNextCards();
                          f.advance(30);
                      }));
    list << qMakePair(QStringLiteral("cards_narrow_rec"), SceneDrive([narrow](ProgramFixture &f) {
                          narrow(f);
                          fillHalf(enterRecall(f, 1), 26);
                          f.advance(41.3);
                      }));
    list << qMakePair(QStringLiteral("cards_narrow_results"), SceneDrive([narrow](ProgramFixture &f) {
                          narrow(f);
                          frmSpeedCards_Rec *rec = enterRecall(f, 2);
                          // Positions 1 to 40 are filled with the "?" at 9, the wrong card at 14
                          // and slot 20 empty. Positions 41 to 52 stay empty.
                          fillHalf(rec, 40);
                          f.advance(20);
                          ProgramFixture::answerNextBox(BoxAnswer::Yes);
                          ProgramFixture::clickButton(rec->btnFinish());
                          ProgramFixture::settle();
                      }));
    return list;
}

} // namespace

// Scenes.cpp declares this function with the same signature.
QList<QPair<QString, SceneDrive>> speedCardsScenes()
{
    return build();
}

} // namespace tav::screens
