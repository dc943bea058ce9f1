// What the duel needs of the weapon tutorial layer (TUTORIAL_UI), which lives with the lobby's
// screens above this folder: the intro state opens the layer by key and starts the tutorial
// through this face; the layer raises SendDoneTutorial when the player dismisses it.
#pragma once

namespace parabola {

class WeaponTutorialLayer {
  public:
    virtual ~WeaponTutorialLayer() = default;
    // Starts tutorial `index` (an IndexTutorial) on both views, its OK hidden.
    virtual void ShowTut(int index) = 0;
    // The OK is shown: the animation has played through once.
    virtual bool IsOkShown() const = 0;
    // What the OK does: close the layer and raise SendDoneTutorial.
    virtual void OnClickOk() = 0;
};

}  // namespace parabola
