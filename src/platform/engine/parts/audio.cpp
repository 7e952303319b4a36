#include "platform/engine/parts/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fmt/format.h>
#include <array>

#include "platform/engine/core/log.h"
#include "platform/engine/parts/mixer.h"
#include "platform/engine/system/quiet_stderr.h"

// The mixer's view of a clip's samples.
struct MixerChunk {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples;
};

namespace {

constexpr int CHANNELS = 32;
constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr std::size_t LARGEST_CONVERSION = 256 << 20;

bool gMixerDue = false;
bool gMixerOpen = false;
// The mixer hands a channel to someone else as soon as its sound has ended.
std::array<ObjectId, CHANNELS> gChannelOwners;

// The content build's clips are in the mixer's format already.
bool ConvertForMixer(std::string& samples, const SDL_AudioSpec& format) {
    SDL_AudioCVT conversion;
    const int needed =
        SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, 1, SAMPLE_RATE);
    if (needed <= 0) return needed == 0;
    const std::size_t room = samples.size() * static_cast<std::size_t>(conversion.len_mult);
    if (room > LARGEST_CONVERSION) return false;
    conversion.len = static_cast<int>(samples.size());
    samples.resize(room);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    if (SDL_ConvertAudio(&conversion) != 0) return false;
    samples.resize(static_cast<std::size_t>(conversion.len_cvt));
    samples.shrink_to_fit();
    return true;
}

// Empty once the mixer is open, or why it is not.
std::string TryOpenMixer() {
    const QuietStderr probing;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fmt::format("no sound: the sound system cannot start ({})", SDL_GetError());
    // Mono like the clips, whatever the device prefers, so that they play from where they lie.
    gMixerOpen = Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 1, BUFFER_SAMPLES, nullptr, 0) == 0;
    if (!gMixerOpen) return fmt::format("no sound: the sound device cannot be opened ({})", Mix_GetError());
    Mix_AllocateChannels(CHANNELS);
    return "";
}

// No device is no error, but worth a line of the log that --log shows, once the console is back.
void OpenMixer() {
    if (const std::string failure = TryOpenMixer(); !failure.empty()) EngineLog::Note(failure);
}

}  // namespace

REGISTER_TYPE(AudioClip, Asset, "Kestrix.AudioClip") {}

REGISTER_TYPE(AudioSource, Component, "Kestrix.AudioSource") {
    type.Field("clip", &AudioSource::clip).Field("loop", &AudioSource::loop);
}

void AllowMixer() {
    gMixerDue = true;
}

void CloseMixer() {
    gMixerDue = false;
    if (std::exchange(gMixerOpen, false)) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Hold<AudioClip> AudioClip::FromWav(std::string bytes) {
    SDL_AudioSpec format;
    Uint8* loaded = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), ToInt(static_cast<double>(bytes.size())));
    if (!SDL_LoadWAV_RW(file, 1, &format, &loaded, &size)) return {};
    bytes.assign(reinterpret_cast<const char*>(loaded), size);
    SDL_FreeWAV(loaded);
    if (!ConvertForMixer(bytes, format)) return {};
    const float length = ToFloat(bytes.size() / sizeof(Sint16)) / SAMPLE_RATE;
    return Assets::Create<AudioClip>(std::move(bytes), length);
}

AudioClip::AudioClip(std::string samples, float length) : mSamples(std::move(samples)), mLength(length) {}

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
    if (std::exchange(gMixerDue, false)) OpenMixer();
    mState = State::Playing;
    mEnd = loop ? std::numeric_limits<double>::infinity() : Clock::Seconds() + clip->length();
    if (!gMixerOpen) return;

    if (!clip->mChunk) {
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->mSamples.data()),
                                             static_cast<Uint32>(clip->mSamples.size()));
        clip->mChunk.reset(new MixerChunk{{chunk, Mix_FreeChunk}});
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
