#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <thread>

#include "engine/net/url_policy.h"
#include "tests/engine/net/net_test_util.h"
#include "tests/support/local_http_server.h"

namespace engine {
namespace {

using testing_support::LocalHttpServer;

HttpOptions Quick() {
    HttpOptions o;
    o.connectTimeout = std::chrono::milliseconds(1000);
    o.totalTimeout = std::chrono::milliseconds(1500);
    return o;
}

class HttpClientTest : public ::testing::Test {
  protected:
    // Fetches url and returns the delivered result.
    HttpResult Fetch(const std::string& url, const HttpOptions& options = Quick()) {
        std::optional<HttpResult> got;
        client.Get(url, options, owner.Token(), [&](const HttpResult& r) { got = r; });
        EXPECT_TRUE(PumpUntil(client, [&] { return got.has_value(); }));
        return got.value_or(HttpResult{});
    }

    LocalHttpServer server;
    HttpClient client;
    RequestOwner owner;
};

TEST_F(HttpClientTest, OkAndErrorStatusAreDeliveredOnTheCallingThread) {
    server.Route("/hello", {200, "hi there", {}, false});
    std::thread::id mainThread = std::this_thread::get_id(), seen;
    std::optional<HttpResult> got;
    client.Get(server.Url("/hello"), Quick(), owner.Token(), [&](const HttpResult& r) {
        seen = std::this_thread::get_id();
        got = r;
    });
    EXPECT_FALSE(got.has_value()) << "nothing is delivered outside DeliverCompleted";
    ASSERT_TRUE(PumpUntil(client, [&] { return got.has_value(); }));
    EXPECT_EQ(seen, mainThread);
    EXPECT_TRUE(got->Succeeded());
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "hi there");

    HttpResult missing = Fetch(server.Url("/nowhere"));
    EXPECT_EQ(missing.error, HttpError::None);
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.Succeeded()) << "an error status is not success";
    EXPECT_EQ(client.Outstanding(), 0u);
}

TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOut) {
    server.Route("/hang", {200, "", {}, true});
    HttpOptions o = Quick();
    o.totalTimeout = std::chrono::milliseconds(300);
    HttpResult r = Fetch(server.Url("/hang"), o);
    EXPECT_EQ(r.error, HttpError::Timeout);
    EXPECT_FALSE(r.Succeeded());
}

