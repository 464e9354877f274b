// The operating system's openers: the browser and the mail program. Headless
// there is neither, so each request is recorded for tests and the command
// line to read; only addresses whose scheme the opener knows are taken
// (http and https for the browser, mailto for the mail program), so a page
// cannot make the app open arbitrary schemes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

class SystemOpener {
 public:
  // False, and nothing is opened, for an address of another scheme.
  static bool OpenURL(std::string_view url);
  static bool OpenMail(std::string_view mailtoAddress);

  static const std::vector<std::string>& openedUrls() { return State().urls; }
  static const std::vector<std::string>& openedMails() { return State().mails; }
  static void Reset() { State() = Opened(); }

 private:
  struct Opened {
    std::vector<std::string> urls;
    std::vector<std::string> mails;
  };
  static Opened& State() {
    static Opened opened;
    return opened;
  }
};

// Percent-escaping of addresses.
class UriEscape {
 public:
  // Every byte but the unreserved characters (letters, digits, "-._~") is
  // escaped: for one value inside a query or a mail header.
  static std::string EscapeDataString(std::string_view value);
  // The reserved characters of a whole address (":/?#[]@!$&'()*+,;=") and
  // escapes already made ("%2F") are kept; everything else that is not
  // unreserved, a stray "%" among it, is escaped byte by byte.
  static std::string EscapeUriString(std::string_view uri);
};

}  // namespace Velmo::Engine
