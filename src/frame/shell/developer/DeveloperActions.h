#pragma once

#include <string_view>

namespace wuguan {

// What the developer panel does to the saves.
struct DeveloperActions {
  // A hundred of the item with that plain id. Any other text is ignored.
  static void AddProperty(std::string_view id);
  static void AddDiscipleSuiPian();

  // Each moves the stored clocks back, so that the next check runs the resets.
  static void ToLastDay();
  static void ToWeeksAgo(int weeks);

  static void ChangeLanguage();
  // As one JSON object of file name to file text.
  static void CopySavesToClipboard();
  static void ClearDataAndQuit();
};

}  // namespace wuguan
