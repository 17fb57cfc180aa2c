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
QHash<int, StagePreparation> &preparations()
{
    static QHash<int, StagePreparation> map;
    return map;
}
int keyOf(int category, int screen)
{
    return category * 10 + screen;
}
} // namespace

void registerStageWindow(int category, int screen, StageFactory factory, StagePreparation prepare)
{
    factories().insert(keyOf(category, screen), std::move(factory));
    if (prepare)
        preparations().insert(keyOf(category, screen), std::move(prepare));
    else
        preparations().remove(keyOf(category, screen));
}

void prepareStages(int category)
{
    for (int screen = MemorizationScreen; screen <= ResultsScreen; ++screen) {
        const auto it = preparations().constFind(keyOf(category, screen));
        if (it != preparations().constEnd() && *it)
            (*it)();
    }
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
