// Every text the main window, its docks and the windows a user opens show fits its control
// and lies clear of the other texts, in every language the program ships, at the default
// font and at 125 %. The 125 % is a larger application font (the font in points times 1.25),
// which is what a desktop's text scaling does: sizes a style sheet gives in pixels stay.
// (A uniform scale factor such as QT_SCALE_FACTOR grows every layout with its texts and
// would show nothing.)
#include "AppTestSupport.h"
#include "WindowTourSupport.h"

#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "display/HDRHistogramDockWidget.h"
#include "display/HDRImagePreview.h"
#include "gui/GUI_ListWidgets.h"
#include "gui/HDRCollapsible.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "tools/painter/SePaWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QThread>
#include <QToolButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include <tuple>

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

int fitTextWidth(const QFontMetrics& metrics, const QString& text)
{
    int width = 0;
    for (const QString& line : text.split('\n'))
        width = std::max(width, metrics.horizontalAdvance(QString(line).remove('&')));
    return width;
}

// The rows of an item view that show a text: where a text is wider than its cell, or a row
// lower than its font. A row that elides its text on purpose carries the whole text as its
// tool tip.
QStringList cutItemTexts(const QAbstractItemView* view)
{
    QStringList cut;
    const QAbstractItemModel* model = view->model();
    if (model == nullptr) return cut;
    const QRect viewport = view->viewport()->rect();
    const QFontMetrics metrics(view->font());
    std::function<void(const QModelIndex&)> rows = [&](const QModelIndex& parent)
    {
        for (int r = 0; r < model->rowCount(parent); ++r)
            for (int c = 0; c < model->columnCount(parent); ++c)
            {
                const QModelIndex index = model->index(r, c, parent);
                if (c == 0 && model->hasChildren(index)) rows(index);
                const QRect cell = view->visualRect(index);
                if (!cell.isValid() || !viewport.intersects(cell)) continue;
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.trimmed().isEmpty()) continue;
                if (index.data(Qt::ToolTipRole).toString().contains(text)) continue;
                QStyleOptionViewItem option;
                option.initFrom(view);
                option.rect = cell;
                option.text = text;
                option.features = QStyleOptionViewItem::HasDisplay;
                if (!index.data(Qt::DecorationRole).isNull())
                {
                    option.features |= QStyleOptionViewItem::HasDecoration;
                    option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
                }
                if (index.flags() & Qt::ItemIsUserCheckable)
                    option.features |= QStyleOptionViewItem::HasCheckIndicator;
                const QRect room = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
                const QFontMetrics itemMetrics(index.data(Qt::FontRole).isValid()
                                                   ? index.data(Qt::FontRole).value<QFont>()
                                                   : view->font());
                // The style leaves a margin of its own on each side of the text.
                const int margin =
                    view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, view) + 1;
                if (fitTextWidth(itemMetrics, text) > room.width() - 2 * margin)
                    cut << QString("row \"%1\" (%2 px of %3)")
                               .arg(text)
                               .arg(room.width())
                               .arg(fitTextWidth(itemMetrics, text) + 2 * margin);
                else if (itemMetrics.height() > cell.height())
                    cut << QString("row \"%1\" (height %2 of %3)")
                               .arg(text)
                               .arg(cell.height())
                               .arg(itemMetrics.height());
            }
    };
    rows(view->rootIndex());
    return cut;
}

// A spin box's value as it shows it: without the group separator unless it shows one.
QString fitSpinValueText(const QAbstractSpinBox* spin, QString value)
{
    if (!spin->isGroupSeparatorShown()) value.remove(spin->locale().groupSeparator());
    return value;
}

