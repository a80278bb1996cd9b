// The main window's style sheets and style codes.
#include "app/HDRMainWindow.h"
#include "app/AppPaths.h"
#include "app/ToolWindows.h"

#include "display/HDRImagePreview.h"
#include "display/HDRInfoDockWidget.h"
#include "engine/MP_Settings.h"
#include "gui/HDRStyleSelectWindow.h"
#include "tools/HDROperatorDockWidget.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/PresetTile.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTextStream>

namespace
{
// Turns a style, font size or font pick from the menus into the look of the whole window.
// styleSheetActClicked() reads the stored style, changes a copy according to the entry that sent
// the signal and saves it, which also sets m_style. It then queues applyPendingStyle(), which sets
// the window's sheet and refreshes the parts that keep colours of their own. The sheets here are
// templates whose STYLE_ marks are expanded against m_style when a sheet is set, so m_style must
// be up to date first and a sheet set earlier keeps its old colours until it is expanded again.
const char* const kQuestionBoxStyle =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:%1px; min-height: %2px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
    "0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: "
    "0, y2: "
    "1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
    "color: "
    "#STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: "
    "0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px "
    "solid "
    "#STYLE_MAINCOLOR+3; }";

// The two fixed greens, #6f8f6f and #5f7f5f, appear once each and are also search texts:
// SetRedButtonStyleSheet() looks for exactly these strings. Change them in both places together,
// or red buttons come out green.
const char* const kGreenButtonSheet =
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #6f8f6f, stop: 1 "
    "#5f7f5f); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #1f1f1f, stop: 1 "
    "#3f3f3f); "
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; }QPushButton:disabled { "
    "background-color: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); "
    "border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
    "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR-4; "
    "}QPushButton:hover "
    "{ background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 "
    "#STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; }QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: "
    "1, stop: 0 #STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; "
    "border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; }QPushButton:checked { "
    "background-color: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); "
    "border: "
    "1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; "
    "}QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: "
    "1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1;  "
    "color: #STYLE_TEXTCOLOR+1; }";

// This is a printf format with twelve %d, three for each state in the order plain, hover, checked
// under the pointer, checked. SetColorButtonStyleSheet() must pass its numbers in this order, and
// a literal percent sign added here would have to be doubled. The disabled and pressed states take
// no numbers and use the style's colours.
const char* const kColorButtonSheet =
    "QPushButton { background-color: rgb(%d, %d, %d); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+3); border-radius: STYLE_BORDERRADIUS-1;  "
    "color: #STYLE_TEXTCOLOR+1; } QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: "
    "0, "
    "y2: 1, stop: 0 #STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); border: 1px solid qlineargradient(x1: "
    "0, "
    "y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); border-radius: "
    "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR-4; } QPushButton:hover { background-color: rgb(%d, %d, "
    "%d); "
    "border: 1px solid #STYLE_MAINCOLOR+1; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; "
    "} "
    "QPushButton:hover:checked { background-color: rgb(%d, %d, %d); border: 1px solid #STYLE_MAINCOLOR+1; "
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } QPushButton:checked { "
    "background-color: "
    "rgb(%d, %d, %d); border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: "
    "#STYLE_TEXTCOLOR+1; } QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
    "1, "
    "stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid qlineargradient(x1: 0, y1: "
    "0, "
    "x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); border-radius: "
    "STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR+1; }";
const char* const kEditorMenuSheet =
    "QMenu { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop: 1 "
    "#STYLE_BACKGROUND+2); font: bold 11px; border: 1px solid #STYLE_BORDERCOLOR; color: #STYLE_TEXTCOLOR; } "
    "QMenu::item { spacing: 25px; padding: 8px 40px 8px 40px; border: 1px solid transparent; color: "
    "#STYLE_TEXTCOLOR; } QMenu::item:selected { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
    "0 #STYLE_MAINCOLOR-1, stop: 1 #STYLE_MAINCOLOR); color: #STYLE_TEXTCOLOR; }";

// What a preset style stores besides its code: the starting colour and border of the
// custom dialog.
struct SPresetStyle
{
    int color;
    bool border;
};
// The index is the style code: entry i belongs to styleSheetActs[i] and is saved as code i, so the
// order must not change on its own. Picking entry 2, for example, saves code 2 with colour
// 0x676767 and the border on.
constexpr SPresetStyle kPresetStyles[7] = {{0x635F67, true},  {0x67675F, false}, {0x676767, true},
                                           {0xBFBFBF, false}, {0x5F5F67, true},  {0x6F5F5F, false},
                                           {0x6F675F, true}};

// Decides whether a pick needs a restyle. A field added to SStyleSettings has to be compared here
// too, or a pick that changes only that field would be saved but not shown.
bool sameStyle(const StyleCodes::SStyleSettings& a, const StyleCodes::SStyleSettings& b)
{
    return a.iCode == b.iCode && a.iColor == b.iColor && a.bBorder == b.bBorder && a.iFontSize == b.iFontSize &&
           a.strFontFamily == b.strFontFamily;
}
} // namespace

