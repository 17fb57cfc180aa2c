#include "app/StageRegistry.h"

#include "core/AppState.h"

#include <QHash>

namespace tav {

namespace {
QHash<int, StageFactory> &factories()
{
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
int keyOf(int category, int screen)
{
    return category * 10 + screen;
}
} // namespace

void registerStageWindow(int category, int screen, StageFactory factory,
                         std::function<QStringList()> sheets, std::function<void()> prepare)
{
    const int key = keyOf(category, screen);
    factories().insert(key, std::move(factory));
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
    for (int screen = MemorizationScreen; screen <= ResultsScreen; ++screen) {
        const auto it = sheetLists().constFind(keyOf(category, screen));
        if (it != sheetLists().constEnd())
            for (const QString &name : (*it)())
                if (!all.contains(name))
                    all << name;
    }
    return all;
}

bool pairHasStageWindow(int category, int screen)
{
    // The memory categories memorize, recall and show their results; the
    // calculation categories compete (on the recall screen) and show theirs.
    const bool memory = category >= SpeedCards && category <= NamesFaces;
    const bool calculation = category >= MentalAddition && category <= CalendarDates;
    switch (screen) {
    case MemorizationScreen: return memory;
    case RecallScreen:
    case ResultsScreen: return memory || calculation;
    default: return false;
    }
}

bool stageWindowRegistered(int category, int screen)
{
    return factories().contains(keyOf(category, screen));
}

StageWindow *createStageWindow(int category, int screen, StageHost *host, QWidget *parent)
{
    if (!pairHasStageWindow(category, screen))
        return nullptr;
    const auto it = factories().constFind(keyOf(category, screen));
    if (it == factories().constEnd())
        qFatal("No stage window is registered for category %d, screen %d", category, screen);
    return (*it)(host, parent);
}

} // namespace tav
