#pragma once
// The widgets of one operator's parameter page, by kind: the post-processing dock builds
// one page per catalogue operator and finds a page widget's parameter row through these
// lists (row order: sliders, positions, lines, splines, colours, combos, geometries).

#include "model/OperatorRecords.h"

#include <QList>

class HDRPositionPicker;
class QObject;
class QWidget;
struct SCatalogueEntry;

// The property of a texture button that holds its slider.
inline constexpr char kTextureSliderProperty[] = "textureSlider";

struct OperatorWidgetGroup
{
    enum EList
    {
        eCombo,    // layer-mode combo boxes (GUI::CComboBox), one per combo
        eOpacity,  // opacity spin boxes (GUI::CDoubleSpinBox), same index as eCombo
        eSlider,   // HDRSlider, one per slider
        eTexture,  // texture buttons, one per slider with a texture
        ePosition, // HDRPositionPicker in position mode
        eLine,     // line pickers
        eColour,   // colour pickers
        eSpline,   // spline pickers
        eGeometry, // geometry pickers
        eGeoEdit,  // geometry buttons (null where the geometry is hidden)
        eGeoCopy,
        eGeoPaste,
        eGeoClear,
        eGeoPreset,
        eListCount
    };
    QList<QWidget*> lists[eListCount];

    int count(EList list) const { return int(lists[list].size()); }
    // The widget at index k of a list, null when the list is shorter.
    template <class T> T* at(EList list, int k) const
    {
        return k >= 0 && k < lists[list].size() ? static_cast<T*>(lists[list][k]) : nullptr;
    }
    // The list and index of a page widget; false when it is none of the group's.
    bool find(const QObject* widget, EList& list, int& index) const;
    // The picker list of a parameter kind (ePOS, eLINE, eSPLINE, eCOLOR, eGEO); eListCount
    // for the other kinds.
    static EList pickerListOf(std::int32_t kind);
    // The parameter row of entry k of a list (the kind order above); -1 for a button list.
    int parameterRow(EList list, int k) const;
    // Fits the group's picture pickers (positions, lines, splines, geometries) to the
    // current object's image.
    void updateImageRanges() const;
};

// Shows a parameter's values of a kind (ePOS, eLINE, eSPLINE, eCOLOR, eGEO) in its picker
// without signals, redraws it and, for a curve, selects the matching preset. Nothing for null.
void showPickerValues(HDRPositionPicker* picker, std::int32_t kind, const float* values);
