#pragma once
// Fixture of the model tests (no widgets): fresh documents for every test, as
// start-up builds them, and everything a test may have changed put back
// afterwards (random source, decimal separator, default locale, program state).

#include "app/AllSettings.h"
#include "core/AppState.h"
#include "core/Documents.h"
#include "core/Language.h"
#include "platform/NumberText.h"
#include "platform/Random.h"

#include <QLocale>

namespace tav::test {

struct Documents {
    // language: 0 leaves the texts unloaded, 1..5 loads that language.
    explicit Documents(int language = 0)
    {
        if (language > 0)
            loadLanguage(language);
        app().settingsDoc = createSettingsDocument(allSettingsTables());
        app().questionDoc = createQuestionDocument();
    }
    ~Documents()
    {
        rnd::setSource(nullptr);
        setDecimalSeparator(QStringLiteral("."));
        QLocale::setDefault(QLocale::c());
        app() = AppState();
    }
    Documents(const Documents &) = delete;
    Documents &operator=(const Documents &) = delete;
};

} // namespace tav::test
