/*
 * Fills two read-only popups by copying template objects from their layouts. The detail popup
 * lists a gacha's odds and pickup cards on two tabs, and the ticket popup lists the unexpired
 * tickets of one kind with their remaining time. Both are opened through OpenReadOnly, which
 * creates the popup with an id, gives it a callback that closes it and pushes it on the popup
 * stack. The rows come from the shared gacha rules; the code here only formats and places them.
 */
#include "pages/gacha/gacha_top/gacha_detail_popup.h"

#include "app/shell/date_time_util.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/gacha/shared/gacha_page_rules.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Gacha {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

constexpr int kPickupTab = 0;
constexpr int kOddsTab = 1;

// Gives null if the template, the container or the wanted component is missing, so callers check
// the result and leave out that row. The copy is switched on explicitly because the templates
// themselves are kept hidden.
template <class T>
T* CopyUnder(const Engine::Handle<T>& prototype, const Engine::Handle<Engine::GameObject>& parent) {
  T* from = prototype.get();
  Engine::GameObject* container = parent.get();
  if (!from || !container) return nullptr;
  Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*from->gameObject(), container);
  if (!copy) return nullptr;
  copy->SetActive(true);
  return copy->GetComponent<T>();
}

template <class T>
void OpenReadOnly(const char* name, std::int32_t id) {
  UI::PopupManager& popups = UI::PopupManager::instance();
  // Until the popup manager is ready the request is dropped, not queued.
  if (!popups.IsReady()) return;
  T* popup = popups.factory().Create<T>(name, popups.gameObject(), id);
  if (!popup) return;
  // Set before the push, so the popup can already be closed when it appears.
  popup->SetCallback([] { UI::PopupManager::instance().Pop(); });
  popups.Push(popup);
}

}  // namespace

void GachaDetailPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GachaDetailPopup>("GachaDetailPopup")
      .Field("_pickupTabButton", &GachaDetailPopup::_pickupTabButton)
      .Field("_oddsTabButton", &GachaDetailPopup::_oddsTabButton)
      .Field("_pickupContainer", &GachaDetailPopup::_pickupContainer)
      .Field("_oddsContainer", &GachaDetailPopup::_oddsContainer)
      .Field("_pickupContent", &GachaDetailPopup::_pickupContent)
      .Field("_pickupCardTemplate", &GachaDetailPopup::_pickupCardTemplate)
      .Field("_oddsContent", &GachaDetailPopup::_oddsContent)
      .Field("_oddsLineTemplate", &GachaDetailPopup::_oddsLineTemplate)
      .Field("_oddsCautionTemplate", &GachaDetailPopup::_oddsCautionTemplate)
      .Field("_maxColumn", &GachaDetailPopup::_maxColumn);
}

// The handle is kept for OddsTexts. Without a template or a container the line is neither shown
// nor recorded.
void GachaDetailPopup::AddOddsLine(const std::string& text) {
  if (Engine::Text* line = CopyUnder(_oddsLineTemplate, _oddsContent)) {
    line->text = text;
    _oddsLines.emplace_back(line);
  }
}

