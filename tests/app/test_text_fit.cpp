// Every text the main window, its docks and the options window show fits its control, in
// every language the program ships.
#include "AppTestSupport.h"

#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "display/HDRHistogramDockWidget.h"
#include "display/HDRImagePreview.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QThread>
#include <QTranslator>
#include <gtest/gtest.h>

namespace
{
void textFitSettle()
{
    for (int i = 0; i < 5; ++i)
    {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

int textWidth(const QFontMetrics& metrics, const QString& text)
{
    int width = 0;
    for (const QString& line : text.split('\n'))
        width = std::max(width, metrics.horizontalAdvance(QString(line).remove('&')));
    return width;
}

// Where a shown text is wider than the room its control gives it.
QString cutText(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
    {
        const QString text = label->text();
        if (text.isEmpty() || label->wordWrap() || Qt::mightBeRichText(text)) return {};
        const int room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
        if (textWidth(label->fontMetrics(), text) > room) return text;
        if (label->fontMetrics().height() > label->contentsRect().height()) return text + " (height)";
        return {};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
    {
        if (combo->isEditable() || combo->currentText().isEmpty()) return {};
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        const int room =
            combo->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                .width();
        if (textWidth(combo->fontMetrics(), combo->currentText()) > room) return combo->currentText();
        return {};
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(w))
    {
        if (textWidth(box->fontMetrics(), box->title()) > box->width()) return box->title();
        return {};
    }
    if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QCheckBox*>(w) ||
        qobject_cast<const QRadioButton*>(w))
    {
        const auto* button = static_cast<const QAbstractButton*>(w);
        if (button->text().trimmed().isEmpty()) return {};
        // The room the style leaves for icon and text inside indicator, padding and border.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QStyle::SubElement contents = qobject_cast<const QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                                            : qobject_cast<const QRadioButton*>(w)
                                                ? QStyle::SE_RadioButtonContents
                                                : QStyle::SE_PushButtonContents;
        const int room = button->style()->subElementRect(contents, &option, button).width();
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        if (textWidth(button->fontMetrics(), button->text()) + icon > room) return button->text();
    }
    return {};
}

QStringList cutTexts(const QWidget* top)
{
    QStringList cut;
    for (const QWidget* w : top->findChildren<QWidget*>())
    {
        if (!w->isVisible() || w->window() != top) continue;
        const QString text = cutText(w);
        if (!text.isEmpty())
            cut << QString("%1 \"%2\" (%3 px wide)").arg(w->metaObject()->className(), text).arg(w->width());
    }
    return cut;
}
} // namespace

class TextFit : public ::testing::TestWithParam<const char*>
{
};

TEST_P(TextFit, NoTextIsCut)
{
    const QString folder = QCoreApplication::applicationDirPath() + "/translations/";
    QTranslator translator;
    ASSERT_TRUE(translator.load(folder + "brimvale_" + GetParam() + ".qm"));
    QCoreApplication::installTranslator(&translator);
    {
        HDRMainWindow window(0, QString(), QString());
        window.resize(1600, 1000);
        window.show();
        // The denoise panel with every section open, the histogram and the colour values
        // of the status line as wide as they get.
        HDRPostProcessingDockWidget* dock = g_pPostProcessingDock;
        ASSERT_NE(dock, nullptr);
        dock->setVisible(true);
        for (QPushButton* plus : {dock->deNoiseAnalyticPlusButton(), dock->deNoiseShowPlusButton()})
            if (!plus->isChecked()) plus->click();
        window.m_pHistogramDock->setVisible(true);
        window.m_pPresetsDockWidget->setVisible(true);
        HDRImagePreview* preview = window.m_pImagePreview;
        for (QLabel* value : {preview->m_pRedLabel, preview->m_pGreenLabel, preview->m_pBlueLabel})
            value->setText(QStringLiteral("255"));
        preview->m_pPositionCaptionLabel->setText(QCoreApplication::translate("HDRImagePreview", "Position"));
        textFitSettle();
        ASSERT_TRUE(dock->deNoiseAnalyticPlusButton()->isVisible());
        ASSERT_TRUE(window.m_pHistogramDock->m_pLuminanceBox->isVisible());
        EXPECT_EQ(cutTexts(&window).join('\n').toStdString(), "");
        if (window.m_pHistogramDock->isFloating())
        {
            EXPECT_EQ(cutTexts(window.m_pHistogramDock).join('\n').toStdString(), "");
        }

        // A host's buttons in the dock's title bar, as each host's filter shows them: every
        // button holds its text and lies whole inside the title bar.
        QWidget* titleBar = dock->titleBarWidget();
        ASSERT_NE(titleBar, nullptr);
        for (const char* application : {"Lightroom", "Photoshop", "Photoshop Elements"})
        {
            dock->setImportApplication(QString::fromLatin1(application), QStringLiteral("FILTER"));
            textFitSettle();
            int shown = 0;
            for (QPushButton* button : {dock->exportLRButton(), dock->exportPSButton(), dock->exportPSEButton(),
                                        dock->exportCancelButton()})
            {
                if (!button->isVisible()) continue;
                ++shown;
                EXPECT_EQ(cutText(button).toStdString(), "") << application;
                const QRect inBar(button->mapTo(titleBar, QPoint(0, 0)), button->size());
                EXPECT_TRUE(titleBar->rect().contains(inBar))
                    << application << " \"" << button->text().toStdString() << "\" at " << inBar.x() << ", "
                    << inBar.y() << " " << inBar.width() << " x " << inBar.height() << " in " << titleBar->width()
                    << " x " << titleBar->height();
            }
            EXPECT_EQ(shown, 2) << application;
            const auto* title = titleBar->findChild<QLabel*>(QStringLiteral("dockTitle"));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(cutText(title).toStdString(), "") << application;
        }
        dock->setImportApplication(QString(), QString());

        HDROptionsWindow* options = g_pOptionsWindow;
        ASSERT_NE(options, nullptr);
        options->show();
        for (int i = 0; i < options->m_pTabWidget->count(); ++i)
        {
            options->m_pTabWidget->setCurrentIndex(i);
            textFitSettle();
            EXPECT_EQ(cutTexts(options).join('\n').toStdString(), "") << "options page " << i;
        }
        options->hide();
    }
    QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFit, ::testing::Values("de_DE", "en_GB", "en_US", "fr_FR"));
