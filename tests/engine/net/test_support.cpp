/*
 * Drives an HTTP client from the test thread and supplies what the tests share: byte patterns, a
 * scratch folder and certificates. The folder and the certificates are made on first use and kept
 * in function-local statics, so a test that needs neither does not pay for them. Certificates are
 * built inside the scratch folder by running openssl through the shell, and a failure travels back
 * as text in the result instead of an exception.
 */
#include "tests/engine/net/test_support.h"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Velmo::Engine::Testing {

bool RunUntil(HttpClient& client, const std::function<bool()>& condition, int maxIterations) {
  // The condition runs once after each poll, so it may have side effects such as recording a value
  // per step.
  for (int i = 0; i < maxIterations; ++i) {
    client.Poll();
    if (condition()) return true;
    client.WaitForActivity(50);
  }
  // One last look after the final wait; with maxIterations of 0 it is the only one.
  return condition();
}

bool RunUntilDone(HttpClient& client, const HttpRequest& request) {
  return RunUntil(client, [&] { return request.IsDone(); });
}

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The second term keeps the sequence from repeating every 256 bytes: offset 0 gives 0 and offset
// 256 gives 7936 + 1, whose low byte is 1. Without it, data shifted by 256 would look right.
char PatternByte(std::uint64_t offset) { return static_cast<char>((offset * 31 + offset / 251) & 0xff); }

namespace {

class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmo-net-test-XXXXXX").string();
    // mkdtemp writes the final name into the string itself. On failure path_ stays empty, which
    // MakeCertificates reports and the destructor takes as nothing to remove.
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of a destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

bool Run(const std::string& command, const std::filesystem::path& log, std::string& error) {
  // Output is appended to one log shared by the openssl calls, so the error text also shows what
  // earlier commands printed.
  const std::string full = command + " >>" + Quoted(log) + " 2>&1";
  if (std::system(full.c_str()) == 0) return true;
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  error = "failed: " + command + "\n" + text.str();
  return false;
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out);
}

// A key and a certificate for `subject`, signed by the CA in `folder`.
bool MakeServerCertificate(const std::filesystem::path& folder, const std::string& name, const std::string& subject,
                           const std::string& altNames, std::string& error) {
  const auto log = folder / "openssl.log";
  const auto extensions = folder / (name + ".ext");
  if (!WriteText(extensions, "subjectAltName=" + altNames +
                                 "\nbasicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\n"
                                 "extendedKeyUsage=serverAuth\n")) {
    error = "cannot write " + extensions.string();
    return false;
  }
  // Makes a key and a signing request first, then has the CA sign it. The alternative names and
  // usages enter at the signing step, through the extension file. The && skips the signing when
  // the request failed, so the error stays that of the first failure.
  return Run("openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout " +
                 Quoted(folder / (name + ".key")) + " -out " + Quoted(folder / (name + ".csr")) +
                 " -subj '/CN=" + subject + "'",
             log, error) &&
         Run("openssl x509 -req -in " + Quoted(folder / (name + ".csr")) + " -CA " + Quoted(folder / "ca.pem") +
                 " -CAkey " + Quoted(folder / "ca.key") + " -CAcreateserial -days 2 -out " +
                 Quoted(folder / (name + ".pem")) + " -extfile " + Quoted(extensions),
             log, error);
}

TestCertificates MakeCertificates() {
  TestCertificates result;
  if (ScratchFolder().empty()) {
    result.error = "no scratch folder";
    return result;
  }
  const auto folder = ScratchFolder() / "tls";
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  if (failed) {
    result.error = "cannot create " + folder.string();
    return result;
  }
  const auto log = folder / "openssl.log";
  // The CA has to come first, since both server certificates are signed with its key.
  const bool made = Run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout " +
                            Quoted(folder / "ca.key") + " -out " + Quoted(folder / "ca.pem") +
                            " -days 2 -subj '/CN=Velmo Loopback Test CA' -addext 'basicConstraints=critical,CA:TRUE'"
                            " -addext 'keyUsage=critical,keyCertSign,cRLSign'",
                        log, result.error) &&
                    MakeServerCertificate(folder, "server", "127.0.0.1", "IP:127.0.0.1,DNS:localhost", result.error) &&
                    MakeServerCertificate(folder, "other", "other.invalid", "DNS:other.invalid", result.error);
  // The paths stay empty on failure, and error says why. Run and MakeServerCertificate write error
  // only when they fail, so after a success it is still empty.
  if (!made) return result;
  result.caFile = folder / "ca.pem";
  result.serverCertificate = folder / "server.pem";
  result.serverKey = folder / "server.key";
  result.otherHostCertificate = folder / "other.pem";
  result.otherHostKey = folder / "other.key";
  return result;
}

}  // namespace

const std::filesystem::path& ScratchFolder() {
  static Scratch scratch;
  return scratch.Path();
}

const TestCertificates& Certificates() {
  // MakeCertificates calls ScratchFolder, so the scratch folder finishes construction first and is
  // removed only after this object is destroyed.
  static const TestCertificates certificates = MakeCertificates();
  return certificates;
}

}  // namespace Velmo::Engine::Testing
