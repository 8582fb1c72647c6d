// The half of Disciple that wears equipment, learns skills and reads insight cards.
#include "disciples/roster/Disciple.h"
#include "frame/data/DataManager.h"
#include "frame/kit/TimerSystem.h"
#include "persistence/records/ListEdits.h"
#include "persistence/seams/RedPoints.h"
#include "persistence/seams/TaskCounter.h"
#include "tables/equipment/PropertyEquipmentPackage.h"

namespace wuguan {
namespace {

using Effect = PropertyZhenYi::ZhenYiEffect;

// The enum's value is the index into Equipments, so reordering the enum would move worn pieces to
// other slots.
int SlotOf(EquipmentType kind) { return static_cast<int>(kind); }

// Counts the skill dots from DiscipleSkill1, so index 0 stands for the first slot.
void RefreshSkillDot(int index, const std::string& id) {
  RedPoints::Refresh(RedPointTreeType::Disciple, NthDetail(RedPointTreeDetailType::DiscipleSkill1, index),
                     id);
}

// Only the card's first effect decides which growth applies. The empty test has to come before
// front(); a card without effects, or with one that raises none of the three stats, gives 0.
float GrowthFor(const Disciple& reader, const PropertyZhenYi& card) {
  const auto effects = card.GetEffect();
  switch (effects.empty() ? Effect::Null : effects.front().ZhenYiEffect) {
    case Effect::Wai: return reader.GetWaiGrowth();
    case Effect::Nei: return reader.GetNeiGrowth();
    case Effect::Qing: return reader.GetQingGrowth();
    default: return 0;
  }
}

// Points into the record itself, so writing through the result changes the disciple. Null means
// that the effect raises none of the three stats.
Encoded* InsightGain(DiscipleData& record, Effect effect) {
  switch (effect) {
    case Effect::Wai: return &record.WaiZhenyi;
    case Effect::Nei: return &record.NeiZhenyi;
    case Effect::Qing: return &record.QingZhenyi;
    default: return nullptr;
  }
}

}  // namespace

std::map<EquipmentType, PropertyEquipmentType> Disciple::GetEquipment() const {
  std::map<EquipmentType, PropertyEquipmentType> worn;
  for (const EquipmentType kind : {EquipmentType::WuQi, EquipmentType::YiFu, EquipmentType::XieZi}) {
    // A slot that is missing from the record comes back as an empty piece too, so both cases are
    // left out of the map.
    if (PropertyEquipmentType piece = GetEquipment(kind); !piece.Empty()) worn[kind] = std::move(piece);
  }
  return worn;
}

PropertyEquipmentType Disciple::GetEquipment(EquipmentType kind) const {
  const auto& slots = discipleData_.Equipments;
  return HasIndex(slots, SlotOf(kind)) ? slots[SlotOf(kind)] : PropertyEquipmentType();
}

void Disciple::AddEquipment(EquipmentType kind, PropertyEquipmentType piece) {
  if (!HasIndex(discipleData_.Equipments, SlotOf(kind))) return;
  const Stats before = GetProperty();
  // The old piece must go back to the bag before the slot is overwritten, or it would be lost. The
  // new one is copied into the slot and not moved, because the bag still needs it on the next line
  // to know what to take out.
  RemoveEquipment(kind, true);
  discipleData_.Equipments[SlotOf(kind)] = piece;
  DataManager().RemoveEquipment(piece);
  Save();
  DetectProperty(before);
}

void Disciple::RemoveEquipment(EquipmentType kind, bool tip) {
  // Also guards RemoveBase, which indexes without a check: a slot that does not exist reads as
  // empty and ends here.
  if (GetEquipment(kind).Empty()) return;
  // Without a tip the stats are not worked out before and after, which spares RemoveAllEquipment
  // both the work and the toasts.
  if (!tip) return RemoveBase(kind);
  const Stats before = GetProperty();
  RemoveBase(kind);
  DetectProperty(before);
}

// The slot is emptied first, because the bag refreshes the dots that look at it.
void Disciple::RemoveBase(EquipmentType kind) {
  DataManager().AddEuipment(std::exchange(discipleData_.Equipments[SlotOf(kind)], {}));
  Save();
}

void Disciple::RemoveAllEquipment() {
  for (const EquipmentType kind : {EquipmentType::YiFu, EquipmentType::XieZi, EquipmentType::WuQi}) {
    RemoveEquipment(kind, false);
  }
}

std::string Disciple::SuitID() const {
  const PropertyEquipmentPackage* suit = GetSuit();
  return suit ? suit->ID() : std::string();
}

std::vector<const PropertySkill*> Disciple::GetSkills() const {
  std::vector<const PropertySkill*> rows;
  for (const Skill& skill : discipleData_.Skills) rows.push_back(skill.GetSkill());
  return rows;
}

// The new skill starts at level 1 and replaces whatever the slot held. The candidates drawn for
// the slot are cleared with it, so they cannot be picked from again. The index is checked against
// Skills alone, so SkillRandoms must have as many slots.
void Disciple::AddSkill(int index, std::string skillId) {
  if (!HasIndex(discipleData_.Skills, index)) return;
  discipleData_.Skills[index] = {std::move(skillId), 1};
  discipleData_.SkillRandoms[index] = {};
  Save();
  TaskCounter::Refresh(TaskType::DiscipleLearnSkill);
  RefreshSkillDot(index, ID());
}

// Leaves the candidates in SkillRandoms as they are, unlike AddSkill.
void Disciple::ForgetSkill(int index) {
  if (!HasIndex(discipleData_.Skills, index)) return;
  discipleData_.Skills[index] = {};
  Save();
  RefreshSkillDot(index, ID());
}

// Meant for a filled slot below level 5. WithinLimits clamps the level at the next load, so a
// sixth level would be lost and an empty slot would return to 0.
void Disciple::UpdateSkill(int index) {
  if (!HasIndex(discipleData_.Skills, index)) return;
  ++discipleData_.Skills[index].Level;
  Save();
}

// Keeps the drawn candidates in the save, where they stay until AddSkill clears them or another
// draw replaces them.
void Disciple::AddSkillRandom(int index, std::vector<std::string> candidates, std::string position) {
  if (!HasIndex(discipleData_.SkillRandoms, index)) return;
  discipleData_.SkillRandoms[index] = {std::move(candidates), std::move(position)};
  Save();
}

void Disciple::AddBuff(const std::vector<std::shared_ptr<PropertySkillType>>& buffs) {
  Buffs.insert(Buffs.end(), buffs.begin(), buffs.end());
}

// True for an empty queue as well, which AddZhenyiLearn relies on.
bool Disciple::AllZhenyiFinal() const {
  return std::ranges::all_of(discipleData_.ZhenyiLearns, [](const ZhenyiLearn& entry) {
    return entry.GetZhenyiLearnType() == ZhenyiLearnType::Finish;
  });
}

// Gives a copy of the first entry in progress, so changing it does not change the queue.
std::optional<ZhenyiLearn> Disciple::GetZhenyiLearning() const {
  for (const ZhenyiLearn& entry : discipleData_.ZhenyiLearns) {
    if (entry.GetZhenyiLearnType() == ZhenyiLearnType::Learning) return entry;
  }
  return std::nullopt;
}

// An unknown card is ignored. Times are in seconds: a card of 30 minutes costs 1800, so begun at
// 1000 on an idle queue it ends at 2800, and a card of 10 minutes added meanwhile ends at 3400.
void Disciple::AddZhenyiLearn(const std::string& zhenyiId) {
  constexpr int kSecondsPerMinute = 60;
  const PropertyZhenYi* card = PropertyZhenYiManager::Load().Find(zhenyiId);
  if (!card) return;
  std::vector<ZhenyiLearn> queue = discipleData_.ZhenyiLearns;
  const int cost = card->GetTime() * kSecondsPerMinute;
  // back() is reached only when some entry is unfinished, so the queue cannot be empty there.
  const double start = AllZhenyiFinal() ? TimerSystem::GetTime() : queue.back().GetEndTime();
  // The growth is read now and stored with the entry.
  queue.push_back(ZhenyiLearn::Create(zhenyiId, cost, start + cost, GrowthFor(*this, *card)));
  SetZhenyiLearns(std::move(queue));
}

bool Disciple::RemoveZhenyiLearn(ZhenyiLearn entry) {
  // The removal is made on a copy, so a failed search leaves the record untouched and saves
  // nothing.
  std::vector<ZhenyiLearn> queue = discipleData_.ZhenyiLearns;
  if (!RemoveFirst(queue, entry)) return false;
  SetZhenyiLearns(std::move(queue));
  return true;
}

// Adding and removing both end here, which keeps the save and the red dots in step with the queue.
void Disciple::SetZhenyiLearns(std::vector<ZhenyiLearn> queue) {
  discipleData_.ZhenyiLearns = std::move(queue);
  Save();
  RedPoints::RefreshDiscipleZhenYi(ID());
}

void Disciple::AddPower(Effect effect, int value) {
  // Comes before the early return, so a card whose effect raises no stat still counts for the
  // task.
  TaskCounter::Refresh(TaskType::DiscipleLearnZhenYiFinal);
  Encoded* gain = InsightGain(discipleData_, effect);
  if (!gain) return;
  const Stats before = GetProperty();
  // The gain is stored encoded, so it is decoded, added to and encoded again: 40 and a value of 15
  // are stored as 55.
  int total = DataEncryptManager::StringToIntDecoder(*gain);
  AddTo(total, value);
  *gain = DataEncryptManager::StringEncoder(total);
  Save();
  DetectProperty(before);
}

}  // namespace wuguan
