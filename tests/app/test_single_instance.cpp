// The single instance: the hand-over of a later start's arguments over the per-user local
// socket, its acknowledgement and bounds, the takeover of what a dead or hung owner left,
// and the queue that holds the arguments until the program may open them.
#include "AppTestSupport.h"

#include "app/AppPaths.h"
#include "app/CSingleInstance.h"
#include "app/HDRApplication.h"
#include "app/NivorelVersion.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using AppTest::WaitFor;

namespace
{
QString uniqueInstanceKey()
{
    return "NIVOREL_TEST_" + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

HDRApplication* handOffApp()
{
    return static_cast<HDRApplication*>(QCoreApplication::instance());
}

// Sends raw bytes to a socket and returns the answer (at most four bytes; empty when the
// other side closed without one).
QByteArray rawHandOff(const QString& socket, const QByteArray& bytes)
{
    QLocalSocket client;
    client.connectToServer(socket);
    if (!client.waitForConnected(10000)) return "no connection";
    client.write(bytes);
    client.waitForBytesWritten(10000);
    QByteArray answer;
    while (answer.size() < 4 && (client.bytesAvailable() > 0 || client.waitForReadyRead(10000)))
        answer += client.read(4 - answer.size());
    return answer;
}

QByteArray handOffFrame(const QByteArray& magic, quint32 length, const QByteArray& payload)
{
    QByteArray frame = magic;
    for (const int shift : {24, 16, 8, 0})
        frame += char((length >> shift) & 0xff);
    return frame + payload;
}

// A socket file as a process that died while listening leaves it.
bool leaveDeadSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// The id of a process that has ended.
qint64 endedProcessId()
{
    QProcess ended;
    ended.start("/bin/true", {});
    if (!ended.waitForStarted(10000)) return -1;
    const qint64 pid = ended.processId();
    ended.waitForFinished(10000);
    return pid;
}
} // namespace

TEST(SingleInstance, SecondInstanceHandsOverItsArgumentsAndWaitsForTheAnswer)
{
    const QString key = uniqueInstanceKey();
    CSingleInstance first(key);
    ASSERT_FALSE(first.isRunning());
    ASSERT_TRUE(first.isListening());
    QList<QStringList> received;
    QObject::connect(&first, &CSingleInstance::messageAvailable,
                     [&](const QStringList& m) { received << m; });

    // Blanks inside a path, text outside ASCII, an empty argument and no argument at all.
    const QString longText = QString("x y ") + QString(5000, QChar(0x00e9));
    const QList<QStringList> messages = {
        {"x", "y"}, {}, {""}, {"/Bilder/a b.jpg", longText, "-rawdevelopment"}};
    for (const QStringList& message : messages)
    {
        CSingleInstance second(key);
        ASSERT_TRUE(second.isRunning());
        EXPECT_FALSE(second.isListening());
        received.clear();
        // True only once the first instance has taken the message.
        EXPECT_TRUE(second.sendMessage(message));
        ASSERT_TRUE(WaitFor([&] { return received.size() == 1; }));
        EXPECT_EQ(received.at(0), message);
    }
    EXPECT_FALSE(first.sendMessage({"not sent by the first instance"}));

    // More than a message may hold: not sent at all (the start then opens its files itself).
    CSingleInstance second(key);
    received.clear();
    EXPECT_FALSE(second.sendMessage({QString(CSingleInstance::MAX_MESSAGE_SIZE, 'a')}));
    AppTest::Pump(100);
    EXPECT_TRUE(received.isEmpty());
}

TEST(SingleInstance, MalformedMessagesAreRefusedAndNothingArrives)
{
    const QString key = uniqueInstanceKey();
    CSingleInstance first(key);
    ASSERT_TRUE(first.isListening());
    QList<QStringList> received;
    QObject::connect(&first, &CSingleInstance::messageAvailable,
                     [&](const QStringList& m) { received << m; });
    const QString socket = CSingleInstance::socketPath(CSingleInstance::userKey(key));

    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"length beyond the bound",
         handOffFrame("NVH1", quint32(CSingleInstance::MAX_MESSAGE_SIZE + 1), "a")},
        {"length of 4 GB", handOffFrame("NVH1", 0xffffffffu, "a")},
        {"another magic", handOffFrame("XXXX", 2, QByteArray("a\0", 2))},
        {"not UTF-8", handOffFrame("NVH1", 3, QByteArray("\xff\xfe\0", 3))},
        {"argument without its zero byte", handOffFrame("NVH1", 3, "abc")},
        {"bytes after the message", handOffFrame("NVH1", 2, QByteArray("a\0zz", 4))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rawHandOff(socket, c.bytes), QByteArray("NVNO")) << c.what;
    // The server still takes a sound message, and only that one arrives.
    EXPECT_EQ(rawHandOff(socket, CSingleInstance::encodeMessage({"/a.jpg", "/b.jpg"})), QByteArray("NVOK"));
    ASSERT_TRUE(WaitFor([&] { return !received.isEmpty(); }));
    AppTest::Pump(100);
    EXPECT_EQ(received, QList<QStringList>({{"/a.jpg", "/b.jpg"}}));

