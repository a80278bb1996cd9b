// Renders every control of the widget kit. With NIVOREL_GALLERY_DIR set, each picture is
// also written there as a PNG (plus one page with all of them) for a person to look at.

#include "GuiTestSupport.h"
#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Inputs.h"
#include "gui/GUI_ListWidgets.h"
#include "gui/GUI_Sliders.h"
#include "gui/GUI_Widgets.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRSlider.h"

#include <QDir>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace
{
// Uses the shared shell fixture, which supplies the mainWindow and infoDock state used for the
// info dialog below.
class GuiGallery : public GuiTest::ShellFixture
{
};

// Gives setActive some help text, so the active dock is rendered with its marked title.
class GalleryDock : public HDRDockWidget
{
public:
    GalleryDock() : HDRDockWidget("Presets", nullptr) {}

protected:
    void infoText(QString& text) override { text = "Presets help"; }
};

// name becomes the file name and the page label when pictures are written, and picture is the
// grabbed rendering.
struct Entry
{
    QString name;
    QPixmap picture;
};

// Processing events after show lets pending layout and paint work finish before grab() captures
// the widget.
QPixmap Render(QWidget* w)
{
    w->show();
    QApplication::processEvents();
    return w->grab();
}
} // namespace

TEST_F(GuiGallery, RendersEveryControl)
{
    // Initialises the g_cursor globals drawn into the cursor strip further down.
    GUI::InitCursors();
    std::vector<Entry> entries;
    // keep owns each top-level widget until the test ends, because they are created without a
    // parent. Widgets placed inside a container are owned by that container instead.
    std::vector<std::unique_ptr<QWidget>> keep;
    // Takes ownership and renders at once, so each picture shows exactly the state set before the
    // call.
    auto add = [&](const QString& name, QWidget* w)
    {
        keep.emplace_back(w);
        entries.push_back({name, Render(w)});
    };

    auto* hdr = new HDRSlider(nullptr, "Strength", "weak", "strong", true);
    // Each control keeps a fixed width and its preferred height, so the pictures stay comparable.
    hdr->resize(260, hdr->sizeHint().height());
    hdr->initRelativeValue(0.7f);
    add("HDRSlider", hdr);
    // The stop string colours the groove. The range is 0..360, and the value is set in steps
    // rather than as a fraction.
    auto* gradient = new HDRSlider(nullptr, "Hue", "0", "360", "deg", 0, 360, 5, 1, true,
                                   "stop:0 #ff0000, stop:0.5 #00ff00, stop:1.00 #0000ff", false);
    gradient->resize(300, gradient->sizeHint().height());
    gradient->setSteppedValue(120);
    add("HDRSlider_gradient", gradient);

    auto* slider = new GUI::CSlider(nullptr, "Radius", "", "", "px", 0, 200, 40);
    slider->resize(260, slider->sizeHint().height());
    // The changed marking is switched on and the new value is flagged as a change, so the marked
    // look appears in the picture.
    slider->SetMarkChanged(true);
    slider->SetValue(150, true);
    add("CSlider", slider);
    auto* faded = new GUI::CSlider(nullptr, "Opacity 0.4", "min", "max");
    faded->resize(260, faded->sizeHint().height());
    faded->SetOpacity(0.4f);
    add("CSlider_faded", faded);

    // Collects the small input controls into one grid and one picture. All children are owned by
    // inputs.
    auto* inputs = new QWidget;
    auto* grid = new QGridLayout(inputs);
    auto* check = new GUI::CCheckBox(inputs);
    check->setText("Changed check box");
    check->SetHasDefault(true);
    check->SetChecked(true, true);
    grid->addWidget(check, 0, 0);
    auto* combo = new GUI::CComboBox(inputs, true);
    combo->addItems({"Linear", "Gamma", "Logarithmic"});
    grid->addWidget(combo, 0, 1);
    auto* edit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, "LineeditSearch", inputs);
    edit->setText("search text");
    grid->addWidget(edit, 1, 0);
    auto* spin = new GUI::CSpinBoxExt(inputs, 0, 100);
    spin->SetMarkChanged(true);
    grid->addWidget(spin, 1, 1);
    auto* rgb = new GUI::CColorElement(GUI::CColorElement::eMODE_RGB, true, inputs);
    rgb->SetColor(QColor(200, 120, 40));
    grid->addWidget(rgb, 2, 0);
    auto* hsl = new GUI::CColorElement(GUI::CColorElement::eMODE_HSL, true, inputs);
    hsl->SetColor(QColor(40, 120, 200));
    hsl->SetReadOnly(true);
    grid->addWidget(hsl, 2, 1);
    auto* border = new GUI::CPushButton("Colour border", inputs);
    border->SetColor(QColor(0x30, 0x90, 0xd0));
    border->ShowColorBorder(true);
    grid->addWidget(border, 3, 0);
    auto* faint = new GUI::COpacityPushButton(inputs);
    faint->setText("Opacity button");
    faint->SetOpacityValue(0.5f);
    grid->addWidget(faint, 3, 1);
    add("inputs", inputs);

    auto* box = new HDRCollapsible(nullptr);
    box->setTitle("Collapsible section");
    auto* inside = new QLabel("Registered content", box);
    box->addWidget(inside, true, true);
    box->resize(260, box->sizeHint().height());
    add("HDRCollapsible_open", box);
    auto* closed = new HDRCollapsible(nullptr);
    closed->setTitle("Collapsed section");
    closed->addWidget(new QLabel("hidden", closed), true, true);
    // Collapsed and marked changed, this section shows the CollapsableArrowDown_Changed arrow seen
    // in the collapsible test.
    closed->setExpanded(false);
    closed->setChanged(true);
    closed->resize(260, closed->sizeHint().height());
    add("HDRCollapsible_closed", closed);

    auto* frames = new QWidget;
    auto* column = new QVBoxLayout(frames);
    auto* local = new GUI::CLocalSectionFrame(frames);
    local->setMinimumSize(200, 30);
    column->addWidget(local);
    auto* area = new GUI::CScrollArea(frames, true);
    area->setWidget(new QLabel("Scroll area with border"));
    area->setMinimumSize(200, 50);
    column->addWidget(area);
    add("frames", frames);

    // The items are checked so their check boxes show in the picture.
    auto* list = new _QListWidget(nullptr);
    for (const char* text : {"Denoise", "Sharpen", "Contrast"})
        (new QListWidgetItem(text, list))->setCheckState(Qt::Checked);
    list->resize(200, 90);
    add("QListWidget", list);

    auto* message =
        new HDRMessageBox(nullptr, QMessageBox::Question, "Question", "Remove all operators?", "Yes", "No");
    add("HDRMessageBox", message);
    auto* info = new HDRInfoDialog(nullptr);
    info->setWindowModality(Qt::NonModal);
    auto* infoContent = new QLabel("Dialog content");
    infoContent->setFixedSize(160, 90);
    info->layout()->addWidget(infoContent);
    info->addInfoPanel();
    // A checked info state keeps the panel visible in the picture, showing the html set on the
    // fixture's dock.
    mainWindow.infoChecked = true;
    infoDock.html = "<h4>Information</h4><p>The information panel mirrors the dock.</p>";
    add("HDRInfoDialog", info);
    auto* dock = new GalleryDock;
    dock->contentLayout()->addWidget(new QLabel("Dock content"));
    dock->content()->adjustSize();
    dock->setActive(true);
    dock->resize(282, 120);
    add("HDRDockWidget", dock);

    // These pictures are painted straight into images, so they skip add: there is no widget to own
    // or grab.
    QImage board(96, 48, QImage::Format_ARGB32);
    GUI::DrawCheckerboard(board, 6, Qt::white, Qt::lightGray);
    entries.push_back({"checkerboard", QPixmap::fromImage(board)});
    QImage wheel(96, 96, QImage::Format_ARGB32);
    GUI::DrawHueWheel(wheel, 2, 20, 1, 0.2f, 1, true, false);
    entries.push_back({"huewheel", QPixmap::fromImage(wheel)});
    // Each of the 14 cursors gets a 36-pixel cell, drawn 2 pixels in. The grey-green background
    // keeps both black and white cursor pixels visible.
    QPixmap cursors(14 * 36, 36);
    cursors.fill(QColor(150, 170, 150));
    {
        QPainter p(&cursors);
        const QCursor* all[] = {&g_cursorArrow,         &g_cursorPipette, &g_cursorClosedHand,
                                &g_cursorOpenHand,      &g_cursorCross,   &g_cursorPaint,
                                &g_cursorPaintStamp,    &g_cursorSmooth,  &g_cursorSmoothStamp,
                                &g_cursorDeGhost,       &g_cursorClear,   &g_cursorClearStamp,
                                &g_cursorDragDirection, &g_cursorFill};
        for (int i = 0; i < 14; ++i)
            p.drawPixmap(i * 36 + 2, 2, all[i]->pixmap());
    }
    entries.push_back({"cursors", cursors});

    // Every picture must exist, be wider than 10 pixels and contain more than one colour.
    for (const Entry& e : entries)
    {
        EXPECT_FALSE(e.picture.isNull()) << e.name.toStdString();
        EXPECT_GT(e.picture.width(), 10) << e.name.toStdString();
        // Something was drawn: not one flat colour.
        const QImage img = e.picture.toImage();
        bool varied = false;
        // Samples every second pixel in both directions and stops at the first one that differs
        // from the top-left pixel. A single flat colour leaves varied false.
        for (int y = 0; y < img.height() && !varied; y += 2)
            for (int x = 0; x < img.width() && !varied; x += 2)
                varied = img.pixel(x, y) != img.pixel(0, 0);
        EXPECT_TRUE(varied) << e.name.toStdString();
    }

    const QString dir = qEnvironmentVariable("NIVOREL_GALLERY_DIR");
    // Without the environment variable the test ends after the checks, and writing files is
    // optional.
    if (dir.isEmpty()) return;
    ASSERT_TRUE(QDir().mkpath(dir));
    // The page is 8 pixels tall plus picture height + 24 per entry: 20 for the label and 4 for the
    // gap. Its width is the widest picture + 16. Two 100-pixel pictures give 8 + 124 + 124 = 256.
    int height = 8, width = 0;
    for (const Entry& e : entries)
    {
        EXPECT_TRUE(e.picture.save(QDir(dir).filePath(e.name + ".png")));
        height += e.picture.height() + 24;
        width = std::max(width, e.picture.width() + 16);
    }
    QImage page(width, height, QImage::Format_ARGB32);
    page.fill(QColor(0xe8, 0xe8, 0xe8));
    QPainter p(&page);
    // Drawing starts 4 pixels down and advances by the same height + 24 as the sum above. That
    // leaves 4 pixels at the bottom, with each name's baseline 6 pixels above its picture.
    int y = 4;
    for (const Entry& e : entries)
    {
        p.drawText(8, y + 14, e.name);
        p.drawPixmap(8, y + 20, e.picture);
        y += e.picture.height() + 24;
    }
    // Ending the painter finishes drawing on the page before it is saved.
    p.end();
    EXPECT_TRUE(page.save(QDir(dir).filePath("gallery.png")));
}
