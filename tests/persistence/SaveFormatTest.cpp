/*
 * Pins down what the store writes and how it copes with what it reads: the set of files, their
 * encoding, the JSON inside, the upload list and damaged input. The openssl program decodes the
 * files, so a mistake shared by the game's own encoder and decoder would still show. The expected
 * texts cover key order, key spelling, and the difference between null, an empty string and an
 * empty list. The last test feeds altered files back through loading and a range of game actions.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <cstdio>
#include <fstream>
#include <random>

#include "frame/data/DataManager.h"
#include "persistence/store/KXSaveGame.h"
#include "persistence/store/TableJson.h"
#include "support/SavedGame.h"
#include "support/TestRun.h"
#include "tables/ExcelSystem.h"
#include "tables/visitors/PropertySpecialGuest.h"
#include "tables/visitors/PropertyWuGuanEvent.h"

namespace wuguan {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

// The results are dropped because the loading itself matters: a record without a file gets one,
// which takes a first start from nine files to fourteen.
void LoadEverything() {
  const SaveSystem saves;
  saves.LoadBuilding();
  saves.LoadCurrency();
  saves.LoadDisciple();
  saves.LoadEvent();
  saves.LoadFuBen();
  saves.LoadMine();
  saves.LoadOthers();
  saves.LoadProperty();
  saves.LoadRanger();
  saves.LoadSetting();
  saves.LoadTask();
  saves.LoadTime();
  saves.LoadUser();
  saves.LoadZhangMenData();
}

// Turns the hex text back into bytes in a scratch file and returns what openssl prints for it. The
// key goes in as two hex digits a character, the form that -K takes.
std::string DecodeWithOpenssl(const std::string& hex, const std::string& key) {
  const auto cipherFile = Runtime::Current().DataFolder() / "cipher";
  std::ofstream cipher(cipherFile, std::ios::binary);
  // Two digits make one byte: "4A" becomes 74.
  for (std::size_t i = 0; i < hex.size(); i += 2)
    cipher.put(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  // Closing flushes the bytes to disk before the other process opens the file.
  cipher.close();

  // Single DES sits in OpenSSL's legacy provider, and naming one provider stops the default from
  // loading by itself, so both are named.
  const std::string command =
      fmt::format("openssl enc -d -des-ecb -provider legacy -provider default -K {:02x} -in '{}'",
                  fmt::join(key, ""), cipherFile.string());
  FILE* output = popen(command.c_str(), "r");
  std::string plain;
  // The int keeps a data byte of 255 apart from EOF, which is negative.
  for (int byte = fgetc(output); byte != EOF; byte = fgetc(output)) plain += static_cast<char>(byte);
  // A non-zero status means openssl could not decode the file; the test then goes on with whatever
  // text came out.
  EXPECT_EQ(pclose(output), 0);
  return plain;
}

TEST(SaveFormat, AFirstStartLeavesFourteenFilesThatOpensslDecodes) {
  TestRun run;
  SaveSystem();
  std::vector<std::string> written;
  for (const SaveFileText& file : KXSaveGame::ReadAllFiles()) written.push_back(file.Name);
  // ElementsAre also fixes the order, so the files must come back sorted by name.
  EXPECT_THAT(written, testing::ElementsAre("CurrencySave", "Disciple", "Event", "FuBen", "Others",
                                            "Property", "Ranger", "Task", "Time"));

  LoadEverything();
  std::map<std::string, std::string> json;
  for (const SaveFileText& file : KXSaveGame::ReadAllFiles()) {
    EXPECT_EQ(file.Text.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    json[file.Name] = DecodeWithOpenssl(file.Text, run.settings.Get("codec_key"));
  }
  EXPECT_EQ(json.size(), 14u);
  // Times are written as strings but the week as a number; a changed type fails here even if the
  // value is the same.
  EXPECT_EQ(json["Time"], R"({"LastSaveTime":"1799056800","StartTime":"1799056800","WeekNum":0})");
  EXPECT_EQ(json["User"], R"({"id":0,"userId":null,"username":null})");
  EXPECT_EQ(json["ZhangMen"], R"({"ZhangMenData":null})");
  EXPECT_EQ(json["Ranger"], R"({"RangerDatas":[]})");
  EXPECT_EQ(json["Building"], R"({"Buildings":[],"UseBuildings":[],"KungfuDatas":[]})");
  // Both the key and the amount pass through Stored(), so the expected text is built with it
  // instead of spelling out the encoded form.
  EXPECT_EQ(json["Property"],
            R"({"PropertyDatas":{")" + Stored(19) + R"(":")" + Stored(0) + R"("},"EquipmentTypes":[]})");
  EXPECT_EQ(
      json["CurrencySave"],
      R"({"JubaopengStartTime":0.0,"FirstYuanBaoPay":[true,true,true,true,true,true],"FreeYuanBaoTime":)" +
          std::to_string(ExcelSystem::GetConstInt(ConstType::DailyFreeYuanBaoTime)) + "}");
  EXPECT_EQ(json["Disciple"],
            R"({"DiscipleDatas":[],"Embattles1":[],"Embattles2":[],"Embattles3":[],"EmbattleIndex":1,)"
            R"("FristDiscipleNum":0,"SecondDiscipleNum":0,"ThirdDiscipleNum":0,"Letters":[]})");
  // The keys are compared as they stand in the files, odd spelling included; renaming one changes
  // the format.
  EXPECT_EQ(json["FuBen"],
            R"({"WuGuanEnemyLever":1,"WuGUanEnemySingleLevelPage":0,"WuGuanEnemyLeverAfter":false,)"
            R"("DailyChallengeLever":1,"DailyChallengeReward":false,"DailyChallengeEnemies":null,)"
            R"("DailyTempBuff":null,"DailyBuff":[]})");
  EXPECT_THAT(json["Event"],
              testing::EndsWith(R"("Reward":{"IsEmpty":true,"PropertyID":null,"Num":0},"Goods":null,)"
                                R"("TurnGoods":null,"FristOpenSpecialGuest":true})"));
  EXPECT_THAT(json["Others"],
              HasSubstr(R"("FarmlandSeeAdRemindTime":10,"MakeWine1Time":null,"MakeWIne1WineID":null,)"));
  EXPECT_THAT(json["Others"],
              testing::EndsWith(R"("Language":0,"LinePeople":0,"ExercisePeople":0,"SteamingToSandBox":false,)"
                                R"("FirstPlay":true,"FinishGuide":false,"GuideIndex":1,"SeeGuide":false})"));
  // MatchesRegex has to match the whole text, hence the closing .* after the part of interest. Ids
  // and targets are left open, while key order and starting values are fixed.
  EXPECT_THAT(
      json["Task"],
      MatchesRegex(
          R"(\{"DailyTasks":\[\{"Data":\{"TaskID":"\w+","ExcelID":"\w+","NowNum":0,"TaskType":[0-9]+,)"
          R"("TaskFrom":1,"TastDetailType":.,"Step":1,"TaskState":1,"TargetNum":[0-9]+,)"
          R"("TaskSearchID":[0-9]+\}\},.*"WuGuanTaskStage":1,"WuGuanTask":\[\{.*)"));
  EXPECT_THAT(json["Mine"],
              MatchesRegex(R"(\{"MineGameGridType":null,"Tip":0,"HangUpMines":\[.*"CompoundCapacity":30\})"));
}

TEST(SaveFormat, ARecruitHasItsEmptySlotsSpelledOut) {
  TestRun run;
  const std::string json = ToJson(DiscipleData::Create("abcd1234", "W", "N", "Q", true, "X"));
  EXPECT_THAT(json,
              testing::StartsWith(R"({"ID":"abcd1234","PropertyGuestId":"","Level":1,"JingjieLevel":")"));
  // Fields that were never set are written as null and fields set to nothing as "", and the two
  // must not be merged.
  EXPECT_THAT(
      json,
      HasSubstr(R"("Name":"","Lucky":null,"LuckyTime":null,"XingID":"X","CareerID":"","YouLiID":null,)"));
  EXPECT_THAT(json,
              HasSubstr(R"("YouLiBackTime":0.0,"YouLiTaskID":null,"Skills":[{"SkillID":null,"Level":0},{)"));
  EXPECT_THAT(json,
              HasSubstr(R"("Rewards":[],"ZhenyiLearns":[],"Equipments":[{"EquipmentID":null,"Level":0},{)"));
  EXPECT_THAT(json, testing::EndsWith(R"(},{"SkillRandoms":null,"Position":null}]})"));
}

TEST(SaveFormat, AnOpponentKeepsItsNameInTheClear) {
  TestRun run;
  PropertyEnemy enemy;
  EXPECT_THAT(ToJson(enemy), testing::StartsWith(R"({"ID":null,"Name":"","Wai":null,)"));
  EXPECT_THAT(ToJson(enemy), testing::EndsWith(R"("PinZhiInt":null,"Talents":null,"TalentLevels":null})"));
  enemy.SetName("松");
  enemy.SetWai(Stored(5));
  enemy.SetTalents({"A", "B"});
  // Three levels for two talents: the lists may differ in length and still survive the round trip.
  enemy.SetTalentLevels({1, 2, 3});
  EXPECT_THAT(ToJson(enemy), HasSubstr(R"("Name":"\u677E")"));
  EXPECT_THAT(ToJson(enemy), HasSubstr(R"("Talents":["A","B"],"TalentLevels":[1,2,3])"));
  EXPECT_EQ(FromJson<PropertyEnemy>(ToJson(enemy)), enemy);
}

TEST(SaveFormat, TheUploadListsTheCredentialsThenEveryFile) {
  TestRun run;
  const auto entries = SaveSystem().GetAllData("id", "secret");
  const auto files = KXSaveGame::ReadAllFiles();
  // Two credentials come first, then one entry for each file, its name joined directly to its
  // text.
  ASSERT_EQ(entries.size(), files.size() + 2);
  EXPECT_EQ(entries[1], "secret");
  EXPECT_EQ(entries.back(), "Time" + files.back().Text);
  EXPECT_FALSE(run.log.Has("secret"));
}

// Half the mutations swap one JSON value for a hostile one, so that the record still loads; the rest damage
// bytes.
std::string Mutated(const std::string& hex, std::mt19937& chance) {
  // This half damages the hex text. One character becomes a valid digit or one that is no hex
  // digit at all, and about half of the results are also cut short, down to an empty file at
  // worst.
  if (chance() % 2 == 0) {
    std::string bytes = hex;
    bytes[chance() % bytes.size()] = "0F\xFFz"[chance() % 4];
    return bytes.substr(0, chance() % 2 == 0 ? bytes.size() : chance() % bytes.size());
  }
  static const char* const kValues[] = {"null",   "-2147483648", "2147483647", "-1",   "0",
                                        "1E+300", "-1E+300",     "\"x\"",      "\"\"", "\"99999999999999\""};
  std::string json = DataEncryptManager::StringDecoder(hex);
  // Starting no earlier than the first colon guarantees that the backward search finds one. In
  // {"a":1,"b":2} the colons are at 4 and 10: a draw of 2 is raised to 4, a draw of 8 goes back to
  // 4, and 11 gives 10.
  const std::size_t colon = json.rfind(':', std::max(chance() % json.size(), json.find(':')));
  json.replace(colon + 1, json.find_first_of(",}", colon) - colon - 1,
               kValues[chance() % std::size(kValues)]);
  return DataEncryptManager::StringEncoder(json);
}

TEST(SaveFormat, MutatedFilesNeverStopTheGame) {
  TestRun run;
  // Loads each record and then acts on it, so that a hostile number is also used as a count or an
  // index and not just parsed.
  const auto play = [] {
    const SaveSystem saves;
    LoadEverything();
    saves.EventNewWuGuanEvent(*PropertyWuGuanEventManager::Load().At(0));
    saves.EventNewSpecialGuest(*PropertySpecialGuestManager::Load().At(1));
    saves.EventShiXiaoChou();
    saves.SaveDiscipleAddLetter();
    saves.DiscipleGetEmbattle();
    saves.SaveFuBenWuGuanEnemyLeverUpdate();
    saves.SaveTaskDailyTaskBox(4);
    saves.SaveTaskZhanLingReward(0);
    saves.SaveOtherLetters({1}, "a");
    saves.MineCastEquipment(Stored(1101));
    DataManager().AddProperty(Stored(1101), 1);
    DataManager().GetJubaopengMoney();
  };
  StoreDisciples({SampleDisciple("a")});
  // Runs once on good data, so that all the files exist before they are copied as the pattern for
  // the rounds.
  play();
  const auto sound = KXSaveGame::ReadAllFiles();

  // A fixed seed repeats the same mutations on each run, so the round named in a failure can be
  // played again.
  std::mt19937 chance(1);
  for (int round = 0; round < 40; ++round) {
    // Even rounds restart with no time gone and odd ones with a day gone. Each round damages the
    // sound copies afresh, so damage does not pile up.
    run.Restart(round % 2 * kDay);
    for (const SaveFileText& file : sound) {
      std::ofstream(Runtime::Current().DataFolder() / "SaveData" / file.Name) << Mutated(file.Text, chance);
    }
    ASSERT_NO_THROW(play()) << "round " << round;
  }
}

}  // namespace
}  // namespace wuguan
