#pragma once

#include <set>
#include <vector>

#include "engine/system/Runtime.h"
#include "persistence/seams/RedPoints.h"
#include "progress/reddots/RedPointManager.h"

namespace wuguan {

// Keeps every red dot in step with the game. A caller only names a dot; the service reads the saves and
// decides. The many dots of the disciples are decided one a fixed step, and so is a refresh of all rangers.
class RedPointTreeSystem final : public IRedPoints {
 public:
  RedPointTreeSystem();
  static RedPointTreeSystem& Instance() { return Runtime::State<RedPointTreeSystem>(); }

  // The shared node at the path; null when the tree has none.
  RedPointTree* HasPoint(const RedPointPath& path);
  // The same, but below a multi node it is the entity's copy.
  RedPointTree* GetPoint(const RedPointPath& path, const std::string& id = {});

  void Refresh(RedPointTreeType type, RedPointTreeDetailType detail, const std::string& id = {}) override;
  void Refresh(const RedPointPath& path, const std::string& id);
  void RefreshAllUnder(RedPointTree& node);
  void RefreshDiscipleZhenYi(const std::string& id) override;
  // Its evaluation is queued, and has not run yet.
  bool Waiting(const RedPointPath& path, const std::string& id) const {
    return waiting_.contains({path, id});
  }

  void RedPoint(RedPointTreeType type, const RedPointPath& suffix, const std::string& id = {});
  void ColdPoint(RedPointTreeType type, const RedPointPath& suffix, const std::string& id = {});
  void AddMultPoint(const std::string& id, RedPointTreeType type, RedPointTreeMultType kind) override;
  void RemoveMultPoint(const std::string& id, RedPointTreeType type, RedPointTreeMultType kind) override;

  // Looks after the dots that time lights by itself: a haul in the ore shed, an ended reading, a cast piece.
  void RefreshTimed();

  // The lit shared nodes that have a line in the to-do table, most pressing first.
  std::vector<const RedPointTree*> RedUnderTrees() const;

 private:
  // Logs a path that the tree lacks.
  RedPointTree* Require(RedPointTreeType type, const RedPointPath& suffix, const std::string& id);
  void Enqueue(const RedPointPath& path, const std::string& id);
  void Evaluate(const RedPointPath& path, const std::string& id);
  // Within a piece of work, once at its end, however often it was asked for.
  void EvaluateAtEndOfWork(const RedPointPath& path, const std::string& id);

  // How often the dots that time lights are looked at, in seconds of the game clock.
  static constexpr float kTimedSeconds = 2;

  RedPointTreeSystemData data_ = RedPointManager::Load();
  // An evaluation reads the state at its turn, so one that is waiting already need not be queued again.
  std::set<std::pair<RedPointPath, std::string>> waiting_;
  // The dots to decide when the piece of work in progress ends, in the order they were first asked for.
  std::vector<std::pair<RedPointPath, std::string>> dueAtEnd_;
  Scope scope_;
};

}  // namespace wuguan
