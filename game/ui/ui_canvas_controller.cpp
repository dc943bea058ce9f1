/*
 * Creates, stacks, hides and recycles the game's UI layers. Opening takes two steps: CreateLayer
 * takes a layer from the cache or instantiates its template and sets its draw order, then
 * ShowLayer puts it on the stack of its Position. HideLayer takes it off again and either caches
 * or destroys it, with popups playing their close clip first. A layer's layerIndex must match its
 * place in its stack, since HideLayer relies on it. Update passes on the back button and polls for
 * a change of orientation.
 */
#include "game/ui/ui_canvas_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_screen.h"
#include "game/hub/data_manager.h"

namespace parabola {

using engine::Object;

UICanvasController* UICanvasController::instance = nullptr;

DataUICanvas DataUICanvas::FromRegistry() {
    DataUICanvas d;
    d.listTemplateUICanvas.resize(kUICanvasKeySlots);
    const auto& reg = engine::Engine::Current().templates;
    // The key's number is the slot index. Slots without a registered template keep an empty name,
    // which CreateLayer turns into a null result.
    for (int k = 0; k < kUICanvasKeySlots; ++k) {
        std::string name = LayerTemplateName(UICanvasKey(k));
        if (reg.Has(name)) d.listTemplateUICanvas[k] = name;
    }
    return d;
}

UICanvasController* UICanvasController::Instance() {
    if (instance) return instance;
    if (!engine::Engine::HasCurrent()) return nullptr;
    // Covers calls made before the manager's Awake has set instance. The first live manager found
    // is kept for later calls.
    engine::Engine::Current().scenes().ForEachScene([](engine::Scene& s) {
        for (auto& o : s.objects())
            if (!instance && !o->IsDestroyed())
                if (auto* m = o->GetComponent<UICanvasController>()) instance = m;
    });
    return instance;
}

// Returns a reference to the live stack, so a caller that hides layers while looping must loop
// over a copy.
const std::vector<AbsUICanvas*>& UICanvasController::Stack(Position p) const {
    static const std::vector<AbsUICanvas*> empty;
    auto it = layersDict.find(p);
    return it == layersDict.end() ? empty : it->second;
}

void UICanvasController::Awake() {
    if (!instance) instance = this;
    for (Position p : kPositions)
        layersDict[p];
    screenRatio = engine::UiScreen::Ratio();
    lastTime = float(time().realtimeSinceStartup);
    dataGlobal = DataManager::instance;
    // An exactly square screen starts as portrait; later, UpdateStateRotation leaves the
    // orientation alone at a ratio of 1.
    isLandscape = screenRatio > 1.0f;
}

void UICanvasController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UICanvasController::Start() {
    // Builds these layers ahead of use. CreateLayer has already run ShowLayer on the layer, so the
    // hide hooks are called to balance it before it goes to the cache; it never enters a stack.
    for (UICanvasKey key : readyLayers) {
        AbsUICanvas* l = CreateLayer(key);
        if (!l) continue;
        l->BeforeHideLayer();
        l->HideLayer();
        l->gameObject()->SetActive(false);
        CacheLayer(l);
    }
    // A hub made after this manager woke (a scene that builds its hub late) still counts.
    if (!dataGlobal) dataGlobal = DataManager::instance;
    firstLayer = dataGlobal ? UICanvasKey(dataGlobal->fisrtLayer) : UICanvasKey::NONE;
    if (firstLayer != UICanvasKey::NONE)
        if (AbsUICanvas* l = ShowLayer(CreateLayer(firstLayer))) l->FirstLoadLayer();
}

// Prepares a layer without stacking it; the caller passes the result to ShowLayer, which accepts
// null. The templateName is ignored when a cached layer of that key exists.
AbsUICanvas* UICanvasController::CreateLayer(UICanvasKey key, const std::string& templateName) {
    std::string keyName = KeyName(key);
    AbsUICanvas* layer = nullptr;
    bool isNew = false;
    auto cache = layerCachesDict.find(key);
    if (cache != layerCachesDict.end() && !cache->second.empty()) {
        // Taken from the front, so the layer cached longest is reused first. It was set up before,
        // so InitLayer and StartLayer are skipped.
        layer = cache->second.front();
        cache->second.erase(cache->second.begin());
        layer->gameObject()->SetActive(true);
    } else {
        std::string name = templateName;
        int k = int(key);
        if (name.empty() && k >= 0 && k < int(data.listTemplateUICanvas.size()))
            name = data.listTemplateUICanvas[size_t(k)];
        // Empty slots (reserved keys, keys without a template) are treated like unknown keys.
        Object* obj = name.empty() || !engine().templates.Has(name)
                          ? nullptr
                          : engine().templates.Instantiate(name, *gameObject()->scene(), {}, 0.0f,
                                                           gameObject());
        layer = obj ? obj->GetComponent<AbsUICanvas>() : nullptr;
        if (!layer) {
            // An object without a layer component is of no use and would otherwise stay in the
            // scene.
            if (obj) gameObject()->scene()->Destroy(obj);
            engine::Log::Info("Obj no exits");
            return nullptr;
        }
        if (!layer->lockCanvasScale)
            if (auto* scaler = obj->GetComponent<engine::CanvasScaler>()) {
                // Matches the width up to the threshold and the height beyond it: in landscape
                // 16:9 (1.78) matches the width and 2.17 the height; in portrait 9:16 (0.56) the
                // width and 3:4 (0.75) the height.
                float threshold = isLandscape ? 1.9f : 0.74f;
                scaler->matchWidthOrHeight = screenRatio <= threshold ? 0.0f : 1.0f;
            }
        layer->InitLayer(key, screenRatio);
        if (layer->canvas) layer->canvas->renderCamera = uiCamera;
        isNew = true;
    }
    const auto& stack = Stack(layer->position);
    int order, distance;
    if (stack.empty()) {
        order = deepOrderStarts[size_t(layer->position)];
        distance = planeDistanceStarts[size_t(layer->position)];
    } else {
        AbsUICanvas* top = stack.back();
        // Counts on from the top layer's own order, not from the stack size. With orders 0, 5 and
        // 10 and the middle layer closed, the next gets 15; counting layers would give 10 a second
        // time.
        order = (top->canvas ? top->canvas->sortOrder : 0) + deepOrder;
        distance = int(top->canvas ? top->canvas->planeDistance : 0) - deepPlaneDistance;
    }
    Object* obj = layer->gameObject();
    obj->SetParent(gameObject(), false);  // to the end of the children
    // The suffix is the place counted from one, so the third layer of a stack ends in _3 while its
    // layerIndex will be 2.
    obj->name = keyName + "_" + std::to_string(stack.size() + 1);
    layer->SetSortOrder(order);
    if (layer->canvas) layer->canvas->planeDistance = float(distance);
    if (isNew) layer->StartLayer();
    layer->ShowLayer();
    return layer;
}

AbsUICanvas* UICanvasController::ShowLayer(AbsUICanvas* layer) {
    if (!layer) return nullptr;
    auto& stack = layersDict[layer->position];
    AbsUICanvas* previous = stack.empty() ? nullptr : stack.back();
    if (previous) previous->DisableLayer();
    // Must be read before the push: the old size is the new layer's index.
    layer->layerIndex = int(stack.size());
    stack.push_back(layer);
    layer->EnableLayer();
    if (layer->layerAnimType == AnimType::None) {
        // Only a layer without animation deactivates the one beneath here; under an animated one
        // it stays visible while the clip plays.
        if (layer->hideBehindLayers && previous) previous->gameObject()->SetActive(false);
    } else {
        layer->PlayAnimation(AnimKey::OpenPopup);
    }
    return layer;
}

void UICanvasController::HideLayer(UICanvasKey key) {
    HideLayer(GetLayer(key));
}

// A layer that is not on its stack is ignored, so hiding the same one twice does nothing the
// second time. From A, B, C, hiding B (index 1) reloads A and gives C index 1; hiding C (index 2)
// reloads B and enables it, as B is now on top.
void UICanvasController::HideLayer(AbsUICanvas* layer) {
    if (!layer) return;
    auto& stack = layersDict[layer->position];
    auto it = std::find(stack.begin(), stack.end(), layer);
    if (it == stack.end()) return;
    stack.erase(it);
    int index = layer->layerIndex;
    if (index >= 1 && index - 1 < int(stack.size())) {
        AbsUICanvas* below = stack[size_t(index - 1)];
        // The layer beneath may have been deactivated by hideBehindLayers.
        below->gameObject()->SetActive(true);
        below->ReloadLayer();
    }
    // The layer is already erased, so an index equal to the new size means it was on top.
    // Otherwise the layers above it have moved down by one and need new indexes.
    if (index == int(stack.size())) {
        if (!stack.empty()) stack.back()->EnableLayer();
    } else {
        for (size_t i = size_t(std::max(index, 0)); i < stack.size(); ++i)
            stack[i]->layerIndex = int(i);
    }
    layer->BeforeHideLayer();
    if (layer->layerAnimType == AnimType::Popup) {
        layer->PlayAnimation(AnimKey::ClosePopup);
        // The object must stay active for the clip, so HideLayer and the caching are not done
        // here. Until it is cached, the layer is in neither a stack nor the cache, and CreateLayer
        // for its key will not find it.
        return;
    }
    layer->HideLayer();
    if (!layer->allowDestroy) {
        CacheLayer(layer);
    } else {
        layer->DestroyLayer();
        DestroyInstance(layer);
        UnloadAllAssets();
    }
}

void UICanvasController::DestroyInstance(AbsUICanvas* layer) {
    engine::Engine::Current().scenes().Destroy(layer->gameObject());
}

// Only layers that may not be destroyed are kept, inactive, under their key.
void UICanvasController::CacheLayer(AbsUICanvas* layer) {
    if (!layer) return;
    if (layer->allowDestroy) {
        layer->DestroyLayer();
        DestroyInstance(layer);
        UnloadAllAssets();
        return;
    }
    layer->gameObject()->SetActive(false);
    layerCachesDict[layer->layerKey].push_back(layer);
}

// Searches the stacks only, so a cached layer is not found. With several layers of one key it
// returns the lowest in the first stack that has one.
AbsUICanvas* UICanvasController::GetLayer(UICanvasKey key) const {
    for (Position p : kPositions)
        for (AbsUICanvas* l : Stack(p))
            if (l->layerKey == key) return l;
    return nullptr;
}

AbsUICanvas* UICanvasController::GetCurrentLayer(Position position) const {
    const auto& s = Stack(position);
    return s.empty() ? nullptr : s.back();
}

bool UICanvasController::IsCurrentLayer(UICanvasKey key) const {
    for (Position p : kPositions)
        if (auto* l = GetCurrentLayer(p); l && l->layerKey == key) return true;
    return false;
}

bool UICanvasController::IsLayerExisted(UICanvasKey key) const {
    return GetLayer(key) != nullptr;
}

void UICanvasController::CloseAllPopupBottom() {
    auto copy = Stack(Position::Bottom);  // Close edits the stack
    for (AbsUICanvas* l : copy)
        if (l->layerKey == UICanvasKey::POPUP) l->Close();
}

// Hides at once, without a close clip, and leaves the stack as it is: callers clean up the stack
// themselves, and no layer beneath is reloaded or enabled on the way.
void UICanvasController::HideLayerPrivate(AbsUICanvas* layer) {
    layer->DisableLayer();
    layer->BeforeHideLayer();
    layer->HideLayer();
    if (!layer->allowDestroy) {
        layer->ResetPosition();
        CacheLayer(layer);
    } else {
        layer->DestroyLayer();
        DestroyInstance(layer);
    }
}

void UICanvasController::GotoLogin() {
    HideLoading();
    auto& bottom = layersDict[Position::Bottom];
    if (bottom.empty()) return;  // nothing to go back to
    AbsUICanvas* first = bottom.front();
    for (Position p : {Position::Middle, Position::Top})
        for (AbsUICanvas* l : std::vector<AbsUICanvas*>(Stack(p)))
            HideLayerPrivate(l);
    // Runs from the top down and stops before index 0: with three layers it hides 2, then 1, and
    // keeps the first.
    for (size_t i = bottom.size(); i-- > 1;)
        HideLayerPrivate(bottom[i]);
    for (Position p : kPositions)
        layersDict[p].clear();
    layersDict[Position::Bottom].push_back(first);
    first->layerIndex = 0;
    // Must follow the hiding above, because it looks only in the cache, where the hidden game
    // layers have just been put.
    RemoveLayerGame();
    UnloadAllAssets();
    Object* f = first->gameObject();
    if (!f->children().empty())
        if (auto* rt = f->children().front()->GetComponent<engine::RectTransform>())
            rt->anchoredPosition = {};
    // The first layer may have been deactivated by one above it. The hooks that follow take it
    // through a fresh showing.
    f->SetActive(true);
    first->DisableLayer();
    first->ShowLayer();
    first->EnableLayer();
}

// Unlike GotoLogin, leaves the Bottom stack untouched.
void UICanvasController::BackToLogin() {
    HideLoading();
    for (Position p : {Position::Middle, Position::Top}) {
        for (AbsUICanvas* l : std::vector<AbsUICanvas*>(Stack(p)))
            HideLayerPrivate(l);
        layersDict[p].clear();
    }
    RemoveLayerGame();
    UnloadAllAssets();
}

void UICanvasController::RemoveLayerGame() {
    for (auto& [key, list] : layerCachesDict) {
        // Goes backwards so that an erase does not shift the entries still to be visited.
        for (size_t i = list.size(); i-- > 0;) {
            AbsUICanvas* l = list[i];
            if (!l->isGameLayer) continue;
            list.erase(list.begin() + std::ptrdiff_t(i));
            l->DisableLayer();
            l->BeforeHideLayer();
            l->HideLayer();
            l->DestroyLayer();
            DestroyInstance(l);
        }
    }
    UnloadAllAssets();
}

engine::Sequence UICanvasController::WaitRemoveLayerGame(AbsUICanvas* layer) {
    // The layer can be destroyed during the wait, so it is looked up again through the reference
    // on each check. A destroyed layer ends the wait just like an inactive one.
    engine::Ref<AbsUICanvas> ref(layer);
    co_await engine::WaitUntil{[ref] {
        AbsUICanvas* l = ref.Get();
        return !l || l->gameObject()->IsDestroyed() || !l->gameObject()->activeInHierarchy();
    }};
    RemoveLayerGame();
}

void UICanvasController::ShowLoading(bool autoHide) {
    if (layerLoading) layerLoading->ShowLoading(autoHide);
}

void UICanvasController::HideLoading() {
    if (layerLoading) layerLoading->HideLoading();
}

bool UICanvasController::IsLayerLoadingActive() const {
    return layerLoading && layerLoading->gameObject()->activeSelf();
}

engine::Sequence UICanvasController::UnloadAllUnusedAssets() {
    // Everything is drawn from vectors, so there is nothing to unload; keep the frame's pause
    // so callers see the same timing as a real unload.
    co_await engine::NextFrame{};
}

void UICanvasController::UnloadAllAssets() {
    if (gameObject()->activeInHierarchy()) StartSequence(UnloadAllUnusedAssets());
}

void UICanvasController::UpdateStateRotation() {
    screenRatio = engine::UiScreen::Ratio();
    EventManager* bus = dataGlobal ? dataGlobal->eventManager : nullptr;
    if (screenRatio > 1.0f && !isLandscape) {
        // Set before the event is raised, so a handler that reads isLandscape sees the new
        // orientation.
        isLandscape = true;
        if (bus) bus->SendEventChangeSolutionScreen.Raise(screenRatio, true);
    } else if (screenRatio < 1.0f && isLandscape) {
        isLandscape = false;
        if (bus) bus->SendEventChangeSolutionScreen.Raise(screenRatio, false);
    }
}

void UICanvasController::Update() {
    auto& bottom = layersDict[Position::Bottom];
    // Back goes to the Bottom stack's top layer even when Middle or Top layers are open.
    if (input().GetBackDown() && !bottom.empty()) bottom.back()->ProcessBackButton();
    timeNow = float(time().realtimeSinceStartup);
    // Real time keeps the check running while the game is paused. The hub is looked up again on
    // each pass because it can be replaced, and the ratio is refreshed only while the event has
    // handlers.
    if (timeNow - lastTime > timeUpdate) {
        lastTime = timeNow;
        if (DataManager::instance != dataGlobal) dataGlobal = DataManager::instance;
        if (dataGlobal && dataGlobal->eventManager &&
            dataGlobal->eventManager->SendEventChangeSolutionScreen.HasHandlers())
            UpdateStateRotation();
    }
}

}  // namespace parabola
