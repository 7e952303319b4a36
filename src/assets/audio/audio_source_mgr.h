// The player of sounds and music. A clip is loaded in the background and starts once it has arrived.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/audio/sound_table.h"
#include "assets/pools/asset_pool.h"
#include "foundation/services.h"
#include "platform/engine/parts/audio.h"

// Playing, stopping and looking up throw before Init.
class AudioSourceMgr final : public Component, public VolumeListener {
public:
    // Names one playing sound or music; 0 means that nothing was played.
    using Handle = std::uint32_t;

    // After AssetPoolManager::Init. Does nothing when the player exists.
    static void Init();
    // Until the engine ends, the observer hears of every sound that is started by id, without waiting for its clip.
    static void SetSoundObserver(std::function<void(int id)> observer);

    // A sound asked for again before it has started plays once. Every sound plays flat, without distance.
    static Handle PlaySound(int id, bool loop = false, float fadeLength = 0);
    // The file lies below "Sounds/".
    static Handle PlaySound(std::string_view filename, bool loop = false, float fadeLength = 0);
    // Only a sound that faded in can fade out.
    static void StopSound(Handle index, float fadeLength = 0);
    // While music is switched off the request is remembered, and played under a new handle when it is switched on.
    static Handle PlayMusic(std::string_view filename, bool loop);
    static void StopMusic(Handle index);
    static Ref<AudioSource> GetSound(Handle index);
    static Ref<AudioSource> GetMusic(Handle index);
    // A sound id drawn from a row of the random-sound table, or 0.
    static int RandomSound(int randlistID);

    // Both stop everything; Release also forgets the remembered music.
    static void Clear();
    static void Release();
    // Apply the player's switches and volumes.
    static void UpdateMusicVolume();
    static void UpdateSoundVolume();

private:
    struct AudioNode {
        Handle index = 0;
        Ref<AudioSource> audio;
        // The clip that the node waits for; null once the source has it.
        AssetPool::CachePtr cache;
        float fadeLength = 0;
        float curTime = 0;
        // True until a fade-out is asked for.
        bool bLoad = true;
    };
    struct YetPlayMusicInfo {
        std::string name;
        bool loop = false;
        Handle index = 0;
    };
    using NodeList = std::vector<AudioNode>;

    static AudioSourceMgr& Instance();
    Handle PlayFile(std::string_view filename, int soundId, bool loop, float fadeLength);
    AudioNode& StartNode(NodeList& list, AssetPool::CachePtr cache, bool loop);
    void Remove(NodeList& list, AudioNode& node);

    void OnMusicVolumeChanged() override { UpdateMusicVolume(); }
    void OnSoundVolumeChanged() override { UpdateSoundVolume(); }
    void LateUpdate() override;
    // All three are false once the node is over.
    static bool Advance(AudioNode& node);
    static bool StartWhenLoaded(AudioNode& node);
    static bool Fade(AudioNode& node);

    static inline Ref<AudioSourceMgr> mInstance;
    Handle mAudioIdMake = 0;
    NodeList mCurAudio;
    NodeList mCurMusic;
    std::vector<Ref<AudioSource>> mAudioPool;
    std::vector<YetPlayMusicInfo> mYetPlayMusic;
};
