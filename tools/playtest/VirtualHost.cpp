/*
 * Requests to allowed hosts go to the real client; others wait in a queue, so that a refused
 * callback runs in Poll and not inside Get.
 */
#include "playtest/VirtualHost.h"

#include <utility>

namespace hearthside {
namespace {

std::string_view HostOf(std::string_view address) {
    constexpr std::string_view kAfterScheme = "://";
    if (const std::size_t scheme = address.find(kAfterScheme); scheme != std::string_view::npos)
        address.remove_prefix(scheme + kAfterScheme.size());
    return address.substr(0, address.find_first_of(":/?"));
}

}  // namespace

void FencedHttpClient::Allow(std::string_view address) {
    m_hosts.emplace(HostOf(address));
}

void FencedHttpClient::Get(const std::string& url, double timeoutSeconds, Callback done) {
    if (m_hosts.contains(HostOf(url)))
        m_client.Get(url, timeoutSeconds, std::move(done));
    else
        m_refused.push_back(std::move(done));
}

void FencedHttpClient::Poll() {
    // Emptied before any callback runs: a callback that makes another refused request queues it
    // for the next Poll.
    const std::vector<Callback> refused = std::exchange(m_refused, {});
    m_client.WaitForAnswers();
    m_client.Poll();
    for (const Callback& done : refused)
        done({.error = "A playtest reaches only the addresses that it is given"});
}

}  // namespace hearthside
