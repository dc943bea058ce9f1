// The match controller: it picks and builds the arena, holds the two duelists (index = idPlayer),
// places them, runs the two-state scene machine and ends the match (outcome, streaks, adverts,
// the result layer 5 s later). Each duel mode derives from it and creates its own duelists.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vec2.h"

namespace parabola {

class CameraController;
class DataManager;
class MapController;
class PlayerController;
class SceneStateController;
struct ElementSpawnPlayer;

class SceneController : public engine::Component {
  public:
    ~SceneController() override;

    std::vector<PlayerController*> listPlayer;  // index 0 local, 1 opponent
    DataManager* dataManager = nullptr;
    MapController* mapController = nullptr;
    SceneStateController* sceneStateController = nullptr;
    CameraController* cameraController = nullptr;
    bool isInit = false;
    float distMax = 0.0f;
    double timeMatchStarted = 0.0;  // game time when the match was set up
    bool isTutorial = false;
    engine::Vec2 posStartPlayer1{};
    bool isShowBanner = false;
    float engleWithDistMax = 45.0f;
    float timeShowEndgame = 5.0f;
    int distMinTwoPlayer = 2;
    int numberWinShowAds = 2;
    int countEndGameThenShow = 2;
    float hpTut = 35.0f;

    virtual void Init(CameraController* camera);
    // The per-frame step: advances the scene machine once initialised.
    virtual void UpdateStep();
    virtual void SetPosPlayer();
    virtual void RequestEndGame(bool isEndGame, int idWinPlayer);
    virtual engine::Sequence ShowCanvasEndgame();
    virtual void SetPosTutorital();
    virtual void InitMap();
    virtual void SetdataComboWin(bool isWin);

    engine::Vec2 GetPosInElement(const ElementSpawnPlayer& zone);
    float GetVelocityPlayer(const PlayerController& player) const;
    float GetTimeToMinVelocity(float velocityStart) const;
    float GetDistMax(float velocityStart) const;
    void ShowBanner(bool show);
    void LoadIntertial();
    void ShowIntertial();
    void SendEventAnalytics(bool isWin);

    // The hub's mode (AI_OFFLINE when there is no hub).
    int TypeMode() const;

  protected:
    void Update() override { UpdateStep(); }
    void OnDestroy() override;
    // Builds a duelist for the hero with a controller of kind T (a human or an AI duelist),
    // gives it its id and initialises it; appended to listPlayer.
    template <class T = PlayerController>
    T* CreatePlayer(int idPlayer, int idCharacter) {
        engine::Object* duelist = MakeDuelistObject(idCharacter);
        T* player = duelist->AddComponent<T>();
        InitPlayer(player, idPlayer, idCharacter);
        return player;
    }
    engine::Object* MakeDuelistObject(int idCharacter);
    void InitPlayer(PlayerController* player, int idPlayer, int idCharacter);
    // The scene machine this kind of match runs (the birds hunt has its own play state).
    virtual std::unique_ptr<SceneStateController> MakeSceneStateController();
    // Magnitude of the world gravity the projectiles fall by.
    float GravityMagnitude() const;

  private:
    std::unique_ptr<SceneStateController> ownedSceneState_;
};

}  // namespace parabola
