// The layout types of this page folder (its page root, tab container, tabs
// and row cells), registered by the app's start-up.
#pragma once

namespace Velmo::Pages::Event {

void RegisterEventRankingPageTypes();

}  // namespace Velmo::Pages::Event
