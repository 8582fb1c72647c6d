// The device's protected store for small secrets.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace wuguan {

// Answers come later, on the main thread, and never after the store is destroyed.
class KeyStore {
 public:
  // Nothing when there is no such secret, or no store.
  using ReadHandler = std::function<void(const std::optional<std::string>& secret)>;
  using WriteHandler = std::function<void(bool stored)>;

  // The platform's own store. Where none answers, nothing is stored anywhere.
  static std::unique_ptr<KeyStore> OfSystem();

  virtual ~KeyStore() = default;
  virtual void Read(const std::string& name, ReadHandler done) = 0;
  virtual void Write(const std::string& name, const std::string& secret, WriteHandler done) = 0;
};

}  // namespace wuguan
