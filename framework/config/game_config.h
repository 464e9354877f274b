// The build's configuration values in one record: addresses, keys and
// secrets that the app carries. Nothing else in the code base spells them.
// Tests and tools replace the record through GameConfig::Set.
#pragma once

#include <cstdint>
#include <string>

namespace Velmo::Game {

struct GameConfigValues {
  // Scramble of cached bundle and movie files; only the low 8 bits matter.
  // It must be the key the asset store scrambled its files with.
  int32_t XorKey = 0x5A;
  int32_t XorLengthMax = 100;

  // Logical names of the framework save files (12 characters each). They
  // feed the file names and the file names feed the keys: files written
  // under other names cannot be read.
  std::string ImmutableSaveName = "VelmoAccount";
  std::string MutableSaveName = "VelmoRegistr";
  std::string TemporarySaveName = "VelmoTmpData";
  std::string ApiSaveName = "VelmoApiKeys";
  // Passwords of the save files (12 characters each).
  std::string FrameworkSavePassword = "fW7#kQ2!vL9p";
  std::string AppSettingsSavePassword = "aS4$mN8&rT1x";

  // The game server's RSA public key in the XML key-value form, used to
  // mask the per-request GUID. The default is the local server's test key.
  std::string ServerPublicKeyXml =
      R"xml(<RSAKeyValue><Modulus>wBflrF2KY0VwcUu3m31LbTgZ2jrwJ1A+EBzA2D4HYgTZC6luvwd3Q8A3zulm0+W60nGYts3yuBB7o0L/afY1AzjeEKgYNlj5PHeo8Dy4PnGAK35yqWJNje5m8uyhabhBI0WWG7988iV7z5276svSPRWmMKS0BIHyE74hkwzfbiq1BK545Z4n4IqDvJudA5xcClmGwpDxc+Dl8ZNOevubc1eL81bmXdO5UJ/u+RgytoWImsYHBxIJR2USV2Zleqxio3rQILAdSynd5LO9hnUCc83xE1Om7F9c4hfmNUO6Pp6C2ywIJRAQdXFNK7x0ck7zYMcjVoZ40F5KHgxuUKgXIQ==</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>)xml";

  // The app's page in the phone store.
  std::string StoreUrl = "https://play.google.com/store/apps/details?id=jp.velmo.client";
  // The support site (scheme and host) that serves the FAQ pages.
  std::string SupportSiteUrl = "https://support.velmo.jp";
};

class GameConfig {
 public:
  static const GameConfigValues& Get() { return Storage(); }
  static void Set(const GameConfigValues& values) { Storage() = values; }
  static void Reset() { Storage() = GameConfigValues{}; }

  static int32_t XorKey() { return Get().XorKey; }
  static int32_t XorLengthMax() { return Get().XorLengthMax; }

 private:
  static GameConfigValues& Storage() {
    static GameConfigValues values;
    return values;
  }
};

}  // namespace Velmo::Game
