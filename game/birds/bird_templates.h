// The five bird templates (three ordinary kinds, a coin bird and a clock bird): a kinematic
// body with one trigger box tagged as a bird, the BirdUnit with its kind's speeds and reward,
// the drawing and the death burst. Registered under the resource catalogue's bird keys.
#pragma once

namespace parabola {

class DataManager;

// Fills the hub's bird and birds-map lists when empty, registers the templates that are
// missing and installs the pool's bird hook; cheap to call again.
void EnsureBirdTemplates(DataManager& hub);

}  // namespace parabola