// Builds the odds list first, then the pickup cards, then the tabs. Each bundle adds a heading,
// one line per rarity, a second heading and one line per card, so a bundle with two rarities and
// five cards gives 1 + 2 + 1 + 5 = 9 lines. The closing notice follows the last bundle and is also
// the last entry of OddsTexts.
void GachaDetailPopup::Initialize(std::int32_t gachaId) {
  if (Engine::Text* line = _oddsLineTemplate.get()) line->gameObject()->SetActive(false);
  if (GachaResultCard* card = _pickupCardTemplate.get()) card->gameObject()->SetActive(false);
  using F = MessageMasterAccessor;
  for (const BundleOdds& odds : OddsOfGacha(gachaId)) {
    const std::string title = F::GetMessage(odds.bundle.name);
    AddOddsLine(F::GetFormatMessage(MessageDefine::gacha_form_offer_rate, {title}));
    for (const OddsRarityLine& rarity : odds.rarities)
      AddOddsLine(F::GetFormatMessage(MessageDefine::form_star, {rarity.rarity}) + " " +
                  F::GetFormatMessage(MessageDefine::form_percentage, {rarity.rate}));
    AddOddsLine(F::GetFormatMessage(MessageDefine::gacha_offer_list_01, {title}));
    for (const OddsCardLine& card : odds.cards) {
      const ::DTO::DTOCard row = Game::MasterDataAccessor::card().Find(card.reward.masterId);
      AddOddsLine(F::GetFormatMessage(MessageDefine::form_star, {card.reward.rarity}) + " " +
                  F::GetAttributeName(row.attribute) + " " + CardName(card.reward.masterId) + " " +
                  F::GetFormatMessage(MessageDefine::form_percentage, {card.shown}));
    }
  }
  // The closing notice of the odds list.
  if (Engine::Text* caution = CopyUnder(_oddsCautionTemplate, _oddsContent)) _oddsLines.emplace_back(caution);
  if (Engine::Text* caution = _oddsCautionTemplate.get()) caution->gameObject()->SetActive(false);

  // Kept as a member because a tap on a card later looks up its position in this list.
  _pickupCardIdList = PickupCardIds(gachaId);
  const Engine::Handle<GachaDetailPopup> self(this);
  // All rows are copied into the same container, so the split by `_maxColumn` affects only the
  // order in which cards are created.
  for (const auto& row : PickupRows(_pickupCardIdList, _maxColumn)) {
    for (const std::int32_t id : row) {
      GachaResultCard* card = CopyUnder(_pickupCardTemplate, _pickupContent);
      if (!card) continue;
      card->Initialize(id, false, true);
      // The preview pages through every pickup card, from this one.
      if (UI::ButtonBase* button = card->_button.get()) {
        // Runs after the card's own Initialize, so whatever listener that may have added is
        // removed and a tap opens only the preview below.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, id] {
          if (GachaDetailPopup* popup = self.get()) popup->OnClickedPickupCardItem(id);
        });
      }
    }
  }
  // The helper borrows `self` by reference, which is fine because it is used only within this
  // method; the listener it adds outlives the call and therefore holds its own copy.
  const auto tab = [&self](const Engine::Handle<UI::ButtonBase>& handle, int index) {
    if (UI::ButtonBase* button = handle.get())
      button->onClick.AddListener([self, index] {
        if (GachaDetailPopup* popup = self.get()) popup->OnClickedTabButton(index);
      });
  };
  tab(_pickupTabButton, kPickupTab);
  tab(_oddsTabButton, kOddsTab);
  // Brings both containers into a matching state at the start, with the pickup cards in front.
  OnClickedTabButton(kPickupTab);
}

// Index 0 shows the pickup cards and hides the odds, index 1 does the reverse, and any other index
// hides both.
void GachaDetailPopup::OnClickedTabButton(int index) {
  if (Engine::GameObject* pickup = _pickupContainer.get()) pickup->SetActive(index == kPickupTab);
  if (Engine::GameObject* odds = _oddsContainer.get()) odds->SetActive(index == kOddsTab);
}

// Turns the id into a position for the preview: with the list 101, 205, 309 a tap on 205 opens it
// at index 1. An id that is not in the list opens nothing.
void GachaDetailPopup::OnClickedPickupCardItem(std::int32_t cardId) {
  const auto at = std::find(_pickupCardIdList.begin(), _pickupCardIdList.end(), cardId);
  if (at == _pickupCardIdList.end()) return;
  UI::PopupManager::instance().OpenCardDetailPopup(_pickupCardIdList, static_cast<int>(at - _pickupCardIdList.begin()));
}

// Returns the texts in the order the lines were added and leaves out lines whose objects no longer
// exist.
std::vector<std::string> GachaDetailPopup::OddsTexts() const {
  std::vector<std::string> texts;
  for (const auto& line : _oddsLines)
    if (const Engine::Text* text = line.get()) texts.push_back(text->text);
  return texts;
}

void GachaTicketPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GachaTicketPopup>("GachaTicketPopup")
      .Field("_itemContent", &GachaTicketPopup::_itemContent)
      .Field("_itemTemplate", &GachaTicketPopup::_itemTemplate)
      .Field("_errorText", &GachaTicketPopup::_errorText);
}

// Adds one line per ticket, so tickets of the same kind with different expiry times stay apart.
// With no unexpired ticket the notice is shown in place of the lines.
void GachaTicketPopup::Initialize(std::int32_t ticketId) {
  if (Engine::Text* line = _itemTemplate.get()) line->gameObject()->SetActive(false);
  const std::vector<Player::UserTicket> tickets = UnexpiredTickets(ticketId, MasterData::DateTimeUtil::Now());
  if (Engine::GameObject* notice = _errorText.get()) notice->SetActive(tickets.empty());
  const std::string name = MessageMasterAccessor::GetMessage(Game::MasterDataAccessor::ticket().Find(ticketId).name);
  for (const Player::UserTicket& ticket : tickets) {
    if (Engine::Text* line = CopyUnder(_itemTemplate, _itemContent)) {
      line->text = name + " " + App::DateTimeUtil::GetRemainingTimeString(ticket.expireAt);
      // Counts the lines really created, not the tickets found; a missing template or container
      // adds nothing.
      ++_lines;
    }
  }
}

void OpenGachaDetailPopup(std::int32_t gachaId) { OpenReadOnly<GachaDetailPopup>("GachaDetailPopup", gachaId); }

void OpenGachaTicketPopup(std::int32_t ticketId) { OpenReadOnly<GachaTicketPopup>("GachaTicketPopup", ticketId); }

}  // namespace Velmo::Pages::Gacha
