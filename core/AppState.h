#pragma once
// Program-wide state: the pair (currentCategory, currentScreen) that decides
// which screen is shown, the interface language and its texts, and the two
// in-memory documents through which the screens hand settings, questions and
// answers to each other. Nothing here is ever written to disk.

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace tav {

// Category numbers; their order is also the order of the start screen.
enum Category : int {
    NoCategory = 0,
    SpeedCards = 1,
    NumbersMarathon = 2,
    BinaryDigits = 3,
    NamesFaces = 4,
    MentalAddition = 5,
    MentalMultiplication = 6,
    MentalSquareRoot = 7,
    CalendarDates = 8,
};

// Screen numbers.
enum Screen : int {
    StartScreen = 0, // also the Names and Faces introduction (category 4)
    SettingsScreen = 1,
    CountdownScreen = 2,
    MemorizationScreen = 3,
    RecallScreen = 4, // recall, or the competition stage of categories 5 to 8
    ResultsScreen = 5,
};

struct AppState {
    int currentCategory = 0;
    int currentScreen = 0;
    int languageIndex = 0; // 1 English, 2 German, 3 Spanish, 4 French, 5 Turkish
    QDomDocument languageDoc;
    QDomElement languageTexts;
    QDomDocument settingsDoc;
    QDomDocument questionDoc;
    // True while the timed Yes/No question is open; a stage whose time runs out
    // meanwhile waits for the answer.
    bool msgBoxOpen = false;
};

// The one program-wide state.
AppState &app();

// The text of a key in the loaded language (looked up afresh every time, so a
// text fetched after a language change is in the new language).
QString getLanguageText(const QString &key);

// Fixed texts that are the same in every language.
namespace fixed {
inline const QString messageTitle = QStringLiteral("TAVRELON");
inline const QString yes = QStringLiteral("Yes");
inline const QString no = QStringLiteral("No");
inline const QString languageLabel = QStringLiteral("Language :");
inline const QString screenTooSmall = QStringLiteral("Minimum secreen resolution must be 1024x768");
// The competition's web site and a names-and-faces practice site.
inline const QString competitionUrl = QStringLiteral("https://www.tavrelon-competition.example.org");
inline const QString competitionHost = QStringLiteral("www.tavrelon-competition.example.org");
inline const QString practiceUrl = QStringLiteral("https://www.namesfaces-practice.example.org");
} // namespace fixed

} // namespace tav
