/*
 * Checks how match objects are made, put away and handed out again. A spawn takes a live entry
 * from the pool for its id if there is one; otherwise it runs the template registered under the
 * catalogue's key and calls the matching init hook. The fixture counts template runs in `made` and
 * hook calls in `inits`, so reuse shows as counters that stand still. The pools live on the
 * persistent hub but the pooled objects belong to a match scene, so an entry can outlive its
 * object and must then be passed over. The last tests use the pool type without the manager.
 */
#include "game/hub/object_pool_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/scene_names.h"
#include "game/hub/data_manager.h"
#include "game/profile/weapon_shop_data.h"
#include "tests/game/foundation/game_scene_fixture.h"

namespace parabola {
namespace {

// Stands in for the weapon and bird components the real templates will carry.
struct DummyPooled : engine::Component {
    std::string key;
    // No test expects -100, so a hook that did not run cannot pass for one that wrote index or id
    // 0.
    int initIndex = -100, initId = -100;
};

class ObjectPoolManagerTest : public testing::GameSceneTest {
  protected:
    // The start scene comes first because it creates the hub that owns the pools and the
    // catalogue. Templates and hooks are then in place before the match scene loads, and `pools`
    // stays valid across that load because the hub is persistent.
    void SetUp() override {
        Load(kSceneStart);
        DataManager* hub = DataManager::instance;
        ASSERT_NE(hub, nullptr);
        pools = hub->poolManger;
        ASSERT_NE(pools, nullptr);
        // The resource catalogue names the weapon templates; scene content lists (children,
        // birds) are filled by whoever registers those templates, as here.
        DataResource& res = hub->dataResource;
        // Entries 0 and 5 are read below, so the list needs at least six; a fatal check stops the
        // set-up before an out-of-range read.
        ASSERT_GT(res.listTemplateWeapon.size(), 5u);
        res.listTemplateWeaponChild = {"test.child0"};
        // Three birds are listed but only entry 2 gets a template, which leaves bird 0 as the case
        // of a listed key that nothing can build.
        res.listTemplateBird = {"test.bird0", "test.bird1", "test.bird2"};
        for (const std::string& key :
             {res.listTemplateWeapon[0], res.listTemplateWeapon[5], res.listTemplateWeaponChild[0],
              hub->weaponTestEngle, res.listTemplateBird[2]}) {
            // The key is captured by value because the template runs long after this loop's list
            // is gone.
            engine.templates.Register(key, [this, key](engine::Scene& s) {
                ++made;
                engine::Object* o = s.CreateObject(key);
                o->AddComponent<DummyPooled>()->key = key;
                return o;
            });
        }
        pools->hooks.initWeapon = [this](engine::Object& o, const WeaponShopData& data, int index,
                                         int id) {
            ++inits;
            auto* d = o.GetComponent<DummyPooled>();
            d->initIndex = index;
            d->initId = id;
            EXPECT_EQ(data.id, id);
        };
        pools->hooks.initWeaponChild = [this](engine::Object&, const WeaponShopData&, int) {
            ++inits;
        };
        pools->hooks.initWeaponTestEngle = [this](engine::Object&) { ++inits; };
        pools->hooks.initBird = [this](engine::Object& o, int id) {
            ++inits;
            o.GetComponent<DummyPooled>()->initId = id;
        };
        Load(kSceneAIOffline);  // a match scene for the pooled objects to live in
    }

    // Puts an object away as its own code will: inactive, back in its pool.
    void PutAwayWeapon(int id, engine::Object* o) {
        o->SetActive(false);
        pools->StoreWeapon(id, o);
    }

