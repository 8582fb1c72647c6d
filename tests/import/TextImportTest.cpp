/*
 * Tests how label, message and image lists become the two JSON files of texts, in simplified and
 * traditional Chinese. The local Import parses short strings as if they were files and converts
 * them with two overrides of its own. Parsing, translating and importing report to one Faults
 * object, so a test sees the whole list of faults in a run. The last test goes through RunImport
 * to check the exit code and the output folder.
 */
#include "import/texts/TextImport.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/system/TemporaryFolder.h"
#include "import/TestTranslator.h"

namespace wuguan {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// The correct message list, used wherever the labels are under test. Its order and placeholders
// match what the importer demands: none for TurnBuy, one for Lack.
constexpr char kMessages[] = "TurnBuy\t先买前一级\nLack\t{0}不足";

AssetFiles Import(std::string_view labels, std::string_view messages, Faults& faults) {
  const TextSources sources{{TsvFile::Parse("labels", labels, faults)},
                            TsvFile::Parse("messages", messages, faults),
                            TsvFile::Parse("images", "Title\ttitle_a\ttitle_b", faults)};
  // The key list fixes which messages must exist and in what order. The second override begins
  // with the whole of the first, so the text 松风拳 fits both.
  return ImportTexts(sources, {"TurnBuy", "Lack"}, TestTranslator("松风\t松風\n松风拳\t松峰拳", faults),
                     faults);
}

TEST(TextImportTest, WritesBothLanguagesWithTheLongestOverride) {
  Faults faults;
  // The labels also hold a byte order mark, a note, a Windows line end and an empty line, and none
  // of these may cause a fault or an entry.
  const AssetFiles assets =
      Import("\xEF\xBB\xBF# note\r\nHall.Title\t松风武馆\r\n\nHall.Count\t练松风拳{0}次\t头发\\n发财",
             kMessages, faults);
  EXPECT_THAT(faults.Lines(), testing::IsEmpty());
  const auto texts = nlohmann::json::parse(assets.at("texts/uitextmanager.json"));
  EXPECT_EQ(texts["FixedText"][0]["TraditionalChineses"][0], "松風武館");
  // The longer override wins: 松风拳 becomes 松峰拳, where the short one would give 松風拳. The character 发
  // turns into 髮 in one word and 發 in the other, so words are converted and not single characters.
  // The written \n becomes a real line break.
  EXPECT_EQ(texts["FixedText"][1], R"({"ParentName": "Hall", "Name": "Count", "Fixed": false, "Index": 1,
      "SimplifiedChineses": ["练松风拳{0}次", "头发\n发财"], "TraditionalChineses": ["練松峰拳{0}次", "頭髮\n發財"]})"_json);
  // Index 1 is Lack, because the messages keep the order of the key list.
  EXPECT_EQ(texts["ExcelText"][1]["SimplifiedChineses"][0], "{0}不足");
  EXPECT_EQ(nlohmann::json::parse(assets.at("texts/uiimagemanager.json")),
            R"({"Images": [{"Name": "Title", "Index": 0, "SpriteName": ["title_a", "title_b"]}]})"_json);
}

TEST(TextImportTest, NamesThePlaceOfEachFault) {
  // Places are given as name, line and cell, counted from 1. A fault in a whole line has no cell,
  // and a wrong number of messages has no line either.
  const struct {
    const char* labels;
    const char* messages;
    const char* fault;
  } cases[] = {
      {"A.B\t甲\nA.B\t乙", kMessages, "labels:2:1: error: A.B is already defined at labels:1"},
      {"Title\t甲", kMessages, "labels:1:1: error: 'Title' is not a key"},
      {"A.B", kMessages, "labels:1:2: error: expected a tab"},
      {"A.B\t{{甲}}\t{名}", kMessages, "labels:1:3: error: a brace"},
      {"A.B\t\U0001F414", kMessages, "labels:1:2: error: the font has no glyph"},
      {"A.B\t\xE6\x9D", kMessages, "labels:1: error: the line is not UTF-8"},
      {"", "TurnBuy\t甲", "messages: error: expected 2 messages"},
      {"", "Lack\t{0}\nTurnBuy\t甲", "messages:1:1: error: expected the message TurnBuy"},
      {"", "TurnBuy\t甲\nLack\t不足", "messages:2:2: error: Lack takes exactly"},
      {"", "TurnBuy\t{0}\nLack\t{0}", "messages:1:2: error: TurnBuy takes no placeholder"},
  };
  for (const auto& [labels, messages, fault] : cases) {
    Faults faults;
    Import(labels, messages, faults);
    // Exactly one fault is expected per case, so a mistake must not set off others. The text after
    // the given start is left open.
    EXPECT_THAT(faults.Lines(), ElementsAre(StartsWith(fault)));
  }
}

TEST(TextImportTest, AFaultFailsTheRunAndWritesNothing) {
  const TemporaryFolder output;
  const auto run = [&](const char* labels) {
    // RunImport hands its own Faults to the function, and its result is zero only for the run
    // without a fault.
    return RunImport(output.Path(), [&](Faults& faults) { return Import(labels, kMessages, faults); });
  };
  EXPECT_NE(run("A.B\t{"), 0);
  // This has to be checked before the good run, which writes into the same folder.
  EXPECT_TRUE(std::filesystem::is_empty(output.Path()));
  EXPECT_EQ(run("A.B\t甲"), 0);
  EXPECT_TRUE(std::filesystem::exists(output.Path() / "texts/uitextmanager.json"));
}

}  // namespace
}  // namespace wuguan
