/*
 * Builds and looks up the two in-memory XML documents. createSettingsDocument gives each category
 * that has a table one element, in a fixed order, with set01, set02, ... attributes holding each
 * row's initial value. createQuestionDocument builds every category's skeleton at once. The
 * program-wide questionDoc instead starts as a bare root, and questionElement adds a category's
 * skeleton on first request, keeping kQuestionOrder. Every lookup goes by element name through
 * firstChildElement, so a missing element comes back null and reading its attributes gives "".
 */
#include "core/Documents.h"

#include "core/AppState.h"
#include "core/QuestionNames.h"

#include <QList>

#include <algorithm>
#include <iterator>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace tav {

namespace {

const QString kPi = QStringLiteral("xml");
const QString kPiData = QStringLiteral("version='1.0' encoding='iso-8859-9'");

// The settings document's categories in the order of its elements.
constexpr int kSettingsOrder[] = {SpeedCards,           NamesFaces,       CalendarDates,   MentalAddition,
                                  MentalMultiplication, MentalSquareRoot, NumbersMarathon, BinaryDigits};

} // namespace

QString categoryElementName(int category)
{
    switch (category) {
    case SpeedCards: return QStringLiteral("SpeedCards");
    case NumbersMarathon: return QStringLiteral("NumbersMarathon");
    case BinaryDigits: return QStringLiteral("BinaryDigits");
    case NamesFaces: return QStringLiteral("NamesFaces");
    case MentalAddition: return QStringLiteral("MentalAddition");
    case MentalMultiplication: return QStringLiteral("MentalMultiplication");
    case MentalSquareRoot: return QStringLiteral("MentalSquareRoot");
    case CalendarDates: return QStringLiteral("CalendarDates");
    default: return {};
    }
}

int settingsCount(int category)
{
    // A category without an element in settingsDoc gives a null element, which has no attributes,
    // so the count is 0.
    return settingsElement(category).attributes().count();
}

QString settingName(int n)
{
    // The width of 2 is a minimum with zero fill: 3 gives "set03", 12 gives "set12", 100 gives
    // "set100".
    return QStringLiteral("set%1").arg(n, 2, 10, QLatin1Char('0'));
}

QDomDocument createSettingsDocument(const SettingsTables &tables)
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(kPi, kPiData));
    QDomElement root = doc.createElement(QStringLiteral("Ayarlar"));
    doc.appendChild(root);
    for (int category : kSettingsOrder) {
        const SettingsTable *t = findSettingsTable(tables, category);
        // A category without a table gets no element, so setting() later returns "" for it.
        if (!t)
            continue;
        QDomElement e = doc.createElement(categoryElementName(category));
        root.appendChild(e);
        for (int i = 0; i < t->rows.size(); ++i)
            e.setAttribute(settingName(i + 1), t->rows.at(i).initial);
    }
    return doc;
}

namespace {

// The question document's categories in the order of its skeleton.
constexpr int kQuestionOrder[] = {SpeedCards,   MentalAddition,  MentalMultiplication, MentalSquareRoot,
                                  CalendarDates, NumbersMarathon, BinaryDigits,         NamesFaces};

QDomDocument emptyQuestionDocument()
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(kPi, kPiData));
    doc.appendChild(doc.createElement(QStringLiteral("Tavrelon")));
    return doc;
}

