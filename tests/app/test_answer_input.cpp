// Answers take what the keys allow, on every path text can come by, in every
// category: typed key by key, committed by an input method, pasted with
// Ctrl+V or Shift+Insert, set on the open editor by an assistive tool (one
// character cells included), the same hostile text (letters, digits of other
// scripts, a character beyond the basic plane, direction and zero-width
// marks, a lone surrogate) leaves the same answers in the question document
// once the stage has ended. And no category's scoring takes a digit of
// another script for one of its own.

#include "ModelFixture.h"
#include "TestSupport.h"

#include "categories/calendar/model/CalendarModel.h"
#include "categories/digits/model/DigitModel.h"
#include "categories/digits/model/DigitScoring.h"
#include "categories/mental/model/AdditionModel.h"
#include "categories/mental/model/MentalCommon.h"
#include "categories/mental/model/MultiplicationModel.h"
#include "categories/mental/model/SquareRootModel.h"
#include "categories/names_faces/model/NamesFacesModel.h"
#include "categories/speed_cards/model/SpeedCardsModel.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"

#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>

#include <functional>

using namespace tav;
using namespace tav::test;

namespace {

// How the text reaches the answer. An assistive tool sets the open editor's
// text as a whole, through the editor itself or through its accessibility
// interface.
enum class Path { Keys, Commit, PasteCtrlV, PasteShiftInsert, EditorText, AccessibleText };

// The digits 1, 0 and 7 among characters no digit field takes from a key:
// digits of other scripts (Arabic-Indic, Devanagari, fullwidth, superscript),
// a letter, a character beyond the basic plane, a right-to-left override, a
// zero-width space, a lone surrogate, a letter with a cedilla. As a name
// answer takes it (asName): all but the character beyond the basic plane and
// the lone surrogate.
QString hostileText(bool asName = false)
{
    const char32_t characters[] = {0x0661, '1',    'A',    0x0967, 0xFF11, 0x00B2, 0x1F600,
                                   0x202E, 0x200B, 0xD800, '0',    0x00E7, '7'};
    QString t;
    for (char32_t ch : characters) {
        if (ch > 0xFFFF)
            t += asName ? QString() : QString::fromUcs4(&ch, 1);
        else if (!asName || !QChar::isSurrogate(ch))
            t += QChar(char16_t(ch));
    }
    return t;
}

// The characters of a text, a surrogate pair as one.
QStringList charactersOf(const QString &text)
{
    QStringList list;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            list << text.mid(i, 2);
            ++i;
        } else {
            list << text.mid(i, 1);
        }
    }
    return list;
}

// The key that types a character: the digit and letter keys by their own
// key, any other character by its code (as the platform reports it).
Qt::Key keyOf(const QString &ch)
{
    const QChar c = ch.at(0);
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return Qt::Key(Qt::Key_0 + (c.unicode() - '0'));
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return Qt::Key(Qt::Key_A + (c.unicode() - 'A'));
    if (ch.size() > 1 || c.isSurrogate())
        return Qt::Key_unknown;
    return Qt::Key(c.toUpper().unicode());
}

// Where the keyboard is: the focused control of the stage window, or the
// window itself.
QWidget *keyboardOf(StageWindow *w)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == w || w->isAncestorOf(focus)) ? focus : w;
}

// The open editor of the stage's answer table, opened with F2 where the
// keyboard is on the table itself; none on a stage without one.
QLineEdit *openEditor(StageWindow *w)
{
    if (auto *editor = qobject_cast<QLineEdit *>(keyboardOf(w)))
        return editor;
    auto *grid = qobject_cast<CellGrid *>(keyboardOf(w));
    if (!grid || grid->editable() == CellGrid::Editable::None)
        return nullptr;
    QTest::keyClick(grid, Qt::Key_F2);
    return grid->isEditing() ? grid->editorWidget() : nullptr;
}

