// Ctrl-C to a running `velmo play`: the program, run as a child with its own
// temporary folder (TMPDIR), ends in order with status 130 and leaves no
// temporary data folder behind, whether it waits for a command or is in the
// middle of a step.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/io/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

// `velmo play` with its standard input and output on pipes; both output
// streams on the one pipe.
class PlayChild {
 public:
  explicit PlayChild(const std::string& tmpdir) {
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
    // Everything the child needs is made before the fork: a forked child of
    // a threaded program may only make async-signal-safe calls.
    const std::string tmp = "TMPDIR=" + tmpdir;
    std::vector<char*> env{const_cast<char*>(tmp.c_str()), nullptr};
    const char* program = VELMO_PROGRAM;
    char* argv[] = {const_cast<char*>(program), const_cast<char*>("play"), nullptr};
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      dup2(out[1], STDERR_FILENO);
      execve(program, argv, env.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    in_ = in[1];
    out_ = out[0];
  }

  ~PlayChild() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (in_ >= 0) close(in_);
    if (out_ >= 0) close(out_);
  }

  bool started() const { return pid_ > 0 && in_ >= 0 && out_ >= 0; }
  const std::string& output() const { return output_; }

  // Reads the output until it holds `text`; false at the end of the output
  // or after `limit`, which only keeps a broken program from hanging the
  // test.
  bool ReadUntil(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(120)) {
    const Clock::time_point end = Clock::now() + limit;
    while (output_.find(text) == std::string::npos) {
      if (!ReadSome(end)) return false;
    }
    return true;
  }

  void Write(const std::string& text) { ASSERT_EQ(write(in_, text.data(), text.size()), ssize_t(text.size())); }

  void Signal(int signal) { kill(pid_, signal); }

  // The exit status once the program ends (its output read to the end, which
  // comes as it exits); -1 when it did not end within the limit or ended by
  // a signal.
  int Wait(std::chrono::seconds limit = std::chrono::seconds(120)) {
    const Clock::time_point end = Clock::now() + limit;
    while (ReadSome(end)) {
    }
    if (Clock::now() >= end) kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    exited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  bool ReadSome(Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) return false;
    pollfd fd{out_, POLLIN, 0};
    const int ready = poll(&fd, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) return true;
    if (ready <= 0) return false;
    char buffer[4096];
    const ssize_t n = read(out_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  bool exited_ = false;
  std::string output_;
};

bool IsEmpty(const std::string& folder) { return std::filesystem::is_empty(folder); }

TEST(PlayInterruptTest, CtrlCEndsTheRunAndRemovesTheTemporaryFolder) {
  struct Case {
    const char* name;
    // What the person does before pressing Ctrl-C, once the title page shows.
    const char* command;
    // The output that shows the command was taken; empty when Ctrl-C comes
    // at once.
    const char* taken;
  };
  const Case cases[] = {
      {"waiting for a command", "nowhere\n", "error: nothing to tap at nowhere\n"},
      {"during a step", "PopupManager/DownloadConfirmationPopup/PopupBody/ButtonRoot/Positive\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Velmo::Testing::TempFolder tmp;
    PlayChild child(tmp.path());
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.ReadUntil("== page title ==\n")) << child.output();
    EXPECT_FALSE(IsEmpty(tmp.path())) << "the run keeps its data in a temporary folder";
    child.Write(c.command);
    if (*c.taken) {
      ASSERT_TRUE(child.ReadUntil(c.taken)) << child.output();
    }
    child.Signal(SIGINT);
    EXPECT_EQ(child.Wait(), 130) << child.output();
    EXPECT_NE(child.output().find("interrupted\n"), std::string::npos) << child.output();
    EXPECT_TRUE(IsEmpty(tmp.path())) << "the temporary folder is gone";
  }
}

}  // namespace
