#pragma once
// What each control of the RAW adjustment shows: one descriptor per control (98 sliders,
// 3 spin boxes, 2 check boxes), with item key, value, displayed range and neutral value,
// texts, unit, groove colours, tool-tip key and the smallest image that offers it. The
// default adjustment follows from the neutral values.

#include "model/RawModuleData.h"

#include <QObject>
#include <QString>
#include <QVarLengthArray>

struct SRawModuleValueDescBase
{
    virtual ~SRawModuleValueDescBase() = default;
    virtual void Activate() const {}
    int iItem = -1;
    int iMinImageSize = -1; // shorter side in pixels; 0 or less: always offered
};

template <typename E>
struct SRawModuleValueDesc : SRawModuleValueDescBase
{
    void Activate() const override;
    int eValue = -1;
};

template <>
inline void SRawModuleValueDesc<SRawModuleData::EValueFloat>::Activate() const
{
    if (eValue >= 0) RawModuleAppendUnique(g_vecActiveFloatValues, eValue);
}
template <>
inline void SRawModuleValueDesc<SRawModuleData::EValueBool>::Activate() const
{
    if (eValue >= 0) RawModuleAppendUnique(g_vecActiveBoolValues, eValue);
}

struct SRawModuleValueFloatDesc : SRawModuleValueDesc<SRawModuleData::EValueFloat>
{
    int iMin = 0;
    int iMax = 0;
    int iDefault = 0;
    // (value - iMin) / (iMax - iMin) clamped to 0..1; 0 for an empty range.
    float Fraction(int value) const;
};

struct SRawModuleSliderDesc : SRawModuleValueFloatDesc
{
    QString strGradient;
    QString strTitle;
    QString strLeft;
    QString strRight;
    QString strUnit;
    QString strToolTip;
};

struct SRawModuleSpinBoxDesc : SRawModuleValueFloatDesc
{
    QString strStyleSheet;
    QString strToolTip;
};

struct SRawModuleValueBoolDesc : SRawModuleValueDesc<SRawModuleData::EValueBool>
{
    bool bDefault = false;
};

struct SRawModuleCheckBoxDesc : SRawModuleValueBoolDesc
{
    QString strText;
    QString strToolTip;
};

struct SRawModuleHeadlineDesc : SRawModuleValueDescBase
{
    SRawModuleHeadlineDesc() { iItem = 108; }
    QString strText;
};

struct SRawModuleSeperatorDesc : SRawModuleValueDescBase
{
    SRawModuleSeperatorDesc() { iItem = 107; }
    int iHeight = 0;
    bool bLine = false;
};

struct SRawModuleCustomControlDesc : SRawModuleValueDescBase
{
};

// Offered for an image whose shorter side is at least the descriptor's minimum (no image:
// only descriptors without a minimum).
bool RawModuleDescOffered(const SRawModuleValueDescBase& desc, int imageWidth, int imageHeight);

template <typename T>
class CRawModuleDescContainer : public QObject
{
public:
    explicit CRawModuleDescContainer(QObject* parent = nullptr) : QObject(parent) {}
    void Add(const T& desc) { m_Descs.append(desc); }
    int Count() const { return int(m_Descs.size()); }
    // The empty default descriptor (item -1) outside 0..Count()-1.
    const T& Get(int index) const { return index >= 0 && index < Count() ? m_Descs[index] : m_Empty; }
    // The first descriptor of that item key, null when there is none.
    const T* Find(int item) const
    {
        for (const T& desc : m_Descs)
            if (desc.iItem == item) return &desc;
        return nullptr;
    }

private:
    T m_Empty;
    QVarLengthArray<T, 256> m_Descs;
};

class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc>
{
    Q_OBJECT
public:
    explicit CRawModuleSliderDescContainer(QObject* parent = nullptr);
};

class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc>
{
    Q_OBJECT
public:
    explicit CRawModuleSpinBoxDescContainer(QObject* parent = nullptr);
};

class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc>
{
    Q_OBJECT
public:
    explicit CRawModuleCheckBoxDescContainer(QObject* parent = nullptr);
};

class CRawModuleValueContainer : public QObject
{
public:
    explicit CRawModuleValueContainer(QObject* parent = nullptr);
    ~CRawModuleValueContainer() override;

    const CRawModuleSliderDescContainer& Sliders() const { return *m_pSliders; }
    const CRawModuleSpinBoxDescContainer& SpinBoxes() const { return *m_pSpinBoxes; }
    const CRawModuleCheckBoxDescContainer& CheckBoxes() const { return *m_pCheckBoxes; }

    // The default adjustment: every value at the fraction of its neutral number, every
    // switch at its default.
    SRawModuleData DefaultSet() const;

private:
    CRawModuleSliderDescContainer* m_pSliders;
    CRawModuleSpinBoxDescContainer* m_pSpinBoxes;
    CRawModuleCheckBoxDescContainer* m_pCheckBoxes;
};
