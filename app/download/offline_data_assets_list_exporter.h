// OfflineDataAssetsListExporter: the bundles the offline album needs for
// what the saved offline copy of the player's record unlocks: story
// scripts (with the extras the built-in list "offline/story_asset" names
// for them), reward movies with their thumbnails, voices, card pictures
// and member pictures. It swaps the saved copies into the player store for
// the call, reads master tables, and puts the store's own records back
// before it returns; nothing is written.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmo::App {

class OfflineDataAssetsListExporter {
 public:
  static constexpr const char* kStoryExtrasResource = "offline/story_asset";

  // Every name once, in the order of first appearance.
  std::vector<std::string> UserAssetList();

  void ExportStoryAssetList(std::vector<std::string>& storyAssetList);
  void ExportRewardMovieAssetList(std::vector<std::string>& rewardMovies);
  void ExportVoiceAssetList(std::vector<std::string>& rewardVoice);
  void ExportCardAssetList(std::vector<std::string>& rewardCard);
  void ExportMemoryMemberControllerList(std::vector<std::string>& profileChara);

  // Lines "kind/file,bundle[,...]"; a line with fewer than two fields is
  // skipped, fields after the second are ignored.
  static std::vector<std::pair<std::string, std::string>> ReadStoryExtras(std::string_view text);
};

}  // namespace Velmo::App
