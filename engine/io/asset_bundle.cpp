/*
 * Reads a bundle file held in memory and hands out its assets as shared objects. Loading checks
 * the whole index up front and records each asset's name, type and payload span; the object for an
 * asset is built on first request and then cached in its entry. The bundle and its objects share
 * one byte buffer, so the bytes live until the last holder lets go. A process-wide list of weak
 * pointers lets all bundles be unloaded together without keeping them alive.
 */
#include "engine/io/asset_bundle.h"

#include <algorithm>
#include <memory>

#include "engine/io/asset_bundle_format.h"

namespace Velmo::Engine {

namespace {

// The loaded bundles, weakly: a bundle nobody holds is gone, and the list
// only serves UnloadAllAssetBundles.
std::vector<std::weak_ptr<AssetBundle>>& LoadedBundles() {
  static std::vector<std::weak_ptr<AssetBundle>> bundles;
  return bundles;
}

void ForgetExpired() {
  auto& list = LoadedBundles();
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }), list.end());
}

IoFailure Corrupt(const std::string& what) { return IoFailure{IoError::CorruptArchive, "Not a bundle file: " + what}; }

}  // namespace

IoResult<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes) {
  auto buffer = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  // The constructor is private, so make_shared cannot reach it.
  std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(buffer)));
  IoStatus read = ReadIndex(*bundle);
  if (!read) return read.failure();
  // A bundle enters the list only after its index was read in full. Pruning on each load keeps
  // dead entries from piling up.
  ForgetExpired();
  LoadedBundles().push_back(bundle);
  return bundle;
}

IoResult<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes) {
  return LoadFromMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// Release is not called on the objects handed out; only Unload(true) empties them.
AssetBundle::~AssetBundle() = default;

// Fills entries_ and byName_ from the file. After a failure the bundle may be half filled, so
// LoadFromMemory drops it.
IoStatus AssetBundle::ReadIndex(AssetBundle& bundle) {
  using namespace BundleFormat;
  const std::span<const std::uint8_t> file(*bundle.buffer_);
  ByteReader header(file);
  std::string_view magic;
  std::uint16_t version = 0;
  std::uint16_t flags = 0;
  std::uint32_t count = 0;
  std::uint32_t indexSize = 0;
  std::uint32_t crc = 0;
  std::uint32_t reserved = 0;
  if (!header.Text(kMagic.size(), magic) || !header.U16(version) || !header.U16(flags) || !header.U32(count) ||
      !header.U32(indexSize) || !header.U32(crc) || !header.U32(reserved)) {
    return Corrupt("shorter than its header (" + std::to_string(file.size()) + " bytes)");
  }
  if (magic != kMagic) return Corrupt("wrong magic");
  if (version != kVersion) return Corrupt("format version " + std::to_string(version));
  // The header reads above consumed exactly 24 bytes, so this subtraction cannot wrap.
  if (indexSize > file.size() - kHeaderSize) return Corrupt("index runs past the end of the file");
  const std::span<const std::uint8_t> index = file.subspan(kHeaderSize, indexSize);
  if (Crc32(index) != crc) return Corrupt("index checksum does not match");
  // Each entry takes at least its fixed part, so a huge count in a small
  // index is refused before anything is reserved for it.
  if (count > indexSize / kIndexEntryFixedSize) return Corrupt("asset count larger than the index");

  const std::uint64_t payloadStart = kHeaderSize + static_cast<std::uint64_t>(indexSize);
  ByteReader reader(index);
  bundle.entries_.reserve(count);
  bundle.byName_.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint8_t type = 0;
    std::uint8_t pad = 0;
    std::uint16_t nameLength = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::string_view name;
    if (!reader.U8(type) || !reader.U8(pad) || !reader.U16(nameLength) || !reader.U64(offset) || !reader.U64(size) ||
        !reader.Text(nameLength, name)) {
      return Corrupt("index entry " + std::to_string(i) + " is cut short");
    }
    if (!IsKnownAssetType(type)) return Corrupt("asset type " + std::to_string(type));
    if (name.empty()) return Corrupt("an asset without a name");
    // The order matters: once offset is known not to exceed the file size, the subtraction cannot
    // wrap, whereas offset + size could overflow. In a 100-byte file an offset of 90 allows a size
    // of 10 but not 11.
    if (offset < payloadStart || offset > file.size() || size > file.size() - offset) {
      return Corrupt("asset '" + std::string(name) + "' lies outside the file");
    }
    const auto payload = file.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
    // Sprites are checked here, so a bad one fails the whole bundle. A manifest that does not
    // parse goes unnoticed until Materialize.
    if (static_cast<AssetType>(type) == AssetType::Sprite) {
      const std::string why = SpriteAsset::Check(payload);
      if (!why.empty()) return Corrupt("sprite '" + std::string(name) + "': " + why);
    }
    // The value is the index that the push_back below will give this entry.
    if (!bundle.byName_.emplace(name, bundle.entries_.size()).second) {
      return Corrupt("asset '" + std::string(name) + "' appears twice");
    }
    bundle.entries_.push_back({std::string(name), static_cast<AssetType>(type), payload, nullptr});
  }
  if (reader.remaining() != 0) return Corrupt("index holds more than its entries");
  // The map was keyed by views into the file; key it by the entries' own
  // names from here on, which live as long as the entries.
  bundle.byName_.clear();
  // A short std::string may keep its characters inside the object itself, so these views break if
  // an entry moves. entries_ must not grow or be reordered from here on.
  for (std::size_t i = 0; i < bundle.entries_.size(); ++i) bundle.byName_.emplace(bundle.entries_[i].name, i);
  return IoStatus::Ok();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const Entry& entry : entries_) names.push_back(entry.name);
  return names;
}

