/*
 * Loads the popup layouts that come in asset bundles and stores them as templates for later
 * creation. A fixed table ties each popup's name to its bundle group and class; the bundle paths
 * derived from it form the request, and the same paths match the delivered layouts back to their
 * rows. The loader has to be installed before Initialize is called. Initialize reports through
 * state rather than a return value: the factory becomes ready when a load completes, or keeps a
 * failure flag and an error text.
 */
#include "ui/popup_factory.h"

#include <algorithm>
#include <cctype>

#include "engine/core/console.h"

namespace Velmo::UI {

// The path is built from the group as written and the name in lower case: group "card" with
// "CardDetailPopup" gives "initial/popup/card/carddetailpopup". Groups must therefore be entered
// in the table exactly as the bundle path spells them.
std::string PopupFactory::Entry::bundleName() const {
  std::string lower(name);
  // The character is taken as unsigned because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::string("initial/popup/") + group + "/" + lower;
}

const std::vector<PopupFactory::Entry>& PopupFactory::Entries() {
  // Built on the first call and then kept, so references to it stay valid. Each row holds group,
  // popup name and class name. The name and class can differ: LessonDeckEditPopup and
  // WorkDeckEditPopup have separate layouts but share the class DeckEditPopup. Creation goes by
  // the name, so that must be unique, while a class may repeat.
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> e{
        {"album", "AlbumChapterStoryListPopup", "AlbumChapterStoryListPopup"},
        {"album", "AlbumLoadingAnimationPopup", "AlbumLoadingAnimationPopup"},
        {"campaign_challengeboard", "CampaignChallengeBoardPopup", "CampaignChallengeBoardPopup"},
        {"campaign_freebie", "CampaignFreebieCharaSelectionConfirmPopup", "CampaignFreebieCharaSelectionConfirmPopup"},
        {"campaign_freebie", "CampaignFreebieCharaSelectionPopup", "CampaignFreebieCharaSelectionPopup"},
        {"campaign_voting", "EventVotingAnsserAfterCheckPopup", "EventVotingAnsserAfterCheckPopup"},
        {"campaign_voting", "EventVotingAnsserCheckPopup", "EventVotingAnsserCheckPopup"},
        {"campaign_voting", "EventVotingAnsserCompletePopup", "EventVotingAnsserCompletePopup"},
        {"campaign_voting", "EventVotingAnsserResultCheckPopup", "EventVotingAnsserResultCheckPopup"},
        {"campaign_voting", "EventVotingIconPopup", "EventVotingSelectIconPopup"},
        {"campaign_voting", "EventVotingTextPopup", "EventVotingSelectTextPopup"},
        {"campaign_voting", "VotingGoodsWinningPopup", "VotingGoodsWinningPopup"},
        {"campaign_voting", "VotingResultConfirmPopup", "VotingResultConfirmPopup"},
        {"card", "CardDetailPopup", "CardDetailPopup"},
        {"card", "CardEnhancePopup", "CardEnhancePopup"},
        {"card", "CardExceedPopup", "CardExceedPopup"},
        {"card", "CardSellCompletedPopup", "CardSellCompletedPopup"},
        {"card", "CardSellConfirmPopup", "CardSellConfirmPopup"},
        {"card", "CardSellPopup", "CardSellPopup"},
        {"card", "CardSortPopup", "CardSortPopup"},
        {"challenge", "ReceiveRewardsResultPopup", "ReceiveRewardsResultPopup"},
        {"change_costume", "ChangeCostumePopup", "ChangeCostumePopup"},
        {"change_costume", "CurrentCostumePopup", "ChangeCostumePopup"},
        {"common", "CharaStoryUnlockPopup", "CharaStoryUnlockPopup"},
        {"common", "InputPopup", "InputPopup"},
        {"common", "PointRecoveryPopup", "PointRecoveryPopup"},
        {"common", "PointRecoveryUseItemPopup", "PointRecoveryUseItemPopup"},
        {"common", "TipsPopup", "TipsPopup"},
        {"common", "UserGradeUpPopup", "UserGradeUpPopup"},
        {"common", "UserLevelUpPopup", "UserLevelUpPopup"},
        {"deck", "DeckRecommendPopup", "DeckRecommendPopup"},
        {"deck", "DeckSkillPopup", "DeckSkillPopup"},
        {"deck", "LessonDeckEditPopup", "DeckEditPopup"},
        {"deck", "WorkDeckEditPopup", "DeckEditPopup"},
        {"event/common", "EventTermsPopup", "NotationPopup"},
        {"event/mcp", "EventMcpChallengeBoardPopup", "EventMcpChallengeBoardPopup"},
        {"event/prd", "EventPrdCharaSelectionConfirmPopup", "EventPrdCharaSelectionConfirmPopup"},
        {"event/prd", "EventPrdCharaSelectionPopup", "EventPrdCharaSelectionPopup"},
        {"event/prd", "EventPrdPointResultPopup", "EventPvrPointResultPopup"},
        {"event/prd", "EventPrdRouletteCounterPopup", "EventPrdRouletteCounterPopup"},
        {"event/prd", "EventPrdRoulettePopup", "EventPrdRoulettePopup"},
        {"event/pvr", "EventPvrEncorePopup", "EventPvrEncorePopup"},
        {"event/pvr", "EventPvrGetTicketPopup", "EventPvrGetTicketPopup"},
        {"event/pvr", "EventPvrPointResultPopup", "EventPvrPointResultPopup"},
        {"event/pvr", "EventPvrRankingFilterPopup", "EventPvrRankingFilterPopup"},
        {"event/pvr", "EventPvrRankingRewardPopup", "EventPvrRankingRewardPopup"},
        {"event/pvr", "EventPvrSpecialBonusPopup", "EventPvrSpecialBonusPopup"},
        {"event/pvr", "EventPvrStoryTicketUnlockPopup", "EventPvrStoryTicketUnlockPopup"},
        {"event/pvr", "EventPvrTicketResultPopup", "EventPvrTicketResultPopup"},
        {"event/pvr", "EventPvrWorkListPopup", "EventPvrWorkListPopup"},
        {"event/ssp", "EventSspRankingPopup", "EventSspRankingPopup"},
        {"event/tvr", "EventTvrBenefitResultPopup", "EventPvrPointResultPopup"},
        {"event/tvr", "EventTvrBuildGuildAlertPopup", "MessagePopup"},
        {"event/tvr", "EventTvrBuildGuildCautionPopup", "EmptyPopup"},
        {"event/tvr", "EventTvrBuildGuildClosingNotificationPopup", "EmptyPopup"},
        {"event/tvr", "EventTvrBuildGuildConfirmPopup", "EventTvrBuildGuildConfirmPopup"},
        {"event/tvr", "EventTvrGuildBoardMessageSelectionPopup", "EventTvrGuildBoardMessageSelectionPopup"},
        {"event/tvr", "EventTvrGuildDismissPopup", "MessagePopup"},
        {"event/tvr", "EventTvrGuildLeaveConfirmPopup", "MessagePopup"},
        {"event/tvr", "EventTvrGuildLeavePopup", "MessagePopup"},
        {"event/tvr", "EventTvrGuildPolicyPopup", "EventTvrGuildPolicyPopup"},
        {"event/tvr", "EventTvrGuildRemoveConfirmPopup", "MessagePopup"},
        {"event/tvr", "EventTvrGuildRemovePopup", "MessagePopup"},
        {"event/tvr", "EventTvrLeaderBenefitResultPopup", "EventPvrPointResultPopup"},
        {"friend", "FriendCoinReceivePopup", "FriendCoinReceivePopup"},
        {"friend", "FriendSendGiftConfirmPopup", "FriendSendGiftConfirmPopup"},
        {"friend", "FriendSendGiftResultPopup", "FriendSendGiftResultPopup"},
        {"friend", "FriendVariousConfirmPopup", "FriendVariousConfirmPopup"},
        {"friend", "FriendVariousConfirmWithEmblemPopup", "FriendVariousConfirmPopup"},
        {"gacha", "GachaDetailPopup", "GachaDetailPopup"},
        {"gacha", "GachaDrawPopup", "GachaDrawPopup"},
        {"gacha", "GachaFriendResultPopup", "GachaFriendResultPopup"},
        {"gacha", "GachaMultipleResultPopup", "GachaMultipleResultPopup"},
        {"gacha", "GachaSingleResultPopup", "GachaSingleResultPopup"},
        {"gacha", "GachaTicketPopup", "GachaTicketPopup"},
        {"lesson", "LessonDropItemPopup", "LessonDropItemPopup"},
        {"lesson", "LessonLockedChapterPopup", "LessonLockedChapterPopup"},
        {"lesson", "LessonMissionDetailPopup", "LessonMissionDetailPopup"},
        {"lesson", "LessonPausePopup", "LessonPausePopup"},
        {"lesson", "LessonSynchroTalkPopup", "LessonSynchroTalkPopup"},
        {"menu", "CreditNotationPopup", "CreditNotationPopup"},
        {"mypage", "MypageAppealPopup", "MyPageAppealPopup"},
        {"mypage", "MypageBirthdayPopup", "MypageBirthdayPopup"},
        {"mypage", "MypagePromotionPopup", "MypagePromotionPopup"},
        {"potential", "PotentialOpenPiecePopup", "PotentialOpenPiecePopup"},
        {"potential", "PotentialPlayRewardPopup", "PotentialPlayRewardPopup"},
        {"potential", "PotentialRewardPopup", "PotentialRewardPopup"},
        {"potential", "PotentialUseCurrencyPopup", "PotentialUseCurrencyPopup"},
        {"presentbox", "PresentBoxPopup", "PresentBoxPopup"},
        {"presentbox", "PresentHistoryPopup", "PresentHistoryPopup"},
        {"profile", "UserFullNameEditPopup", "UserFullNameEditPopup"},
        {"profile", "UserIntroductionEditPopup", "UserIntroductionEditPopup"},
        {"profile", "UserNickNameEditPopup", "UserNickNameEditPopup"},
        {"setting", "SettingApplyConfirmPopup", "SettingApplyConfirmPopup"},
        {"shop", "ShopCurrencyHistoryPopup", "ShopCurrencyHistoryPopup"},
        {"shop", "ShopItemDetailPopup", "ShopItemDetailPopup"},
        {"shop", "ShopMedalExchangeConfirmPopup", "ShopMedalExchangeConfirmPopup"},
        {"shop", "ShopMedalExchangeResultPopup", "ShopMedalExchangeResultPopup"},
        {"shop", "ShopPurchaseCompletedPopup", "ShopPurchaseCompletedPopup"},
        {"shop", "ShopPurchasePopup", "ShopPurchasePopup"},
        {"snscampaign", "TwitterReTweetPopup", "TwitterRetweetPopup"},
        {"snscampaign", "TwitterReTweetTestPopup", "TwitterReTweetTestPopup"},
        {"transfer", "TransferDisconnectCodePopup", "TransferDisconnectCodePopup"},
        {"transfer", "TransferDisconnectSocialPopup", "TransferDisconnectSocialPopup"},
        {"transfer", "TransferRegisterCautionPopup", "TransferRegisterCautionPopup"},
        {"transfer", "TransferRegisterCodeFinishedPopup", "TransferRegisterCodeFinishedPopup"},
        {"transfer", "TransferRegisterCodePopup", "TransferRegisterCodePopup"},
        {"transfer", "TransferRegisterPopup", "TransferRegisterPopup"},
        {"transfer", "TransferRegisterUserDataPopup", "TransferRegisterUserDataPopup"},
        {"work", "WorkEncorePickupRewardPopup", "WorkEncorePickupRewardPopup"},
        {"work", "WorkRewardListPopup", "WorkRewardListPopup"},
    };
    // Orders by the full bundle path, group first, so a new row may be added anywhere in the
    // table. The paths are rebuilt for every comparison, which is acceptable because the sort runs
    // once.
    std::stable_sort(e.begin(), e.end(),
                     [](const Entry& a, const Entry& b) { return a.bundleName() < b.bundleName(); });
    return e;
  }();
  return entries;
}

