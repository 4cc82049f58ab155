#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/random/Random.h"

/// Plays the game's sound effects as one-shots on a ring of audio sources, so up to 21
/// overlap and the oldest is cut off when the ring wraps.
class SoundManager : public platform::Component {
public:
    static inline platform::Ref<SoundManager> Instance;

    std::vector<platform::AudioClip> block, boss, wall, tahta;
    platform::AudioClip levelStart, levelEnd, guard, laser, bullet, coin, upgrade;
    std::vector<platform::Ref<platform::AudioSource>> audioSources;
    /// Sound effects on; the menu's sound button flips it.
    bool Sound = true;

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

    int Audiocount() const { return _audio; }
    /// Values above 20 wrap to 0.
    void SetAudiocount(int value) { _audio = value > 20 ? 0 : value; }

private:
    void Play(const platform::AudioClip& clip, float volume);
    /// Plays `clips[counter]` and moves the counter on, wrapping after `used` clips.
    void PlayInTurn(const std::vector<platform::AudioClip>& clips, int& counter, int used);

    int _wallCount = 0;
    int _bossCount = 0;
    int _tahtaCount = 0;
    int _audio = 0;
    platform::Random _rnd;
};
