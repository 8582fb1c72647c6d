// The record of the player's account on the game server.
#pragma once

#include <optional>
#include <string>

#include "persistence/store/SavedField.h"

namespace wuguan {

struct UserSave {
  static constexpr const char* kFile = "User";

  WUGUAN_FIELD(int, id);
  WUGUAN_FIELD(std::optional<std::string>, userId);  // absent or empty until the first login
  WUGUAN_FIELD(std::optional<std::string>, username);
};

class SaveSystemUser {
 public:
  UserSave GetDefaulUser() const { return {}; }
  UserSave LoadUser() const;
  void SaveUser(const UserSave& save) const;
};

}  // namespace wuguan
