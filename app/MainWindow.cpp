#include "app/MainWindow.h"

#include "core/AppState.h"
#include "core/Documents.h"
#include "core/Language.h"
#include "app/AllSettings.h"
#include "app/BackdropWindow.h"
#include "app/CategoryButtons.h"
#include "app/GlyphStrip.h"
#include "app/Help.h"
#include "app/LinkLabel.h"
#include "kit/MessageBoxes.h"
#include "app/StageRegistry.h"
#include "kit/Palette.h"
#include "kit/SkinButton.h"
#include "platform/Clock.h"
#include "platform/Memory.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QScreen>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace tav {

namespace {
QSize g_screenOverride;
std::function<void(const QString &)> g_urlOpener;

QColor windowBack()
{
    return palette::stageBack;
}
} // namespace

void MainWindow::setScreenSizeOverride(QSize size)
{
    g_screenOverride = size;
}

namespace {
// The screen's size (through *size) and the part of it windows may use.
QRect screenArea(QSize *size)
{
    QSize screen = g_screenOverride;
    QRect avail(QPoint(0, 0), screen);
    if (screen.isEmpty()) {
        const QScreen *s = QGuiApplication::primaryScreen();
        screen = s ? s->size() : QSize(1280, 800);
        avail = s ? s->availableGeometry() : QRect(QPoint(0, 0), screen);
    }
    if (size)
        *size = screen;
    return avail;
}
} // namespace

QSize MainWindow::plannedSize()
{
    QSize screen;
    screenArea(&screen);
    if (screen.height() < 768)
        return {};
    return screen.height() <= 799 ? screen : QSize(1280, 800);
}

void MainWindow::setUrlOpener(std::function<void(const QString &)> opener)
{
    g_urlOpener = std::move(opener);
}

MainWindow::MainWindow(BackdropWindow *backdrop)
    : PictureBox(nullptr)
    , m_backdrop(backdrop)
{
    registerAllStageWindows();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Tavrelon"));
    setBackColor(windowBack());
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(737, 392);
    buildStartControls();
    trmSure.setTimerType(Qt::PreciseTimer);
    trmSure.setObjectName(QStringLiteral("trmSure"));
    connect(&trmSure, &QTimer::timeout, this, &MainWindow::trmSure_Timer);
    if (m_backdrop)
        m_backdrop->setFocusHandOver([this] {
            if (isMinimized())
                return;
            raise();
            activateWindow();
            if (StageWindow *s = currentStageWindow())
                s->setFocus();
            else
                setFocus();
        });
}

MainWindow::~MainWindow()
{
    // The stage windows still alive are deleted with this window's children,
    // after this destructor: they must not report their end to it then.
    for (const QPointer<StageWindow> &s : std::as_const(m_stages))
        if (s)
            disconnect(s, &QObject::destroyed, this, nullptr);
}

