#pragma once
// Writes a generator's pictures into the build's picture folder: each as a PNG
// for people to look at, a large sheet also as its decoded pixels for the
// program to embed, and a resource list of what is embedded.

#include "tools/Art.h"

#include <QString>

namespace art {

// Writes the pictures and `<resourceName>.qrc` (prefix /pictures) into outDir,
// and `<resourceName>_raw.qrc` listing the sheets stored uncompressed when
// there are any; a picture added aside is written but not listed.
// Files whose content did not change are left untouched, so a rebuild does not
// recompile the resources for nothing; the resource list is always rewritten,
// so that its time stamp tells the build the pictures are up to date. Returns
// false (after saying why on stderr) when a file cannot be written.
bool writePictureFiles(const PictureSet &set, const QString &outDir, const QString &resourceName);

} // namespace art
