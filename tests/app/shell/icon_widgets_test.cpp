// The reward widgets driven as the pages use them: the spinner's dots laid
// out on a circle and flashing one after another, the dotted list keeping
// one of each row with only the last row's line hidden, the gender symbol,
// and the reward icon's frame, count and empty slot.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/popups/shell_widgets.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/gender_icon.h"
#include "app/shell/icon.h"
#include "app/shell/sprite_utils.h"
#include "assets/download_asset_manager.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/io/app_folders.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/layout_reader.h"
#include "engine/ui/rect_transform.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_services.h"
#include "tests/engine/io/temp_folder.h"
#include "ui/item_indicator.h"
#include "ui/item_list_with_dotted_line.h"

namespace Velmo::App {
namespace {

using Engine::GameObject;
using Engine::Image;

// Builds the reward widgets from layouts and checks what they show after being called or stepped.
// The fixture registers the shell widget types, then writes a small master package with the
// templates, one card and two levels, from which the expected texts and pictures follow. Tests
// create objects through FromLayout or MakeIcon, call the widget, and read back active flags,
// texts, sprites and positions. Widgets that work over time need harness steps of 0.05 seconds
// before their state can be read. The managers filled on the way are shared, so TearDown resets
// them.
class IconWidgetsTest : public ::testing::Test {
 protected:
  IconWidgetsTest() : harness(0.05) {}
  void SetUp() override {
    RegisterShellWidgetTypes();
    // Makes the project's own layouts loadable by name, which the spinner tests need for
    // "Prefabs/ItemIndicator".
    Engine::LayoutFiles::RegisterFolder(Engine::LayoutFiles::SourceFolder() / "resources");
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path() + "/app"));
    const std::string package = dir.path() + "/package";
    std::filesystem::create_directories(package + "/card");
    // These templates produce the texts expected further down: "+2" for limit breaks, "Lv.2" for a
    // level and "x5" for a count.
    std::ofstream(package + "/message.csv") << "id,messageId,message,messageKo\n"
                                               "736,form_badge_limit,+{0},+{0}\n"
                                               "747,form_level,Lv.{0},Lv.{0}\n"
                                               "749,form_count_2,x{0},x{0}\n";
    // Card 1001 has attribute 2, which picks the second entry of the icon's attribute sprites,
    // "attr_mint".
    std::ofstream(package + "/card.csv")
        << "id,rarity,seriesId,charaId,attribute,imageId,frameTypeId,skillId,hasSpecial,baseParam1,baseParam2,"
           "baseParam3,maxParam1,maxParam2,maxParam3,extraParam\n"
           "1001,1,1,1,2,1,1,1,1,0,0,0,0,0,0,0\n";
    // Level 2 begins at 100 experience, so a card with 150 is at level 2.
    std::ofstream(package + "/card/level.csv") << "id,totalExperience\n1,0\n2,100\n";
    Game::MasterDataManager::instance().UseFolder(package);
  }
  void TearDown() override {
    Networking::DownloadAsset::DownloadAssetManager::ResetForTests();
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
    MasterData::MessageServices::Reset();
    Engine::Resources::Clear();
    Engine::AppFolders::Reset();
  }

  // A layout that cannot be read is reported without ending the test, and the caller gets null.
  GameObject* FromLayout(const std::string& json) {
    auto read = Engine::LayoutReader::Read(json);
    EXPECT_TRUE(read) << read.error;
    return read ? harness.runtime().Instantiate(*read.root, nullptr) : nullptr;
  }

