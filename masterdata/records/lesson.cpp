#include "masterdata/records/lesson.h"

#include <charconv>
#include <cstdlib>

namespace DTO {

namespace {

// Slot n (1 to 3) of a numbered column triple; 0 for any other slot, as an
// absent column reads.
int Slot(int slot, int first, int second, int third) {
  switch (slot) {
    case 1: return first;
    case 2: return second;
    case 3: return third;
    default: return 0;
  }
}

}  // namespace

int LessonStageColumns::GetCharaId(int slot) const { return Slot(slot, charaId1, charaId2, charaId3); }

int LessonStageColumns::GetCharaAttribute(int slot) const {
  return Slot(slot, charaAttribute1, charaAttribute2, charaAttribute3);
}

int LessonStageColumns::GetMissionId(int slot) const { return Slot(slot, missionId1, missionId2, missionId3); }

int LessonStageColumns::GetMissionValue(int slot) const {
  return Slot(slot, missionValue1, missionValue2, missionValue3);
}

int LessonStageColumns::GetMissionCondition(int slot) const {
  return Slot(slot, missionCondition1, missionCondition2, missionCondition3);
}

std::vector<int> LessonStageColumns::MissionSlots() const {
  std::vector<int> slots;
  for (int slot = 1; slot <= 3; ++slot)
    if (GetMissionId(slot) != 0) slots.push_back(slot);
  return slots;
}

bool DTOLessonMainTalkTitle::IsTalkOfPartner(int partner) const {
  if (partner < 0 || partner > 9) return false;
  char text[16];
  auto [end, ec] = std::to_chars(text, text + sizeof text, talkId);
  (void)ec;
  // Four digits, the partner's digit, two digits: anywhere in the text, as
  // the lesson pages search for it. A sign cannot be part of the run.
  const char digit = static_cast<char>('0' + partner);
  const char* begin = text;
  if (*begin == '-') ++begin;
  for (const char* p = begin + 4; p + 2 < end; ++p)
    if (*p == digit) return true;
  return false;
}

int DTOLessonMainTalkTitle::TalkCharaId() const { return std::abs(talkId % 100); }

DTOLevel FindLevelByExperience(const std::vector<DTOLevel>& levels, int experience) {
  DTOLevel found;
  for (const DTOLevel& level : levels)
    if (level.totalExperience <= experience) found = level;
  return found;
}

}  // namespace DTO
