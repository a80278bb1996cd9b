#pragma once
// Fetches one URL with a GET request and keeps the body in memory. Only HTTPS addresses
// are fetched; a network error, a status other than 200 or a body over the size limit
// count as failure and leave no data. `downloaded()` follows once in every case.

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class QNetworkReply;

class FileDownloader : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 MAX_BODY_BYTES = 4 * 1024 * 1024;
    static constexpr int TRANSFER_TIMEOUT_MS = 30000;

    // Starts the request at once. A URL that may not be fetched gives a failed download.
    FileDownloader(QUrl url, QObject* parent);
    ~FileDownloader() override;

    // The body received; empty before downloaded() and after a failure.
    QByteArray downloadedData() const { return m_DownloadedData; }
    bool isFinished() const { return m_bFinished; }
    bool hasFailed() const { return m_bFailed; }

    // The address below which the program's texts are downloaded; empty (the default)
    // means no downloads at all.
    static QUrl baseUrl();
    static void setBaseUrl(const QUrl& url);
    // The base address followed by the relative path; an empty URL without a base.
    static QUrl urlFor(const QString& relativePath);
    // Tests only: lets plain http to 127.0.0.1 through.
    static void setAllowLoopbackHttp(bool allow);
    // True for the addresses that may be fetched.
    static bool isAllowedUrl(const QUrl& url);

signals:
    void downloaded();

private slots:
    void fileDownloaded(QNetworkReply* pReply);

private:
    void finish(bool failed);

    QNetworkAccessManager m_WebCtrl;
    QByteArray m_DownloadedData;
    bool m_bFinished = false;
    bool m_bFailed = false;
};
