#include "platform/engine/parts/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

#include "platform/engine/parts/mixer.h"

// A clip's samples in the device's format.
struct MixerChunk {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples;
};

namespace {

constexpr int CHANNELS = 32;
constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;

bool gMixerOpen = false;
// The mixer hands a channel to someone else as soon as its sound has ended.
std::array<ObjectId, CHANNELS> gChannelOwners;

SDL_RWops* Reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), ToInt(static_cast<double>(bytes.size())));
}

}  // namespace

REGISTER_TYPE(AudioClip, Asset, "Kestrix.AudioClip") {}

REGISTER_TYPE(AudioSource, Component, "Kestrix.AudioSource") {
    type.Field("clip", &AudioSource::clip).Field("loop", &AudioSource::loop);
}

void OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    gMixerOpen = Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) == 0;
    if (gMixerOpen) Mix_AllocateChannels(CHANNELS);
}

void CloseMixer() {
    if (std::exchange(gMixerOpen, false)) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Hold<AudioClip> AudioClip::FromWav(std::string bytes) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(Reader(bytes), 1, &format, &samples, &size)) return {};
    SDL_FreeWAV(samples);
    const double bytesPerSecond = SDL_AUDIO_BITSIZE(format.format) / 8.0 * format.channels * format.freq;
    return Assets::Create<AudioClip>(std::move(bytes), static_cast<float>(size / bytesPerSecond));
}

AudioClip::AudioClip(std::string wav, float length) : mWav(std::move(wav)), mLength(length) {}

AudioClip::~AudioClip() = default;

void AudioSource::Play() {
    if (mState == State::Paused) {
        mState = State::Playing;
        mEnd += Clock::Seconds();
        if (OwnsChannel()) Mix_Resume(mChannel);
        return;
    }
    Stop();
    if (!clip || !isActiveAndEnabled()) return;
    mState = State::Playing;
    mEnd = loop ? std::numeric_limits<double>::infinity() : Clock::Seconds() + clip->length();
    if (!gMixerOpen) return;

    if (!clip->mChunk) {
        const std::string wav = std::exchange(clip->mWav, {});
        clip->mChunk.reset(new MixerChunk{{Mix_LoadWAV_RW(Reader(wav), 1), Mix_FreeChunk}});
    }
    // The volume is set before the first sample is mixed.
    mChannel = Mix_GroupAvailable(-1);
    if (mChannel < 0) return;
    gChannelOwners.at(static_cast<std::size_t>(mChannel)) = objectId();
    ApplyVolume();
    Mix_PlayChannel(mChannel, clip->mChunk->samples.get(), loop ? -1 : 0);
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    mState = State::Paused;
    mEnd -= Clock::Seconds();
    if (OwnsChannel()) Mix_Pause(mChannel);
}

void AudioSource::Stop() {
    // A sound that has ended by the clock may have its last few samples still to be mixed.
    if (OwnsChannel() && (isPlaying() || mState == State::Paused)) Mix_HaltChannel(mChannel);
    mState = State::Stopped;
    mChannel = -1;
}

bool AudioSource::isPlaying() const {
    return mState == State::Playing && Clock::Seconds() < mEnd;
}

void AudioSource::SetVolume(float volume) {
    mVolume = Clamp01(volume);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mMute = mute;
    ApplyVolume();
}

bool AudioSource::OwnsChannel() const {
    return gMixerOpen && mChannel >= 0 && gChannelOwners.at(static_cast<std::size_t>(mChannel)) == objectId();
}

void AudioSource::ApplyVolume() const {
    if (OwnsChannel()) Mix_Volume(mChannel, mMute ? 0 : RoundToInt(mVolume * MIX_MAX_VOLUME));
}
