#include <filesystem>

#include "foundation/config/asset_bundle_uri.h"
#include "foundation/config/settings.h"
#include "foundation/log/debug_util.h"
#include "foundation/services.h"
#include "foundation/text/strings.h"
#include "foundation/text/utf8.h"
#include "foundation/toolbox/byte_table.h"
#include "foundation/toolbox/ciphers.h"
#include "foundation/toolbox/compression.h"
#include "foundation/toolbox/gameware.h"
#include "platform/pack/files.h"

namespace {

constexpr const char* BILL_FOLDER = "bill/";
constexpr std::size_t BILL_FIELDS = 4;
constexpr std::size_t MOST_ACCOUNTS = 3;
// Beside a record that could not be read, followed by a number.
constexpr std::string_view UNREADABLE = ".unreadable-";

std::string FullPath(const std::string& file) {
    return qn_gameware::GetCachePath() + file;
}

// Order ids come from the host and from scripts, and must not lead out of the folder.
bool IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

// Empty for a text that is no purchase record.
std::string OrderIdOf(std::string_view record) {
    const auto fields = SplitText(record, " ", BILL_FIELDS);
    return fields.size() == BILL_FIELDS && IsPlainName(fields[1]) ? fields[1] : "";
}

std::vector<std::string> ListBills() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(FullPath(BILL_FOLDER))) {
        // Neither a record kept aside nor the unfinished write of one, which begins with a dot. Anything else in a
        // record's place, a folder too, is one that cannot be read.
        const std::string name = entry.path().filename();
        if (!name.starts_with('.') && name.find(UNREADABLE) == std::string::npos) names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

// A record that deciphers into a whole text of four fields; none for one that was cut short, overwritten or cannot
// be read at all.
std::optional<std::string> ReadableBill(const std::string& name) {
    std::string bytes;
    try {
        bytes = ReadStoredFile(FullPath(BILL_FOLDER + name));
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    if (!bytes.empty()) qn_gameware::Cipher(bytes, false);
    const bool whole = bytes.find('\0') == std::string::npos && Ostrel::UTF8::Checked(bytes).size() == bytes.size() &&
                       !OrderIdOf(bytes).empty();
    return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

// A record that was not read may still hold goods that are owed, so it is never deleted.
void KeepBillAside(const std::string& name) {
    try {
        const std::filesystem::path aside = ::KeepAside(FullPath(BILL_FOLDER + name));
        FWDebugUtil::LogError("the purchase record {0}{1} cannot be read; it is kept as {0}{2}", BILL_FOLDER, name,
                              aside.filename().string());
    } catch (const std::system_error& failure) {
        FWDebugUtil::LogError("the purchase record {0}{1} cannot be read, nor kept aside: {2}", BILL_FOLDER, name,
                              failure.code().message());
    }
}

void RestoreBill(const std::string& name) {
    FWDebugUtil::LogNote(name);
    const std::optional<std::string> record = ReadableBill(name);
    if (!record) return KeepBillAside(name);
    if (OrderIdOf(*record) != name) return qn_gameware::DeleteBill(name);
    EventBus::Raise("IAP_RST_RESTORE", {name, *record});
}

std::string_view WithoutLineEnd(std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(line.ends_with("\r\n") ? 2 : 1);
    return line;
}

}  // namespace

std::string qn_gameware::GetCachePath() {
    return Ostrel::AssetBundleUri::m_dir_root();
}

std::optional<std::string> qn_gameware::EnsureExistsPath(const std::string& path) {
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    if (failure) return {};
    return path;
}

void qn_gameware::EnsureUserPath() {
    Ostrel::AssetBundleUri::VerifyDir(FullPath("user"));
}

void qn_gameware::EnsureBillPath() {
    Ostrel::AssetBundleUri::VerifyDir(FullPath(BILL_FOLDER));
}

void qn_gameware::EnsureLangPath(const std::string& name) {
    Ostrel::AssetBundleUri::VerifyDir(FullPath(name));
}

bool qn_gameware::CacheFileIsExists(const std::string& file) {
    std::error_code unreachable;
    return std::filesystem::is_regular_file(FullPath(file), unreachable);
}

bool qn_gameware::CopyCacheFile(const std::string& from, const std::string& to) {
    try {
        WriteAllBytes(to, ReadStoredFile(FullPath(from)));
        return true;
    } catch (const std::system_error& failure) {
        FWDebugUtil::LogNote("Copy from:{0}, to:{1} FAIL! ,{2}", FullPath(from), FullPath(to), failure);
        return false;
    }
}

void qn_gameware::DeleteFile(const std::string& file) {
    std::filesystem::remove(FullPath(file));
}

void qn_gameware::WriteAllBytes(const std::string& file, std::string_view bytes) {
    ReplaceFile(FullPath(file), bytes);
}

void qn_gameware::WriteFile(const std::string& file, std::string_view text, bool compress, bool cipher) {
    std::string bytes = compress ? qn_zlib::Deflated(text) : std::string(text);
    if (compress && bytes.empty()) return;
    if (cipher) Cipher(bytes, true);
    WriteAllBytes(file, bytes);
}

std::string qn_gameware::ReadFile(const std::string& file, bool compress, bool cipher) {
    // Throws when it cannot tell, so that a file out of reach is not taken for a missing one.
    if (!std::filesystem::exists(FullPath(file))) return {};
    std::string bytes = ReadStoredFile(FullPath(file));
    if (cipher) Cipher(bytes, false);
    return BytesToStr(compress ? json_decompress(bytes).value_or("") : bytes);
}

void qn_gameware::Cipher(std::string& bytes, bool encrypt) {
    (encrypt ? qn_csm::encode2 : qn_csm::decode2)(bytes, Settings::Get().cipherKey);
}

void qn_gameware::WriteBill(const std::string& order, std::string_view text, bool compress, bool cipher) {
    if (!IsPlainName(order)) return;
    EnsureBillPath();
    WriteFile(BILL_FOLDER + order, text, compress, cipher);
}

std::string qn_gameware::ReadBill(const std::string& order, bool compress, bool cipher) {
    return IsPlainName(order) ? ReadFile(BILL_FOLDER + order, compress, cipher) : "";
}

void qn_gameware::DeleteBill(const std::string& order) {
    if (IsPlainName(order)) DeleteFile(BILL_FOLDER + order);
}

bool qn_gameware::IsBillStored(const std::string& order) {
    return IsPlainName(order) && CacheFileIsExists(BILL_FOLDER + order);
}

std::string qn_gameware::AddBill(std::string_view record) {
    std::string order = OrderIdOf(record);
    // It has been paid for, so the purchase goes on without its record.
    Guarded("storing a purchase", [&] { WriteBill(order, record, false, true); });
    return order;
}

void qn_gameware::CheckBill() {
    // Listed first, since the event's handlers delete records. A folder that cannot be made or listed keeps every
    // record for a later start.
    std::vector<std::string> names;
    try {
        EnsureBillPath();
        names = ListBills();
    } catch (const std::filesystem::filesystem_error& failure) {
        return FWDebugUtil::LogError("the purchase records in {0} cannot be read ({1}); they stay for a later start",
                                     FullPath(BILL_FOLDER), failure.code().message());
    }
    for (const std::string& name : names) {
        try {
            RestoreBill(name);
        } catch (const std::system_error& failure) {
            FWDebugUtil::Exception(failure);
        }
    }
}

void qn_gameware::ReadAcct() {
    m_acct.clear();
    const std::string text = ReadFile(ACCOUNT_FILE, false, true);
    std::size_t position = 0;
    while (const auto line = qn_table::readLine(text, position)) {
        position += line->size();
        auto pieces = SplitText(WithoutLineEnd(*line), m_tag);
        if (!pieces.front().empty()) m_acct.push_back(std::move(pieces));
    }
}

void qn_gameware::WriteAcct(std::string_view path, const std::string& acct, const std::string& pass) {
    if (path == GUEST_FILE) return WriteFile(GUEST_FILE, acct.empty() ? "" : acct + std::string(m_tag), false, true);
    if (path != ACCOUNT_FILE) return;

    auto accounts = m_acct;
    const auto former = std::ranges::find_if(accounts, [&](const auto& entry) { return entry.at(0) == acct; });
    if (former != accounts.end()) accounts.erase(former);
    accounts.insert(accounts.begin(), {acct, pass});
    accounts.resize(std::min(accounts.size(), MOST_ACCOUNTS));

    std::string text;
    for (const auto& entry : accounts) {
        if (!text.empty()) text += "\r\n";
        text += Format("{0}{1}{2}", entry.at(0), m_tag, entry.size() > 1 ? entry[1] : "");
    }
    WriteFile(ACCOUNT_FILE, text, false, true);
    m_acct = std::move(accounts);
}
