#include "app/Help.h"

#include "core/AppState.h"
#include "kit/MessageBoxes.h"
#include "platform/RegularFile.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextFrame>
#include <QUrl>

#include <optional>

namespace tav {

namespace {

// What the help window may show: regular files inside the help folder
// (symbolic links followed) of at most helpFileSizeLimit bytes. The pages are
// installed files that anyone who can write there may edit, so a name in a
// page is never trusted: a device, a pipe, a file elsewhere or a huge file is
// turned down at once.
std::optional<QByteArray> readHelpFile(const QString &folder, const QUrl &url)
{
    if (folder.isEmpty() || !url.isLocalFile())
        return std::nullopt;
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    if (!path.startsWith(folder + QLatin1Char('/')))
        return std::nullopt;
    return readRegularFile(path, helpFileSizeLimit);
}

// The picture shown in place of one the help folder does not hold: nothing.
QImage refusedPicture()
{
    QImage picture(1, 1, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// The help window's browser. Its page ends in a blank band as high as the
// viewport, so that every section, the short last one included, can be
// scrolled up until its heading is the first thing in the window.
class HelpBrowser : public QTextBrowser {
public:
    // The page is shown from the bytes the help already read (and found
    // readable), not read a second time. folder is the help folder's
    // canonical path: nothing outside it is served.
    void setPage(const QString &folder, const QUrl &file, const QByteArray &bytes)
    {
        m_folder = folder;
        m_pageFile = file.adjusted(QUrl::RemoveFragment);
        m_pageBytes = bytes;
    }

    // Every resource a page names comes from here. A refused one is answered
    // with an empty picture, whatever kind was asked for: the text document
    // keeps one answer per name for every kind, and for a null answer, or an
    // answer that is no picture where a picture is wanted, it and its image
    // handler would go and read the name themselves.
    QVariant loadResource(int type, const QUrl &name) override
    {
        const QUrl url = resolved(name);
        if ((type == QTextDocument::HtmlResource || type == QTextDocument::MarkdownResource)
            && url.adjusted(QUrl::RemoveFragment) == m_pageFile)
            return m_pageBytes;
        const std::optional<QByteArray> bytes = readHelpFile(m_folder, url);
        if (type == QTextDocument::ImageResource) {
            QImage picture;
            if (bytes)
                picture.loadFromData(*bytes);
            return picture.isNull() ? refusedPicture() : picture;
        }
        if (bytes)
            return *bytes;
        return refusedPicture();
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
    // A link to another page of the help folder opens it; a link to anything
    // else (a file elsewhere, a device, a missing page) leads nowhere, and the
    // page on show stays. Links to web addresses have been handed to the
    // user's web browser before this is reached.
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override
    {
        const QUrl file = resolved(name).adjusted(QUrl::RemoveFragment);
        if (file != m_pageFile) {
            std::optional<QByteArray> page = readHelpFile(m_folder, file);
            if (!page)
                return;
            m_pageFile = file;
            m_pageBytes = std::move(*page);
        }
        QTextBrowser::doSetSource(name, type);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QTextBrowser::resizeEvent(event);
        keepEndBand();
    }

private:
    QUrl resolved(const QUrl &name) const { return name.isRelative() ? m_pageFile.resolved(name) : name; }

    QString m_folder;
    QUrl m_pageFile;
    QByteArray m_pageBytes;
};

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
    const QString folder = QFileInfo(helpDirectory()).canonicalFilePath();
    const QFileInfo fi(path);
    // A file that is there but cannot be read (or lies outside the folder, or
    // is too large) is reported like a missing one: an empty help window would
    // tell the user nothing.
    std::optional<QByteArray> page;
    if (!name.isEmpty() && fi.isFile() && !fi.isHidden())
        page = readHelpFile(folder, QUrl::fromLocalFile(path));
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
    g_window->setPage(folder, url, *page);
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
