#pragma once
#include <string>
#include <vector>

#include "board/SoundCues.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

/// The one player of the game's sound effects and music, kept for the whole run. The first
/// manager created becomes `instance`, survives scene loads and plays every effect of the play
/// (installed as the SoundCues player); a later one stays in its scene and plays nothing. Effects
/// play only while `isSound`, the music starts only while `isMusic`; both are read from the
/// progress store when the first manager starts, so a switch turned off stays off on the next run.
class AudioClipManager : public Behaviour<AudioClipManager> {
public:
    static inline AudioClipManager* instance = nullptr;
    static inline bool isSound = true;
    static inline bool isMusic = true;

    /// The effects player (one-shots that overlap) and the music player.
    Ref<AudioSource> audio;
    Ref<AudioSource> music;

    // Clip names under assets/audio; only those the operations use are played.
    std::string sfxExplosion = "explosion";
    std::string sfxButtonTap = SoundCues::DefaultClip(SoundCue::TapButton);
    std::string sfxButtonRelease = SoundCues::DefaultClip(SoundCue::ReleaseButton);
    std::string sfxBomb = SoundCues::DefaultClip(SoundCue::Explosion);
    std::string sfxCoin = "coin";
    std::string sfxSwap = SoundCues::DefaultClip(SoundCue::Swap);
    std::string sfxTouched = "touched";
    std::string sfxDrop = "drop";
    std::string sfxReadyGo = SoundCues::DefaultClip(SoundCue::ReadyGo);
    std::string sfxThrow = SoundCues::DefaultClip(SoundCue::Throw);
    std::string sfxPop = SoundCues::DefaultClip(SoundCue::Pop);
    std::string sfxMetalPop = SoundCues::DefaultClip(SoundCue::MetaPop);
    std::string sfxSpikePop = SoundCues::DefaultClip(SoundCue::SpikePop);
    std::string sfxSpikeHit = SoundCues::DefaultClip(SoundCue::SpikeHit);
    std::string sfxArrow = "arrow";
    std::string sfxBounce = SoundCues::DefaultClip(SoundCue::Bounce);
    std::string sfxBounceHit = SoundCues::DefaultClip(SoundCue::BounceHit);
    std::string sfxBubbleLand = SoundCues::DefaultClip(SoundCue::Land);
    std::string sfxMorphChange = SoundCues::DefaultClip(SoundCue::MorphChange);
    std::string sfxTallyStar = SoundCues::DefaultClip(SoundCue::TallyStar);
    std::string sfxPopupApprear = SoundCues::DefaultClip(SoundCue::PopupApprear);
    std::string sfxVictory1 = "victory1";
    std::string sfxVictory2 = "victory2";
    std::string sfxVictory3 = SoundCues::DefaultClip(SoundCue::Win);
    std::string sfxFailed1 = SoundCues::DefaultClip(SoundCue::Fail);
    std::string sfxFailed2 = "failed2";
    std::string sfxBadBoonLaugh = SoundCues::DefaultClip(SoundCue::BadBoonLaugh);
    std::string sfxBadBoonHit = SoundCues::DefaultClip(SoundCue::BadBoonHit);
    std::string sfxDeathActive = SoundCues::DefaultClip(SoundCue::DeathActive);
    std::string sfxDeathHit = SoundCues::DefaultClip(SoundCue::DeathHit);
    std::vector<std::string> sfxMama = Clips({SoundCue::MamaHappy, SoundCue::MamaSad});
    std::vector<std::string> sfxLantern = Clips({SoundCue::LanternTap, SoundCue::LanternFill, SoundCue::LanternFull});
    std::vector<std::string> sfxKits = Clips({SoundCue::Cry, SoundCue::UnLockEnd});
    std::vector<std::string> sfxEffect = Clips({SoundCue::Vine, SoundCue::Fire, SoundCue::Sun, SoundCue::Water,
                                                SoundCue::Dragon1, SoundCue::Dragon2});
    std::vector<std::string> sfxCombo = Clips({SoundCue::Combo1, SoundCue::Combo2, SoundCue::Combo3, SoundCue::Combo4});
    std::vector<std::string> sfxFirework = Clips({SoundCue::Burst, SoundCue::Shoot});
    std::vector<std::string> sfxBg;
    std::string menuMusic = "music_menu";
    std::string gameMusic = "music_game";
    std::string fadeClip;

