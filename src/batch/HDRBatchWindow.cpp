/*
 * Fills a list of image series from a source folder, previews them, and runs the batch calculation
 * over the checked ones. Work passes through stages on the window's thread: applySourcePath()
 * scans and creates load threads, loadThreadFinished() turns a result into a series widget and
 * starts the next load, and the last load starts the preview pass. A start requested too early
 * waits in m_bStartPending until previewsThreadFinished() picks it up. The position of a widget in
 * m_vecSeriesWidgets doubles as its number in preview signals, run jobs and removals, so a single
 * removal hides the widget or leaves a null entry and the vector is not closed up. Leaving the
 * window ends the run first and then the load and preview threads, because they work on data the
 * window owns.
 */
#include "batch/HDRBatchWindow.h"

#include "batch/BatchFiles.h"
#include "batch/BatchWindowHost.h"
#include "batch/HDRBatchExposureWidget.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "gui/DesktopServices.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/HDRProgressThread.h"
#include "gui/HDRProgressWindow.h"
#include "gui/ThemeIcons.h"
#include "model/Exposure.h"
#include "model/ImageDecoding.h"
#include "model/ImageFileAccess.h"
#include "model/ModelHost.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/PresetTile.h"
#include "project/FileDialogMemory.h"
#include "project/ResultSaving.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>

// These three values mirror the controls of the window and go into runSettings(). They have to be
// kept in step by hand wherever a control is changed without its signal, as defaultClicked() does.
bool g_bBatchDeNoiseAuto = true;
// Row of the strength list, 0 to 4; 2 is the middle entry.
int g_iBatchDeNoiseAutoLevel = 2;
// Number of a tile in the presets dock, not the row in the combo box; the two differ as soon as a
// tile failed to load.
int g_iBatchPresetIndex = 0;

namespace
{
IBatchWindowHost s_defaultHost;
// Not null at any time: SetBatchWindowHost() falls back to the default host, so BatchWindowHost()
// can return a reference.
IBatchWindowHost* s_host = &s_defaultHost;

// The text is placed into rich text as it is. Text that may contain markup characters, such as
// file names, has to be escaped by the caller; showRunSummary() does so.
QString batchToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

QLabel* fixedLabel(const QString& text, int width, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFixedWidth(width);
    return label;
}

void printDashLine(const char* where)
{
    std::printf("%s\n%s\n", QByteArray(62, '-').constData(), where);
    std::fflush(stdout);
}

// From this number on two things change: the scan shrinks the series area while loading, and
// calculatePreview() computes no previews. 249 files still get previews, 250 do not.
constexpr int kCompactFileCount = 250;
} // namespace

void IBatchWindowHost::releaseSystemTextures()
{
    MP_UI_FreeAllTextures();
}

IBatchWindowHost& BatchWindowHost()
{
    return *s_host;
}

// Keeps the bare pointer without taking ownership, so the host has to outlive its use here.
// Passing null restores the default host.
void SetBatchWindowHost(IBatchWindowHost* host)
{
    s_host = host != nullptr ? host : &s_defaultHost;
}

// ---- Threads ----

HDRBatchLoadThread::~HDRBatchLoadThread()
{
    // Frees a bitmap that was not taken over, for instance when loading was stopped.
    // loadThreadFinished() sets the pointer to null after unloading it, which prevents a second
    // unload here.
    if (m_pBitmap != nullptr) FreeImage_Unload(m_pBitmap);
}

// Works on the members of this object alone. The window reads them after the finished signal, so
// they need no lock.
void HDRBatchLoadThread::run()
{
    // The address of the cancel flag goes along so that stopLoadThreads() can ask for an early end
    // while the file is being decoded.
    SImageLoadResult loaded = ImageDecoding::Load(m_strPath, true, &m_bCancel);
    FIBITMAP* bitmap = rotateByExifOrientation(loaded.bitmap);
    // A failed load simply ends the thread. The finished signal is emitted all the same, so the
    // chain of loads in loadThreadFinished() goes on.
    if (bitmap == nullptr) return;
    m_fPrepareValue = loaded.previewLuminance;
    const double w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    // The test is strict: 4000 x 3000 is exactly 12,000,000 pixels and stays as it is. 6000 x 3600
    // is 21,600,000 pixels, giving a factor of 0.5 and a result of 3000 x 1800.
    if (w * h > 12000000.0)
    {
        // Each side is multiplied by the factor itself, as the browser always did.
        const float s = float(10800000.0 / (w * h));
        const int nw = int(float(w) * s), nh = int(float(h) * s);
        if (MP_UI_GetTimingOutput()) std::printf("32-Bit Scale to: %d/%d\n", nw, nh);
        // Rescaling returns a new bitmap, so the metadata is copied over before the source is
        // unloaded. If it fails, the full-size bitmap is kept and used.
        if (FIBITMAP* scaled = FreeImage_Rescale(bitmap, nw, nh, FILTER_BICUBIC))
        {
            FreeImage_CloneMetadata(scaled, bitmap);
            FreeImage_Unload(bitmap);
            bitmap = scaled;
        }
    }
    m_pBitmap = bitmap;
}

// Computes nothing itself. It emits one number per widget, and the queued connection runs
// calculatePreview() on the window's thread, where widgets may be touched. The finished signal is
// queued after the last number, so previewsThreadFinished() comes after the previews of the pass.
void HDRBatchPreviewsThread::run()
{
    for (quint32 i = 0; i < m_uiCount && !m_bStop.load(); ++i)
        emit calculatePreview(i);
}

HDRBatchProcessThread::HDRBatchProcessThread(HDRBatchWindow* window, const SBatchRunSettings& settings,
                                             QVector<SBatchSeriesJob> jobs)
    : m_pWindow(window), m_Settings(settings), m_vecJobs(std::move(jobs))
{
}

// The run gets its own presets object, separate from the m_pPresets that the window uses for
// previews. m_Result is written here and read by batchProcessFinished() after it has waited for
// the thread, which is why it needs no lock.
void HDRBatchProcessThread::run()
{
    std::unique_ptr<IBatchPresets> presets = MakeDockBatchPresets();
    // The callback runs on this thread, so it only emits a signal; the queued connection made in
    // startBatchProcessing() carries the number over to the window's thread.
    m_Result = RunBatch(m_Settings, m_vecJobs, *presets, m_pWindow->cancelFlag(),
                        [this](int e) { emit removeBatchExposure(quint32(e)); });
}

// ---- Construction ----

