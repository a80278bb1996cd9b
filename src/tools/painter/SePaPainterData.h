#pragma once
// Everything the selective painter keeps between runs of its window: the mask and image
// containers, the brush records and the paint engine with its parameter block; the
// geometry commands the main window forwards, and the painter's part of a project (the
// folder "SelectivePainter" in the project's data folder). The painter window owns one
// and adds its controls; the pipeline reads the block through GetParamBlock.

#include "tools/painter/SePaImageContainer.h"
#include "tools/painter/SePaMaskContainer.h"
#include "tools/painter/SePaPaintParam.h"
#include "tools/painter/SePaPainter.h"

#include <QObject>
#include <QString>

#include <functional>

class CSePa_PainterData : public QObject
{
    Q_OBJECT

public:
    explicit CSePa_PainterData(QObject* parent = nullptr);
    ~CSePa_PainterData() override;

    void SetHost(ISePa_PainterHost* host);
    ISePa_PainterHost* Host() const { return m_pHost; }

    CSePa_MaskContainer& Masks() { return m_masks; }
    CSePa_ImageContainer& Images() { return m_images; }
    CSePa_PaintParamTable& PaintParams() { return m_params; }
    CSePa_Painter& Painter() { return m_painter; }
    SSePa_PaintData* GetParamBlock() { return m_painter.GetParamBlock(); }

    // Drops every mask, image and the history, resets the brush records and the block.
    void Clear();

    // Prepares a run of the window at the post-processing image's size: masks and images
    // created and ready for editing, brush ranges fitted, the paint engine initialised.
    // Throws what the parts throw; the caller clears the painter and shows the error.
    void PrepareEditing(int typeBits);
    // Ends a run: the block prepared for the pipeline, the editing buffers released.
    void FinishEditing();

    // The main window's geometry commands over every buffer: crop (a rectangle of left,
    // top, right and bottom with right and bottom exclusive), mirror, flip and the
    // quarter turns. A refused command clears the painter, keeps its reason (LastError)
    // and returns false.
    bool PerformCrop(int left, int top, int right, int bottom);
    bool PerformMirror();
    bool PerformFlip();
    bool PerformRotateLeft();
    bool PerformRotateRight();
    QString LastError() const { return m_strLastError; }

    // The project's part. Saving writes a new "SelectivePainter" folder beside the old one
    // and swaps it in only when every file is written: a failure keeps the old folder and
    // throws. A linked data folder or "SelectivePainter" is refused. Loading clears the
    // painter first; damaged data throws and leaves it cleared. Missing data or another
    // major version than 1 or 2 loads nothing.
    void SaveProject(const QString& dataFolder);
    void LoadProject(const QString& dataFolder);

    static QString FolderName() { return QStringLiteral("SelectivePainter"); }
    static QString GetIniFileName(const QString& folder) { return folder + QStringLiteral("/SelectivePainter.ini"); }
    // Whether a file name is one the painter writes into its folder.
    static bool IsPainterFileName(const QString& name);

private:
    using MaskCommand = void (CSePa_BufferContainer<TSePa_MaskBuffer>::*)(int);
    using ImageCommand = void (CSePa_BufferContainer<TSePa_ImageBuffer>::*)(int);
    bool Transform(const std::function<void()>& task);
    bool TransformAll(MaskCommand maskCommand, ImageCommand imageCommand);
    void WriteFolder(const QString& folder);
    void ReadFolder(const QString& folder);

    CSePa_MaskContainer m_masks;
    CSePa_ImageContainer m_images;
    CSePa_PaintParamTable m_params;
    CSePa_Painter m_painter;
    ISePa_PainterHost* m_pHost = nullptr;
    QString m_strLastError;
};
