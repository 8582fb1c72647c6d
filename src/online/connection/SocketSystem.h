// The game's one connection to its server: it logs in whenever it connects, keeps the identity that the first
// login hands out, and sets the game clock from every reply.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/SocketIoClient.h"
#include "engine/system/RealTimer.h"
#include "online/connection/MSGModel.h"
#include "online/connection/RequestLedger.h"

namespace wuguan {

struct ServerReply;

enum class SocketState { UnConnect, ConnectNoLoginIn, LoginIn };

enum class SocketError { ErrorVersion, ErrorTime };

struct SocketType {
  static constexpr char Login[] = "login";
  static constexpr char Message[] = "message";
  static constexpr char CallBack[] = "Back";  // a reply's event is its request's, and this
};

class SocketSystem {
 public:
  // Starts connecting to the setting `server_url`, or to `url`.
  SocketSystem();
  explicit SocketSystem(const std::string& url, SocketIoOptions options = {});

  const SocketIoClient& Manager() const { return manager_; }
  // True until the first good login, and never again.
  bool Connecting() const { return connecting_; }
  wuguan::SocketState SocketState() const { return state_; }
  wuguan::SocketError SocketError() const { return error_; }

  // Whether a request on the present connection is still unanswered. Its reply will set the clock, so
  // whoever runs the game on simulated time lets no time pass meanwhile.
  bool AwaitingReply() const { return !requests_.Empty(); }
  // The requests that wait for their answer; a reply that answers none of them is refused.
  RequestLedger& Requests() { return requests_; }

  // Requests. While the connection is not open they send nothing.
  void LoginIn();
  void GetTime();
  // Sends a framed text as it is. Its answer is not awaited, and so is refused.
  void SendMessage(const std::string& eventName, const std::string& message);

  // The save upload, which nothing in the game asks for yet.
  void UploadProperty() { SendOrder(GetFile(false, true)); }
  void UploadFile() { SendOrder(GetFile(true, false)); }
  void DownLoadFile() { SendOrder(std::nullopt); }
  // The rows of such a request: the save files if wanted, the premium currency and the reputation. Without
  // `get` they have no values.
  static std::vector<mainData> GetFile(bool containFile, bool get);

  // A login that the server turns away with "log in again" is sent again after this long, by the number of
  // refusals in a row: a wait that doubles, up to a cap, so that a server that refuses every login is not
  // flooded with them.
  static std::chrono::seconds LoginRetryDelay(int refusals);
  static constexpr std::chrono::seconds kFirstLoginRetry{1};
  static constexpr std::chrono::seconds kLongestLoginRetry{64};

  // The replies, as framed on the wire. One that is refused changes nothing.
  void OnLogin(const std::string& frame);
  void OnMessage(const std::string& frame);

 private:
  // A clock that jumped is asked again this many times in a row at most, so that a server whose every
  // reading disagrees with the one before is not asked for ever.
  static constexpr int kMostConfirmations = 3;

  void Send(const char* event, const MSGModel& request);
  void SendOrder(std::optional<std::vector<mainData>> rows);
  bool Accept(const std::optional<ServerReply>& reply, const std::string& event);
  void GetTime(int64_t milliseconds);
  void RetryLogin(int err);

  bool connecting_ = true;
  wuguan::SocketState state_ = SocketState::UnConnect;
  wuguan::SocketError error_ = SocketError::ErrorVersion;
  RequestLedger requests_;
  int confirmations_ = 0;
  int refusedLogins_ = 0;  // in a row
  RealTimer loginRetry_;
  SocketIoClient manager_;
};

}  // namespace wuguan
