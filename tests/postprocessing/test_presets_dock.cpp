/*
 * Tests the presets dock against real preset files: which tiles it lists, how filters, clicks and
 * tile buttons act on them, and what is left on disk afterwards. Preset files are written before
 * makeDock(), because the dock builds its tiles from them. The standard set gives Alpha, Beta,
 * Addon1, Mine1 and Mine2 at indexes 0 to 4, and the tests address tiles by these numbers. Choices
 * are observed through the signal that asks for a preset to be applied, and persistence by reading
 * files back or by building a second dock.
 */
#include "postprocessing/PresetsTestSupport.h"
#include "MessageBoxTesting.h"
#include "SafeFileTesting.h"

#include "postprocessing/AddonPackages.h"

#include "gui/GUI_Inputs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QMouseEvent>
#include <QScrollArea>

#include <sys/inotify.h>
#include <unistd.h>

namespace
{
class PresetsDock : public PresetsFixture
{
protected:
    // System presets in two categories, one add-on preset and two user presets, named so
    // that the file order differs from the display-name order.
    void writeStandardPresets()
    {
        // The order of writing does not matter, since the tiles of a folder follow the file names.
        // The add-on is installed before the dock exists, as the dock finds add-on presets through
        // the host's table.
        writePreset(system("nivorelpp_v2_b.ini"), "Beta", "raw", 200, "Night Sky");
        writePreset(system("nivorelpp_v2_a.ini"), "Alpha", "percent", 100);
        writePreset(system("nivorelpp_v1_old.ini"), "Old", "percent", 50); // another version: ignored
        installAddon();
        writePreset(user("nivorelpp_vu_000002.ini"), "Mine2", "user", 400);
        writePreset(user("nivorelpp_vu_000001.ini"), "Mine1", "user", 300);
    }

    // Builds an installed add-on on disk: a descriptor, its operator file, a list of installed
    // files with their sizes, and one preset. The table is then loaded from these files. The list
    // has to come after the files it measures.
    void installAddon()
    {
        // The user folder is joined without a separator, so m_strUser must end with a slash.
        const QString addons = m_host.m_strUser + "Addons/";
        ASSERT_TRUE(QDir().mkpath(addons + "xml"));
        QSettings descriptor(addons + "acme.peaddon", QSettings::IniFormat);
        for (const auto& [key, value] :
             std::initializer_list<std::pair<const char*, QVariant>>{{"Addon/name", "acme"},
                                                                     {"Addon/family", 5},
                                                                     {"Addon/hash", 290671},
                                                                     {"Addon/majorversion", 3},
                                                                     {"Addon/minorversion", 32},
                                                                     {"Addon/buildversion", 3498},
                                                                     {"Addon/ppxml", "acme.xml"},
                                                                     {"Addon/presets", "acme_pp_va_"}})
            descriptor.setValue(key, value);
        // QSettings writes with a delay. Without the flush the descriptor might be missing or
        // incomplete when its size is taken for the list below.
        descriptor.sync();
        writeTestFile(addons + "xml/acme.xml", "<operators/>");
        QSettings list(addons + "acme.ini", QSettings::IniFormat);
        const QStringList files{addons + "acme.peaddon", addons + "xml/acme.xml"};
        list.setValue("Amount", int(files.size()));
        for (int i = 0; i < files.size(); ++i)
        {
            // The keys are numbered from 0 up to Amount - 1, so the two files here use name0 and
            // name1 with their matching size and flag keys.
            list.setValue(QString("name%1").arg(i), files[i]);
            list.setValue(QString("size%1").arg(i), QFileInfo(files[i]).size());
            list.setValue(QString("remove%1").arg(i), true);
            list.setValue(QString("checksize%1").arg(i), true);
        }
        // The list object is still alive when the table is loaded, so its values must be forced
        // into the file first.
        list.sync();
        // The file name starts with the prefix that the descriptor gives under Addon/presets.
        writePreset(addons + "settings/acme_pp_va_1.ini", "Addon1", "web", 250);
        m_addons.AddonLoadAllInformation(m_host.m_strUser);
        m_host.m_pAddons = &m_addons;
    }

    // Reads the dock's own filter flag and not the widget's visibility, so it also works while the
    // dock has never been shown.
    QStringList visibleTitles() const
    {
        QStringList list;
        for (int i = 0; i < m_dock->presetCount(); ++i)
            if (m_dock->presetBox(i)->m_bVisible)
                list.append(m_dock->presetBox(i)->postProcessing()->m_strDisplayName);
        return list;
    }

