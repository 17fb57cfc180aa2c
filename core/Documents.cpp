#include "core/Documents.h"

#include "core/AppState.h"

#include <QList>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace tav {

namespace {

const QString kPi = QStringLiteral("xml");
const QString kPiData = QStringLiteral("version='1.0' encoding='iso-8859-9'");

struct Defaults {
    int category;
    QStringList values;
};

// Settings in the document's element order, with their start-up values.
const QList<Defaults> &settingsDefaults()
{
    static const QList<Defaults> d = {
        {SpeedCards, {u"1"_s, u"1"_s, u"1"_s, u"60"_s}},
        {NamesFaces, {u"1"_s, u"60"_s}},
        {CalendarDates, {u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"60"_s}},
        {MentalAddition, {u"1"_s, u"1"_s, u"1"_s, u"60"_s}},
        {MentalMultiplication, {u"1"_s, u"1"_s, u"1"_s, u"60"_s}},
        {MentalSquareRoot, {u"1"_s, u"60"_s}},
        {NumbersMarathon, {u"2"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"60"_s, u"60"_s}},
        {BinaryDigits, {u"3"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"30"_s, u"60"_s}},
    };
    return d;
}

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
    for (const Defaults &d : settingsDefaults())
        if (d.category == category)
            return static_cast<int>(d.values.size());
    return 0;
}

QString settingName(int n)
{
    return QStringLiteral("set%1").arg(n, 2, 10, QLatin1Char('0'));
}

QDomDocument createSettingsDocument()
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(kPi, kPiData));
    QDomElement root = doc.createElement(QStringLiteral("Ayarlar"));
    doc.appendChild(root);
    for (const Defaults &d : settingsDefaults()) {
        QDomElement e = doc.createElement(categoryElementName(d.category));
        root.appendChild(e);
        for (int i = 0; i < d.values.size(); ++i)
            e.setAttribute(settingName(i + 1), d.values.at(i));
    }
    return doc;
}

QDomDocument createQuestionDocument()
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(kPi, kPiData));
    QDomElement root = doc.createElement(QStringLiteral("Tavrelon"));
    doc.appendChild(root);

    auto plain = [&](int category, const QString &prefix, int count, const QStringList &attrs) {
        QDomElement cat = doc.createElement(categoryElementName(category));
        root.appendChild(cat);
        for (int n = 1; n <= count; ++n) {
            QDomElement it = doc.createElement(prefix + QString::number(n));
            cat.appendChild(it);
            for (const QString &a : attrs)
                it.setAttribute(a, QString());
        }
    };
    auto matrix = [&](int category, int rows, int cols) {
        QDomElement cat = doc.createElement(categoryElementName(category));
        root.appendChild(cat);
        for (int r = 1; r <= rows; ++r) {
            QDomElement row = doc.createElement(QStringLiteral("Satir_") + QString::number(r));
            cat.appendChild(row);
            for (int c = 1; c <= cols; ++c) {
                QDomElement cell = doc.createElement(QStringLiteral("Soru_") + QString::number(c));
                row.appendChild(cell);
                cell.setAttribute(QStringLiteral("soru"), QString());
                cell.setAttribute(QStringLiteral("cevap"), QString());
            }
        }
    };
    auto numbered = [](const QString &prefix, int count) {
        QStringList l;
        for (int i = 1; i <= count; ++i)
            l << prefix + QString::number(i);
        return l;
    };

    plain(SpeedCards, QStringLiteral("Kart_"), 52, {u"soru"_s, u"cevap"_s});
    plain(MentalAddition, QStringLiteral("Soru_"), 10,
          numbered(QStringLiteral("sayi_"), 10) + QStringList{u"dogrucevap"_s, u"cevap"_s});
    plain(MentalMultiplication, QStringLiteral("Soru_"), 10,
          numbered(QStringLiteral("sayi_"), 2) + QStringList{u"dogrucevap"_s, u"cevap"_s});
    plain(MentalSquareRoot, QStringLiteral("Soru_"), 10, {u"soru"_s, u"dogrucevap"_s, u"cevap"_s, u"hanesayisi"_s, u"puan"_s});
    plain(CalendarDates, QStringLiteral("Soru_"), 75, {u"soru"_s, u"dogrucevap"_s, u"cevap"_s});
    matrix(NumbersMarathon, 125, 40);
    matrix(BinaryDigits, 175, 30);
    plain(NamesFaces, QStringLiteral("Soru_"), 110,
          {u"sex"_s, u"name"_s, u"surname"_s, u"cevapname"_s, u"cevapsurname"_s, u"fotono"_s, u"cevappos"_s});
    return doc;
}

QDomElement settingsElement(int category)
{
    return app().settingsDoc.firstChildElement(QStringLiteral("Ayarlar"))
        .firstChildElement(categoryElementName(category));
}

void ensureQuestionDocument()
{
    if (app().questionDoc.isNull())
        app().questionDoc = createQuestionDocument();
}

QDomElement questionElement(int category)
{
    ensureQuestionDocument();
    return app().questionDoc.firstChildElement(QStringLiteral("Tavrelon"))
        .firstChildElement(categoryElementName(category));
}

QString setting(int category, int n)
{
    return settingsElement(category).attribute(settingName(n));
}

QDomElement item(const QDomElement &parent, const QString &prefix, int number)
{
    return parent.firstChildElement(prefix + QString::number(number));
}

} // namespace tav
