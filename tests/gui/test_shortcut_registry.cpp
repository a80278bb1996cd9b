// The shortcut registry over a small file written by the test: the three value forms,
// the modifier kinds, the index behind the overview and the shortcuts it creates.
#include "gui/CShortcutRegistry.h"

#include <QFile>
#include <QShortcut>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{
// Before each test, writes a small INI file to a temporary directory. The Menu section has every
// value form: Qt::Key_ names, QKeySequence:: standard names, plain text sequences, an unknown key
// name, a lowercase standard name and an empty value. Two more sections show that action names are
// kept per section.
class ShortcutRegistry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The directory is removed with the fixture, so each test starts from a fresh file.
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath("shortcuts.ini");
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Menu]\n"
                   "plus=Qt::Key_Plus\n"
                   "left=Qt::Key_Left\n"
                   "unknownKey=Qt::Key_Nothing\n"
                   "undo=QKeySequence::Undo\n"
                   "undoLower=QKeySequence::undo\n"
                   "plain=F5\n"
                   "pageUp=Ctrl+PgUp\n"
                   "empty=\n"
                   "[SelectivePainter]\n"
                   "toggleMaskOpacity=Qt::Key_Space\n"
                   "toggleStandard=QKeySequence::Copy\n"
                   "[Other]\n"
                   "plus=Qt::Key_Minus\n");
    }

    QTemporaryDir m_dir;
    QString m_path;
};

// Two overloads: a bare Qt::Key converts to int, while a modifier combined with a key gives a
// QKeyCombination. Both build a one-key sequence.
QKeySequence keys(int combination)
{
    return QKeySequence(combination);
}

QKeySequence keys(QKeyCombination combination)
{
    return QKeySequence(combination);
}
} // namespace

