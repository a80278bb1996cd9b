#pragma once
// Shared pieces of the application tests.

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QList>
#include <QMimeData>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>

namespace AppTest
{
// Runs an event loop until the condition holds or the time is up; the condition's last
// answer. A real loop (not processEvents alone) also delivers deferred deletes.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    if (condition()) return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop,
                     [&]
                     {
                         if (condition()) loop.quit();
                     });
    poll.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

// Processes events for the given time.
inline void Pump(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

inline QString ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Answers every file dialog that opens while it lives with the path, and notes what each
// offered: its title, its filters, the filter chosen at first and the file it proposed.
class CFileDialogAnswer
{
public:
    struct SOffer
    {
        QString title;
        QStringList filters;
        QString selectedFilter;
        QString proposed;
    };
    explicit CFileDialogAnswer(const QString& path) : m_path(path)
    {
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this]
                         {
                             auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                             if (dialog == nullptr) return;
                             m_offers.append({dialog->windowTitle(), dialog->nameFilters(),
                                              dialog->selectedNameFilter(),
                                              dialog->selectedFiles().value(0)});
                             dialog->selectFile(m_path);
                             QMetaObject::invokeMethod(dialog, "accept");
                         });
        m_timer.start(20);
    }
    int shown() const { return int(m_offers.size()); }
    const QList<SOffer>& offers() const { return m_offers; }

private:
    QString m_path;
    QTimer m_timer;
    QList<SOffer> m_offers;
};

// Drags the files onto the widget and drops them there, as a file manager does: the drop
// reaches the widget that accepted the drag.
inline void DropFiles(QWidget& target, const QStringList& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
}
} // namespace AppTest
