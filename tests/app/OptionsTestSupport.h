#pragma once
// Shared pieces of the options window tests: a user folder of its own for every test, the
// engine settings the window changes put back afterwards, and a closer for the modal boxes
// the window opens.

#include "app/AppPaths.h"
#include "app/HDROptionsWindow.h"

#include "engine/MP_Settings.h"
#include "gui/GUI_Hooks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace OptionsTest
{

// Answers the message, input and file boxes that open while it lives: message boxes are
// closed (their texts kept), input and file boxes get the prepared answer or are cancelled.
class ModalCloser : public QObject
{
public:
    ModalCloser()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    QStringList messages;
    std::optional<QString> inputText;
    int inputs = 0;
    std::optional<QString> chosenFile;
    int fileDialogs = 0;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
        {
            messages << box->text();
            box->done(0);
        }
        else if (auto* input = qobject_cast<QInputDialog*>(modal))
        {
            ++inputs;
            if (inputText)
            {
                input->setTextValue(*inputText);
                input->accept();
            }
            else
                input->reject();
        }
        else if (auto* files = qobject_cast<QFileDialog*>(modal))
        {
            ++fileDialogs;
            if (chosenFile)
            {
                files->selectFile(*chosenFile);
                static_cast<QDialog*>(files)->done(QDialog::Accepted);
            }
            else
                files->reject();
        }
    }

    QTimer m_timer;
};

// Style codes for the window's sheets, so that they parse.
class StyleHooks : public GUI::IMainWindowHooks
{
public:
    QString ApplyStyleCodes(const QString& text, int) override
    {
        static const QRegularExpression code(QStringLiteral("STYLE_[A-Z]+([+-][0-9]+)?"));
        return QString(text).replace(code, QStringLiteral("404040"));
    }
    QRect Geometry() const override { return QRect(0, 0, 1024, 700); }
    bool IsInfoActionChecked() const override { return false; }
    void SyncInfoDialogAction(bool) override {}
    void SetSliderInfoText(const QString&) override {}
};

// The engine settings the options window writes.
struct SEngineSnapshot
{
    SEngineSnapshot()
    {
        gamma = MP_UI_GetGamma();
        compression = MP_UI_GetCompressionLevel();
        undoSave = MP_UI_GetUndoSave();
        forceMode = MP_UI_GetCalcForceMode();
        tm3d = MP_UI_GetTM3dMode();
        MP_UI_GetLuminanceWeights(&r, &g, &b);
    }
    void restore() const
    {
        MP_UI_SetGamma(gamma);
        MP_UI_SetCompressionLevel(compression);
        MP_UI_SetUndoSave(undoSave);
        MP_UI_SetCalcForceMode(forceMode);
        MP_UI_SetTM3dMode(tm3d);
        MP_UI_SetLuminanceWeights(r, g, b);
    }
    float gamma;
    int compression;
    int undoSave;
    int forceMode;
    int tm3d;
    float r, g, b;
};

// Every test gets an empty home folder (with its user folder) and an engine that is not
// held on the processor.
class OptionsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_oldHome = qgetenv("NIVOREL_TEST_HOME");
        qputenv("NIVOREL_TEST_HOME", QFile::encodeName(m_home.path()));
        ASSERT_TRUE(QDir().mkpath(AppPaths::userFolder()));
        MP_UI_SetCalcForceMode(0);
        GUI::SetMainWindowHooks(&m_style);
    }
    void TearDown() override
    {
        window.reset();
        GUI::SetMainWindowHooks(nullptr);
        qputenv("NIVOREL_TEST_HOME", m_oldHome);
        m_engine.restore();
    }

    HDROptionsWindow* makeWindow()
    {
        window = std::make_unique<HDROptionsWindow>(nullptr);
        return window.get();
    }
    static QString iniPath() { return AppPaths::userFolder() + "options.ini"; }
    static void writeIni(const QByteArray& text)
    {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    static QStringList storedKeys()
    {
        const QSettings settings(iniPath(), QSettings::IniFormat);
        QStringList keys = settings.allKeys();
        keys.sort();
        return keys;
    }
    static QVariant stored(const QString& key)
    {
        const QSettings settings(iniPath(), QSettings::IniFormat);
        return settings.value(key);
    }

    std::unique_ptr<HDROptionsWindow> window;

private:
    static QString scratchBase()
    {
        const QString base = qEnvironmentVariable("NIVOREL_TEST_HOME");
        return base.isEmpty() ? QDir::tempPath() : base;
    }
    QTemporaryDir m_home{scratchBase() + "/options-XXXXXX"};
    QByteArray m_oldHome;
    SEngineSnapshot m_engine;
    StyleHooks m_style;
};

} // namespace OptionsTest
