// The thumbnail label: what presses and double clicks do under each setting of its flags,
// and how the batch variant paints its picture.

#include "gui/HDRExposureLabel.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

namespace
{
void press(QWidget& w)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

void doubleClick(QWidget& w)
{
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}
} // namespace

TEST(ExposureLabel, FlagsDecideWhatAPressDoes)
{
    struct SCase
    {
        bool enabled, keep, ignore, startHighlighted;
        int clicks;
        bool afterPress;
    };
    const SCase cases[] = {
        {true, false, false, false, 1, true},   // a plain press highlights
        {true, false, false, true, 1, false},   // and a second one clears it
        {true, true, false, true, 1, true},     // unless the highlight is kept
        {true, false, true, false, 0, false},   // ignored presses do nothing
        {false, false, false, false, 1, false}, // without highlighting only clicked() comes
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(int(&c - cases));
        HDRExposureLabel label;
        EXPECT_EQ(label.size(), QSize(104, 60));
        EXPECT_TRUE(label.styleSheet().isEmpty());
        label.m_bHighlightEnabled = c.enabled;
        label.m_bKeepHighlight = c.keep;
        label.m_bIgnorePress = c.ignore;
        label.m_bHighlighted = c.startHighlighted;
        int clicked = 0;
        QObject::connect(&label, &HDRExposureLabel::clicked, [&] { ++clicked; });
        press(label);
        EXPECT_EQ(clicked, c.clicks);
        EXPECT_EQ(label.m_bHighlighted, c.afterPress);
        label.setHighlighted(true);
        EXPECT_EQ(label.m_bHighlighted, c.enabled || c.afterPress);
    }
}

TEST(ExposureLabel, BorderWidthsAndDoubleClicks)
{
    HDRExposureLabel label;
    label.m_iBorderWidth = 3;
    label.setHighlighted(true);
    EXPECT_TRUE(label.styleSheet().contains("border-width: 5px"));
    EXPECT_TRUE(label.styleSheet().contains("outset"));
    label.updateStyle(false);
    EXPECT_TRUE(label.styleSheet().contains("border-width: 1px"));
    EXPECT_TRUE(label.m_bHighlighted);

    // A double click is two presses and then doubleClicked(): the highlight ends where it was.
    label.m_bHighlighted = false;
    int clicked = 0, doubled = 0;
    QObject::connect(&label, &HDRExposureLabel::clicked, [&] { ++clicked; });
    QObject::connect(&label, &HDRExposureLabel::doubleClicked, [&] { ++doubled; });
    press(label);
    doubleClick(label);
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(doubled, 1);
    EXPECT_FALSE(label.m_bHighlighted);

    label.m_bIgnorePress = true;
    doubleClick(label);
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(doubled, 2);
}

TEST(ExposureLabel, BatchVariantPaintsThePictureScaledIntoTheLabel)
{
    _HDRExposureLabel label;
    label.setFixedSize(44, 34);
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    label.setPixmap(QPixmap::fromImage(picture));
    QImage canvas(44, 34, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    label.render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags());
    // 42 x 32 fits 400 x 300 as 42 x 31 (aspect kept), drawn at (1, 1).
    EXPECT_EQ(canvas.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(42, 31), QColor(Qt::red));
    EXPECT_NE(canvas.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_NE(canvas.pixelColor(43, 33), QColor(Qt::red));
}
