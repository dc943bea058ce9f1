// Builds the result layer: the same widgets twice, laid out for landscape (1280x720 reference)
// and for portrait (720x1280), wired into each EndGameView.
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/particles.h"
#include "engine/ui/ui_factory.h"
#include "game/match_ui/burst_on_enable.h"
#include "game/match_ui/end_game_controller.h"
#include "game/match_ui/end_game_view.h"
#include "game/match_ui/hud_icons.h"
#include "game/match_ui/result_pictures.h"
#include "game/match_ui/result_templates.h"
#include "game/ui/base_button.h"

namespace parabola {
namespace {

using namespace engine;

// Shorthand for the layout part of a widget. The result is used unchecked by the callers here, so
// it is meant for objects that have a RectTransform, such as those made by the ui factory.
RectTransform* RT(Component* c) {
    return c->gameObject()->GetComponent<RectTransform>();
}
RectTransform* RT(Object* o) {
    return o->GetComponent<RectTransform>();
}

// The four arguments of Place, in its order. Anchor is a fraction of the parent and pivot a
// fraction of the element itself, with y growing downwards: {1, 1}, {-70, -32}, {250, 76}, {1, 1}
// puts the element's bottom right corner 70 left of and 32 above the parent's.
struct Box {
    Vec2 anchor, pos, size, pivot;
};

// Holds just the boxes that move between orientations; what lies inside the hero and info boxes is
// laid out relative to them. The constants below fill it by position, so reordering the fields
// would silently swap boxes.
struct ResultLayout {
    float titleY;
    Box hero, info, skip, saveReplay;
};

// Side by side on 1280 x 720: the hero spans x 70 to 570 and the info panel 600 to 1210. Skip
// takes the 250 units left of the 70 margin, so Save replay ends at 340 to leave a gap of 20.
const ResultLayout kLandscape{28,
                              {{0, 0}, {70, 150}, {500, 520}, {0, 0}},
                              {{1, 0}, {-70, 150}, {610, 430}, {1, 0}},
                              {{1, 1}, {-70, -32}, {250, 76}, {1, 1}},
                              {{1, 1}, {-340, -32}, {250, 76}, {1, 1}}};
// Stacked on 720 x 1280: the ribbon ends at y 170, the hero spans 210 to 650, the info panel 672
// to 1102, and Skip starts at 1144. Save replay is pinned by its top right corner, 14 inside the
// hero box on both sides (666 against 680, 224 against 210).
const ResultLayout kPortrait{70,
                             {{0.5f, 0}, {0, 210}, {640, 440}, {0.5f, 0}},
                             {{0.5f, 0}, {0, 672}, {640, 430}, {0.5f, 0}},
                             {{0.5f, 1}, {0, -48}, {400, 88}, {0.5f, 1}},
                             {{0.5f, 0}, {306, 224}, {220, 88}, {1, 0}}};

void Put(Component* c, const Box& b) {
    RT(c)->Place(b.anchor, b.pos, b.size, b.pivot);
}

// The outlined one-line style of the result's headings and amounts. Wrapping is off, so a longer
// text does not break into a second line and the box given to it has to be wide enough.
Text* Label(Object* parent, const std::string& s, float size, Color c, bool bold = true) {
    Text* t = ui::MakeLabel(parent, s, size, c);
    t->bold = bold;
    t->wrap = false;
    t->outline = theme::kOutline;
    t->outlineWidth = 2.0f;
    return t;
}

Button* ActionButton(Object* parent, const std::string& name, const std::string& label,
                     Color colour) {
    Button* b = ui::MakeButton(parent, name, label, colour);
    // The caption is a child object named "Label", made by the factory. If it cannot be found the
    // button still works and just keeps the default text style.
    if (Object* l = b->gameObject()->Find("Label"))
        if (auto* t = l->GetComponent<Text>()) {
            t->fontSize = theme::kBody + 2;
            t->bold = true;
        }
    b->gameObject()->AddComponent<ButtonSound>();
    return b;
}

// A title ribbon: a band with folded ends and a big word on it.
Object* Ribbon(Object* parent, const std::string& name, const std::string& word, Color band,
               Color fold, float y) {
    // The folds, the band and the word all hang under this root, so switching the returned object
    // on or off shows or hides the whole ribbon.
    Object* root = ui::MakeRect(parent, name)->gameObject();
    RT(root)->Place({0.5f, 0}, {0, y}, {520, 100}, {0.5f, 0});
    for (int side = 0; side < 2; ++side) {
        Image* end = ui::MakePanel(root, side == 0 ? "FoldLeft" : "FoldRight", fold, 12.0f);
        end->raycastTarget = false;
        // Side 0 or 1 serves as both anchor and pivot, which mirrors the folds: each is 120 wide,
        // sticks out 34 past its end and reaches 86 back inside the ribbon, 14 below the middle
        // line.
        RT(end)->Place({float(side), 0.5f}, {side == 0 ? -34.0f : 34.0f, 14}, {120, 70},
                       {float(side), 0.5f});
    }
    Image* b = ui::MakePanel(root, "Band", band, 20.0f);
    b->raycastTarget = false;
    b->shadowOffset = 6.0f;
    Text* t = Label(b->gameObject(), word, theme::kTitle + 14, theme::kText);
    t->outlineWidth = 3.0f;
    return root;
}

// What a view must keep of a pill: the number to update and the object to switch on for a burst.
// Neither pointer owns its target.
struct Pill {
    Text* text;
    Object* fx;
};

Pill TotalPill(Object* parent, const std::string& name, Vec2 pos, hud_icons::IconFn icon,
               std::vector<Color> sparks) {
    Image* pill = ui::MakePanel(parent, name, Color::Hex(0x0E1530, 225), 26.0f);
    pill->raycastTarget = false;
    RT(pill)->Place({0.5f, 0}, pos, {250, 56}, {0.5f, 0});
    auto* img = ui::MakeRect(pill->gameObject(), "Icon")->gameObject()->AddComponent<Image>();
    img->shape = ImageShape::Icon;
    img->icon = std::move(icon);
    img->raycastTarget = false;
    // Deliberately larger than the pill: 66 against 56 high, and 8 past the left edge. It
    // therefore ends at 58, and the number's left inset of 62 keeps the digits off it as they grow
    // leftwards from the right.
    RT(img)->Place({0, 0.5f}, {-8, 0}, {66, 66}, {0, 0.5f});
    Text* t =
        ui::MakeLabel(pill->gameObject(), "0", theme::kHeading, theme::kText, TextAlign::Right);
    t->bold = true;
    t->wrap = false;
    RT(t)->Stretch({62, 0}, {22, 0});
    Object* fx = ui::MakeRect(img->gameObject(), "Fx")->gameObject();
    auto* particles = fx->AddComponent<UiParticles>();
    // No steady stream: the sparks come from BurstOnEnable alone.
    particles->emitting = false;
    particles->colors = std::move(sparks);
    particles->speed = 240.0f;
    particles->lifetime = 0.7f;
    particles->size = 7.0f;
    // Must sit on the same object as the particles, since it looks them up there. It ignores the
    // activation at creation, so to get a burst the object has to be switched off and then on
    // again; each such switch gives one burst of the default 18.
    fx->AddComponent<BurstOnEnable>();
    return {t, fx};
}

// The normal right-hand panel: the match's coins, the record lines of counter modes, and the
// two video offers with the chest.
void BuildNormalPanel(Object* info, EndGameView* v, bool portrait) {
    Object* panel = ui::MakeRect(info, "PanelNormal")->gameObject();
    // The top inset of 92 leaves room for the coin and gem pills, which end at 20 + 56 = 76. The
    // tournament panel uses the same inset, as the pills stay above both.
    RT(panel)->Stretch({0, 92}, {0, 0});
    Text* caption = ui::MakeLabel(panel, "Coins this match", theme::kBody, theme::kTextDim);
    caption->wrap = false;
    RT(caption)->Place({0.5f, 0}, {0, 6}, {400, 30}, {0.5f, 0});
    v->txtRewardNormal = Label(panel, GainText(0), theme::kTitle + 8, theme::kGold);
    RT(v->txtRewardNormal)->Place({0.5f, 0}, {0, 38}, {400, 64}, {0.5f, 0});
    v->txtCurrent = Label(panel, "", theme::kBody, theme::kText, false);
    RT(v->txtCurrent)->Place({0.5f, 0}, {-110, 108}, {220, 32}, {0.5f, 0});
    v->txtRecord = Label(panel, "", theme::kBody, theme::kText, false);
    RT(v->txtRecord)->Place({0.5f, 0}, {110, 108}, {220, 32}, {0.5f, 0});
    // Takes the same strip as the current and record lines (y 106 against 108), so it is an
    // alternative to that pair and not an addition. All three start hidden, leaving just the coins
    // until a counter mode needs them.
    v->txtNewRecord = Label(panel, "", theme::kHeading, theme::kAccent);
    RT(v->txtNewRecord)->Place({0.5f, 0}, {0, 106}, {420, 38}, {0.5f, 0});
    for (Component* c :
         {static_cast<Component*>(v->txtCurrent), static_cast<Component*>(v->txtRecord),
          static_cast<Component*>(v->txtNewRecord)})
        c->gameObject()->SetActive(false);

    const float w = portrait ? 290.0f : 280.0f;
    const float h = portrait ? 88.0f : 76.0f;  // a fingertip on a phone held upright
    v->btnWatchVideoX4 = ActionButton(panel, "WatchVideoX4", "x4 coins", theme::kAccent);
    // Half a width plus 8 on either side of the centre gives a gap of 16: at w = 280 the buttons
    // span -288 to -8 and 8 to 288, which fits the 610 wide panel; at 290 they reach 298, inside
    // 640.
    RT(v->btnWatchVideoX4)->Place({0.5f, 1}, {-(w / 2 + 8), -22}, {w, h}, {0.5f, 1});
    v->btnOpenChest = ActionButton(panel, "OpenChest", "Open chest", theme::kAccentAlt);
    RT(v->btnOpenChest)->Place({0.5f, 1}, {w / 2 + 8, -22}, {w, h}, {0.5f, 1});
    // A video mark on each offer, and the chest standing on its button.
    for (Button* b : {v->btnWatchVideoX4, v->btnOpenChest}) {
        Image* mark = ui::MakePanel(b->gameObject(), "Video", Color::Hex(0xFFFFFF, 60), 10.0f);
        // The mark and its arrow lie on top of the button, so neither may be a touch target, or a
        // tap on them would not land on the button.
        mark->raycastTarget = false;
        mark->shadow = {0, 0, 0, 0};
        RT(mark)->Place({0, 0.5f}, {12, 0}, {40, 30}, {0, 0.5f});
        auto* play = ui::MakeRect(mark->gameObject(), "Play")->gameObject()->AddComponent<Image>();
        play->shape = ImageShape::Icon;
        play->icon = hud_icons::Arrow(true);
        play->color = theme::kText;
        play->raycastTarget = false;
        RT(play)->Stretch({10, 5}, {8, 5});
    }
    v->animChest = ui::MakeRect(v->btnOpenChest->gameObject(), "Chest")
                       ->gameObject()
                       ->AddComponent<ChestGraphic>();
    // Spans y -96 to 14 in the button's space, so its base overlaps the upper edge by 14 and it
    // seems to stand there. As a child of the button it also disappears with it.
    RT(v->animChest)->Place({0.5f, 0}, {0, -96}, {130, 110}, {0.5f, 0});
    v->objPanelNormal = panel;
}

// The cup and the coins are common to every tournament result; the message and the way out differ,
// and are grouped under a won and a lost object so that one switch changes both.
void BuildTournamentPanel(Object* info, EndGameView* v) {
    Object* panel = ui::MakeRect(info, "PanelTournament")->gameObject();
    RT(panel)->Stretch({0, 92}, {0, 0});
    v->imgCup = ui::MakeRect(panel, "Cup")->gameObject()->AddComponent<CupGraphic>();
    RT(v->imgCup)->Place({0, 0}, {36, 0}, {190, 190}, {0, 0});
    Object* fx = ui::MakeRect(v->imgCup->gameObject(), "FxCup")->gameObject();
    // Unlike the sparks of the totals, these are not told to stop emitting, so objFxCup is the
    // switch: keep it off unless the cup should glitter.
    auto* sparks = fx->AddComponent<UiParticles>();
    sparks->rate = 14.0f;
    sparks->speed = 120.0f;
    sparks->gravity = 60.0f;
    sparks->lifetime = 1.4f;
    sparks->colors = {theme::kGold, Color::Hex(0xFFF1B5), Color::Hex(0xFFFFFF)};
    v->objFxCup = fx;
    Text* caption = ui::MakeLabel(panel, "Coins this match", theme::kBody, theme::kTextDim);
    caption->wrap = false;
    RT(caption)->Place({0, 0}, {250, 104}, {320, 30}, {0, 0});
    v->txtReward = Label(panel, GainText(0), theme::kTitle, theme::kGold);
    RT(v->txtReward)->Place({0, 0}, {250, 134}, {320, 52}, {0, 0});

    Object* won = ui::MakeRect(panel, "TournamentWin")->gameObject();
    Object* lost = ui::MakeRect(panel, "TournamentLose")->gameObject();
    Text* wonText = Label(won, "Battle won!", theme::kHeading + 4, theme::kAccentAlt);
    RT(wonText)->Place({0, 0}, {250, 28}, {320, 48}, {0, 0});
    Text* lostText = Label(lost, "Knocked out", theme::kHeading + 4, theme::kDanger);
    RT(lostText)->Place({0, 0}, {250, 28}, {320, 48}, {0, 0});
    // Child of the panel, not of the won group, because winning the final is a win without a next
    // battle. It must therefore be switched on its own, also after a loss, where its span of 10 to
    // 290 would cross the Back to lobby button's -170 to 170.
    v->btnNextBattle = ActionButton(panel, "NextBattle", "Next battle", theme::kAccent);
    RT(v->btnNextBattle)->Place({0.5f, 1}, {150, -22}, {280, 76}, {0.5f, 1});
    v->btnLeaveTournament = ActionButton(won, "LeaveTournament", "Leave", theme::kPanelLight);
    RT(v->btnLeaveTournament)->Place({0.5f, 1}, {-150, -22}, {280, 76}, {0.5f, 1});
    v->btnLeaveTournamentWhenLose =
        ActionButton(lost, "LeaveTournamentWhenLose", "Back to lobby", theme::kPanelLight);
    RT(v->btnLeaveTournamentWhenLose)->Place({0.5f, 1}, {0, -22}, {340, 76}, {0.5f, 1});
    v->objTournamentWin = won;
    v->objTournamentLose = lost;
    v->objPanelTournament = panel;
    // The normal panel fills the same area and stays active, so a new view starts with exactly one
    // of the two showing.
    panel->SetActive(false);
}

EndGameView* BuildView(Object* root, const std::string& name, const ResultLayout& L,
                       bool portrait) {
    Object* o = ui::MakeRect(root, name)->gameObject();
    auto* v = o->AddComponent<EndGameView>();
    // The three ribbons share one place and are alternatives. All are left active here, so whoever
    // presents the result has to pick one.
    v->objLabelWin =
        Ribbon(o, "LabelWin", "Victory!", theme::kAccent, Color::Hex(0xC8670A), L.titleY);
    v->objLabelLose =
        Ribbon(o, "LabelLose", "Defeat", Color::Hex(0x5A6488), Color::Hex(0x363D5C), L.titleY);
    v->objLabelCounter =
        Ribbon(o, "LabelCounter", "Hunt over", theme::kAccentAlt, Color::Hex(0x1B8A80), L.titleY);

    Image* stage = ui::MakePanel(o, "HeroStage", Color::Hex(0x24315A, 252), theme::kPanelRadius);
    Put(stage, L.hero);
    Image* glow = ui::MakePanel(stage->gameObject(), "Spotlight", Color::Hex(0x3D4E80, 160), 0);
    glow->shape = ImageShape::Circle;
    glow->raycastTarget = false;
    glow->shadow = {0, 0, 0, 0};
    // A flat disc on the floor, 80% of the hero box wide: 400 in landscape, 512 in portrait. It
    // covers 24 to 114 above the stage's lower edge, and the hero area below ends at 62, so the
    // feet come to rest on it.
    RT(glow)->Place({0.5f, 1}, {0, -24}, {L.hero.size.x * 0.8f, 90}, {0.5f, 1});
    v->showcaseParent = ui::MakeRect(stage->gameObject(), "Hero")->gameObject();
    // An empty holder for the hero. The insets leave 420 x 388 in landscape and 560 x 308 in
    // portrait.
    RT(v->showcaseParent)->Stretch({40, 70}, {40, 62});
    // Achievement bubbles float over the hero's feet, where the layer has no button in either
    // orientation (portrait keeps Save replay in the stage's top corner).
    v->positionPopUp = ui::MakeRect(stage->gameObject(), "PositionPopUp")->gameObject();
    RT(v->positionPopUp)->Place({0.5f, 1}, {0, -70}, {10, 10});

    Image* info = ui::MakePanel(o, "Info", Color::Hex(0x24315A, 252), theme::kPanelRadius);
    Put(info, L.info);
    Pill coin = TotalPill(info->gameObject(), "Coins", {-138, 20}, hud_icons::Coin(),
                          {theme::kGold, Color::Hex(0xFFF1B5), Color::Hex(0xF4A91E)});
    Pill gem = TotalPill(info->gameObject(), "Gems", {138, 20}, hud_icons::Gem(),
                         {Color::Hex(0x7FE0FF), Color::Hex(0xFFFFFF), Color::Hex(0x2BA3D9)});
    v->txtCoinShow = coin.text;
    v->fxCoin = coin.fx;
    v->txtGemShow = gem.text;
    v->fxDiamond = gem.fx;
    BuildNormalPanel(info->gameObject(), v, portrait);
    BuildTournamentPanel(info->gameObject(), v);

    // Skip and Save replay belong to the view and not to the info panel, so they do not depend on
    // which of the two panels is active. The wait before Skip appears (timeShowSkip) is not set up
    // here.
    v->btnSkip = ActionButton(o, "Skip", "Skip", theme::kPanelLight);
    Put(v->btnSkip, L.skip);
    v->btnSaveReplay = ActionButton(o, "SaveReplay", "Save replay", theme::kPanelLight);
    Put(v->btnSaveReplay, L.saveReplay);
    return v;
}

// Puts one scrim and two complete sets of widgets under a single layer. Since each orientation has
// its own texts and buttons, a change to the result has to reach both views, or turning the device
// would show stale content.
Object* BuildEndGame(Scene& scene) {
    Canvas* canvas = ui::MakeCanvas(scene, "EndGame", 0);
    Object* root = canvas->gameObject();
    // Made before the views so that it lies beneath them, and made once, as it serves both
    // orientations.
    auto* scrim = ui::MakeRect(root, "Scrim")->gameObject()->AddComponent<Image>();
    scrim->color = Color::Hex(0x0B1022, 190);  // the match stays visible, dimmed, and untouchable
    auto* layer = root->AddComponent<EndGameController>();
    layer->position = Position::Bottom;
    layer->isGameLayer = true;
    layer->hideBehindLayers = true;
    layer->lockCanvasScale = true;  // the HUD goes away while the result is up
    for (int i = 0; i < 2; ++i) {
        EndGameView* v = BuildView(root, i == 0 ? "Landscape" : "Portrait",
                                   i == 0 ? kLandscape : kPortrait, i == 1);
        // Landscape goes in first because listEndGameView is read by index; views gets the same
        // order.
        layer->listEndGameView.push_back(v);
        layer->views.push_back(v->gameObject());
        for (Object* fx : {v->fxCoin, v->fxDiamond, v->objFxCup}) {
            // Each view's three effects get a child canvas with an order offset of 1, six in all.
            // They are also listed in childOrders so that the layer can reach them; an effect
            // added to the view needs both steps.
            auto* child = fx->AddComponent<UIChildCanvas>();
            child->addOrder = 1;
            layer->childOrders.push_back(child);
        }
    }
    return root;
}

}  // namespace

// Ties the builder to the END_GAME_PANEL key, so the layer is found by the name derived from that
// key and BuildEndGame can stay private to the unnamed namespace.
void RegisterResultTemplates(TemplateRegistry& registry) {
    registry.Register(LayerTemplateName(UICanvasKey::END_GAME_PANEL), BuildEndGame);
}

}  // namespace parabola
