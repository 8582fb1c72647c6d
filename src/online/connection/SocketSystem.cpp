#include "online/connection/SocketSystem.h"

#include "engine/system/Log.h"
#include "engine/system/Runtime.h"
#include "frame/data/DataManager.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/GameToolsSystem.h"
#include "online/connection/MSGInfo.h"
#include "online/connection/ServerReply.h"
#include "persistence/SaveSystem.h"
#include "persistence/StoredTimes.h"
#include "persistence/store/KXSaveGame.h"
#include "persistence/store/RecordJson.h"

namespace wuguan {
namespace {

void KeepFirstIdentity(const ServerReply::Identity& identity) {
  SaveSystem saves;
  auto user = saves.LoadUser();
  if (user.userId && !user.userId->empty()) return;
  user.id = identity.id;
  user.userId = identity.userId;
  user.username = identity.username;
  saves.SaveUser(user);
}

std::string ReplyEvent(const char* event) { return std::string(event) + SocketType::CallBack; }

std::string SaveFilesAsJson() {
  TextMap files;
  for (const SaveFileText& file : KXSaveGame::ReadAllFiles()) files.Set(file.Name, file.Text);
  return ToJson(files);
}

}  // namespace

SocketSystem::SocketSystem() : SocketSystem(Runtime::Current().Config().Get("server_url")) {}

SocketSystem::SocketSystem(const std::string& url, SocketIoOptions options) : manager_(url, options) {
  MSGInfo::FromSettings();  // a bad key stops the start, rather than every login
  manager_.OnConnect([this] {
    state_ = SocketState::ConnectNoLoginIn;
    LoginIn();
    Log::Info("连接成功");
  });
  manager_.OnDisconnect([this] {
    state_ = SocketState::UnConnect;
    requests_.Clear();
    // The next connection logs in at once, and a refusal there waits longer again.
    loginRetry_.Stop();
  });
  manager_.On(ReplyEvent(SocketType::Login), [this](const auto& frame) { OnLogin(frame); });
  manager_.On(ReplyEvent(SocketType::Message), [this](const auto& frame) { OnMessage(frame); });
}

void SocketSystem::LoginIn() {
  Send(SocketType::Login, MSGModel(MSGModel::kGameCode, MSGModel::kAccountAction, MSGData()));
}

void SocketSystem::GetTime() {
  Send(SocketType::Message, MSGModel(MSGModel::kGameCode, MSGModel::kClockAction, MSGData()));
}

void SocketSystem::SendMessage(const std::string& eventName, const std::string& message) {
  manager_.Emit(eventName, message);
}

void SocketSystem::Send(const char* event, const MSGModel& request) {
  if (manager_.Emit(event, request.GetMessage())) requests_.Sent(ReplyEvent(event), request.uuid);
}

std::vector<mainData> SocketSystem::GetFile(bool containFile, bool get) {
  std::vector<mainData> rows = {{"YuanBaoNum"}, {"Reputation"}};
  if (get) {
    rows[0].value = std::to_string(DataManager().GetPropertyNum(PropertyPropertyType::YuanBao));
    rows[1].value = std::to_string(DataManager().GetReputation());
  }
  if (containFile) rows.insert(rows.begin(), {"File", get ? std::optional(SaveFilesAsJson()) : std::nullopt});
  return rows;
}

void SocketSystem::SendOrder(std::optional<std::vector<mainData>> rows) {
  MSGOrderFile order;
  order.mainDataList = std::move(rows);
  Send(SocketType::Message, MSGModel(MSGModel::kGameCode, MSGModel::kAccountAction, std::move(order)));
}

void SocketSystem::OnLogin(const std::string& frame) {
  const auto reply = ServerReply::OfLogin(frame);
  if (!Accept(reply, ReplyEvent(SocketType::Login))) return;
  if (reply->Err == ServerError::LoginAgain) RetryLogin(*reply->Err);
  if (reply->Err == ServerError::VersionRefused) error_ = SocketError::ErrorVersion;
  if (reply->Err) return;

  state_ = SocketState::LoginIn;
  connecting_ = false;
  if (std::exchange(refusedLogins_, 0) > 0) Log::Info("登录成功，不再重试");
  // Last, so that a full disk does not keep the player out.
  KeepFirstIdentity(*reply->User);
}

void SocketSystem::OnMessage(const std::string& frame) {
  const auto reply = ServerReply::OfMessage(frame);
  // The answer to a clock request needs no more than what every reply gets.
  if (!Accept(reply, ReplyEvent(SocketType::Message))) return;
  if (reply->Code == MSGModel::kGameCode && reply->ActionId == MSGModel::kAccountAction) {
    Log::Info("{}", reply->Json);
  }
}

bool SocketSystem::Accept(const std::optional<ServerReply>& reply, const std::string& event) {
  if (!reply) {
    Log::Error("服务器的回复无效，已丢弃");
    return false;
  }
  // A reply that nobody asked for, or one that was answered already, could only move the clock.
  if (!requests_.Claim(event, reply->Uuid)) {
    Log::Error("服务器的回复不对应任何待答的请求，已丢弃");
    return false;
  }
  GetTime(reply->DateTime);
  if (reply->Err) Log::Info("出现错误，错误号：{0}", *reply->Err);
  if (reply->Err == ServerError::LoginTime) {
    Log::Info("登陆时间错误，自动重连中");
    RetryLogin(*reply->Err);
  }
  return true;
}

void SocketSystem::GetTime(int64_t milliseconds) {
  using namespace std::chrono;
  const auto seconds = duration_cast<std::chrono::seconds>(std::chrono::milliseconds(milliseconds)).count();
  if (TimerSystem::Intance().TakeServerTime(seconds)) {
    confirmations_ = 0;
    // The resets that waited for a clock to believe, and the times that a wrong one left ahead.
    const SaveSystem saves;
    StoredTimes::KeepBehind(saves, TimerSystem::GetTime());
    saves.Refresh();
  } else if (confirmations_ < kMostConfirmations && !requests_.Waiting(ReplyEvent(SocketType::Message))) {
    ++confirmations_;
    GetTime();
  }
}

std::chrono::seconds SocketSystem::LoginRetryDelay(int refusals) {
  // Doubling from the first wait reaches the cap in a handful of steps; beyond them the shift is not needed.
  constexpr int kDoublings = 16;
  const int doublings = std::clamp(refusals - 1, 0, kDoublings);
  return std::min(kFirstLoginRetry * (1 << doublings), kLongestLoginRetry);
}

// Logs and shows only what changes: each longer wait, not each retry at the longest.
void SocketSystem::RetryLogin(int err) {
  ++refusedLogins_;
  const std::chrono::seconds delay = LoginRetryDelay(refusedLogins_);
  if (refusedLogins_ == 1 || delay != LoginRetryDelay(refusedLogins_ - 1)) {
    Log::Info("登录被拒（错误号：{0}），{1}秒后重试", err, delay.count());
    GameToolsSystem::Tip(ExcelTextType::LoginRetry, false, {std::to_string(delay.count())});
  }
  loginRetry_.Start(delay, [this] { LoginIn(); });
}

}  // namespace wuguan