// The controls of the start screen and of the title band; the other screens'
// controls are built once the start screen has been painted.
void MainWindow::buildStartControls()
{
    const QFont tahoma12b = tav::font(QStringLiteral("Tahoma"), 12, true);

    PFormKontrol = new GlyphStrip(this);
    PFormKontrol->setObjectName(QStringLiteral("PFormKontrol"));
    connect(PFormKontrol, &GlyphStrip::backdropToggleRequested, this, &MainWindow::toggleBackdrop);
    connect(PFormKontrol, &GlyphStrip::minimizeRequested, this, &MainWindow::minimizeByGlyph);
    connect(PFormKontrol, &GlyphStrip::closeRequested, this, [this] { close(); });

    // The small web link in the title band and its shadow (always visible).
    const QFont small = tav::font(QStringLiteral("Tahoma"), 9, false, true);
    lbKucukURLGolge = new LinkLabel(this);
    lbKucukURLGolge->setObjectName(QStringLiteral("lbKucukURLGolge"));
    lbKucukURLGolge->setLabelFont(small);
    lbKucukURLGolge->setTextColor(bgr(0x00CFCFCF));
    lbKucukURLGolge->setCaption(fixed::competitionHost);
    lbKucukURLGolge->setCursor(handCursor());
    lbKucukURL = new LinkLabel(this);
    lbKucukURL->setObjectName(QStringLiteral("lbKucukURL"));
    lbKucukURL->setLabelFont(small);
    lbKucukURL->setTextColor(Qt::black);
    lbKucukURL->setCaption(fixed::competitionHost);
    lbKucukURL->setCursor(handCursor());
    connect(lbKucukURL, &LinkLabel::clicked, this, [this] { openUrl(fixed::competitionUrl); });

    // Start screen.
    pGirisButonlar = new CategoryButtons(this);
    pGirisButonlar->setObjectName(QStringLiteral("pGirisButonlar"));
    pGirisButonlar->hide();
    connect(pGirisButonlar, &CategoryButtons::categoryChosen, this, &MainWindow::categoryChosen);

    lbLanguage = new AutoLabel(this);
    lbLanguage->setObjectName(QStringLiteral("lbLanguage"));
    lbLanguage->setLabelFont(tahoma12b);
    lbLanguage->setTextColor(Qt::black);
    lbLanguage->setText(fixed::languageLabel);
    lbLanguage->resize(90, 19); // sized to its fixed caption as designed
    lbLanguage->hide();

    comLanguage = new QComboBox(this);
    comLanguage->setObjectName(QStringLiteral("comLanguage"));
    // The font first, so the line edit that editing brings is made and sized
    // in it. A line edit lays its empty text out in the application's font as
    // it is made, before any widget's font reaches it: for that moment the
    // application's font is the box's own, so no face is loaded that no text
    // of the screen shows (the line edit and the list take the box's font).
    comLanguage->setFont(tav::font(QStringLiteral("Tahoma"), 9.75, true));
    {
        const QFont appFont = QGuiApplication::font();
        QGuiApplication::setFont(comLanguage->font());
        comLanguage->setEditable(true);
        QGuiApplication::setFont(appFont);
    }
    comLanguage->setInsertPolicy(QComboBox::NoInsert); // typing never adds a sixth language
    comLanguage->addItems(languageBoxItems());
    for (int i = 0; i < comLanguage->count(); ++i)
        comLanguage->setItemData(i, i + 1);
    comLanguage->setStyleSheet(QStringLiteral("QComboBox { color: black; background: white; }"));
    comLanguage->hide();
    connect(comLanguage, &QComboBox::activated, this, [this](int) { comLanguage_Click(); });

    const QFont big = tav::font(QStringLiteral("Tahoma"), 20.25, false, true);
    lbURLGolge = new AutoLabel(this);
    lbURLGolge->setObjectName(QStringLiteral("lbURLGolge"));
    lbURLGolge->setLabelFont(big);
    lbURLGolge->setTextColor(Qt::white);
    lbURLGolge->setCaption(fixed::competitionHost);
    lbURL = new LinkLabel(this);
    lbURL->setObjectName(QStringLiteral("lbURL"));
    lbURL->setLabelFont(big);
    lbURL->setTextColor(palette::strongBlue);
    lbURL->setCaption(fixed::competitionHost);
    lbURL->setCursor(handCursor());
    connect(lbURL, &LinkLabel::clicked, this, [this] { openUrl(fixed::competitionUrl); });
}

