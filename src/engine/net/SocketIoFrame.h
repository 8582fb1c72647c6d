// One text frame of socket.io protocol 5 over Engine.IO 4, on the default namespace.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wuguan {

struct SocketIoFrame {
  enum class Kind {
    // Engine.IO, the transport.
    Open,
    Close,
    Ping,
    Pong,
    // socket.io, carried in Engine.IO messages.
    Connect,
    Disconnect,
    Event,
    ConnectError,
  };

  Kind Type = Kind::Close;
  std::string SessionId = {};                   // Open, and the server's Connect
  std::chrono::milliseconds PingInterval = {};  // Open
  std::chrono::milliseconds PingTimeout = {};   // Open
  std::string Event = {};                       // Event
  std::string Argument = {};                    // Event

  // The longest frame either side reads. A login or clock reply is far below it, and the answer to a download
  // of the saves, the largest there is, below it still.
  static constexpr std::size_t kLongestText = std::size_t{4} << 20;

  // Nothing for a malformed frame and for what we do not speak: other namespaces, acknowledgements, binary
  // attachments, and events whose first argument is not a string. A frame longer than kLongestText or nested
  // deeper than JsonBounds allows is refused with a log line.
  static std::optional<SocketIoFrame> Parse(std::string_view text);

  std::string Text() const;

  bool operator==(const SocketIoFrame&) const = default;
};

}  // namespace wuguan
