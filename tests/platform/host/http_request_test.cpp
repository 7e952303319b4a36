/*
 * Sends requests to a server on the same machine and checks when an HTTPRequest reports back and
 * when it must stay silent. A test sends, runs frames through RunUntil or RunFrames, and then
 * looks at what onFinished left in its local variables. Those locals are captured by reference, so
 * they have to outlive the last frame in which an answer could come.
 */
#include <gmock/gmock.h>

#include "platform/host/http_request.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

using namespace std::chrono_literals;
using State = HTTPRequest::State;

class HttpClient : public EngineTest {
protected:
    // Runs frames until the condition holds, for at most a while.
    template <class Condition>
    bool RunUntil(Condition isDone) {
        // The time is looked at only after the condition has failed, so a condition that already
        // holds returns true without running a frame.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        for (; !isDone(); std::this_thread::sleep_for(1ms)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            RunFrames();
        }
        return true;
    }

    LoopbackServer mServer;
};

TEST_F(HttpClient, TheAnswerComesInALaterFrameAndMaySendAgain) {
    const auto request = std::make_shared<HTTPRequest>(mServer.Url("/status/201"), "body");
    std::vector<int> answers;
    request->onFinished = [&answers](HTTPRequest& answered) {
        answers.push_back(answered.response()->statusCode);
        // Without the size check every answer would send again and the exchange would never end.
        if (answers.size() == 1) answered.Send();
    };
    request->Send();
    EXPECT_EQ(request->state(), State::Processing);
    EXPECT_THAT(answers, testing::IsEmpty());

    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(request->state(), State::Finished);
    EXPECT_EQ(request->response()->body, "status 201");
    EXPECT_THAT(mServer.requests(), testing::ElementsAre("POST /status/201 body", "POST /status/201 body"));
}

// The server answers 50 ms after the request arrives, which is long after it is aborted.
TEST_F(HttpClient, AnAbortedTransferEndsWithoutAnAnswer) {
    const std::pair<const char*, void (*)(std::shared_ptr<HTTPRequest>&)> cases[] = {
        {"disposed", [](std::shared_ptr<HTTPRequest>& request) { request->Dispose(); }},
        {"dropped", [](std::shared_ptr<HTTPRequest>& request) { request.reset(); }},
    };
    for (const auto& [name, abort] : cases) {
        auto request = std::make_shared<HTTPRequest>(mServer.Url("/slow"));
        bool answered = false;
        request->onFinished = [&answered](HTTPRequest&) { answered = true; };
        // The server's list grows over both cases, so the second has to wait for one more entry
        // than it finds, not for the first.
        const std::size_t before = mServer.requests().size();
        request->Send();
        ASSERT_TRUE(RunUntil([&] { return mServer.requests().size() > before; })) << name;
        abort(request);
        std::this_thread::sleep_for(100ms);
        RunFrames(3);
        EXPECT_FALSE(answered) << name;
        // Dropping the request leaves no object to ask for its state, so there the silent callback
        // is the whole check.
        if (!request) continue;
        EXPECT_EQ(request->state(), State::Aborted) << name;
        EXPECT_FALSE(request->response()) << name;
    }
}

}  // namespace
