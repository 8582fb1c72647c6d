// The run's one connection to the account server. It hands one reply a frame to the dispatchers, and closes
// when the game ends. The start scene does not enable it.
//
// The server speaks plain TCP, so the password crosses the network unprotected.
#pragma once

#include <optional>

#include "engine/system/Lifetime.h"
#include "online/account/AccountChannel.h"

namespace wuguan {

class MainClient {
 public:
  MainClient();
  static MainClient& Instance();

  // What a scene that holds the client calls: connects unless that is done, and logs in to the stored
  // account.
  void OnEnable();

  bool IsConnected() const { return channel_.has_value(); }

  // Sends nothing without a connection.
  void SendMsg(const SocketModel& model);

 private:
  void Connect();
  void Update();
  void OnFault(AccountChannel::Fault fault);

  std::optional<AccountChannel> channel_;
  Scope scope_;
};

}  // namespace wuguan
