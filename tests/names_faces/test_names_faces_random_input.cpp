// Random input over every Names and Faces window: seeded random clicks on
// whatever lies under the pointer, keys, answers to the questions and jumps
// of the clock. Whatever the order, the program survives, at most one stage
// window is open at a time, it is the window of the current screen, every
// stage ends once, and every stored time is a number within its stage's limit.

#include "NamesFacesTestSupport.h"

#include "categories/names_faces/ui/frmNamesFaces_Fin.h"
#include "categories/names_faces/ui/frmNamesFaces_Mem.h"
#include "categories/names_faces/ui/frmNamesFaces_Rec.h"
#include "kit/MessageBoxes.h"
#include "platform/NumberText.h"

#include <QAbstractButton>

#include <random>

using namespace tav;
using namespace tav::test;
using namespace tav::test::nf;
using namespace tav::namesfaces;

namespace {

// Answers any question that opens while it lives, Yes or No.
class BoxAnswerer {
public:
    explicit BoxAnswerer(bool yes)
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [yes] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box->isVisible())
                ProgramFixture::answerBox(box, yes ? BoxAnswer::Yes : BoxAnswer::No);
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

bool timeWithin(const QString &text, double limit)
{
    if (text.isEmpty())
        return true;
    const auto v = parseNumber(text);
    return v && *v >= 0 && *v <= limit;
}

} // namespace

class TestNamesFacesRandomInput : public QObject {
    Q_OBJECT
private slots:
    void survivesAnyInput_data()
    {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : {11u, 2024u, 31337u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void survivesAnyInput()
    {
        QFETCH(quint64, seed);
        ProgramFixture f(seed);
        f.start();
        std::mt19937_64 rng(seed);
        auto pick = [&rng](int n) { return int(rng() % std::uint64_t(n)); };
        startMemorization(f);
        QVERIFY(qobject_cast<frmNamesFaces_Mem *>(f.stage()));

        const Qt::Key keysToPress[] = {Qt::Key_A,        Qt::Key_L,       Qt::Key_Space,    Qt::Key_Tab,
                                       Qt::Key_Backtab,  Qt::Key_Return,  Qt::Key_Escape,   Qt::Key_Left,
                                       Qt::Key_Right,    Qt::Key_Up,      Qt::Key_Down,     Qt::Key_PageUp,
                                       Qt::Key_PageDown, Qt::Key_Home,    Qt::Key_End,      Qt::Key_Backspace,
                                       Qt::Key_Delete,   Qt::Key_F2};
        QSet<QString> screensSeen;
        for (int step = 0; step < 600; ++step) {
            StageWindow *s = f.stage();
            if (!s) {
                // Back on the settings screen: start a new run.
                QCOMPARE(app().currentScreen, int(SettingsScreen));
                ProgramFixture::clickButton(control<SkinButton>(f.main(), "btnControl02"));
                f.advance(5.01);
                continue;
            }
            screensSeen << QString::fromLatin1(s->metaObject()->className());
            const int what = pick(10);
            if (what < 5) {
                // A click on whatever lies at a random point of the window.
                const QPoint at(pick(s->width()), pick(s->height()));
                QWidget *w = s->childAt(at);
                if (!w)
                    w = s;
                BoxAnswerer answerer(pick(2) == 0);
                const QPoint local = w->mapFrom(s, at);
                QTest::mouseMove(w, local);
                QTest::mouseClick(w, pick(5) ? Qt::LeftButton : Qt::RightButton, {}, local);
            } else if (what < 9) {
                QWidget *target = QApplication::focusWidget();
                if (!target || !s->isAncestorOf(target))
                    target = s;
                QTest::keyClick(target, keysToPress[pick(int(std::size(keysToPress)))],
                                pick(8) ? Qt::NoModifier : Qt::ShiftModifier);
            } else {
                const double jumps[] = {0.3, 1.7, 30, 250, 600};
                f.advance(jumps[pick(5)]);
            }
            ProgramFixture::settle();
            QVERIFY(f.openStageWindows() <= 1);
            if (StageWindow *now = f.stage()) {
                const int screen = app().currentScreen;
                QVERIFY((screen == MemorizationScreen && qobject_cast<frmNamesFaces_Mem *>(now))
                        || (screen == RecallScreen && qobject_cast<frmNamesFaces_Rec *>(now))
                        || (screen == ResultsScreen && qobject_cast<frmNamesFaces_Fin *>(now)));
            }
            const QDomElement q = questionElement(NamesFaces);
            QVERIFY(timeWithin(q.attribute(attr::memTime), MemorizationLimit));
            QVERIFY(timeWithin(q.attribute(attr::recTime), RecallLimit));
        }
        // The walk went through every window of the category.
        QVERIFY2(screensSeen.size() == 3, qPrintable(QStringList(screensSeen.values()).join(u',')));
    }
};

QTEST_MAIN(TestNamesFacesRandomInput)
#include "test_names_faces_random_input.moc"
