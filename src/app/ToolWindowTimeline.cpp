// The undo timeline in the main window: built hidden at its place in the construction
// order; it reaches the window's undo points through a small host.
#include "app/HDRMainWindow.h"
#include "app/ToolWindows.h"

#include "display/HDRTimelineDockWidget.h"
#include "project/FolderOperations.h"
#include "project/ProjectFile.h"

namespace
{
// Lends the timeline dock the main window's undo services. Every call forwards to the window, with
// two exceptions: folder removal goes to removeDir, and the count of undo levels is reckoned by
// ProjectFile from the user folder. It holds a reference, so it must not outlive the window.
class CTimelineHost : public ITimelineHost
{
public:
    explicit CTimelineHost(HDRMainWindow& window) : m_window(window) {}
    QString userFolder() const override { return m_window.userFolder(); }
    int changeCount() const override { return m_window.m_iChangeCount; }
    void saveUndoPoint() override { m_window.saveUndoPoint(); }
    void loadUndoPoint(int level) override { m_window.loadUndoPoint(level); }
    int undoLevel() const override { return m_window.undoLevel(); }
    void setUndoLevel(int level) override { m_window.setUndoLevel(level); }
    void undoPointRemoved(int level) override { m_window.undoPointRemoved(level); }
    bool removeUndoFolder(const QString& path) override { return removeDir(path); }
    int undoLevelsPresent() const override { return ProjectFile::ConsecutiveUndoLevels(m_window.userFolder()); }
    void syncTimelineAction() override { m_window.syncTimelineAction(); }
    bool safetyQuestions() const override { return m_window.safetyQuestions(); }
    QRect hostGeometry() const override { return m_window.geometry(); }
    QSize undoPreviewSize() const override { return m_window.undoPreviewSize(); }

private:
    HDRMainWindow& m_window;
};
} // namespace

// The host is allocated here, and releaseTimelineDock deletes it. Closing the dock is reported to
// the window through SigClosed.
QObject* CToolWindows::createTimelineDock(HDRMainWindow& window)
{
    auto* dock = new HDRTimelineDockWidget(HDRMainWindow::tr("Timeline Window"), &window);
    window.m_pTimelineDock = dock;
    dock->setHost(new CTimelineHost(window));
    dock->setVisible(false);
    QObject::connect(dock, &HDRTimelineDockWidget::SigClosed, &window, &HDRMainWindow::OnTimelineWindowClosed);
    return dock;
}

void CToolWindows::releaseTimelineDock(HDRMainWindow& window)
{
    // Without a dock there is no host to free. The host is cleared after deletion, so the dock
    // keeps no pointer to freed memory.
    if (window.m_pTimelineDock == nullptr) return;
    delete window.m_pTimelineDock->host();
    window.m_pTimelineDock->setHost(nullptr);
}
