#include "app/Help.h"

#include "core/AppState.h"
#include "kit/MessageBoxes.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextFrame>
#include <QUrl>

#include <optional>

namespace tav {

namespace {

// The help window's browser. Its page ends in a blank band as high as the
// viewport, so that every section, the short last one included, can be
// scrolled up until its heading is the first thing in the window.
class HelpBrowser : public QTextBrowser {
public:
    // The page is shown from the bytes the help already read (and found
    // readable), not read a second time.
    void setPage(const QUrl &file, const QByteArray &bytes)
    {
        m_pageFile = file.adjusted(QUrl::RemoveFragment);
        m_pageBytes = bytes;
    }

    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type == QTextDocument::HtmlResource && name.adjusted(QUrl::RemoveFragment) == m_pageFile)
            return m_pageBytes;
        return QTextBrowser::loadResource(type, name);
    }

    // Brings the anchor's heading to the top, with a little air above it
    // (taken from the heading's own top margin).
    void showAnchor(const QString &anchor)
    {
        keepEndBand(); // a newly loaded page comes without the band
        scrollToAnchor(anchor);
        QScrollBar *bar = verticalScrollBar();
        bar->setValue(qMax(bar->minimum(), bar->value() - headingAir));
    }

    static constexpr int headingAir = 8;

    void keepEndBand()
    {
        QTextFrame *root = document()->rootFrame();
        QTextFrameFormat format = root->frameFormat();
        const qreal band = viewport()->height();
        if (format.bottomMargin() != band) {
            format.setBottomMargin(band);
            root->setFrameFormat(format);
        }
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QTextBrowser::resizeEvent(event);
        keepEndBand();
    }

private:
    QUrl m_pageFile;
    QByteArray m_pageBytes;
};

// The whole file, or nothing when it cannot be opened or read to its end.
std::optional<QByteArray> readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

QString g_helpDir;
QPointer<HelpBrowser> g_window;
QString g_anchor;
QString g_file;
} // namespace

QString helpFileName(int languageIndex)
{
    switch (languageIndex) {
    case 1: return QStringLiteral("Tavrelon_en.html");
    case 2: return QStringLiteral("Tavrelon_gr.html");
    case 3: return QStringLiteral("Tavrelon_sp.html");
    case 4: return QStringLiteral("Tavrelon_fr.html");
    case 5: return QStringLiteral("Tavrelon_tr.html");
    default: return {};
    }
}

QString helpDirectory()
{
    if (!g_helpDir.isEmpty())
        return g_helpDir;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/help");
}

void setHelpDirectory(const QString &dir)
{
    g_helpDir = dir;
}

bool showHelpTopic(int contextId, QWidget *owner)
{
    const QString name = helpFileName(app().languageIndex);
    const QString path = helpDirectory() + QLatin1Char('/') + name;
    const QFileInfo fi(path);
    // A file that is there but cannot be read is reported like a missing one:
    // an empty help window would tell the user nothing.
    std::optional<QByteArray> page;
    if (!name.isEmpty() && fi.isFile() && !fi.isHidden())
        page = readWholeFile(path);
    if (!page) {
        messageOk(owner, QStringLiteral("The file '") + name + QStringLiteral("' could not be found!"),
                  fixed::messageTitle, true);
        return false;
    }
    if (!g_window) {
        g_window = new HelpBrowser;
        g_window->setAttribute(Qt::WA_DeleteOnClose);
        g_window->setOpenExternalLinks(true);
        g_window->resize(760, 640);
        g_window->setWindowIcon(pictures::programIcon());
    }
    g_file = fi.absoluteFilePath();
    g_anchor = QString::number(contextId);
    QUrl url = QUrl::fromLocalFile(g_file);
    url.setFragment(g_anchor);
    g_window->setWindowTitle(QStringLiteral("TAVRELON - ") + getLanguageText(QStringLiteral("ButtonCaption10")));
    // Shown first: a window that is still hidden has not laid its page out at
    // its real width, and the heading would land elsewhere once it is shown.
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
    g_window->setPage(url, *page);
    g_window->setSource(url);
    g_window->showAnchor(g_anchor);
    return true;
}

QWidget *helpWindow()
{
    return g_window;
}

QString helpWindowAnchor()
{
    return g_anchor;
}

QString helpWindowFile()
{
    return g_file;
}

} // namespace tav
