#include "lua_core/binding/object_store.h"

#include <fmt/format.h>

#include <bit>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "lua_core/lua_rgs_helper.h"

namespace {

// A handle is a slot and the slot's generation, which moves on at each release: no handle comes back.
struct Entry {
    std::uint32_t generation = 1;
    // Only compared. It tells the handle from any other datum at a fraction of the cost of looking for the tag.
    const LuaRaw::HandleDatum* datum = nullptr;
    Ref<Object> object;
    LuaShared shared;
};

constexpr int SLOT_BITS = 32;

struct Store {
    std::vector<Entry> entries;
    std::vector<std::uint32_t> freeSlots;
    std::unordered_map<std::type_index, int> metatables;
    // A table with weak values, from a shared object's address to its handle.
    int sharedHandles = LUA_NOREF;
    int toString = LUA_NOREF;
};

Store gStore;

lua_State* State() {
    return LuaToAddonMgr::m_L;
}

Entry* EntryAt(int index) {
    const LuaRaw::HandleDatum* datum = LuaRaw::PeekHandle(State(), index);
    if (!datum) return nullptr;
    const auto handle = static_cast<std::uint64_t>(datum->handle);
    const auto slot = static_cast<std::uint32_t>(handle);
    if (slot >= gStore.entries.size()) return nullptr;
    Entry& entry = gStore.entries[slot];
    return entry.datum == datum && entry.generation == handle >> SLOT_BITS ? &entry : nullptr;
}

void Release(Entry& entry) {
    gStore.freeSlots.push_back(static_cast<std::uint32_t>(&entry - gStore.entries.data()));
    // The object's destructor runs last, when the table is in order again.
    const Entry released = std::exchange(entry, Entry{.generation = entry.generation + 1});
}

// Replaces the metatable on top with a new handle that has it.
void PushEntry(Ref<Object> object, LuaShared shared) {
    if (gStore.freeSlots.empty()) {
        gStore.freeSlots.push_back(static_cast<std::uint32_t>(gStore.entries.size()));
        gStore.entries.emplace_back();
    }
    const std::uint32_t slot = gStore.freeSlots.back();
    gStore.freeSlots.pop_back();
    const std::uint32_t generation = gStore.entries[slot].generation;
    // Making the datum may run finalizers that push handles of their own, and so move the entries.
    const auto* datum =
        LuaRaw::PushHandle(State(), static_cast<LuaRaw::Handle>(std::uint64_t{generation} << SLOT_BITS | slot));
    gStore.entries[slot] = {generation, datum, object, std::move(shared)};
    lua_insert(State(), -2);
    lua_setmetatable(State(), -2);
}

int Collect(lua_State* L) {
    return LuaRaw::Protect("__gc", L, [](lua_State*) {
        if (Entry* entry = EntryAt(1)) Release(*entry);
        return 0;
    });
}

std::uint32_t HashOf(const LuaValue& value) {
    if (const auto* object = value.As<Ref<Object>>()) return static_cast<std::uint32_t>((*object)->GetInstanceID());
    if (const auto* shared = value.As<LuaShared>()) {
        return static_cast<std::uint32_t>(std::bit_cast<std::uintptr_t>(shared->object.get()));
    }
    return static_cast<std::uint32_t>(std::hash<std::string>()(value.ToString()));
}

int ToString(lua_State*) {
    const LuaValue value = Lua::GetVarObject(1);
    return Lua::Put(value.IsNil() ? "(bad type)" : fmt::format("{}: {:08X}", value.ToString(), HashOf(value)));
}

// The most derived class of the object that the engine's registry knows.
const TypeInfo& NearestRegistered(const Object& object) {
    const TypeInfo* nearest = &object.GetType();
    for (const TypeInfo* type : TypeInfo::All()) {
        if (type->IsInstance(object) && type->IsA(*nearest)) nearest = type;
    }
    return *nearest;
}

void PushNewMetatable(lua_State* L) {
    lua_newtable(L);
    lua_pushlightuserdata(L, LuaRaw::Tag());
    lua_pushinteger(L, 1);
    lua_rawset(L, -3);
    LuaRaw::SetClassIndex(L);
    LuaRaw::SetClassNewIndex(L);
    lua_pushcfunction(L, Collect);
    lua_setfield(L, -2, "__gc");
    lua_rawgeti(L, LUA_REGISTRYINDEX, gStore.toString);
    lua_setfield(L, -2, "__tostring");
}

// `sample` is an object of the class, if one is at hand: only that can tell an unregistered class's base.
void PushMetatableOf(const std::type_info& type, const Object* sample) {
    lua_State* L = State();
    if (const auto known = gStore.metatables.find(type); known != gStore.metatables.end()) {
        return lua_rawgeti(L, LUA_REGISTRYINDEX, known->second);
    }
    LuaRaw::Reserve(L, LUA_MINSTACK);
    PushNewMetatable(L);
    const TypeInfo* info = TypeInfo::Find(type);
    if (const TypeInfo* base = info ? info->base() : sample ? &NearestRegistered(*sample) : nullptr) {
        PushMetatableOf(base->cppType(), nullptr);
        lua_setmetatable(L, -2);
    }
    LuaRaw::RefreshClassIndex(L);
    lua_pushvalue(L, -1);
    gStore.metatables[type] = LuaToAddonMgr::GetRefGlobal();
}

}  // namespace

