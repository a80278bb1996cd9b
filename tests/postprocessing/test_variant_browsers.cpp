// The docks' variants browsers (layer modes of an operator, the shown presets), the
// presets' web gallery and the preset combine window.
#include "postprocessing/PresetsTestSupport.h"
#include "DockTestSupport.h"
#include "VariantBrowserTesting.h"

#include "postprocessing/HDRPresetCombineWindow.h"
#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/ParameterPages.h"
#include "postprocessing/PresetGallery.h"
#include "postprocessing/PresetTile.h"

#include "gui/GUI_Inputs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDirIterator>
#include <QPushButton>

namespace
{
// The first catalogue operator with a filled layer-mode combo, put on the stack and selected.
QComboBox* addLayeredOperator(SDockUnderTest& d)
{
    d->expertButton()->click();
    for (int c = 0; c < d->catalogue().count(); ++c)
    {
        // Takes the first catalogue index whose first combo has at least three rows. It adds that
        // operator and returns the combo, or null if no index qualifies.
        auto* combo = d->widgetGroup(c).at<QComboBox>(OperatorWidgetGroup::eCombo, 0);
        if (combo == nullptr || combo->count() < 3) continue;
        d->addNewOperator(d->catalogueItems()[c]);
        return combo;
    }
    return nullptr;
}

// Adds the first operator with no combo at all. It returns null on every path, so callers use only
// its side effect.
QComboBox* addPlainOperator(SDockUnderTest& d)
{
    d->expertButton()->click();
    for (int c = 0; c < d->catalogue().count(); ++c)
        if (d->widgetGroup(c).count(OperatorWidgetGroup::eCombo) == 0)
        {
            d->addNewOperator(d->catalogueItems()[c]);
            return nullptr;
        }
    return nullptr;
}
} // namespace

TEST(VariantBrowser, ThumbnailsTakeTheHighBytesAndHalveFromThirtyChoices)
{
    const std::uint16_t rgb[] = {0x1234, 0xff01, 0x00ff, 0x8000, 0x7fff, 0x0100, //
                                 0xabcd, 0x0000, 0xffff, 0x4242, 0x0101, 0x0202};
    int w = 0, h = 0;
    // Keeps the high byte of each 16-bit sample: 0x1234 gives 0x12 and 0xff01 gives 0xff. Four
    // pixels of 3 samples give 12 bytes.
    const QByteArray full = thumbnailOf(rgb, 2, 2, false, &w, &h);
    EXPECT_EQ(QSize(w, h), QSize(2, 2));
    EXPECT_EQ(full, QByteArray::fromHex("12ff0080 7f01ab00 ff420102"));
    // Halving turns 2×2 into 1×1. The result 12 ff 00 is the top-left pixel's high bytes.
    const QByteArray half = thumbnailOf(rgb, 2, 2, true, &w, &h);
    EXPECT_EQ(QSize(w, h), QSize(1, 1));
    EXPECT_EQ(half, QByteArray::fromHex("12ff00"));
    // Null samples give an empty thumbnail.
    EXPECT_TRUE(thumbnailOf(nullptr, 2, 2, false, &w, &h).isEmpty());
}

