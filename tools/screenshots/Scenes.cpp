/*
 * Builds the ordered list of named scenes and renders them one by one. The list holds the start
 * screen, each category's settings, the introduction and countdown, each category's first stage,
 * then the lists from the category files, and finally the narrow settings screens. renderAll makes
 * a fresh ProgramFixture for every scene, so nothing carries over from one scene to the next. It
 * starts the fixture and chooses the language before the scene's drive runs. It then settles
 * pending events and saves a grab of the main window as a PNG.
 */
#include "Scenes.h"

#include "TestSupport.h"

#include "core/Documents.h"
#include "core/Language.h"
#include "app/CategoryButtons.h"

#include <QDir>
#include <functional>

namespace tav::screens {

// The categories' own scenes (in their own files).
QList<QPair<QString, std::function<void(test::ProgramFixture &)>>> speedCardsScenes();
// Each of these is defined in its category's file. The signatures must match so that they link.
QList<QPair<QString, std::function<void(test::ProgramFixture &)>>> namesFacesScenes();
QList<QPair<QString, std::function<void(test::ProgramFixture &)>>> calendarScenes();
QList<QPair<QString, std::function<void(test::ProgramFixture &)>>> mentalScenes();
QList<QPair<QString, std::function<void(test::ProgramFixture &)>>> digitsScenes();

namespace {

using test::ProgramFixture;

// Pairs a file name with the drive that brings the program to that screen.
struct Scene {
    QString name;
    std::function<void(ProgramFixture &)> drive;
};

void chooseLanguage(ProgramFixture &f, int languageIndex)
{
    // languageIndex counts from 1 and the combo counts from 0. comLanguage_Click is then called
    // directly to apply the choice.
    f.main()->comLanguage->setCurrentIndex(languageIndex - 1);
    f.main()->comLanguage_Click();
}

QList<Scene> scenes()
{
    QList<Scene> list;
    list << Scene{"start", [](ProgramFixture &) {}};
    list << Scene{"start_hover", [](ProgramFixture &f) {
                      f.main()->pGirisButonlar->pointerMoved(QPointF(550, 70), Qt::NoButton);
                  }};
    for (int c = 1; c <= 8; ++c) {
        list << Scene{QStringLiteral("settings_%1").arg(c), [c](ProgramFixture &f) {
                          f.clickCategory(c);
                          // The Names and Faces category also needs btnControl01 pressed to reach
                          // its settings.
                          if (c == NamesFaces)
                              ProgramFixture::clickButton(f.main()->btnControl01);
                      }};
    }
    // Clicking Names and Faces alone stops at the screen this scene calls the introduction.
    list << Scene{"introduction", [](ProgramFixture &f) { f.clickCategory(NamesFaces); }};
    list << Scene{"countdown", [](ProgramFixture &f) {
                      f.clickCategory(SpeedCards);
                      ProgramFixture::clickButton(f.main()->btnControl02);
                      // The shot comes 0.02 seconds after btnControl02, while the countdown is
                      // shown.
                      f.advance(0.02);
                  }};
    for (int c = 1; c <= 8; ++c) {
        list << Scene{QStringLiteral("stage_%1_first").arg(c), [c](ProgramFixture &f) {
                          f.enterFirstStage(c);
                          f.advance(12.3);
                      }};
    }
    // Each pair's first becomes the scene name and its second the drive.
    for (const auto &s : speedCardsScenes())
        list << Scene{s.first, s.second};
    for (const auto &s : namesFacesScenes())
        list << Scene{s.first, s.second};
    for (const auto &s : calendarScenes())
        list << Scene{s.first, s.second};
    for (const auto &s : mentalScenes())
        list << Scene{s.first, s.second};
    for (const auto &s : digitsScenes())
        list << Scene{s.first, s.second};
    // The settings screens on the smallest screen the program runs on.
    for (int c = 1; c <= 8; ++c) {
        list << Scene{QStringLiteral("settings_%1_narrow").arg(c), [c](ProgramFixture &f) {
                          f.main()->resize(1024, 768);
                          ProgramFixture::settle();
                          f.clickCategory(c);
                          if (c == NamesFaces)
                              ProgramFixture::clickButton(f.main()->btnControl01);
                      }};
    }
    return list;
}

} // namespace

int renderAll(const QString &outDir, int languageIndex)
{
    int written = 0;
    // TAVRELON_SCENES=<text> renders only the scenes whose names contain it.
    const QString only = qEnvironmentVariable("TAVRELON_SCENES");
    for (const Scene &s : scenes()) {
        if (!only.isEmpty() && !s.name.contains(only))
            continue;
        ProgramFixture f;
        f.start();
        // A fixture without a main window is skipped and not counted.
        if (!f.main())
            continue;
        chooseLanguage(f, languageIndex);
        s.drive(f);
        ProgramFixture::settle();
        const QImage img = test::grab(f.main());
        // For example, language 1 and scene "start" give outDir/1_start.png.
        const QString path = QDir(outDir).filePath(QStringLiteral("%1_%2.png").arg(languageIndex).arg(s.name));
        // Only images that saved are counted.
        if (img.save(path))
            ++written;
    }
    return written;
}

} // namespace tav::screens
