#pragma once
// The strip of thumbnails beside the image view of the RAW adjustment window: one entry
// per usable exposure, each developed with the current values; clicking one chooses the
// exposure the image view develops.

#include "gui/GUI_Widgets.h"
#include "raw/RawModuleImage.h"

#include <QGroupBox>
#include <QVarLengthArray>

class CRawModule;
class CRawModuleExposure;
class QLabel;
class QVBoxLayout;

class CRawModuleExposureLabel : public CRawModuleLabel
{
    Q_OBJECT
public:
    explicit CRawModuleExposureLabel(CRawModuleExposure* entry);
    Helper::CRGB48Buffer& GetCalcBuffer() override;
    void OnResultShown(const SRawModuleBuffer&) override {}
    void Update(bool bCalculate, const SRawModuleData& data);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    CRawModuleExposure* m_pEntry;
};

class CRawModuleExposure : public QGroupBox
{
    Q_OBJECT
public:
    explicit CRawModuleExposure(QWidget* strip);
    void UpdateTitle();

    bool m_bSelected = false;
    bool m_bMaster = false;
    int m_iIndex = -1;
    CRawModuleExposureLabel* m_pLabel;
    QLabel* m_pMasterLabel;

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

class CRawModuleExposureSeries : public GUI::CScrollArea
{
    Q_OBJECT
public:
    explicit CRawModuleExposureSeries(CRawModule* parent);
    ~CRawModuleExposureSeries() override;

    void Rebuild();
    void RemoveEntries();
    int GetSelectedEntry() const;
    // The exposure of the entry at that position; -1 outside the strip.
    int EntryExposure(int entry) const;
    void UpdateThumbnails(bool bCalculate, const SRawModuleData& data);
    int EntryCount() const { return int(m_vecEntries.size()); }
    CRawModuleExposure* Entry(int i) const { return m_vecEntries[i]; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnExposureClicked(int position);
    void OnSliderValueChanged(int);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QVBoxLayout* m_pLayout;
    QVarLengthArray<CRawModuleExposure*, 256> m_vecEntries;
};

// The middle-elided form of a name that fits n characters: the first n / 2, "...", the
// last n - n / 2; the longest that fits the width in the font (empty when none does).
QString RawModuleElideMiddle(const QString& name, const QFontMetrics& metrics, int width);
