#pragma once
// The main window: the hub of the program. It shows its own screens (the start
// screen, the introduction page of a category that has one, each category's
// settings screen and the concentration countdown) and opens the category's
// stage windows over its client area below the 25-pixel title band for the
// stage screens.
//
// Which screen is shown is decided by the program-wide pair (currentCategory,
// currentScreen). A change made by the main window's own handlers runs, in this
// order: ekranObjeleriGizle (hide the objects of the pair being left), write the
// new pair, ekranObjeleriAyarla (arrange the new screen or open its stage
// window), temelYarismaEkraniCiz (paint the frame and captions).

#include "kit/StageWindow.h"
#include "platform/ui/PictureBox.h"

#include <QComboBox>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace tav {

class AutoLabel;
class BackdropWindow;
class CategoryButtons;
class GlyphStrip;
class LinkLabel;
class SkinButton;
struct SettingsTable;

class MainWindow : public PictureBox, public StageHost {
    Q_OBJECT
public:
    explicit MainWindow(BackdropWindow *backdrop);
    ~MainWindow() override;

    // The load handler: state, English texts, documents, screen check, size,
    // window glyphs, start screen. Returns false when the screen is too small
    // (the message has been shown and the program must end).
    bool load();

    // The three public operations of the screen machine.
    void ekranObjeleriAyarla() override;
    void ekranObjeleriGizle();
    void temelYarismaEkraniCiz() override;
    void focusMainWindow() override;

    // Builds the controls of the screens other than the start screen (done
    // once, right after the start screen was first painted, or on first use).
    void ensureScreenControls();

    // Passes activation and focus to the open stage window, if any.
    void activateStageForm();

    // The stage window currently open (the newest one that has not ended).
    StageWindow *currentStageWindow() const;

    // For tests: the screen size the start-up check sees (empty: the real screen).
    static void setScreenSizeOverride(QSize size);
    // The size load() gives the window on this screen (empty when the screen
    // is too small for the program).
    static QSize plannedSize();
    // For tests and the screenshot tool: what the browser and help would open.
    static void setUrlOpener(std::function<void(const QString &)> opener);

    // Controls the screenshot tool and the benchmarks drive (tests find the
    // controls by their object names).
    CategoryButtons *categoryButtons() const { return pGirisButonlar; }
    QComboBox *languageList() const { return comLanguage; }
    // Settings list 1..8.
    QComboBox *settingsList(int row) const { return comSet[row]; }
    // Settings option 1 or 2.
    QRadioButton *settingsOption(int k) const { return k == 1 ? optSet01 : optSet02; }
    // Command button 1..3 (BACK, START, HELP on a settings screen).
    SkinButton *commandButton(int k) const { return k == 1 ? btnControl01 : k == 2 ? btnControl02 : btnControl03; }

    // The concentration countdown: its length and when it started (seconds of
    // the program clock), and the digits its panel shows now.
    double concentrationSeconds() const { return m_concentrationSeconds; }
    double concentrationStart() const { return m_concentrationStart; }
    QString countdownShown() const { return m_countdownShown; }
    bool backdropShown() const { return m_backdropShown; }
    // 1 while the pointer is over the title band.
    int overTitleBand() const { return m_overTitleBand; }
    // How often a title-band drag was started (the window manager moves the window).
    int dragStarts() const { return m_dragStarts; }

    // Handlers, callable directly by tests.
    void comLanguage_Click();
    void btnControl01_Click();
    void btnControl02_Click();
    void btnControl03_Click();
    void trmSure_Timer();
    void categoryChosen(int category);
    void picSet01_Click();
    void picSet02_Click();
    void toggleBackdrop();
    void minimizeByGlyph();
    void centerInWorkArea();

