#pragma once
// Commands that take the result at its full size (printing, the clipboard, the series
// exports) switch the preview mode off while they run and give the window back as it was.

class HDRMainWindow;

// While it lives the planes are at full size: the preview-mode button is switched off when
// the preview is smaller than the picture, and on again at the end; the preview keeps its
// view. With holdPresetPreviews the preset previews wait meanwhile and are brought up to
// date afterwards.
class CFullSizeScope
{
public:
    explicit CFullSizeScope(HDRMainWindow& window, bool holdPresetPreviews = false);
    ~CFullSizeScope();
    CFullSizeScope(const CFullSizeScope&) = delete;
    CFullSizeScope& operator=(const CFullSizeScope&) = delete;

private:
    HDRMainWindow& m_window;
    bool m_bToggled = false;
    bool m_bPresetsHeld = false;
};