    // The tiles the dock asks the main window to apply, in order.
    const QVector<HDRPresetGroupBox*>& recordChoices()
    {
        // Call it once per dock, since a second call would connect again and record every choice
        // twice. The returned reference stays bound to the member, so choices made later appear in
        // it as well.
        QObject::connect(
            m_dock.get(),
            qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
            [this](CPostProcessing*, HDRPresetGroupBox* tile) { m_vecChosen.append(tile); });
        return m_vecChosen;
    }

    // A member and not a local of installAddon(), because the host keeps a pointer to it beyond
    // that call.
    CAddonTable m_addons;
    QVector<HDRPresetGroupBox*> m_vecChosen;
};
} // namespace

TEST_F(PresetsDock, TilesComeSystemAddonUserWithCategoryCounts)
{
    writeStandardPresets();
    HDRPresetsDockWidget* dock = makeDock();
    EXPECT_EQ(g_pPresetsDock, dock);
    EXPECT_EQ(titles(), (QStringList{"Alpha", "Beta", "Addon1", "Mine1", "Mine2"}));
    EXPECT_FALSE(dock->presetBox(0)->m_bEditable);
    // The add-on tile separates two properties: it is editable but not a user file. Whether the
    // save button shows follows the second one.
    EXPECT_TRUE(dock->presetBox(2)->m_bEditable);
    EXPECT_FALSE(dock->presetBox(2)->m_bUserFile);
    EXPECT_TRUE(dock->presetBox(3)->m_bUserFile);
    // Add-on tiles hide save, rename and delete; user tiles show them.
    EXPECT_TRUE(dock->presetBox(2)->saveButton()->isHidden());
    EXPECT_FALSE(dock->presetBox(3)->saveButton()->isHidden());
    // A system tile has no save button at all, so code that walks over the tiles must check for
    // null.
    EXPECT_EQ(dock->presetBox(0)->saveButton(), nullptr);

    ASSERT_EQ(dock->categoryButtonCount(), 11);
    const QStringList texts = [&]
    {
        QStringList list;
        for (int b = 0; b < 11; ++b)
            list.append(dock->categoryButton(b)->text());
        return list;
    }();
    // A category without presets shows its bare name and no number. "Prozentual" counts 1 although
    // two percent files were written, because the one of the other version is not listed.
    EXPECT_EQ(texts,
              (QStringList{"Alle: 5", "Benutzer: 2", "Prozentual: 1", "Schärfen", "APS-C", "Vollformat: 1",
                           "Mobile", "Web: 1", "Nachtaufnahme", "Astronomie", "Favouriten"}));
    EXPECT_FALSE(dock->categoryButton(3)->isEnabled());
    EXPECT_FALSE(dock->categoryButton(HDRPresetsDockWidget::FAVOURITES_BUTTON)->isEnabled());
    EXPECT_EQ(dock->categoryTitle(1), "Benutzer");
    // Index 11 is one past the last button. An index out of range yields an empty title here and
    // an unchecked state below.
    EXPECT_EQ(dock->categoryTitle(11), QString());
    EXPECT_FALSE(dock->isFilterButtonChecked(42));
}

