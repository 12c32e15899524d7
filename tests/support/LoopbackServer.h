#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace hearthside {

/// A web server on a free port of this machine that gives every request the same reply.
///
///     LoopbackServer server(LoopbackServer::Answer(200, "{}", "Date: Thu, 07 Mar 2024 09:05:01 GMT"));
///     LoopbackServer garbled("not HTTP");
///     LoopbackServer silent(LoopbackServer::kSilence);
class LoopbackServer {
public:
    /// The bytes to send before hanging up, or nothing to keep the caller waiting.
    using Reply = std::optional<std::string>;

    static constexpr std::nullopt_t kSilence = std::nullopt;
    /// A well-formed reply, with one more header line if that is given.
    static std::string Answer(int status, const std::string& body, const std::string& header = "");

    explicit LoopbackServer(Reply reply);
    ~LoopbackServer();

    /// "127.0.0.1:port".
    const std::string& Address() const { return m_address; }
    std::string Url(const std::string& path = "/") const { return "http://" + m_address + path; }
    void SetReply(Reply reply);
    /// The paths asked for so far.
    std::vector<std::string> Requests() const;

private:
    void Serve();

    int m_listener;
    std::string m_address;
    mutable std::mutex m_mutex;
    Reply m_reply;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

}  // namespace hearthside