// Where a shown text is wider than the room its control gives it.
QString cutText(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
    {
        const QString text = label->text();
        if (text.isEmpty() || label->wordWrap() || Qt::mightBeRichText(text)) return {};
        const int room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
        if (fitTextWidth(label->fontMetrics(), text) > room) return text;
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
        // Any entry the user may choose is shown in the box afterwards.
        for (int i = 0; i < combo->count(); ++i)
        {
            const QString item = combo->itemText(i);
            const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
            if (fitTextWidth(combo->fontMetrics(), item) + icon > room) return item;
        }
        return {};
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
    {
        // The widest text the box can show: its prefix and suffix around the widest value of
        // its range, or its special text.
        QStringList shown;
        if (const auto* integer = qobject_cast<const QSpinBox*>(w))
            for (const int value : {integer->minimum(), integer->maximum()})
                shown << integer->prefix() + fitSpinValueText(spin, integer->locale().toString(value)) +
                             integer->suffix();
        else if (const auto* real = qobject_cast<const QDoubleSpinBox*>(w))
            for (const double value : {real->minimum(), real->maximum()})
                shown << real->prefix() +
                             fitSpinValueText(spin, real->locale().toString(value, 'f', real->decimals())) +
                             real->suffix();
        else
            shown << spin->text();
        if (!spin->specialValueText().isEmpty()) shown << spin->specialValueText();
        const auto* edit = spin->findChild<const QLineEdit*>();
        if (edit == nullptr) return {};
        // The line edit keeps a margin of two pixels on each side of its text, and a pixel
        // for the cursor.
        const QMargins margins = edit->textMargins();
        const int room = edit->contentsRect().width() - margins.left() - margins.right() - 4 - 1;
        for (const QString& text : shown)
            if (fitTextWidth(edit->fontMetrics(), text) > room)
                return QString("%1 (%2 px of %3)")
                    .arg(text)
                    .arg(room)
                    .arg(fitTextWidth(edit->fontMetrics(), text));
        if (edit->fontMetrics().height() > edit->contentsRect().height()) return shown.value(0) + " (height)";
        return {};
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(w))
    {
        if (fitTextWidth(box->fontMetrics(), box->title()) > box->width()) return box->title();
        return {};
    }
    if (const auto* bar = qobject_cast<const QTabBar*>(w))
    {
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i) &&
                fitTextWidth(bar->fontMetrics(), bar->tabText(i)) + (bar->tabIcon(i).isNull() ? 0 : 20) >
                    bar->tabRect(i).width())
                return bar->tabText(i) + " (tab)";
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
        if (fitTextWidth(button->fontMetrics(), button->text()) + icon > room) return button->text();
        if (button->fontMetrics().height() > button->height()) return button->text() + " (height)";
    }
    if (const auto* tool = qobject_cast<const QToolButton*>(w))
    {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly || tool->text().trimmed().isEmpty()) return {};
        const int icon =
            tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon ? tool->iconSize().width() + 4 : 0;
        if (fitTextWidth(tool->fontMetrics(), tool->text()) + icon > tool->width()) return tool->text();
    }
    return {};
}

// The rectangle, in the window's coordinates, that a label's or a button's text covers.
QRect fitTextArea(const QWidget* w, const QWidget* top)
{
    QString text;
    QRect area;
    if (const auto* label = qobject_cast<const QLabel*>(w))
    {
        text = label->text();
        if (text.isEmpty() || Qt::mightBeRichText(text) || label->wordWrap()) return {};
        area = label->style()->itemTextRect(label->fontMetrics(), label->contentsRect(),
                                            int(label->alignment()), true, text);
    }
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
    {
        if (button->text().trimmed().isEmpty()) return {};
        area = button->rect();
    }
    else
        return {};
    return QRect(w->mapTo(top, area.topLeft()), area.size());
}

bool fitShownIn(const QWidget* w, const QWidget* top)
{
    if (!w->isVisible() || w->window() != top) return false;
    // Hidden behind a scroll area's edge or a collapsed parent counts as not shown.
    return !w->visibleRegion().isEmpty();
}

