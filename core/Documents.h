#pragma once
// The two in-memory documents: settingsDoc (every category's settings, written
// by START on the settings screen, read by the stage windows) and questionDoc
// (each category's questions, answers and times, kept from one run of the
// category until the next run overwrites them).

#include "core/SettingsTable.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace tav {

// The element name of a category (1..8) in both documents, "" for another number.
QString categoryElementName(int category);

// The number of settings (set01, set02, ...) of a category in the program's
// settings document; the last one is the concentration time.
int settingsCount(int category);

// The attribute name of setting n: 1 -> "set01".
QString settingName(int n);

// A new settings document holding the start-up value of every row of the
// categories' settings tables. Its elements keep one fixed order, whatever the
// order of the tables.
QDomDocument createSettingsDocument(const SettingsTables &tables);

// A new question document: the skeleton of every category with every value "".
QDomDocument createQuestionDocument();

// Builds the program-wide questionDoc's root if it has not been built yet. A
// category's element (with all its items, every value "") joins the document
// when it is first asked for through questionElement, so the document holds
// only the categories that have been run.
void ensureQuestionDocument();

// The category's element of the program-wide settingsDoc / questionDoc.
QDomElement settingsElement(int category);
QDomElement questionElement(int category);

// A setting of a category as stored ("" when missing).
QString setting(int category, int n);

// Child element by name, e.g. item(questionElement(1), items::Kart, 52) for "Kart_52".
QDomElement item(const QDomElement &parent, const QString &prefix, int number);

} // namespace tav
