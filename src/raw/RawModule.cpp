/*
 * Hosts the RAW adjustment dialog: an exposure strip on the left, profile controls and the image
 * in the middle, and option, histogram, group selector and control panels on the right. Child
 * panels report changes through SigUpdate with flag bits. Update then pushes m_CurrentData back
 * out to the panels, and the flags choose which parts are recomputed. Prepare runs the dialog on
 * the current exposure series and, when it is accepted, hands the values to the host's develop
 * callback. A busy state swallows input application-wide, and project files keep only whether the
 * options and histogram areas are expanded.
 */
#include "raw/RawModule.h"

#include "gui/CShortcutRegistry.h"
#include "gui/FixedToolDialog.h"
#include "gui/GUI_Helpers.h"
#include "gui/HDRCollapsible.h"
#include "model/DataSubfolder.h"
#include "model/ExposureSeries.h"
#include "raw/RawModuleAreas.h"
#include "raw/RawModuleControls.h"
#include "raw/RawModuleDescriptors.h"
#include "raw/RawModuleExposures.h"
#include "raw/RawModuleGroupData.h"
#include "raw/RawModuleImage.h"
#include "raw/RawModuleProfiles.h"
#include "raw/RawModuleSelector.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <cstdio>
#include <exception>

CRawModule* g_pRawModule = nullptr;

namespace
{
// Because this is a function-local static, the host exists on first use whatever the static
// initialisation order; SetHost overwrites it by assignment.
SRawModuleHost& host()
{
    static SRawModuleHost s_host;
    return s_host;
}
// It starts default-constructed and therefore invalid, so ScreenSize uses the real screen until
// SetScreenSizeOverride sets a valid size.
QSize g_screenOverride;

const char* const kFolder = "RawModule";
const char* const kFile = "RawModule.ini";
} // namespace

void CRawModule::SetHost(const SRawModuleHost& h)
{
    host() = h;
}

const SRawModuleHost& CRawModule::Host()
{
    return host();
}

CExposureSeries* CRawModule::CurrentSeries()
{
    // When the series callback is set, it replaces the global series entirely; its result may
    // still be null, which Prepare checks.
    return host().series ? host().series() : g_pExposureSeries;
}

QString CRawModule::HomePath()
{
    // An empty homePath means the user's home folder.
    return host().homePath.isEmpty() ? QDir::homePath() : host().homePath;
}

QSize CRawModule::DialogSize(QSize screen)
{
    // The single-precision 0.9 widened to double, truncated toward zero.
    const double factor = double(0.9f);
    // With a 1280 x 800 input, the widened 0.8999999762 gives 1151.99997 and 719.99998, so the
    // result is 1151 x 719, not 1152 x 720.
    return QSize(int(screen.width() * factor), int(screen.height() * factor));
}

void CRawModule::SetScreenSizeOverride(QSize size)
{
    g_screenOverride = size;
}

QSize CRawModule::ScreenSize()
{
    // Any valid override wins over the real screen; setting an invalid QSize brings the real
    // screen back.
    if (g_screenOverride.isValid()) return g_screenOverride;
    return GUI::PrimaryScreenSize(QSize(1280, 800));
}

