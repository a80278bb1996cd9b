// The main window's style sheets and style codes.
#include "app/HDRMainWindow.h"

#include <QFile>
#include <QPushButton>
#include <QTextStream>

namespace
{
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
} // namespace

QString HDRMainWindow::ApplyStyleCodes(const QString& sheet, int fallback)
{
    return StyleCodes::Expand(sheet, m_style, fallback);
}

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

void HDRMainWindow::SetGreenButtonStyleSheet(QPushButton* button)
{
    if (button) button->setStyleSheet(ApplyStyleCodes(QString::fromLatin1(kGreenButtonSheet)));
}

void HDRMainWindow::SetRedButtonStyleSheet(QPushButton* button)
{
    if (!button) return;
    QString sheet = QString::fromLatin1(kGreenButtonSheet);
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
    const QString sheet = QString::asprintf(kColorButtonSheet, plainRed, plainGreen, plainBlue, hoverRed,
                                            hoverGreen, hoverBlue, hoverCheckedRed, hoverCheckedGreen,
                                            hoverCheckedBlue, checkedRed, checkedGreen, checkedBlue);
    button->setStyleSheet(ApplyStyleCodes(sheet));
}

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
    m_style = StyleCodes::SStyleSettings{code, color, border, fontSize, family};
    StyleCodes::WriteStyleSettings(m_strUserFolder, m_style);
}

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
