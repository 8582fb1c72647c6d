/*
 * Keeps one password sealed in the preferences and its key in the key store. The sealed text is
 * Base64 of a random IV followed by the AES-CBC ciphertext, so Password can open it only once
 * Unlock has read the key or Keep has made one.
 */
#include "online/account/PasswordVault.h"

#include "engine/system/Cipher.h"
#include "engine/system/Device.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"

namespace wuguan {
namespace {

// The key store is shared by every data folder of the user.
std::string KeyName() { return "account-key-" + Device::UniqueId(); }

}  // namespace

PasswordVault::PasswordVault(std::unique_ptr<KeyStore> keyStore)
    : sealed_(Preferences::Get(PreferenceKeyType::Mima).value_or("")), keyStore_(std::move(keyStore)) {}

void PasswordVault::Unlock(std::function<void()> ready) {
  if (sealed_.empty()) return;
  if (Password()) return ready();
  keyStore_->Read(KeyName(), [this, ready = std::move(ready)](const std::optional<std::string>& key) {
    // Keep may have made a new key while the read was under way; the stored one must not replace
    // it.
    if (key_.empty() && key && key->size() == kAesSize) {
      key_ = *key;
      keyIsStored_ = true;
    }
    if (Password()) ready();
  });
}

std::optional<std::string> PasswordVault::Password() const {
  const auto bytes = FromBase64(sealed_);
  if (key_.empty() || !bytes || bytes->size() < kAesSize) return std::nullopt;
  return AesCbcDecrypt(bytes->substr(kAesSize), key_, bytes->substr(0, kAesSize));
}

void PasswordVault::Keep(const std::string& password) {
  if (key_.empty()) key_ = RandomBytes(kAesSize);
  const std::string iv = RandomBytes(kAesSize);
  sealed_ = ToBase64(iv + AesCbcEncrypt(password, key_, iv));
  if (keyIsStored_) return Store();

  // What is stored belongs to another key, and maybe to another account.
  Preferences::Remove(PreferenceKeyType::Mima);
  // The password is stored only after its key is. Store takes sealed_ as it is by then, so a later
  // Keep wins.
  keyStore_->Write(KeyName(), key_, [this](bool stored) {
    if (!stored) return Log::Error("没有可用的密钥库，密码不会保存");
    keyIsStored_ = true;
    Store();
  });
}

void PasswordVault::Store() const {
  if (!Preferences::Set(PreferenceKeyType::Mima, sealed_)) Log::Error("密码保存失败");
}

}  // namespace wuguan
