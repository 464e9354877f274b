/*
 * Takes a play run from its arguments to its exit status: options are parsed into the session and
 * loop settings, the content folder and script are checked, the app's folders are set up, and the
 * client runs in the terminal loop or the browser front end. The checks come before the temporary
 * folder is made, so a wrong command line leaves nothing to remove. The cleanup at the end relies
 * on the client being destroyed first. One option table feeds both the parser and the help text.
 */
#include "cli/play/play_command.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <system_error>

#include "cli/play/app_session.h"
#include "cli/play/command_reader.h"
#include "cli/play/interrupt_guard.h"
#include "cli/play/play_loop.h"
#include "cli/play/progress_line.h"
#include "cli/play/web_play.h"
#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "server/command_options.h"
#include "server/content_folder.h"
#include "server/server_options.h"

namespace Velmo::Cli::Play {

namespace {

// A null `value` marks an option that takes no argument; the parser and the help text both go by
// it.
struct Option {
  const char* name;
  const char* value;  // none for a flag
  const char* help;
};

// A new entry shows up in the help by itself, but it also needs its own branch in RunPlayCommand,
// or its value is read and dropped.
constexpr Option kOptions[] = {
    {"--script", "FILE", "replay the taps in FILE (one number or widget path a line, \"#\" comments)"},
    {"--data", "DIR", "keep the app's folders in DIR (default: a fresh temporary folder)"},
    {"--name", "NICK", "register a new player as NICK at once (default: the registration page)"},
    {"--time-limit", "SECONDS", "how long a step may run before the UI counts as stuck (default: 60)"},
    {"--content", "DIR", "the content set to run with (default: share/velmo beside the program)"},
    {"--web", "[PORT]", "play in a browser: serve the live UI on 127.0.0.1:PORT (default 0: a free port)"},
    {"--fixture-player", nullptr,
     "a new player starts with the local server's fixture account (cards, decks, items) instead of an empty one"},
    {"--past-tutorial", nullptr, "a new player starts past the first-run tutorial, on the home page"},
    {"--seed", "N", "start the local server's dice from N, to replay a run (default: a fresh seed)"},
    {"--date", "DATE", Server::kDateOptionHelp.data()},
    {"--fault", "PATH=KIND[@N]", Server::kFaultOptionHelp.data()},
    {"--help", nullptr, "show this text"},
};

// Matches the whole name, so "--seed=5" is unknown. The pointer leads into the static table and
// stays valid.
const Option* FindOption(const std::string& name) {
  for (const Option& o : kOptions)
    if (name == o.name) return &o;
  return nullptr;
}

// A port of 0 to 65535, digits only.
bool ParsePort(const std::string& text, int& out) {
  // At most five digits keeps std::stoi within an int, so it cannot throw here. `out` is written
  // only on success, which leaves the caller's default port in place otherwise.
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  const int value = std::stoi(text);
  if (value > 65535) return false;
  out = value;
  return true;
}

bool ParseSeconds(const std::string& text, double& out) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // Written as !(value > 0) so that "nan", which strtod accepts, is refused too; "inf" fails the
  // upper limit of one day. The test on `*end` refuses trailing text such as "60s".
  if (end == text.c_str() || *end != '\0' || !(value > 0) || value > 24 * 3600) return false;
  out = value;
  return true;
}

}  // namespace

