/*
 * Loads, checks, lists and edits the RAW window's profiles. LoadProfiles reads each ".prf" in the
 * user folder and then the camera folder, keeps those whose stored data passes IsValid for the
 * hash of the file's own name and the folder's type, and makes a default profile for the current
 * camera label when none exists. RebuildProfileList then fills the combo box with user profiles
 * and camera profiles, each group sorted by name. Combo items carry an SDesc (id and type), so the
 * list order and the order of m_vecProfiles are independent and are joined through FindProfile and
 * FindComboItem. Choosing an entry copies its profile into m_Profile and emits SigProfileDataSet;
 * saving, renaming, deleting and adding write or remove files, rebuild the list and select an
 * entry again.
 */
#include "raw/RawModuleProfiles.h"

#include "engine/SystemFolders.h"
#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Inputs.h"
#include "gui/ThemeIcons.h"
#include "model/ExposureSeries.h"
#include "raw/RawModule.h"
#include "raw/RawModuleControls.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace
{
// An empty salt makes ProfileHashSalt fall back to its built-in default; it is shared by every
// panel.
QString g_salt;
// When set, AskName returns this function's answer instead of showing the input dialog.
CRawModuleProfileControls::NameQuestion g_nameQuestion;
// Bounds the search for a free "UserProfileN.prf" name to N = 0..249; once all are taken,
// m_strNextUserFile stays empty and AddUserProfile refuses.
constexpr int kMaxUserProfiles = 250;

struct SPair
{
    QString name;
    QString id;
};

// Compares lower-cased names; with stable_sort, names that are equal in this sense keep their
// order from m_vecProfiles.
bool lessCaseInsensitive(const SPair& a, const SPair& b)
{
    return a.name.toLower() < b.name.toLower();
}
} // namespace

// ---- one profile -------------------------------------------------------------------------

void CRawModuleProfile::SetFile(const QString& fileName)
{
    strFile.clear();
    if (fileName.isEmpty()) return;
    QString name = fileName;
    // Removes the last dot and the three characters after it, so "Canon EOS.prf" gives the stem
    // "Canon EOS"; a leading dot is left alone because dot must be above 0.
    const qsizetype dot = name.lastIndexOf('.');
    if (dot > 0) name.remove(dot, 4);
    // When nothing is left, strFile stays empty, and Write then refuses to store the profile.
    if (!name.isEmpty()) strFile = name;
}

QString CRawModuleProfile::CameraFolder()
{
    return SystemFolders::familyFolder() + "Camera Profiles";
}

QString CRawModuleProfile::UserFolder()
{
    return SystemFolders::familyFolder() + "User Camera Profiles";
}

QString CRawModuleProfile::GetFolder() const
{
    // Type 1 goes to the user folder; every other type goes to the camera folder.
    return Data.iType == 1 ? UserFolder() : CameraFolder();
}

CRawModuleProfile::SDesc CRawModuleProfile::GetDesc() const
{
    // The id is the file stem with spaces turned into underscores, paired with the type, so a user
    // profile and a camera profile with the same stem still differ.
    return {QString(strFile).replace(' ', '_'), Data.iType};
}