void enterText(StageWindow *w, Path path, const QString &text)
{
    switch (path) {
    case Path::Keys:
        for (const QString &ch : charactersOf(text))
            QTest::sendKeyEvent(QTest::Click, keyboardOf(w), keyOf(ch), ch, Qt::NoModifier);
        break;
    case Path::Commit: {
        QInputMethodEvent e;
        e.setCommitString(text);
        QCoreApplication::sendEvent(keyboardOf(w), &e);
        break;
    }
    case Path::PasteCtrlV:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(keyboardOf(w), Qt::Key_V, Qt::ControlModifier);
        break;
    case Path::PasteShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(keyboardOf(w), Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Path::EditorText:
        if (QLineEdit *editor = openEditor(w))
            editor->setText(text);
        break;
    case Path::AccessibleText:
        if (QLineEdit *editor = openEditor(w)) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(editor);
            QVERIFY(face);
            face->setText(QAccessible::Value, text);
        }
        break;
    }
    ProgramFixture::settle();
}

// ---------------------------------------------------------------- stored answers

// Every non-empty answer of a category's element, "name=answer" joined by
// spaces: an answer that lands anywhere shows.
QString storedAnswers(int category)
{
    QStringList found;
    forEachStoredAnswer(category, [&found](const QString &item, const QString &, const QString &value) {
        if (!value.isEmpty())
            found << item + QLatin1Char('=') + value;
    });
    return found.join(QLatin1Char(' '));
}

// The question a recall or competition window's text went to, for the
// categories where it depends on the run.
QString namesFacesAnswer(const QString &name)
{
    const QDomElement face = namesfaces::facesAtRecallPositions(questionElement(NamesFaces), 1, 1).value(0);
    return face.tagName() + QStringLiteral("=") + name;
}

QString calendarAnswers(const QList<int> &digits)
{
    // The weekday a digit key answers: the setting's weekday of key 0 plus the digit.
    const int zeroDay = calendar::readSettings().keyZeroDay;
    QStringList list;
    for (int i = 0; i < digits.size(); ++i)
        list << items::Soru + QString::number(i + 1) + QLatin1Char('=')
                    + QString::number((zeroDay + digits[i]) % 7);
    return list.join(QLatin1Char(' '));
}

// ---------------------------------------------------------------- scoring

// The digit d written in another script.
enum class Script { ArabicIndic, Devanagari, Fullwidth, Superscript };

QChar lookAlike(int d, Script s)
{
    static const char16_t superscript[] = {0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074,
                                           0x2075, 0x2076, 0x2077, 0x2078, 0x2079};
    switch (s) {
    case Script::ArabicIndic: return QChar(char16_t(0x0660 + d));
    case Script::Devanagari: return QChar(char16_t(0x0966 + d));
    case Script::Fullwidth: return QChar(char16_t(0xFF10 + d));
    case Script::Superscript: return QChar(superscript[d]);
    }
    return QChar();
}

// A text with its character at i, an ASCII digit, written in another script.
QString withLookAlike(QString text, qsizetype i, Script s)
{
    text[i] = lookAlike(text.at(i).unicode() - '0', s);
    return text;
}

// Each fills a category's part of the question document with a run whose
// answers are all correct but for one digit written in another script, scores
// it and returns the score.
double speedCardsRun(Script s)
{
    QDomElement q = questionElement(SpeedCards);
    speedcards::generateQuestions(q);
    q.setAttribute(attr::memTime, QStringLiteral("100"));
    for (int i = 1; i <= speedcards::DeckSize; ++i) {
        QDomElement card = item(q, items::Kart, i);
        const QString code = card.attribute(attr::soru);
        card.setAttribute(attr::cevap, i == 3 ? withLookAlike(code, code.size() - 1, s) : code);
    }
    return speedcards::computeScore(q).correctRun; // the run ends before card 3
}

double digitsRun(int category, Script s)
{
    const digits::DigitCategorySpec &spec = digits::digitSpec(category);
    const QDomElement q = questionElement(category);
    // Every digit is 1; only the first row is answered, all of it.
    for (int k = 1; k <= spec.digitRows; ++k) {
        for (int c = 1; c <= spec.digitsPerRow; ++c) {
            QDomElement cell = item(item(q, items::Satir, k), items::Soru, c);
            cell.setAttribute(attr::soru, QStringLiteral("1"));
            cell.setAttribute(attr::cevap, k > 1 ? QString() : c == 7 ? QString(lookAlike(1, s)) : QStringLiteral("1"));
        }
    }
    return digits::computeScore(spec, q).totalPoints;
}

