/*
 * Pops single bubbles and compares what their blast sets off, and when, with tables of expected
 * logs and hidden parts. RecordingEffects is installed as the current BoardEffects and writes its
 * calls as lines of text; sounds come from the null audio backend, whose list of played clips it
 * polls. The fixture starts the Kill routine itself, with no resolution of the board, and steps
 * the engine until the bubble is switched off. Times count from the first recorded entry, so the
 * log must be cleared before a new run.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "board/BoardTestBed.h"
#include "level/BubbleIds.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace ElementCode;
using Calls = std::vector<std::string>;

/// Records the elemental effects and the sounds a popped bubble sets off, each with the time
/// since the first of them, in the order they happen.
class RecordingEffects : public BoardEffects {
public:
    // An entry is a time and a text, such as "0.60 leaf v3". An empty list also means that the
    // clock has not started.
    Calls calls;
    NullAudioBackend* audio = nullptr;
    long long startFrame = 0;
    // Index of the next clip to read in audio->played. Pop moves it to the end of that list, so
    // that sounds from earlier runs stay out of the log.
    size_t soundsSeen = 0;

    void ActiveFire(int x, int y, Transform*) override { Add("fire " + Cell(x, y)); }
    // The earth calls are logged under the name sun, since it is the codes with SunBit that set
    // them off in the table below.
    void ActiveEarth(int x, int y, Transform*) override { Add("sun " + Cell(x, y)); }
    void ActiveEarthFire(int x, int y, Transform*) override { Add("sunfire " + Cell(x, y)); }
    void ActiveEarthRun(int x, int y, Transform*) override { Add("earthrun " + Cell(x, y)); }
    void ActiveFireCombineEffect(Transform*, int fromColumn, int toColumn, int fromRow, int toRow) override {
        Add("fire row " + Span(fromColumn, toColumn, fromRow, toRow));
    }
    // The type goes last: fire with water logs v1, while water alone logs v0.
    void ActiveWaterCombineEffect(Transform*, int fromCol, int toCol, int fromRow, int toRow, int type) override {
        Add("water row " + Span(fromCol, toCol, fromRow, toRow) + " v" + std::to_string(type));
    }
    void BreakLeafBubble(Vector3, int type) override { Add("leaf v" + std::to_string(type)); }
    void BurstDragon(Vector3) override { Add("dragon"); }
    void CreateCrystal() override { Add("crystal"); }
    void CreateBird() override { Add("bird"); }
    void EnableBird() override { Add("show bird"); }
    void DisableBird() override { Add("hide bird"); }

    /// Adds the sounds started since the last look.
    void TakeSounds() {
        // Without a backend only the effect calls are logged.
        if (!audio) return;
        for (; soundsSeen < audio->played.size(); ++soundsSeen) Stamp("sound " + audio->played[soundsSeen].clip);
    }
    void Add(const std::string& what) {
        // Sounds started before this effect are written first, which keeps the true order although
        // sounds are only polled.
        TakeSounds();
        Stamp(what);
    }
    void Stamp(const std::string& what) {
        // The first entry sets the zero of the clock, so the times do not depend on how many
        // frames were spent building the level.
        if (calls.empty()) startFrame = Time::frameCount();
        char at[16];
        // Frames become seconds at 60 a second: 36 frames after the first entry give 0.60. One
        // frame more would give 0.62, so the tables hold the blasts to the exact frame.
        std::snprintf(at, sizeof at, "%.2f ", static_cast<double>(Time::frameCount() - startFrame) / 60.0);
        calls.push_back(at + what);
    }

private:
    static std::string Cell(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    // The order of the columns is kept, as it tells the direction: a water blast at column 4 logs
    // 4>12 and 3>0, two halves that cover columns 0 to 12 without overlap. The rows are a range:
    // 3..5 is one row to either side of row 4.
    static std::string Span(int a, int b, int c, int d) {
        return std::to_string(a) + ">" + std::to_string(b) + " rows " + std::to_string(c) + ".." + std::to_string(d);
    }
};

class BubbleBlastTest : public BoardTestBed {
protected:
    void SetUp() override {
        BoardTestBed::SetUp();
        BoardEffects::SetCurrent(&effects);  // after the reset of the statics, which clears it
        // Pop reads the list of played clips through this pointer, so it must be set before the
        // first Pop.
        effects.audio = &Audio::UseNullBackend();
    }
    /// Pops an element bubble of that code at (4, 4) and records everything until it is off.
    Calls Pop(int effectID, bool forced) {
        Build({{4, 4, BubbleId::Red, BubbleSubtype::None, -1}});
        Bubble* b = At(4, 4);
        b->effectID = effectID;
        b->isForceKill = forced;
        // Whatever was logged or played up to here is left out, so the log starts with the kill.
        effects.calls.clear();
        effects.soundsSeen = effects.audio->played.size();
        b->StartRoutine(b->Kill({}, -1), "Kill");
        // 900 frames are 15 s, well over the longest entry in the table, 6.70 s. A bubble that
        // never goes off ends the loop there, and the late time of its "off" entry then fails the
        // comparison.
        for (int frame = 0; frame < 900 && b->gameObject()->activeSelf(); ++frame) {
            // Polling between frames also catches sounds that no effect call follows.
            effects.TakeSounds();
            engine.Frame();
        }
        // Add first takes any sound still waiting, so "off" is the last entry.
        effects.Add("off");
        return effects.calls;
    }
    RecordingEffects effects;
};

struct BlastCase {
    int code;
    // The exact log expected. For fire with water, the fire comes at 0.00, the water rows 0.60 s
    // later, and the bubble is off at 0.60 + 1.10 = 1.70.
    Calls calls;
};

// Each code's sounds, effects and waits; "off" is the bubble switched off 1.1 s after its blast.
const BlastCase kBlasts[] = {
    {FireBit, {"0.00 sound effect_fire", "0.00 fire 4,4", "1.10 off"}},
    {WaterBit, {"0.00 sound effect_water", "0.00 water row 4>12 rows 4..4 v0", "0.00 water row 3>0 rows 4..4 v0",
                "1.10 off"}},
    {FireBit | WaterBit, {"0.00 sound effect_fire", "0.00 sound effect_water", "0.00 fire 4,4",
                          "0.60 water row 4>12 rows 3..5 v1", "0.60 water row 3>0 rows 3..5 v1", "1.70 off"}},
    {VineBit, {"0.00 sound effect_vine", "0.00 leaf v0", "1.10 off"}},
    {FireBit | VineBit, {"0.00 sound effect_fire", "0.00 fire 4,4", "0.60 sound effect_vine", "0.60 leaf v3",
                         "1.70 off"}},
    {WaterBit | VineBit, {"0.00 sound effect_water", "0.00 water row 4>12 rows 3..5 v0",
                          "0.00 water row 3>0 rows 3..5 v0", "1.00 sound effect_vine", "1.00 leaf v1", "2.10 off"}},
    {FireBit | WaterBit | VineBit, {"0.00 sound effect_vine", "0.00 leaf v2", "1.50 sound effect_water",
                                    "1.50 water row 12>0 rows 1..7 v0", "3.00 sound effect_fire",
                                    "3.00 fire row 0>12 rows 1..7", "5.60 off"}},
    {SunBit, {"0.00 sound effect_sun", "0.00 sun 4,4", "1.30 off"}},
    {FireBit | SunBit, {"0.00 sound effect_fire", "0.00 fire 4,4", "0.70 sound effect_sun", "0.70 sunfire 4,4",
                        "2.50 off"}},
    {WaterBit | SunBit, {"0.00 sound effect_sun", "0.00 sun 4,4", "1.20 sound effect_water",
                         "1.20 water row 4>12 rows 4..5 v0", "1.20 water row 3>0 rows 4..5 v0", "3.30 off"}},
    {FireBit | WaterBit | SunBit, {"0.00 sound effect_sun", "0.00 earthrun 4,4", "1.80 sound effect_water",
                                   "1.80 water row 12>0 rows 1..7 v0", "3.30 sound effect_fire",
                                   "3.30 fire row 0>12 rows 1..7", "6.70 off"}},
    {VineBit | SunBit, {"0.00 sound effect_sun", "0.00 sun 4,4", "0.80 sound effect_vine", "0.80 leaf v0",
                        "1.90 off"}},
    {FireBit | VineBit | SunBit, {"0.00 sound effect_sun", "0.00 earthrun 4,4", "1.80 sound effect_vine",
                                  "1.80 leaf v2", "3.30 sound effect_fire", "3.30 fire row 0>12 rows 1..7",
                                  "6.20 off"}},
    {WaterBit | VineBit | SunBit, {"0.00 sound effect_sun", "0.00 earthrun 4,4", "1.80 sound effect_vine",
                                   "1.80 leaf v2", "3.30 sound effect_water", "3.30 water row 11>0 rows 1..7 v0",
                                   "5.90 off"}},
    {AllElements, {"0.00 sound effect_dragon1", "0.00 dragon", "0.30 crystal", "0.50 show bird", "1.10 hide bird",
                   "1.10 sound effect_dragon2", "1.10 fire row 5>0 rows 0..8", "1.10 water row 6>12 rows 0..8 v0",
                   "1.60 sound effect_dragon2", "3.20 off"}},
};

TEST_F(BubbleBlastTest, EachCodeSetsOffItsSoundsAndEffectsInTime) {
    // The whole log is compared, so an extra, missing or reordered entry fails too; the code in
    // the message tells which row of the table it was.
    for (const BlastCase& c : kBlasts) EXPECT_EQ(Pop(c.code, false), c.calls) << "element code " << c.code;
}

// Which parts each code hides: "S" the showing part (and with it everything on the bubble),
// then the element parts it switches off themselves, in the order fire, water, vine, sun; the
// sun-and-fire code shows its sun part again only for its burst to hide it.
struct HiddenCase {
    int code;
    // "VU" means that the vine and sun parts were switched off while the showing part and the fire
    // and water parts stayed on.
    std::string hidden;
};
const HiddenCase kHidden[] = {
    {FireBit, "S"},           {WaterBit, "FWVU"},        {FireBit | WaterBit, "S"},
    {VineBit, "V"},           {FireBit | VineBit, "S"},  {WaterBit | VineBit, "S"},
    {FireBit | WaterBit | VineBit, "FWVU"},              {SunBit, "U"},
    {FireBit | SunBit, "FWVU"}, {WaterBit | SunBit, "FWVU"}, {FireBit | WaterBit | SunBit, "FWVU"},
    {VineBit | SunBit, "VU"}, {FireBit | VineBit | SunBit, "S"}, {WaterBit | VineBit | SunBit, "S"},
    {AllElements, "S"},
};

TEST_F(BubbleBlastTest, EachCodeHidesItsParts) {
    for (const HiddenCase& c : kHidden) {
        // Each code gets a fresh board, because the run before it leaves parts switched off.
        Rebuild({{4, 4, BubbleId::Red, BubbleSubtype::None, -1}});
        Bubble* b = At(4, 4);
        // All four parts of their own, so that each one hidden shows apart from the others.
        for (int id : {BubbleId::Fire, BubbleId::Water, BubbleId::Vine, BubbleId::Sun}) b->AttachFire2(id);
        b->effectID = c.code;
        b->StartRoutine(b->Kill({}, -1), "Kill");
        // 600 frames are 10 s, past the 6.70 s of the slowest code, so the hiding is over when the
        // flags are read.
        engine.RunFrames(600);
        // activeSelf is the part's own flag. The bubble as a whole is off by now, and that must
        // not count as this part being hidden.
        std::string hidden = b->ShowingPart->activeSelf() ? "" : "S";
        const GameObject* parts[] = {b->firePart.get(), b->waterPart.get(), b->vinePart.get(), b->sunPart.get()};
        for (int i = 0; i < 4; ++i)
            if (parts[i] && !parts[i]->activeSelf()) hidden += "FWVU"[i];
        EXPECT_EQ(hidden, c.hidden) << "element code " << c.code;
    }
}

TEST_F(BubbleBlastTest, TheRainbowShowsItsColourAndBursts) {
    Build({{4, 4, BubbleId::Red, BubbleSubtype::None, -1}});
    Bubble* b = At(4, 4);
    GameObject* overlay = GameObject::Create("Rainbow", &b->ShowingPart->transform());
    b->SetRainbowPart(overlay);
    auto* colour = b->ShowingPart->GetComponent<SpriteRenderer>();
    // Hidden first, so that being visible after the pop proves that the pop switched it back on.
    colour->SetVisible(false);
    b->effectID = RainbowBooster;
    b->StartRoutine(b->Kill({}, -1), "Kill");
    engine.RunFrames(2);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(colour->visible());
    EXPECT_EQ(b->anim()->currentStateName(), "Burst");
    EXPECT_TRUE(effects.calls.empty()) << "a rainbow sets off no elemental effect";
}

TEST_F(BubbleBlastTest, AForcedPopPlaysNoBlast) {
    // Unforced, fire with vine logs the fire at 0.00 and the leaves at 0.60. A forced pop has a
    // single pop sound instead and is off 1.1 s after it.
    EXPECT_EQ(Pop(FireBit | VineBit, true), (Calls{"0.00 sound pop", "1.10 off"}));
}

TEST_F(BubbleBlastTest, TheFourthElementMakesTheEagles) {
    Bubble* b = MakeShot(BubbleId::Red);
    // The first three elements only gather in the code, with no effect call.
    for (int id : {BubbleId::Fire, BubbleId::Water, BubbleId::Vine}) b->UpdateEffectID(id);
    EXPECT_TRUE(effects.calls.empty());
    b->UpdateEffectID(BubbleId::Sun);
    EXPECT_EQ(b->effectID, AllElements);
    // Exactly one entry also means that no sound was waiting, as Add would have logged it first.
    ASSERT_EQ(effects.calls.size(), 1u);
    // The word is searched for because the entry begins with its time.
    EXPECT_NE(effects.calls[0].find("bird"), std::string::npos);
    b->UpdateEffectID(BubbleId::Red);
    EXPECT_EQ(effects.calls.size(), 1u) << "a colour adds no element; the code stays 15";
}

}  // namespace
