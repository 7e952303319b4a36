#include "foundation/diagnostics/tcp_client.h"

#include <poll.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "foundation/config/asset_bundle_uri.h"
#include "foundation/config/settings.h"
#include "foundation/coroutine_tool.h"
#include "foundation/diagnostics/tcp_stream.h"
#include "foundation/gc_optimize.h"
#include "foundation/log/debug_util.h"
#include "foundation/log/log_tool.h"
#include "foundation/services.h"
#include "foundation/text/utf8.h"
#include "platform/engine/system/application.h"
#include "platform/engine/system/json_read.h"
#include "platform/engine/system/load_failure.h"
#include "platform/pack/files.h"

REGISTER_TYPE(GM_TOOL::TcpClient, Component, "GM_TOOL.TcpClient") {}

namespace GM_TOOL {
namespace {

using Config = std::map<std::string, std::string>;

// The diagnostics configuration in the data folder. Developers' machines and their tools keep it by this name.
constexpr const char* CONFIG_FILE = "gh/RADeri.json";
constexpr const char* SERVER_KEY = "server_ip";
constexpr const char* CONNECT_ERROR = "RADeri OnConnect error : {0}";
// The first line of every connection. Diagnostics servers wait for it as it stands.
constexpr const char* GREETING = "RADeri client connected";

std::optional<Config> GMConfigData;

// Other threads log too and may not touch a component, so they find the stream here.
std::mutex gLogStreamLock;
std::weak_ptr<TcpStream> gLogStream;

std::shared_ptr<TcpStream> LogStream() {
    const std::scoped_lock lock(gLogStreamLock);
    return gLogStream.lock();
}

void SetLogStream(const std::shared_ptr<TcpStream>& stream) {
    const std::scoped_lock lock(gLogStreamLock);
    gLogStream = stream;
}

std::string Compact(const nlohmann::ordered_json& object) {
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ConfigFile() {
    return Ostrel::AssetBundleUri::m_dir_root() + CONFIG_FILE;
}

// What cannot be read is moved aside, as the other settings are, so that the next save does not overwrite it.
Config ReadConfig() {
    const std::string file = ConfigFile();
    if (std::error_code unreachable; !std::filesystem::exists(file, unreachable)) return {};
    try {
        return ReadJson(ReadStoredFile(file)).get<Config>();
    } catch (const std::exception& failure) {
        std::string aside;
        try {
            aside = "it is kept as " + KeepAside(file).filename().string();
        } catch (const std::system_error& stuck) {
            aside = "it cannot be kept aside: " + stuck.code().message();
        }
        FWDebugUtil::LogError("the diagnostics configuration {0} cannot be read ({1}); {2}", file,
                              LoadFailureReason(failure), aside);
        return {};
    }
}

Config& MakeConfig() {
    if (!GMConfigData) {
        Engine::Get().AtShutdown([] { GMConfigData.reset(); });
        GMConfigData = ReadConfig();
    }
    return *GMConfigData;
}

}  // namespace

TcpClient::TcpClient() = default;
TcpClient::~TcpClient() = default;

// A player's machine has no server of ours, and anyone may listen on a loopback port, so there is no address
// built in.
void TcpClient::Load(Ref<GameObject> object) {
    if (sInstance) return;
    const Ref<TcpClient> client = CreateTcpClient(object, LoadConfigIP(), true);
    if (!client->mServerIP.empty()) client->ConnectServer();
}

void TcpClient::ReconnectServer(const std::string& address) {
    if (sInstance) return sInstance->Reconnect(address);
    CreateTcpClient(AppRoot::rootObject(), address, false)->ConnectServer();
}

void TcpClient::DisconnectServer() {
    if (!sInstance) return;
    sInstance->CloseConnection();
    Destroy(std::exchange(sInstance, nullptr));
}

bool TcpClient::Connected() {
    return sInstance && sInstance->TcpConnected();
}

void TcpClient::fprintf(LOG_TYPE type, std::string_view msg, std::span<const FormatArg> args) {
    if (!args.empty()) return fprintf(type, FormatList(msg, args));
    if (const auto stream = LogStream()) {
        stream->SendText(Compact({{"event", "log"}, {"type", LogTypeName(type)}, {"text", msg}}));
    }
}

std::optional<std::string> TcpClient::LoadConfig(const std::string& key) {
    std::string value = GCOptimize::X_TryGetValue(MakeConfig(), key);
    if (value.empty()) return {};
    return value;
}

void TcpClient::SaveConfig(const std::string& key, const std::optional<std::string>& value) {
    Config& config = MakeConfig();
    Ostrel::AssetBundleUri::VerifyFileDir(ConfigFile());
    if (value) {
        config[key] = *value;
    } else {
        config.erase(key);
    }
    Ostrel::UTF8::SaveText(ConfigFile(), Compact(config));
}

std::optional<std::string> TcpClient::LoadIP() {
    return LoadConfig(SERVER_KEY);
}

void TcpClient::SaveIP(const std::optional<std::string>& address) {
    SaveConfig(SERVER_KEY, address);
}

std::string TcpClient::LoadConfigIP() {
    return LoadIP().value_or(Settings::Get().diagnosticsAddress);
}

bool TcpClient::TcpConnected() const {
    return m_tcpstream && m_tcpstream->Connected();
}

std::size_t TcpClient::Unread() const {
    return m_tcpstream ? m_tcpstream->Unread() : 0;
}

Ref<TcpClient> TcpClient::CreateTcpClient(Ref<GameObject> object, const std::string& address, bool first) {
    sInstance = object->AddComponent<TcpClient>();
    sInstance->mServerIP = address;
    sInstance->m_ByConnectFirst = first;
    return sInstance;
}

void TcpClient::Update() {
    if (sInstance == this) Tick();
}

void TcpClient::ConnectServer() {
    try {
        const auto address = IpAddress::TryParse(mServerIP);
        if (!address) throw std::invalid_argument("not an IP address: " + mServerIP);
        m_connection = std::make_unique<Socket>(AF_INET, SOCK_STREAM);
        m_connection->Connect(*address, port);
    } catch (const std::exception& failure) {
        OnConnectFailed(failure);
    }
}

Routine TcpClient::waitForConnect() {
    co_await CoroutineTool::waitForSeconds_5;
    if (sInstance == this) ConnectServer();
}

void TcpClient::Tick() {
    if (m_connection && m_connection->Wait(POLLOUT, 0)) OnConnect();
    // The server has nothing to say that the game would act on, and one that says much gets a share of each
    // frame, never the whole.
    for (std::size_t taken = 0; m_tcpstream && taken < MOST_TAKEN_PER_FRAME;) {
        const auto message = m_tcpstream->Peek();
        if (!message) break;
        taken += HeldSize(*message);
    }
}

void TcpClient::OnConnect() {
    try {
        m_connection->ThrowIfFailed();
        m_tcpstream = std::make_shared<TcpStream>(std::move(m_connection));
    } catch (const std::exception& failure) {
        return OnConnectFailed(failure);
    }
    SetLogStream(m_tcpstream);
    try {
        fprintf(LOG_TYPE::Warning, GREETING);
        LogTool::RegisterVerboseLogs();
        SendSystemInfo();
    } catch (const std::exception& failure) {
        FWDebugUtil::TryLog(LOG_TYPE::Error, CONNECT_ERROR, failure);
    }
}

void TcpClient::OnConnectFailed(const std::exception& failure) {
    CloseConnection();
    if (m_ByConnectFirst) return;
    // Not through the facade: a server that is down is no error of the game's, and this repeats.
    if (FWDebugUtil::EnableLog) EngineLog::Warning(Format(CONNECT_ERROR, failure));
    DoReconnect(mServerIP);
}

void TcpClient::SendSystemInfo() {
    const SystemInfo& device = SystemInfo::Get();
    // The engine draws through whatever renderer there is, and knows only its name.
    const std::pair<const char*, std::string> facts[] = {{"deviceModel", device.deviceModel},
                                                         {"deviceName", device.deviceName},
                                                         {"deviceType", "Desktop"},
                                                         {"deviceUniqueIdentifier", device.deviceUniqueIdentifier},
                                                         {"graphicsDeviceName", device.graphicsDeviceName},
                                                         {"graphicsDeviceVendor", ""},
                                                         {"graphicsDeviceVersion", ""},
                                                         {"graphicsMemorySize", "0"},
                                                         {"graphicsShaderLevel", "0"},
                                                         {"operatingSystem", device.operatingSystem},
                                                         {"processorCount", ToText(device.processorCount)},
                                                         {"processorType", device.processorType},
                                                         {"systemMemorySize", ToText(device.systemMemoryMegabytes)}};
    nlohmann::ordered_json event{{"event", "SystemInfo"}};
    for (const auto& [name, value] : facts) event[std::string("Kestrix.SystemInfo.") + name] = value;
    m_tcpstream->SendText(Compact(event));
}

void TcpClient::Reconnect(const std::string& address) {
    CloseConnection();
    DoReconnect(address);
}

void TcpClient::DoReconnect(const std::string& address) {
    const Ref<TcpClient> next = CreateTcpClient(gameObject(), address, false);
    next->StartCoroutine(next->waitForConnect());
    Destroy(this);
}

void TcpClient::CloseConnection() {
    m_connection.reset();
    // A client that has handed over must leave its successor's hook alone.
    if (!m_tcpstream) return;
    LogTool::UnregisterVerboseLogs();
    SetLogStream(nullptr);
    std::exchange(m_tcpstream, nullptr)->Close();
}

}  // namespace GM_TOOL
