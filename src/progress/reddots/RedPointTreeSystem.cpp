/*
 * Turns requests to look at a dot into a lit or cold node. Refresh finds the shared node, then
 * either queues the evaluation or runs it at the end of the current piece of work; both ways lead
 * to Evaluate, which asks RedPointConditions and sets the entity's node. RedPoint and ColdPoint
 * set a node directly, without asking the conditions. A timer drives RefreshTimed for the dots
 * that no caller announces.
 */
#include "progress/reddots/RedPointTreeSystem.h"

#include <algorithm>

#include "combat/forge/Casting.h"
#include "disciples/roster/Disciple.h"
#include "engine/system/Log.h"
#include "engine/system/Seam.h"
#include "engine/system/WorkScope.h"
#include "frame/kit/ActionSystem.h"
#include "frame/kit/TimerSystem.h"
#include "persistence/seams/LiveRoster.h"
#include "progress/reddots/RedPointConditions.h"

namespace wuguan {
namespace {

using Search = RedPointTreeTypeSearch;

}  // namespace

RedPointTreeSystem::RedPointTreeSystem() {
  Seam<IRedPoints>::Connect(*this, scope_.Life());
  TimerSystem::Intance().AddTimeTask(
      scope_.Life(), [this] { RefreshTimed(); }, kTimedSeconds, PETimeUnit::Second, TimerSystem::kForever);
}

void RedPointTreeSystem::RefreshTimed() {
  // A haul stays until it is collected, which puts the dot out.
  const RedPointPath haul = Search::GetPath(RedPointTreeDetailType::HangUpMine);
  if (const RedPointTree* point = GetPoint(haul); point && !point->Lit()) Refresh(haul, {});
  // Only the slots whose reading has ended since are looked at again.
  for (const Disciple* disciple : LiveRoster::GetDisciples()) {
    const std::vector<ZhenyiLearn>& queue = disciple->GetData().ZhenyiLearns;
    // Slots count from 0 and the kinds from 1, so slot 2 is looked up as DiscipleZhenYi3. Readings
    // beyond kInsightSlots are passed over.
    for (int slot = 0; slot < std::min<int>(std::ssize(queue), RedPointConditions::kInsightSlots); ++slot) {
      if (queue[slot].GetZhenyiLearnType() != ZhenyiLearnType::Finish) continue;
      const RedPointPath path = Search::GetPath(NthDetail(RedPointTreeDetailType::DiscipleZhenYi1, slot));
      const RedPointTree* point = GetPoint(path, disciple->ID());
      if (point && !point->Lit()) Refresh(path, disciple->ID());
    }
  }
  // A piece that is done goes into the bag, which looks after the dots of the equipment.
  if (const auto cast = Casting::Current(); cast && cast->elapsed > cast->duration) Casting::Queue();
}

RedPointTree* RedPointTreeSystem::HasPoint(const RedPointPath& path) {
  const auto found = data_.ByPath.find(path);
  return found == data_.ByPath.end() ? nullptr : &data_.AllPoint[found->second];
}

// MultIndex leads from the shared node to the multi node that owns the copies. Below a multi node
// an empty id gives null, since no copy is ever added under one.
RedPointTree* RedPointTreeSystem::GetPoint(const RedPointPath& path, const std::string& id) {
  RedPointTree* shared = HasPoint(path);
  return shared && shared->Mult() ? data_.AllPoint.at(shared->MultIndex).GetClonePoint(path, id) : shared;
}

void RedPointTreeSystem::Refresh(RedPointTreeType type, RedPointTreeDetailType detail,
                                 const std::string& id) {
  Refresh(Search::GetPath(type, Search::GetDetail(detail)), id);
}

// Ignores a path that is not in the tree or has no condition. Without an id, a dot below a multi
// node is queued for each entity that has a copy, so three copies make three entries. With an id,
// only the Disciple root goes through the queue; other dots are decided at the end of the work.
void RedPointTreeSystem::Refresh(const RedPointPath& path, const std::string& id) {
  const RedPointTree* shared = HasPoint(path);
  if (!shared || !shared->Under) return;
  if (shared->Mult() && id.empty()) {
    for (const std::string& entity : data_.AllPoint.at(shared->MultIndex).MultIDs()) Enqueue(path, entity);
  } else if (path.front() == static_cast<int>(RedPointTreeType::Disciple)) {
    Enqueue(path, id);
  } else {
    EvaluateAtEndOfWork(path, id);
  }
}

void RedPointTreeSystem::EvaluateAtEndOfWork(const RedPointPath& path, const std::string& id) {
  // Outside a piece of work there is no end to wait for, so the dot is decided right away.
  if (!WorkScope::Open()) return Evaluate(path, id);
  // A tap that collects many piles changes the copper many times, and the purchase dots need deciding once.
  if (std::ranges::find(dueAtEnd_, std::pair(path, id)) != dueAtEnd_.end()) return;
  // Only the first dot registers the closing step; later ones join the list that this step will
  // read.
  if (dueAtEnd_.empty()) {
    WorkScope::AtClose([this, life = scope_.Life()] {
      if (!life.Alive()) return;
      // The list is emptied before it is walked, so a request made during an evaluation goes into
      // a new list and cannot disturb the loop.
      for (const auto& [due, entity] : std::exchange(dueAtEnd_, {})) Guarded([&] { Evaluate(due, entity); });
    });
  }
  dueAtEnd_.emplace_back(path, id);
}

// Nodes inside a copy pass on their own MultID, so each entity's dot is refreshed separately.
void RedPointTreeSystem::RefreshAllUnder(RedPointTree& node) {
  std::vector<RedPointTree*> conditions;
  node.GetAllUnderChild(conditions);
  for (const RedPointTree* condition : conditions) Refresh(condition->Path, condition->MultID);
}

void RedPointTreeSystem::RefreshDiscipleZhenYi(const std::string& id) {
  for (int slot = 0; slot < RedPointConditions::kInsightSlots; ++slot) {
    Refresh(RedPointTreeType::Disciple, NthDetail(RedPointTreeDetailType::DiscipleZhenYi1, slot), id);
  }
}

void RedPointTreeSystem::Enqueue(const RedPointPath& path, const std::string& id) {
  // The insertion fails when the same path and id are waiting already, and the request is dropped.
  if (!waiting_.emplace(path, id).second) return;
  ActionSystem::Instance().EnqueueSingleActionPerFrame([this, path, id] {
    // Taken out before evaluating, so that a change made from here on can queue the dot again.
    waiting_.erase({path, id});
    Evaluate(path, id);
  });
}

void RedPointTreeSystem::Evaluate(const RedPointPath& path, const std::string& id) {
  RedPointTree* point = GetPoint(path, id);
  // The entity's copy may have been removed while the evaluation was waiting.
  if (!point) return;
  RedPointConditions::GetRefresh(path, id) ? point->SetRed() : point->SetCold();
}

// Only a path unknown to the shared tree is logged. An entity without a copy gives null silently,
// so callers still have to test the result.
RedPointTree* RedPointTreeSystem::Require(RedPointTreeType type, const RedPointPath& suffix,
                                          const std::string& id) {
  const RedPointPath path = Search::GetPath(type, suffix);
  if (!HasPoint(path)) Log::Error("没有点,路径:{}", Search::GetPathStr(path));
  return GetPoint(path, id);
}

// The state set here lasts until the next evaluation of the same dot, which decides by the
// condition again.
void RedPointTreeSystem::RedPoint(RedPointTreeType type, const RedPointPath& suffix, const std::string& id) {
  if (RedPointTree* point = Require(type, suffix, id)) point->SetRed();
}

void RedPointTreeSystem::ColdPoint(RedPointTreeType type, const RedPointPath& suffix, const std::string& id) {
  if (RedPointTree* point = Require(type, suffix, id)) point->SetCold();
}

void RedPointTreeSystem::AddMultPoint(const std::string& id, RedPointTreeType type,
                                      RedPointTreeMultType kind) {
  // The multi node is itself a shared node, so it is looked up without an id.
  if (RedPointTree* multi = Require(type, Search::GetMult(kind), {})) multi->AddMultPoint(id);
}

void RedPointTreeSystem::RemoveMultPoint(const std::string& id, RedPointTreeType type,
                                         RedPointTreeMultType kind) {
  if (RedPointTree* multi = Require(type, Search::GetMult(kind), {})) multi->RemoveMultPoint(id);
}

// The order of UnderPoint decides the order of the result. The pointers lead into data_, so they
// must not be kept longer than this service.
std::vector<const RedPointTree*> RedPointTreeSystem::RedUnderTrees() const {
  std::vector<const RedPointTree*> feed;
  for (const std::string& path : data_.UnderPoint) {
    const RedPointTree& node = data_.AllPoint[data_.Search.at(path)];
    if (node.Count() > 0 && !node.ExcelID.empty()) feed.push_back(&node);
  }
  return feed;
}

}  // namespace wuguan