    ObjectPoolManager* pools = nullptr;
    int made = 0;
    int inits = 0;
};

TEST_F(ObjectPoolManagerTest, HubCreatesAnInitialisedPoolManager) {
    EXPECT_TRUE(pools->isInit);
    EXPECT_EQ(pools->gameObject(), DataManager::instance->gameObject());
}

TEST_F(ObjectPoolManagerTest, NewWeaponIsMadeFromItsTemplateInitialisedAndInactive) {
    // Id 105 belongs to entry 5 of the template list, as id 100 does to entry 0, so the hook must
    // receive the index and the id as separate numbers.
    engine::Object* w = pools->SpawnWeapon(105);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetComponent<DummyPooled>()->key,
              DataManager::instance->dataResource.listTemplateWeapon[5]);
    EXPECT_EQ(w->GetComponent<DummyPooled>()->initIndex, 5);
    EXPECT_EQ(w->GetComponent<DummyPooled>()->initId, 105);
    EXPECT_FALSE(w->activeSelf());
    EXPECT_EQ(w->scene(), &engine.scenes().active());
    EXPECT_EQ(inits, 1);
}

TEST_F(ObjectPoolManagerTest, StoredWeaponIsReusedWithRotationAndScaleReset) {
    engine::Object* w = pools->SpawnWeapon(100);
    w->SetActive(true);
    w->transform.localRotation = 45.0f;
    // Turned, enlarged and mirrored, so that each value checked after the reset starts away from
    // its default.
    w->transform.localScale = {2.0f, -1.0f};
    PutAwayWeapon(100, w);
    EXPECT_EQ(pools->dicPoolWeapon[100].Count(), 1);

    engine::Object* again = pools->SpawnWeapon(100);
    EXPECT_EQ(again, w);
    EXPECT_EQ(again->transform.localRotation, 0.0f);
    EXPECT_EQ(again->transform.localScale.x, 1.0f);
    EXPECT_EQ(again->transform.localScale.y, 1.0f);
    EXPECT_FALSE(again->activeSelf());
    EXPECT_EQ(made, 1);
    // Init runs when an object is made and not when it is reused, so whatever else a hook sets up
    // carries over from the earlier use.
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(pools->dicPoolWeapon[100].Count(), 0);
}

TEST_F(ObjectPoolManagerTest, StaleEntriesFromAnEarlierMatchCountAsAbsent) {
    engine::Object* w = pools->SpawnWeapon(100);
    // Taken while the weapon is alive: after the load `w` points to a destroyed object and must
    // not be dereferenced, but the handle can still be asked.
    engine::ObjectHandle old = w->handle();
    PutAwayWeapon(100, w);
    Load(kSceneAIOffline);  // the next match: the old scene and its projectiles are gone
    EXPECT_FALSE(old.IsAlive());
    EXPECT_EQ(pools->dicPoolWeapon[100].Count(), 1);  // the pool still holds the entry

    engine::Object* fresh = pools->SpawnWeapon(100);
    ASSERT_NE(fresh, nullptr);
    // Handles are compared instead of pointers, since a new object may be given the address of the
    // old one.
    EXPECT_NE(fresh->handle(), old);
    EXPECT_TRUE(fresh->handle().IsAlive());
    EXPECT_EQ(made, 2);
    EXPECT_EQ(inits, 2);
    // The dead entry was removed during the search, not left in the pool below the new weapon.
    EXPECT_EQ(pools->dicPoolWeapon[100].Count(), 0);
}

TEST_F(ObjectPoolManagerTest, WeaponsAreParentedUnderTheSceneRoot) {
    engine::Object* root = Make("SceneGameManager");
    pools->SetSceneRoot(root);
    engine::Object* w = pools->SpawnWeapon(100);
    EXPECT_EQ(w->parent(), root);
    engine::Object* child = pools->SpawnWeaponChild(0, WeaponShopData{});
    EXPECT_EQ(child->parent(), root);
    engine::Object* probe = pools->SpawnWeaponTestEngle();
    EXPECT_EQ(probe->parent(), nullptr);  // the AI places its probes itself
}

TEST_F(ObjectPoolManagerTest, UnknownWeaponIdMakesNothing) {
    EXPECT_EQ(pools->SpawnWeapon(999), nullptr);
    EXPECT_EQ(pools->SpawnWeapon(101), nullptr);  // a real weapon without a template yet
    EXPECT_EQ(pools->SpawnWeaponChild(1, WeaponShopData{}), nullptr);  // outside the list
    EXPECT_EQ(pools->SpawnBird(0), nullptr);  // listed, no template registered
    EXPECT_EQ(pools->SpawnBird(-1), nullptr);
    // Each refusal comes before any template or hook has run, so no half-made object is left in
    // the scene.
    EXPECT_EQ(made, 0);
    EXPECT_EQ(inits, 0);
}

TEST_F(ObjectPoolManagerTest, ChildProjectilesAreReactivatedWhenReused) {
    engine::Object* child = pools->SpawnWeaponChild(0, WeaponShopData{});
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->activeSelf());  // left as the template made it
    child->SetActive(false);
    pools->StoreWeaponChild(0, child);
    EXPECT_EQ(pools->SpawnWeaponChild(0, WeaponShopData{}), child);
    // Unlike a weapon, which comes back inactive for its caller to switch on, a child is switched
    // on by the spawn itself.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(inits, 1);
}

