// Sound clips and the sources that play them.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/assets/asset.h"
#include "platform/engine/scene.h"

struct MixerChunk;

class AudioClip final : public Asset {
public:
    // Nothing when the bytes are no WAV file of plain samples.
    static Hold<AudioClip> FromWav(std::string bytes);

    // The samples are mono, of 16 bits, 44,100 a second.
    AudioClip(std::string samples, float length);
    ~AudioClip() override;

    float length() const { return mLength; }

private:
    friend class AudioSource;

    std::string mSamples;
    float mLength;
    std::unique_ptr<MixerChunk> mChunk;
};

// Plays by the game's clock, whether or not anything is heard. Disabling it stops it.
class AudioSource final : public Component {
public:
    // From the start, or on from where it was paused.
    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const;

    float volume() const { return mVolume; }
    // Kept within 0..1.
    void SetVolume(float volume);
    bool mute() const { return mMute; }
    void SetMute(bool mute);

    // Both are read by Play.
    Hold<AudioClip> clip;
    bool loop = false;

private:
    enum class State : std::uint8_t { Stopped, Playing, Paused };

    void OnDisable() override { Stop(); }
    bool OwnsChannel() const;
    void ApplyVolume() const;

    State mState = State::Stopped;
    float mVolume = 1;
    bool mMute = false;
    int mChannel = -1;
    // On the clock while playing; the seconds that are left while paused.
    double mEnd = 0;
};