void MainWindow::ensureScreenControls()
{
    if (m_screenControlsBuilt)
        return;
    m_screenControlsBuilt = true;

    // The introduction pages of the categories that show one.
    for (int c : introductionCategories())
        m_introductions.insert(c, createIntroduction(c, this, this));

    // Settings rows.
    const QFont captionFont = tav::font(QStringLiteral("Tahoma"), 14, true);
    const QFont listFont = tav::font(QStringLiteral("Tahoma"), 11.25, true);
    for (int i = 1; i <= 8; ++i) {
        lbSet[i] = new AutoLabel(this);
        lbSet[i]->setObjectName(QStringLiteral("lbSet%1").arg(i, 2, 10, QLatin1Char('0')));
        lbSet[i]->setLabelFont(captionFont);
        lbSet[i]->setRightAligned(true);
        lbSet[i]->setTextColor(palette::clockInk);
        lbSet[i]->hide();
        comSet[i] = new QComboBox(this);
        comSet[i]->setObjectName(QStringLiteral("comSet%1").arg(i, 2, 10, QLatin1Char('0')));
        comSet[i]->setEditable(false);
        comSet[i]->setFont(listFont);
        comSet[i]->setFixedHeight(26);
        comSet[i]->hide();
        connect(comSet[i], &QComboBox::currentIndexChanged, this, [this, i](int) { settingsListChanged(i); });
    }

    auto option = [this]() {
        auto *o = new QRadioButton(this);
        o->resize(19, 19);
        o->setAutoFillBackground(true);
        QPalette pal = o->palette();
        pal.setColor(QPalette::Window, windowBack());
        o->setPalette(pal);
        o->hide();
        return o;
    };
    optSet01 = option();
    optSet01->setObjectName(QStringLiteral("optSet01"));
    optSet02 = option();
    optSet02->setObjectName(QStringLiteral("optSet02"));
    picSet01 = new PictureBox(this);
    picSet01->setObjectName(QStringLiteral("picSet01"));
    picSet02 = new PictureBox(this);
    picSet02->setObjectName(QStringLiteral("picSet02"));
    for (PictureBox *pic : {picSet01, picSet02}) {
        pic->setBackColor(Qt::white);
        pic->setCursor(handCursor());
        pic->installEventFilter(this);
        pic->hide();
    }

    // Command buttons.
    auto command = [this](const QString &number) {
        auto *b = new SkinButton(QString(), this);
        b->setObjectName(QStringLiteral("btnControl") + number);
        b->setCommandStyle();
        b->hide();
        return b;
    };
    btnControl01 = command(QStringLiteral("01"));
    btnControl02 = command(QStringLiteral("02"));
    btnControl03 = command(QStringLiteral("03"));
    connect(btnControl01, &SkinButton::activated, this, &MainWindow::btnControl01_Click);
    connect(btnControl02, &SkinButton::activated, this, &MainWindow::btnControl02_Click);
    connect(btnControl03, &SkinButton::activated, this, &MainWindow::btnControl03_Click);

    // Countdown panel.
    picTime = new PictureBox(this);
    // Named apart from the stage windows' clock panels.
    picTime->setObjectName(QStringLiteral("picCountdown"));
    picTime->setBackColor(windowBack());
    picTime->setAutoRedraw(true);
    picTime->hide();
}

// ---------------------------------------------------------------- start-up

bool MainWindow::load()
{
    isLoading = true;
    AppState &a = app();
    a.currentCategory = 0;
    m_backdropShown = false;
    a.languageDoc = QDomDocument();
    comLanguage->setCurrentIndex(0);
    comLanguage_Click();
    a.settingsDoc = createSettingsDocument(allSettingsTables());
    // The question skeleton (about eleven thousand elements) is built right after
    // the first paint, so the start screen does not wait for it; readers build
    // it on demand should they come first.
    a.questionDoc = QDomDocument();

    const QRect avail = screenArea(nullptr);
    const QSize planned = plannedSize();
    if (planned.isEmpty()) {
        messageOk(nullptr, fixed::screenTooSmall, QStringLiteral("Tavrelon"), false);
        isLoading = false;
        return false;
    }
    resize(planned);
    if (planned.height() < 800) {
        move(0, 0);
    } else {
        // Appear centred for the final size.
        const QPoint c = avail.center();
        move(qMax(avail.left(), c.x() - 640), qMax(avail.top(), c.y() - 400));
    }
    PFormKontrol->drawInitialLooks();
    ekranObjeleriAyarla();
    isLoading = false;
    return true;
}

void MainWindow::comLanguage_Click()
{
    loadLanguage(comLanguage->currentIndex() + 1);
    if (isLoading)
        return;
    temelYarismaEkraniCiz();
    pGirisButonlar->setFocus();
}

// ---------------------------------------------------------------- resize, activation, frame controls

void MainWindow::paintEvent(QPaintEvent *e)
{
    PictureBox::paintEvent(e);
    if (m_preparePending) {
        // Queued behind this paint, so the countdown shows at once.
        m_preparePending = false;
        QTimer::singleShot(0, this, [this] { prepareFirstStage(); });
    }
    if (!m_firstPaintDone) {
        m_firstPaintDone = true;
        // The settings, countdown and introduction controls and the window's
        // icon are made right after the start screen is shown, off the
        // user's path.
        QTimer::singleShot(0, this, [this] {
            setWindowIcon(pictures::programIcon());
            ensureScreenControls();
        });
    }
}

void MainWindow::resizeEvent(QResizeEvent *e)
{
    PictureBox::resizeEvent(e);
    onResize();
}