TEST_F(ObjectPoolManagerTest, ProbesAreReusedWithoutBeingActivated) {
    engine::Object* probe = pools->SpawnWeaponTestEngle();
    ASSERT_NE(probe, nullptr);
    probe->SetActive(false);
    pools->StoreWeaponTestEngle(probe);
    EXPECT_EQ(pools->SpawnWeaponTestEngle(), probe);
    EXPECT_FALSE(probe->activeSelf());
    EXPECT_EQ(inits, 1);
}

TEST_F(ObjectPoolManagerTest, BirdsAreActivatedReusedAndReplacedAfterASceneChange) {
    engine::Object* bird = pools->SpawnBird(2);
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(bird->GetComponent<DummyPooled>()->initId, 2);
    bird->SetActive(false);
    pools->StoreBird(2, bird);
    EXPECT_EQ(pools->SpawnBird(2), bird);
    EXPECT_TRUE(bird->activeSelf());

    bird->SetActive(false);
    pools->StoreBird(2, bird);
    engine::ObjectHandle old = bird->handle();
    // Replaces the match scene, and the stored bird goes with it while its entry stays in the
    // pool.
    Load(kSceneBirds);
    engine::Object* fresh = pools->SpawnBird(2);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(old.IsAlive());
    EXPECT_NE(fresh->handle(), old);
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(made, 2);
}

class ObjectPoolingTest : public engine::testing::EngineTest {};

// The pool works as a stack: after storing a and then b, b comes out first. An empty pool gives
// null, which is the signal to make a new object.
TEST_F(ObjectPoolingTest, LastStoredComesOutFirstAndEmptyGivesNothing) {
    ObjectPooling<engine::Object> pool;
    EXPECT_EQ(pool.New(), nullptr);
    engine::Object* a = Make("a");
    engine::Object* b = Make("b");
    pool.Store(a);
    pool.Store(b);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.New(), b);
    EXPECT_EQ(pool.New(), a);
    EXPECT_EQ(pool.New(), nullptr);
}

TEST_F(ObjectPoolingTest, StoringTwiceKeepsOneEntry) {
    ObjectPooling<engine::Object> pool;
    engine::Object* a = Make("a");
    pool.Store(a);
    // A second entry would let two callers be handed the same object at once.
    pool.Store(a);
    pool.Store(nullptr);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.New(), a);
    EXPECT_EQ(pool.New(), nullptr);
}

TEST_F(ObjectPoolingTest, DeadEntriesAreSkippedForLiveOnesBelow) {
    ObjectPooling<DummyPooled> pool;
    auto* live = Make("live")->AddComponent<DummyPooled>();
    engine::Object* doomed = Make("doomed");
    // Stored first so that the doomed entry lies on top and has to be passed over to reach this
    // one.
    pool.Store(live);
    pool.Store(doomed->AddComponent<DummyPooled>());
    scene().Destroy(doomed);
    Step();
    // Count includes dead entries and LiveCount does not: two are stored, one is alive. Taking the
    // live one also drops the dead one above it, which leaves zero.
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.LiveCount(), 1);
    EXPECT_EQ(pool.New(), live);
    EXPECT_EQ(pool.Count(), 0);
}

}  // namespace
}  // namespace parabola
