// The help pages and their window. Opened at a category's topic, in every
// language, the window shows that category's heading first, at its top, also for
// the last topic of a page; and every caption a page quotes is the language
// document's own text.

#include "core/AppState.h"
#include "core/Language.h"
#include "app/Help.h"

#include <QAbstractTextDocumentLayout>
#include <QDomElement>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

using namespace tav;

namespace {

const char *const kLanguageNames[] = {"English", "German", "Spanish", "French", "Turkish"};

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

} // namespace

class TestHelpTopics : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
#ifdef TAVRELON_HELP_DIR
        setHelpDirectory(QStringLiteral(TAVRELON_HELP_DIR));
#endif
    }

    void cleanup()
    {
        if (QWidget *w = helpWindow())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!helpWindow());
        app() = AppState();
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
        QTest::addColumn<int>("language");
        for (int language = 1; language <= 5; ++language)
            QTest::newRow(kLanguageNames[language - 1]) << language;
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
};

QTEST_MAIN(TestHelpTopics)
#include "test_help_topics.moc"
