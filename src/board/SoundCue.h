#pragma once

/// Every sound effect the game plays, one per operation of the audio manager. The play below the
/// scenes names the moment, not the clip: the scenes' audio manager picks the clip and holds the
/// player's sound switch.
enum class SoundCue {
    TapButton, ReleaseButton, PopupApprear, Win, Fail, TallyStar, ReadyGo, Swap, Throw, Bounce,
    BounceHit, Pop, MetaPop, SpikePop, SpikeHit, Land, MorphChange, Explosion, BadBoonLaugh,
    BadBoonHit, DeathActive, DeathHit, LanternTap, LanternFill, LanternFull, MamaHappy, MamaSad,
    Cry, UnLockEnd, Vine, Fire, Sun, Water, Dragon1, Dragon2, Combo1, Combo2, Combo3, Combo4,
    Burst, Shoot,
};
