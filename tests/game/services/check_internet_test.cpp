// The connectivity check against a server on 127.0.0.1: success, error status, no server,
// time-out, and one request for several callers.
#include "game/services/check_internet.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/local_http_server.h"

namespace parabola {
namespace {

// Checks how the connectivity service turns the end of an HTTP request into connected or not
// connected, using a small server on the local machine. Each test sets up routes, points linkCheck
// at one of them and starts a check with a callback. The request takes real time but answers
// arrive as frames run, so StepUntilAnswered alternates frames with short sleeps. The service is
// kept in a static pointer, which TearDown resets for the next test.
class CheckInternetTest : public engine::testing::EngineTest {
  protected:
    CheckInternet* Create(const std::string& path) {
        CheckInternet* c = Make("Internet")->AddComponent<CheckInternet>();
        c->linkCheck = server.Url(path);
        return c;
    }
    void TearDown() override { CheckInternet::instance = nullptr; }
    // Frames until the service has answered (real time passes between them).
    void StepUntilAnswered(CheckInternet* c, int maxMs = 8000) {
        // Gives up quietly after about 1600 rounds of 5 ms, so callers have to assert on the
        // answer themselves.
        for (int waited = 0; c->IsChecking() && waited < maxMs; waited += 5) {
            Step(1);
            SDL_Delay(5);
        }
    }

    testing_support::LocalHttpServer server;
};

TEST_F(CheckInternetTest, AnswersByHowTheRequestEnded) {
    server.Route("/ok", {200, "<html>hello</html>", {}, false});
    // A body of 600 × 1024 = 614400 bytes: a large page must count as connected just like a short
    // one.
    server.Route("/big", {200, std::string(600u << 10, 'x'), {}, false});
    server.Route("/broken", {500, "oops", {}, false});
    server.Route("/moved", {404, "", {}, false});
    struct Case {
        std::string link;
        InternetConnet expected;
    };
    const Case cases[] = {
        {server.Url("/ok"), InternetConnet::CONNECTED},
        {server.Url("/big"), InternetConnet::CONNECTED},
        {server.Url("/broken"), InternetConnet::NO_CONNECT},
        {server.Url("/moved"), InternetConnet::NO_CONNECT},
        {"http://127.0.0.1:1/", InternetConnet::NO_CONNECT},  // nothing listens
        {"not a url", InternetConnet::NO_CONNECT},
    };
    CheckInternet* c = Create("/ok");
    for (const Case& tc : cases) {
        // The same service is used for every case, so the link has to be read anew at each check.
        c->linkCheck = tc.link;
        std::vector<InternetConnet> answers;
        c->CheckInternetConnet([&](InternetConnet a) {
            // The answer is stored before the callback runs.
            EXPECT_EQ(c->isConnected, a == InternetConnet::CONNECTED);
            answers.push_back(a);
        });
        StepUntilAnswered(c);
        // Exactly one answer per check; the assertion also guards the access to answers[0] below.
        ASSERT_EQ(answers.size(), 1u) << tc.link;
        EXPECT_EQ(answers[0], tc.expected) << tc.link;
        EXPECT_EQ(c->isConnected, tc.expected == InternetConnet::CONNECTED);
    }
}

TEST_F(CheckInternetTest, NotConnectedBeforeTheFirstAnswer) {
    server.Route("/ok", {200, "hi", {}, false});
    CheckInternet* c = Create("/ok");
    EXPECT_FALSE(c->isConnected);
    // A null callback is allowed: the result is then read from isConnected.
    c->CheckInternetConnet(nullptr);
    EXPECT_FALSE(c->isConnected);
    StepUntilAnswered(c);
    EXPECT_TRUE(c->isConnected);
}

TEST_F(CheckInternetTest, ASilentServerTimesOutAsNotConnected) {
    server.Route("/hang", {200, "", {}, true});
    CheckInternet* c = Create("/hang");
    // Far below the 8 s that StepUntilAnswered waits, so the service's own time-out ends the
    // check.
    c->timeout = std::chrono::milliseconds(300);
    c->isConnected = true;  // as if an earlier check had succeeded
    int answers = 0;
    // Starts at the opposite of the expected answer, so the check below cannot pass on the initial
    // value.
    InternetConnet got = InternetConnet::CONNECTED;
    c->CheckInternetConnet([&](InternetConnet a) {
        ++answers;
        got = a;
    });
    StepUntilAnswered(c);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(got, InternetConnet::NO_CONNECT);
    EXPECT_FALSE(c->isConnected);
}

TEST_F(CheckInternetTest, OneCheckInFlightAnswersEveryCaller) {
    server.Route("/ok", {200, "hi", {}, false});
    CheckInternet* c = Create("/ok");
    int first = 0, second = 0;
    c->CheckInternetConnet([&](InternetConnet a) { first += a == InternetConnet::CONNECTED; });
    EXPECT_TRUE(c->IsChecking());
    // Joins the request already under way; the request count of 1 below proves that no second one
    // was sent.
    c->CheckInternetConnet([&](InternetConnet a) { second += a == InternetConnet::CONNECTED; });
    StepUntilAnswered(c);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(server.RequestCount(), 1);
    // The next check is a new request.
    c->CheckInternetConnet(nullptr);
    StepUntilAnswered(c);
    EXPECT_EQ(server.RequestCount(), 2);
}

TEST_F(CheckInternetTest, ASecondServiceRemovesItselfAndADestroyedOneNeverAnswers) {
    server.Route("/hang", {200, "", {}, true});
    CheckInternet* c = Create("/hang");
    Make("Other")->AddComponent<CheckInternet>();
    Step(1);
    EXPECT_EQ(CheckInternet::instance, c);
    EXPECT_EQ(scene().Find("Other"), nullptr);
    bool called = false;
    // The route never replies, so the check is still open when its owner is destroyed and the
    // callback must be dropped.
    c->CheckInternetConnet([&](InternetConnet) { called = true; });
    scene().Destroy(c->gameObject());
    Step(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(CheckInternet::instance, nullptr);
}

}  // namespace
}  // namespace parabola
