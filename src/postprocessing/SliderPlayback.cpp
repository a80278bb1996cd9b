// The post-processing dock's slider playback: offered in a slider's context menu, it
// moves the slider through its range while the pipeline recomputes the preview.

#include "postprocessing/SliderPlayback.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingDockHost.h"

#include "gui/GUI_Dialogs.h"
#include "gui/GUI_ListWidgets.h"
#include "gui/HDRSlider.h"

#include "engine/MP_Settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>

namespace
{
// The engine's sampling settings for the playback: a coarser loop step and a kernel shape
// of at least 3.5; put back when the playback ends.
class CPlaybackEngineSettings
{
public:
    // The current values are saved first. The multiplier is always set to 0.45, but the exponent
    // is raised to 3.5 only when it is lower.
    CPlaybackEngineSettings() : m_fMultiplier(MP_UI_GetLoopstepMultiplier()), m_fExponent(MP_UI_GetKernelExponent())
    {
        MP_UI_SetLoopstepMultiplier(0.45f);
        if (m_fExponent < 3.5f) MP_UI_SetKernelExponent(3.5f);
    }
    // The destructor restores the settings on every exit path; playSlider also calls restore()
    // early, at its last step, and a second restore writes the same values again.
    ~CPlaybackEngineSettings() { restore(); }
    void restore()
    {
        MP_UI_SetLoopstepMultiplier(m_fMultiplier);
        MP_UI_SetKernelExponent(m_fExponent);
    }

private:
    float m_fMultiplier;
    float m_fExponent;
};
} // namespace

void HDRPostProcessingDockWidget::sliderButtonPressed()
{
    // A texture button plays the slider of its index.
    const int c = rowOfListItem(m_pChosenList->currentRow());
    if (c < 0 || c >= m_vecWidgetGroups.size()) return;
    const OperatorWidgetGroup& g = pageWidgets(c);
    for (int i = 0; i < g.count(OperatorWidgetGroup::eTexture); ++i)
        if (g.at<QWidget>(OperatorWidgetGroup::eTexture, i) == sender()) playSlider(i);
}

void HDRPostProcessingDockWidget::showSliderMenu(HDRSlider* slider, const QPoint& at)
{
    QMenu menu(this);
    QAction* play = menu.addAction(tr("Echtzeit-Wiedergabe"));
    play->setToolTip(tr("Bewegt den Regler einmal durch seinen ganzen Bereich und zeigt das Ergebnis laufend "
                        "in der Vorschau; Esc hält an."));
    menu.setToolTipsVisible(true);
    const int c = rowOfListItem(m_pChosenList->currentRow());
    // k is -1 when there is no valid page or the slider is not on the current page, which disables
    // the action.
    const int k = c >= 0 && c < m_vecWidgetGroups.size()
                      ? int(pageWidgets(c).lists[OperatorWidgetGroup::eSlider].indexOf(slider))
                      : -1;
    play->setEnabled(k >= 0 && m_pCurrentPostProcessing != nullptr && MP_UI_GetSliderPressed() == 0);
    if (menu.exec(slider->mapToGlobal(at)) == play) playSlider(k);
}

void HDRPostProcessingDockWidget::playSlider(int k)
{
    // A non-zero slider-pressed flag means a playback or slider drag is already running; this
    // playback sets that flag itself further down.
    if (m_pCurrentPostProcessing == nullptr || MP_UI_GetSliderPressed() != 0) return;
    const int r = m_pChosenList->currentRow();
    const int c = rowOfListItem(r);
    if (c < 0 || c >= m_vecWidgetGroups.size()) return;
    // QPointer turns null if the slider is destroyed during processEvents, which the loop checks.
    QPointer<HDRSlider> slider = pageWidgets(c).at<HDRSlider>(OperatorWidgetGroup::eSlider, k);
    const int p = pageWidgets(c).parameterRow(OperatorWidgetGroup::eSlider, k);
    if (slider == nullptr || p < 0) return;

    IPostProcessingDockHost& host = PostProcessingDockHost();
    if (!host.isPreviewMode())
    {
        HDRMessageBox box(this, QMessageBox::Question, tr("Titel Echtzeit-Wiedergabe"),
                          tr("Message Echtzeit-Wiedergabe nur im Preview Mode"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        // Answering no to switching to preview mode cancels the playback.
        if (!box.isYesClicked()) return;
        host.switchToPreviewMode();
    }
    host.countUsage(QStringLiteral("m_iAnimModeUsed"));
    CPlaybackEngineSettings engine;
    host.noteResultChanged();
    QCoreApplication::processEvents();
    MP_UI_SetSliderPressed(1);
    MP_UI_SetEscapePressed(0);

    CPostProcessing* playing = m_pCurrentPostProcessing;
    // Each step moves the position 1/750 from the start, and SliderPlaybackValue maps it to the
    // slider's value.
    const float start = slider->relativeValue();
    float position = start;
    CSliderPlaybackBudget budget;
    for (int step = 0; step < CSliderPlaybackBudget::kSteps; ++step)
    {
        QCoreApplication::processEvents();
        // Escape, a cleared flag, or an operator that is no longer the one played ends it.
        QVector<SOperator>* stack = m_pCurrentPostProcessing == playing ? &playing->m_vecOperators : nullptr;
        const bool gone = slider == nullptr || stack == nullptr || m_pChosenList->currentRow() != r ||
                          r >= stack->size();
        const bool last = step == CSliderPlaybackBudget::kSteps - 1 || gone || MP_UI_GetEscapePressed() != 0 ||
                          MP_UI_GetSliderPressed() == 0;
        if (!last)
        {
            position += 1.0f / 750.0f;
            const QSignalBlocker quiet(slider.data());
            slider->setRelativeValue(SliderPlaybackValue(position));
        }
        else
        {
            engine.restore();
            MP_UI_SetSliderPressed(0);
            // The slider goes back to its start value unless Escape ended the playback.
            if (MP_UI_GetEscapePressed() == 0 && slider != nullptr)
            {
                const QSignalBlocker quiet(slider.data());
                slider->setRelativeValue(start);
            }
            QCoreApplication::processEvents();
            // Returns before stack, which may be null, is used.
            if (gone) return;
        }
        // The budget decides which steps recompute; on the others only the slider moves.
        if (!budget.due(last))
        {
            budget.skipped();
            continue;
        }
        QElapsedTimer timer;
        timer.start();
        SOperator& op = (*stack)[r];
        // The parameter is written only when p is within the operator's parameters, and only its
        // first value is set.
        if (p < op.parameters.size()) op.parameters[p].pfValues[0] = slider->relativeValue();
        // Only a checked operator triggers a recompute of the preview.
        if (m_pChosenList->item(r)->checkState() == Qt::Checked)
        {
            markCurrentChanged();
            emit updateCurrentPostProcessing();
        }
        const double fixed = CSliderPlaybackBudget::s_dFixedCostMs;
        // A non-negative fixed cost replaces the measured time, which is converted from
        // nanoseconds to milliseconds.
        budget.recomputed(fixed >= 0.0 ? fixed : double(timer.nsecsElapsed()) / 1.0e6);
        if (last) return;
    }
}
