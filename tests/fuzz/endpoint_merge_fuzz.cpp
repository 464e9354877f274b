// The merges of the lesson, link, friend, gacha, item, memory and present
// answers over whatever a server may send: the answer is decoded into the
// endpoint's record as the exchange does, and a record that decodes is
// merged into a store that already holds rows of the same ids. No merge
// may fault, and the lists it leaves keep every row the merge does not
// remove.
//
// First byte: which endpoint's record the rest is.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/testing/frame_harness.h"
#include "engine/json/record_mapper.h"
#include "net/endpoints/account_link/link_requests.h"
#include "net/endpoints/friend/friend_requests.h"
#include "net/endpoints/gacha/gacha_requests.h"
#include "net/endpoints/item/item_requests.h"
#include "net/endpoints/lesson/lesson_requests.h"
#include "net/endpoints/memory/memory_requests.h"
#include "net/endpoints/present/present_requests.h"
#include "player/store/user_data.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace API = Velmo::API;
namespace Json = Velmo::Engine::Json;
using Velmo::Player::UserData;

Velmo::Engine::Testing::FrameHarness& Harness() {
  static auto* harness = new Velmo::Engine::Testing::FrameHarness(0.1);
  return *harness;
}

void FillStore() {
  UserData::set_Item({{1, 101, 3}, {2, 102, 1}});
  UserData::set_Ticket({{1, 1, ""}, {2, 2, ""}});
  UserData::set_Card({Velmo::Player::Card{1, 1}});
  Velmo::Player::UserLesson lesson;
  lesson.Main.resize(2);
  lesson.Main[1].id = 1;
  lesson.Status = {{1, 1, 1, 1, 1, 0}};
  UserData::set_Lesson(lesson);
}

template <class Record>
void MergeAs(std::string_view json, const std::function<void(const Record&)>& merge) {
  Record record;
  if (!Json::Read(json, record).IsOk()) return;
  merge(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    Harness();
    FillStore();
    Velmo::Fuzz::InputReader input(data, size);
    const uint8_t which = input.Byte();
    const std::string_view json = input.RestText();
    const std::size_t cardsBefore = UserData::Card().size();
    const std::size_t ticketsBefore = UserData::Ticket().size();
    switch (which % 10) {
      case 0: MergeAs<API::Lesson::MainStartResponse>(json, API::Lesson::MergeMainStart); break;
      case 1: MergeAs<API::Lesson::MainResultResponse>(json, API::Lesson::MergeMainResult); break;
      case 2: MergeAs<API::Lesson::DailyResultResponse>(json, API::Lesson::MergeDailyResult); break;
      case 3: MergeAs<API::Lesson::RetireResponse>(json, API::Lesson::MergeRetire); break;
      case 4: MergeAs<API::Gacha::DrawResponse>(json, API::Gacha::MergeDraw); break;
      case 5: MergeAs<API::Item::RecoveryResponse>(json, API::Item::MergeRecovery); break;
      case 6: MergeAs<API::Friends::GiftReceiveResponse>(json, API::Friends::MergeGiftReceive); break;
      case 7: MergeAs<API::Memory::UserResponse>(json, API::Memory::MergeRewardAndCheckLesson); break;
      case 8: MergeAs<API::Presents::ReceiveResponse>(json, API::Presents::MergeReceive); break;
      default:
        MergeAs<API::Link::UserResponse>(json, API::Link::ReplaceCodesOf<API::Link::UserResponse>);
        MergeAs<API::Link::PlainUserResponse>(json, API::Link::UpsertSocialOf<API::Link::PlainUserResponse>);
        break;
    }
    // Cards are only ever upserted; tickets leave only through a draw.
    VELMO_FUZZ_CHECK(UserData::Card().size() >= cardsBefore);
    VELMO_FUZZ_CHECK(which % 10 == 4 || UserData::Ticket().size() >= ticketsBefore);
    Harness().Step(1);
  });
}
