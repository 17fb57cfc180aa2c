// The help pages and their window. Opened at a category's topic, in every
// language, the window shows that category's heading first, at its top, also for
// the last topic of a page; every caption a page quotes is the language
// document's own text; the clock faces and stage limits the pages give are the
// program's own; every language names the same keys; and the window shows
// nothing from outside its folder.

#include "core/AppState.h"
#include "core/Language.h"
#include "app/Help.h"
#include "categories/calendar/model/CalendarModel.h"
#include "categories/mental/model/MentalCommon.h"
#include "categories/names_faces/model/NamesFacesModel.h"
#include "categories/speed_cards/model/SpeedCardsModel.h"
#include "kit/MessageBoxes.h"
#include "kit/StageClock.h"
#include "TestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QDomElement>
#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <sys/stat.h>

using namespace tav;

namespace {

const char *const kLanguageNames[] = {"English", "German", "Spanish", "French", "Turkish"};

// One test row per language, from `first` (1, English) to 5 (Turkish).
void addLanguageRows(int first = 1)
{
    QTest::addColumn<int>("language");
    for (int language = first; language <= 5; ++language)
        QTest::newRow(kLanguageNames[language - 1]) << language;
}

// A help page in its parts: the overview before the first section, then the
// section of each context number (101 to 108).
QMap<QString, QString> pageParts(int language)
{
    QFile file(helpDirectory() + QLatin1Char('/') + helpFileName(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression anchor(QStringLiteral(R"re(<a name="(\d+)"></a>)re"));
    QMap<QString, QString> parts;
    QString name = QStringLiteral("overview");
    qsizetype from = 0;
    for (auto it = anchor.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        parts[name] = html.mid(from, m.capturedStart() - from);
        name = m.captured(1);
        from = m.capturedEnd();
    }
    parts[name] = html.mid(from);
    return parts;
}

// Every text of one kind of span (<span class="kind">text</span>), in order.
QStringList spans(const QString &html, const QString &kind)
{
    const QRegularExpression span(QStringLiteral("<span class=\"%1\">([^<]*)</span>").arg(kind));
    QStringList texts;
    for (auto it = span.globalMatch(html); it.hasNext();)
        texts << it.next().captured(1).remove(QStringLiteral("&#160;"));
    return texts;
}

// The first block of the browser's document that is at least partly inside the
// viewport, with its rectangle in document coordinates.
QTextBlock firstVisibleBlock(QTextBrowser *b, QRectF *rect)
{
    const int top = b->verticalScrollBar()->value();
    QAbstractTextDocumentLayout *layout = b->document()->documentLayout();
    for (QTextBlock block = b->document()->begin(); block.isValid(); block = block.next()) {
        const QRectF r = layout->blockBoundingRect(block);
        if (r.bottom() > top && !block.text().trimmed().isEmpty()) {
            *rect = r;
            return block;
        }
    }
    return {};
}

// Ends the whole test program when the code it guards has not come back in
// time: a read that never ends (a device) or an open that waits for a writer
// (a pipe) must fail the test, not freeze the suite or fill the memory.
class Watchdog {
public:
    explicit Watchdog(const QString &what, std::chrono::seconds limit = std::chrono::seconds(20))
        : m_what(what.toStdString())
    {
        m_thread = std::thread([this, limit] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_done.wait_for(lock, limit, [this] { return m_disarmed; })) {
                std::fprintf(stderr, "FAIL! the help window hung on %s\n", m_what.c_str());
                std::fflush(stderr);
                std::_Exit(2);
            }
        });
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_disarmed = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

private:
    std::string m_what;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_disarmed = false;
    std::thread m_thread;
};

// A help folder of hostile neighbours, inside a temporary folder that also
// holds files outside it:
//   outside.png (40 x 30), outside.html           beside the help folder
//   help/inside.png (24 x 16), help/other.html    what the window may show
//   help/pipe                                     a named pipe no one writes to
//   help/big                                      one byte over the size limit
//   help/linkout.png, help/linkout.html           symbolic links out of the folder
//   help/linkin.png, help/linkin.html             symbolic links inside it
struct HostileHelpFolder {
    QTemporaryDir root;
    QString help;

    HostileHelpFolder()
    {
        help = root.filePath(QStringLiteral("help"));
        QDir().mkpath(help);
        picture(QSize(40, 30)).save(root.filePath(QStringLiteral("outside.png")));
        write(root.filePath(QStringLiteral("outside.html")), "<html><body><p>OUTSIDE THE FOLDER</p></body></html>");
        picture(QSize(24, 16)).save(inHelp(QStringLiteral("inside.png")));
        write(inHelp(QStringLiteral("other.html")), "<html><body><p>ANOTHER HELP PAGE</p></body></html>");
        ::mkfifo(QFile::encodeName(inHelp(QStringLiteral("pipe"))).constData(), 0600);
        QFile big(inHelp(QStringLiteral("big")));
        if (big.open(QIODevice::WriteOnly))
            big.resize(helpFileSizeLimit + 1); // sparse: costs no disk
        QFile::link(root.filePath(QStringLiteral("outside.png")), inHelp(QStringLiteral("linkout.png")));
        QFile::link(root.filePath(QStringLiteral("outside.html")), inHelp(QStringLiteral("linkout.html")));
        QFile::link(inHelp(QStringLiteral("inside.png")), inHelp(QStringLiteral("linkin.png")));
        QFile::link(inHelp(QStringLiteral("other.html")), inHelp(QStringLiteral("linkin.html")));
    }

    bool ready() const
    {
        const QFileInfo pipe(help + QStringLiteral("/pipe"));
        return root.isValid() && pipe.exists() && !pipe.isFile()
               && QFileInfo(help + QStringLiteral("/big")).size() == helpFileSizeLimit + 1
               && QFileInfo(help + QStringLiteral("/linkout.png")).isSymLink();
    }

    QString inHelp(const QString &name) const { return help + QLatin1Char('/') + name; }

    // A name as the test rows write it: "@ROOT@" stands for the temporary folder.
    QString expand(QString name) const { return name.replace(QStringLiteral("@ROOT@"), root.path()); }

    static QImage picture(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};

} // namespace

class TestHelpTopics : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
#ifdef TAVRELON_HELP_DIR
        setHelpDirectory(QStringLiteral(TAVRELON_HELP_DIR));
#endif
        m_helpDir = helpDirectory();
    }

