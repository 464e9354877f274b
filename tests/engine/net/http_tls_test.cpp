// https against a server on 127.0.0.1 whose certificate a test CA signed:
// the peer and its host name are checked, and trust comes from the CA file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/engine/net/test_support.h"

namespace Velmo::Engine {
namespace {

using Testing::Certificates;
using Testing::LoopbackServer;
using Testing::RunUntilDone;
using Testing::Text;

// Two servers with the same route run side by side and differ in their certificate alone, so a
// case picks one and whatever fails comes from the TLS check, not from the handler.
class HttpTlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Certificates().error.empty()) << Certificates().error;
    good_ = std::make_unique<LoopbackServer>(Certificates().serverCertificate, Certificates().serverKey);
    otherHost_ = std::make_unique<LoopbackServer>(Certificates().otherHostCertificate, Certificates().otherHostKey);
    for (LoopbackServer* server : {good_.get(), otherHost_.get()}) {
      // The prefix proves that the handler built the answer: "ping" comes back as "over tls:
      // ping".
      server->Routes().Post("/secure", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("over tls: " + request.body, "text/plain");
      });
      ASSERT_TRUE(server->Start());
    }
  }

  void TearDown() override {
    good_->Stop();
    otherHost_->Stop();
  }

  std::unique_ptr<LoopbackServer> good_;
  std::unique_ptr<LoopbackServer> otherHost_;
};

TEST_F(HttpTlsTest, TrustsOnlyAVerifiedPeerForTheRightHost) {
  struct Case {
    const char* what;
    bool otherHostCertificate;
    const char* host;
    bool withCaFile;
    bool succeeds;
  };
  const std::vector<Case> cases = {
      {"trusted CA, address", false, "127.0.0.1", true, true},
      {"trusted CA, host name", false, "localhost", true, true},
      {"system store only", false, "127.0.0.1", false, false},
      {"certificate for another host", true, "127.0.0.1", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new client per case keeps a CA file or an open connection of an earlier case from deciding
    // this one.
    HttpClient client;
    if (c.withCaFile) client.SetCaFile(Certificates().caFile.string());
    const LoopbackServer& server = c.otherHostCertificate ? *otherHost_ : *good_;
    auto request = client.CreateRequest(server.Url("/secure", c.host), "POST");
    request->SetRequestBody(Testing::Bytes("ping"));
    ASSERT_TRUE(request->Start());
    ASSERT_TRUE(RunUntilDone(client, *request));
    if (c.succeeds) {
      EXPECT_FALSE(request->HasNetworkError()) << request->Error();
      EXPECT_EQ(request->StatusCode(), 200);
      EXPECT_EQ(Text(request->Body()), "over tls: ping");
    } else {
      EXPECT_TRUE(request->HasNetworkError());
      EXPECT_FALSE(request->Error().empty());
      // The handshake ends the exchange before any HTTP answer, hence no status and no body.
      EXPECT_EQ(request->StatusCode(), 0);
      EXPECT_TRUE(request->Body().empty());
    }
  }
}

}  // namespace
}  // namespace Velmo::Engine