// Until this has run, m_pStyleSelectWindow is null and picking the custom style opens no dialog,
// because styleSheetActClicked() tests the pointer first.
QObject* CToolWindows::createStyleSelectWindow(HDRMainWindow& window)
{
    auto* dialog = new HDRStyleSelectWindow(&window);
    window.m_pStyleSelectWindow = dialog;
    window.SetRedButtonStyleSheet(dialog->discardButton());
    return dialog;
}

// One slot serves the presets, the custom style, the font sizes and the font families; sender()
// tells which entry was picked. The copy starts from the stored style, so a font pick keeps the
// code and the colour.
void HDRMainWindow::styleSheetActClicked()
{
    StyleCodes::SStyleSettings stored;
    stored.iCode = StyleCodeFromFolderSettings();
    stored.iColor = StyleColorFromFolderSettings();
    stored.bBorder = StyleBorderFromFolderSettings();
    stored.iFontSize = StyleFontSizeFromFolderSettings();
    stored.strFontFamily = StyleFontFamilyFromFolderSettings();

    // Every pick but a preset or the custom style turns the border on.
    StyleCodes::SStyleSettings chosen = stored;
    // Must stand before the tests below, since the preset loop and the custom dialog overwrite it
    // with their own border value.
    chosen.bBorder = true;
    const QObject* from = sender();
    for (int i = 0; i < 7; ++i)
        if (from == styleSheetActs[i])
        {
            chosen.iCode = i;
            chosen.iColor = kPresetStyles[i].color;
            chosen.bBorder = kPresetStyles[i].border;
        }
    // The dialog opens with the stored colour and border, and its values are read back however it
    // was closed. Only a difference makes the style custom: with preset 1 stored as 0x67675F
    // without border, closing the dialog unchanged keeps code 1 and ends in the unchanged branch
    // below.
    if (from != nullptr && from == styleSheetFreeAct && m_pStyleSelectWindow != nullptr)
    {
        m_pStyleSelectWindow->setStyle(stored.iColor, stored.bBorder);
        m_pStyleSelectWindow->exec();
        chosen.iColor = m_pStyleSelectWindow->color();
        chosen.bBorder = m_pStyleSelectWindow->round();
        if (chosen.iColor != stored.iColor || chosen.bBorder != stored.bBorder)
            chosen.iCode = StyleCodes::STYLE_CODE_CUSTOM;
    }
    for (int i = 0; i < 5; ++i)
        if (from == fontSizeActs[i]) chosen.iFontSize = i;
    // Slots without a font hold no action, so the null test is needed: without it a call that has
    // no sender would match such a slot and take its name.
    for (int i = 0; i < 100; ++i)
        if (from != nullptr && from == fontFamilyActs[i]) chosen.strFontFamily = fontFamilyNames[i];

    // Saving comes before the menu updates because they read m_style, which this call sets.
    saveStyleSettings(chosen.iCode, chosen.iColor, chosen.bBorder, chosen.iFontSize, chosen.strFontFamily);
    if (sameStyle(chosen, stored))
    {
        // A checkable entry toggles itself when picked; its mark follows the style again.
        updateStyleSheetMenu();
        updateFontSizeMenu();
        return;
    }

    updateStyleSheetMenu();
    updateFontSizeMenu();
    // Restyling the window repolishes every widget it holds, hidden tool windows too: picks
    // that come in one go (the interface reset, commands triggered one after another) are laid
    // on once, with the last one, when control returns to the event loop.
    if (m_bRestylePending) return;
    // While the flag is set, later picks only save their values. The queued call reads m_style
    // when it runs and so lays on the last pick.
    m_bRestylePending = true;
    QMetaObject::invokeMethod(this, &HDRMainWindow::applyPendingStyle, Qt::QueuedConnection);
}

