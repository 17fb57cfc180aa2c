#pragma once
// Shared by the mental papers' widget tests: the real program on a manual
// clock and a seeded random source, opened straight on a paper's competition
// or results window, with helpers that type into the answer grid.

#include "TestSupport.h"

#include "categories/mental/model/MentalCommon.h"
#include "categories/mental/ui/MentalCompetitionWindow.h"
#include "categories/mental/ui/MentalResultsWindow.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/MessageBoxes.h"
#include "platform/NumberText.h"
#include "platform/ui/Pictures.h"

#include <QLineEdit>
#include <QPointer>

namespace tav::test {

struct PaperRun {
    ProgramFixture f;
    int category;
    QPointer<MentalCompetitionWindow> w;

    // settings: set01, set02, ... of the category (the rest as they are).
    explicit PaperRun(int cat, const QStringList &settings = {}, QSize screen = QSize(1280, 800))
        : category(cat)
    {
        f.start(screen);
        f.clickCategory(cat);
        QDomElement s = settingsElement(cat);
        for (int i = 0; i < settings.size(); ++i)
            s.setAttribute(settingName(i + 1), settings[i]);
        f.main()->ekranObjeleriGizle();
        app().currentScreen = RecallScreen;
        f.main()->ekranObjeleriAyarla();
        w = qobject_cast<MentalCompetitionWindow *>(f.stage());
        ProgramFixture::settle(); // the first activation
    }
    ~PaperRun() { setDecimalSeparator(QStringLiteral(".")); }

    // The stage time set to e seconds, one clock tick (nothing once the
    // window is gone).
    void at(double e)
    {
        if (w)
            f.stageTimeIs(w, e);
    }

    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(control<CellGrid>(w, "gSoru"), k, mods);
    }
    void keypad(Qt::Key k) { key(k, Qt::KeypadModifier); }
    void type(const QString &text)
    {
        for (QChar ch : text)
            QTest::keyClick(control<CellGrid>(w, "gSoru"), ch.toLatin1());
    }

    QDomElement question(int q) const { return mental::question(questionElement(category), q); }
    QString valueOf(int q, const QString &name) const { return question(q).attribute(name); }
    QString cevap(int q) const { return valueOf(q, attr::cevap); }
    QString correct(int q) const { return valueOf(q, attr::dogrucevap); }
    QString usedTime() const { return questionElement(category).attribute(attr::usedTime); }

    int cursorCol() const { return control<CellGrid>(w, "gSoru")->col(); }
    QString cell(int r, int c) const { return control<CellGrid>(w, "gSoru")->textMatrix(r, c); }
    QColor back(CellGrid *g, int r, int c) const { return g->cell(CellGrid::CellBackColor, r, c).value<QColor>(); }

    // FINISH and the answer to the timed question.
    void finish(BoxAnswer answer)
    {
        ProgramFixture::answerNextBox(answer);
        ProgramFixture::clickButton(w->btnFinish());
        ProgramFixture::settle();
    }

    MentalResultsWindow *results() const { return qobject_cast<MentalResultsWindow *>(f.stage()); }
    int openResults() const { return f.openStageWindows<MentalResultsWindow>(); }
};

} // namespace tav::test
