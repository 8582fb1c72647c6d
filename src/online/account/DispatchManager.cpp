/*
 * Sends a reply by its type to a family, then by its command to the handler registered there. An
 * unknown type or a foreign area code is logged, and the reply dropped before a handler sees it.
 * Each family keeps its own table, so equal command numbers in two families do not clash.
 */
#include "online/account/DispatchManager.h"

#include "engine/system/Log.h"
#include "engine/system/Runtime.h"
#include "online/account/IDispatch.h"
#include "online/account/UserManager.h"

namespace wuguan {
namespace {

class LoginDispatch : public IDispatch {
  void Init() override {
    // Registered without a handler, so these refusals pass silently instead of being logged as
    // unknown commands.
    Register(LoginProtocol::Login_InvalidMessage);
    Register(LoginProtocol::Login_InvalidUsername);
    Register(LoginProtocol::Login_InvalidPassword);
    Register(LoginProtocol::Login_Succeed,
             [](const SocketModel& model) { UserManager::LoginSucceed(model.Message); });
  }
};

class RegisterDispatch : public IDispatch {
  void Init() override {
    Register(RegisterProtocol::Register_InvalidMessage);
    Register(RegisterProtocol::Register_InvalidUsername);
    Register(RegisterProtocol::Register_Succeed);
  }
};

class RankDispatch : public IDispatch {
  void Init() override {
    Register(RankProtocol::Rank_Failed, [](const SocketModel&) { Log::Error("获取失败"); });
    Register(RankProtocol::Rank_Succeed);
  }
};

class UploadDataDispatch : public IDispatch {
  void Init() override {
    Register(UploadDataProtocol::UploadData_Failed, Failed);
    Register(UploadDataProtocol::UploadData_Succeed, Uploaded);
    Register(UploadDataProtocol::UploadDataRecentTime_Failed, Failed);
    Register(UploadDataProtocol::UploadDataRecentTime_Succeed, Uploaded);
    Register(UploadDataProtocol::DownloadData_Succeed, Downloaded);
  }

  static void Failed(const SocketModel&) { Log::Error("上传失败"); }

  static void Uploaded(const SocketModel& model) {
    // front() needs at least one argument, so a success without any is dropped here.
    if (model.Message.empty()) return;
    Log::Info("上传成功");
    UserManager::UploadDataSucceed(model.Message.front());
  }

  static void Downloaded(const SocketModel& model) {
    Log::Info("下载成功");
    // Unlike an upload, the whole list is passed on, even an empty one.
    UserManager::DownloadSucceed(model.Message);
  }
};

struct Families {
  Families() {
    dispatchers[Protocol::TYPE_LOGIN] = std::make_unique<LoginDispatch>();
    dispatchers[Protocol::TYPE_Register] = std::make_unique<RegisterDispatch>();
    dispatchers[Protocol::TYPE_Rank] = std::make_unique<RankDispatch>();
    dispatchers[Protocol::TYPE_UploadData] = std::make_unique<UploadDataDispatch>();
    // Init is private in the families, so it is called through the base. Until it has run, a
    // family's table is empty and knows no command.
    for (const auto& [type, dispatcher] : dispatchers) dispatcher->Init();
  }

  std::map<int, std::unique_ptr<IDispatch>> dispatchers;
};

}  // namespace

// The result is dropped: asking for the state is enough to have the tables ready before a reply is
// dispatched.
void DispatchManager::Init() { Runtime::State<Families>(); }

void DispatchManager::Dispatch(const SocketModel& model) {
  const auto& dispatchers = Runtime::State<Families>().dispatchers;
  const auto family = dispatchers.find(model.Type);
  if (family == dispatchers.end()) return Log::Error("返回类型不存在,返回类型:{0}", model.Type);
  Log::Info("返回类型{0}", Protocol::GetName(model.Type));
  if (model.Area != SocketModel::kResponseArea)
    return Log::Error("消息区域码不存在,消息区域码:{0}", model.Area);
  Log::Info("返回区域码{0}", model.Area);
  family->second->Dispatch(model);
}

}  // namespace wuguan