    void cleanup()
    {
        if (QWidget *w = helpWindow())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!helpWindow());
        app() = AppState();
        setHelpDirectory(m_helpDir);
    }

    void topicOpensAtItsHeading_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("category");
        for (int language = 1; language <= 5; ++language)
            for (int category = 1; category <= 8; ++category)
                QTest::addRow("%s %d", kLanguageNames[language - 1], 100 + category) << language << category;
    }
    void topicOpensAtItsHeading()
    {
        QFETCH(int, language);
        QFETCH(int, category);
        loadLanguage(language);
        QVERIFY(showHelpTopic(100 + category));
        auto *browser = qobject_cast<QTextBrowser *>(helpWindow());
        QVERIFY(browser);
        QVERIFY(QTest::qWaitForWindowExposed(browser));
        QCOMPARE(QFileInfo(helpWindowFile()).fileName(), helpFileName(language));

        // The heading is the category number and the caption of the language document.
        const QString heading =
            QStringLiteral("%1 · %2").arg(category).arg(getLanguageText(QStringLiteral("Category%1").arg(category)));
        QRectF rect;
        const QTextBlock top = firstVisibleBlock(browser, &rect);
        QVERIFY(top.isValid());
        QCOMPARE(top.text(), heading);
        // Whole, from its first line, at the top of the viewport (a few pixels of air above it).
        const int scroll = browser->verticalScrollBar()->value();
        QVERIFY2(rect.top() >= scroll && rect.top() <= scroll + 16,
                 qPrintable(QStringLiteral("heading at %1, view at %2").arg(rect.top()).arg(scroll)));
    }

    void quotedCaptionsAreTheLanguageTexts_data()
    {
        addLanguageRows();
    }
    void quotedCaptionsAreTheLanguageTexts()
    {
        QFETCH(int, language);
        loadLanguage(language);
        QSet<QString> texts;
        for (QDomElement e = app().languageTexts.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            texts << e.text();
        QFile file(helpDirectory() + QLatin1Char('/') + helpFileName(language));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());

        // Setting captions and choices, button and stage captions, result titles.
        static const QRegularExpression quoted(QStringLiteral(R"re(<span class="(?:ui|opt|btn)">([^<]*)</span>)re"));
        int count = 0;
        for (auto it = quoted.globalMatch(html); it.hasNext(); ++count) {
            const QString caption = it.next().captured(1);
            QVERIFY2(texts.contains(caption), qPrintable(caption));
        }
        QVERIFY(count > 100);

        // One heading per category, in order: its number and its caption.
        static const QRegularExpression heading(QStringLiteral(R"re(<h2>([^<]*)</h2>)re"));
        QStringList headings;
        for (auto it = heading.globalMatch(html); it.hasNext();)
            headings << it.next().captured(1);
        QStringList expected;
        for (int c = 1; c <= 8; ++c)
            expected << QStringLiteral("%1 · %2").arg(c).arg(getLanguageText(QStringLiteral("Category%1").arg(c)));
        QCOMPARE(headings, expected);
    }

    void anotherTopicOfTheOpenWindowScrollsToItsHeading()
    {
        // The window stays open between topics; each call moves it to the new heading.
        loadLanguage(1);
        for (int category : {8, 1, 5, 8, 2}) {
            QVERIFY(showHelpTopic(100 + category));
            auto *browser = qobject_cast<QTextBrowser *>(helpWindow());
            QVERIFY(QTest::qWaitForWindowExposed(browser));
            QRectF rect;
            QCOMPARE(firstVisibleBlock(browser, &rect).text(),
                     QStringLiteral("%1 · %2").arg(category).arg(
                         getLanguageText(QStringLiteral("Category%1").arg(category))));
        }
    }

    // Every stage clock counts up from the face the overview quotes; each
    // stage heading gives its stage's limit in minutes, in stage order (the
    // digit categories' limits are the user's setting, so their headings give
    // none), and every clock face a section quotes is its stage's end.
    void clockFacesAndLimitsAreTheProgramsOwn_data()
    {
        addLanguageRows();
    }
    void clockFacesAndLimitsAreTheProgramsOwn()
    {
        QFETCH(int, language);
        const QMap<QString, QString> parts = pageParts(language);
        QCOMPARE(parts.size(), 9);
        QCOMPARE(spans(parts[QStringLiteral("overview")], QStringLiteral("clock")), QStringList{formatClockText(0)});

        const QMap<QString, QList<int>> limits{
            {QStringLiteral("101"), {speedcards::StageTimeLimit, speedcards::StageTimeLimit}},
            {QStringLiteral("102"), {}},
            {QStringLiteral("103"), {}},
            {QStringLiteral("104"), {namesfaces::MemorizationLimit, namesfaces::RecallLimit}},
            {QStringLiteral("105"), {mental::AdditionTimeLimit}},
            {QStringLiteral("106"), {mental::MultiplicationTimeLimit}},
            {QStringLiteral("107"), {mental::SquareRootTimeLimit}},
            {QStringLiteral("108"), {calendar::StageTimeLimit}},
        };
        static const QRegularExpression minutes(QStringLiteral(R"re(<h3>[^<]* – (\d+) [^<]*</h3>)re"));
        for (auto c = limits.cbegin(); c != limits.cend(); ++c) {
            const QString &section = parts[c.key()];
            QList<int> headed;
            for (auto it = minutes.globalMatch(section); it.hasNext();)
                headed << it.next().captured(1).toInt() * 60;
            QVERIFY2(headed == c.value(), qPrintable(c.key()));
            QStringList ends;
            for (int limit : c.value())
                ends << formatLimitText(limit);
            for (const QString &face : spans(section, QStringLiteral("clock")))
                QVERIFY2(ends.contains(face), qPrintable(c.key() + QLatin1Char(' ') + face));
        }
    }

    // Each language names the same keys as the English page, in the same
    // order, section by section: a statement about a key that one
    // translation lacks shows up here.
    void everyLanguageNamesTheSameKeys_data()
    {
        addLanguageRows(2);
    }
    void everyLanguageNamesTheSameKeys()
    {
        QFETCH(int, language);
        // The keys' names in the other languages.
        static const QHash<QString, QString> english{
            {QStringLiteral("Rücktaste"), QStringLiteral("Backspace")},
            {QStringLiteral("Retroceso"), QStringLiteral("Backspace")},
            {QStringLiteral("Retour arrière"), QStringLiteral("Backspace")},
            {QStringLiteral("Intro"), QStringLiteral("Enter")},
            {QStringLiteral("Entrée"), QStringLiteral("Enter")},
            {QStringLiteral("Bild ↑"), QStringLiteral("Page Up")},
            {QStringLiteral("RePág"), QStringLiteral("Page Up")},
            {QStringLiteral("Pg préc."), QStringLiteral("Page Up")},
            {QStringLiteral("Bild ↓"), QStringLiteral("Page Down")},
            {QStringLiteral("AvPág"), QStringLiteral("Page Down")},
            {QStringLiteral("Pg suiv."), QStringLiteral("Page Down")},
            {QStringLiteral("Umschalt+Tab"), QStringLiteral("Shift+Tab")},
            {QStringLiteral("Mayús+Tab"), QStringLiteral("Shift+Tab")},
            {QStringLiteral("Maj+Tab"), QStringLiteral("Shift+Tab")},
            {QStringLiteral("Échap"), QStringLiteral("Esc")},
        };
        const QMap<QString, QString> reference = pageParts(1);
        const QMap<QString, QString> page = pageParts(language);
        QCOMPARE(page.keys(), reference.keys());
        for (auto part = reference.cbegin(); part != reference.cend(); ++part) {
            QStringList keys;
            for (const QString &key : spans(page[part.key()], QStringLiteral("key")))
                keys << english.value(key, key);
            const QStringList expected = spans(part.value(), QStringLiteral("key"));
            QVERIFY2(keys == expected, qPrintable(part.key() + QStringLiteral(": ") + keys.join(QLatin1Char(' '))
                                                  + QStringLiteral(" / ") + expected.join(QLatin1Char(' '))));
        }
    }

    // A page names a picture, a style sheet and a link. Whatever is no regular
    // file inside the help folder, or is too large, is turned down at once:
    // the page shows all the same, without that picture, and the link leads
    // nowhere. Files of the folder are shown as before.
    void onlyFilesOfTheHelpFolderAreShown_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("served");
        QTest::newRow("device") << "/dev/zero" << "/dev/zero" << false;
        QTest::newRow("device as a file address") << "file:///dev/zero" << "file:///dev/zero" << false;
        QTest::newRow("named pipe") << "pipe" << "pipe" << false;
        QTest::newRow("named pipe by its full path") << "@ROOT@/help/pipe" << "@ROOT@/help/pipe" << false;
        QTest::newRow("file outside the folder") << "../outside.png" << "../outside.html" << false;
        QTest::newRow("file outside as a file address")
            << "file://@ROOT@/outside.png" << "file://@ROOT@/outside.html" << false;
        QTest::newRow("symbolic link out of the folder") << "linkout.png" << "linkout.html" << false;
        QTest::newRow("too large") << "big" << "big" << false;
        QTest::newRow("missing") << "missing.png" << "missing.html" << false;
        QTest::newRow("file of the folder") << "inside.png" << "other.html" << true;
        QTest::newRow("symbolic link inside the folder") << "linkin.png" << "linkin.html" << true;
    }
    void onlyFilesOfTheHelpFolderAreShown()
    {
        QFETCH(QString, picture);
        QFETCH(QString, link);
        QFETCH(bool, served);
        HostileHelpFolder folder;
        QVERIFY(folder.ready());
        picture = folder.expand(picture);
        link = folder.expand(link);
        HostileHelpFolder::write(
            folder.inHelp(helpFileName(1)),
            QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"></head><body>"
                           "<a name=\"101\"></a><h2>1 · START</h2><p>A picture: <img src=\"%1\"></p>"
                           "<p><a href=\"%2\">a link</a></p><p>END OF THE PAGE</p></body></html>")
                .arg(picture, link)
                .toUtf8());
        setHelpDirectory(folder.help);
        loadLanguage(1);

        Watchdog guard(picture + QStringLiteral(" / ") + link);
        QVERIFY(showHelpTopic(101));
        auto *browser = qobject_cast<QTextBrowser *>(helpWindow());
        QVERIFY(QTest::qWaitForWindowExposed(browser));
        const QUrl page = browser->source();
        QVERIFY(browser->toPlainText().contains(QStringLiteral("END OF THE PAGE")));
        QRectF rect;
        QCOMPARE(firstVisibleBlock(browser, &rect).text(), QStringLiteral("1 · START"));

        // The picture as the page shows it: the file's own, or an empty one.
        const QVariant resource = browser->document()->resource(QTextDocument::ImageResource, QUrl(picture));
        const QImage shown = resource.userType() == QMetaType::QByteArray
                                 ? QImage::fromData(resource.toByteArray())
                                 : resource.value<QImage>();
        QCOMPARE(shown.size(), served ? QSize(24, 16) : QSize(1, 1));

        // The link, as a click follows it.
        browser->setSource(QUrl(link));
        if (served) {
            QVERIFY(browser->toPlainText().contains(QStringLiteral("ANOTHER HELP PAGE")));
        } else {
            QCOMPARE(browser->source(), page);
            QVERIFY(browser->toPlainText().contains(QStringLiteral("END OF THE PAGE")));
        }
        QVERIFY(!browser->toPlainText().contains(QStringLiteral("OUTSIDE THE FOLDER")));
    }

    // The page itself keeps the same rule: one that leads out of the folder,
    // is too large or is no regular file is reported like a missing one, and
    // no window opens.
    void pageAgainstTheRulesIsReportedMissing_data()
    {
        QTest::addColumn<QString>("standIn");
        QTest::newRow("symbolic link out of the folder") << "linkout.html";
        QTest::newRow("too large") << "big";
        QTest::newRow("named pipe") << "pipe";
    }
    void pageAgainstTheRulesIsReportedMissing()
    {
        QFETCH(QString, standIn);
        HostileHelpFolder folder;
        QVERIFY(folder.ready());
        QVERIFY(QFile::rename(folder.inHelp(standIn), folder.inHelp(helpFileName(1))));
        setHelpDirectory(folder.help);
        loadLanguage(1);
        QString text;
        test::ProgramFixture::whenBoxOpens([&](QMessageBox *box) {
            text = box->text();
            box->accept();
        });
        Watchdog guard(standIn);
        QVERIFY(!showHelpTopic(101));
        QCOMPARE(text, QStringLiteral("The file 'Tavrelon_en.html' could not be found!"));
        QVERIFY(!helpWindow() || !helpWindow()->isVisible());
    }

private:
    QString m_helpDir;
};

QTEST_MAIN(TestHelpTopics)
#include "test_help_topics.moc"
