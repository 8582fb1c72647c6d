// The game server used when none is set. It runs inside the game, on loopback, and the real client logs in to
// it: it checks each request's signature, hands out identities and tells the runtime's time.
#pragma once

#include <memory>
#include <string>

namespace wuguan {

class LocalGameServer {
 public:
  // Listens on a free port; raises StartFailure when there is none. Must not outlive the Runtime.
  LocalGameServer();
  ~LocalGameServer();

  // "ws://127.0.0.1:PORT/socket.io/?run=SECRET"; the server answers no connection without this run's secret.
  std::string Url() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace wuguan
