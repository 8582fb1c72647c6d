#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wuguan {

// What the machine that runs the game offers.
class Device {
 public:
  // The same on every start with the same data folder, and telling nothing about the machine.
  static std::string UniqueId();

  static void SetClipboard(std::string_view text);
  static std::string Clipboard();

  static std::filesystem::path ProgramFolder();
  static std::filesystem::path UserDataFolder();
};

}  // namespace wuguan