TEST_F(HttpClientTest, NothingListeningIsANetworkError) {
    int port;
    {
        LocalHttpServer gone;
        port = gone.port();
    }
    HttpResult r = Fetch("http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_EQ(r.error, HttpError::Network);
    EXPECT_FALSE(r.errorText.empty());
}

TEST_F(HttpClientTest, BodyOverTheCapIsRefusedWhileReceiving) {
    server.Route("/big", {200, std::string(200000, 'x'), {}, false});
    server.Route("/fits", {200, std::string(1000, 'y'), {}, false});
    HttpOptions o = Quick();
    o.maxBodyBytes = 1000;
    HttpResult big = Fetch(server.Url("/big"), o);
    EXPECT_EQ(big.error, HttpError::BodyTooLarge);
    EXPECT_TRUE(big.body.empty());
    EXPECT_TRUE(Fetch(server.Url("/fits"), o).Succeeded()) << "exactly the cap is fine";
}

TEST_F(HttpClientTest, RedirectsAreFollowedCheckedAndLimited) {
    server.Route("/end", {200, "arrived", {}, false});
    for (int i = 1; i <= 4; ++i) {
        std::string next = i == 1 ? server.Url("/end") : "/r" + std::to_string(i - 1);
        server.Route("/r" + std::to_string(i), {302, "", {{"Location", next}}, false});
    }
    HttpResult three = Fetch(server.Url("/r3"));
    EXPECT_TRUE(three.Succeeded());
    EXPECT_EQ(three.body, "arrived");
    EXPECT_EQ(three.finalUrl, server.Url("/end"));
    EXPECT_EQ(Fetch(server.Url("/r4")).error, HttpError::TooManyRedirects);

    // A redirect to something other than http(s) is refused, not followed.
    server.Route("/to-file", {302, "", {{"Location", "file:///etc/passwd"}}, false});
    EXPECT_EQ(Fetch(server.Url("/to-file")).error, HttpError::RedirectRefused);
    // A plain-http redirect from http is allowed (the hop from https to http is not; see the
    // address policy tests).
    server.Route("/to-http", {301, "", {{"Location", server.Url("/end")}}, false});
    EXPECT_TRUE(Fetch(server.Url("/to-http")).Succeeded());
}

TEST_F(HttpClientTest, ExternalAddressesMustBeHttpsAndNothingIsSent) {
    server.Route("/ok", {200, "x", {}, false});
    HttpOptions o = Quick();
    o.externalAddress = true;
    EXPECT_EQ(Fetch(server.Url("/ok"), o).error, HttpError::BadUrl);
    EXPECT_EQ(Fetch("ftp://127.0.0.1/").error, HttpError::BadUrl);
    EXPECT_EQ(Fetch("not a url").error, HttpError::BadUrl);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(HttpClientTest, RequestOfADestroyedAskerIsDroppedEvenInFlight) {
    server.Route("/hang", {200, "", {}, true});
    server.Route("/ok", {200, "second", {}, false});
    bool firstDelivered = false;
    {
        RequestOwner shortLived;
        HttpOptions slow = Quick();
        slow.totalTimeout = std::chrono::seconds(60);
        client.Get(server.Url("/hang"), slow, shortLived.Token(),
                   [&](const HttpResult&) { firstDelivered = true; });
        // Let the worker reach the hanging server before the asker goes away.
        ASSERT_TRUE(PumpUntil(client, [&] { return server.RequestCount() == 1; }));
    }
    // The worker gives up the abandoned transfer, so the next request is served.
    std::optional<HttpResult> second = Fetch(server.Url("/ok"));
    EXPECT_EQ(second->body, "second");
    EXPECT_FALSE(firstDelivered);

    // Finished but not yet delivered when the asker goes: not delivered either.
    RequestOwner later;
    bool lateDelivered = false;
    client.Get(server.Url("/ok"), Quick(), later.Token(),
               [&](const HttpResult&) { lateDelivered = true; });
    ASSERT_TRUE(PumpUntil(client, [&] { return server.RequestCount() == 3; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let the answer arrive
    later.Reset();
    ASSERT_TRUE(PumpUntil(client, [&] { return client.Outstanding() == 0; }));
    EXPECT_FALSE(lateDelivered);
}

TEST(HttpClientShutdown, DestroyingTheClientAbortsARunningRequest) {
    LocalHttpServer server;
    server.Route("/hang", {200, "", {}, true});
    RequestOwner owner;
    bool delivered = false;
    {
        HttpClient client;
        HttpOptions slow;
        slow.totalTimeout = std::chrono::seconds(60);
        client.Get(server.Url("/hang"), slow, owner.Token(),
                   [&](const HttpResult&) { delivered = true; });
        client.Get(server.Url("/hang"), slow, owner.Token(),
                   [&](const HttpResult&) { delivered = true; });
        // The workers take both at once, so the count can pass 1 between two looks.
        ASSERT_TRUE(PumpUntil(client, [&] { return server.RequestCount() >= 1; }));
    }  // must return promptly, not after 60 s
    EXPECT_FALSE(delivered);
}

TEST_F(HttpClientTest, EveryRedirectHopIsHeldToTheAddressRules) {
    server.Route("/ok", {200, "should not be reached", {}, false});
    const std::string port = std::to_string(server.port());
    const std::string targets[] = {
        "http://user:secret@127.0.0.1:" + port + "/ok",
        "http://user@127.0.0.1:" + port + "/ok",
        "http://127.0.0.1:" + port + "/" + std::string(kMaxExternalUrlLength, 'o'),
        "file:///etc/passwd",
    };
    for (size_t i = 0; i < std::size(targets); ++i) {
        const std::string path = "/hop" + std::to_string(i);
        server.Route(path, {302, "", {{"Location", targets[i]}}, false});
        HttpResult r = Fetch(server.Url(path));
        EXPECT_EQ(r.error, HttpError::RedirectRefused) << targets[i];
        EXPECT_TRUE(r.body.empty());
    }
    EXPECT_EQ(server.RequestCount(), int(std::size(targets))) << "no refused hop was followed";
}

TEST_F(HttpClientTest, ASharedDeadlineThatHasPassedStopsARequestBeforeItIsSent) {
    server.Route("/late", {200, "too late", {}, false});
    HttpOptions options = Quick();
    options.deadline = std::chrono::steady_clock::now() - std::chrono::milliseconds(1);
    HttpResult r = Fetch(server.Url("/late"), options);
    EXPECT_EQ(r.error, HttpError::Timeout);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(HttpClientTest, ASlowAnswerDoesNotHoldUpTheNextRequest) {
    LocalHttpServer::Response hang;
    hang.hang = true;
    server.Route("/hang", hang);
    server.Route("/quick", {200, "quick", {}, false});
    HttpOptions patient = Quick();
    patient.totalTimeout = std::chrono::milliseconds(15000);
    std::optional<HttpResult> slow;
    client.Get(server.Url("/hang"), patient, owner.Token(), [&](const HttpResult& r) { slow = r; });
    HttpResult quick = Fetch(server.Url("/quick"));
    EXPECT_TRUE(quick.Succeeded());
    EXPECT_FALSE(slow.has_value()) << "the quick answer came while the slow one still waited";
}

}  // namespace
}  // namespace engine
