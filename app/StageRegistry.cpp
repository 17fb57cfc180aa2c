/*
 * Keeps four tables filled at registration and read by the queries: stage factories, picture sheet
 * lists and preparations keyed by category and screen together, and introduction factories keyed
 * by category alone. Each table is a function-local static, built on first use. Registering a pair
 * again replaces its entries, and when a sheet list or preparation is left out, the entry from an
 * earlier registration is dropped.
 */
#include "app/StageRegistry.h"

#include "core/AppState.h"

#include <QHash>
#include <QMap>

namespace tav {

namespace {
QHash<int, StageFactory> &factories()
{
    // A function-local static is built on the first call, so there is no order to keep with other
    // statics.
    static QHash<int, StageFactory> map;
    return map;
}
QHash<int, std::function<QStringList()>> &sheetLists()
{
    static QHash<int, std::function<QStringList()>> map;
    return map;
}
QHash<int, std::function<void()>> &preparations()
{
    static QHash<int, std::function<void()>> map;
    return map;
}
// A QMap keeps its keys sorted, which makes introductionCategories ascending.
QMap<int, IntroductionFactory> &introductions()
{
    static QMap<int, IntroductionFactory> map;
    return map;
}
int keyOf(int category, int screen)
{
    // Category 3 with screen 4 gives key 34; keys stay distinct only while screens are below 10.
    return category * 10 + screen;
}
} // namespace

void registerStageWindow(int category, int screen, StageFactory factory,
                         std::function<QStringList()> sheets, std::function<void()> prepare)
{
    const int key = keyOf(category, screen);
    factories().insert(key, std::move(factory));
    // Dropping the old entry when no sheet list is given keeps a replaced window from keeping its
    // predecessor's sheets.
    if (sheets)
        sheetLists().insert(key, std::move(sheets));
    else
        sheetLists().remove(key);
    if (prepare)
        preparations().insert(key, std::move(prepare));
    else
        preparations().remove(key);
}

void prepareStage(int category, int screen)
{
    const auto it = preparations().constFind(keyOf(category, screen));
    if (it != preparations().constEnd())
        (*it)();
}

QStringList stageSheets(int category)
{
    QStringList all;
    // The sheet lists are called now, so the names follow the current settings; each name is kept
    // once, in the order it first appears across the stage screens.
    for (int screen = MemorizationScreen; screen <= ResultsScreen; ++screen) {
        const auto it = sheetLists().constFind(keyOf(category, screen));
        if (it != sheetLists().constEnd())
            for (const QString &name : (*it)())
                if (!all.contains(name))
                    all << name;
    }
    return all;
}

void registerIntroduction(int category, IntroductionFactory factory)
{
    introductions().insert(category, std::move(factory));
}

bool pairHasStageWindow(int category, int screen)
{
    // Screens outside the stage range answer false even if a factory is registered under their
    // key.
    return screen >= MemorizationScreen && screen <= ResultsScreen
           && factories().contains(keyOf(category, screen));
}

int firstStageScreen(int category)
{
    for (int screen = MemorizationScreen; screen <= ResultsScreen; ++screen)
        if (pairHasStageWindow(category, screen))
            return screen;
    return 0;
}

StageWindow *createStageWindow(int category, int screen, StageHost *host, QWidget *parent)
{
    if (!pairHasStageWindow(category, screen))
        return nullptr;
    // The check above ensures a factory exists, so value() never returns an empty function here.
    return factories().value(keyOf(category, screen))(host, parent);
}

QList<int> introductionCategories()
{
    return introductions().keys();
}

IntroductionPage *createIntroduction(int category, StageHost *host, QWidget *parent)
{
    const auto it = introductions().constFind(category);
    // A category without an introduction gets nullptr and no factory is called.
    return it == introductions().constEnd() ? nullptr : (*it)(host, parent);
}

} // namespace tav
