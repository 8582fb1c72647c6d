#include <gmock/gmock.h>

#include <fstream>

#include "faults/SaveFolder.h"
#include "playtest/Script.h"
#include "support/SavedGame.h"

namespace wuguan {
namespace {

enum class Damage { Truncated, Garbage, OtherKey, DeeplyNested };

std::string Damaged(const std::string& sound, Damage damage) {
  switch (damage) {
    case Damage::Truncated: return sound.substr(0, sound.size() / 2);
    case Damage::Garbage:
      return std::string("\xEF\xBB\xBF\x00\xFF{\"ZZ", 8) + std::string(sound.size() / 3, '\x9C');
    case Damage::OtherKey: break;
    case Damage::DeeplyNested: {
      // An array deep enough to exhaust the stack, then a member more: the JSON library itself once ran out
      // of stack on this.
      constexpr int kDepth = 100'000;
      const std::string json = "{\"A\":" + std::string(kDepth, '[') + std::string(kDepth, ']') + ",\"B\":1}";
      return "\xEF\xBB\xBF" + SaveCipher().DesEncrypt(json);
    }
  }
  const std::string json = *SaveCipher().TryDecrypt(sound.substr(3));
  return "\xEF\xBB\xBF" + DataEncrypt("12345678").DesEncrypt(json);
}

// A save of a few minutes' play, made once: its records and the copies that their last saves replaced.
class DamagedSavesTest : public testing::TestWithParam<Damage> {
 protected:
  static void SetUpTestSuite() {
    sound_ = new TemporaryFolder;
    Playtest play({.dataFolder = sound_->Path()});
    play.Enter();
    RunMonkey(play, 150);
  }
  static void TearDownTestSuite() { delete std::exchange(sound_, nullptr); }

  static TemporaryFolder* sound_;
  TemporaryFolder data_;
};

TemporaryFolder* DamagedSavesTest::sound_ = nullptr;

// Each record in turn, with and without the copy that its last save replaced. The game starts, keeps the
// damaged file aside, takes the copy or else the record's defaults, and leaves the other records as they
// were.
TEST_P(DamagedSavesTest, EachRecordInTurnIsKeptAsideAndTheGamePlaysOn) {
  const fs::path& folder = data_.Path();
  const auto sound = FilesBelow(sound_->Path());
  bool withCopy = true;
  for (const std::string& name : RecordNames()) {
    SCOPED_TRACE(name);
    withCopy = !withCopy;
    CopyFolder(sound_->Path(), folder);
    const std::string damage = Damaged(RecordBytes(folder, name), GetParam());
    std::ofstream(folder / "SaveData" / name, std::ios::binary) << damage;
    const fs::path copy = folder / "SaveDataPrevious" / name;
    if (!withCopy) fs::remove(copy);

    {
      Playtest play({.dataFolder = folder, .seed = 7, .now = SavedAt(sound_->Path())});
      // The time record's copy may lie on an earlier day, whose reset then runs as it should.
      for (const auto& [path, bytes] : name == TimeSave::kFile ? decltype(sound)() : sound) {
        if (path.starts_with("SaveData/") && path != "SaveData/" + name) {
          EXPECT_EQ(FilesBelow(folder)[path], bytes) << path << " changed";
        }
      }
      // A day later, so that the daily reset reads most of the records before the hall is built.
      play.Away(kDay);
      play.Enter();
      EXPECT_EQ(ReadWholeFile(folder / "SaveDataDamaged" / (name + ".1")), damage);
      RunMonkey(play, 40);
    }
    // The records are written out when the game ends.
    EXPECT_THAT(UnreadableRecords(folder), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedSavesTest,
                         testing::Values(Damage::Truncated, Damage::Garbage, Damage::OtherKey,
                                         Damage::DeeplyNested));

}  // namespace
}  // namespace wuguan