// Where a control with a text sticks out sideways past the edge of a parent that clips it
// (a dock narrower than its row of buttons): the part past the edge is never seen. Inside
// a scroll area that scrolls sideways the user reaches it.
bool fitCutByParent(const QWidget* w)
{
    if (fitTextArea(w, w->window()).isEmpty() && qobject_cast<const QComboBox*>(w) == nullptr &&
        qobject_cast<const QAbstractSpinBox*>(w) == nullptr)
        return false;
    QRect shown = w->rect();
    for (const QWidget* child = w; child->parentWidget() != nullptr && !child->isWindow();
         child = child->parentWidget())
    {
        const QWidget* parent = child->parentWidget();
        if (const auto* scroll = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()))
            if (parent == scroll->viewport() && scroll->horizontalScrollBar()->isVisible()) return false;
        shown = shown.intersected(QRect(w->mapFrom(parent, QPoint(0, 0)), parent->size()));
    }
    return shown.width() < w->width() - 1;
}

QStringList cutTexts(const QWidget* top)
{
    QStringList cut;
    QList<const QWidget*> texts;
    for (const QWidget* w : top->findChildren<QWidget*>())
    {
        if (!fitShownIn(w, top)) continue;
        const QString text = cutText(w);
        if (!text.isEmpty())
            cut << QString("%1 \"%2\" (%3 px wide)").arg(w->metaObject()->className(), text).arg(w->width());
        else if (fitCutByParent(w))
            cut << QString("%1 \"%2\" (past its parent's edge)")
                       .arg(w->metaObject()->className(), w->property("text").toString());
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w))
            for (const QString& row : cutItemTexts(view))
                cut << QString("%1 %2").arg(w->metaObject()->className(), row);
        if (!fitTextArea(w, top).isEmpty()) texts << w;
    }
    // Texts that run into each other: two texts of which neither holds the other.
    for (int i = 0; i < texts.size(); ++i)
        for (int j = i + 1; j < texts.size(); ++j)
        {
            const QWidget* a = texts[i];
            const QWidget* b = texts[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            const QRect overlap = fitTextArea(a, top).intersected(fitTextArea(b, top));
            if (overlap.width() > 1 && overlap.height() > 1)
                cut << QString("\"%1\" overlaps \"%2\"")
                           .arg(a->property("text").toString(), b->property("text").toString());
        }
    return cut;
}

// Every page of the window's tab widgets and stacks of pages in turn, with the window's cut
// texts of each.
QStringList cutTextsOnEveryPage(QWidget* top)
{
    QStringList cut = cutTexts(top);
    for (QTabWidget* tabs : top->findChildren<QTabWidget*>())
    {
        if (!fitShownIn(tabs, top)) continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i)
        {
            if (i == current || !tabs->isTabEnabled(i)) continue;
            tabs->setCurrentIndex(i);
            textFitSettle();
            for (const QString& text : cutTexts(top))
                if (!cut.contains(text)) cut << text;
        }
        tabs->setCurrentIndex(current);
    }
    return cut;
}

using STextFitCase = std::tuple<const char*, double>;
} // namespace

class TextFit : public ::testing::TestWithParam<STextFitCase>
{
protected:
    const char* language() const { return std::get<0>(GetParam()); }
    double fontScale() const { return std::get<1>(GetParam()); }
};

