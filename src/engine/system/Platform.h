#pragma once

#include <functional>
#include <memory>

class QGuiApplication;

namespace wuguan {

class Loop;

// The process's connection to the window system and its event queue. Made once, first thing in main.
class Platform {
 public:
  enum class Mode {
    Desktop,
    // No display and no sound device: drawing is done in software and only on request.
    Headless,
  };

  Platform(int& argc, char** argv, Mode mode);
  ~Platform();

  // Steps the loop in real time until it quits or the window closes.
  void Run(Loop& loop);

  // Delivers whatever has arrived from the network and the window system.
  static void ProcessEvents();
  // Delivers events until `done` holds. False when it still does not after that many real seconds.
  static bool ProcessEventsUntil(const std::function<bool()>& done, double seconds);

 private:
  std::unique_ptr<QGuiApplication> application_;
};

}  // namespace wuguan
