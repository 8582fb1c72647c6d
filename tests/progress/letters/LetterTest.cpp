/*
 * Checks the rules for letters twice over: by calling LetterSystem directly within a TestRun, and
 * by playing one letter through the panels by touch. The direct tests get their letters from
 * ReceiveLetter, which works through the save, and finish them with the first ending in the table.
 * The played test follows a letter from a blank sheet to its ending, leaves the game and finds the
 * same ending again in the book.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "frame/data/DataManager.h"
#include "persistence/SaveSystem.h"
#include "playtest/Script.h"
#include "progress/letters/LetterDetailPanel.h"
#include "progress/letters/LetterPanel.h"
#include "support/ScreenSample.h"
#include "support/TestDisciple.h"
#include "support/TestRun.h"
#include "tables/letters/PropertyLetter.h"

namespace wuguan {
namespace {

using Kind = PropertyPropertyType;

// Adds a disciple before asking for a letter, as a letter needs someone to belong to. The last of
// the pending letters is taken as the new one.
LetterType ReceiveLetter() {
  AddTestDisciple();
  SaveSystem().SaveDiscipleAddLetter();
  return LetterSystem::Pending().back();
}

LetterPath FirstEnding() { return PropertyLetterManager::Load().GetAllLetter().at(0).Paths.at(0); }

SCREEN_SAMPLE(LetterPanel) {
  ReceiveLetter();
  PanelDock::OpenPanel<LetterPanel>();
}

SCREEN_SAMPLE(LetterDetailPanel) {
  PanelDock::OpenPanel<LetterDetailPanel>({.Letter = ReceiveLetter()});
  play.Until("Btn_ReplyLetter");
  play.Tap("Btn_ReplyLetter");
  play.Wait(3);
}

TEST(Letters, WritingNeedsRoomADiscipleAndPaperInThatOrder) {
  const TestRun run;
  // Paper is lacking here too, so this answer shows that the disciple is asked for first.
  EXPECT_EQ(LetterSystem::Write(), ExcelTextType::LackDisciple);
  ReceiveLetter();
  EXPECT_EQ(LetterSystem::Write(), ExcelTextType::LackXinZhi);
  DataManager().AddProperty(Kind::XinZhi, 2);
  EXPECT_EQ(LetterSystem::Write(), std::nullopt);
  ReceiveLetter();
  ReceiveLetter();
  EXPECT_EQ(LetterSystem::Write(), ExcelTextType::LackEmptyPosition);
  // Of the two sheets one went on the letter that was written; the refused attempt cost nothing.
  EXPECT_EQ(DataManager().GetPropertyNum(Kind::XinZhi), 1);
}

TEST(Letters, AnEndingPaysOnceForEachLetterAndIngotsOnlyTheFirstTime) {
  const TestRun run;
  const LetterType letter = ReceiveLetter();
  EXPECT_TRUE(LetterSystem::Finish(letter, FirstEnding()).value().newEnding);
  // A letter that is already finished gives no result, so it cannot pay twice.
  EXPECT_FALSE(LetterSystem::Finish(letter, FirstEnding()));
  EXPECT_EQ(DataManager().GetPropertyNum(Kind::YuanBao), 50);

  // A new letter brought to the same ending still pays a reward, but no longer counts as a new
  // ending.
  const auto again = LetterSystem::Finish(ReceiveLetter(), FirstEnding()).value();
  EXPECT_FALSE(again.newEnding);
  EXPECT_TRUE(!again.reward.empty() && DataManager().PropertyEnough(again.reward));
}

TEST(Letters, ThoseOfDisciplesWhoAreGoneAreDroppedOnLoad) {
  const TestRun run;
  const LetterType kept = ReceiveLetter();
  DiscipleSave save = SaveSystem().LoadDisciple();
  // It shares its LetterID with the kept letter, so only the missing disciple can be the reason
  // that it is dropped.
  save.Letters.push_back({"Departed", kept.LetterID});
  SaveSystem().SaveDiscipleData(save);
  EXPECT_THAT(LetterSystem::Pending(), testing::ElementsAre(kept));
}

TEST(Letters, ALetterIsWrittenAnsweredToItsEndAndReadAgainFromTheBook) {
  Playtest play;
  DataManager().AddProperty(Kind::XinZhi, 1);
  DataManager().AddReputation(100000);
  AddTestDisciple();
  play.Away(1);
  RunScript(play, R"(
    enter
    tap Btn_InsideDoor
    wait 1
    tap TownPanel/Btn_Letter
    tap Btn_WhiteLetter
    tap LetterInbetweeningPanel/Btn_Close
    # Closing a letter while it types leaves it waiting.
    tap Ept_LetterDisciple1/Btn_Click
    tap LetterDetailPanel/Btn_Close
    wait 5
    tap Ept_LetterDisciple1/Btn_Click
  )");
  // Replies whenever the button is there and otherwise taps the sheet to move the text along,
  // until the ending appears.
  while (!play.Find("LetterNewEndingPanel"))
    play.Tap(play.Find("Btn_ReplyLetter") ? "Btn_ReplyLetter" : "LetterShow");
  const std::string ending = play.TextOf("Text_Ending");
  RunScript(play, R"(
    away 60
    enter
    tap Btn_InsideDoor
    wait 1
    tap TownPanel/Btn_Letter
    expect Ept_LetterDisciple1/Ept_Empty
    tap Btn_LetterBook
  )");
  // The book counts endings, not topics: two topics with 3 and 4 paths would make it read 1/7.
  int endings = 0;
  for (const LetterPaths& topic : PropertyLetterManager::Load().GetAllLetter())
    endings += std::ssize(topic.Paths);
  play.Expect("LetterBookPanel/Text_Found", fmt::format("1/{}", endings));
  // Looks for the one book drawn as found and gives the point to touch, or nothing while no such
  // book is in view.
  const auto litBook = [&]() -> std::optional<Vec2> {
    for (const Node& node : Playtest::ShownBelow(play.Require("LetterShow"))) {
      if (node.Name() == "Img_Book" && Image(node).GetSprite()->name == "img_letter1")
        return play.Reach(node);
    }
    return std::nullopt;
  };
  // Scrolls 300 at a time and gives up after 20 swipes; value() below then throws and fails the
  // test.
  for (int swipes = 0; swipes < 20 && !litBook(); ++swipes) play.Drag({375, 1000}, {375, 700}, 1);
  play.TouchAt(litBook().value());
  play.Expect("LetterDetailPanel/Text_Ending", ending);
}

}  // namespace
}  // namespace wuguan
