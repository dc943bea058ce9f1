/*
 * Watches a preference store and draws a banner when saving fails. Update turns the store's state
 * into the timer shownFor_, and DrawScreen reads that timer to decide whether to draw.
 * InstallSaveFailureNotice creates the object and hands it the store, which must outlive it.
 */
#include "game/services/save_failure_notice.h"

#include <algorithm>
#include <array>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/storage/preference_store.h"

namespace parabola {

void SaveFailureNotice::Update() {
    if (!store) return;
    // An error counts only while changes are still unsaved.
    const bool failing = store->IsDirty() && !store->LastError().empty();
    if (!failing) {
        toldThisFailure_ = false;
    } else if (!toldThisFailure_) {
        toldThisFailure_ = true;
        // Zero makes showing() true and starts the count.
        shownFor_ = 0.0f;
        ++timesShown_;
    }
    if (shownFor_ >= 0.0f) {
        // Real time: a paused match must not keep the notice up for good.
        shownFor_ += time().unscaledDeltaTime;
        // The timer runs apart from the failure, so the banner stays its full time even if a save
        // succeeds meanwhile.
        if (shownFor_ > kShowSeconds) shownFor_ = -1.0f;
    }
}

void SaveFailureNotice::DrawScreen(engine::RenderBackend& backend) {
    if (!showing()) return;
    const float w = float(backend.width()), h = float(backend.height());
    // Sizes are written for a shorter side of 720: at 1920x1080 unit is 1.5 and the text 51
    // pixels.
    const float unit = std::min(w, h) / 720.0f;
    engine::TextStyle style;
    style.pixelSize = 34.0f * unit;
    style.color = engine::Color::Hex(0xFFFFFF);
    style.align = engine::TextAlign::Center;
    style.bold = true;
    const engine::Vec2 size = backend.MeasureText(kText, style);
    const float padX = 28.0f * unit, padY = 14.0f * unit;
    const float top = 24.0f * unit;
    const float left = (w - size.x) / 2 - padX, right = (w + size.x) / 2 + padX;
    const float bottom = top + size.y + 2 * padY;
    std::array<engine::Vec2, 4> box = {engine::Vec2{left, top}, engine::Vec2{right, top},
                                       engine::Vec2{right, bottom}, engine::Vec2{left, bottom}};
    backend.FillPolygon(box, engine::Color::Hex(0xB3261E));
    backend.DrawText(kText, {w / 2, top + padY}, style);
}

SaveFailureNotice* InstallSaveFailureNotice(engine::Scene& persistent,
                                            engine::PreferenceStore* store) {
    engine::Object* object = persistent.CreateObject("SaveFailureNotice");
    auto* notice = object->AddComponent<SaveFailureNotice>();
    // With a null store Update returns at once and the notice stays hidden.
    notice->store = store;
    notice->sortOrder = 1 << 20;
    return notice;
}

}  // namespace parabola