double namesFacesRun(Script s)
{
    const QDomElement q = questionElement(NamesFaces);
    namesfaces::generateQuestions(q);
    for (int n = 1; n <= namesfaces::FaceCount; ++n) {
        QDomElement face = item(q, items::Soru, n);
        face.setAttribute(attr::cevapname, face.attribute(attr::name));
        face.setAttribute(attr::cevapsurname, face.attribute(attr::surname));
    }
    // Names are letters only: a digit of any script makes an answer wrong.
    QDomElement first = item(q, items::Soru, 1);
    first.setAttribute(attr::cevapname, first.attribute(attr::name) + lookAlike(2, s));
    return namesfaces::computeScore(q);
}

double mentalRun(int category, Script s)
{
    QDomElement paper = questionElement(category);
    paper.setAttribute(attr::usedTime, QStringLiteral("100"));
    if (category == MentalAddition)
        mental::generateAdditions(paper);
    else if (category == MentalMultiplication)
        mental::generateMultiplications(paper);
    else
        mental::generateSquareRoots(paper);
    for (int n = 1; n <= mental::QuestionCount; ++n) {
        QDomElement e = mental::question(paper, n);
        e.setAttribute(attr::cevap, e.attribute(attr::dogrucevap));
    }
    QDomElement first = mental::question(paper, 1);
    if (category == MentalSquareRoot) {
        // 500.00000 answered with its second digit in another script: only the
        // 5 before it counts (1 point), never the digits after it.
        first.setAttribute(attr::soru, QStringLiteral("250000"));
        first.setAttribute(attr::dogrucevap, QStringLiteral("500.00000"));
        first.setAttribute(attr::cevap, withLookAlike(QStringLiteral("500.00000"), 1, s));
        return mental::scoreSquareRoots(paper).score;
    }
    const QString correct = first.attribute(attr::dogrucevap);
    first.setAttribute(attr::cevap, withLookAlike(correct, correct.size() - 1, s));
    return category == MentalAddition ? mental::scoreAdditions(paper).score
                                      : mental::scoreMultiplications(paper).score;
}

double calendarRun(Script s)
{
    QDomElement q = questionElement(CalendarDates);
    calendar::generateQuestions(q, false);
    q.setAttribute(attr::usedTime, QStringLiteral("30"));
    for (int n = 1; n <= calendar::QuestionCount; ++n) {
        QDomElement e = item(q, items::Soru, n);
        const QString correct = e.attribute(attr::dogrucevap);
        e.setAttribute(attr::cevap, n == 1 ? withLookAlike(correct, 0, s) : correct);
    }
    return calendar::computeScore(q).score;
}

} // namespace