HDRBatchWindow::HDRBatchWindow(QWidget* parent, QObject* operatorDock, HDRPresetsDockWidget* presetsDock)
    : HDRInfoDialog(parent), m_pPresetsDock(presetsDock), m_pOperatorDock(operatorDock),
      m_pPresets(MakeDockBatchPresets())
{
    setWindowIcon(GUI::ThemeIcon("batch"));
    setWindowTitle(tr("Stapelverarbeitung"));
    setMouseTracking(true);
    m_vecSeriesWidgets.reserve(4096);
    // Single shot, and restarted by pathChanged() on each change of the source text, so
    // applySourcePath() runs 400 ms after the last key.
    m_PathTimer.setSingleShot(true);
    m_PathTimer.setInterval(400);
    connect(&m_PathTimer, &QTimer::timeout, this, &HDRBatchWindow::applySourcePath);

    auto* layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->insertLayout(0, layout);

    auto* sourceGroup = new QGroupBox(tr("Quelldaten"), this);
    auto* sourceLayout = new QVBoxLayout(sourceGroup);
    auto* row =
        folderRow(tr("Quellordner:"), QStringLiteral("batchSource"), tr("Tooltip Quellpfad auswählen"),
                  m_pSourceEdit, m_pSourceButton, &HDRBatchWindow::selectSource);
    sourceLayout->addLayout(row);
    row = new QHBoxLayout();
    row->addWidget(fixedLabel(QString(), 100, this));
    m_pRecursiveCheckBox = new QCheckBox(tr("Unterverzeichnisse einbeziehen"), this);
    m_pRecursiveCheckBox->setToolTip(batchToolTip(tr("Checkbox rekursiv")));
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);
    row->addWidget(m_pRecursiveCheckBox);
    sourceLayout->addLayout(row);
    layout->addWidget(sourceGroup);

    m_pOutputGroup = new QGroupBox(tr("Ausgabedaten"), this);
    auto* outputLayout = new QVBoxLayout(m_pOutputGroup);
    row = folderRow(tr("Zielordner:"), QStringLiteral("batchTarget"), tr("Tooltip Ausgabepfad auswählen"),
                    m_pTargetEdit, m_pTargetButton, &HDRBatchWindow::selectTarget);
    outputLayout->addLayout(row);
    row = new QHBoxLayout();
    m_pFormatLabel = fixedLabel(tr("Zielformat:"), 100, this);
    row->addWidget(m_pFormatLabel);
    m_pFormatComboBox = new GUI::CComboBox(this, false);
    m_pFormatComboBox->setFixedWidth(200);
    m_pFormatComboBox->setToolTip(batchToolTip(tr("Speicherformat wählen")));
    connect(m_pFormatComboBox, &QComboBox::currentIndexChanged, this,
            &HDRBatchWindow::formatComboBoxIndexChanged);
    row->addWidget(m_pFormatComboBox);
    outputLayout->addLayout(row);
    layout->addWidget(m_pOutputGroup);

    m_pFilterGroup = new QGroupBox(tr("Dateifilter"), this);
    row = new QHBoxLayout(m_pFilterGroup);
    row->addWidget(fixedLabel(tr("Dateityp:"), 100, this));
    m_pFileTypeComboBox = new GUI::CComboBox(this, false);
    m_pFileTypeComboBox->setFixedSize(200, 22);
    m_pFileTypeComboBox->setToolTip(batchToolTip(tr("tooltip Dateiextension Filter wählen")));
    const std::pair<const char*, int> types[] = {{QT_TR_NOOP("alle Bilder"), eBatchAllImages},
                                                 {QT_TR_NOOP("Kamera RAW"), eBatchRaw},
                                                 {QT_TR_NOOP("Jpeg"), eBatchJpeg},
                                                 {QT_TR_NOOP("Tif"), eBatchTif},
                                                 {QT_TR_NOOP("Png"), eBatchPng},
                                                 {QT_TR_NOOP("HDR-Formate"), eBatchHdr}};
    // The items are added before the signal is connected. The first addItem() makes row 0 current,
    // and a connected slot would call rescan(), which uses the progress bar that is not built yet.
    for (const auto& [text, bits] : types)
        m_pFileTypeComboBox->addItem(tr(text), bits);
    connect(m_pFileTypeComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::extensionSelected);
    row->addWidget(m_pFileTypeComboBox);
    row->addWidget(fixedLabel(QString(), 97, this));
    row->addWidget(fixedLabel(tr("Textfilter:"), 100, this));
    m_pTextFilterEdit = new GUI::CLineEdit(0, GUI::IconName(), this);
    m_pTextFilterEdit->setFixedSize(200, 22);
    m_pTextFilterEdit->setToolTip(batchToolTip(tr("tooltip Textfilter eingeben")));
    m_pTextFilterEdit->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_pTextFilterEdit, &GUI::CLineEdit::SigEditingFinished, this, &HDRBatchWindow::filterTextChanged);
    row->addWidget(m_pTextFilterEdit);
    layout->addWidget(m_pFilterGroup);

    m_pProcessingGroup = new QGroupBox(tr("Verarbeitung"), this);
    auto* processingLayout = new QVBoxLayout(m_pProcessingGroup);
    row = new QHBoxLayout();
    row->addWidget(fixedLabel(tr("HDR Vorbereitung nivorel:"), 100, this));
    m_pRawDevelopmentButton = new QPushButton(GUI::ThemeIcon("rawdevelopmentSmall"), QString(), this);
    m_pRawDevelopmentButton->setFixedSize(64, 24);
    // Without the RAW development options the preparation follows the RAW import's defaults.
    const bool preparation = BatchWindowHost().rawDevelopmentAvailable();
    // Without the options the button stays visible but disabled, and its tool tip gets a sentence
    // saying so.
    m_pRawDevelopmentButton->setEnabled(preparation);
    m_pRawDevelopmentButton->setToolTip(
        batchToolTip(tr("Tooltip HDR Vorbereiten nivorel")) +
        (preparation ? QString()
                     : QCoreApplication::translate("HDRMainWindow",
                                                   "Diese Funktion folgt in einer späteren Version.")));
    connect(m_pRawDevelopmentButton, &QPushButton::clicked, this, &HDRBatchWindow::prepare);
    row->addWidget(m_pRawDevelopmentButton);
    row->addStretch();
    processingLayout->addLayout(row);
    m_pDeNoiseAutoCheckBox = new QCheckBox(tr("Entrausch-Automatik"), this);
    m_pDeNoiseAutoCheckBox->setToolTip(batchToolTip(tr("tooltip DeNoise Automatik")));
    m_pDeNoiseAutoCheckBox->setChecked(true);
    connect(m_pDeNoiseAutoCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::denoiseAutomatikClicked);
    processingLayout->addWidget(m_pDeNoiseAutoCheckBox);
    row = new QHBoxLayout();
    m_pDeNoiseAutoLabel = fixedLabel(tr("Stärke:"), 100, this);
    row->addWidget(m_pDeNoiseAutoLabel);
    m_pDeNoiseAutoComboBox = new GUI::CComboBox(this, false);
    // Filled before the connection below, as the first item becomes current at once and the slot
    // would then overwrite the default level 2 with 0.
    for (const char* level : {QT_TR_NOOP("sehr weich"), QT_TR_NOOP("weich"), QT_TR_NOOP("ausgewogen"),
                              QT_TR_NOOP("leicht körnig"), QT_TR_NOOP("körnig")})
        m_pDeNoiseAutoComboBox->addItem(tr(level));
    m_pDeNoiseAutoComboBox->setFixedWidth(200);
    m_pDeNoiseAutoComboBox->setToolTip(batchToolTip(tr("DeNoise AutoStärke")));
    m_pDeNoiseAutoComboBox->setMaxVisibleItems(5);
    connect(m_pDeNoiseAutoComboBox, &QComboBox::currentIndexChanged, this,
            &HDRBatchWindow::deNoiseAutoComboBoxChanged);
    row->addWidget(m_pDeNoiseAutoComboBox);
    processingLayout->addLayout(row);
    row = new QHBoxLayout();
    m_pPresetLabel = fixedLabel(tr("PP Voreinstellung Nivorel:"), 100, this);
    row->addWidget(m_pPresetLabel);
    m_pPresetComboBox = new GUI::CComboBox(this, false);
    m_pPresetComboBox->setFixedWidth(200);
    m_pPresetComboBox->setToolTip(batchToolTip(tr("Batch PostProcessing Preset")));
    m_pPresetComboBox->setMaxVisibleItems(15);
    // The list is still empty here. DoShowBatchWindowActions() fills it with signals blocked, so
    // filling does not start a preview pass.
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::presetSelected);
    row->addWidget(m_pPresetComboBox);
    processingLayout->addLayout(row);
    // Called only now because it shows and hides the strength and preset controls, which have to
    // exist first.
    updateDenoiseControls();
    layout->addWidget(m_pProcessingGroup);

    m_strImagesTitle = tr("Bilder");
    m_pImagesGroup = new QGroupBox(m_strImagesTitle, this);
    m_pImagesGroup->setToolTip(batchToolTip(tr("Batch Einzelbildbereich")));
    auto* imagesLayout = new QVBoxLayout(m_pImagesGroup);
    m_pSeriesScrollArea = new QScrollArea(this);
    m_pSeriesScrollArea->setAlignment(Qt::AlignTop);
    m_pSeriesScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pSeriesScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSeriesScrollArea->setMinimumWidth(802);
    m_pSeriesScrollArea->setFixedHeight(405);
    m_pSeriesContainer = new QWidget();
    m_pSeriesLayout = new QVBoxLayout(m_pSeriesContainer);
    m_pSeriesLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Keeps the container at the size its layout asks for, so it grows with the series and the
    // scroll area scrolls over it.
    m_pSeriesLayout->setSizeConstraint(QLayout::SetFixedSize);
    // New series are appended to the layout and so appear at the top. The first one loaded, index
    // 0, is at the bottom of the list.
    m_pSeriesLayout->setDirection(QBoxLayout::BottomToTop);
    // The scroll area takes ownership of the container, which was created without a parent.
    m_pSeriesScrollArea->setWidget(m_pSeriesContainer);
    imagesLayout->addWidget(m_pSeriesScrollArea);
    layout->addWidget(m_pImagesGroup);

    m_pStatusLabel = new QLabel(this);
    layout->addWidget(m_pStatusLabel);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
    layout->addWidget(m_pProgressBar);

    row = new QHBoxLayout();
    m_pDefaultButton = new QPushButton(GUI::ThemeIcon("SetDefault"), QString(), this);
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setToolTip(batchToolTip(tr("Stapelverarbeitung auf Standardwerte zurücksetzen")));
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);
    row->addWidget(m_pDefaultButton);
    m_pOpenTargetButton = new QPushButton(tr("Zielordner öffnen"), this);
    m_pOpenTargetButton->setObjectName(QStringLiteral("batchOpenTarget"));
    m_pOpenTargetButton->setMinimumHeight(34);
    m_pOpenTargetButton->setToolTip(batchToolTip(tr("Den Zielordner der Stapelverarbeitung öffnen")));
    connect(m_pOpenTargetButton, &QPushButton::clicked, this, &HDRBatchWindow::openTargetClicked);
    // Hidden until showRunSummary() has a finished run to refer to; hideRunSummary() takes it away
    // again. The failures button below behaves the same way.
    m_pOpenTargetButton->hide();
    row->addWidget(m_pOpenTargetButton);
    m_pFailuresButton = new QPushButton(tr("Fehler anzeigen"), this);
    m_pFailuresButton->setObjectName(QStringLiteral("batchFailures"));
    m_pFailuresButton->setMinimumHeight(34);
    connect(m_pFailuresButton, &QPushButton::clicked, this, &HDRBatchWindow::showFailuresClicked);
    m_pFailuresButton->hide();
    row->addWidget(m_pFailuresButton);
    row->addStretch();
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(76, 34);
    m_pCancelButton->setToolTip(batchToolTip(tr("Stapelverarbeitung Abbrechen")));
    m_pCancelButton->setStyleSheet(
        GUI::ApplyStyleCodes(QStringLiteral("QPushButton { color: #c03030; }"), 0));
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    row->addWidget(m_pCancelButton);
    m_pStartButton = new QPushButton(tr("Starten"), this);
    m_pStartButton->setObjectName(QStringLiteral("batchStart"));
    m_pStartButton->setFixedSize(76, 34);
    m_pStartButton->setToolTip(batchToolTip(tr("Stapelverarbeitung starten")));
    m_pStartButton->setStyleSheet(GUI::ApplyStyleCodes(QStringLiteral("QPushButton { color: #30a030; }"), 0));
    connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);
    row->addWidget(m_pStartButton);
    m_pCloseButton = new QPushButton(tr("Batchbutton Beenden"), this);
    m_pCloseButton->setFixedSize(76, 34);
    m_pCloseButton->setToolTip(batchToolTip(tr("Browser beenden")));
    m_pCloseButton->hide();
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    row->addWidget(m_pCloseButton);
    layout->addLayout(row);

    // A tool-tip kind of window: the program places it, on every platform.
    g_pBatchHoverPopup = new QLabel(nullptr, Qt::ToolTip | Qt::WindowStaysOnTopHint);
    // The popup is a global without a parent, so the destructor of the window deletes it by hand.
    // Other methods test the pointer for null before using it.
    g_pBatchHoverPopup->setFixedSize(300, 300);
    g_pBatchHoverPopup->hide();
    addInfoPanel();
}

