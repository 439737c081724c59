#pragma once

/// The bubble identifiers of the level files, the catalogue and the board, by name. Plain
/// integers: the level files store them, so the values never change.
namespace BubbleId {
inline constexpr int Blue = 0, Red = 1, Yellow = 2, Green = 3, Purple = 69, Pink = 70;
/// Drawn as purple and accepted as a forced supply colour, never matched.
inline constexpr int DrawnPurple = 4;
inline constexpr int Fire = 5, Water = 6, Vine = 7, Sun = 8;
inline constexpr int Rainbow = 9, Metal = 10, Spike = 11, Frozen = 12, Death = 13, DragonEgg = 15;
/// Chain pieces (middle, end first kind, end second kind), each at 0°, -60°, +60°.
inline constexpr int ChainRow = 16, ChainDown60 = 17, ChainUp60 = 18;
inline constexpr int ChainEndRow = 35, ChainEndDown60 = 36, ChainEndUp60 = 37;
inline constexpr int ChainEnd2Row = 38, ChainEnd2Down60 = 39, ChainEnd2Up60 = 40;
/// Locks of three kinds, each at 0°, -60°, +60°.
inline constexpr int LockRow = 19, LockDown60 = 20, LockUp60 = 21;
inline constexpr int Lock2Row = 44, Lock2Down60 = 45, Lock2Up60 = 46;
inline constexpr int Lock3Row = 47, Lock3Down60 = 48, Lock3Up60 = 49;
/// Bumpers of three kinds, each at 0°, -60°, +60°.
inline constexpr int BumperRow = 22, BumperDown60 = 29, BumperUp60 = 30;
inline constexpr int Bumper2Row = 23, Bumper2Down60 = 33, Bumper2Up60 = 34;
inline constexpr int Bumper3Row = 41, Bumper3Down60 = 42, Bumper3Up60 = 43;
inline constexpr int Morph = 26;
/// Random identifiers, replaced by a colour of their random slot when the level is built.
inline constexpr int RandomA = 27, RandomB = 28, RandomC = 50, RandomFirstSlot = 52, RandomLastSlot = 61;
/// Not a random identifier of the board (it owns no random slot), but the catalogue draws a random
/// colour's template for it as for the random identifiers.
inline constexpr int CatalogueRandom = 51;
inline constexpr int Cloud = 63, LanternDrain = 64;
inline constexpr int GiftFirst = 65, GiftLast = 68;
inline constexpr int Smoke = 72, SmokeHidden = 73, SmallSmoke = 76, SmallSmokeHidden = 77;
inline constexpr int CannonFirst = 78, CannonLast = 83;
/// A death, drain or badboon bubble neutralised by an anti-booster.
inline constexpr int Neutral = 999;
/// Catalogue templates of overlays and effects; no bubble carries them as its identifier.
inline constexpr int KitTemplate = 100, DragonEffectTemplate = 156, ScoreTextTemplate = 157;
inline constexpr int BadboonTemplate = 200, PlusTemplate = 300;
}  // namespace BubbleId

/// What a bubble carries as its accessory (its subtype).
namespace BubbleSubtype {
inline constexpr int None = 0;
inline constexpr int Kit = 51, Badboon = 14, Plus = 15, LanternFill = 62;
}  // namespace BubbleSubtype

/// Element codes: sums of the element bits, plus the two markers.
namespace ElementCode {
inline constexpr int None = 0, FireBit = 1, WaterBit = 2, VineBit = 4, SunBit = 8;
inline constexpr int AllElements = 15, RainbowBooster = 16, SweptByFire = -1;
}  // namespace ElementCode

/// The direction a chain piece or a lock lies along.
namespace LockValue {
inline constexpr int None = 0, Row = 1, Up60 = 2, Down60 = 3;
}  // namespace LockValue
