#pragma once
// The five built-in language documents (numbers 101 to 105: English, German,
// Spanish, French, Turkish).

#include <QDomDocument>
#include <QStringList>

namespace tav {

// The five entries of the language box, in order; fixed in every language.
QStringList languageBoxItems();

// The text of built-in document number 100 + index, or "" for another index.
QString languageDocumentText(int languageIndex);

// Loads the language into the program-wide state: languageIndex, languageDoc
// and languageTexts.
void loadLanguage(int languageIndex);

} // namespace tav
