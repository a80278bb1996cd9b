#pragma once
// The two collapsible boxes of the RAW adjustment window's right column: the options of
// the preview (zoom and display brightness) and the histogram of the shown buffer with
// the colour under the pointer.

#include "gui/HDRCollapsible.h"
#include "model/HelperBuffers.h"

#include <QColor>
#include <QLabel>

class CRawModule;
struct SRawModuleBuffer;
namespace GUI
{
class CSlider;
class CColorElement;
} // namespace GUI

class CRawModuleOptionsAera : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleOptionsAera(CRawModule* parent);
    void UpdateFromImage();

    GUI::CSlider* m_pZoomSlider;
    GUI::CSlider* m_pBrightnessSlider;

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnZoom();
    void OnBrightness();
};

class CRawModuleHistogramm : public QLabel
{
    Q_OBJECT
public:
    CRawModuleHistogramm(QSize size, QWidget* parent);
    void Clear();
    void SetImage(const SRawModuleBuffer& buffer);

private:
    void ShowBuffer();
    int m_iWidth;
    int m_iHeight;
    Helper::CARGB32Buffer m_Buffer;
};

class CRawModuleHistogrammAera : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleHistogrammAera(CRawModule* parent);
    ~CRawModuleHistogrammAera() override;
    void ClearHistogram() { m_pHistogramm->Clear(); }
    void SetImage(const SRawModuleBuffer& buffer) { m_pHistogramm->SetImage(buffer); }

    CRawModuleHistogramm* m_pHistogramm;
    GUI::CColorElement* m_pRgbElement;
    GUI::CColorElement* m_pHslElement;
    QLabel* m_pColorLabel;
    QPixmap* m_pColorPixmap;
    QColor m_Color;

public slots:
    void OnSetMouseColor(bool bVisible, QColor color);
};
