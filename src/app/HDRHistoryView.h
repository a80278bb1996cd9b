#pragma once
// The history viewer: a modal carousel of the thumbnails of earlier work, image sets or
// projects, filtered by a search text and an age. The entry in the middle stands large, its
// neighbours shrink and fade towards both sides above faint reflections; keys, drags, clicks
// on the position strip and the automatic sweep only set a target, and each frame glides the
// shown position towards it. Hovering fades in the entry's captions; a double click chooses it
// and closes the dialog, and the main window reopens it.

#include "gui/GUI_Dialogs.h"

#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class CHistoryStore;
class CShortcutRegistry;
class QPushButton;
class QShortcut;
class QTimer;
namespace GUI
{
class CComboBox;
class CLineEdit;
} // namespace GUI

class historyviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit historyviewQScrollArea(QWidget* parent);

    qint32 m_iPosX = 0;
    qint32 m_iPosY = 0;
    qint32 m_iLastPosX = 0;
    qint32 m_iLastPosY = 0;
    bool m_bPressed = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// Shows the rendered frame stretched over the whole label, replacing what lies beneath.
class historyviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit historyviewQLabel(QWidget* parent);
    float m_fLastRenderMs = 1000.0f;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class HDRHistoryView : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kThumbnailSlots = 500;

    // store: the history the viewer shows (kept by the caller).
    HDRHistoryView(QWidget* parent, const CHistoryStore* store);
    ~HDRHistoryView() override;

    // The view size for a screen: 0.9 of the width by half of that, shrunk in steps of 0.05
    // until the height fits.
    static QSize viewSizeFor(int screenWidth, int screenHeight);
    // The display rate for a measured frame interval: 16.66, 33.33, 50, 66.66 or 100 ms.
    static float frameIntervalFor(float measuredMs);
    // The caption of a path longer than maxChars: both ends around " ... ".
    static QString shortenedCaption(const QString& text, int maxChars);

    void setupShortcuts(CShortcutRegistry* registry);
    QString selectedEntryPath() const { return m_strSelectedEntry; }
    // The next filtering places that kind on its newest entry.
    void resetListPosition(bool bProject);
    void clearThumbnailCache();
    int thumbnailSlot(const QString& path);

    // The parts tests and the main window reach.
    GUI::CLineEdit* searchLineEdit() const { return m_pSearchLineEdit; }
    QPushButton* imageButton() const { return m_pImageButton; }
    QPushButton* projectButton() const { return m_pProjectButton; }
    GUI::CComboBox* daysBackComboBox() const { return m_pDaysBackComboBox; }
    QPushButton* clearButton() const { return m_pClearButton; }
    QPushButton* automaticButton() const { return m_pAutomaticButton; }
    QPushButton* exitButton() const { return m_pExitButton; }
    historyviewQScrollArea* scrollArea() const { return m_pScrollArea; }
    historyviewQLabel* viewLabel() const { return m_pViewLabel; }
    const QStringList& imageEntries() const { return m_lstImageEntries; }
    const QStringList& projectEntries() const { return m_lstProjectEntries; }
    bool showsProjects() const;
    float position() const;
    float target() const;
    void setTarget(float value);
    QString focusEntry() const { return m_strFocusEntry; }
    float frameIntervalMs() const { return m_fFrameIntervalMs; }
    // Shown and done preparing its lists and its frame rate.
    bool isReady() const { return isVisible() && !m_bPreparing; }
    // Whether clearing may go ahead (the question "History löschen?" when safety questions are
    // on); unset, the question is always asked.
    void setClearQuestion(std::function<bool()> question) { m_ClearQuestion = std::move(question); }
    // The question "History löschen?"; true for "Ja".
    static bool askClearHistory(QWidget* parent);

public slots:
    void calcView();
    void imageButtonClicked();
    void projectButtonClicked();
    void daysBackIndexChanged();
    void clearClicked();
    void exitClicked();
    void previousPage();
    void nextPage();
    void toStart();
    void toEnd();
    void toPrev();
    void toNext();
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void done(int r) override;

protected slots:
    void filterEntryLists();

protected:
    void showEvent(QShowEvent* event) override;

private:
    float& currentPos();
    float& currentTarget();
    float currentMax() const;
    const QStringList& shownEntries() const;
    void clampTargets();

    const CHistoryStore* m_pStore;
    historyviewQScrollArea* m_pScrollArea = nullptr;
    historyviewQLabel* m_pViewLabel = nullptr;
    GUI::CLineEdit* m_pSearchLineEdit = nullptr;
    QPushButton* m_pImageButton = nullptr;
    QPushButton* m_pProjectButton = nullptr;
    GUI::CComboBox* m_pDaysBackComboBox = nullptr;
    QPushButton* m_pClearButton = nullptr;
    QPushButton* m_pAutomaticButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QStringList m_lstImageEntries;
    QStringList m_lstProjectEntries;
    QStringList m_lstAllImageEntries;
    QStringList m_lstAllProjectEntries;
    std::array<QImage, kThumbnailSlots> m_aThumbnails;
    std::array<QString, kThumbnailSlots> m_aThumbnailPaths;
    qint32 m_iNextThumbnailSlot = 0;
    QString m_strFocusEntry;
    QString m_strSelectedEntry;
    QString m_strLastCaption;
    float m_fCaptionOpacity = 0.0f;
    float m_fAutoPhase = 0.0f;
    QTimer* m_pFrameTimer = nullptr;
    qint32 m_iViewWidth = 0;
    qint32 m_iViewHeight = 0;
    float m_fImagePos = -1.0f;
    float m_fProjectPos = -1.0f;
    float m_fImageMax = -1.0f;
    float m_fProjectMax = -1.0f;
    float m_fImageTarget = 0.0f;
    float m_fProjectTarget = 0.0f;
    int m_rectPositionStrip[4] = {2147483647, 2147483647, 0, 0}; // x1, y1, x2, y2
    float m_fFrameIntervalMs = 1.0f;
    std::array<QShortcut*, 6> m_aShortcuts{};
    std::function<bool()> m_ClearQuestion;
    // While showEvent prepares the view (events run meanwhile), a request to close waits
    // until the dialog runs.
    bool m_bPreparing = false;
    bool m_bDonePending = false;
    int m_iPendingResult = 0;
};
