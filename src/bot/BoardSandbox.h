#pragma once
#include <unordered_map>
#include <vector>

#include "bot/BoardSnapshot.h"
#include "bot/KeptBubble.h"
#include "bot/LeanCatalogue.h"
#include "bot/NearBubbles.h"
#include "bot/ShotOutcome.h"
#include "bot/SimHost.h"
#include "platform/core/Ref.h"

class Bubble;
class BubbleBoard;
class GameObject;

/// A copy of the board, built from a snapshot with the board's own code on a switched-off
/// object out of drawing-free bubble templates, on which shots are predicted: the flight with
/// its wall bounces, the meeting test, bumpers and the snap into a free cell, then the
/// attachment and the resolution. After a landing the copy is put back as the snapshot shows
/// it, keeping the bubbles the shot left alone. While it works the board's calls go to a
/// recording host (see PredictionScope), so the real play is never touched.
class BoardSandbox {
public:
    /// bubbleTemplate: the board bubble template the real board copies (its Bubble part is
    /// used; bodies and colliders are left out).
    explicit BoardSandbox(GameObject* bubbleTemplate);
    ~BoardSandbox();
    BoardSandbox(const BoardSandbox&) = delete;
    BoardSandbox& operator=(const BoardSandbox&) = delete;

    /// Rebuilds the board as the snapshot shows it.
    void Load(const BoardSnapshot& snapshot);
    /// The cell a shot fired from `from` at `angle` degrees would take (without attaching it);
    /// offBoard when a turned shot leaves through the bottom.
    ShotOutcome Fly(int shotId, int effectID, Vector3 from, float angle, float speedDiv);
    /// Attaches a shot at the cell of a flight and resolves the board; the sandbox then holds
    /// the board after that shot.
    ShotOutcome Land(int shotId, int effectID, const ShotOutcome& flight);
    /// Whether a shot of colour id at the cell would sit next to its own colour or to anything
    /// but a plain bubble (a kit, a lock, a special): the landings where something can happen.
    bool Touches(int x, int y, int id);
    /// Frames the last Fly took.
    int lastFlightFrames() const { return m_frames; }

private:
    LeanCatalogue m_lean;
    // Weak: the bot outlives the scene it plays, and these go with that scene.
    ObjectRef m_template;
    ObjectRef m_root;
    Ref<BubbleBoard> m_board;
    Ref<Bubble> m_shot;
    BoardSnapshot m_loaded;
    bool m_dirty = false;
    int m_frames = 0;
    SimHost m_host;

    class ActiveScope;
    std::vector<KeptBubble> m_kept;  // the loaded board's bubbles, in record order
    NearBubbles m_near;

    static GameObject* BodilessCopy(const GameObject* bubbleTemplate);
    void Discard();
    BubbleBoard* NewBoard();
    static Bubble* Create(BubbleBoard& board, const BoardSnapshot::Record& r);
    /// The loaded snapshot again after a landing changed the board.
    void Reload();
    static void Adopt(BubbleBoard& board, Bubble* b, const BoardSnapshot::Record& r);
    static void Relink(BubbleBoard& board, const std::unordered_map<const Bubble*, size_t>& order);
    Bubble* MakeShot(int shotId, int effectID);
    void Snap(Bubble* shot, int& x, int& y);
    static void Restore(Bubble* b, const BoardSnapshot::Record& r);
    void Survey(const Bubble* shot, ShotOutcome& out);
};
