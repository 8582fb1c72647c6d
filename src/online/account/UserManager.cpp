/*
 * Sends the account requests through MainClient and records what their good answers bring. Init
 * clears the standing and tries the stored account; LoginSucceed keeps the account, marks the
 * player as logged in and asks for the last upload time, which UploadDataSucceed then records. The
 * standing and the vault are both Runtime state, which these static methods share.
 */
#include "online/account/UserManager.h"

#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/system/Runtime.h"
#include "frame/kit/EventCenter.h"
#include "online/account/MainClient.h"
#include "online/account/PasswordVault.h"
#include "persistence/SaveSystem.h"

namespace wuguan {
namespace {

struct Standing {
  bool hasLogin = false;
  std::optional<std::string> recentTime;
};

PasswordVault& Vault() { return Runtime::State<PasswordVault>(); }

void Request(int type, int command, UserManager::Strings arguments) {
  MainClient::Instance().SendMsg({type, SocketModel::kRequestArea, command, std::move(arguments)});
}

}  // namespace

bool UserManager::HasLogin() { return Runtime::State<Standing>().hasLogin; }

std::optional<std::string> UserManager::RecentTime() { return Runtime::State<Standing>().recentTime; }

void UserManager::Init() {
  // Reset before the login, so that an earlier standing is not taken for the result of the new
  // attempt.
  Runtime::State<Standing>() = {};
  Login();
}

void UserManager::Login() {
  if (!Preferences::Get(PreferenceKeyType::ID)) return;
  // The request is built inside the callback because the password may not be readable before it.
  // Without a stored password the callback never runs and nothing is sent.
  Vault().Unlock([] { Request(Protocol::TYPE_LOGIN, LoginProtocol::Command_Login, GetUserInfo()); });
}

void UserManager::Login(const std::string& user, const std::string& password) {
  Request(Protocol::TYPE_LOGIN, LoginProtocol::Command_Login, {user, password});
}

void UserManager::UploadDataRecentTime() {
  Request(Protocol::TYPE_UploadData, UploadDataProtocol::Command_UploadDataRecentTime, GetUserInfo());
}

void UserManager::UploadData() {
  // GetUserInfo gives two texts even when nothing is known, so both indexes exist.
  const Strings account = GetUserInfo();
  Request(Protocol::TYPE_UploadData, UploadDataProtocol::Command_UploadData,
          SaveSystem().GetAllData(account[0], account[1]));
}

void UserManager::DownloadData() {
  Request(Protocol::TYPE_UploadData, UploadDataProtocol::Command_DownloadData, GetUserInfo());
}

UserManager::Strings UserManager::GetUserInfo() {
  return {Preferences::Get(PreferenceKeyType::ID).value_or(""), Vault().Password().value_or("")};
}

void UserManager::LoginSucceed(const Strings& message) {
  if (message.size() < 2) return;
  Log::Info("登陆成功");
  // A failed write is only logged; the login still counts for this run.
  if (!Preferences::Set(PreferenceKeyType::ID, message[0])) Log::Error("账号保存失败");
  Vault().Keep(message[1]);
  // Set before the broadcast, so that a listener that asks HasLogin gets true. The request for the
  // upload time comes last because it reads the id and the password back from where the lines
  // above put them.
  Runtime::State<Standing>().hasLogin = true;
  EventCenter::Broadcast(EventType::LoginSucceed);
  UploadDataRecentTime();
}

void UserManager::UploadDataSucceed(const std::string& time) {
  Runtime::State<Standing>().recentTime = time;
  EventCenter::Broadcast(EventType::RefreshRecentTime);
}

}  // namespace wuguan
