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
// pages/gacha: the gacha, draw animation and result pages and their popups.
void RegisterGachaPageTypes();
void RegisterMemoryPageTypes();

// pages/story/movie: the movie page and the streaming video page.
void RegisterStoryMoviePageTypes();
// pages/lesson/list: the lesson list page, its cells and the locked chapter popup.
void RegisterLessonListPageTypes();
// pages/lesson/detail: the lesson detail page and its mission popup.
void RegisterLessonDetailPageTypes();
// pages/lesson/result: the lesson result page, its parts and rows.
void RegisterLessonResultPageTypes();
// pages/work/list: the work list page and its cells.
void RegisterWorkListPageTypes();
// pages/work/detail: the work detail page, its gauge and boost buttons.
void RegisterWorkDetailPageTypes();
// pages/work/encore: the encore info page, the encore widgets and the work
// reward popups.
void RegisterWorkEncorePageTypes();
// pages/work/result: the work result page and its step views.
void RegisterWorkResultPageTypes();
// pages/lesson/game: the lesson page, its stage objects, play widgets and
// popups, with the synchro talk panel and popup.
void RegisterLessonGamePageTypes();
// pages/story/page: the story page and its story screen.
void RegisterStoryPageTypes();
// pages/work/game: the work game page and its views.
void RegisterWorkGamePageTypes();
// pages/cards/potential: the potential board page and its popups.
void RegisterCardPotentialPageTypes();

// pages/shop: the item shop page and its popups.
void RegisterShopPageTypes();
// pages/menu: the menu page.
void RegisterMenuPageTypes();
// pages/tutorial: the tutorial's character choice page.
void RegisterTutorialPageTypes();

}  // namespace Velmo::App
