// One loaded bundle in a group's table of loaded bundles: a bundle of the
// bundle store or the bytes of a raw file, with the flag that lets the
// automatic release at page changes drop it. Main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/asset_bundle.h"

namespace Velmo::Networking::DownloadAsset {

class ILoadedBundleContainer {
 public:
  virtual ~ILoadedBundleContainer() = default;
  virtual bool isAutoRelease() const = 0;
  virtual void set_isAutoRelease(bool value) = 0;
  virtual void Destroy(bool force) = 0;
};

class LoadedAssetBundleContainer : public ILoadedBundleContainer {
 public:
  explicit LoadedAssetBundleContainer(std::shared_ptr<Engine::AssetBundle> bundle) : _bundle(std::move(bundle)) {}

  bool isAutoRelease() const override { return _isAutoRelease; }
  void set_isAutoRelease(bool value) override { _isAutoRelease = value; }
  // With force the assets already taken from the bundle are emptied too.
  void Destroy(bool force) override;
  const std::shared_ptr<Engine::AssetBundle>& bundle() const { return _bundle; }

 private:
  bool _isAutoRelease = true;
  std::shared_ptr<Engine::AssetBundle> _bundle;
};

class LoadedRawBundleContainer : public ILoadedBundleContainer {
 public:
  using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
  explicit LoadedRawBundleContainer(std::vector<std::uint8_t> bytes)
      : _byte(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))) {}

  bool isAutoRelease() const override { return _isAutoRelease; }
  void set_isAutoRelease(bool value) override { _isAutoRelease = value; }
  // Loaders that took the bytes keep them; the container lets go.
  void Destroy(bool) override { _byte.reset(); }
  // None once destroyed. Shared, never copied: raw files can be large.
  const Bytes& bytes() const { return _byte; }

 private:
  bool _isAutoRelease = false;
  Bytes _byte;
};

// Kept for the zip bundle type; no loader produces one.
class LoadedZipBundleContainer : public ILoadedBundleContainer {
 public:
  LoadedZipBundleContainer(std::vector<std::uint8_t> bytes, std::string password)
      : _zipbytes(std::move(bytes)), _password(std::move(password)) {}

  bool isAutoRelease() const override { return _isAutoRelease; }
  void set_isAutoRelease(bool value) override { _isAutoRelease = value; }
  void Destroy(bool) override { _zipbytes.clear(); }
  const std::vector<std::uint8_t>& bytes() const { return _zipbytes; }
  const std::string& password() const { return _password; }

 private:
  bool _isAutoRelease = true;
  std::vector<std::uint8_t> _zipbytes;
  std::string _password;
};

}  // namespace Velmo::Networking::DownloadAsset
