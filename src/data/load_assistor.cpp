/*
 * Loads the data tables at start-up in a routine that spreads over frames. Init starts
 * TableLoad::CoLoadAll, which reads the index, requests files in batches and builds the tables one
 * after another in index order. Two positions carry the progress: mPostIndex runs ahead with the
 * requests, and mLoadIndex follows with the builds and closes each table's files. LoadCheck knows
 * the load only through TableLoad::sRunning, which is set exactly as long as the routine's
 * TableLoad object exists.
 */
#include "data/load_assistor.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "assets/asset_bundle_manager.h"
#include "assets/audio/sound_table.h"
#include "assets/loading/asset_bundle_worker.h"
#include "data/game_define.h"
#include "data/lua/context.h"
#include "data/row_context.h"
#include "data/typed_rows.h"
#include "foundation/config/asset_bundle_uri.h"
#include "foundation/coroutine_tool.h"
#include "foundation/log/debug_util.h"
#include "foundation/log/tiny_perf.h"
#include "foundation/services.h"
#include "lua_core/lua_to_addon_mgr.h"

namespace Ostrel {
namespace {

// Files are requested ahead of the build, but not so far that the unbuilt ones fill the memory.
constexpr std::size_t TABLES_PER_POST = 9;
constexpr std::size_t MOST_TABLES_IN_FLIGHT = 40;

// Looks the rows up at each call and keeps nothing, so it can be provided before the tables have
// been loaded. An id without a row yields nothing.
class SoundRows final : public SoundTable {
public:
    std::optional<std::string> FindSoundPath(int id) const override {
        const auto* row = mb_data_sound_list::Find(id);
        return row ? std::optional(row->path) : std::nullopt;
    }
    std::optional<std::vector<int>> FindRandomSounds(int id) const override {
        const auto* row = mb_data_sound_random::Find(id);
        return row ? std::optional(row->sounds) : std::nullopt;
    }
};

// Removes the folders of other versions; one that cannot be removed stays.
void MakeVerResDir() {
    namespace fs = std::filesystem;
    // With an error code the file system calls report failures here instead of throwing. A folder
    // that cannot be opened gives the end iterator at once, and a failed step ends the loop.
    std::error_code ignored;
    for (fs::directory_iterator entry(AssetBundleUri::m_dir_vers(), ignored), end; entry != end;
         entry.increment(ignored)) {
        if (entry->is_directory(ignored) && entry->path().filename() != AssetBundleUri::currentVersion())
            fs::remove_all(entry->path(), ignored);
    }
}

std::optional<RawConfig> LoadTableConfig(const std::string& uri) {
    const auto json = AssetBundleManager::ABLoadText(uri, ".json");
    if (!json) {
        FWDebugUtil::LogError("MBLoadVer: failed load config : {0}", uri);
        return std::nullopt;
    }
    // A bad format, an empty file list and an exception all end in nullopt, so a bad config costs
    // its own table and not the whole load.
    try {
        auto config = RawConfig::Parse(*json);
        if (config && config->HasFiles()) return config;
        FWDebugUtil::LogError(config ? "MBLoadVer: json empty files : {0}" : "MBLoadVer: bad json format : {0}", uri);
    } catch (const std::exception& failure) {
        FWDebugUtil::LogError("bad config file {0} \ntext{1},Exception {2}", uri, *json, failure);
    }
    return std::nullopt;
}

// One table on its way through the load. RequestFiles fills `config` and `fileReqs`,
// CoReceiveFiles adds to `files` in the same order, and CloseFiles empties both lists. Fewer files
// than requests therefore means that one has failed.
struct TableInfo {
    std::string name;
    bool useLua = false;
    bool useCS = false;
    // Absent for a table that is skipped.
    std::optional<RawConfig> config;
    std::vector<RequestPtr> fileReqs;
    std::vector<Hold<RawAsset>> files;

    std::string uri() const { return SCHEMA_DIR + name; }

    void RequestFiles() {
        config = LoadTableConfig(uri());
        if (!config) return;
        for (const std::string& file : config->files())
            fileReqs.push_back(AssetBundleManager::LoadAsync(TABLE_DIR + file));
    }
    void CloseFiles() {
        // The exchange empties the member before the loop, so a second call finds nothing to
        // dispose of or release again.
        for (const auto& file : std::exchange(files, {})) file->Dispose();
        for (const auto& request : std::exchange(fileReqs, {})) request->Release();
    }
};

struct MBLoader {
    static void PostLoad() { GameDefine::OnGameStart(); }

    // Set once the load has been started.
    static inline bool ForceDoLoaded = false;
};

// Lives in the frame of its routine, so the load counts as over however that routine ends.
class TableLoad {
public:
    static inline TableLoad* sRunning = nullptr;

    static Routine CoLoadAll() {
        TableLoad load;
        const TinyPerf timing("MBLoadVerify");
        if (!load.LoadTableInfos()) co_return;
        // The first batch is requested before the wait, so its files can load while the frame
        // ends.
        load.VerifyPost();
        co_await CoroutineTool::waitForEndOfFrame;
        // This must come before the files are built, because DoLuaLoad uses the preload table and
        // the context that are made here.
        load.DoLuaEnter();
        co_await CoroutineTool::SafeCoroutine("MBLoadVer.LoadFiles", load.CoLoadFiles());
    }

    TableLoad() { sRunning = this; }
    ~TableLoad() { sRunning = nullptr; }
    // A copy would clear sRunning in its destructor while the real load was still going on.
    TableLoad(const TableLoad&) = delete;
    TableLoad& operator=(const TableLoad&) = delete;

