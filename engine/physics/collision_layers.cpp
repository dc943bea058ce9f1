/*
 * Stores up to 32 layer names and a row of 32 bits per layer, in which bit b of row a says whether
 * the two collide. Names resolve to indices by linear search, and the index is also the bit
 * position in masks. Invalid indices are ignored by the setter and answered with false, 0 or an
 * empty name.
 */
#include "engine/physics/collision_layers.h"

namespace engine {

CollisionLayers::CollisionLayers() {
    names_[0] = "Default";
    matrix_.fill(0xFFFFFFFFu);
}

int CollisionLayers::Add(std::string_view name) {
    if (name.empty()) return -1;
    if (int existing = IndexOf(name); existing >= 0) return existing;
    for (int i = 0; i < kMaxLayers; ++i) {
        if (names_[i].empty()) {
            names_[i] = std::string(name);
            return i;
        }
    }
    return -1;
}

int CollisionLayers::IndexOf(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kMaxLayers; ++i) {
        if (names_[i] == name) return i;
    }
    return -1;
}

const std::string& CollisionLayers::NameOf(int layer) const {
    static const std::string kNone;
    return IsValid(layer) ? names_[layer] : kNone;
}

uint32_t CollisionLayers::MaskOf(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        if (int i = IndexOf(n); i >= 0) mask |= 1u << i;
    }
    return mask;
}

void CollisionLayers::SetCollides(int a, int b, bool collide) {
    if (!IsValid(a) || !IsValid(b)) return;
    if (collide) {
        // Both rows change together, so Collides needs to read only one. For layers 1 and 3, row 1
        // gains 8 and row 3 gains 2.
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    } else {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    }
}

bool CollisionLayers::Collides(int a, int b) const {
    if (!IsValid(a) || !IsValid(b)) return false;
    return (matrix_[a] >> b) & 1u;
}

uint32_t CollisionLayers::CollisionMask(int layer) const {
    return IsValid(layer) ? matrix_[layer] : 0u;
}

}  // namespace engine
