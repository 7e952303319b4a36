// The boot loader: takes the application, a step each frame, from the empty first scene to where the scripts own
// the flow.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/loading/request.h"
#include "lua_core/lua_reference.h"

class GameAppLoad {
public:
    static void StartLoad();
    // Null before StartLoad and once the start is complete.
    static std::shared_ptr<GameAppLoad> instance();

    // Starts loading an asset, which then stays until the start is complete. Returns how many have been posted.
    int PostRequest(const std::string& name);
    // Whether the first so many posted assets have all arrived.
    bool WaitRequest(int waitCount);
    // The ticker is called once a frame, and the start is complete when it no longer answers false or nil.
    void SetTicker(LuaFunctionRef ticker) { mTicker = std::move(ticker); }
    static void TOLUA_SetStarted(bool started);

    // Makes the managers of touches, pools and sounds, and wakes the social service.
    static bool GameObjectPool_LoadData();

private:
    struct RequestInfo {
        // Null once the asset has been taken from it.
        Ostrel::RequestPtr request;
        Hold<Object> assetGo;
    };

    static Routine LoadRoutine(std::shared_ptr<GameAppLoad> loader);
    bool Tick();
    int ElapsedMilliseconds() const;

    LuaFunctionRef mTicker;
    std::vector<RequestInfo> mRequestInfos;
    std::size_t mRequestIndex = 0;
    int mInitTick = 0;
};
