/*
 * Checks when component hooks run as objects are made, switched on and off, stepped and destroyed,
 * and how objects are looked up. Recorder writes each hook into a log owned by the test, and
 * Grouped adds the shared LateUpdate call on top of it. Step runs a frame, and the log is then
 * compared as an ordered list, so a missing, extra or misplaced hook fails. Tests that attach a
 * recorder clear the scene before they return, while the log still exists.
 */
#include "engine/core/object.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using ObjectTest = testing::EngineTest;

// Appends "id.Hook" to a log it does not own. The scene keeps the component beyond the test body,
// so the log must outlive it or the scene must be cleared first.
struct Recorder : Component {
    std::vector<std::string>* log;
    std::string id;
    Recorder(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
    void Awake() override { log->push_back(id + ".Awake"); }
    void OnEnable() override { log->push_back(id + ".OnEnable"); }
    void Start() override { log->push_back(id + ".Start"); }
    void Update() override { log->push_back(id + ".Update"); }
    void LateUpdate() override { log->push_back(id + ".LateUpdate"); }
    void OnDisable() override { log->push_back(id + ".OnDisable"); }
    void OnDestroy() override { log->push_back(id + ".OnDestroy"); }
};

TEST_F(ObjectTest, HooksRunInOrderAndFollowActivation) {
    std::vector<std::string> log;
    Object* a = Make("a");
    a->AddComponent<Recorder>(&log, "a");
    // On an active object Awake and OnEnable run inside AddComponent, while Start waits for the
    // first frame and comes just before the first Update.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                             "a.LateUpdate"}));

    // A component on an inactive child wakes only when the child becomes active in hierarchy.
    log.clear();
    Object* child = Make("child", a);
    // Switched off before the component is added; the other way round, Awake would run at once.
    child->SetActive(false);
    child->AddComponent<Recorder>(&log, "c");
    EXPECT_TRUE(log.empty());
    a->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable"}));
    log.clear();
    // Sets the child's own flag only. It takes effect when the parent is switched on, with no
    // further call on the child.
    child->SetActive(true);  // parent still inactive
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    Step();
    EXPECT_TRUE(log.empty());  // nothing updates while inactive
    a->SetActive(true);
    // The parent is enabled before its child. Bone-dry repeats are absent: a does not wake a
    // second time, while c, which has not been active before, gets its Awake now.
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnEnable", "c.Awake", "c.OnEnable"}));
    scene().Clear();  // the hooks write to log, which dies before the fixture
}

// LateUpdates that name a group: a run of them next to each other goes to the first one.
struct Grouped : Recorder {
    using Recorder::Recorder;
    // The address of kGroup identifies the group, and its value is not used. Components that
    // return the same address and stand next to each other form a run.
    const void* LateUpdateGroup() const override { return &kGroup; }
    void LateUpdateTogether(std::span<Component* const> members) override {
        log->push_back(id + ".Together(" + std::to_string(members.size()) + ")");
        // The base version calls LateUpdate on each member that is enabled and active. Without
        // this call the group would be logged but its members would not update.
        Component::LateUpdateTogether(members);
    }
    static constexpr char kGroup = 0;
};

TEST_F(ObjectTest, LateUpdateGroupsRunTogetherInTheFrameOrder) {
    std::vector<std::string> log;
    Make("a")->AddComponent<Grouped>(&log, "a");
    Make("b")->AddComponent<Grouped>(&log, "b");
    Object* c = Make("c");
    auto* grouped = c->AddComponent<Grouped>(&log, "c");
    // It names no group and stands between c and d, so the five grouped components form runs of
    // three and two instead of one of five.
    Make("plain")->AddComponent<Recorder>(&log, "p");  // splits the run
    Make("d")->AddComponent<Grouped>(&log, "d");
    Object* e = Make("e");
    e->AddComponent<Grouped>(&log, "e");
    Step();
    // Picks out the late entries and empties the log, so each call reports just the frames since
    // the previous one.
    auto lateOnly = [&] {
        std::vector<std::string> late;
        for (const std::string& entry : log)
            if (entry.find("LateUpdate") != std::string::npos ||
                entry.find("Together") != std::string::npos)
                late.push_back(entry);
        log.clear();
        return late;
    };
    EXPECT_EQ(lateOnly(), (std::vector<std::string>{"a.Together(3)", "a.LateUpdate", "b.LateUpdate",
                                                    "c.LateUpdate", "p.LateUpdate", "d.Together(2)",
                                                    "d.LateUpdate", "e.LateUpdate"}));

    // A disabled member or one on an inactive object stays in the run but is skipped.
    grouped->SetEnabled(false);
    e->SetActive(false);
    // The runs keep their sizes of three and two although c and e are skipped: the span still
    // holds them, so code that overrides LateUpdateTogether cannot take its length as the number
    // of members to update.
    Step();
    EXPECT_EQ(lateOnly(),
              (std::vector<std::string>{"a.Together(3)", "a.LateUpdate", "b.LateUpdate",
                                        "p.LateUpdate", "d.Together(2)", "d.LateUpdate"}));
    scene().Clear();
}

TEST_F(ObjectTest, DestroyIsDeferredAndHandlesGoStale) {
    std::vector<std::string> log;
    Object* a = Make("a");
    Object* kid = Make("kid", a);
    auto* rec = kid->AddComponent<Recorder>(&log, "k");
    // Handles are taken for the parent and the child, because destroying the parent must make both
    // go stale.
    ObjectHandle ha = a->handle(), hk = kid->handle();
    Ref<Recorder> ref = rec;

    scene().Destroy(a);
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_EQ(ha.Get(), a);  // still there until the end of the frame
    EXPECT_TRUE(ref);
    // Drops the entries made so far, so that what follows comes from the frame in which the
    // destruction is carried out.
    log.clear();
    Step();
    EXPECT_EQ(ha.Get(), nullptr);
    EXPECT_EQ(hk.Get(), nullptr);
    EXPECT_FALSE(ref);
    // Other hooks may run earlier in the same frame, so the check is that OnDestroy comes last.
    EXPECT_EQ(log.back(), "k.OnDestroy");
    EXPECT_EQ(scene().Find("a"), nullptr);

    // A new object reusing the slot does not revive the old handle.
    Object* b = Make("b");
    EXPECT_EQ(ha.Get(), nullptr);
    EXPECT_EQ(b->handle().Get(), b);
    scene().Clear();
}

TEST_F(ObjectTest, FindByPathAndComponentsInChildren) {
    Object* root = Make("root");
    Object* arm = Make("arm", root);
    Object* hand = Make("hand", arm);
    std::vector<std::string> sink;
    hand->AddComponent<Recorder>(&sink, "h");
    // The path starts below root and names one child per step, while FindDeep takes a bare name
    // and searches further down.
    EXPECT_EQ(root->Find("arm/hand"), hand);
    EXPECT_EQ(root->Find("arm/foot"), nullptr);
    EXPECT_EQ(root->FindDeep("hand"), hand);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(), nullptr);
    hand->SetActive(false);
    // Inactive objects are passed over unless the caller asks for them with true, so a null result
    // does not prove that the component is absent.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
    scene().Clear();
}

}  // namespace
}  // namespace engine
