// Global event capture and the file downloader.
#include "AppTestSupport.h"

#include "gui/CGlobalState.h"
#include "app/FileDownloader.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWheelEvent>
#include <gtest/gtest.h>

using AppTest::WaitFor;

namespace
{
// Test double that counts start and end calls, records the type of every event it is asked to
// filter, and answers with `accept`, which a test can flip while a capture is running.
class Receiver : public IGlobalStateReceiver
{
public:
    void startGlobalState() override { ++starts; }
    void endGlobalState() override { ++ends; }
    bool filterGlobalEvent(QObject*, QEvent* event) override
    {
        seen << event->type();
        return accept;
    }

    int starts = 0;
    int ends = 0;
    bool accept = false;
    QList<QEvent::Type> seen;
};

// The event sits at local point (3, 3), inside the 40x20 button. A release carries NoButton as the
// held-buttons state because no button is down after it. sendEvent delivers synchronously, so the
// caller can assert right after the call.
void sendMouse(QWidget* w, QEvent::Type type)
{
    const QPointF at(3, 3);
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

TEST(GlobalState, CaptureSwallowsUntilTheReceiverAccepts)
{
    QPushButton button("b");
    button.resize(40, 20);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    Receiver receiver;

    // start calls startGlobalState synchronously, so the count is already 1 on the next line.
    CGlobalState::start(&receiver);
    EXPECT_EQ(receiver.starts, 1);
    sendMouse(&button, QEvent::MouseButtonPress);
    sendMouse(&button, QEvent::MouseButtonRelease);
    // While the receiver answers false, the press and release never reach the button, so clicked
    // is not emitted.
    EXPECT_EQ(clicks, 0);
    // The check is "at least one" rather than "exactly one", so a repeat delivery of the same
    // press still passes.
    EXPECT_GE(receiver.seen.count(QEvent::MouseButtonPress), 1);

    // Moves, wheel and paint events are never captured.
    receiver.seen.clear();
    sendMouse(&button, QEvent::MouseMove);
    QWheelEvent wheel(QPointF(3, 3), QPointF(3, 3), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&button, &wheel);
    // repaint paints synchronously, so a captured paint event would already be in `seen` by the
    // next check.
    button.repaint();
    EXPECT_TRUE(receiver.seen.isEmpty());

    // Accepting a press lets it through and ends the capture.
    receiver.accept = true;
    // With accept true, this press reaches the button and the capture ends, which calls
    // endGlobalState once.
    sendMouse(&button, QEvent::MouseButtonPress);
    EXPECT_EQ(receiver.ends, 1);
    EXPECT_FALSE(CGlobalState::instance()->isCapturing());
    receiver.seen.clear();
    // The capture is over, so the filter no longer sees the release. Together with the press let
    // through above, it completes one click.
    sendMouse(&button, QEvent::MouseButtonRelease);
    EXPECT_TRUE(receiver.seen.isEmpty());
    EXPECT_EQ(clicks, 1);

    CGlobalState::stop();
    EXPECT_EQ(CGlobalState::instance(), nullptr);
    // This second stop runs with no instance left, so stop has to tolerate being called twice.
    CGlobalState::stop();
}

TEST(GlobalState, NewCaptureDiscardsTheOldOneWithoutEnding)
{
    Receiver first;
    Receiver second;
    CGlobalState::start(&first);
    // Starting again while a capture runs switches to the new receiver, and the first one's
    // endGlobalState is not called.
    CGlobalState::start(&second);
    EXPECT_EQ(first.ends, 0);
    QWidget w;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&w, &key);
    EXPECT_TRUE(first.seen.isEmpty());
    // Only the current receiver is asked, and exactly once, for the key press.
    EXPECT_EQ(second.seen.size(), 1);
    CGlobalState::stop();
}

namespace
{
// A one-request HTTP server on 127.0.0.1 that answers with a fixed response.
class TinyServer : public QObject
{
public:
    // Listening on port 0 lets the system pick a free port, which url() reads back. The socket is
    // the connection context, so its lambdas go away when deleteLater removes the socket after the
    // disconnect.
    explicit TinyServer(QByteArray response) : m_response(std::move(response))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this,
                [this]
                {
                    // One newConnection signal can stand for several queued sockets, so the loop
                    // drains them all.
                    while (QTcpSocket* socket = m_server.nextPendingConnection())
                    {
                        connect(socket, &QTcpSocket::readyRead, socket,
                                [this, socket]
                                {
                                    m_request += socket->readAll();
                                    // Reads accumulate until the blank line that ends the headers.
                                    // For example, a request split over two reads is answered only
                                    // after the second read brings "\r\n\r\n".
                                    if (!m_request.contains("\r\n\r\n")) return;
                                    socket->write(m_response);
                                    socket->disconnectFromHost();
                                });
                        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                    }
                });
    }
    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(path));
    }
    const QByteArray& request() const { return m_request; }

private:
    QTcpServer m_server;
    QByteArray m_response;
    QByteArray m_request;
};

