// Named collision layers (at most 32) and the matrix of which layers collide with which.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class CollisionLayers {
  public:
    static constexpr int kMaxLayers = 32;

    // Layer 0 is "Default"; every pair of layers collides until told otherwise.
    CollisionLayers();

    // Index of the layer with this name, adding it when new; -1 when all 32 are taken or the
    // name is empty.
    int Add(std::string_view name);
    // Index of the named layer, or -1.
    int IndexOf(std::string_view name) const;
    // Name of a layer; empty for an unused or out-of-range index.
    const std::string& NameOf(int layer) const;
    // Mask with the bits of the named layers; unknown names are left out.
    uint32_t MaskOf(std::initializer_list<std::string_view> names) const;

    // The matrix is symmetric: setting (a, b) also sets (b, a).
    void SetCollides(int a, int b, bool collide);
    bool Collides(int a, int b) const;
    // Bits of every layer that collides with this one.
    uint32_t CollisionMask(int layer) const;

    static bool IsValid(int layer) { return layer >= 0 && layer < kMaxLayers; }

  private:
    std::array<std::string, kMaxLayers> names_;
    std::array<uint32_t, kMaxLayers> matrix_;
};

}  // namespace engine
