#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/random/Random.h"

/// Plays the game's sound effects as one-shots on a ring of audio sources, so up to 21
/// overlap and the oldest is cut off when the ring wraps; the interface's short sounds on a voice
/// of their own; and the menu's music. Both switches are kept in the game's settings.
class SoundManager : public platform::Component {
public:
    static inline platform::Ref<SoundManager> Instance;

    std::vector<platform::AudioClip> block, boss, wall, tahta;
    platform::AudioClip levelStart, levelEnd, guard, laser, bullet, coin, upgrade;
    std::vector<platform::Ref<platform::AudioSource>> audioSources;
    /// Sound effects on; the menu's sound button flips it.
    bool Sound = true;

    /// Interface sounds: a tap on a button, a page opening, a purchase, a refused tap.
    platform::AudioClip tap, pageOpen, purchase, refused;
    /// Their voice: each cuts off the one before, so a tap that opens a page is heard as the page.
    platform::Ref<platform::AudioSource> interfaceSource;
    /// The menu's music, its voice, and how loud it plays under the effects.
    platform::AudioClip menuMusic;
    platform::Ref<platform::AudioSource> musicSource;
    float musicVolume = 0.35f;
    /// Menu music on; the menu's music button flips it through `SetMusic`.
    bool Music = true;

    void Created() override;

    void LevelStart();
    void LevelEnd();
    void Blok();
    void Boss();
    void Wall();
    void Tahta();
    void Guard();
    void Laser();
    void Bullet();
    void Coin();
    void SkillUpgrade();
    void Tap();
    void PageOpen();
    void Purchase();
    void Refused();

    /// Starts the menu music when its switch is on; a loop already playing goes on.
    void PlayMusic();
    void StopMusic();
    /// Sets the music switch and saves it; the music follows while it is wanted (in the menu).
    void SetMusic(bool on);
    /// Flips the sound switch and saves it.
    void SwitchSound();

    int Audiocount() const { return _audio; }
    /// Values above 20 wrap to 0.
    void SetAudiocount(int value) { _audio = value > 20 ? 0 : value; }

private:
    void Play(const platform::AudioClip& clip, float volume);
    void PlayInterface(const platform::AudioClip& clip);
    /// Plays `clips[counter]` and moves the counter on, wrapping after `used` clips.
    void PlayInTurn(const std::vector<platform::AudioClip>& clips, int& counter, int used);

    int _wallCount = 0;
    int _bossCount = 0;
    int _tahtaCount = 0;
    int _audio = 0;
    platform::Random _rnd;
    /// The menu is open and would have its music (PlayMusic called, StopMusic not since).
    bool _musicWanted = false;
};
