/*
 * Shows a duelist's aiming read-out and turns its figure round. Init stores the read-out's rest
 * position, SetInfoShot offsets it from there as the aim changes, and ShowInfoFire puts it back
 * whenever it is shown or hidden. Missing objects are skipped, so a template may leave out parts
 * of the read-out.
 */
#include "game/duel/data_player_public.h"

#include <cmath>

#include "engine/anim/skeleton_renderer.h"
#include "engine/core/object.h"
#include "engine/math/vec2.h"
#include "engine/render/renderer2d.h"
#include "game/duel/player_controller.h"
#include "game/foundation/data_config.h"

namespace parabola {
namespace {

void SetLabel(engine::ShapeRenderer* text, std::string value) {
    if (!text) return;
    for (auto& shape : text->shapes)
        if (auto* label = std::get_if<engine::ShapeRenderer::Label>(&shape.geometry)) {
            // Only the first label is written; the value has been moved from, so the loop must
            // stop here.
            label->text = std::move(value);
            return;
        }
}

float SinDegrees(float degrees) {
    return std::sin(degrees * engine::kDeg2Rad);
}

}  // namespace

std::string ReadOutText(const engine::ShapeRenderer* text) {
    if (!text) return {};
    for (const auto& shape : text->shapes)
        if (auto* label = std::get_if<engine::ShapeRenderer::Label>(&shape.geometry))
            return label->text;
    return {};
}

void DataPlayerPublic::Init(PlayerController* controller) {
    playerController = controller;
    transInfoFire = uiInfoShot;
    // Store the rest position before ShowInfoFire runs, since that call writes it back to the
    // object.
    if (transInfoFire) posStartInfoFire = transInfoFire->transform.localPosition;
    ShowInfoFire(false);
    for (engine::Object* fx : listFxBlood)
        if (fx) fx->SetActive(false);
}

void DataPlayerPublic::ShowInfoFire(bool isActive) {
    if (uiInfoShot) uiInfoShot->SetActive(isActive);
    if (txtAngle) txtAngle->SetEnabled(isActive);
    if (txtForce) txtForce->SetEnabled(isActive);
    if (transInfoFire) transInfoFire->transform.localPosition = posStartInfoFire;
}

void DataPlayerPublic::SetInfoShot(float angle, float force) {
    const int a = static_cast<int>(angle);  // towards zero
    // Full force or more reads 100%, and half of FORCE_MAX reads 50%.
    const int p = force >= DataConfig::FORCE_MAX
                      ? 100
                      : static_cast<int>(force * 100.0f / DataConfig::FORCE_MAX);
    SetLabel(txtAngle, std::to_string(a));
    SetLabel(txtForce, std::to_string(p) + "%");
    const float s = skeletonAnimation ? skeletonAnimation->animation.skeleton().scaleX() : 1.0f;
    // The offset starts from the rest position, so repeated calls do not add up. With the default
    // distances and scale 1, angle 30 gives (-1.5, -0.5) and -30 gives (1.5, -0.5); a negative
    // skeleton scale mirrors x.
    if (transInfoFire)
        transInfoFire->transform.localPosition =
            posStartInfoFire + engine::Vec2{-distInfoX * s * SinDegrees(float(a)),
                                            -distInfoY * SinDegrees(float(std::abs(a)))};
}

void DataPlayerPublic::SetInfoColor(engine::Color color) {
    for (engine::ShapeRenderer* text : {txtAngle, txtForce})
        if (text)
            for (auto& shape : text->shapes)
                if (std::holds_alternative<engine::ShapeRenderer::Label>(shape.geometry))
                    shape.color = color;
}

void DataPlayerPublic::TurnOverPlayer() {
    if (skeletonAnimation) {
        skeletonAnimation->animation.SetInitialFlipX(true);
        skeletonAnimation->animation.Reinitialise();
    }
    if (playerController) {
        auto& p = playerController->parameterPlayer;
        // The skeleton forgot its tracks; the remembered loop must not block the new pose.
        playerController->nameAniCurrent.clear();
        playerController->PlayAnim(p.nameAniIntro, true, p.indexAniIdle1);
    }
    // This negates the present value while the skeleton flip is set outright, so a second call
    // would put the two out of step.
    if (pointShot) pointShot->transform.localPosition.x = -pointShot->transform.localPosition.x;
}

int DataPlayerPublic::bone() {
    // A failed lookup is cached too, so boneName and the skeleton must be set before the first
    // call.
    if (bone_ == -2)
        bone_ = skeletonAnimation ? skeletonAnimation->animation.skeleton().FindBone(boneName) : -1;
    return bone_;
}

}  // namespace parabola