class TestAnswerInput : public QObject {
    Q_OBJECT

private slots:
    void everyPathTakesWhatTheKeysTake_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("path");
        const QList<QPair<const char *, Path>> paths = {{"keys", Path::Keys},
                                                        {"input method", Path::Commit},
                                                        {"Ctrl+V", Path::PasteCtrlV},
                                                        {"Shift+Insert", Path::PasteShiftInsert},
                                                        {"editor text", Path::EditorText},
                                                        {"accessible text", Path::AccessibleText}};
        const QList<QPair<const char *, int>> categories = {
            {"Speed Cards", SpeedCards},           {"Numbers Marathon", NumbersMarathon},
            {"Binary Digits", BinaryDigits},       {"Names and Faces", NamesFaces},
            {"Mental Additions", MentalAddition},  {"Mental Multiplications", MentalMultiplication},
            {"Mental Square Roots", MentalSquareRoot}, {"Calendar Dates", CalendarDates}};
        for (const auto &[categoryName, category] : categories)
            for (const auto &[pathName, path] : paths)
                QTest::addRow("%s, %s", categoryName, pathName) << category << int(path);
    }
    // The hostile text through one path into the answer field of a category's
    // recall or competition stage (the program's default settings); the stage
    // ends at its time limit and the question document holds exactly what
    // the keys allow. Speed Cards is answered with the mouse and Calendar
    // Dates by the digit keys alone: no text reaches either.
    void everyPathTakesWhatTheKeysTake()
    {
        QFETCH(int, category);
        QFETCH(int, path);
        ProgramFixture f;
        f.start();
        QPointer<StageWindow> w = f.enterRecallStage(category);
        QVERIFY(w);

        enterText(w, Path(path), hostileText());
        QString expected;
        switch (category) {
        case NumbersMarathon: expected = QStringLiteral("Satir_1/Soru_1=1 Satir_1/Soru_2=0 Satir_1/Soru_3=7"); break;
        case BinaryDigits: expected = QStringLiteral("Satir_1/Soru_1=1 Satir_1/Soru_2=0"); break;
        case NamesFaces: expected = namesFacesAnswer(hostileText(true)); break;
        // Typed right to left (the default): the first digit is the last one.
        case MentalAddition: expected = QStringLiteral("Soru_1=701"); break;
        case MentalMultiplication: expected = QStringLiteral("Soru_1=701"); break;
        case MentalSquareRoot: expected = QStringLiteral("Soru_1=107._____"); break;
        case CalendarDates:
            if (Path(path) == Path::Keys)
                expected = calendarAnswers({1, 0});
            break;
        default: break;
        }

        QVERIFY(w && !w->stageEnded());
        f.stageTimeIs(w, w->timeLimit());
        QVERIFY(!w || w->stageEnded());
        QCOMPARE(app().currentScreen, ResultsScreen);
        // The results have taken the blanks out of the other papers' answers;
        // an unanswered root stays "___._____".
        QString stored = storedAnswers(category);
        if (category == MentalSquareRoot)
            stored.remove(QRegularExpression(QStringLiteral(" Soru_\\d+=___\\._____")));
        QCOMPARE(stored, expected);
    }

    void scoringReadsOnlyItsOwnDigits_data()
    {
        QTest::addColumn<int>("script");
        QTest::addColumn<int>("run");
        QTest::addColumn<double>("score");
        const QList<QPair<const char *, Script>> scripts = {{"Arabic-Indic", Script::ArabicIndic},
                                                           {"Devanagari", Script::Devanagari},
                                                           {"fullwidth", Script::Fullwidth},
                                                           {"superscript", Script::Superscript}};
        // Every run is right but for the one look-alike digit; the score is
        // that of a run with that digit wrong.
        const QList<std::tuple<const char *, int, double>> runs = {
            {"Speed Cards", 0, 2},              // the correct run stops at card 3
            {"Numbers Marathon", 1, 20},        // one error in the row: half of 40
            {"Binary Digits", 2, 15},           // half of 30
            {"Names and Faces", 3, 219},        // one first name wrong of 220 answers
            {"Mental Additions", 4, 9},         // nine right, no time bonus
            {"Mental Multiplications", 5, 9},
            {"Mental Square Roots", 6, 9 * 36 + 1},
            {"Calendar Dates", 7, calendar::QuestionCount - 1}};
        for (const auto &[scriptName, script] : scripts)
            for (const auto &[runName, run, score] : runs)
                QTest::addRow("%s, %s", runName, scriptName) << int(script) << run << score;
    }
    void scoringReadsOnlyItsOwnDigits()
    {
        QFETCH(int, script);
        QFETCH(int, run);
        QFETCH(double, score);
        Documents docs;
        const Script s = Script(script);
        const QList<std::function<double()>> runs = {
            [s] { return speedCardsRun(s); },
            [s] { return digitsRun(NumbersMarathon, s); },
            [s] { return digitsRun(BinaryDigits, s); },
            [s] { return namesFacesRun(s); },
            [s] { return mentalRun(MentalAddition, s); },
            [s] { return mentalRun(MentalMultiplication, s); },
            [s] { return mentalRun(MentalSquareRoot, s); },
            [s] { return calendarRun(s); }};
        QCOMPARE(runs.at(run)(), score);
    }
};

QTEST_MAIN(TestAnswerInput)
#include "test_answer_input.moc"
