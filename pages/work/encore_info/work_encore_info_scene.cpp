/*
 * Shows the encores of one event as a recycling list, one cell to a row. Create fetches the rows,
 * takes the background from them, filters and sorts them into _dataList and then makes the page
 * the list's data source. From there the list drives: it asks the page for the count, the size and
 * the cells, and each cell is filled from its _dataList entry. The header and footer wait for the
 * end of the in animation, and OnDestroy detaches the page from the list.
 */
#include "pages/work/encore_info/work_encore_info_scene.h"

#include <algorithm>

#include "app/shell/date_time_util.h"
#include "app/shell/path_utils.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/component_registry.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/lookups/work_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "player/logic/work_rules.h"
#include "ui/footer.h"

namespace Velmo::Pages::Work {

using ::DTO::Accessor::MessageMasterAccessor;
using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

namespace {

constexpr const char* kCommonBundle = "initial/textures/page/zemra/ingame_work/universal";

// The sprite `name` of the bundle into `image` once it has arrived; a
// load error leaves the image as the layout has it.
void ShowSprite(const std::string& bundle, const std::string& name, const Engine::Handle<Engine::Image>& image) {
  // With no name, or a bundle the asset manager has no info for, no load is started and the image
  // keeps what it shows.
  if (name.empty() || !DownloadAssetManager::instance().FindDownloadAssetInfo(bundle)) return;
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundle,
      [image, name](const LoadBundleData& data) {
        // The handle is captured by value and resolved only now, since the load may finish after
        // the image is gone; a raw pointer taken before the load could dangle.
        Engine::Image* target = image.get();
        auto loader = data.assetBundleLoader();
        if (!target || !loader) return;
        if (auto sprite = loader->LoadAsset<Engine::SpriteAsset>(name)) target->sprite = sprite->name();
      },
      Networking::DownloadAsset::TextErrorCallback([](const std::string&) {}));
}

}  // namespace

// Takes the rows by value, so it reorders and trims its own vector. Rows whose reward term is over
// go last, and within both groups ids ascend: ids 2, 3 (over) and 5 come out as 2, 5, 3.
std::vector<::DTO::DTOWork> ListedEncores(std::vector<::DTO::DTOWork> encores) {
  std::stable_sort(encores.begin(), encores.end(), [](const ::DTO::DTOWork& a, const ::DTO::DTOWork& b) {
    const bool overA = ::DTO::IsExpiredEncoreRewardTerm(a);
    const bool overB = ::DTO::IsExpiredEncoreRewardTerm(b);
    if (overA != overB) return !overA;
    return a.id < b.id;
  });
  // Drops the rows of type normal; erasing keeps the sorted order of those that remain.
  std::erase_if(encores,
                [](const ::DTO::DTOWork& row) { return ParseEncoreType(row.encoreType) == EncoreType::normal; });
  return encores;
}

// The cell ------------------------------------------------------------------------

void WorkEncoreInfoCellCardComponent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkEncoreInfoCellCardComponent>("WorkEncoreInfoCellCardComponent")
      .Field("_workIconNameComponent", &WorkEncoreInfoCellCardComponent::_workIconNameComponent)
      .Field("_cardImg", &WorkEncoreInfoCellCardComponent::_cardImg)
      .Field("_lvlText", &WorkEncoreInfoCellCardComponent::_lvlText)
      .Field("_rewardInfoBalloon", &WorkEncoreInfoCellCardComponent::_rewardInfoBalloon)
      .Field("_expiredCoverObject", &WorkEncoreInfoCellCardComponent::_expiredCoverObject)
      .Field("_normalDateTimeTxt", &WorkEncoreInfoCellCardComponent::_normalDateTimeTxt)
      .Field("_specialDateTimeTxt", &WorkEncoreInfoCellCardComponent::_specialDateTimeTxt);
}