std::string PlayUsage() {
  std::ostringstream out;
  out << "usage: velmo play [options]\n"
         "  Runs the client against a local game server and asset store started on\n"
         "  127.0.0.1, prints the page on top, its popups, texts, pictures and the\n"
         "  widgets one can tap, numbered, and reads a command:\n"
         "    N or PATH           tap the widget of that number or path\n"
         "    type PATH TEXT      set an input field to TEXT (as one selects all and types)\n"
         "    clear PATH          empty an input field\n"
         "    choose PATH OPTION  pick a drop-down's option (its number or text), a toggle on or off\n"
         "    hold PATH           a long press\n"
         "    scroll PATH N       move a list or scroll view by N cells (negative: back)\n"
         "    drag PATH DX DY     drag from the widget, x to the right and y upwards\n"
         "    back                the device back key\n"
         "    pause, resume       the app to the background and back\n"
         "    date                show the game's clock; date +1d (+Nh, +Nm, -N...) or\n"
         "                        date YYYY-MM-DD[ HH:MM] moves it, server and client together\n"
         "    wait PATH           tap the widget once it shows, the client running meanwhile\n"
         "    remember NAME PATH  keep the text shown at PATH; $NAME stands for it in what is\n"
         "                        typed or chosen ($$ is a $)\n"
         "    install NAME        end the app and start a second install NAME (folders of its\n"
         "                        own, fresh the first time) against the same servers\n"
         "    restart             end the app and start it again on its folders, as after a kill\n"
         "    (empty line)        let the game run until the screen changes\n"
         "    q                   quit\n"
         "  A step ends when the UI is quiet and nothing the page plays by itself is\n"
         "  pending. The end of the input ends the run, and so do the app's own quit and\n"
         "  Ctrl-C, which also removes the temporary folder.\n";
  for (const Option& o : kOptions) {
    std::string left = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
    // Pads the left column to 24 characters, or by two spaces when it is longer than 22: "
    // --script FILE" grows from 15 to 24, and "  --fault PATH=KIND[@N]" from 23 to 25.
    left.resize(std::max<size_t>(left.size() + 2, 24), ' ');
    out << left << o.help << "\n";
  }
  return out.str();
}

int RunPlayCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                   bool interactive, std::ostream* live) {
  std::string script;
  std::string dataDir;
  bool web = false;
  int webPort = 0;
  AppSessionOptions session;
  PlayOptions play;
  // Reads the words from left to right and stops at the first bad one. A repeated option replaces
  // its earlier value, except --fault, which adds to a list.
  for (size_t i = 0; i < args.size(); ++i) {
    const Option* option = FindOption(args[i]);
    if (!option) {
      err << "velmo play: unknown argument " << args[i] << "\n" << PlayUsage();
      return 2;
    }
    if (std::string(option->name) == "--fixture-player") {
      session.fixturePlayer = true;
      continue;
    }
    if (std::string(option->name) == "--past-tutorial") {
      session.newPlayerTutorialStep = Server::GameServerOptions::kTutorialDone;
      continue;
    }
    // With the two flags above already handled, --help is the only option left without a value.
    // Another flag has to be dealt with before this test, or it would print the usage and end the
    // run.
    if (!option->value) {
      out << PlayUsage();
      return 0;
    }
    if (std::string(option->name) == "--web") {
      // The port is optional: a next argument that is a number is it.
      web = true;
      // The port word is consumed only if it parses. In "--web --name X" the next word begins with
      // "--", so it is left for the following pass and the port stays 0; "--web 70000" is an
      // error.
      if (i + 1 < args.size() && ParsePort(args[i + 1], webPort))
        ++i;
      else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
        err << "velmo play: --web takes a port of 0 to 65535, not " << args[i + 1] << "\n";
        return 2;
      }
      continue;
    }
    if (i + 1 >= args.size()) {
      err << "velmo play: " << option->name << " needs a value\n";
      return 2;
    }
    // The next word is taken whatever it looks like, so "--name --web" names the player "--web".
    const std::string& value = args[++i];
    const std::string name = option->name;
    if (name == "--script") script = value;
    if (name == "--data") dataDir = value;
    if (name == "--name") session.nickName = value;
    if (name == "--content") session.contentDir = value;
    if (name == "--seed") {
      std::uint64_t seed = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      // from_chars stops at the first character that does not fit, so the end test refuses "12x";
      // a number beyond 64 bits is caught by `ec`.
      if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
        err << "velmo play: --seed takes a whole number, not " << value << "\n";
        return 2;
      }
      session.outcomeSeed = seed;
    }
    // The assignment is part of the condition: the parsed date is stored, and an empty result
    // leads to the error.
    if (name == "--date" && !(session.startDate = Server::ParseLocalDate(value))) {
      err << "velmo play: --date takes YYYY-MM-DD[ HH:MM[:SS]], not " << value << "\n";
      return 2;
    }
    if (name == "--fault") {
      std::string problem;
      std::optional<Server::Fault> fault = Server::ParseFaultOption(value, problem);
      if (!fault) {
        err << "velmo play: " << problem << "\n";
        return 2;
      }
      session.faults.push_back(std::move(*fault));
    }
    // Writes straight into the settle rule, which both the terminal loop and the browser front end
    // receive.
    if (name == "--time-limit" && !ParseSeconds(value, play.settle.timeLimitSeconds)) {
      err << "velmo play: --time-limit takes a number of seconds, not " << value << "\n";
      return 2;
    }
  }

  const bool contentGiven = !session.contentDir.empty();
  if (!contentGiven) session.contentDir = Server::ContentFolderBesideProgram();
  if (const std::string problem = Server::CheckContentFolder(session.contentDir); !problem.empty()) {
    err << "velmo play: " << problem << "\n";
    // A folder named with --content is a wrong command line (2); a default folder that fails the
    // check is a failed run (1).
    return contentGiven ? 2 : 1;
  }

  std::istringstream scripted;
  if (!script.empty()) {
    std::string error;
    auto lines = ReadScript(script, error);
    if (!lines) {
      err << "velmo play: " << error << "\n";
      return 2;
    }
    std::string text;
    // Joins the script's lines into a stream, so RunPlay reads a script just as it reads a
    // terminal.
    for (const std::string& line : *lines) text += line + "\n";
    scripted.str(text);
    // A script is never interactive, even when started from a terminal: its commands are echoed
    // and, without --web, real time is off.
    interactive = false;
  }

  // Ctrl-C ends the run in order from here on, so what follows is undone:
  // the servers stop and a temporary folder goes.
  const InterruptGuard interrupts;

  // A fresh temporary folder unless told otherwise, so each run is a new
  // install and leaves nothing behind.
  bool temporary = false;
  if (dataDir.empty()) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "velmo-play-XXXXXX").string();
    // mkdtemp replaces the X's in place and creates the folder, which is why it gets the string's
    // own writable buffer and why `pattern` holds the final path afterwards.
    if (ec || !mkdtemp(pattern.data())) {
      err << "velmo play: cannot make a temporary folder\n";
      return 1;
    }
    dataDir = pattern;
    temporary = true;
  }
  // The roots are set before the client is built and reset only after it is gone, so they hold for
  // its whole life.
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dataDir));
  session.dataDir = dataDir;
  session.realTime = interactive || web;
  play.echoCommands = !interactive;
  LiveLine liveLine(live);
  // Declared after `liveLine`, which it is built on, so it is destroyed first.
  std::optional<ConsoleBesideLiveLine> console;
  if (live) {
    play.liveProgress = &liveLine;
    console.emplace(liveLine, err);
  }
  play.interrupted = [] { return InterruptGuard::Interrupted(); };

  int status = 0;
  {
    // This block ends the client's life before the folders are reset and the temporary one is
    // deleted.
    AppSession client(session);
    if (web) {
      WebPlayOptions options;
      options.port = webPort;
      options.settle = play.settle;
      options.interrupted = play.interrupted;
      options.pictureFolder = (std::filesystem::path(session.contentDir) / "resources" / "pictures").string();
      status = RunWebPlay(client, out, options);
    } else {
      status = RunPlay(client, script.empty() ? in : scripted, out, play);
    }
  }
  Engine::AppFolders::Reset();
  // Only a folder made by this run is deleted; one given with --data stays for the next run.
  if (temporary) Engine::FileSystem::DeleteDirectory(dataDir);
  // An interrupt overrides whatever status the front end returned, by the shell's convention of
  // 128 plus the signal number: Ctrl-C, SIGINT with number 2, gives 130.
  if (InterruptGuard::Interrupted()) status = 128 + InterruptGuard::Signal();
  return status;
}

}  // namespace Velmo::Cli::Play
