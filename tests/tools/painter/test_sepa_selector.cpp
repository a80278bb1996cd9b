// The painter's texture selector and colour wheel: the grid's layout, the slot buttons,
// the user's set files loaded, saved, deleted and reset through the selector, the texture
// database, and the wheel's size, colours, marker and picking; screenshots of the
// composite page, the selector grid and the wheel.

#include "ModalWatchdog.h"
#include "SePaTesting.h"
#include "engine/MP_Engine.h"
#include "engine/MP_State.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Sliders.h"
#include "gui/ThemeIcons.h"
#include "tools/painter/SePaColorWheel.h"
#include "tools/painter/SePaMaskControls.h"
#include "tools/painter/SePaSelector.h"
#include "tools/painter/SePaWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A selector over a scratch user folder with the file dialogs answered by the test.
struct SSePaSelectorFixture
{
    QTemporaryDir home;
    SSePaTestHost host{40, 30};
    std::unique_ptr<SSePaTestTextureSets> sets;
    std::unique_ptr<CSePa_Selector> selector;
    QString picture;

    SSePaSelectorFixture()
    {
        MP_ResetTextureSlots();
        sets = std::make_unique<SSePaTestTextureSets>(home.path() + QStringLiteral("/user/"));
        host.sets = sets.get();
        selector = std::make_unique<CSePa_Selector>(&host);
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(QColor(30, 140, 220));
        picture = home.filePath(QStringLiteral("tile.png"));
        image.save(picture);
    }
    ~SSePaSelectorFixture() { MP_ResetTextureSlots(); }
    bool setFile(int index) const { return QFile::exists(textureSetPath(sets->user, index)); }
    QByteArray setBytes(int index) const
    {
        QFile file(textureSetPath(sets->user, index));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A set made from the picture through the slot's load button.
    void loadInto(int index)
    {
        sets->imageToLoad = picture;
        testing::internal::CaptureStdout();
        selector->OnTextureLoad(index);
        testing::internal::GetCapturedStdout();
    }
};
} // namespace

TEST(SePaSelector, GridLayoutAndThumbnailButtons)
{
    SSePaSelectorFixture f;
    CSePa_Selector& s = *f.selector;
    EXPECT_EQ(s.Rows(), 8);
    EXPECT_EQ(s.Columns(), 8);
    s.resize(600, 700);
    s.LayoutThumbnails();
    CSePa_TextureThumbnail* t = s.Thumbnail(9);
    EXPECT_EQ(t->size(), QSize(70, 70));
    EXPECT_EQ(t->iconSize(), QSize(60, 60));
    t->LayoutButtons();
    const CSePa_ThumbnailButton* load = t->Button(CSePa_TextureThumbnail::eLoad);
    EXPECT_EQ(load->ButtonRect(), QRect(10, 10, 20, 20));
    EXPECT_EQ(load->IconRect(), load->ButtonRect());
    EXPECT_EQ(t->Button(CSePa_TextureThumbnail::eDelete)->ButtonRect(), QRect(40, 40, 20, 20));
    // Contents no higher than the row of controls leave the thumbnails as they are.
    s.resize(600, 68);
    s.LayoutThumbnails();
    EXPECT_EQ(t->size(), QSize(70, 70));

    // The extra buttons: opened, a hovered load button pressed and released inside reports
    // the load; released outside it reports nothing.
    s.UpdateThumbnails();
    QSignalSpy loads(t, &CSePa_TextureThumbnail::SigLoad);
    QSignalSpy deletes(t, &CSePa_TextureThumbnail::SigDelete);
    t->OnOpenPresssed();
    EXPECT_FALSE(t->Button(CSePa_TextureThumbnail::eOpen)->IsVisible());
    EXPECT_TRUE(load->IsVisible());
    EXPECT_TRUE(t->Button(CSePa_TextureThumbnail::eClose)->IsTimerRunning());
    const QPoint inLoad = load->ButtonRect().center();
    sepaSendMouse(t, QEvent::MouseMove, inLoad);
    EXPECT_EQ(load->State(), 1);
    sepaSendMouse(t, QEvent::MouseButtonPress, inLoad);
    EXPECT_EQ(load->State(), 2);
    sepaSendMouse(t, QEvent::MouseButtonRelease, inLoad);
    EXPECT_EQ(loads.count(), 1);
    sepaSendMouse(t, QEvent::MouseMove, inLoad);
    sepaSendMouse(t, QEvent::MouseButtonPress, inLoad);
    sepaSendMouse(t, QEvent::MouseButtonRelease, QPoint(35, 35));
    EXPECT_EQ(loads.count(), 1);
    // A slot without a set file offers no delete button.
    const QPoint inDelete = t->Button(CSePa_TextureThumbnail::eDelete)->ButtonRect().center();
    sepaSendMouse(t, QEvent::MouseMove, inDelete);
    sepaSendMouse(t, QEvent::MouseButtonPress, inDelete);
    sepaSendMouse(t, QEvent::MouseButtonRelease, inDelete);
    EXPECT_EQ(deletes.count(), 0);
    // The selector's reset closes every slot's buttons.
    s.HideThumbnailButtons();
    EXPECT_FALSE(load->IsVisible());
    EXPECT_FALSE(t->Button(CSePa_TextureThumbnail::eClose)->IsTimerRunning());
}

