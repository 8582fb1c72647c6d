#pragma once

namespace wuguan {

// Turns simplified into traditional and back, keeps the choice for the next start, and letters again every
// text and picture that reads from a fixed row. Texts that a screen writes itself follow when it next draws.
struct LanguageSwitch {
  static void Switch();
};

}  // namespace wuguan
