// How a request reads an answer it is handed, over a table of bodies and
// headers: the envelope forms, the encrypted record, and the client codes
// for answers that do not decode. The exchanges themselves are covered
// against the server; this is the decoder alone.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "net/game/api_manager.h"
#include "tests/net/net_fixture.h"
#include "tests/net/test_endpoints.h"

namespace Velmo::NetTests {
namespace {

namespace NetAPI = Networking::API;
namespace HTTP = Networking::HTTP;
using Game::APIManager;

// Unsigned, so that the decoding is all that decides.
class TestOpenEchoRequest : public TestEchoRequest {
 public:
  // No row of the table carries a signature, so with validation on the rows meant to succeed could
  // not test the decoder.
  bool doValidation() const override { return false; }
};

// Uses the manager's own cipher, so the request under test can open the result. The cipher text is
// dereferenced unchecked, which makes a working EncryptData a precondition of the table.
std::string Encrypted(const std::string& plain) {
  auto cipher = APIManager::instance().EncryptData(Engine::AsBytes(plain));
  return Engine::Base64Encode(*cipher);
}

class ResponseDecodingTest : public NetTest {};

TEST_F(ResponseDecodingTest, AnswersAndWhatTheyGive) {
  struct Case {
    const char* name;
    std::string body;
    std::string encryptedHeaderName;  // empty: no such header
    std::string encryptedHeaderValue;
    std::int32_t expectedError;  // 0: success
    std::string expectedText;    // the record's text on success
  };
  // The rows fall into four groups. Success gives a record, also when "d" is missing or null, and
  // its text is then empty. A body or record that does not decode gives 900001, an empty or null
  // body gives 900002, and a nonzero "r" is passed on as it came, so 300001 stays 300001.
  const std::vector<Case> cases = {
      {"plain", R"( {"r":0,"t":"2025-01-02 03:04:05","ed":"","d":{"text":"a","number":1}} )", "", "", 0, "a"},
      {"plain without d", R"({"r":0,"t":"2025-01-02 03:04:05","ed":""})", "", "", 0, ""},
      {"encrypted", R"({"r":0,"t":"t","ed":"","d":")" + Encrypted(R"({"text":"b"})") + "\"}", "X-ENCRYPTED", "1", 0,
       "b"},
      {"encrypted, name in lower case", R"({"r":0,"t":"t","ed":"","d":")" + Encrypted(R"({"text":"c"})") + "\"}",
       "x-encrypted", "1", 0, "c"},
      {"encrypted null record", R"({"r":0,"t":"t","ed":"","d":")" + Encrypted("null") + "\"}", "X-ENCRYPTED", "1", 0,
       ""},
      // Only "1" means encrypted; the text "d" then does not fit the record.
      {"flag not exactly 1", R"({"r":0,"t":"t","ed":"","d":")" + Encrypted(R"({"text":"d"})") + "\"}", "X-ENCRYPTED",
       "true", 900001, ""},
      {"cipher that is not Base64", R"({"r":0,"t":"t","ed":"","d":"%%%"})", "X-ENCRYPTED", "1", 900001, ""},
      {"cipher that does not open",
       R"({"r":0,"t":"t","ed":"","d":")" + Engine::Base64Encode(Engine::AsBytes("sixteen byte blk")) + "\"}",
       "X-ENCRYPTED", "1", 900001, ""},
      {"not JSON", "<html>502</html>", "", "", 900001, ""},
      {"JSON that is no envelope", "[1,2]", "", "", 900001, ""},
      {"wrong type in the record", R"({"r":0,"d":{"number":"many"}})", "", "", 900001, ""},
      {"empty body", "", "", "", 900002, ""},
      {"null", " null ", "", "", 900002, ""},
      {"server error", R"({"r":300001,"t":"t","ed":"bad header","d":null})", "", "", 300001, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new request for each row, so that the merge count and the error state start clean.
    auto request = APIManager::instance().CreateRequestNotUsePlayerIdAndSessionKey<TestOpenEchoRequest>();
    ASSERT_TRUE(request);
    auto response = std::make_shared<HTTP::ResponseData>();
    // The status is 200 for every row, even the HTML one, so each error comes from reading the
    // body.
    response->statusCode = 200;
    response->data = std::vector<std::uint8_t>(c.body.begin(), c.body.end());
    // The headers are optional, so the map has to exist before a name can be written into it. Rows
    // without a header name keep it empty.
    response->headers.emplace();
    if (!c.encryptedHeaderName.empty()) (*response->headers)[c.encryptedHeaderName] = c.encryptedHeaderValue;

    std::optional<NetAPI::APIErrorResponseData> error;
    // The error is read right after this call, so the test relies on the callback running before
    // OnHTTPReceived returns.
    request->OnHTTPReceived(response, [&](NetAPI::IAPIRequest&, const NetAPI::APIErrorResponseData& e) { error = e; });
    if (c.expectedError == 0) {
      ASSERT_FALSE(error) << error->result;
      EXPECT_FALSE(request->isError());
      auto record = request->GetResponseData<EchoRecord>();
      ASSERT_TRUE(record);
      EXPECT_EQ(record->text, c.expectedText);
      // A decoded answer is merged exactly once, and the error branch requires that a failed one
      // is neither merged nor readable as a record.
      EXPECT_EQ(request->merges, 1);
    } else {
      ASSERT_TRUE(error);
      EXPECT_EQ(error->result, c.expectedError);
      EXPECT_TRUE(request->isError());
      EXPECT_EQ(request->merges, 0);
      EXPECT_FALSE(request->GetResponseData<EchoRecord>());
    }
  }
}

TEST_F(ResponseDecodingTest, ErrorRecordsSayWhatFailed) {
  auto transport = std::make_shared<HTTP::ErrorResponseData>();
  transport->message = "TimeOut";
  transport->result = HTTP::HTTPResult::TimedOut;
  // A transport failure has no server code, so the result stays 0 and there is no data. The
  // message is the transport's own.
  const NetAPI::APIErrorResponseData fromTransport(transport);
  EXPECT_EQ(fromTransport.result, 0);
  EXPECT_FALSE(fromTransport.data);
  EXPECT_EQ(fromTransport.message(), "TimeOut");

  auto envelope = std::make_shared<NetAPI::ResponseRootBase>();
  envelope->r = 500001;
  // The opposite case: the server answered with a code, so there is no HTTP error and message()
  // gives the text passed in.
  const NetAPI::APIErrorResponseData fromCode(500001, "expired", envelope);
  EXPECT_FALSE(fromCode.httpError);
  EXPECT_EQ(fromCode.message(), "expired");

  auto request = APIManager::instance().CreateRequestNotUsePlayerIdAndSessionKey<TestOpenEchoRequest>();
  // With no cause at all the request still builds a filled record, with result -1 and a fixed
  // text.
  const NetAPI::APIErrorResponseData unknown = request->CreateAPIErrorResponse(nullptr);
  EXPECT_EQ(unknown.result, -1);
  EXPECT_EQ(unknown.apiError, "原因不明エラー");
}

}  // namespace
}  // namespace Velmo::NetTests
