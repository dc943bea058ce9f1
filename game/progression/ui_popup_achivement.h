// The achievement pop-up of a match scene: every achievement earned while the match scene is up
// pays its coin bonus into the profile and the match's coin gain at once, and is queued for a
// bubble; the bubbles follow one another (0.5 s apart, 2 s each). While the result layer is up
// (after a duel or a hunt) they appear at its spot for them, clear of its buttons. Bubbles
// still queued when the scene ends are dropped; their coins were paid when they were earned.
#pragma once

#include <deque>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/math/vec2.h"

namespace engine {
class Object;
}

namespace parabola {

class DataManager;

class UIPopUpAchivement : public engine::Component {
  public:
    DataManager* dataGlobal = nullptr;
    bool isEndGame = false;
    engine::Object* defaultPosition = nullptr;  // anchor below the screen centre
    std::deque<int> listQueue;                  // achievement ids waiting for their bubble
    engine::SequenceId coShowPopUp{};

    // Listens to new achievements and to the end of the match; clears isEndGame.
    void Init();
    // Pays the achievement's bonus and queues its bubble.
    void OnGetNewAchivement(int id);
    void OnShowPopUpAchivement(int id);
    void SetEndGame();
    // The anchor the next bubble goes to.
    engine::Object* PositionShow() const;
    // The centre of an anchor on the screen, in pixels, laid out now (a run that draws no
    // frame still needs it).
    static engine::Vec2 SpotOnScreen(engine::Object* spot);

  protected:
    void Awake() override { Init(); }
    void OnDestroy() override;

  private:
    void OnEndGame(bool isEndGame, int idWinPlayer);
    engine::Sequence ShowPopUp();
    void Unsubscribe();
};

}  // namespace parabola
