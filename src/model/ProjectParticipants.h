#pragma once
// Project participants: every long-lived object that keeps part of a project implements
// IProject and enters the process-wide registry while it lives. Saving and loading a
// project broadcast over the registry in registration order.

#include <QString>
#include <QVector>

class QSettings;

class IProject
{
public:
    IProject();
    // A participant only when asked: objects that merely share the type (a series of the
    // batch run, say) stay out of every project.
    explicit IProject(bool participate);
    virtual ~IProject();
    IProject(const IProject&) = delete;
    IProject& operator=(const IProject&) = delete;

    // Write / read this participant's keys (under a group of its own) and its files in
    // the data folder (absolute, without a trailing "/").
    virtual void SaveProject(QSettings* settings, const QString& dataFolder) = 0;
    virtual void LoadProject(QSettings* settings, const QString& dataFolder) = 0;

    // Broadcasts, first participant to last; a participant registered during a
    // broadcast is visited too. LoadAll sets g_bProjectLoading while it runs. Both are
    // true when no participant noted a failure during the broadcast.
    static bool SaveAll(QSettings* settings, const QString& dataFolder);
    static bool LoadAll(QSettings* settings, const QString& dataFolder);

    // A participant that could not write or read all of its keys and files calls this
    // during a broadcast (after reporting the reason to the user itself).
    static void NoteFailure();
};

// The registry, in registration order; never holds a pointer twice. It is not locked:
// a broadcast and a registration from another thread must not overlap.
extern QVector<IProject*>& g_vecProjectParticipants;
// True only while IProject::LoadAll runs.
extern bool g_bProjectLoading;
