// One orientation of the result layer: the title, the showcased hero, the totals, and either
// the normal right-hand panel (the match's coins, the x4 and chest videos) or the tournament
// panel (the cup, won or knocked out, next battle or leave). Every operation of the layer is
// applied to both views.
#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/component.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace parabola {

class ChestGraphic;
class CupGraphic;
class EndGameController;
class HeroShowcase;

class EndGameView : public engine::Component {
  public:
    engine::Object *objLabelWin = nullptr, *objLabelLose = nullptr, *objLabelCounter = nullptr;
    engine::Object* showcaseParent = nullptr;  // where demoCharacter is made
    HeroShowcase* demoCharacter = nullptr;
    engine::Object* positionPopUp = nullptr;
    engine::Text* txtCoinShow = nullptr;
    engine::Object* fxCoin = nullptr;
    engine::Text* txtGemShow = nullptr;
    engine::Object* fxDiamond = nullptr;
    engine::Text *txtCurrent = nullptr, *txtRecord = nullptr, *txtNewRecord = nullptr;
    engine::Button* btnWatchVideoX4 = nullptr;
    engine::Text* txtRewardNormal = nullptr;
    engine::Button* btnOpenChest = nullptr;
    engine::Button* btnSkip = nullptr;
    engine::Button* btnSaveReplay = nullptr;
    engine::Object* objPanelNormal = nullptr;
    engine::Text* txtReward = nullptr;
    engine::Object *objPanelTournament = nullptr, *objTournamentWin = nullptr,
                   *objTournamentLose = nullptr;
    engine::Button *btnNextBattle = nullptr, *btnLeaveTournament = nullptr,
                   *btnLeaveTournamentWhenLose = nullptr;
    CupGraphic* imgCup = nullptr;
    engine::Object* objFxCup = nullptr;
    engine::TweenHandle twnShowGem, twnShowCoin, twnShowReward;
    EndGameController* controller = nullptr;
    ChestGraphic* animChest = nullptr;
    std::string stringAnimChestAppear = "appear", stringAnimChestIdle = "idle";
    bool isTournament = false;

    // Wires the buttons, writes the totals and the match's gain, readies the chest.
    void Init(EndGameController* owner);
    void ShowRightPanel(bool tournament);
    void ShowCupFx(bool isChampion, int tournamentMode);
    void ShowTournamentState(bool isWin, bool isChampion);
    void ShowLabelCounter(bool isHaveNewRecord);
    void ShowLabelWinLose(bool isWin);
    void ShowCoinValue(int value);
    void ShowGemValue(int value);
    void ShowCoinGain(int value);
    void ShowHero(int idCharacter, const std::string& clip);
    // Skip hidden, or popping in (scale 0 to 1 over 0.3 s).
    void HideSkip();
    void ShowSkip();
    // Saves the match's replay once; the button then says whether it was kept.
    void SaveReplay();

  private:
    engine::TweenHandle CountTo(engine::TweenHandle running, engine::Text* text, int to,
                                const char* format);
    engine::TweenHandle twnShowRewardNormal_;
    int shownCoin_ = 0, shownGem_ = 0, shownGain_ = 0;
};

// "+ {0}" with the number.
std::string GainText(int value);

}  // namespace parabola
