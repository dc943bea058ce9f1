// The house advert against a server on 127.0.0.1: the configuration and its pictures, what is
// refused (malformed, oversized, unsafe addresses, non-pictures, silence), and the once-a-day
// automatic show.
#include "game/services/ads_mine_controller.h"
#include "game/services/house_advert_view.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/local_http_server.h"
#include "tests/support/log_capture.h"

namespace parabola {
namespace {

// Paints a w by h surface one colour and returns it as PNG bytes. The buffer holds the raw pixels
// plus 4096 bytes for what the format adds: 40 by 20 gives 3200 + 4096 = 7296 bytes, later cut to
// the length written.
std::string MakePng(int w, int h) {
    engine::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 30, 160, 90, 255));
    std::string out(size_t(w) * h * 4 + 4096, '\0');
    SDL_RWops* rw = SDL_RWFromMem(out.data(), int(out.size()));
    // The last argument, 0, keeps the stream open after saving, because SDL_RWtell still has to
    // read the written length from it.
    EXPECT_EQ(IMG_SavePNG_RW(s.get(), rw, 0), 0) << IMG_GetError();
    out.resize(size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return out;
}

// The tests serve pictures over plain http from this machine; everything else is refused.
bool LocalOrSafe(std::string_view url) {
    // The prefix ends in a colon, so a port must follow the host; any port will do, as each
    // LocalHttpServer brings its own address.
    return url.starts_with("http://127.0.0.1:") || engine::IsSafeExternalUrl(url);
}

// The advert's object lives outside the scene (it survives scene loads); its parts go with it.
engine::Object* Child(const std::string& name, engine::Object* parent) {
    return parent->scene()->CreateObject(name, parent);
}

// Tests route "/config" first, then call Create and Settle. The settings' callbacks read the
// fields below through `this`, so a test can change the day, the orientation or the opener's
// answer while the controller is running.
class AdsMineTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        server.Route("/big.png", {200, MakePng(40, 20), {}, false});
        server.Route("/small.png", {200, MakePng(8, 8), {}, false});
    }
    // The static pointer outlives a test, so it is cleared here; otherwise the next test would
    // start with the controller of a scene that has ended.
    void TearDown() override { AdsMineController::instance = nullptr; }

    // Empty `big` or `small` stands for the picture routed in SetUp. HiddenInTheNamedTimeZone
    // searches this text for the isShowVie and timeVie members exactly as spelled and ordered
    // here, so a change to them must be made in both places.
    std::string Config(int isShow, const std::string& store = "https://store.example/app/42",
                       const std::string& big = "", const std::string& small = "") const {
        return "{\"version\":3,\"isShow\":" + std::to_string(isShow) + ",\"linkDownload\":\"" +
               (big.empty() ? server.Url("/big.png") : big) + "\",\"linkStore\":\"" + store +
               "\",\"isShowVie\":1,\"timeVie\":\"XYZ\"" + ",\"linkDownloadImg\":\"" +
               (small.empty() ? server.Url("/small.png") : small) + "\",\"isShowButton\":1}";
    }

    // Wires the advert's parts by hand. No frame runs before it returns, so the first Step finds
    // them all in place. With `localPolicy` false the address rule and the strictness keep their
    // defaults, while the configuration still comes from the local server.
    AdsMineController* Create(bool localPolicy = true) {
        AdsMineSettings settings;
        settings.linkDownload = server.Url("/config");
        if (localPolicy) {
            settings.isAllowedUrl = LocalOrSafe;
            settings.strictExternalAddresses = false;
        }
        // Short enough that pictures which never answer are given up long before Settle's own
        // limit of 8000 ms.
        settings.timeout = std::chrono::milliseconds(600);
        settings.opener = [this](const std::string& url) {
            opened.push_back(url);
            return openerWorks;
        };
        settings.todayText = [this] { return today; };
        settings.timeZoneName = [] { return std::string("UTC"); };
        settings.isLandscape = [this] { return landscape; };

        engine::Object* root = Make("HouseAds");
        auto* ads = root->AddComponent<AdsMineController>(store, settings);
        engine::Object* panel = Child("Panel", root);
        ads->objPanelAds = panel;
        ads->imgAds = Child("Picture", panel)->AddComponent<engine::Image>();
        ads->btClose = Child("Close", panel)->AddComponent<engine::Button>();
        ads->btDownloadNow = Child("DownloadNow", panel)->AddComponent<engine::Button>();
        ads->btOpenPanelAds = Child("SmallButton", root)->AddComponent<engine::Button>();
        ads->imgBtOpenAds = ads->btOpenPanelAds->gameObject()->AddComponent<engine::Image>();
        return ads;
    }

    // Frames with real time between them, until nothing is in flight.
    void Settle(AdsMineController* ads) {
        // A frame runs before the flag is read, so that a download which begins with that frame is
        // waited for.
        Step(1);
        // Counts only the 5 ms sleeps, so it makes at most 1600 turns, and running out is not
        // reported here: the caller's checks must notice. After a failed configuration the flag
        // stays set, so this loop would run to its limit.
        for (int waited = 0; ads->isDoingDownload && waited < 8000; waited += 5) {
            Step(1);
            SDL_Delay(5);
        }
        Step(1);
    }

    testing_support::LocalHttpServer server;
    MemoryKeyValueStore store;
    std::vector<std::string> opened;
    // What the opener returns. The address is added to `opened` either way, so a failed opening
    // still shows that it was tried.
    bool openerWorks = true;
    std::string today = "2026-12-23";
    bool landscape = true;
};