    /// The manager of the run, created (with its two players, holding the menu music) when there
    /// is none yet. Every scene calls it when it is built, so whichever scene the run starts in
    /// makes the one manager.
    static AudioClipManager* Ensure();
    /// Forgets the run's manager and switches (a new engine in a test).
    static void ResetStatics();
    static AudioClipManager* GetInstance() { return instance; }

    void Awake() override;
    void OnDestroy() override;

    /// Plays the operation of the cue (TapButton for SoundCue::TapButton, and so on).
    void PlayCue(SoundCue cue);

    void TapButton() { PlayEffect(sfxButtonTap); }
    void ReleaseButton() { PlayEffect(sfxButtonRelease); }
    void PopupApprear() { PlayEffect(sfxPopupApprear); }
    void Win() { PlayEffect(sfxVictory3); }
    void Fail() { PlayEffect(sfxFailed1); }
    void TallyStar() { PlayEffect(sfxTallyStar); }
    void ReadyGo() { PlayEffect(sfxReadyGo); }
    void Swap() { PlayEffect(sfxSwap); }
    void Throw() { PlayEffect(sfxThrow); }
    void Bounce() { PlayEffect(sfxBounce); }
    void BounceHit() { PlayEffect(sfxBounceHit); }
    void Pop() { PlayEffect(sfxPop); }
    void MetaPop() { PlayEffect(sfxMetalPop); }
    void SpikePop() { PlayEffect(sfxSpikePop); }
    void SpikeHit() { PlayEffect(sfxSpikeHit); }
    void Land() { PlayEffect(sfxBubbleLand); }
    void MorphChange() { PlayEffect(sfxMorphChange); }
    void Explosion() { PlayEffect(sfxBomb); }
    void BadBoonLaugh() { PlayEffect(sfxBadBoonLaugh); }
    void BadBoonHit() { PlayEffect(sfxBadBoonHit); }
    void DeathActive() { PlayEffect(sfxDeathActive); }
    void DeathHit() { PlayEffect(sfxDeathHit); }
    void LanternTap() { PlayListed(sfxLantern, 0); }
    void LanternFill() { PlayListed(sfxLantern, 1); }
    void LanternFull() { PlayListed(sfxLantern, 2); }
    void MamaHappy() { PlayListed(sfxMama, 0); }
    void MamaSad() { PlayListed(sfxMama, 1); }
    void Cry() { PlayListed(sfxKits, 0); }
    void UnLockEnd() { PlayListed(sfxKits, 1); }
    void Vine() { PlayListed(sfxEffect, 0); }
    void Fire() { PlayListed(sfxEffect, 1); }
    void Sun() { PlayListed(sfxEffect, 2); }
    void Water() { PlayListed(sfxEffect, 3); }
    void Dragon1() { PlayListed(sfxEffect, 4); }
    void Dragon2() { PlayListed(sfxEffect, 5); }
    void Combo1() { PlayListed(sfxCombo, 0); }
    void Combo2() { PlayListed(sfxCombo, 1); }
    void Combo3() { PlayListed(sfxCombo, 2); }
    void Combo4() { PlayListed(sfxCombo, 3); }
    void Burst() { PlayListed(sfxFirework, 0); }
    void Shoot() { PlayListed(sfxFirework, 1); }

    /// Starts the music player's clip from its beginning, while `isMusic`.
    void Play();
    /// Pauses the music, whatever `isMusic` says.
    void Pause();
    /// Puts another clip on the music player (what played stops); Play starts it.
    void SetMusicClip(const std::string& clip);
    /// The clip the music player holds.
    std::string MusicClip() const;
    /// True while the music player's clip sounds.
    bool MusicPlaying() const;
    /// The home and map scenes' track: the menu music, started unless it already plays (a walk
    /// between menus goes on with the same tune).
    void PlayMenuMusic();

private:
    void PlayEffect(const std::string& clip);
    void PlayListed(const std::vector<std::string>& clips, size_t index);
    bool Playing() const { return instance == this; }
    static std::vector<std::string> Clips(std::initializer_list<SoundCue> cues);
};
