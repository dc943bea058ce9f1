/*
 * Builds the advert's object tree in code and hands its parts to the controller on the root. Both
 * CreateHouseAdvert overloads share Build and differ in the callback that adds the controller,
 * with either a borrowed store or one handed over. The small button hangs from the root and not
 * from the panel, so hiding the panel does not hide the button that opens it.
 */
#include "game/services/house_advert_view.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_factory.h"

namespace parabola {

namespace {

// Builds the advert's objects around the controller that `addController` puts on the root.
template <class AddController>
AdsMineController* Build(engine::Scene& scene, AddController addController) {
    using namespace engine;
    // Above every layer: the advert covers whatever screen it opens over.
    Object* root = ui::MakeCanvas(scene, "HouseAds", 900)->gameObject();

    Object* panel = ui::MakeRect(root, "PanelAds")->gameObject();
    panel->AddComponent<Image>()->color = theme::kScrim;
    Image* frame = ui::MakePanel(panel, "Frame");
    frame->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {720, 480});
    Image* picture = ui::MakePanel(frame->gameObject(), "Picture", theme::kBackdrop);
    // With both rects centred on their points, the picture covers 40 to 380 of the frame's 480
    // height and the download button 398 to 462, so they do not overlap.
    picture->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, -30}, {660, 340});
    Button* close = ui::MakeButton(frame->gameObject(), "Close", "X", theme::kDanger);
    // The pivot equals the anchor, so the button's own corner sits 8 units inside the frame's
    // corner.
    close->gameObject()->GetComponent<RectTransform>()->Place({1, 0}, {-8, 8}, {56, 56}, {1, 0});
    Button* download = ui::MakeButton(frame->gameObject(), "DownloadNow", "Get it now");
    download->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -50}, {300, 64});

    Button* small = ui::MakeButton(root, "OpenAds", "", theme::kAccentAlt);
    small->gameObject()->GetComponent<RectTransform>()->Place({1, 0.5f}, {-70, 0}, {110, 110});
    Image* smallPicture = ui::MakePanel(small->gameObject(), "Picture", theme::kBackdrop);
    smallPicture->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {96, 96});

    // The pointers below are filled in after AddComponent returns, so controller code that runs
    // during that call must not rely on them.
    AdsMineController* ads = addController(root);
    ads->objPanelAds = panel;
    ads->imgAds = picture;
    ads->btClose = close;
    ads->btDownloadNow = download;
    ads->btOpenPanelAds = small;
    ads->imgBtOpenAds = smallPicture;
    return ads;
}

}  // namespace

AdsMineController* CreateHouseAdvert(engine::Scene& scene, KeyValueStore& store,
                                     AdsMineSettings settings, engine::HttpClient* client) {
    // Build calls this once before returning, so capturing the parameters by reference and moving
    // settings out is fine.
    return Build(scene, [&](engine::Object* root) {
        return root->AddComponent<AdsMineController>(store, std::move(settings), client);
    });
}

AdsMineController* CreateHouseAdvert(engine::Scene& scene, std::unique_ptr<KeyValueStore> store,
                                     AdsMineSettings settings, engine::HttpClient* client) {
    return Build(scene, [&](engine::Object* root) {
        return root->AddComponent<AdsMineController>(std::move(store), std::move(settings), client);
    });
}

}  // namespace parabola
