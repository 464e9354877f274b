#include "boot/page_types.h"

namespace Velmo::App {

void RegisterTitlePageTypes() {
  RegisterTopPageTypes();
  RegisterUserRegisterPageTypes();
  Title::RegisterTransferLayoutTypes();
  Title::RegisterOfflineAlbumLayoutTypes();
  RegisterOfflineAlbumPageTypes();
}

void RegisterGachaPageTypes() {
  RegisterGachaTopPageTypes();
  RegisterGachaAnimationPageTypes();
  RegisterGachaResultPageTypes();
}

void RegisterShopPageTypes() {
  RegisterShopItemPageTypes();
  RegisterTicketExchangePageTypes();
  RegisterTicketExchangeDetailPageTypes();
}

void RegisterStoryMoviePageTypes() {
  RegisterMoviePageTypes();
  RegisterStreamingMoviePageTypes();
}

void RegisterPageTypes() {
  RegisterTitlePageTypes();
  RegisterLoginBonusPageTypes();
  RegisterHomePageTypes();
  RegisterHomeWidgetTypes();
  RegisterHomePopupTypes();
  RegisterSummaryPageTypes();
  RegisterCardTopPageTypes();
  RegisterCardListPageTypes();
  RegisterDeckPageTypes();
  RegisterCardDetailPageTypes();
  RegisterStoryMoviePageTypes();
  RegisterLessonListPageTypes();
  RegisterLessonDetailPageTypes();
  RegisterLessonResultPageTypes();
  RegisterWorkListPageTypes();
  RegisterWorkDetailPageTypes();
  RegisterWorkEncorePageTypes();
  RegisterWorkResultPageTypes();
  RegisterLessonGamePageTypes();
  RegisterGachaPageTypes();
  RegisterMemoryPageTypes();
  RegisterStoryPageTypes();
  RegisterWorkGamePageTypes();
  RegisterCardPotentialPageTypes();
  RegisterShopPageTypes();
  RegisterMenuPageTypes();
  RegisterTutorialPageTypes();
}

}  // namespace Velmo::App
