// The layout types of every page folder (their page roots, popups and
// widgets), which the app's start-up registers before the built-in popups
// are loaded: the composition root is the one place that knows them all.
// The features of several page folders register them all in one call here.
#pragma once

#include "pages/album/top/album_top_page_types.h"
#include "pages/campaign/lottery_result_anim/lottery_result_anim_page_types.h"
#include "pages/campaign/top/campaign_top_page_types.h"
#include "pages/cards/carddetail/card_detail_page_types.h"
#include "pages/cards/cardlist/card_list_page_types.h"
#include "pages/cards/cardtop/card_top_page_types.h"
#include "pages/cards/deck/deck_page_types.h"
#include "pages/cards/potential/potential_page_types.h"
#include "pages/event/challenge_board/event_challenge_board_page_types.h"
#include "pages/event/guild/event_guild_page_types.h"
#include "pages/event/guild_top/event_tvr_guild_top_scene.h"
#include "pages/event/lottery/lottery_page_types.h"
#include "pages/event/ranking/event_ranking_page_types.h"
#include "pages/event/rehearsal/event_prd_rehearsal_scene.h"
#include "pages/event/rehearsal_detail/event_prd_rehearsal_detail_scene.h"
#include "pages/event/rehearsal_result/event_prd_rehearsal_result_scene.h"
#include "pages/event/story/event_story_page_types.h"
#include "pages/event/top/event_top_page_types.h"
#include "pages/gacha/gacha_animation/gacha_animation_page_types.h"
#include "pages/gacha/gacha_result/gacha_result_page_types.h"
#include "pages/gacha/gacha_top/gacha_top_page_types.h"
#include "pages/home/mypage/home_page_types.h"
#include "pages/home/popups/home_popup_types.h"
#include "pages/home/summary_info/summary_page_types.h"
#include "pages/home/widgets/home_widget_types.h"
#include "pages/lesson/lesson/lesson_page_types.h"
#include "pages/lesson/lesson_detail/lesson_detail_page_types.h"
#include "pages/lesson/lesson_list/lesson_list_page_types.h"
#include "pages/lesson/lesson_result/lesson_result_page_types.h"
#include "pages/loginbonus/loginbonus/login_bonus_page_types.h"
#include "pages/memory/memory_member_list/memory_page_types.h"
#include "pages/menu/menu/menu_page_types.h"
#include "pages/mission/beginner/mission_beginner_page_types.h"
#include "pages/mission/list/mission_list_page_types.h"
#include "pages/prize/prize_page_types.h"
#include "pages/shop/shop/shop_page_types.h"
#include "pages/shop/ticket_exchange/ticket_exchange_page_types.h"
#include "pages/shop/ticket_exchange_detail/ticket_exchange_detail_page_types.h"
#include "pages/story/movie/story_movie_page_types.h"
#include "pages/story/story/story_page_types.h"
#include "pages/story/streaming_movie/streaming_movie_page_types.h"
#include "pages/title/offline/offline_album_popups.h"
#include "pages/title/offline_album/offline_album_page_types.h"
#include "pages/title/refund/refund_layout_types.h"
#include "pages/title/top/top_page_types.h"
#include "pages/title/transfer/transfer_layout_types.h"
#include "pages/title/user_register/user_register_page_types.h"
#include "pages/tutorial/tutorial_chara_selection/tutorial_page_types.h"
#include "pages/work/detail/work_detail_page_types.h"
#include "pages/work/encore_info/work_encore_page_types.h"
#include "pages/work/game/work_game_page_types.h"
#include "pages/work/list/work_list_page_types.h"
#include "pages/work/result/work_result_page_types.h"

namespace Velmo::App {

// The title's pages: the title page with its refund flow, the registration,
// the account transfer's popups and the offline album.
void RegisterTitlePageTypes();
// The gacha top, draw animation and result pages and their popups.
void RegisterGachaPageTypes();
// The item shop page and the two exchange pages, with their popups.
void RegisterShopPageTypes();
// The movie page and the streaming video page.
void RegisterStoryMoviePageTypes();
// Every page folder's layout types, in the order the start-up registers
// them.
void RegisterPageTypes();

}  // namespace Velmo::App