TEST_P(TextFit, NoTextIsCut)
{
    WindowTour::CLanguage translation(language());
    ASSERT_TRUE(translation.loaded());
    WindowTour::CFontScale font(fontScale());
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
            for (QPushButton* button : {dock->exportLRButton(), dock->exportPSButton(),
                                        dock->exportPSEButton(), dock->exportCancelButton()})
            {
                if (!button->isVisible()) continue;
                ++shown;
                EXPECT_EQ(cutText(button).toStdString(), "") << application;
                const QRect inBar(button->mapTo(titleBar, QPoint(0, 0)), button->size());
                EXPECT_TRUE(titleBar->rect().contains(inBar))
                    << application << " \"" << button->text().toStdString() << "\" at " << inBar.x() << ", "
                    << inBar.y() << " " << inBar.width() << " x " << inBar.height() << " in "
                    << titleBar->width() << " x " << titleBar->height();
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
}

// With a photograph in expert mode: the expert panel with three operators stacked, whose rows
// show their names; the selective painter the dock opens; and every window a menu command
// opens (kMenuWindows), each page of its tabs.
TEST_P(TextFit, ExpertPanelPainterAndEveryMenuWindow)
{
    WindowTour::CLanguage translation(language());
    ASSERT_TRUE(translation.loaded());
    WindowTour::CFontScale font(fontScale());
    WindowTour::CPhotoWindow photo(WindowTour::ETilePreviews::Held);
    HDRMainWindow& window = photo.window();
    HDRPostProcessingDockWidget* dock = photo.dock();
    ASSERT_NE(g_pExposureSeries, nullptr);
    ASSERT_TRUE(dock->isExpertMode());
    ASSERT_EQ(dock->chosenList()->count(), 3);
    for (HDRCollapsible* section : {dock->tonemappingSection(), dock->postProcessSection()})
        if (!section->isExpanded()) section->collapseClicked();
    textFitSettle();

    // The stacked rows carry the operators' names in the user's language and show them.
    QListWidget* stacked = dock->chosenList();
    for (int row = 0; row < stacked->count(); ++row)
    {
        const QListWidgetItem* item = stacked->item(row);
        const int c =
            dock->rowOfOperator(unsigned(dock->currentPostProcessing()->m_vecOperators[row].iKernelId));
        ASSERT_GE(c, 0);
        EXPECT_EQ(item->text(), dock->catalogue().entry(c).record.strName) << "row " << row;
        const QRect cell = stacked->visualItemRect(item);
        EXPECT_TRUE(stacked->viewport()->rect().contains(cell))
            << "row " << row << " lies outside the list: " << cell.y() << "+" << cell.height() << " of "
            << stacked->viewport()->height() << " icon " << stacked->iconSize().height();
    }
    EXPECT_EQ(cutTexts(&window).join('\n').toStdString(), "") << "main window";

    // The selective painter, opened from the dock's section.
    {
        QWidget* painter = window.m_pSelectivePainter;
        ASSERT_NE(painter, nullptr);
        QStringList cut;
        bool shown = false;
        test_support::CModalWatchdog watchdog(120);
        test_support::WhenReady([painter] { return painter->isVisible(); },
                                [&]
                                {
                                    shown = true;
                                    WindowTour::ShowAtItsSize(painter);
                                    WindowTour::Settle();
                                    cut = cutTextsOnEveryPage(painter);
                                    WindowTour::CloseWithoutChange(painter);
                                });
        dock->selectivePainterOpenButton()->click();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(watchdog.Fired());
        EXPECT_EQ(cut.join('\n').toStdString(), "") << "selective painter";
    }

    WindowTour::VisitMenuWindows(window,
                                 [](const QString& name, QWidget* shown)
                                 {
                                     EXPECT_EQ(cutTextsOnEveryPage(shown).join('\n').toStdString(), "")
                                         << name.toStdString() << " (" << shown->metaObject()->className()
                                         << ")";
                                 });
}

std::string TextFitCaseName(const ::testing::TestParamInfo<STextFitCase>& info)
{
    return std::string(std::get<0>(info.param)) + (std::get<1>(info.param) == 1.0 ? "" : "_125");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFit,
                         ::testing::Combine(::testing::Values("de_DE", "en_GB", "en_US", "fr_FR"),
                                            ::testing::Values(1.0)),
                         TextFitCaseName);
INSTANTIATE_TEST_SUITE_P(EveryLanguageAt125, TextFit,
                         ::testing::Combine(::testing::Values("de_DE", "en_GB", "en_US", "fr_FR"),
                                            ::testing::Values(1.25)),
                         TextFitCaseName);