TEST_F(AdsMineTest, GoodConfigurationLoadsBothPicturesAndOffersTheButton) {
    server.Route("/config", {200, Config(1), {}, false});
    AdsMineController* ads = Create();
    Settle(ads);
    ASSERT_TRUE(ads->dataAds);
    EXPECT_EQ(ads->dataAds->version, 3);
    EXPECT_TRUE(ads->isShowAds);
    EXPECT_TRUE(ads->isDownloadPanelDone);
    EXPECT_TRUE(ads->isDownloadBtDone);
    // The two pictures differ in size, 40 by 20 against 8 by 8, so loading one in the other's
    // place would show.
    EXPECT_EQ(ads->bigPicture.width, 40);
    EXPECT_EQ(ads->bigPicture.height, 20);
    EXPECT_EQ(ads->smallPicture.width, 8);
    EXPECT_TRUE(ads->IsButtonShown());
    EXPECT_FALSE(ads->IsPanelShown());
    EXPECT_TRUE(ads->storeLinkAllowed);
    EXPECT_TRUE(ads->btDownloadNow->gameObject()->activeSelf());

    // The small button opens the large advert, upright in landscape, turned in portrait.
    ads->btOpenPanelAds->Click();
    EXPECT_TRUE(ads->IsPanelShown());
    EXPECT_FLOAT_EQ(ads->tempVector3, 0.0f);
    ads->btClose->Click();
    EXPECT_FALSE(ads->IsPanelShown());
    landscape = false;
    // The turn of 90 degrees on this second showing, after 0 on the first, means the orientation
    // is asked for again and not kept from the first.
    ads->ShowAds();
    EXPECT_FLOAT_EQ(ads->imgAds->gameObject()->transform.localRotation, 90.0f);

    ads->OffAdsButton();
    EXPECT_FALSE(ads->IsButtonShown());

    // Loaded once per run: asking again fetches nothing.
    const int requests = server.RequestCount();
    ads->DownloadResource();
    // Gives a fetch started by mistake time to reach the server before the requests are counted
    // again.
    Settle(ads);
    EXPECT_EQ(server.RequestCount(), requests);
}