TEST_F(ShortcutRegistry, ValueFormsAndModifierKinds)
{
    CShortcutRegistry registry(m_path);
    registry.setSection("Menu");
    struct SCase
    {
        const char* action;
        // The modifier added to a Qt::Key_ or plain value: 0 adds none, 1 adds Shift and 2 adds
        // Control, as the expected values show. Standard keys ignore it.
        int kind;
        QKeySequence expected;
    };
    const SCase cases[] = {
        {"plus", 0, keys(Qt::Key_Plus)},
        {"plus", 2, keys(Qt::ControlModifier | Qt::Key_Plus)},
        {"left", 1, keys(Qt::ShiftModifier | Qt::Key_Left)},
        {"undo", 0, QKeySequence(QKeySequence::Undo)},
        {"undo", 1, QKeySequence(QKeySequence::Undo)},
        {"undo", 2, QKeySequence(QKeySequence::Undo)},
        // Names are case-sensitive: an unknown standard key is no key.
        {"undoLower", 0, QKeySequence()},
        {"unknownKey", 0, QKeySequence()},
        // The modifier alone survives an unknown key name.
        {"unknownKey", 1, keys(Qt::ShiftModifier)},
        {"plain", 0, QKeySequence(Qt::Key_F5)},
        {"plain", 1, keys(Qt::ShiftModifier | Qt::Key_F5)},
        {"plain", 2, keys(Qt::ControlModifier | Qt::Key_F5)},
        {"pageUp", 0, keys(Qt::ControlModifier | Qt::Key_PageUp)},
        {"empty", 0, QKeySequence()},
        {"missing", 0, QKeySequence()},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(registry.keySequence(c.action, c.kind), c.expected) << c.action << " kind " << c.kind;
    // Makes sure the Undo rows compare against a non-empty sequence, so they cannot pass with both
    // sides empty.
    EXPECT_FALSE(QKeySequence(QKeySequence::Undo).isEmpty());
}

TEST_F(ShortcutRegistry, IndexRecordsWhatLookupsFound)
{
    CShortcutRegistry registry(m_path);
    // No section: nothing found, nothing recorded.
    EXPECT_TRUE(registry.keySequence("plus", 0).isEmpty());
    // The index is keyed by section and action. A lookup with no section set records nothing, not
    // even under an empty section name.
    EXPECT_EQ(registry.sequenceCount("", "plus"), 0);

    registry.setSection("SelectivePainter");
    registry.keySequence("toggleMaskOpacity", 0);
    registry.keySequence("toggleMaskOpacity", 1);
    registry.keySequence("toggleStandard", 0);
    registry.keySequence("toggleStandard", 1);
    // Only lookups fill the index. Each distinct non-empty result is appended in order, so kind 0
    // sits at position 0 and kind 1 at position 1.
    ASSERT_EQ(registry.sequenceCount("SelectivePainter", "toggleMaskOpacity"), 2);
    EXPECT_EQ(registry.sequenceAt("SelectivePainter", "toggleMaskOpacity", 0), keys(Qt::Key_Space));
    EXPECT_EQ(registry.sequenceAt("SelectivePainter", "toggleMaskOpacity", 1),
              keys(Qt::ShiftModifier | Qt::Key_Space));
    // A standard key ignores the kind: found twice, recorded once.
    EXPECT_EQ(registry.sequenceCount("SelectivePainter", "toggleStandard"), 1);
    // Positions outside 0 to count minus 1, on either side, give an empty sequence.
    EXPECT_TRUE(registry.sequenceAt("SelectivePainter", "toggleMaskOpacity", -1).isEmpty());
    EXPECT_TRUE(registry.sequenceAt("SelectivePainter", "toggleMaskOpacity", 2).isEmpty());

    // The same action name in another section is its own entry; empty results are not kept.
    registry.setSection("Other");
    EXPECT_EQ(registry.keySequence("plus", 0), keys(Qt::Key_Minus));
    registry.setSection("Menu");
    registry.keySequence("empty", 0);
    registry.keySequence("undoLower", 0);
    EXPECT_EQ(registry.sequenceCount("Other", "plus"), 1);
    EXPECT_EQ(registry.sequenceCount("Menu", "plus"), 0);
    EXPECT_EQ(registry.sequenceCount("Menu", "empty"), 0);
    EXPECT_EQ(registry.sequenceCount("Menu", "undoLower"), 0);
    EXPECT_EQ(registry.sequenceCount("Nowhere", "plus"), 0);
}

TEST_F(ShortcutRegistry, CreatesWindowShortcutsOnlyForStoredKeys)
{
    QWidget parent;
    CShortcutRegistry registry(m_path);
    registry.setSection("Menu");
    // Kind 2 adds Control, so the shortcut is Ctrl plus the Plus key. It is parented to the widget
    // and active in that widget's window.
    QShortcut* plus = registry.createShortcut(&parent, "plus", 2);
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->parent(), &parent);
    EXPECT_EQ(plus->key(), keys(Qt::ControlModifier | Qt::Key_Plus));
    EXPECT_EQ(plus->context(), Qt::WindowShortcut);
    // No shortcut is made for a missing action or for a name that yields no key, which leaves
    // exactly one QShortcut child.
    EXPECT_EQ(registry.createShortcut(&parent, "missing", 0), nullptr);
    EXPECT_EQ(registry.createShortcut(&parent, "unknownKey", 0), nullptr);
    EXPECT_EQ(parent.findChildren<QShortcut*>().size(), 1);
}

TEST(ShortcutRegistryFile, MissingFileGivesNoShortcuts)
{
    // An unreadable path is not an error: every lookup comes back empty and nothing is indexed.
    CShortcutRegistry registry("/nonexistent/folder/shortcuts.ini");
    registry.setSection("Menu");
    EXPECT_TRUE(registry.keySequence("newProjectAct", 0).isEmpty());
    EXPECT_EQ(registry.sequenceCount("Menu", "newProjectAct"), 0);
}

TEST(ShortcutRegistryNames, TablesOfNames)
{
    // Name lookups are exact and case-sensitive and return 0 for names outside their tables.
    // Key_Return gives 0 even though Qt defines that key.
    EXPECT_EQ(CShortcutRegistry::standardKeyFromName("HelpContents"), int(QKeySequence::HelpContents));
    EXPECT_EQ(CShortcutRegistry::standardKeyFromName("SaveAs"), int(QKeySequence::SaveAs));
    EXPECT_EQ(CShortcutRegistry::standardKeyFromName("Quit"), int(QKeySequence::Quit));
    EXPECT_EQ(CShortcutRegistry::standardKeyFromName("quit"), 0);
    EXPECT_EQ(CShortcutRegistry::keyFromName("Key_Enter"), int(Qt::Key_Enter));
    EXPECT_EQ(CShortcutRegistry::keyFromName("Key_Return"), 0);
}
