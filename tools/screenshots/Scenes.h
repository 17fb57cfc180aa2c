#pragma once
// The scenes the screenshot tool renders: each drives the real program to one
// screen and saves what the main window shows.

#include <QString>

namespace tav::screens {

// Renders every scene in one language; returns how many files were written.
int renderAll(const QString &outDir, int languageIndex);

} // namespace tav::screens
