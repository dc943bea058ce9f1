/*
 * Runs the hero carousel: builds one card per hero, styles each by its distance from the centre
 * and keeps one selected index. Presses, next and previous go through UpdateSelection, which also
 * scrolls; a carousel that settles goes through HandleItemSelected, which does not. Both store the
 * index in the shared context, which reports a change, and then redraw the cards. Init wires the
 * callbacks, while the carousel and cellBuilder must be set before UpdateData can make cards.
 */
#include "game/lobby/lobby_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "game/hub/data_manager.h"
#include "game/lobby/new_lobby_controller.h"
#include "game/match_ui/hero_portrait_graphic.h"
#include "game/profile/user_profile_controller.h"

namespace parabola {

// The value is stored before the callback runs, so a listener reads the new index, and setting the
// same one again from there ends at the check.
void LobbyScrollViewContext::selectedIndex(int value) {
    if (value == selectedIndex_) return;
    selectedIndex_ = value;
    if (OnSelectedIndexChanged) OnSelectedIndexChanged(value);
}

// ---- Card ----

void LobbyScrollViewCell::Start() {
    if (objNew) objNew->SetActive(false);
    if (objFree) objFree->SetActive(false);
    if (btnSelection)
        btnSelection->AddListener([this] {
            // The context is looked up at the press, because UpdateData assigns it only after the
            // card is built.
            if (context && context->OnPressedCell) context->OnPressedCell(this);
        });
    UpdatePosition(currentPosition);
}

void LobbyScrollViewCell::UpdatePosition(float position) {
    currentPosition = position;
    // The card's look sampled at its distance from the centre: full size in the middle,
    // smaller and fainter towards the edges.
    const float d = std::min(std::abs(position), 3.0f);
    // At position -2, d is 2, giving a scale of 0.76 and an alpha of 0.56. The cap at 3 stops the
    // shrinking at 0.64.
    const float s = 1.0f - 0.12f * d;
    gameObject()->transform.localScale = {s, s};
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (group) group->alpha = std::clamp(1.0f - 0.22f * d, 0.25f, 1.0f);
}

void LobbyScrollViewCell::UpdateContent(const CharacterShopData& hero) {
    NewLobbyController* c = context ? context->controller : nullptr;
    DataManager* hub = DataManager::instance;
    const UserProfileController* profile = hub ? hub->userProfile : nullptr;
    const bool owned = profile && profile->IsHaveThisCharacter(hero.id);
    // Selection compares places in the list, while player 1's choice below compares hero ids.
    const bool selected = context && context->selectedIndex() == DataIndex;
    const int chooser = c ? c->currentTimeChoosePlayer : 1;
    const int player1 =
        hub && !hub->listIDCharacterPlayer.empty() ? hub->listIDCharacterPlayer[0] : 0;
    const bool isPlayer1 = hero.id == player1;
    // While player 2 chooses, player 1's hero stays marked even when another card is selected.
    const bool marked = selected || (chooser == 2 && isPlayer1);
    if (objChoose) objChoose->SetActive(marked);
    choosePicture.clear();
    if (marked && hub) {
        const DataResource& res = hub->dataResource;
        // Not owned outranks the rest. With chooser 2 and owned heroes, player 1's card shows both
        // tags if selected and 1P if not, and another selected card shows 2P.
        if (!owned)
            choosePicture = res.sprChooseNotOwn;
        else if (chooser == 1)
            choosePicture = res.spr1p;
        else if (isPlayer1)
            choosePicture = selected ? res.sprBoth : res.spr1p;
        else
            choosePicture = res.spr2p;
        // Until the pictures are drawn by key, the marker is a coloured tag with its words.
        struct Look {
            const std::string* key;
            engine::Color color;
            const char* words;
        };
        const Look looks[] = {{&res.sprChooseNotOwn, engine::Color::Hex(0x8A93B8), "?"},
                              {&res.spr1p, engine::Color::Hex(0x2EC4B6), "1P"},
                              {&res.spr2p, engine::Color::Hex(0xFF6B6B), "2P"},
                              {&res.sprBoth, engine::Color::Hex(0xB57EDC), "1P 2P"}};
        // The tag is found by comparing resource keys, so the four keys must differ for the right
        // words to show.
        for (const Look& l : looks)
            if (*l.key == choosePicture) {
                if (imgChoose) imgChoose->color = l.color;
                if (txtChoose) txtChoose->text = l.words;
            }
    }
    // Card data is drawn every time, not only for a new hero: buying one changes its look.
    {
        currentIdCharacter = hero.id;
        if (objVip) objVip->SetActive(hero.isVip);
        if (objCrow) objCrow->SetActive(hero.isHaveCrown);
        if (hub) {
            // Icons are looked up by the card's place in the list, not by hero id; a place past
            // the end of the icon list gives an empty key.
            const int index = std::max(0, DataIndex);
            const auto& icons = owned ? hub->dataResource.listIconCharacter
                                      : hub->dataResource.listIconCharacterLocked;
            iconPicture = size_t(index) < icons.size() ? icons[size_t(index)] : std::string();
        }
        if (imgIconCharacter) imgIconCharacter->heroIndex = DataIndex;
        if (objLockedShade) objLockedShade->SetActive(!owned);
        if (imgCrow)
            imgCrow->color = owned ? engine::Color::Hex(0xFFD166) : engine::Color::Hex(0x6B7390);
        if (objTick) objTick->SetActive(owned);
    }
}

// ---- List ----

void LobbyScrollView::Init(NewLobbyController* controller) {
    // Assigned in place, so cards that already point at the context stay valid. The index returns
    // to -1, so the next selection is reported even if it is the same hero.
    context_ = LobbyScrollViewContext{};
    context_.controller = controller;
    context_.OnPressedCell = [this](LobbyScrollViewCell* cell) { OnPressedCell(cell); };
    context_.OnSelectedIndexChanged = [this](int index) {
        if (onSelectedIndexChanged) onSelectedIndexChanged(index);
    };
    if (scrollPositionController) {
        scrollPositionController->onCellPosition = [this](int cell, float fromCentre) {
            // The carousel's index is checked against the cards, since the two lists are kept
            // separately.
            if (cell >= 0 && cell < int(cells.size()) && cells[size_t(cell)])
                cells[size_t(cell)]->UpdatePosition(fromCentre);
        };
        scrollPositionController->onSettled = [this](int index) { HandleItemSelected(index); };
    }
}

void LobbyScrollView::UpdateData(const std::vector<CharacterShopData>& list) {
    list_ = list;
    if (scrollPositionController && cellBuilder) {
        // Cards are added and never removed: with 3 cards and 5 heroes, two more are made with
        // indices 3 and 4. DataIndex is read before the push, so it matches the card's place in
        // cells.
        while (cells.size() < list_.size()) {
            LobbyScrollViewCell* cell = cellBuilder(scrollPositionController->gameObject());
            // Cards point into this component, so it must stay at its address while they live.
            cell->context = &context_;
            cell->DataIndex = int(cells.size());
            cells.push_back(cell);
            scrollPositionController->cells.push_back(
                cell->gameObject()->GetComponent<engine::RectTransform>());
        }
    }
    Refresh();
}

void LobbyScrollView::Refresh() {
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (size_t i = 0; i < cells.size() && i < list_.size(); ++i)
        cells[i]->UpdateContent(list_[i]);
}

void LobbyScrollView::UpdateSelection(int index) {
    if (index < 0 || index >= count()) return;
    if (scrollPositionController) scrollPositionController->ScrollToIndex(index, selectDuration);
    // Selecting now rather than when the scroll ends means that settling on the same index reports
    // nothing further. Refresh comes last so the cards also show what the listener changed.
    context_.selectedIndex(index);
    Refresh();
}

void LobbyScrollView::SelectNextCell() {
    // With nothing selected the index is -1, so this picks the first hero; past the last one,
    // UpdateSelection rejects the index.
    UpdateSelection(context_.selectedIndex() + 1);
}

void LobbyScrollView::SelectPrevCell() {
    UpdateSelection(context_.selectedIndex() - 1);
}

void LobbyScrollView::OnPressedCell(LobbyScrollViewCell* cell) {
    if (cell) UpdateSelection(cell->DataIndex);
}

// The carousel has already come to rest here, so the index is taken over without another scroll.
void LobbyScrollView::HandleItemSelected(int index) {
    if (index < 0 || index >= count()) return;
    context_.selectedIndex(index);
    Refresh();
}

}  // namespace parabola
