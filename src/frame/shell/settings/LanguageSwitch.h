#pragma once

namespace wuguan {

// Turns simplified into traditional and back, keeps the choice for the next start, and letters again every
// text and picture that reads from a fixed row, and the main screen's own words. Other texts that a screen
// writes itself follow when it next draws them.
struct LanguageSwitch {
  static void Switch();
};

}  // namespace wuguan
