// The HTTP queue: sends requests one at a time, in the order in which they were made.
#pragma once

#include <any>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <queue>
#include <string>

#include "platform/engine/core/routine.h"
#include "platform/host/http_request.h"

namespace Ostrel {

// It lasts until the engine ends, and is served for as long as the application root lives.
class HTTPWrapMgr {
public:
    using OnHTTPFunc = std::function<void(const std::shared_ptr<HTTPRequest>& request, const std::any& refData)>;

    static HTTPWrapMgr& Get();
    // Starts serving the queue, on the application root.
    static void Create();
    // Drops every request, the one in flight too, without a callback. Later ones are served again.
    static void Destroy();

    // With a body, even an empty one, it is a POST. Either callback may be empty. The response can be read only during
    // `funcFinish`. Returns a handle; they count up from 0.
    static int CreateHTTPRequest(std::string url, std::optional<std::string> post, std::any weak, OnHTTPFunc funcBegin,
                                 OnHTTPFunc funcFinish);
    // Drops a request that has not been sent. The one in flight runs on, and still reports.
    static void StopHTTPRequest(int handle);

    std::size_t spareCount() const { return mBundlePool.size(); }

private:
    struct HTTPBundle {
        void CreateHTTP();
        void Preprocess() const { Report(funcBegin); }
        void Postprocess();
        void Dispose();
        void OnPut() { *this = {}; }
        void Report(const OnHTTPFunc& callback) const;

        std::string fileUri;
        std::optional<std::string> post;
        // From the send until the request has been reported or dropped.
        std::shared_ptr<HTTPRequest> http;
        OnHTTPFunc funcBegin;
        OnHTTPFunc funcFinish;
        int handle = 0;
        std::any refData;
    };
    using BundlePtr = std::shared_ptr<HTTPBundle>;

    class HTTPBundlePool {
    public:
        BundlePtr Get();
        void Put(BundlePtr bundle);
        void Clear() { mPool = {}; }
        std::size_t size() const { return mPool.size(); }

    private:
        std::queue<BundlePtr> mPool;
    };

    void StartDaemon();
    Routine HTTPRoutine();

    // Oldest first. The one in flight stays at the head unless it is stopped.
    std::list<BundlePtr> mRequestHTTP;
    BundlePtr mInFlight;
    HTTPBundlePool mBundlePool;
    int m_handle = 0;
    RoutineHandle mDaemon;
};

}  // namespace Ostrel
