// The objects a bundle hands out: text, raw bytes, serialized records and
// the group manifest. An object stays valid after its bundle is unloaded
// without its objects; unloading with them empties every object the bundle
// gave out, which then reads as unloaded. Main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

// Numbers as they stand in the bundle file. 5 is kept for layout templates.
enum class AssetType : std::uint8_t {
  Text = 1,        // UTF-8 text: CSV tables, scripts
  Bytes = 2,       // raw bytes handed over unchanged
  Manifest = 3,    // the group manifest "assetbundlemanifest"
  Serialized = 4,  // a record as JSON, with its type name (the catalog list)
  Sprite = 6,      // a picture: its pixel size and its encoded bytes (PNG)
};

std::string_view AssetTypeName(AssetType type);
bool IsKnownAssetType(std::uint8_t value);

// The bytes of a loaded bundle file, shared by the bundle and by every
// object taken from it, so objects point into the file instead of copying.
using BundleBuffer = std::shared_ptr<const std::vector<std::uint8_t>>;

class BundleAsset {
 public:
  virtual ~BundleAsset() = default;
  BundleAsset(const BundleAsset&) = delete;
  BundleAsset& operator=(const BundleAsset&) = delete;

  const std::string& name() const { return name_; }
  AssetType type() const { return type_; }
  // True once the bundle was unloaded together with its objects.
  bool isUnloaded() const { return unloaded_; }
  // The payload as stored; empty once unloaded.
  std::span<const std::uint8_t> bytes() const { return unloaded_ ? std::span<const std::uint8_t>() : payload_; }

  // Called by the bundle's Unload(true).
  void Release();

 protected:
  BundleAsset(std::string name, AssetType type, BundleBuffer buffer, std::span<const std::uint8_t> payload)
      : name_(std::move(name)), type_(type), buffer_(std::move(buffer)), payload_(payload) {}
  virtual void OnRelease() {}

 private:
  std::string name_;
  AssetType type_;
  BundleBuffer buffer_;
  std::span<const std::uint8_t> payload_;
  bool unloaded_ = false;
};

class TextAsset final : public BundleAsset {
 public:
  TextAsset(std::string name, BundleBuffer buffer, std::span<const std::uint8_t> payload)
      : BundleAsset(std::move(name), AssetType::Text, std::move(buffer), payload) {}
  std::string_view text() const {
    auto b = bytes();
    return std::string_view(reinterpret_cast<const char*>(b.data()), b.size());
  }
};

class BytesAsset final : public BundleAsset {
 public:
  BytesAsset(std::string name, BundleBuffer buffer, std::span<const std::uint8_t> payload)
      : BundleAsset(std::move(name), AssetType::Bytes, std::move(buffer), payload) {}
};

// Payload: u16 type-name length, the type name, then the record as JSON.
// The game layer reads the JSON into its own record type.
class SerializedAsset final : public BundleAsset {
 public:
  // Fails (nullptr) when the payload does not hold a type name.
  static std::shared_ptr<SerializedAsset> Create(std::string name, BundleBuffer buffer,
                                                 std::span<const std::uint8_t> payload);
  std::string_view typeName() const { return isUnloaded() ? std::string_view() : typeName_; }
  std::string_view json() const { return isUnloaded() ? std::string_view() : json_; }

  static std::vector<std::uint8_t> Encode(std::string_view typeName, std::string_view json);

 private:
  SerializedAsset(std::string name, BundleBuffer buffer, std::span<const std::uint8_t> payload)
      : BundleAsset(std::move(name), AssetType::Serialized, std::move(buffer), payload) {}
  std::string_view typeName_;
  std::string_view json_;
};

// Payload: u32 pixel width, u32 pixel height (each 1 to kMaxSide), then the
// encoded picture (PNG as the tools write it; nothing here decodes it). The
// asset's name is the sprite's name.
class SpriteAsset final : public BundleAsset {
 public:
  static constexpr std::uint32_t kMaxSide = 16384;
  static constexpr std::size_t kHeaderSize = 8;

  // Fails (nullptr) when the payload is shorter than its size fields or a
  // side is 0 or larger than kMaxSide.
  static std::shared_ptr<SpriteAsset> Create(std::string name, BundleBuffer buffer,
                                             std::span<const std::uint8_t> payload);
  // Why a payload is not a sprite; empty when it is one.
  static std::string Check(std::span<const std::uint8_t> payload);

  int width() const { return isUnloaded() ? 0 : width_; }
  int height() const { return isUnloaded() ? 0 : height_; }
  // The encoded picture, after the size fields.
  std::span<const std::uint8_t> picture() const {
    auto b = bytes();
    return b.size() < kHeaderSize ? b.subspan(0, 0) : b.subspan(kHeaderSize);
  }

  static std::vector<std::uint8_t> Encode(std::uint32_t width, std::uint32_t height,
                                          std::span<const std::uint8_t> picture);

 private:
  SpriteAsset(std::string name, BundleBuffer buffer, std::span<const std::uint8_t> payload)
      : BundleAsset(std::move(name), AssetType::Sprite, std::move(buffer), payload) {}
  int width_ = 0;
  int height_ = 0;
};

}  // namespace Velmo::Engine
