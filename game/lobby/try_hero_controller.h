// The try-a-hero offer (TRY_NEW_HERO): after the player has played a match, the lobby may offer
// one hero the player does not own, for one TRY_HEROES duel against a random opponent in
// exchange for a rewarded video. The hero is not given; after the match the lobby shows it with
// its ways to buy it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/varnok_ui_canvas.h"

namespace parabola {

class HeroShowcaseGraphic;
class TryHeroController;

class TryNewHeroView : public engine::Component {
  public:
    engine::Button* btnClose = nullptr;
    HeroShowcaseGraphic* demoGraphic = nullptr;
    engine::Text* txtCharacterName = nullptr;
    engine::Button* btnWatchVideo = nullptr;
    TryHeroController* controller = nullptr;

    void Init(TryHeroController* owner);
};

class TryHeroController : public VarnokUICanvas {
  public:
    std::array<TryNewHeroView*, 2> tryHeroViews{};  // [0] landscape, [1] portrait
    int idRandom = 0;                               // the hero offered; 0 when none

    // The offer rule, asked by the lobby after the daily reward refused. Never before a match
    // of this run; never when every available hero is owned (the counter is then left alone);
    // otherwise every second time it is asked. Asking changes the stored counter.
    static bool isAllowShowTry();
    // Ids of the available heroes the player does not own, in catalogue order.
    static std::vector<int> AvailableUnownedHeroes();

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateLayoutUI(float screenRatio, bool isLandscape) override;
    void OnClickWatchVideo();
    void CloseOffer();

  private:
    void OnVideo(int result);
    engine::Sequence CloseNextFrame();
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace parabola