const std::vector<std::string>& PopupFactory::ASSET_BUNDLE_NAMES() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    // Keeps the order of Entries, so a name and its entry share the same index.
    for (const Entry& e : Entries()) out.push_back(e.bundleName());
    return out;
  }();
  return names;
}

// One slot shared by all factories, returned by reference so that a loader can be assigned to it.
// It is empty until then. Being a local static, it exists as soon as anyone asks, whatever the
// start-up order of other globals.
std::shared_ptr<BundleLayoutLoader>& PopupFactory::Loader() {
  static std::shared_ptr<BundleLayoutLoader> loader;
  return loader;
}

void PopupFactory::Initialize() {
  // Numbers this load so that a late failure can be told from a current one. After two calls the
  // count is 2, and an error from load 1 is ignored while load 2 may still succeed.
  const int load = ++_load;
  // Only the failure is reset. A factory that is already ready stays ready during a repeated load,
  // and its templates remain in place.
  _failed = false;
  // The copy holds the loader alive through the call below, even if the shared slot is reassigned
  // meanwhile.
  std::shared_ptr<BundleLayoutLoader> loader = Loader();
  // Without a loader neither callback would ever run, so the failure is recorded here, for anyone
  // waiting on the factory to see.
  if (!loader) {
    _failed = true;
    _lastError = "no loader for the popup bundles";
    Engine::Console::Error("popup factory: " + _lastError);
    return;
  }
  // The callbacks carry a bare this pointer and may run after the factory is gone. They check this
  // flag first: expired or false means that no member may be touched.
  std::weak_ptr<bool> alive = _alive;
  loader->LoadLayouts(
      ASSET_BUNDLE_NAMES(),
      // Any load that completes brings the whole set, so an older one still
      // makes the factory ready.
      [this, alive](const BundleLayoutLoader::Layouts& layouts) {
        if (auto a = alive.lock(); a && *a) OnLoaded(layouts);
      },
      // Reported, not shown: the popup manager's wait tells the player.
      [this, alive, load](const std::string& error) {
        auto a = alive.lock();
        // The life check must stay first, since the tests after it read members. An error is also
        // dropped when a newer load has begun or when some load has already made the factory
        // ready, as the stored templates still serve.
        if (!a || !*a || load != _load || _isReady) return;
        _failed = true;
        _lastError = error;
      });
}

