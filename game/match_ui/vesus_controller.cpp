/*
 * Shows who meets whom before a match, then loads the scene for the chosen mode. StartLayer sizes
 * the ladder and creates the opponent slots in each view; ShowLayer fills them with heroes or a
 * target, scrolls the tournament ladder to the current opponent and starts the wait that ends in
 * GoToPlayScene. Slots have to exist before ShowLayer, because a view without them shows the
 * player's side alone. The mode, the hero ids and the tournament index are all read from the hub.
 */
#include "game/match_ui/vesus_controller.h"

#include <algorithm>

#include "engine/anim/tween_scene.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "game/foundation/data_config.h"
#include "game/foundation/first_layer_keys.h"
#include "game/foundation/scene_names.h"
#include "game/foundation/string_helper.h"
#include "game/hub/data_manager.h"
#include "game/match_ui/hero_portrait_graphic.h"
#include "game/profile/data_shop_controller.h"
#include "game/ui/canvas_fit.h"

namespace parabola {
namespace {

// Gives an empty name when the hub, its shop data or the hero is missing, so callers can assign
// the result unchecked.
std::string HeroName(int idCharacter) {
    DataManager* hub = DataManager::instance;
    const CharacterShopData* hero =
        hub && hub->dataShop ? hub->dataShop->GetCharacter(idCharacter) : nullptr;
    return hero ? hero->nameItem : std::string();
}

int HeroIndex(int idCharacter) {
    // An unknown id becomes -1, which ShowHero tests before using it as a list index.
    return DataConfig::mapIdCharacter.Find(idCharacter).value_or(-1);
}

}  // namespace

void EmenyVesusElement::ShowHero(int idCharacter, bool beaten) {
    const int index = HeroIndex(idCharacter);
    if (imgIcon) {
        imgIcon->heroIndex = index;
        imgIcon->gameObject()->SetActive(true);
    }
    // One slot serves both heroes and targets, so each Show method hides the other's image as well
    // as showing its own.
    if (imgOther) imgOther->gameObject()->SetActive(false);
    if (objBeaten) objBeaten->SetActive(beaten);
    if (txtName) txtName->text = HeroName(idCharacter);
    // Cleared first, so an unknown hero or a short icon list leaves the key empty instead of
    // keeping the previous one.
    picture.clear();
    if (DataManager* hub = DataManager::instance; hub && index >= 0) {
        const auto& icons = beaten ? hub->dataResource.listIconCharacterLocked
                                   : hub->dataResource.listIconCharacter;
        if (size_t(index) < icons.size()) picture = icons[size_t(index)];
    }
}

void EmenyVesusElement::ShowTarget(const std::string& pictureKey, const std::string& name,
                                   bool isBird) {
    picture = pictureKey;
    if (imgIcon) imgIcon->gameObject()->SetActive(false);
    if (imgOther) {
        imgOther->gameObject()->SetActive(true);
        imgOther->color = isBird ? engine::Color::Hex(0x4A6FA5) : engine::Color::Hex(0xE84855);
    }
    if (objBeaten) objBeaten->SetActive(false);
    if (txtName) txtName->text = name;
}

void VesusView::CreateSlots(int amount) {
    // Slots of an earlier call are destroyed first, so calling this again rebuilds the ladder
    // instead of adding to it.
    for (EmenyVesusElement* e : listElement)
        gameObject()->scene()->Destroy(e->gameObject());
    listElement.clear();
    if (!element || !transfElement) return;
    // a counts the gaps between slots, one fewer than the slots, and is held at 0 for a single
    // opponent or none.
    const int a = std::max(amount - 1, 0);
    float viewport = 0.0f;
    if (scrollRect && scrollRect->viewport) viewport = scrollRect->viewport->sizeDelta.x;
    // Opponent i sits at normalized position (a - i) / a: the first one fought (i = a) at the
    // start, the last (i = 0) at the end, each centred when the ladder scrolls to it.
    transfElement->sizeDelta.x = float(a) * slotSpacing + viewport;
    // With 4 slots, a spacing of 200 and a viewport of 600, the content is 1200 wide; slot 3 sits
    // at 300 and slot 0 at 900. The scroll range is then 600, so each step between neighbours is a
    // third of it.
    for (int i = 0; i < amount; ++i) {
        EmenyVesusElement* slot = element(transfElement->gameObject());
        if (auto* rt = slot->gameObject()->GetComponent<engine::RectTransform>())
            rt->anchoredPosition = {viewport * 0.5f + float(a - i) * slotSpacing,
                                    rt->anchoredPosition.y};
        listElement.push_back(slot);
    }
    if (scrollRect) scrollRect->SetNormalizedPosition(0.0f);
}

void VesusView::ShowTournamentEnemyTransition(int current) {
    if (!scrollRect) return;
    const int a = int(listElement.size()) - 1;
    // A single slot has nowhere to scroll, and a is the divisor below, so it has to be above 0.
    if (a <= 0) return;
    engine::TweenRunner& tweens = engine::TweenScene::Of(*gameObject()->scene());
    // Tweens from an earlier showing are stopped, or two would write the same scroll position.
    tweens.KillAll(this);
    engine::ScrollView* scroll = scrollRect;
    engine::FloatProperty position{[scroll] { return scroll->normalizedPosition(); },
                                   [scroll](float t) { scroll->SetNormalizedPosition(t); }};
    // The ladder first goes to the opponent just beaten, then on to the current one. With a = 3
    // and current = 1 that is 1/3, then 2/3. Before the first fight, current = 3, nobody is beaten
    // yet, so it runs to the far end and returns to the start.
    const float first = current >= a ? 1.0f : float(a - current - 1) / float(a);
    const float then = current >= a ? 0.0f : float(a - current) / float(a);
    engine::TweenOptions second = engine::OwnedBy(gameObject(), {.owner = this});
    second.ease = engine::Ease::InOutQuart;
    engine::TweenOptions opening = engine::OwnedBy(gameObject(), {.owner = this});
    opening.ease = engine::Ease::InOutQuint;
    // The second scroll starts from the first one's completion, after this method has returned, so
    // position, target and options are captured by value.
    opening.onComplete = [&tweens, position, then, second] {
        tweens.ScrollPosition(position, then, 2.0f, second);
    };
    tweens.ScrollPosition(position, first, 0.5f, opening);
}

void VesusController::StartLayer() {
    VarnokUICanvas::StartLayer();
    DataManager* hub = DataManager::instance;
    // One slot is enough for the modes with a single opponent or target; a tournament replaces it
    // with its own count.
    amountEnemy = 1;
    if (hub && hub->type_mode == static_cast<int>(TYPE_MODE::TOURNAMENT))
        amountEnemy =
            DataConfig::AmountOpponents(static_cast<TOURNAMENT_MODE>(hub->tournamentMode));
    for (VesusView* v : vesusViews)
        if (v) {
            v->controller = this;
            v->CreateSlots(amountEnemy);
        }
}

void VesusController::ShowLayer() {
    VarnokUICanvas::ShowLayer();
    DataManager* hub = DataManager::instance;
    if (!hub) return;
    // The hub must already hold the chosen heroes: the first is read here, the second by the
    // default case below and by GoToPlayScene.
    const int mine = hub->listIDCharacterPlayer[0];
    const TYPE_MODE mode = static_cast<TYPE_MODE>(hub->type_mode);
    for (VesusView* v : vesusViews) {
        if (!v) continue;
        if (v->imgIconPlayer) v->imgIconPlayer->heroIndex = HeroIndex(mine);
        if (v->txtNameCharacter) v->txtNameCharacter->text = HeroName(mine);
        if (v->listElement.empty()) continue;
        switch (mode) {
            case TYPE_MODE::BIRDS:
                v->listElement[0]->ShowTarget(hub->dataResource.sprBird, "Birds Hunt", true);
                break;
            case TYPE_MODE::APPLE:
                v->listElement[0]->ShowTarget(hub->dataResource.sprApple, "Apple Shooting", false);
                break;
            case TYPE_MODE::TOURNAMENT: {
                const auto& list = hub->listIdCharacterTounament;
                for (size_t i = 0; i < v->listElement.size(); ++i) {
                    const int id = i < list.size() ? list[i] : 0;
                    // Opponents are fought from the highest index down, so those above the current
                    // index are beaten: with 4 slots and index 2, slot 3 is marked. A slot beyond
                    // the list gets id 0.
                    v->listElement[i]->ShowHero(id, int(i) > hub->currentIndexEnemyTournament);
                }
                v->ShowTournamentEnemyTransition(hub->currentIndexEnemyTournament);
                break;
            }
            default:
                v->listElement[0]->ShowHero(hub->listIDCharacterPlayer[1], false);
                break;
        }
    }
    // Showing the layer again restarts the wait; without the stop, the earlier one would load the
    // scene as well.
    StopSequence(wait_);
    wait_ = StartSequence(LoadAfterWait());
}

engine::Sequence VesusController::LoadAfterWait() {
    co_await engine::Wait{timeShow};
    GoToPlayScene();
}

void VesusController::GoToPlayScene() {
    DataManager* hub = DataManager::instance;
    if (!hub) return;
    engine::Log::Info("versus: mode " + std::to_string(hub->type_mode) + ", heroes " +
                      std::to_string(hub->listIDCharacterPlayer[0]) + " and " +
                      std::to_string(hub->listIDCharacterPlayer[1]));
    // Modes without a case of their own, the tournament among them, share the duel scene and its
    // two-player HUD.
    switch (static_cast<TYPE_MODE>(hub->type_mode)) {
        case TYPE_MODE::BIRDS:
            hub->LoadLevel(std::string(kSceneBirds), first_layer::INGAME_UI_BIRD);
            break;
        case TYPE_MODE::APPLE:
            // Apple shooting has no scene: back to the lobby instead of loading nothing.
            engine::Log::Warning("versus: apple shooting has no scene; back to the lobby");
            hub->LoadLevel(std::string(kSceneLobby), first_layer::CANVAS_LOBBY);
            break;
        default:
            hub->LoadLevel(std::string(kSceneAIOffline), first_layer::INGAME_TOW_PLAYER);
            break;
    }
}

void VesusController::UpdateLayoutUI(float screenRatio, bool isLandscape) {
    VarnokUICanvas::UpdateLayoutUI(screenRatio, isLandscape);
    // The canvas is fitted again on each layout change, after the base has handled the new
    // orientation.
    FitCanvasToReference(gameObject()->GetComponent<engine::CanvasScaler>());
}

}  // namespace parabola
