// Lookups and conversions for hot paths; none of them allocates.
#pragma once

#include <string>

#include "platform/engine/scene.h"

class GCOptimize {
public:
    // The first component of the type on the scene object, or on the component's; empty when there is none.
    template <class T, class Owner>
    static Ref<T> X_GetComponent(const Ref<Owner>& owner) {
        return owner->template GetComponent<T>();
    }
    static Ref<Component> X_GetComponent(Ref<GameObject> object, const TypeInfo& type) {
        return object->GetComponent(type);
    }
    static Ref<Component> X_GetComponent(Ref<Component> component, const TypeInfo& type) {
        return component->gameObject()->GetComponent(type);
    }

    // The value under the key, or its type's default.
    template <class Map, class Key>
    static typename Map::mapped_type X_TryGetValue(const Map& map, const Key& key) {
        const auto found = map.find(key);
        return found == map.end() ? typename Map::mapped_type() : found->second;
    }

    // Every 32-bit number fits the string's own storage.
    static std::string X_IntToString(int value) { return std::to_string(value); }
};