void MainWindow::changeEvent(QEvent *e)
{
    PictureBox::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        auto *sc = static_cast<QWindowStateChangeEvent *>(e);
        if ((sc->oldState() & Qt::WindowMinimized) && !isMinimized())
            onResize(); // restored: the same work as a new size
    } else if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        activateStageForm();
    }
}

void MainWindow::onResize()
{
    if (isMinimized())
        return;
    // The strip goes to its place first: the painting places the small link
    // relative to it.
    PFormKontrol->setGeometry(width() - 72, 4, 68, 15);
    temelYarismaEkraniCiz();
    for (const QPointer<StageWindow> &s : m_stages)
        if (s)
            s->setGeometry(0, 25, width(), height() - 25);
    if (m_backdropShown && m_backdrop) {
        m_backdrop->show();
        raise();
    }
    activateStageForm();
}

void MainWindow::activateStageForm()
{
    if (isMinimized())
        return;
    if (StageWindow *s = currentStageWindow()) {
        s->show();
        s->setFocus();
    }
}

StageWindow *MainWindow::currentStageWindow() const
{
    for (auto it = m_stages.crbegin(); it != m_stages.crend(); ++it)
        if (*it && !(*it)->stageEnded())
            return *it;
    return nullptr;
}

void MainWindow::focusMainWindow()
{
    setFocus();
}

void MainWindow::mouseMoveEvent(QMouseEvent *e)
{
    const QPointF p = e->position();
    const bool inBand = p.x() >= 0 && p.x() < lbKucukURL->x() && p.y() >= 0 && p.y() <= 25;
    m_overTitleBand = inBand ? 1 : 0;
    PictureBox::mouseMoveEvent(e);
}

void MainWindow::mousePressEvent(QMouseEvent *e)
{
    if (!m_overTitleBand) {
        PictureBox::mousePressEvent(e);
        return;
    }
    m_overTitleBand = 0;
    if (currentStageWindow())
        return; // the window stays where it is while a stage runs
    ++m_dragStarts;
    if (QWindow *w = windowHandle())
        w->startSystemMove();
}

void MainWindow::toggleBackdrop()
{
    m_backdropShown = !m_backdropShown;
    if (!m_backdrop)
        return;
    if (m_backdropShown) {
        centerInWorkArea();
        m_backdrop->show();
        raise();
        activateWindow();
        activateStageForm();
    } else {
        m_backdrop->hide();
    }
}

void MainWindow::minimizeByGlyph()
{
    showMinimized();
    if (m_backdropShown && m_backdrop)
        m_backdrop->hide();
}

void MainWindow::centerInWorkArea()
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect wa = s ? s->availableGeometry() : QRect(0, 0, 1280, 800);
    const QSize outer = frameGeometry().size();
    int x = nearestInt((wa.width() - outer.width()) / 2.0 + wa.left());
    int y = nearestInt((wa.height() - outer.height()) / 2.0 + wa.top());
    move(qMax(0, x), qMax(0, y));
}

void MainWindow::closeEvent(QCloseEvent *e)
{
    // Closing the main window ends the program: every other window goes with it,
    // a running stage included, without a question.
    trmSure.stop();
    for (const QPointer<StageWindow> &s : m_stages)
        if (s)
            s->hide();
    if (m_backdrop)
        m_backdrop->close();
    if (QWidget *h = helpWindow())
        h->close();
    e->accept();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        auto *w = qobject_cast<QWidget *>(watched);
        if (me->button() == Qt::LeftButton && w && w->rect().contains(me->position().toPoint())) {
            if (watched == picSet01)
                picSet01_Click();
            else if (watched == picSet02)
                picSet02_Click();
        }
    }
    return PictureBox::eventFilter(watched, event);
}

void MainWindow::openUrl(const QString &url)
{
    if (g_urlOpener)
        g_urlOpener(url);
    else
        QDesktopServices::openUrl(QUrl(url));
}

// ---------------------------------------------------------------- the screen machine