// May also be called directly to restyle at once, as resetInterfaceSettings() does. The call still
// waiting in the queue then finds the flag cleared and returns.
void HDRMainWindow::applyPendingStyle()
{
    if (!m_bRestylePending) return;
    // Cleared before the work, so a pick that arrives during the restyle queues another pass.
    // Cleared at the end, it would wipe out that request.
    m_bRestylePending = false;
    setStyleSheetFromCSS();
    // The preview's own current frame mode is handed back to it, so the frame is coloured anew
    // without switching between ambient and grey card.
    if (m_pImagePreview != nullptr) m_pImagePreview->updateFrameColor(m_pImagePreview->m_bAmbientFrame);
    applyEditorMenuStyle();
    if (auto* fusion = qobject_cast<HDROperatorDockWidget*>(m_pHDROperatorDock))
    {
        fusion->updateStyleSheet();
        fusion->applyStyle();
    }
    auto* presets = qobject_cast<HDRPresetsDockWidget*>(m_pPresetsDockWidget);
    // The two branches exclude each other: with the presets dock hidden the series image is shown
    // again, with it visible the active tile is clicked from code instead, provided
    // post-processing exists.
    if (presets != nullptr && !presets->isVisible()) showSeriesImage(false, true, false);
    if (presets != nullptr && presets->isVisible() && m_pPostProcessing != nullptr)
        if (HDRPresetGroupBox* tile = presets->activePresetBox())
        {
            tile->labelClicked();
            tile->setHighlighted(true);
            tile->repaint();
        }
    if (auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(m_pPostProcessingDockWidget))
    {
        dock->applyButtonStyles();
        if (dock->isVisible()) dock->repaint();
    }
    compareDockRefresh();
    // Has to run before setHtml() below, which takes the text from m_strStartPageHtml.
    updateStartPageHtml();
    if (m_pInfoDockWidgetStart != nullptr) m_pInfoDockWidgetStart->setHtml(m_strStartPageHtml);
    if (m_pImagePreview != nullptr && m_pExposureSeries != nullptr) m_pImagePreview->OnSwapImage(false);
}

// Sets every mark from m_style and not from the actions, which undoes the toggle a checkable entry
// makes by itself. Titles count from one, so code 2 reads "StyleSheet 3". A code that is neither 0
// to 6 nor custom leaves title and icon as they were and clears all marks.
void HDRMainWindow::updateStyleSheetMenu()
{
    const int code = m_style.iCode;
    static constexpr GUI::IconName icons[] = {"StyleSheet1", "StyleSheet2", "StyleSheet3", "StyleSheet4",
                                              "StyleSheet5", "StyleSheet6", "StyleSheet7"};
    if (styleMenu != nullptr)
    {
        if (code >= 0 && code <= 6)
        {
            styleMenu->setTitle(tr("Styles...") + " (" + tr("StyleSheet %1").arg(code + 1) + ")");
            styleMenu->setIcon(GUI::ThemeIcon(icons[code]));
        }
        else if (code == StyleCodes::STYLE_CODE_CUSTOM)
        {
            styleMenu->setTitle(tr("Styles...") + " (" + tr("StyleSheet free") + ")");
            styleMenu->setIcon(GUI::ThemeIcon("StyleSheetFree"));
        }
    }
    for (int i = 0; i < 7; ++i)
        if (styleSheetActs[i] != nullptr) styleSheetActs[i]->setChecked(code == i);
    if (styleSheetFreeAct != nullptr) styleSheetFreeAct->setChecked(code == StyleCodes::STYLE_CODE_CUSTOM);
    // styleSheetActClicked() has no call of its own for the font title, so a new font family
    // reaches the menu through this line.
    updateFontMenuTitle();
}

