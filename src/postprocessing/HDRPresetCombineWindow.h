#pragma once
// "Voreinstellungen kombinieren": a new user preset made of every operator of preset A
// followed by every operator of preset B, named after both. A, B and the combination are
// shown as preset tiles; the combination is written to the next free user preset file
// while the window shows it and kept only when the user confirms it with a name. The
// temporary copies of A and B ("_tempA.ini", "_tempB.ini" in the user folder) never
// outlive the window.

#include "gui/GUI_Dialogs.h"

#include <QString>

#include <functional>

class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class QPushButton;
class QTabWidget;
namespace GUI
{
class CComboBox;
}

class HDRPresetCombineWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock);

    // Asks for the new preset's name (preset with the proposal); false when cancelled.
    // Tests answer for the user; null restores the input dialog.
    using NameQuestion = std::function<bool(QWidget* parent, QString& name)>;
    void setNameQuestion(NameQuestion question) { m_askName = std::move(question); }

    GUI::CComboBox* comboA() const { return m_pPresetComboA; }
    GUI::CComboBox* comboB() const { return m_pPresetComboB; }
    HDRPresetGroupBox* tileA() const { return m_pPresetA; }
    HDRPresetGroupBox* tileB() const { return m_pPresetB; }
    HDRPresetGroupBox* resultTile() const { return m_pPresetResult; }
    QPushButton* confirmButton() const { return m_pConfirmButton; }
    QPushButton* cancelButton() const { return m_pCancelButton; }
    const QString& newPresetPath() const { return m_strNewPresetPath; }
    QString tempPath(char which) const;

public slots:
    void confirmClicked();
    void cancelClicked();
    void tabChanged(int index);
    void presetSelected(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;

private:
    HDRPresetGroupBox* createTile(QWidget* page, const char* toolTip);

    HDRPresetsDockWidget* m_pPresetsDock;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    GUI::CComboBox* m_pPresetComboA = nullptr;
    GUI::CComboBox* m_pPresetComboB = nullptr;
    HDRPresetGroupBox* m_pPresetA = nullptr;
    HDRPresetGroupBox* m_pPresetB = nullptr;
    HDRPresetGroupBox* m_pPresetResult = nullptr;
    QString m_strNewPresetPath;
    QString m_strSavedHtml;
    bool m_bConfirmed = false;
    NameQuestion m_askName;
};
