/*
 * Sends requests from Lua to a server on the loopback interface and checks what the scripts can
 * read of the outcome. The fixture has the game at its first screen before a test begins, and
 * Request then runs frames until the finish function has stored its values in a Lua global. The
 * request itself stays in the global kept, so that a later chunk can go on using it.
 */
#include <gmock/gmock.h>

#include "launcher/game_test.h"
#include "support/loopback_server.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HttpScript : public GameTest {
protected:
    HttpScript() { Launch().RunToFirstScreen(); }

    // What the finish function's expressions over `r`, the request, come to.
    std::string Request(const std::string& url, const std::string& body, const std::string& expressions,
                        const std::string& onBegin = "nil") {
        // The body, the begin function and the expressions are pasted in as Lua source, so a text
        // brings its own quotes. Clearing seen first keeps the loop from ending on an earlier
        // request's values.
        RunLua("seen = nil Quorril.NetWWWRequest('" + url + "', " + body + ", " + onBegin +
               ", function(r) kept = r seen = {" + expressions + "} end)");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (RunLua("return seen") == "nil" && std::chrono::steady_clock::now() < deadline) mGame->RunFrame();
        // An expression may be nil, so the end is found by table.maxn: {nil, ''} gives "nil, ".
        // After a timeout seen is still nil, and unpack fails instead of the test hanging.
        return RunLua("return unpack(seen, 1, table.maxn(seen))");
    }

    LoopbackServer mServer;
};

TEST_F(HttpScript, TheFinishFunctionReadsTheOutcome) {
    // The é takes two bytes in UTF-8, hence a length of 3, and 110 is the n.
    EXPECT_EQ(Request(mServer.host() + "/echo", "'né'", "r.error, r.dataAsText, r.bytes.Length, r.bytes[0]"),
              "nil, né, 3, 110");
    EXPECT_EQ(Request(mServer.Url("/status/404"), "''", "r.error, r.dataAsText"), "404, status 404");
    EXPECT_EQ(Request(mServer.Url("/status/304"), "nil", "r.error, r.dataAsText"), "nil, ");
    // Only a body with something in it makes a POST; an empty text and nil both send a GET.
    EXPECT_THAT(mServer.requests(), ElementsAre("POST /echo né", "GET /status/404", "GET /status/304"));

    const LoopbackServer closed(false);
    EXPECT_THAT(Request(closed.host(), "nil", "r.error, select(2, pcall(function() return r.bytes end))"),
                testing::AllOf(HasSubstr("connect"), HasSubstr(", [SafeCall] : exception \n")));
}

TEST_F(HttpScript, ARequestMayBeDisposedKeptOrFailInItsCallbacks) {
    // Neither the disposal nor the error in the begin function may keep the finish function from
    // running.
    EXPECT_EQ(Request(mServer.Url("/silent"), "nil", "r.error", "function(r) r:Dispose() error('broken') end"),
              "No Exception");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(testing::StartsWith("[PCall error]"), HasSubstr("broken"))));

    EXPECT_EQ(Request(mServer.Url("/"), "'text'", "r.dataAsText, r:Dispose()"), "text");
    // A second Dispose is allowed and the error can still be read, but the text is gone.
    EXPECT_EQ(RunLua("kept:Dispose() return kept.error, (pcall(function() return kept.dataAsText end))"),
              "No Exception, false");
    EXPECT_EQ(RunLua("Quorril.NetWWWRequest('a', nil)"), "error: Converter : bad function");
    EXPECT_EQ(RunLua("return Quorril.NetWWWRequest('" + mServer.Url("/silent") + "', nil, nil, error)"), "2");
    // The game ends with that one in flight.
    mGame->RunFrame();
    mGame->RunFrame();
}

}  // namespace
