/*
 * Checks two kinds of singleton, one that is a component on a game object and one that is a plain
 * struct, along with a container that refuses duplicates and a helper that shortens type names.
 * The component tests run inside a frame harness, and they step it where a scene load or a
 * destroyed object has to settle. A static counter, set back to zero before each of these tests,
 * records how often the creation callback ran.
 */
#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"
#include "framework/util/object_container.h"
#include "framework/util/singleton.h"
#include "framework/util/singleton_component.h"

namespace Velmo::Util {
namespace {

using Engine::GameObject;

class Manager : public SingletonComponent<Manager> {
 public:
  // Static, so it counts across instances, while createdHere shows whether one given component got
  // the callback.
  static inline int created = 0;
  int createdHere = 0;

 protected:
  void OnSingletonCreated() override {
    ++created;
    ++createdHere;
  }
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { Manager::created = 0; }
  Engine::Testing::FrameHarness h;
};

TEST_F(SingletonTest, FirstUseCreatesANamedObjectThatSurvivesSceneChanges) {
  EXPECT_FALSE(Manager::exists());
  Manager& m = Manager::instance();
  EXPECT_TRUE(Manager::exists());
  EXPECT_EQ(&Manager::instance(), &m);
  EXPECT_EQ(m.gameObject()->name(), "Manager");
  EXPECT_EQ(Manager::created, 1);
  // Living in the surviving scene is what keeps the object through the load of "other" below.
  EXPECT_EQ(m.gameObject()->scene(), &h.runtime().SurvivingScene());
  h.runtime().RegisterScene("other", [](Engine::Scene&) {});
  h.runtime().LoadScene("other");
  h.Step();
  EXPECT_EQ(&Manager::instance(), &m);
}

TEST_F(SingletonTest, ComponentAlreadyInTheSceneBecomesTheInstance) {
  GameObject* placed = GameObject::Create("placed");
  Manager* m = placed->AddComponent<Manager>();
  EXPECT_EQ(&Manager::instance(), m);
  EXPECT_EQ(h.runtime().Find("Manager"), nullptr);  // nothing new was made
  EXPECT_EQ(Manager::created, 1);
}

TEST_F(SingletonTest, SecondComponentRemovesItselfButKeepsItsObject) {
  Manager& first = Manager::instance();
  GameObject* other = GameObject::Create("other");
  Manager* second = other->AddComponent<Manager>();
  // The duplicate is already dead when AddComponent returns, with no frame step in between, and
  // its createdHere of 0 shows that the creation callback was skipped for it.
  EXPECT_FALSE(second->IsAlive());
  EXPECT_EQ(second->createdHere, 0);
  EXPECT_TRUE(other->IsAlive());
  EXPECT_EQ(&Manager::instance(), &first);
  EXPECT_EQ(Manager::created, 1);
  h.Step();
}

TEST_F(SingletonTest, DestroyInstanceLetsTheNextUseCreateAFreshOne) {
  Manager& first = Manager::instance();
  Engine::Handle<Manager> old(&first);
  Manager::DestroyInstance();
  EXPECT_FALSE(Manager::exists());
  EXPECT_FALSE(old);
  h.Step();
  Manager& second = Manager::instance();
  // Handles are compared, not addresses, because new memory may reuse the address of the destroyed
  // component.
  EXPECT_NE(Engine::Handle<Manager>(&second), old);
  EXPECT_EQ(Manager::created, 2);
  Manager::DestroyInstance();
  Manager::DestroyInstance();  // nothing held: nothing happens
}

struct Plain : Singleton<Plain> {
  int value = 0;
};

TEST(PlainSingleton, CreatedOnFirstAccessAndKept) {
  // The plain instance outlives a single test, so whatever an earlier access left is dropped
  // first.
  Plain::ResetForTests();
  Plain::instance().value = 5;
  EXPECT_EQ(Plain::instance().value, 5);
  Plain::ResetForTests();
  EXPECT_EQ(Plain::instance().value, 0);
}

TEST(ObjectContainerTest, NoDuplicatesOrderKept) {
  ObjectContainer<int*> c;
  int a = 0, b = 0, d = 0;
  c.Add(&a);
  c.Add(&b);
  c.Add(&a);
  c.Add(&d);
  EXPECT_EQ(c.objects(), (std::vector<int*>{&a, &b, &d}));
  c.Remove(&b);
  int e = 0;
  // Removing a pointer that was never added changes nothing.
  c.Remove(&e);
  EXPECT_EQ(c.objects(), (std::vector<int*>{&a, &d}));
  c.clear();
  EXPECT_TRUE(c.objects().empty());
}

TEST(ShortTypeNameTest, StripsNamespaces) {
  EXPECT_EQ(ShortTypeName<Manager>(), "Manager");
  EXPECT_EQ(ShortTypeName<ObjectContainer<int>>(), "ObjectContainer");
}

}  // namespace
}  // namespace Velmo::Util
