/*
 * Plays sounds and music by keeping a node for each in one of two lists while its clip loads,
 * fades and plays. A play call makes the node with StartNode and returns its handle at once;
 * LateUpdate then advances the nodes frame by frame. A node that is over goes through Remove,
 * which hands its audio source to a pool that StartNode draws from first. Sounds, music and
 * remembered music take their handles from one counter, so a handle fits one entry at most.
 */
#include "assets/audio/audio_source_mgr.h"

#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "assets/pools/asset_pool_manager.h"
#include "foundation/config/game_global.h"
#include "foundation/log/debug_util.h"
#include "platform/engine/system/engine_state.h"

namespace {

constexpr float HIGHEST_ROLL = 100;

struct SoundObserver {
    std::function<void(int)> onStart;
};

// Null for a name that has failed.
AssetPool::CachePtr RequestClip(std::string_view filename) {
    AssetPool* pool = AssetPoolManager::soundsPool();
    if (!pool) throw NullReference("a sound is played before AssetPoolManager::Init");
    return pool->LoadAsync(Ostrel::AssetBundleManager::CacheConcat("Sounds/", filename));
}

void ApplySoundSettings(AudioSource& source) {
    source.SetMute(!GameGlobal::GetSoundEnable());
    source.SetVolume(GameGlobal::GetSoundVolume());
}

void ApplyMusicSettings(AudioSource& source) {
    source.SetMute(!GameGlobal::GetMusicEnable());
    source.SetVolume(GameGlobal::GetMusicVolume());
}

template <class List>
auto FindHandle(List& list, AudioSourceMgr::Handle index) {
    return std::ranges::find(list, index, &List::value_type::index);
}

}  // namespace

void AudioSourceMgr::Init() {
    if (mInstance) return;
    const Ref<Transform> parent = AppRoot::instance() ? AppRoot::instance()->transform() : nullptr;
    mInstance = GameObject::Create("AudioSourceMgr", parent)->AddComponent<AudioSourceMgr>();
    // From here on a volume change reaches the player through the OnMusicVolumeChanged and
    // OnSoundVolumeChanged overrides.
    Service<VolumeListener>::Provide(mInstance.get());
}

// Replaces the previous observer; an empty function ends the reports.
void AudioSourceMgr::SetSoundObserver(std::function<void(int id)> observer) {
    EngineState<SoundObserver>().onStart = std::move(observer);
}

AudioSourceMgr& AudioSourceMgr::Instance() {
    if (!mInstance) throw NullReference("the sound player is used before AudioSourceMgr::Init");
    return *mInstance;
}

// Gives 0 without a sound table or for an id that the table lacks. The id travels on to PlayFile
// only for the observer.
AudioSourceMgr::Handle AudioSourceMgr::PlaySound(int id, bool loop, float fadeLength) {
    AudioSourceMgr& player = Instance();
    const SoundTable* table = Service<SoundTable>::Find();
    const std::optional<std::string> path = table ? table->FindSoundPath(id) : std::nullopt;
    return path ? player.PlayFile(*path, id, loop, fadeLength) : 0;
}

AudioSourceMgr::Handle AudioSourceMgr::PlaySound(std::string_view filename, bool loop, float fadeLength) {
    return Instance().PlayFile(filename, 0, loop, fadeLength);
}

AudioSourceMgr::Handle AudioSourceMgr::PlayFile(std::string_view filename, int soundId, bool loop, float fadeLength) {
    // With sound switched off the request is dropped, not remembered as music is.
    if (!GameGlobal::GetSoundEnable()) return 0;
    const AssetPool::CachePtr cache = RequestClip(filename);
    if (!cache) return 0;
    // Finds only nodes that still wait, because StartWhenLoaded empties `cache`. The second
    // request gets the first one's handle; its own loop and fade are ignored and the observer is
    // not told.
    const auto waiting = std::ranges::find(mCurAudio, cache, &AudioNode::cache);
    if (waiting != mCurAudio.end()) return waiting->index;

    AudioNode& node = StartNode(mCurAudio, cache, loop);
    node.fadeLength = fadeLength;
    ApplySoundSettings(*node.audio);
    // Copied before the observer runs: an observer that plays another sound can grow mCurAudio and
    // leave `node` dangling.
    const Handle handle = node.index;
    // The id 0 marks a sound played by file name, which is not reported. The function is copied,
    // so an observer may replace itself during the call.
    if (const auto onStart = EngineState<SoundObserver>().onStart; onStart && soundId != 0) onStart(soundId);
    return handle;
}

