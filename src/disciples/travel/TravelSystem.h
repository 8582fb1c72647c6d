#pragma once

#include <map>
#include <optional>
#include <string>

#include "disciples/roster/ITravelCycle.h"
#include "engine/scene/Node.h"
#include "persistence/values/Task.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

// Sends the disciples out and brings them home, and keeps one walker in the library for each who is home.
class TravelSystem final : public ITravelCycle {
 public:
  // Connects itself, which must happen before the roster enters the hall.
  TravelSystem();
  static TravelSystem& Instance();

  // Starts looking, in every step, for disciples who are due home or may set out again.
  void Enable();
  // Makes the library agree with the disciple's state.
  void PlaceWalker(Disciple& disciple);

  // The task that the disciple has brought home, made the first time that it is asked for.
  static std::optional<Task> TaskOf(Disciple& disciple);
  // Ends an outcome, with its rewards or without, and sends the disciple out again. Gives what was paid.
  // Does nothing when the disciple has none waiting, or has left the hall.
  static std::vector<PropertyType> Collect(const std::string& discipleId, bool rewarded);

 private:
  void Resume(Disciple& disciple) override;
  void Forget(const Disciple& disciple) override;
  void RemoveWalker(const Disciple& disciple, bool withSmoke);

  // By disciple id.
  std::map<std::string, Node> walkers_;
  Scope scope_;
};

}  // namespace wuguan
