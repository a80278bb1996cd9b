/*
 * Reads shortcuts from an INI file. The key is the section set with setSection plus an action
 * name, and its value holds one or more texts. Each text is a standard key (QKeySequence::
 * prefix), a named key (Qt:: prefix) or plain key text, and the shift and control kinds add their
 * modifier. Every sequence read is also recorded in an in-memory index by section and action,
 * which sequenceCount and sequenceAt query, so the index holds only what has been looked up so
 * far. createMoveShortcuts and moveStep share one numbering of twelve entries: four directions for
 * each of three kinds.
 */
#include "gui/CShortcutRegistry.h"

#include <QSettings>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace
{
// The standard keys by name; a name's value is its place in the list, from 1, which is
// the enumerator of QKeySequence::StandardKey of the same name.
const char* const STANDARD_KEY_NAMES[] = {
    "HelpContents",
    "WhatsThis",
    "Open",
    "Close",
    "Save",
    "New",
    "Delete",
    "Cut",
    "Copy",
    "Paste",
    "Undo",
    "Redo",
    "Back",
    "Forward",
    "Refresh",
    "ZoomIn",
    "ZoomOut",
    "Print",
    "AddTab",
    "NextChild",
    "PreviousChild",
    "Find",
    "FindNext",
    "FindPrevious",
    "Replace",
    "SelectAll",
    "Bold",
    "Italic",
    "Underline",
    "MoveToNextChar",
    "MoveToPreviousChar",
    "MoveToNextWord",
    "MoveToPreviousWord",
    "MoveToNextLine",
    "MoveToPreviousLine",
    "MoveToNextPage",
    "MoveToPreviousPage",
    "MoveToStartOfLine",
    "MoveToEndOfLine",
    "MoveToStartOfBlock",
    "MoveToEndOfBlock",
    "MoveToStartOfDocument",
    "MoveToEndOfDocument",
    "SelectNextChar",
    "SelectPreviousChar",
    "SelectNextWord",
    "SelectPreviousWord",
    "SelectNextLine",
    "SelectPreviousLine",
    "SelectNextPage",
    "SelectPreviousPage",
    "SelectStartOfLine",
    "SelectEndOfLine",
    "SelectStartOfBlock",
    "SelectEndOfBlock",
    "SelectStartOfDocument",
    "SelectEndOfDocument",
    "DeleteStartOfWord",
    "DeleteEndOfWord",
    "DeleteEndOfLine",
    "InsertParagraphSeparator",
    "InsertLineSeparator",
    "SaveAs",
    "Preferences",
    "Quit",
};
// These checks pin the table's length and the first, the eleventh and the last enumerator to their
// places.
static_assert(std::size(STANDARD_KEY_NAMES) == 65);
static_assert(QKeySequence::Quit == 65 && QKeySequence::HelpContents == 1 && QKeySequence::Undo == 11);

struct SKeyName
{
    const char* name;
    int key;
};
// Only these eight names work after the Qt:: prefix; any other name gives code 0.
const SKeyName KEY_NAMES[] = {
    {"Key_Left", Qt::Key_Left},   {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
    {"Key_Down", Qt::Key_Down},   {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
    {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter},
};

const QLatin1String STANDARD_PREFIX("QKeySequence::");
const QLatin1String KEY_PREFIX("Qt::");
} // namespace

CShortcutRegistry::CShortcutRegistry(const QString& path)
    : m_pSettings(std::make_unique<QSettings>(path, QSettings::IniFormat))
{
}

CShortcutRegistry::~CShortcutRegistry()
{
    clearIndex();
}

void CShortcutRegistry::setSection(const QString& section)
{
    m_strSection = section;
}

// Linear search by exact name: "Undo", at index 10, returns 11, which is QKeySequence::Undo. An
// unknown name returns 0.
int CShortcutRegistry::standardKeyFromName(const QString& name)
{
    for (int i = 0; i < int(std::size(STANDARD_KEY_NAMES)); ++i)
        if (name == QLatin1String(STANDARD_KEY_NAMES[i])) return i + 1;
    return 0;
}

int CShortcutRegistry::keyFromName(const QString& name)
{
    for (const SKeyName& entry : KEY_NAMES)
        if (name == QLatin1String(entry.name)) return entry.key;
    return 0;
}

// QList::value gives an empty sequence when nothing usable is stored.
QKeySequence CShortcutRegistry::keySequence(const QString& action, int kind)
{
    return keySequences(action, kind).value(0);
}

QList<QKeySequence> CShortcutRegistry::keySequences(const QString& action, int kind)
{
    // Without a section nothing is read and nothing is recorded in the index.
    if (m_strSection.isEmpty() || !m_pSettings) return {};
    const QString key = QStringLiteral("%1/%2").arg(m_strSection, action);
    if (!m_pSettings->contains(key)) return {};
    // An unquoted value with commas is a list: one sequence per entry.
    const QVariant stored = m_pSettings->value(key);
    // A single value becomes a one-entry list, so both forms go through the same loop.
    const QStringList texts =
        stored.typeId() == QMetaType::QStringList ? stored.toStringList() : QStringList{stored.toString()};
    QList<QKeySequence> sequences;
    for (const QString& entry : texts)
    {
        const QString text = entry.trimmed();
        if (text.isEmpty()) continue;
        QKeySequence sequence;
        if (text.startsWith(STANDARD_PREFIX))
        {
            const int standard = standardKeyFromName(text.mid(STANDARD_PREFIX.size()));
            sequence = QKeySequence(QKeySequence::StandardKey(standard));
        }
        else if (text.startsWith(KEY_PREFIX))
        {
            // The modifier is ORed into the key code. An unknown name leaves code 0, so the
            // sequence carries only the modifier.
            int code = keyFromName(text.mid(KEY_PREFIX.size()));
            if (kind == eSHIFT)
                code |= Qt::ShiftModifier;
            else if (kind == eCONTROL)
                code |= Qt::ControlModifier;
            sequence = QKeySequence(code);
        }
        else
        {
            QString value = text;
            // The modifier's portable text is put in front of the stored text before parsing, so a
            // plain key text gains Shift or Control.
            if (kind == eSHIFT)
                value = QStringLiteral("%1%2").arg(
                    QKeySequence(Qt::ShiftModifier).toString(QKeySequence::PortableText), value);
            else if (kind == eCONTROL)
                value = QStringLiteral("%1%2").arg(
                    QKeySequence(Qt::ControlModifier).toString(QKeySequence::PortableText), value);
            sequence = QKeySequence(value);
        }
        // Recording comes before the empty check; recordSequence itself skips empty sequences and
        // duplicates.
        recordSequence(action, sequence);
        if (!sequence.isEmpty()) sequences.append(sequence);
    }
    return sequences;
}

QShortcut* CShortcutRegistry::createShortcut(QWidget* parent, const QString& action, int kind)
{
    const QKeySequence sequence = keySequence(action, kind);
    // With nothing stored there is no shortcut object, and the caller gets null.
    if (sequence.isEmpty()) return nullptr;
    auto* shortcut = new QShortcut(sequence, parent);
    // WindowShortcut: it fires while the parent's top-level window is active.
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

std::array<QShortcut*, 12> CShortcutRegistry::createMoveShortcuts(QWidget* parent,
                                                                  const std::function<void(int)>& onMove)
{
    static const char* const actions[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    std::array<QShortcut*, 12> shortcuts{};
    for (int kind = 0; kind < 3; ++kind)
        for (int direction = 0; direction < 4; ++direction)
        {
            // Entry 4 * kind + direction: kind 1 with moveUp gives 6, and moveStep decodes the
            // same number.
            const int entry = 4 * kind + direction;
            QShortcut* shortcut = createShortcut(parent, QLatin1String(actions[direction]), kind);
            shortcuts[std::size_t(entry)] = shortcut;
            // A missing shortcut leaves its slot null, so callers must check each of the twelve.
            if (shortcut == nullptr) continue;
            // Holding the key down gives a single move, not a stream of them.
            shortcut->setAutoRepeat(false);
            // onMove is copied into the lambda, so it outlives this call; parent is the context,
            // so the connection ends with it.
            QObject::connect(shortcut, &QShortcut::activated, parent, [onMove, entry] { onMove(entry); });
        }
    return shortcuts;
}

QPoint CShortcutRegistry::moveStep(int entry)
{
    if (entry < 0 || entry >= 12) return QPoint();
    static const int steps[3] = {1, 5, 10};
    static const QPoint directions[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // Entry 6 gives directions[2], (0, -1), times steps[1], 5: the point (0, -5).
    return directions[entry % 4] * steps[entry / 4];
}

// Sections and actions are kept in first-use order and found by linear search.
void CShortcutRegistry::recordSequence(const QString& action, const QKeySequence& sequence)
{
    if (m_strSection.isEmpty() || action.isEmpty() || sequence.isEmpty()) return;
    auto section = std::find_if(m_Index.begin(), m_Index.end(),
                                [this](const SSection& s) { return s.name == m_strSection; });
    if (section == m_Index.end())
    {
        m_Index.append(SSection{m_strSection, {}});
        // The iterator is taken again after the append because the append may reallocate the list.
        section = m_Index.end() - 1;
    }
    auto entry = std::find_if(section->actions.begin(), section->actions.end(),
                              [&action](const SAction& a) { return a.name == action; });
    if (entry == section->actions.end())
    {
        section->actions.append(SAction{action, {}});
        entry = section->actions.end() - 1;
    }
    // Each sequence is kept once per action, however often the same action is read.
    if (!entry->sequences.contains(sequence)) entry->sequences.append(sequence);
}

const CShortcutRegistry::SSection* CShortcutRegistry::findSection(const QString& name) const
{
    for (const SSection& section : m_Index)
        if (section.name == name) return &section;
    return nullptr;
}

const CShortcutRegistry::SAction* CShortcutRegistry::findAction(const SSection& section,
                                                                const QString& name) const
{
    for (const SAction& action : section.actions)
        if (action.name == name) return &action;
    return nullptr;
}

int CShortcutRegistry::sequenceCount(const QString& section, const QString& action) const
{
    const SSection* s = findSection(section);
    const SAction* a = s ? findAction(*s, action) : nullptr;
    return a ? int(a->sequences.size()) : 0;
}

QKeySequence CShortcutRegistry::sequenceAt(const QString& section, const QString& action, int index) const
{
    const SSection* s = findSection(section);
    const SAction* a = s ? findAction(*s, action) : nullptr;
    // An unknown section or action, or an index out of range, gives an empty sequence.
    if (a == nullptr || index < 0 || index >= a->sequences.size()) return QKeySequence();
    return a->sequences.at(index);
}

void CShortcutRegistry::clearIndex()
{
    // Only the index is forgotten; the settings file stays as it is, and later reads fill the
    // index again.
    m_Index.clear();
}