AudioSourceMgr::Handle AudioSourceMgr::PlayMusic(std::string_view filename, bool loop) {
    AudioSourceMgr& player = Instance();
    if (!GameGlobal::GetMusicEnable()) {
        player.mYetPlayMusic.push_back({std::string(filename), loop, ++player.mAudioIdMake});
        return player.mAudioIdMake;
    }
    const AssetPool::CachePtr cache = RequestClip(filename);
    if (!cache) return 0;
    const AudioNode& node = player.StartNode(player.mCurMusic, cache, loop);
    ApplyMusicSettings(*node.audio);
    // Not reached for a remembered request, so BGMHandle changes only once the music is really
    // started.
    GameGlobal::BGMHandle = node.index;
    return node.index;
}

// The returned reference holds only until the list next changes. The counter is raised before use,
// so the first handle is 1 and 0 stays free for "nothing played".
AudioSourceMgr::AudioNode& AudioSourceMgr::StartNode(NodeList& list, AssetPool::CachePtr cache, bool loop) {
    Ref<AudioSource> audio;
    if (mAudioPool.empty()) {
        audio = GameObject::Create("sound", transform())->AddComponent<AudioSource>();
    } else {
        audio = mAudioPool.front();
        mAudioPool.erase(mAudioPool.begin());
        audio->gameObject()->SetActive(true);
    }
    audio->loop = loop;
    return list.emplace_back(AudioNode{.index = ++mAudioIdMake, .audio = audio, .cache = std::move(cache)});
}

void AudioSourceMgr::StopSound(Handle index, float fadeLength) {
    AudioSourceMgr& player = Instance();
    const auto node = FindHandle(player.mCurAudio, index);
    if (node == player.mCurAudio.end()) return;
    // Restarts the node's clock for Fade, which ends the node when the time is up. Without both
    // lengths the sound is cut at once.
    if (fadeLength > 0 && node->fadeLength > 0) {
        node->curTime = 0;
        node->fadeLength = fadeLength;
        node->bLoad = false;
    } else {
        player.Remove(player.mCurAudio, *node);
    }
}

void AudioSourceMgr::StopMusic(Handle index) {
    AudioSourceMgr& player = Instance();
    const auto node = FindHandle(player.mCurMusic, index);
    if (node != player.mCurMusic.end()) player.Remove(player.mCurMusic, *node);
    // Music asked for while it was switched off is forgotten too, or it would start at the next
    // switch-on.
    std::erase_if(player.mYetPlayMusic, [&](const YetPlayMusicInfo& music) { return music.index == index; });
}

Ref<AudioSource> AudioSourceMgr::GetSound(Handle index) {
    const auto node = FindHandle(Instance().mCurAudio, index);
    return node == Instance().mCurAudio.end() ? nullptr : node->audio;
}

Ref<AudioSource> AudioSourceMgr::GetMusic(Handle index) {
    const auto node = FindHandle(Instance().mCurMusic, index);
    return node == Instance().mCurMusic.end() ? nullptr : node->audio;
}

int AudioSourceMgr::RandomSound(int randlistID) {
    const SoundTable* table = Service<SoundTable>::Find();
    const std::optional<std::vector<int>> pairs = table ? table->FindRandomSounds(randlistID) : std::nullopt;
    if (!pairs) return 0;
    // The row holds weight and sound id in turn; an odd count would make the loop below read past
    // its end.
    if (pairs->size() % 2 != 0) {
        // The text is fixed, since reports and tests look for it as it stands.
        FWDebugUtil::LogError("随机声音表的数据数量为奇数，ID：{0}", randlistID);
        return 0;
    }
    const int roll = ToInt(Random::Looks().Range(0.0f, HIGHEST_ROLL));
    std::int64_t weights = 0;
    for (std::size_t i = 0; i < pairs->size(); i += 2) {
        // Weights add up until they reach the roll. With 30, 7, 70, 9 a roll of 30 gives sound 7,
        // and 31 gives sound 9, since 30 + 70 reaches it. Weights that add up to less than the
        // roll give 0.
        weights += (*pairs)[i];
        if (weights >= roll) return (*pairs)[i + 1];
    }
    return 0;
}

