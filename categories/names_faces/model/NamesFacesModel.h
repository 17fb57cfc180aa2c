#pragma once
// Names and Faces: the names document, the draw of a run's 110 faces into the
// question document, where a face's photo lies on the face sheet, and the
// scoring of the typed names.
//
// One face is the element Soru_n (n 1..110) of the NamesFaces element of the
// question document, with the text attributes
//   sex "M" or "F", name, surname (the names to learn), fotono (1..55 within
//   its sex), cevappos (1..110: where the face stands in the recall stage),
//   cevapname, cevapsurname (the names typed in the recall stage),
//   addogru, soyaddogru ("1" or "0": written by the scoring).
// The element itself carries mem_time and rec_time. Numbers are plain decimal
// text without leading zeros.

#include <QDomElement>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace tav::namesfaces {

inline constexpr int FaceCount = 110;
inline constexpr int FacesPerSex = 55;
inline constexpr int FacesPerPage = 10;
inline constexpr int PageCount = 11;
inline constexpr int MemorizationLimit = 900; // seconds
inline constexpr int RecallLimit = 1800;
inline constexpr int MaxScore = 2 * FaceCount;

// --- the names document -------------------------------------------------------

// The three lists of the names document, each in its document order.
struct NamesLists {
    QStringList male;     // Erkek
    QStringList female;   // Kadin
    QStringList surnames; // Soyad
};

// The names document as built into the program (decoded text).
QString namesDocumentText();
// Reads the lists of a names document given as text; whitespace between the
// elements is no entry. A list that is missing reads as empty.
NamesLists parseNamesDocument(const QString &text);
// The built-in lists, read once.
const NamesLists &builtInNames();

// --- drawing -------------------------------------------------------------------

// A pool of fixed-width entries: "MF" * 55 (width 1), "01".."55" (width 2),
// "001".."110" (width 3).
QString numberPool(int count, int width);
QString sexPool();

// Draws one entry of the given width from the pool with the program's random
// source and removes it: position p = Int(r * length) + 1 is moved back to
// the first character of its entry. An empty pool gives "".
QString drawFromPool(QString &pool, int width);

// Draws a new set of faces into the NamesFaces element: reseeds the random
// source, then for n = 1..110 draws sex, photo, first name, surname and recall
// position in that order (five values per face) and writes sex, name,
// surname, cevapname "", cevapsurname "", fotono, cevappos. Entries beyond
// what the lists hold are written as "".
void generateQuestions(QDomElement questions, const NamesLists &names = builtInNames());

// The face element for a question number (1..110), null when there is none.
QDomElement faceElement(const QDomElement &questions, int n);
// The elements of positions first..first+count-1 of the recall order
// (cevappos), each the first in document order with that position; a null
// element where no face has it.
QList<QDomElement> facesAtRecallPositions(const QDomElement &questions, int first, int count);

// --- the face sheet --------------------------------------------------------------

// The 120 x 140 rectangle of a face's photo on the face sheet: index
// k = fotono - 1, plus 55 for "F" (any other sex counts as a man), at
// ((k mod 11) * 120, (k div 11) * 140). Empty for a photo number outside 1..55.
QRect photoRect(const QString &sex, int fotono);

// --- scoring -----------------------------------------------------------------------

// A name as it is compared: every space (and only the space) removed, then
// upper-cased the same way in every locale.
QString comparableName(const QString &name);
// Whether a typed name counts for the correct one.
bool nameMatches(const QString &typed, const QString &correct);

// Scores the run: sets addogru and soyaddogru of every face ("0", then "1"
// when the name matches) and returns the number of correct names (0..220).
int computeScore(QDomElement questions);

// The rows of the settings screen, top to bottom (row n is stored as setNN).
namespace rows {
enum Row : int {
    Timer = 1,
    Concentration = 2,
};
} // namespace rows

// The settings: whether the clock shows while memorizing.
bool timerShownSetting();

} // namespace tav::namesfaces
