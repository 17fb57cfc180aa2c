/*
 * Reads the three name lists of the built-in names document, draws a run's 110 faces into the
 * question document, maps a photo number to its place on the face sheet, and scores the typed
 * names. The draw builds fixed-width string pools, reseeds the random source and takes each value
 * out of its pool with drawFromPool, so no value repeats within one pool. Recall reads faces back
 * by cevappos through facesAtRecallPositions, and computeScore later writes addogru and
 * soyaddogru.
 */
#include "categories/names_faces/model/NamesFacesModel.h"

#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "core/StoredSettings.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "platform/SkinRegions.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>

#include <cmath>

namespace tav::namesfaces {

namespace {

// Collects the text of each Name child of the named list element; a missing list element is null,
// so the loop never runs and the list is empty.
QStringList readList(const QDomElement &root, const QString &name)
{
    QStringList l;
    const QDomElement list = root.firstChildElement(name);
    for (QDomElement e = list.firstChildElement(QStringLiteral("Name")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Name")))
        l << e.text();
    return l;
}

// Entry i (1-based) of a list, "" when the list is shorter.
QString entry(const QStringList &list, int i)
{
    return i >= 1 && i <= list.size() ? list.at(i - 1) : QString();
}

} // namespace

// ---------------------------------------------------------------- names document

QString namesDocumentText()
{
    // A resource that cannot be opened gives empty text, which has no NamesFaces root, so all
    // three lists come out empty and every drawn name and surname is "".
    QFile f(QStringLiteral(":/texts/names.xml"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Held as plain ASCII; the parser gets a decoded string (its declaration
    // names an encoding the XML reader could not decode from bytes).
    return QString::fromLatin1(f.readAll());
}

NamesLists parseNamesDocument(const QString &text)
{
    QDomDocument doc;
    doc.setContent(text);
    const QDomElement root = doc.firstChildElement(QStringLiteral("NamesFaces"));
    NamesLists n;
    n.male = readList(root, QStringLiteral("Erkek"));
    n.female = readList(root, QStringLiteral("Kadin"));
    n.surnames = readList(root, QStringLiteral("Soyad"));
    return n;
}

const NamesLists &builtInNames()
{
    // A function-local static: the document is parsed on the first call only, and later calls
    // return the same lists.
    static const NamesLists n = parseNamesDocument(namesDocumentText());
    return n;
}

// ---------------------------------------------------------------- drawing

QString numberPool(int count, int width)
{
    QString pool;
    pool.reserve(count * width);
    for (int i = 1; i <= count; ++i)
        pool += QString::number(i).rightJustified(width, QLatin1Char('0'));
    return pool;
}

QString sexPool()
{
    // 55 copies of "MF" give 110 one-character entries, so every run draws exactly 55 men and 55
    // women and uses up each sex's 55-entry photo and name pools.
    return QStringLiteral("MF").repeated(FacesPerSex);
}

QString drawFromPool(QString &pool, int width)
{
    const qsizetype L = pool.size();
    if (L == 0 || width < 1)
        return {};
    const double r = rnd::next();
    double whole = std::floor(r * double(L));
    // A source outside [0, 1) still draws an entry of the pool.
    if (!(whole >= 0))
        whole = 0;
    if (whole > double(L - 1))
        whole = double(L - 1);
    // p is a 1-based character position. With pool "010203" (L 6) and r 0.5: whole is 3 and p is
    // 4; p is even, so width 2 moves it to 3, and mid(2, 2) draws "02".
    qsizetype p = qsizetype(whole) + 1;
    // Back to the first character of the entry p falls in.
    if (width == 2) {
        if (p % 2 == 0)
            p -= 1;
    } else if (width == 3) {
        // For width 3 an entry starts where p mod 3 is 1: p 3 steps back twice to 1, p 2 once, and
        // p 1 stays.
        if (p % 3 == 0)
            p -= 1;
        if (p % 3 == 2)
            p -= 1;
    } else if (width > 3) {
        p -= (p - 1) % width;
    }
    const QString drawn = pool.mid(p - 1, width);
    // Removing the drawn entry shrinks the pool by one entry, so a value is never drawn twice in a
    // run.
    pool.remove(p - 1, width);
    return drawn;
}

void generateQuestions(QDomElement questions, const NamesLists &names)
{
    QString sexes = sexPool();
    QString malePhotos = numberPool(FacesPerSex, 2);
    QString maleNames = numberPool(FacesPerSex, 2);
    QString femalePhotos = numberPool(FacesPerSex, 2);
    QString femaleNames = numberPool(FacesPerSex, 2);
    QString surnames = numberPool(FaceCount, 3);
    QString positions = numberPool(FaceCount, 3);

    // The pools are built before the reseed and every draw follows it; the five draws per face run
    // in a fixed order, and reordering them changes which value each face receives.
    rnd::reseedForNewMaterial();

    for (int n = 1; n <= FaceCount; ++n) {
        const QString sex = drawFromPool(sexes, 1);
        int photo = 0;
        QString name;
        if (sex == QLatin1String("M")) {
            photo = drawFromPool(malePhotos, 2).toInt();
            // The pool yields 1..55; a male list shorter than that gives "" through entry.
            name = entry(names.male, drawFromPool(maleNames, 2).toInt());
        } else {
            photo = drawFromPool(femalePhotos, 2).toInt();
            name = entry(names.female, drawFromPool(femaleNames, 2).toInt());
        }
        const QString surname = entry(names.surnames, drawFromPool(surnames, 3).toInt());
        const int pos = drawFromPool(positions, 3).toInt();

        QDomElement e = item(questions, items::Soru, n);
        if (e.isNull()) {
            // The skeleton always holds the 110 faces; a document without
            // them gets them here rather than losing the set.
            e = questions.ownerDocument().createElement(items::Soru + QString::number(n));
            questions.appendChild(e);
        }
        e.setAttribute(attr::sex, sex);
        e.setAttribute(attr::name, name);
        e.setAttribute(attr::surname, surname);
        e.setAttribute(attr::cevapname, QString());
        e.setAttribute(attr::cevapsurname, QString());
        e.setAttribute(attr::fotono, QString::number(photo));
        e.setAttribute(attr::cevappos, QString::number(pos));
    }
}

QDomElement faceElement(const QDomElement &questions, int n)
{
    if (n < 1 || n > FaceCount)
        return {};
    return item(questions, items::Soru, n);
}

QList<QDomElement> facesAtRecallPositions(const QDomElement &questions, int first, int count)
{
    // found starts as count null elements, and missing ends the scan once every slot is filled. A
    // cevappos that is not a number or lies outside first..first+count-1 is skipped, and a
    // repeated position keeps the earlier element. Example: first 11, count 10, cevappos 15 lands
    // at index 4.
    QList<QDomElement> found(count);
    int missing = count;
    for (QDomElement e = questions.firstChildElement(); !e.isNull() && missing > 0; e = e.nextSiblingElement()) {
        if (!e.tagName().startsWith(items::Soru))
            continue;
        bool ok = false;
        const int pos = e.attribute(attr::cevappos).toInt(&ok);
        const int i = pos - first;
        if (!ok || i < 0 || i >= count || !found[i].isNull())
            continue;
        found[i] = e;
        --missing;
    }
    return found;
}

// ---------------------------------------------------------------- face sheet

QRect photoRect(const QString &sex, int fotono)
{
    if (fotono < 1 || fotono > FacesPerSex)
        return {};
    return skin::faceCell(sex == QLatin1String("F") ? skin::FaceSex::Woman : skin::FaceSex::Man, fotono);
}

// ---------------------------------------------------------------- scoring

QString comparableName(const QString &name)
{
    // Example: typed "ana maria" and correct "AnaMaria" both become "ANAMARIA" and match.
    QString s = name;
    s.remove(QLatin1Char(' '));
    // QString::toUpper follows no locale: a Turkish locale must not turn the
    // i of a typed name into a dotted capital that no longer matches.
    return s.toUpper();
}

bool nameMatches(const QString &typed, const QString &correct)
{
    // Nothing typed never scores, whatever the list holds.
    const QString t = comparableName(typed);
    return !t.isEmpty() && t == comparableName(correct);
}

int computeScore(QDomElement questions)
{
    int score = 0;
    for (int n = 1; n <= FaceCount; ++n) {
        QDomElement e = item(questions, items::Soru, n);
        if (e.isNull())
            continue;
        // Both flags are reset to "0" first, so scoring again never leaves a "1" from an earlier
        // pass.
        e.setAttribute(attr::addogru, QStringLiteral("0"));
        e.setAttribute(attr::soyaddogru, QStringLiteral("0"));
        if (nameMatches(e.attribute(attr::cevapname), e.attribute(attr::name))) {
            ++score;
            e.setAttribute(attr::addogru, QStringLiteral("1"));
        }
        if (nameMatches(e.attribute(attr::cevapsurname), e.attribute(attr::surname))) {
            ++score;
            e.setAttribute(attr::soyaddogru, QStringLiteral("1"));
        }
    }
    return score;
}

bool timerShownSetting()
{
    return StoredSettings(NamesFaces).yes(rows::Timer);
}

} // namespace tav::namesfaces
