#pragma once
// The undo timeline: one entry per undo point, oldest on the left, each a 160 x 120
// thumbnail framed with its title (the time the point was made, or the user's note) and
// buttons to load the point, edit its note and delete it. The title bar tells how many
// points there are, how much space they take and how much the drive has left.
//
// Entry index = undo level = the number of the point's folder "temp%d" in the user
// folder. The dock reaches the main window through ITimelineHost.

#include <QDockWidget>
#include <QLabel>
#include <QString>
#include <QVector>

#include <cstdint>

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

// What the timeline needs from the main window.
class ITimelineHost
{
public:
    virtual ~ITimelineHost() = default;
    // The per-user folder, ending with "/".
    virtual QString userFolder() const = 0;
    // The results shown since the last undo point was written.
    virtual int changeCount() const = 0;
    virtual void saveUndoPoint() = 0;
    virtual void loadUndoPoint(int level) = 0;
    virtual int undoLevel() const = 0;
    virtual void setUndoLevel(int level) = 0;
    // The point of level is gone and the later ones moved down by one: the host's highest
    // level goes down by one (and a host that keeps the shown point follows it).
    virtual void undoPointRemoved(int level)
    {
        (void)level;
        setUndoLevel(undoLevel() - 1);
    }
    // Removes an undo folder with its contents; true when it is gone.
    virtual bool removeUndoFolder(const QString& path) = 0;
    // The highest level n for which temp0 .. temp<n> are present; -1 for none.
    virtual int undoLevelsPresent() const = 0;
    // Shows the dock when it has entries and hides it when it has none.
    virtual void syncTimelineAction() = 0;
    virtual bool safetyQuestions() const = 0;
    // The main window's geometry and the size of an undo point's preview picture.
    virtual QRect hostGeometry() const = 0;
    virtual QSize undoPreviewSize() const = 0;
};

// A thumbnail of the strip: a frame that can be highlighted, reporting when the mouse
// enters or leaves it. Mouse presses go through to nothing.
class CTimelineLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CTimelineLabel(QWidget* parent);
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_bHighlighted; }

signals:
    void entered();
    void left();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_bHighlighted = false;
};

class HDRTimelineDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRTimelineDockWidget() override;

    // The host stays the caller's.
    void setHost(ITimelineHost* host) { m_pHost = host; }
    ITimelineHost* host() const { return m_pHost; }

    // Appends the entry of level (thumbnail width x height RGB48, may be null) and
    // highlights it alone.
    void addEntry(const std::uint16_t* thumbnail, int width, int height, int level, const QString& text,
                  bool updateHeader);
    // Deletes every entry, unless asked to keep them once.
    void clear();
    void setKeepEntriesOnce() { m_bKeepEntriesOnce = true; }
    // Replaces the entries by one per undo folder temp0 .. temp<level> of the user folder,
    // each with its "undo.dat" and "datetime.ini"; the last one is highlighted.
    void rebuildEntries(int level);
    void resetHighlights();
    void highlightEntry(int level);
    int entryCount() const { return int(m_vecLabels.size()); }
    int highestLevel() const { return m_iHighestLevel; }
    void updateHeader();
    // The size of every undo folder in GB; negative when there is nothing.
    double undoDataSize() const;
    // How many of the oldest levels must go for the level limit and the free-space
    // reserve (GB); -1 for none.
    int undoLevelsToRemove(int levelLimit, double minimumFreeGB) const;
    // Deletes the oldest levels until the limits are met, never the last one, reporting
    // progress stage 17.
    void cleanupUndoData(int levelLimit, double minimumFreeGB, int planned);
    // Deletes one level and renumbers the later ones.
    void deleteUndoLevels(int level);
    QString entryToolTip(int level, const QString& text) const;
    void updateToolTips();
    void adjustFloatingDock(bool adjust);

    // The entry's title as the frame shows it: longer than 25 characters are cut to 22 and "...".
    static QString shortTitle(const QString& text);
    // Reads an "undo.dat" into thumbnail (160 x 120 RGB48), which is first filled with the
    // background colour 0xRRGGBB, so a short or missing file leaves no stale pixels. False
    // when the file is missing or short.
    static bool readThumbnail(const QString& path, std::uint16_t* thumbnail, int background);
    // The drive query behind the header and the clean-up (total and free GB, -1 when it
    // fails); tests replace it. Null restores the engine's.
    using DiskSpaceFn = void (*)(const char* path, double* totalGB, double* freeGB);
    static void setDiskSpaceFunction(DiskSpaceFn function);

    // The entries' widgets, index = level.
    const QVector<CTimelineLabel*>& labels() const { return m_vecLabels; }
    const QVector<QString>& texts() const { return m_vecTexts; }
    const QVector<QString>& toolTips() const { return m_vecToolTips; }
    const QVector<QPushButton*>& loadButtons() const { return m_vecLoadButtons; }
    const QVector<QPushButton*>& noteButtons() const { return m_vecNoteButtons; }
    const QVector<QPushButton*>& deleteButtons() const { return m_vecDeleteButtons; }
    const QVector<QGroupBox*>& groupBoxes() const { return m_vecGroupBoxes; }

signals:
    void SigClosed();

public slots:
    void labelEntered();
    void labelLeft();
    void loadButtonClicked();
    void noteButtonClicked();
    void deleteButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString undoFolder(int level) const;
    double freeSpaceGB() const;
    void removeEntryWidgets(int index);

    ITimelineHost* m_pHost = nullptr;
    QString m_strBaseTitle;
    int m_iHighestLevel = -1;
    bool m_bKeepEntriesOnce = false;
    QHBoxLayout* m_pRowLayout = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pContent = nullptr;
    QVector<CTimelineLabel*> m_vecLabels;
    QVector<QString> m_vecTexts;
    QVector<QPushButton*> m_vecLoadButtons;
    QVector<QPushButton*> m_vecNoteButtons;
    QVector<QPushButton*> m_vecDeleteButtons;
    QVector<QGroupBox*> m_vecGroupBoxes;
    QVector<QString> m_vecToolTips;
};
