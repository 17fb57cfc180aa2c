#pragma once
// The help of each category, in the chosen language: one HTML document per
// language installed beside the program (help/Tavrelon_en.html, _gr, _sp, _fr,
// _tr), shown in the program's help window at the category's section (anchors
// 101 to 108). A missing document, or one that cannot be read, is reported by
// name; no other language is tried. The window shows nothing but regular files
// inside the help folder, up to a size limit: whatever else a page names (a
// device, a pipe, a file elsewhere, a symbolic link out of the folder) is
// turned down, and a link to it leads nowhere.

#include <QString>
#include <QtGlobal>

class QWidget;

namespace tav {

// The largest help file (page, picture or style sheet) the help window reads.
inline constexpr qint64 helpFileSizeLimit = 4 * 1024 * 1024;

// The help file name of a language index (1..5), "" for another index.
QString helpFileName(int languageIndex);

// The folder that holds the help files (beside the program by default).
QString helpDirectory();
void setHelpDirectory(const QString &dir);

// Opens the help of the current language at the context (100 + category).
// Returns true when the help was shown, false after the "could not be found"
// message.
bool showHelpTopic(int contextId, QWidget *owner = nullptr);

// The help window, if it has been opened (for tests and screenshots).
QWidget *helpWindow();
// The anchor the help window was last opened at.
QString helpWindowAnchor();
// The file the help window shows.
QString helpWindowFile();

} // namespace tav