// Saving a user preset onto a full drive keeps the file and tells the user why.
TEST_F(PresetsDock, AFailedSaveIsShownWithItsReason)
{
    writeStandardPresets();
    HDRPresetsDockWidget* dock = makeDock();
    HDRPresetGroupBox* mine = dock->presetBox(3);
    mine->setResetEnabled(true); // as after a change of its settings
    const QString path = mine->postProcessing()->m_strFilePath;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    QString text;
    // Has to be set up before the click, because the box opens and is answered while click() is
    // still running.
    AnswerNextMessageBox(text, [](HDRMessageBox* box) { box->done(0); });
    {
        // The drive counts as full only inside this block, so the checks afterwards work on a
        // normal one.
        const CDiskFullAfter full(0);
        mine->saveButton()->click();
    }
    EXPECT_EQ(text, "Dateifehler: " + path + " konnte nicht erstellt werden (Datenträger voll)");
    EXPECT_TRUE(mine->saveButton()->isEnabled()); // still unsaved
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are compared whole: a failed save must not truncate or partly rewrite the preset.
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(PresetsDock, CategorySearchAndTagFilters)
{
    writeStandardPresets();
    HDRPresetsDockWidget* dock = makeDock();
    const QVector<HDRPresetGroupBox*>& chosen = recordChoices();

    dock->clickFilterButton(1);
    EXPECT_EQ(visibleTitles(), (QStringList{"Mine1", "Mine2"}));
    EXPECT_EQ(dock->checkedCategoryTitle(), "Benutzer");
    // Nothing was highlighted: the first visible tile is chosen and applied.
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0], dock->presetBox(3));
    EXPECT_TRUE(dock->presetBox(3)->isHighlighted());

    // Typing checks "Alle" without choosing; the tag box follows the text.
    dock->searchEdit()->setText("NIGHT");
    // The search starts from all categories, so the "Benutzer" filter no longer hides Beta.
    // "NIGHT" finds the tag "Night Sky" because case is ignored.
    EXPECT_TRUE(dock->isFilterButtonChecked(0));
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(visibleTitles(), QStringList{"Beta"});
    EXPECT_EQ(dock->tagComboBox()->currentIndex(), 0); // free text
    // Entry 0 stands for free text and entry 1 for no search. The full tag follows and then its
    // single words, which puts "Sky" at index 4.
    EXPECT_EQ(dock->tagTexts(), (QStringList{"", "", "Night Sky", "Night", "Sky"}));
    dock->tagComboBox()->setCurrentIndex(4); // "Sky"
    EXPECT_EQ(dock->searchEdit()->text(), "Sky");
    EXPECT_EQ(visibleTitles(), QStringList{"Beta"});
    // The (translated) category plus the name is searched too.
    dock->searchEdit()->setText("PERCENT al");
    // The category and the name are joined by a space, so "percent Alpha" contains the typed text
    // when case is ignored.
    EXPECT_EQ(visibleTitles(), QStringList{"Alpha"});
    dock->searchEdit()->setText("");
    // An empty text selects entry 1, not the free text entry 0, and all five tiles return.
    EXPECT_EQ(dock->tagComboBox()->currentIndex(), 1);
    EXPECT_EQ(visibleTitles().size(), 5);
}

TEST_F(PresetsDock, FavouritesPersistAndFilter)
{
    writeStandardPresets();
    {
        HDRPresetsDockWidget* dock = makeDock();
        HDRPresetGroupBox* beta = dock->presetBox(1);
        beta->favouriteButton()->click();
        EXPECT_TRUE(dock->categoryButton(HDRPresetsDockWidget::FAVOURITES_BUTTON)->isEnabled());
        EXPECT_EQ(dock->categoryButton(HDRPresetsDockWidget::FAVOURITES_BUTTON)->text(), "Favouriten: 1");
        dock->clickFilterButton(HDRPresetsDockWidget::FAVOURITES_BUTTON);
        EXPECT_EQ(visibleTitles(), QStringList{"Beta"});
    }
    // Destroys the first dock, and its tiles with it, so the checked star below can only come from
    // the stored favourites.
    m_dock.reset();
    HDRPresetsDockWidget* dock = makeDock();
    EXPECT_TRUE(dock->presetBox(1)->favouriteButton()->isChecked());
    EXPECT_FALSE(dock->presetBox(0)->favouriteButton()->isChecked());
    dock->clickFilterButton(HDRPresetsDockWidget::FAVOURITES_BUTTON);
    // Removing the last favourite while the favourites are shown falls back to "Alle".
    dock->presetBox(1)->favouriteButton()->click();
    EXPECT_TRUE(dock->isFilterButtonChecked(0));
    EXPECT_FALSE(dock->categoryButton(HDRPresetsDockWidget::FAVOURITES_BUTTON)->isEnabled());
    // The removal reached the disk too, so the next dock would start without favourites.
    EXPECT_TRUE(readFavourites(m_host.m_strUser).isEmpty());
}

