// Keeps the account password encrypted, under a key that the device's protected key store holds. Where no key
// store answers, the key exists in memory only and the password is forgotten when the game ends.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/KeyStore.h"

namespace wuguan {

struct PreferenceKeyType {
  static constexpr char ID[] = "ID";
  static constexpr char Mima[] = "Mima";
  static constexpr char Vesion[] = "Vesion";
};

class PasswordVault {
 public:
  explicit PasswordVault(std::unique_ptr<KeyStore> keyStore = KeyStore::OfSystem());

  // Calls `ready` once Password() can give a stored password; never when there is none to be had.
  void Unlock(std::function<void()> ready);

  std::optional<std::string> Password() const;
  void Keep(const std::string& password);

 private:
  void Store() const;

  std::string key_;
  bool keyIsStored_ = false;
  std::string sealed_;  // Base64 of an IV and the encrypted password
  std::unique_ptr<KeyStore> keyStore_;
};

}  // namespace wuguan
