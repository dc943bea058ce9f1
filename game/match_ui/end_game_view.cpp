/*
 * Drives the widgets of a match result screen: it switches panels, labels and buttons on or off,
 * rolls numbers up to new values and passes clicks to the controller. Init should run first, since
 * it wires the buttons and writes the starting numbers that later counts read back from the texts.
 * After that the Show methods can be called as results arrive. Each running count is remembered by
 * its tween handle, so a newer value replaces it instead of fighting over the same text.
 */
#include "game/match_ui/end_game_view.h"

#include <string>

#include "engine/anim/tween_scene.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hub/data_manager.h"
#include "game/match_ui/end_game_controller.h"
#include "game/match_ui/hero_showcase.h"
#include "game/match_ui/match_replay_saver.h"
#include "game/match_ui/result_pictures.h"
#include "game/profile/user_profile_controller.h"
#include "game/ui/ui_hub.h"

namespace parabola {
namespace {

// Both overloads accept null, so a layout may leave a widget out. The component one switches the
// whole object, not just the component.
void SetActive(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}
void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
// Particles replay when their object is switched on again.
void Replay(engine::Object* fx) {
    if (!fx) return;
    fx->SetActive(false);
    fx->SetActive(true);
}

}  // namespace

// 25 becomes "+ 25", the same form CountTo writes when ShowCoinGain passes "+ " as prefix.
std::string GainText(int value) {
    return "+ " + std::to_string(value);
}

// The listeners keep the bare owner pointer, so the controller has to stay alive for as long as
// these buttons can be clicked.
void EndGameView::Init(EndGameController* owner) {
    controller = owner;
    auto wire = [](engine::Button* b, std::function<void()> f) {
        if (b) b->AddListener(std::move(f));
    };
    wire(btnSkip, [owner] { owner->OnClickSkip(); });
    // Shown in a playback too (where it saves nothing), so that the playback's layer stands
    // exactly as the recorded one did.
    wire(btnSaveReplay, [this] { SaveReplay(); });
    wire(btnNextBattle, [owner] { owner->OnClickNextTournament(); });
    wire(btnLeaveTournament, [owner] { owner->OnClickLeaveTournament(); });
    wire(btnLeaveTournamentWhenLose, [owner] { owner->OnClickLeaveTournament(); });
    wire(btnOpenChest, [owner] { owner->WatchVideoToOpenChest(); });
    wire(btnWatchVideoX4, [owner] { owner->WatchVideoToX4(); });
    DataManager* hub = DataManager::instance;
    const UserProfileController* profile = hub ? hub->userProfile : nullptr;
    shownCoin_ = profile ? profile->GetCoin() : 0;
    shownGem_ = profile ? profile->GetDiamon() : 0;
    shownGain_ = hub ? hub->totalCoinGainInGame() : 0;
    if (txtCoinShow) txtCoinShow->text = std::to_string(shownCoin_);
    if (txtGemShow) txtGemShow->text = std::to_string(shownGem_);
    for (engine::Text* t : {txtReward, txtRewardNormal})
        if (t) t->text = GainText(shownGain_);
    if (animChest) animChest->SetAnimation("", false);
    // Made only when there is none yet, so a repeated Init keeps the existing figure. It may
    // remain null, which ShowHero allows for.
    if (showcaseParent && !demoCharacter) demoCharacter = MakeHeroShowcase(showcaseParent);
}

void EndGameView::ShowRightPanel(bool tournament) {
    isTournament = tournament;
    SetActive(objPanelNormal, !tournament);
    SetActive(objPanelTournament, tournament);
    if (!tournament && animChest) {
        animChest->SetAnimation(stringAnimChestAppear, false);
        // The callback captures the chest and a copy of the clip name instead of this, so it never
        // reads the view when the appear clip ends.
        ChestGraphic* chest = animChest;
        const std::string idle = stringAnimChestIdle;
        animChest->onComplete = [chest, idle] { chest->SetAnimation(idle, true); };
    }
}

void EndGameView::ShowCupFx(bool isChampion, int tournamentMode) {
    const DataManager* hub = DataManager::instance;
    if (imgCup) {
        imgCup->tournamentMode = tournamentMode;
        // With no hub, or when the lookup returns an empty key, the cup falls back to "cup.lit"
        // for a champion and "cup.dark" otherwise.
        std::string_view key = !hub         ? std::string_view{}
                               : isChampion ? hub->dataResource.GetSpriteCupNormal(tournamentMode)
                                            : hub->dataResource.GetSpriteCupBlack(tournamentMode);
        imgCup->sprite = key.empty() ? (isChampion ? "cup.lit" : "cup.dark") : std::string(key);
    }
    SetActive(objFxCup, isChampion);
}

void EndGameView::ShowTournamentState(bool isWin, bool isChampion) {
    // Only a win that leaves rounds to play offers the next battle; a champion sees the win panel
    // without it.
    SetActive(btnNextBattle, isWin && !isChampion);
    SetActive(objTournamentWin, isWin);
    SetActive(objTournamentLose, !isWin);
}

void EndGameView::ShowLabelCounter(bool isHaveNewRecord) {
    SetActive(objLabelCounter, true);
    SetActive(objLabelWin, false);
    SetActive(objLabelLose, false);
    SetActive(txtRecord, !isHaveNewRecord);
    SetActive(txtCurrent, !isHaveNewRecord);
    SetActive(txtNewRecord, isHaveNewRecord);
}

void EndGameView::ShowLabelWinLose(bool isWin) {
    SetActive(objLabelWin, isWin);
    SetActive(objLabelLose, !isWin);
    SetActive(objLabelCounter, false);
}

// Starts from the number now on screen, so a count to 200 interrupted at 130 goes on from 130
// towards the new target without jumping.
engine::TweenHandle EndGameView::CountTo(engine::TweenHandle running, engine::Text* text, int to,
                                         const char* format) {
    engine::TweenRunner& tweens = engine::TweenScene::Of(*gameObject()->scene());
    tweens.Kill(running);
    if (!text) return {};
    int from = 0;
    try {
        // "+ 40" is cut to "40" before parsing. Text without a digit or minus sign makes substr
        // throw, and the catch then starts the count at 0.
        const std::string digits = text->text.substr(text->text.find_first_of("-0123456789"));
        from = std::stoi(digits);
    } catch (...) {
        from = 0;
    }
    // Despite its name, format is plain text put before the number. The copy lets the formatter
    // outlive the caller's pointer.
    const std::string prefix = format;
    return tweens.CountText([text](const std::string& s) { text->text = s; }, from, to, 1.0f,
                            engine::OwnedBy(text->gameObject()),
                            [prefix](int v) { return prefix + std::to_string(v); });
}

void EndGameView::ShowCoinValue(int value) {
    UiSoundPlayer::Play("UIComplete");
    twnShowCoin = CountTo(twnShowCoin, txtCoinShow, value, "");
    Replay(fxCoin);
}

void EndGameView::ShowGemValue(int value) {
    UiSoundPlayer::Play("UIComplete");
    twnShowGem = CountTo(twnShowGem, txtGemShow, value, "");
    Replay(fxDiamond);
}

void EndGameView::ShowCoinGain(int value) {
    // Both panels' texts follow, so the one shown is right whichever panel a grant beat.
    twnShowReward = CountTo(twnShowReward, txtReward, value, "+ ");
    // Needs its own handle: sharing twnShowReward would make this call kill the count just started
    // on the other text.
    twnShowRewardNormal_ = CountTo(twnShowRewardNormal_, txtRewardNormal, value, "+ ");
}

void EndGameView::ShowHero(int idCharacter, const std::string& clip) {
    if (demoCharacter) demoCharacter->Play(idCharacter, clip, true);
}

// Turning interactable off before saving makes this a one-shot, and a failed save does not turn it
// on again. Without the button nothing is saved.
void EndGameView::SaveReplay() {
    if (!btnSaveReplay || !btnSaveReplay->interactable) return;
    btnSaveReplay->interactable = false;
    const bool saved = SaveMatchReplay().has_value();
    if (engine::Object* label = btnSaveReplay->gameObject()->Find("Label"))
        if (auto* text = label->GetComponent<engine::Text>())
            text->text = saved ? "Replay saved" : "Not saved";
}

void EndGameView::HideSkip() {
    SetActive(btnSkip, false);
}

void EndGameView::ShowSkip() {
    if (!btnSkip) return;
    engine::Object* o = btnSkip->gameObject();
    o->SetActive(true);
    // Zero has to be set before the tween is built, as this is the scale it grows from; OutBack
    // briefly overshoots 1 before settling.
    o->transform.localScale = {0.0f, 0.0f};
    engine::TweenScene::Of(*o->scene())
        .Scale({[o] { return o->transform.localScale; },
                [o](engine::Vec2 s) { o->transform.localScale = s; }},
               {1.0f, 1.0f}, 0.3f, engine::OwnedBy(o, {.ease = engine::Ease::OutBack}));
}

}  // namespace parabola
