#pragma once
// The program driven into the digit categories' stages: the settings screen
// with chosen group settings, START, the countdown, and on into memorization,
// recall and results; helpers for the stage time and the question document.

#include "TestSupport.h"

#include "categories/digits/ui/DigitMemorizationWindow.h"
#include "categories/digits/ui/DigitRecallWindow.h"
#include "categories/digits/ui/DigitResultsWindow.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/MessageBoxes.h"
#include "kit/StageClock.h"

#include <QComboBox>

namespace tav::test
{

// The choices of the settings screen (set01 .. set07).
struct DigitChoices {
    int cols = 0; // set01; 0 keeps the default
    int set02 = 1;
    int rows = 1; // set03
    int set04 = 1;
    int set05 = 1;
    bool timer = true; // set06
    int minutes = 5;   // set07
};

struct DigitRun {
    ProgramFixture f;
    int category;

    explicit DigitRun(int cat, std::uint64_t seed = 4711, QSize screen = QSize(1280, 800)) : f(seed), category(cat)
    {
        f.start(screen);
    }

    const digits::DigitCategorySpec &spec() const { return digits::digitSpec(category); }

    // The category's settings screen with these choices, START and a
    // five-second countdown.
    digits::DigitMemorizationWindow *memorization(const DigitChoices &c)
    {
        f.clickCategory(category);
        if (app().currentScreen != SettingsScreen)
            return nullptr;
        MainWindow *m = f.main();
        const auto choose = [](QComboBox *box, const QString &text) { box->setCurrentIndex(box->findText(text)); };
        if (c.cols > 0)
            choose(control<QComboBox>(m, "comSet01"), QString::number(c.cols));
        control<QComboBox>(m, "comSet02")->setCurrentIndex(c.set02 - 1);
        choose(control<QComboBox>(m, "comSet03"), QString::number(c.rows));
        control<QComboBox>(m, "comSet04")->setCurrentIndex(c.set04 - 1);
        control<QComboBox>(m, "comSet05")->setCurrentIndex(c.set05 - 1);
        control<QComboBox>(m, "comSet06")->setCurrentIndex(c.timer ? 0 : 1);
        choose(control<QComboBox>(m, "comSet07"), QString::number(c.minutes));
        choose(control<QComboBox>(m, "comSet08"), QStringLiteral("5"));
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl02"));
        if (app().currentScreen != CountdownScreen)
            return nullptr;
        f.advance(5.01);
        return qobject_cast<digits::DigitMemorizationWindow *>(f.stage());
    }

    // Memorization left to run out of time: the recall window.
    digits::DigitRecallWindow *recall(const DigitChoices &c)
    {
        digits::DigitMemorizationWindow *mem = memorization(c);
        if (!mem)
            return nullptr;
        ProgramFixture::settle();
        at(c.minutes * 60);
        ProgramFixture::settle();
        auto *rec = qobject_cast<digits::DigitRecallWindow *>(f.stage());
        if (rec)
            ProgramFixture::settle();
        return rec;
    }

    // The open stage's time set to e seconds, one clock tick.
    void at(double e) { f.stageTimeIs(e); }

    QDomElement questions() const { return questionElement(category); }
    QDomElement cellOf(int k, int c) const
    {
        return item(item(questions(), items::Satir, k), items::Soru, c);
    }
    QString soru(int k, int c) const { return cellOf(k, c).attribute(attr::soru); }
    QString cevap(int k, int c) const { return cellOf(k, c).attribute(attr::cevap); }
};

// The centre of a grid cell in viewport pixels, as shown now.
inline QPoint cellCentre(CellGrid *g, int r, int c)
{
    return QPoint((g->colPos(c) + g->colWidth(c) / 2) / 15, (g->rowPos(r) + g->rowHeight(r) / 2) / 15);
}

inline void clickCell(CellGrid *g, int r, int c)
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellCentre(g, r, c));
}

// A key as the keyboard delivers it: to the focused control.
inline void typeKey(CellGrid *g, Qt::Key k, const QString &text = QString())
{
    QWidget *target = QApplication::focusWidget();
    if (!target || (target != g && !g->isAncestorOf(target)))
        target = g;
    QTest::sendKeyEvent(QTest::Click, target, k, text, Qt::NoModifier);
}

inline void typeDigit(CellGrid *g, int d)
{
    typeKey(g, Qt::Key(Qt::Key_0 + d), QString::number(d));
}

} // namespace tav::test
