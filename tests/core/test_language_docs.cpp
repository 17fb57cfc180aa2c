// The five built-in language documents: their layout, their keys and the texts that must stay as
// they are. The documents are read from the resources exactly as the program reads them.
#include <QtTest>
#include <QtXml/QDomDocument>

#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The address that the Aciklama11 note of every document must carry exactly once, as
// practiceAddress checks; kLanguages below maps each document number to its row name, and
// fixedTranslations reads entry i + 1 for column i of kFixedTranslations, so those columns must
// stay in kLanguages order.
const QString kPracticeAddress = u"https://www.namesfaces-practice.example.org"_s;

// Document number, language name; index 0 is English, the others follow the language box.
const std::array<std::pair<int, const char *>, 5> kLanguages{{
    {101, "English"}, {102, "German"}, {103, "Spanish"}, {104, "French"}, {105, "Turkish"}}};

// Every key in document order with its English text, exactly as the English document holds it.
const QList<std::pair<QString, QString>> kEnglish{
    {u"Title"_s, u"TAVRELON COMPETITION SIMULATOR"_s},
    {u"Category1"_s, u"SPEED CARDS"_s},
    {u"Category2"_s, u"NUMBERS MARATHON"_s},
    {u"Category3"_s, u"BINARY DIGITS"_s},
    {u"Category4"_s, u"NAMES AND FACES"_s},
    {u"Category5"_s, u"MENTAL ADDITIONS"_s},
    {u"Category6"_s, u"MENTAL MULTIPLICATIONS"_s},
    {u"Category7"_s, u"MENTAL SQUARE ROOTS"_s},
    {u"Category8"_s, u"MENTAL CALENDAR DATES"_s},
    {u"SettingsCaption0"_s, u"SETTINGS"_s},
    {u"SettingsCaption1"_s, u"Number of cards shown at each time"_s},
    {u"SettingsCaption2"_s, u"Symbol system of cards"_s},
    {u"SettingsCaption3"_s, u"Concentration time (sec.)"_s},
    {u"SettingsCaption4"_s, u"QUESTION"_s},
    {u"SettingsCaption5"_s, u"ANSWER"_s},
    {u"SettingsCaption6"_s, u"Number of columns to be highlighted"_s},
    {u"SettingsCaption7"_s, u"Number of rows to be highlighted"_s},
    {u"SettingsCaption8"_s, u"The rightmost horizontal grouping"_s},
    {u"SettingsCaption9"_s, u"ends in the current row(s)"_s},
    {u"SettingsCaption10"_s, u"overflows to the next row(s)"_s},
    {u"SettingsCaption11"_s, u"Memorization time (min.)"_s},
    {u"SettingsCaption12"_s, u"The last line(s) of the each page"_s},
    {u"SettingsCaption13"_s, u"ends in the current page"_s},
    {u"SettingsCaption14"_s, u"Page"_s},
    {u"SettingsCaption15"_s, u"Type the answer from"_s},
    {u"SettingsCaption16"_s, u"right to left"_s},
    {u"SettingsCaption17"_s, u"left to right"_s},
    {u"SettingsCaption18"_s, u"Question format"_s},
    {u"SettingsCaption19"_s, u"Question"_s},
    {u"SettingsCaption20"_s, u"Correct Answer"_s},
    {u"SettingsCaption23"_s, u"Your Answer"_s},
    {u"SettingsCaption24"_s, u"Correct Digits"_s},
    {u"SettingsCaption25"_s, u"Points"_s},
    {u"SettingsCaption26"_s, u"Yes"_s},
    {u"SettingsCaption27"_s, u"No"_s},
    {u"SettingsCaption28"_s, u"Timer is enabled"_s},
    {u"SettingsCaption29"_s, u"Leftmost grouping number will be given"_s},
    {u"SettingsCaption30"_s, u"for each page separately"_s},
    {u"SettingsCaption31"_s, u"for all pages sequentially"_s},
    {u"SettingsCaption32"_s, u"Abbreviations for days"_s},
    {u"SettingsCaption33"_s, u"MON-TUE-WED-THU-FRI-SAT-SUN"_s},
    {u"SettingsCaption34"_s, u"MO-TU-WE-TH-FR-SA-SU"_s},
    {u"SettingsCaption35"_s, u"Leftmost button is"_s},
    {u"SettingsCaption36"_s, u"For keyboard entrance, the key '0' is"_s},
    {u"SettingsCaption37"_s, u"MONDAY"_s},
    {u"SettingsCaption38"_s, u"TUESDAY"_s},
    {u"SettingsCaption39"_s, u"WEDNESDAY"_s},
    {u"SettingsCaption40"_s, u"THURSDAY"_s},
    {u"SettingsCaption41"_s, u"FRIDAY"_s},
    {u"SettingsCaption42"_s, u"SATURDAY"_s},
    {u"SettingsCaption43"_s, u"SUNDAY"_s},
    {u"SettingsCaption44"_s, u"overflows to the following page"_s},
    {u"SettingsCaption45"_s, u"The active question is highlighted"_s},
    {u"SettingsCaption47"_s, u"18-05-1972"_s},
    {u"SettingsCaption48"_s, u"18-May-1972"_s},
    {u"SettingsCaption49"_s, u"Names and surnames will be in"_s},
    {u"ConsantrationCaption"_s, u"CONCENTRATION STAGE"_s},
    {u"ButtonCaption1"_s, u"BACK"_s},
    {u"ButtonCaption2"_s, u"START"_s},
    {u"ButtonCaption3"_s, u"NEXT"_s},
    {u"ButtonCaption4"_s, u"PREVIOUS"_s},
    {u"ButtonCaption5"_s, u"FINISH"_s},
    {u"ButtonCaption6"_s, u"CANCEL"_s},
    {u"ButtonCaption7"_s, u"SKIP"_s},
    {u"ButtonCaption8"_s, u"START RECALL STAGE"_s},
    {u"ButtonCaption9"_s, u"CONTINUE"_s},
    {u"ButtonCaption10"_s, u"INSTRUCTIONS"_s},
    {u"ButtonCaption11"_s, u"KEYBOARD TEST"_s},
    {u"ButtonCaption12"_s, u"CHANGE"_s},
    {u"ButtonCaption13"_s, u"OK"_s},
    {u"ButtonCaption14"_s, u"CLOSE"_s},
    {u"Warning1"_s, u"Do you want to go back?"_s},
    {u"Warning2"_s, u"Do you want to finish this stage?"_s},
    {u"ResultTitle0"_s, u"SCORE"_s},
    {u"ResultTitle1"_s, u"Memorization Time (sec.)"_s},
    {u"ResultTitle2"_s, u"Recall Time (sec.)"_s},
    {u"ResultTitle3"_s, u"# of Correct Answers"_s},
    {u"ResultTitle4"_s, u"Used Time (sec.)"_s},
    {u"StageCaption1"_s, u"MEMORIZATION STAGE"_s},
    {u"StageCaption2"_s, u"RECALL STAGE"_s},
    {u"StageCaption3"_s, u"RESULTS"_s},
    {u"StageCaption4"_s, u"COMPETITION STAGE"_s},
    {u"DateAbbrev1"_s, u"MON"_s},
    {u"DateAbbrev2"_s, u"TUE"_s},
    {u"DateAbbrev3"_s, u"WED"_s},
    {u"DateAbbrev4"_s, u"THU"_s},
    {u"DateAbbrev5"_s, u"FRI"_s},
    {u"DateAbbrev6"_s, u"SAT"_s},
    {u"DateAbbrev7"_s, u"SUN"_s},
    {u"DateAbbrev8"_s, u"MO"_s},
    {u"DateAbbrev9"_s, u"TU"_s},
    {u"DateAbbrev10"_s, u"WE"_s},
    {u"DateAbbrev11"_s, u"TH"_s},
    {u"DateAbbrev12"_s, u"FR"_s},
    {u"DateAbbrev13"_s, u"SA"_s},
    {u"DateAbbrev14"_s, u"SU"_s},
    {u"MonthAbbrev1"_s, u"Jan"_s},
    {u"MonthAbbrev2"_s, u"Feb"_s},
    {u"MonthAbbrev3"_s, u"Mar"_s},
    {u"MonthAbbrev4"_s, u"Apr"_s},
    {u"MonthAbbrev5"_s, u"May"_s},
    {u"MonthAbbrev6"_s, u"Jun"_s},
    {u"MonthAbbrev7"_s, u"Jul"_s},
    {u"MonthAbbrev8"_s, u"Aug"_s},
    {u"MonthAbbrev9"_s, u"Sep"_s},
    {u"MonthAbbrev10"_s, u"Oct"_s},
    {u"MonthAbbrev11"_s, u"Nov"_s},
    {u"MonthAbbrev12"_s, u"Dec"_s},
    {u"Aciklama2"_s, u"Question is written at the top of the each cell and your answer at the bottom."_s},
    {u"Aciklama3"_s, u"ABOUT NAMES and FACES CATEGORY"_s},
    {u"Aciklama4"_s, u"Names and Faces category of the 'Tavrelon Competition Simulator' is just for introduction."_s},
    {u"Aciklama5"_s, u"The objective of this part of the 'Tavrelon Competition Simulator' is to let you "
        u"know what to expect during this category of the competition."_s},
    {u"Aciklama6"_s, u"There are only 55 male names, 55 female names, 110 surnames and 110 colour photographs "
        u"in its database. This part generates random names, surnames and pictures from "
        u"its same limited database."_s},
    {u"Aciklama7"_s, u"Practicing this category requires thousands of colour photographs (mostly head "
        u"and shoulder shots) of different  men, women and children. Also there must be "
        u"thousands of names of each genders and surnames."_s},
    {u"Aciklama8"_s, u"If you would like to remember names and faces easily, or if you would like to "
        u"practice for the names and faces category of the Tavrelon, visit the following "
        u"website;"_s},
    {u"Aciklama10"_s, u"You can practice either with the names and surnames of English, German, French, "
        u"Spanish, Chinese, Russian, Turkish, Arabic languages or even  with  the names "
        u"and surnames of other languages."_s},
    {u"Aciklama11"_s, u"P.S. The income of https://www.namesfaces-practice.example.org will be distributed "
        u"as money prizes in the tavrelon competitions."_s},
    {u"Aciklama12"_s, u"ATTENTION !"_s},
    {u"Aciklama13"_s, u"At this stage in real competition, there will NOT be such a 'START RECALL STAGE' "
        u"button."_s},
    {u"Aciklama14"_s, u"Recall stage will only start automatically at the end of the pre-determined full "
        u"memorization time. Those who finished their memorization stage in less time than "
        u"the pre-determined given time will wait until the given memorization time is up."_s},
    {u"Aciklama15"_s, u"The timer will continue to show you the time already passed."_s},
    {u"Aciklama16"_s, u"When the given memorization time is up, all competitors will start their recall "
        u"stage at the same time."_s},
    {u"Aciklama17"_s, u"In this version of the 'Tavrelon Competition Simulator' a temporary 'START RECALL "
        u"STAGE' button is provided for you to skip the waiting time."_s},
};

