/*
 * Pins what the toolbox functions give back: digests, text lists, cipher forms, packet bytes,
 * local times, files, purchase records, accounts and the UDP ping. Tests of pure functions stand
 * alone, while those that touch the data folder, the clock or the network run in the fixture,
 * which also acts as the event bus. A purchase test writes records, provides the fixture as the
 * bus, runs the check, and then compares the events, the files left in the folder and the errors
 * taken from the log. The bus has to be provided before the check, or the events do not reach the
 * fixture.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>

#include <thread>

#include "foundation/services.h"
#include "foundation/toolbox/byte_table.h"
#include "foundation/toolbox/ciphers.h"
#include "foundation/toolbox/gameware.h"
#include "foundation/toolbox/socket.h"
#include "platform/pack/files.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using Tools = qn_gameware;

namespace {

struct Toolbox : EngineTest, EventBus {
    // Keeps the event's name and its second argument, joined by a colon. An event with fewer than
    // two arguments, or whose second is no string, throws here.
    void CallOnEvent(const std::string& name, const Arguments& arguments) override {
        mEvents.push_back(name + ":" + std::get<std::string>(arguments.at(1)));
    }
    std::vector<std::string> mEvents;
};

}  // namespace

TEST(Texts, DigestsAndEncodingsMatchKnownValues) {
    EXPECT_EQ(Tools::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Tools::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Tools::Md5Sum("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // Every byte is escaped, even a plain letter, and é counts as its two UTF-8 bytes.
    EXPECT_EQ(Tools::UrlEncode("A\né"), "%41%0a%c3%a9");
    EXPECT_EQ(Tools::StrCompress("hello"), "eJzLSM3JyQcABiwCFQ==");
    const std::string large(1 << 20, 'x');
    EXPECT_EQ(Tools::StrUncompress(Tools::StrCompress(large)), large);
    // The last text is the packed "hello" from above without its final four bytes, so a stream
    // that is cut short gives nothing rather than a part.
    for (const char* bad : {"", "====", "no base64!", "aGVsbG8=", "eJzLSM3JyQcA"})
        EXPECT_EQ(Tools::StrUncompress(bad), "");
}

TEST(Texts, ListsAndTablesKeepTheirGaps) {
    // The empty part between the two stars counts as 0, so the 3 keeps its position.
    EXPECT_THAT(Tools::load_int("1**3"), ElementsAre(1, 0, 3));
    EXPECT_THAT(Tools::load_float("(1.5)*2"), ElementsAre(1.5f, 2));
    EXPECT_THAT(Tools::load_string("a,b**c"), ElementsAre("a,b", "", "c"));
    EXPECT_THAT(Tools::load_string_dot("a,b**c"), ElementsAre("a", "b**c"));
    EXPECT_ANY_THROW(Tools::load_int_dot("1,x"));
    // The result is a list of columns. The first row sets the width to two, so "ignored" is
    // dropped. The blank line leaves a gap in the first column because 3 follows it, but the
    // second column simply ends after its last filled cell.
    const char* table = "a\tb\r\n1\t2\tignored\n\n3\t \n";
    EXPECT_THAT(qn_table::readFromBytes(table, true, false),
                ElementsAre(ElementsAre("a", "1", std::nullopt, "3"), ElementsAre("b", "2")));
    EXPECT_EQ(qn_table::readFromBytes(table, false, true).at(1).size(), 3);
}

TEST(Texts, NumbersAreCutTowardsZeroAndNamesAreAsciiOnly) {
    // Cutting differs from rounding down for negatives: -1.29 gives -1.2, not -1.3.
    EXPECT_EQ(Tools::FixVector3({1.29f, -1.29f, 0.04f}, 1), Vector3(1.2f, -1.2f, 0));
    // The lowest byte comes first: C0, A8, 01, C8 are 192, 168, 1, 200.
    EXPECT_EQ(Tools::IPToStr(0xC801A8C0), "192.168.1.200");
    EXPECT_TRUE(Tools::IsNumOrLetter("aZ09"));
    for (const char* bad : {"", "a b", "a_", "é"}) EXPECT_FALSE(Tools::IsNumOrLetter(bad)) << bad;
}

TEST(Ciphers, TheStoredFormsNeverChange) {
    std::string bytes = "bubble";
    qn_csm::encode2(bytes, "key");
    EXPECT_EQ(Tools::UrlEncode(bytes), "%1a%06%6c%d2%70%b4");
    EXPECT_EQ(Ostrel::Encrypt::DecryptString("\x04\x3F"), "A");
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Ostrel::Encrypt::DecryptString(Ostrel::Encrypt::EncryptString("é中z")), "é中z");
    // Strictly decoded, as every data file is: a byte that is no UTF-8 gives nothing, not a replacement character.
    std::vector<std::string> errors;
    const auto console = EngineLog::SetSink([&](LogLevel, std::string_view text) { errors.emplace_back(text); });
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xFF escape.
    EXPECT_EQ(Ostrel::Encrypt::DecryptString(Ostrel::Encrypt::EncryptString("a\xFF"
                                                                            "b")),
              "");
    // The sink holds a reference to the local list, so it must be replaced before the list goes
    // out of scope.
    EngineLog::SetSink(console);
    EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith("DecryptString Error")));
}

TEST(Icmp, APacketIsLaidOutLowByteFirstAndSummedWithCarries) {
    const Tools::IcmpPacket packet{.Type = 8, .CheckSum = 0x1234, .Identifier = 45, .SequenceNumber = 1, .Data = "abc"};
    std::string bytes;
    // Eight header bytes and two of the three data bytes make 10. Asking for 11 with the same two
    // data bytes does not add up and is refused below.
    EXPECT_EQ(Tools::Serialize(packet, bytes, 10, 2), 10);
    EXPECT_EQ(Tools::UrlEncode(bytes), "%08%00%34%12%2d%00%01%00%61%62");
    EXPECT_EQ(Tools::Serialize(packet, bytes, 11, 2), -1);
    // The example of RFC 1071.
    const std::uint16_t words[] = {0x0001, 0xF203, 0xF4F5, 0xF6F7};
    // The words add up to 0x2DDF0; adding the carry 2 to the low half gives 0xDDF2, whose
    // complement is 0x220D.
    EXPECT_EQ(Tools::checksum(words), 0x220D);
}

TEST_F(Toolbox, GameTimeFollowsTheLocalClock) {
    // POSIX turns the sign round: this zone is 5:30 ahead of UTC, hence 2:30 or 9000 seconds
    // behind GMT+8.
    setenv("TZ", "XXX-5:30", 1);
    EXPECT_EQ(Tools::GetCurTime(),
              std::chrono::floor<std::chrono::seconds>(Clock::Now()).time_since_epoch().count() - 9000);
    EXPECT_EQ(Tools::GetTimeZoneDiffFromGMT8(), -9000);
    // Hour 22 and minute -30 belong together: 21:30 local time, which is midnight in GMT+8.
    // Neither field is right without the other.
    EXPECT_EQ(Tools::GetDailyResetTick().hour, 22);
    EXPECT_EQ(Tools::GetDailyResetTick().minute, -30);
    EXPECT_EQ(Tools::HMS_TimeIntToStr(86400), "1970-01-02 05:30");
    EXPECT_EQ(Tools::TimeIntToStr(86400), "01-02 05:30");
    EXPECT_EQ(Tools::HM_TimeIntToStr(86400), "05:30");
    EXPECT_EQ(Tools::YMD_TimeIntToStr(86400), "1970-01-02");
}

TEST_F(Toolbox, FilesReadBackInEveryForm) {
    for (const int form : {0, 1, 2, 3}) {
        // Bit 1 of the form sets the first flag and bit 2 the second. The ten bytes hold a zero
        // after "café", and reading stops there in each form.
        Tools::WriteFile("note", std::string("café\0rest", 10), form & 1, form & 2);
        EXPECT_EQ(Tools::ReadFile("note", form & 1, form & 2), "café") << form;
    }
}

TEST_F(Toolbox, APurchaseSurvivesARestartAndOnlyInvalidRecordsAreDeleted) {
    EXPECT_EQ(Tools::AddBill("gems A1 sig the rest"), "A1");
    // A readable record under a name that is not its order id, which makes it invalid.
    Tools::CopyCacheFile("bill/A1", "bill/copy");
    // A link to itself exists but cannot be opened, so it counts as unreadable, not as invalid.
    std::filesystem::create_symlink("A0", mDataDir / "bill/A0");
    Restart();
    Service<EventBus>::Provide(this);
    Tools::CheckBill();
    EXPECT_THAT(mEvents, ElementsAre("IAP_RST_RESTORE:gems A1 sig the rest"));
    EXPECT_TRUE(Tools::CacheFileIsExists("bill/A1"));
    EXPECT_FALSE(Tools::CacheFileIsExists("bill/copy"));
    EXPECT_TRUE(std::filesystem::is_symlink(mDataDir / "bill/A0.unreadable-1")) << "the unreadable record stays";
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(Toolbox, ARecordThatCannotBeReadIsKeptAsideAndNamed) {
    EXPECT_EQ(Tools::AddBill("gems B1 sig the rest"), "B1");
    const std::string whole = ReadFile(mDataDir / "bill/B1");
    Tools::WriteAllBytes("bill/B2", whole.substr(0, whole.size() / 2));
    Tools::WriteAllBytes("bill/B3", std::string(whole.size(), 'x'));
    Tools::WriteAllBytes("bill/B4", "");
    // This name is taken beforehand, so B3 has to move on to the suffix 2 instead of overwriting
    // it.
    Tools::WriteAllBytes("bill/B3.unreadable-1", "kept earlier");
    Service<EventBus>::Provide(this);
    Tools::CheckBill();
    // The second run raises B1 again, since its record stays, but adds no errors: what was set
    // aside is not looked at again.
    Tools::CheckBill();
    EXPECT_THAT(mEvents, ElementsAre("IAP_RST_RESTORE:gems B1 sig the rest", "IAP_RST_RESTORE:gems B1 sig the rest"));
    EXPECT_EQ(ReadFile(mDataDir / "bill/B2.unreadable-1"), whole.substr(0, whole.size() / 2));
    EXPECT_EQ(ReadFile(mDataDir / "bill/B3.unreadable-1"), "kept earlier");
    EXPECT_EQ(ReadFile(mDataDir / "bill/B3.unreadable-2"), std::string(whole.size(), 'x'));
    EXPECT_TRUE(Tools::CacheFileIsExists("bill/B4.unreadable-1"));
    const auto errors = TakeErrors();
    // Asserted, since the next line reads an element that may not exist otherwise.
    ASSERT_EQ(errors.size(), 3);
    EXPECT_THAT(errors[1], testing::HasSubstr("bill/B3 cannot be read; it is kept as bill/B3.unreadable-2"));
}

// A data folder that cannot be written has no records either: that is one line, and nothing stops the start.
TEST_F(Toolbox, ARecordFolderThatCannotBeMadeCostsOneLine) {
    Tools::WriteAllBytes("bill", "a file where the folder goes");
    Service<EventBus>::Provide(this);
    EXPECT_NO_THROW(Tools::CheckBill());
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0], testing::HasSubstr("they stay for a later start"));
    EXPECT_TRUE(mEvents.empty());
}

TEST_F(Toolbox, AnOrderIdCannotLeaveTheFolder) {
    Tools::EnsureBillPath();
    Tools::WriteAllBytes("x", "kept");
    // The second word is the order id. These give a path, the parent folder, an empty id, a
    // backslash, and a text with three words where four are needed.
    for (const char* bad : {"a ../x c d", "a .. c d", "a  c d", "a b\\c c d", "a b c"})
        EXPECT_EQ(Tools::AddBill(bad), "");
    EXPECT_EQ(Tools::ReadBill("../x", false, false), "");
    Tools::DeleteBill("../x");
    EXPECT_EQ(ReadFile(mDataDir / "x"), "kept");
    EXPECT_TRUE(std::filesystem::is_empty(mDataDir / "bill"));
}

TEST_F(Toolbox, TheThreeNewestAccountsAreKept) {
    Tools::EnsureUserPath();
    // Each write puts its account first and the list holds three, so d, c, b remain. Writing c
    // again moves it to the front with its new password instead of adding a second entry.
    for (const char* name : {"a", "b", "c", "d"}) Tools::WriteAcct(Tools::ACCOUNT_FILE, name, "old");
    Tools::WriteAcct(Tools::ACCOUNT_FILE, "c", "new");
    Tools::ReadAcct();
    EXPECT_THAT(Tools::m_acct, ElementsAre(ElementsAre("c", "new"), ElementsAre("d", "old"), ElementsAre("b", "old")));
}

TEST_F(Toolbox, TheUdpPingNeedsAnAnswer) {
    const Socket server(AF_INET, SOCK_DGRAM);
    sockaddr_in address{};
    socklen_t size = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(server.descriptor(), raw, size) + getsockname(server.descriptor(), raw, &size), 0);
    const std::string host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    // Declared after the socket and the address, so it is joined before they are destroyed.
    const std::jthread answerOnce([&] {
        server.Wait(POLLIN, 10000);
        // Takes the datagram without its content; only the sender's address is wanted, for the
        // answer.
        recvfrom(server.descriptor(), nullptr, 0, 0, raw, &size);
        sendto(server.descriptor(), "ok", 2, 0, raw, size);
    });
    EXPECT_GE(Tools::MyPingByUDP(host, 10000), 0);
    // The thread has answered its one time, so the first host now stays silent. The others have a
    // malformed port and no port.
    for (const std::string& silent : {host, host + "x", std::string("127.0.0.1")})
        EXPECT_EQ(Tools::MyPingByUDP(silent, 20), -1);
}