bool AssetBundle::Contains(std::string_view assetName) const { return byName_.count(assetName) != 0; }

std::shared_ptr<BundleAsset> AssetBundle::Materialize(Entry& entry) {
  if (entry.loaded) return entry.loaded;
  switch (entry.type) {
    case AssetType::Text: entry.loaded = std::make_shared<TextAsset>(entry.name, buffer_, entry.payload); break;
    case AssetType::Bytes: entry.loaded = std::make_shared<BytesAsset>(entry.name, buffer_, entry.payload); break;
    case AssetType::Serialized: entry.loaded = SerializedAsset::Create(entry.name, buffer_, entry.payload); break;
    case AssetType::Sprite: entry.loaded = SpriteAsset::Create(entry.name, buffer_, entry.payload); break;
    case AssetType::Manifest: {
      auto manifest = AssetBundleManifest::Create(entry.name, buffer_, entry.payload);
      // On failure entry.loaded stays empty, so the caller gets null and the next request parses
      // the payload again.
      if (manifest) entry.loaded = *manifest;
      break;
    }
  }
  return entry.loaded;
}

std::shared_ptr<BundleAsset> AssetBundle::LoadAsset(std::string_view assetName, AssetType type) {
  auto it = byName_.find(assetName);
  if (it == byName_.end()) return nullptr;
  Entry& entry = entries_[it->second];
  // The LoadAsset template casts the result with static_pointer_cast, which checks nothing at run
  // time; this comparison is what makes that cast valid.
  if (entry.type != type) return nullptr;
  return Materialize(entry);
}

std::vector<std::shared_ptr<BundleAsset>> AssetBundle::LoadAllAssets() {
  std::vector<std::shared_ptr<BundleAsset>> out;
  for (Entry& entry : entries_) {
    if (auto asset = Materialize(entry)) out.push_back(std::move(asset));
  }
  return out;
}

std::vector<std::shared_ptr<BundleAsset>> AssetBundle::LoadAllAssets(AssetType type) {
  std::vector<std::shared_ptr<BundleAsset>> out;
  for (Entry& entry : entries_) {
    if (entry.type != type) continue;
    if (auto asset = Materialize(entry)) out.push_back(std::move(asset));
  }
  return out;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  // Only the first call has an effect: after Unload(false), a later Unload(true) no longer reaches
  // the objects, because the entries are gone.
  if (!loaded_) return;
  loaded_ = false;
  if (unloadAllLoadedObjects) {
    for (Entry& entry : entries_) {
      if (entry.loaded) entry.loaded->Release();
    }
  }
  // The map's keys are views into the entries' names, so the map goes first.
  byName_.clear();
  entries_.clear();
  buffer_.reset();
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
  // Taken first: nothing an unload does may change the walk.
  std::vector<std::weak_ptr<AssetBundle>> bundles;
  bundles.swap(LoadedBundles());
  for (auto& weak : bundles) {
    if (auto bundle = weak.lock()) bundle->Unload(unloadAllObjects);
  }
}

std::size_t AssetBundle::LoadedBundleCount() {
  std::size_t count = 0;
  for (auto& weak : LoadedBundles()) {
    auto bundle = weak.lock();
    // An unloaded bundle that someone still holds is alive but not counted.
    if (bundle && bundle->isLoaded()) ++count;
  }
  return count;
}

}  // namespace Velmo::Engine