CRawModule::CRawModule(QWidget* parent) : GUI::CDialog(parent), IProject()
{
    g_pRawModule = this;
    const QSize size = DialogSize(ScreenSize());
    m_iWidth = size.width();
    m_iHeight = size.height();
    m_bBusy = false;
    m_pBusyReceiver = nullptr;

    setWindowTitle(tr("Raw Adjust Window"));
    GUI::MakeFixedToolDialog(this, size);

    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout();
    outer->addLayout(columns);
    auto* left = new QVBoxLayout();
    auto* middle = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    columns->addLayout(left);
    columns->addLayout(middle, 1);
    columns->addLayout(right);

    m_pExposureStrip = new CRawModuleExposureSeries(this);
    left->addWidget(m_pExposureStrip);
    connect(m_pExposureStrip, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);

    m_pValueContainer = new CRawModuleValueContainer(this);
    // This must follow the value container's creation, because the defaults come from its
    // DefaultSet.
    SetUpDefaultData();

    m_pProfileControls = new CRawModuleProfileControls(this);
    middle->addWidget(m_pProfileControls);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigUpdate, this, &CRawModule::OnUpdate);

    m_pImage = new CRawModuleImage(this);
    middle->addWidget(m_pImage, 1);
    connect(m_pImage, &CRawModuleImage::SigUpdate, this, &CRawModule::OnUpdate);

    m_pOptionsAera = new CRawModuleOptionsAera(this);
    right->addWidget(m_pOptionsAera);
    connect(m_pOptionsAera, &CRawModuleOptionsAera::SigUpdate, this, &CRawModule::OnUpdate);

    m_pHistogrammAera = new CRawModuleHistogrammAera(this);
    right->addWidget(m_pHistogrammAera);

    m_pGroupData = new CRawModuleGroupData(this);

    m_pSelector = new CRawModuleSelector(this);
    right->addWidget(m_pSelector);

    m_pControls = new CRawModuleControls(this);
    right->addWidget(m_pControls, 1);
    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    // Picking is a round trip: the controls start a colour or rotation pick on the image, and the
    // image sends the picked and set values back to the controls.
    connect(m_pControls, &CRawModuleControls::SigPickColor, m_pImage, &CRawModuleImage::OnPickColor);
    connect(m_pControls, &CRawModuleControls::SigPickRotate, m_pImage, &CRawModuleImage::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigPickColor, m_pControls, &CRawModuleControls::OnPickColor);
    connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
    connect(m_pImage, &CRawModuleImage::SigPickRotate, m_pControls, &CRawModuleControls::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigSetRotate, m_pControls, &CRawModuleControls::OnSetRotate);
    connect(m_pImage, &CRawModuleImage::SigMouseColor, m_pHistogrammAera, &CRawModuleHistogrammAera::OnSetMouseColor);
    connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls, &CRawModuleControls::OnGroupSelected);

    m_pLowerControls = new CRawModuleLowerControls(this);
    right->addWidget(m_pLowerControls);

    // This opens the options area and collapses the histogram, the same state LoadProject falls
    // back to.
    ClearSteps();
}

CRawModule::~CRawModule()
{
    // The calculation is stopped first, while the image and the strip still exist.
    StopRawModuleCalculation();
    delete m_pImage;
    m_pImage = nullptr;
    delete m_pExposureStrip;
    m_pExposureStrip = nullptr;
    // Ending the busy state removes the application-wide filter and restores the override cursor,
    // which would otherwise stay after the dialog is gone.
    if (m_bBusy) EndBusyState();
    // The global is cleared only if it still points here, so a newer instance stays registered.
    if (g_pRawModule == this) g_pRawModule = nullptr;
}

void CRawModule::ClearSteps()
{
    if (m_pOptionsAera != nullptr) m_pOptionsAera->setExpanded(true);
    if (m_pHistogrammAera != nullptr) m_pHistogrammAera->setExpanded(false);
}

void CRawModule::Clear()
{
    std::printf("CRawModule::Clear()\n");
    ClearSteps();
}

void CRawModule::SetUpDefaultData()
{
    m_DefaultData = m_pValueContainer->DefaultSet();
    std::printf("CRawModule::SetUpDefaultData()\n");
}

void CRawModule::setupShortcuts(CShortcutRegistry* registry)
{
    if (registry == nullptr) return;
    registry->setSection(QStringLiteral("RawModule"));
    m_pImage->CreateShortcuts(registry);
}