// Builds one row of label, edit and button. The edit and the button are handed back through the
// reference parameters, so the caller's members are set when this returns. Both folder rows share
// pathChanged(), which tells them apart by the sender.
QHBoxLayout* HDRBatchWindow::folderRow(const QString& label, const QString& name, const QString& buttonTip,
                                       GUI::CLineEdit*& edit, QPushButton*& button,
                                       void (HDRBatchWindow::*choose)())
{
    auto* row = new QHBoxLayout();
    row->addWidget(fixedLabel(label, 100, this));
    edit = new GUI::CLineEdit(0, GUI::IconName(), this);
    edit->setObjectName(name);
    edit->setFixedSize(200, 24);
    connect(edit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    row->addWidget(edit);
    button = new QPushButton(QStringLiteral("..."), this);
    button->setFixedSize(64, 24);
    button->setToolTip(batchToolTip(buttonTip));
    connect(button, &QPushButton::clicked, this, choose);
    row->addWidget(button);
    return row;
}

HDRBatchWindow::~HDRBatchWindow()
{
    // The run has to end first: its completion goes through batchProcessFinished() and
    // defaultClicked(), which still use the controls, the series widgets and the hover popup.
    finishRunBeforeLeaving();
    stopLoadThreads();
    stopPreviewsThread();
    clearSeriesWidgets();
    delete g_pBatchHoverPopup;
    g_pBatchHoverPopup = nullptr;
    g_pBatchHoverSource = nullptr;
}

// ---- Modes and settings ----

void HDRBatchWindow::setBrowserMode(int browser)
{
    // Has to be set before the window is shown and before images are loaded: the info text, the
    // start folder and new series widgets depend on this value at the time they are set up.
    m_iBrowserMode = browser;
    const bool b = browser != 0;
    setWindowTitle(b ? tr("Bilddaten-Browser") : tr("Stapelverarbeitung"));
    m_pSourceEdit->setFixedWidth(b ? 627 : 200);
    m_pProcessingGroup->setVisible(!b);
    m_pOutputGroup->setVisible(!b);
    m_pDefaultButton->setVisible(!b);
    m_pCancelButton->setVisible(!b);
    m_pStartButton->setVisible(!b);
    m_pCloseButton->setVisible(b);
    m_pStatusLabel->show();
    // Browser and batch mode use different height formulas, so the series area is measured again.
    updateSeriesAreaHeight(false);
}

void HDRBatchWindow::setFusionMode(int fusion)
{
    m_iFusionMode = fusion;
    updateDenoiseControls();
}

void HDRBatchWindow::setSourcePath(const QString& path)
{
    // Just remembered here. The next DoShowBatchWindowActions() uses it once, in preference to a
    // remembered folder, and then clears it.
    m_strPendingSourcePath = path;
}

// Takes a snapshot of the controls and the global options. Previews and the run both go through
// it, so they calculate with the same settings.
SBatchRunSettings HDRBatchWindow::runSettings() const
{
    SBatchRunSettings settings;
    settings.target = m_pTargetEdit->text();
    settings.extension = m_pFormatComboBox->currentData().toString();
    // The format list stays empty until the first show has filled it. The stored choice for the
    // current mode is used in that case.
    if (settings.extension.isEmpty())
        settings.extension = QLatin1String(
            BatchFormat(m_iFusionMode != 0, LoadBatchFormatIndex(m_iFusionMode != 0)).extension);
    settings.fusion = m_iFusionMode != 0;
    settings.autoDenoise = g_bBatchDeNoiseAuto;
    settings.autoLevel = g_iBatchDeNoiseAutoLevel;
    settings.presetIndex = g_iBatchPresetIndex;
    return settings;
}

// Leaves out removed entries, so a position in this list can differ from the index that
// disableBatchExposure() and removeBatchExposure() expect.
QVector<HDRBatchExposureWidget*> HDRBatchWindow::seriesWidgets() const
{
    QVector<HDRBatchExposureWidget*> list;
    for (HDRBatchExposureWidget* w : m_vecSeriesWidgets)
        if (w != nullptr) list.append(w);
    return list;
}

void HDRBatchWindow::updateSeriesAreaHeight(bool compact)
{
    // With a main window height of 1000, h is 999: the browser gets 630, the batch window 510, or
    // 120 when compact. With a height of 600 the batch formula gives 110 and the lower limit of
    // 120 applies. Browser mode ignores the compact request.
    const int h = BatchWindowHost().mainWindowHeight() - 1;
    if (m_iBrowserMode != 0)
        m_pSeriesScrollArea->setFixedHeight(std::max(265, h - 369));
    else
        m_pSeriesScrollArea->setFixedHeight(compact ? 120 : std::max(120, h - 489));
}

// Strength and preset exclude each other: the automatic mode shows the strength, the manual mode
// the preset. It reads the check box, so it has to be called after a change of the box or of the
// fusion mode.
void HDRBatchWindow::updateDenoiseControls()
{
    const bool automatic = m_pDeNoiseAutoCheckBox->isChecked();
    m_pDeNoiseAutoLabel->setVisible(automatic);
    m_pDeNoiseAutoComboBox->setVisible(automatic);
    // The fusion uses no preset.
    m_pPresetLabel->setVisible(!automatic && m_iFusionMode == 0);
    m_pPresetComboBox->setVisible(!automatic && m_iFusionMode == 0);
}

void HDRBatchWindow::fillFormatComboBox()
{
    const bool fusion = m_iFusionMode != 0;
    // Signals are blocked while filling, because the first item added becomes current and
    // formatComboBoxIndexChanged() would store row 0 over the remembered format.
    m_pFormatComboBox->blockSignals(true);
    m_pFormatComboBox->clear();
    for (int i = 0; i < BatchFormatCount(fusion); ++i)
    {
        const SBatchFormat format = BatchFormat(fusion, i);
        m_pFormatComboBox->addItem(ResultSaving::ShownFormatLabel(format.text),
                                   QString::fromLatin1(format.extension));
    }
    // Resets the current row, so that the call after unblocking is a real change and reports the
    // format even when the stored row is 0.
    m_pFormatComboBox->setCurrentIndex(-1);
    m_pFormatComboBox->blockSignals(false);
    m_pFormatComboBox->setCurrentIndex(LoadBatchFormatIndex(fusion));
}

void HDRBatchWindow::formatComboBoxIndexChanged(int index)
{
    std::printf("index: %d\n", index);
    std::fflush(stdout);
    // An emptied list reports -1, which must not replace the stored choice.
    if (index >= 0) StoreBatchFormatIndex(m_iFusionMode != 0, index);
}

// The dialog starts in the folder already typed, then in the folder from the options, then in the
// last one used. Returns false when the user cancels, and the edit keeps its text.
bool HDRBatchWindow::chooseFolder(GUI::CLineEdit* edit, const QString& optionFolder, const QString& title)
{
    QString start = edit->text();
    if (start.isEmpty())
        start = optionFolder.isEmpty() ? lastDialogPath(QStringLiteral("lastDialogPath")) : optionFolder;
    const QString folder = QFileDialog::getExistingDirectory(this, title, start, QFileDialog::ShowDirsOnly);
    if (folder.isEmpty()) return false;
    // A folder of the options is not remembered.
    if (optionFolder.isEmpty()) saveLastDialogPath(folder, QStringLiteral("lastDialogPath"), false);
    // Emptied first, so that choosing the same folder again reports a change.
    edit->setText(QString());
    edit->setText(folder);
    return true;
}

void HDRBatchWindow::selectSource()
{
    // Setting the text has started the typing delay. Applying the path directly skips the wait,
    // and applySourcePath() stops the timer.
    if (chooseFolder(m_pSourceEdit, BatchWindowHost().seriesFolder(), tr("Quellpfad auswählen")))
        applySourcePath();
}

void HDRBatchWindow::selectTarget()
{
    chooseFolder(m_pTargetEdit, BatchWindowHost().resultsFolder(), tr("Zielpfad auswählen"));
}

// ---- Show and leave ----

void HDRBatchWindow::showEvent(QShowEvent* event)
{
    DoShowBatchWindowActions();
    HDRInfoDialog::showEvent(event);
}

// Prepares the window each time it is shown. The batch mode, the textures and the timing output
// changed here are put back by DoLeaveBatchWindowActions(), the preview mode by done().
void HDRBatchWindow::DoShowBatchWindowActions()
{
    if (MP_UI_GetTimingOutput()) printDashLine("HDRBatchWindow::DoShowBatchWindowActions()");
    MP_UI_SetBatchMode(1);
    BatchWindowHost().ensureSystemTextures();
    ModelHost().setPreviewMode(true);
    // Lets the undo steps run once per show, although closing may pass through closeEvent(),
    // reject() and done(), which each call DoLeaveBatchWindowActions().
    m_bLeaveActionsPending = true;
    // Timing output is switched off while the window is open; the saved value is needed to restore
    // it on leaving.
    m_iSavedTimingOutput = MP_UI_GetTimingOutput();
    MP_UI_SetTimingOutput(0);
    setStyleSheet(
        GUI::ApplyStyleCodes(QStringLiteral(".QScrollArea { background-color: #STYLE_BACKGROUND; }"), 0));
    if (g_pBatchHoverPopup != nullptr)
        g_pBatchHoverPopup->setStyleSheet(GUI::ApplyStyleCodes(
            QStringLiteral(
                ".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }"),
            0));
    if (infoBrowser() != nullptr)
        infoBrowser()->setHtml(m_iBrowserMode != 0 ? tr("HDRBatchWindowBrowser Infotext nivorel")
                                                   : tr("HDRBatchWindow Infotext nivorel"));

    m_pPresetComboBox->blockSignals(true);
    m_pPresetComboBox->clear();
    if (m_pPresetsDock != nullptr)
        for (int i = 0; i < m_pPresetsDock->presetCount(); ++i)
        {
            HDRPresetGroupBox* tile = m_pPresetsDock->presetBox(i);
            // Tiles that failed to load are skipped, so the tile number is stored with the item.
            // With tiles 0, 1 and 2 where 1 failed, row 1 carries the number 2.
            if (!tile->m_bLoadFailed) m_pPresetComboBox->addItem(tile->title(), i);
        }
    m_pPresetComboBox->blockSignals(false);
    // Comes after the presets are filled, since it selects the row of the highlighted tile, and
    // before the start folder is set, since it empties the source path.
    defaultClicked();

    QString start;
    if (m_iBrowserMode != 0 && BatchWindowHost().batchAutoLoad())
    {
        QString remembered = lastDialogPath(QStringLiteral("lastDialogPath"));
        if (!BatchWindowHost().seriesFolder().isEmpty()) remembered = BatchWindowHost().singleImageFolder();
        if (!remembered.isEmpty()) start = remembered;
    }
    // A path given through setSourcePath() wins over the remembered folder and applies to this one
    // show.
    if (!m_strPendingSourcePath.isEmpty())
    {
        start = m_strPendingSourcePath;
        m_strPendingSourcePath.clear();
    }
    if (!start.isEmpty())
    {
        m_pSourceEdit->setText(start);
        applySourcePath();
    }
    // Drops the files chosen for a project in the previous session, so whoever opened the window
    // has to fetch them before it is shown again.
    m_vecOpenAsProjectFiles.clear();
    // Filled on each show because the formats on offer depend on the fusion mode, which may have
    // changed since.
    fillFormatComboBox();
}

void HDRBatchWindow::finishRunBeforeLeaving()
{
    // A run in progress is cancelled and finished before anything it uses goes away.
    if (m_pProcessThread == nullptr) return;
    m_bCancelRequested = true;
    while (!m_pProcessThread->wait(20))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    batchProcessFinished();
}

// May be called several times on the way out. The threads are stopped on each call, which does
// nothing when none exist; the global state below is restored just once.
void HDRBatchWindow::DoLeaveBatchWindowActions()
{
    finishRunBeforeLeaving();
    stopLoadThreads();
    stopPreviewsThread();
    if (!m_bLeaveActionsPending || MP_UI_GetBatchMode() == 0) return;
    m_bLeaveActionsPending = false;
    // Tests the saved value, as the live one has been 0 since the window was shown.
    if (m_iSavedTimingOutput) printDashLine("HDRBatchWindow::DoLeaveBatchWindowActions()");
    MP_UI_SetTimingOutput(m_iSavedTimingOutput);
    MP_UI_SetBatchMode(0);
    BatchWindowHost().releaseSystemTextures();
}

void HDRBatchWindow::reject()
{
    DoLeaveBatchWindowActions();
    HDRInfoDialog::reject();
}

void HDRBatchWindow::closeEvent(QCloseEvent* event)
{
    DoLeaveBatchWindowActions();
    HDRInfoDialog::closeEvent(event);
}

// Runs after the leave actions, so the reset finds no calculation in progress. Through
// applySourcePath() the reset also deletes the series widgets, which frees their images while the
// dialog is closed.
void HDRBatchWindow::done(int r)
{
    DoLeaveBatchWindowActions();
    defaultClicked();
    MP_UI_SetAnimCount(0.0f);
    ModelHost().setPreviewMode(false);
    HDRInfoDialog::done(r);
}

void HDRBatchWindow::cancelClicked()
{
    close();
}

// Resets the controls and the globals that mirror them. Used by the reset button, on show, on
// leaving and after a run. Emptying the source path stops loading and previews and clears the
// series list.
void HDRBatchWindow::defaultClicked()
{
    m_pSourceEdit->setText(QString());
    applySourcePath();
    // setChecked() does not emit clicked(), so this starts no rescan.
    m_pRecursiveCheckBox->setChecked(BatchWindowHost().batchRecursive());
    m_pTargetEdit->setText(QString());
    if (m_pFormatComboBox->count() > 0)
        m_pFormatComboBox->setCurrentIndex(LoadBatchFormatIndex(m_iFusionMode != 0));

    // Row 0 is used when no tile is highlighted. If several are, the last matching row wins. The
    // count is checked because the dock may hold fewer tiles than when the list was filled.
    int current = 0;
    if (m_pPresetsDock != nullptr)
        for (int i = 0; i < m_pPresetComboBox->count(); ++i)
        {
            const int tile = m_pPresetComboBox->itemData(i).toInt();
            if (tile < m_pPresetsDock->presetCount() && m_pPresetsDock->presetBox(tile)->isHighlighted())
                current = i;
        }
    // Blocked so that presetSelected() does not start a preview pass during a reset; the global is
    // therefore set by hand below. For an empty list the missing data converts to 0.
    m_pPresetComboBox->blockSignals(true);
    m_pPresetComboBox->setCurrentIndex(m_pPresetComboBox->count() > 0 ? current : -1);
    m_pPresetComboBox->blockSignals(false);
    g_iBatchPresetIndex = m_pPresetComboBox->currentData().toInt();

    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    hideRunSummary();
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    m_pDeNoiseAutoCheckBox->setChecked(true);
    // The check box reports clicks only, so the dependent controls and the global flag are brought
    // in line here.
    updateDenoiseControls();
    g_bBatchDeNoiseAuto = true;
    m_pDeNoiseAutoComboBox->setCurrentIndex(2);
    // Set directly as well, because the combo box sends no signal when row 2 is already current.
    g_iBatchDeNoiseAutoLevel = 2;
    if (g_pBatchHoverPopup != nullptr) g_pBatchHoverPopup->hide();
    g_pBatchHoverSource = nullptr;
    // A start that was waiting for the previews is dropped with the reset.
    m_bStartPending = false;
}

// ---- Scanning and loading ----

void HDRBatchWindow::pathChanged(const QString&)
{
    // Typing changes the text on every key: the folder is taken once typing pauses.
    if (sender() == m_pSourceEdit) m_PathTimer.start();
}

// Takes the text as the new source. Empty text, a relative path or something that is not a
// directory clears the list and the remembered path. The timer is stopped first, so a direct call
// is not repeated by a pending timeout.
void HDRBatchWindow::applySourcePath()
{
    m_PathTimer.stop();
    const QString text = m_pSourceEdit->text();
    const QFileInfo info(text);
    if (text.isEmpty() || info.isRelative() || !info.isDir())
    {
        stopLoadThreads();
        stopPreviewsThread();
        m_strSourcePath.clear();
        clearSeriesWidgets();
        m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
        return;
    }
    // An unchanged path is not scanned again. Changes of filter, file type or recursion use
    // rescan(), which skips this test.
    if (text == m_strSourcePath) return;
    m_strSourcePath = text;
    scanSourceFolder();
}

void HDRBatchWindow::filterTextChanged()
{
    if (m_pTextFilterEdit->text() == m_strFilterText) return;
    m_strFilterText = m_pTextFilterEdit->text();
    rescan();
}

void HDRBatchWindow::extensionSelected(int)
{
    rescan();
}

void HDRBatchWindow::recursiveClicked()
{
    rescan();
}

// Refused during a run, because the job numbers refer to the widgets that would be deleted here.
// The threads are stopped before the widgets go.
void HDRBatchWindow::rescan()
{
    if (m_pProcessThread != nullptr) return;
    stopLoadThreads();
    stopPreviewsThread();
    clearSeriesWidgets();
    scanSourceFolder();
}

// Scans on the window's thread and then sets up one load thread per file. It starts only the first
// of them; the others follow from loadThreadFinished().
void HDRBatchWindow::scanSourceFolder()
{
    stopLoadThreads();
    m_vecUnreadable.clear();
    hideRunSummary();
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
    repaint();
    // Lets the status text be painted before the scan blocks this thread. User input is held back,
    // so no click can change the state in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (MP_UI_GetTimingOutput()) std::printf("LoadPath: %s\n", m_strSourcePath.toLocal8Bit().constData());
    const QStringList paths = BatchScanFolder(m_strSourcePath, m_pRecursiveCheckBox->isChecked(),
                                              m_pFileTypeComboBox->currentData().toInt(), m_strFilterText);
    if (paths.isEmpty())
    {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        return;
    }
    if (paths.size() >= kCompactFileCount) updateSeriesAreaHeight(true);
    for (const QString& path : paths)
    {
        auto* thread = new HDRBatchLoadThread(path);
        // The window lives on this thread, and the queued connection makes the slot run here,
        // after control has returned to the event loop.
        connect(thread, &QThread::finished, this, &HDRBatchWindow::loadThreadFinished, Qt::QueuedConnection);
        m_vecLoadThreads.append(thread);
    }
    m_pStatusLabel->setText(tr("Order wird nach Bildmaterial durchsucht..."));
    m_bLoading = startLoadThreads();
    if (m_bLoading)
    {
        m_pProgressBar->setValue(0);
        m_pProgressBar->setEnabled(true);
    }
}

// Starts the next thread that has not run yet and returns false when none is left. Finished
// threads stay in the list, so it also serves as the total for the progress bar.
bool HDRBatchWindow::startLoadThreads()
{
    QMutexLocker lock(&m_mutex);
    for (HDRBatchLoadThread* thread : std::as_const(m_vecLoadThreads))
        if (!thread->isRunning() && !thread->isFinished())
        {
            thread->start(QThread::IdlePriority);
            ++m_iLoadRunning;
            return true;
        }
    return false;
}

// Leaves no load thread behind and resets the counters, so a new scan can begin. Harmless to call
// when nothing is loading.
void HDRBatchWindow::stopLoadThreads()
{
    if (m_bLoading)
    {
        QMutexLocker lock(&m_mutex);
        for (HDRBatchLoadThread* thread : std::as_const(m_vecLoadThreads))
        {
            // Signals are blocked before the flag is set, so a thread ending now does not report a
            // result. The wait is needed because a QThread must not be deleted while it runs.
            thread->blockSignals(true);
            thread->m_bCancel = true;
            thread->wait();
        }
    }
    // Finished threads go too, whether or not their result was taken.
    qDeleteAll(m_vecLoadThreads);
    m_vecLoadThreads.clear();
    m_iLoadedCount = m_iLoadRunning = 0;
    m_bLoading = false;
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
}

// Runs on the window's thread once per load. It turns the bitmap into a series widget, then starts
// the next file or, after the last one, the previews. startLoadThreads() takes the same lock
// again, so m_mutex has to be recursive.
void HDRBatchWindow::loadThreadFinished()
{
    QMutexLocker lock(&m_mutex);
    if (!m_bLoading) return;
    auto* thread = static_cast<HDRBatchLoadThread*>(sender());
    // A signal that was already queued when loading was stopped can still arrive. Its thread is
    // deleted and no longer in the list, so it is ignored.
    if (!m_vecLoadThreads.contains(thread)) return;
    auto* image = new CExposureBatch();
    image->m_KernelRun = BatchKernelRun();
    // Both steps have to succeed. After that addSeriesWidget() is responsible for the image; on
    // failure it is deleted here.
    if (image->SetImage(thread->m_strPath, thread->m_pBitmap) &&
        image->Prepare(thread->m_pBitmap, thread->m_fPrepareValue))
        addSeriesWidget(image);
    else
    {
        delete image;
        // The file stays out of the list; the summary of the run names it.
        m_vecUnreadable.append(SBatchFailure{QFileInfo(thread->m_strPath).fileName(),
                                             tr("Die Datei konnte nicht gelesen werden.")});
    }
    for (qsizetype i = m_vecSeriesWidgets.size() - 1; i >= 0; --i)
        if (m_vecSeriesWidgets[i] != nullptr && m_vecSeriesWidgets[i]->series() != nullptr)
            m_vecSeriesWidgets[i]->series()->ReleaseFullBuffer();
    // The bitmap is released whether or not the image was accepted, so that decoded files do not
    // pile up until the thread objects are deleted.
    if (thread->m_pBitmap != nullptr) FreeImage_Unload(thread->m_pBitmap);
    thread->m_pBitmap = nullptr;
    ++m_iLoadedCount;
    // Loading fills the first 80 percent of the bar. With a maximum of 100 and 3 of 4 files done,
    // the value is 60.
    m_pProgressBar->setValue(int(m_pProgressBar->maximum() * 0.8 * m_iLoadedCount / m_vecLoadThreads.size()));
    --m_iLoadRunning;
    // The next load starts when none is running, so files are decoded one at a time and the
    // widgets follow the order of the scan.
    if (m_iLoadRunning == 0 && !startLoadThreads())
    {
        m_pProgressBar->setValue(int(m_pProgressBar->maximum() * 0.8));
        m_bLoading = false;
        for (HDRBatchExposureWidget* widget : std::as_const(m_vecSeriesWidgets))
        {
            // m_bReady marks widgets whose signals are connected. Without it, a widget that
            // outlives a further load would be connected twice and react twice.
            if (widget == nullptr || widget->m_bReady) continue;
            connect(widget, &HDRBatchExposureWidget::openSeriesAsProject, this,
                    &HDRBatchWindow::contextMenuOpenSeriesAsProject);
            connect(widget, &HDRBatchExposureWidget::removeSeries, this,
                    &HDRBatchWindow::contextMenuRemoveSeries);
            widget->m_bReady = true;
        }
        startPreviewsThread(-1, -1, true);
    }
}

// ---- Previews ----

void HDRBatchWindow::startPreviewsThread(int first, int second, bool recompute)
{
    // Ignored while loading or during a run. The end of loading starts a pass of its own.
    if (m_bLoading || m_pProcessThread != nullptr) return;
    updateSeriesAreaHeight(false);
    // Passed on to each widget's CalculatePreview(). A change of preset passes false; switching
    // the noise reduction mode or finishing a load passes true.
    m_bRecomputePreviews = recompute;
    if (m_vecSeriesWidgets.isEmpty())
    {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        m_pProgressBar->setValue(0);
        m_bPreviewsDone = true;
        m_pStartButton->setText(tr("Starten"));
        m_pStartButton->setEnabled(true);
        return;
    }
    // Ends the previous pass and resets the two indices, which is why the new ones are stored
    // after this call. A pair of -1 means the whole list; otherwise just these two widgets are
    // calculated.
    stopPreviewsThread();
    m_iPreviewFirst = first;
    m_iPreviewSecond = second;
    m_pStatusLabel->setText(tr("Previews der gefundenen Bilder werden erzeugt..."));
    m_pPreviewsThread = new HDRBatchPreviewsThread();
    m_pPreviewsThread->m_uiCount = unsigned(m_vecSeriesWidgets.size());
    connect(m_pPreviewsThread, &HDRBatchPreviewsThread::calculatePreview, this,
            &HDRBatchWindow::calculatePreview, Qt::QueuedConnection);
    connect(m_pPreviewsThread, &QThread::finished, this, &HDRBatchWindow::previewsThreadFinished,
            Qt::QueuedConnection);
    m_pPreviewsThread->start(QThread::IdlePriority);
}

// Also marks the previews as not done, so startClicked() waits for the next pass rather than
// starting directly.
void HDRBatchWindow::stopPreviewsThread()
{
    m_bPreviewsDone = false;
    if (m_pPreviewsThread != nullptr)
    {
        m_pPreviewsThread->m_bStop = true;
        m_pPreviewsThread->wait();
        delete m_pPreviewsThread;
        m_pPreviewsThread = nullptr;
    }
    m_iPreviewFirst = m_iPreviewSecond = -1;
}

void HDRBatchWindow::calculatePreview(quint32 index)
{
    // A call left over from a pass that was stopped meanwhile computes nothing.
    if (sender() != m_pPreviewsThread || m_pProcessThread != nullptr) return;
    const int count = int(m_vecSeriesWidgets.size());
    // The index may be out of range if the list has changed since it was sent. In large lists the
    // calculation is skipped, while the progress below still advances.
    if (count < kCompactFileCount && int(index) < count &&
        ((m_iPreviewFirst == -1 && m_iPreviewSecond == -1) || int(index) == m_iPreviewFirst ||
         int(index) == m_iPreviewSecond))
        if (HDRBatchExposureWidget* widget = m_vecSeriesWidgets[index])
        {
            CBatchCalculationScope scope(false);
            widget->CalculatePreview(m_bRecomputePreviews, runSettings(), *m_pPresets);
        }
    const double max = m_pProgressBar->maximum();
    // Previews fill the last 20 percent. With a maximum of 100 and 4 widgets, index 0 gives 85 and
    // index 3 gives 100.
    m_pProgressBar->setValue(int(max * 0.8 + max * 0.2 * (double(index) + 1.0) / std::max(1, count)));
}

void HDRBatchWindow::previewsThreadFinished()
{
    if (sender() != m_pPreviewsThread) return;
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    m_iPreviewFirst = m_iPreviewSecond = -1;
    m_pStatusLabel->setText(m_iBrowserMode != 0 ? tr("Bildersuche abgeschlossen")
                                                : tr("Bilder anpassen oder Berechnung starten"));
    QMutexLocker lock(&m_mutex);
    m_bPreviewsDone = true;
    // Carries out a start that was clicked while images were still loading or previews were being
    // calculated.
    if (m_bStartPending) startBatchProcessing();
}

// ---- Series list ----

HDRBatchExposureWidget* HDRBatchWindow::addSeriesWidget(IExposure* image)
{
    auto* widget = new HDRBatchExposureWidget(m_iBrowserMode != 0);
    m_pSeriesLayout->addWidget(widget);
    m_vecSeriesWidgets.append(widget);
    // An image the widget does not accept is deleted here, so the caller must not free it or use
    // it afterwards. The widget stays in the list either way.
    if (!widget->addExposure(image)) delete image;
    setImagesTitle(int(m_vecSeriesWidgets.size()));
    if (m_vecSeriesWidgets.size() <= 10) m_pSeriesContainer->adjustSize();
    if (g_pBatchHoverPopup != nullptr) g_pBatchHoverPopup->hide();
    g_pBatchHoverSource = nullptr;
    return widget;
}

void HDRBatchWindow::setImagesTitle(int count)
{
    m_pImagesGroup->blockSignals(true);
    m_pImagesGroup->setTitle(m_strImagesTitle + QStringLiteral(": ") + QString::number(count));
    m_pImagesGroup->blockSignals(false);
}

// Counts neither removed entries nor those hidden by disableBatchExposure(). A series that is
// merely scrolled out of view still counts.
int HDRBatchWindow::visibleSeriesCount() const
{
    int count = 0;
    for (HDRBatchExposureWidget* widget : m_vecSeriesWidgets)
        if (widget != nullptr && !widget->isHidden()) ++count;
    return count;
}

// Takes a series out of use but keeps its widget and its slot, so the numbers that a running batch
// still sends remain valid. It serves both the context menu and the removals requested by the run.
void HDRBatchWindow::disableBatchExposure(quint32 exp)
{
    if (g_pBatchHoverPopup != nullptr) g_pBatchHoverPopup->hide();
    g_pBatchHoverSource = nullptr;
    if (int(exp) >= m_vecSeriesWidgets.size() || m_vecSeriesWidgets[exp] == nullptr) return;
    HDRBatchExposureWidget* widget = m_vecSeriesWidgets[exp];
    widget->setChecked(false);
    widget->hide();
    widget->releaseSeries();
    setImagesTitle(visibleSeriesCount());
}

// Deletes the widget and leaves null in its slot, so later indices do not move. Code that walks
// the vector therefore has to test for null. The process thread's signal of the same name is
// connected to disableBatchExposure(), not to this method.
void HDRBatchWindow::removeBatchExposure(quint32 exp)
{
    if (int(exp) >= m_vecSeriesWidgets.size() || m_vecSeriesWidgets[exp] == nullptr) return;
    m_pSeriesLayout->removeWidget(m_vecSeriesWidgets[exp]);
    delete m_vecSeriesWidgets[exp];
    m_vecSeriesWidgets[exp] = nullptr;
    setImagesTitle(visibleSeriesCount());
}

void HDRBatchWindow::clearSeriesWidgets()
{
    // The cancel request belongs to the list being dropped and must not affect the next run.
    m_bCancelRequested = false;
    for (qsizetype i = m_vecSeriesWidgets.size() - 1; i >= 0; --i)
        if (m_vecSeriesWidgets[i] != nullptr)
        {
            m_pSeriesLayout->removeWidget(m_vecSeriesWidgets[i]);
            delete m_vecSeriesWidgets[i];
        }
    m_vecSeriesWidgets.clear();
    m_pImagesGroup->setTitle(m_strImagesTitle);
    if (g_pBatchHoverPopup != nullptr) g_pBatchHoverPopup->hide();
    g_pBatchHoverSource = nullptr;
}

int HDRBatchWindow::seriesIndexOf(QObject* widget) const
{
    for (qsizetype i = 0; i < m_vecSeriesWidgets.size(); ++i)
        if (m_vecSeriesWidgets[i] == widget) return int(i);
    return -1;
}

void HDRBatchWindow::contextMenuOpenSeriesAsProject()
{
    const int index = seriesIndexOf(sender());
    if (index >= 0)
    {
        HDRBatchExposureWidget* widget = m_vecSeriesWidgets[index];
        // The names are copied out of the widget, because closing the window resets it and deletes
        // the widgets.
        widget->updateFileList();
        m_vecOpenAsProjectFiles.clear();
        for (const QString& file : widget->fileList())
            m_vecOpenAsProjectFiles.append(SExp{file});
    }
    // Delayed so that the widget can finish handling its own signal before closing deletes it.
    QTimer::singleShot(5, this, &HDRBatchWindow::close);
}

void HDRBatchWindow::contextMenuRemoveSeries()
{
    const int index = seriesIndexOf(sender());
    if (index >= 0) disableBatchExposure(quint32(index));
}

// ---- Option slots ----

void HDRBatchWindow::presetSelected(int)
{
    QMutexLocker lock(&m_mutex);
    g_iBatchPresetIndex = m_pPresetComboBox->currentData().toInt();
    // Without an effect while loading or during a run, as startPreviewsThread() returns early
    // then.
    startPreviewsThread(-1, -1, false);
}

void HDRBatchWindow::denoiseAutomatikClicked()
{
    QMutexLocker lock(&m_mutex);
    updateDenoiseControls();
    g_bBatchDeNoiseAuto = m_pDeNoiseAutoCheckBox->isChecked();
    startPreviewsThread(-1, -1, true);
}

void HDRBatchWindow::deNoiseAutoComboBoxChanged(int index)
{
    g_iBatchDeNoiseAutoLevel = index;
}

void HDRBatchWindow::prepare()
{
    // Saved before the options are opened, so that rawDevelopmentClosed() can put the text back
    // into the info panel.
    m_strSavedInfoText = GUI::InfoDockHooks() != nullptr ? GUI::InfoDockHooks()->Html() : QString();
    if (!BatchWindowHost().showRawDevelopment())
    {
        std::printf("prepare: not available\n");
        std::fflush(stdout);
    }
}

void HDRBatchWindow::rawDevelopmentClosed()
{
    if (!isVisible()) return;
    if (GUI::IInfoDockHooks* dock = GUI::InfoDockHooks())
    {
        dock->SetHtml(m_strSavedInfoText);
        dock->Hide();
    }
    // The options may have switched the information panel: this window follows.
    GUI::IMainWindowHooks* mainWindow = GUI::MainWindowHooks();
    if (mainWindow != nullptr && m_pInfoButton != nullptr && m_pInfoBrowser != nullptr &&
        mainWindow->IsInfoActionChecked() != m_pInfoButton->isChecked())
    {
        const bool checked = mainWindow->IsInfoActionChecked();
        m_pInfoButton->setChecked(checked);
        m_pInfoBrowser->setVisible(checked);
        adjustSizeAndCenter(false);
    }
}

// ---- The run ----

void HDRBatchWindow::startClicked()
{
    // Without a source or a visible series the folder dialog comes first. Cancelling it ends the
    // start only if there is still no source path.
    if (m_strSourcePath.isEmpty() || visibleSeriesCount() == 0)
    {
        selectSource();
        if (m_strSourcePath.isEmpty()) return;
    }
    const QFileInfo target(m_pTargetEdit->text());
    if (m_pTargetEdit->text().isEmpty() || target.isRelative() || !target.isDir())
    {
        selectTarget();
        const QFileInfo chosen(m_pTargetEdit->text());
        if (m_pTargetEdit->text().isEmpty() || chosen.isRelative() || !chosen.isDir()) return;
    }
    if (m_iFusionMode != 0 && !BatchFusionAvailable())
    {
        QMessageBox::information(this, windowTitle(), BatchFusionUnavailableText());
        return;
    }
    QMutexLocker lock(&m_mutex);
    // Set before the state is examined. If loading or previews are still going on, the flag stays
    // set for previewsThreadFinished(), and the disabled button shows that the start is pending.
    m_bStartPending = true;
    if (m_bLoading || !m_bPreviewsDone)
    {
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
    }
    else
        startBatchProcessing();
}

// The cancel button is not in the list: it closes the window, which also cancels the run, and has
// to stay usable meanwhile.
void HDRBatchWindow::setRunControlsEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(m_pFilterGroup), static_cast<QWidget*>(m_pProcessingGroup),
                       static_cast<QWidget*>(m_pOutputGroup), static_cast<QWidget*>(m_pSourceEdit),
                       static_cast<QWidget*>(m_pSourceButton), static_cast<QWidget*>(m_pRecursiveCheckBox),
                       static_cast<QWidget*>(m_pDefaultButton), static_cast<QWidget*>(m_pStartButton)})
        w->setEnabled(enabled);
}