// A listing reads the favourites once for all its tiles: the opens of the file that the
// system reports while the dock is built are counted (with the closes watched as well, so
// that reads one after another are not merged into one event).
TEST_F(PresetsDock, TheListingReadsTheFavouritesOnce)
{
    writeStandardPresets();
    // One path per line. It is written before the watch is set, so that this access is not
    // counted.
    writeTestFile(m_host.m_strUser + "favourites.ini", (system("nivorelpp_v2_b.ini") + "\n").toUtf8());
    // Non-blocking, so that read() fails once the queue is empty and ends the loop below instead
    // of waiting for further events.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    // The folder is watched and not the file, so the events carry the name of the file they
    // concern.
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(m_host.m_strUser).constData(), IN_OPEN | IN_CLOSE_NOWRITE), 0);
    HDRPresetsDockWidget* dock = makeDock();
    int opens = 0;
    // Aligned because the bytes are read in place as event records.
    alignas(inotify_event) char events[16384];
    for (ssize_t size; (size = read(watch, events, sizeof events)) > 0;)
        for (ssize_t at = 0; at < size;)
        {
            // Records have different lengths: a header of 16 bytes plus len bytes for the padded
            // name. "favourites.ini" needs 15 bytes with its final null and is padded to 16, so
            // the step to the next record is 32.
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            // Events about the folder itself carry no name and have len 0, so len is checked
            // before the name is read.
            if ((event->mask & IN_OPEN) != 0 && event->len > 0 && QByteArray(event->name) == "favourites.ini")
                ++opens;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    close(watch);
    // Five tiles and one open: a read per tile would give at least five.
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(titles(), (QStringList{"Alpha", "Beta", "Addon1", "Mine1", "Mine2"}));
    for (int i = 0; i < dock->presetCount(); ++i)
        EXPECT_EQ(dock->presetBox(i)->favouriteButton()->isChecked(), i == 1) << i;
}

TEST_F(PresetsDock, DamagedFilesAreReportedAndSkipped)
{
    writeStandardPresets();
    // The length is passed explicitly because the data contains a null byte, at which a plain
    // string would end after two characters.
    writeTestFile(user("nivorelpp_vu_000003.ini"), QByteArray("\x01\x02\x00\xff garbage \x00", 14));
    // Cut off in the middle of a key, like a file whose writing was interrupted.
    writeTestFile(user("nivorelpp_vu_000004.ini"), "[General]\nTimeStamp=7\nDispl");
    // A readable file that names an effect the program does not have. It is treated differently
    // from the damaged ones: it gets a tile, but a hidden one.
    writePreset(user("nivorelpp_vu_000005.ini"), "Unknown", "user", 500, QString(), "MP_calcPixelUnknown");
    // Sixteen parameters, the most the format names.
    QByteArray sixteen = "[General]\nTimeStamp=600\nDisplayName=Sixteen\nCategory=user\n[Operator_000000]\n"
                         "Kernel=MP_calcPixelWarm\nbActive=true\n";
    for (int j = 0; j < 16; ++j)
        sixteen += CPostProcessing::parameterKey(j).toUtf8() + "\\eType=0\n" +
                   CPostProcessing::parameterKey(j).toUtf8() + "\\pfValues\\size=1\n" +
                   CPostProcessing::parameterKey(j).toUtf8() +
                   "\\pfValues\\1\\uiValue=" + QByteArray::number(100 + j) + "\n";
    writeTestFile(user("nivorelpp_vu_000006.ini"), sixteen);

    // The messages are printed while the dock builds its list, so capturing has to begin before
    // makeDock().
    testing::internal::CaptureStdout();
    HDRPresetsDockWidget* dock = makeDock();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Damaged preset skipped: " + user("nivorelpp_vu_000003.ini").toStdString()),
              std::string::npos);
    EXPECT_NE(out.find("Damaged preset skipped: " + user("nivorelpp_vu_000004.ini").toStdString()),
              std::string::npos);
    EXPECT_NE(out.find(" - Missing Effect: MP_calcPixelUnknown"), std::string::npos);

    // The two damaged files leave no gap, so Unknown follows Mine2 directly at index 5 and Sixteen
    // is 6.
    EXPECT_EQ(titles(), (QStringList{"Alpha", "Beta", "Addon1", "Mine1", "Mine2", "Unknown", "Sixteen"}));
    HDRPresetGroupBox* unknown = dock->presetBox(5);
    EXPECT_TRUE(unknown->m_bLoadFailed);
    EXPECT_FALSE(unknown->m_bVisible);
    const CPostProcessing* many = dock->presetBox(6)->postProcessing();
    ASSERT_EQ(many->m_vecOperators.size(), 1);
    ASSERT_EQ(many->m_vecOperators[0].parameters.size(), 17); // plus the geometry it lacked
    // uiValue holds thousandths: parameter 15 was written as 100 + 15 = 115 and is read as 0.115.
    EXPECT_FLOAT_EQ(many->m_vecOperators[0].parameters[15].pfValues[0], 0.115f);
    // Mine1, Mine2 and Sixteen. The tile that failed to load is not counted.
    EXPECT_EQ(dock->categoryButton(1)->text(), "Benutzer: 3");
    // The damaged files are left where they are.
    EXPECT_TRUE(QFile::exists(user("nivorelpp_vu_000003.ini")));
}

