// The name qn_gameware is kept, so that the toolbox keeps one name wherever it is spoken of; no script sees it.
// The game-services toolbox: time, lists in texts, the device, the network, digests and the record files.
// Bytes travel in std::string. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/toolbox/ip_address.h"
#include "platform/engine/core/math.h"

class qn_gameware {
public:
    // Game time is whole seconds from 1970-01-01 08:00:00 on the device's local clock.

    // The zone's offset less 8 hours, in seconds, once GetTimeZoneDiffFromGMT8 has run.
    static inline int nLocalTimeDiff = 0;

    struct TimeOfDay {
        int hour;
        // A negative one counts back from the hour.
        int minute;
    };

    static int DateTimeToInt(std::chrono::local_seconds time);
    static int GetCurTime();
    static int GetTimeZoneDiffFromGMT8();
    // Midnight at UTC+8 on the local clock.
    static TimeOfDay GetDailyResetTick();
    static std::string TimeIntToStr(int time);
    static std::string HM_TimeIntToStr(int time);
    static std::string HMS_TimeIntToStr(int time);
    static std::string YMD_TimeIntToStr(int time);

    // Numbers and lists. Pieces are separated by "*", or by "," in the _dot forms. An empty text has none,
    // an empty piece is 0, and one that is no number throws FormatError.

    // Cuts to so many decimals.
    static float FixFloat(float value, int decimals);
    static Vector3 FixVector3(Vector3 value, int decimals);
    static std::string_view cast_0(std::string_view text) { return text.empty() ? "0" : text; }
    static std::vector<int> load_int(std::string_view text);
    static std::vector<int> load_int_dot(std::string_view text);
    static std::vector<std::string> load_string(std::string_view text);
    static std::vector<std::string> load_string_dot(std::string_view text);
    // A piece may stand in parentheses.
    static std::vector<float> load_float(std::string_view text);

    // Texts.

    static bool IsNumOrLetter(std::string_view text);
    static std::string Md5Sum(std::string_view text);
    // Encodes every byte, letters and digits too.
    static std::string UrlEncode(std::string_view text);
    // The bytes before the first zero.
    static std::string_view StrAdd0(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }
    // The same as text, with U+FFFD for what is malformed.
    static std::string BytesToStr(std::string_view bytes);
    // Base64 of a zlib stream, and back. Every failure gives the empty text.
    static std::string StrCompress(std::string_view text);
    static std::string StrUncompress(std::string_view base64);
    // Nothing for a damaged stream or an empty result.
    static std::optional<std::string> json_decompress(std::string_view compressed);

    // The device. Without a HostBridge its answers count as empty or 0.

    // The installed package file.
    static const std::string& dataPath();
    static bool isPC() { return false; }
    static int GetPhoneType() { return 20000; }
    static std::string GetDeviceID();
    static std::string DeviceIdForAdmob();
    static std::string DeviceIMEI();
    static std::string GetSystemLanguage();
    // The game's own code for the device's language.
    static std::string GetCurLang();
    static void SendMessage(std::string_view objectName, std::string_view method, const std::string& data = {});
    // "url ADDRESS", "qrl ADDRESS" (which then quits), "cmd OBJECT,METHOD[,DATA]" or "apicmd COMMAND[,PARAMETER]".
    static void doStrCmd(std::string_view command);

    // The network. These block, by real time; time-outs and results are milliseconds.

    struct IcmpPacket {
        std::uint8_t Type = 0;
        std::uint8_t SubCode = 0;
        std::uint16_t CheckSum = 0;
        std::uint16_t Identifier = 0;
        std::uint16_t SequenceNumber = 0;
        std::string Data;
    };

    // The least significant byte comes first.
    static std::string IPToStr(std::uint32_t ip);
    static std::uint16_t NToH(std::uint16_t port) { return static_cast<std::uint16_t>(port << 8 | port >> 8); }
    // The first IPv4 address, or the empty text. Throws for an unknown host.
    static std::string gethostip(const std::string& host);
    // One of the host's addresses at random, waiting at most four seconds.
    static std::optional<IpAddress> GetAddressFromHost(const std::string& host);
    static std::string GetIPFromHost(const std::string& host);
    // The time until "name:port" answers a datagram, or -1.
    static int MyPingByUDP(const std::string& host, int timeout);
    // ICMP echoes; negative without a reply. They throw where the system allows no such socket.
    static int Ping(const std::string& ip, int timeout);
    static int MyPing(const std::string& host, int timeout);
    // Writes the header and pingData bytes of the data. The length, or -1 when that is not packetSize.
    static int Serialize(const IcmpPacket& packet, std::string& buffer, int packetSize, int pingData);
    // RFC 1071.
    static std::uint16_t checksum(std::span<const std::uint16_t> words);

    // Files, named from the data folder. An error of the file system throws unless it says otherwise.

    static std::string GetCachePath();
    // Takes a full path. Nothing when the folder cannot be made.
    static std::optional<std::string> EnsureExistsPath(const std::string& path);
    static void EnsureUserPath();
    static void EnsureBillPath();
    static void EnsureLangPath(const std::string& name);
    static bool CacheFileIsExists(const std::string& file);
    // Logs a failure and gives false.
    static bool CopyCacheFile(const std::string& from, const std::string& to);
    static void DeleteFile(const std::string& file);
    static void WriteAllBytes(const std::string& file, std::string_view bytes);
    static void WriteFile(const std::string& file, std::string_view text, bool compress, bool cipher);
    // The empty text for a file that is missing or does not inflate.
    static std::string ReadFile(const std::string& file, bool compress, bool cipher);
    // In place, under the setting `cipherKey`.
    static void Cipher(std::string& bytes, bool encrypt);

    // Purchase records, one file an order. An order id that is no plain file name is refused: nothing is
    // written, read or deleted.

    static void WriteBill(const std::string& order, std::string_view text, bool compress, bool cipher);
    static std::string ReadBill(const std::string& order, bool compress, bool cipher);
    static void DeleteBill(const std::string& order);
    static bool IsBillStored(const std::string& order);
    // Stores a record of four fields and gives the second, its order id; otherwise the empty text.
    static std::string AddBill(std::string_view record);
    // Raises "IAP_RST_RESTORE" for every stored record, and deletes those that it has read and found invalid.
    static void CheckBill();

    // Account records.

    static constexpr const char* ACCOUNT_FILE = "user/acct.txt";
    static constexpr const char* GUEST_FILE = "user/guest.txt";
    static constexpr std::string_view m_tag = "##|fs_wk|##";
    // Newest first; each entry is the name, the password and whatever else its line held.
    static inline std::vector<std::vector<std::string>> m_acct;

    static void ReadAcct();
    // The path is one of the two files above, whose folder must exist.
    static void WriteAcct(std::string_view path, const std::string& acct, const std::string& pass);
};
