/*
 * Applies the rules for writing and finishing letters on top of the save data. Write checks the
 * conditions and takes the paper, while Finish records the path, picks the reward, removes the
 * letter and pays. Paths are looked up by their JSON text, both in the list of reached endings and
 * in the map of writers' names.
 */
#include "progress/letters/LetterSystem.h"

#include "frame/data/DataManager.h"
#include "persistence/SaveSystem.h"
#include "persistence/records/ListEdits.h"
#include "persistence/seams/LiveRoster.h"
#include "persistence/store/RecordJson.h"
#include "tables/RandomSystem.h"
#include "tables/letters/PropertyCareerLetter.h"
#include "tables/letters/PropertyLetterBonus.h"

namespace wuguan {
namespace {

// Draws the reward of an ending that was known already, from the bonus group of the letter's
// career group. A letter without a group yields no stacks.
std::vector<PropertyType> DrawReward(const LetterType& letter) {
  std::vector<PropertyType> stacks;
  if (const auto* group = PropertyCareerLetterManager::Load().GetCareenLetterGroup(letter.LetterID)) {
    const auto bonuses = PropertyLetterBonusManager::Load().GetPro(group->BonusGroup());
    for (const auto* bonus : RandomSystem::GetItemListRepe(bonuses, group->GetBonusCount())) {
      stacks.push_back(bonus->Stack());
    }
  }
  return stacks;
}

}  // namespace

std::optional<ExcelTextType> LetterSystem::Write() {
  if (!SaveSystem().SaveDiscipleLetterHasEmptyPosition()) return ExcelTextType::LackEmptyPosition;
  if (LiveRoster::GetDisciples().empty()) return ExcelTextType::LackDisciple;
  // Paper is taken last, so a refusal for lack of room or of disciples costs nothing.
  if (!DataManager().DeductProperty(PropertyPropertyType::XinZhi, 1)) return ExcelTextType::LackXinZhi;
  return std::nullopt;
}

std::vector<LetterType> LetterSystem::Pending() { return SaveSystem().LoadDisciple().Letters; }

std::optional<LetterSystem::Outcome> LetterSystem::Finish(const LetterType& letter, const LetterPath& path) {
  const DiscipleData* writer = LiveRoster::FindDiscipleData(letter.DiscipleID);
  // Checked before anything is saved or paid: a letter that is no longer pending, or whose writer
  // is gone, changes nothing.
  if (!writer || !Contains(Pending(), letter)) return std::nullopt;

  const SaveSystem saves;
  Outcome outcome{.newEnding = saves.SaveOtherLetters(path, writer->Name)};
  // A new ending pays the fixed sum instead of a draw, not on top of it.
  outcome.reward = outcome.newEnding ? std::vector{NewEndingReward()} : DrawReward(letter);
  saves.SaveDiscipleRemoveLetter(letter);
  DataManager().AddProperty(outcome.reward);
  return outcome;
}

PropertyType LetterSystem::NewEndingReward() {
  constexpr int kYuanBao = 50;
  return {PropertyPropertyType::YuanBao, kYuanBao};
}

bool LetterSystem::Reached(const LetterPath& path) {
  return Contains(SaveSystem().LoadOthers().Letters, ToJson(path));
}

std::string LetterSystem::WriterOf(const LetterPath& path) {
  // Text that doesn't parse counts as an empty map, so the name comes back empty.
  const TextMap writers = TryFromJson<TextMap>(SaveSystem().LoadOthers().LetterDisciple).value_or(TextMap());
  const std::string* name = writers.Find(ToJson(path));
  return name ? *name : "";
}

}  // namespace wuguan