    // A client that stops half-way gets no answer and blocks nobody behind it.
    QLocalSocket stalled;
    stalled.connectToServer(socket);
    ASSERT_TRUE(stalled.waitForConnected(10000));
    stalled.write(handOffFrame("NVH1", 100, "abc"));
    stalled.waitForBytesWritten(10000);
    CSingleInstance second(key);
    EXPECT_TRUE(second.sendMessage({"/c.jpg"}));
    ASSERT_TRUE(WaitFor([&] { return received.size() == 2; }));
    EXPECT_EQ(received.at(1), QStringList({"/c.jpg"}));
}

TEST(SingleInstance, KeysArePerUserAndHome)
{
    const QString key = CSingleInstance::userKey("NIVOREL_3_2_FBC348A0");
    EXPECT_TRUE(key.startsWith("NIVOREL_3_2_FBC348A0_")) << key.toStdString();
    EXPECT_NE(key, "NIVOREL_3_2_FBC348A0");
    const QByteArray previous = qgetenv("NIVOREL_TEST_HOME");
    qputenv("NIVOREL_TEST_HOME", previous + "/other");
    EXPECT_NE(CSingleInstance::userKey("NIVOREL_3_2_FBC348A0"), key);
    qputenv("NIVOREL_TEST_HOME", previous);
}

// The socket lies in a folder only the user may enter; a runtime folder that others may
// enter, or that belongs to a link, is not used.
TEST(SingleInstance, SocketIsPrivateToTheUser)
{
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    QTemporaryDir scratch;
    const QString open = scratch.path() + "/open";
    const QString own = scratch.path() + "/own";
    const QString linked = scratch.path() + "/linked";
    ASSERT_TRUE(QDir().mkpath(open) && QDir().mkpath(own));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0700), 0);
    ASSERT_TRUE(QFile::link(own, linked));

    struct Case
    {
        QString runtime;
        bool used;
    };
    const Case cases[] = {{own, true}, {open, false}, {linked, false}, {"relative/folder", false}};
    const QString key = uniqueInstanceKey();
    for (const Case& c : cases)
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(c.runtime));
        const QString socket = CSingleInstance::socketPath(CSingleInstance::userKey(key));
        ASSERT_FALSE(socket.isEmpty()) << c.runtime.toStdString();
        EXPECT_EQ(socket.startsWith(c.runtime + "/"), c.used) << socket.toStdString();
        struct stat folder = {};
        ASSERT_EQ(::lstat(QFile::encodeName(QFileInfo(socket).path()).constData(), &folder), 0);
        EXPECT_TRUE(S_ISDIR(folder.st_mode));
        EXPECT_EQ(folder.st_uid, ::getuid());
        EXPECT_EQ(folder.st_mode & 077, 0u) << socket.toStdString();

        CSingleInstance first(key);
        ASSERT_TRUE(first.isListening()) << socket.toStdString();
        struct stat file = {};
        ASSERT_EQ(::lstat(QFile::encodeName(socket).constData(), &file), 0);
        EXPECT_TRUE(S_ISSOCK(file.st_mode));
        EXPECT_EQ(file.st_mode & 077, 0u);
    }
    if (hadRuntime)
        qputenv("XDG_RUNTIME_DIR", previous);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

// A crashed owner leaves its lock file and its socket: the next start takes both over and
// serves the starts after it.
TEST(SingleInstance, WhatADeadOwnerLeftIsTakenOver)
{
    const QString key = uniqueInstanceKey();
    const QString perUser = CSingleInstance::userKey(key);
    const qint64 deadPid = endedProcessId();
    ASSERT_GT(deadPid, 0);
    ASSERT_TRUE(AppTest::WriteFile(CSingleInstance::lockFilePath(perUser),
                                   QByteArray::number(deadPid) + "\nnivorel\n" +
                                       QSysInfo::machineHostName().toUtf8() + "\n"));
    ASSERT_TRUE(leaveDeadSocket(CSingleInstance::socketPath(perUser)));

    CSingleInstance instance(key);
    EXPECT_FALSE(instance.isRunning());
    ASSERT_TRUE(instance.isListening());
    QList<QStringList> received;
    QObject::connect(&instance, &CSingleInstance::messageAvailable,
                     [&](const QStringList& m) { received << m; });
    CSingleInstance later(key);
    EXPECT_TRUE(later.isRunning());
    EXPECT_TRUE(later.sendMessage({"/x.jpg"}));
    ASSERT_TRUE(WaitFor([&] { return received.size() == 1; }));
}

