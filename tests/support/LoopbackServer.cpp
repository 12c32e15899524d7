/*
 * Answers HTTP requests on a loopback port from a thread of its own. The constructor listens
 * before it starts that thread, which takes connections one by one, notes the requested path and
 * sends the current reply. The reply and the list of paths are shared with the caller's thread
 * under one mutex.
 */
#include "support/LoopbackServer.h"

#include <array>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

#include <fmt/format.h>

namespace hearthside {
namespace {

std::string ReadRequestedPath(int connection) {
    std::string request;
    std::array<char, 1024> buffer{};
    // The blank line that ends the headers may be split between two reads, so the whole text is
    // searched again.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = recv(connection, buffer.data(), buffer.size(), 0);
        if (count <= 0)
            break;
        request.append(buffer.data(), count);
    }
    std::string method;
    std::string path;
    std::istringstream(request) >> method >> path;
    return path;
}

}  // namespace

std::string LoopbackServer::Answer(int status, const std::string& body, const std::string& header) {
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status,
                       body.size(), header.empty() ? "" : header + "\r\n", body);
}

LoopbackServer::LoopbackServer(Reply reply)
    : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), m_reply(std::move(reply)) {
    // A proxy named by the developer's environment could not reach this server.
    setenv("no_proxy", "127.0.0.1", 1);

    // The port stays 0, which lets the system pick a free one; getsockname then reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_listener, generic, size) != 0 || listen(m_listener, SOMAXCONN) != 0 ||
        getsockname(m_listener, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "can't listen on loopback");
    m_address = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    m_thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    // On Linux this wakes the blocked accept with an error, which ends the loop. The descriptor is
    // closed after the join, so the thread cannot use a number that has since been given out
    // again.
    shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    close(m_listener);
}

void LoopbackServer::SetReply(Reply reply) {
    const std::scoped_lock lock(m_mutex);
    m_reply = std::move(reply);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

void LoopbackServer::Serve() {
    std::vector<int> waiting;
    for (int connection; (connection = accept(m_listener, nullptr, nullptr)) >= 0;) {
        const std::string path = ReadRequestedPath(connection);
        const std::scoped_lock lock(m_mutex);
        // Noted before the reply goes out, so a caller that has its reply finds its path in
        // Requests.
        m_requests.push_back(path);
        if (!m_reply) {
            // Stays open and unanswered until the server is destroyed; a later SetReply does not
            // reach it.
            waiting.push_back(connection);
            continue;
        }
        // Without MSG_NOSIGNAL, a caller that has hung up could end the test process with SIGPIPE.
        send(connection, m_reply->data(), m_reply->size(), MSG_NOSIGNAL);
        close(connection);
    }
    for (const int connection : waiting)
        close(connection);
}

}  // namespace hearthside
