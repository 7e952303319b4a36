/*
 * Builds, copies, finds, switches and dismantles scene objects. Make links a new object into the
 * hierarchy without waking it, and RefreshActive later works out the active flags and lets the
 * components reconcile. Copy relies on this gap to fill in all fields before the first Awake.
 * Hooks may change the hierarchy or destroy components while they run, so the methods that call
 * them first gather the components in a HookBatch and walk that instead of the live lists.
 */
#include "platform/engine/core/object_table.h"
#include "platform/engine/scene.h"

namespace {

// The components whose hooks are about to run. Hooks re-enter, so each batch is a run at the top of one stack.
class HookBatch {
public:
    HookBatch() : mBegin(sStack.size()) {}
    // Cuts the stack back to where this batch began, so batches must end in the reverse order of
    // their making, as local variables do.
    ~HookBatch() { sStack.resize(mBegin); }
    HookBatch(const HookBatch&) = delete;
    HookBatch& operator=(const HookBatch&) = delete;

    void Add(const std::vector<Component*>& components) {
        sStack.insert(sStack.end(), components.begin(), components.end());
    }
    template <class Call>
    void Run(Call call) const {
        // By index, because a hook may start a batch of its own and make the stack move. That
        // inner batch is gone again when the hook returns, so the size is once more the end of
        // this one.
        for (std::size_t i = mBegin; i < sStack.size(); ++i) {
            // A component destroyed by an earlier hook has an empty reference and is passed over.
            if (Component* component = sStack[i].get()) call(*component);
        }
    }

private:
    static inline std::vector<Ref<Component>> sStack;
    std::size_t mBegin;
};

std::unique_ptr<Component> MakeComponent(const TypeInfo& type) {
    // Checked before anything is created, as the cast below is only valid for a component.
    if (!type.IsA(*TypeInfo::Find(typeid(Component)))) throw std::invalid_argument(type.name() + " is no component");
    return std::unique_ptr<Component>(static_cast<Component*>(type.Create().release()));
}

}  // namespace

REGISTER_TYPE(GameObject, Object, "Kestrix.GameObject") {}

GameObject* GameObject::Make(std::string name, Transform* parent, bool isTemplate) {
    GameObject* object = ObjectTable::Adopt(std::unique_ptr<GameObject>(new GameObject));
    object->SetName(std::move(name));
    object->mIsTemplate = isTemplate;
    object->mTransform = new Transform;
    object->mTransformId = object->mTransform->objectId();
    // The new object is not active yet, so attaching wakes nothing. The transform becomes the
    // first component, and Dismantle, which takes them from the back, reaches it last.
    object->Attach(std::unique_ptr<Component>(object->mTransform));
    if (parent) {
        object->mLayer = parent->mObject->mLayer;
        // Linked on both sides, but the active flag is left false; the caller has to run
        // RefreshActive if the object is to wake.
        object->mTransform->mParent = parent;
        parent->mChildren.push_back(object->mTransform);
    }
    return object;
}

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent) {
    // What is created below a template becomes part of the template and so stays asleep.
    GameObject* object = Make(std::move(name), parent.get(), parent && parent->gameObject()->mIsTemplate);
    object->RefreshActive();
    return object;
}

GameObject* GameObject::Copy(const GameObject& original, Transform* parent, bool isTemplate) {
    // This pass only checks, so that an unregistered type throws before any copy has been made.
    original.ForEachInHierarchy(true, [](const GameObject& object) {
        for (const Component* component : object.mComponents) {
            if (!TypeInfo::Find(typeid(*component))) {
                throw std::logic_error(object.name() + " has a component of an unregistered type");
            }
        }
    });

    CloneMap clones;
    // Fields are copied in a second step, when every clone exists. If a parent refers to its
    // child, the child's clone is not there yet while the parent is being made.
    std::vector<std::pair<Component*, const Component*>> components;
    original.ForEachInHierarchy(true, [&](const GameObject& from) {
        const Transform& place = *from.mTransform;
        Transform* under =
            &from == &original ? parent : static_cast<Transform*>(clones[place.mParent->objectId().slot]);
        GameObject* to = Make(from.name(), under, isTemplate);
        to->mTag = from.mTag;
        to->mLayer = from.mLayer;
        to->mActiveSelf = from.mActiveSelf;
        to->mTransform->mPosition = place.mPosition;
        to->mTransform->mRotation = place.mRotation;
        to->mTransform->mScale = place.mScale;
        clones[from.objectId().slot] = to;
        for (const Component* component : from.mComponents) {
            // Make has given the clone its transform, so that one is reused and the other
            // components are added.
            Component* copy = component == &place ? to->mTransform : to->AddComponent(component->GetType()).get();
            clones[component->objectId().slot] = copy;
            components.emplace_back(copy, component);
        }
    });
    for (const auto& [to, from] : components) from->GetType().CopyFields(*to, *from, clones);
    return static_cast<GameObject*>(clones[original.objectId().slot]);
}

Ref<GameObject> GameObject::Instantiate(Ref<GameObject> original) {
    const Ref<GameObject> clone = Copy(*original, nullptr, false);
    // Named before it wakes, so that Awake already sees "Lamp(Clone)" for an original called
    // "Lamp".
    clone->SetName(original->name() + "(Clone)");
    clone->RefreshActive();
    return clone;
}