    // Nothing resets the flag, so one call speeds up the rest of the load.
    void Hurry() { mIsWaiting = true; }

private:
    // False only when the index itself cannot be read. An index without usable lines still leads
    // on to PostLoad.
    bool LoadTableInfos() {
        Excel::RawTable list;
        if (!list.LoadJson(SCHEMA_DIR + "index_list", TABLE_DIR)) {
            FWDebugUtil::LogError("[MBLoadAssistor] failed load index_list");
            return false;
        }
        const std::size_t fileColumn = list.Fields().At("file");
        const std::size_t useColumn = list.Fields().At("use");
        for (const Excel::RawLine& line : list.lines()) {
            const std::string_view use = line.GetText(useColumn);
            TableInfo info;
            info.name = line.GetText(fileColumn);
            // A 'u' selects Lua, a 'c' typed rows, and an 'x' both, so "cu" means the same as "x".
            // A line with none of them is left out.
            info.useLua = use.find_first_of("ux") != std::string_view::npos;
            info.useCS = use.find_first_of("cx") != std::string_view::npos;
            if (fileColumn < line.cells.size() && (info.useLua || info.useCS)) mTableInfos.push_back(std::move(info));
        }
        return true;
    }

    void VerifyPost() {
        // With 100 tables, successive calls bring mPostIndex to 9, 18, 27 and 36. The next one
        // stops at 43 instead of 45, because mLoadIndex is then 3 and the limit in flight takes
        // over. From there each step of the build allows one more table.
        const std::size_t limit =
            std::min({mTableInfos.size(), mPostIndex + TABLES_PER_POST, mLoadIndex + MOST_TABLES_IN_FLIGHT});
        while (mPostIndex < limit) mTableInfos[mPostIndex++].RequestFiles();
    }

    Routine CoLoadFiles() {
        for (; mLoadIndex < mTableInfos.size(); ++mLoadIndex) {
            VerifyPost();
            // The reference stays valid across the co_await, because the vector no longer grows
            // after LoadTableInfos.
            TableInfo& info = mTableInfos[mLoadIndex];
            if (!info.config) continue;
            co_await CoReceiveFiles();
            // A table with a failed file is not built at all, but the files that did arrive are
            // still closed.
            if (info.files.size() == info.fileReqs.size()) Build(info);
            info.CloseFiles();
        }
        MBLoader::PostLoad();
    }

    // Stops at the first file that has failed.
    Routine CoReceiveFiles() {
        TableInfo& info = mTableInfos[mLoadIndex];
        for (const RequestPtr& request : info.fileReqs) {
            while (!request->isDone()) {
                // The flag is read again in every turn, so Hurry also affects a wait that has
                // already begun.
                if (mIsWaiting) AssetBundleWorker::Flush(1);
                co_await CoroutineTool::waitForEndOfFrame;
            }
            if (!request->rawAsset()) {
                // Each earlier request has added one file, so the number of files is the index of
                // the one that failed.
                FWDebugUtil::LogError("[MBLoadAssistor] failed commit async file : {0}",
                                      TABLE_DIR + info.config->files()[info.files.size()]);
                co_return;
            }
            info.files.emplace_back(request->rawAsset());
        }
    }

    void Build(const TableInfo& info) {
        if (info.useCS) {
            Excel::RawTable table;
            if (table.LoadConfig(info.name, *info.config, info.files)) MBContext::Load(info.name, table);
        }
        if (info.useLua) DoLuaLoad(info);
    }

    void DoLuaEnter() {
        mLuaPreloadMB = LuaRgsTableX::Create();
        mLuaPreloadMB->Push();
        lua_setglobal(LuaToAddonMgr::m_L, "_PreloadMB");
        mLuaContext.emplace();
    }

    void DoLuaLoad(const TableInfo& info) {
        lua_State* L = LuaToAddonMgr::m_L;
        const auto guard = mLuaPreloadMB->MakeGuard();
        LuaRaw::PushBytes(L, info.name);
        lua_createtable(L, LuaToMB::Context::RESULT_COUNT, 0);
        const int entry = lua_gettop(L);
        if (!mLuaContext->LoadConfig(info.uri(), *info.config, info.files)) return;
        // lua_rawseti pops the top value, so the last result is stored first and the first one
        // last.
        for (int position = LuaToMB::Context::RESULT_COUNT; position > 0; --position) lua_rawseti(L, entry, position);
        lua_rawset(L, -3);
    }

    std::vector<TableInfo> mTableInfos;
    // The table being built, and the next one whose files are to be requested.
    std::size_t mLoadIndex = 0;
    std::size_t mPostIndex = 0;
    // A script is waiting for the end.
    bool mIsWaiting = false;
    LuaTableRef mLuaPreloadMB;
    std::optional<LuaToMB::Context> mLuaContext;
};

SoundRows gSoundRows;

void ForgetTables() {
    // Clearing the flag lets a later Init start the load again.
    MBLoader::ForceDoLoaded = false;
    MBContext::UnloadAll();
    // Without rows, every constant goes back to zero.
    GameDefine::OnGameStart();
}

}  // namespace

void MBLoadAssistor::Init() {
    // The flag is read and set in one step, so a second call returns before it could register the
    // shutdown function or start a second routine.
    if (std::exchange(MBLoader::ForceDoLoaded, true)) return;
    Engine::Get().AtShutdown(ForgetTables);
    Service<SoundTable>::Provide(&gSoundRows);
    MakeVerResDir();
    CoroutineToolX::X_StartBoostCoroutine(AppRoot::instance(), "MBLoadAssistor.LoadAll", TableLoad::CoLoadAll());
}

bool MBLoadAssistor::LoadCheck() {
    if (!TableLoad::sRunning) return true;
    TableLoad::sRunning->Hurry();
    return false;
}

}  // namespace Ostrel
