// An offscreen backend for pixel checks, with a few helpers to read the frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/backend.h"

namespace engine::testing_support {

inline constexpr Color kBackground{10, 20, 30, 255};

class OffscreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BackendOptions options;
        options.kind = BackendKind::Offscreen;
        options.width = 160;
        options.height = 120;
        backend = CreateRenderBackend(options);
        ASSERT_NE(backend, nullptr);
        backend->BeginFrame(kBackground);
    }

    Color At(int x, int y) {
        auto c = backend->ReadPixel(x, y);
        EXPECT_TRUE(c.has_value()) << x << "," << y;
        return c.value_or(Color{0, 0, 0, 0});
    }

    std::unique_ptr<RenderBackend> backend;
};

}  // namespace engine::testing_support
