// Test helpers that check our crypto against the openssl command-line tool,
// an independent reader and writer of the same formats. Each helper runs in
// a private temporary folder that is removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace Velmo::Testing {

using ByteVector = std::vector<uint8_t>;

inline ByteVector FromHex(std::string_view hex) {
  ByteVector out;
  auto nibble = [](char c) -> uint8_t {
    if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
    return static_cast<uint8_t>((c | 0x20) - 'a' + 10);
  };
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<uint8_t>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
  }
  return out;
}

inline std::string HexOf(const ByteVector& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 0x0F];
  }
  return text;
}

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmo-crypto-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  bool ok() const { return !path_.empty(); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, const ByteVector& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::optional<ByteVector> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return ByteVector(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string Quote(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Runs "openssl <args>" with stderr silenced; true on exit status 0.
inline bool RunOpenSsl(const std::string& args) {
  const std::string command = "openssl " + args + " 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

// Runs "openssl <args>" and returns what it wrote to stdout.
inline std::optional<std::string> OpenSslOutput(const std::string& args) {
  const std::string command = "openssl " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string out;
  char buffer[4096];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  if (pclose(pipe) != 0) return std::nullopt;
  return out;
}

// "openssl enc -aes-256-cbc" over input with a raw key and IV given in hex;
// extra adds flags such as "-d" or "-nopad".
inline std::optional<ByteVector> OpenSslAes(const ByteVector& input, const std::string& key_hex,
                                            const std::string& iv_hex, const std::string& extra = "") {
  TempDir dir;
  if (!dir.ok()) return std::nullopt;
  WriteFile(dir / "in", input);
  if (!RunOpenSsl("enc -aes-256-cbc " + extra + " -K " + key_hex + " -iv " + iv_hex + " -in " + Quote(dir / "in") +
                  " -out " + Quote(dir / "out"))) {
    return std::nullopt;
  }
  return ReadFile(dir / "out");
}

}  // namespace Velmo::Testing
