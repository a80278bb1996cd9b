#pragma once
// The keyboard shortcuts of "shortcuts.ini", looked up by a window's section and an action
// name. Values are "QKeySequence::<standard key>", "Qt::<key name>" (with the modifier of
// the requested kind) or a key-sequence text. Every sequence a lookup finds is kept in an
// index by section and action, so the shortcut overview lists exactly what is in force.
// The registry only reads the file; the shortcuts it creates belong to their parents.

#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QSettings;
class QShortcut;
class QWidget;

class CShortcutRegistry
{
public:
    // Modifier kinds of a lookup: none, Shift, Control.
    enum EModifierKind
    {
        eNONE = 0,
        eSHIFT = 1,
        eCONTROL = 2
    };

    explicit CShortcutRegistry(const QString& path);
    ~CShortcutRegistry();
    CShortcutRegistry(const CShortcutRegistry&) = delete;
    CShortcutRegistry& operator=(const CShortcutRegistry&) = delete;

    // The section of the following lookups.
    void setSection(const QString& section);
    const QString& section() const { return m_strSection; }

    // The sequence stored for the action in the current section; empty when there is none.
    // A value may list several sequences, separated by commas ("Ctrl+Shift+Z, Ctrl+Y"):
    // keySequence gives the first, keySequences all of them.
    QKeySequence keySequence(const QString& action, int kind);
    QList<QKeySequence> keySequences(const QString& action, int kind);
    // A window shortcut of the parent for the stored sequence; null (nothing created) when
    // the action has none. The caller connects activated().
    QShortcut* createShortcut(QWidget* parent, const QString& action, int kind);

    // The twelve move shortcuts of the current section: "moveLeft", "moveRight", "moveUp"
    // and "moveDown", plain, with Shift and with Control, at entry 4 x kind + direction
    // (null where the file has no key), without auto-repeat; each calls onMove with its entry.
    std::array<QShortcut*, 12> createMoveShortcuts(QWidget* parent, const std::function<void(int)>& onMove);
    // The step of a move entry: 1, 5 or 10 pixels to the left, right, up or down.
    static QPoint moveStep(int entry);

    // The index: the sequences recorded for a section's action, in the order found.
    int sequenceCount(const QString& section, const QString& action) const;
    QKeySequence sequenceAt(const QString& section, const QString& action, int index) const;

    // The names of the two value forms: 0 for a name neither table knows.
    static int standardKeyFromName(const QString& name);
    static int keyFromName(const QString& name);

private:
    struct SAction
    {
        QString name;
        QList<QKeySequence> sequences;
    };
    struct SSection
    {
        QString name;
        QList<SAction> actions;
    };

    void recordSequence(const QString& action, const QKeySequence& sequence);
    const SSection* findSection(const QString& name) const;
    const SAction* findAction(const SSection& section, const QString& name) const;
    void clearIndex();

    std::unique_ptr<QSettings> m_pSettings;
    QString m_strSection;
    QList<SSection> m_Index;
};
