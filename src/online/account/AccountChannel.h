// Carries account messages over TCP, each behind a four-byte length. It is the only account code that runs
// on the reader thread, so it touches nothing of the game: the main thread collects what has arrived.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "engine/net/TcpConnection.h"
#include "online/account/SocketModel.h"

namespace wuguan {

class AccountChannel {
 public:
  static constexpr size_t kBufferSize = 10000;
  static constexpr size_t kPrefixSize = 4;
  static constexpr size_t kLongestBody = kBufferSize - kPrefixSize;
  // The main thread takes one arrival a frame; a server that sends faster than that is cut off.
  static constexpr size_t kMostWaiting = 4096;

  enum class Fault {
    BadBody,    // one frame was no message; the frames after it are read
    BadLength,  // the frames can no longer be told apart, so the connection ends
    Flooded,    // more than kMostWaiting arrivals wait, so the connection ends
    Ended,      // always the last arrival
  };
  using Arrival = std::variant<SocketModel, Fault>;

  // Connects and starts reading; throws std::runtime_error when the server cannot be reached.
  AccountChannel(const std::string& host, uint16_t port);

  bool Send(const SocketModel& model);

  // The oldest arrival that has not been taken yet.
  std::optional<Arrival> Take();

  // Splits what has arrived into frames: `partial` keeps the start of an unfinished one between calls, and
  // `put` gets each message or fault, and says false to stop. False when the connection must end.
  static bool ReadFrames(std::string& partial, std::string_view bytes,
                         const std::function<bool(Arrival)>& put);

 private:
  bool Receive(std::string_view bytes);
  void Put(Arrival arrival);

  std::string partial_;  // the start of an unfinished frame; the reader thread's alone
  std::mutex mutex_;
  std::deque<Arrival> arrivals_;
  TcpConnection connection_;  // last, so that the reader stops before the members above go
};

}  // namespace wuguan
