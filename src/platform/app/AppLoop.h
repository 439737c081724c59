#pragma once
#include <SDL.h>

#include "platform/app/AppOptions.h"
#include "platform/app/FramePacer.h"
#include "platform/app/RunReport.h"

class AppWindow;
class Engine;
class RenderSystem;

/// Drives the engine frame by frame. In a window: events first, at most 60 logic frames a
/// second whatever the display's rate, each rendered (not while hidden) and presented only when
/// a pixel changed, and between them a sleep, never spinning; the events of the sleep are
/// fetched right before the next logic frame. Headless: frames as fast as the CPU allows, drawing
/// only the captured frame unless every frame is asked for.
class AppLoop {
public:
    /// Everything passed must outlive the loop.
    AppLoop(Engine& engine, RenderSystem& render, AppWindow& window, const AppOptions& options);

    /// Runs until --frames frames have run, Application::Quit() was called, or the window was
    /// closed; the last frame is the one captured by --screenshot.
    RunReport Run();

private:
    Engine& m_engine;
    RenderSystem& m_render;
    AppWindow& m_window;
    const AppOptions& m_options;
    FramePacer m_pacer;
    RunReport m_report;
    bool m_closed = false;

    void RunHeadless();
    void RunWindowed();
    /// Runs the due logic frames; returns how many ran.
    int RunDueFrames();
    void RunLogicFrame();
    bool Finished() const;
    bool CaptureNow() const;
    void CaptureUnplayedScene();
    /// Renders, writes the screenshot when asked (before presenting), then presents when
    /// anything was drawn.
    void Draw(bool capture);
    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    bool WindowHidden() const;
    /// Sleeps until the next logic frame is due.
    void WaitForNextFrame();
    static double Now();
};
