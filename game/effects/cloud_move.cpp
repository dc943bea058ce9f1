/*
 * Steps trans left by speed each frame until x is no longer above posMinX, then puts it at
 * posStartX.
 */
#include "game/effects/cloud_move.h"

#include "engine/core/object.h"

namespace parabola {

void CloundMove::Awake() {
    if (!trans) trans = &gameObject()->transform;
}

void CloundMove::Update() {
    if (!trans) return;
    if (trans->localPosition.x > posMinX)
        trans->localPosition.x -= speed;
    else
        trans->localPosition.x = posStartX;
}

}  // namespace parabola
