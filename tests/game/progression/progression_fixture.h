// The lobby with the quest and chest layers registered as the game registers them, over a real
// store in a temporary folder. The hub's advert service answers each video with the answers
// queued in `videoAnswers` (all of them, in order; FINISHED once when none are queued), so a
// test can skip a video or deliver an answer twice. Catalogues can be swapped for a changed copy
// before the hub starts.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/hub/game_catalogues.h"
#include "game/profile/data_shop_controller.h"
#include "game/progression/daily_quest_controller.h"
#include "game/progression/open_chest_controller.h"
#include "game/progression/progression_templates.h"
#include "game/ui/base_button.h"
#include "tests/game/lobby/lobby_fixture.h"

namespace parabola::testing {

class ScriptedAds : public AdsNetworkController {
  public:
    std::vector<ResultShowVideosReward>* answers = nullptr;
    int requests = 0;
    void ShowRewardVideo(RewardCallback callback) override {
        ++requests;
        if (!answers || answers->empty()) return callback(ResultShowVideosReward::FINISHED);
        const std::vector<ResultShowVideosReward> now = std::move(*answers);
        answers->clear();
        for (ResultShowVideosReward r : now)
            callback(r);
    }
};

class ProgressionTest : public LobbyTest {
  protected:
    ProgressionTest() : original_(GameCatalogues::Current()) {
        RegisterProgressionTemplates(engine.templates);
        DataManager::onHubCreated = [this](DataManager& h) {
            ads = h.gameObject()->AddComponent<ScriptedAds>();
            ads->answers = &videoAnswers;
        };
    }
    ~ProgressionTest() override { InstallGameCatalogues(original_); }

    // The run's catalogues with `edit` applied (call before OpenLobby).
    void EditShop(const std::function<void(DataShopController&)>& edit) {
        auto copy = std::make_shared<GameCatalogues>(*original_);
        edit(copy->dataShop);
        InstallGameCatalogues(copy);
    }

    void TapButton(BaseButton* b) {
        ASSERT_NE(b, nullptr);
        Tap(b->btnClicker);
        // The press punch runs its callback when it ends.
        for (int i = 0; i < 30; ++i)
            Frame();
    }
    void Wait(float seconds) {
        for (int i = 0; i < int(seconds * 60.0f + 0.5f); ++i)
            Frame();
    }

    DailyQuestController* OpenQuests() {
        Tap(view->btnDailyQuest);
        Wait(0.5f);
        return layers->GetLayer<DailyQuestController>();
    }
    // Taps the lobby's free chest; the opening runs until the claim button is up.
    OpenChestController* OpenFreeChest() {
        Tap(view->btnOpenChest);
        Wait(8.5f);
        return layers->GetLayer<OpenChestController>();
    }
    bool LayerOpen(UICanvasKey key) const {
        AbsUICanvas* layer = layers->GetLayer(key);
        return layer && layer->gameObject()->activeInHierarchy();
    }
    int Coins() const { return profile->GetCoin(); }
    int Gems() const { return profile->GetDiamon(); }
    int Heroes() const { return int(profile->dataPlayer.listInventoryCharacter.size()); }

    std::vector<ResultShowVideosReward> videoAnswers;
    ScriptedAds* ads = nullptr;

  private:
    std::shared_ptr<const GameCatalogues> original_;
};

}  // namespace parabola::testing
