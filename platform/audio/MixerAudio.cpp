/*
 * Plays clips through SDL_mixer, loading each file on its first play and keeping the chunk until
 * the device closes. Open must succeed before a device exists, and the destructor undoes its steps
 * in reverse.
 */
#include "platform/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/resources/Resources.h"

namespace platform {

std::unique_ptr<MixerAudio> MixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LogWarning(std::string("audio: no sound device, playing silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudio> audio(new MixerAudio());
    audio->channels_ = Mix_AllocateChannels(minimumChannels);
    return audio;
}

MixerAudio::~MixerAudio() {
    // Playback stops before the chunks are freed, and the chunks go before the mixer closes, since
    // channels may still be reading them.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::ChannelsNeeded(int count) {
    // Growing at least twofold keeps reallocations rare: needing 33 with 32 allocated gives 64.
    if (count > channels_) channels_ = Mix_AllocateChannels(std::max(count, channels_ * 2));
}

void MixerAudio::Play(int channel, const AudioClip& clip, float volume, bool loop) {
    if (!clip || channel < 0) return;
    auto it = chunks_.find(clip.file());
    if (it == chunks_.end()) {
        std::optional<std::string> bytes = ReadResource(clip.path(), ResourceKind::Clip);
        // The mixer decodes into memory of its own, so the bytes may go afterwards; the final 1
        // makes it free the stream wrapper.
        Mix_Chunk* chunk = bytes ? Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1) : nullptr;
        if (bytes && !chunk) LogWarning("sound \"" + clip.path() + "\" cannot be read: " + Mix_GetError());
        // A failed load is stored as null too, so it is neither retried nor logged on every play.
        it = chunks_.emplace(clip.file(), chunk).first;
    }
    if (!it->second) return;
    Mix_Volume(channel, int(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f));
    Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(it->second), loop ? -1 : 0);
}

void MixerAudio::Stop(int channel) { Mix_HaltChannel(channel); }

bool MixerAudio::IsPlaying(int channel) const { return Mix_Playing(channel) != 0; }

}  // namespace platform
