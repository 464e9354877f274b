// Where the programs find the content set they serve and play: the share
// folder the build writes (<build>/share/velmo) and `cmake --install`
// copies (<prefix>/share/velmo), found beside the running program as
// <folder of the program>/../share/velmo, or named by --content. It holds
//   master/    the master tables the game server keeps the rules from
//   store/     the asset-store tree (settings file, catalogs, bundles)
//   resources/ the client's built-in resources (layouts)
//   server/    the local server's certificates, keys and fixtures
//   web/       the web pages the local game server serves below "/web/"
// A program never looks into the source tree for any of it.
#pragma once

#include <string>
#include <string_view>

namespace Velmo::Server {

class AssetStore;

// <folder of the running program>/../share/velmo, made absolute and
// normal; empty when the program's own path cannot be read.
std::string ContentFolderBesideProgram();

// Empty when `folder` holds the five parts above, else what is missing.
std::string CheckContentFolder(const std::string& folder);

// The content's settings file with the marks "{gameServer}" and
// "{assetStore}" replaced by those origins ("https://127.0.0.1:40123").
std::string FillSettingsFile(std::string text, std::string_view gameServerOrigin, std::string_view assetStoreOrigin);

// Serves every settings file of the store tree below `folder`
// (store/settings/*.json) from memory with the servers' origins filled in,
// since the tree itself may be read-only. False with `error` set when the
// tree holds none or one cannot be read.
bool ServeContentSettings(AssetStore& store, const std::string& folder, std::string_view gameServerOrigin,
                          std::string& error);

}  // namespace Velmo::Server