// A category's element with all its items, every value "".
QDomElement createCategoryQuestions(QDomDocument &doc, int category)
{
    QDomElement cat = doc.createElement(categoryElementName(category));
    // Adds children prefix1..prefixcount, each with every listed attribute set to "".
    auto plain = [&](const QString &prefix, int count, const QStringList &attrs) {
        for (int n = 1; n <= count; ++n) {
            QDomElement it = doc.createElement(prefix + QString::number(n));
            cat.appendChild(it);
            for (const QString &a : attrs)
                it.setAttribute(a, QString());
        }
    };
    // Adds rows Satir1..rows, each holding cells Soru1..cols with empty soru and cevap;
    // NumbersMarathon's 125 by 40 gives 5000 cells.
    auto matrix = [&](int rows, int cols) {
        for (int r = 1; r <= rows; ++r) {
            QDomElement row = doc.createElement(items::Satir + QString::number(r));
            cat.appendChild(row);
            for (int c = 1; c <= cols; ++c) {
                QDomElement cell = doc.createElement(items::Soru + QString::number(c));
                row.appendChild(cell);
                cell.setAttribute(attr::soru, QString());
                cell.setAttribute(attr::cevap, QString());
            }
        }
    };
    // Gives the prefix followed by 1..count; with count 2 that is prefix1 and prefix2.
    auto numbered = [](const QString &prefix, int count) {
        QStringList l;
        for (int i = 1; i <= count; ++i)
            l << prefix + QString::number(i);
        return l;
    };

    switch (category) {
    case SpeedCards: plain(items::Kart, 52, {attr::soru, attr::cevap}); break;
    case MentalAddition:
        plain(items::Soru, 10, numbered(attr::sayi, 10) + QStringList{attr::dogrucevap, attr::cevap});
        break;
    case MentalMultiplication:
        plain(items::Soru, 10, numbered(attr::sayi, 2) + QStringList{attr::dogrucevap, attr::cevap});
        break;
    case MentalSquareRoot:
        plain(items::Soru, 10, {attr::soru, attr::dogrucevap, attr::cevap, attr::hanesayisi, attr::puan});
        break;
    case CalendarDates: plain(items::Soru, 75, {attr::soru, attr::dogrucevap, attr::cevap}); break;
    case NumbersMarathon: matrix(125, 40); break;
    case BinaryDigits: matrix(175, 30); break;
    case NamesFaces:
        plain(items::Soru, 110,
              {attr::sex, attr::name, attr::surname, attr::cevapname, attr::cevapsurname, attr::fotono, attr::cevappos});
        break;
    default: break;
    }
    return cat;
}

} // namespace

QDomDocument createQuestionDocument()
{
    QDomDocument doc = emptyQuestionDocument();
    QDomElement root = doc.documentElement();
    for (int c : kQuestionOrder)
        root.appendChild(createCategoryQuestions(doc, c));
    return doc;
}

QDomElement settingsElement(int category)
{
    return app().settingsDoc.firstChildElement(QStringLiteral("Ayarlar"))
        .firstChildElement(categoryElementName(category));
}

void ensureQuestionDocument()
{
    // An existing document is kept as it is, so answers stored earlier survive.
    if (app().questionDoc.isNull())
        app().questionDoc = emptyQuestionDocument();
}

QDomElement questionElement(int category)
{
    ensureQuestionDocument();
    const QString name = categoryElementName(category);
    QDomElement root = app().questionDoc.firstChildElement(QStringLiteral("Tavrelon"));
    QDomElement e = root.firstChildElement(name);
    // Returns the existing element, or a null one without changing anything when the number names
    // no category or the document lacks its root.
    if (!e.isNull() || name.isEmpty() || root.isNull())
        return e;
    // First use of the category: its skeleton joins the document, in the
    // skeleton's order of categories.
    e = createCategoryQuestions(app().questionDoc, category);
    // Finds the nearest later category in kQuestionOrder that is already present. For example,
    // MentalSquareRoot asked for when SpeedCards and NumbersMarathon are present: CalendarDates is
    // absent, NumbersMarathon is found, and the new element goes before it.
    const int *pos = std::find(std::begin(kQuestionOrder), std::end(kQuestionOrder), category);
    QDomElement before;
    for (const int *later = pos + 1; later < std::end(kQuestionOrder) && before.isNull(); ++later)
        before = root.firstChildElement(categoryElementName(*later));
    // No later category is present, so the new element belongs at the end.
    if (before.isNull())
        root.appendChild(e);
    else
        root.insertBefore(e, before);
    return e;
}

QString setting(int category, int n)
{
    // A missing element or attribute gives "".
    return settingsElement(category).attribute(settingName(n));
}

QDomElement item(const QDomElement &parent, const QString &prefix, int number)
{
    // Prefix and number are joined with no separator, so any separator must already end the
    // prefix.
    return parent.firstChildElement(prefix + QString::number(number));
}

} // namespace tav
