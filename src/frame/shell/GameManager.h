#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "frame/kit/Language.h"

namespace wuguan {

class SocketSystem;

// The hub of the running game. It starts every system in its turn while the hall loads; the features, which
// lie below it, reach one another through each system's own Instance.
class GameManager {
 public:
  static constexpr char Vesion[] = "0.002";

  // `scene` is the start scene.
  explicit GameManager(const Node& scene);
  static GameManager& Instance();

  Language GetLanguage() const { return DisplayLanguage(); }
  void SetLanguage(Language language) const { SetDisplayLanguage(language); }

  // Creates the connection, which starts logging in at once.
  void Connect(const std::string& serverUrl);
  // Null until Connect.
  SocketSystem* GetSocketSystem() const;

  // The set-up step of a loading mark (20, 40, 60, 80 or 100); empty for any other number.
  std::function<void()> GetProcessLoad(int mark);
  // All five steps have run.
  bool HallReady() const { return hallReady_; }

  // The game is ending, and the stage still stands: the pools destroy their idle elements.
  static void OnDestroy();

  // The payment step of a purchase, which is empty because the game takes no payments.
  static void Pay() {}
  // Spare hooks for trying something out from a button.
  static void Test() {}
  static void Label() {}

  // For developers: logs the first cell of every disciple dialogue.
  static void ReadNewExcelHotfix();

 private:
  void StartServices();
  void PlaceHall();
  void PrepareGuests();
  void OpenHall();
  void StartPlay();
  void OnPause(bool paused) const;

  Node pool_;
  Node canvas_;
  bool hallReady_ = false;
  Scope scope_;
};

}  // namespace wuguan
