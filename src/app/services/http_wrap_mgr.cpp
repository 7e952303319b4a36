/*
 * Queues HTTP requests and serves them from one coroutine on the application root. A new request
 * becomes a bundle at the end of the list; the routine sends the bundle at the head, waits frame
 * by frame until it is done, reports it and returns the bundle to a small pool. Nothing is sent
 * until Create has started the routine.
 */
#include "app/services/http_wrap_mgr.h"

#include "foundation/log/debug_util.h"
#include "foundation/services.h"
#include "platform/engine/system/engine_state.h"

namespace Ostrel {

namespace {

constexpr auto CONNECT_TIMEOUT = std::chrono::seconds(4);
constexpr auto REQUEST_TIMEOUT = std::chrono::seconds(8);
constexpr int MOST_RESENDS = 3;
constexpr std::size_t MOST_SPARE_BUNDLES = 5;

// Only a transport failure is tried again, for a POST as well.
void OnHTTPRequestFinished(HTTPRequest& request) {
    // The tag counts the resends, so a request whose tag starts at 0 is sent at most four times.
    if (request.state() != HTTPRequest::State::Error || request.tag >= MOST_RESENDS) return;
    ++request.tag;
    request.Send();
    FWDebugUtil::LogNote("HTTPRequest.Send retry {0}", request.tag);
}

}  // namespace

HTTPWrapMgr& HTTPWrapMgr::Get() {
    return EngineState<HTTPWrapMgr>();
}

void HTTPWrapMgr::Create() {
    Get().StartDaemon();
}

// An earlier root may still be alive, and two routines would send two requests at once.
void HTTPWrapMgr::StartDaemon() {
    mDaemon.Stop();
    mDaemon = AppRoot::instance()->StartCoroutine(HTTPRoutine());
}

void HTTPWrapMgr::Destroy() {
    FWDebugUtil::LogNote("[HTTPWrapMgr] destroy...");
    HTTPWrapMgr& queue = Get();
    queue.mBundlePool.Clear();
    queue.mRequestHTTP.clear();
    // The routine still holds this bundle. Disposing of it empties its http, which ends the
    // routine's wait and leaves the finish callback without a request to report.
    if (queue.mInFlight) queue.mInFlight->Dispose();
}

int HTTPWrapMgr::CreateHTTPRequest(std::string url, std::optional<std::string> post, std::any weak,
                                   OnHTTPFunc funcBegin, OnHTTPFunc funcFinish) {
    HTTPWrapMgr& queue = Get();
    HTTPBundle& bundle = *queue.mRequestHTTP.emplace_back(queue.mBundlePool.Get());
    bundle = {.fileUri = std::move(url),
              .post = std::move(post),
              .funcBegin = std::move(funcBegin),
              .funcFinish = std::move(funcFinish),
              .handle = queue.m_handle++,
              .refData = std::move(weak)};
    return bundle.handle;
}

void HTTPWrapMgr::StopHTTPRequest(int handle) {
    // The routine has its own pointer to the bundle in flight, so removing that one here does not
    // end it.
    Get().mRequestHTTP.remove_if([handle](const BundlePtr& bundle) { return bundle->handle == handle; });
}

Routine HTTPWrapMgr::HTTPRoutine() {
    while (true) {
        if (!mRequestHTTP.empty()) {
            const BundlePtr bundle = mInFlight = mRequestHTTP.front();
            Guarded("sending an HTTP request", [&] { bundle->CreateHTTP(); });
            // The begin callback runs after the request has been sent, not before.
            bundle->Preprocess();
            while (bundle->http && !bundle->http->isDone()) co_await NextFrame{};

            // The head may have changed during the wait. If 5 is in flight with 6 behind it and 5
            // is stopped, 6 is now the head, and a blind pop would lose it unsent.
            if (!mRequestHTTP.empty() && mRequestHTTP.front() == bundle) mRequestHTTP.pop_front();
            bundle->Postprocess();
            mBundlePool.Put(std::exchange(mInFlight, nullptr));
        }
        co_await NextFrame{};
    }
}

void HTTPWrapMgr::HTTPBundle::CreateHTTP() {
    if (http) return;
    auto request = std::make_shared<HTTPRequest>(fileUri, post);
    request->onFinished = OnHTTPRequestFinished;
    request->connectTimeout = CONNECT_TIMEOUT;
    request->timeout = REQUEST_TIMEOUT;
    request->Send();
    // Set last, so a failure further up leaves http empty and neither callback is called.
    http = std::move(request);
}

void HTTPWrapMgr::HTTPBundle::Postprocess() {
    Report(funcFinish);
    Dispose();
}

void HTTPWrapMgr::HTTPBundle::Dispose() {
    if (const auto request = std::exchange(http, nullptr)) request->Dispose();
}

// The callback gets a pointer of its own, since it may empty the queue.
void HTTPWrapMgr::HTTPBundle::Report(const OnHTTPFunc& callback) const {
    if (const auto request = http; request && callback) Guarded("HTTP callback", [&] { callback(request, refData); });
}

HTTPWrapMgr::BundlePtr HTTPWrapMgr::HTTPBundlePool::Get() {
    if (mPool.empty()) return std::make_shared<HTTPBundle>();
    BundlePtr bundle = std::move(mPool.front());
    mPool.pop();
    return bundle;
}

void HTTPWrapMgr::HTTPBundlePool::Put(BundlePtr bundle) {
    if (mPool.size() >= MOST_SPARE_BUNDLES) return;
    // Reset before it is stored, so that a spare bundle does not keep its old callbacks and
    // refData alive.
    bundle->OnPut();
    mPool.push(std::move(bundle));
}

}  // namespace Ostrel
