/*
 * Checks the link to the diagnostics server from framing up to the client that logs over it. The
 * fixture plays the server: it listens on a loopback address, lets frames run until the client
 * connects, accepts, and then reads raw frames from the peer socket. A frame is an 8-byte header,
 * whose first four bytes give the text's length, and then the content. Log lines take this path
 * only while the console is off, so the fixture turns it off, and tests of console output turn it
 * on again. Receiving goes on in the background, while received lines are consumed by frames.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "foundation/diagnostics/tcp_client.h"
#include "foundation/diagnostics/tcp_stream.h"
#include "foundation/log/tiny_perf.h"
#include "foundation/services.h"
#include "support/engine_test.h"
#include "support/kept_value.h"

using namespace GM_TOOL;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Whether the other end of a connection is a socket of this process.
bool IsOneOfOurs(int connection) {
    // The peer's address is compared with the local address of each descriptor in this process; a
    // match means both ends are here.
    sockaddr_in caller{};
    socklen_t size = sizeof caller;
    if (getpeername(connection, reinterpret_cast<sockaddr*>(&caller), &size) != 0) return false;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        sockaddr_in own{};
        // getsockname overwrites the size, so it is set anew for each descriptor. Descriptors that
        // are not sockets make the call fail and are passed over.
        size = sizeof own;
        const int descriptor = std::stoi(entry.path().filename());
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&own), &size) == 0 && own.sin_family == AF_INET &&
            own.sin_port == caller.sin_port && own.sin_addr.s_addr == caller.sin_addr.s_addr &&
            descriptor != connection)
            return true;
    }
    return false;
}

// The port is fixed, so each test process listens on a loopback address of its own.
struct Diagnostics : EngineTest {
    Diagnostics() { TcpClient::SaveIP(mAddress); }
    // Lines go to the server only while the console is off.
    KeptValue<std::atomic<bool>> mLogOnConsole{FWDebugUtil::EnableLog, false};
    // Where a test accepted nothing this is close(-1), which fails with EBADF.
    ~Diagnostics() override { close(mPeer); }

    static bool Listen(const Socket& listener, const std::string& host) {
        const sockaddr_in address{AF_INET, htons(TcpClient::port), {inet_addr(host.c_str())}, {}};
        const int on = 1;
        // Lets a run bind the port while connections of an earlier one linger in TIME_WAIT.
        setsockopt(listener.descriptor(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        return bind(listener.descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
               listen(listener.descriptor(), 1) == 0;
    }
    void Listen() { ASSERT_TRUE(Listen(mListener, mAddress)); }
    bool RunUntilConnected(bool wanted) {
        // Each turn runs a frame and then sleeps a millisecond, so the wait gives up after about 5
        // seconds or more.
        for (int i = 0; i < 5000 && TcpClient::Connected() != wanted; ++i, usleep(1000)) RunFrames();
        return TcpClient::Connected() == wanted;
    }
    // A failed assertion only leaves this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    void Connect() {
        Listen();
        TcpClient::Load(mRoot->gameObject());
        ASSERT_TRUE(RunUntilConnected(true) && mListener.Wait(POLLIN, 5000));
        mPeer = accept(mListener.descriptor(), nullptr, nullptr);
        // With a limit of 10 seconds, a frame that never comes fails the test instead of hanging
        // it.
        const timeval limit{10, 0};
        setsockopt(mPeer, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        setsockopt(mPeer, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    }
    std::string Read(std::size_t count) const {
        std::string bytes(count, '\0');
        // MSG_WAITALL returns fewer bytes only at a timeout, an error or a closed connection, and
        // each of these counts as a missing frame.
        if (recv(mPeer, bytes.data(), count, MSG_WAITALL) != std::ssize(bytes)) throw std::runtime_error("no frame");
        return bytes;
    }
    std::string ReadFrame() const {
        std::uint32_t length = 0;
        Read(8).copy(reinterpret_cast<char*>(&length), sizeof length);
        return Read(length);
    }

    Ref<AppRoot> mRoot = GameObject::Create("Root")->AddComponent<AppRoot>();
    // The process id is spread over the last three parts: 70000 gives 127.2.17.112. The added 1
    // keeps the address out of 127.0, where another test listens on 127.0.0.1.
    std::string mAddress = Format("127.{0}.{1}.{2}", 1 + (getpid() >> 16), getpid() >> 8 & 0xFF, getpid() & 0xFF);
    Socket mListener{AF_INET, SOCK_STREAM};
    int mPeer = -1;
};

}  // namespace

TEST(Frames, AreReassembledWhereverTheyAreSplit) {
    // With the 8 header bytes and 2 bytes of data, the middle two frames are 4000 and 4001 bytes
    // long, just at and just over one full receive.
    const std::deque<TcpMessage> sent = {
        {"a", ""}, {std::string(3990, 'b'), "12"}, {std::string(3991, 'c'), "12"}, {"d", "\0"s}};
    std::string wire;
    for (const auto& message : sent) wire += MakeSendData(message.text, message.data);
    for (const std::size_t step : {1u, 3u, 13u, 4000u}) {
        FrameReader reader;
        std::deque<TcpMessage> received;
        for (std::size_t at = 0, count = 0; at < wire.size(); at += count) {
            // The reader may offer less room than the step, so the loop moves on by what was
            // really copied.
            count = wire.copy(reader.Room().data(), std::min(step, reader.Room().size()), at);
            ASSERT_TRUE(reader.Commit(count, received));
        }
        EXPECT_EQ(received, sent) << step;
    }
}

TEST(Frames, BadLengthsAreRefusedBeforeAnyRoomIsMade) {
    // In turn: both lengths zero, a first length of 0x200001, which is one more than 2 MiB, and a
    // second length with every bit set.
    for (const auto& header : {"\0\0\0\0\0\0\0\0"s, "\1\0\x20\0\0\0\0\0"s, "\1\0\0\0\xFF\xFF\xFF\xFF"s}) {
        FrameReader reader;
        std::deque<TcpMessage> received;
        EXPECT_FALSE(reader.Commit(header.copy(reader.Room().data(), 8), received));
        EXPECT_LT(reader.Room().size(), 4000);
    }
    EXPECT_NO_THROW(MakeSendData(std::string(699049, 'x')));
    EXPECT_THROW(MakeSendData(std::string(699050, 'x')), std::length_error);
}

TEST_F(Diagnostics, TheServerIsGreetedAndGetsEachLineOnce) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    // 0x41 is 65, the length of the text, and with the 8 header bytes that makes 73.
    EXPECT_EQ(Read(73), "\x41\0\0\0\0\0\0\0"s + R"({"event":"log","type":"Warning","text":"RADeri client connected"})");
    EXPECT_THAT(ReadFrame(), testing::StartsWith(R"({"event":"SystemInfo","Kestrix.SystemInfo.deviceModel":)"));
    FWDebugUtil::LogError("{raw}");
    EngineLog::Warning("engine");
    // The format names item 1 but only item 0 is given, so formatting throws and the guard logs
    // the failure. The text "{raw}" above comes without arguments and is sent as it stands.
    Guarded("hook", [] { FWDebugUtil::Log("{1}", 0); });
    EXPECT_EQ(ReadFrame(), R"({"event":"log","type":"Error","text":"{raw}"})");
    EXPECT_EQ(ReadFrame(), R"({"event":"log","type":"VerboseWarning","text":"engine"})");
    EXPECT_THAT(ReadFrame(), HasSubstr(R"("VerboseError","text":"<UncaughtException>: )"));
    EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(Diagnostics, LinesOfSeveralThreadsArriveWholeAtASlowServer) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    const std::string line(500000, 'x');
    const auto log = [&] {
        for (int i = 0; i < 8; ++i) FWDebugUtil::Log(line);
    };
    std::thread other(log);
    log();
    other.join();
    // The greeting and the system information come first. Nothing was read until both threads had
    // finished, so about 8 MB had to wait on the sending side.
    ReadFrame();
    ReadFrame();
    // Both threads send the same line, so their order does not matter, but mixed bytes would spoil
    // a frame. Comparing inside ASSERT_TRUE keeps half a megabyte of text out of a failure
    // message.
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(ReadFrame() == R"({"event":"log","type":"Note","text":")" + line + "\"}");
}

TEST_F(Diagnostics, APeerThatNeverReadsHoldsNoMoreThanTheCapAndLosesOnlyWholeFrames) {
    Listen();
    auto socket = std::make_unique<Socket>(AF_INET, SOCK_STREAM);
    socket->Connect(*IpAddress::TryParse(mAddress), TcpClient::port);
    ASSERT_TRUE(socket->Wait(POLLOUT, 5000) && mListener.Wait(POLLIN, 5000));
    mPeer = accept(mListener.descriptor(), nullptr, nullptr);
    const timeval limit{10, 0};
    setsockopt(mPeer, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    TcpStream stream(std::move(socket));

    std::vector<std::string> warnings;
    FWDebugUtil::SetQuietObserver([&](LOG_TYPE, std::string_view text) { warnings.emplace_back(text); });
    const std::string line(500000, 'x');
    constexpr int SENT = 200;
    // This offers 100 MB to a peer that reads nothing. What exceeds the cap is dropped, with one
    // warning for the whole run of drops.
    for (int i = 0; i < SENT; ++i) stream.SendText(line);
    EXPECT_LE(stream.Unsent(), TcpStream::MOST_UNSENT);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("lines are dropped")));

    int received = 0;
    // Draining the queue first makes room, so that "after" is not dropped itself. It then marks
    // the end of the lines still in the system's socket buffers, which the next loop counts.
    for (; stream.Unsent() > 0; ++received) ASSERT_EQ(ReadFrame(), line);
    stream.SendText("after");
    for (std::string frame = ReadFrame(); frame != "after"; frame = ReadFrame(), ++received) ASSERT_EQ(frame, line);
    EXPECT_GT(received, 0);
    EXPECT_LT(received, SENT);
    // The observer refers to a local list, so it is removed before that list goes out of scope.
    FWDebugUtil::SetQuietObserver({});
    EXPECT_EQ(warnings.size(), 1);
}

TEST_F(Diagnostics, AnOversizedFrameClosesTheStream) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    // Both lengths are 0x7FFFFFFF, the largest a signed 32-bit number holds.
    ASSERT_EQ(send(mPeer, "\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F", 8, 0), 8);
    EXPECT_TRUE(RunUntilConnected(false));
    FWDebugUtil::Log("lost");
}

TEST_F(Diagnostics, OnlyAReconnectKeepsTrying) {
    TcpClient::Load(mRoot->gameObject());
    const auto first = TcpClient::instance();
    RunSeconds(11);
    // The same instance after 11 seconds shows that a plain load does not replace the client to
    // try again.
    EXPECT_EQ(TcpClient::instance(), first);
    TcpClient::ReconnectServer(mAddress);
    RunSeconds(11);
    // Listening starts only 11 seconds after the reconnect, so a connection now proves that the
    // attempts went on.
    Listen();
    EXPECT_TRUE(RunUntilConnected(true));
}

TEST_F(Diagnostics, TheAddressIsKeptAndAnEmptyOneMeansNone) {
    Restart();
    EXPECT_EQ(TcpClient::LoadConfigIP(), mAddress);
    TcpClient::SaveIP("");
    EXPECT_EQ(TcpClient::LoadConfigIP(), "");
}

// Any local user may listen on the loopback port, so with no server configured the device's id and its log go nowhere.
// Other programs on the machine may still call; only a call from this one counts.
TEST_F(Diagnostics, WithNoServerConfiguredNothingConnects) {
    // Removes the address that the fixture saved. This is not the same as saving an empty one.
    TcpClient::SaveIP(std::nullopt);
    const Socket listener{AF_INET, SOCK_STREAM};
    if (!Listen(listener, "127.0.0.1")) GTEST_SKIP() << "the port is taken on 127.0.0.1";
    TcpClient::Load(mRoot->gameObject());
    RunFrames(3);
    EXPECT_FALSE(TcpClient::instance()->IsConnecting() || TcpClient::Connected());
    // Ends once half a second passes without a caller, or after 50 callers if other programs keep
    // coming.
    for (int call = 0; call < 50 && listener.Wait(POLLIN, 500); ++call) {
        const int caller = accept(listener.descriptor(), nullptr, nullptr);
        EXPECT_FALSE(IsOneOfOurs(caller));
        close(caller);
    }
}

// A server that sends small frames without end gets a share of each frame and a bounded queue, and stays connected.
TEST_F(Diagnostics, AFloodingServerIsReadOnlyAsFastAsFramesTakeItsLines) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    // This is 9 bytes on the wire, so a burst is 7282 frames, or 65538 bytes.
    const std::string tiny = MakeSendData("x");
    const std::size_t tinyHeld = HeldSize({"x", ""});
    std::string burst;
    while (burst.size() < 65536) burst += tiny;
    constexpr int BURSTS = 32;
    std::atomic<int> sent = 0;
    std::thread server([&] {
        while (sent < BURSTS && send(mPeer, burst.data(), burst.size(), MSG_NOSIGNAL) == std::ssize(burst)) ++sent;
    });
    const auto unread = [] { return TcpClient::instance()->Unread(); };
    // No frame runs here, so nothing is taken and the queue fills up to its cap.
    for (int i = 0; i < 5000 && unread() < TcpStream::MOST_UNREAD; ++i) usleep(1000);

    // One receive of the stream's 4000 bytes may pass the cap. All that is sent takes about 240 frames, or more where
    // the receiving thread is slow: the frames go on until the server is done and nothing has come for a while.
    const std::size_t mostHeld = TcpStream::MOST_UNREAD + 4000 / tiny.size() * tinyHeld;
    int quiet = 0;
    for (int frame = 0; frame < 100'000 && quiet < 20; ++frame) {
        const std::size_t before = unread();
        RunFrames();
        const std::size_t after = unread();
        ASSERT_LE(after, mostHeld) << frame;
        // The receiving thread may add lines during the frame and leave more than before. Taking
        // the smaller value keeps the unsigned difference from wrapping. The frame's share may be
        // passed by one line.
        ASSERT_LE(before - std::min(before, after), TcpClient::MOST_TAKEN_PER_FRAME + tinyHeld) << frame;
        // Needs 20 frames in a row with everything sent and nothing queued; one late line starts
        // the count again.
        quiet = sent == BURSTS && after == 0 ? quiet + 1 : 0;
        if (after == 0) usleep(1000);
    }
    server.join();
    EXPECT_EQ(sent, BURSTS);
    EXPECT_EQ(unread(), 0);
    EXPECT_TRUE(TcpClient::Connected());

    // A stream that has stopped reading still closes at once.
    sent = 0;
    // This sender stops only when a send fails. Shutting down the peer wakes it if it is blocked,
    // so the join below can return.
    std::thread again([&] {
        while (send(mPeer, burst.data(), burst.size(), MSG_NOSIGNAL) == std::ssize(burst)) ++sent;
    });
    for (int i = 0; i < 5000 && unread() < TcpStream::MOST_UNREAD; ++i) usleep(1000);
    TcpClient::DisconnectServer();
    shutdown(mPeer, SHUT_RDWR);
    again.join();
}

TEST_F(Diagnostics, ATimingScopeLogsOnceAndOnlyWhenEnabled) {
    FWDebugUtil::EnableLog = true;
    // A temporary is destroyed right after its Dispose, so a destructor that logged again would
    // add a second line.
    Ostrel::TinyPerf("off", false).Dispose();
    Ostrel::TinyPerf("{on}").Dispose();
    EXPECT_THAT(TakeLog(), ElementsAre(testing::StartsWith("Perf [{on}] : ")));
    // Each unit is cut to whole numbers: 1.5 ms shows as 1ms beside 1500us.
    EXPECT_EQ(Ostrel::TinyPerf::Describe("LoadAll", 1'500'000), "Perf [LoadAll] : 1ms(1500us,1500000ns)");
}

TEST_F(Diagnostics, TheObserverSeesWhatTheConsoleDoesNot) {
    std::vector<std::string> quiet;
    FWDebugUtil::SetQuietObserver([&](LOG_TYPE, std::string_view text) { quiet.emplace_back(text); });
    FWDebugUtil::LogWarning("quiet {0}", 1);
    FWDebugUtil::Exception(std::runtime_error("failure"), "title");
    FWDebugUtil::EnableLog = true;
    FWDebugUtil::Log("loud");
    FWDebugUtil::SetQuietObserver({});
    // The exception went to the console although it was off, so the observer did not get it; nor
    // did it get the line logged with the console on.
    EXPECT_THAT(quiet, ElementsAre("quiet 1"));
    EXPECT_THAT(TakeLog(), ElementsAre("title\nfailure", "loud"));
    TakeErrors();
}