void MainWindow::ekranObjeleriGizle()
{
    const int c = app().currentCategory;
    const int s = app().currentScreen;
    if (c != 0)
        ensureScreenControls();
    auto hideButtons = [this] {
        btnControl01->hide();
        btnControl02->hide();
        btnControl03->hide();
    };
    if (c == 0) {
        pGirisButonlar->hide();
        comLanguage->hide();
        lbLanguage->hide();
        lbURL->hide();
        lbURLGolge->hide();
        return;
    }
    if (c < 1 || c > 8)
        return;
    if (s == SettingsScreen) {
        hideSettingsRows();
        hideButtons();
    } else if (s == StartScreen && m_introductions.contains(c)) {
        m_introductions.value(c)->hidePage();
        btnControl01->hide();
    } else if (s == CountdownScreen) {
        picTime->hide();
        btnControl01->hide();
    }
}

void MainWindow::ekranObjeleriAyarla()
{
    if (isMinimized()) {
        showNormal();
        onResize();
    }
    Handover h;
    const int c = app().currentCategory;
    const int s = app().currentScreen;
    if (c != 0)
        ensureScreenControls();
    if (m_screenControlsBuilt) {
        for (int i = 1; i <= 7; ++i)
            lbSet[i]->setEnabled(true);
        for (int i = 1; i <= 7; ++i)
            comSet[i]->setEnabled(true);
    }
    followRun(c, s);

    if (c == 0) {
        arrangeStartScreen();
    } else if (c >= 1 && c <= 8) {
        const QDomElement e = settingsElement(c);
        switch (s) {
        case StartScreen:
            if (IntroductionPage *page = m_introductions.value(c))
                arrangeIntroduction(page, h);
            break;
        case SettingsScreen: arrangeSettings(e, h); break;
        case CountdownScreen: arrangeCountdown(e, h); break;
        case MemorizationScreen:
        case RecallScreen:
        case ResultsScreen:
            if (pairHasStageWindow(c, s))
                openStageWindow();
            break;
        default: break;
        }
    }
    commonStep(h);
}

void MainWindow::followRun(int category, int screen)
{
    if (screen == CountdownScreen) {
        // A run begins. The category's sheets are decoded while the countdown
        // runs, so its first stage window opens without waiting for them; the
        // previews are not shown again before the run ends.
        m_runCategory = category;
        m_heldSheets = stageSheets(category);
        pictures::preload(m_heldSheets);
        pictures::release(QStringLiteral("previews.png"));
        // The first stage window's surface and drawing are made ready
        // meanwhile too, once the countdown has been painted (see paintEvent).
        m_preparePending = true;
    } else if (screen <= SettingsScreen && m_runCategory != 0) {
        endRun();
    }
    if (screen == SettingsScreen) {
        m_previewsHeld = true;
    } else if (category == 0 && m_previewsHeld) {
        // The start screen shows no category preview: the sheet is decoded
        // again when a settings screen needs it, and its memory goes back.
        m_previewsHeld = false;
        pictures::release(QStringLiteral("previews.png"));
        QTimer::singleShot(0, this, [] { returnFreedMemory(); });
    }
}

void MainWindow::endRun()
{
    // The run is over (its results handed over, or it was called off): its
    // sheets are let go. Its questions, answers and times stay in the
    // question document until the category's next run overwrites them (the
    // next set of dates is drawn against them, and a run called off keeps the
    // set it generated).
    for (const QString &name : std::as_const(m_heldSheets))
        pictures::release(name);
    m_heldSheets.clear();
    m_runCategory = 0;
    m_giveBackPending = true;
    giveBackRunMemory();
}

void MainWindow::giveBackRunMemory()
{
    if (!m_giveBackPending || m_runCategory != 0)
        return; // nothing to give back, or a new run has begun meanwhile
    // The retired stage windows are deleted a moment after their hand-over;
    // try again once each has gone, when its layers are back in the pool.
    m_stages.removeAll(nullptr);
    if (!m_stages.isEmpty()) {
        for (const QPointer<StageWindow> &s : std::as_const(m_stages))
            connect(s, &QObject::destroyed, this, &MainWindow::stageWindowGone, Qt::UniqueConnection);
        return;
    }
    m_giveBackPending = false;
    // The settings and start screens keep none of the layers the stage
    // windows left for the next window, nor the style's cached drawings of
    // their controls, nor the skin pieces only the stages paint; the freed
    // memory goes back to the system.
    PictureBox::releaseSurfaces();
    QPixmapCache::clear();
    pictures::dropSkinPages();
    returnFreedMemory();
}

