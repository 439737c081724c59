#pragma once

/// The size of the drawable area in pixels (the window, or the headless frame).
class Screen {
public:
    static int width() { return s_width; }
    static int height() { return s_height; }
    /// Called by the app loop when the window is created or resized.
    static void SetSize(int w, int h) {
        s_width = w > 0 ? w : 1;
        s_height = h > 0 ? h : 1;
    }
    /// Pixels at the top that a notch or a status bar may cover; 0 on a desktop.
    static int safeAreaTop() { return s_safeTop; }
    /// Set by the platform (or the command line) before a scene lays itself out.
    static void SetSafeAreaTop(int px) { s_safeTop = px > 0 ? px : 0; }

private:
    static inline int s_width = 540;
    static inline int s_height = 960;
    static inline int s_safeTop = 0;
};
