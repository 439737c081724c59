#pragma once

class GameObject;
class MoreApp;
class Transform;

/// The more-apps grid panel: a scene calls Build to place it (switched off) and opens it with
/// MoreApp::ShowMoreApp; its close button hides it.
class MoreAppPanel {
public:
    static constexpr float kCellWidth = 210;
    static constexpr float kCellHeight = 280;
    /// Distance of a cell's centre from the grid's middle.
    static constexpr float kCellOffset = 110;
    static MoreApp* Build(Transform* parent);

private:
    static void BuildCell(GameObject* cell, float x);
};
