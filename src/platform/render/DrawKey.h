#pragma once
#include <cstdint>

/// Where a graphic falls in the frame's drawing order. World graphics go by sorting order, then
/// depth (larger z first, so it ends up behind), then creation. Canvas graphics follow all of
/// them: world-space canvases, then screen overlays, each canvas by its sorting order, and inside
/// a canvas by the graphic's sorting order and then the hierarchy (parents before children,
/// earlier siblings first).
struct DrawKey {
    enum Pass : uint8_t { World = 0, WorldCanvas = 1, Overlay = 2 };
    static constexpr int kMaxPath = 16;  // deeper levels fall back to creation order

    Pass pass = World;
    int canvasOrder = 0;
    uint64_t canvasSerial = 0;
    int order = 0;
    float depth = 0;
    uint8_t pathLength = 0;
    uint16_t path[kMaxPath] = {};
    uint64_t serial = 0;

    /// True when a is drawn before b.
    static bool Less(const DrawKey& a, const DrawKey& b) {
        if (a.pass != b.pass) return a.pass < b.pass;
        if (a.pass == World) {
            if (a.order != b.order) return a.order < b.order;
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.serial < b.serial;
        }
        if (a.canvasOrder != b.canvasOrder) return a.canvasOrder < b.canvasOrder;
        if (a.canvasSerial != b.canvasSerial) return a.canvasSerial < b.canvasSerial;
        if (a.order != b.order) return a.order < b.order;
        return PathLess(a, b);
    }

private:
    static bool PathLess(const DrawKey& a, const DrawKey& b) {
        const int n = a.pathLength < b.pathLength ? a.pathLength : b.pathLength;
        for (int i = 0; i < n; ++i)
            if (a.path[i] != b.path[i]) return a.path[i] < b.path[i];
        if (a.pathLength != b.pathLength) return a.pathLength < b.pathLength;
        return a.serial < b.serial;
    }
};
