// Faults a test switches on to make the server misbehave in one precise way,
// for one endpoint path or all, for the next N requests or until cleared.
// Rules are read by the worker threads; the stall gate parks workers until a
// test (or Stop) lets them go.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Server {

enum class FaultKind {
  ResultCode,        // answer the given code and "ed" text; the handler does not run
  WrongSignature,    // a well-formed "x-signature" that does not match
  MissingSignature,  // no "x-signature"
  MissingKeyHeader,  // no "x-authorization-key" or "x-session-key"
  TruncatedBody,     // the envelope cut in the middle
  EmptyBody,         // status 200 with no body at all
  NonJsonBody,       // status 200 with a body that is not JSON
  HttpStatus,        // the given status, with an envelope or without a body
  Stall,             // the handler waits until released, or for a duration
  DropMidBody,       // announces the whole length, sends part, then closes
  DropAfterRequest,  // reads the request, lets it take effect, closes without a byte
  Trickle,           // the whole body, in small chunks with pauses between
};

const char* FaultName(FaultKind kind);

struct Fault {
  static constexpr int kUntilCleared = -1;

  FaultKind kind = FaultKind::ResultCode;
  std::string path;  // endpoint path it hits; empty for every path
  int count = 1;     // matching requests it hits, or kUntilCleared
  std::int32_t resultCode = 0;
  std::string errorText;
  int httpStatus = 500;
  bool withEnvelope = true;
  std::chrono::milliseconds stallFor{0};  // 0: until released
  std::size_t chunkSize = 16;
  std::chrono::milliseconds chunkInterval{50};

  static Fault Result(std::int32_t code, std::string text);
  static Fault WrongSignature() { return Of(FaultKind::WrongSignature); }
  static Fault MissingSignature() { return Of(FaultKind::MissingSignature); }
  static Fault MissingKeyHeader() { return Of(FaultKind::MissingKeyHeader); }
  static Fault TruncatedBody() { return Of(FaultKind::TruncatedBody); }
  static Fault EmptyBody() { return Of(FaultKind::EmptyBody); }
  static Fault NonJsonBody() { return Of(FaultKind::NonJsonBody); }
  // With an envelope the body carries resultCode: a non-zero code replaces
  // the handler's answer, 0 sends the handler's own success under the status.
  static Fault Status(int status, bool withEnvelope, std::int32_t code);
  static Fault StallUntilReleased() { return Of(FaultKind::Stall); }
  static Fault StallFor(std::chrono::milliseconds duration);
  static Fault DropMidBody() { return Of(FaultKind::DropMidBody); }
  static Fault DropAfterRequest() { return Of(FaultKind::DropAfterRequest); }
  static Fault Trickle(std::size_t chunkSize, std::chrono::milliseconds interval);

  Fault& ForPath(std::string endpointPath) {
    path = std::move(endpointPath);
    return *this;
  }
  Fault& Times(int n) {
    count = n;
    return *this;
  }
  Fault& UntilCleared() { return Times(kUntilCleared); }

 private:
  static Fault Of(FaultKind kind) {
    Fault f;
    f.kind = kind;
    return f;
  }
};

class FaultSwitches {
 public:
  void Add(Fault fault);
  // Drops every rule; workers already stalled stay stalled.
  void Clear();
  std::size_t Pending() const;
  // The first rule that hits this path, with one use taken from it.
  std::optional<Fault> Take(std::string_view endpointPath);

  // Parks the calling worker until ReleaseStalls, Shutdown, or the fault's
  // duration when it has one. `clientPort` is the port the request came
  // from, on the client's side (-1 when unknown).
  void Stall(const Fault& fault, int clientPort = -1);
  void ReleaseStalls();
  std::size_t StalledCount() const;
  // Whether the answer to the connection from `clientPort` is parked until
  // released: nothing comes on that connection until the test lets it go,
  // so a client need not wait for it. A stall of a set duration ends by
  // itself and does not count.
  bool HoldsAnswerTo(int clientPort) const;
  // Lets a test wait for a request to reach the stall without sleeping; the
  // limit only keeps a broken test from hanging.
  bool WaitForStalled(std::size_t count, std::chrono::milliseconds limit) const;

  // A pause between trickled chunks; false once the server shuts down, so a
  // trickle never holds up Stop.
  bool Pause(std::chrono::milliseconds duration);

  // Releases every stall and pause for good (Stop); Reopen undoes it (Start).
  void Shutdown();
  void Reopen();

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<Fault> rules_;
  std::size_t stalled_ = 0;
  // The stalls until released, by client port and the release they wait
  // for: one let go holds nothing from the moment of ReleaseStalls, before
  // its worker wakes.
  struct Held {
    int clientPort;
    std::uint64_t generation;
  };
  std::vector<Held> held_;
  std::uint64_t releaseGeneration_ = 0;
  bool shutdown_ = false;
};

}  // namespace Velmo::Server