  // An icon with every part, the empty picture hidden and the count
  // showing "old" until a Create says otherwise.
  Icon* MakeIcon() {
    // The component fields name child objects of the same layout, so renaming a child means
    // changing its field too. The "old" count and the hidden Empty part are starting values that
    // show whether a Create touched them.
    GameObject* object = FromLayout(R"({"name": "Icon", "components": [{"type": "Icon", "_frameImage": "Frame",
        "IconIm": "Im", "count": "Count", "level": "Level", "newIcon": "New", "_newImage": "New", "_empty": "Empty",
        "_attributeImage": "Attr", "_exceedText": "Exceed"}], "children": [
        {"name": "Frame", "components": [{"type": "Image"}]},
        {"name": "Im", "components": [{"type": "Image"}]}, {"name": "Count", "components": [{"type": "Text", "text": "old"}]},
        {"name": "Level", "components": [{"type": "Text"}]},
        {"name": "New", "components": [{"type": "RectTransform"}, {"type": "Image", "spriteWidth": 40, "spriteHeight": 18}]},
        {"name": "Empty", "active": false},
        {"name": "Attr", "components": [{"type": "Image"}, {"type": "CardAttributeImage", "_attributeImage": "Attr",
          "_attributeSpriteList": ["attr_berry", "attr_mint", "attr_citrus"]}]},
        {"name": "Exceed", "components": [{"type": "Text"}]}]})");
    return object ? object->GetComponent<Icon>() : nullptr;
  }
  // Reads the part's own flag, so a hidden parent would not change the answer. The part must exist
  // in the layout.
  static bool Shown(const Icon* icon, const char* part) { return icon->gameObject()->Find(part)->activeSelf(); }
  static std::string TextOf(const Icon* icon, const char* part) {
    return icon->gameObject()->Find(part)->GetComponent<Engine::Text>()->text;
  }

  // The folder is declared before the harness, so it is destroyed after it and the files outlast
  // the running objects.
  Testing::TempFolder dir;
  Engine::Testing::FrameHarness harness;
};

float AlphaOf(const Engine::Handle<GameObject>& dot) { return dot->GetComponent<Engine::Graphic>()->alpha(); }

TEST_F(IconWidgetsTest, TheSpinnerPlacesItsDotsEvery45DegreesFromTheTop) {
  GameObject* picture = GameObject::Create("Picture");
  // The sides differ so that the test shows which one counts: both radius and dot size follow the
  // shorter side, 80.
  picture->AddComponent<Engine::RectTransform>()->SetSize(100, 80);
  Engine::Prototype layout = Engine::Resources::Load("Prefabs/ItemIndicator");
  ASSERT_TRUE(layout);
  auto* indicator = harness.runtime().Instantiate(*layout, picture)->GetComponent<UI::ItemIndicator>();
  ASSERT_NE(indicator, nullptr);
  ASSERT_EQ(indicator->_dotList.size(), 8u);
  harness.Step(1);  // starts: lays out and plays
  const float radius = 80 * indicator->_radiusRatio;
  const float size = 80 * indicator->_dotSizeRatio;
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    // The angle is measured clockwise from straight up, hence sine for x and cosine for y. Dot 0
    // lies at (0, radius), and dot 2 at 90 degrees lies at (radius, 0) on the right.
    const double angle = 45.0 * static_cast<double>(i) * M_PI / 180.0;
    auto* rect = indicator->_dotList[i]->GetComponent<Engine::RectTransform>();
    EXPECT_NEAR(rect->anchoredPosition.x, radius * std::sin(angle), 1e-4);
    EXPECT_NEAR(rect->anchoredPosition.y, radius * std::cos(angle), 1e-4);
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, size);
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, size);
  }
  EXPECT_NEAR(indicator->_dotList[0]->GetComponent<Engine::RectTransform>()->anchoredPosition.y, radius, 1e-4)
      << "the first dot straight up";
}

