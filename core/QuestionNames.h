#pragma once
// The names of the question document's elements and attributes, written once.
//
// They are the only link between the stage windows of a run: the window that
// writes a value and the one that reads it find each other by these names
// alone, so every writer and reader spells them from here. An item element is
// named by its prefix followed by its number ("Kart_52", "Satir_3" holding
// "Soru_40"); a numbered attribute likewise ("sayi_10"). The identifiers are
// the document's own words, with a word break written in camel case
// (mem_time: memTime) and without the trailing underscore of a prefix.

#include <QString>

namespace tav {

// Prefixes of the numbered item elements below a category element.
namespace items {
inline const QString Kart = QStringLiteral("Kart_");   // a card of the deck (Speed Cards)
inline const QString Soru = QStringLiteral("Soru_");   // a question; in the digit categories a cell of a row
inline const QString Satir = QStringLiteral("Satir_"); // a row of the digit matrix
} // namespace items

namespace attr {

// Of every item: the question as generated, the answer as given and, where a
// category keeps it, the right answer.
inline const QString soru = QStringLiteral("soru");
inline const QString cevap = QStringLiteral("cevap");
inline const QString dogrucevap = QStringLiteral("dogrucevap");

// The stage times on a category element: seconds as text with the user's
// decimal separator.
inline const QString memTime = QStringLiteral("mem_time");   // memorization
inline const QString recTime = QStringLiteral("rec_time");   // recall
inline const QString usedTime = QStringLiteral("used_time"); // the competition of a calculation category

// Mental Additions and Multiplications: the numbers of a problem, "sayi_1",
// "sayi_2", ... (the prefix, followed by the number).
inline const QString sayi = QStringLiteral("sayi_");
// Mental Square Roots: the right digits of an answer and its points.
inline const QString hanesayisi = QStringLiteral("hanesayisi");
// The points of a square root or of a digit row.
inline const QString puan = QStringLiteral("puan");

// The digit categories' scoring: per row, then totals on the category element.
inline const QString dogru = QStringLiteral("dogru");
inline const QString hatali = QStringLiteral("hatali");
inline const QString toplamdogru = QStringLiteral("toplamdogru");
inline const QString toplamhatali = QStringLiteral("toplamhatali");
inline const QString digerdogru = QStringLiteral("digerdogru");
inline const QString digerhatali = QStringLiteral("digerhatali");
inline const QString toplampuan = QStringLiteral("toplampuan");

// Names and Faces: a face and its names, the names typed for it, its place in
// the recall order, and the marks of the scoring.
inline const QString sex = QStringLiteral("sex");
inline const QString name = QStringLiteral("name");
inline const QString surname = QStringLiteral("surname");
inline const QString fotono = QStringLiteral("fotono");
inline const QString cevapname = QStringLiteral("cevapname");
inline const QString cevapsurname = QStringLiteral("cevapsurname");
inline const QString cevappos = QStringLiteral("cevappos");
inline const QString addogru = QStringLiteral("addogru");
inline const QString soyaddogru = QStringLiteral("soyaddogru");

} // namespace attr

} // namespace tav