TEST_F(PresetsDock, CopyImportAndExportNumberNewUserFiles)
{
    writeStandardPresets();
    HDRPresetsDockWidget* dock = makeDock();
    HDRPresetGroupBox* beta = dock->presetBox(1);
    dock->clickFilterButton(5); // "Vollformat": the copy switches to "Benutzer"
    // The bytes are kept from before the copy, so that the source file can be compared whole
    // afterwards.
    const QByteArray betaFile = [&]
    {
        QFile f(system("nivorelpp_v2_b.ini"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    dock->copyPresetClicked(beta, "Beta copy");
    ASSERT_EQ(dock->presetCount(), 6);
    HDRPresetGroupBox* copy = dock->presetBox(5);
    // The numbers 1 and 2 are taken, so the copy gets 3. The second copy below takes 4, and the
    // import after it 5.
    EXPECT_EQ(copy->postProcessing()->m_strFilePath, user("nivorelpp_vu_000003.ini"));
    EXPECT_EQ(copy->postProcessing()->m_strDisplayName, "Beta copy");
    EXPECT_EQ(copy->postProcessing()->m_strCategory, "user");
    EXPECT_EQ(copy->postProcessing()->m_strSearchTag, "Night Sky");
    // The copy becomes the selected tile. As its category is "user", the filter has to leave
    // "Vollformat", or the new tile would be hidden.
    EXPECT_TRUE(copy->isHighlighted());
    EXPECT_TRUE(dock->isFilterButtonChecked(1));
    // The source keeps its name, category and stamp, in memory and on disk.
    EXPECT_EQ(beta->postProcessing()->m_uiTimeStamp, 200u);
    EXPECT_EQ(beta->postProcessing()->m_strCategory, "raw");
    QFile source(system("nivorelpp_v2_b.ini"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_EQ(source.readAll(), betaFile);
    // Stamps of new presets are unique, also for copies made within one second.
    dock->copyPresetClicked(beta, "Beta copy 2");
    ASSERT_EQ(dock->presetCount(), 7);
    EXPECT_NE(dock->presetBox(6)->postProcessing()->m_uiTimeStamp, copy->postProcessing()->m_uiTimeStamp);
    // No working file stays behind in the user folder, where it would lie among the presets.
    EXPECT_FALSE(QFile::exists(user("temp.ini")));

    // Export a system preset: it becomes a user preset; importing it twice finds it the second time.
    const QString exported = m_home->path() + "/exported.ini";
    dock->presetBox(0)->setHighlighted(true);
    ASSERT_TRUE(dock->exportPreset(dock->presetBox(0), exported));
    const QString first = dock->importPresetFiles({exported});
    EXPECT_EQ(first, "<font color=\"#5fbf5f\">Importierte Presets:<br/> - exported.ini</font>");
    ASSERT_EQ(dock->presetCount(), 8);
    EXPECT_EQ(dock->presetBox(7)->postProcessing()->m_strFilePath, user("nivorelpp_vu_000005.ini"));
    // Alpha was a "percent" preset of the installation, and after the round trip it is an ordinary
    // user preset.
    EXPECT_EQ(dock->presetBox(7)->postProcessing()->m_strCategory, "user");
    const QString bad = m_home->path() + "/bad.ini";
    // A display name alone, without time stamp or operators, does not make a preset.
    writeTestFile(bad, "[General]\nDisplayName=x\n");
    // The exported file is recognised although its imported twin has a different file name. The
    // good and the bad file are reported in separate groups, and neither adds a tile.
    const QString second = dock->importPresetFiles({exported, bad});
    EXPECT_EQ(second,
              "<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - exported.ini</font><br/><br/>"
              "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - bad.ini</font>");
    EXPECT_EQ(dock->presetCount(), 8);
    // Two import calls were made, but only the first brought in a preset, so the counter was
    // raised once.
    EXPECT_EQ(m_host.m_listCounted.count("m_iPresetsImported"), 1);
}

TEST_F(PresetsDock, ReorderingSwapsOnlyWithTheSameKindAndCategory)
{
    writeStandardPresets();
    writePreset(user("nivorelpp_vu_000003.ini"), "Mine3", "user", 450);
    // An add-on preset of the category "user" stands before the add-on tile that precedes
    // the first user tile.
    const QString addonUser = m_host.m_strUser + "Addons/settings/acme_pp_va_0.ini";
    // The 0 in its name sorts it before Addon1, so it takes index 2 and moves Mine1 to 4. It
    // shares the category "user" with Mine1 but is of another kind, so a search by category alone
    // would swap the two.
    writePreset(addonUser, "AddonUser", "user", 260);
    HDRPresetsDockWidget* dock = makeDock();
    ASSERT_EQ(titles(), (QStringList{"Alpha", "Beta", "AddonUser", "Addon1", "Mine1", "Mine2", "Mine3"}));
    const QByteArray systemBefore = [&]
    {
        QFile f(system("nivorelpp_v2_b.ini"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // The first user preset has only system and add-on presets before it: nothing moves,
    // and no user preset is written into the add-on or the installation folder.
    dock->movePresetUpClicked(dock->presetBox(4));
    EXPECT_EQ(titles(), (QStringList{"Alpha", "Beta", "AddonUser", "Addon1", "Mine1", "Mine2", "Mine3"}));
    // A new QSettings object reads the name back from the file, which shows that the add-on preset
    // was not overwritten.
    EXPECT_EQ(QSettings(addonUser, QSettings::IniFormat).value("DisplayName"), "AddonUser");
    QFile systemFile(system("nivorelpp_v2_b.ini"));
    ASSERT_TRUE(systemFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(systemFile.readAll(), systemBefore);

    // Moves Mine1 from index 4 to 5, past Mine2, which has the same kind and category.
    dock->movePresetDownClicked(dock->presetBox(4));
    EXPECT_EQ(titles(), (QStringList{"Alpha", "Beta", "AddonUser", "Addon1", "Mine2", "Mine1", "Mine3"}));
    // File names stay with the position and the contents change places: nivorelpp_vu_000001.ini
    // now holds Mine2. The order thus survives a restart without being stored separately.
    EXPECT_EQ(dock->presetBox(4)->postProcessing()->m_strFilePath, user("nivorelpp_vu_000001.ini"));
    EXPECT_EQ(QSettings(user("nivorelpp_vu_000001.ini"), QSettings::IniFormat).value("DisplayName"), "Mine2");
    EXPECT_EQ(QSettings(user("nivorelpp_vu_000002.ini"), QSettings::IniFormat).value("DisplayName"), "Mine1");
    // Nothing but preset files in the user folder: every write went through a renamed temporary.
    const QStringList names = QDir(m_host.m_strUser).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // Hidden files are listed too, so a temporary with a leading dot would show up. Folders are
    // left out, which is why Addons does not appear.
    EXPECT_EQ(names,
              (QStringList{"nivorelpp_vu_000001.ini", "nivorelpp_vu_000002.ini", "nivorelpp_vu_000003.ini"}));
}

TEST_F(PresetsDock, DeletingTheLastUserPresetFallsBackToAll)
{
    writePreset(system("nivorelpp_v2_a.ini"), "Alpha", "percent", 100);
    writePreset(user("nivorelpp_vu_000000.ini"), "Mine", "user", 300);
    HDRPresetsDockWidget* dock = makeDock();
    dock->clickFilterButton(1);
    HDRPresetGroupBox* mine = dock->presetBox(1);
    mine->deleteButton()->click(); // safety questions are off
    // The tile is deleted through a deferred event, and no event loop runs here to deliver it.
    // After this call the pointer mine must not be used any more.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dock->presetCount(), 1);
    EXPECT_FALSE(QFile::exists(user("nivorelpp_vu_000000.ini")));
    // The checked category "Benutzer" has become empty, so the filter goes back to "Alle".
    // Otherwise a disabled button would stay checked above an empty list.
    EXPECT_TRUE(dock->isFilterButtonChecked(0));
    EXPECT_FALSE(dock->categoryButton(1)->isEnabled());
}

TEST_F(PresetsDock, FloatingLayoutHasAtLeastOneColumn)
{
    writeStandardPresets();
    HDRPresetsDockWidget* dock = makeDock(); // without a main window the dock floats
    ASSERT_TRUE(dock->isFloating());
    dock->show(); // tiles take their real size
    QCoreApplication::processEvents();
    // Distance from one tile to the next: the tile's width plus a gap of 8. Known only once the
    // dock has been shown and its events have run.
    const int pitch = dock->presetBox(0)->width() + 8;
    struct SCase
    {
        int width;
        int columns;
    };
    // Half a pitch would give no column by plain division, so the result must be held at one. Two
    // pitches and 10 pixels give two, exactly three pitches give three.
    for (const SCase& c : {SCase{pitch / 2, 1}, SCase{pitch * 2 + 10, 2}, SCase{pitch * 3, 3}})
    {
        // A width limit set by an earlier layout would keep resize() from reaching the new width,
        // so both limits are lifted first.
        dock->setMinimumWidth(0);
        dock->setMaximumWidth(16777215);
        dock->resize(c.width, 600);
        dock->layoutPresetGroupBoxes();
        int columns = 0;
        for (int i = 0; i < dock->presetCount(); ++i)
        {
            int row = 0, column = 0, rs = 0, cs = 0;
            const int at = dock->tilesLayout()->indexOf(dock->presetBox(i));
            ASSERT_GE(at, 0);
            dock->tilesLayout()->getItemPosition(at, &row, &column, &rs, &cs);
            // Tiles fill the rows from left to right without gaps. With two columns tile 3 stands
            // in row 1, column 1, and 1 * 2 + 1 gives 3 again.
            EXPECT_EQ(row * c.columns + column, i) << c.width;
            columns = std::max(columns, column + 1);
        }
        // There are five tiles, so even the case with three columns fills its first row and the
        // highest column number shows the true count.
        EXPECT_EQ(columns, c.columns) << c.width;
    }
}

TEST_F(PresetsDock, ClickingATileAppliesItAndKeepsItTheOnlyHighlightedOne)
{
    writeStandardPresets();
    HDRPresetsDockWidget* dock = makeDock();
    const QVector<HDRPresetGroupBox*>& chosen = recordChoices();
    auto click = [](HDRPresetGroupBox* tile)
    {
        // The press is sent straight to the preview label and handled before sendEvent() returns,
        // so the dock need not be visible.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tile->previewLabel(), &press);
    };
    click(dock->presetBox(0));
    click(dock->presetBox(3));
    click(dock->presetBox(3)); // again: stays highlighted, applied again
    // The repeated click is recorded as well: the dock does not drop a request for the tile that
    // is already chosen.
    EXPECT_EQ(chosen,
              (QVector<HDRPresetGroupBox*>{dock->presetBox(0), dock->presetBox(3), dock->presetBox(3)}));
    for (int i = 0; i < dock->presetCount(); ++i)
        EXPECT_EQ(dock->presetBox(i)->isHighlighted(), i == 3) << i;
    EXPECT_EQ(dock->activePresetBox(), dock->presetBox(3));
    // The title to search for is the category key, a space and the display name.
    EXPECT_EQ(dock->findPresetByTitle("user Mine1"), dock->presetBox(3));
}

TEST_F(PresetsDock, ResettingATileRestoresItsFileAndAppliesIt)
{
    writeStandardPresets();
    HDRPresetsDockWidget* dock = makeDock();
    HDRPresetGroupBox* tile = dock->presetBox(4);
    CPostProcessing* pp = tile->postProcessing();
    // Changes the value in memory only. The file keeps 0.5, which the reset has to bring back.
    pp->m_vecOperators[0].parameters[0].pfValues[0] = 0.9f;
    tile->setResetEnabled(true);
    // One call enables both buttons, since a changed tile can be reset as well as saved.
    EXPECT_TRUE(tile->saveButton()->isEnabled());
    const QVector<HDRPresetGroupBox*>& chosen = recordChoices();
    tile->resetButton()->click(); // safety questions are off: no question
    // Read through the pointer taken before the reset: the preset is reloaded into the same object
    // and not replaced by a new one.
    EXPECT_FLOAT_EQ(pp->m_vecOperators[0].parameters[0].pfValues[0], 0.5f);
    // The restored settings are marked for a forced update, and the tile is sent out to be applied
    // just as after a click.
    EXPECT_TRUE(pp->m_bForceUpdate);
    EXPECT_FALSE(tile->isResetEnabled());
    EXPECT_FALSE(tile->saveButton()->isEnabled());
    EXPECT_EQ(chosen, QVector<HDRPresetGroupBox*>{tile});
    EXPECT_TRUE(tile->isHighlighted());
}