TEST(SePaSelector, SetFilesFollowTheSlotAndDatabaseControls)
{
    SSePaNoQuestions noQuestions;
    SSePaSelectorFixture f;
    CSePa_Selector& s = *f.selector;
    CSePa_TextureDatabaseControls* db = s.DatabaseControls();
    s.UpdateThumbnails();
    EXPECT_FALSE(s.SetsExist());
    db->OnShowSetControls();
    EXPECT_TRUE(db->LoadButton()->isEnabled());
    EXPECT_FALSE(db->SaveButton()->isEnabled());
    EXPECT_FALSE(db->ResetButton()->isEnabled());
    EXPECT_FALSE(db->DatabaseButton()->isEnabled());
    db->OnHideSetControls();
    EXPECT_TRUE(db->DatabaseButton()->isEnabled());

    // A cancelled picture dialog changes nothing.
    f.selector->OnTextureLoad(3);
    EXPECT_FALSE(f.setFile(3));
    f.loadInto(3);
    ASSERT_TRUE(f.setFile(3));
    EXPECT_TRUE(s.SetsExist());
    EXPECT_TRUE(s.Thumbnail(3)->Content().bDeletable);
    EXPECT_FALSE(s.Thumbnail(3)->styleSheet().isEmpty());
    EXPECT_TRUE(s.Thumbnail(4)->styleSheet().isEmpty());
    EXPECT_EQ(s.Thumbnail(3)->Content().iTextureSlot, 803);
    db->OnShowSetControls();
    EXPECT_TRUE(db->SaveButton()->isEnabled());
    EXPECT_TRUE(db->ResetButton()->isEnabled());

    f.selector->OnTextureSave(3);
    EXPECT_EQ(f.sets->savedSlot, 803);

    // The database written, the slot deleted, the database read back; a damaged database
    // leaves slots and thumbnails as they were.
    f.loadInto(10);
    f.sets->databasePath = f.home.filePath(QStringLiteral("mine"));
    s.OnSaveSet();
    ASSERT_TRUE(QFile::exists(f.sets->databasePath + QStringLiteral(".tdb")));
    s.OnTextureDelete(3);
    EXPECT_FALSE(f.setFile(3));
    EXPECT_FALSE(s.Thumbnail(3)->Content().bDeletable);
    EXPECT_TRUE(s.Thumbnail(10)->Content().bDeletable);
    s.OnLoadSet();
    EXPECT_EQ(f.setBytes(3).size(), 6291456);
    EXPECT_TRUE(s.Thumbnail(3)->Content().bDeletable);

    s.OnTextureDelete(10);
    QFile damaged(f.sets->databasePath + QStringLiteral(".tdb"));
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.resize(damaged.size() / 2);
    damaged.close();
    s.OnLoadSet();
    EXPECT_TRUE(f.setFile(3));
    EXPECT_FALSE(f.setFile(10));
    EXPECT_TRUE(s.Thumbnail(3)->Content().bDeletable);
    EXPECT_FALSE(s.Thumbnail(10)->Content().bDeletable);

    // A reset removes every set file.
    f.loadInto(63);
    s.OnResetSet();
    for (int i : {3, 10, 63})
        EXPECT_FALSE(f.setFile(i)) << i;
    EXPECT_FALSE(s.SetsExist());
    EXPECT_FALSE(s.Thumbnail(63)->Content().bDeletable);
}

