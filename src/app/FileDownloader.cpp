/*
 * Downloads one URL into memory under a static base address and a shared scheme rule. The
 * constructor checks the URL with isAllowedUrl and either starts a GET or posts a queued failure.
 * Every path ends in finish, which emits downloaded once and clears the data on failure.
 */
#include "app/FileDownloader.h"

#include <QMetaObject>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace
{
QUrl s_baseUrl;
bool s_allowLoopbackHttp = false;
} // namespace

QUrl FileDownloader::baseUrl()
{
    return s_baseUrl;
}

void FileDownloader::setBaseUrl(const QUrl& url)
{
    s_baseUrl = url;
}

QUrl FileDownloader::urlFor(const QString& relativePath)
{
    // An empty URL is invalid to isAllowedUrl, so no download starts from it.
    if (s_baseUrl.isEmpty()) return QUrl();
    // A base without a final slash has its last path segment replaced by relativePath, so the base
    // must end in '/'.
    return s_baseUrl.resolved(QUrl(relativePath));
}

void FileDownloader::setAllowLoopbackHttp(bool allow)
{
    s_allowLoopbackHttp = allow;
}

bool FileDownloader::isAllowedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty()) return false;
    if (url.scheme() == QLatin1String("https")) return true;
    return s_allowLoopbackHttp && url.scheme() == QLatin1String("http") &&
           url.host() == QLatin1String("127.0.0.1");
}

FileDownloader::FileDownloader(QUrl url, QObject* parent) : QObject(parent)
{
    connect(&m_WebCtrl, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    if (!isAllowedUrl(url))
    {
        // Reported like a failed transfer, after the caller has connected to downloaded().
        QMetaObject::invokeMethod(
            this, [this] { finish(true); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(TRANSFER_TIMEOUT_MS);
    // Redirects are followed only where they keep HTTPS.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_WebCtrl.get(request);
    connect(reply, &QNetworkReply::downloadProgress, this,
            [reply](qint64 received, qint64)
            {
                // Aborting finishes the reply with an error, so fileDownloaded reports a failure.
                if (received > MAX_BODY_BYTES) reply->abort();
            });
}

FileDownloader::~FileDownloader() = default;

void FileDownloader::fileDownloaded(QNetworkReply* pReply)
{
    const int status = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool failed = pReply->error() != QNetworkReply::NoError || status != 200 ||
                        pReply->bytesAvailable() > MAX_BODY_BYTES;
    if (!failed) m_DownloadedData = pReply->readAll();
    pReply->deleteLater();
    finish(failed);
}

void FileDownloader::finish(bool failed)
{
    if (m_bFinished) return;
    m_bFinished = true;
    m_bFailed = failed;
    if (failed) m_DownloadedData.clear();
    emit downloaded();
}
