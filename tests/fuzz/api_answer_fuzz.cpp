// The decode path of a server answer, without a network: the envelope, the
// record inside it, plain or encrypted under the device key. An answer is
// taken exactly once, either merged with the success route or refused with
// one error; a merged record writes and reads back to the same record.
//
// First byte: bits 0-1 the form of the body; bit 2 an error status.
//   0  the rest is the body;
//   1  the body says it is encrypted ("X-ENCRYPTED: 1") and is the rest;
//   2  the rest is the record, encrypted with the device key and put in an
//      envelope as the server would;
//   3  as 2, but the record is the literal text after a first line, and the
//      first line is the envelope's "r".
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/testing/frame_harness.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "engine/io/app_folders.h"
#include "engine/json/record_mapper.h"
#include "framework/game/velmo_save_data.h"
#include "net/api/json_api_request.h"
#include "net/endpoints/user_register_request.h"
#include "net/game/api_manager.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace NetAPI = Velmo::Networking::API;
namespace HTTP = Velmo::Networking::HTTP;
namespace Json = Velmo::Engine::Json;
using Velmo::Game::APIManager;
using Answer = Velmo::API::UserRegisterResponse;

// The register answer's records, through a request that checks no
// signature (the fuzzer cannot sign) and only counts its merges.
class AnswerRequest : public NetAPI::JsonAPIRequest<Velmo::API::UserRegisterPost, Answer> {
 public:
  bool doValidation() const override { return false; }
  int merges = 0;

 protected:
  void OnReceived(const Velmo::Engine::HttpHeaderMap&, const std::shared_ptr<Answer>&) override { ++merges; }
};

// The client as a test sets it up, once: app folders of its own (the device
// id comes from the framework record) and a runtime for the frame host.
// At exit the API manager goes first, then the runtime, as a test tears
// them down; everything they stand on was made before and outlives them.
void SetUpOnce() {
  static const bool done = [] {
    Velmo::Engine::AppFolders::SetRoots(Velmo::Engine::AppFolders::RootsUnder(Velmo::Fuzz::ScratchFolder()));
    static Velmo::Engine::Testing::FrameHarness* harness = new Velmo::Engine::Testing::FrameHarness();
    Velmo::Game::VelmoSaveData::immutableData();
    APIManager::instance();
    std::atexit([] {
      APIManager::ResetForTests();
      Velmo::Game::VelmoSaveData::ResetForTests();
      delete harness;
    });
    return true;
  }();
  (void)done;
}

std::string Envelope(std::string_view result, std::string_view cipher) {
  std::string body = "{\"r\":";
  body += result.empty() ? std::string_view("0") : result;
  body += ",\"t\":\"2025-01-02 03:04:05\",\"ed\":\"\",\"d\":\"";
  body += Velmo::Engine::Base64Encode(Velmo::Engine::AsBytes(cipher));
  body += "\"}";
  return body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    SetUpOnce();
    Velmo::Fuzz::InputReader input(data, size);
    const uint8_t mode = input.Byte();
    const int form = mode & 3;
    const bool errorStatus = (mode & 4) != 0;

    std::string body;
    bool encrypted = form != 0;
    if (form <= 1) {
      body = std::string(input.RestText());
    } else {
      const std::string_view result = form == 3 ? input.TextUntil('\n') : std::string_view("0");
      auto cipher = APIManager::instance().EncryptData(input.Rest());
      VELMO_FUZZ_CHECK(cipher.ok());
      body = Envelope(result, Velmo::Engine::AsText(*cipher));
    }

    auto request = APIManager::instance().CreateRequestNotUsePlayerIdAndSessionKey<AnswerRequest>();
    VELMO_FUZZ_CHECK(request != nullptr);
    std::shared_ptr<HTTP::ResponseData> response;
    if (errorStatus) {
      auto failed = std::make_shared<HTTP::ErrorResponseData>();
      failed->statusCode = 500;
      failed->result = HTTP::HTTPResult::ServerError;
      response = failed;
    } else {
      response = std::make_shared<HTTP::ResponseData>();
      response->statusCode = 200;
    }
    response->data = std::vector<uint8_t>(body.begin(), body.end());
    response->headers.emplace();
    if (encrypted) (*response->headers)["X-ENCRYPTED"] = "1";

    int errors = 0;
    std::optional<NetAPI::APIErrorResponseData> error;
    request->OnHTTPReceived(response, [&](NetAPI::IAPIRequest&, const NetAPI::APIErrorResponseData& e) {
      ++errors;
      error = e;
    });

    if (errors > 0) {
      // Refused once, and nothing of it taken.
      VELMO_FUZZ_CHECK(errors == 1);
      VELMO_FUZZ_CHECK(request->isError());
      VELMO_FUZZ_CHECK(request->merges == 0);
      VELMO_FUZZ_CHECK(request->Response() == nullptr);
      VELMO_FUZZ_CHECK(error->result != 0 || errorStatus);
      return;
    }
    // Taken: merged once, with a record, and only from a success status.
    VELMO_FUZZ_CHECK(!errorStatus);
    VELMO_FUZZ_CHECK(!request->isError());
    VELMO_FUZZ_CHECK(request->merges == 1);
    const std::shared_ptr<Answer> record = request->Response();
    VELMO_FUZZ_CHECK(record != nullptr);
    const std::string written = Json::Write(*record);
    Answer back;
    const Json::ReadResult reread = Json::Read(written, back);
    VELMO_FUZZ_CHECK_MSG(reread.IsOk(), reread.Text() + " in " + written);
    VELMO_FUZZ_CHECK_MSG(Json::ToValue(back) == Json::ToValue(*record), written);
    VELMO_FUZZ_CHECK_MSG(Json::Write(back) == written, written);
  });
}