TEST(SePaSelector, ChoosingAndClosingHandBackTheSlot)
{
    SSePaSelectorFixture f;
    CSePa_Selector& s = *f.selector;
    QSignalSpy chosen(&s, &CSePa_Selector::SigTextureSelect);
    QSignalSpy closed(&s, &CSePa_Selector::SigClose);
    s.OnClose();
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(closed.count(), 1);
    s.SetSelectedSlot(805);
    s.GeneralControls()->CloseButton()->click();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().front().toInt(), 805);
    s.Thumbnail(12)->click();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().front().toInt(), 812);
    EXPECT_EQ(closed.count(), 3);
}

// In the window: the texture page's request opens the selector at the mask's slot, a
// chosen slot goes to the texture page and the image page comes back.
TEST(SePaSelector, WindowOpensTheSelectorAndTheWheel)
{
    SSePaTestHost host(60, 40);
    CSePa_PainterData data;
    CSelectivePainter window(&data, &host);
    CSePa_CentralControls* centre = window.CentralControls();
    ASSERT_EQ(centre->Pages()->count(), 3);
    emit window.MaskControls()->SigSelectTexture(807);
    EXPECT_EQ(centre->Pages()->currentWidget(), centre->Selector());
    EXPECT_EQ(centre->Selector()->SelectedSlot(), 807);
    EXPECT_TRUE(centre->EscapeShortcut()->isEnabled());
    testing::internal::CaptureStdout();
    centre->Selector()->Thumbnail(2)->click();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CSePa_MaskControls::TXT_OnSelect() -> Index: 802\n"), std::string::npos);
    EXPECT_FALSE(window.IsPopupOpen());

    emit window.MaskControls()->SigOpenColorWheel(4, QColor(10, 200, 30));
    EXPECT_EQ(centre->Pages()->currentWidget(), centre->ColorWheel());
    EXPECT_EQ(centre->ColorWheel()->ColorId(), 4);
    EXPECT_EQ(centre->ColorWheel()->CurrentColor(), QColor(10, 200, 30));
    centre->ColorWheel()->CloseButton()->click();
    EXPECT_FALSE(window.IsPopupOpen());
    EXPECT_FALSE(centre->EscapeShortcut()->isEnabled());
}

