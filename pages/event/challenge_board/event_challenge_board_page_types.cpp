/*
 * Registers the five component types of the challenge board under the names that layouts use. The
 * base shared by panel and centre has no entry, because it is abstract and only its two subclasses
 * can be created.
 */
#include "pages/event/challenge_board/event_challenge_board_page_types.h"

#include "pages/event/challenge_board/event_mcp_challenge_board.h"
#include "pages/event/challenge_board/event_mcp_challenge_board_popup.h"
#include "pages/event/challenge_board/event_mcp_challenge_board_scene.h"

namespace Velmo::Pages::EventChallengeBoard {

void RegisterEventChallengeBoardPageTypes() {
  EventMcpChallengeBoardItem::RegisterLayoutType();
  EventMcpChallengeBoardCenterItem::RegisterLayoutType();
  EventMcpChallengeBoard::RegisterLayoutType();
  EventMcpChallengeBoardPopup::RegisterLayoutType();
  EventMcpChallengeBoardScene::RegisterLayoutType();
}

}  // namespace Velmo::Pages::EventChallengeBoard