TEST_F(IconWidgetsTest, EachDotFlashesAFifthOfACycleAfterTheOneBefore) {
  GameObject* picture = GameObject::Create("Picture");
  picture->AddComponent<Engine::RectTransform>()->SetSize(100, 100);
  auto* indicator = harness.runtime()
                        .Instantiate(*Engine::Resources::Load("Prefabs/ItemIndicator"), picture)
                        ->GetComponent<UI::ItemIndicator>();
  // The frame counts below hold only for this loop length. The dots follow each other by 0.1 s, so
  // eight of them fill the 0.8 s loop exactly.
  ASSERT_FLOAT_EQ(indicator->_loopSec, 0.8f);
  harness.Step(1);
  for (const auto& dot : indicator->_dotList) EXPECT_EQ(AlphaOf(dot), 0.0f) << "all dots start transparent";
  // Frames of 0.05 s: dot i lights 0.1 s (two frames) after dot i - 1.
  std::vector<int> litAt(3, -1);
  // Twelve frames leave room for the third dot, which lights four frames after the first. The
  // first match is kept, so later flashes do not overwrite it.
  for (int frame = 1; frame <= 12; ++frame) {
    harness.Step(1);
    for (std::size_t i = 0; i < litAt.size(); ++i) {
      if (litAt[i] < 0 && AlphaOf(indicator->_dotList[i]) == 1.0f) litAt[i] = frame;
    }
  }
  ASSERT_GE(litAt[0], 0);
  EXPECT_EQ(litAt[1] - litAt[0], 2);
  EXPECT_EQ(litAt[2] - litAt[1], 2);
  // One frame after lighting, dot 0 has faded by 0.05 / 0.8; after a whole
  // cycle it is lit again.
  const float later = AlphaOf(indicator->_dotList[0]);
  // All twelve frames have run by now, so only the range is checked and not an exact fade value.
  EXPECT_LT(later, 1.0f);
  EXPECT_GE(later, 0.0f);
  float highest = 0;
  // Sixteen frames of 0.05 s make one whole loop, so the peak falls within them wherever in its
  // fade the dot was.
  for (int frame = 0; frame < 16; ++frame) {
    harness.Step(1);
    highest = std::max(highest, AlphaOf(indicator->_dotList[0]));
  }
  EXPECT_EQ(highest, 1.0f);
}

TEST_F(IconWidgetsTest, TheDottedListKeepsEachRowOnceAndOnlyTheLastHidesItsLine) {
  GameObject* list = FromLayout(R"({"name": "List", "components": [{"type": "ItemListWithDottedLine",
      "_scroller": "Scroll"}], "children": [{"name": "Scroll", "components": [{"type": "ScrollRect",
      "content": "Scroll/Content"}], "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]}]})");
  ASSERT_NE(list, nullptr);
  auto* dotted = list->GetComponent<UI::ItemListWithDottedLine>();
  std::vector<UI::ReceiveRewardsResultListItem*> rows;
  for (int i = 0; i < 3; ++i) {
    GameObject* row = GameObject::Create("Row" + std::to_string(i));
    // Scale 2 and position 5 are deliberately off the defaults: AddItem has to bring them back to
    // 1 and 0 when it moves the row under the scroller's content.
    row->transform().localScale = {2, 2, 2};
    row->transform().localPosition = {5, 5, 0};
    auto* item = row->AddComponent<UI::ReceiveRewardsResultListItem>();
    item->_line = GameObject::Create("Line", row);
    rows.push_back(item);
  }
  dotted->AddItem(rows[0]);
  // Adding the same row again must not create a second entry.
  dotted->AddItem(rows[0]);
  EXPECT_EQ(dotted->_items.size(), 1u);
  EXPECT_FALSE(rows[0]->_line->activeSelf()) << "a single row is the last";
  dotted->AddItem(rows[1]);
  dotted->AddItem(rows[2]);
  ASSERT_EQ(dotted->_items.size(), 3u);
  // The first child of the list is the scroller, and its first child is the content object that
  // receives the rows.
  GameObject* content = list->GetChild(0)->GetChild(0);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->gameObject()->parent(), content);
    EXPECT_EQ(rows[i]->gameObject()->transform().localScale, (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(rows[i]->gameObject()->transform().localPosition, (Engine::Vector3{0, 0, 0}));
    // Row 0 hid its line while it was alone, so this also shows that a line comes back once
    // another row follows.
    EXPECT_EQ(rows[i]->_line->activeSelf(), i != 2);
  }
}