// Fills the cell from one row. The list may hand back a cell that showed another row, so the cover
// and both date texts get their active state set on every path; a flag set only one way would leak
// from the previous row.
void WorkEncoreInfoCellCardComponent::Initialize(const WorkEncoreInfoCellCardParam& param) {
  const ::DTO::DTOWork& row = param.row;
  _encoreId = row.id;
  if (WorkIconNameComponent* plate = _workIconNameComponent.get()) plate->SetUp(row);
  ShowSprite(kCommonBundle, row.icon, _cardImg);
  if (Engine::Text* level = _lvlText.get())
    level->text = std::to_string(Logic::GetNextWorkLevel(row.id, param.eventId, true));
  if (EncoreRewardInfoBalloonComponent* balloon = _rewardInfoBalloon.get()) balloon->SetUp(param.eventId, row, true);
  const bool inTerm = ::DTO::IsInEncoreRewardTerm(row);
  const bool over = ::DTO::IsExpiredEncoreRewardTerm(row);
  if (Engine::GameObject* cover = _expiredCoverObject.get()) cover->SetActive(over);
  Engine::Text* normal = _normalDateTimeTxt.get();
  Engine::Text* special = _specialDateTimeTxt.get();
  // A row that is over shows the cover and neither date, so the term strings are not built.
  if (over) {
    if (normal) normal->gameObject()->SetActive(false);
    if (special) special->gameObject()->SetActive(false);
    return;
  }
  const std::string start = App::DateTimeUtil::ToTermStringWithoutDateOfWeek(row.encoreStartAt);
  const std::string end = App::DateTimeUtil::ToTermStringWithoutDateOfWeek(row.encoreEndAt);
  // From here inTerm picks exactly one of the two texts: inside the term the special one with the
  // end alone, otherwise the normal one with start and end.
  if (special) {
    special->gameObject()->SetActive(inTerm);
    special->text = MessageMasterAccessor::GetFormatMessage("event_encore_in_term_date_time_text", {end});
  }
  if (normal) {
    normal->gameObject()->SetActive(!inTerm);
    normal->text = MessageMasterAccessor::GetFormatMessage("encore_info_get_term_period", {start, end});
  }
}

// The page ------------------------------------------------------------------------

void WorkEncoreInfoController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkEncoreInfoController>("WorkEncoreInfoController")
      .Field("_bg", &WorkEncoreInfoController::_bg)
      .Field("_scroller", &WorkEncoreInfoController::_scroller)
      .Field("_cellTemplate", &WorkEncoreInfoController::_cellTemplate);
}

// A null param is replaced by a default one, so the code below can read _param->eventId without a
// check.
void WorkEncoreInfoController::Create(std::shared_ptr<WorkEncoreInfoSceneParam> param) {
  _param = param ? std::move(param) : std::make_shared<WorkEncoreInfoSceneParam>();
  std::vector<::DTO::DTOWork> encores = Game::MasterDataAccessor::eventManager().WorkAll(_param->eventId, true);
  // An event without encores keeps the layout's background.
  if (!encores.empty()) {
    // Uses the first row as the lookup returned it, before sorting and filtering, so the
    // background may come from an encore the list leaves out.
    const std::string bg = encores.front().bg;
    ShowSprite(App::PathUtils::GetWorkBackgroundPath(bg), bg, _bg);
  }
  // Cleared first, so that a repeated Create does not append to the earlier rows.
  _dataList.clear();
  // The returned vector lives until the loop ends, so its rows can be moved out. encores itself is
  // moved from here and must not be read afterwards.
  for (::DTO::DTOWork& row : ListedEncores(std::move(encores))) {
    _dataList.push_back(WorkEncoreInfoCellCardParam{std::move(row), _param->eventId});
  }
  // Comes after _dataList is filled, because the reload gets its count and cells from this object.
  if (Engine::RecyclingListView* list = _scroller.get()) {
    list->SetDataSource(this);
    list->ReloadData(0);
    list->JumpToDataIndex(0);
  }
}

void WorkEncoreInfoController::OnInAnimationFinish(const Game::HandlerParam& param) {
  // Ignores animations that lead to another page, whose header and footer are not this page's to
  // set.
  if (param.nextSceneName() != kPageName) return;
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.ChangeType(App::HeaderType::Title);
    header.SetTitle(MessageMasterAccessor::GetMessage("encore_info_scene_title"), std::nullopt, 0);
    header.SetVisible(true, false);
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
}

void WorkEncoreInfoController::OnDestroy() {
  if (Engine::RecyclingListView* list = _scroller.get()) {
    // The list was given a plain pointer to this page, so it must be cleared before the page goes.
    // The comparison leaves a source that someone else has set since then in place.
    if (list->dataSource() == this) list->SetDataSource(nullptr);
  }
}

int WorkEncoreInfoController::GetNumberOfCells(Engine::RecyclingListView&) {
  return static_cast<int>(_dataList.size());
}

// Cells share one size, so the index plays no part.
float WorkEncoreInfoController::GetCellViewSize(Engine::RecyclingListView&, int) { return kCellSize; }

// Gets a cell for the template from the list and binds it to the row at dataIndex. Without a
// template or outside the rows it returns null: with 3 rows, indexes 0 to 2 are served and 3 is
// not.
Engine::ListViewCell* WorkEncoreInfoController::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  const WorkEncoreInfoCellCardComponent* prototype = _cellTemplate.get();
  if (!prototype || dataIndex < 0 || dataIndex >= static_cast<int>(_dataList.size())) return nullptr;
  // The cast gives null if the list returns nothing or a cell of another type, and that null is
  // passed on.
  auto* cell = dynamic_cast<WorkEncoreInfoCellCardComponent*>(list.GetCellView(*prototype));
  if (cell) cell->Initialize(_dataList[static_cast<std::size_t>(dataIndex)]);
  return cell;
}

}  // namespace Velmo::Pages::Work