// Collects what the run needs from the widgets and then hands it to the process thread. Called
// with the start conditions already checked, either by startClicked() or at the end of the
// previews.
void HDRBatchWindow::startBatchProcessing()
{
    m_bStartPending = false;
    m_pProgressThread = new HDRProgressThread(1, 0);
    m_bCancelRequested = false;
    progressRegisterStage(BATCH_PROGRESS_STAGE, 1);
    progressMessage(BATCH_PROGRESS_STAGE, tr("Progress Stapelverarbeitung starten"), 1);
    progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));

    // Everything the run reads is taken now, on this thread.
    const SBatchRunSettings settings = runSettings();
    // The target and the unreadable files are kept apart from the controls, because the reset
    // after the run empties the target edit before the summary is written.
    m_strRunTarget = settings.target;
    m_vecRunUnreadable = m_vecUnreadable;
    hideRunSummary();
    QVector<SBatchSeriesJob> jobs;
    // One job per slot, removed ones included, so that job numbers equal widget indices. With
    // slots 0, 1 (removed) and 2, job 1 is added unchecked; leaving it out would make the last
    // series number 1 and a removal would hit the wrong slot.
    for (HDRBatchExposureWidget* widget : std::as_const(m_vecSeriesWidgets))
    {
        SBatchSeriesJob job;
        if (widget != nullptr)
        {
            // The file list is brought up to date while the widget still holds its series, which
            // is released right after. The run receives file names, not the images of the
            // previews.
            widget->updateFileList();
            widget->releaseSeries();
            job.title = widget->seriesTitle();
            job.files = widget->fileList();
            job.checked = widget->isChecked() && !widget->isHidden();
        }
        else
            job.checked = false;
        jobs.append(job);
    }
    if (HDRProgressWindow* window = m_pProgressThread->window())
    {
        // The continue button of the progress window serves as the cancel button of the run.
        QPushButton* button = window->continueButton();
        button->setEnabled(true);
        button->show();
        connect(button, &QPushButton::clicked, this, &HDRBatchWindow::progressCancelRequested);
    }
    setRunControlsEnabled(false);
    if (m_pPresetsDock != nullptr) m_pPresetsDock->stopPreviewTimer();
    // Has to cover the whole run, so it is a member that batchProcessFinished() resets, unlike the
    // local scope of a single preview.
    m_pRunScope = std::make_unique<CBatchCalculationScope>(true);
    m_pProcessThread = new HDRBatchProcessThread(this, settings, jobs);
    connect(m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, this,
            &HDRBatchWindow::disableBatchExposure, Qt::QueuedConnection);
    connect(m_pProcessThread, &QThread::finished, this, &HDRBatchWindow::batchProcessFinished,
            Qt::QueuedConnection);
    m_pProcessThread->start(QThread::InheritPriority);
}