// A live owner that does not answer: the start gives up after its bound and opens its files
// itself. A socket that nobody serves is taken over; one whose process still listens (hung)
// keeps its name.
TEST(SingleInstance, NoAnswerMeansTheStartOpensItsFilesItself)
{
    for (const bool hungServer : {true, false})
    {
        SCOPED_TRACE(hungServer ? "hung server" : "nobody listening");
        const QString key = uniqueInstanceKey();
        const QString perUser = CSingleInstance::userKey(key);
        const QString socket = CSingleInstance::socketPath(perUser);
        QLockFile ownerLock(CSingleInstance::lockFilePath(perUser));
        ASSERT_TRUE(ownerLock.tryLock(0));
        // The hung owner accepts connections (the system does that for it) but never reads.
        QLocalServer hung;
        if (hungServer)
        {
            ASSERT_TRUE(hung.listen(socket));
        }

        CSingleInstance start(key);
        ASSERT_TRUE(start.isRunning());
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(start.sendMessage({"/a.jpg"}));
        EXPECT_GE(clock.elapsed(), CSingleInstance::HANDOFF_TIMEOUT_MS - 100);
        EXPECT_EQ(start.becomeInstance(), !hungServer);
        EXPECT_FALSE(start.isRunning());
        EXPECT_EQ(start.isListening(), !hungServer);
        if (hungServer)
        {
            QLocalSocket probe;
            probe.connectToServer(socket);
            EXPECT_TRUE(probe.waitForConnected(10000)) << "the hung owner's name was removed";
        }
        else
        {
            QList<QStringList> received;
            QObject::connect(&start, &CSingleInstance::messageAvailable,
                             [&](const QStringList& m) { received << m; });
            CSingleInstance next(key);
            EXPECT_TRUE(next.sendMessage({"/b.jpg"}));
            ASSERT_TRUE(WaitFor([&] { return received.size() == 1; }));
            EXPECT_EQ(received.at(0), QStringList({"/b.jpg"}));
        }
    }
}

namespace
{
// The program's own key in a home folder of its own, for real starts of the program.
class CHandOffHome
{
public:
    CHandOffHome() : m_previous(qgetenv("NIVOREL_TEST_HOME"))
    {
        qputenv("NIVOREL_TEST_HOME", QFile::encodeName(m_home.path()));
    }
    ~CHandOffHome() { qputenv("NIVOREL_TEST_HOME", m_previous); }
    CHandOffHome(const CHandOffHome&) = delete;
    CHandOffHome& operator=(const CHandOffHome&) = delete;

    // Starts the program with the arguments and waits for its end; its exit code, or -1.
    int start(const QStringList& arguments) const
    {
        QProcess process;
        process.setProgram(QCoreApplication::applicationDirPath() + "/nivorel");
        process.setArguments(arguments);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("NIVOREL_TEST_HOME", m_home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.start();
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return -1;
        return process.exitCode();
    }

private:
    QTemporaryDir m_home;
    QByteArray m_previous;
};
} // namespace

// Starts of the real program, one after another, hand their files to the running instance;
// every start's files arrive, in the order of the starts. While a message box is open they
// wait in the queue and are opened once it is closed, not from inside its loop.
TEST(SingleInstance, EveryStartsFilesArriveInOrderAlsoWhileABoxIsOpen)
{
    const CHandOffHome home;
    CSingleInstance first(Nivorel::singleInstanceKey());
    ASSERT_TRUE(first.isListening());
    QObject::connect(&first, &CSingleInstance::messageAvailable, handOffApp(), &HDRApplication::queueMessage);
    QWidget window;
    window.show();
    handOffApp()->setMessageWindow(&window);
    QList<QStringList> received;
    bool openedInsideABox = false;
    const QMetaObject::Connection taking =
        QObject::connect(handOffApp(), &HDRApplication::messageAvailable,
                         [&](const QStringList& m)
                         {
                             received << m;
                             openedInsideABox |= QApplication::activeModalWidget() != nullptr;
                         });
    auto files = [](int start) { return QStringList({QString("/Bilder/start %1.jpg").arg(start)}); };

    QList<QStringList> expected;
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(home.start(files(i)), 0) << i;
        expected << files(i);
    }
    ASSERT_TRUE(WaitFor([&] { return received.size() == 3; }, 30000));
    EXPECT_EQ(received, expected);

    // Ten more while a box is open.
    QMessageBox box(QMessageBox::Information, "Nivorel", "open", QMessageBox::Ok, &window);
    int waitingInTheBox = -1;
    QTimer::singleShot(0, &box,
                       [&]
                       {
                           for (int i = 3; i < 13; ++i)
                           {
                               EXPECT_EQ(home.start(files(i)), 0) << i;
                               expected << files(i);
                           }
                           // Taken and answered, but not opened while the box is up.
                           WaitFor([&] { return handOffApp()->waitingMessages() == 10; }, 30000);
                           waitingInTheBox = int(handOffApp()->waitingMessages());
                           EXPECT_EQ(received.size(), 3);
                           box.accept();
                       });
    box.exec();
    EXPECT_EQ(waitingInTheBox, 10);
    ASSERT_TRUE(WaitFor([&] { return received.size() == 13; }, 30000));
    EXPECT_EQ(received, expected);
    EXPECT_FALSE(openedInsideABox);

    QObject::disconnect(taking);
    handOffApp()->setMessageWindow(nullptr);
}
