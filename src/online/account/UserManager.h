// The player's standing with the account server: the requests, and what their good answers do.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wuguan {

class UserManager {
 public:
  using Strings = std::vector<std::string>;

  static bool HasLogin();
  // When the saves were last uploaded, as the server put it.
  static std::optional<std::string> RecentTime();

  static void Init();

  // With the stored account; without one it does nothing.
  static void Login();
  static void Login(const std::string& user, const std::string& password);
  static void UploadDataRecentTime();
  static void UploadData();
  static void DownloadData();

  // The account id and the password; empty texts for what is not known.
  static Strings GetUserInfo();

  // `message` is the account id and the password; a shorter one is ignored.
  static void LoginSucceed(const Strings& message);
  static void UploadDataSucceed(const std::string& time);
  // The saves on the device are never replaced, so the data is left unused.
  static void DownloadSucceed(const Strings& /*message*/) {}
};

}  // namespace wuguan
