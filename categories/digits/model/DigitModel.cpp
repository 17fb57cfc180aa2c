/*
 * Defines the constants of the two digit categories and the functions that turn them into settings
 * and matrix content. decodeSettings reads a stored settings element through StoredSettings and
 * clamps its counts, and readSettings passes it the program's element for a category.
 * generateQuestions walks the Satir rows and Soru cells found by numberedChildren and writes a
 * drawn digit and an empty answer into each cell.
 */
#include "categories/digits/model/DigitModel.h"

#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "core/StoredSettings.h"
#include "platform/NumberText.h"
#include "platform/Random.h"

#include <QStringList>

#include <algorithm>

namespace tav::digits {

const DigitCategorySpec numbersMarathonSpec = {
    .categoryNumber = NumbersMarathon,
    .digitRows = 125,
    .digitsPerRow = 40,
    .pageCount = 5,
    .digitBase = 10,
    .fullRowPoints = 40,
    .oneErrorPoints = 20,
    .maxGroupCols = 6,
    .defaultGroupCols = u"2",
    .maxMemorizationMinutes = 60,
    .resultsPageCaptionOverPoints = false,
    .resultsPageRowFore = 0x4F5E4B,
};

const DigitCategorySpec binaryDigitsSpec = {
    .categoryNumber = BinaryDigits,
    .digitRows = 175,
    .digitsPerRow = 30,
    .pageCount = 7,
    .digitBase = 2,
    .fullRowPoints = 30,
    .oneErrorPoints = 15,
    .maxGroupCols = 12,
    .defaultGroupCols = u"3",
    .maxMemorizationMinutes = 30,
    .resultsPageCaptionOverPoints = true,
    .resultsPageRowFore = 0x800000,
};

const DigitCategorySpec &digitSpec(int category)
{
    // Any number other than BinaryDigits gets the Numbers Marathon spec, so an unexpected category
    // still receives a usable spec.
    return category == BinaryDigits ? binaryDigitsSpec : numbersMarathonSpec;
}

DigitSettings decodeSettings(const DigitCategorySpec &spec, const QDomElement &e)
{
    const StoredSettings stored(e);
    DigitSettings s;
    // Group columns are kept to 1..digitsPerRow, so a stored 0 becomes 1 and a stored 99 becomes
    // 40 (or 30 for binary).
    s.groupCols = std::clamp(stored.whole(rows::GroupColumns, 1), 1, spec.digitsPerRow);
    s.rightmostEndsInRow = stored.position(rows::GroupEndsInRow) == 1;
    // Group rows are kept to 1..25, the digit rows of one page.
    s.groupRows = std::clamp(stored.whole(rows::GroupRows, 1), 1, RowsPerPage);
    s.groupsEndInPage = stored.position(rows::GroupEndsInPage) == 1;
    // Only position 2 turns on sequential band numbers, and any other stored position keeps the
    // per-page restart.
    s.sequentialBandNumbers = stored.position(rows::BandNumbers) == 2;
    s.timerShown = stored.yes(rows::Timer);
    // Kept to 1..1440, for example 5 minutes gives memorizationLimit 300 s and recallLimit 600 s.
    s.memorizationMinutes = std::clamp(stored.whole(rows::MemorizationMinutes, 1), 1, 24 * 60);
    return s;
}

DigitSettings readSettings(const DigitCategorySpec &spec)
{
    return decodeSettings(spec, settingsElement(spec.categoryNumber));
}

std::vector<QDomElement> numberedChildren(const QDomElement &parent, const QString &prefix, int count)
{
    std::vector<QDomElement> out;
    out.reserve(static_cast<std::size_t>(count));
    QDomElement e = parent.firstChildElement();
    for (int n = 1; n <= count; ++n) {
        const QString name = prefix + QString::number(n);
        // When the expected sibling is null or misnamed, a lookup by name recovers it, and a
        // missing name pushes a null element, so out always holds count entries.
        if (e.isNull() || e.tagName() != name)
            e = parent.firstChildElement(name);
        out.push_back(e);
        if (!e.isNull())
            e = e.nextSiblingElement();
    }
    return out;
}

void generateQuestions(const DigitCategorySpec &spec, QDomElement questions)
{
    rnd::reseedForNewMaterial();
    // Ten texts for the ten digits, shared by every cell.
    QStringList digitText;
    for (int d = 0; d < spec.digitBase; ++d)
        digitText << QString::number(d);
    for (const QDomElement &row : numberedChildren(questions, items::Satir, spec.digitRows)) {
        // cell is copied by value, but QDomElement is a shared handle, so setting attributes on
        // the copy changes the document's element.
        for (QDomElement cell : numberedChildren(row, items::Soru, spec.digitsPerRow)) {
            const int d = rnd::below(spec.digitBase);
            cell.setAttribute(attr::soru, digitText.at(d));
            cell.setAttribute(attr::cevap, QString());
        }
    }
}

double storedSeconds(const QDomElement &questions, const QString &attribute)
{
    return numberOr(questions.attribute(attribute), 0);
}

} // namespace tav::digits
