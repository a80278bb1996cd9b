#include "model/ProjectParticipants.h"

namespace
{
// Built on first use so that participants constructed during static initialisation of
// other files find it; never destroyed, so late destructors still find it too.
QVector<IProject*>& registry()
{
    static QVector<IProject*>* s_registry = new QVector<IProject*>();
    return *s_registry;
}

// Set by NoteFailure during a broadcast.
bool g_bParticipantFailed = false;
} // namespace

QVector<IProject*>& g_vecProjectParticipants = registry();
bool g_bProjectLoading = false;

IProject::IProject() : IProject(true) {}

IProject::IProject(bool participate)
{
    if (!participate) return;
    QVector<IProject*>& list = registry();
    if (!list.contains(this)) list.append(this);
}

IProject::~IProject()
{
    QVector<IProject*>& list = registry();
    const qsizetype index = list.indexOf(this);
    if (index >= 0) list.remove(index);
}

void IProject::NoteFailure()
{
    g_bParticipantFailed = true;
}

bool IProject::SaveAll(QSettings* settings, const QString& dataFolder)
{
    g_bParticipantFailed = false;
    QVector<IProject*>& list = registry();
    for (qsizetype i = 0; i < list.size(); ++i)
        list[i]->SaveProject(settings, dataFolder);
    return !g_bParticipantFailed;
}

bool IProject::LoadAll(QSettings* settings, const QString& dataFolder)
{
    g_bParticipantFailed = false;
    g_bProjectLoading = true;
    QVector<IProject*>& list = registry();
    for (qsizetype i = 0; i < list.size(); ++i)
        list[i]->LoadProject(settings, dataFolder);
    g_bProjectLoading = false;
    return !g_bParticipantFailed;
}
