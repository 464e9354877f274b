// KakaoTalkSetting: the build's KakaoTalk settings record, the built-in
// resource text "KakaoTalkSetting" (JSON {"_plistName", "_applicationKey"}).
// The application key is configuration of the build, never written in the
// source or logged; a build without the record gets the default one (no
// key, the property list "Info.plist").
#pragma once

#include <string>

namespace Velmo::App {

class KakaoTalkSetting {
 public:
  static constexpr const char* kAssetName = "KakaoTalkSetting";

  // Loaded once; none when the build carries no readable record.
  static const KakaoTalkSetting* NullableInstance();
  // The loaded record, else a default one kept from then on.
  static KakaoTalkSetting& Instance();

  const std::string& ApplicationKey() const { return _applicationKey; }
  // True when it changed the value.
  bool SetApplicationKey(const std::string& key);
  const std::string& PListName() const { return _plistName; }
  bool SetPListName(const std::string& name);
  // The build folder joined with the property list's name.
  std::string GetInfoPlistPath(const std::string& buildFolder) const;

  std::string _plistName = "Info.plist";
  std::string _applicationKey;
};

}  // namespace Velmo::App
