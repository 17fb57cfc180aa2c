/*
 * Scores a digit run's answers against its question digits row by row and writes the counts back
 * into the question document. computeScore reads each row's soru and cevap attributes into two
 * matrices and hands them to scoreAnswers. It then stores each row's right, wrong and points, plus
 * the run totals, as attributes. scoreAnswers makes one pass over all rows under the row rule. It
 * then rescores only the highest answered row, on its attempted part, when that pass gave it 0
 * points.
 */
#include "categories/digits/model/DigitScoring.h"

#include "core/QuestionNames.h"

namespace tav::digits {

ScoreResult scoreAnswers(const DigitCategorySpec &spec, const std::vector<std::vector<QString>> &questions,
                         const std::vector<std::vector<QString>> &answers)
{
    const int R = spec.digitRows;
    const int C = spec.digitsPerRow;
    // Cells outside the given matrices read as the empty string, so short or missing rows compare
    // as blank instead of indexing out of range.
    const auto at = [](const std::vector<std::vector<QString>> &m, int k, int c) -> const QString & {
        static const QString none;
        if (k < 0 || k >= static_cast<int>(m.size()) || c < 0 || c >= static_cast<int>(m[std::size_t(k)].size()))
            return none;
        return m[std::size_t(k)][std::size_t(c)];
    };

    ScoreResult res;
    res.rows.resize(static_cast<std::size_t>(R));
    for (int k = 0; k < R; ++k) {
        RowScore &row = res.rows[std::size_t(k)];
        for (int c = 0; c < C; ++c) {
            const QString &a = at(answers, k, c);
            if (a == at(questions, k, c))
                ++row.right;
            else
                ++row.wrong;
            if (!a.isEmpty())
                res.lastAnsweredRow = k + 1;
        }
        // For example, one wrong cell gives oneErrorPoints and two or more give 0; a blank answer
        // against a digit counts as a wrong cell here.
        row.points = row.wrong == 0 ? spec.fullRowPoints : row.wrong == 1 ? spec.oneErrorPoints : 0;
        if (row.points == 0) {
            res.otherRight += row.right;
            res.otherWrong += row.wrong;
        }
        res.totalRight += row.right;
        res.totalWrong += row.wrong;
        res.totalPoints += row.points;
    }

    // The last answered row, when the row rule gave it nothing: its attempted part.
    const int L = res.lastAnsweredRow;
    // L > 0 means row k has at least one non-empty answer, so trailing is below C and attempted is
    // at least 1. The row's first-pass points were 0, so adding the new points below counts
    // nothing twice.
    if (L > 0 && res.rows[std::size_t(L - 1)].points == 0) {
        const int k = L - 1;
        int trailing = 0;
        for (int c = C - 1; c >= 0 && at(answers, k, c).isEmpty(); --c)
            ++trailing;
        const int attempted = C - trailing;
        RowScore row;
        // Example with C = 10, the last three cells blank and one of the first seven wrong: the
        // first pass saw 4 wrong and gave 0; here attempted = 7, right = 6, wrong = 1 and points =
        // (7 + 1) / 2 = 4.
        for (int c = 0; c < attempted; ++c) {
            if (at(answers, k, c) == at(questions, k, c))
                ++row.right;
            else
                ++row.wrong;
        }
        // With one error: half the attempted cells, rounded up (a = right + 1).
        row.points = row.wrong == 0 ? row.right : row.wrong == 1 ? (attempted + 1) / 2 : 0;
        res.totalPoints += row.points;
        // The row's first-pass counts sit in otherRight and otherWrong; its attempted right cells
        // and trailing blanks are taken out again, while totalRight and totalWrong keep the first
        // pass. In the example otherRight drops by 6 and otherWrong by 3, which leaves the one
        // attempted error.
        res.otherRight -= row.right;
        res.otherWrong -= trailing;
        res.rows[std::size_t(k)] = row;
        res.lastRowRescored = true;
    }
    return res;
}

ScoreResult computeScore(const DigitCategorySpec &spec, QDomElement questions)
{
    std::vector<std::vector<QString>> q(static_cast<std::size_t>(spec.digitRows));
    std::vector<std::vector<QString>> a(static_cast<std::size_t>(spec.digitRows));
    const std::vector<QDomElement> rows = numberedChildren(questions, items::Satir, spec.digitRows);
    for (int k = 1; k <= spec.digitRows; ++k) {
        auto &qr = q[std::size_t(k - 1)];
        auto &ar = a[std::size_t(k - 1)];
        qr.reserve(std::size_t(spec.digitsPerRow));
        ar.reserve(std::size_t(spec.digitsPerRow));
        // A row that yields fewer cells than digitsPerRow is read as blank for the missing ones
        // through scoreAnswers' bounds check.
        for (const QDomElement &cell : numberedChildren(rows[std::size_t(k - 1)], items::Soru, spec.digitsPerRow)) {
            qr.push_back(cell.attribute(attr::soru));
            ar.push_back(cell.attribute(attr::cevap));
        }
    }
    const ScoreResult res = scoreAnswers(spec, q, a);

    // The row attributes come from res.rows after rescoring, while toplamdogru and toplamhatali
    // keep the first-pass counts.
    for (int k = 1; k <= spec.digitRows; ++k) {
        QDomElement row = rows[std::size_t(k - 1)];
        const RowScore &s = res.rows[std::size_t(k - 1)];
        row.setAttribute(attr::dogru, QString::number(s.right));
        row.setAttribute(attr::hatali, QString::number(s.wrong));
        row.setAttribute(attr::puan, QString::number(s.points));
    }
    questions.setAttribute(attr::toplamdogru, QString::number(res.totalRight));
    questions.setAttribute(attr::toplamhatali, QString::number(res.totalWrong));
    questions.setAttribute(attr::digerdogru, QString::number(res.otherRight));
    questions.setAttribute(attr::digerhatali, QString::number(res.otherWrong));
    questions.setAttribute(attr::toplampuan, QString::number(res.totalPoints));
    return res;
}

} // namespace tav::digits
