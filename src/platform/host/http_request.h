// The HTTP client. It speaks http and https only, redirects included, and verifies TLS. A request does its network
// work on a thread of its own; everything that its owner sees happens on the main thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// Keep it in a shared_ptr. Dropping the last one aborts it.
class HTTPRequest : public std::enable_shared_from_this<HTTPRequest> {
public:
    enum class State {
        Initial,
        Processing,
        // The server has answered, with whatever status.
        Finished,
        // The transport failed, or the address cannot be used.
        Error,
        Aborted,
        TimedOut,
    };

    struct Response {
        int statusCode = 0;
        std::string body;

        bool IsSuccess() const { return (statusCode >= 200 && statusCode < 300) || statusCode == 304; }
    };

    struct Failure {
        std::string message;
        // Where in the client it arose.
        std::string trace;
    };

    // With a body, even an empty one, it is a POST; else a GET.
    explicit HTTPRequest(std::string uri, std::optional<std::string> body = {});
    ~HTTPRequest();

    // Forgets the last outcome and begins anew.
    void Send();
    // Aborts a request in progress, without onFinished, and forgets the response.
    void Dispose();

    State state() const { return mState; }
    bool isDone() const { return mState > State::Processing; }
    // Only a finished request has one.
    const std::optional<Response>& response() const { return mResponse; }
    const std::optional<Failure>& failure() const { return mFailure; }

    std::chrono::milliseconds connectTimeout = std::chrono::seconds(20);
    // For the whole of one send.
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
    // Called in a later frame than Send, and may send again.
    std::function<void(HTTPRequest&)> onFinished;
    // The owner's.
    int tag = 0;

private:
    class Transfer;

    void WatchTransfer();
    void Finish();

    std::string mUri;
    std::optional<std::string> mBody;
    State mState = State::Initial;
    std::optional<Response> mResponse;
    std::optional<Failure> mFailure;
    std::shared_ptr<Transfer> mTransfer;
};