// The list's last node takes its place.
void AudioSourceMgr::Remove(NodeList& list, AudioNode& node) {
    if (node.audio) {
        node.audio->gameObject()->SetActive(false);
        node.audio->clip = nullptr;
        mAudioPool.push_back(node.audio);
    }
    std::swap(node, list.back());
    list.pop_back();
}

void AudioSourceMgr::Clear() {
    if (!mInstance) return;
    for (NodeList* list : {&mInstance->mCurAudio, &mInstance->mCurMusic}) {
        while (!list->empty()) mInstance->Remove(*list, list->back());
    }
}

void AudioSourceMgr::Release() {
    Clear();
    if (mInstance) mInstance->mYetPlayMusic.clear();
}

void AudioSourceMgr::UpdateSoundVolume() {
    for (const AudioNode& node : Instance().mCurAudio) ApplySoundSettings(*node.audio);
}

void AudioSourceMgr::UpdateMusicVolume() {
    AudioSourceMgr& player = Instance();
    if (GameGlobal::GetMusicEnable()) {
        // The list is emptied before the replay, so no request is played twice. Each gets a new
        // handle, and the last one started is left in BGMHandle.
        for (const YetPlayMusicInfo& music : std::exchange(player.mYetPlayMusic, {})) PlayMusic(music.name, music.loop);
    }
    for (const AudioNode& node : player.mCurMusic) ApplyMusicSettings(*node.audio);
}

void AudioSourceMgr::LateUpdate() {
    try {
        for (NodeList* list : {&mCurAudio, &mCurMusic}) {
            // Runs backwards because Remove fills the gap with the last node, which has had its
            // turn already in this frame.
            for (std::size_t i = list->size(); i-- > 0;) {
                if (!Advance(list->at(i))) Remove(*list, list->at(i));
            }
        }
    } catch (const std::exception& failure) {
        FWDebugUtil::Exception(failure);
    }
}

// A node passes through waiting, fading and plain playing. Music has a fade length of 0 and so
// skips the fade.
bool AudioSourceMgr::Advance(AudioNode& node) {
    if (node.cache) return StartWhenLoaded(node);
    return node.curTime < node.fadeLength ? Fade(node) : node.audio->isPlaying();
}

bool AudioSourceMgr::StartWhenLoaded(AudioNode& node) {
    if (node.cache->state() == AssetPool::CacheState::Async) return true;
    const Ref<AudioClip> clip = std::exchange(node.cache, nullptr)->asset().As<AudioClip>();
    if (!clip) return false;

    // A 5 second fade on a 2 second clip takes 2 seconds; otherwise the node would count as fading
    // after its clip had ended.
    node.fadeLength = std::min(node.fadeLength, clip->length());
    // Silent until the first Fade, which comes with the next LateUpdate.
    if (node.fadeLength > 0) node.audio->SetVolume(0);
    node.audio->clip = clip;
    node.audio->Play();
    return true;
}

bool AudioSourceMgr::Fade(AudioNode& node) {
    node.curTime += Time::deltaTime();
    if (!node.bLoad && node.curTime >= node.fadeLength) return false;
    // Advance calls this only while curTime is below fadeLength, so the divisor is above 0. Half a
    // second into a 2 second fade the share is 0.25: a quarter of the set volume when fading in,
    // three quarters when fading out. The clamp makes a fade-in end at exactly full volume.
    const float share = Clamp01(node.curTime / node.fadeLength);
    node.audio->SetVolume(GameGlobal::GetSoundVolume() * (node.bLoad ? share : 1 - share));
    return true;
}

REGISTER_TYPE(AudioSourceMgr, Component, "AudioSourceMgr") {}