void CRawModule::Prepare()
{
    CExposureSeries* series = CurrentSeries();
    // With no series or no exposures, the dialog is not shown and nothing is developed.
    if (series == nullptr || series->GetExposureCount() == 0) return;
    m_pControls->Reset();
    m_pSelector->Reset();
    m_pImage->Reset();
    m_pExposureStrip->Rebuild();
    m_pHistogrammAera->ClearHistogram();
    m_pProfileControls->LoadProfiles();
    const EResult answer = Show();
    // A preview still developing stops before the values are developed for good: the
    // engine runs one development at a time.
    StopRawModuleCalculation();
    // Development happens only when the dialog was accepted and a develop callback is set, using
    // the values in m_CurrentData at closing.
    if (answer == eACCEPTED && host().develop) host().develop(m_CurrentData.Values());
    // Images and strip entries are dropped after every run, whether it was accepted or not.
    m_pImage->ClearImages();
    m_pExposureStrip->RemoveEntries();
}

void CRawModule::Update(quint32 uiUpdateFlags)
{
    m_pProfileControls->UpdateButtons();
    // Apply is enabled only while the current values differ from the defaults.
    m_pLowerControls->SetApplyEnabled(!m_CurrentData.IsEqual(m_DefaultData));
    m_pOptionsAera->UpdateFromImage();
    m_pControls->UpdateControls((uiUpdateFlags & eUPDATE_CONTROLS) != 0);
    const int entry = m_pExposureStrip->GetSelectedEntry();
    // The image shows the exposure of the entry selected in the strip.
    const int exposure = m_pExposureStrip->EntryExposure(entry);
    m_pImage->Update((uiUpdateFlags & eUPDATE_IMAGE) != 0, exposure, m_CurrentData);
    m_pExposureStrip->UpdateThumbnails((uiUpdateFlags & eUPDATE_EXPOSURES) != 0, m_CurrentData);
    m_pSelector->UpdateMarks();
}

void CRawModule::OnUpdate(quint32 uiUpdateFlags)
{
    Update(uiUpdateFlags);
}

void CRawModule::OnResetToDefaults()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // Only the values are copied from the defaults; the controls then take the result as their new
    // reset values.
    m_CurrentData.Values() = m_DefaultData.Values();
    m_pControls->SetResetValues();
    m_pControls->m_bOpenModifiedGroups = true;
    Update(7);
}

void CRawModule::OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages)
{
    // The whole data set is taken from the profile, not just its values as in OnResetToDefaults.
    m_CurrentData = m_pProfileControls->CurrentProfileData();
    m_pControls->SetResetValues();
    m_pControls->m_bOpenModifiedGroups = bOpenModifiedGroups;
    Update(bUpdateImages ? 7 : 4);
}

void CRawModule::OnClose()
{
    reject();
}

void CRawModule::OnFinish()
{
    accept();
}

void CRawModule::accept()
{
    // The profile save question comes before closing, on either way out.
    m_pProfileControls->AskSaveProfile();
    GUI::CDialog::accept();
}

void CRawModule::reject()
{
    // While busy, a reject is dropped and the dialog stays open.
    if (m_bBusy) return;
    m_pProfileControls->AskSaveProfile();
    GUI::CDialog::reject();
}

void CRawModule::showEvent(QShowEvent* event)
{
    // The remembered profile is selected before the base show, so the dialog first appears with
    // it.
    m_pProfileControls->SelectRememberedProfile();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

bool CRawModule::BeginBusyState(QObject* receiver)
{
    // Busy states don't nest: a second call returns false and keeps the first receiver.
    if (m_bBusy) return false;
    m_pBusyReceiver = receiver;
    // The filter is installed on the application, so it sees events for every object, not just
    // this dialog.
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(QCursor(Qt::ForbiddenCursor));
    m_bBusy = true;
    return true;
}

void CRawModule::EndBusyState()
{
    m_pBusyReceiver = nullptr;
    qApp->removeEventFilter(this);
    // The cursor is restored only when one was overridden, which keeps Qt's override-cursor stack
    // balanced; when not busy, this call only clears the receiver and removes the filter.
    if (m_bBusy) QApplication::restoreOverrideCursor();
    m_bBusy = false;
}

bool CRawModule::eventFilter(QObject* object, QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // Only events addressed to the receiver object itself get through, not those of its
        // children; every other press, release or move is swallowed.
        if (m_pBusyReceiver != nullptr && object == m_pBusyReceiver) return GUI::CDialog::eventFilter(object, event);
        return true;
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // Double clicks, keys, wheel, focus, hover and tooltips are swallowed for every object,
        // the receiver included.
        return true;
    default:
        return GUI::CDialog::eventFilter(object, event);
    }
}

