// The name RADeri is fixed, since the data folder's gh/RADeri.json and a server's first line hold it.
// The developer diagnostics client: sends the log and a few facts about the device to a server, if one listens.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/log/debug_util.h"
#include "platform/engine/scene.h"

class Socket;

namespace GM_TOOL {

class TcpStream;

// One client at a time is the instance. Main thread only, apart from fprintf.
class TcpClient final : public Component {
public:
    static constexpr std::uint16_t port = 37406;
    // What each frame takes of the server's frames at most (HeldSize), give or take one; the rest waits.
    static constexpr std::size_t MOST_TAKEN_PER_FRAME = std::size_t{64} << 10;

    TcpClient();
    ~TcpClient() override;

    static Ref<TcpClient> instance() { return sInstance; }

    // Makes the first client, unless there is one. It connects only where a server is configured, and its failure
    // to connect is silent and final.
    static void Load(Ref<GameObject> object);
    // Connects at once when there is no client and otherwise in five seconds; then every five until it works.
    static void ReconnectServer(const std::string& address);
    static void DisconnectServer();
    static bool Connected();

    // Sends a "log" event, from any thread. Without a connection the line is lost.
    static void fprintf(LOG_TYPE type, std::string_view msg, std::span<const FormatArg> args = {});

    // The texts in "gh/RADeri.json", which is read once. An empty value counts as absent; saving none removes the key.
    static std::optional<std::string> LoadConfig(const std::string& key);
    static void SaveConfig(const std::string& key, const std::optional<std::string>& value);
    static std::optional<std::string> LoadIP();
    static void SaveIP(const std::optional<std::string>& address);
    // LoadIP, or the setting `diagnosticsAddress`; empty where neither names a server.
    static std::string LoadConfigIP();

    const std::string& ServerIP() const { return mServerIP; }
    bool IsConnecting() const { return m_connection != nullptr; }
    bool TcpConnected() const;
    // What the server's frames that this client has not yet taken hold, as TcpStream::Unread counts it.
    std::size_t Unread() const;

private:
    static Ref<TcpClient> CreateTcpClient(Ref<GameObject> object, const std::string& address, bool first);

    void Update() override;
    void OnDestroy() override { CloseConnection(); }

    void ConnectServer();
    Routine waitForConnect();
    void Tick();
    void OnConnect();
    void OnConnectFailed(const std::exception& failure);
    void SendSystemInfo();
    void Reconnect(const std::string& address);
    void DoReconnect(const std::string& address);
    void CloseConnection();

    static inline Ref<TcpClient> sInstance;

    std::shared_ptr<TcpStream> m_tcpstream;
    std::unique_ptr<Socket> m_connection;
    bool m_ByConnectFirst = true;
    std::string mServerIP;
};

}  // namespace GM_TOOL