TEST(VariantBrowser, LayerModesAreRenderedOneByOneAndTheChosenOneStays)
{
    CDockTestHost dockHost;
    CFakeBrowserHost host;
    SDockUnderTest d;
    QComboBox* combo = addLayeredOperator(d);
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    // Each render's grey value is 10 plus the combo row current at that moment, so host.greys
    // records which row was rendered.
    host.grey = [combo] { return 10 + combo->currentIndex(); };
    QList<int> seen;
    // Records every index change, to check that the final choice went through the signal.
    QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), [&seen](int i) { seen << i; });

    host.answer = 2;
    const int before = d.recalculations;
    d->layermodeTypBrowserButtonClicked();
    // Every row was chosen with its signals on, so each one computed its own result.
    // Separator rows (without text) are left out.
    std::vector<int> rows;
    for (int r = 0; r < combo->count(); ++r)
        if (!combo->itemText(r).isEmpty()) rows.push_back(10 + r);
    EXPECT_EQ(host.greys, rows);
    // The start variant is where row 1 (current before the run) sits among the shown rows. That is
    // 1, or 0 if an empty row 0 is left out.
    EXPECT_EQ(host.startVariant, combo->itemText(0).isEmpty() ? 0 : 1);
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(seen.last(), 2);
    EXPECT_GT(d.recalculations, before);
    // Preview mode was forced for the run and switched back; the view came back.
    EXPECT_EQ(host.toggles, 2);
    EXPECT_FALSE(host.preview);
    EXPECT_EQ(host.viewSaves, 1);
    EXPECT_EQ(host.viewRestores, 1);

    // Closed without a choice: the row that was current comes back.
    host.answer = -1;
    d->layermodeTypBrowserButtonClicked();
    // With no choice, the row current before this run comes back, which is 2 from the previous
    // choice.
    EXPECT_EQ(combo->currentIndex(), 2);

    // Cancelled by a project reset: nothing is restored, the reset does that.
    host.answer = kBrowserCancelled;
    host.preview = true;
    const int toggles = host.toggles;
    d->layermodeTypBrowserButtonClicked();
    // Preview is not toggled back this time, yet the view restore count still rises to 2.
    EXPECT_EQ(host.toggles, toggles);
    EXPECT_EQ(host.viewRestores, 2);
}

TEST(VariantBrowser, AnOperatorWithoutALayerComboIgnoresTheButton)
{
    CDockTestHost dockHost;
    CFakeBrowserHost host;
    SDockUnderTest d;
    addPlainOperator(d);
    d->layermodeTypBrowserButtonClicked();
    // shownCount stays -1, meaning no browser was shown.
    EXPECT_EQ(host.shownCount, -1);
    EXPECT_EQ(host.viewSaves, 0);
    EXPECT_EQ(host.toggles, 0);
}

namespace
{
// Four system presets P0..P3 with values 100..103. Each applied tile's index is recorded in
// `applied`, and each render reports grey 20 + that index, or 0 before any preset is applied.
class PresetBrowsers : public PresetsFixture
{
protected:
    void SetUp() override
    {
        PresetsFixture::SetUp();
        for (int i = 0; i < 4; ++i)
            writePreset(system(QString("nivorelpp_v2_%1.ini").arg(i)), QString("P%1").arg(i), "percent",
                        100 + unsigned(i));
        makeDock();
        QObject::connect(m_dock.get(),
                         qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                         [this](CPostProcessing*, HDRPresetGroupBox* tile) { applied << m_dock->indexOfPreset(tile); });
        m_browser.grey = [this] { return applied.isEmpty() ? 0 : 20 + applied.last(); };
    }
    CFakeBrowserHost m_browser;
    QList<int> applied;
};
} // namespace

TEST_F(PresetBrowsers, TheChosenPresetIsAppliedAndEveryShownOneWasRendered)
{
    // Preset 1 is highlighted before browsing, which makes it the start variant.
    m_dock->presetBox(1)->setHighlighted(true);
    m_browser.answer = 3;
    m_dock->findChild<QPushButton*>("presetBrowserButton")->click();
    ASSERT_EQ(m_browser.shownCount, 4);
    // Each shown preset is applied once in turn, giving greys 20..23.
    EXPECT_EQ(m_browser.greys, (std::vector<int>{20, 21, 22, 23}));
    EXPECT_EQ(m_browser.startVariant, 1);
    EXPECT_EQ(applied.last(), 3);
    EXPECT_TRUE(m_dock->presetBox(3)->isHighlighted());
    EXPECT_FALSE(m_dock->presetBox(1)->isHighlighted());

    // Closed without a choice: the preset highlighted before comes back.
    applied.clear();
    m_browser.answer = -1;
    m_dock->presetBrowserButtonClicked();
    // Preset 3 was highlighted going into this run, so it is applied again last.
    EXPECT_EQ(applied.last(), 3);

    // A project reset closed it: nothing more is applied.
    applied.clear();
    m_browser.answer = kBrowserCancelled;
    m_dock->presetBrowserButtonClicked();
    // Only the four renders were applied; no preset is re-applied after a cancel.
    EXPECT_EQ(applied.size(), 4);
}

