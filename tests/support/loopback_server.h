// A real HTTP server on a free port of the loopback address, with a thread for each connection.
//
//     /status/N     answers with that status and the body "status N"
//     /slow         answers after 50 ms
//     /silent       never answers
//     /goto?URL     redirects there
//     anything else answers 200, with the request's body
#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "foundation/text/format.h"
#include "foundation/toolbox/socket.h"

class LoopbackServer {
public:
    // Without `listening` the port is kept but closed.
    explicit LoopbackServer(bool listening = true) {
        setenv("no_proxy", "*", 1);
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        if (bind(mListener.descriptor(), raw, size) != 0 || getsockname(mListener.descriptor(), raw, &size) != 0)
            throw std::system_error(errno, std::generic_category());
        mPort = ntohs(address.sin_port);
        if (listening && listen(mListener.descriptor(), SOMAXCONN) == 0)
            mAcceptor = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
    }

    std::string host() const { return Format("127.0.0.1:{0}", mPort); }
    std::string Url(const std::string& path) const { return "http://" + host() + path; }

    // Such as "GET /a" and "POST /b the body", in the order of their arrival.
    std::vector<std::string> requests() const {
        const std::scoped_lock lock(mLock);
        return mRequests;
    }
    // Whether a request has ever arrived before the last one was answered.
    bool overlapped() const { return mOverlapped; }

private:
    void Accept(const std::stop_token& stop) {
        std::vector<std::jthread> connections;
        while (!stop.stop_requested()) {
            if (!mListener.Wait(POLLIN, 10)) continue;
            connections.emplace_back([this, stop, peer = accept(mListener.descriptor(), nullptr, nullptr)] {
                Serve(peer, stop);
                close(peer);
            });
        }
    }

    static bool ReadMore(int peer, std::string& bytes) {
        char buffer[4096];
        const ssize_t count = read(peer, buffer, sizeof buffer);
        if (count > 0) bytes.append(buffer, static_cast<std::size_t>(count));
        return count > 0;
    }

    void Serve(int peer, const std::stop_token& stop) {
        constexpr std::string_view HEAD_END = "\r\n\r\n", LENGTH = "Content-Length: ";
        std::string head;
        while (head.find(HEAD_END) == std::string::npos) {
            if (!ReadMore(peer, head)) return;
        }
        std::string body = head.substr(head.find(HEAD_END) + HEAD_END.size());
        const std::size_t field = head.find(LENGTH);
        const std::size_t length = field == std::string::npos ? 0 : std::stoul(head.substr(field + LENGTH.size()));
        while (body.size() < length && ReadMore(peer, body)) continue;

        const std::string line = head.substr(0, head.find(" HTTP/"));
        const std::string path = line.substr(line.find(' ') + 1);
        if (++mUnanswered > 1) mOverlapped = true;
        {
            const std::scoped_lock lock(mLock);
            mRequests.push_back(body.empty() ? line : line + " " + body);
        }
        if (path == "/slow") std::this_thread::sleep_for(std::chrono::milliseconds(50));
        while (path == "/silent" && !stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        --mUnanswered;
        const std::string answer = AnswerTo(path, body);
        send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
    }

    static std::string AnswerTo(const std::string& path, const std::string& body) {
        const std::string rest = path.substr(path.find_first_of("/?", 1) + 1);
        if (path.starts_with("/status/")) return "HTTP/1.0 " + rest + " X\r\n\r\nstatus " + rest;
        if (path.starts_with("/goto?")) return "HTTP/1.0 302 Found\r\nLocation: " + rest + "\r\n\r\n";
        return "HTTP/1.0 200 OK\r\n\r\n" + body;
    }

    Socket mListener{AF_INET, SOCK_STREAM};
    int mPort = 0;
    mutable std::mutex mLock;
    std::vector<std::string> mRequests;
    std::atomic<int> mUnanswered = 0;
    std::atomic<bool> mOverlapped = false;
    std::jthread mAcceptor;
};