// An empty family gives the bare title; with the family Arial the untranslated title reads
// "Font... (Arial)".
void HDRMainWindow::updateFontMenuTitle()
{
    if (fontFamilyMenu == nullptr) return;
    const QString& family = m_style.strFontFamily;
    fontFamilyMenu->setTitle(family.isEmpty() ? tr("Font...") : tr("Font...") + " (" + family + ")");
}

// Steps run from 0 to 4. Outside that range the icon stays, since it would be read past the array,
// and no entry is checked.
void HDRMainWindow::updateFontSizeMenu()
{
    const int step = m_style.iFontSize;
    static constexpr GUI::IconName icons[] = {"FontSize1", "FontSize2", "FontSize3", "FontSize4", "FontSize5"};
    if (fontSizeMenu != nullptr && step >= 0 && step <= 4) fontSizeMenu->setIcon(GUI::ThemeIcon(icons[step]));
    for (int i = 0; i < 5; ++i)
        if (fontSizeActs[i] != nullptr) fontSizeActs[i]->setChecked(step == i);
}

// This menu has a sheet of its own with the colours already filled in, so it must be expanded and
// set again after each style change.
void HDRMainWindow::applyEditorMenuStyle()
{
    if (sendResultImageToMenu != nullptr)
        sendResultImageToMenu->setStyleSheet(ApplyStyleCodes(QString::fromLatin1(kEditorMenuSheet)));
}

void HDRMainWindow::updateStartPageHtml()
{
    // The picture is named by its full address, so the page does not depend on the current folder.
    const QString picture = QUrl::fromLocalFile(AppPaths::dataFolder() + "/images/nivorelback.png").toString();
    // The mask keeps the lower 24 bits, so a value of 0xFF5F5F67 is written as 5f5f67. The
    // picture's address is escaped because it stands inside a quoted HTML attribute, where a plain
    // & would start an entity.
    m_strStartPageHtml = "<html><body bgcolor=\"#" +
                         QString::number(MP_UI_GetViewBackgroundColor() & 0xFFFFFF, 16) +
                         "\"><center> <p><img src=\"" + picture.toHtmlEscaped() + "\" ></p></center>";
}

// Uses m_style as it is at the time of the call. The returned sheet does not follow later changes.
QString HDRMainWindow::ApplyStyleCodes(const QString& sheet, int fallback)
{
    return StyleCodes::Expand(sheet, m_style, fallback);
}

// Unlike ApplyStyleCodes(), this does not look at m_style; colours and rounding come from the
// caller alone.
QString HDRMainWindow::ApplyStyleColorCodes(const QString& sheet, int red, int green, int blue, bool rounded,
                                            int groups)
{
    return StyleCodes::ExpandColorCodes(sheet, red, green, blue, rounded, groups);
}

QString HDRMainWindow::HexColorString(int red, int green, int blue, float factor)
{
    return StyleCodes::HexColorString(red, green, blue, factor);
}

QString HDRMainWindow::RgbTripleString(int red, int green, int blue, float factor)
{
    return StyleCodes::RgbTripleString(red, green, blue, factor);
}

