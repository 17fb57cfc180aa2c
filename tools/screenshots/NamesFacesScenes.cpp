// Screenshot scenes of the Names and Faces stages: a memorization page, the
// notice after an early finish, a recall page partly typed (with the editor
// open), and two review pages of the results, in the wide and the narrow
// layout.

#include "TestSupport.h"

#include "categories/names_faces/model/NamesFacesModel.h"
#include "categories/names_faces/ui/frmNamesFaces_Fin.h"
#include "categories/names_faces/ui/frmNamesFaces_Mem.h"
#include "categories/names_faces/ui/frmNamesFaces_Rec.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/MessageBoxes.h"

#include <functional>

namespace tav::screens {

using test::ProgramFixture;
using SceneDrive = std::function<void(ProgramFixture &)>;

namespace {

using namespace namesfaces;

frmNamesFaces_Mem *enterMemorization(ProgramFixture &f)
{
    // qobject_cast gives null if the first stage is not the memorization window.
    f.enterFirstStage(NamesFaces);
    return qobject_cast<frmNamesFaces_Mem *>(f.stage());
}

// The memorization time runs out; the recall window opens.
frmNamesFaces_Rec *enterRecall(ProgramFixture &f)
{
    enterMemorization(f);
    f.advance(1);
    // The wait is split: one second, then 900 seconds, then pending events, then 0.6 seconds
    // before the stage is read.
    f.advance(900);
    ProgramFixture::settle();
    f.advance(0.6);
    return qobject_cast<frmNamesFaces_Rec *>(f.stage());
}

QDomElement atRecallPosition(int pos)
{
    // Asks for one face starting at pos and takes the first. If the list is empty, value(0) gives
    // a null element, whose attributes read as empty.
    return facesAtRecallPositions(questionElement(NamesFaces), pos, 1).value(0);
}

void typeText(CellGrid *g, const QString &text)
{
    // Each character of text is sent as its own key.
    QTest::keyClicks(g, text);
}

void tab(CellGrid *g)
{
    QTest::keyClick(g, Qt::Key_Tab);
}

// Types the names of the first `faces` faces of the shown page: right ones,
// some in small letters or with spaces, a wrong one, one left blank.
void typePage(frmNamesFaces_Rec *rec, int faces)
{
    CellGrid *g = rec->faceGrid();
    // If FacesPerPage were 10, page 3 would start at recall position 21.
    const int first = (rec->currentPage() - 1) * FacesPerPage + 1;
    for (int i = 0; i < faces; ++i) {
        const QDomElement e = atRecallPosition(first + i);
        QString name = e.attribute(attr::name);
        QString surname = e.attribute(attr::surname);
        // Face 1 gets a lowercase name, face 2 a padded uppercase surname, face 3 a name without
        // its last letter, face 4 no surname and face 6 a different name. Faces 0, 5 and any after
        // 6 are typed as given. Each change only happens if faces is large enough to reach it.
        if (i == 1)
            name = name.toLower();
        if (i == 2)
            surname = QStringLiteral(" ") + surname.toUpper() + QStringLiteral(" ");
        if (i == 3)
            name = name.left(name.size() - 1);
        if (i == 4)
            surname.clear();
        if (i == 6)
            name = QStringLiteral("Maria");
        typeText(g, name);
        tab(g);
        typeText(g, surname);
        // No Tab follows the last surname, so the cursor stays on that face.
        if (i + 1 < faces)
            tab(g);
    }
}

frmNamesFaces_Fin *enterResults(ProgramFixture &f)
{
    frmNamesFaces_Rec *rec = enterRecall(f);
    // Six pages typed: a review page then holds a good mix of answers.
    for (int page = 1; page <= 6; ++page) {
        // Pages 1 to 5 get ten faces and page 6 gets eight. nextPage is called after every page
        // but the last, so the recall window stays on page 6.
        typePage(rec, page == 6 ? 8 : 10);
        if (page < 6)
            rec->nextPage();
    }
    f.advance(734.567);
    ProgramFixture::answerNextBox(BoxAnswer::Yes);
    ProgramFixture::clickButton(rec->btnFinish());
    ProgramFixture::settle();
    return qobject_cast<frmNamesFaces_Fin *>(f.stage());
}

// The review pages ordered by how many answers were typed on them, most first.
QList<int> reviewPagesByAnswers()
{
    // Counts the typed names and surnames on every page. Storing -typed lets the ascending sort
    // put the page with most answers first. Ties fall to the lower page, because the pair compares
    // the page second: (-18, 2) comes before (-18, 5).
    QList<QPair<int, int>> counts;
    for (int page = 1; page <= PageCount; ++page) {
        int typed = 0;
        for (int k = 1; k <= FacesPerPage; ++k) {
            const QDomElement e = faceElement(questionElement(NamesFaces), (page - 1) * FacesPerPage + k);
            typed += !e.attribute(attr::cevapname).isEmpty();
            typed += !e.attribute(attr::cevapsurname).isEmpty();
        }
        counts << qMakePair(-typed, page);
    }
    std::sort(counts.begin(), counts.end());
    QList<int> pages;
    for (const auto &c : counts)
        pages << c.second;
    return pages;
}

void showReviewPage(frmNamesFaces_Fin *fin, int page)
{
    // This only steps forward. A page at or before the current one leaves the window as it is.
    while (fin->currentPage() < page)
        fin->nextPage();
}

QList<QPair<QString, SceneDrive>> build()
{
    QList<QPair<QString, SceneDrive>> list;
    const auto narrow = [](ProgramFixture &f) { f.main()->resize(1024, 768); ProgramFixture::settle(); };
    // [=] copies wide and the narrow lambda into each scene, and every scene resizes first when it
    // is narrow.
    for (const bool wide : {true, false}) {
        const QString suffix = wide ? QString() : QStringLiteral("_narrow");
        list << qMakePair(QStringLiteral("names_mem") + suffix, SceneDrive([=](ProgramFixture &f) {
                              if (!wide)
                                  narrow(f);
                              frmNamesFaces_Mem *mem = enterMemorization(f);
                              f.advance(1);
                              mem->nextPage();
                              mem->nextPage();
                              // Two page steps come first, then face 7 is made active, before the
                              // shot at 83.2 seconds.
                              mem->setActiveFace(7);
                              f.advance(83.2);
                          }));
        list << qMakePair(QStringLiteral("names_mem_notice") + suffix, SceneDrive([=](ProgramFixture &f) {
                              if (!wide)
                                  narrow(f);
                              frmNamesFaces_Mem *mem = enterMemorization(f);
                              f.advance(83.467);
                              ProgramFixture::answerNextBox(BoxAnswer::Yes);
                              ProgramFixture::clickButton(mem->btnFinish());
                              f.advance(3);
                          }));
        list << qMakePair(QStringLiteral("names_rec") + suffix, SceneDrive([=](ProgramFixture &f) {
                              if (!wide)
                                  narrow(f);
                              frmNamesFaces_Rec *rec = enterRecall(f);
                              typePage(rec, 7);
                              f.advance(95.3);
                          }));
        list << qMakePair(QStringLiteral("names_results_p1") + suffix, SceneDrive([=](ProgramFixture &f) {
                              if (!wide)
                                  narrow(f);
                              frmNamesFaces_Fin *fin = enterResults(f);
                              // at(0) is the page with most answers, and at(1) in the next scene
                              // is the second.
                              showReviewPage(fin, reviewPagesByAnswers().at(0));
                          }));
        list << qMakePair(QStringLiteral("names_results_p2") + suffix, SceneDrive([=](ProgramFixture &f) {
                              if (!wide)
                                  narrow(f);
                              frmNamesFaces_Fin *fin = enterResults(f);
                              showReviewPage(fin, reviewPagesByAnswers().at(1));
                              fin->setActiveFace(4);
                          }));
    }
    return list;
}

} // namespace

QList<QPair<QString, SceneDrive>> namesFacesScenes()
{
    return build();
}

} // namespace tav::screens
