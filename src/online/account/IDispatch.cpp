#include "online/account/IDispatch.h"

#include "engine/system/Log.h"

namespace wuguan {

void IDispatch::Dispatch(const SocketModel& model) {
  const auto found = handlers_.find(model.Command);
  if (found == handlers_.end()) {
    // Only the number of arguments: the server echoes the password in some replies.
    Log::Error("返回指令错误,返回指令：{0}，消息:{1}", model.Command,
               fmt::format("[{}项]", model.Message.size()));
  } else if (found->second) {
    found->second(model);
  }
}

void IDispatch::Register(int command, std::function<void(const SocketModel&)> handler) {
  handlers_[command] = std::move(handler);
}

}  // namespace wuguan
