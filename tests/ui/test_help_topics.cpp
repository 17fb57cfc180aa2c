// The help window opened at each category's topic, in every language: the
// category's heading must be the first thing the reader sees, at the top of the
// window, also for the last topic of a page.

#include "app/core/AppState.h"
#include "app/core/Language.h"
#include "app/ui/Help.h"

#include <QAbstractTextDocumentLayout>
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
        // Whole, from its first line, at the top of the viewport.
        const int scroll = browser->verticalScrollBar()->value();
        QVERIFY2(rect.top() >= scroll - 1 && rect.top() <= scroll + 1,
                 qPrintable(QStringLiteral("heading at %1, view at %2").arg(rect.top()).arg(scroll)));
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
