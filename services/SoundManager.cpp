/*
 * Routes sounds to three outputs: a ring of sources for effects, one voice for the interface and
 * one for music. Effects pass the `Sound` switch and then `Play`, which moves the ring on. Music
 * depends on both its switch and `_musicWanted`, which remembers whether the menu is asking for
 * it.
 */
#include "services/SoundManager.h"

#include "platform/core/Engine.h"
#include "profile/GameSettings.h"

void SoundManager::Created() {
    if (!platform::ClaimSingleton(Instance, *this)) return;
    Sound = SoundOn();
    Music = MusicOn();
}

void SoundManager::SwitchSound() {
    Sound = !Sound;
    SetSoundOn(Sound);
}

// The ring moves on even when its slot holds no source, so a gap costs one silent sound. After
// slot 20 comes 0.
void SoundManager::Play(const platform::AudioClip& clip, float volume) {
    if (_audio < int(audioSources.size()))
        if (auto* source = audioSources[_audio].get()) {
            source->Stop();
            source->PlayOneShot(clip, volume);
        }
    SetAudiocount(_audio + 1);
}

// With `used` 3 the counter runs 0, 1, 2, 0. A missing clip is played as an empty one and still
// takes its turn.
void SoundManager::PlayInTurn(const std::vector<platform::AudioClip>& clips, int& counter, int used) {
    if (!Sound) return;
    Play(counter < int(clips.size()) ? clips[counter] : platform::AudioClip{}, 1);
    counter = counter + 1 >= used ? 0 : counter + 1;
}

void SoundManager::LevelStart() {
    if (Sound) Play(levelStart, 1);
}
void SoundManager::LevelEnd() {
    if (Sound) Play(levelEnd, 1);
}
void SoundManager::Guard() {
    if (Sound) Play(guard, 1);
}
void SoundManager::Laser() {
    if (Sound) Play(laser, 1);
}
void SoundManager::Bullet() {
    if (Sound) Play(bullet, 0.5f);
}
void SoundManager::Coin() {
    if (Sound) Play(coin, 0.3f);
}
void SoundManager::SkillUpgrade() {
    if (Sound) Play(upgrade, 1);
}

void SoundManager::PlayInterface(const platform::AudioClip& clip) {
    if (!Sound) return;
    if (auto* source = interfaceSource.get()) {
        source->Stop();
        source->PlayOneShot(clip, 1);
    }
}

void SoundManager::Tap() { PlayInterface(tap); }
void SoundManager::PageOpen() { PlayInterface(pageOpen); }
void SoundManager::Purchase() { PlayInterface(purchase); }
void SoundManager::Refused() { PlayInterface(refused); }

void SoundManager::PlayMusic() {
    // Noted even with the switch off, so that `SetMusic(true)` can start the music later.
    _musicWanted = true;
    auto* source = musicSource.get();
    if (Music && source && !source->isPlaying()) source->PlayLoop(menuMusic, musicVolume);
}

void SoundManager::StopMusic() {
    _musicWanted = false;
    if (auto* source = musicSource.get()) source->Stop();
}

void SoundManager::SetMusic(bool on) {
    Music = on;
    SetMusicOn(on);
    // Outside the menu only the saved switch changes.
    if (!_musicWanted) return;
    if (on)
        PlayMusic();
    else if (auto* source = musicSource.get())
        source->Stop();
}

void SoundManager::Blok() {
    if (!Sound) return;
    int r = _rnd.Range(0, 6);
    // A draw beyond the loaded clips plays an empty one.
    Play(r < int(block.size()) ? block[r] : platform::AudioClip{}, 1);
}

void SoundManager::Boss() { PlayInTurn(boss, _bossCount, 4); }
void SoundManager::Wall() { PlayInTurn(wall, _wallCount, 5); }
void SoundManager::Tahta() { PlayInTurn(tahta, _tahtaCount, 3); }
