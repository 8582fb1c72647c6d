#include "frame/kit/DataEncryptManager.h"

#include <gmock/gmock.h>

#include <climits>
#include <random>

#include "engine/system/StartFailure.h"
#include "engine/system/Text.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

using Codec = DataEncryptManager;

// An encoding made from an earlier one is exactly the encoding made from nothing, whatever changed: one byte
// or many, at either end or across blocks, with the length kept, grown or cut.
TEST(DataEncryptManager, AnEncodingFromAnEarlierOneIsTheSame) {
  const TestRun run;
  std::mt19937 chance(5);
  const auto randomText = [&chance](std::size_t length) {
    std::string text(length, ' ');
    for (char& c : text) c = static_cast<char>('0' + chance() % 64);
    return text;
  };
  for (int trial = 0; trial < 2000; ++trial) {
    const std::string earlier = randomText(chance() % 70);
    std::string text = earlier;
    switch (chance() % 4) {
      case 0:
        if (!text.empty()) text[chance() % text.size()] ^= 1;
        break;
      case 1: text.insert(chance() % (text.size() + 1), randomText(1 + chance() % 9)); break;
      case 2: text.erase(chance() % (text.size() + 1), chance() % 9); break;
      case 3:
        if (!text.empty()) text.replace(chance() % text.size(), 12, randomText(12));
        break;
    }
    EXPECT_EQ(Codec::StringEncoder(text, earlier, Codec::StringEncoder(earlier)), Codec::StringEncoder(text))
        << "from \"" << earlier << "\" to \"" << text << "\"";
  }
}

// The vectors come from: openssl enc -des-ecb -K 736f6e6766656e67
TEST(DataEncryptManager, AgreesWithOpenSsl) {
  TestRun run;
  run.settings.Set("codec_key", "songfeng");
  run.Restart();
  const std::pair<std::string, std::string> vectors[] = {
      {"", "263745CDF84D7BED"},
      {"-42", "5B5110C6EA2B2857"},
      {"12345678", "DE08AC6C3D7BB485263745CDF84D7BED"},
      {"松风武馆", "BFB1DDCA19850E6F4BB1F458B76CE6E8"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Codec::StringEncoder(plain), encoded);
    EXPECT_EQ(Codec::StringDecoder(encoded), plain);
    EXPECT_EQ(Codec::StringDecoder(LowerCase(encoded) + "7"), plain);
  }
}

TEST(DataEncryptManager, ReadsNumbersOrGivesTheSentinel) {
  TestRun run;
  const std::pair<std::string, int> cases[] = {
      {"", 0},
      {" +7 ", 7},
      {"12.9", 12},
      {"-12.9", -12},
      {"-2147483648", INT_MIN},
      {"2147483648", Codec::kBadInt},
      {"3000000000.5", Codec::kBadInt},
      {"abc", Codec::kBadInt},
  };
  // Twice, since numbers once decoded are kept.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& [text, value] : cases) {
      EXPECT_EQ(Codec::StringToIntDecoder(Codec::StringEncoder(text)), value) << text << " pass " << pass;
    }
  }
  // A number that does not decode is not kept, and each reading of it is reported.
  EXPECT_EQ(run.log.Count("目标文本abc"), 2);
  EXPECT_EQ(Codec::StringToFloatDecoder(Codec::StringEncoder("abc")), Codec::kBadFloat);
  EXPECT_EQ(Codec::StringDecoder(Codec::StringEncoder(0.00001f)), "1E-05");
  EXPECT_EQ(Codec::StringToFloatDecoder(Codec::StringEncoder(12.25f)), 12.25f);
}

TEST(DataEncryptManager, DamagedTextsGiveWhatCameBeforeTheDamage) {
  const TestRun run;
  Encoded encoded = Codec::StringEncoder("12345678abc");
  EXPECT_EQ(Codec::StringDecoder("XY" + encoded.substr(2)), "");
  EXPECT_EQ(Codec::StringDecoder(encoded.substr(0, 14)), "");
  encoded.replace(16, 16, encoded.substr(0, 16));
  EXPECT_EQ(Codec::StringDecoder(encoded), "12345678");
  EXPECT_EQ(Codec::TryStringDecoder(encoded), std::nullopt);
}

TEST(DataEncryptManager, RefusesAKeyOfTheWrongLength) {
  TestRun run;
  run.settings.Set("codec_key", "short");
  run.Restart();
  EXPECT_THROW(Codec::StringEncoder(1), StartFailure);
}

}  // namespace
}  // namespace wuguan
