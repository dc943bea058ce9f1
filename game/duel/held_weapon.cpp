/*
 * Creates the held weapon on first showing, then just switches it on and off. The caller owns the
 * pointer and the created flag and must pass the same pair each time, or a second weapon would be
 * made.
 */
#include "game/duel/held_weapon.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "game/duel/data_player_public.h"

namespace parabola {

void ShowHeldWeapon(DataPlayerPublic& data, engine::Object*& objWeapon, bool& isCreatedWeapon) {
    if (!isCreatedWeapon) {
        // These early returns leave isCreatedWeapon false, so a later call tries again.
        if (data.objWeapon.empty() || !data.transShotBoneFollow || !engine::Engine::HasCurrent())
            return;
        const engine::TemplateRegistry& templates = engine::Engine::Current().templates;
        if (!templates.Has(data.objWeapon)) return;
        engine::Object* hand = data.transShotBoneFollow;
        objWeapon = templates.Instantiate(data.objWeapon, *hand->scene(), {}, 0.0f, hand);
        if (!objWeapon) return;
        // The weapon is a child of the hand point, so a zero offset and rotation make it follow
        // the hand exactly.
        objWeapon->transform.localPosition = {};
        objWeapon->transform.localRotation = 0.0f;
        isCreatedWeapon = true;
    }
    if (objWeapon) objWeapon->SetActive(true);
}

void HideHeldWeapon(engine::Object* objWeapon) {
    if (objWeapon) objWeapon->SetActive(false);
}

}  // namespace parabola
