// Shared helpers of the HTTP client tests: stepping a client until something
// holds, a scratch folder, and the certificates of the TLS server.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/http_client.h"

namespace Velmo::Engine::Testing {

// Polls the client, waiting for socket activity between polls, until the
// condition holds. The bound on iterations turns a hang into a failure.
bool RunUntil(HttpClient& client, const std::function<bool()>& condition, int maxIterations = 4000);
bool RunUntilDone(HttpClient& client, const HttpRequest& request);

std::vector<std::uint8_t> Bytes(std::string_view text);
std::string Text(const std::vector<std::uint8_t>& bytes);
// Deterministic bytes that differ from one offset to the next, so a lost or
// doubled slice shows.
char PatternByte(std::uint64_t offset);

// A folder of its own for this test process, removed at exit.
const std::filesystem::path& ScratchFolder();

// A CA and two server certificates it signed: one for 127.0.0.1 and
// localhost, one for another host name only. Made once per process with the
// openssl command line.
struct TestCertificates {
  std::filesystem::path caFile;
  std::filesystem::path serverCertificate;
  std::filesystem::path serverKey;
  std::filesystem::path otherHostCertificate;
  std::filesystem::path otherHostKey;
  std::string error;  // why they could not be made; empty when they were
};
const TestCertificates& Certificates();

}  // namespace Velmo::Engine::Testing
