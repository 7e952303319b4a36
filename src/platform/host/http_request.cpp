/*
 * Runs each send as a Transfer with its own curl handles and thread, while the main thread looks
 * once a frame whether it is done. The atomic mDone is the handover: before it is set the thread
 * owns the outcome, afterwards the main thread reads it. Finish then moves the outcome into the
 * request, drops the Transfer and calls onFinished.
 */
#include "platform/host/http_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <array>
#include <atomic>
#include <thread>
#include <utility>

#include "platform/host/host.h"

namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 10;
// 64 MiB, which is 67108864 bytes.
constexpr std::size_t LARGEST_BODY = std::size_t{64} << 20;
constexpr int LONGEST_POLL_MILLISECONDS = 1000;

template <class T, auto RELEASE>
using Owned = std::unique_ptr<T, decltype([](T* handle) { RELEASE(handle); })>;

// Taking less than it is given fails the transfer.
std::size_t AppendToBody(const char* bytes, std::size_t, std::size_t count, void* target) noexcept {
    auto& body = *static_cast<std::string*>(target);
    // The body never grows past the limit, so the subtraction cannot wrap round, as adding count
    // to the size might.
    if (count > LARGEST_BODY - body.size()) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

// One send. Its thread owns the handles and the outcome until isDone.
class HTTPRequest::Transfer {
public:
    explicit Transfer(const HTTPRequest& request) {
        // A static local, so curl's global set-up runs once, at the first send, and its result
        // serves all later ones.
        static const CURLcode STARTED = curl_global_init(CURL_GLOBAL_DEFAULT);
        mEasy.reset(curl_easy_init());
        mMulti.reset(curl_multi_init());
        mCode = STARTED == CURLE_OK && mEasy && mMulti ? CURLE_OK : CURLE_FAILED_INIT;
        Configure(request);
        // Started last, when the handles are configured. It starts even after a failed set-up: Run
        // then skips the transfer and sets mDone, so the failure is reported the same way as any
        // other.
        mThread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    bool isDone() const { return mDone; }

    // Valid only once isDone is true, since the thread writes mCode until then.
    State state() const {
        if (mCode == CURLE_OK) return State::Finished;
        return mCode == CURLE_OPERATION_TIMEDOUT ? State::TimedOut : State::Error;
    }

    Response TakeResponse() {
        long status = 0;
        curl_easy_getinfo(mEasy.get(), CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<int>(status), std::move(mBody)};
    }

    Failure failure() const {
        // The buffer stays empty when curl had no details to add or an option failed early; the
        // general text for the code stands in.
        return {mMessage[0] ? mMessage.data() : curl_easy_strerror(mCode),
                fmt::format("  in the HTTP client, code {}", static_cast<int>(mCode))};
    }

private:
    // An option that is refused fails the transfer, so that it never runs with less protection than was asked for.
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (mCode == CURLE_OK) mCode = curl_easy_setopt(mEasy.get(), option, value);
    }

    void Configure(const HTTPRequest& request) {
        // curl takes the address as a C string and would stop at the first NUL, thus asking for a
        // shorter address than the one given.
        if (request.mUri.find('\0') != std::string::npos) mCode = CURLE_URL_MALFORMAT;
        Set(CURLOPT_ERRORBUFFER, mMessage.data());
        Set(CURLOPT_URL, request.mUri.c_str());
        Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Or a time-out and an abort would wait for a slow name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, AppendToBody);
        Set(CURLOPT_WRITEDATA, &mBody);
        if (!request.mBody) return;
        // The size has to be set before the body is copied, or curl would measure the body up to
        // its first NUL. An empty body still makes a POST, of length 0.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.mBody->size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.mBody->data());
    }

    void Run(const std::stop_token& stop) {
        if (mCode == CURLE_OK) mCode = Perform(stop);
        mDone = true;
    }

    CURLcode Perform(const std::stop_token& stop) {
        CURLM* multi = mMulti.get();
        // Without the wake-up, an abort could wait for the poll to end, up to a second, and the
        // main thread with it, as it joins this thread.
        const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
        curl_multi_add_handle(multi, mEasy.get());
        int running = 0;
        while (!stop.stop_requested() && curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi, nullptr, 0, LONGEST_POLL_MILLISECONDS, nullptr);
        }
        int unread = 0;
        // Read before the handle is removed, since removal discards its message. There is no
        // message when a stop or an error of the multi handle ended the loop early, and that
        // counts as aborted.
        const CURLMsg* end = curl_multi_info_read(multi, &unread);
        const CURLcode code = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi, mEasy.get());
        return code;
    }

    std::array<char, CURL_ERROR_SIZE> mMessage{};
    std::string mBody;
    // Declared after the message buffer and the body that curl writes to, so the handles are
    // released before them.
    Owned<CURL, curl_easy_cleanup> mEasy;
    Owned<CURLM, curl_multi_cleanup> mMulti;
    CURLcode mCode = CURLE_OK;
    std::atomic<bool> mDone = false;
    // Last, so that it has ended before the rest goes.
    std::jthread mThread;
};

HTTPRequest::HTTPRequest(std::string uri, std::optional<std::string> body)
    : mUri(std::move(uri)), mBody(std::move(body)) {}

HTTPRequest::~HTTPRequest() = default;

void HTTPRequest::Send() {
    // Dropping the old Transfer stops its thread and joins it, so two sends of one request never
    // overlap.
    Dispose();
    mFailure.reset();
    mTransfer = std::make_shared<Transfer>(*this);
    mState = State::Processing;
    WatchTransfer();
}

void HTTPRequest::Dispose() {
    if (std::exchange(mTransfer, nullptr)) mState = State::Aborted;
    mResponse.reset();
}

void HTTPRequest::WatchTransfer() {
    // Both references are weak: a waiting look neither keeps the request alive nor follows a
    // Transfer that a later Send or Dispose has dropped. So only the newest send is watched.
    Host::Post([request = weak_from_this(), transfer = std::weak_ptr(mTransfer)] {
        const auto self = request.lock();
        if (!self || transfer.expired()) return;
        if (self->mTransfer->isDone()) return self->Finish();
        self->WatchTransfer();
    });
}

void HTTPRequest::Finish() {
    mState = mTransfer->state();
    if (mState == State::Finished) {
        mResponse = mTransfer->TakeResponse();
    } else {
        mFailure = mTransfer->failure();
    }
    // Released before the callback, which may call Send: a reset afterwards would abort the new
    // transfer.
    mTransfer.reset();
    // Calls a copy, so that the callback may replace onFinished while it runs.
    if (const auto callback = onFinished) callback(*this);
}
