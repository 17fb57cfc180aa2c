#include "platform/ui/Fonts.h"

#include "platform/Rounding.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>

#include <mutex>


namespace tav {

namespace {

QHash<QString, QString> &families()
{
    static QHash<QString, QString> map;
    return map;
}

// Registers the first file that exists and returns its family, or "".
QString addFirst(std::initializer_list<const char *> paths)
{
    for (const char *p : paths) {
        const QString path = QString::fromLatin1(p);
        if (!QFile::exists(path))
            continue;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0)
            continue;
        const QStringList fams = QFontDatabase::applicationFontFamilies(id);
        if (!fams.isEmpty())
            return fams.first();
    }
    return {};
}

QString installedOr(const QStringList &candidates, const QString &fallback)
{
    const QStringList all = QFontDatabase::families();
    for (const QString &c : candidates)
        if (all.contains(c, Qt::CaseInsensitive))
            return c;
    return fallback;
}

} // namespace

// The first candidate family the font system knows; failing that, the first
// of the files that can be registered; failing that, "".
QString choose(const QStringList &installed, const QStringList &candidates,
               std::initializer_list<std::initializer_list<const char *>> files)
{
    for (const QString &c : candidates)
        if (installed.contains(c, Qt::CaseInsensitive))
            return c;
    QString family;
    for (const auto &alternatives : files) {
        const QString f = addFirst(alternatives);
        if (family.isEmpty())
            family = f;
    }
    return family;
}

namespace {

void findFaces()
{
    auto &map = families();
    const QStringList installed = QFontDatabase::families();

    // Tahoma: DejaVu Sans Condensed has Tahoma's widths (within a percent)
    // and a true bold; the layouts follow measured text, so close widths keep
    // every caption where the screens expect it.
    QString tahoma = choose(installed, {QStringLiteral("DejaVu Sans Condensed")},
                            {{"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"},
                             {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"}});
    if (tahoma.isEmpty())
        tahoma = installedOr({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}, QStringLiteral("Sans Serif"));

    // Arial: Liberation Sans has the same metrics.
    QString arial = choose(installed, {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")},
                           {{"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                             "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
                            {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                             "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"}});
    if (arial.isEmpty())
        arial = tahoma;

    // Verdana: DejaVu Sans descends from the same wide humanist design.
    QString verdana = choose(installed, {QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana")},
                             {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
                              {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}});
    if (verdana.isEmpty())
        verdana = tahoma;

    map.insert(QStringLiteral("tahoma"), tahoma);
    map.insert(QStringLiteral("arial"), arial);
    map.insert(QStringLiteral("verdana"), verdana);
}

} // namespace

void registerFonts()
{
    // Once, from whichever thread asks first; a second caller waits for it.
    static std::once_flag once;
    std::call_once(once, findFaces);
}

int pointsToPixels(double points)
{
    const int px = nearestInt(points * 4.0 / 3.0);
    return px < 1 ? 1 : px;
}

QString familyFor(const QString &designFace)
{
    registerFonts();
    const QString f = families().value(designFace.toLower());
    return f.isEmpty() ? families().value(QStringLiteral("tahoma")) : f;
}

QFont font(const QString &designFace, double points, bool bold, bool underline)
{
    QFont f(familyFor(designFace));
    f.setPixelSize(pointsToPixels(points));
    f.setBold(bold);
    f.setUnderline(underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

} // namespace tav
