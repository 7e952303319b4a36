// The ways in which the object and widget classes read their arguments.
#pragma once

#include "lua_core/lua_rgs_helper.h"
#include "platform/engine/scene.h"

// A text that a function cannot do without: nil is an error here, not the empty text.
struct RequiredText : std::string {};

template <>
struct LuaConverter<RequiredText> {
    static RequiredText Get(int index) {
        if (!Lua::IsType<std::string>(index)) throw NullReference("a text argument is missing");
        return {Lua::Get<std::string>(index)};
    }
};

// Nothing when the index is out of range.
Ref<GameObject> ChildAt(Ref<GameObject> object, int index);

// A number in the slot picks a direct child and a string a path, which may lead nowhere. Anything else picks
// the object itself.
Ref<GameObject> PickChild(Ref<GameObject> object, LuaSlot child);

template <class T>
Ref<T> PickComponent(Ref<GameObject> object, LuaSlot child) {
    const Ref<GameObject> owner = PickChild(object, child);
    return owner ? owner->GetComponent<T>() : Ref<T>();
}

// The object itself when the slot is absent, else the child of that path. Throws when there is no such child.
Ref<GameObject> SelfOrNamedChild(Ref<GameObject> object, LuaSlot name);

template <class T>
Ref<T> GetSelfComponent(Ref<GameObject> object, LuaSlot name) {
    return SelfOrNamedChild(object, name)->GetComponent<T>();
}