// arg() fills the lowest numbered mark first, so the width goes to %1 and the height to %2: 80 and
// 24 give "min-width:80px; min-height: 24px".
QString HDRMainWindow::questionBoxStyleSheet(int buttonWidth, int buttonHeight)
{
    return ApplyStyleCodes(QString::fromLatin1(kQuestionBoxStyle).arg(buttonWidth).arg(buttonHeight));
}

void HDRMainWindow::SetGreenButtonStyleSheet(QPushButton* button)
{
    if (button) button->setStyleSheet(ApplyStyleCodes(QString::fromLatin1(kGreenButtonSheet)));
}

void HDRMainWindow::SetRedButtonStyleSheet(QPushButton* button)
{
    if (!button) return;
    QString sheet = QString::fromLatin1(kGreenButtonSheet);
    // The greens are swapped before the style codes are expanded. Done afterwards, the replacement
    // could also hit a style colour that happens to have the same value. Hover, checked, pressed
    // and disabled keep the look of the green button.
    sheet.replace(QLatin1String("#6f8f6f"), QLatin1String("#8f6f6f"));
    sheet.replace(QLatin1String("#5f7f5f"), QLatin1String("#7f5f5f"));
    button->setStyleSheet(ApplyStyleCodes(sheet));
}

void HDRMainWindow::SetColorButtonStyleSheet(QPushButton* button, int checkedRed, int checkedGreen,
                                             int checkedBlue, int hoverRed, int hoverGreen, int hoverBlue,
                                             int hoverCheckedRed, int hoverCheckedGreen, int hoverCheckedBlue,
                                             int plainRed, int plainGreen, int plainBlue)
{
    if (!button) return;
    // The parameters start with the checked colour but the sheet starts with the plain one, hence
    // the different order here. The compiler cannot catch a mix-up, because all twelve are plain
    // integers.
    const QString sheet = QString::asprintf(kColorButtonSheet, plainRed, plainGreen, plainBlue, hoverRed,
                                            hoverGreen, hoverBlue, hoverCheckedRed, hoverCheckedGreen,
                                            hoverCheckedBlue, checkedRed, checkedGreen, checkedBlue);
    button->setStyleSheet(ApplyStyleCodes(sheet));
}

// This reader and the four below go to the user folder on each call and not to m_style, so a pick
// is compared with what is really stored.
int HDRMainWindow::StyleCodeFromFolderSettings() const
{
    return StyleCodes::ReadStyleCode(m_strUserFolder);
}

int HDRMainWindow::StyleColorFromFolderSettings() const
{
    return StyleCodes::ReadStyleColor(m_strUserFolder);
}

bool HDRMainWindow::StyleBorderFromFolderSettings() const
{
    return StyleCodes::ReadStyleBorder(m_strUserFolder);
}

int HDRMainWindow::StyleFontSizeFromFolderSettings() const
{
    return StyleCodes::ReadStyleFontSize(m_strUserFolder);
}

QString HDRMainWindow::StyleFontFamilyFromFolderSettings() const
{
    return StyleCodes::ReadStyleFontFamily(m_strUserFolder);
}

void HDRMainWindow::saveStyleSettings(int code, int color, bool border, int fontSize, const QString& family)
{
    // The values are matched to the fields by position, so this order must follow the declaration
    // of SStyleSettings.
    m_style = StyleCodes::SStyleSettings{code, color, border, fontSize, family};
    StyleCodes::WriteStyleSettings(m_strUserFolder, m_style);
}

// Set on the main window, the sheet also applies to its child widgets, which makes this the costly
// step of a restyle. If the built-in sheet cannot be opened, the window keeps the one it has.
void HDRMainWindow::setStyleSheetFromCSS()
{
    QFile file(QStringLiteral(":/styles/style_flat.css"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QTextStream stream(&file);
    const QString sheet = stream.readAll();
    file.close();
    // The sheet is set as expanded: a font family outside Latin-1 keeps its name.
    setStyleSheet(ApplyStyleCodes(sheet));
}
