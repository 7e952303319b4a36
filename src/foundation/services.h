// What the lower folders need of the higher ones. A higher folder implements an interface and provides it:
//
//     Service<EventBus>::Provide(&bus);
//     if (auto* bus = Service<EventBus>::Find()) bus->CallOnEvent("SCENE_UNLOAD", {sceneId});
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/engine/system/engine.h"

// The one provider of an interface. Main thread only.
template <class Interface>
class Service {
public:
    // Needs a running engine. The provider is not owned, and is forgotten when the engine ends or, if it is a
    // component, when it is destroyed; any other that goes earlier withdraws by providing null.
    static void Provide(Interface* provider) {
        sProvider = provider;
        const auto* object = dynamic_cast<const Object*>(provider);
        sOwner = object ? object->objectId() : ObjectId{};
        // Once an engine: a puzzle provides itself on every screen.
        if (provider && !std::exchange(sForgetsAtShutdown, true)) {
            Engine::Get().AtShutdown([] {
                sProvider = nullptr;
                sForgetsAtShutdown = false;
            });
        }
    }

    // Null when there is none. Not to be kept across a frame or a callback.
    static Interface* Find() { return sOwner == ObjectId{} || sOwner.IsAlive() ? sProvider : nullptr; }
    // Throws NullReference when there is none.
    static Interface& Get() {
        Interface* provider = Find();
        if (!provider) ThrowNullReference();
        return *provider;
    }

private:
    static inline Interface* sProvider = nullptr;
    static inline ObjectId sOwner;
    static inline bool sForgetsAtShutdown = false;
};

// The root component of the first scene. Managers live under its object and run their routines on it.
// GameApp derives from it; a test may add it to an object as it is.
class AppRoot : public Component {
public:
    enum class GameChoose { Browse, Develop, Updater };

    // Empty before the root has woken.
    static Ref<AppRoot> instance() { return sInstance; }
    // The root's scene object; empty without a root.
    static Ref<GameObject> rootObject() { return sInstance ? sInstance->gameObject() : nullptr; }
    // Milliseconds since the class was first used in this run of the engine.
    static int GetTickCount();
    // Clock::TickCount at that first use. Like every class-wide field it is set once: a later root keeps it.
    static std::int32_t StartTickCount();

    // The frame rate to go back to after a scene load; GameGlobal::FPS at the first use of the class.
    static inline int mSaveFPS = 60;

    GameChoose gamePlay = GameChoose::Develop;
    // The template of the full-screen fade.
    Hold<GameObject> kFadePrefab;

protected:
    // Makes this the instance; an override calls it first.
    void Awake() override;

private:
    static inline Ref<AppRoot> sInstance;
};

// Carries named events to the scripts' frames.
class EventBus {
public:
    using Argument = std::variant<std::monostate, bool, int, double, std::string, Ref<Object>>;
    using Arguments = std::vector<Argument>;

    // Does nothing while no bus is provided.
    static void Raise(const std::string& name, const Arguments& arguments = {});

    virtual ~EventBus() = default;
    virtual void CallOnEvent(const std::string& name, const Arguments& arguments) = 0;
};

// The device's host activity, and the purchase service's bridge to it.
class HostBridge {
public:
    virtual ~HostBridge() = default;
    virtual int do_cmd(const std::string& command, const std::string& parameter) = 0;
    // The id that the purchase service keeps.
    virtual std::string deviceId() = 0;
    virtual std::string GetUniquePsuedoID() = 0;
    // The advertising id; empty when there is none.
    virtual std::string GetGAID() = 0;
    virtual void save_into_gallery(const std::string& file) = 0;
};

// The asset manager's posted unload of unused assets.
class PendingUnload {
public:
    virtual ~PendingUnload() = default;
    virtual bool IsUnloadPending() const = 0;
    // The requests that the loader is working on, which hold the unload up.
    virtual int ActiveRequestCount() const = 0;
};

// The sound player: brings its playing sources in line with the preferences.
class VolumeListener {
public:
    virtual ~VolumeListener() = default;
    virtual void OnMusicVolumeChanged() = 0;
    virtual void OnSoundVolumeChanged() = 0;
};
