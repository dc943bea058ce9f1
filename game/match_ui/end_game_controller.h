// The result layer (END_GAME_PANEL), shown at the end of every match. When it is made it counts
// the match by mode (achievements, daily quests); when shown it settles records and the
// tournament, presents the outcome with the player's hero (a friends match: the winner's), the
// totals and the match's coins, and offers the x4 and chest videos, Skip (after 3 s), and in a
// tournament the next battle or the way out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "game/ui/popup_anchor.h"
#include "game/ui/varnok_ui_canvas.h"

namespace parabola {

class EndGameView;
enum class ResultShowVideosReward : int;

// What the tournament step of a result decided.
struct TournamentOutcome {
    bool isFinal = false;     // the opponent was the last one (index 0)
    bool isChampion = false;  // won the final: lit cup, no next battle
    int achivement = 0;       // CHAMPION / HERO / GRAND_MASTER id, 0 for none
    bool countsQuest = false;
};
// Won before the final: next battle. Won the final: champion. Lost, final or not: knocked out.
TournamentOutcome DecideTournament(bool isWin, int currentIndexEnemy, int tournamentMode);

class EndGameController : public VarnokUICanvas, public PopUpAnchor {
  public:
    std::vector<EndGameView*> listEndGameView;  // [0] landscape, [1] portrait
    bool isMainPlayerWin = false;
    std::string stringAnimWin = "victory";
    std::string stringAnimLose = "idle-angry";
    float timeShowSkip = 3.0f;
    TournamentOutcome tournament;  // of this match, once shown

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateLayoutUI(float screenRatio, bool isLandscape) override;
    void CallBackDestroy() override;
    engine::Object* GetPositionShowPopUp() const override;

    void OnClickSkip();
    void OnClickNextTournament();
    void OnClickLeaveTournament();
    void WatchVideoToX4();
    void WatchVideoToOpenChest();

    // The hero shown and its clip.
    int ShowcaseHero() const;
    const std::string& ShowcaseClip() const;

  private:
    void ForViews(const std::function<void(EndGameView&)>& op);
    void CountMatch();
    void ShowCounterMode(bool birds);
    void ShowTournament();
    void OnX4Video(ResultShowVideosReward result);
    void OnChestVideo(ResultShowVideosReward result);
    void TellVideoFailed(ResultShowVideosReward result);
    void GoToLobby();
    engine::Sequence ShowReceived();
    void Subscribe();
    void Unsubscribe();

    bool subscribed_ = false;
    bool tournamentCounted_ = false;
    bool isLandscape_ = true;
    engine::SequenceId showSkip_{};
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace parabola
