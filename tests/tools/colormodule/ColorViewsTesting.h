#pragma once
// A stand-in for the colour-adjustment window as the module's views see it: a real data set
// over a post-processing image the test makes, the layer records in list order, the pick
// and open state of the layer list and the display controls' colours.

#include "engine/operators/colormodule/MP_ColorModule.h"
#include "tools/colormodule/ColorModuleData.h"
#include "tools/colormodule/ColorModuleHost.h"

#include <QColor>
#include <QList>
#include <QSize>

#include <cstdint>
#include <functional>

namespace cmviews_testing
{

// Fills the engine's colour grid once for the whole run, as engine start does.
inline void EnsureColorTables()
{
    static const bool filled = (MP_CM_InitHSVTable(), true);
    (void)filled;
}

// An engine picture whose pixel (x, y) is colour(x, y) as 16-bit RGB.
inline void FillPicture(Helper::CRGB48Buffer& picture, QSize size,
                        const std::function<QColor(int x, int y)>& colour)
{
    picture.Create(size, Helper::eCP_ON_CREATE);
    std::uint16_t* p = picture.GetData();
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x, p += 3)
        {
            const QColor c = colour(x, y);
            p[0] = std::uint16_t(c.red() * 257);
            p[1] = std::uint16_t(c.green() * 257);
            p[2] = std::uint16_t(c.blue() * 257);
        }
}

// The three stripes the tests pick from: red on the left, green in the middle, grey on the
// right (grey cannot be picked: it has no saturation).
inline QColor StripeColour(int x, int width)
{
    if (x < width / 3) return QColor(255, 0, 0);
    if (x < 2 * width / 3) return QColor(0, 200, 0);
    return QColor(128, 128, 128);
}

class CModuleHostStandIn : public ColorModule::IModuleHost
{
public:
    explicit CModuleHostStandIn(QSize size = QSize(200, 100))
    {
        EnsureColorTables();
        SetPicture(size, [size](int x, int) { return StripeColour(x, size.width()); });
    }

    void SetPicture(QSize size, const std::function<QColor(int x, int y)>& colour)
    {
        FillPicture(source, size, colour);
        data.FitImages(size);
        ++revision;
    }

    Helper::SImageView GetResultImage() override { return data.ResultView(); }
    Helper::SImageView GetMaskBaseImage() override { return data.MaskBaseView(); }
    Helper::SImageView GetPostProcessingImage() override
    {
        return Helper::SImageView(source.GetData(), source.GetSize());
    }
    bool CalcModuleImage(int iLayerCount, bool bMask) override
    {
        ++calculations;
        data.SetApplicationImage({GetPostProcessingImage(), revision});
        return data.CalcImage(data.PrepareBaseData(iLayerCount, bMask, layers));
    }
    int GetOpenLayer() const override { return open; }
    int GetSrcPickingLayer() const override { return srcPicking; }
    int GetDstPickingLayer() const override { return dstPicking; }
    ColorModule::SLayerData GetLayerRecord(int iIdx) const override
    {
        return iIdx >= 0 && iIdx < layers.size() ? layers[iIdx] : ColorModule::SLayerData();
    }
    QColor GetMMColor() const override { return mm; }
    QColor GetPMColor() const override { return pm; }
    bool IsRealtimeUpdate() const override { return realtime; }

    Helper::CRGB48Buffer source;
    std::uint64_t revision = 1;
    ColorModule::SData data;
    QList<ColorModule::SLayerData> layers;
    int open = -1;
    int srcPicking = -1;
    int dstPicking = -1;
    QColor mm{255, 32, 32};
    QColor pm{255, 255, 255};
    bool realtime = false;
    int calculations = 0;
};

} // namespace cmviews_testing