// Texts that every translation must carry unchanged: key -> German, Spanish, French, Turkish.
const QList<std::pair<QString, std::array<QString, 4>>> kFixedTranslations{
    {u"Title"_s,
     {u"TAVRELON-SIMULATOR"_s,
      u"SİMULATOR DE LA COMPETENCİA DE TAVRELON"_s,
      u"TAVRELON SIMULATEUR DE COMPETITION"_s,
      u"TAVRELON YARIŞMA SİMÜLATÖRÜ"_s}},
    {u"Category1"_s, {u"SPIELKARTEN"_s, u"SEL NAİPE"_s, u"CARTE DE JEUX"_s, u"İSKAMBİL KARTLARI"_s}},
    {u"Category2"_s,
     {u"ZIFFERNMARATHON"_s,
      u"MARATON DE NUMEROS"_s,
      u"MARATHON DE NUMÉROS"_s,
      u"SAYILAR MARATONU"_s}},
    {u"Category3"_s,
     {u"BINÄRZIFFERN"_s,
      u"NUMEROS DE BINARI"_s,
      u"CHIFFRES BINAIRES"_s,
      u"BINARY SAYILAR"_s}},
    {u"Category4"_s,
     {u"NAMEN UND GESICHTER"_s,
      u"NOMBRES Y CARAS"_s,
      u"LES NOMS ET VISAGES"_s,
      u"İSİMLER ve YÜZLER"_s}},
    {u"Category5"_s, {u"ADDITION"_s, u"SUMA MENTAL"_s, u"MENTALE COMPLÉMENTS"_s, u"ZİHİNSEL TOPLAMA"_s}},
    {u"Category6"_s,
     {u"MULTIPLIKATION"_s,
      u"MULTIPLICACION MENTAL"_s,
      u"MULTIPLICATIONS MENTAL"_s,
      u"ZİHİNSEL ÇARPMA"_s}},
    {u"Category7"_s,
     {u"WURZELZIEHEN"_s,
      u"RAIZ CUADRADO MENTAL"_s,
      u"RACINES CARRÉES MENTALES"_s,
      u"ZİHİNSEL KAREKÖK"_s}},
    {u"Category8"_s,
     {u"KALENDERRECHNEN"_s,
      u"CALENDARIO MENTAL"_s,
      u"DATES MENTALES DE CALENDRIER"_s,
      u"ZİHİNSEL TAKVİM"_s}},
    {u"SettingsCaption0"_s, {u"EINSTELLUNGEN"_s, u"LOS AJUSTES"_s, u"RAJUSTEMENT"_s, u"AYARLAR"_s}},
    {u"ConsantrationCaption"_s,
     {u"KONZENTRATIONSPHASE"_s,
      u"ETAPA DE LA CONCENTRACION"_s,
      u"ETAPE DE CONCENTRATION"_s,
      u"KONSANTRASYON ETABI"_s}},
    {u"ButtonCaption1"_s, {u"ZURÜCK"_s, u"RETORNAR"_s, u"ARRIÈRE"_s, u"GERİ"_s}},
    {u"ButtonCaption2"_s, {u"STARTEN"_s, u"COMIENZO"_s, u"COMMENCE"_s, u"BAŞLAT"_s}},
    {u"ButtonCaption3"_s, {u"VORWÄRTS"_s, u"DESPUES"_s, u"ENSUITE"_s, u"SONRAKİ"_s}},
    {u"ButtonCaption4"_s, {u"RÜCKWÄRTS"_s, u"ANTERIOR"_s, u"POSTÉRIEURE"_s, u"ÖNCEKİ"_s}},
    {u"ButtonCaption5"_s, {u"BEENDEN"_s, u"FINALIZAR"_s, u"TERMINE"_s, u"BİTİR"_s}},
    {u"ButtonCaption6"_s, {u"ABBRECHEN"_s, u"CANCELAR"_s, u"ANNULE"_s, u"İPTAL"_s}},
    {u"ButtonCaption7"_s, {u"ÜBERSPRINGEN"_s, u"SALTAR"_s, u"SAUTE"_s, u"ATLA"_s}},
    {u"ButtonCaption8"_s,
     {u"WIEDERGABEPHASE STARTEN"_s,
      u"EMPEZAR A LA ETAPA DE ACORDAR"_s,
      u"FAIT COMMENCER ÉTAPE DE LA MÉMORISATION"_s,
      u"HATIRLAMA ETABINI BAŞLAT"_s}},
    {u"ButtonCaption9"_s, {u"WEITER"_s, u"SEGUIR"_s, u"CONTINUE"_s, u"DEVAM"_s}},
    {u"ButtonCaption10"_s, {u"HILFE"_s, u"INSTRUCCIONES"_s, u"INSTRUCTIONS"_s, u"AÇIKLAMALAR"_s}},
    {u"StageCaption1"_s,
     {u"EINPRÄGEPHASE"_s,
      u"ETAPA DE MEMORIZAR"_s,
      u"ETAPE DE MÉMORISATION"_s,
      u"EZBERLEME ETABI"_s}},
    {u"StageCaption2"_s,
     {u"WIEDERGABEPHASE"_s,
      u"ETAPA DEL RECUERDO"_s,
      u"ETAPE DE REMEMBRANCE"_s,
      u"HATIRLAMA ETABI"_s}},
    {u"StageCaption3"_s, {u"ERGEBNISSE"_s, u"RESULTADOS"_s, u"LES RÉSULTATS"_s, u"SONUÇLAR"_s}},
    {u"StageCaption4"_s,
     {u"WETTBEWERBSPHASE"_s,
      u"ETAPA DE LA COMPETENCIA"_s,
      u"ETAPE DE COMPETITION"_s,
      u"YARIŞMA ETABI"_s}},
    {u"Warning1"_s,
     {u"Möchten Sie zurück gehen?"_s,
      u"Quiere ir hacia atras?"_s,
      u"Voulez vous retourner al’ arrière?"_s,
      u"Geri gitmek istiyor musunuz?"_s}},
    {u"Warning2"_s,
     {u"Wollen Sie wirklich jetzt vorzeitig beenden?"_s,
      u"Quiere terminar esta etapa?"_s,
      u"Vous le vous terminer cette étape?"_s,
      u"Etabı bitirmek istiyor musunuz?"_s}},
    {u"SettingsCaption26"_s, {u"Ja"_s, u"Si"_s, u"Oui"_s, u"Evet"_s}},
    {u"SettingsCaption27"_s, {u"Nein"_s, u"No"_s, u"Non"_s, u"Hayır"_s}},
    {u"ResultTitle0"_s, {u"PUNKTE"_s, u"SCORE"_s, u"Scor"_s, u"SKOR"_s}},
};

