// The stages after the first work: the memory album, the member choice,
// the card request, the tutorial gacha and the closing explanation.
#include "app/tutorial/steps/stage_rows.h"
#include "app/tutorial/steps/tutorial_steps.h"

namespace Velmo::Tutorial {

namespace {

using namespace StageActions;
using namespace StageRows;
using Hook = TutorialHook;
using Progress = TutorialProgressStep;
using Talks = TutorialTalkStep;

// Turns the enum into the plain number that Talk takes. A charaId of 0 stands for no particular
// member; in these tables only Gacha1 passes one.
void Say(Talks talk, std::int32_t charaId = 0) { Talk(static_cast<std::int32_t>(talk), charaId); }
// For rows that only wait: the awaited event moves the state on and nothing else is done.
void Nothing() {}

namespace Memory {
using S = TutorialStepMemory::State;
// States 2 and 3 are never entered and have no row: they keep the state.
constexpr StageRow kRows[] = {
    OnPage(
        S::ToMypage, kHomePage,
        +[] {
          // The function needs its qualifier here, because plain Progress is the alias of the enum
          // declared above.
          StageActions::Progress(Progress::CharaSelection);
          Say(Talks::Memory1);
        },
        S::TalkAboutMemory1),
    On(S::TalkAboutMemory1, kTalk, Nothing, S::ToMemoryMember),
    OnPage(
        S::ToMemoryMember, kMemoryMemberListPage, +[] { Say(Talks::Memory3); }, S::TalkAboutMemory3),
    On(S::TalkAboutMemory3, kTalk, Nothing, S::CardStory),
    On(
        S::CardStory, kStory, +[] { OpenHome(); }, S::End),
};
}  // namespace Memory

namespace CharaSelection {
using S = TutorialStepCharaSelection::State;
// Four waits in a line: the home page, the end of the talk, the selection page, then the
// CharaChosen hook. The last wait is for the player's choice itself, so closing a talk or opening
// a page does not end this stage.
constexpr StageRow kRows[] = {
    OnPage(
        S::ToMypage, kHomePage,
        +[] {
          StageActions::Progress(Progress::Gacha);
          Say(Talks::CharaSelection);
        },
        S::TalkAboutCharaSelection),
    On(
        S::TalkAboutCharaSelection, kTalk,
        +[] {
          // This runs when the talk has ended; the page it opens is the one the next row waits
          // for.
          StageActions::Progress(Progress::Gacha);
          OpenPage(kCharaSelectionPage);
        },
        S::ToCharaSelection),
    OnPage(
        S::ToCharaSelection, kCharaSelectionPage, +[] { StageActions::Progress(Progress::Gacha); }, S::SelectChara),
    OnHook(
        S::SelectChara, Hook::CharaChosen, +[] { OpenHome(); }, S::End),
};
}  // namespace CharaSelection

namespace Card {
using S = TutorialStepCard::State;
// Only the card request's success moves it on.
constexpr StageRow kRows[] = {
    On(
        S::SendStep, kReport, +[] { OpenHome(); }, S::End),
};
}  // namespace Card

namespace Gacha {
using S = TutorialStepGacha::State;
// The talk about the gacha page is the last thing this table starts. After it the progress display
// is hidden, and the last two rows only follow the player through the animation page to the result
// page, whose opening ends the stage without a report.
constexpr StageRow kRows[] = {
    OnPage(
        S::ToMypage, kHomePage,
        +[] {
          StageActions::Progress(Progress::Gacha);
          Say(Talks::Gacha1, FavouriteCharaId());
        },
        S::TalkAboutGacha1),
    On(S::TalkAboutGacha1, kTalk, Nothing, S::ToGacha),
    OnPage(
        S::ToGacha, kGachaPage, +[] { Say(Talks::Gacha2); }, S::TalkAboutGacha2),
    On(
        S::TalkAboutGacha2, kTalk, +[] { StageActions::HideProgress(); }, S::ToGachaAnimation),
    OnPage(S::ToGachaAnimation, kGachaAnimationPage, Nothing, S::ToGachaResult),
    OnPage(S::ToGachaResult, kGachaResultPage, Nothing, S::End),
};
}  // namespace Gacha

namespace Conclusion {
using S = TutorialStepConclusion::State;
// Entered in the order 0, 2, 3, 4, 5, 1, 6.
constexpr StageRow kRows[] = {
    OnPage(
        S::ToMypage, kHomePage,
        +[] {
          StageActions::Progress(Progress::Gacha);
          Say(Talks::Conclusion);
        },
        S::ShowGameStoryDescription),
    On(
        S::ShowGameStoryDescription, kTalk,
        +[] {
          // A state here waits for the end of the talk started by the row before it, then starts
          // the talk it is named after. So while the game story talk is on screen the state is
          // already ShowMainStoryDescription, and TalkAboutConclusion waits for the end of the
          // memory talk before it sends the report.
          StageActions::HideProgress();
          Say(Talks::ShowGameStoryDescription);
        },
        S::ShowMainStoryDescription),
    On(
        S::ShowMainStoryDescription, kTalk, +[] { Say(Talks::ShowMainStoryDescription); },
        S::ShowMemberStoryDescription),
    On(
        S::ShowMemberStoryDescription, kTalk, +[] { Say(Talks::ShowMemberStoryDescription); },
        S::ShowMemoryDescription),
    On(
        S::ShowMemoryDescription, kTalk, +[] { Say(Talks::ShowMemoryDescription); }, S::TalkAboutConclusion),
    On(
        S::TalkAboutConclusion, kTalk, +[] { Report(TutorialStep::Conclusion); }, S::SendStep),
    On(
        S::SendStep, kReport, +[] { StageActions::HideProgress(); }, S::End),
};
}  // namespace Conclusion

}  // namespace

// Hands the base the table, the number of the End state and an opening action. The action has to
// lead to what the first row waits for: here OpenHome, as that row waits for the home page.
TutorialStepMemory::TutorialStepMemory() : TableStage(Memory::kRows, N(State::End), OpenHome) {}
TutorialStepCharaSelection::TutorialStepCharaSelection() : TableStage(CharaSelection::kRows, N(State::End), OpenHome) {}
// The only row of this table waits for a report and no earlier row sends one, so the request
// itself is passed in place of OpenHome.
TutorialStepCard::TutorialStepCard() : TableStage(Card::kRows, N(State::End), SendCardRequest) {}
TutorialStepGacha::TutorialStepGacha() : TableStage(Gacha::kRows, N(State::End), OpenHome) {}
TutorialStepConclusion::TutorialStepConclusion() : TableStage(Conclusion::kRows, N(State::End), OpenHome) {}

}  // namespace Velmo::Tutorial
