// Notes how long a load took, while AssetBundleUri::m_abnote_enable is on.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "foundation/config/asset_bundle_uri.h"
#include "foundation/log/debug_util.h"

namespace Ostrel {

class LoadTimer {
public:
    // A synchronous load. Its note names the innermost step that it came to.
    static LoadTimer Load(std::string_view kind, std::string_view name) {
        Step(kind);
        return {"Large Asset : {0}ms, {1}, {2}", {}, name};
    }
    static void Step(std::string_view kind) { sInnermostStep = kind; }
    // One step of a request.
    static LoadTimer Request(std::string_view kind, std::string_view name) {
        return {"Big Package Request : {0}ms, {1}, {2}", kind, name};
    }

    LoadTimer(const LoadTimer&) = delete;
    LoadTimer& operator=(const LoadTimer&) = delete;
    ~LoadTimer() {
        if (!mStart) return;
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(RealTime::now() - *mStart);
        FWDebugUtil::TryLog(LOG_TYPE::Note, mMessage, elapsed.count(), mKind.empty() ? sInnermostStep : mKind, mName);
    }

private:
    using RealTime = std::chrono::steady_clock;

    LoadTimer(std::string_view message, std::string_view kind, std::string_view name)
        : mMessage(message), mKind(kind), mName(name) {
        if (AssetBundleUri::m_abnote_enable) mStart = RealTime::now();
    }

    static inline std::string_view sInnermostStep;
    std::string_view mMessage;
    std::string_view mKind;
    std::string_view mName;
    std::optional<RealTime::time_point> mStart;
};

}  // namespace Ostrel
