/*
 * Keeps the lists of money and garbage on the floor and turns them into copper. A new pile or
 * piece enters its list only through the landed callback, which then lets a working ranger collect
 * at once. Taking money empties the list of that kind before the piles fly, while garbage leaves
 * its list piece by piece through Btn_Garbage::Recycle. The pointers are not owned: the elements
 * belong to the pool and must be off the lists when they go back.
 */
#include "hall/drops/DropSystem.h"

#include <algorithm>

#include "engine/scene/DepthSort.h"
#include "frame/data/DataManager.h"
#include "frame/kit/AudioManager.h"
#include "frame/ui/rewards/Ept_AddMoneyString.h"
#include "hall/drops/Btn_Garbage.h"
#include "hall/drops/Btn_Money.h"
#include "hall/facilities/Effect_Build.h"
#include "hall/guests/GuideTriggers.h"
#include "hall/rangers/RangerSystem.h"
#include "hall/walkers/IPeople.h"
#include "hall/walkers/MainHall.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/TaskCounter.h"

namespace wuguan {
namespace {

constexpr float kScatter = 10;
constexpr float kFall = 45;

template <class Element>
Element& OnTopLayer(Vec2 world) {
  auto& element = FactoryManager::GetTemplateScriptSync<Element>(MainPanel::Current()->TopUI());
  element.Self().SetWorldPosition(world);
  return element;
}

}  // namespace

DropSystem& DropSystem::Instance() { return Runtime::State<DropSystem>(); }

Btn_Money& DropSystem::MakeBtnMoney(Vec2 position, const Node& parent, const Encoded& value, MoneyType type) {
  GuideTriggers::JudgeSatisfyTrigger(GuideTriggers::kCollectMoney);
  auto& pile = FactoryManager::GetTemplateScriptSync<Btn_Money>(
      parent, position + Vec2{Random::Range(-kScatter, kScatter), -kFall});
  pile.Init(value, type, [this, &pile, type] {
    // Listed before the collector is asked, so that his round can include this very pile.
    PilesOf(type).push_back(&pile);
    if (IRanger* collector = RangerSystem::Instance().GetWorking(RangerId::RuanHongLing))
      collector->UseSkill(RecycleAllBtnMoney(collector->GetSkillNum()));
  });
  SortByDepth(parent);
  return pile;
}

void DropSystem::TakeAllBtnMoney(const Btn_Money& from, MoneyType type) {
  // Read before Fly moves the pile to another layer and starts to shrink it.
  const Vec2 place = from.Picture.WorldRect().Centre();
  int sum = 0;
  // The list is emptied first, so that a pile cannot be counted twice and later removals do not
  // touch the list being walked.
  for (Btn_Money* pile : std::exchange(PilesOf(type), {})) {
    pile->Fly();
    sum += DataEncryptManager::StringToIntDecoder(pile->Value);
  }
  DataManager().AddProperty(PropertyPropertyType::TongQian, sum);
  TaskCounter::Refresh(TaskType::NormalGuestTongQian);
  ShowAmount(sum, place);
  AudioManager::Instance().PlayEffect("Music_BtnMoney");
}

void DropSystem::TakeAllBtnMoney(MoneyType type) {
  // Looks the kind up without PilesOf, which would add an empty entry for a kind that has never
  // appeared.
  const auto piles = std::ranges::find(moneyPool_, type, &Piles::Type);
  if (piles != moneyPool_.end() && !piles->List.empty()) TakeAllBtnMoney(*piles->List.front(), type);
}

int DropSystem::RecycleAllBtnMoney(int kinds) {
  int collected = 0;
  for (const Piles& piles : moneyPool_) {
    if (collected >= kinds || piles.List.empty()) continue;
    // This kind already has an entry, so PilesOf adds none and moneyPool_ does not grow under the
    // loop. With kinds at 2 and money of three kinds, the first two are taken and 2 is returned.
    TakeAllBtnMoney(piles.Type);
    ++collected;
  }
  return collected;
}

bool DropSystem::StealMoney() {
  const auto piles = std::ranges::find_if(moneyPool_, [](const Piles& kind) { return !kind.List.empty(); });
  // The thief's use is asked for only once there is something to steal.
  if (piles == moneyPool_.end() || !SaveSystem().EventWuSi()) return false;
  // Recycle erases the pile from moneyPool_, so the loop walks a list that has been moved out.
  for (Btn_Money* pile : std::exchange(piles->List, {})) pile->Recycle();
  return true;
}

void DropSystem::RemoveMoney(const Btn_Money& pile) {
  for (Piles& piles : moneyPool_) std::erase(piles.List, &pile);
}

std::vector<Btn_Money*>& DropSystem::PilesOf(MoneyType type) {
  const auto piles = std::ranges::find(moneyPool_, type, &Piles::Type);
  // Adding a kind can move the whole vector, so a reference from here must not be kept across a
  // call that may add another.
  return piles != moneyPool_.end() ? piles->List : moneyPool_.emplace_back(Piles{type, {}}).List;
}

Btn_Garbage& DropSystem::MakeBtnGarbage(const IPeople& walker) {
  auto& piece =
      FactoryManager::GetTemplateScriptSync<Btn_Garbage>(MainHall().MoveableArea, walker.Self().Position());
  piece.Init([this, &piece] {
    garbages_.push_back(&piece);
    if (IRanger* sweeper = RangerSystem::Instance().GetWorking(RangerId::WuHeng))
      sweeper->UseSkill(RecycleAllBtnGarbage(sweeper->GetSkillNum()));
  });
  SortByDepth(MainHall().MoveableArea);
  return piece;
}

int DropSystem::RecycleAllBtnGarbage(int pieces) {
  // Fixed before the loop, because each click shortens the list and brings the next oldest piece
  // to the front. A negative request counts as 0.
  const int count = std::clamp(pieces, 0, GetGarbagePointNum());
  for (int i = 0; i < count; ++i) garbages_.front()->GarbageClick();
  return count;
}

void DropSystem::MakeSmog(const Node& node, int size, Vec2 offset) {
  // The top layer belongs to the main panel, so without one there is no smoke.
  if (!MainPanel::Current()) return;
  const float across =
      size != 0 ? static_cast<float>(size) : std::trunc(std::max(node.Size().x, node.Size().y));
  OnTopLayer<Effect_Build>(node.WorldRect().Centre() + offset).Init(across);
}

void DropSystem::ShowAmount(int amount, Vec2 world) { OnTopLayer<Ept_AddMoneyString>(world).Init(amount); }

}  // namespace wuguan
