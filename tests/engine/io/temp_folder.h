// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test ends; and small file helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

std::vector<uint8_t> Bytes(std::string_view text);
std::string ReadText(const std::string& path);
void WriteText(const std::string& path, std::string_view text);

// Runs a shell command and gives its standard output and exit status.
struct CommandResult {
  int status = -1;
  std::string output;
};
CommandResult RunCommand(const std::string& command);
bool CommandExists(const std::string& name);
// Single quotes for the shell.
std::string ShellQuote(std::string_view text);

}  // namespace Velmo::Testing
