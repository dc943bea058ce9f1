// Every way the network can let the game down, served from 127.0.0.1: for each one the
// connectivity check answers within its time-out, the house advert switches itself off, and
// the frames keep coming meanwhile (nothing blocks the loop).
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/services/ads_mine_controller.h"
#include "game/services/check_internet.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/local_http_server.h"
#include "tests/support/local_tls_server.h"
#include "tests/support/log_capture.h"

namespace parabola {
namespace {

using testing_support::LocalHttpServer;
using testing_support::LocalTlsServer;

struct Fault {
    const char* name;
    std::function<std::string(LocalHttpServer&)> url;  // sets up the route, gives its address
    // A page that answers 200 is a network that works, whatever the page says.
    InternetConnet connectivity = InternetConnet::NO_CONNECT;
    // The client trusts the HTTPS test server's certificate (otherwise only the system's).
    bool trustTestCertificate = false;
};

// One HTTPS server with a throwaway self-signed certificate for the whole run.
LocalTlsServer& Tls() {
    static LocalTlsServer server;
    EXPECT_TRUE(server.Running()) << server.Error();
    return server;
}

std::string TrustedFile(const Fault& fault) {
    return fault.trustTestCertificate ? Tls().CertificateFile() : std::string();
}

LocalHttpServer::Response Answer(int status, std::string body) {
    LocalHttpServer::Response r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

std::string Routed(LocalHttpServer& s, const std::string& path, LocalHttpServer::Response r) {
    s.Route(path, std::move(r));
    return s.Url(path);
}

std::vector<Fault> Faults() {
    return {
        {"404", [](LocalHttpServer& s) { return Routed(s, "/404", Answer(404, "gone")); }},
        {"500", [](LocalHttpServer& s) { return Routed(s, "/500", Answer(500, "oops")); }},
        {"refused",
         [](LocalHttpServer&) {
             return "http://127.0.0.1:" + std::to_string(LocalHttpServer::RefusingPort()) + "/";
         }},
        {"hang",
         [](LocalHttpServer& s) {
             LocalHttpServer::Response r;
             r.hang = true;
             return Routed(s, "/hang", r);
         }},
        {"drip at 1 byte/s",
         [](LocalHttpServer& s) {
             LocalHttpServer::Response r = Answer(200, std::string(64, 'd'));
             r.dripMillis = 1000;
             return Routed(s, "/drip", r);
         }},
        {"100 MB body",
         [](LocalHttpServer& s) {
             LocalHttpServer::Response r;
             r.madeUpBytes = size_t(100) << 20;
             return Routed(s, "/huge", r);
         }},
        {"redirect loop",
         [](LocalHttpServer& s) {
             LocalHttpServer::Response r = Answer(302, "");
             r.headers = {{"Location", s.Url("/loop")}};
             return Routed(s, "/loop", r);
         }},
        {"redirect to file://",
         [](LocalHttpServer& s) {
             LocalHttpServer::Response r = Answer(302, "");
             r.headers = {{"Location", "file:///etc/passwd"}};
             return Routed(s, "/to-file", r);
         }},
        {"redirect with a password",
         [](LocalHttpServer& s) {
             LocalHttpServer::Response r = Answer(302, "");
             r.headers = {
                 {"Location", "http://me:secret@127.0.0.1:" + std::to_string(s.port()) + "/404"}};
             return Routed(s, "/to-userinfo", r);
         }},
        // The page answers a client that trusts the certificate (the next row), so it is the
        // certificate alone that is refused here.
        {"self-signed certificate",
         [](LocalHttpServer&) {
             Tls().Page("ok", 200, "fine");
             return Tls().Url("ok");
         }},
        {"https page, its certificate trusted",
         [](LocalHttpServer&) {
             Tls().Page("ok", 200, "fine");
             return Tls().Url("ok");
         },
         InternetConnet::CONNECTED, true},
        // From a trusted https page down to a plain http one that would answer 200.
        {"redirect from https to http",
         [](LocalHttpServer& s) {
             s.Route("/plain", Answer(200, "plain"));
             Tls().Page("to-http", 302, "", "Location: " + s.Url("/plain") + "\r\n");
             return Tls().Url("to-http");
         },
         InternetConnet::NO_CONNECT, true},
        {"empty answer", [](LocalHttpServer& s) { return Routed(s, "/empty", Answer(204, "")); },
         InternetConnet::CONNECTED},
        {"bad image bytes",
         [](LocalHttpServer& s) {
             return Routed(
                 s, "/bad.png",
                 Answer(200, std::string("\x89PNG\r\n\x1a\n", 8) + std::string(300, '\x07')));
         },
         InternetConnet::CONNECTED},
        {"invalid JSON",
         [](LocalHttpServer& s) { return Routed(s, "/bad.json", Answer(200, "{\"isShow\": 1,")); },
         InternetConnet::CONNECTED},
        {"deep nesting",
         [](LocalHttpServer& s) {
             return Routed(s, "/deep.json",
                           Answer(200, std::string(100000, '[') + std::string(100000, ']')));
         },
         InternetConnet::CONNECTED},
    };
}

bool LocalOnly(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("https://127.0.0.1:");
}

class NetworkFaults : public engine::testing::EngineTest {
  protected:
    void TearDown() override {
        CheckInternet::instance = nullptr;
        AdsMineController::instance = nullptr;
    }

    // Steps frames with real time between them until done() or the bound; returns the frames.
    int FramesUntil(const std::function<bool()>& done, int boundMs = 10000) {
        int frames = 0;
        for (int waited = 0; !done() && waited < boundMs; waited += 5, ++frames) {
            Step(1);
            SDL_Delay(5);
        }
        return frames;
    }

    AdsMineController* Advert(const std::string& config, const std::string& caFile) {
        AdsMineSettings settings;
        settings.caFile = caFile;
        settings.linkDownload = config;
        settings.isAllowedUrl = LocalOnly;
        settings.strictExternalAddresses = false;
        settings.timeout = std::chrono::milliseconds(1500);
        settings.opener = [](const std::string&) { return true; };
        settings.todayText = [] { return std::string("2026-12-23"); };
        settings.timeZoneName = [] { return std::string("UTC"); };
        settings.isLandscape = [] { return true; };
        engine::Object* root = Make("HouseAds");
        auto* ads = root->AddComponent<AdsMineController>(store, settings);
        engine::Object* panel = scene().CreateObject("Panel", root);
        ads->objPanelAds = panel;
        ads->imgAds = scene().CreateObject("Picture", panel)->AddComponent<engine::Image>();
        ads->btClose = scene().CreateObject("Close", panel)->AddComponent<engine::Button>();
        ads->btDownloadNow =
            scene().CreateObject("DownloadNow", panel)->AddComponent<engine::Button>();
        ads->btOpenPanelAds =
            scene().CreateObject("SmallButton", root)->AddComponent<engine::Button>();
        return ads;
    }

    std::string ConfigNaming(const std::string& picture) {
        const std::string body = "{\"version\":3,\"isShow\":1,\"linkDownload\":\"" + picture +
                                 "\",\"linkStore\":\"https://store.example/app/1\","
                                 "\"isShowVie\":1,\"timeVie\":\"XYZ\",\"linkDownloadImg\":\"" +
                                 picture + "\",\"isShowButton\":1}";
        return Routed(server, "/config-" + std::to_string(++configs), Answer(200, body));
    }

    LocalHttpServer server;
    MemoryKeyValueStore store;
    engine::LogCapture log;
    int configs = 0;
};

TEST_F(NetworkFaults, TheConnectivityCheckAnswersEveryFaultInTime) {
    int survived = 0;
    for (const Fault& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        CheckInternet* check = Make("Internet")->AddComponent<CheckInternet>();
        check->linkCheck = fault.url(server);
        check->timeout = std::chrono::milliseconds(1500);
        check->caFile = TrustedFile(fault);
        std::vector<InternetConnet> answers;
        check->CheckInternetConnet([&](InternetConnet a) { answers.push_back(a); });
        const int frames = FramesUntil([&] { return !answers.empty(); });
        ASSERT_EQ(answers.size(), 1u) << "no answer within the bound";
        EXPECT_EQ(answers[0], fault.connectivity);
        EXPECT_FALSE(check->IsChecking());
        // The slow faults take many frames to answer: the loop ran on meanwhile.
        const std::string_view name = fault.name;
        if (name == "hang" || name == "drip at 1 byte/s") {
            EXPECT_GT(frames, 50);
        }
        survived += answers[0] == fault.connectivity;
        check->gameObject()->scene()->Destroy(check->gameObject());
        Step(1);
        CheckInternet::instance = nullptr;
    }
    std::printf("network faults survived by the connectivity check: %d/%zu\n", survived,
                Faults().size());
}

TEST_F(NetworkFaults, TheHouseAdvertSwitchesOffForEveryFault) {
    int survived = 0;
    for (const Fault& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        const std::string faulty = fault.url(server);
        // Once as the configuration, once as both of its pictures.
        for (bool asPicture : {false, true}) {
            SCOPED_TRACE(asPicture ? "pictures" : "configuration");
            AdsMineController* ads =
                Advert(asPicture ? ConfigNaming(faulty) : faulty, TrustedFile(fault));
            if (!asPicture) {
                FramesUntil([&] { return ads->configurationAnswered; });
                EXPECT_TRUE(ads->configurationAnswered);
                EXPECT_FALSE(ads->dataAds.has_value());
            } else {
                FramesUntil([&] { return ads->configurationAnswered && !ads->isDoingDownload; });
                EXPECT_FALSE(ads->isDoingDownload) << "the pictures were given up in time";
            }
            const bool off = !ads->IsButtonShown() && !ads->IsPanelShown() &&
                             !ads->bigPicture.loaded && !ads->smallPicture.loaded;
            EXPECT_TRUE(off);
            ads->ShowAds();
            EXPECT_FALSE(ads->IsPanelShown()) << "nothing to show";
            survived += off && ads->configurationAnswered;
            ads->gameObject()->scene()->Destroy(ads->gameObject());
            Step(1);
            AdsMineController::instance = nullptr;
        }
    }
    std::printf("network faults survived by the house advert: %d/%zu\n", survived,
                2 * Faults().size());
}

}  // namespace
}  // namespace parabola
