// A socket.io client over WebSocket that keeps itself connected: named events with one string argument.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace wuguan {

// All of these are real time, however fast the game's own time runs.
struct SocketIoOptions {
  std::chrono::milliseconds ReconnectionDelay = std::chrono::seconds(1);
  std::chrono::milliseconds ReconnectionDelayMax = std::chrono::seconds(5);
  double RandomizationFactor = 0.5;
  std::chrono::milliseconds Timeout = std::chrono::seconds(20);

  // The wait after `failures` attempts in a row have failed. `jitter` lies in -1..1.
  std::chrono::milliseconds DelayAfter(int failures, double jitter) const;
};

// Handlers run on the main thread, from the event loop, and never after the client is destroyed. A handler
// must not destroy the client.
class SocketIoClient {
 public:
  // Starts connecting to `url` ("ws://host:port/socket.io/") and tries again for as long as it lives.
  explicit SocketIoClient(const std::string& url, SocketIoOptions options = {});
  ~SocketIoClient();

  void OnConnect(std::function<void()> handler);
  void OnDisconnect(std::function<void()> handler);
  void On(const std::string& event, std::function<void(const std::string&)> handler);

  bool IsOpen() const;

  // False, and nothing is sent, while the connection is not open.
  bool Emit(const std::string& event, const std::string& argument);

 private:
  class Session;
  std::unique_ptr<Session> session_;
};

}  // namespace wuguan
