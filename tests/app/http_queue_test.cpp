/*
 * Sends requests through the queue to a server on the loopback interface, and compares what each
 * one reports with what the server saw. The queue advances as frames run, so a test queues its
 * requests, runs frames until a condition holds, and then reads the outcomes that the callbacks
 * collected.
 */
#include <gmock/gmock.h>

#include "app/services/http_wrap_mgr.h"
#include "foundation/services.h"
#include "platform/pack/files.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

using Ostrel::HTTPWrapMgr;
using RequestPtr = std::shared_ptr<HTTPRequest>;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;
using namespace std::string_literals;

std::string OutcomeOf(const HTTPRequest& request) {
    // Indexed by the state's number, so the names must follow the order of that enum. The name is
    // used only when no answer came: "404, 0 resends", but "error, 3 resends".
    constexpr std::array STATES{"initial", "processing", "finished", "error", "aborted", "timed out"};
    const auto& response = request.response();
    return Format("{0}, {1} resends",
                  response ? std::to_string(response->statusCode) : STATES.at(std::size_t(request.state())),
                  request.tag);
}

class HttpQueue : public EngineTest {
protected:
    HttpQueue() {
        GameObject::Create("GameApp")->AddComponent<AppRoot>();
        HTTPWrapMgr::Create();
    }

    int Queue(const std::string& url, std::optional<std::string> body = {}, HTTPWrapMgr::OnHTTPFunc onBegin = {}) {
        return HTTPWrapMgr::CreateHTTPRequest(
            url.starts_with('/') ? mServer.Url(url) : url, std::move(body), {}, std::move(onBegin),
            [this](const RequestPtr& request, const std::any&) { mOutcomes.push_back(OutcomeOf(*request)); });
    }

    template <class Condition>
    void RunUntil(Condition isDone) {
        // Gives up after 30 seconds without failing anything itself, which is why Outcomes checks
        // its flag afterwards.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        for (; !isDone() && std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(1ms)) RunFrames();
    }

    // Of everything that is queued so far.
    std::vector<std::string> Outcomes() {
        // A marker request goes in last. As the queue keeps its order, its callback means that
        // everything before it has ended or been dropped. It has a callback of its own and so adds
        // nothing to the outcomes.
        bool drained = false;
        HTTPWrapMgr::CreateHTTPRequest("", {}, {}, {}, [&](const RequestPtr&, const std::any&) { drained = true; });
        RunUntil([&] { return drained; });
        EXPECT_TRUE(drained);
        return std::exchange(mOutcomes, {});
    }

    LoopbackServer mServer;
    std::vector<std::string> mOutcomes;
};

TEST_F(HttpQueue, RequestsGoOutOneAtATimeInTheirOrder) {
    const std::string bytes = "a\0b=\xFF&é"s;
    Queue("/slow");
    Queue("/bytes", bytes);
    Queue("/slow");
    Queue("/empty", "");
    Queue("/goto?/there");
    Queue("/last");
    EXPECT_THAT(Outcomes(), testing::AllOf(testing::SizeIs(6), testing::Each("200, 0 resends")));
    // Six outcomes but seven requests: the redirect to /there is followed within the request that
    // met it.
    EXPECT_THAT(mServer.requests(), ElementsAre("GET /slow", "POST /bytes " + bytes, "GET /slow", "POST /empty",
                                                "GET /goto?/there", "GET /there", "GET /last"));
    EXPECT_FALSE(mServer.overlapped());
    EXPECT_EQ(HTTPWrapMgr::Get().spareCount(), 5U);
}

TEST_F(HttpQueue, OnlyTransportFailuresAreResentAndOnlyHttpIsSpoken) {
    const LoopbackServer closed(false);
    // The file exists, so an error shows that the file scheme is refused, directly or after a
    // redirect, and not that nothing was there to read.
    ReplaceFile(mDataDir / "secret", "secret");
    const std::string file = "file://" + (mDataDir / "secret").string();
    const std::pair<std::string, const char*> cases[] = {
        {"/status/404", "404, 0 resends"},    {closed.Url("/"), "error, 3 resends"},
        {file, "error, 3 resends"},           {"/goto?" + file, "error, 3 resends"},
        {"http://[ bad", "error, 3 resends"}, {"/cut\0off"s, "error, 3 resends"},
        {"/silent", "timed out, 0 resends"},
    };
    for (const auto& [url, outcome] : cases) {
        Queue(url);
        EXPECT_THAT(Outcomes(), ElementsAre(outcome)) << url;
    }
    const std::string redirect = "GET /goto?" + file;
    // The redirect arrives four times: once, and then three resends. The name with a zero byte in
    // it never arrives, so it fails before it is sent.
    EXPECT_THAT(mServer.requests(),
                ElementsAre("GET /status/404", redirect, redirect, redirect, redirect, "GET /silent"));
}

TEST_F(HttpQueue, AStoppedRequestIsDroppedUnlessItIsInFlight) {
    const int first = Queue("/status/201");
    const int second = Queue("/status/202");
    Queue("/status/203");
    RunFrames();
    // By now the first request is in flight and runs to its end; the second still waits and is
    // dropped; 99 belongs to no request and changes nothing.
    for (const int handle : {first, second, 99}) HTTPWrapMgr::StopHTTPRequest(handle);
    EXPECT_THAT(Outcomes(), ElementsAre("201, 0 resends", "203, 0 resends"));
}

TEST_F(HttpQueue, EmptyingItReportsNothingAndLaterRequestsAreServed) {
    const int inFlight = Queue("/silent");
    Queue("/never");
    // Waiting for the server's side makes sure that the request is in flight when the queue is
    // destroyed.
    RunUntil([&] { return !mServer.requests().empty(); });
    HTTPWrapMgr::StopHTTPRequest(inFlight);
    HTTPWrapMgr::Destroy();
    Queue("/status/201");
    EXPECT_THAT(Outcomes(), ElementsAre("201, 0 resends"));

    bool emptied = false;
    // This time the queue is destroyed from inside the begin callback of one of its own requests.
    // The marker in Outcomes must still be served afterwards.
    Queue("/silent", {}, [&](const RequestPtr&, const std::any&) {
        HTTPWrapMgr::Destroy();
        emptied = true;
    });
    RunUntil([&] { return emptied; });
    EXPECT_THAT(Outcomes(), IsEmpty());
}

}  // namespace
