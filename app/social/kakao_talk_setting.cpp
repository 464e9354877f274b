/*
 * Loads the KakaoTalk settings from a built-in text at most once and shares one record across the
 * process. NullableInstance may return null, while Instance always has a record to give. The
 * setters change only this record in memory.
 */
#include "app/social/kakao_talk_setting.h"

#include <filesystem>
#include <optional>

#include <boost/describe.hpp>

#include "engine/core/resources.h"
#include "engine/json/record_mapper.h"

namespace Velmo::App {

BOOST_DESCRIBE_STRUCT(KakaoTalkSetting, (), (_plistName, _applicationKey))

namespace {

struct Loaded {
  // Kept apart from the record so that a failed load is remembered too and not repeated.
  bool tried = false;
  std::optional<KakaoTalkSetting> record;
};

Loaded& Held() {
  static Loaded held;
  return held;
}

}  // namespace

const KakaoTalkSetting* KakaoTalkSetting::NullableInstance() {
  Loaded& held = Held();
  if (!held.tried) {
    held.tried = true;
    if (std::optional<std::string> text = Engine::Resources::LoadText(kAssetName)) {
      KakaoTalkSetting read;
      if (Engine::Json::Read(*text, read).IsOk()) held.record = std::move(read);
    }
  }
  return held.record ? &*held.record : nullptr;
}

KakaoTalkSetting& KakaoTalkSetting::Instance() {
  // Loads first, so an empty record is made only when the build supplies none. From then on
  // NullableInstance returns that record as well.
  NullableInstance();
  Loaded& held = Held();
  if (!held.record) held.record.emplace();
  return *held.record;
}

bool KakaoTalkSetting::SetApplicationKey(const std::string& key) {
  if (_applicationKey == key) return false;
  _applicationKey = key;
  return true;
}

bool KakaoTalkSetting::SetPListName(const std::string& name) {
  if (_plistName == name) return false;
  _plistName = name;
  return true;
}

std::string KakaoTalkSetting::GetInfoPlistPath(const std::string& buildFolder) const {
  // A folder "out" and the name "Info.plist" give "out/Info.plist"; an absolute name would replace
  // the folder.
  return (std::filesystem::path(buildFolder) / _plistName).string();
}

}  // namespace Velmo::App
