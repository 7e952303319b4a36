#include "ui/scroll/scroll_surface.h"

REGISTER_TYPE(ScrollSurface, LuaToVariables, "ScrollSurface") {}

void ScrollSurface::Awake() {
    Init();
    CallOnLoadFunction();
}

void ScrollSurface::SetGid(int index) {
    if (std::exchange(mIndex, index) != index) changed = true;
}

void ScrollSurface::SetIsNearest(bool nearest) {
    if (std::exchange(mIsNearest, nearest) != nearest) nearestChanged = true;
}

void ScrollSurface::LateUpdate() {
    if (std::exchange(changed, false) && !CallModule(LuaToAddonMgr::m_ref_OnScrollChanged)) return;
    if (std::exchange(nearestChanged, false) && mIsNearest) CallModule(LuaToAddonMgr::m_ref_OnScrollNearest);
}

bool ScrollSurface::CallModule(int nameReference) {
    if (!mLuaModule || !LuaToAddonMgr::CallCheck(*mLuaModule, nameReference)) return false;
    PushSelf();
    LuaToAddonMgr::CallFunction(1, 0);
    return true;
}
