/*
 * Holds the program-wide AppState as a function-local static and reads language texts from it.
 * loadLanguage parses the built-in XML document for an index and keeps its Tavrelon/Text element.
 * getLanguageText then returns the text of that element's child named by the key.
 */
#include "core/Language.h"

#include "core/AppState.h"

#include <QFile>

namespace tav {

AppState &app()
{
    // Created on the first call and shared by every caller for the rest of the run.
    static AppState state;
    return state;
}

QString getLanguageText(const QString &key)
{
    const AppState &a = app();
    // Before any loadLanguage, or when the document had no Tavrelon/Text element, every key gives
    // an empty string; a missing key does too.
    if (a.languageTexts.isNull())
        return {};
    return a.languageTexts.firstChildElement(key).text();
}

QStringList languageBoxItems()
{
    return {QStringLiteral(" English"), QStringLiteral(" Deutsch (German)"),
            QStringLiteral(" Español (Spanish)"), QStringLiteral(" Français (French)"),
            QStringLiteral(" Türkçe (Turkish)")};
}

QString languageDocumentText(int languageIndex)
{
    if (languageIndex < 1 || languageIndex > 5)
        return {};
    // Index 1 opens :/texts/101.xml and index 5 opens :/texts/105.xml.
    QFile f(QStringLiteral(":/texts/%1.xml").arg(100 + languageIndex));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The documents are held as Unicode text; the parser gets a decoded string.
    return QString::fromUtf8(f.readAll());
}

void loadLanguage(int languageIndex)
{
    AppState &a = app();
    // The index is stored even when it has no document.
    a.languageIndex = languageIndex;
    a.languageDoc.setContent(languageDocumentText(languageIndex));
    a.languageTexts = a.languageDoc.firstChildElement(QStringLiteral("Tavrelon"))
                          .firstChildElement(QStringLiteral("Text"));
}

} // namespace tav
