#pragma once

#include <future>
#include <list>
#include <thread>

#include "engine/host/Host.h"

namespace hearthside {

/// HTTP and HTTPS through libcurl. The game asks rarely, so each request simply has its own thread.
class CurlHttpClient : public HttpClient {
public:
    /// A longer body is an error.
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;

    void Get(const std::string& url, double timeoutSeconds, Callback done) override;
    void Poll() override;
    /// Blocks until the next `Poll` can answer every request that is out.
    void WaitForAnswers() const;

private:
    struct Request {
        Callback done;
        std::future<HttpResponse> response;
        std::jthread thread;
    };

    std::list<Request> m_requests;
};

}  // namespace hearthside
