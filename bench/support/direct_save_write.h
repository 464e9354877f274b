// The baseline of the save benchmarks: a save file's cipher and file write
// done directly, without the save layer. The key and IV are derived as the
// save files derive them (password and the last five characters of the
// path); `durable` flushes and renames as the save layer's atomic write does,
// the limit a durable save is measured against.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"
#include "engine/crypto/digest.h"
#include "framework/storage/local_save.h"

namespace Velmo::Bench {

struct DirectCipher {
  Engine::Sha256Digest key;
  Engine::Sha256Digest ivDigest;
  std::span<const uint8_t> iv() const { return std::span<const uint8_t>(ivDigest).first(16); }
};

inline DirectCipher DirectCipherFor(std::string_view password, const std::string& path) {
  const std::string_view seed = Storage::SaveCipherSeed(path);
  return {Engine::Sha256(std::string(password) + std::string(seed)), Engine::Sha256(seed)};
}

// The least a durable replace of a file can do with the system's calls: the
// bytes written to a temporary file, their flush to the disk (fdatasync),
// the rename over the old file, and the flush of the folder that holds the
// new name, without which the rename itself may be lost.
inline bool WriteDirectFile(const std::string& path, const Engine::Bytes& bytes, bool durable) {
  const std::string target = durable ? path + ".tmp" : path;
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  if (durable) ok = ok && ::fdatasync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!durable || !ok) return ok;
  if (::rename(target.c_str(), path.c_str()) != 0) return false;
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  ok = ::fsync(dir) == 0;
  return ::close(dir) == 0 && ok;
}

}  // namespace Velmo::Bench
