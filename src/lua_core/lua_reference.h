// Lua functions and tables that C++ keeps beyond one call. They are shared: hold them as LuaFunctionRef and
// LuaTableRef. They may outlive the state, and then refer to nothing.
#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "lua_core/state/lua_raw.h"

template <class T>
struct LuaConverter;

// The references of one state that were dropped without being disposed, until the next frame frees them.
class LuaRefQueue {
public:
    explicit LuaRefQueue(lua_State* root) : mRoot(root) {}

    // From any thread, and from inside a collection.
    void Enqueue(int reference);
    // The most recent first.
    std::vector<int> DequeueList();

    // Null once the state has closed.
    lua_State* root() const { return mRoot; }
    void Close() { mRoot = nullptr; }

private:
    lua_State* mRoot;
    std::mutex mLock;
    std::vector<int> mReferences;
};

class LuaBase {
public:
    // Refers to the value in that slot of the current state.
    explicit LuaBase(int index);
    // Only queues the release, since it may run inside the collector.
    ~LuaBase();
    LuaBase(const LuaBase&) = delete;
    LuaBase& operator=(const LuaBase&) = delete;

    // Releases the value at once, for every holder.
    void Dispose();
    bool IsLive() const { return mReference > 0 && mQueue->root(); }
    // Onto the current state; nil once disposed.
    void Push() const;

private:
    std::shared_ptr<LuaRefQueue> mQueue;
    int mReference = 0;
};

// Call it through LuaRgsHelper: MakeDelegateV, VCall, RCall, or PCallCreate and PCall.
class LuaFunction : public LuaBase {
public:
    using LuaBase::LuaBase;
};

class LuaRgsTableX : public LuaBase {
public:
    using LuaBase::LuaBase;
    // A new empty table.
    static std::shared_ptr<LuaRgsTableX> Create();

    // The table is on top for the life of the guard. Throws when it was disposed or is no table.
    [[nodiscard]] LuaStackGuard MakeGuard() const;

    // The pairs in Lua's order. Needs "lua_core/lua_rgs_helper.h".
    template <class Key, class Value>
    std::vector<std::pair<Key, Value>> ToList() const {
        std::vector<std::pair<Key, Value>> pairs;
        ForEach([&](int key, int value) {
            pairs.push_back({LuaConverter<Key>::Get(key), LuaConverter<Value>::Get(value)});
        });
        return pairs;
    }

private:
    void ForEach(const std::function<void(int keyIndex, int valueIndex)>& visit) const;
};

using LuaFunctionRef = std::shared_ptr<LuaFunction>;
using LuaTableRef = std::shared_ptr<LuaRgsTableX>;
