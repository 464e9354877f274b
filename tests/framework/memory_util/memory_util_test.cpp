/*
 * Checks the deep copy of records whose members are listed with Boost.Describe: nested records,
 * containers, smart pointers, private members and raw JSON. One bag record gathers nearly all of
 * these kinds, and a helper fills it with the same values on each call. Source and copy are
 * compared through their JSON text, and then the copy is edited to show that the two share no
 * storage. The remaining tests cover what the declared type of a pointer decides, the depth limit
 * that also ends cycles, and which types count as plain values.
 */
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>
#include <boost/describe.hpp>
#include <boost/json.hpp>

#include "engine/json/record_mapper.h"
#include "framework/util/memory_util.h"
#include "framework/util/type_extensions.h"

namespace Velmo::Testing::CloneRecords {

enum class Mode { Off, On };

struct Item {
  int id = 0;
  std::string name;
  std::vector<int> values;
};
BOOST_DESCRIBE_STRUCT(Item, (), (id, name, values))

struct Shape {
  virtual ~Shape() = default;
  // Pure virtual, so no Shape can be constructed. A copy that goes by the declared type has
  // nothing to make here, which is why such a member ends up shared with the source.
  virtual int Sides() const = 0;
  int tag = 0;
};
BOOST_DESCRIBE_STRUCT(Shape, (), (tag))

struct Square : Shape {
  int Sides() const override { return 4; }
};

struct Base {
  // A virtual member makes typeid look at the real object, which lets a test tell a Base from a
  // Derived behind the same pointer type.
  virtual ~Base() = default;
  int a = 0;
};
BOOST_DESCRIBE_STRUCT(Base, (), (a))

struct Derived : Base {
  int b = 0;
};
BOOST_DESCRIBE_STRUCT(Derived, (Base), (b))

struct Bag {
  std::string title;
  long count = 0;
  Mode mode = Mode::Off;
  std::vector<Item> items;
  std::optional<Item> maybe;
  // Made by the constructor: a copy of a bag whose pointer was cleared
  // must come out cleared, not with a fresh default item.
  std::shared_ptr<Item> shared = std::make_shared<Item>();
  std::unique_ptr<Item> owned;
  std::shared_ptr<Shape> shape;
  std::shared_ptr<Base> base;
  std::map<int, Item> byId;
  std::array<Item, 2> pair;
  std::vector<std::vector<Item>> nested;
  boost::json::value raw;
};
BOOST_DESCRIBE_STRUCT(Bag, (), (title, count, mode, items, maybe, shared, owned, shape, base, byId, pair, nested, raw))

class Account {
 public:
  void Set(int value, std::string secret) {
    value_ = value;
    secret_ = std::move(secret);
  }
  int value() const { return value_; }
  const std::string& secret() const { return secret_; }

 private:
  int value_ = 0;
  std::string secret_;
  // Placed inside the class because the description forms pointers to private members, which code
  // outside the class may not name.
  BOOST_DESCRIBE_CLASS(Account, (), (), (), (value_, secret_))
};

struct Node {
  int value = 0;
  std::shared_ptr<Node> next;
};
BOOST_DESCRIBE_STRUCT(Node, (), (value, next))

struct Tree {
  int value = 0;
  // A vector may be declared with the still incomplete Tree since C++17, provided Tree is complete
  // before the vector's members are used.
  std::vector<Tree> children;
};
BOOST_DESCRIBE_STRUCT(Tree, (), (value, children))

}  // namespace Velmo::Testing::CloneRecords

