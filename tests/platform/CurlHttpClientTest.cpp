/*
 * Runs CurlHttpClient against servers on the loopback interface that give a fixed reply or none.
 * An answer is received in the background but handed over only in Poll, so Fetch asks, waits,
 * polls and returns the one response. The tests cover redirects, failures of many kinds, and
 * requests made from a callback or still open at destruction.
 */
#include <gmock/gmock.h>

#include "platform/CurlHttpClient.h"
#include "support/LoopbackServer.h"

namespace hearthside {
namespace {

HttpResponse Fetch(const std::string& url, double timeoutSeconds = 20) {
    CurlHttpClient client;
    std::vector<HttpResponse> responses;
    client.Get(url, timeoutSeconds, [&](const HttpResponse& response) { responses.push_back(response); });
    client.WaitForAnswers();
    EXPECT_TRUE(responses.empty()) << "answered outside Poll";
    client.Poll();
    // A second Poll shows that an answer is not delivered twice.
    client.Poll();
    EXPECT_EQ(responses.size(), 1U);
    return responses.at(0);
}

TEST(CurlHttpClient, GivesTheLastAnswerOfARedirect) {
    // Must exist before the first server, whose Location header needs its address. The two spaces
    // before the value are there to be trimmed.
    LoopbackServer target(LoopbackServer::Answer(200, "hello", "X-Mixed-Case:  Kept As Is"));
    LoopbackServer first(LoopbackServer::Answer(302, "moved", "Location: " + target.Url("/there")));

    const HttpResponse response = Fetch(first.Url());

    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
    EXPECT_EQ(response.headers.at("x-mixed-case"), "Kept As Is");
    // Headers of the redirect itself must not mix with those of the final answer.
    EXPECT_FALSE(response.headers.contains("location"));
    EXPECT_THAT(target.Requests(), testing::ElementsAre("/there"));
}

TEST(CurlHttpClient, ReportsEveryBadAnswerAsAnError) {
    // The short body promises 50 bytes and sends 5, the huge one is a single byte over the limit,
    // and the endless redirect leads back to the same server.
    const std::map<std::string, std::string> replies{
        {"an error status", LoopbackServer::Answer(404, "missing")},
        {"garbage", "\x01\x02 not HTTP"},
        {"hanging up", ""},
        {"a body cut short", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nshort"},
        {"a huge body", LoopbackServer::Answer(200, std::string(CurlHttpClient::kMaxBodyBytes + 1, 'x'))},
        {"endless redirects", LoopbackServer::Answer(302, "", "Location: /")},
        {"a redirect to a file", LoopbackServer::Answer(302, "", "Location: file:///etc/passwd")}};
    for (const auto& [name, reply] : replies)
        EXPECT_NE(Fetch(LoopbackServer(reply).Url()).error, "") << name;

    // This server never replies, so only the short timeout can end the request.
    EXPECT_NE(Fetch(LoopbackServer(LoopbackServer::kSilence).Url(), 0.1).error, "");
    EXPECT_NE(Fetch("file:///etc/passwd").error, "");
    EXPECT_NE(Fetch("").error, "");
}

TEST(CurlHttpClient, ACallbackMayAskAgainAndDestructionDropsWhatIsOut) {
    LoopbackServer server(LoopbackServer::Answer(200, ""));
    LoopbackServer silent(LoopbackServer::kSilence);
    int answers = 0;
    {
        CurlHttpClient client;
        client.Get(server.Url(), 20, [&](const HttpResponse&) {
            ++answers;
            // Asks from within Poll, while the client is delivering. With an hour's timeout the
            // request is still open when the client goes, and its callback must not run.
            client.Get(silent.Url(), 3600, [&](const HttpResponse&) { ++answers; });
        });
        client.WaitForAnswers();
        client.Poll();
    }
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace hearthside
