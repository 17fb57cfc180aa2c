#pragma once
// Fonts of the program. Sizes are given in points, as the screens are designed,
// and become pixel sizes at 96 dots per inch (px = pt * 4 / 3), so the layout is
// the same whatever the screen's own DPI.
//
// The screens are designed for three faces: "Tahoma", "Arial" and "Verdana".
// registerFonts() finds the closest faces installed (a Tahoma clone, Liberation
// Sans, DejaVu Sans) and font() maps the design names onto them.

#include <QFont>
#include <QString>

namespace tav {

// Finds the program's faces in the font database (registering a face file the
// database lacks). The first call does the work, later calls return at once;
// it may run on a worker thread at start-up, and callers on other threads wait
// for it to finish.
void registerFonts();

// The pixel size of a point size at 96 dpi, rounded to a whole pixel.
int pointsToPixels(double points);

// A font of the given design face ("Tahoma", "Arial", "Verdana"), size in points.
QFont font(const QString &designFace, double points, bool bold = false, bool underline = false);

// The family actually used for a design face.
QString familyFor(const QString &designFace);

} // namespace tav