void CRawModule::SaveProject(QSettings*, const QString& dataFolder)
{
    std::printf("CRawModule::SaveProject() -> %s\n", qPrintable(dataFolder));
    try
    {
        const bool optionsOpen = m_pOptionsAera->isExpanded();
        const bool histogramOpen = m_pHistogrammAera->isExpanded();
        QString error;
        const bool written = WriteDataSubfolder(
            dataFolder, kFolder, {kFile},
            [&](const QString& folder, QString& reason)
            {
                // The group and key names here must match the ones LoadProject reads, spelling
                // included.
                QSettings ini(folder + "/" + kFile, QSettings::IniFormat);
                ini.setValue("VersionMajor", 1);
                ini.setValue("VersionMinor", 0);
                std::printf("CRawModule::SaveProject() -> Saving data version  V%d.%d\n", 1, 0);
                ini.beginGroup("OptionesAera");
                ini.setValue("HDRCollapsible::IsOpened()", optionsOpen);
                ini.endGroup();
                ini.beginGroup("HistogrammAera");
                ini.setValue("HDRCollapsible::IsOpened()", histogramOpen);
                ini.endGroup();
                // sync() writes the file now, so status() reports a failed write here rather than
                // when ini goes out of scope.
                ini.sync();
                if (ini.status() != QSettings::NoError)
                {
                    reason = QStringLiteral("cannot write %1").arg(ini.fileName());
                    return false;
                }
                return true;
            },
            error);
        if (!written)
        {
            std::printf("CRawModule::SaveProject() -> %s\n", qPrintable(error));
            GUI::ShowSystemError(std::runtime_error(error.toStdString()));
            IProject::NoteFailure();
        }
    }
    catch (const std::exception& e)
    {
        GUI::ShowSystemError(e);
        IProject::NoteFailure();
    }
}

void CRawModule::LoadProject(QSettings*, const QString& dataFolder)
{
    std::printf("CRawModule::LoadProject() -> %s\n", qPrintable(dataFolder));
    // The areas are reset first, so a missing file or an unknown major version leaves the options
    // open and the histogram closed.
    ClearSteps();
    try
    {
        const QString path = dataFolder + "/" + kFolder + "/" + kFile;
        const QFileInfo info(path);
        if (!info.isFile()) return;
        QSettings ini(path, QSettings::IniFormat);
        const int major = ini.value("VersionMajor", -1).toInt();
        const int minor = ini.value("VersionMinor", -1).toInt();
        std::printf("CRawModule::LoadProject() -> Found data version  V%d.%d\n", major, minor);
        // Only major version 1 is read; the minor version is logged but not checked.
        if (major != 1) return;
        // These defaults match ClearSteps, so a missing key keeps that state.
        m_pOptionsAera->setExpanded(ini.value("OptionesAera/HDRCollapsible::IsOpened()", true).toBool());
        m_pHistogrammAera->setExpanded(ini.value("HistogrammAera/HDRCollapsible::IsOpened()", false).toBool());
    }
    catch (const std::exception& e)
    {
        // On an exception, the areas go back to their reset state, undoing a half-applied load.
        ClearSteps();
        GUI::ShowSystemError(e);
    }
}
