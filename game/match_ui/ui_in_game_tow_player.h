// The HUD over every duel: both duelists' portraits with their health, the player's coins and
// gems, the turn banner with the distance to the opponent, the pause menu with music and sound
// switches, and, in the online mode only, the quick-chat button and panel. It holds no match
// logic: it follows the in-match bus and the currency events and raises pause, resume and
// chat-open. Every element exists in the landscape group and in the portrait group; only the
// group of the current orientation shows and every update writes both (hudViews.ForBoth).
#pragma once

#include <string>

#include "game/match_ui/tow_player_view.h"
#include "game/ui/two_views.h"
#include "game/ui/varnok_ui_canvas.h"

namespace parabola {

class UIChatController;
class EventManagerIngame;
class EventManager;
class SceneGameManager;

class UIInGameTowPlayer : public VarnokUICanvas {
  public:
    // Widgets of each orientation, set by the template; the two group roots are `views`.
    TwoViews<TowPlayerView> hudViews;

    // Hero indices of the two portraits chosen at show time (-1 before).
    int spriteIconPlayer1 = -1;
    int spriteIconPlayer2 = -1;
    engine::Object* objMaskEndgame = nullptr;  // blocks every touch once the match is over
    std::string strPlayer1 = "Player1";
    std::string strPlayer2 = "Player2";
    bool isLandscape = true;
    UIChatController* chatController = nullptr;  // online mode only

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateLayoutUI(float screenRatio, bool isLandscape) override;
    void CallBackDestroy() override;

    // In-match and currency events.
    void UpdateUIHp(int idPlayer, float hpMax, float hpCurrent);
    void ShowDistance(bool isShow, float dist, int idPlayer);
    void ShowMaskCanvas();
    void RequestChat(int id, int idChat, int typeChat);
    void UpdateCoin(int coin);
    void UpdateDiamond(int diamond);

    // Buttons.
    void ClickBtPause();
    // Pauses a running duel (not an ended or already paused one): the window lost the focus,
    // or the pause key.
    void PauseUnlessStopped();
    void ClickBtResume();
    void ClickBtMainMenu();
    void ClickToggleMusic(bool isOff);
    void ClickToggleSound(bool isOff);
    void ClickBtOpenMenuChat();
    void ClickBtCloseChat();

    // Places a chat bubble under the player's (id 0) or the opponent's anchor of the current
    // orientation and shows it there.
    void ShowChat(int idPlayer, engine::Object* objChat);

    // The distance text for a distance: truncated towards zero, then "m" (12.8 gives "12m").
    static std::string DistanceText(float dist);
    // The health fill for a pair of values, kept in [0, 1]; no health to show gives 0.
    static float HealthFill(float hpMax, float hpCurrent);
    // The number on the health bar: whole points, rounded up.
    static std::string HealthText(float hpCurrent);

    bool isOnlineMode() const;
    bool isSubscribedToMatch() const { return bus_ != nullptr; }

  protected:
    void Update() override;

  private:
    void WireButtons();
    void TrySubscribe();
    void Unsubscribe();
    void PublishButtonPositions();
    void SetChatPanelOpen(bool open);
    void RaiseOpenChat(bool open) const;
    engine::Sequence HideTurnBanner();

    EventManagerIngame* bus_ = nullptr;
    EventManager* events_ = nullptr;
    SceneGameManager* publishedTo_ = nullptr;  // the match the button squares went to
};

}  // namespace parabola
