// The member page's list of character stories, with a tab per player
// gender (the player's own is on at first; the other one's list shows under
// a cover). A tap on an open story asks to play it; a story not read yet is
// first reported to the server (outside the end of the service), then the
// story page plays it in the tab's gender and comes back to the member page.
#pragma once

#include <cstdint>
#include <vector>

#include "app/navigation/memory_params.h"
#include "app/widgets/tab_toggle_button_base.h"
#include "engine/core/component.h"
#include "engine/ui/recycling_list_view.h"
#include "pages/memory/memory_member/memory_story_rules.h"
#include "pages/memory/shared/story_list_item.h"

namespace Velmo::Pages::Memory {

class MemoryMemberStoryController : public Engine::ComponentBase<MemoryMemberStoryController>,
                                    public Engine::IListViewDataSource {
 public:
  static constexpr float kCellSize = 84;
  static constexpr double kScrollDelaySeconds = 0.001;
  static constexpr float kScrollSeconds = 0.1f;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  std::int32_t CharaId() const { return _charaId; }
  std::int32_t tabGender() const { return _tabIdxGender; }
  const std::vector<App::MemoryListItem>& storyList() const { return _storyList; }
  std::int32_t openIndex() const { return _openIndex; }

  void SetCharaId(std::int32_t charaId, bool resetStory);
  void SetTabIndex(std::int32_t tabIndex) { _tabIdxGender = tabIndex == 2 ? 2 : 1; }
  void ResetStory();
  void OnClickStory(std::int32_t masterId);

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnTab(bool isOn, std::int32_t gender);
  void StoryViewRequest(std::int32_t masterId, std::function<void()> callback);
  void ReadStory(std::int32_t masterId);
  Engine::Routine ScrollToOpenStory(std::int32_t index);

  Engine::Handle<Engine::RecyclingListView> _scroller;
  Engine::Handle<StoryListItem> _cellViewTemplate;
  Engine::Handle<App::TabToggleButtonBase> _maleTab;
  Engine::Handle<App::TabToggleButtonBase> _femaleTab;
  Engine::Handle<Engine::GameObject> _coverLayer;

  std::int32_t _tabIdxGender = 1;
  std::int32_t _charaId = 0;
  std::int32_t _openIndex = 0;
  std::vector<App::MemoryListItem> _storyList;
  Engine::RoutineHandle _scroll;
};

}  // namespace Velmo::Pages::Memory
