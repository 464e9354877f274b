// The layout types of the page folders (their page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded. Each page folder defines its own function.
#pragma once

namespace Velmo::App {

// pages/title: registration (and the title's other pages and popups).
void RegisterTitlePageTypes();
// pages/loginbonus: the login bonus page and its displays.
void RegisterLoginBonusPageTypes();
// pages/home: the home page.
void RegisterHomePageTypes();
// pages/home/widgets: the home page's widgets.
void RegisterHomeWidgetTypes();
// pages/home/popups: the appeal, birthday and promotion popups.
void RegisterHomePopupTypes();
// pages/summary: the summary information page and its content blocks.
void RegisterSummaryPageTypes();
// pages/cards/list: the card top page and the card list with its cells.
void RegisterCardListPageTypes();
// pages/cards/deck: the deck page.
void RegisterDeckPageTypes();

// pages/cards/detail: the card detail page and the card popups.
void RegisterCardDetailPageTypes();

// pages/story/movie: the movie page and the streaming video page.
void RegisterStoryMoviePageTypes();

// pages/shop: the item shop page and its popups.
void RegisterShopPageTypes();

}  // namespace Velmo::App