namespace Velmo::Util {
namespace {

using namespace Velmo::Testing::CloneRecords;
namespace Json = Velmo::Engine::Json;

// The full error is this text followed by the qualified name of the type at which the copy
// stopped.
const std::string kDepthMessage = "Too deep depth. There might are cross references. see the type's members: ";

// Ids give distinct contents, so mixed-up items show: MakeItem(3) is {3, "item3", {3, 4}}.
Item MakeItem(int id) { return Item{id, "item" + std::to_string(id), {id, id + 1}}; }

// Returns equal contents on each call, so a second bag can serve as the untouched reference. The
// base pointer stays null here and is covered by a test of its own.
Bag MakeBag() {
  Bag bag;
  bag.title = "bag";
  bag.count = 1LL << 40;
  bag.mode = Mode::On;
  bag.items = {MakeItem(1), MakeItem(2), MakeItem(3)};
  bag.maybe = MakeItem(4);
  bag.shared = std::make_shared<Item>(MakeItem(5));
  bag.owned = std::make_unique<Item>(MakeItem(6));
  bag.shape = std::make_shared<Square>();
  bag.shape->tag = 7;
  bag.byId = {{8, MakeItem(8)}};
  bag.pair = {MakeItem(9), MakeItem(10)};
  bag.nested = {{MakeItem(11)}, {}};
  bag.raw = boost::json::parse(R"({"a":[1,2]})");
  return bag;
}

TEST(MemoryUtilClone, CopiesEveryNestedRecordListAndMapAsNewObjects) {
  const Bag source = MakeBag();
  CloneResult<Bag> result = MemoryUtil::Clone(source);
  ASSERT_TRUE(result.IsOk()) << result.error;
  Bag& copy = *result.value;

  // Equal in every field.
  EXPECT_EQ(Json::Write(copy), Json::Write(source));

  // New objects, not the source's.
  EXPECT_NE(copy.items.data(), source.items.data());
  EXPECT_NE(copy.shared.get(), source.shared.get());
  EXPECT_NE(copy.owned.get(), source.owned.get());

  // Edits to the copy never reach the source.
  copy.items[0].name = "changed";
  copy.items[1].values.push_back(99);
  copy.items.pop_back();
  copy.maybe->id = -1;
  copy.shared->values.clear();
  copy.owned->id = -2;
  copy.byId.at(8).name = "changed";
  copy.pair[1].id = -3;
  copy.nested[0][0].values[0] = -4;
  copy.raw.as_object()["a"] = 0;
  // The source is const, yet objects behind its pointers could still change if the copy shared
  // them. A newly built bag is the reference, since it has no link to either one.
  const Bag pristine = MakeBag();
  EXPECT_EQ(Json::Write(source), Json::Write(pristine));
}

TEST(MemoryUtilClone, TheDeclaredTypeDecidesWhatIsMade) {
  Bag source;
  // The constructor of Bag fills this pointer, so it must be cleared to get the absent case.
  source.shared.reset();
  auto derived = std::make_shared<Derived>();
  derived->a = 1;
  derived->b = 2;
  source.base = derived;
  auto shape = std::make_shared<Square>();
  source.shape = shape;

  CloneResult<Bag> result = MemoryUtil::Clone(source);
  ASSERT_TRUE(result.IsOk()) << result.error;
  const Bag& copy = *result.value;
  // Absent stays absent, even where the constructor would make one.
  EXPECT_EQ(copy.shared, nullptr);
  EXPECT_FALSE(copy.maybe.has_value());
  EXPECT_EQ(copy.owned, nullptr);
  // A base-typed pointer gets a new base record holding the base's fields.
  ASSERT_NE(copy.base, nullptr);
  EXPECT_NE(copy.base.get(), derived.get());
  // The copy is a true Base and not a Derived: a = 1 comes across, while b = 2 has no place in it.
  EXPECT_EQ(typeid(*copy.base), typeid(Base));
  EXPECT_EQ(copy.base->a, 1);
  // An abstract-typed member is shared.
  EXPECT_EQ(copy.shape.get(), shape.get());
}

TEST(MemoryUtilClone, CopiesDescribedPrivateMembersAndPointerRoots) {
  Account account;
  account.Set(3, "s");
  const auto copy = MemoryUtil::Clone(account);
  ASSERT_TRUE(copy.IsOk());
  EXPECT_EQ(copy.value->value(), 3);
  EXPECT_EQ(copy.value->secret(), "s");

  const auto item = std::make_shared<Item>(MakeItem(1));
  // The root is itself a pointer, so the result wraps a new shared_ptr. One dereference reaches
  // that pointer and a second one reaches the item.
  const auto itemCopy = MemoryUtil::Clone(item);
  ASSERT_TRUE(itemCopy.IsOk());
  ASSERT_NE(*itemCopy.value, nullptr);
  EXPECT_NE(itemCopy.value->get(), item.get());
  EXPECT_EQ((*itemCopy.value)->name, "item1");
}

// Builds from the tail, each new node pointing at the previous head: Chain(3) holds 2, 1, 0. A
// length of 0 returns null, so callers that dereference the result must pass at least 1.
std::shared_ptr<Node> Chain(int length) {
  std::shared_ptr<Node> head;
  for (int i = 0; i < length; ++i) {
    auto node = std::make_shared<Node>();
    node->value = i;
    node->next = head;
    head = node;
  }
  return head;
}

// Each pass wraps the tree so far in a new parent, so NestedTree(3) holds 2, then 1, then 0
// innermost. Any value of 1 or less gives a single node. Moving hands the subtree over without
// copying it again on every pass.
Tree NestedTree(int levels) {
  Tree tree;
  for (int i = 1; i < levels; ++i) {
    Tree parent;
    parent.value = i;
    parent.children.push_back(std::move(tree));
    tree = std::move(parent);
  }
  return tree;
}

TEST(MemoryUtilClone, StopsPastTheMaximumDepth) {
  struct Case {
    const char* name;
    std::function<std::string()> clone;  // the error, empty on success
  };
  const std::vector<Case> cases = {
      // Node k sits at depth k and its members at k + 1: 20 nodes reach 20.
      {"chain of 20", [] { return MemoryUtil::Clone(*Chain(20)).error; }},
      {"chain of 21", [] { return MemoryUtil::Clone(*Chain(21)).error; }},
      // Each tree level is a record, a list and its item array: 3 levels.
      {"tree of 7", [] { return MemoryUtil::Clone(NestedTree(7)).error; }},
      {"tree of 8", [] { return MemoryUtil::Clone(NestedTree(8)).error; }},
  };
  // In the list order of the cases: the innermost record of 7 tree levels sits at depth 6 * 3 =
  // 18, with its list at 19 and its item array at 20, which is still allowed. An eighth level puts
  // a record at 21, past the maximum.
  const std::vector<std::string> expected = {"", kDepthMessage + "Velmo::Testing::CloneRecords::Node", "",
                                             kDepthMessage + "Velmo::Testing::CloneRecords::Tree"};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(cases[i].clone(), expected[i]);
  }
}

TEST(MemoryUtilClone, ARecordThatHoldsItselfFailsWithTheDepthMessage) {
  auto node = std::make_shared<Node>();
  node->value = 1;
  // The walk meets the same node again at each level, so the depth limit is what ends it.
  node->next = node;
  const CloneResult<Node> result = MemoryUtil::Clone(*node);
  EXPECT_FALSE(result.IsOk());
  // A failed clone hands out no value, not even the part copied before the limit was reached.
  EXPECT_FALSE(result.value.has_value());
  EXPECT_EQ(result.error, kDepthMessage + "Velmo::Testing::CloneRecords::Node");
  node->next.reset();  // let the cycle go
}

// Decided at compile time: what the copy takes as a plain value.
static_assert(Extensions::TypeExtensions::IsSimpleType<bool>());
static_assert(Extensions::TypeExtensions::IsSimpleType<char16_t>());
static_assert(Extensions::TypeExtensions::IsSimpleType<std::int8_t>());
static_assert(Extensions::TypeExtensions::IsSimpleType<std::uint64_t>());
static_assert(Extensions::TypeExtensions::IsSimpleType<double>());
static_assert(Extensions::TypeExtensions::IsSimpleType<Mode>());
// The const must not matter: a constant string is as plain a value as a mutable one.
static_assert(Extensions::TypeExtensions::IsSimpleType<const std::string>());
static_assert(!Extensions::TypeExtensions::IsSimpleType<Item>());
static_assert(!Extensions::TypeExtensions::IsSimpleType<std::vector<int>>());
static_assert(!Extensions::TypeExtensions::IsSimpleType<std::optional<int>>());
static_assert(!Extensions::TypeExtensions::IsSimpleType<std::shared_ptr<int>>());
// A copied raw pointer would still lead to the source's int, so it does not count as a plain
// value.
static_assert(!Extensions::IsSimpleType_v<int*>);

}  // namespace
}  // namespace Velmo::Util
