#pragma once
// Fixtures for the project tests: a progress recorder and small synthetic pictures.

#include "engine/MP_Progress.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// Records the messages of one progress operation with stages 0 to 17 registered.
class CProgressRecorder : public IProgressSink
{
public:
    CProgressRecorder()
    {
        progressInstallSink(this);
        m_operation = std::make_unique<CProgressOperation>(1, 0, this);
        for (int stage = 0; stage <= 17; ++stage)
            progressRegisterStage(stage, 0);
    }
    ~CProgressRecorder() override
    {
        m_operation.reset();
        progressInstallSink(nullptr);
    }
    void progressBegin(int) override {}
    void progressMessage(const SMessage& message, float) override
    {
        std::lock_guard lock(m_mutex);
        if (!message.text.isEmpty()) m_messages.push_back(message);
    }
    void progressTitle(const QString&) override {}
    void progressFinish(bool) override {}
    void progressEnd() override {}

    std::vector<SMessage> messages()
    {
        QCoreApplication::processEvents();
        std::lock_guard lock(m_mutex);
        return m_messages;
    }
    bool has(const QString& text, int type)
    {
        for (const SMessage& m : messages())
            if (m.text == text && m.type == type) return true;
        return false;
    }
    int countOfType(int type)
    {
        int n = 0;
        for (const SMessage& m : messages())
            n += m.type == type ? 1 : 0;
        return n;
    }

private:
    std::mutex m_mutex;
    std::vector<SMessage> m_messages;
    std::unique_ptr<CProgressOperation> m_operation;
};

// A width x height RGB48 picture whose samples differ per pixel and channel.
inline std::vector<std::uint16_t> MakeTestPicture(int width, int height)
{
    std::vector<std::uint16_t> picture(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                picture[(size_t(y) * width + x) * 3 + c] = std::uint16_t(
                    (x * 1000 + y * 500 + c * 3000 + (x * y) % 7) & 0xFFFF); // no wrap below 40 x 34
    return picture;
}

// Writes text to path, making its folder.
inline void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The file's bytes, or "<missing>".
inline QByteArray readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Owns a bitmap of the image library.
struct BitmapFree
{
    void operator()(FIBITMAP* bitmap) const
    {
        if (bitmap != nullptr) FreeImage_Unload(bitmap);
    }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapFree>;
