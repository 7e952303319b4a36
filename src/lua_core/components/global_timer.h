// Drives Lua from the frame loop: runs the scripts' timers, frees dropped references and steps the collector.
#pragma once

#include <string>
#include <vector>

#include "lua_core/lua_reference.h"
#include "platform/engine/scene.h"

namespace GameMod {

class GlobalTimer : public Component {
public:
    enum class TimerType { Update, LateUpdate, FixedUpdate };

    // The function runs in every phase of its kind until it returns false or nil, or fails. The newest runs first.
    void CreateTimer(LuaFunctionRef function, std::string name, int kind);
    // Drops every timer and stops all three phases for good.
    static void Unload();

    static inline Ref<GlobalTimer> instance;

    int tickUpdate = 0;
    int tickLateUpdate = 0;
    int tickFixedUpdate = 0;
    // The collector is stepped while more weak handles than this have been pushed.
    int luaGCTrigger = 1000;
    int luaGCStep = 64;
    bool luaGCLogEnable = false;

private:
    struct LuaRgsTimer {
        TimerType type;
        int id;
        std::string name;
        LuaFunctionRef update;
    };

    void Awake() override { instance = this; }
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    bool BeginPhase(int& tick) const;
    void TickUpdater(TimerType type);
    void StepCollector() const;

    std::vector<LuaRgsTimer> timerUpdaters;
    int timerTickerSeed = 0;
    bool unloaded = false;
};

// Gives a scene object a Lua table of its own, and calls the table's element 1 with it when the object goes.
class LuaTimerQueue : public Component {
public:
    LuaTimerQueue();

    LuaTableRef table;

private:
    void OnDestroy() override { DestroyData(); }
    void DestroyData();
};

}  // namespace GameMod
