// A scene object: a named node with a transform and components. A template is one that never wakes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/object.h"
#include "platform/engine/scene/transform.h"

class GameObject final : public Object {
public:
    // Active, at its parent's origin and on its layer; without a parent, at the scene root.
    static Ref<GameObject> Create(std::string name, Ref<Transform> parent = {});
    // Copies a template or an object to the scene root, remaps the references inside it, and wakes it inside
    // the call. The copy is named like the original with "(Clone)" appended.
    static Ref<GameObject> Instantiate(Ref<GameObject> original);
    // The first active object with that name, or at the end of that path of names.
    static Ref<GameObject> Find(std::string_view path);
    // The objects of the scene that have no parent, oldest first.
    static std::vector<Ref<GameObject>> Roots();

    Ref<Transform> transform() const { return {mTransform, mTransformId}; }
    bool isTemplate() const { return mIsTemplate; }

    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    int layer() const { return mLayer; }
    // 0 to 31; the children keep theirs.
    void SetLayer(int layer);
    const std::string& tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }

    // On an active object the component wakes and is enabled inside the call.
    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        return Attach(std::make_unique<T>()).template As<T>();
    }
    Ref<Component> AddComponent(const TypeInfo& type);
    template <std::derived_from<Component> T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    // In the lookups T is a component class or an interface that components implement. None of them allocates,
    // apart from the list it returns.
    template <class T>
    Ref<T> GetComponent() const {
        for (Component* component : mComponents) {
            if (T* found = dynamic_cast<T*>(component)) return {found, component->objectId()};
        }
        return {};
    }
    Ref<Component> GetComponent(const TypeInfo& type) const;
    // Appends to the list.
    template <class T>
    void GetComponents(std::vector<Ref<T>>& list) const {
        for (Component* component : mComponents) {
            if (T* found = dynamic_cast<T*>(component)) list.emplace_back(found, component->objectId());
        }
    }
    // This object, then its ancestors, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !mTransform->mParent ? own : mTransform->mParent->mObject->GetComponentInParent<T>();
    }
    // This object, then its descendants, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        Ref<T> found;
        ForEachInHierarchy(includeInactive, [&](const GameObject& object) {
            if (!found) found = object.GetComponent<T>();
        });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> list;
        ForEachInHierarchy(includeInactive, [&](const GameObject& object) { object.GetComponents(list); });
        return list;
    }
    // Visits this object and its descendants, leaving out those below a switched-off child unless asked.
    // The visitor must not change the hierarchy.
    template <class Visit>
    void ForEachInHierarchy(bool includeInactive, Visit&& visit) const {
        visit(*mTransform->mObject);
        for (const Transform* child : mTransform->mChildren) {
            if (includeInactive || child->mObject->mActiveSelf)
                child->mObject->ForEachInHierarchy(includeInactive, visit);
        }
    }

    // Calls the registered method of that name on every component that has one. False when none has.
    bool SendMessage(std::string_view method, const std::string& argument = {});

private:
    friend class Component;
    friend class Transform;
    friend class TemplateBuilder;
    GameObject() = default;

    static GameObject* Make(std::string name, Transform* parent, bool isTemplate);
    // Copies the hierarchy without waking it.
    static GameObject* Copy(const GameObject& original, Transform* parent, bool isTemplate);
    Ref<Component> Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    void NotifyParentChanged();
    void RunDestroyHooks();
    void Dismantle() override;

    Transform* mTransform = nullptr;
    ObjectId mTransformId;
    std::vector<Component*> mComponents;
    std::string mTag = "Untagged";
    int mLayer = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    bool mIsTemplate = false;
};

inline Ref<Transform> Component::transform() const {
    return gameObject()->transform();
}

template <class T>
Ref<T> Component::GetComponent() const {
    return gameObject()->template GetComponent<T>();
}