TEST_F(AdsMineTest, ConfigurationsThatShowNothing) {
    struct Case {
        const char* what;
        std::string body;
        int status;
        bool hang;
        // Whether `dataAds` ends up filled. The isShow cases are read successfully and still show
        // nothing; the others leave no configuration at all.
        bool parsed;
    };
    // Where possible a case has a single reason to fail: the 503 answer carries a good
    // configuration, and the oversized body is valid JSON with isShow 1, 65536 letters inside 21
    // other characters.
    const Case cases[] = {
        {"isShow 0", Config(0), 200, false, true},
        {"isShow missing", "{\"linkDownload\":\"" + server.Url("/big.png") + "\"}", 200, false,
         true},
        {"malformed JSON", "{\"isShow\":1, \"linkDownload\":", 200, false, false},
        {"not an object", "[1,2,3]", 200, false, false},
        {"oversized body", "{\"isShow\":1,\"pad\":\"" + std::string(64u << 10, 'x') + "\"}", 200,
         false, false},
        {"error status", Config(1), 503, false, false},
        {"time-out", "", 200, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A server for each case, so its request count starts at zero and the repeated
        // DownloadResource below can be checked against exactly one.
        testing_support::LocalHttpServer own;
        own.Route("/config", {c.status, c.body, {}, c.hang});
        AdsMineSettings settings;
        settings.linkDownload = own.Url("/config");
        settings.isAllowedUrl = LocalOrSafe;
        settings.strictExternalAddresses = false;
        settings.timeout = std::chrono::milliseconds(400);
        settings.todayText = [] { return std::string("2026-12-23"); };
        // Five wins are enough for the automatic show, as
        // LargeAdvertShowsItselfOnceADayAfterFourWins checks, so with nine the win count cannot be
        // what keeps the panel hidden.
        store.SetInt(AdsMineController::kKeyNumberWin, 9);
        engine::Object* root = Make("HouseAds");
        auto* ads = root->AddComponent<AdsMineController>(store, settings);
        ads->objPanelAds = Child("Panel", root);
        ads->btOpenPanelAds = Child("SmallButton", root)->AddComponent<engine::Button>();
        Step(1);
        // Waits on `configurationAnswered` instead of calling Settle, because `isDoingDownload`
        // stays true when the configuration fails.
        for (int waited = 0; !ads->configurationAnswered && waited < 8000; waited += 5) {
            Step(1);
            SDL_Delay(5);
        }
        ASSERT_TRUE(ads->configurationAnswered);
        Step(2);
        EXPECT_EQ(ads->dataAds.has_value(), c.parsed);
        EXPECT_FALSE(ads->isDownloadPanelDone);
        EXPECT_FALSE(ads->isDownloadBtDone);
        ads->CheckShowAds();
        EXPECT_FALSE(ads->IsPanelShown());
        EXPECT_FALSE(ads->IsButtonShown());
        EXPECT_EQ(own.RequestCount(), 1) << "no picture is fetched";
        if (!c.parsed) {
            // A failed configuration is not fetched again this run.
            EXPECT_TRUE(ads->isDoingDownload);
            ads->DownloadResource();
            Step(2);
            EXPECT_EQ(own.RequestCount(), 1);
        }
        // The controller goes, and a frame runs, while its server is still alive. The store is
        // then emptied so that nothing saved in this case reaches the next.
        scene().Destroy(root);
        Step(1);
        store = MemoryKeyValueStore{};
    }
}

TEST_F(AdsMineTest, UnsafeStoreLinkHidesTheButtonAndOpensNothing) {
    server.Route("/config", {200, Config(1, "http://store.example/app/42"), {}, false});
    AdsMineController* ads = Create();
    Settle(ads);
    EXPECT_FALSE(ads->storeLinkAllowed);
    EXPECT_FALSE(ads->btDownloadNow->gameObject()->activeSelf());
    ads->ShowAds();
    // Called directly because the button is inactive: the controller itself must refuse the link.
    // It still closes the panel, but leaves no mark of a store visit.
    ads->ClickDownloadNow();
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(store.HasKey(AdsMineController::keyClickedAds));
    EXPECT_FALSE(ads->IsPanelShown());
}

TEST_F(AdsMineTest, StoreVisitIsRememberedOnlyWhenThePageOpened) {
    server.Route("/config", {200, Config(1), {}, false});
    AdsMineController* ads = Create();
    Settle(ads);
    // The first click reaches an opener that fails: the panel closes but the visit is not stored,
    // so the advert can be shown and followed again.
    openerWorks = false;
    ads->ShowAds();
    ads->btDownloadNow->Click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://store.example/app/42");
    EXPECT_FALSE(store.HasKey(AdsMineController::keyClickedAds));
    EXPECT_FALSE(ads->IsPanelShown());
    openerWorks = true;
    ads->ShowAds();
    ads->btDownloadNow->Click();
    EXPECT_EQ(store.GetInt(AdsMineController::keyClickedAds, 0), 1);
    EXPECT_GE(store.flushes, 1);
}

TEST_F(AdsMineTest, PicturesAreJudgedOneByOne) {
    server.Route("/notapicture", {200, "<html>surprise</html>", {}, false});
    // A valid PNG, so its width of 1500 is the only thing that can get it refused.
    server.Route("/huge.png", {200, MakePng(1500, 10), {}, false});
    struct Case {
        const char* what;
        // An empty address selects the good picture from SetUp, so each case spoils just one of
        // the two.
        std::string big, small;
        bool bigLoaded, smallLoaded;
        // Whether the download message is expected in the log. An address refused by the rule does
        // not produce it; a failed fetch or an unusable picture does.
        bool logged;
    };
    const Case cases[] = {
        {"large one is not a picture", server.Url("/notapicture"), "", false, true, true},
        {"small one is too wide", "", server.Url("/huge.png"), true, false, true},
        {"small one from an unsafe address", "", "ftp://example.com/x.png", true, false, false},
        {"large one missing on the server", server.Url("/gone.png"), "", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.Route("/config",
                     {200, Config(1, "https://store.example/a", c.big, c.small), {}, false});
        // Starts capturing before the controller exists, so that no line it writes is missed.
        engine::LogCapture log;
        AdsMineController* ads = Create();
        Settle(ads);
        EXPECT_EQ(ads->isDownloadPanelDone, c.bigLoaded);
        EXPECT_EQ(ads->bigPicture.loaded, c.bigLoaded);
        EXPECT_EQ(ads->isDownloadBtDone, c.smallLoaded);
        EXPECT_EQ(ads->smallPicture.loaded, c.smallLoaded);
        EXPECT_EQ(ads->IsButtonShown(), c.smallLoaded);
        // The text searched for below must match the controller's message letter for letter,
        // spelling included.
        bool saw = false;
        for (const auto& line : log.lines)
            saw = saw || line.find("Cann't download img") != std::string::npos;
        EXPECT_EQ(saw, c.logged);
        scene().Destroy(ads->gameObject());
        Step(1);
    }
}

// Replaces SetUp's picture routes with ones that never answer, so the 600 ms timeout from Create
// has to end both. Giving up on pictures clears `isDoingDownload`, unlike a failed configuration.
TEST_F(AdsMineTest, BothPicturesAreAskedForAtOnceAndGivenUpTogether) {
    testing_support::LocalHttpServer::Response hang;
    hang.hang = true;
    server.Route("/big.png", hang);
    server.Route("/small.png", hang);
    server.Route("/config", {200, Config(1), {}, false});
    AdsMineController* ads = Create();
    // The configuration, then both pictures reach the server while neither has answered.
    for (int waited = 0; server.RequestCount() < 3 && waited < 5000; waited += 5) {
        Step(1);
        SDL_Delay(5);
    }
    EXPECT_EQ(server.RequestCount(), 3);
    EXPECT_TRUE(ads->isDoingDownload);
    Settle(ads);
    EXPECT_FALSE(ads->isDoingDownload);
    EXPECT_FALSE(ads->isDownloadPanelDone);
    EXPECT_FALSE(ads->isDownloadBtDone);
    EXPECT_FALSE(ads->IsButtonShown());
}

TEST_F(AdsMineTest, DefaultRuleRefusesPlainHttpPictures) {
    server.Route("/config", {200, Config(1), {}, false});
    AdsMineController* ads = Create(/*localPolicy=*/false);
    Settle(ads);
    ASSERT_TRUE(ads->dataAds);
    // The one request is the configuration itself, also plain http: the default rule stops the
    // addresses named inside it, not the `linkDownload` set by the game.
    EXPECT_EQ(server.RequestCount(), 1) << "http://127.0.0.1 pictures are not fetched";
    EXPECT_FALSE(ads->isDownloadPanelDone);
    EXPECT_FALSE(ads->isDownloadBtDone);
    EXPECT_TRUE(ads->storeLinkAllowed);  // the https store page itself is fine
}

TEST_F(AdsMineTest, NoEndpointNoAdvert) {
    AdsMineSettings settings;  // linkDownload empty
    // No panel, button or picture is attached, so the controller must also get through its frames
    // without them.
    auto* ads = Make("HouseAds")->AddComponent<AdsMineController>(store, settings);
    Step(2);
    EXPECT_FALSE(ads->isDoingDownload);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(AdsMineTest, LargeAdvertShowsItselfOnceADayAfterFourWins) {
    server.Route("/config", {200, Config(1), {}, false});
    AdsMineController* ads = Create();
    Settle(ads);
    ASSERT_TRUE(ads->isDownloadPanelDone);

    // The keys are written out here instead of taken from the controller's constants, so renaming
    // a stored key would fail this test.
    store.SetInt("numberWin", 4);
    ads->CheckShowAds();
    EXPECT_FALSE(ads->IsPanelShown()) << "four wins are not enough";

    store.SetInt("numberWin", 5);
    ads->CheckShowAds();
    EXPECT_TRUE(ads->IsPanelShown());
    EXPECT_EQ(store.GetString("keyDateShowAds", ""), "2026-12-23");
    // Closed by hand first; a panel left open would look like a second showing.
    ads->HidePanel();
    ads->CheckShowAds();
    EXPECT_FALSE(ads->IsPanelShown()) << "once a day";
    // Counts the calls to CheckShowAds, not the showings: three calls so far (four wins, five
    // wins, the repeat) but only one opened the panel.
    EXPECT_EQ(ads->quantityActve, 3);

    today = "2026-12-24";
    ads->CheckShowAds();
    EXPECT_TRUE(ads->IsPanelShown());
    ads->btDownloadNow->Click();
    // A new day lifts the once-a-day limit, so only the stored visit can hold the advert back.
    today = "2026-12-25";
    ads->CheckShowAds();
    EXPECT_FALSE(ads->IsPanelShown()) << "followed to the store: never again";
}

TEST_F(AdsMineTest, HiddenInTheNamedTimeZone) {
    // The zone named here equals the one `timeZoneName` returns, and isShowVie is 0. Together they
    // turn the advert off although isShow is 1.
    std::string config = Config(1);
    config.replace(config.find("\"isShowVie\":1,\"timeVie\":\"XYZ\""),
                   std::string("\"isShowVie\":1,\"timeVie\":\"XYZ\"").size(),
                   "\"isShowVie\":0,\"timeVie\":\"UTC\"");
    server.Route("/config", {200, config, {}, false});
    AdsMineController* ads = Create();
    Settle(ads);
    EXPECT_FALSE(ads->isShowAds);
    store.SetInt("numberWin", 9);
    ads->CheckShowAds();
    EXPECT_FALSE(ads->IsPanelShown());
    EXPECT_FALSE(ads->IsButtonShown());
}

// A member of the wrong type keeps its default while the rest is still read: isShowVie stays 1,
// where converting "0" would have given 0. An unknown nested object is passed over, but text whose
// top level is not an object gives no result.
TEST(CheckAdsParse, ReadsMembersWithTypeChecks) {
    auto c = CheckAds::Parse(
        R"({"isShow":1,"linkStore":5,"timeVie":"PST","isShowVie":"0","extra":{"a":1}})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->isShow, 1);
    EXPECT_EQ(c->linkStore, "") << "a number is not an address";
    EXPECT_EQ(c->isShowVie, 1) << "a string is not a flag";
    EXPECT_EQ(c->timeVie, "PST");
    EXPECT_FALSE(CheckAds::Parse("").has_value());
    EXPECT_FALSE(CheckAds::Parse("\"text\"").has_value());
}

}  // namespace
}  // namespace parabola

namespace parabola {
namespace {

TEST_F(AdsMineTest, BuiltAdvertStartsHiddenAndWiresItsButtons) {
    server.Route("/config", {200, Config(1), {}, false});
    AdsMineSettings settings;
    settings.linkDownload = server.Url("/config");
    settings.isAllowedUrl = LocalOrSafe;
    settings.strictExternalAddresses = false;
    settings.opener = [this](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    // Here CreateHouseAdvert makes the panel and buttons that Create otherwise attaches by hand,
    // and it also sets `instance`, which TearDown clears.
    AdsMineController* ads = CreateHouseAdvert(scene(), store, settings);
    ASSERT_EQ(AdsMineController::instance, ads);
    Settle(ads);
    ASSERT_TRUE(ads->isDownloadPanelDone);
    EXPECT_FALSE(ads->IsPanelShown());
    EXPECT_TRUE(ads->IsButtonShown());
    ads->btOpenPanelAds->Click();
    EXPECT_TRUE(ads->IsPanelShown());
    ads->btDownloadNow->Click();
    EXPECT_FALSE(ads->IsPanelShown());
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(store.GetInt(AdsMineController::keyClickedAds, 0), 1);
}

}  // namespace
}  // namespace parabola