// One language document, filled once in initTestCase and read by every slot.
struct LanguageDoc {
    // The file's bytes as read, kept because the line ends, the XML declaration and any '&' can no
    // longer be seen once parsed.
    QByteArray raw;
    QDomDocument doc;
    QDomElement texts; // the Text element
};

// The 123 keys of kEnglish in order, the list every document's key elements and key lines are
// compared with.
QStringList englishKeys()
{
    QStringList keys;
    for (const auto &entry : kEnglish)
        keys << entry.first;
    return keys;
}

// Documents are read from the Qt resources, named by number: English is :/texts/101.xml.
QString resourcePath(int number) { return u":/texts/%1.xml"_s.arg(number); }

} // namespace

class TestLanguageDocs : public QObject {
    Q_OBJECT

    QMap<int, LanguageDoc> docs;

    // docs.value gives an empty LanguageDoc for an unknown number, whose null element makes every
    // lookup give an empty text instead of failing.
    QDomElement texts(int number) const { return docs.value(number).texts; }
    QString text(int number, const QString &key) const
    {
        // A missing key reads as an empty text, so a comparison with an expected text fails rather
        // than crashes.
        return texts(number).firstChildElement(key).text();
    }

    // One row per document, named by its language.
    static void addLanguageRows()
    {
        // Shared by each _data slot that runs once per document; rows are named by language, so a
        // failure names the document.
        QTest::addColumn<int>("number");
        for (const auto &[number, name] : kLanguages)
            QTest::newRow(name) << number;
    }

private slots:
    void initTestCase()
    {
        // All five documents are read once, before any test slot runs.
        for (const auto &[number, name] : kLanguages) {
            QFile file(resourcePath(number));
            // A document that cannot be opened or parsed fails the whole test case here, so no
            // slot runs on a half-filled docs map.
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(resourcePath(number)));
            LanguageDoc d;
            d.raw = file.readAll();
            // Decoded first: the built-in documents are parsed from text, never from bytes.
            QString error;
            int line = 0, column = 0;
            // On failure the message gives the language, the parser's error and its line and
            // column.
            QVERIFY2(d.doc.setContent(QString::fromUtf8(d.raw), &error, &line, &column),
                     qPrintable(u"%1: %2 at %3:%4"_s.arg(name, error).arg(line).arg(column)));
            // texts stays null if the root has no Text child; rootAndTextElement checks for that.
            d.texts = d.doc.documentElement().firstChildElement(u"Text"_s);
            docs.insert(number, d);
        }
    }

    void rootAndTextElement_data() { addLanguageRows(); }
    void rootAndTextElement()
    {
        QFETCH(int, number);
        const LanguageDoc &d = docs[number];
        // The raw bytes must begin with exactly this declaration, double quotes included, which
        // the parsed document does not show.
        QVERIFY(d.raw.startsWith(R"(<?xml version="1.0" encoding="utf-8"?>)"));
        const QDomElement root = d.doc.documentElement();
        QCOMPARE(root.tagName(), u"Tavrelon"_s);
        QVERIFY(!root.hasAttributes());
        // Exactly one child under the root, and it is Text.
        QCOMPARE(root.childNodes().count(), 1);
        QVERIFY(!d.texts.isNull());
        QVERIFY(!d.texts.hasAttributes());
        // Valid UTF-8 throughout: decoding and encoding again gives the same bytes.
        QCOMPARE(QString::fromUtf8(d.raw).toUtf8(), d.raw);
    }

    void keysInEnglishOrder_data() { addLanguageRows(); }
    void keysInEnglishOrder()
    {
        QFETCH(int, number);
        QStringList keys;
        for (QDomNode n = texts(number).firstChild(); !n.isNull(); n = n.nextSibling()) {
            // A child that is no element fails with the name of the key before it; before the
            // first key that name is empty.
            QVERIFY2(n.isElement(), qPrintable(u"stray node after %1"_s.arg(keys.value(keys.size() - 1))));
            keys << n.toElement().tagName();
        }
        QCOMPARE(keys.size(), 123);
        // Names and order must match, not just the set of names.
        QCOMPARE(keys, englishKeys());
    }

    void englishKeyNumbering()
    {
        // The numbering of the families, gaps included, read off the shared key list.
        const QStringList keys = englishKeys();
        auto numbers = [&](const QString &prefix) {
            QList<int> found;
            for (const QString &k : keys)
                if (k.startsWith(prefix)) {
                    bool ok = false;
                    // A key whose rest is not a number is left out of the family.
                    const int n = k.mid(prefix.size()).toInt(&ok);
                    if (ok)
                        found << n;
                }
            return found;
        };
        // range gives from to to, both included, less the listed exceptions.
        auto range = [](int from, int to, QList<int> except = {}) {
            QList<int> r;
            for (int i = from; i <= to; ++i)
                if (!except.contains(i))
                    r << i;
            return r;
        };
        QCOMPARE(numbers(u"Category"_s), range(1, 8));
        // SettingsCaption runs from 0 to 49 without 21, 22 and 46, 47 keys; with Title, 8
        // Category, ConsantrationCaption, 14 ButtonCaption, 2 Warning, 5 ResultTitle, 4
        // StageCaption, 14 DateAbbrev, 12 MonthAbbrev and 15 Aciklama this makes the 123 keys.
        QCOMPARE(numbers(u"SettingsCaption"_s), range(0, 49, {21, 22, 46}));
        QCOMPARE(numbers(u"ButtonCaption"_s), range(1, 14));
        QCOMPARE(numbers(u"Warning"_s), range(1, 2));
        QCOMPARE(numbers(u"ResultTitle"_s), range(0, 4));
        QCOMPARE(numbers(u"StageCaption"_s), range(1, 4));
        QCOMPARE(numbers(u"DateAbbrev"_s), range(1, 14));
        QCOMPARE(numbers(u"MonthAbbrev"_s), range(1, 12));
        // Aciklama starts at 2 and skips 9, giving 15 keys.
        QCOMPARE(numbers(u"Aciklama"_s), range(2, 17, {9}));
    }

    void absentKeys_data()
    {
        QTest::addColumn<QString>("key");
        // Keys just past each family's range and in its gaps must be absent; ConcentrationCaption
        // is listed because the key that exists is spelt ConsantrationCaption.
        for (const char *key : {"SettingsCaption21", "SettingsCaption22", "SettingsCaption46",
                                "SettingsCaption50", "Aciklama1", "Aciklama9", "Aciklama18",
                                "ConcentrationCaption", "ButtonCaption15", "Category9", "DateAbbrev0",
                                "DateAbbrev15", "MonthAbbrev0", "MonthAbbrev13"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void absentKeys()
    {
        QFETCH(QString, key);
        // Each row checks all five documents, and a failure is named by the language.
        for (const auto &[number, name] : kLanguages)
            QVERIFY2(texts(number).firstChildElement(key).isNull(), name);
    }

    void keyElementsHoldPlainText_data() { addLanguageRows(); }
    void keyElementsHoldPlainText()
    {
        QFETCH(int, number);
        for (QDomElement e = texts(number).firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString where = e.tagName();
            QVERIFY2(!e.hasAttributes(), qPrintable(where));
            // With no child elements, text() returns the key's whole text.
            QVERIFY2(e.firstChildElement().isNull(), qPrintable(where));
            for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling())
                QVERIFY2(n.isText() && !n.isCDATASection(), qPrintable(where));
        }
        // No entity or character references anywhere: every character is written as itself.
        QVERIFY(!docs[number].raw.contains('&'));
    }

    void textsAreNonEmptyExceptGermanAciklama5_data() { addLanguageRows(); }
    void textsAreNonEmptyExceptGermanAciklama5()
    {
        QFETCH(int, number);
        for (QDomElement e = texts(number).firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            // German Aciklama5 alone must be exactly empty; rawLayout accepts its self-closing
            // form.
            const bool mayBeEmpty = number == 102 && e.tagName() == u"Aciklama5"_s;
            if (mayBeEmpty)
                QCOMPARE(e.text(), QString());
            else
                QVERIFY2(!e.text().trimmed().isEmpty(), qPrintable(e.tagName()));
            // Texts neither start nor end in white space, so captions align as measured.
            QCOMPARE(e.text(), e.text().trimmed());
        }
    }

    void englishTexts()
    {
        // Every key of the English document, 101, is compared with its text in kEnglish.
        for (const auto &[key, expected] : kEnglish)
            QCOMPARE(text(101, key), expected);
    }

    void englishTrickyTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // These rows repeat entries of kEnglish so that each of these texts fails under its own
        // row name when it changes.
        QTest::newRow("double space in Aciklama7")
            << u"Aciklama7"_s
            << u"Practicing this category requires thousands of colour photographs (mostly head and "
               u"shoulder shots) of different  men, women and children. Also there must be thousands "
               u"of names of each genders and surnames."_s;
        QTest::newRow("double spaces in Aciklama10")
            << u"Aciklama10"_s
            << u"You can practice either with the names and surnames of English, German, French, "
               u"Spanish, Chinese, Russian, Turkish, Arabic languages or even  with  the names and "
               u"surnames of other languages."_s;
        QTest::newRow("misspelt key name") << u"ConsantrationCaption"_s << u"CONCENTRATION STAGE"_s;
        QTest::newRow("the each page") << u"SettingsCaption12"_s << u"The last line(s) of the each page"_s;
        QTest::newRow("keyboard entrance")
            << u"SettingsCaption36"_s << u"For keyboard entrance, the key '0' is"_s;
        QTest::newRow("hash in result title") << u"ResultTitle3"_s << u"# of Correct Answers"_s;
        QTest::newRow("mixed case heading")
            << u"Aciklama3"_s << u"ABOUT NAMES and FACES CATEGORY"_s;
        QTest::newRow("trailing semicolon")
            << u"Aciklama8"_s
            << u"If you would like to remember names and faces easily, or if you would like to "
               u"practice for the names and faces category of the Tavrelon, visit the following "
               u"website;"_s;
        QTest::newRow("space before bang") << u"Aciklama12"_s << u"ATTENTION !"_s;
        QTest::newRow("lower-case tavrelon")
            << u"Aciklama11"_s
            << u"P.S. The income of https://www.namesfaces-practice.example.org will be distributed "
               u"as money prizes in the tavrelon competitions."_s;
    }
    void englishTrickyTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(text(101, key), expected);
    }

    void fixedTextsLiveOutsideTheDocuments_data() { addLanguageRows(); }
    void fixedTextsLiveOutsideTheDocuments()
    {
        // The start-up message and the language label are program texts, not document texts.
        QFETCH(int, number);
        // The raw bytes are decoded so the search also covers text outside the key elements.
        const QString all = QString::fromUtf8(docs[number].raw);
        // Compared without case, so any capitalisation of the word fails.
        QVERIFY(!all.contains(u"Minimum"_s, Qt::CaseInsensitive));
        QVERIFY(!all.contains(u"secreen"_s));
        QVERIFY(!all.contains(u"Language :"_s));
    }

    void fixedTranslations_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // One row per key and translation, named by key and language, such as "Title German".
        for (const auto &[key, byLanguage] : kFixedTranslations)
            for (int i = 0; i < 4; ++i) {
                // i + 1 skips English at index 0, so column 0 is German, 102, and column 3
                // Turkish, 105.
                const auto &[number, name] = kLanguages[i + 1];
                QTest::addRow("%s %s", qPrintable(key), name) << number << key << byLanguage[i];
            }
    }
    void fixedTranslations()
    {
        QFETCH(int, number);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(text(number, key), expected);
    }

    void practiceAddress_data() { addLanguageRows(); }
    void practiceAddress()
    {
        QFETCH(int, number);
        const QString note = text(number, u"Aciklama11"_s);
        // The address must occur exactly once in the note.
        QCOMPARE(note.count(kPracticeAddress), 1);
        // One plain space on either side, as in the English note.
        QVERIFY(note.contains(u' ' + kPracticeAddress + u' '));
        // Nowhere else but in the note and, at most, in the line about practising languages.
        for (QDomElement e = texts(number).firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            if (e.tagName() != u"Aciklama11"_s && e.tagName() != u"Aciklama10"_s)
                QVERIFY2(!e.text().contains(u"://"_s), qPrintable(e.tagName()));
        // The English Aciklama10 must not carry the address, though a translation may.
        if (number == 101)
            QVERIFY(!text(number, u"Aciklama10"_s).contains(kPracticeAddress));
    }

    void dayAndMonthTexts_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("stylesEqual");
        // stylesEqual says whether the two abbreviation captions are the same text; where they
        // are, both day sets must spell the same seven texts.
        QTest::newRow("English") << 101 << false;
        QTest::newRow("German") << 102 << true;
        QTest::newRow("Spanish") << 103 << true;
        QTest::newRow("French") << 104 << true;
        QTest::newRow("Turkish") << 105 << false;
    }
    void dayAndMonthTexts()
    {
        QFETCH(int, number);
        QFETCH(bool, stylesEqual);
        const QString style1 = text(number, u"SettingsCaption33"_s);
        const QString style2 = text(number, u"SettingsCaption34"_s);
        QCOMPARE(style1 == style2, stylesEqual);

        // Each day key set spells out, Monday first, the abbreviation text of its style.
        for (int set = 0; set < 2; ++set) {
            QStringList days;
            for (int d = 1; d <= 7; ++d) {
                // Set 0 is DateAbbrev1 to DateAbbrev7 and set 1 DateAbbrev8 to DateAbbrev14, each
                // Monday first.
                const QString day = text(number, u"DateAbbrev%1"_s.arg(set * 7 + d));
                // The results grid builds a value list from these with '|', ';' and '#'.
                QVERIFY2(!day.contains(u'|') && !day.contains(u';') && !day.contains(u'#'),
                         qPrintable(day));
                days << day;
            }
            // Joined with '-', the English set 0 gives MON-TUE-WED-THU-FRI-SAT-SUN, the text of
            // SettingsCaption33.
            QCOMPARE(days.join(u'-'), set == 0 ? style1 : style2);
            // The seven texts of each set must all differ.
            QCOMPARE(QSet<QString>(days.cbegin(), days.cend()).size(), 7);
        }

        // Full weekday names, Monday to Sunday, in capitals and all different.
        QStringList weekdays;
        for (int k = 37; k <= 43; ++k) {
            const QString day = text(number, u"SettingsCaption%1"_s.arg(k));
            // Comparing with toUpper fails any lower-case letter; key 37 is Monday and 43 Sunday.
            QCOMPARE(day, day.toUpper());
            weekdays << day;
        }
        QCOMPARE(QSet<QString>(weekdays.cbegin(), weekdays.cend()).size(), 7);

        // Twelve different month abbreviations that fit between the dashes of a date.
        QStringList months;
        for (int m = 1; m <= 12; ++m) {
            const QString month = text(number, u"MonthAbbrev%1"_s.arg(m));
            // A dash, space or dot inside a month would break up the date text day-month-year.
            QVERIFY(!month.contains(u'-') && !month.contains(u' ') && !month.contains(u'.'));
            months << month;
        }
        QCOMPARE(QSet<QString>(months.cbegin(), months.cend()).size(), 12);

        // The two question formats: numeric month, and the language's own May.
        QCOMPARE(text(number, u"SettingsCaption47"_s), u"18-05-1972"_s);
        // months.at(4) is MonthAbbrev5, May, so English needs 18-May-1972.
        QCOMPARE(text(number, u"SettingsCaption48"_s), u"18-"_s + months.at(4) + u"-1972"_s);
    }

    void englishDayAndMonthTexts()
    {
        QStringList days, months;
        for (int d = 1; d <= 14; ++d)
            days << text(101, u"DateAbbrev%1"_s.arg(d));
        for (int m = 1; m <= 12; ++m)
            months << text(101, u"MonthAbbrev%1"_s.arg(m));
        // Both day sets and all twelve months must read exactly as listed.
        QCOMPARE(days.join(u' '), u"MON TUE WED THU FRI SAT SUN MO TU WE TH FR SA SU"_s);
        QCOMPARE(months.join(u' '), u"Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"_s);
    }

    void noticeNamesItsButton_data() { addLanguageRows(); }
    void noticeNamesItsButton()
    {
        // The early-finish notice quotes the caption of the button it talks about.
        QFETCH(int, number);
        const QString button = text(number, u"ButtonCaption8"_s);
        // Both notes about finishing early must contain the translated text of ButtonCaption8, so
        // changing the button text means changing both notes.
        QVERIFY(text(number, u"Aciklama13"_s).contains(button));
        QVERIFY(text(number, u"Aciklama17"_s).contains(button));
    }

    void rawLayout_data() { addLanguageRows(); }
    void rawLayout()
    {
        QFETCH(int, number);
        const QByteArray &raw = docs[number].raw;
        // Every line ends in CR LF, the last one included; no bare CR or LF anywhere.
        QVERIFY(raw.endsWith("\r\n"));
        // Equal counts of CR, LF and CR LF pairs leave no room for a CR or LF on its own.
        QCOMPARE(raw.count('\r'), raw.count('\n'));
        QCOMPARE(raw.count("\r\n"), raw.count('\n'));
        QVERIFY(!raw.contains('\t'));

        QList<QByteArray> lines = raw.split('\n');
        // Since the last line ends in CR LF, splitting on LF leaves an empty last piece, which is
        // taken off here.
        QCOMPARE(lines.takeLast(), QByteArray());
        for (QByteArray &l : lines)
            l.chop(1); // the CR
        // Declaration, root and Text openings, 123 key lines, then two closing lines: 128 lines,
        // with </Text> at index 126 and the root's close at 127.
        QCOMPARE(lines.size(), 3 + 123 + 2);
        QCOMPARE(lines.at(0), QByteArray(R"(<?xml version="1.0" encoding="utf-8"?>)"));
        QCOMPARE(lines.at(1), QByteArray("<Tavrelon>"));
        // Text is indented by three spaces and the keys by six.
        QCOMPARE(lines.at(2), QByteArray("   <Text>"));
        QCOMPARE(lines.at(126), QByteArray("   </Text>"));
        QCOMPARE(lines.at(127), QByteArray("</Tavrelon>"));

        // One key element per line, indented by six spaces.
        const QStringList keys = englishKeys();
        for (int i = 0; i < 123; ++i) {
            const QString line = QString::fromUtf8(lines.at(3 + i));
            const QString &key = keys.at(i);
            // A key line is either the opening tag at six spaces through its closing tag, or the
            // self-closing form with one space before "/>", which the empty German Aciklama5
            // needs.
            const bool element = (line.startsWith(u"      <"_s + key + u'>')
                                  && line.endsWith(u"</"_s + key + u'>'))
                                 || line == u"      <"_s + key + u" />"_s;
            QVERIFY2(element, qPrintable(line));
        }
    }
};

QTEST_GUILESS_MAIN(TestLanguageDocs)
#include "test_language_docs.moc"
