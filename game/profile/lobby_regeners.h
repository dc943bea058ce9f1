// The lobby's two countdowns: the free chest, back 4 hours after it was taken, and the free coin
// video, back 3 minutes after it was watched. Add them to the lobby layer's object and Init them
// with the profile.
#pragma once

#include "game/profile/regener.h"

namespace parabola {

class FreeChestRegener final : public Regener {
  public:
    // A free chest is waiting (the profile's amountFreeChest).
    bool IsReady() const override;
    // Takes one free chest; the countdown to the next starts when none is left.
    bool Take() override;
    // "Free chest ready in : 03:59:59" while counting.
    std::string Text() const override;

  protected:
    std::string_view DueKey() const override;
    std::string_view FlagKey() const override;
    std::chrono::seconds Period() const override;
    void Regenerate() override;
    void Refresh() override;
};

class WatchVideoRegener final : public Regener {
  public:
    // The free video can be watched ("KEY_IS_VIDEO_AVAILABLE" is 1).
    bool IsReady() const override;
    // After the video was watched (the lobby pays the coins): not available until the end of
    // the countdown, which starts now.
    bool Take() override;
    // "Free in : 00:02:59" while counting.
    std::string Text() const override;

  protected:
    std::string_view DueKey() const override;
    std::string_view FlagKey() const override;
    std::chrono::seconds Period() const override;
    void Regenerate() override;
    void Refresh() override;
};

}  // namespace parabola