TEST(SePaColorWheel, SizeColoursMarkerAndPicking)
{
    // Inside a window, as in the painter, so that the page takes any size it is given.
    QWidget frame;
    frame.resize(400, 300);
    CSePa_ColorWheel wheel(&frame);
    wheel.resize(400, 300);
    frame.show();
    QApplication::processEvents();
    CSePa_ColorWheelLabel* label = wheel.Label();
    ASSERT_EQ(label->size(), QSize(225, 225));
    EXPECT_EQ(label->Radius(), 96);
    EXPECT_EQ(label->Centre(), QPoint(112, 112));
    const QImage& smooth = label->Image(0);
    ASSERT_EQ(smooth.size(), QSize(225, 225));
    // Red straight above the centre, white in it, nothing outside the rim.
    const QColor top = smooth.pixelColor(112, 112 - 95);
    EXPECT_EQ(top.red(), 255);
    EXPECT_LT(top.green(), 10);
    EXPECT_EQ(top.green(), top.blue());
    EXPECT_EQ(smooth.pixelColor(112, 112), QColor(255, 255, 255));
    EXPECT_EQ(smooth.pixelColor(2, 2).alpha(), 0);
    // A third of the way round, counter-clockwise, blue.
    const QColor left = smooth.pixelColor(112 - 78, 112 + 45);
    EXPECT_GT(left.blue(), 200);
    EXPECT_LT(left.red(), 60);

    // No marker for black; red finds the top of the rim.
    EXPECT_EQ(label->CurrentPos(), QPoint(0, 0));
    wheel.SetCurrentColor(QColor(255, 0, 0));
    label->SetCurrentColorPos();
    EXPECT_NEAR(label->CurrentPos().x(), 112, 1);
    EXPECT_LT(label->CurrentPos().y(), 112 - 90);
    // With the grating a dark red is brightened first and finds the red sector's rim.
    const int builds = label->BuildCount();
    wheel.SetCurrentColor(QColor(120, 0, 0));
    wheel.GratingButton()->click();
    EXPECT_EQ(label->Grating(), 1);
    EXPECT_EQ(label->BuildCount(), builds);
    EXPECT_NEAR(label->CurrentPos().x(), 112, 8);
    EXPECT_LT(label->CurrentPos().y(), 112 - 70);
    wheel.OnGrating(); // the same state again: nothing rebuilt
    EXPECT_EQ(label->BuildCount(), builds);
    wheel.GratingButton()->click();
    EXPECT_EQ(label->Grating(), 0);

    // A smaller page gets a wheel drawn for its own size.
    wheel.resize(200, 200);
    QApplication::processEvents();
    ASSERT_EQ(label->size(), QSize(150, 150));
    EXPECT_EQ(label->Radius(), 59);
    EXPECT_EQ(label->Centre(), QPoint(75, 75));
    EXPECT_EQ(label->Image(0).size(), QSize(150, 150));
    EXPECT_EQ(label->Image(0).pixelColor(75, 75 - 58).red(), 255);
    EXPECT_EQ(label->Image(0).pixelColor(75, 75 - 62).alpha(), 0);

    // A click on the wheel hands back the colour under the mouse and closes the page.
    wheel.SetColorId(7);
    QSignalSpy picked(&wheel, &CSePa_ColorWheel::SigColorSelect);
    QSignalSpy closed(&wheel, &CSePa_ColorWheel::SigClose);
    sepaSendMouse(label, QEvent::MouseButtonPress, QPoint(140, 140));
    EXPECT_EQ(picked.count(), 0); // not over the wheel yet: the mouse came from outside
    sepaSendMouse(label, QEvent::MouseMove, QPoint(75, 20));
    sepaSendMouse(label, QEvent::MouseButtonPress, QPoint(75, 20));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.front().at(0).toInt(), 7);
    EXPECT_EQ(picked.front().at(1).value<QColor>().red(), 255);
    EXPECT_EQ(closed.count(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Screenshots as a person sees them: NIVOREL_SCREENSHOT_DIR names the folder (Xvfb).
TEST(SePaPagesScreenshot, CompositePageSelectorGridAndColourWheel)
{
    const QString dir = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "NIVOREL_SCREENSHOT_DIR not set";
    QDir().mkpath(dir);
    GUI::UseIconTheme();
    sepaInstallCheckerboard();
    SSePaSelectorFixture f;
    // The composite page with a picture.
    CSePa_PainterData data;
    data.SetHost(&f.host);
    data.PrepareEditing(SEPA_ALL_TYPES);
    CSePa_MaskControls panel(&data);
    QObject::connect(&panel, &CSePa_MaskControls::SigSelected, &data.Masks(),
                     &CSePa_MaskContainer::OnSelectMask);
    QObject::connect(&panel, &CSePa_MaskControls::SigUpdate, &panel, &CSePa_MaskControls::UpdateControls);
    panel.Init(SEPA_ALL_TYPES);
    panel.resize(300, 900);
    panel.show();
    panel.TypeButton(SEPA_TYPE_COMPOSITE)->setChecked(true);
    panel.OnTypeSelected(SEPA_TYPE_COMPOSITE, false);
    panel.ActivateButton()->click();
    f.host.fileToLoad = f.picture;
    panel.CompositeThumbnail()->click();
    panel.verticalScrollBar()->setValue(panel.verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_TRUE(panel.grab().save(dir + QStringLiteral("/painter_composite_page.png")));

    // The selector with two sets, the extra buttons of one slot open.
    f.loadInto(0);
    f.loadInto(9);
    f.selector->SetSelectedSlot(809);
    f.selector->UpdateThumbnails();
    f.selector->resize(900, 800);
    f.selector->show();
    f.selector->Thumbnail(9)->OnOpenPresssed();
    QApplication::processEvents();
    EXPECT_TRUE(f.selector->grab().save(dir + QStringLiteral("/painter_texture_selector.png")));

    CSePa_ColorWheel wheel;
    wheel.SetCurrentColor(QColor(40, 160, 230));
    wheel.resize(600, 500);
    wheel.show();
    QApplication::processEvents();
    EXPECT_TRUE(wheel.grab().save(dir + QStringLiteral("/painter_colour_wheel.png")));
}
