// Builds the two-player HUD layer: the same widgets twice, laid out for landscape (1280x720
// reference) and for portrait (720x1280), wired into UIInGameTowPlayer's two views.
#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_factory.h"
#include "game/match_ui/burst_on_enable.h"
#include "game/match_ui/chat_bubbles.h"
#include "game/match_ui/chat_ids.h"
#include "game/match_ui/hud_icons.h"
#include "game/match_ui/match_ui_templates.h"
#include "game/match_ui/ui_chat_controller.h"
#include "game/match_ui/ui_in_game_tow_player.h"
#include "game/ui/base_button.h"

namespace parabola {
namespace {

using namespace engine;

// Where things go in one orientation.
struct GroupLayout {
    // Width by height. BuildCard takes the portrait frame from the height, and the name and health
    // bar get the width that is left.
    Vec2 cardSize;
    // Used for both the side and the top distance of a card.
    float margin;
    // Pause and open-chat are both built with this y and this size at the top centre, so they
    // overlap whenever both are active.
    float pauseY, pauseSize;
    Vec2 coinPos, gemPos;  // from the top centre
    float bannerBottom;    // from the bottom edge
    float distanceY;
    Vec2 chatSize;
    // Also decides how many rows the text lines need, and with that how much height is left for
    // the faces.
    int textColumns;
    // The second has a negative x because it is measured leftwards from the right corner.
    Vec2 mineAnchor, theirAnchor;  // from the top-left / top-right corners
};

// The distance read-out stays up while a duelist aims, so it sits high (in landscape between
// the two duelist cards), clear of the duelist the camera centres. The turn banner, shown for
// the first second of a turn, sits low over the ground under the duelists' feet: above them
// it would cover the aiming duelist's head and the angle and force read-out over it.
const GroupLayout kLandscape{{380, 104}, 22,  26,         80, {-132, 44}, {132, 44},
                             40,         118, {770, 300}, 3,  {150, 150}, {-150, 150}};
// On a 720 wide screen the two cards leave 720 - 2 * (14 + 292) = 108 between them, so the 88 wide
// pause button fits with 10 to spare on each side. The coin and gem pills do not fit there and go
// below the cards, which end at 14 + 100 = 114. Check these sums again when changing a card or
// button size.
const GroupLayout kPortrait{{292, 100}, 14,  26,         88, {-96, 146}, {96, 146},
                            150,        204, {690, 410}, 2,  {140, 232}, {-140, 232}};

const Color kP1 = Color::Hex(0x2EC4B6);
const Color kP2 = Color::Hex(0xFF6B6B);
const Color kHealth1 = Color::Hex(0x4CD964);
const Color kHealth2 = Color::Hex(0xFFB020);

// The rect of the object a component sits on. The callers use the result unchecked, so pass only
// components of UI elements.
RectTransform* RT(Component* c) {
    return c->gameObject()->GetComponent<RectTransform>();
}
RectTransform* RT(Object* o) {
    return o->GetComponent<RectTransform>();
}

// The icon takes no touches, so a press on it reaches the button underneath. Its rect is left as
// made: each caller has to place or stretch it.
Image* IconImage(Object* parent, const std::string& name, hud_icons::IconFn fn, Color c) {
    auto* img = ui::MakeRect(parent, name)->gameObject()->AddComponent<Image>();
    img->shape = ImageShape::Icon;
    img->icon = std::move(fn);
    img->color = c;
    img->raycastTarget = false;
    return img;
}

// A round button with an icon instead of a label.
Button* RoundButton(Object* parent, const std::string& name, Color color, hud_icons::IconFn fn,
                    float size) {
    // Only the look is set here. The caller places the button, and should give it the same size as
    // it passed in, because the icon's inset is worked out from that number.
    Button* b = ui::MakeButton(parent, name, "", color);
    auto* img = b->gameObject()->GetComponent<Image>();
    img->shape = ImageShape::Circle;
    img->shadowOffset = 5.0f;
    if (Object* label = b->gameObject()->Find("Label")) label->SetActive(false);
    Image* icon = IconImage(b->gameObject(), "Icon", std::move(fn), theme::kText);
    // A quarter of the size is kept free on each side: an 80 button gets insets of 20 and an icon
    // of 40.
    RT(icon)->Stretch({size * 0.25f, size * 0.25f}, {size * 0.25f, size * 0.25f});
    b->gameObject()->AddComponent<ButtonSound>();
    return b;
}

// The parts of a card that BuildGroup hands to the view. The name label is not among them, as its
// text is set once when the card is built.
struct Card {
    HeroPortraitGraphic* portrait;
    Image* fill;
    Text* hp;
};

// A duelist's card: portrait in a coloured frame, name and health bar. side 0 left, 1 right.
Card BuildCard(Object* group, const GroupLayout& L, int side, const std::string& name) {
    // s serves as both anchor and pivot, and dir turns the x offsets inwards, so one set of
    // numbers lays out both cards. For side 1, s is 1 and dir is -1: a margin of 22 becomes -22
    // from the right edge.
    const float s = float(side);
    const float dir = side == 0 ? 1.0f : -1.0f;
    const Color accent = side == 0 ? kP1 : kP2;
    Image* card = ui::MakePanel(group, side == 0 ? "CardPlayer1" : "CardPlayer2",
                                Color::Hex(0x1E2A4A, 225), 22.0f);
    card->raycastTarget = false;
    RT(card)->Place({s, 0}, {dir * L.margin, L.margin}, L.cardSize, {s, 0});

    // Leaves 7 above and below the frame: 104 - 14 = 90 in landscape, 100 - 14 = 86 in portrait.
    const float frame = L.cardSize.y - 14.0f;
    Image* ring = ui::MakePanel(card->gameObject(), "Frame", accent, 18.0f);
    ring->raycastTarget = false;
    RT(ring)->Place({s, 0.5f}, {dir * 7.0f, 0}, {frame, frame}, {s, 0.5f});
    auto* portrait = ui::MakeRect(ring->gameObject(), "Portrait")
                         ->gameObject()
                         ->AddComponent<HeroPortraitGraphic>();
    RT(portrait)->Stretch({5, 5}, {5, 5});

    // Counted from the card's outer edge: 7 before the frame, the frame itself and a gap of 13. In
    // landscape that is 110, which leaves 380 - 110 - 16 = 254 for the name and the bar; in
    // portrait it is 106 and 170.
    const float x0 = frame + 20.0f;
    const float width = L.cardSize.x - x0 - 16.0f;
    Text* label = ui::MakeLabel(card->gameObject(), name, theme::kCaption + 2, theme::kText,
                                side == 0 ? TextAlign::Left : TextAlign::Right);
    label->bold = true;
    label->wrap = false;
    label->outline = theme::kOutline;
    label->outlineWidth = 1.5f;
    RT(label)->Place({s, 0}, {dir * x0, 14}, {width, 26}, {s, 0});

    Image* track = ui::MakePanel(card->gameObject(), "HealthTrack", Color::Hex(0x0E1530), 15.0f);
    track->raycastTarget = false;
    // A fully transparent shadow is how these builders switch a panel's shadow off.
    track->shadow = {0, 0, 0, 0};
    RT(track)->Place({s, 0}, {dir * x0, 48}, {width, 32}, {s, 0});
    Image* fill =
        ui::MakePanel(track->gameObject(), "HealthFill", side == 0 ? kHealth1 : kHealth2, 12.0f);
    fill->raycastTarget = false;
    fill->shadow = {0, 0, 0, 0};
    fill->fillMethod = FillMethod::Horizontal;
    // The inset leaves 24 of the track's 32 in height, and the corner radius of 12 is half of
    // that, so the bar has round ends.
    RT(fill)->Stretch({4, 4}, {4, 4});
    // The health as a number too, so it reads without telling the bar's colours apart.
    // At the bar's outer end, by the portrait: the middle of the top may hold the pause button.
    Text* hp = ui::MakeLabel(track->gameObject(), "", theme::kCaption, theme::kText,
                             side == 0 ? TextAlign::Left : TextAlign::Right);
    hp->bold = true;
    hp->wrap = false;
    hp->outline = theme::kOutline;
    hp->outlineWidth = 1.5f;
    // Placed on the track and not on the fill, so the number keeps its place as the health drops.
    RT(hp)->Place({s, 0.5f}, {dir * 12.0f, 0}, {56, 26}, {s, 0.5f});
    return {portrait, fill, hp};
}

struct Pill {
    Text* text;
    Object* fx;
};

// Builds a currency total: a dark pill with an icon, the number and a spark effect on the icon.
// pos is the middle of the pill's top edge, counted from the top centre of the group.
Pill BuildPill(Object* group, const std::string& name, Vec2 pos, hud_icons::IconFn icon,
               std::vector<Color> sparks) {
    Image* pill = ui::MakePanel(group, name, Color::Hex(0x0E1530, 215), 22.0f);
    pill->raycastTarget = false;
    RT(pill)->Place({0.5f, 0}, pos, {156, 44}, {0.5f, 0});
    Image* img = IconImage(pill->gameObject(), "Icon", std::move(icon), theme::kText);
    // The icon is larger than the 44 high pill and hangs 10 out of its left end. It reaches to 42
    // inside, so the text's left inset of 48 keeps the number clear of it.
    RT(img)->Place({0, 0.5f}, {-10, 0}, {52, 52}, {0, 0.5f});
    Text* t =
        ui::MakeLabel(pill->gameObject(), "0", theme::kBody + 2, theme::kText, TextAlign::Right);
    t->bold = true;
    t->wrap = false;
    RT(t)->Stretch({48, 0}, {18, 0});
    Object* fx = ui::MakeRect(img->gameObject(), "Fx")->gameObject();
    auto* particles = fx->AddComponent<UiParticles>();
    // No steady stream of sparks: starting them is left to the BurstOnEnable added to the same
    // object below.
    particles->emitting = false;
    particles->colors = std::move(sparks);
    particles->speed = 220.0f;
    particles->lifetime = 0.7f;
    particles->size = 6.0f;
    fx->AddComponent<BurstOnEnable>();
    // BuildGroup looks this component up on the fx object to list it in the layer's childOrders,
    // so it has to stay on this object.
    fx->AddComponent<UIChildCanvas>()->addOrder = 1;
    return {t, fx};
}

struct Banner {
    Object* root;
    Text* label;
};

// bottom is the free space under the banner: anchor and pivot are both on the lower edge, so y is
// negated to move it up.
Banner BuildBanner(Object* group, float bottom) {
    Object* root = ui::MakeRect(group, "PlayerTurn")->gameObject();
    RT(root)->Place({0.5f, 1}, {0, -bottom}, {460, 92}, {0.5f, 1});
    for (int side = 0; side < 2; ++side) {
        // Folded ribbon ends behind the band.
        Image* end =
            ui::MakePanel(root, side == 0 ? "EndLeft" : "EndRight", Color::Hex(0xC8670A), 10.0f);
        end->raycastTarget = false;
        // Each end is 110 wide and sticks out 26 past the root's edge, so the other 84 lie within
        // the banner's width, where the band made next covers them.
        RT(end)->Place({float(side), 0.5f}, {side == 0 ? -26.0f : 26.0f, 12}, {110, 62},
                       {float(side), 0.5f});
    }
    Image* band = ui::MakePanel(root, "Band", theme::kAccent, 18.0f);
    band->raycastTarget = false;
    band->shadowOffset = 6.0f;
    Image* shine = ui::MakePanel(band->gameObject(), "Shine", Color::Hex(0xFFFFFF, 50), 14.0f);
    shine->raycastTarget = false;
    shine->shadow = {0, 0, 0, 0};
    // A highlight along the top only: with 6 free above and 52 below, a 92 high band keeps a strip
    // of 34.
    RT(shine)->Stretch({8, 6}, {8, 52});
    Text* label = ui::MakeLabel(band->gameObject(), "Player1", 46.0f, theme::kText);
    label->bold = true;
    label->wrap = false;
    label->outline = Color::Hex(0x7A3A00, 230);
    label->outlineWidth = 3.0f;
    return {root, label};
}

struct Distance {
    Object* root;
    HeroPortraitGraphic* avatar;
    Text* text;
    Object* left;
    Object* right;
};

// Builds the distance read-out: the avatar at the left end, the metres beside it and an arrow
// outside each end.
Distance BuildDistance(Object* group, float y) {
    Image* panel = ui::MakePanel(group, "Distance", Color::Hex(0x0E1530, 225), 34.0f);
    panel->raycastTarget = false;
    RT(panel)->Place({0.5f, 0}, {0, y}, {236, 68}, {0.5f, 0});
    Image* ring = ui::MakePanel(panel->gameObject(), "AvatarRing", theme::kGold, 12.0f);
    ring->raycastTarget = false;
    ring->shadow = {0, 0, 0, 0};
    RT(ring)->Place({0, 0.5f}, {7, 0}, {56, 56}, {0, 0.5f});
    auto* avatar = ui::MakeRect(ring->gameObject(), "Avatar")
                       ->gameObject()
                       ->AddComponent<HeroPortraitGraphic>();
    RT(avatar)->Stretch({3, 3}, {3, 3});
    Text* t = ui::MakeLabel(panel->gameObject(), "0m", 36.0f, theme::kGold);
    t->bold = true;
    t->wrap = false;
    t->outline = theme::kOutline;
    // The avatar's ring ends at 7 + 56 = 63, so the text starts 7 after it.
    RT(t)->Stretch({70, 0}, {14, 0});
    Image* left =
        IconImage(panel->gameObject(), "ArrowLeft", hud_icons::Arrow(false), theme::kGold);
    // The pivot is on the arrow's right edge while the anchor is the panel's left edge, so the
    // arrow lies wholly outside, 10 away. The right arrow mirrors this. With both, the read-out is
    // 236 + 2 * 50 = 336 wide, which has to fit between the cards in landscape, where 476 are
    // free.
    RT(left)->Place({0, 0.5f}, {-10, 0}, {40, 44}, {1, 0.5f});
    Image* right =
        IconImage(panel->gameObject(), "ArrowRight", hud_icons::Arrow(true), theme::kGold);
    RT(right)->Place({1, 0.5f}, {10, 0}, {40, 44}, {0, 0.5f});
    return {panel->gameObject(), avatar, t, left->gameObject(), right->gameObject()};
}

struct PausePanel {
    Object* root;
    Button* resume;
    Button* mainMenu;
    Toggle* music;
    Toggle* sound;
};

PausePanel BuildPause(Object* group) {
    Object* root = ui::MakeRect(group, "Pause")->gameObject();
    auto* scrim = root->AddComponent<Image>();
    scrim->color = theme::kScrim;  // catches every touch behind the menu
    Image* panel = ui::MakePanel(root, "Panel", theme::kPanel, theme::kPanelRadius);
    RT(panel)->Place({0.5f, 0.5f}, {}, {520, 480});
    Image* head = ui::MakePanel(panel->gameObject(), "Header", theme::kPanelLight, 18.0f);
    head->shadow = {0, 0, 0, 0};
    RT(head)->Place({0.5f, 0}, {0, 14}, {492, 76}, {0.5f, 0});
    Text* title = ui::MakeLabel(head->gameObject(), "Paused", theme::kTitle, theme::kGold);
    title->bold = true;
    title->wrap = false;
    title->outline = theme::kOutline;
    title->outlineWidth = 2.5f;
    Toggle* music = ui::MakeToggle(panel->gameObject(), "ToggleMusic", "Mute music");
    RT(music)->Place({0.5f, 0}, {0, 122}, {400, 56}, {0.5f, 0});
    Toggle* sound = ui::MakeToggle(panel->gameObject(), "ToggleSound", "Mute sound");
    RT(sound)->Place({0.5f, 0}, {0, 190}, {400, 56}, {0.5f, 0});
    Button* resume = ui::MakeButton(panel->gameObject(), "Resume", "Resume", theme::kAccent);
    // The two buttons are placed from the bottom edge upwards: the main menu button covers 28 to
    // 96, this one 118 to 194.
    RT(resume)->Place({0.5f, 1}, {0, -118}, {380, 76}, {0.5f, 1});
    // Depends on MakeButton naming its text child "Label".
    resume->gameObject()->Find("Label")->GetComponent<Text>()->fontSize = theme::kHeading;
    Button* menu = ui::MakeButton(panel->gameObject(), "MainMenu", "Main menu", theme::kPanelLight);
    RT(menu)->Place({0.5f, 1}, {0, -28}, {380, 68}, {0.5f, 1});
    // Buttons from MakeButton get their click sound added by hand; RoundButton does it itself.
    for (Button* b : {resume, menu})
        b->gameObject()->AddComponent<ButtonSound>();
    resume->landsFocus = true;
    root->SetActive(false);
    return {root, resume, menu, music, sound};
}

struct ChatPanel {
    Object* root;
    Button* close;
};

// Fills the panel from the chat ids alone: first a grid of the text lines, then one row of faces
// in the height that remains. The returned struct holds only the root and the close button; each
// chat button carries its own id in its UIItemChat.
ChatPanel BuildChatPanel(Object* group, const GroupLayout& L) {
    Image* panel = ui::MakePanel(group, "ChatPanel", Color::Hex(0x24315A, 240), 26.0f);
    RT(panel)->Place({0.5f, 1}, {0, -22}, L.chatSize, {0.5f, 1});
    Text* title = ui::MakeLabel(panel->gameObject(), "Quick chat", theme::kHeading, theme::kGold,
                                TextAlign::Left);
    title->bold = true;
    title->wrap = false;
    RT(title)->Place({0, 0}, {26, 14}, {400, 44}, {0, 0});
    Button* close =
        RoundButton(panel->gameObject(), "Close", theme::kDanger, hud_icons::Cross(), 48);
    RT(close)->Place({1, 0}, {-14, 12}, {48, 48}, {1, 0});

    const int cols = L.textColumns;
    const float gap = 12.0f, left = 26.0f, top = 70.0f, h = 56.0f;
    // The width left after the side margins and the gaps, shared out: (770 - 52 - 24) / 3 is about
    // 231 in landscape, (690 - 52 - 12) / 2 = 313 in portrait.
    const float w = (L.chatSize.x - 2 * left - gap * float(cols - 1)) / float(cols);
    // Relies on the text ids running from 0 without gaps, with TEXT_WOW as the last of them.
    for (int id = 0; id <= static_cast<int>(IdChat::TEXT_WOW); ++id) {
        // Fills row by row: id 4 goes to row 1, column 1 with three columns, and to row 2, column
        // 0 with two.
        const int row = id / cols, col = id % cols;
        Button* b = ui::MakeButton(panel->gameObject(), "Chat" + ChatCodeName(id),
                                   std::string(ChatText(id)), theme::kPanelLight);
        RT(b)->Place({0, 0}, {left + col * (w + gap), top + row * (h + gap)}, {w, h}, {0, 0});
        auto* item = b->gameObject()->AddComponent<UIItemChat>();
        item->btSelect = b;
        item->idChat = id;
        item->typeChat = static_cast<int>(TypeChat::TEXT);
        b->gameObject()->AddComponent<ButtonSound>();
    }
    // Rounds up: 6 lines need 2 rows with three columns and 3 rows with two. The 6 has to match
    // the number of buttons the loop above makes, or the faces overlap the last row or leave a
    // hole.
    const int rows = (6 + cols - 1) / cols;
    const float faceTop = top + rows * (h + gap) + 4.0f;
    // The faces take the height that is left above a bottom margin of 18, up to 84. Landscape:
    // faceTop is 70 + 2 * 68 + 4 = 210, so 300 - 210 - 18 = 72. Portrait: faceTop is 278, which
    // leaves 114, cut to 84.
    const float face = std::min(L.chatSize.y - faceTop - 18.0f, 84.0f);
    // Takes every id from ICON_HELLO up to the end of the catalogue as a face, so a text line
    // added after the emotions would be given a face button.
    const int faces = kChatCount - static_cast<int>(IdChat::ICON_HELLO);
    const float step = (L.chatSize.x - 2 * left) / float(faces);
    for (int k = 0; k < faces; ++k) {
        const int id = static_cast<int>(IdChat::ICON_HELLO) + k;
        Button* b = RoundButton(panel->gameObject(), "Chat" + ChatCodeName(id),
                                Color::Hex(0x34457A), hud_icons::Emotion(id), face);
        // Centres each face in its own cell. In landscape a cell is 718 / 5 = 143.6 wide, so the
        // first face is centred at 26 + 71.8 = 97.8.
        RT(b)->Place({0, 0}, {left + step * (float(k) + 0.5f), faceTop}, {face, face}, {0.5f, 0});
        // Faces fill their button; the generic icon inset is for glyphs.
        RT(b->gameObject()->Find("Icon"))->Stretch({6, 6}, {6, 6});
        auto* item = b->gameObject()->AddComponent<UIItemChat>();
        item->btSelect = b;
        item->idChat = id;
        item->typeChat = static_cast<int>(TypeChat::EMOTION);
    }
    panel->gameObject()->SetActive(false);
    return {panel->gameObject(), close};
}

// An empty object that only marks a spot; the chat bubbles are put under it.
Object* Anchor(Object* group, const std::string& name, Vec2 corner, Vec2 pos) {
    RectTransform* rt = ui::MakeRect(group, name);
    rt->Place(corner, pos, {10, 10});
    return rt->gameObject();
}

// One orientation's group, wired into the layer's view of that orientation.
void BuildGroup(Object* group, const GroupLayout& L, int view, UIInGameTowPlayer* hud) {
    // The names are read from the layer now and not kept for later, so they have to be set before
    // the group is built.
    Card p1 = BuildCard(group, L, 0, hud->strPlayer1);
    Card p2 = BuildCard(group, L, 1, hud->strPlayer2);
    Pill coin = BuildPill(group, "Coins", L.coinPos, hud_icons::Coin(),
                          {theme::kGold, Color::Hex(0xFFF1B5), Color::Hex(0xF4A91E)});
    Pill gem = BuildPill(group, "Gems", L.gemPos, hud_icons::Gem(),
                         {Color::Hex(0x7FE0FF), Color::Hex(0xFFFFFF), Color::Hex(0x2BA3D9)});
    Button* pause =
        RoundButton(group, "Pause", theme::kPanelLight, hud_icons::Pause(), L.pauseSize);
    RT(pause)->Place({0.5f, 0}, {0, L.pauseY}, {L.pauseSize, L.pauseSize}, {0.5f, 0});
    Button* openChat =
        RoundButton(group, "OpenChat", theme::kAccentAlt, hud_icons::SpeechBubble(), L.pauseSize);
    RT(openChat)->Place({0.5f, 0}, {0, L.pauseY}, {L.pauseSize, L.pauseSize}, {0.5f, 0});
    // In play the keys aim and fire, and P pauses: these two are for the pointer only (the
    // pause and chat panels' own buttons take the keys).
    pause->navigable = openChat->navigable = false;
    Banner banner = BuildBanner(group, L.bannerBottom);
    Distance distance = BuildDistance(group, L.distanceY);
    Object* mine = Anchor(group, "ChatMine", {0, 0}, L.mineAnchor);
    Object* their = Anchor(group, "ChatTheir", {1, 0}, L.theirAnchor);
    ChatPanel chat = BuildChatPanel(group, L);
    // Made after the group's other widgets so that its scrim lies over them, the open chat panel
    // included.
    PausePanel menu = BuildPause(group);
    // These two start hidden here; the chat and pause panels were already hidden by their own
    // builders.
    banner.root->SetActive(false);
    distance.root->SetActive(false);

    // Adds two entries per group, so the list holds four once both orientations are built.
    hud->childOrders.push_back(coin.fx->GetComponent<UIChildCanvas>());
    hud->childOrders.push_back(gem.fx->GetComponent<UIChildCanvas>());
    // A reference into the layer, so the assignments below write straight to it. view is 0 for
    // landscape and 1 for portrait.
    TowPlayerView& v = hud->hudViews[view];
    // Every field of TowPlayerView is set in this block. A field added to the struct stays null
    // until it is set here as well, and then in both orientations at once.
    v.btPause = pause;
    v.txtGold = coin.text;
    v.txtDiamond = gem.text;
    v.objFxCoin = coin.fx;
    v.objFxDiamond = gem.fx;
    v.iconPlayer1 = p1.portrait;
    v.fillHeadPlayer1 = p1.fill;
    v.txtHpPlayer1 = p1.hp;
    v.iconPlayer2 = p2.portrait;
    v.fillHeadPlayer2 = p2.fill;
    v.txtHpPlayer2 = p2.hp;
    v.objPlayerTurn = banner.root;
    v.txtPlayerturn = banner.label;
    v.btOpenChat = openChat;
    v.btClosePanelChat = chat.close;
    v.panelChat = chat.root;
    v.transChatParentMine = mine;
    v.transChatParentTheir = their;
    v.objDistanceTowPlayer = distance.root;
    v.iconAvatar = distance.avatar;
    v.txtDistanceTowPlayer = distance.text;
    v.objArrowLeft = distance.left;
    v.objArrowRight = distance.right;
    v.objPause = menu.root;
    v.btResume = menu.resume;
    v.btMainMenu = menu.mainMenu;
    v.toggeMusic = menu.music;
    v.toggelSound = menu.sound;
}

// The opponent's lines for each situation (ids of the chat catalogue).
void FillSituationLines(UIChatController* chat) {
    // The lists hold plain int ids, the same form as UIItemChat's idChat.
    auto I = [](IdChat id) { return static_cast<int>(id); };
    chat->listStartGame = {I(IdChat::ICON_HELLO), I(IdChat::TEXT_GOODLUCK), I(IdChat::ICON_TEASE)};
    chat->listEndGame = {I(IdChat::TEXT_GOODGAME), I(IdChat::TEXT_WELLPLAYER), I(IdChat::ICON_CRY)};
    chat->listTease = {I(IdChat::ICON_TEASE), I(IdChat::ICON_HAHA)};
    chat->listBeingHit = {I(IdChat::TEXT_NICE), I(IdChat::TEXT_WOW), I(IdChat::ICON_ANGRY),
                          I(IdChat::ICON_CRY)};
    chat->listOntarget = {I(IdChat::ICON_HAHA), I(IdChat::ICON_TEASE), I(IdChat::TEXT_WOW)};
}

Object* BuildHud(Scene& scene) {
    Canvas* canvas = ui::MakeCanvas(scene, "HudTowPlayer", 0);
    Object* root = canvas->gameObject();
    // Added before the groups are built, because BuildGroup reads the player names from it and
    // writes its views.
    auto* hud = root->AddComponent<UIInGameTowPlayer>();
    hud->position = Position::Bottom;
    hud->layerAnimType = AnimType::None;
    auto* chat = root->AddComponent<UIChatController>();
    FillSituationLines(chat);

    // The same index picks the layout, the entry in hudViews and, through the order of the
    // push_back calls, the entry in views. Keep the three in step, or the layer would show one
    // orientation and update the other.
    for (int i = 0; i < 2; ++i) {
        Object* group = ui::MakeRect(root, i == 0 ? "Horizontal" : "Vertical")->gameObject();
        BuildGroup(group, i == 0 ? kLandscape : kPortrait, i, hud);
        hud->views.push_back(group);
    }

    // A child of the root made after both groups, so it covers whichever orientation is shown. It
    // is left active here, and while it is active the touches stop at it; the layer switches it
    // through objMaskEndgame.
    Object* mask = ui::MakeRect(root, "MaskEndgame")->gameObject();
    mask->AddComponent<Image>()->color = Color{0, 0, 0, 0};  // invisible, takes every touch
    hud->objMaskEndgame = mask;
    return root;
}

}  // namespace

void RegisterMatchUiTemplates(TemplateRegistry& registry) {
    // Only stores the builder under the layer's key; no HUD object is made by this call.
    registry.Register(LayerTemplateName(UICanvasKey::INGAME_TOW_PLAYER), BuildHud);
    RegisterChatBubbleTemplates(registry);
}

}  // namespace parabola
