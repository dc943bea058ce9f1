/*
 * Answers from file-wide state: a pinned size wins until Pin(std::nullopt) clears it, and the last
 * reported size counts only when no app backend is there.
 */
#include "engine/ui/ui_screen.h"

#include "engine/app/app.h"

namespace engine {
namespace {
std::optional<Vec2> pinned;
Vec2 drawn{1280.0f, 720.0f};
}  // namespace

Vec2 UiScreen::Size() {
    if (pinned) return *pinned;
    if (App* app = App::Current(); app && app->backend())
        return {float(app->backend()->width()), float(app->backend()->height())};
    return drawn;
}
void UiScreen::Pin(std::optional<Vec2> size) {
    pinned = size;
}
void UiScreen::ReportDrawn(Vec2 size) {
    drawn = size;
}

}  // namespace engine