// Takes in one complete delivery. It can run more than once, when several loads finish, and each
// run goes through the same steps and ends in the ready state.
void PopupFactory::OnLoaded(const BundleLayoutLoader::Layouts& layouts) {
  const auto& entries = Entries();
  // A popup whose class is not built yet comes as a least layout without
  // it: one line names them all.
  std::string without;
  for (const auto& [bundle, layout] : layouts) {
    for (const Entry& e : entries) {
      // Layouts are matched by path and not by position, so the loader may deliver them in any
      // order.
      if (e.bundleName() != bundle) continue;
      // The template is stored under the popup's name, which is what creation asks for, not under
      // the bundle path. When Store returns false the path joins the warning list, with a comma
      // only from the second on: "a", then "a, b". The loop goes on, so one such popup doesn't
      // hold back the others.
      if (!_templates.Store(e.name, layout, e.className)) without += (without.empty() ? "" : ", ") + bundle;
      // A path occurs once in the table, so the first match ends the search.
      break;
    }
    // Done for every delivered bundle, including one that matched no entry. The slot is read again
    // and tested because it may have been emptied since the load began.
    if (const auto& loader = Loader()) loader->KeepLoaded(bundle);
  }
  if (!without.empty()) Engine::Console::Warning("popup bundles without their popup's class: " + without);
  _lastError.clear();
  _failed = false;
  // Set last, once all layouts have been handled, so a ready factory has its templates in place.
  // Popups without their class only cause the warning and don't prevent this. An earlier failure
  // is cleared as well.
  _isReady = true;
}

}  // namespace Velmo::UI
