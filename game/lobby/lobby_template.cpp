// Builds the lobby layer: the same widgets twice, laid out for landscape (1280x720 reference)
// and for portrait (720x1280), wired into NewLobbyController's and LobbyView's fields.
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_factory.h"
#include "game/foundation/game_modes.h"
#include "game/foundation/string_helper.h"
#include "game/lobby/hero_showcase_graphic.h"
#include "game/lobby/lobby_button_locker.h"
#include "game/lobby/lobby_icons.h"
#include "game/lobby/lobby_scroll_view.h"
#include "game/lobby/lobby_template_parts.h"
#include "game/lobby/lobby_view.h"
#include "game/lobby/new_lobby_controller.h"
#include "game/lobby/weapon_icon_graphic.h"
#include "game/match_ui/hero_portrait_graphic.h"
#include "game/match_ui/hud_icons.h"

namespace parabola {
namespace {

using namespace engine;
using namespace lobby_parts;

// Where things go in one orientation (canvas units; anchors are fractions of the view).
struct LobbyLayout {
    bool portrait;
    // Heights count downwards from the top: an anchor of 0 is the top edge and 1 the bottom, and a
    // positive offset moves down. In landscape the logo's {0.27, 0} with {0, 150} lies 150 units
    // below the top edge, while the chest's -80 lies above the bottom edge.
    Vec2 logoAnchor, logoPos;
    Vec2 showcaseAnchor;  // feet of the showcased hero
    float showcaseHeight;
    // Used while the mode screen is hidden; ShowcasePlacement moves the hero between this spot and
    // the one above.
    Vec2 showcaseAnchorChoose;
    float showcaseHeightChoose;
    Vec2 gridAnchor;  // centre of the mode grid
    Vec2 modeSize;
    Vec2 modeGap;
    Vec2 chestAnchor, chestPos;
    Vec2 infoAnchor, infoPos, infoSize;
    Vec2 carouselAnchor, carouselPos, carouselSize;
    Vec2 actionAnchor, actionPos;  // play / choose
    // Offsets added to actionPos, not positions of their own.
    Vec2 buySlotA, buySlotB;       // the two shown ways, from actionAnchor
    Vec2 buySize;
    Vec2 diffAnchor;
    // Distance from one difficulty row to the next, the row's own height of 96 included.
    float diffGap;
};

// Values are matched to LobbyLayout's fields by position, and most share one type, so a field
// added or moved there must be added or moved here and in kPortrait too. The two buy slots are
// stacked: -170 - 120 = -290 and -170, which leaves 20 units between buttons 100 tall.
const LobbyLayout kLandscape{
    false,         {0.27f, 0.0f}, {0, 150},       {0.27f, 0.86f}, 340,
    {0.27f, 0.6f}, 290,           {0.74f, 0.55f}, {290, 118},     {18, 22},
    {0.0f, 1.0f},  {90, -80},     {0.75f, 0.0f},  {0, 118},       {560, 290},
    {0.27f, 1.0f}, {0, -110},     {640, 200},     {0.75f, 1.0f},  {0, -170},
    {0, -120},     {0, 0},        {400, 100},     {0.75f, 1.0f},  112,
};

// Here the buy slots lie side by side: 310 wide and centred at -170 and 170, they span -325 to -15
// and 15 to 325, inside the 720-unit width.
const LobbyLayout kPortrait{
    true,          {0.5f, 0.0f}, {0, 190},      {0.5f, 0.52f}, 380,
    {0.5f, 0.36f}, 300,          {0.5f, 0.77f}, {320, 132},    {20, 20},
    {0.0f, 0.52f}, {100, -40},   {0.5f, 0.0f},  {0, 490},      {680, 250},
    {0.5f, 1.0f},  {0, -370},    {720, 200},    {0.5f, 1.0f},  {0, -150},
    {-170, 0},     {170, 0},     {310, 104},    {0.5f, 1.0f},  118,
};

// Indexed by the mode's TYPE_MODE value, not by its place on the grid.
const Color kModeColors[kLobbyModeCount] = {Color::Hex(0x3FA34D), Color::Hex(0xFF9F1C),
                                            Color::Hex(0x4C7BE0), Color::Hex(0xB5487A),
                                            Color::Hex(0x2EC4B6), Color::Hex(0x7D8597)};
const hud_icons::IconFn ModeIcon(int mode) {
    switch (static_cast<TYPE_MODE>(mode)) {
        case TYPE_MODE::BIRDS:
            return lobby_icons::Star();
        case TYPE_MODE::AI_OFFLINE:
            return lobby_icons::Video();
        case TYPE_MODE::TOURNAMENT:
            return lobby_icons::Trophy();
        default:
            return lobby_icons::Star();
    }
}

// Left-hand items are placed from the left edge and right-hand ones from the right, so spare width
// opens up in the middle. Upright there is none: at 720 units the pieces span 20-108, 116-248,
// 256-384, 392-508, 516-604 and 612-700, 8 apart. Widening one means narrowing another.
void BuildTopBar(Object* view, const LobbyLayout& L, LobbyView* v) {
    Object* bar = ui::MakeRect(view, "TopBar")->gameObject();
    // Anchored to both top corners with a width delta of 0, the bar follows the view's width and
    // stays 110 units tall.
    RT(bar)->anchorMin = {0, 0};
    RT(bar)->anchorMax = {1, 0};
    RT(bar)->pivot = {0.5f, 0};
    RT(bar)->sizeDelta = {0, 110};
    RT(bar)->anchoredPosition = {};
    // Upright, a fingertip's 44 points are 88 units.
    const float s = L.portrait ? 88.0f : 84.0f;
    v->btnSetting = RoundIconButton(bar, "Setting", theme::kPanelLight, lobby_icons::Gear(), s);
    RT(v->btnSetting)->Place({0, 0.5f}, {20, 4}, {s, s}, {0, 0.5f});
    // Back takes the same place as Setting, so the two would cover each other if both were shown.
    v->btnBackToMain = RoundIconButton(bar, "Back", theme::kAccent, lobby_icons::Back(), s);
    RT(v->btnBackToMain)->Place({0, 0.5f}, {20, 4}, {s, s}, {0, 0.5f});

    Pill coin = BuildPill(bar, "Coins", hud_icons::Coin(), theme::kGold);
    RT(coin.panel)
        ->Place({0, 0.5f}, {L.portrait ? 116.0f : 124.0f, 4}, {L.portrait ? 132.0f : 200.0f, 60},
                {0, 0.5f});
    v->txtCoinShow = coin.text;
    v->fxCoin = coin.fx;
    Pill gem = BuildPill(bar, "Gems", hud_icons::Gem(), Color::Hex(0x7FDBFF));
    RT(gem.panel)->Place({0, 0.5f}, {L.portrait ? 256.0f : 340.0f, 4},
                         {L.portrait ? 128.0f : 170.0f, 60}, {0, 0.5f});
    v->txtGemShow = gem.text;
    v->fxDiamond = gem.fx;

    const float gap = L.portrait ? 8.0f : 18.0f;
    const float size = s;
    v->btnDailyQuest =
        RoundIconButton(bar, "DailyQuest", theme::kPanelLight, lobby_icons::Scroll(), size);
    RT(v->btnDailyQuest)->Place({1, 0.5f}, {-20, 4}, {size, size}, {1, 0.5f});
    Image* badge = ui::MakePanel(v->btnDailyQuest->gameObject(), "Noti", theme::kDanger, 12.0f);
    // The badge lies over the quest button's corner; it must not take touches, or presses there
    // would miss the button.
    badge->raycastTarget = false;
    RT(badge)->Place({1, 0}, {4, -4}, {24, 24}, {1, 0});
    v->objDailyQuestNoti = badge->gameObject();
    v->btnAchivement =
        RoundIconButton(bar, "Achivement", theme::kPanelLight, lobby_icons::Trophy(), size);
    // Each further item from the right steps by one button and one gap: upright 88 + 8 = 96, so
    // this one ends 116 units from the edge and the video button 212.
    RT(v->btnAchivement)->Place({1, 0.5f}, {-20 - (size + gap), 4}, {size, size}, {1, 0.5f});

    // The free 200 coins: a video badge with "FREE" and the counter while it regenerates.
    Button* watch = ui::MakeButton(bar, "WatchVideo", "", Color::Hex(0x3FA34D));
    RT(watch)->Place({1, 0.5f}, {-20 - 2 * (size + gap), 4}, {L.portrait ? 116.0f : 150.0f, size},
                     {1, 0.5f});
    HideLabel(watch);
    v->btnWatchVideo = watch;
    // The icon and "+200" sit in one group so that they can be shown or hidden together; the
    // counter label below covers the same face and starts empty.
    Object* ready = ui::MakeRect(watch->gameObject(), "Ready")->gameObject();
    Image* icon = IconImage(ready, "Icon", lobby_icons::Video(), theme::kText);
    RT(icon)->Place({0, 0.5f}, {10, 0}, {44, 44}, {0, 0.5f});
    Text* free = ui::MakeLabel(ready, "+200", theme::kBody, theme::kGold);
    free->bold = true;
    free->outline = theme::kOutline;
    RT(free)->Stretch({52, 0}, {2, 0});
    v->objReceived = ready;
    v->objWatchText = free->gameObject();
    v->objAnimWatch = icon->gameObject();
    v->txtWatchCounter = ui::MakeLabel(watch->gameObject(), "", theme::kCaption, theme::kText);
    RT(v->txtWatchCounter)->Stretch({4, 0}, {4, 0});
}

void BuildLogo(Object* view, const LobbyLayout& L, LobbyView* v) {
    Object* logo = ui::MakeRect(view, "GameName")->gameObject();
    RT(logo)->Place(L.logoAnchor, L.logoPos, {560, 120});
    // Built before the gold title and therefore beneath it. The opposite top and bottom insets
    // shift it down 8 units without changing its size, which makes it a drop shadow.
    Text* shade = ui::MakeLabel(logo, "PARABOLA", 88.0f, Color::Hex(0x7A3A00));
    shade->bold = true;
    RT(shade)->Stretch({0, 8}, {0, -8});
    Text* title = ui::MakeLabel(logo, "PARABOLA", 88.0f, theme::kGold);
    title->bold = true;
    title->outline = theme::kOutline;
    title->outlineWidth = 4.0f;
    Text* tag = ui::MakeLabel(logo, "draw back, let fly", theme::kBody, theme::kText);
    RT(tag)->Place({0.5f, 1}, {0, 10}, {560, 32});
    v->objGameName = logo;
}

// Fills the six mode buttons and their lockers, and sets objChooseMode, which BuildShowcase and
// BuildChest read. It must run before both.
void BuildModes(Object* view, const LobbyLayout& L, LobbyView* v) {
    Object* modes = ui::MakeRect(view, "ChooseMode")->gameObject();
    v->objChooseMode = modes;
    // TYPE_MODE order on the grid: the main duel first.
    const int order[kLobbyModeCount] = {1, 2, 0, 3, 4, 5};
    // Addresses of the view's button fields, indexed by mode value, so that one loop can fill them
    // all. At k = 2 the mode is 0: btnGoToBirdsHunt is set and the button lands in the left column
    // of the second row.
    Button** fields[kLobbyModeCount] = {&v->btnGoToBirdsHunt, &v->btnGoToVsComputer,
                                        &v->btnGoToOnlinePvp, &v->btnGoToTournament,
                                        &v->btnGoToVsFriend,  &v->btnGoToAppleShooting};
    for (int k = 0; k < kLobbyModeCount; ++k) {
        const int mode = order[k];
        const int col = k % 2, row = k / 2;
        // Centres two columns and three rows on the grid anchor. In landscape the columns are at x
        // = -154 and 154 (half of 290 + 18) and the rows at y = -140, 0 and 140 (118 + 22). A
        // seventh mode would start a fourth row and put the grid off centre.
        const Vec2 pos{(col - 0.5f) * (L.modeSize.x + L.modeGap.x),
                       (row - 1.0f) * (L.modeSize.y + L.modeGap.y)};
        Button* b = ui::MakeButton(modes, "Mode" + std::to_string(mode), "", kModeColors[mode]);
        RT(b)->Place(L.gridAnchor, pos, L.modeSize);
        HideLabel(b);
        *fields[mode] = b;
        b->landsFocus = k == 0;  // the keys land on PLAY
        auto* locker = b->gameObject()->AddComponent<LobbyButtonLocker>();
        locker->btnOnClick = b;
        // The locker recolours the button's own face, so it takes the Image already on the button
        // instead of a new one.
        locker->imgLock = b->gameObject()->GetComponent<Image>();
        // "On" is the open look, in the mode's own colour; "off" is the grey of a locked button.
        locker->sprLockOn = kModeColors[mode];
        locker->sprLockOff = Color::Hex(0x4A5270);
        Image* icon = IconImage(b->gameObject(), "Icon", ModeIcon(mode), Color::Hex(0xFFFFFF, 200));
        RT(icon)->Place({0, 0.5f}, {16, 0}, {52, 52}, {0, 0.5f});
        // Starts empty; the words are set later through the locker. Mode 1, first on the grid,
        // gets the larger type.
        Text* label = ui::MakeLabel(b->gameObject(), "", mode == 1 ? 40.0f : 28.0f, theme::kText);
        label->bold = true;
        label->outline = theme::kOutline;
        label->outlineWidth = 2.0f;
        // The left inset of 70 clears the icon, which ends at 16 + 52 = 68.
        RT(label)->Stretch({70, 0}, {14, 0});
        locker->txtNameButton = label;
        // Locked: a padlock badge and the mode's name above the wins still needed.
        Object* locked = ui::MakeRect(b->gameObject(), "Locked")->gameObject();
        Image* lock = ui::MakePanel(locked, "Lock", Color::Hex(0x232A45), 20.0f);
        lock->raycastTarget = false;
        RT(lock)->Place({1, 0}, {8, -8}, {44, 44}, {1, 0});
        Image* padlock =
            IconImage(lock->gameObject(), "Padlock", lobby_icons::Lock(), theme::kGold);
        RT(padlock)->Stretch({8, 8}, {8, 8});
        Text* name = ui::MakeLabel(locked, std::string(StringHelper::LobbyModeTitle(mode)),
                                   theme::kCaption, theme::kTextDim);
        name->bold = true;
        // Moved 35 to the right and 90 narrower than the button to stay clear of the icon: on a
        // 290-unit button it spans 80 to 280.
        RT(name)->Place({0.5f, 0}, {35, 12}, {L.modeSize.x - 90, 26}, {0.5f, 0});
        RT(label)->Stretch({70, 0}, {14, 0});
        locker->objLock = locked;
        // Stored by mode value, like the colours and the button fields, so a locker is looked up
        // by its mode and not by its grid slot.
        v->listButtonLocker[size_t(mode)] = locker;
    }
}

void BuildChest(const LobbyLayout& L, LobbyView* v) {
    // The chest belongs to the mode screen.
    Button* chest = ui::MakeButton(v->objChooseMode, "FreeChest", "", Color::Hex(0x5B3A8C));
    // Being a child of the mode screen, the chest hides with it, and its anchor is measured within
    // that screen.
    RT(chest)->Place(L.chestAnchor, L.chestPos, {140, 130});
    HideLabel(chest);
    v->btnOpenChest = chest;
    Image* icon = IconImage(chest->gameObject(), "Chest", lobby_icons::Chest(), theme::kGold);
    RT(icon)->Place({0.5f, 0}, {0, 10}, {80, 70}, {0.5f, 0});
    Text* free = ui::MakeLabel(chest->gameObject(), "FREE", theme::kBody, theme::kGold);
    free->bold = true;
    free->outline = theme::kOutline;
    RT(free)->Place({0.5f, 1}, {0, -24}, {130, 34});
    v->objChestFree = free->gameObject();
    v->objFx = icon->gameObject();
    // Shares the strip along the chest's lower edge with "FREE", so the two texts would overlap if
    // both were shown.
    v->txtCounter = ui::MakeLabel(chest->gameObject(), "", theme::kCaption, theme::kText);
    v->txtCounter->wrap = true;
    RT(v->txtCounter)->Place({0.5f, 1}, {0, -26}, {136, 44});
}

// Builds the spotlight, then the pedestal, then the hero, so that each is drawn over the one
// before. Needs objChooseMode from BuildModes, because ShowcasePlacement follows that screen.
void BuildShowcase(Object* view, const LobbyLayout& L, LobbyView* v, Object* choose) {
    // A soft spotlight and a pedestal under the hero.
    Image* glow = ui::MakePanel(view, "Spotlight", Color::Hex(0x3D4E80, 120), 160.0f);
    glow->shape = ImageShape::Circle;
    glow->raycastTarget = false;
    glow->shadow = {0, 0, 0, 0};
    // The circle's centre lies 45% of the hero's height above the feet: 153 units for the 340-unit
    // landscape hero, with a diameter of 323.
    RT(glow)->Place(L.showcaseAnchor, {0, -L.showcaseHeight * 0.45f},
                    {L.showcaseHeight * 0.95f, L.showcaseHeight * 0.95f});
    Image* pedestal = ui::MakePanel(view, "Pedestal", Color::Hex(0x10162B, 160), 30.0f);
    pedestal->raycastTarget = false;
    pedestal->shadow = {0, 0, 0, 0};
    RT(pedestal)->Place(L.showcaseAnchor, {0, 0}, {L.showcaseHeight * 0.75f, 40});
    auto* hero =
        ui::MakeRect(view, "DemoCharacter")->gameObject()->AddComponent<HeroShowcaseGraphic>();
    // The pivot at the bottom centre puts the feet on the anchor, so a change of scale grows or
    // shrinks the hero upwards from the pedestal.
    RT(hero)->Place(L.showcaseAnchor, {0, 0}, {L.showcaseHeight * 0.6f, L.showcaseHeight},
                    {0.5f, 1.0f});
    v->animDemoCharacter = hero;
    // On the hero screens the hero stands higher and smaller, above the carousel.
    auto* mover = view->AddComponent<ShowcasePlacement>();
    // The three pieces are anchored to the same point and have to move together, or the hero would
    // leave its pedestal and light behind.
    mover->targets = {glow->gameObject(), pedestal->gameObject(), hero->gameObject()};
    mover->modeScreen = v->objChooseMode;
    mover->anchorMode = L.showcaseAnchor;
    mover->anchorChoose = L.showcaseAnchorChoose;
    // A ratio to the normal height: 290 / 340 is about 0.85 in landscape and 300 / 380 about 0.79
    // upright.
    mover->scaleChoose = L.showcaseHeightChoose / L.showcaseHeight;
    (void)choose;
}

void BuildInfo(Object* view, const LobbyLayout& L, LobbyView* v) {
    Image* info = ui::MakePanel(view, "CharacterInfor", Color::Hex(0x1E2A4A, 230), 26.0f);
    info->raycastTarget = false;
    // Hung by its top centre, so infoPos gives the panel's upper edge: in landscape 118, just
    // under the 110-unit top bar.
    RT(info)->Place(L.infoAnchor, L.infoPos, L.infoSize, {0.5f, 0});
    v->objCharacterInfor = info->gameObject();
    v->txtNameCharacter = ui::MakeLabel(info->gameObject(), "", 40.0f, theme::kGold);
    v->txtNameCharacter->bold = true;
    v->txtNameCharacter->outline = theme::kOutline;
    RT(v->txtNameCharacter)->Place({0.5f, 0}, {0, 18}, {L.infoSize.x - 40, 50}, {0.5f, 0});
    v->txtDesCharacter = ui::MakeLabel(info->gameObject(), "", 24.0f, theme::kText);
    v->txtDesCharacter->wrap = true;
    RT(v->txtDesCharacter)->Place({0.5f, 0}, {0, 76}, {L.infoSize.x - 48, 110}, {0.5f, 0});
    Image* weaponBack = ui::MakePanel(info->gameObject(), "Weapon", theme::kPanelInset, 18.0f);
    weaponBack->raycastTarget = false;
    weaponBack->shadow = {0, 0, 0, 0};
    RT(weaponBack)->Place({0.5f, 1}, {0, -18}, {L.infoSize.x - 48, 72}, {0.5f, 1});
    v->imgWeapon = ui::MakeRect(weaponBack->gameObject(), "WeaponIcon")
                       ->gameObject()
                       ->AddComponent<WeaponIconGraphic>();
    // The icon covers 14 to 74, and the weapon's name starts at 90 beside it.
    RT(v->imgWeapon)->Place({0, 0.5f}, {14, 0}, {60, 60}, {0, 0.5f});
    v->txtNameWeapon =
        ui::MakeLabel(weaponBack->gameObject(), "", theme::kBody, theme::kText, TextAlign::Left);
    v->txtNameWeapon->bold = true;
    RT(v->txtNameWeapon)->Stretch({90, 0}, {16, 0});
}

// Builds the hero carousel, the play and choose buttons for an owned hero, the purchase buttons
// for one that is not, and the pointing hand. The owned and purchase buttons use the same area of
// the screen, so each set has a panel of its own that can be hidden whole.
void BuildChooseCharacter(Object* view, const LobbyLayout& L, LobbyView* v) {
    Object* choose = ui::MakeRect(view, "ChooseCharacter")->gameObject();
    v->objChooseCharacter = choose;

    Image* strip = ui::MakePanel(choose, "CarouselBack", Color::Hex(0x10162B, 150), 28.0f);
    strip->raycastTarget = false;
    strip->shadow = {0, 0, 0, 0};
    RT(strip)->Place(L.carouselAnchor, L.carouselPos, L.carouselSize);
    Carousel* carousel = ui::MakeCarousel(strip->gameObject(), "Carousel");
    // Insets of 70 leave room for the arrows, which reach 4 + 64 = 68 units in from each end. In
    // landscape 500 units remain, a little over three cards at 150 apart.
    RT(carousel)->Stretch({70, 0}, {70, 0});
    carousel->cellInterval = 150.0f;
    auto* list = carousel->gameObject()->AddComponent<LobbyScrollView>();
    list->scrollPositionController = carousel;
    // No cards are made here; the list gets the means to build them, as their number depends on
    // the hero data it is given later.
    list->cellBuilder = [](Object* parent) { return BuildCard(parent); };
    v->scrollView = list;
    v->btnPrevCharacter = RoundIconButton(strip->gameObject(), "Prev", theme::kPanelLight,
                                          hud_icons::Arrow(false), 64);
    RT(v->btnPrevCharacter)->Place({0, 0.5f}, {4, 0}, {64, 64}, {0, 0.5f});
    v->btnNextCharacter = RoundIconButton(strip->gameObject(), "Next", theme::kPanelLight,
                                          hud_icons::Arrow(true), 64);
    RT(v->btnNextCharacter)->Place({1, 0.5f}, {-4, 0}, {64, 64}, {1, 0.5f});

    v->txtPlayerChoose = ui::MakeLabel(choose, "Player 1 choose", theme::kHeading, theme::kText);
    v->txtPlayerChoose->bold = true;
    v->txtPlayerChoose->outline = theme::kOutline;
    // The label's centre is 26 units above the strip's upper edge; at 44 tall it clears the strip
    // by 4.
    RT(v->txtPlayerChoose)
        ->Place(L.carouselAnchor, {L.carouselPos.x, L.carouselPos.y - L.carouselSize.y * 0.5f - 26},
                {420, 44});

    // Owned: play (last player) or choose (the first of two).
    Object* owned = ui::MakeRect(choose, "UnlockedPanel")->gameObject();
    v->objUnlockedPanel = owned;
    v->btnPlay = ui::MakeButton(owned, "Play", "PLAY", theme::kAccent);
    RT(v->btnPlay)->Place(L.actionAnchor, L.actionPos, {360, 110});
    BigLabel(v->btnPlay, 48.0f);
    v->btnChoose = ui::MakeButton(owned, "Choose", "CHOOSE", theme::kAccentAlt);
    // Same place and size as Play: the two are alternatives for one spot, which is why both may be
    // where the keys land.
    RT(v->btnChoose)->Place(L.actionAnchor, L.actionPos, {360, 110});
    BigLabel(v->btnChoose, 44.0f);
    v->btnPlay->landsFocus = v->btnChoose->landsFocus = true;

    // Not owned: the hero's two ways.
    Object* buy = ui::MakeRect(choose, "BuyPanel")->gameObject();
    v->objBuyPanel = buy;
    // Makes one purchase button and files it under its way's enum value. The price and button
    // outputs may be null for a way whose label or button the view does not keep; the label is
    // returned so that a fixed caption can be set on the spot.
    auto way = [&](WayToGetCharacter w, const std::string& name, Color color,
                   hud_icons::IconFn icon, Text** price, Button** button) {
        Button* b = ui::MakeButton(buy, name, "", color);
        // Every way starts in slot A, one on top of another; BuySlotPlacement has the two slots to
        // spread the shown ones over.
        RT(b)->Place(L.actionAnchor, L.actionPos + L.buySlotA, L.buySize);
        HideLabel(b);
        Image* img = IconImage(b->gameObject(), "Icon", std::move(icon), theme::kText);
        RT(img)->Place({0, 0.5f}, {18, 0}, {56, 56}, {0, 0.5f});
        Text* t = ui::MakeLabel(b->gameObject(), "", theme::kHeading - 4, theme::kText);
        t->bold = true;
        t->outline = theme::kOutline;
        RT(t)->Stretch({80, 0}, {12, 0});
        if (price) *price = t;
        if (button) *button = b;
        v->listButtonBuyCharacter[size_t(static_cast<int>(w))] = b->gameObject();
        return t;
    };
    way(WayToGetCharacter::COIN, "BuyCoin", Color::Hex(0xE0A100), hud_icons::Coin(),
        &v->txtPriceCoin, &v->btnBuyCoin);
    way(WayToGetCharacter::GEM, "BuyGem", Color::Hex(0x3A7BD5), hud_icons::Gem(), &v->txtPriceGem,
        &v->btnBuyGem);
    way(WayToGetCharacter::WATCH_VIDEO, "BuyVideo", Color::Hex(0x3FA34D), lobby_icons::Video(),
        &v->txtPriceBuyByWatchVideo, &v->btnBuyByWatchVideo);
    v->txtPriceBuyByWatchVideo->fontSize = theme::kBody;
    way(WayToGetCharacter::OPEN_CHEST, "BuyChest", Color::Hex(0x5B3A8C), lobby_icons::Chest(),
        nullptr, &v->btnBuyByOpenChest)
        ->text = "From chests";
    way(WayToGetCharacter::DAILY_REWARD, "BuyDaily", Color::Hex(0xB5487A), lobby_icons::Star(),
        nullptr, nullptr)
        ->text = "Daily reward";
    way(WayToGetCharacter::COMING_SOON, "BuySoon", Color::Hex(0x4A5270), lobby_icons::Lock(),
        nullptr, nullptr)
        ->text = "Coming soon";
    // Set up after the last way() call, when the button list it takes is complete. The slots
    // passed on are full positions, with actionPos already added.
    auto* places = buy->AddComponent<BuySlotPlacement>();
    places->buttons = v->listButtonBuyCharacter;
    places->anchor = L.actionAnchor;
    places->slotA = L.actionPos + L.buySlotA;
    places->slotB = L.actionPos + L.buySlotB;
    places->size = L.buySize;

    // Made a child of the view and not of this screen, so it can also point at things while the
    // hero chooser is hidden.
    Image* hand = IconImage(view, "Pointer", lobby_icons::Hand(), Color::Hex(0xFFE0BD));
    RT(hand)->Place({0.5f, 0.5f}, {}, {64, 64});
    v->pointerAnim = hand->gameObject();
    hand->gameObject()->AddComponent<PointerBob>();
}

// Builds three rows from a table, so a new difficulty needs a table entry, a higher loop count and
// room on the screen.
void BuildDifficulty(Object* view, const LobbyLayout& L, LobbyView* v) {
    Object* diff = ui::MakeRect(view, "ChooseDiff")->gameObject();
    v->objChooseDiff = diff;
    // Button and state point at the variables to fill, so the loop can store each new widget
    // straight into the view's fields.
    struct Row {
        const char* name;
        const char* title;
        Color color;
        Button** button;
        Text** state;
    };
    // Takes the Easy row's state label, which the view does not keep; the loop can then treat all
    // three rows alike, and the label is left at "GO".
    Text* easyState = nullptr;
    const Row rows[] = {
        {"Easy", "Easy - 5 rivals", Color::Hex(0x3FA34D), &v->btnEasy, &easyState},
        {"Normal", "Normal - 7 rivals", Color::Hex(0xE0A100), &v->btnNormal, &v->txtNormal},
        {"Legend", "Legend - 9 rivals", Color::Hex(0xE84855), &v->btnLegend, &v->txtLegend}};
    for (int i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        Button* b = ui::MakeButton(diff, r.name, "", r.color);
        // Offsets run up from the bottom edge: -360, -248 and -136 in landscape, -340, -222 and
        // -104 upright. That leaves 16 and 22 units between rows.
        RT(b)->Place(L.diffAnchor, {0, -360.0f + i * L.diffGap + (L.portrait ? 20.0f : 0.0f)},
                     {L.portrait ? 560.0f : 460.0f, 96});
        HideLabel(b);
        Text* title = ui::MakeLabel(b->gameObject(), r.title, theme::kHeading - 2, theme::kText,
                                    TextAlign::Left);
        title->bold = true;
        title->outline = theme::kOutline;
        // The right inset of 140 keeps the title clear of the state tag, which takes 120 + 14 =
        // 134 units.
        RT(title)->Stretch({28, 0}, {140, 0});
        Image* tag = ui::MakePanel(b->gameObject(), "State", Color::Hex(0x10162B, 140), 16.0f);
        tag->raycastTarget = false;
        tag->shadow = {0, 0, 0, 0};
        RT(tag)->Place({1, 0.5f}, {-14, 0}, {120, 60}, {1, 0.5f});
        Text* state = ui::MakeLabel(tag->gameObject(), "GO", theme::kBody, theme::kGold);
        state->bold = true;
        *r.button = b;
        *r.state = state;
    }
}

// Builds both orientations in full under one controller, each with its own widgets and LobbyView,
// so switching means showing the other view and rebuilds nothing. BuildModes comes before
// BuildShowcase and BuildChest, which use the mode screen, and BuildTopBar comes late so that the
// bar lies above the screens.
Object* BuildLobby(Scene& scene) {
    Canvas* canvas = ui::MakeCanvas(scene, "Lobby", 0);
    Object* root = canvas->gameObject();
    auto* layer = root->AddComponent<NewLobbyController>();
    layer->position = Position::Bottom;
    layer->layerAnimType = AnimType::None;
    for (int i = 0; i < 2; ++i) {
        // Index 0 is landscape and 1 portrait; the view's name and its slots in views and
        // lobbyViews follow the same order and must change together.
        const LobbyLayout& L = i == 0 ? kLandscape : kPortrait;
        Object* view = ui::MakeRect(root, i == 0 ? "Landscape" : "Portrait")->gameObject();
        auto* v = view->AddComponent<LobbyView>();
        BuildBackdrop(view, L.portrait);
        BuildModes(view, L, v);
        BuildShowcase(view, L, v, nullptr);
        BuildLogo(view, L, v);
        BuildChest(L, v);
        BuildInfo(view, L, v);
        BuildChooseCharacter(view, L, v);
        BuildDifficulty(view, L, v);
        BuildTopBar(view, L, v);
        // The hand goes above everything else.
        v->pointerAnim->SetParent(view, false);
        layer->views.push_back(view);
        layer->lobbyViews[size_t(i)] = v;
    }
    return root;
}

}  // namespace

void RegisterLobbyLayer(TemplateRegistry& registry) {
    // Hands over the builder under the name that BuildLobbyScene looks for; without this entry
    // that scene falls back to its bare screen.
    registry.Register(LayerTemplateName(UICanvasKey::CANVAS_LOBBY), BuildLobby);
}

}  // namespace parabola
