// The start-up load of the data tables. Each table of "mb/json/index_list" becomes typed rows, an entry of the
// Lua global `_PreloadMB`, or both; at the end GameDefine takes its values.
#pragma once

namespace Ostrel {

class MBLoadAssistor {
public:
    // Starts the load, once in an engine's life, as a routine on the application root. The asset manager and
    // the Lua state must be running.
    static void Init();
    // True when no load is running: before Init, and after the load has ended, even in failure. Asking during
    // the load makes the main thread help to read the files.
    static bool LoadCheck();
};

}  // namespace Ostrel
