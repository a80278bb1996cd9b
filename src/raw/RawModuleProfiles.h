#pragma once
// Camera and user profiles of the RAW adjustment window: named value sets stored as
// ".prf" files in the family folder ("Camera Profiles", one per camera label, made
// automatically; "User Camera Profiles", made by the user), and the panel above the
// preview that lists, applies, saves, resets, adds, renames and deletes them.

#include "gui/GUI_Widgets.h"
#include "model/RawModuleData.h"

#include <QMetaType>
#include <QVarLengthArray>

#include <functional>

class CRawModule;
class QLabel;
namespace GUI
{
class CComboBox;
} // namespace GUI

class CRawModuleProfile
{
public:
    struct SDesc
    {
        QString strId;
        int iType = 0;
        bool operator==(const SDesc& other) const = default;
    };

    QString GetFileName() const { return strFile + ".prf"; }
    void SetFile(const QString& fileName);
    QString GetFolder() const;
    SDesc GetDesc() const;
    QString GetName() const { return Data.strName; }
    // Stores the values into its file; false when the file could not be written.
    bool Write() const;

    // The two profile folders (no trailing slash).
    static QString CameraFolder();
    static QString UserFolder();

    QString strFile;
    SRawModuleData Data;
};

Q_DECLARE_METATYPE(CRawModuleProfile::SDesc)

class CRawModuleProfileControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleProfileControls(CRawModule* parent);

    // The profile hash: MD5 of the file name followed by the salt, 32 lower-case hex digits.
    static QString CalcProfileHash(const QString& fileName);
    static QString ProfileHashSalt();
    static void SetProfileHashSalt(const QString& salt); // empty restores the default

    // Tests answer the name questions: (title, label, proposed text) -> the entered text,
    // or a null string for "Abbrechen". Null shows the input dialog.
    using NameQuestion = std::function<QString(const QString& title, const QString& label, const QString& text)>;
    static void SetNameQuestion(NameQuestion question);

    void LoadProfiles();
    void RebuildProfileList();
    void UpdateButtons();
    void AskSaveProfile();
    void SaveCurrentProfile();
    void RenameProfile(int entry);
    void DeleteProfile(int entry);
    void AddUserProfile();
    // The dialog's show: the camera's own profile becomes the current entry.
    void SelectRememberedProfile();
    const SRawModuleData& CurrentProfileData() const { return m_Profile.Data; }
    int FindProfile(const CRawModuleProfile::SDesc& desc) const;
    int FindComboItem(const CRawModuleProfile::SDesc& desc) const;
    // The series' camera label: file-safe, never empty.
    static QString CameraLabel();

    CRawModule* m_pRawModule;
    int m_iAutoProfile = -1;
    QString m_strNextUserFile;
    QLabel* m_pTitleLabel;
    GUI::CPushButton* m_pAutoButton;
    GUI::CPushButton* m_pResetDefaultsButton;
    GUI::CPushButton* m_pResetProfileButton;
    GUI::CPushButton* m_pSaveButton;
    GUI::CPushButton* m_pAddButton;
    GUI::CComboBox* m_pProfileBox;
    CRawModuleProfile m_Profile;
    QVarLengthArray<CRawModuleProfile, 256> m_vecProfiles;

signals:
    void SigUpdate(quint32 flags);
    void SigProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);

public slots:
    void OnSetAutoProfile();
    void OnProfileSelected(int index);
    void OnResetToProfile();
    void OnSaveProfile();
    void OnProfileContextMenu(int row, QPoint globalPos);
    void OnAddUserProfile();

private:
    QString AskName(const QString& title, const QString& text);
    void AddComboItem(const QString& name, const QString& id, int type);
};
