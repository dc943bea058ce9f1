// Where achievement bubbles appear while a layer is up: a layer that offers a spot for them
// (the match result) implements this, and the pop-up asks for it after the match has ended.
#pragma once

namespace engine {
class Object;
}

namespace parabola {

class PopUpAnchor {
  public:
    virtual ~PopUpAnchor() = default;
    // The element the bubbles are centred on, for the orientation shown; nullptr for none.
    virtual engine::Object* GetPositionShowPopUp() const = 0;
};

}  // namespace parabola
