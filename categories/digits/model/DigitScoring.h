#pragma once
// Row scoring of a digit run. A cell is right when its answer equals its
// question digit; a blank answer is wrong. A row scores fullRowPoints without
// an error, oneErrorPoints with exactly one, otherwise 0. The highest row with
// an answer, when the rule gave it 0, is scored again on its attempted part
// (its cells up to the last answered one): one point per digit when all are
// right, half the attempted cells rounded up with exactly one error, else 0.

#include "categories/digits/model/DigitModel.h"

#include <vector>

namespace tav::digits {

struct RowScore {
    int right = 0;  // dogru
    int wrong = 0;  // hatali
    int points = 0; // puan
};

struct ScoreResult {
    std::vector<RowScore> rows; // rows[k - 1] is digit row k, after the rescoring
    int totalPoints = 0;
    int lastAnsweredRow = 0;    // 0 when nothing was answered
    bool lastRowRescored = false;
    // The document totals: right and wrong cells of the first pass over all
    // rows, and of the rows that scored 0 (less the rescored row's attempted
    // right cells and trailing blanks).
    int totalRight = 0;
    int totalWrong = 0;
    int otherRight = 0;
    int otherWrong = 0;
};

// Scores the answers of one row set: questions[k][c] and answers[k][c] are
// the soru and cevap texts of digit c + 1 of row k + 1.
ScoreResult scoreAnswers(const DigitCategorySpec &spec, const std::vector<std::vector<QString>> &questions,
                         const std::vector<std::vector<QString>> &answers);

// Reads the category element of questionDoc, scores it and writes the row
// attributes dogru, hatali, puan and the totals toplamdogru, toplamhatali,
// digerdogru, digerhatali, toplampuan.
ScoreResult computeScore(const DigitCategorySpec &spec, QDomElement questions);

} // namespace tav::digits