void MainWindow::stageWindowGone()
{
    // Queued: the window is wholly gone (its children too) when this runs.
    QTimer::singleShot(0, this, [this] { giveBackRunMemory(); });
}

void MainWindow::prepareFirstStage()
{
    const int category = app().currentCategory;
    if (app().currentScreen != CountdownScreen)
        return;
    PictureBox::reserveSurface(QSize(width(), height() - 25));
    prepareSmallBlocks(6);
    // The category's empty question element (thousands of items for the digit
    // categories) is built now rather than by its first window.
    questionElement(category);
    StageWindow::prepareStageDrawing(getLanguageText(QStringLiteral("Category") + QString::number(category)),
                                     getLanguageText(QStringLiteral("StageCaption1")));
    prepareStage(category, firstStageScreen(category));
}

void MainWindow::openStageWindow()
{
    StageWindow *w = createStageWindow(app().currentCategory, app().currentScreen, this, this);
    if (!w)
        return;
    m_stages.removeAll(nullptr);
    m_stages.append(w);
    w->hide();
    w->load();
    w->setGeometry(0, 25, width(), height() - 25);
    w->show();
    w->raise();
    QPointer<StageWindow> guard(w);
    QTimer::singleShot(0, w, [guard] {
        if (guard)
            guard->activate();
    });
}

void MainWindow::arrangeStartScreen()
{
    const double W = width();
    const double H = height();
    const QSize box = CategoryButtons::boxSize();
    pGirisButonlar->setGeometry(QRect(QPoint(nearestInt((W - box.width()) / 2), nearestInt(H - 260)), box));
    pGirisButonlar->show();
    lbLanguage->move(nearestInt((W - 244) / 2), pGirisButonlar->y() - 45);
    comLanguage->show();
    comLanguage->setGeometry(lbLanguage->x() + lbLanguage->width() + 4, lbLanguage->y() - 2, 150,
                             comLanguage->sizeHint().height());
    lbLanguage->show();
    lbURL->move(nearestInt((W - lbURL->width()) / 2), lbLanguage->y() - 65);
    lbURLGolge->move(lbURL->x() + 1, lbURL->y() + 1);
    lbURL->raise();
    lbURL->show();
    lbURLGolge->show();
}

void MainWindow::commonStep(const Handover &h)
{
    const double W = width();
    if (h.showButtons) {
        switch (app().currentScreen) {
        case StartScreen:
        case CountdownScreen:
            placeButton(btnControl01, (W - 180) / 2, h.buttonsTop, 180, btnControl01Caption);
            break;
        case SettingsScreen:
            placeButton(btnControl01, W / 2 - 340, h.buttonsTop, 180, btnControl01Caption);
            placeButton(btnControl02, W / 2 + 160, h.buttonsTop, 180, btnControl02Caption);
            placeButton(btnControl03, W / 2 - 100, h.buttonsTop, 200, btnControl03Caption);
            break;
        default: break;
        }
    }
    if (h.showCountdown)
        setupCountdownPanel(h.countdownText);
}

void MainWindow::placeButton(SkinButton *b, double x, double y, int w, const QString &caption)
{
    b->setCaptionText(caption);
    b->setGeometry(nearestInt(x), nearestInt(y), w, 50);
    b->paintPersistentNormal();
}

// ---------------------------------------------------------------- command buttons

void MainWindow::btnControl01_Click()
{
    AppState &a = app();
    switch (a.currentScreen) {
    case StartScreen: // CONTINUE on a category's introduction page
        ekranObjeleriGizle();
        a.currentScreen = SettingsScreen;
        ekranObjeleriAyarla();
        temelYarismaEkraniCiz();
        break;
    case SettingsScreen: // BACK
        ekranObjeleriGizle();
        a.currentScreen = StartScreen;
        a.currentCategory = 0;
        ekranObjeleriAyarla();
        temelYarismaEkraniCiz();
        break;
    case CountdownScreen: // CANCEL
        trmSure.stop();
        ekranObjeleriGizle();
        a.currentScreen = SettingsScreen;
        ekranObjeleriAyarla();
        temelYarismaEkraniCiz();
        break;
    default: break;
    }
}

void MainWindow::btnControl02_Click()
{
    AppState &a = app();
    if (a.currentScreen != SettingsScreen)
        return;
    saveCategorySettings();
    ekranObjeleriGizle();
    a.currentScreen = CountdownScreen;
    ekranObjeleriAyarla();
    temelYarismaEkraniCiz();
    m_concentrationStart = clock::now();
    trmSure.start();
}

