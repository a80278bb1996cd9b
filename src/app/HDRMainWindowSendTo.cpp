// Sending the result to another program: the editors of the options, the family's sibling
// applications and, in filter plug-in mode, the host application that handed the image over.
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/MainWindowSeams.h"
#include "app/SendTo.h"

#include "engine/MP_Settings.h"
#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Inputs.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "project/ResultSaving.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace
{
// Prints a label and the text in the local 8-bit encoding, flushed at once.
void sendToPrint(const char* label, const QString& text)
{
    std::printf("%s%s\n", label, text.toLocal8Bit().constData());
    std::fflush(stdout);
}

// Example projects are not sent anywhere: the box says so.
bool exampleProjectExportRefused(HDRMainWindow& window)
{
    // Returns true after showing the box, telling the caller to stop.
    if (!window.isExampleProject()) return false;
    HDRMessageBox box(&window, QMessageBox::Information, HDRMainWindow::tr("Export nicht möglich"),
                      HDRMainWindow::tr("Beispielprojekte können nicht exportiert werden."), QString(),
                      HDRMainWindow::tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
    box.exec();
    return true;
}
} // namespace

// Returns the editor set in the options, or an empty string without an options window. When none
// is set and ask is true, the options' picker opens and is applied, then the path is read again;
// it stays empty if nothing was chosen.
QString HDRMainWindow::selectedExternalEditor(bool ask)
{
    if (m_pOptionsWindow == nullptr) return QString();
    QString editor = m_pOptionsWindow->externalEditorPath();
    if (editor.isEmpty() && ask)
    {
        m_pOptionsWindow->selectExternalClicked();
        m_pOptionsWindow->applyClicked();
        editor = m_pOptionsWindow->externalEditorPath();
    }
    return editor;
}

void HDRMainWindow::sendResultImageTo()
{
    if (exampleProjectExportRefused(*this)) return;
    if (m_pOptionsWindow == nullptr) return;
    // In filter plug-in mode the host takes the file: no program is needed.
    const QString editor = selectedExternalEditor(!isFilterMode());
    // Outside filter plug-in mode nothing is sent without a program.
    if (editor.isEmpty() && !isFilterMode()) return;
    saveResultImageAndSendTo(editor, m_pOptionsWindow->exportToOriginalPath(),
                             SendTo::FormatOfIndex(m_pOptionsWindow->exportFormatIndex()));
}

void HDRMainWindow::sendResultImageToNo(int index)
{
    // Only indices 0 to EDITOR_COUNT - 1 are taken. The index is stored in the options before
    // sending, so it becomes the chosen editor.
    if (m_pOptionsWindow == nullptr || index < 0 || index >= HDROptionsWindow::EDITOR_COUNT) return;
    m_pOptionsWindow->setExternalEditorIndex(index);
    sendResultImageTo();
}

// Returns the file handed to the program, or an empty string when nothing was written.
QString HDRMainWindow::saveResultImageAndSendTo(QString ExternalEditor, bool useOriginalPath, QString format)
{
    if (m_pExposureSeries == nullptr) return QString();
    // In filter plug-in mode the host names the file; the program ends once it is written.
    if (isFilterMode()) return exportResultToHost();
    QString sourcePath, exportPath, exportImage;
    // The hook, when set, fills the host's source path; only sourcePath is used below.
    if (FileCommandHooks().hostHandOff) FileCommandHooks().hostHandOff(sourcePath, exportPath, exportImage);

    QString name = resultName(30);
    if (name.isEmpty()) name = tr("MyImage");
    QString folder = SendTo::ExportFolder();
    if (useOriginalPath)
    {
        // The host's source path wins over the master exposure's file. The folder keeps its
        // trailing slash, so "C:\img\a.tif" gives "C:/img/".
        QString source = sourcePath;
        if (source.isEmpty() && m_pExposureSeries->GetMaster() != nullptr)
            source = m_pExposureSeries->GetMaster()->GetFilePath();
        source.replace(QLatin1Char('\\'), QLatin1Char('/'));
        folder = source.left(source.lastIndexOf(QLatin1Char('/')) + 1);
        sendToPrint("MasterPath: ", folder);
        if (folder.isEmpty()) return QString(); // no source folder to save beside
        if (m_pOptionsWindow != nullptr)
            name = SendTo::DecoratedName(name, m_pOptionsWindow->exportPrefix(), m_pOptionsWindow->exportSuffix());
        sendToPrint("MasterName: ", name);
    }
    else
    {
        QString error;
        // The export folder must be usable, or a critical message names it and nothing is written.
        // It is emptied before each export.
        if (!SendTo::PrepareExportFolder(folder, &error))
        {
            showCriticalMessage(tr("Export nicht möglich"), QDir::toNativeSeparators(folder) + ": " + error);
            return QString();
        }
        SendTo::ClearExportFolder(folder);
    }

    // The target name carries the current date and time.
    const QString target = SendTo::TargetPath(folder, name, format, false, QDateTime::currentDateTime());
    ResultSaving::saveResultImage(target, true);
    // The program gets the file HandedOnFile returns for the target, and that file is also what
    // this method returns.
    const QString file = SendTo::HandedOnFile(target);
    countStatistic("m_iImagesExported", 1);
    SendTo::StartExternalProgram(ExternalEditor, {file});
    return file;
}

// Selects the stored sibling by matching the combo box text; if several items match, the last one
// stays selected.
void HDRMainWindow::loadSelectedExternalApplication()
{
    if (selectedPellmoraComboBox == nullptr) return;
    const QString selected = SendTo::SelectedSibling(m_strUserFolder);
    if (selected.isEmpty()) return;
    for (int i = 0; i < selectedPellmoraComboBox->count(); ++i)
        if (selectedPellmoraComboBox->itemText(i) == selected) selectedPellmoraComboBox->setCurrentIndex(i);
}

void HDRMainWindow::SelectedPellmoraComboBoxChanged(int)
{
    // The stored name comes from the name list at the combo box index; an index outside that list
    // stores nothing.
    if (selectedPellmoraComboBox == nullptr || m_strPellmoraApplications.isEmpty()) return;
    const int index = selectedPellmoraComboBox->currentIndex();
    if (index < 0 || index >= m_strPellmoraApplications.size()) return;
    SendTo::StoreSelectedSibling(m_strUserFolder, m_strPellmoraApplications.at(index));
}

void HDRMainWindow::sendResultImageToSibling()
{
    if (exampleProjectExportRefused(*this)) return;
    if (selectedPellmoraComboBox == nullptr || m_pOptionsWindow == nullptr) return;
    const int index = selectedPellmoraComboBox->currentIndex();
    // The combo box index selects from the list of program paths.
    if (index < 0 || index >= m_strPellmoraApplicationPaths.size()) return;
    // Only the program the scan checked is started, and only while it is still there.
    const QString program = m_strPellmoraApplicationPaths.at(index);
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) return;
    saveResultImageAndSendTo(program, m_pOptionsWindow->exportToOriginalPath(),
                             SendTo::FormatOfIndex(m_pOptionsWindow->exportFormatIndex()));
}
