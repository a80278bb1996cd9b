#pragma once
// A queue that reads image files with worker threads, at most two at a time, and hands
// back one bitmap per file in the order the files were added.

#include <FreeImage.h>

#include <QString>
#include <QThread>
#include <QVector>

class CLoadThread : public QThread
{
    Q_OBJECT

public:
    // The result of a check-only entry whose file is a readable image (not a bitmap).
    static FIBITMAP* const kCheckedMarker;

    CLoadThread(const QString& path, bool load);

    QString m_strPath;
    bool m_bLoad;
    FIBITMAP* m_pResult = nullptr;
    float m_fPreviewLuminance = -1.0f;

protected:
    void run() override;
};

class CImageLoader
{
public:
    CImageLoader() = default;
    ~CImageLoader();
    CImageLoader(const CImageLoader&) = delete;
    CImageLoader& operator=(const CImageLoader&) = delete;

    void addImage(const QString& path, bool load);
    // Runs the whole queue; afterwards the two result vectors hold one entry per added
    // file and the caller owns the bitmaps.
    void loadAll();
    bool allFinished() const;
    bool hasPendingThreads() const;
    void updateProgress() const;

    int m_iMaxThreads = 2;
    QVector<CLoadThread*> m_vecThreads;
    QVector<FIBITMAP*> m_vecResults;
    QVector<float> m_vecPreviewLuminances;
};