void HDRBatchWindow::progressCancelRequested()
{
    // The message appears on the first click; further clicks just set the flag again.
    if (!m_bCancelRequested) progressMessage(BATCH_PROGRESS_STAGE, tr("Wird abgebrochen"), 1);
    m_bCancelRequested = true;
}

// Reached through the finished signal or directly from finishRunBeforeLeaving(). The null test
// makes the second arrival harmless.
void HDRBatchWindow::batchProcessFinished()
{
    if (m_pProcessThread == nullptr) return;
    m_pProcessThread->wait();
    // The removals the thread asked for arrive before the reset.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // The thread's own end may be among them: it has finished the run then.
    if (m_pProcessThread == nullptr) return;
    // Copied because the thread that holds the result is deleted a few lines below.
    const SBatchRunResult result = m_pProcessThread->m_Result;
    m_pRunScope.reset();
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    delete m_pProcessThread;
    m_pProcessThread = nullptr;
    setRunControlsEnabled(true);
    // The controls are ready for the next run; the status line tells how this one went.
    defaultClicked();
    showRunSummary(result);
}

// Has to follow defaultClicked(), which overwrites the status line and hides the summary buttons.
// Files that could not be loaded count as failures too: two of them and one failed series give 3.
void HDRBatchWindow::showRunSummary(const SBatchRunResult& result)
{
    QVector<SBatchFailure> failures = m_vecRunUnreadable;
    failures += result.failures;
    // The folder is inserted last, so a sequence like %1 in its name is not taken for a
    // placeholder.
    QString text = tr("Geschrieben: %1, fehlgeschlagen: %2 – Zielordner: %3")
                       .arg(result.written)
                       .arg(failures.size())
                       .arg(QDir::toNativeSeparators(m_strRunTarget));
    if (result.cancelled) text = tr("Abgebrochen.") + QLatin1Char(' ') + text;
    m_pStatusLabel->setText(text);
    QStringList lines;
    for (const SBatchFailure& failure : std::as_const(failures))
        lines << failure.title + QStringLiteral(": ") + failure.reason;
    m_strRunFailures = lines.join(QLatin1Char('\n'));
    // Escaped first and broken into lines afterwards; the other way round the line break tags
    // would be escaped as well.
    m_pStatusLabel->setToolTip(m_strRunFailures.isEmpty()
                                   ? QString()
                                   : batchToolTip(m_strRunFailures.toHtmlEscaped().replace(
                                         QLatin1Char('\n'), QStringLiteral("<br>"))));
    m_pFailuresButton->setVisible(!failures.isEmpty());
    m_pFailuresButton->setToolTip(m_pStatusLabel->toolTip());
    // The folder may have disappeared during the run, and then the button to open it is not
    // offered.
    m_pOpenTargetButton->setVisible(QFileInfo(m_strRunTarget).isDir());
    std::printf("Batch finished: %d written, %d failed, target %s\n", result.written, int(failures.size()),
                m_strRunTarget.toLocal8Bit().constData());
    for (const QString& line : std::as_const(lines))
        std::printf("Batch failed: %s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

void HDRBatchWindow::hideRunSummary()
{
    m_strRunFailures.clear();
    m_pStatusLabel->setToolTip(QString());
    m_pOpenTargetButton->hide();
    m_pFailuresButton->hide();
}

void HDRBatchWindow::openTargetClicked()
{
    const QUrl folder = QUrl::fromLocalFile(m_strRunTarget);
    // The folder check comes first, and if it refuses, OpenExternal() is not called. Both cases
    // lead to the same message.
    if (!GUI::AllowLocalFolder(m_strRunTarget) || !GUI::OpenExternal(folder))
        QMessageBox::information(this, windowTitle(),
                                 tr("Der Zielordner konnte nicht geöffnet werden: %1")
                                     .arg(QDir::toNativeSeparators(m_strRunTarget)));
}

void HDRBatchWindow::showFailuresClicked()
{
    QMessageBox box(QMessageBox::Information, windowTitle(), tr("Diese Dateien ergaben kein Ergebnis:"),
                    QMessageBox::Ok, this);
    box.setInformativeText(m_strRunFailures);
    box.exec();
}

// Keeps the event loop going, as loading, previews and the run advance through queued signals and
// would stand still in a plain wait. A path still in its typing delay and a pending start count as
// busy. Returns false on timeout; with a timeout of 0 the state is not examined.
bool HDRBatchWindow::waitUntilIdle(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired())
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!m_PathTimer.isActive() && !m_bLoading && m_pProcessThread == nullptr && !m_bStartPending &&
            (m_pPreviewsThread == nullptr || m_bPreviewsDone))
            return true;
        QThread::msleep(5);
    }
    return false;
}
