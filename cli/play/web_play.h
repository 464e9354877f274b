// `velmo play --web`: the same live client as the terminal front end, seen
// and played in a browser. The run prints the page's address (with its
// secret token) and then a transcript line for every action the page
// sends; after each action the client steps frames until the UI settles
// and the page is given the new screen. It ends with Ctrl-C.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "cli/play/frame_stepper.h"
#include "cli/play/play_session.h"
#include "cli/play/web_scene.h"

namespace Velmo::Cli::Play {

struct WebPlayOptions {
  int port = 0;  // 0: a free port
  SettleRule settle;
  // Asked between actions and every frame (Ctrl-C); true ends the run.
  std::function<bool()> interrupted;
  // Called once the address is printed (tests read it here).
  std::function<void(const std::string& url)> onListening;
  // The content set's built-in pictures (its "resources/pictures"), for
  // the sprites no downloaded bundle holds; empty: none.
  std::string pictureFolder;
};

// 0 when the run ended by interruption or the app's own quit after a
// start; 1 when the client or the server did not start.
int RunWebPlay(PlaySession& session, std::ostream& out, const WebPlayOptions& options);

// The drawn scene as the page reads it; `hasPicture` tells which picture
// keys (WebSprites::Key) are served as PNG.
std::string WebSceneJson(const WebScene& scene, const std::function<bool(const std::string&)>& hasPicture);

}  // namespace Velmo::Cli::Play
