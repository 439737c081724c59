#pragma once
#include <string>
#include <vector>

#include "FilmstripOptions.h"

class GameObject;

/// Renders the states of a controller (or a rig) as a grid of frames in one PNG, so a clip's
/// timing and poses can be judged at a glance: column c shows the state c x step seconds in.
class Filmstrip {
public:
    explicit Filmstrip(FilmstripOptions options) : m_options(std::move(options)) {}
    /// Plays, draws and writes the picture; false with a reason when it cannot.
    bool Render(std::string& error);

private:
    struct Cell {
        GameObject* object;
        int startFrame;
        std::string state;
    };
    FilmstripOptions m_options;
    std::vector<Cell> m_cells;

    GameObject* MakeCell(int row, int column);
    void BuildChildren(GameObject* root, int order) const;
    void Start(const Cell& cell) const;
};