bool CRawModuleProfile::Write() const
{
    if (strFile.isEmpty()) return false;
    // Creates the folder when it is missing; a failed mkpath, or a sync that leaves an error
    // status, gives false.
    if (!QDir().mkpath(GetFolder())) return false;
    QSettings settings(GetFolder() + "/" + GetFileName(), QSettings::IniFormat);
    Data.Store(&settings);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// ---- panel -------------------------------------------------------------------------------

QString CRawModuleProfileControls::ProfileHashSalt()
{
    // Because an empty salt means "use the default", SetProfileHashSalt("") restores that default.
    return g_salt.isEmpty() ? QStringLiteral("c3e91fa7") : g_salt;
}

void CRawModuleProfileControls::SetProfileHashSalt(const QString& salt)
{
    g_salt = salt;
}

QString CRawModuleProfileControls::CalcProfileHash(const QString& fileName)
{
    // The hash covers the UTF-8 file name including ".prf", not the display name, so a profile
    // keeps its hash when it is renamed but not when its file is renamed.
    const QByteArray digest =
        QCryptographicHash::hash((fileName + ProfileHashSalt()).toUtf8(), QCryptographicHash::Md5);
    return QString::fromLatin1(digest.toHex());
}

void CRawModuleProfileControls::SetNameQuestion(NameQuestion question)
{
    // An empty function makes the test in AskName fail, so the dialog is shown again.
    g_nameQuestion = std::move(question);
}

CRawModuleProfileControls::CRawModuleProfileControls(CRawModule* parent)
    : GUI::CGlobalSectionFrame(parent), m_pRawModule(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    auto button = [this](GUI::IconName icon, const QString& toolTip)
    {
        auto* b = new GUI::CPushButton(this);
        b->setFixedSize(26, 26);
        b->setIcon(GUI::ThemeIcon(icon));
        b->setToolTip(RawModuleToolTip(toolTip));
        return b;
    };
    // Together with the spacer at the end of the row, this keeps the buttons and the box centred.
    row->addSpacerItem(new QSpacerItem(10, 36, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pAddButton = button("RawProfileNew", tr("tooltip Raw Adjust Window Add User Profile"));
    row->addWidget(m_pAddButton);
    row->addSpacing(52);
    m_pTitleLabel = new QLabel(tr("Profile (%1):").arg(0), this);
    row->addWidget(m_pTitleLabel);
    row->addSpacing(13);
    m_pResetDefaultsButton = button("RAWunbearbeitet", tr("tooltip Raw Adjust Window Reset To Defaults"));
    row->addWidget(m_pResetDefaultsButton);
    m_pResetProfileButton = button("RAWreset", tr("tooltip Raw Adjust Window Reset To Profile"));
    row->addWidget(m_pResetProfileButton);
    m_pProfileBox = new GUI::CComboBox(this, false);
    m_pProfileBox->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window List Of Profiles")));
    m_pProfileBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pProfileBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pProfileBox->setMaxVisibleItems(30);
    row->addWidget(m_pProfileBox);
    m_pSaveButton = button("RAWsave", tr("tooltip Raw Adjust Window Save Profile"));
    row->addWidget(m_pSaveButton);
    row->addSpacing(52);
    m_pAutoButton = button("AutoProfile", tr("tooltip Raw Adjust Window Set Auto Profile"));
    row->addWidget(m_pAutoButton);
    row->addSpacerItem(new QSpacerItem(10, 36, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    // The defaults button goes straight to the module. Because currentIndexChanged drives
    // OnProfileSelected, each setCurrentIndex made by code also applies a profile, except inside
    // RebuildProfileList, where signals are blocked.
    connect(m_pAddButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfile);
    connect(m_pResetDefaultsButton, &QPushButton::clicked, parent, &CRawModule::OnResetToDefaults);
    connect(m_pResetProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
    connect(m_pAutoButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
    connect(m_pProfileBox, &QComboBox::currentIndexChanged, this, &CRawModuleProfileControls::OnProfileSelected);
    connect(m_pProfileBox, &GUI::CComboBox::SigContextMenu, this, &CRawModuleProfileControls::OnProfileContextMenu);
}

QString CRawModuleProfileControls::CameraLabel()
{
    const CExposureSeries* series = CRawModule::CurrentSeries();
    const QString label = series != nullptr ? series->GetCameraLabel(true) : QString();
    // With no series or an empty label, "Unknown" is used, so a camera profile can still be looked
    // up and made.
    return label.isEmpty() ? QStringLiteral("Unknown") : label;
}

void CRawModuleProfileControls::LoadProfiles()
{
    // Clears the previous series' profiles and the selected profile before scanning.
    m_Profile.strFile.clear();
    m_Profile.Data.Reset();
    m_vecProfiles.clear();
    const SRawModuleData& defaults = m_pRawModule->m_DefaultData;
    const struct
    {
        QString folder;
        int type;
    } folders[] = {{CRawModuleProfile::UserFolder(), 1}, {CRawModuleProfile::CameraFolder(), 0}};
    for (const auto& f : folders)
    {
        const QStringList files = QDir(f.folder).entryList({"*.prf"}, QDir::Files, QDir::Unsorted);
        for (const QString& file : files)
        {
            QSettings settings(f.folder + "/" + file, QSettings::IniFormat);
            CRawModuleProfile profile;
            profile.Data.Load(&settings, defaults);
            // An invalid profile is only logged and skipped; its file stays on disk, which
            // RebuildProfileList counts when it looks for free names.
            if (!profile.Data.IsValid(CalcProfileHash(file), f.type))
            {
                std::printf("Profile isn't valid: %s\n", qPrintable(file));
                continue;
            }
            profile.SetFile(file);
            m_vecProfiles.append(profile);
        }
    }
    const QString label = CameraLabel();
    // The label with spaces turned into underscores is the id that SetFile and GetDesc give for
    // "label.prf". When it is missing, the profile is made from the defaults and listed even if
    // writing it fails.
    if (FindProfile({QString(label).replace(' ', '_'), 0}) < 0)
    {
        CRawModuleProfile profile;
        profile.SetFile(label + ".prf");
        profile.Data = defaults;
        profile.Data.strName = label;
        // This is the same hash LoadProfiles computes from the directory entry, so on the next
        // load the written file checks against it.
        profile.Data.strHash = CalcProfileHash(label + ".prf");
        profile.Data.iType = 0;
        if (!profile.Write()) std::printf("Profile couldn't be written: %s\n", qPrintable(profile.GetFileName()));
        m_vecProfiles.append(profile);
    }
    RebuildProfileList();
}

void CRawModuleProfileControls::RebuildProfileList()
{
    m_iAutoProfile = -1;
    m_strNextUserFile.clear();
    QStringList used;
    QVector<SPair> users, cameras;
    for (const CRawModuleProfile& profile : m_vecProfiles)
    {
        if (profile.Data.iType == 1)
        {
            // Collects the user file names in memory, so the search for a free name below skips
            // them.
            used.append(profile.GetFileName());
            users.append({profile.GetName(), profile.GetDesc().strId});
        }
        else
        {
            cameras.append({profile.GetName(), profile.GetDesc().strId});
        }
    }
    std::stable_sort(users.begin(), users.end(), lessCaseInsensitive);
    std::stable_sort(cameras.begin(), cameras.end(), lessCaseInsensitive);
    // Names already on disk count too: a profile that failed to load keeps its file.
    const QStringList onDisk = QDir(CRawModuleProfile::UserFolder()).entryList({"*.prf"}, QDir::Files);
    // For example, when UserProfile0.prf and UserProfile1.prf are taken, the next name is
    // UserProfile2.prf.
    for (int n = 0; n < kMaxUserProfiles; ++n)
    {
        const QString name = QStringLiteral("UserProfile%1.prf").arg(n);
        if (!used.contains(name) && !onDisk.contains(name))
        {
            m_strNextUserFile = name;
            break;
        }
    }
    // Blocks signals so that clearing and refilling the box does not call OnProfileSelected with
    // intermediate indexes; the previous blocking state is restored afterwards.
    const bool blocked = m_pProfileBox->blockSignals(true);
    m_pProfileBox->clear();
    for (const SPair& pair : users)
        AddComboItem(pair.name, pair.id, 1);
    // The separator is added only when both groups have entries. It carries no item data, which
    // FindComboItem and the context menu use to skip it.
    if (!users.isEmpty() && !cameras.isEmpty()) m_pProfileBox->insertSeparator(m_pProfileBox->count());
    for (const SPair& pair : cameras)
        AddComboItem(pair.name, pair.id, 0);
    // After a rebuild no entry is current; each caller selects again as it needs to.
    m_pProfileBox->setCurrentIndex(-1);
    m_pProfileBox->blockSignals(blocked);
    // The combo index of the camera's own profile, or -1 when it is not listed; OnSetAutoProfile
    // and UpdateButtons rely on it.
    m_iAutoProfile = FindComboItem({CameraLabel().replace(' ', '_'), 0});
    m_pTitleLabel->setText(tr("Profile (%1):").arg(m_vecProfiles.size()));
}

void CRawModuleProfileControls::AddComboItem(const QString& name, const QString& id, int type)
{
    const CRawModuleProfile::SDesc desc{id, type};
    // Adds only entries whose desc resolves to a loaded profile.
    if (FindProfile(desc) < 0) return;
    m_pProfileBox->addItem(QIcon(), name, QVariant::fromValue(desc));
}

int CRawModuleProfileControls::FindProfile(const CRawModuleProfile::SDesc& desc) const
{
    for (int i = 0; i < m_vecProfiles.size(); ++i)
        if (m_vecProfiles[i].GetDesc() == desc) return i;
    return -1;
}

int CRawModuleProfileControls::FindComboItem(const CRawModuleProfile::SDesc& desc) const
{
    for (int i = 0; i < m_pProfileBox->count(); ++i)
    {
        const QVariant data = m_pProfileBox->itemData(i);
        if (data.isValid() && data.canConvert<CRawModuleProfile::SDesc>() &&
            data.value<CRawModuleProfile::SDesc>() == desc)
            return i;
    }
    return -1;
}

void CRawModuleProfileControls::SelectRememberedProfile()
{
    // Checking against count keeps a stale index from being applied.
    if (m_iAutoProfile >= 0 && m_iAutoProfile < m_pProfileBox->count()) m_pProfileBox->setCurrentIndex(m_iAutoProfile);
}

void CRawModuleProfileControls::OnProfileSelected(int index)
{
    std::printf("GCRawModuleProfileControls::OnProfileSelected() -> Index: %d\n", index);
    // Starts from the defaults with no file, so index -1 or an entry that does not resolve leaves
    // an unnamed profile, which SaveCurrentProfile and AskSaveProfile ignore.
    m_Profile.strFile.clear();
    m_Profile.Data = m_pRawModule->m_DefaultData;
    if (index >= 0 && index < m_pProfileBox->count())
    {
        const QVariant data = m_pProfileBox->itemData(index);
        if (data.canConvert<CRawModuleProfile::SDesc>())
        {
            const int found = FindProfile(data.value<CRawModuleProfile::SDesc>());
            if (found >= 0) m_Profile = m_vecProfiles[found];
        }
    }
    // Emitted for every index, -1 included.
    emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSetAutoProfile()
{
    if (m_iAutoProfile >= 0 && m_iAutoProfile < m_pProfileBox->count()) m_pProfileBox->setCurrentIndex(m_iAutoProfile);
}

void CRawModuleProfileControls::OnResetToProfile()
{
    // No values are copied here; confirming only emits SigProfileDataSet with both flags true, as
    // OnProfileSelected does.
    if (GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                           tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSaveProfile()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen speichern"), tr("Sollen die Einstellungen gespeichert werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    SaveCurrentProfile();
    // Emitted even when SaveCurrentProfile returned early because no profile file is selected.
    emit SigProfileDataSet(false, false);
}

void CRawModuleProfileControls::SaveCurrentProfile()
{
    if (m_Profile.strFile.isEmpty()) return;
    // The working values replace the profile's values; the result of Write is ignored, and the
    // copy in m_vecProfiles is updated either way.
    m_Profile.Data = m_pRawModule->m_CurrentData;
    m_Profile.Write();
    const int found = FindProfile(m_Profile.GetDesc());
    if (found >= 0) m_vecProfiles[found] = m_Profile;
}

void CRawModuleProfileControls::AskSaveProfile()
{
    // Asks only when a named profile is selected and its values differ from the working values.
    if (m_Profile.strFile.isEmpty() || m_pRawModule->m_CurrentData.IsEqual(m_Profile.Data)) return;
    if (GUI::SecurityQuery(this, tr("Profil speichern"), tr("Soll das Profil gespeichert werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        SaveCurrentProfile();
}

void CRawModuleProfileControls::UpdateButtons()
{
    const int current = m_pProfileBox->currentIndex();
    const bool entry = current >= 0 && current < m_pProfileBox->count();
    const SRawModuleData& working = m_pRawModule->m_CurrentData;
    // The reset and save buttons stay disabled while no entry is current.
    m_pResetDefaultsButton->setEnabled(entry && !working.IsEqual(m_pRawModule->m_DefaultData));
    const bool differs = entry && !working.IsEqual(m_Profile.Data);
    m_pResetProfileButton->setEnabled(differs);
    m_pSaveButton->setEnabled(differs);
    // Enabled only when the camera's profile is listed and is not already the current entry.
    m_pAutoButton->setEnabled(entry && m_iAutoProfile >= 0 && m_iAutoProfile < m_pProfileBox->count() &&
                              m_iAutoProfile != current);
    // Always enabled; AddUserProfile itself reports when no free file name is left.
    m_pAddButton->setEnabled(true);
}

QString CRawModuleProfileControls::AskName(const QString& title, const QString& text)
{
    const QString label = tr("Vergeben sie einen Namen:");
    // The hook's answer is returned as it is; the dialog returns a null string on "Abbrechen".
    if (g_nameQuestion) return g_nameQuestion(title, label, text);
    HDRInputDialog dialog(this, title, label, text, tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.textValue();
}

void CRawModuleProfileControls::OnProfileContextMenu(int row, QPoint globalPos)
{
    // Rows outside the list and the separator, which has no data, get no menu.
    if (row < 0 || row >= m_pProfileBox->count() || !m_pProfileBox->itemData(row).isValid()) return;
    QMenu menu(this);
    QAction* select = menu.addAction(GUI::ThemeIcon("RAWProfileActivate"), tr("Auswählen"));
    QAction* rename = menu.addAction(GUI::ThemeIcon("RAWProfileRename"), tr("Umbennen"));
    QAction* remove = menu.addAction(GUI::ThemeIcon("RAWProfileDelete"), tr("Löschen"));
    // The data of each action picks the branch in the switch below.
    select->setData(0);
    rename->setData(1);
    remove->setData(2);
    // The current entry can be renamed, but it cannot be chosen again or deleted.
    const bool current = row == m_pProfileBox->currentIndex();
    select->setEnabled(!current);
    remove->setEnabled(!current);
    menu.adjustSize();
    // adjustSize gives the menu its height first, so the menu opens with its bottom edge at the
    // click point.
    QAction* chosen = menu.exec(globalPos - QPoint(0, menu.height()));
    if (chosen == nullptr) return;
    // The popup is closed before acting, because renaming and deleting rebuild the list under it.
    m_pProfileBox->hidePopup();
    switch (chosen->data().toInt())
    {
    case 0:
        m_pProfileBox->setCurrentIndex(row);
        break;
    case 1:
        RenameProfile(row);
        break;
    default:
        DeleteProfile(row);
        break;
    }
}

void CRawModuleProfileControls::RenameProfile(int entry)
{
    const QVariant data = m_pProfileBox->itemData(entry);
    const int found = data.isValid() ? FindProfile(data.value<CRawModuleProfile::SDesc>()) : -1;
    if (found < 0) return;
    // Works on a copy, so m_vecProfiles changes only after a usable name has been entered.
    CRawModuleProfile copy = m_vecProfiles[found];
    const QString name = AskName(tr("Profil umbennen"), copy.GetName());
    // A blank name would make the profile invalid at the next load: the old one stays.
    if (name.trimmed().isEmpty()) return;
    // Remembers the current desc before the rebuild clears the selection. The id comes from the
    // file stem, so it still matches after the rename.
    const QVariant currentData = m_pProfileBox->currentData();
    const CRawModuleProfile::SDesc current =
        currentData.isValid() ? currentData.value<CRawModuleProfile::SDesc>() : CRawModuleProfile::SDesc();
    copy.Data.strName = name;
    // Only the display name changes; the file name, id and hash stay, so the profile still checks
    // on the next load.
    copy.Write();
    m_vecProfiles[found] = copy;
    RebuildProfileList();
    if (!current.strId.isEmpty())
    {
        const int index = FindComboItem(current);
        // Selecting the entry again runs OnProfileSelected, which copies the renamed profile into
        // m_Profile.
        if (index >= 0) m_pProfileBox->setCurrentIndex(index);
    }
}

void CRawModuleProfileControls::DeleteProfile(int entry)
{
    if (!GUI::SecurityQuery(this, tr("Profil löschen"), tr("Soll das Profil wirklich gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    const QVariant data = m_pProfileBox->itemData(entry);
    const int found = data.isValid() ? FindProfile(data.value<CRawModuleProfile::SDesc>()) : -1;
    // The profile leaves memory only when its file was removed, so a failed removal keeps it
    // listed.
    if (found >= 0 && !m_vecProfiles[found].strFile.isEmpty())
    {
        const CRawModuleProfile& profile = m_vecProfiles[found];
        if (QFile::remove(profile.GetFolder() + "/" + profile.GetFileName())) m_vecProfiles.remove(found);
    }
    RebuildProfileList();
    // Selects the profile that was current again; the menu never allows the current entry to be
    // deleted.
    if (!m_Profile.strFile.isEmpty())
    {
        const int index = FindComboItem(m_Profile.GetDesc());
        if (index >= 0) m_pProfileBox->setCurrentIndex(index);
    }
}

void CRawModuleProfileControls::OnAddUserProfile()
{
    std::printf("CRawModuleProfileControls::OnAddUserProfile()\n");
    AddUserProfile();
}

void CRawModuleProfileControls::AddUserProfile()
{
    if (m_strNextUserFile.isEmpty())
    {
        GUI::InformationBox(this, tr("Information"), tr("Es können keine weiteren User Profile hinzugefügt werden."),
                            tr("Ok"), true);
        return;
    }
    const QString name = AskName(tr("User Profil hinzufügen"), tr("Mein Profil"));
    // Cancelled, or a blank name that would make the profile invalid: nothing is made.
    if (name.trimmed().isEmpty()) return;
    CRawModuleProfile profile;
    // SetFile strips ".prf" and GetFileName adds it back, so the hash covers "UserProfileN.prf",
    // as LoadProfiles will compute it.
    profile.SetFile(m_strNextUserFile);
    // A new user profile starts from the defaults, not from the working values.
    profile.Data = m_pRawModule->m_DefaultData;
    profile.Data.strName = name;
    profile.Data.strHash = CalcProfileHash(profile.GetFileName());
    profile.Data.iType = 1;
    // Listed even when writing fails, because the result of Write is ignored.
    profile.Write();
    m_vecProfiles.append(profile);
    RebuildProfileList();
    // Selects the new profile, or else the one that was current before; either selection runs
    // OnProfileSelected.
    int index = FindComboItem(profile.GetDesc());
    if (index < 0 && !m_Profile.strFile.isEmpty()) index = FindComboItem(m_Profile.GetDesc());
    if (index >= 0) m_pProfileBox->setCurrentIndex(index);
    emit SigUpdate(4);
}
