// The merges of the lesson, link, friend, gacha, item, memory and present
// answers over whatever a server may send: the answer is decoded into the
// endpoint's record as the exchange does, and a record that decodes is
// merged into a store that already holds rows of the same ids. No merge may
// fault, and the record it leaves is the one a plain reference model of the
// merge rules (endpoint_merge_model.h) makes of the same store and answer:
// every list, every scalar, every table the merge must not touch.
//
// First byte: which endpoint's record the rest is.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/testing/frame_harness.h"
#include "engine/json/record_mapper.h"
#include "player/store/user_data.h"
#include "tests/fuzz/endpoint_merge_model.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace API = Velmo::API;
namespace Json = Velmo::Engine::Json;
using Velmo::Player::UserData;

Velmo::Engine::Testing::FrameHarness& Harness() {
  static auto* harness = new Velmo::Engine::Testing::FrameHarness(0.1);
  return *harness;
}

// A store holding rows of the ids the seeds send, in every table the
// merges write, so a merge meets both replaced and appended rows.
const Velmo::Player::User& StoredUser() {
  static const Velmo::Player::User user = [] {
    namespace P = Velmo::Player;
    P::User u;
    u.nickName = "producer";
    u.experience = 1200;
    u.lpStock = 3;
    u.lpRecoveryAt = "2024-01-01 00:00:00";
    u.Item = {{1, 101, 3}, {2, 102, 1}, {3, 101, 9}};
    u.Ticket = {{1, 1, ""}, {2, 2, ""}, {7, 3, "2030-01-01 00:00:00"}};
    u.Card = {P::Card{1, 1}, P::Card{9, 4}};
    u.Currency = {{1, 1, 10, 20}};
    u.Costume = {{1, 50}};
    u.Emblem.resize(1);
    u.Emblem[0].id = 1;
    u.Chara.resize(2);
    u.Chara[0].id = 1;
    u.Chara[1].id = 2;
    u.Lesson.Main.resize(2);
    u.Lesson.Main[1].id = 1;
    u.Lesson.Daily.resize(1);
    u.Lesson.Daily[0].id = 1;
    u.Lesson.Status = {{1, 1, 1, 1, 1, 0}};
    u.Lesson.Talk.Main = {{1}};
    u.Memory.Movie = {{1, 0, 3, 1, 1}};
    u.Memory.Story.Main = {{1, 10, 5, 5}};
    u.Gacha.Count = {{1, 300, 1, 2}};
    u.Link.Code = {{1, "code", std::nullopt}};
    u.Link.Social = {{1, 2, "social"}};
    return u;
  }();
  return user;
}

// Decodes the answer as the exchange does; an answer that decodes is merged
// into the store and into the model.
template <class Record>
void MergeAs(std::string_view json, const std::function<void(const Record&)>& merge,
             void (*model)(Velmo::Player::User&, const Record&), Velmo::Player::User& expected) {
  Record record;
  if (!Json::Read(json, record).IsOk()) return;
  merge(record);
  model(expected, record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    namespace Model = Velmo::Fuzz::MergeModel;
    Harness();
    UserData::set_data(StoredUser());
    Velmo::Player::User expected = StoredUser();
    Velmo::Fuzz::InputReader input(data, size);
    const uint8_t which = input.Byte();
    const std::string_view json = input.RestText();
    switch (which % 10) {
      case 0:
        MergeAs<API::Lesson::MainStartResponse>(json, API::Lesson::MergeMainStart, Model::MainStart, expected);
        break;
      case 1:
        MergeAs<API::Lesson::MainResultResponse>(json, API::Lesson::MergeMainResult, Model::MainResult, expected);
        break;
      case 2:
        MergeAs<API::Lesson::DailyResultResponse>(json, API::Lesson::MergeDailyResult, Model::DailyResult, expected);
        break;
      case 3: MergeAs<API::Lesson::RetireResponse>(json, API::Lesson::MergeRetire, Model::Retire, expected); break;
      case 4: MergeAs<API::Gacha::DrawResponse>(json, API::Gacha::MergeDraw, Model::Draw, expected); break;
      case 5: MergeAs<API::Item::RecoveryResponse>(json, API::Item::MergeRecovery, Model::Recovery, expected); break;
      case 6:
        MergeAs<API::Friends::GiftReceiveResponse>(json, API::Friends::MergeGiftReceive, Model::GiftReceive, expected);
        break;
      case 7:
        MergeAs<API::Memory::UserResponse>(json, API::Memory::MergeRewardAndCheckLesson, Model::MemoryReward, expected);
        break;
      case 8:
        MergeAs<API::Presents::ReceiveResponse>(json, API::Presents::MergeReceive, Model::PresentReceive, expected);
        break;
      default:
        MergeAs<API::Link::UserResponse>(json, API::Link::ReplaceCodesOf<API::Link::UserResponse>, Model::ReplaceCodes,
                                         expected);
        MergeAs<API::Link::PlainUserResponse>(json, API::Link::UpsertSocialOf<API::Link::PlainUserResponse>,
                                              Model::UpsertSocial, expected);
        MergeAs<API::UserLogin::Response>(json, API::UserLogin::MergeLogin, Model::Login, expected);
        break;
    }
    Harness().Step(1);
    const std::string merged = Json::Write(UserData::data());
    const std::string modelled = Json::Write(expected);
    if (merged != modelled) {
      Velmo::Fuzz::Fail("the merge leaves the record the reference model makes", __FILE__, __LINE__,
                        "merged:   " + merged.substr(0, 4000) + "\n  modelled: " + modelled.substr(0, 4000));
    }
  });
}
