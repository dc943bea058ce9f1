// The settings popup (SETTING_UI): music and sound effects on and off. What it shows and
// switches are the audio service's two mutes, the one stored choice the match HUD's switches
// read and move too.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/two_views.h"
#include "game/ui/varnok_ui_canvas.h"

namespace parabola {

class SettingController;

struct SettingView {
    engine::Button* btnMusic = nullptr;
    engine::Button* btnSound = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Button* btnBackBG = nullptr;  // the dim backdrop closes too
    engine::Text* txtSound = nullptr;
    engine::Text* txtMusic = nullptr;
    engine::Object* objDisableSound = nullptr;  // the "off" marks
    engine::Object* objDisableMusic = nullptr;
    SettingController* controller = nullptr;
};

class SettingController : public VarnokUICanvas {
  public:
    TwoViews<SettingView> listSettingView;

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateLayoutUI(float screenRatio, bool isLandscape) override;

    void OnClickMusic();
    void OnClickSound();
    void OnClickClose();

  private:
    void ShowSoundState();
    void ShowMusicState();
};

}  // namespace parabola