// Content-Length is taken from the body, so "version=3.32" gives 12. Connection: close matches the
// server disconnecting after it writes.
QByteArray response(const char* status, const QByteArray& body)
{
    return QByteArray("HTTP/1.1 ") + status +
           "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// The destructor switches loopback HTTP off again even when an assertion leaves the test early.
struct LoopbackAllowed
{
    LoopbackAllowed() { FileDownloader::setAllowLoopbackHttp(true); }
    ~LoopbackAllowed() { FileDownloader::setAllowLoopbackHttp(false); }
};

// Downloads the URL and waits for the end; the number of downloaded() signals.
int download(FileDownloader& downloader)
{
    int signals_ = 0;
    QObject::connect(&downloader, &FileDownloader::downloaded, [&] { ++signals_; });
    // Waits at most 10000 ms for the first signal. The short pump afterwards gives a duplicate
    // signal time to arrive, so a returned 1 means exactly one signal.
    WaitFor([&] { return signals_ > 0; }, 10000);
    AppTest::Pump(50);
    return signals_;
}
} // namespace

TEST(FileDownloader, BodyOfASuccessfulRequest)
{
    LoopbackAllowed allowed;
    TinyServer server(response("200 OK", "version=3.32"));
    FileDownloader downloader(server.url("versions.ini"), nullptr);
    EXPECT_EQ(download(downloader), 1);
    EXPECT_FALSE(downloader.hasFailed());
    EXPECT_EQ(downloader.downloadedData(), "version=3.32");
    EXPECT_TRUE(server.request().startsWith("GET /versions.ini HTTP/1.1\r\n"));
}

TEST(FileDownloader, FailuresGiveOneSignalAndNoData)
{
    struct Case
    {
        const char* what;
        QByteArray reply; // empty: no server at the address
        bool allowLoopback;
    };
    const Case cases[] = {
        {"error status", response("404 Not Found", "<html>missing</html>"), true},
        {"server error", response("500 Internal Server Error", "oops"), true},
        {"other success status", response("204 No Content", ""), true},
        {"body over the limit",
         response("200 OK", QByteArray(int(FileDownloader::MAX_BODY_BYTES) + 1024, 'x')), true},
        {"nobody listening", QByteArray(), true},
        {"plain http without the test switch", response("200 OK", "text"), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The switch is set per case. The last case turns it off, so a loopback HTTP address is
        // refused by itself.
        FileDownloader::setAllowLoopbackHttp(c.allowLoopback);
        QUrl url;
        std::unique_ptr<TinyServer> server;
        if (c.reply.isEmpty())
        {
            // The probe only borrows a free port and closes when the block ends, so nothing
            // listens there when the downloader connects.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            url = QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(probe.serverPort()));
        }
        else
        {
            server = std::make_unique<TinyServer>(c.reply);
            url = server->url("x");
        }
        FileDownloader downloader(url, nullptr);
        EXPECT_EQ(download(downloader), 1);
        EXPECT_TRUE(downloader.hasFailed());
        EXPECT_TRUE(downloader.downloadedData().isEmpty());
    }
    // Resets the switch so later tests start with it off, whatever the cases left behind.
    FileDownloader::setAllowLoopbackHttp(false);
}

TEST(FileDownloader, OnlyHttpsUnderAConfiguredBase)
{
    // With no base URL configured, urlFor yields an empty URL.
    EXPECT_TRUE(FileDownloader::urlFor("versions.ini").isEmpty());
    FileDownloader::setBaseUrl(QUrl("https://download.example.invalid/pellmora/int/"));
    EXPECT_EQ(FileDownloader::urlFor("versions.ini").toString(),
              "https://download.example.invalid/pellmora/int/versions.ini");
    FileDownloader::setBaseUrl(QUrl());
    EXPECT_TRUE(FileDownloader::urlFor("versions.ini").isEmpty());

    EXPECT_TRUE(FileDownloader::isAllowedUrl(QUrl("https://example.invalid/a")));
    // Only https is allowed. Plain http, file URLs and an empty URL are refused.
    EXPECT_FALSE(FileDownloader::isAllowedUrl(QUrl("http://example.invalid/a")));
    EXPECT_FALSE(FileDownloader::isAllowedUrl(QUrl("http://127.0.0.1/a")));
    EXPECT_FALSE(FileDownloader::isAllowedUrl(QUrl("file:///etc/passwd")));
    EXPECT_FALSE(FileDownloader::isAllowedUrl(QUrl()));
    LoopbackAllowed allowed;
    EXPECT_TRUE(FileDownloader::isAllowedUrl(QUrl("http://127.0.0.1:8080/a")));
    EXPECT_FALSE(FileDownloader::isAllowedUrl(QUrl("http://localhost.example/a")));

    // An empty address (no base configured) is a failed download, not a request.
    FileDownloader none(FileDownloader::urlFor("versions.ini"), nullptr);
    // An empty URL still produces exactly one downloaded() signal, reported as a failure.
    EXPECT_EQ(download(none), 1);
    EXPECT_TRUE(none.hasFailed());
}
