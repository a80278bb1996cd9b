#pragma once
// Fixtures for opening and saving: a main window stand-in that records what it is asked
// and answers the dialogs from scripted paths, and synthetic photographs written by the test.

#include "project/OpenSaveHost.h"

#include "model/ExposureSeries.h"
#include "model/ModelHost.h"

#include <FreeImage.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

class CMainWindowStandIn : public IOpenSaveHost, public IModelHost, public IDenoiseSourceDisplay
{
public:
    explicit CMainWindowStandIn(const QString& folder)
        : m_folder(folder.endsWith('/') ? folder : folder + '/')
    {
        QDir().mkpath(m_folder);
        SetOpenSaveHost(this);
        SetModelHost(this);
        m_bPreviewMode = false; // the tests look at the full-size planes
    }
    ~CMainWindowStandIn() override
    {
        delete g_pExposureSeries;
        SetOpenSaveHost(nullptr);
        SetModelHost(nullptr);
    }

    // ---- IOpenSaveHost ----
    QString userFolder() const override { return m_folder; }
    bool isFilterMode() const override { return filterMode; }
    void showFilterPluginModeMessage(int code) override { refusals.push_back(code); }
    void countStatistic(const QString& name, int value) override
    {
        counts.append(name + "=" + QString::number(value));
    }
    bool newProject() override
    {
        calls.append("newProject");
        return cancelReset ? false : IOpenSaveHost::newProject();
    }
    bool resetProject() override
    {
        calls.append("resetProject");
        return cancelReset ? false : IOpenSaveHost::resetProject();
    }
    void activateExposureSeries(bool force) override { calls.append(force ? "activate(new)" : "activate"); }
    void addHistoryEntry(bool project) override { calls.append(project ? "history project" : "history"); }
    void showTooManyImagesWarning(int maximum) override { calls.append(QString("warning %1").arg(maximum)); }
    QString singleImagePath() const override { return singleFolder; }
    QString seriesPath() const override { return seriesFolder; }
    QString resultsPath() const override { return resultsFolder; }
    bool exposureDockVisible() const override { return resultImage.empty(); }
    std::uint16_t* postProcessingImage(int& width, int& height) override
    {
        width = resultWidth;
        height = resultHeight;
        return resultImage.empty() ? nullptr : resultImage.data();
    }
    bool askFullSizeRecalculation(bool sendTo) override
    {
        calls.append(sendTo ? "ask(sendTo)" : "ask");
        return answerYes;
    }
    bool askReplaceWriteProtected(const QString& path) override
    {
        calls.append("askWriteProtected " + path);
        return answerYes;
    }
    void togglePreviewModeButton() override
    {
        calls.append("togglePreview");
        m_bPreviewMode = !m_bPreviewMode;
    }
    QString getOpenFileName(const QString& caption, const QString& folder, const QString&,
                            QString* selectedFilter) override
    {
        dialogCaption = caption;
        dialogFolder = folder;
        preselected = *selectedFilter;
        *selectedFilter = chosenFilter;
        return chosenFiles.value(0);
    }
    QStringList getOpenFileNames(const QString& caption, const QString& folder, const QString&,
                                 QString* selectedFilter) override
    {
        dialogCaption = caption;
        dialogFolder = folder;
        preselected = *selectedFilter;
        *selectedFilter = chosenFilter;
        return chosenFiles;
    }
    QString getSaveFileName(const QString& caption, const QString& path, const QString& filter,
                            QString* selectedFilter) override
    {
        dialogCaption = caption;
        dialogFolder = path;
        dialogFilter = filter;
        preselected = *selectedFilter;
        if (!chosenFilter.isEmpty()) *selectedFilter = chosenFilter;
        return chosenFiles.value(0);
    }

    // ---- IDenoiseSourceDisplay (the post-processing dock's noise labels) ----
    IDenoiseSourceDisplay* denoiseSourceDisplay() override { return this; }
    void setSourceNoiseValue(float noise) override { sourceNoise = noise; }
    void setSourceNoiseText(const QString& text) override { sourceText = text; }
    void setResultNoiseText(const QString&) override {}
    void setColorNoiseText(const QString&) override {}
    void showNoiseIsoIcon(bool, float) override {}
    void setShotIsoText(int) override {}

    // Scripted answers.
    bool filterMode = false;
    bool cancelReset = false;
    bool answerYes = false;
    QString singleFolder, seriesFolder, resultsFolder;
    QStringList chosenFiles;
    QString chosenFilter;
    std::vector<std::uint16_t> resultImage; // the post-processing result; empty: none
    int resultWidth = 0, resultHeight = 0;

    // What was asked.
    QStringList calls;
    QStringList counts;
    std::vector<int> refusals;
    QString dialogCaption, dialogFolder, dialogFilter, preselected;
    float sourceNoise = -1.0f;
    QString sourceText;

private:
    QString m_folder;
};

// A width x height photograph: mid grey with a red block in its top-left corner and a
// blue one at the right end of the top row, plus noise of the given strength (0..255
// units of 8 bits, uniform). Written as PNG (8-bit), TIFF (16-bit) or JPEG by extension.
QString WriteSyntheticPhoto(const QString& path, int width, int height, int noise);
// Reads a written file back upright; null when it cannot be read.
FIBITMAP* ReadBackUpright(const QString& path);
// Red, green and blue (8-bit scale) of a pixel counted from the top-left of a bitmap.
void PixelAt(FIBITMAP* bitmap, int x, int y, int rgb[3]);
// Writes raw bytes.
void WriteFileBytes(const QString& path, const QByteArray& bytes);
// Writes a JPEG whose EXIF block holds only the given orientation value.
QString WriteJpegWithOrientation(const QString& path, int width, int height, int orientation);