void LuaObjectStore::Open() {
    lua_State* L = State();
    const LuaStackGuard guard(L);
    LuaRaw::PushFunction(L, ToString);
    gStore.toString = LuaToAddonMgr::GetRefGlobal();

    lua_newtable(L);
    lua_newtable(L);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    gStore.sharedHandles = LuaToAddonMgr::GetRefGlobal();

    PushMetatable(typeid(LuaShared::ArrayAccess));
    lua_pushcfunction(L, LuaToAddonMgr::IndexArray);
    lua_setfield(L, -2, "__index");
}

void LuaObjectStore::Close() {
    gStore = {};
    weakPush = 0;
}

void LuaObjectStore::Push(const Ref<Object>& object) {
    const Object* live = object.get();
    if (!live) return lua_pushnil(State());
    PushMetatableOf(typeid(*live), live);
    PushEntry(object, {});
    ++weakPush;
}

void LuaObjectStore::Push(const LuaShared& shared) {
    lua_State* L = State();
    if (!shared.object) return lua_pushnil(L);
    LuaRaw::Reserve(L, LUA_MINSTACK);
    lua_rawgeti(L, LUA_REGISTRYINDEX, gStore.sharedHandles);
    lua_pushlightuserdata(L, shared.object.get());
    lua_rawget(L, -2);
    if (const LuaShared* known = GetShared(-1); !known || *known->type != *shared.type) {
        lua_pop(L, 1);
        PushMetatable(shared.array ? typeid(LuaShared::ArrayAccess) : *shared.type);
        PushEntry({}, shared);
        lua_pushlightuserdata(L, shared.object.get());
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
}

Object* LuaObjectStore::GetEngineObject(int index) {
    Entry* entry = EntryAt(index);
    if (!entry || entry->shared.object) return nullptr;
    Object* object = entry->object.get();
    if (!object) Release(*entry);
    return object;
}

const LuaShared* LuaObjectStore::GetShared(int index) {
    const Entry* entry = EntryAt(index);
    return entry && entry->shared.object ? &entry->shared : nullptr;
}

LuaValue LuaObjectStore::GetObject(int index) {
    if (Object* object = GetEngineObject(index)) return Ref(object);
    const LuaShared* shared = GetShared(index);
    return shared ? LuaValue(*shared) : LuaValue();
}

void LuaObjectStore::PushMetatable(const std::type_info& type) {
    PushMetatableOf(type, nullptr);
}

void LuaObjectStore::RefreshIndexes() {
    lua_State* L = State();
    const LuaStackGuard guard(L);
    for (const auto& [type, metatable] : gStore.metatables) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, metatable);
        LuaRaw::RefreshClassIndex(L);
        lua_pop(L, 1);
    }
}

std::size_t LuaObjectStore::handleCount() {
    return gStore.entries.size() - gStore.freeSlots.size();
}
