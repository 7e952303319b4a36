/*
 * Moves components through their life cycle and runs their frame hooks. Reconcile compares the
 * state a component should have with its mAwake and mRunning flags and runs the hooks that close
 * the gap; enabling also enlists it in HookLists. RunStarts has to come before a component can get
 * frame hooks, as Run passes over what has not started. Disabled and destroyed components stay
 * listed until Run drops them at the end of a pass.
 */
#include <array>

#include "platform/engine/core/object_table.h"
#include "platform/engine/scene/scheduler.h"

namespace {

constexpr auto HOOK_COUNT = static_cast<std::size_t>(FrameHook::Count);

std::array<std::vector<Ref<Component>>, HOOK_COUNT> gHookLists;
std::vector<Ref<Component>> gUnstarted;

// One bit per hook in mLackedHooks and mListedHooks: Update is hook 2, so its bit is 4. Eight
// hooks are the most that a byte can hold.
constexpr std::uint8_t BitOf(std::size_t hook) {
    return static_cast<std::uint8_t>(1 << hook);
}

}  // namespace

REGISTER_TYPE(Component, Object, "Kestrix.Component") {
    type.Field("enabled", &Component::mEnabled);
}

const std::string& Component::name() const {
    return gameObject()->name();
}

// A component has no name of its own, so this renames the object and with it all the components
// beside this one.
void Component::SetName(std::string name) {
    gameObject()->SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    Reconcile();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Scheduler::Start(*this, {}, std::move(routine));
}

RoutineHandle Component::StartCoroutine(std::string_view name, Routine routine) {
    return Scheduler::Start(*this, name, std::move(routine));
}

void Component::StopCoroutine(std::string_view name) {
    Scheduler::StopNamed(*this, name);
}

void Component::StopAllCoroutines() {
    Scheduler::StopAll(*this);
}

void Component::Invoke(std::string_view method, float seconds) {
    // The name is looked up now, so a wrong one throws here and not when the call falls due.
    const TypeInfo::Method* found = GetType().FindMethod(method);
    if (!found) throw std::invalid_argument(GetType().name() + " has no method " + std::string(method));
    Scheduler::AddDelayedCall(*this, *found, seconds);
}

void Component::Lacks(FrameHook hook) {
    mLackedHooks |= BitOf(static_cast<std::size_t>(hook));
}

// A failing hook is logged and goes no further, so the other components still get theirs. Flags
// set before the hook keep their new values.
void Component::RunHook(const char* hookName, void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& failure) {
        EngineLog::Exception(GetType().name() + "." + hookName, failure);
    }
}

void Component::Reconcile() {
    // Asked anew after each hook, which may have changed anything.
    const auto isActive = [this] { return mObject->activeInHierarchy() && !ObjectTable::IsDismantling(*this); };
    if (!mAwake && isActive()) {
        mAwake = true;
        RunHook("Awake", &Component::Awake);
    }
    if (mRunning == (mEnabled && isActive())) return;
    // Flipped before the hook, so that a hook which calls SetEnabled re-enters with the true
    // state. A component that disables itself in OnEnable gets OnDisable inside that call.
    mRunning = !mRunning;
    if (mRunning) {
        HookLists::Enlist(*this);
        RunHook("OnEnable", &Component::OnEnable);
    } else {
        RunHook("OnDisable", &Component::OnDisable);
    }
}

// Reconcile comes first, so that a running component gets OnDisable before OnDestroy. Clearing
// mAwake makes a second call harmless, which matters because GameObject::RunDestroyHooks and
// Dismantle both come here.
void Component::RunDestroyHook() {
    Reconcile();
    if (std::exchange(mAwake, false)) RunHook("OnDestroy", &Component::OnDestroy);
}

void Component::Dismantle() {
    RunDestroyHook();
    StopAllCoroutines();
    // Finds nothing when the whole object goes, since GameObject::Dismantle has taken the
    // component off already; it counts when the component is destroyed alone.
    std::erase(mObject->mComponents, this);
}

void HookLists::Enlist(Component& component) {
    // A component that is disabled and enabled again before its start is listed twice; mStarted
    // lets only one entry run.
    if (!component.mStarted) gUnstarted.emplace_back(&component);
    for (std::size_t hook = 0; hook < HOOK_COUNT; ++hook) {
        // The listed bit outlives a disabling until Run clears it, so enabling again in between
        // adds no second entry.
        if ((component.mLackedHooks | component.mListedHooks) & BitOf(hook)) continue;
        component.mListedHooks |= BitOf(hook);
        gHookLists[hook].emplace_back(&component);
    }
}

void HookLists::RunStarts() {
    // What a start hook enables starts in the same pass.
    for (std::size_t i = 0; i < gUnstarted.size(); ++i) {
        Component* component = gUnstarted[i].get();
        // A component that is disabled by now is not marked as started; its next enabling lists it
        // again.
        if (component && component->mRunning && !std::exchange(component->mStarted, true)) {
            component->RunHook("Start", &Component::Start);
        }
    }
    gUnstarted.clear();
}

void HookLists::Run(FrameHook hook) {
    // The order must match FrameHook, whose values index this table.
    static constexpr std::array<std::pair<const char*, void (Component::*)()>, HOOK_COUNT> HOOKS = {{
        {"OnInput", &Component::OnInput},
        {"FixedUpdate", &Component::FixedUpdate},
        {"Update", &Component::Update},
        {"LateUpdate", &Component::LateUpdate},
        {"PrepareDrawing", &Component::PrepareDrawing},
    }};
    const auto index = static_cast<std::size_t>(hook);
    auto& list = gHookLists[index];
    // The count is taken once, so components enlisted by a hook wait for the next pass. The list
    // may grow and move meanwhile, hence the index.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].get();
        if (component && component->mRunning && component->mStarted) {
            component->RunHook(HOOKS[index].first, HOOKS[index].second);
        }
    }
    std::erase_if(list, [bit = BitOf(index)](const Ref<Component>& component) {
        if (!component) return true;
        // A hook that was not overridden has set its lacked bit during the loop above, so the
        // component leaves the list here after one visit, and Enlist will not put it back.
        if (component->mRunning && !(component->mLackedHooks & bit)) return false;
        component->mListedHooks &= static_cast<std::uint8_t>(~bit);
        return true;
    });
}

void HookLists::ForEachAwake(const char* hookName, const std::function<void(Component&)>& call) {
    for (const Ref<Object>& object : ObjectTable::All()) {
        const Ref<Component> component = object.As<Component>();
        // Awake is enough: disabled components and those on inactive objects are told too.
        if (component && component->mAwake) Guarded(hookName, [&] { call(*component); });
    }
}

void HookLists::NotifyFocus(bool focused) {
    ForEachAwake("OnApplicationFocus", [focused](Component& component) { component.OnApplicationFocus(focused); });
}

void HookLists::NotifyQuit() {
    ForEachAwake("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}
