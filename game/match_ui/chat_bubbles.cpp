/*
 * Builds each quick-chat bubble as a root that carries position and behaviour, with a Body below
 * it holding the tail, the panel and either a face or a text. Registration ties every id to its
 * own builder closure. Once built, a bubble runs itself: each activation triggers the pop, and the
 * auto-hide component ends the showing after 2.5 seconds.
 */
#include "game/match_ui/chat_bubbles.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/animator.h"
#include "engine/ui/ui_factory.h"
#include "game/effects/auto_hide_object.h"
#include "game/match_ui/chat_ids.h"
#include "game/match_ui/hud_icons.h"

namespace parabola {

using namespace engine;

namespace {

const Color kBubble = Color::Hex(0xFFFFFF);
const Color kBubbleInk = Color::Hex(0x1B2440);

// A little pop when the bubble appears (real time, like every screen animation).
void AddPop(Object* root, Object* body) {
    // The animator sits on the root while its tracks move only the body, so the root's own
    // placement is left alone.
    auto* anim = root->AddComponent<UiAnimator>();
    using P = UiAnimTrack::Property;
    UiAnimClip pop{"Pop", 0.25f, {}};
    pop.tracks.push_back({body, P::Scale, {0.4f, 0.4f}, {1, 1}, 0, 0.25f, UiEase::OutBack});
    // The fade ends at 0.12 s, about half of the 0.25 s clip, so the overshoot of the scale is
    // seen at full opacity.
    pop.tracks.push_back({body, P::Alpha, {0, 0}, {1, 1}, 0, 0.12f, UiEase::Linear});
    anim->AddClip(pop, "Pop");
}

// Starts the pop on every activation.
class BubblePop : public Component {
  protected:
    void OnEnable() override {
        if (auto* a = gameObject()->GetComponent<UiAnimator>()) a->SetTrigger("Pop");
    }
};

Object* BuildBubble(Scene& scene, int idChat) {
    const bool emotion = IsEmotionChat(idChat);
    Object* root = scene.CreateObject("Chat " + ChatCodeName(idChat));
    auto* rt = root->AddComponent<RectTransform>();
    const Vec2 size = emotion ? Vec2{112, 100} : Vec2{236, 70};
    // Hangs below its anchor: the tail points up at the speaker's portrait.
    rt->Place({0.5f, 0.5f}, {}, size, {0.5f, 0.0f});

    Object* body = ui::MakeRect(root, "Body")->gameObject();
    body->AddComponent<CanvasGroup>();
    auto* tail = ui::MakeRect(body, "Tail")->gameObject()->AddComponent<Image>();
    tail->shape = ImageShape::Icon;
    tail->raycastTarget = false;
    tail->color = kBubble;
    tail->icon = [](UiPainter& p, const UiRect& r, Color c) {
        const float x = r.center().x;
        // The base lies 4 units inside the top edge and the tip 16 above it, so tail and panel
        // overlap without a gap.
        p.FillPolygon({{x - 14, r.min.y + 4}, {x + 14, r.min.y + 4}, {x - 6, r.min.y - 16}}, c);
    };
    Image* panel = ui::MakePanel(body, "Panel", kBubble, 22.0f);
    panel->raycastTarget = false;
    panel->shadow = Color::Hex(0x000000, 70);
    panel->shadowOffset = 5.0f;
    if (emotion) {
        auto* face = ui::MakeRect(panel->gameObject(), "Face")->gameObject()->AddComponent<Image>();
        face->shape = ImageShape::Icon;
        face->raycastTarget = false;
        face->color = Color::Hex(0xFFFFFF);
        face->icon = hud_icons::Emotion(idChat);
        face->gameObject()->GetComponent<RectTransform>()->Stretch({12, 8}, {12, 8});
    } else {
        Text* t =
            ui::MakeLabel(panel->gameObject(), std::string(ChatText(idChat)), 28.0f, kBubbleInk);
        t->bold = true;
        t->wrap = false;
    }
    AddPop(root, body);
    // Added after AddPop so that the animator already exists when OnEnable looks for it; without
    // one the pop is silently skipped.
    root->AddComponent<BubblePop>();
    root->AddComponent<AutoHideObject>()->timeHide = 2.5f;
    return root;
}

}  // namespace

void RegisterChatBubbleTemplates(TemplateRegistry& registry) {
    // The closure copies id, so each template keeps its own number after the loop has moved on.
    for (int id = 0; id < kChatCount; ++id)
        registry.Register(ChatBubbleTemplateName(id),
                          [id](Scene& scene) { return BuildBubble(scene, id); });
}

}  // namespace parabola
