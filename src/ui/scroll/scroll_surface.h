// One slot of an endless list. In the late update after a change, its module's OnScrollChanged fills it, and
// OnScrollNearest learns that it has become the slot nearest the centre.
#pragma once

#include "lua_core/components/lua_to_variables.h"

class ScrollSurface final : public LuaToVariables {
public:
    // The entry that it shows.
    int gid() const { return mIndex; }
    void SetGid(int index);
    bool GetIsNearest() const { return mIsNearest; }
    void SetIsNearest(bool nearest);
    // Has it filled again.
    void ResetItem() { changed = true; }

    bool changed = false;
    bool nearestChanged = false;

private:
    void Awake() override;
    void LateUpdate() override;
    // False when the module has no such function.
    bool CallModule(int nameReference);

    int mIndex = 0;
    bool mIsNearest = false;
};