// The first name may be at any depth, and the rest is followed from there: "Menu/Row/Icon" looks
// for a "Menu" anywhere and then for "Row/Icon" below it. When that fails or ends at an inactive
// object, the search goes on with the next "Menu".
Ref<GameObject> GameObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const Ref<GameObject>& root : Roots()) {
        for (const Ref<Transform>& first : root->GetComponentsInChildren<Transform>()) {
            if (first->name() != path.substr(0, slash)) continue;
            const Ref<Transform> found = slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
            if (found && found->gameObject()->mActiveInHierarchy) return found->gameObject();
        }
    }
    return {};
}

std::vector<Ref<GameObject>> GameObject::Roots() {
    std::vector<Ref<GameObject>> roots;
    for (const Ref<Object>& any : ObjectTable::All()) {
        const Ref<GameObject> object = any.As<GameObject>();
        if (object && !object->mIsTemplate && !object->mTransform->mParent) roots.push_back(object);
    }
    return roots;
}

void GameObject::SetActive(bool active) {
    // Below an inactive parent this only records the wish: the object stays inactive, and no hook
    // runs until the parent is switched on.
    mActiveSelf = active;
    RefreshActive();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("a layer is a number from 0 to 31");
    mLayer = layer;
}

Ref<Component> GameObject::AddComponent(const TypeInfo& type) {
    return Attach(MakeComponent(type));
}

Ref<Component> GameObject::Attach(std::unique_ptr<Component> component) {
    // Awake may look up the object, its other components or this one, so all links are set before
    // Reconcile at the end.
    if (!objectId().IsAlive()) ThrowNullReference();
    const Ref<Component> added = ObjectTable::Adopt(std::move(component));
    added->mObject = this;
    added->mObjectId = objectId();
    mComponents.push_back(added.get());
    added->Reconcile();
    return added;
}

Ref<Component> GameObject::GetComponent(const TypeInfo& type) const {
    for (Component* component : mComponents) {
        if (type.IsInstance(*component)) return component;
    }
    return {};
}

bool GameObject::SendMessage(std::string_view method, const std::string& argument) {
    bool received = false;
    HookBatch batch;
    batch.Add(mComponents);
    batch.Run([&](Component& component) {
        const TypeInfo::Method* found = component.GetType().FindMethod(method);
        if (!found) return;
        // Says that a method was found, not that it succeeded.
        received = true;
        Guarded(method, [&] { (*found)(component, argument); });
    });
    return received;
}

// All flags change before the first hook runs, so that every hook sees the hierarchy in its new state.
void GameObject::RefreshActive() {
    HookBatch batch;
    const auto refresh = [&batch](const auto& self, GameObject& object) -> void {
        const Transform* parent = object.mTransform->mParent;
        const bool active = object.mActiveSelf && !object.mIsTemplate && !ObjectTable::IsDismantling(object) &&
                            (!parent || parent->mObject->mActiveInHierarchy);
        // An unchanged flag ends the descent, since the flags below depend only on this one and on
        // their own settings. A child that was switched off itself is thus left alone when its
        // parent goes inactive.
        if (std::exchange(object.mActiveInHierarchy, active) == active) return;
        batch.Add(object.mComponents);
        if (!active) {
            // Done before any hook runs, so OnDisable finds the routines ended, and StartCoroutine
            // refuses new ones because the flag is already false.
            for (Component* component : object.mComponents) component->StopAllCoroutines();
        }
        for (const Transform* child : object.mTransform->mChildren) self(self, *child->mObject);
    };
    refresh(refresh, *this);
    // Reconcile asks for the present state, so if an earlier hook has switched the object back,
    // the remaining components get no needless pair of hooks.
    batch.Run([](Component& component) { component.Reconcile(); });
}

void GameObject::NotifyParentChanged() {
    HookBatch batch;
    ForEachInHierarchy(true, [&](const GameObject& object) { batch.Add(object.mComponents); });
    batch.Run([](Component& component) {
        // Asked at the moment of the call, as an earlier hook in the batch may have changed it.
        if (component.mAwake) component.RunHook("OnParentChanged", &Component::OnParentChanged);
    });
}

// A hook may still save a child by moving it elsewhere.
void GameObject::RunDestroyHooks() {
    HookBatch batch;
    ForEachInHierarchy(true, [&](const GameObject& object) { batch.Add(object.mComponents); });
    batch.Run([this](Component& component) {
        // Asked before each component, so a child that an earlier hook has moved out of this
        // object is not sent OnDestroy.
        if (component.mObject->mTransform->IsChildOf(mTransform)) component.RunDestroyHook();
    });
}

void GameObject::Dismantle() {
    // The order matters: OnDisable and then OnDestroy run while the whole hierarchy still stands,
    // and only then is it taken apart, children before the object's own components.
    RefreshActive();
    RunDestroyHooks();
    while (!mTransform->mChildren.empty()) {
        Transform* child = mTransform->mChildren.back();
        // The loop relies on Detach to take the child off mChildren.
        child->Detach();
        ObjectTable::Dismantle(*child->mObject);
    }
    mTransform->Detach();
    while (!mComponents.empty()) {
        Component* component = mComponents.back();
        // Taken off first, so that Component::Dismantle does not alter the list under this loop.
        mComponents.pop_back();
        ObjectTable::Dismantle(*component);
    }
}
