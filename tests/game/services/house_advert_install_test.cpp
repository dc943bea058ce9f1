// The house advert as the hub installs it: present in every run, fetching its configuration
// from the address setting (a local page here) and nothing without one, surviving scene loads,
// and hiding its small button when a match starts.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/hub_services.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/services/ads_mine_controller.h"
#include "game/services/house_advert_setting.h"
#include "tests/game/duel/duel_fixture.h"
#include "tests/support/local_http_server.h"

namespace parabola::testing {
namespace {

class HouseAdvertInstallTest : public DuelTest {
  protected:
    void SetUp() override { DataManager::onHubCreated = InstallHubServices; }
    void TearDown() override {
        DataManager::onHubCreated = nullptr;
        SetHouseAdvertLink("");
        AdsMineController::instance = nullptr;
    }

    // Frames until the advert's configuration has answered (real time for the request).
    void StepUntilAnswered() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (AdsMineController::instance && !AdsMineController::instance->configurationAnswered &&
               std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
    }

    std::string Config() const {
        return R"({"version":1,"isShow":1,"linkDownload":")" + server.Url("/big.png") +
               R"(","linkStore":"https://store.example/app/7","isShowVie":1,"timeVie":"",)"
               R"("linkDownloadImg":")" +
               server.Url("/small.png") + R"(","isShowButton":1})";
    }

    testing_support::LocalHttpServer server;
};

TEST_F(HouseAdvertInstallTest, TheInstalledAdvertReadsItsConfigurationFromTheSetting) {
    server.Route("/ads", {200, Config(), {}, false});
    ASSERT_TRUE(SetHouseAdvertLink(server.Url("/ads")));
    StartDuel(TYPE_MODE::AI_OFFLINE);
    AdsMineController* ads = AdsMineController::instance;
    ASSERT_NE(ads, nullptr) << "the hub installed the house advert";
    StepUntilAnswered();
    ASSERT_TRUE(ads->configurationAnswered);
    ASSERT_TRUE(ads->dataAds.has_value());
    EXPECT_EQ(ads->dataAds->isShow, 1);
    EXPECT_TRUE(ads->isShowAds);
    EXPECT_TRUE(ads->storeLinkAllowed) << "an https store page";
    // The configuration's own links still obey the external-address rule: pictures on
    // plain http from this machine are never fetched.
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(ads->PicturesPending(), 0);
    EXPECT_FALSE(ads->bigPicture.loaded);
    EXPECT_FALSE(ads->smallPicture.loaded);

    Load(kSceneLobby);
    Step();
    EXPECT_EQ(AdsMineController::instance, ads) << "one advert for the whole run";
    EXPECT_EQ(server.RequestCount(), 1) << "fetched once per run";
}

TEST_F(HouseAdvertInstallTest, AMatchStartHidesTheSmallButton) {
    Load(kSceneLobby);
    Step();
    AdsMineController* ads = AdsMineController::instance;
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(ads->btOpenPanelAds, nullptr);
    // As the lobby leaves it when the button's picture has arrived.
    ads->btOpenPanelAds->gameObject()->SetActive(true);
    ASSERT_TRUE(ads->IsButtonShown());
    StartDuel(TYPE_MODE::AI_OFFLINE);
    EXPECT_EQ(AdsMineController::instance, ads);
    EXPECT_FALSE(ads->IsButtonShown());
}

TEST_F(HouseAdvertInstallTest, WithoutAnAddressNothingIsFetched) {
    server.Route("/ads", {200, Config(), {}, false});
    StartDuel(TYPE_MODE::AI_OFFLINE);
    ASSERT_NE(AdsMineController::instance, nullptr);
    Step(30);
    EXPECT_EQ(server.RequestCount(), 0);
    EXPECT_FALSE(AdsMineController::instance->configurationAnswered);
    EXPECT_FALSE(AdsMineController::instance->IsButtonShown());
}

TEST(HouseAdvertSetting, TakesHttpsOrThisMachineAndKeepsTheOldValueOnRefusal) {
    struct Case {
        const char* url;
        bool taken;
    };
    const Case cases[] = {
        {"https://ads.example/config.json", true},
        {"http://127.0.0.1:8080/config", true},
        {"http://localhost/config", true},
        {"http://ads.example/config", false},
        {"http://127.0.0.1.ads.example/config", false},
        {"http://me@127.0.0.1/config", false},
        {"http://127.0.0.1:80a/config", false},
        {"https://", false},
        {"https://ads.example/a b", false},
        {"ftp://ads.example/config", false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SetHouseAdvertLink("https://before.example/c"));
        EXPECT_EQ(SetHouseAdvertLink(c.url), c.taken) << c.url;
        EXPECT_EQ(HouseAdvertLink(), c.taken ? c.url : "https://before.example/c") << c.url;
    }
    EXPECT_TRUE(SetHouseAdvertLink(""));
    EXPECT_EQ(HouseAdvertLink(), "");
}

}  // namespace
}  // namespace parabola::testing
