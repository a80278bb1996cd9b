#pragma once
// What the widget kit needs from the application shell (main window, information dock,
// options window). The widget kit sits below those layers,
// so it reaches them through these small interfaces, which the application installs at
// start-up. Nothing installed means neutral answers: style texts stay as they are, there
// is no information dock, and safety questions are asked.

#include <QRect>
#include <QString>

namespace GUI
{

// The one main window, as the widget kit sees it.
class IMainWindowHooks
{
public:
    virtual ~IMainWindowHooks() = default;
    // The text with every STYLE_* placeholder of the current interface style expanded.
    virtual QString ApplyStyleCodes(const QString& text, int fallback) = 0;
    // The main window's geometry; information dialogs centre themselves on it.
    virtual QRect Geometry() const = 0;
    // The checked state of the main window's information action ("Informationsfenster").
    virtual bool IsInfoActionChecked() const = 0;
    // Sets the information action's state (signals blocked) and shows or hides the dock.
    virtual void SyncInfoDialogAction(bool checked) = 0;
    // Hands a radius slider's name to the image preview as its slider info text.
    virtual void SetSliderInfoText(const QString& text) = 0;
};

// The one information dock.
class IInfoDockHooks
{
public:
    virtual ~IInfoDockHooks() = default;
    virtual QString Html() const = 0;
    virtual void SetHtml(const QString& html) = 0;
    virtual void Hide() = 0;
};

// The one options window.
class IOptionsHooks
{
public:
    virtual ~IOptionsHooks() = default;
    // The check box of the option "automatics/m_pAutoSafeBoxCheckBox" (safety questions on).
    virtual bool IsSafetyQueryEnabled() const = 0;
};

// Install (or, with null, remove) the shell's implementations. Not owned.
void SetMainWindowHooks(IMainWindowHooks* hooks);
void SetInfoDockHooks(IInfoDockHooks* hooks);
void SetOptionsHooks(IOptionsHooks* hooks);
IMainWindowHooks* MainWindowHooks();
IInfoDockHooks* InfoDockHooks();
IOptionsHooks* OptionsHooks();

// ApplyStyleCodes of the installed main window; the text unchanged without one.
QString ApplyStyleCodes(const QString& text, int fallback);

// Milliseconds on the engine's timer; the double-press and key-repeat timing of the
// sliders read it. Tests install their own clock; null restores the engine's timer.
using ClockFunction = double (*)();
void SetClock(ClockFunction clock);
double NowMs();

// One diagnostic line on standard output.
void WriteLine(const QString& line);

} // namespace GUI
