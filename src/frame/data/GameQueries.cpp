/*
 * Answers questions about the formation and the manuals owned, and makes up opponents, reading the
 * save and the live roster anew on each call. The formation's members, fullness and power all rest
 * on FormationRecords, so they agree on who counts. The CopyEnemies overloads end in the one that
 * takes a list of factors, where ScaledCopy gives each opponent its name and stats and
 * TeachAtRandom, if asked for, its skills and talents. The order of the random draws is part of
 * the result, so moving one changes what a seed produces.
 */
#include "frame/data/GameQueries.h"

#include <set>

#include "engine/system/Random.h"
#include "frame/data/DataManager.h"
#include "persistence/SaveSystem.h"
#include "persistence/records/ListEdits.h"
#include "persistence/seams/LiveRoster.h"
#include "tables/RandomSystem.h"
#include "tables/disciples/PropertyDiZiName.h"
#include "tables/facilities/PropertyKungfu.h"
#include "tables/reputation/PropertyHonorLevel.h"
#include "tables/skills/PropertySkill.h"
#include "tables/talents/PropertyTalent.h"

namespace wuguan {
namespace {

constexpr int kTopLevel = 5;
constexpr int kSkillsOfAnOpponent = 3;
constexpr int kMostTalents = 5;
constexpr int kRealmsThatOpenASkillSlot[] = {1, 5, 10};

// Places that are empty, or whose id has no live record, are skipped, so an index in the result is
// not a place in the formation.
std::vector<const DiscipleData*> FormationRecords() {
  std::vector<const DiscipleData*> members;
  for (const std::string& id : SaveSystem().DiscipleGetEmbattle()) {
    if (const DiscipleData* member = id.empty() ? nullptr : LiveRoster::FindDiscipleData(id))
      members.push_back(member);
  }
  return members;
}

std::vector<int> RandomLevels(int count) {
  std::vector<int> levels(count);
  std::ranges::generate(levels, GameQueries::GetRandomLevel);
  return levels;
}

// The fraction is cut off: 101 scaled by 1.5 is 151. Going through 64 bits lets a product too
// large for an int be clamped, where a direct conversion would be undefined.
Encoded Scaled(int stat, float factor) {
  return DataEncryptManager::StringEncoder(
      ClampToInt(static_cast<std::int64_t>(factor * static_cast<float>(stat))));
}

// A name whose given part none of the team has yet: two of one team called 半山 would be hard to tell apart.
std::string NameUnlike(std::set<std::string>& givenNames) {
  constexpr int kTries = 50;
  const auto& names = PropertyDiZiNameManager::Load();
  const std::string surname = names.GetXing();
  std::string given;
  // The limit keeps a short list of names from holding the loop for ever. If all 50 draws clash,
  // the last one is used although it repeats. The surname is not compared.
  for (int attempt = 0; attempt < kTries && (given.empty() || givenNames.contains(given)); ++attempt) {
    const bool woman = Random::Range(0, 2) == 0;
    given = woman ? names.GetWomamName() : names.GetManName();
  }
  givenNames.insert(given);
  return surname + given;
}

// The factor touches the three stats only. Name and luck are drawn anew, and the remaining values
// are carried over as they stand.
PropertyEnemy ScaledCopy(const PropertyEnemy& original, float factor, std::set<std::string>& givenNames) {
  PropertyEnemy enemy;
  enemy.SetName(NameUnlike(givenNames));
  enemy.SetWai(Scaled(original.GetWai(), factor));
  enemy.SetNei(Scaled(original.GetNei(), factor));
  enemy.SetQing(Scaled(original.GetQing(), factor));
  enemy.SetLucky(RandomSystem::GetDailyLucky());
  enemy.SetPinZhiInt(original.PinZhiInt());
  enemy.SetPinZhi(original.PinZhi());
  enemy.SetWuXing(original.WuXing());
  return enemy;
}

// One draw a statement: the order of a call's arguments is the compiler's, and a seed must give the same run.
void TeachAtRandom(PropertyEnemy& enemy) {
  const auto skills = PropertySkillManager::Load().GetRandomSkills(kSkillsOfAnOpponent);
  enemy.AddSkills(skills, RandomLevels(kSkillsOfAnOpponent));
  // Range leaves out its upper bound, so this asks for one to five talents. The next line draws
  // five levels regardless, enough for the largest number.
  const auto talents = PropertyTalentManager::Load().GetRandomTalents(Random::Range(1, kMostTalents + 1));
  enemy.AddTalents(talents, RandomLevels(kMostTalents));
}

}  // namespace

std::string GameQueries::GetRandomName() {
  const auto& names = PropertyDiZiNameManager::Load();
  // The surname is drawn in a statement of its own because the operands of + have no fixed order,
  // and a seed has to repeat the name.
  const std::string surname = names.GetXing();
  return surname + (Random::Range(0, 2) == 0 ? names.GetWomamName() : names.GetManName());
}

int GameQueries::GetRandomLevel() { return Random::Range(1, kTopLevel + 1); }

int GameQueries::GetEmbattlePositionNum() {
  return PropertyHonorLevelManager::Load().GetZhenPosition(DataManager().GetReputation());
}

std::vector<Disciple*> GameQueries::GetEmbattleDisciple() {
  std::vector<Disciple*> members;
  for (const DiscipleData* record : FormationRecords())
    members.push_back(LiveRoster::FindDisciple(record->ID));
  return members;
}

bool GameQueries::EmbattleFullDisciple() {
  // A formation with more members than open places, as well as one with exactly as many, counts as
  // full.
  return std::ssize(FormationRecords()) >= GetEmbattlePositionNum();
}

int GameQueries::GetEmbattleDisciplePower() {
  int power = 0;
  for (const DiscipleData* member : FormationRecords()) AddTo(power, member->GetPower());
  return power;
}

// Counts the thresholds that the realm has reached: realm 0 opens no slot, 4 opens one, 5 opens
// two, and 10 or more opens three.
int GameQueries::GetSkillPositionNum(int realm) {
  return static_cast<int>(
      std::ranges::count_if(kRealmsThatOpenASkillSlot, [realm](int needed) { return realm >= needed; }));
}

GameQueries::KongfuIncome GameQueries::GetMostExpensiveKongfu() {
  KongfuIncome best;
  for (const std::string& id : DataManager().GetAllKongfu()) {
    const PropertyKungfu* manual = PropertyKungfuManager::Load().Find(id);
    // Ids without a table row are skipped. The comparison is strict, so the earlier of two equal
    // manuals wins, and one with no income is never chosen.
    if (manual && manual->GetGet() > best.Price) best = {manual->GetGet(), manual->Get()};
  }
  return best;
}

std::vector<PropertyEnemy> GameQueries::GetBestEnemies() {
  return SaveSystem().LoadFuBen().DailyChallengeEnemies;
}

std::vector<PropertyEnemy> GameQueries::CopyEnemies(const std::vector<float>& factors, bool withSkills) {
  const std::vector<PropertyEnemy> best = GetBestEnemies();
  std::vector<PropertyEnemy> copies;
  std::set<std::string> givenNames;
  // The shorter list decides: with three mirrors and five factors, three opponents are made and
  // the last two factors go unused.
  for (std::size_t i = 0; i < std::min(best.size(), factors.size()); ++i) {
    copies.push_back(ScaledCopy(best[i], factors[i], givenNames));
    // Each opponent is taught before the next is named, so asking for skills also changes the
    // names that a seed gives to the later ones.
    if (withSkills) TeachAtRandom(copies.back());
  }
  return copies;
}

std::vector<PropertyEnemy> GameQueries::CopyEnemies(float factor, bool withSkills) {
  // The round brackets make this a count and a value: the same factor for each of the opponents.
  return CopyEnemies(std::vector(FuBenSave::kOpponents, factor), withSkills);
}

std::vector<PropertyEnemy> GameQueries::CopyEnemies(float low, float high, bool withSkills) {
  std::vector<float> factors(FuBenSave::kOpponents);
  // The factors are all drawn before the first name, and as many of them even when there are fewer
  // mirrors.
  std::ranges::generate(factors, [=] { return Random::Range(low, high); });
  return CopyEnemies(factors, withSkills);
}

}  // namespace wuguan