TEST_F(IconWidgetsTest, TheGenderSymbolFollowsTheGivenOrTheSavedGender) {
  const char* layout = R"({"name": "Gender", "components": [{"type": "Image"}, {"type": "GenderIcon",
      "_iconImage": "", "_maleSprite": "icon_male", "_femaleSprite": "icon_female"}]})";
  struct Case {
    int given;
    const char* shown;
  };
  // The saved gender is 2, so the case that passes 1 proves that a given value wins over the saved
  // one.
  AppliSaveData::set_gender(2);
  // Here -1 means that Initialize is not called and the saved gender decides. The value 7 matches
  // neither symbol and leaves the sprite at "start".
  const Case cases[] = {{-1, "icon_female"}, {1, "icon_male"}, {2, "icon_female"}, {7, "start"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    GameObject* object = FromLayout(layout);
    ASSERT_NE(object, nullptr);
    auto* icon = object->GetComponent<GenderIcon>();
    ASSERT_TRUE(icon->_iconImage);
    icon->_iconImage->sprite = "start";
    // Initialize comes before the first step, because the icon may settle on the saved gender when
    // it starts.
    if (c.given != -1) icon->Initialize(c.given);
    harness.Step(1);
    EXPECT_EQ(icon->_iconImage->sprite, c.shown);
  }
}

