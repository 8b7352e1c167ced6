/*
 * Runs HTTP requests on one libcurl multi handle, driven by the caller instead of by threads. Send
 * queues a transfer and starts it, Advance lets libcurl move all of them on, and ReportEnded hands
 * the results to the completions. A failure at any stage only marks the transfer as ended, so no
 * completion runs inside Send or Advance. Transfers stay in the list, at a fixed address that
 * libcurl also holds, until they are reported.
 */
#include "platform/local/curl_http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/log.h"

namespace platform {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 8;
constexpr const char* OFFLINE = "the network is not reachable";

std::string EncodeForm(const HttpRequest::Pairs& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // An empty body marks the first pair, so "&" stands only between pairs. Names and values
        // are escaped, or an "&" or "=" inside them would split the form wrongly.
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    }
    return body;
}

}  // namespace

// One request, from Send until it is reported.
class CurlHttp::Transfer {
public:
    Transfer(HttpRequest request, Completion onComplete)
        : _request(std::move(request)), _onComplete(std::move(onComplete)) {}

    ~Transfer() {
        // The order matters: the handle leaves the multi handle before it is freed, and the header
        // list goes last because libcurl uses it without copying. A transfer that never started
        // holds null pointers, which both free functions accept.
        if (_easy) curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void Start(CURLM* multi) {
        for (const auto& [name, value] : _request.headers) {
            const std::string line = fmt::format("{}: {}", name, value);
            // A line break would end this header early and let the rest of the value pass as
            // further headers.
            if (line.find_first_of("\r\n") != std::string::npos) return Fail("a header holds a line break");
            _headers = curl_slist_append(_headers, line.c_str());
        }
        _headers = curl_slist_append(_headers, "Expect:");  // Send a form at once, unasked.
        _multi = multi;
        _easy = curl_easy_init();
        if (!_easy) return Fail("out of memory");
        curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // Makes a status of 400 or more end the transfer with an error, which End turns into "HTTP
        // 404" and the like.
        curl_easy_setopt(_easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Fractions of a second survive down to the millisecond: 2.5 becomes 2500. libcurl takes 0
        // as no time limit.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeoutSeconds * 1000));
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        // Lets Drive find the transfer again from the bare handle in a libcurl message.
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
        if (!_request.form.empty()) {
            // Setting the fields also makes the request a POST; without a form it stays a GET. The
            // copying option is needed because the encoded string is a temporary that dies on this
            // line.
            curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, EncodeForm(_request.form).c_str());
        }
        if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) Fail("the request could not be started");
    }

    // Takes libcurl's verdict. The status is noted before the result is judged, so a failed
    // response carries it too; it stays 0 when no answer came. If Receive has already failed the
    // transfer for its size, the write error that follows does not replace that reason.
    void End(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        if (result == CURLE_HTTP_RETURNED_ERROR) return Fail(fmt::format("HTTP {}", status));
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        if (_request.downloadHandler) _request.downloadHandler->CompleteContent();
        _ended = true;
    }

    // The first reason given is the one reported.
    void Fail(std::string reason) {
        if (!_ended) _response.error = std::move(reason);
        _ended = true;
    }

    bool HasEnded() const { return _ended; }

    void Report() const {
        if (_onComplete) _onComplete(_response);
    }

private:
    static std::size_t Write(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
        // libcurl aborts the transfer when the returned count differs from the one it passed. An
        // empty chunk is accepted without reaching Receive, which therefore sees its first call as
        // the first real data.
        return count == 0 || static_cast<Transfer*>(transfer)->Receive({bytes, count}) ? count : 0;
    }

    bool Receive(std::string_view data) {
        const bool isFirst = _received == 0;
        _received += std::ssize(data);
        // Checked before the chunk is stored or handed on. With a limit of 10 bytes, chunks of 6
        // and 4 pass, while 6 and 5 fail at the second.
        if (_received > _request.maxBodyBytes) {
            Fail("the answer is too large");
            return false;
        }
        if (!_request.downloadHandler) {
            _response.body += data;
            return true;
        }
        // Stays -1 for later chunks and when the server gave no length, so the handler hears of a
        // length once at most, and before any data.
        curl_off_t length = -1;
        if (isFirst) curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length >= 0) _request.downloadHandler->ReceiveContentLength(length);
        return _request.downloadHandler->ReceiveData(data);
    }

    HttpRequest _request;
    Completion _onComplete;
    HttpResponse _response;
    std::int64_t _received = 0;
    bool _ended = false;
    CURLM* _multi = nullptr;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
};

CurlHttp::CurlHttp(std::function<bool()> isOnline) : _isOnline(std::move(isOnline)) {}

CurlHttp::~CurlHttp() {
    // Transfers detach themselves from the multi handle as they are destroyed, so they must go
    // while it still exists.
    _transfers.clear();
    if (_multi) curl_multi_cleanup(_multi);
}

void CurlHttp::Send(HttpRequest request, Completion onComplete) {
    Transfer& transfer =
        *_transfers.emplace_back(std::make_unique<Transfer>(std::move(request), std::move(onComplete)));
    if (!_isOnline()) return transfer.Fail(OFFLINE);
    if (!_multi) _multi = curl_multi_init();
    transfer.Start(_multi);
}

void CurlHttp::Advance(std::chrono::milliseconds patience) {
    if (_transfers.empty()) return;
    if (!_isOnline()) {
        // Only marks them; ReportEnded runs their completions and frees their handles.
        for (const auto& transfer : _transfers) transfer->Fail(OFFLINE);
    } else if (_multi) {
        Drive(patience);
    }
}

void CurlHttp::ReportEnded() {
    // Taken out of the list first: a completion may send the next request.
    std::vector<std::unique_ptr<Transfer>> ended;
    for (auto& transfer : _transfers) {
        if (transfer->HasEnded()) ended.push_back(std::move(transfer));
    }
    // Moving left null pointers behind in the list, and the other methods dereference every
    // element.
    _transfers.remove(nullptr);
    for (const auto& transfer : ended) engine::RunLogged([&transfer] { transfer->Report(); });
}

// Alternates between letting libcurl work and sleeping until a socket is ready. It returns as soon
// as a transfer ends, none is running or the patience is spent; a patience of 0 still gives one
// full pass.
void CurlHttp::Drive(std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + patience;
    while (true) {
        int running = 0;
        curl_multi_perform(_multi, &running);
        bool anyEnded = false;
        for (int queued = 0; const CURLMsg* message = curl_multi_info_read(_multi, &queued);) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->End(message->data.result);
            anyEnded = true;
        }
        // Rounded up, so a remaining 0.4 ms becomes a wait of 1 ms and not a poll of 0 that would
        // spin until the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (anyEnded || running == 0 || left <= 0) return;
        curl_multi_poll(_multi, nullptr, 0, static_cast<int>(left), nullptr);
    }
}

}  // namespace platform
