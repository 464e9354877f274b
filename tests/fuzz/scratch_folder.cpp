/*
 * Makes one temporary folder per process on the first call, returns that same path afterwards, and
 * removes it with its contents at normal exit.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "tests/fuzz/fuzz_check.h"

namespace Velmo::Fuzz {

namespace {

struct Scratch {
  std::string path;
  Scratch() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // With the error code, a missing /dev/shm gives false instead of throwing.
    fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path(ec);
    std::string pattern = (base / "velmo-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) Fail("a scratch folder can be made", __FILE__, __LINE__, pattern);
    path = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

std::string ScratchFolder() {
  static Scratch scratch;
  return scratch.path;
}

}  // namespace Velmo::Fuzz
