// The scene's layer manager: creates layers from their templates by key, stacks them in three
// positions with sort orders and camera distances, hides and caches them for reuse, routes the
// back key to the top Bottom layer and reports screen rotation once per real second on the data
// hub's SendEventChangeSolutionScreen. The first layer it opens is the hub's fisrtLayer.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/renderer2d.h"
#include "game/ui/abs_ui_canvas.h"
#include "game/ui/ui_canvas_key.h"
#include "game/ui/ui_canvas_loading.h"

namespace parabola {

class DataManager;

// The template table: entry k names the template of the key with value k ("" for none).
struct DataUICanvas {
    std::vector<std::string> listTemplateUICanvas;
    // Every key's "layer/NAME" template, for the keys whose template is registered.
    static DataUICanvas FromRegistry();
};

class UICanvasController : public engine::Component {
  public:
    static UICanvasController* instance;
    static UICanvasController* Instance();

    engine::CameraComponent* uiCamera = nullptr;
    UICanvasLoading* layerLoading = nullptr;
    UICanvasKey firstLayer = UICanvasKey::NONE;
    int deepOrder = 5;
    int deepPlaneDistance = 100;
    bool isLandscape = true;
    std::array<int, 3> deepOrderStarts{0, 100, 200};
    std::array<int, 3> planeDistanceStarts{1000, 500, 300};
    std::vector<UICanvasKey> readyLayers;
    DataUICanvas data;
    DataManager* dataGlobal = nullptr;  // the data hub: first layer and rotation event
    std::map<UICanvasKey, std::vector<AbsUICanvas*>> layerCachesDict;
    std::map<Position, std::vector<AbsUICanvas*>> layersDict;
    float screenRatio = 1.0f;
    float timeUpdate = 1.0f;
    float timeNow = 0.0f, lastTime = 0.0f;

    AbsUICanvas* CreateLayer(UICanvasKey key, const std::string& templateName = "");
    AbsUICanvas* ShowLayer(UICanvasKey key) { return ShowLayer(CreateLayer(key)); }
    AbsUICanvas* ShowLayer(UICanvasKey key, const std::string& templateName) {
        return ShowLayer(CreateLayer(key, templateName));
    }
    AbsUICanvas* ShowLayer(AbsUICanvas* layer);
    void HideLayer(UICanvasKey key);
    void HideLayer(AbsUICanvas* layer);
    void CacheLayer(AbsUICanvas* layer);
    AbsUICanvas* GetLayer(UICanvasKey key) const;
    template <class T>
    T* GetLayer() const {
        for (Position p : kPositions)
            for (AbsUICanvas* l : Stack(p))
                if (auto* t = dynamic_cast<T*>(l)) return t;
        return nullptr;
    }
    AbsUICanvas* GetCurrentLayer(Position position) const;
    bool IsCurrentLayer(UICanvasKey key) const;
    bool IsLayerExisted(UICanvasKey key) const;
    bool IsCachedLayer(UICanvasKey key) const { return layerCachesDict.count(key) > 0; }
    void CloseAllPopupBottom();
    void GotoLogin();
    void BackToLogin();
    void RemoveLayerGame();
    engine::Sequence WaitRemoveLayerGame(AbsUICanvas* layer);
    void ShowLoading() { ShowLoading(true); }
    void ShowLoading(bool autoHide);
    void HideLoading();
    bool IsLayerLoadingActive() const;
    engine::Sequence UnloadAllUnusedAssets();
    void UnloadAllAssets();
    void UpdateStateRotation();

    static constexpr Position kPositions[3] = {Position::Bottom, Position::Middle, Position::Top};

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    const std::vector<AbsUICanvas*>& Stack(Position p) const;
    void HideLayerPrivate(AbsUICanvas* layer);
    void DestroyInstance(AbsUICanvas* layer);
};

}  // namespace parabola
