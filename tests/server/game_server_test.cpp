// The account flow and the checks of the game API, driven over HTTPS by a
// client written apart from the server.
#include "server/result_code.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

#include <regex>

namespace Velmo::Server::Testing {
namespace {

namespace json = boost::json;

using GameServerTest = ServerTest;

// Each test drives a running server through TestClient, and many compare the reply with what the
// server itself holds in its player store, request log or master rows. The order of calls matters:
// Register gives the client a player id and a common key, CreateSession uses them to obtain a
// session key, and later calls are signed with that key. LoggedInClient returns a client that has
// been through these steps. The rejection table spoils one part of such a client's request through
// SendOptions, while other tests restart the server with other options or add a handler of their
// own.
TEST_F(GameServerTest, RegistrationSessionAndSignedCallWorkEndToEnd) {
  TestClient client(*server);

  WireReply registered = client.Register("Hoshino");
  ASSERT_TRUE(registered.Ok()) << registered.body;
  EXPECT_FALSE(registered.Header("x-signature")) << "no session exists yet to sign with";
  // regex_match needs the whole text to fit, so 2026-06-01 12:00:00 passes, while a fraction of a
  // second or a zone suffix fails.
  EXPECT_TRUE(std::regex_match(registered.t, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
  const std::optional<Player> stored = server->Players().Find(client.playerId);
  // A fatal check, because the lines below dereference the optional.
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(client.commonKey, stored->commonKey) << "the unmasked common key is the server's";
  EXPECT_EQ(stored->deviceId, client.deviceId);

  WireReply session = client.CreateSession();
  ASSERT_TRUE(session.Ok()) << session.body;
  EXPECT_TRUE(client.SignatureValid(session)) << "signed with the key it delivers";
  // The player is looked up again because `stored` is a copy taken at registration, before
  // session/create wrote the key.
  EXPECT_EQ(client.sessionKey, server->Players().Find(client.playerId)->sessionKey);

  WireReply info = client.Send("user/info", std::nullopt);
  ASSERT_TRUE(info.Ok()) << info.body;
  EXPECT_TRUE(client.SignatureValid(info));
  EXPECT_EQ(info.record.at("User").at("nickName"), "Hoshino");
  EXPECT_EQ(info.record.at("User").at("gender"), 2);
  EXPECT_TRUE(info.record.at("User").at("Card").is_array());

  const std::vector<RequestRecord> log = server->Log().Entries();
  // Fatal, since the entries are indexed below: 0 is the registration, 1 the session creation and
  // 2 the user/info call.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].path, "user/register");
  EXPECT_EQ(log[0].maskData, CheckOutcome::Passed);
  EXPECT_EQ(log[0].post.at("nickName"), "Hoshino");
  EXPECT_EQ(log[1].authorization, CheckOutcome::Passed);
  // Creating a session is proved by the authorization made from the common key, so no signature is
  // checked there; user/info is the first call checked by signature.
  EXPECT_EQ(log[1].signature, CheckOutcome::NotChecked);
  EXPECT_EQ(log[2].signature, CheckOutcome::Passed);
  for (const RequestRecord& r : log) {
    EXPECT_EQ(r.requestIdForm, CheckOutcome::Passed);
    EXPECT_EQ(r.resultCode, 0);
  }
}

// A new player starts as a first run does: tutorial step 0, the tutorial's
// five starting cards (one per "tutorial/card" row, in the table's order)
// held by lesson deck 1, and otherwise empty tables; a player registered
// past the tutorial holds what the tutorial gives (the starting cards, the
// work's card, the chosen member's card and the ten of the tutorial draw);
// the fixture option fills the first user info with the 600-card account
// instead.
TEST_F(GameServerTest, ANewPlayerStartsWithTheTutorialCardsAndTheFixtureOptionFillsIt) {
  struct Case {
    const char* name;
    GameServerOptions options;
    // Both the expected count and the mark by which the loop tells the three rows apart.
    std::size_t cards;
  };
  const Case cases[] = {
      {"defaults", GameServerOptions::Defaults(), 5},
      {"past the tutorial", GameServerOptions::PastTutorial(), 17},
      {"fixture player", GameServerOptions::WithFixturePlayer(), 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartServer(c.options);
    // Made after StartServer, so that the client talks to the server started for this row.
    TestClient client = LoggedInClient();
    const WireReply info = client.Send("user/info", std::nullopt);
    ASSERT_TRUE(info.Ok()) << info.body;
    const json::object& user = info.record.at("User").as_object();
    const json::array& cards = user.at("Card").as_array();
    EXPECT_EQ(cards.size(), c.cards);
    // The fixture account is checked by its card count alone.
    if (c.cards == 600) continue;
    // Only counts 17 and 5 get this far: 17 expects step 10, and 5 expects step 0.
    EXPECT_EQ(user.at("tutorialProgressedStep"), c.cards == 17 ? 10 : 0);
    if (c.cards == 17) continue;
    EXPECT_EQ(user.at("tutorialCompletedAt"), "");
    // `at` throws on a missing key, so each table has to be present as an array as well as empty.
    for (const char* table : {"Item", "Currency", "Ticket", "Costume", "Present"}) {
      EXPECT_TRUE(user.at(table).as_array().empty()) << table;
    }
    // A member record for each starting card's member, and no other.
    EXPECT_EQ(user.at("Chara").as_array().size(), c.cards) << "the starting cards are of five members";
    for (const json::value& chara : user.at("Chara").as_array()) {
      EXPECT_EQ(chara.at("gender"), user.at("gender")) << "the client finds a member's record by the player's gender";
    }
    // if_contains gives null for a missing key, which lets the next line report it instead of an
    // exception ending the test.
    const json::value* decks = user.at("Deck").as_object().if_contains("Lesson");
    ASSERT_NE(decks, nullptr);

    ASSERT_EQ(decks->as_array().size(), 1u);
    const json::object& deck = decks->as_array()[0].as_object();
    EXPECT_EQ(deck.at("deckNo"), 1);
    // The expected cards come from the server's own table, so the test holds no card ids that
    // would have to follow a change of content.
    const MasterRows& rows = server->Masters().Rows("tutorial/card");
    ASSERT_GE(rows.size(), 5u);
    for (std::size_t slot = 0; slot < 5; ++slot) {
      SCOPED_TRACE(slot);
      // Slot keys count from 1 while the arrays count from 0: slot 0 compares userCardId1 with
      // cards[0] and rows[0], and slot 4 compares userCardId5 with cards[4] and rows[4].
      const json::value& id = deck.at("userCardId" + std::to_string(slot + 1));
      EXPECT_EQ(cards[slot].at("id"), id) << "each slot holds its own card";
      EXPECT_EQ(cards[slot].at("masterId"), rows[slot].at("cardId"));
    }
  }
}

TEST_F(GameServerTest, SessionRecreationReplacesTheKeyAndTheOldOneStopsWorking) {
  TestClient client = LoggedInClient();
  // Copied first, because CreateSession overwrites the client's key.
  const std::string oldKey = client.sessionKey;
  ASSERT_TRUE(client.CreateSession().Ok()) << "the old signature is no obstacle to a new session";
  EXPECT_NE(client.sessionKey, oldKey);
  EXPECT_TRUE(client.Send("time/get", std::nullopt).Ok());

  // With the old key put back, the request is complete and correctly formed but signed with a
  // replaced key, so the answer is an expired session and not a malformed request.
  client.sessionKey = oldKey;
  const WireReply stale = client.Send("time/get", std::nullopt);
  EXPECT_EQ(stale.r, ResultCode::kSessionExpired);
}

TEST_F(GameServerTest, EndpointsWithoutSessionAnswerBeforeLogin) {
  TestClient client(*server);
  SendOptions noPlayer;
  // Without a player id the call can succeed only if the endpoint asks for neither player nor
  // session.
  noPlayer.withPlayerId = false;
  const WireReply resource = client.Send("resource/get", std::nullopt, noPlayer);
  ASSERT_TRUE(resource.Ok()) << resource.body;
  EXPECT_EQ(resource.record.at("Client").at("Version").at(0).at("resourceVersion"), "1");

  // A call that needs a session, before there is one, asks for a session.
  ASSERT_TRUE(client.Register().Ok());
  // The client is registered by now, so the refusal concerns the session; a request with no player
  // id would get kAuthorizationFailed instead.
  EXPECT_EQ(client.Send("user/info", std::nullopt).r, ResultCode::kSessionExpired);
}

TEST_F(GameServerTest, AuthorizeHandsOutTheCommonKeyOnlyWithinASession) {
  TestClient client = LoggedInClient();
  SendOptions withGuid;
  withGuid.withGuid = true;
  const WireReply ok = client.Send("user/authorize", std::nullopt, withGuid);
  ASSERT_TRUE(ok.Ok()) << ok.body;
  // The header is the Base64 of the common key XORed with the guid of this request. XOR undoes
  // itself, so applying the same guid again gives the key back.
  EXPECT_EQ(ClientCrypto::Xor(*ClientCrypto::FromBase64(*ok.Header("x-authorization-key")), ok.guid), client.commonKey);

  TestClient stranger(*server);
  // The stranger borrows a valid player id but has created no session, which shows that knowing
  // the id is not enough to be given the key.
  stranger.playerId = client.playerId;
  const WireReply refused = stranger.Send("user/authorize", std::nullopt, withGuid);
  EXPECT_EQ(refused.r, ResultCode::kSessionExpired);
  EXPECT_FALSE(refused.Header("x-authorization-key"));
}

// One logged-in exchange with one thing wrong in it.
struct Rejection {
  const char* name;
  std::string path;
  // Runs after login and just before the send. It may change the client itself (its id or keys),
  // the options, or the finished headers through `tamper`.
  std::function<void(TestClient&, SendOptions&)> spoil;
  std::int32_t code;
};

void SetHeader(httplib::Headers& h, const std::string& name, const std::string& value) {
  // Headers is a multimap, so emplace alone would leave the old value beside the new one. The
  // repeated player id case below relies on exactly that.
  h.erase(name);
  h.emplace(name, value);
}

TEST_F(GameServerTest, BrokenRequestsAreRejectedWithTheirResultCode) {
  // Both lambdas capture by copy, because the tamper runs during a later Send, when the reference
  // parameters of this call are gone.
  const auto header = [](const std::string& name, const std::string& value) {
    return [name, value](TestClient&, SendOptions& o) {
      o.tamper = [name, value](httplib::Headers& h) { SetHeader(h, name, value); };
    };
  };
  const auto drop = [](const std::string& name) {
    return [name](TestClient&, SendOptions& o) { o.tamper = [name](httplib::Headers& h) { h.erase(name); }; };
  };
  // The right length, so that only the letter case is wrong; the 63-character id is its
  // counterpart, with valid letters and a wrong length.
  const std::string upperId(64, 'A');
  // The codes fall into groups. A signature that is missing or does not match gives
  // kSessionExpired, a missing or ill-formed part gives kMalformedRequest, and an unproved or
  // unknown player gives kAuthorizationFailed. The request id cases also fix an order: changing
  // the id spoils the signature too, yet the answer is kMalformedRequest, so the form is judged
  // first.
  const std::vector<Rejection> cases = {
      {"wrong signature", "user/info", header("X-SIGNATURE", "AAAAAAAAAAAAAAAAAAAAAAAAAAA="),
       ResultCode::kSessionExpired},
      {"missing signature", "user/info", drop("X-SIGNATURE"), ResultCode::kSessionExpired},
      {"signature of another path", "user/info",
       [](TestClient& c, SendOptions& o) {
         o.tamper = [&c](httplib::Headers& h) {
           // The id is taken from the request being sent, so key and id are both right and only
           // the path in the signed text is wrong: "time/get-" plus the id, where "user/info-" is
           // due.
           const std::string id = h.find("X-REQUEST-ID")->second;
           SetHeader(h, "X-SIGNATURE", ClientCrypto::HmacSha1Base64(c.sessionKey, "time/get-" + id));
         };
       },
       ResultCode::kSessionExpired},
      {"signature not Base64 of a MAC", "user/info", header("X-SIGNATURE", "c2hvcnQ="), ResultCode::kMalformedRequest},
      {"request id upper case", "user/info", header("X-REQUEST-ID", upperId), ResultCode::kMalformedRequest},
      {"request id too short", "user/info", header("X-REQUEST-ID", std::string(63, 'a')),
       ResultCode::kMalformedRequest},
      {"missing request id", "user/info", drop("X-REQUEST-ID"), ResultCode::kMalformedRequest},
      {"missing market", "user/info", drop("X-MARKET"), ResultCode::kMalformedRequest},
      {"missing os type", "user/info", drop("X-OS-TYPE"), ResultCode::kMalformedRequest},
      {"missing encrypted flag", "user/info", drop("X-ENCRYPTED"), ResultCode::kMalformedRequest},
      {"device id not hex", "user/info", header("X-DEVICE-ID", std::string(64, 'z')), ResultCode::kMalformedRequest},
      {"missing player id", "user/info", drop("X-PLAYER-ID"), ResultCode::kAuthorizationFailed},
      {"os type 3", "user/info", header("X-OS-TYPE", "3"), ResultCode::kMalformedRequest},
      {"other market", "user/info", header("X-MARKET", "App Store"), ResultCode::kMalformedRequest},
      {"missing app version", "user/info", drop("X-APP-VERSION"), ResultCode::kMalformedRequest},
      {"content type text", "user/info", header("Content-Type", "text/plain"), ResultCode::kMalformedRequest},
      {"app language en", "user/info", header("X-APP-LANGUAGE", "en"), ResultCode::kMalformedRequest},
      {"encrypted flag yes", "user/info", header("X-ENCRYPTED", "yes"), ResultCode::kMalformedRequest},
      {"repeated player id", "user/info",
       [](TestClient&, SendOptions& o) { o.tamper = [](httplib::Headers& h) { h.emplace("X-PLAYER-ID", "1"); }; },
       ResultCode::kMalformedRequest},
      {"body not an envelope", "user/info", [](TestClient&, SendOptions& o) { o.rawBody = R"({"nickName":"x"})"; },
       ResultCode::kMalformedRequest},
      {"body not JSON", "user/info", [](TestClient&, SendOptions& o) { o.rawBody = "{\"d\":"; },
       ResultCode::kMalformedRequest},
      {"unknown player", "user/info", [](TestClient& c, SendOptions&) { c.playerId = "999"; },
       ResultCode::kAuthorizationFailed},
      {"session with a wrong common key", "session/create",
       [](TestClient& c, SendOptions& o) {
         // Changed only in the client, so the authorization it computes no longer matches the
         // server's key. Guid and authorization are both switched on to leave nothing else
         // missing.
         c.commonKey = "not-the-key";
         o.withGuid = o.withAuthorization = true;
       },
       ResultCode::kAuthorizationFailed},
      {"session without authorization", "session/create", [](TestClient&, SendOptions& o) { o.withGuid = true; },
       ResultCode::kAuthorizationFailed},
      {"session without mask", "session/create", [](TestClient&, SendOptions& o) { o.withAuthorization = true; },
       ResultCode::kMalformedRequest},
      {"mask that is no cipher of ours", "session/create",
       [](TestClient&, SendOptions& o) {
         o.withAuthorization = true;
         // The mask is put in by hand because the guid option stays off. It is readable Base64, so
         // it passes as a header and fails only when its content is used, hence
         // kAuthorizationFailed and not kMalformedRequest.
         o.tamper = [](httplib::Headers& h) {
           SetHeader(h, "X-MASK-DATA", ClientCrypto::Base64(ClientCrypto::RandomHex(256)));
         };
       },
       ResultCode::kAuthorizationFailed},
      {"unknown endpoint", "nothing/here", [](TestClient&, SendOptions&) {}, ResultCode::kUnknownEndpoint},
  };
  for (const Rejection& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh client for each row, since some rows change the client's own id or key.
    TestClient client = LoggedInClient();
    // Kept before `spoil`, because the unknown player row sets the client's id to 999, and looking
    // that up would find no player to compare.
    const std::string playerId = client.playerId;
    const std::string sessionBefore = server->Players().Find(playerId)->sessionKey;
    SendOptions options;
    c.spoil(client, options);
    const WireReply reply = client.Send(c.path, std::nullopt, options);
    // A refusal must arrive as a proper reply; a dropped connection fails here.
    ASSERT_EQ(reply.error, httplib::Error::Success);
    EXPECT_TRUE(reply.envelopeRead) << reply.body;
    EXPECT_EQ(reply.r, c.code) << reply.ed;
    EXPECT_FALSE(reply.ed.empty());
    EXPECT_TRUE(reply.record.is_null());
    // Refusals travel with status 200 and carry their code in the envelope; only an unknown path
    // answers 404.
    EXPECT_EQ(reply.status, c.code == ResultCode::kUnknownEndpoint ? 404 : 200);
    EXPECT_FALSE(reply.Header("x-session-key"));
    // This matters most for the session/create rows, where a refused call must leave the running
    // session's key in place.
    EXPECT_EQ(server->Players().Find(playerId)->sessionKey, sessionBefore) << "a refused request changes no key";
    EXPECT_EQ(server->Log().Last().resultCode, c.code);
  }
}

TEST_F(GameServerTest, RegisteredHandlersGetThePostAndKeepStateOnlyOnSuccess) {
  server->RegisterHandler("deck/save", [](const json::value& post, PlayerContext& context) {
    const std::int64_t deckNo = post.at("deckNo").as_int64();
    // Written before the number is checked, so that the refused call below has a change to be
    // dropped: -1 is stored, the error is returned, and the player still holds 3.
    context.player->state["deckNo"] = deckNo;
    if (deckNo < 0) return HandlerResult::Error(100017, "no such deck");
    return HandlerResult::Ok(json::object{{"saved", deckNo}});
  });
  TestClient client = LoggedInClient();

  const WireReply saved = client.Send("deck/save", json::object{{"deckNo", 3}});
  ASSERT_TRUE(saved.Ok()) << saved.body;
  EXPECT_EQ(saved.record.at("saved"), 3);
  EXPECT_TRUE(client.SignatureValid(saved));

  const WireReply refused = client.Send("deck/save", json::object{{"deckNo", -1}});
  EXPECT_EQ(refused.r, 100017);
  EXPECT_EQ(refused.ed, "no such deck");
  EXPECT_EQ(server->Players().Find(client.playerId)->state.at("deckNo"), 3)
      << "the failed request's change was dropped";

  // A handler that throws is a server fault, answered and survived.
  const WireReply thrown = client.Send("deck/save", json::object{{"deckNo", "three"}});
  EXPECT_EQ(thrown.r, ResultCode::kInternalError);
  EXPECT_TRUE(client.Send("time/get", std::nullopt).Ok());
}

// Keys reach the console only when verbose; a name never does.
TEST_F(GameServerTest, ConsoleLinesCarryNoSecretsUnlessVerboseAndNoNameEver) {
  for (const bool verbose : {false, true}) {
    SCOPED_TRACE(verbose);
    // Shared with the console callback, which keeps its own reference, so the list lives as long
    // as either holder.
    auto lines = std::make_shared<std::vector<std::string>>();
    GameServerOptions options = GameServerOptions::WithFixturePlayer();
    options.verbose = verbose;
    options.console = [lines](std::string_view line) { lines->emplace_back(line); };
    StartServer(options);
    // Logged in step by step, because the secrets searched for below are read from the two
    // replies.
    TestClient client(*server);
    const WireReply registered = client.Register("SecretNick");
    const WireReply session = client.CreateSession();
    ASSERT_TRUE(registered.Ok() && session.Ok());
    // The list has no lock, so the server is stopped before the test reads it.
    server->Stop();
    std::string all;
    // The line break keeps a match from forming across two lines.
    for (const std::string& line : *lines) all += line + "\n";
    // Shows that the console did receive lines, so a missing secret is not just the result of
    // empty output.
    EXPECT_NE(all.find("user/register"), std::string::npos);
    EXPECT_NE(all.find("session/create"), std::string::npos);
    const std::vector<std::string> secrets = {*registered.Header("x-authorization-key"),
                                              *session.Header("x-session-key"),
                                              ClientCrypto::HmacSha1Base64(client.commonKey, client.playerId)};
    for (const std::string& secret : secrets) {
      // Checks both directions: each secret must be absent when verbose is false and present when
      // it is true.
      EXPECT_EQ(all.find(secret) != std::string::npos, verbose) << secret;
    }
    EXPECT_EQ(all.find("SecretNick"), std::string::npos);
  }
}

}  // namespace
}  // namespace Velmo::Server::Testing
