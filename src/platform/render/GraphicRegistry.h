#pragma once
#include <vector>

class Graphic;

/// Every enabled graphic of active objects, in no particular order: the renderer and the UI
/// pointer tests look here instead of walking the scene.
class GraphicRegistry {
public:
    static const std::vector<Graphic*>& All() { return s_graphics; }
    /// Adds the graphic (no-op when it is in already).
    static void Join(Graphic& g);
    /// Removes the graphic (no-op when it is out).
    static void Leave(Graphic& g);

private:
    static inline std::vector<Graphic*> s_graphics;
};
