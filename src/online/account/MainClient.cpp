/*
 * Opens the account connection on demand and polls it once a frame, so that replies and faults are
 * handled in the game's loop rather than on the reader thread.
 */
#include "online/account/MainClient.h"

#include "engine/system/Log.h"
#include "engine/system/Runtime.h"
#include "engine/system/Text.h"
#include "online/account/DispatchManager.h"
#include "online/account/UserManager.h"

namespace wuguan {
namespace {

constexpr std::uint16_t kUsualPort = 6666;

}  // namespace

MainClient::MainClient() {
  Loop::Current().OnFrame(scope_.Life(), [this](float) { Update(); });
}

MainClient& MainClient::Instance() { return Runtime::State<MainClient>(); }

void MainClient::OnEnable() {
  if (!channel_) Connect();
  DispatchManager::Init();
  UserManager::Init();
}

void MainClient::Connect() {
  const Settings& settings = Runtime::Current().Config();
  try {
    // If this throws, channel_ stays empty: messages are dropped and the next OnEnable tries
    // again. A port that does not parse falls back to the usual one.
    channel_.emplace(settings.Get("account_host"),
                     ParseNumber<std::uint16_t>(settings.Get("account_port")).value_or(kUsualPort));
  } catch (const std::runtime_error& failure) {
    Log::Error("账号服务器连接失败：{0}", failure.what());
  }
}

void MainClient::SendMsg(const SocketModel& model) {
  if (channel_ && !channel_->Send(model)) Log::Error("账号消息发送失败");
}

void MainClient::Update() {
  const auto arrival = channel_ ? channel_->Take() : std::nullopt;
  if (!arrival) return;
  if (const auto* model = std::get_if<SocketModel>(&*arrival)) return DispatchManager::Dispatch(*model);
  OnFault(std::get<AccountChannel::Fault>(*arrival));
}

void MainClient::OnFault(AccountChannel::Fault fault) {
  switch (fault) {
    case AccountChannel::Fault::BadBody: return Log::Error("账号消息无法解析");
    case AccountChannel::Fault::BadLength: return Log::Error("账号消息长度无效");
    case AccountChannel::Fault::Flooded: return Log::Error("账号服务器发来的消息过多，连接已断开");
    // Only this fault closes the channel. After BadLength or Flooded it is still to come, as the
    // last arrival, so those are just logged.
    case AccountChannel::Fault::Ended: Log::Info("账号服务器连接已关闭"); return channel_.reset();
  }
}

}  // namespace wuguan
