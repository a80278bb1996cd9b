// The main window's textures: the system textures of the active add-ons and the grain
// textures in the engine's slots, loaded when the first image becomes active and freed
// with the project, and the images the painter and the texture sets bring in.
#include "app/AppPaths.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"

#include "postprocessing/textures/SeamlessTextures.h"
#include "postprocessing/textures/TextureSets.h"
#include "project/FileDialogMemory.h"

#include "engine/MP_Engine.h"
#include "gui/GUI_Helpers.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace
{
// When a hook is set through setFileQuestion, askFile calls it instead of opening a QFileDialog. A
// null value, the starting state, keeps the real dialog.
HDRMainWindow::FileQuestion s_fileQuestion = nullptr;
const QString kLastDialogPath = QStringLiteral("lastDialogPath");

// Translates in the "CExposureSeries" context, so the keys marked with QT_TRANSLATE_NOOP in that
// context below resolve to their translations.
QString trTextureQuestion(const char* key)
{
    return QCoreApplication::translate("CExposureSeries", key);
}

// The answer is the index of the clicked action, -1 for "Abbrechen" (or a closed box).
int askTextureQuestion(HDRMainWindow& window, const char* text,
                       std::initializer_list<const char*> information,
                       std::initializer_list<const char*> actions)
{
    // A new modal box is built on each call, and its button text and style come from the window.
    QMessageBox box;
    box.setWindowTitle(GUI::ProgramName());
    box.setIcon(QMessageBox::Question);
    box.setText(trTextureQuestion(text));
    QString info;
    // The information keys are translated one by one and joined in order with no separator between
    // them.
    for (const char* key : information)
        info += trTextureQuestion(key);
    box.setInformativeText(info);
    // Only the action buttons go into this list, in the order given, so their list index is the
    // answer.
    QList<QPushButton*> buttons;
    for (const char* action : actions)
        buttons << box.addButton(trTextureQuestion(action), QMessageBox::ActionRole);
    // The cancel button is added after the actions and never enters the list. Clicking it
    // therefore gives -1 from indexOf, the same answer as a box closed without a button.
    window.SetRedButtonStyleSheet(box.addButton(
        trTextureQuestion(QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen")), QMessageBox::RejectRole));
    box.setStyleSheet(window.questionBoxStyleSheet(190, 30));
    box.exec();
    return int(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}
} // namespace

void HDRMainWindow::setFileQuestion(FileQuestion question)
{
    s_fileQuestion = question;
}

// The hook, when present, decides the result on its own. Otherwise the standard open or save
// dialog runs, which returns an empty string when the user cancels. The selected filter starts as
// the whole filter string.
QString HDRMainWindow::askFile(bool save, const QString& caption, const QString& folder, const QString& filter)
{
    if (s_fileQuestion != nullptr) return s_fileQuestion(save, caption, folder, filter);
    QString selected = filter;
    return save ? QFileDialog::getSaveFileName(this, caption, folder, filter, &selected)
                : QFileDialog::getOpenFileName(this, caption, folder, filter, &selected);
}

// Pairs the user folder with the application's data folder. Every texture call below builds this
// pair fresh, so a changed user folder takes effect at once.
STextureFolders HDRMainWindow::textureFolders() const
{
    return ::textureFolders(m_strUserFolder, AppPaths::dataFolder());
}

void HDRMainWindow::loadTextureFile(const QString& name, int slot, int width, int height, int bytesPerPixel,
                                    int kind, bool halved, bool eightBit)
{
    ::loadTextureFile(textureFolders(), name, slot, width, height, bytesPerPixel, kind, halved, eightBit);
}

// The flag is set only after the load has returned. This is what lets ensureSystemTextures skip
// later loads.
void HDRMainWindow::LoadAllTextures()
{
    ::LoadAllTextures(textureFolders(), textureGroupsOf(m_AddonTable), progressDelay());
    m_bSystemTexturesLoaded = true;
}

// Loads the system textures at most once until FreeAllTextures clears the flag.
void HDRMainWindow::ensureSystemTextures()
{
    if (!m_bSystemTexturesLoaded) LoadAllTextures();
}

void HDRMainWindow::FreeAllTextures()
{
    ::FreeAllTextures();
    // Clearing the flag makes the next ensureSystemTextures call load the textures again.
    m_bSystemTexturesLoaded = false;
}

int HDRMainWindow::loadImageIntoTexture(const QString& path, int width, int height, std::uint16_t* destination,
                                        int* imageWidth, int* imageHeight, bool showProgress)
{
    return ::loadImageIntoTexture(path, width, height, destination, imageWidth, imageHeight, showProgress);
}

int HDRMainWindow::loadImageIntoMask(const QString& path, int width, int height, std::uint16_t* mask)
{
    return ::loadImageIntoMask(path, width, height, mask);
}

// The start folder is chosen in order: the single image path if one is set, then the remembered
// dialog path, then the user's Pictures folder. A non-empty source path overrides all of them. The
// chosen file is remembered only when no single image path is set, so that mode leaves the stored
// folder untouched.
QString HDRMainWindow::getOpenImageFileName()
{
    const QString single = singleImagePath();
    // This reads the same key as kLastDialogPath, written as a literal here.
    QString folder = single.isEmpty() ? lastDialogPath(QStringLiteral("lastDialogPath")) : single;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Pictures handed over by a host start in the host's source folder.
    if (!m_strSourcePath.isEmpty()) folder = m_strSourcePath;
    const QString chosen = askFile(false, tr("Bild einladen"), folder, m_strOpenImageFilter);
    if (!chosen.isEmpty() && single.isEmpty()) saveLastDialogPath(chosen, kLastDialogPath, true);
    return chosen;
}

bool HDRMainWindow::textureSetFileExists(int slot) const
{
    return ::textureSetFileExists(m_strUserFolder, slot);
}

int HDRMainWindow::deleteTextureSet(int slot)
{
    return ::deleteTextureSet(m_strUserFolder, slot);
}

int HDRMainWindow::deleteAllTextureSets()
{
    return ::deleteAllTextureSets(m_strUserFolder);
}

void HDRMainWindow::loadTextureSets()
{
    ::loadTextureSets(textureFolders());
}

void HDRMainWindow::reloadTextureSets()
{
    ::reloadTextureSets(textureFolders());
}

int HDRMainWindow::writeTextureDatabase(const QString& path)
{
    return ::writeTextureDatabase(m_strUserFolder, path);
}

int HDRMainWindow::readTextureDatabase(const QString& path)
{
    return ::readTextureDatabase(m_strUserFolder, textureFolders(), path);
}

int HDRMainWindow::saveTextureDatabase(QString path)
{
    // An empty path asks the user instead. A cancelled dialog returns MP_NOPATH, and nothing is
    // written in that case.
    if (path.isEmpty()) path = askTextureDatabaseSavePath();
    if (path.isEmpty()) return MP_NOPATH;
    // The database suffix is applied to the path before writing, whether the path was passed in or
    // picked in the dialog.
    return writeTextureDatabase(withTextureDatabaseSuffix(path));
}

int HDRMainWindow::loadTextureDatabase(QString path)
{
    // Works like saving: an empty path asks the user, a cancel returns MP_NOPATH, and the suffix
    // is applied before reading.
    if (path.isEmpty()) path = askTextureDatabaseLoadPath();
    if (path.isEmpty()) return MP_NOPATH;
    return readTextureDatabase(withTextureDatabaseSuffix(path));
}

QString HDRMainWindow::textureDialogFolder() const
{
    // In single-image mode with an options window present, the dialogs open in the presets folder.
    // Otherwise they open in the remembered folder.
    if (!singleImagePath().isEmpty() && m_pOptionsWindow != nullptr) return m_pOptionsWindow->presetsPath();
    return lastDialogPath(kLastDialogPath);
}

QString HDRMainWindow::askTextureDatabaseSavePath()
{
    // Suggests the file name "My Texturdatabase" inside the dialog folder.
    const QString chosen = askFile(true, tr("Texturdatenbank speichern"),
                                   textureDialogFolder() + QLatin1Char('/') + tr("My Texturdatabase"),
                                   tr("Texture Database (*.tdb)"));
    // As with the image dialog, the folder is remembered only outside single-image mode.
    if (!chosen.isEmpty() && singleImagePath().isEmpty()) saveLastDialogPath(chosen, kLastDialogPath, true);
    return chosen;
}

QString HDRMainWindow::askTextureDatabaseLoadPath()
{
    const QString chosen =
        askFile(false, tr("Texturdatenbank einladen"), textureDialogFolder(), tr("Texture Database (*.tdb)"));
    if (!chosen.isEmpty() && singleImagePath().isEmpty()) saveLastDialogPath(chosen, kLastDialogPath, true);
    return chosen;
}

int HDRMainWindow::loadTextureWithEdgeBlending(QString path, int slot)
{
    // The slot is checked before any dialog opens. The valid range is the TEXTURE_SET_COUNT slots
    // starting at TEXTURE_SET_FIRST_SLOT, so TEXTURE_SET_FIRST_SLOT + TEXTURE_SET_COUNT itself
    // already gives TEXTURE_BADSLOT.
    if (slot < TEXTURE_SET_FIRST_SLOT || slot >= TEXTURE_SET_FIRST_SLOT + TEXTURE_SET_COUNT)
        return TEXTURE_BADSLOT;
    if (path.isEmpty()) path = getOpenImageFileName();
    if (path.isEmpty()) return MP_NOPATH;
    // Each of the questions below returns this same value when cancelled, which keeps a cancel
    // distinct from MP_NOPATH and TEXTURE_BADSLOT.
    constexpr int kCancelled = -11;
    // The array order matches the action buttons below, so the answer indexes it directly. For
    // example, answer 1 ("Radial") selects eSEAMLESS_RADIAL.
    static constexpr int kModes[] = {eSEAMLESS_STENCILCOPY, eSEAMLESS_RADIAL, eSEAMLESS_SYMMETRY,
                                     eSEAMLESS_NONE};
    const int mode = askTextureQuestion(
        *this, QT_TRANSLATE_NOOP("CExposureSeries", "Automatischer Kantenangleich"),
        {QT_TRANSLATE_NOOP("CExposureSeries",
                           "Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich StencilCopy"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Radial"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Symmetrie"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Kein")},
        {QT_TRANSLATE_NOOP("CExposureSeries", "StencilCopy"), QT_TRANSLATE_NOOP("CExposureSeries", "Radial"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Symmetrie"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kein Kantenangleich")});
    if (mode < 0) return kCancelled;
    // Modes other than StencilCopy skip the size question and pass this default of 0.1.
    float structure = 0.1f;
    if (kModes[mode] == eSEAMLESS_STENCILCOPY)
    {
        // The answer indexes this array, so "feine Strukturen" (answer 1) gives a structure of
        // 0.06.
        static constexpr float kSizes[] = {0.03f, 0.06f, 0.1f};
        const int size = askTextureQuestion(
            *this, QT_TRANSLATE_NOOP("CExposureSeries", "Strukturgröße"),
            {QT_TRANSLATE_NOOP("CExposureSeries", "Welche Art von Strukturen wollen Sie angleichen?"),
             QT_TRANSLATE_NOOP("CExposureSeries", "Infotext sehr feine Strukturen"),
             QT_TRANSLATE_NOOP("CExposureSeries", "Infotext feine Strukturen"),
             QT_TRANSLATE_NOOP("CExposureSeries", "Infotext grobe Strukturen")},
            {QT_TRANSLATE_NOOP("CExposureSeries", "sehr feine Strukturen"),
             QT_TRANSLATE_NOOP("CExposureSeries", "feine Strukturen"),
             QT_TRANSLATE_NOOP("CExposureSeries", "grobe Strukturen")});
        if (size < 0) return kCancelled;
        structure = kSizes[size];
    }
    // Answer 0, "Helligkeit angleichen", turns brightness matching on. Answer 1 passes false, and
    // -1 cancels.
    const int brightness = askTextureQuestion(
        *this, QT_TRANSLATE_NOOP("CExposureSeries", "Helligkeitsangleich"),
        {QT_TRANSLATE_NOOP("CExposureSeries",
                           "Soll ein automatischer Helligkeitsangleich durchgeführt werden?"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Infotext automatischer Helligkeitsangleich")},
        {QT_TRANSLATE_NOOP("CExposureSeries", "Helligkeit angleichen"),
         QT_TRANSLATE_NOOP("CExposureSeries", "nicht angleichen")});
    if (brightness < 0) return kCancelled;
    return createSeamlessTextureSet(m_strUserFolder, textureFolders(), path, slot, kModes[mode], structure,
                                    brightness == 0);
}
