// The variant rewriting of a group, learnt from its manifest's list of
// bundles that carry a variant.
#include <gtest/gtest.h>

#include "assets/variant_bundle_resolver.h"

namespace Velmo::AssetsTests {
namespace {

using Networking::AssetBundle::VariantBundleResolver;

// One resolver is carried through its whole life here: before Initialize, after a first list,
// after a second list that replaces it, and after Clear. The checks depend on that order.
TEST(VariantBundleResolverTest, RewritesBetweenPlainAndFullNames) {
  VariantBundleResolver resolver;
  EXPECT_FALSE(resolver.isReady());
  EXPECT_EQ(resolver.RecreateBundleNameWithVariant("a/b", "kr"), "a/b") << "names pass until ready";
  resolver.Initialize(std::vector<std::string>{"a/b.jp", "a/b.kr", "a/b.jp", "c/d.jp"});
  ASSERT_TRUE(resolver.isReady());
  EXPECT_EQ(resolver.FindInfo("a/b")->variants, (std::vector<std::string>{"jp", "kr"})) << "a repeat adds once";

  EXPECT_TRUE(resolver.IsVariantBundle("a/b"));
  EXPECT_FALSE(resolver.IsVariantBundle("a/b.jp"));
  EXPECT_TRUE(resolver.IsFullName("a/b.jp"));
  EXPECT_FALSE(resolver.IsFullName("a/b"));
  EXPECT_FALSE(resolver.IsFullName("c/d.kr")) << "a variant the manifest does not list";

  struct Case {
    const char* name;
    const char* variant;
    const char* full;
    const char* plain;
  };
  // The two rewrites are complementary. RecreateFullNameWithVariant swaps the variant of a name
  // that already carries a listed one, so "a/b.jp" with "kr" gives "a/b.kr" and "a/b" stays.
  // RecreateBundleNameWithVariant adds one to a plain name, so "a/b" gives "a/b.kr" and "a/b.jp"
  // stays. An empty variant, an unlisted full name ("c/d.kr") and an unknown bundle ("e/f") pass
  // through both unchanged.
  const Case cases[] = {
      {"a/b.jp", "kr", "a/b.kr", "a/b.jp"}, {"a/b", "kr", "a/b", "a/b.kr"}, {"a/b.jp", "", "a/b.jp", "a/b.jp"},
      {"c/d.kr", "jp", "c/d.kr", "c/d.kr"}, {"e/f", "jp", "e/f", "e/f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " -> " + c.variant);
    EXPECT_EQ(resolver.RecreateFullNameWithVariant(c.name, c.variant), c.full);
    EXPECT_EQ(resolver.RecreateBundleNameWithVariant(c.name, c.variant), c.plain);
  }

  resolver.Initialize(std::vector<std::string>{"c/d.jp"});
  EXPECT_FALSE(resolver.IsVariantBundle("a/b")) << "variants that left the manifest are forgotten";
  resolver.Clear();
  EXPECT_FALSE(resolver.isReady());
}

TEST(VariantBundleResolverTest, SplitsAtTheFirstTwoParts) {
  EXPECT_FALSE(VariantBundleResolver::SplitBundleNameAndVariant("a/b"));
  // Parts after the second are dropped: "extra" appears in neither half. A name without a dot
  // gives no pair at all.
  auto split = VariantBundleResolver::SplitBundleNameAndVariant("a/b.jp.extra");
  ASSERT_TRUE(split);
  EXPECT_EQ(split->first, "a/b");
  EXPECT_EQ(split->second, "jp");
}

}  // namespace
}  // namespace Velmo::AssetsTests
