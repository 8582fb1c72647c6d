// A TCP client connection that is written on its owner's thread and read on a thread of its own.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace wuguan {

class TcpConnection {
 public:
  // Both run on the reader thread. A receiver that returns false ends the connection.
  using Receiver = std::function<bool(std::string_view bytes)>;
  using EndHandler = std::function<void()>;

  static constexpr std::chrono::seconds kTimeout{5};  // for connecting, and for a write that stalls

  // Waits for the connection; throws std::runtime_error when it cannot be made.
  TcpConnection(const std::string& host, uint16_t port);
  // Ends the connection and waits for the reader.
  ~TcpConnection();
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;

  // Call once. `onEnd` is the last thing that the reader does.
  void StartReading(size_t bufferSize, Receiver receiver, EndHandler onEnd);

  // A failed write ends the connection, because the peer may have got a part of it.
  bool Write(std::string_view bytes);

 private:
  const int socket_;
  std::thread reader_;
};

}  // namespace wuguan
