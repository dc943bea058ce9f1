// The weapon a duelist holds while it aims: made once from the template key on its
// DataPlayerPublic (objWeapon), hung on the shot bone's follow point, shown when its aim starts
// and hidden when the shot leaves, where the flying projectile takes its place. The human and
// the computer aiming states both keep one this way.
#pragma once

namespace engine {
class Object;
}

namespace parabola {

class DataPlayerPublic;

// Shows the held weapon, making it first when it is not made yet (isCreatedWeapon). Nothing
// when the duelist has no held weapon or its template is not registered.
void ShowHeldWeapon(DataPlayerPublic& data, engine::Object*& objWeapon, bool& isCreatedWeapon);
// Hides it, when there is one.
void HideHeldWeapon(engine::Object* objWeapon);

}  // namespace parabola
