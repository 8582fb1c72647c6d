// The first-run copy: puts the bundles that came with the program into the writable "Update" folder, once for
// each installation. The start scene does not hold it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/system/Lifetime.h"

namespace wuguan {

class Test {
 public:
  // The files are copied in the next frame. After any failure the next start copies them all again.
  void Start();

 private:
  void GetFile(const std::string& fileName);
  static bool SetText(const std::filesystem::path& path, std::string_view data);

  std::size_t totalIndex_ = 0;
  std::size_t index_ = 0;  // files copied so far
  Scope scope_;
};

}  // namespace wuguan
