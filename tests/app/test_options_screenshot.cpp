// The options window as the user sees it: four tabs, the hidden rows stay hidden, the
// calculation page never shows. With NIVOREL_SCREENSHOT set to a file path ("x.png"),
// every tab is saved beside it ("x-0.png" ... "x-3.png") for a person to look at, and the
// calculation page on its own ("x-calc.png").

#include "OptionsTestSupport.h"

#include "gui/GUI_Inputs.h"
#include "gui/ThemeIcons.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>

using OptionsTest::OptionsFixture;

namespace
{
void settle()
{
    for (int i = 0; i < 10; ++i)
    {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

QString shotPath(const QString& base, const QString& part)
{
    const QFileInfo info(base);
    return info.path() + "/" + info.completeBaseName() + "-" + part + "." + info.suffix();
}
} // namespace

TEST_F(OptionsFixture, WindowShowsItsTabs)
{
    GUI::UseIconTheme();
    HDROptionsWindow* w = makeWindow();
    w->show();
    settle();
    const QString base = qEnvironmentVariable("NIVOREL_SCREENSHOT");

    for (int i = 0; i < w->m_pTabWidget->count(); ++i)
    {
        w->m_pTabWidget->setCurrentIndex(i);
        settle();
        QWidget* page = w->m_pTabWidget->currentWidget();
        EXPECT_TRUE(page->isVisible()) << i;
        EXPECT_GT(page->height(), 100) << i;
        if (!base.isEmpty())
        {
            EXPECT_TRUE(w->grab().save(shotPath(base, QString::number(i))));
        }
    }

    w->m_pTabWidget->setCurrentIndex(0);
    settle();
    EXPECT_TRUE(w->m_pPathLineEdit[0]->isVisible());
    EXPECT_FALSE(w->m_pPathLineEdit[1]->isVisible());
    EXPECT_FALSE(w->m_pGammaViewCheckBox->isVisible());
    EXPECT_FALSE(w->m_pPreviewSizeSpinBox->isVisible());
    EXPECT_TRUE(w->m_pOpenCLCheckBox->isVisible());
    EXPECT_TRUE(w->m_pUndoSafetySpinBox->isVisible());
    EXPECT_FALSE(w->m_pCalcPage->isVisible());
    w->m_pTabWidget->setCurrentIndex(3);
    settle();
    EXPECT_TRUE(w->m_pAutoSafeBoxCheckBox->isVisible());
    EXPECT_FALSE(w->m_pAutoFirstImageComboBox->isVisible());
    EXPECT_FALSE(w->m_pAutoUndoRAWCheckBox->isVisible());

    if (!base.isEmpty())
    {
        // The calculation page is never part of the window; shown alone for a look at it.
        QWidget* calc = w->m_pCalcPage;
        calc->setParent(nullptr);
        for (QGroupBox* group : calc->findChildren<QGroupBox*>())
            group->show();
        calc->show();
        settle();
        EXPECT_TRUE(calc->grab().save(shotPath(base, QStringLiteral("calc"))));
        calc->hide();
        calc->setParent(w);
    }
    w->hide();
}
