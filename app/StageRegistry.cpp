#include "app/StageRegistry.h"

#include "app/PlaceholderStage.h"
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
int keyOf(int category, int screen)
{
    return category * 10 + screen;
}
} // namespace

void registerStageWindow(int category, int screen, StageFactory factory,
                         std::function<QStringList()> sheets)
{
    factories().insert(keyOf(category, screen), std::move(factory));
    if (sheets)
        sheetLists().insert(keyOf(category, screen), std::move(sheets));
    else
        sheetLists().remove(keyOf(category, screen));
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
    if (category >= 1 && category <= 4)
        return screen >= 3 && screen <= 5;
    if (category >= 5 && category <= 8)
        return screen == 4 || screen == 5;
    return false;
}

StageWindow *createStageWindow(int category, int screen, StageHost *host, QWidget *parent)
{
    if (!pairHasStageWindow(category, screen))
        return nullptr;
    const auto it = factories().constFind(keyOf(category, screen));
    if (it != factories().constEnd())
        return (*it)(host, parent);
    return new PlaceholderStage(host, parent, category, screen);
}

} // namespace tav