TEST_F(PresetBrowsers, NoShownPresetSaysSo)
{
    for (int i = 0; i < m_dock->presetCount(); ++i)
        m_dock->presetBox(i)->m_bVisible = false;
    m_dock->presetBrowserButtonClicked();
    // A single question is asked, the browser is not shown, and preview is not toggled.
    EXPECT_EQ(m_browser.questions, QStringList{"Leere Auswahl"});
    EXPECT_EQ(m_browser.shownCount, -1);
    EXPECT_EQ(m_browser.toggles, 0);
}

TEST_F(PresetBrowsers, GalleryWritesEveryShownPresetAndItsPage)
{
    QTemporaryDir out;
    m_browser.folder = out.path();
    // The angle brackets in the camera name check HTML escaping on the page.
    m_browser.camera = "Kamera <X>";
    m_browser.iso = 800;
    m_dock->presetBox(2)->setHighlighted(true);
    m_dock->findChild<QPushButton*>("presetGalleryButton")->click();

    // Searched recursively because the page lies in a subfolder whose name contains " Gallery ".
    QDirIterator it(out.path(), {"Alle.html"}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(it.hasNext());
    const QString page = it.next();
    const QString folder = QFileInfo(page).absolutePath();
    EXPECT_TRUE(QFileInfo(folder).fileName().contains(" Gallery "));
    const QStringList images = QDir(folder + "/images/Alle").entryList(QDir::Files, QDir::Name);
    // (The category key reads untranslated here.)
    EXPECT_EQ(images, (QStringList{"000_Originalbild.jpg", "001_percent P0.jpg", "002_percent P1.jpg",
                                   "003_percent P2.jpg", "004_percent P3.jpg"}));
    // The highlighted preset is applied again at the end; the page is opened.
    EXPECT_EQ(applied.last(), 2);
    ASSERT_EQ(m_browser.opened.size(), 1);
    EXPECT_EQ(m_browser.opened[0].toLocalFile(), page);

    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    SGalleryPage expected;
    // Built with the same translate calls as the program, so the comparison holds whatever
    // translation is loaded.
    expected.program = QCoreApplication::translate("Program", "VERSION_NAME NIVOREL") + " " +
                       QCoreApplication::translate("Program", "NIVOREL VERSION_NORMAL");
    expected.gallery = "Gallery";
    expected.category = "Alle";
    expected.camera = "Kamera: Kamera <X> - ISO 800";
    expected.createdWith = "created with";
    expected.version = "V3.32.03498";
    expected.date = QDate::currentDate().toString(Qt::TextDate);
    expected.files = images;
    EXPECT_EQ(html, presetGalleryPage(expected));
    // Two tables on the page.
    EXPECT_EQ(html.count("<table "), 2);
    EXPECT_TRUE(html.contains("Kamera &lt;X&gt;"));
    // The space in the file name is percent-encoded in the link but kept in the link text.
    EXPECT_TRUE(html.contains("<a href=\"images/Alle/002_percent%20P1.jpg\">percent P1</a>"));
}

// The gallery's end is told with where it lies, also when the browser takes the page, and a
// page that could not be written or opened is named.
TEST_F(PresetBrowsers, GalleryTellsWhenItIsDoneAndWhereItLies)
{
    QTemporaryDir out;
    // A plain file used as the gallery folder makes writing the page beneath it fail.
    QFile blocker(out.filePath("not a folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const struct
    {
        const char* what;
        QString folder;
        bool opens;
        const char* expected; // the start of the text, untranslated here
        bool notOpened;
    } cases[] = {
        {"opened", out.path(), true, "Die Galerie ist fertig: 5 Bilder in ", false},
        {"no browser", out.path(), false, "Die Galerie ist fertig: 5 Bilder in ", true},
        {"folder under a file", out.filePath("not a folder"), true,
         "Die Seite der Galerie konnte nicht geschrieben werden: ", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_browser.folder = c.folder;
        m_browser.opens = c.opens;
        m_browser.preview = true; // no question about the preview size
        m_browser.questions.clear();
        m_browser.informed.clear();
        m_dock->galleryButtonClicked();
        // Every case asks exactly one question and reports exactly one message.
        ASSERT_EQ(m_browser.questions, QStringList{"Galerie"});
        ASSERT_EQ(m_browser.informed.size(), 1);
        const QString text = m_browser.informed.first();
        EXPECT_TRUE(text.startsWith(c.expected)) << text.toStdString();
        // The message names the folder in native separators.
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(c.folder))) << text.toStdString();
        // The sentence about the browser ends the message only when the page was written but the
        // browser did not take it.
        EXPECT_EQ(text.endsWith("Die Seite konnte nicht im Browser geöffnet werden."), c.notOpened);
    }
}

TEST_F(PresetBrowsers, GalleryWithoutAFolderWritesNothing)
{
    // No folder: nothing is written or opened, and preview is left off.
    m_browser.folder.clear();
    m_browser.preview = false;
    m_dock->galleryButtonClicked();
    EXPECT_TRUE(m_browser.written.isEmpty());
    EXPECT_TRUE(m_browser.opened.isEmpty());
    EXPECT_FALSE(m_browser.preview);
    m_browser.loaded = false; // no image: nothing at all
    m_browser.folder = "/nonexistent";
    m_dock->galleryButtonClicked();
    EXPECT_TRUE(m_browser.written.isEmpty());
}

TEST(PresetGallery, NamesFromPresetFilesBecomeSafeFileNames)
{
    // Slashes, backslashes and control characters, including 0x7f, are removed while dots and
    // other characters stay. A result of ".." or an empty name becomes "_".
    const std::pair<QString, QString> cases[] = {{"Portrait", "Portrait"},
                                                 {"../../etc/passwd", "....etcpasswd"},
                                                 {"a\\b/c", "abc"},
                                                 {QString("x\ny\tz") + QChar(0x7f), "xyz"},
                                                 {"..", "_"},
                                                 {"/", "_"},
                                                 {"Nacht & Nebel <1>", "Nacht & Nebel <1>"}};
    for (const auto& [name, file] : cases)
        EXPECT_EQ(galleryFileName(name), file) << name.toStdString();
    // A one-letter category becomes "gallery"; "Web" is kept.
    EXPECT_EQ(galleryCategoryName("A"), "gallery");
    EXPECT_EQ(galleryCategoryName("Web"), "Web");

    SGalleryPage page;
    page.category = "a\"b";
    page.files = {"000_<b>x</b>.jpg"};
    page.homepage = "javascript:alert(1)";
    // On the page, file names are HTML-escaped in text and percent-encoded in links. The quote in
    // the category becomes %22, and the homepage value does not appear.
    const QString html = presetGalleryPage(page);
    EXPECT_FALSE(html.contains("<b>x</b>"));
    EXPECT_TRUE(html.contains("&lt;b&gt;x&lt;/b&gt;"));
    EXPECT_FALSE(html.contains("javascript"));
    EXPECT_TRUE(html.contains("href=\"images/a%22b/000_%3Cb%3Ex%3C/b%3E.jpg\""));
}

namespace
{
// Two system presets: P with the writer's default kernel and Q with MP_calcPixelCold. The combine
// window is built over the dock.
class PresetCombine : public PresetsFixture
{
protected:
    void SetUp() override
    {
        PresetsFixture::SetUp();
        writePreset(system("nivorelpp_v2_a.ini"), "P", "percent", 100);
        writePreset(system("nivorelpp_v2_b.ini"), "Q", "percent", 101, QString(), "MP_calcPixelCold");
        makeDock();
        m_window = std::make_unique<HDRPresetCombineWindow>(nullptr, m_dock.get());
    }
    void TearDown() override
    {
        // The window was made with the dock's pointer, so it is destroyed before the fixture's own
        // teardown.
        m_window.reset();
        PresetsFixture::TearDown();
    }
    QStringList userFiles() const { return QDir(m_host.m_strUser).entryList({"*.ini"}, QDir::Files); }
    std::unique_ptr<HDRPresetCombineWindow> m_window;
};
} // namespace

TEST_F(PresetCombine, SamePresetTwiceGivesItsOperatorsTwice)
{
    m_dock->presetBox(0)->setHighlighted(true);
    m_window->show();
    // Both presets are offered in each combo.
    ASSERT_EQ(m_window->comboA()->count(), 2);
    EXPECT_EQ(m_window->comboA()->currentIndex(), 0);
    EXPECT_EQ(m_window->comboB()->currentIndex(), 0);
    // Showing the window already writes the combined preset at newPresetPath, plus a temporary
    // file for A.
    const QString target = m_window->newPresetPath();
    ASSERT_TRUE(QFile::exists(target));
    EXPECT_TRUE(QFile::exists(m_window->tempPath('A')));

    CPostProcessing combined;
    combined.setFilePath(target);
    ASSERT_TRUE(combined.loadPreset());
    // Both combos start at index 0, so P is combined with itself: two MP_calcPixelWarm operators.
    ASSERT_EQ(combined.m_vecOperators.size(), 2);
    EXPECT_EQ(combined.m_vecOperators[0].strKernel, "MP_calcPixelWarm");
    EXPECT_EQ(combined.m_vecOperators[1].strKernel, "MP_calcPixelWarm");
    EXPECT_EQ(combined.m_strDisplayName, "P + P");
    EXPECT_EQ(combined.m_strCategory, "user");

    // A then B: A's operators first.
    m_window->comboB()->setCurrentIndex(1);
    combined.setFilePath(target);
    ASSERT_TRUE(combined.loadPreset());
    ASSERT_EQ(combined.m_vecOperators.size(), 2);
    EXPECT_EQ(combined.m_vecOperators[1].strKernel, "MP_calcPixelCold");
    EXPECT_EQ(combined.m_strDisplayName, "P + Q");

    // Confirming with a name keeps the file, named as typed, and adds one tile.
    const int tiles = m_dock->presetCount();
    // The name question is replaced with one that answers "Mein Mix" and confirms.
    m_window->setNameQuestion(
        [](QWidget*, QString& name)
        {
            name = "Mein Mix";
            return true;
        });
    m_window->confirmButton()->click();
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(m_dock->presetCount(), tiles + 1);
    EXPECT_EQ(m_dock->presetBox(tiles)->postProcessing()->m_strDisplayName, "Mein Mix");
    // The user folder holds only the combined file, under its original file name.
    EXPECT_EQ(userFiles(), QStringList{QFileInfo(target).fileName()});
    EXPECT_EQ(m_host.m_listCounted.count("m_iPresetCreated"), 1);
}

TEST_F(PresetCombine, CancelLeavesNoPresetAndNoTemporaryFile)
{
    m_window->show();
    m_window->comboB()->setCurrentIndex(1);
    m_window->setNameQuestion([](QWidget*, QString&) { return false; });
    m_window->confirmButton()->click(); // the name question is cancelled: the window stays
    EXPECT_TRUE(m_window->isVisible());
    m_window->cancelButton()->click();
    EXPECT_FALSE(m_window->isVisible());
    // After cancelling, the user folder has no preset file and the dock still has its two tiles.
    EXPECT_TRUE(userFiles().isEmpty()) << userFiles().join(", ").toStdString();
    EXPECT_EQ(m_dock->presetCount(), 2);
}
