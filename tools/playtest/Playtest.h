#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/system/TemporaryFolder.h"
#include "frame/kit/Language.h"

namespace wuguan {

// Plays the real game without a display, by touches, on simulated time. Whatever cannot be done raises, and
// so does any fault that the game logs. A path is names joined by "/", each anywhere below the one before,
// with ":N" for the Nth match that is shown.
class Playtest {
 public:
  struct Setup {
    // A new game in a temporary folder when empty.
    std::filesystem::path dataFolder;
    std::optional<Settings> settings;
    Vec2 size{750, 1334};
    std::uint64_t seed = 1;
    // Monday 2027-01-04, 10:00 in the simulated zone, which is UTC.
    double now = 1799056800;
    // Most tests are about something else, and the tutorial's talks would cover the hall.
    bool tutorial = false;
  };

  Playtest() : Playtest(Setup()) {}
  explicit Playtest(Setup setup);
  ~Playtest();

  // From the title screen, through the comic if it plays, into the hall.
  void Enter();
  // Before Enter: marks the tutorial as finished, so that no talk covers the hall.
  void SkipTutorial();
  // Before Enter: the display language of the save, as the settings panel would leave it.
  void UseLanguage(Language language);
  // Quits, moves the clock on and starts again at the title screen.
  void Away(double seconds);
  // Until the next start.
  void StopServer() { game_->StopServer(); }

  void Tap(std::string_view path) { Hold(path, 0); }
  void Hold(std::string_view path, double seconds);
  // In window pixels from the top left.
  void Drag(Vec2 from, Vec2 to, double seconds);
  void TouchAt(Vec2 pixel) { Drag(pixel, pixel, 0); }
  // Replaces the text of the field that was tapped last.
  void Type(std::string_view text);
  void Wait(double seconds);
  void Until(std::string_view path);

  // Empty when nothing on the screen matches.
  Node Find(std::string_view path) const;
  // Raises in that case.
  Node Require(std::string_view path) const;
  // Every text that is shown at or below the object, joined by spaces.
  std::string TextOf(std::string_view path) const;
  void Expect(std::string_view path, std::string_view text = {}) const;
  void Absent(std::string_view path) const;
  // The pixel at which a touch reaches the object, unless something covers it.
  std::optional<Vec2> Reach(const Node& node) const;
  // Every object that is shown at or below `root`, parents first.
  static std::vector<Node> ShownBelow(const Node& root);

  const std::filesystem::path& DataFolder() const { return setup_.dataFolder; }
  // Raises if the game has logged a fault since the last call.
  void CheckFaults();
  bool Logged(std::string_view text) const;

 private:
  void Start();
  void Step();
  void LetNetworkSettle();

  Setup setup_;
  TemporaryFolder scratch_;
  std::vector<std::string> faults_;
  Log::Sink previousSink_;
  std::optional<Game> game_;
  long steps_ = 0;
};

}  // namespace wuguan
