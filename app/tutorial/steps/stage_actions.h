// What the tutorial stages do in their states: open a page, show a talk or
// the progress display, report a step, and the fixed parameters of the
// pages they open (the prologue story, the tutorial lesson and its list,
// the first work). Every stage table is built from these.
#pragma once

#include <cstdint>
#include <memory>

#include "app/navigation/page_params.h"
#include "app/navigation/story_param.h"
#include "app/navigation/work_start_param.h"
#include "app/settings/tutorial_step.h"

namespace Velmo::Tutorial::StageActions {

// The pages the stages open or wait for.
inline constexpr const char* kHomePage = "mypage";
inline constexpr const char* kStoryPage = "story";
inline constexpr const char* kLessonListPage = "lesson_list";
inline constexpr const char* kLessonDetailPage = "lesson_detail";
inline constexpr const char* kLessonPage = "lesson";
inline constexpr const char* kLessonResultPage = "lesson_result";
inline constexpr const char* kWorkListPage = "work/list/index";
inline constexpr const char* kWorkDetailPage = "work/detail/index";
inline constexpr const char* kWorkGamePage = "work/game/index";
inline constexpr const char* kWorkResultPage = "work/result/index";
inline constexpr const char* kMemoryMemberListPage = "memory_member_list";
inline constexpr const char* kCharaSelectionPage = "tutorial_chara_selection";
inline constexpr const char* kGachaPage = "gacha_top";
inline constexpr const char* kGachaAnimationPage = "gacha_animation";
inline constexpr const char* kGachaResultPage = "gacha_result";

// The tutorial's lesson, work and story.
inline constexpr std::int32_t kTutorialLessonId = 2;
inline constexpr std::int32_t kTutorialDeckNo = 1;
inline constexpr std::int32_t kTutorialWorkId = 1;
inline constexpr std::int32_t kPrologueStoryId = 1;
// The 2-second pause of the first home stage, in real time.
inline constexpr double kFirstHomeDelaySeconds = 2.0;

std::shared_ptr<Pages::Story::StoryParam> PrologueStoryParam();
std::shared_ptr<App::LessonParam> TutorialLessonParam();
std::shared_ptr<App::LessonListParam> TutorialLessonListParam();
// From the work detail talk: work 1 with the "work" mask.
std::shared_ptr<Pages::Work::WorkStartParam> FirstRunWorkParam();
// A login that resumes at the work: row 1 of the work table, no mask.
std::shared_ptr<Pages::Work::WorkStartParam> ResumedWorkParam();

void OpenHome();
void OpenPage(const char* page, std::shared_ptr<UI::SceneChangeParam> param = nullptr);
void OpenPageWithHistory(const char* page, std::shared_ptr<UI::SceneChangeParam> param = nullptr);

void Talk(std::int32_t talkStep, std::int32_t charaId = 0);
void Progress(TutorialProgressStep step);
void HideProgress();
// The progress row moves to the upper right corner, the middle row goes.
void ProgressToCorner();
void Report(TutorialStep step);
// Reports `trigger` once after `seconds` of real time, unless the tutorial
// was stopped or restarted meanwhile.
void UpdateAfter(double seconds, TutorialTrigger trigger);

// The owned card the card request names: the first of the highest rarity.
std::int32_t CardForFavourite();
// Sends the card request for that card; its success moves the stage on.
// With no card the stage moves on without a request.
void SendCardRequest();
// The character of the home card, 0 without one.
std::int32_t FavouriteCharaId();

}  // namespace Velmo::Tutorial::StageActions
