// Hands objects to scripts as handles and finds them again. An engine object is held weakly and reads as
// absent once destroyed; any other object lives until its handle is collected. Works on the current state.
#pragma once

#include <cstddef>
#include <typeinfo>

#include "lua_core/lua_value.h"

class LuaObjectStore {
public:
    // Every push makes a new handle, so two of them are unequal. Nil for a false reference.
    static void Push(const Ref<Object>& object);
    // Nil for a null object.
    static void Push(const LuaShared& shared);

    // Null when the slot holds no handle of a live engine object.
    static Object* GetEngineObject(int index);
    // Null when the slot holds no handle of a shared object. Valid until the next push.
    static const LuaShared* GetShared(int index);
    // Either kind; nil when there is none.
    static LuaValue GetObject(int index);

    // Pushes the metatable of the class's handles, which leads on to that of its base in the engine's registry.
    static void PushMetatable(const std::type_info& type);
    // After a class has gained a property or a base, which may change how its handles and those of the classes
    // below it look their members up.
    static void RefreshIndexes();
    static std::size_t handleCount();

    // Weak pushes since the last forced collection finished.
    static inline int weakPush = 0;

private:
    friend class LuaScriptMgr;
    // Both bracket the life of the state.
    static void Open();
    static void Close();
};