    // Writes the settings screen's controls into the category's element.
    void saveCategorySettings();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void changeEvent(QEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // --- controls (named as the screens are designed) ---
    CategoryButtons *pGirisButonlar = nullptr;
    QComboBox *comLanguage = nullptr;
    AutoLabel *lbLanguage = nullptr;
    LinkLabel *lbURL = nullptr;
    AutoLabel *lbURLGolge = nullptr;
    LinkLabel *lbKucukURL = nullptr;
    LinkLabel *lbKucukURLGolge = nullptr;
    GlyphStrip *PFormKontrol = nullptr;
    // The introduction pages, by category (children of this window).
    QHash<int, IntroductionPage *> m_introductions;
    AutoLabel *lbSet[9] = {};      // lbSet[1] .. lbSet[8]
    QComboBox *comSet[9] = {};     // comSet[1] .. comSet[8]
    QRadioButton *optSet01 = nullptr;
    QRadioButton *optSet02 = nullptr;
    PictureBox *picSet01 = nullptr;
    PictureBox *picSet02 = nullptr;
    SkinButton *btnControl01 = nullptr;
    SkinButton *btnControl02 = nullptr;
    SkinButton *btnControl03 = nullptr;
    PictureBox *picTime = nullptr;
    QTimer trmSure{this};

    QString btnControl01Caption, btnControl02Caption, btnControl03Caption;
    double m_concentrationSeconds = 0;
    double m_concentrationStart = 0;
    bool isLoading = false;
    bool m_backdropShown = false;
    int m_overTitleBand = 0;
    QString m_countdownShown;
    int m_dragStarts = 0;

    // What a screen arrangement hands to the common closing step.
    struct Handover {
        int buttonsTop = 0;
        bool showButtons = false;
        bool showCountdown = false;
        QString countdownText;
    };

    void buildStartControls();
    // Paints the window's own picture of the current screen: frame, header,
    // captions, title and logo or category preview.
    void paintScreen(QPainter &p);
    void onResize();
    void arrangeStartScreen();
    void arrangeIntroduction(IntroductionPage *page, Handover &h);
    void arrangeSettings(const QDomElement &e, Handover &h);
    void arrangeCountdown(const QDomElement &e, Handover &h);
    void commonStep(const Handover &h);
    void placeButton(SkinButton *b, double x, double y, int w, const QString &caption);
    void setupCountdownPanel(const QString &text);
    void drawCountdownText(const QString &text);
    void openStageWindow();
    // A run begins with the countdown (its picture sheets are decoded
    // meanwhile) and ends when the screen machine is back on a settings or
    // start screen.
    void followRun(int category, int screen);
    // Lets the run's sheets and questions go, then its memory.
    void endRun();
    // Once the retired stage windows are gone: the kept layers and the freed
    // memory go back to the system.
    void giveBackRunMemory();
    void stageWindowGone();
    // Makes the first stage window of the counting-down category ready.
    void prepareFirstStage();
    void openUrl(const QString &url) override;

    // The settings screen of the current category, laid out from its
    // settings table: the rows filled from the element, placed, shown.
    void fillSettingsRows(const SettingsTable &t, const QDomElement &e);
    void placeSettingsRows(const SettingsTable &t);
    void prepareOptionPicture(PictureBox *pic, const QRect &region);
    // Where the settings screen shows the category's preview picture.
    QRect previewRect() const;
    // Closing part of every settings screen: button captions, the rows shown in
    // order, and the top of the button bar below the table's reference caption.
    void showSettingsRows(const SettingsTable &t, Handover &h);
    // Hides what the current category's settings screen showed.
    void hideSettingsRows();
    // A settings list changed: the rows that depend on it are enabled or not.
    void settingsListChanged(int list);
    void applyDependentRows(const SettingsTable &t, int source);

    BackdropWindow *m_backdrop;
    bool m_firstPaintDone = false;
    // The countdown has just started: its first stage is to be made ready
    // once the countdown has been painted.
    bool m_preparePending = false;
    bool m_screenControlsBuilt = false;
    QList<QPointer<StageWindow>> m_stages;
    QStringList m_heldSheets;
    // The category whose run is under way (0: none).
    int m_runCategory = 0;
    bool m_giveBackPending = false;
    // A settings screen has shown a category preview since the start screen.
    bool m_previewsHeld = false;
};

} // namespace tav
