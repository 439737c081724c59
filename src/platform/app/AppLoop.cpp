#include "platform/app/AppLoop.h"

#include <cmath>

#include "platform/app/AppWindow.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/core/Screen.h"
#include "platform/input/SdlInputPump.h"
#include "platform/render/RenderSystem.h"

AppLoop::AppLoop(Engine& engine, RenderSystem& render, AppWindow& window, const AppOptions& options)
    : m_engine(engine), m_render(render), m_window(window), m_options(options) {
    m_report.headless = m_window.headless();
    m_report.screenshotWanted = !m_options.screenshot.empty();
}

RunReport AppLoop::Run() {
    if (m_window.headless()) RunHeadless();
    else RunWindowed();
    return m_report;
}

void AppLoop::RunHeadless() {
    while (!Finished()) {
        PumpEvents();
        if (m_closed) break;
        RunLogicFrame();
        if (m_options.renderAll || CaptureNow()) Draw(CaptureNow());
    }
    CaptureUnplayedScene();
}

void AppLoop::RunWindowed() {
    int w = 0, h = 0;
    m_window.DrawableSize(w, h);
    Screen::SetSize(w, h);
    m_pacer.Reset(Now());
    while (!Finished()) {
        PumpEvents();
        if (m_closed) break;
        // Nothing moves between logic frames, so a frame is drawn only after one ran; vsync
        // then only keeps it from tearing. Sleeping always (not trusting present to block)
        // keeps a window whose vsync is missing or fake, or that is hidden, from spinning.
        const int ran = RunDueFrames();
        const bool capture = ran > 0 && CaptureNow();
        if (capture || (ran > 0 && !WindowHidden())) Draw(capture);
        // Only once the first picture is up, so that it does not share the cores with the
        // atlas; a headless run, which plays to nowhere, decodes each effect when first played.
        if (m_report.framesRendered > 0) Audio::DecodeEffectsAhead();
        if (!Finished()) WaitForNextFrame();
    }
    CaptureUnplayedScene();
}

void AppLoop::CaptureUnplayedScene() {
    // With --frames 0 the scene is captured as it was built.
    if (m_report.frames == 0 && m_report.screenshotWanted && !m_closed) Draw(true);
}

int AppLoop::RunDueFrames() {
    const int due = m_pacer.TakeDueFrames(Now());
    int ran = 0;
    while (ran < due && !Finished()) {
        RunLogicFrame();
        ++ran;
    }
    return ran;
}

void AppLoop::RunLogicFrame() {
    m_engine.Frame();
    ++m_report.frames;
}

bool AppLoop::Finished() const {
    if (m_closed || Application::quitRequested()) return true;
    return m_options.frames >= 0 && m_report.frames >= m_options.frames;
}

bool AppLoop::CaptureNow() const { return m_report.screenshotWanted && !m_closed && Finished(); }

void AppLoop::Draw(bool capture) {
    const bool changed = m_render.Render();
    m_report.AddRenderedFrame(m_render.placeholdersDrawn(), changed);
    if (capture) m_report.screenshotWritten = m_render.SaveScreenshot(m_options.screenshot);
    // The shown picture is still the right one when nothing changed: an idle game sleeps.
    if (changed) m_render.Present();
}

void AppLoop::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void AppLoop::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        m_closed = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) m_closed = true;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            int w = 0, h = 0;
            m_window.DrawableSize(w, h);
            Screen::SetSize(w, h);
        }
        // A window that was covered or hidden may have lost what it showed.
        const Uint8 e = event.window.event;
        if (e == SDL_WINDOWEVENT_EXPOSED || e == SDL_WINDOWEVENT_SHOWN || e == SDL_WINDOWEVENT_RESTORED) m_render.Invalidate();
    } else {
        SdlInputPump::Handle(event, Screen::width(), Screen::height());
    }
}

bool AppLoop::WindowHidden() const {
    const Uint32 flags = SDL_GetWindowFlags(m_window.window());
    return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// A plain sleep, not a wait for events: logic frames are what take input, and the events of the
// sleep are all fetched just before the next one, so no input is taken later for it. Waiting for
// events instead made SDL look at the X connection three times a frame (twice around the wait,
// once more in the next poll), which was most of what an idle window cost.
void AppLoop::WaitForNextFrame() {
    const int ms = static_cast<int>(std::ceil(m_pacer.SecondsUntilNext(Now()) * 1000.0));
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

double AppLoop::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}
