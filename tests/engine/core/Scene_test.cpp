/*
 * Checks the life of objects and components in a scene that a frame loop drives step by step.
 * Adding a component to an active object runs Awake and OnEnable at once, while Start waits for a
 * frame and comes just before the first Update. Destroy only marks an object, and its hooks and
 * removal follow at the end of the next step. Recorder components write each hook they receive to
 * a shared list, which the tests compare with the expected order and clear between phases.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Shared by the recorders of all tests here, so the fixture empties it before each one.
std::vector<std::string> calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string name) : _name(std::move(name)) {}

protected:
    void Awake() override { calls.push_back(_name + ".Awake"); }
    void OnEnable() override { calls.push_back(_name + ".OnEnable"); }
    void OnDisable() override { calls.push_back(_name + ".OnDisable"); }
    void Start() override { calls.push_back(_name + ".Start"); }
    void Update() override { calls.push_back(_name + ".Update"); }
    void LateUpdate() override { calls.push_back(_name + ".LateUpdate"); }
    void OnDestroy() override { calls.push_back(_name + ".OnDestroy"); }

private:
    std::string _name;
};

// Looks for a sibling component in Awake, as views do with their canvas group and animator.
class SiblingFinder : public Component {
public:
    // Stays null if no Recorder is on the object at the moment Awake runs.
    Recorder* found = nullptr;

protected:
    void Awake() override { found = GetComponent<Recorder>(); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        Time::Reset();
    }
    Scene scene;
    // Declared after the scene it refers to, so it is built after it and destroyed before it.
    FrameLoop loop{scene};
};

TEST_F(SceneTest, LifecycleOrderAcrossFramesAndDestroy) {
    GameObject& object = scene.CreateObject("a");
    object.AddComponent<Recorder>("r");
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    calls.clear();
    loop.Step(0.016f);
    loop.Step(0.016f);
    // Start appears once although two frames ran.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.Update",
                                               "r.LateUpdate"}));
    calls.clear();
    scene.Destroy(object);
    EXPECT_TRUE(calls.empty()) << "destroy is deferred to the end of the frame";
    // The step below destroys the object and leaves the plain reference dangling, so only the weak
    // handle may be asked afterwards.
    WeakRef<GameObject> handle(&object);
    loop.Step(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject& parent = scene.CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = scene.CreateObject("child", &parent);
    child.AddComponent<Recorder>("c");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    loop.Step(0.016f);
    EXPECT_TRUE(calls.empty()) << "inactive components neither start nor update";
    // The child itself was never switched off. Its Awake waited because an object above it was
    // inactive, and activating that one delivers it.
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    calls.clear();
    parent.SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(SceneTest, DisabledComponentAwakesButDoesNotEnableOrUpdate) {
    GameObject& object = scene.CreateObject("a");
    auto* recorder = object.AddComponent<Recorder>("r");
    // Awake and OnEnable have already run inside AddComponent, so disabling adds only OnDisable.
    // Start is still owed and comes in the first frame after the component is enabled again.
    recorder->SetEnabled(false);
    loop.Step(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    calls.clear();
    recorder->SetEnabled(true);
    loop.Step(0.016f);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(SceneTest, InstantiateAwakesAfterTheWholeTemplateIsBuilt) {
    SiblingFinder* finder = nullptr;
    // The finder is added before the recorder it looks for. With Awake run directly in
    // AddComponent it would find nothing, so Instantiate has to hold Awake back until the template
    // has returned.
    ObjectTemplate view = [&finder](Scene& s, GameObject* parent) -> GameObject& {
        GameObject& root = s.CreateObject("view", parent);
        finder = root.AddComponent<SiblingFinder>();
        root.AddComponent<Recorder>("later");
        return root;
    };
    GameObject& root = scene.Instantiate(view);
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->found, root.GetComponent<Recorder>());
}

TEST_F(SceneTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool spawned = false;
        void Update() override {
            // Without this flag another recorder would be added in each frame.
            if (!spawned) {
                spawned = true;
                Object().AddComponent<Recorder>("late");
            }
        }
    };
    GameObject& object = scene.CreateObject("a");
    object.AddComponent<Spawner>();
    loop.Step(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}))
        << "a component joins Update and LateUpdate only after its Start";
    calls.clear();
    loop.Step(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(SceneTest, HierarchySiblingsAndReparent) {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& a = scene.CreateObject("a", &parent);
    GameObject& b = scene.CreateObject("b", &parent);
    GameObject& c = scene.CreateObject("c", &parent);
    c.SetAsFirstSibling();
    EXPECT_EQ(&parent.Child(0), &c);
    // Moving c to the front gives the order c, a, b, so b is at index 2.
    EXPECT_EQ(b.SiblingIndex(), 2);
    a.SetParent(nullptr);
    EXPECT_EQ(parent.ChildCount(), 2u);
    // The roots are now the parent and a, which left it.
    EXPECT_EQ(scene.RootCount(), 2u);
    EXPECT_EQ(scene.Find("b"), &b);
    // Putting an object under its own child would close a loop in the hierarchy, so it is refused.
    EXPECT_THROW(parent.SetParent(&b), std::invalid_argument);
}

TEST_F(SceneTest, DestroyingParentDestroysChildrenAndDropsFromUpdate) {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
    child.AddComponent<Recorder>("c");
    loop.Step(0.016f);
    calls.clear();
    scene.Destroy(parent);
    loop.Step(0.016f);
    // Only the parent was destroyed by name, yet the child's component gets its full farewell in
    // the same step.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
    calls.clear();
    loop.Step(0.016f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SceneTest, ExceptionInHookIsReportedAndOthersStillRun) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    scene.CreateObject("t").AddComponent<Thrower>();
    scene.CreateObject("r").AddComponent<Recorder>("r");
    loop.Step(0.016f);
    // Step returned normally and the recorder on the other object still had its Update.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "r.Update"), calls.end());
}

TEST_F(SceneTest, ThrowingTransformHookDoesNotStopADestroy) {
    struct ChildWatcher : Component {
        // Starts false so that attaching the child cannot throw. Only the removal during the
        // destroy meets a failing hook.
        bool failing = false;
        void OnTransformChildrenChanged() override {
            if (failing) {
                throw std::runtime_error("layout failed");
            }
        }
    };
    GameObject& parent = scene.CreateObject("parent");
    auto* watcher = parent.AddComponent<ChildWatcher>();
    GameObject& child = scene.CreateObject("child", &parent);
    child.AddComponent<Recorder>("c");
    loop.Step(0.016f);
    watcher->failing = true;
    scene.Destroy(child);
    // The exception may not leave Step, nor may it leave the child half removed, which the two
    // checks below cover.
    EXPECT_NO_THROW(loop.Step(0.016f));
    EXPECT_EQ(parent.ChildCount(), 0u);
    calls.clear();
    loop.Step(0.016f);
    EXPECT_TRUE(calls.empty()) << "the destroyed child's component left the update lists";
}

TEST_F(SceneTest, FrameHooksRunInPhaseOrderAndEndOfFrameOnce) {
    std::vector<std::string> order;
    // The hooks are added out of phase order on purpose, so the expected list shows that the phase
    // decides and not the order of adding.
    loop.AddHook(FramePhase::Render, [&] { order.push_back("render"); });
    loop.AddHook(FramePhase::BeforeUpdate, [&] { order.push_back("before"); });
    loop.AddHook(FramePhase::AfterUpdate, [&] { order.push_back("after"); });
    // Runs at the end of the first frame only, so the second frame has no "end", while the phase
    // hooks repeat.
    loop.RunAtEndOfFrame([&] { order.push_back("end"); });
    loop.Step(0.016f);
    loop.Step(0.016f);
    EXPECT_EQ(order, (std::vector<std::string>{"before", "after", "render", "end", "before",
                                               "after", "render"}));
}

}  // namespace
}  // namespace engine