void MainWindow::btnControl03_Click()
{
    if (app().currentScreen != SettingsScreen)
        return;
    const int c = app().currentCategory;
    showHelpTopic(c >= 0 && c <= 8 ? 100 + c : 0, this);
}

void MainWindow::categoryChosen(int category)
{
    ekranObjeleriGizle();
    app().currentCategory = category;
    // A category with an introduction page shows it before its settings. The
    // categories' tables say which do: the pages themselves may not be made
    // yet when a category is chosen right after start-up.
    app().currentScreen = introductionCategories().contains(category) ? StartScreen : SettingsScreen;
    ekranObjeleriAyarla();
    temelYarismaEkraniCiz();
}

// ---------------------------------------------------------------- countdown

void MainWindow::arrangeCountdown(const QDomElement &e, Handover &h)
{
    const QString attr = settingName(settingsCount(app().currentCategory));
    const QString text = e.attribute(attr);
    m_concentrationSeconds = numberOr(text, 0);
    trmSure.setInterval(1);
    h.countdownText = (QStringLiteral("0") + text).right(2);
    btnControl01Caption = getLanguageText(QStringLiteral("ButtonCaption6"));
    btnControl01->show();
    h.buttonsTop = height() - 200;
    h.showButtons = true;
    h.showCountdown = true;
}

void MainWindow::setupCountdownPanel(const QString &text)
{
    picTime->setDrawFont(tav::font(QStringLiteral("Tahoma"), 150, true));
    const int w = nearestInt(picTime->textWidth(QStringLiteral("00")) + 8);
    const int h = nearestInt(picTime->textHeight(QStringLiteral("00")) + 8);
    picTime->setGeometry(nearestInt((width() - w) / 2.0), nearestInt((height() - h) / 2.0), w, h);
    drawCountdownText(text);
    picTime->show();
}

void MainWindow::drawCountdownText(const QString &text)
{
    m_countdownShown = text;
    picTime->setAutoRedraw(true);
    picTime->cls();
    const double tw = picTime->textWidth(text);
    const double th = picTime->textHeight(text);
    picTime->setForeColor(Qt::white);
    picTime->printAt((picTime->width() - tw) / 2 + 2, (picTime->height() - th) / 2 + 2, text);
    picTime->setForeColor(palette::clockInk);
    picTime->printAt((picTime->width() - tw) / 2, (picTime->height() - th) / 2, text);
    picTime->refresh();
}

void MainWindow::trmSure_Timer()
{
    AppState &a = app();
    if (a.currentScreen != CountdownScreen)
        return;
    const double rawRemaining = m_concentrationSeconds - (clock::now() - m_concentrationStart);
    const double remaining = round2(rawRemaining);
    QString text;
    if (remaining <= 0) {
        text = QStringLiteral("00");
        trmSure.stop();
    } else {
        text = twoDigits(nearestInt(remaining));
    }
    // The digits are drawn only when they change.
    if (text != m_countdownShown)
        drawCountdownText(text);
    if (trmSure.isActive()) {
        // The shown seconds (the remaining time rounded to two decimals, then
        // to whole seconds, halves to even) turn from n to n - 1 at the half
        // second between them: at the half itself when n - 1 is even, one
        // hundredth later when it is odd. The countdown ends when the rounded
        // time reaches zero. Wake just after the nearer of the two instead of
        // every 10 ms.
        constexpr double margin = 0.0006;
        const int n = nearestInt(remaining);
        const bool nextIsEven = (n - 1) % 2 == 0;
        const double nextChange = (nextIsEven ? n - 0.5 + 0.005 : n - 0.5 - 0.005) - margin;
        const double end = 0.005 - margin;
        const double wait = rawRemaining - std::max(nextChange, end);
        trmSure.start(std::clamp(int(std::ceil(wait * 1000.0)), 1, 1000));
        return;
    }
    const int c = a.currentCategory;
    if (c < 1 || c > 8)
        return;
    ekranObjeleriGizle();
    a.currentScreen = firstStageScreen(c);
    ekranObjeleriAyarla();
    temelYarismaEkraniCiz();
}

} // namespace tav
