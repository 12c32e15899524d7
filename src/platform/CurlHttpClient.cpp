/*
 * Runs each request as a blocking libcurl transfer on its own thread and brings the answer back
 * through a future. `Get` starts the thread, and `Poll` runs the callbacks of finished requests on
 * the thread that calls it. The list of requests has no lock, so `Get` and `Poll` belong on one
 * thread. Destroying a request asks its thread to stop and joins it, and `Perform` turns that into
 * an early end of the transfer.
 */
#include "platform/CurlHttpClient.h"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/Sdl.h"

namespace hearthside {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;
constexpr int kPollMilliseconds = 1000;

/// Appends to a string. libcurl ends a transfer whose bytes are refused.
std::size_t TakeBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // A body of exactly 1,048,576 bytes still passes; one byte more returns 0, which libcurl
    // reports as `CURLE_WRITE_ERROR`.
    if (body.size() + count > CurlHttpClient::kMaxBodyBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

std::map<std::string, std::string> HeadersOf(CURL* transfer) {
    constexpr int kLastRequest = -1;
    std::map<std::string, std::string> headers;
    curl_header* header = nullptr;
    // Asking for the last request leaves out the headers of the redirects before it.
    while ((header = curl_easy_nextheader(transfer, CURLH_HEADER, kLastRequest, header))) {
        std::string name = header->name;
        // Header names ignore case, so they are stored in lower case and must be looked up that
        // way. A name that comes twice keeps its last value.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        headers[name] = header->value;
    }
    return headers;
}

/// Like `curl_easy_perform`, but a request to stop ends it at once.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const Handle<CURLM, curl_multi_cleanup> loop(curl_multi_init());
    // Declared after `loop` so that it goes first: its destructor waits for a running callback,
    // which therefore can't wake a handle already freed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(loop.get()); });
    curl_multi_add_handle(loop.get(), transfer);
    int running = 0;
    // The poll sleeps for up to a second but returns early on traffic or a wake-up, so a stop
    // needn't wait for the second to pass.
    while (curl_multi_perform(loop.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(loop.get(), nullptr, 0, kPollMilliseconds, nullptr);

    int messagesLeft = 0;
    const CURLMsg* end = curl_multi_info_read(loop.get(), &messagesLeft);
    // No message means that the transfer never finished, because of a stop or a failure of the
    // loop.
    const CURLcode code = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(loop.get(), transfer);
    return code;
}

// Doesn't throw for a failed transfer: the reason goes into `error`, and `status` stays 0 if no
// answer came.
HttpResponse Fetch(const std::stop_token& stop, const std::string& url, double timeoutSeconds) {
    HttpResponse response;
    const Handle<CURL, curl_easy_cleanup> handle(curl_easy_init());
    CURL* transfer = handle.get();
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
    // 1.5 seconds become 1500. The floor of 1 matters because libcurl takes 0 as no time-out at
    // all.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutSeconds * 1000)));
    // Keeps libcurl from using signals, which don't go with transfers on several threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Without this, a name server that never answers would outlast the time-out and delay quitting.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, TakeBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &response.body);

    const CURLcode code = Perform(transfer, stop);
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.headers = HeadersOf(transfer);
    if (code != CURLE_OK)
        response.error = code == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(code);
    else if (status >= kFirstErrorStatus)
        response.error = fmt::format("HTTP status {}", status);
    return response;
}

}  // namespace

void CurlHttpClient::Get(const std::string& url, double timeoutSeconds, Callback done) {
    std::packaged_task fetch(Fetch);
    // Braces are evaluated from left to right, so the future is taken before the task moves into
    // the thread. The `jthread` passes its own stop token as the first argument of `Fetch`.
    m_requests.push_back(
        {std::move(done), fetch.get_future(), std::jthread(std::move(fetch), url, timeoutSeconds)});
}

void CurlHttpClient::Poll() {
    // Set aside first, because a callback may ask again.
    std::list<Request> answered;
    for (auto next = m_requests.begin(); next != m_requests.end();) {
        // `next` moves on before the splice, which takes this node into the other list.
        const auto request = next++;
        if (request->response.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            answered.splice(answered.end(), m_requests, request);
    }
    // Requests that a callback adds go to `m_requests` and wait for a later `Poll`. The answered
    // ones are destroyed on return.
    for (Request& request : answered)
        request.done(request.response.get());
}

void CurlHttpClient::WaitForAnswers() const {
    // Only waits; the answers stay in their futures for `Poll` to take.
    for (const Request& request : m_requests)
        request.response.wait();
}

}  // namespace hearthside
