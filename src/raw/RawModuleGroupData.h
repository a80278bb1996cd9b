#pragma once
// The eleven groups of the RAW adjustment window: which controls each shows, in which
// order, under which headlines and separators, and the section presets of each group.

#include "model/RawModuleData.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVector>

class CRawModule;

struct SRawModuleGroupEntry
{
    int iItem = -1;
    int iParam = -1;
    bool bFlag = false;
    QString strText;
};

struct SRawModuleGroupPreset
{
    SRawModuleData Data;
    QString strName = QStringLiteral("Unnamed");
    bool bSeparator = false;
};

class CRawModuleGroupData : public QObject
{
public:
    static constexpr int kGroupCount = 11;
    enum EGroupPreset
    {
        ePRESET_DEFAULTS = 16,
        ePRESET_USER = 17
    };

    explicit CRawModuleGroupData(CRawModule* parent);
    ~CRawModuleGroupData() override;

    static QString GroupTitle(int iGroup);
    static QString DefaultsText();
    static QString UserText();
    static bool IsGroup(int iGroup) { return iGroup >= 0 && iGroup < kGroupCount; }

    void AddEntry(int iGroup, const SRawModuleGroupEntry& entry);
    // An empty list outside 0..10.
    const QVector<SRawModuleGroupEntry>& Entries(int iGroup) const;
    const QVector<SRawModuleGroupPreset>& Presets(int iGroup) const;
    const QVector<int>& PresetIds() const { return m_vecPresetIds; }

    // The preset state that a selector item's user data stands for.
    static QVariant PresetData(int preset);
    static int PresetFromData(const QVariant& data);

private:
    CRawModule* m_pRawModule;
    QVector<QVector<SRawModuleGroupEntry>> m_vecGroups;
    QVector<int> m_vecPresetIds;
    QVector<QVector<SRawModuleGroupPreset>> m_vecPresets;
};

Q_DECLARE_METATYPE(CRawModuleGroupData::EGroupPreset)