TEST_F(IconWidgetsTest, ARewardShowsItsFrameCountAndAttributeByType) {
  struct Case {
    const char* what;
    int type;
    int masterId;
    int count;
    bool frame;
    bool attribute;
    const char* countText;  // null: hidden
  };
  // The card is the only row without the frame and with an attribute. A count of 1 is still
  // written as "x1", while the two rows with count 0 hide the text.
  const Case cases[] = {
      {"a card", 2, 1001, 0, false, true, nullptr},
      {"an item", 4, 301, 5, true, false, "x5"},
      {"an emblem", 14, 77, 1, true, false, "x1"},
      {"a story", 10, 55, 0, true, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Icon* icon = MakeIcon();
    ASSERT_NE(icon, nullptr);
    icon->Create(c.type, c.masterId, c.count);
    // Checked before any step, since the picture is requested by Create but would arrive in a
    // later frame.
    EXPECT_FALSE(Shown(icon, "Im")) << "hidden until its picture has loaded";
    EXPECT_EQ(Shown(icon, "Frame"), c.frame);
    EXPECT_EQ(Shown(icon, "Attr"), c.attribute);
    if (c.attribute) {
      EXPECT_EQ(icon->gameObject()->Find("Attr")->GetComponent<Image>()->sprite, "attr_mint");
    }
    EXPECT_EQ(Shown(icon, "Count"), c.countText != nullptr);
    if (c.countText) {
      EXPECT_EQ(TextOf(icon, "Count"), c.countText);
    }
    EXPECT_FALSE(Shown(icon, "Level"));
    // No asset catalog here: the load fails and the picture stays hidden.
    harness.Step(3);
    EXPECT_FALSE(Shown(icon, "Im"));
  }
}

TEST_F(IconWidgetsTest, AShopEntryShowsItsSetOrItsOnlyRewardAndOtherwiseNothingChanges) {
  Logic::ShopItem two;
  two.type = ::EnumList::ShopItemType::Normal;
  // Each reward is given as type, master id and count. With two rewards and no set picture there
  // is no single one to show, so the icon keeps what it had.
  two.rewardList = {{4, 301, 2}, {4, 302, 3}};
  Icon* icon = MakeIcon();
  icon->Create(two);
  EXPECT_TRUE(Shown(icon, "Im"));
  EXPECT_EQ(TextOf(icon, "Count"), "old");

  Logic::ShopItem one = two;
  // Only the reward with count 2 remains, and the same icon now shows it.
  one.rewardList.resize(1);
  icon->Create(one);
  EXPECT_EQ(TextOf(icon, "Count"), "x2");

  Logic::ShopItem set;
  set.type = ::EnumList::ShopItemType::Event;
  set.imageName = "set_01";
  // This entry also has exactly one reward, yet the count stays hidden: the set's own picture
  // takes precedence over showing that reward.
  set.rewardList = one.rewardList;
  Icon* setIcon = MakeIcon();
  // The frame is switched off first, so finding it shown proves that Create turned it on.
  setIcon->gameObject()->Find("Frame")->SetActive(false);
  setIcon->Create(set);
  EXPECT_TRUE(Shown(setIcon, "Frame"));
  EXPECT_FALSE(Shown(setIcon, "Count"));
  EXPECT_FALSE(Shown(setIcon, "Level"));
}

TEST_F(IconWidgetsTest, AnOwnedCardShowsLimitBreaksLevelNewMarkAndAttribute) {
  struct Case {
    int exceed;
    bool isNew;
    bool showLevel;
  };
  // The first case has every optional part off and the second has them all on, so each flag is
  // seen both ways.
  for (const Case& c : {Case{0, false, false}, Case{2, true, true}}) {
    SCOPED_TRACE(c.exceed);
    Icon* icon = MakeIcon();
    // Switched on beforehand to show that creating a card clears an earlier empty slot.
    icon->gameObject()->Find("Empty")->SetActive(true);
    Player::Card card;
    card.id = 9;
    card.masterId = 1001;
    card.exceed = c.exceed;
    card.experience = 150;
    icon->Create(card, c.isNew, c.showLevel);
    EXPECT_FALSE(Shown(icon, "Empty"));
    // This differs from creating by type and id, which hides the picture at once until the load is
    // done.
    EXPECT_TRUE(Shown(icon, "Im")) << "an owned card keeps the picture it showed";
    EXPECT_EQ(Shown(icon, "Exceed"), c.exceed != 0);
    if (c.exceed != 0) {
      EXPECT_EQ(TextOf(icon, "Exceed"), "+2");
    }
    EXPECT_EQ(Shown(icon, "Level"), c.showLevel);
    if (c.showLevel) {
      // 150 experience passes the 100 needed for level 2; the level is worked out from the master
      // table, not stored on the card.
      EXPECT_EQ(TextOf(icon, "Level"), "Lv.2");
    }
    EXPECT_EQ(Shown(icon, "New"), c.isNew);
    EXPECT_TRUE(Shown(icon, "Attr"));
  }
}

TEST_F(IconWidgetsTest, AnEmptySlotShowsOnlyTheEmptyPicture) {
  Icon* icon = MakeIcon();
  ASSERT_NE(icon, nullptr);
  GameObject* object = icon->gameObject();
  icon->CreateDummy();
  EXPECT_TRUE(icon->_empty->activeSelf());
  // The frame and the picture object are not part of this check; only the details that belong to a
  // filled slot must be gone.
  for (const char* hidden : {"Count", "Level", "New", "Attr", "Exceed"}) {
    EXPECT_FALSE(object->Find(hidden)->activeSelf()) << hidden;
  }
  icon->SetNewIconNativeSize();
  // The size equals the sprite size of 40 by 18 given for the New part in the layout.
  EXPECT_EQ(icon->newIcon->GetComponent<Engine::RectTransform>()->sizeDelta, (Engine::Vector2{40, 18}));
  // The button is created on the first call and handed out again on the next, so callers can ask
  // for it repeatedly. Its image is the icon's picture.
  UI::ButtonBase* button = icon->Clickable();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(icon->Clickable(), button) << "added once";
  EXPECT_EQ(button->image(), icon->IconIm.get());
}

}  // namespace
}  // namespace Velmo::App
