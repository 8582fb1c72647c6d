// Letters, the main plot and the tutorial.

#include <algorithm>

#include "import/tables/rules/Rules.h"
#include "tables/disciples/PropertyDiziCareer.h"
#include "tables/enemies/PropertyWuGuanEnemy.h"
#include "tables/letters/PropertyCareerLetter.h"
#include "tables/letters/PropertyLetter.h"
#include "tables/letters/PropertyLetterBonus.h"
#include "tables/plot/PropertyDialogue.h"
#include "tables/plot/PropertyDialogueBg.h"
#include "tables/plot/PropertyDialogueCharacter.h"
#include "tables/plot/PropertyGuide.h"
#include "tables/plot/PropertyGuideStory.h"
#include "tables/plot/PropertyMainPlot.h"
#include "tables/plot/PropertyZhuXianBonus.h"

namespace wuguan {
namespace {

void Letters(Checker& check) {
  const auto pages =
      check.Of<PropertyLetterManager>({"ChoiceANextID", "ChoiceBNextID", "Ending", "ChoiceA", "ChoiceB"});
  const auto letters = check.Of<PropertyCareerLetterManager>();
  // Answers name the next page by id, but the lookup below goes by position, id - 1. That holds
  // only while the ids count up from 1 without a gap.
  pages.IdsCountUp();
  // With the opposite check on `letters` below, no page belongs to an unknown letter and no letter
  // lacks pages.
  pages.RefersTo({"Group"}, letters, "LetterGroup");
  for (const auto& page : pages) {
    const bool isFirst = pages->GetLetter(page.Group()) == &page;
    // Compares two truths, so it catches both a first row without the 1 and a later row with it.
    pages.Require(isFirst == (page.GetSequenceTag() == 1), page, "SequenceTag",
                  "is 1 on the first row of a letter, and only there");
    pages.Require(page.HasChoiceA() || page.HasChoiceB() || !page.Ending().empty(), page, "Ending",
                  "a page without answers needs the name of its ending");
    for (const std::string_view answer : {"ChoiceANextID", "ChoiceBNextID"}) {
      const PropertyLetter* next = pages->GetLetter(page.IntCell(pages.NumberOf(answer)) - 1);
      // Id 8 looks at position 7. An answer for which no page is found passes; one that finds a
      // page must stay within its letter.
      pages.Require(!next || next->Group() == page.Group(), page, answer, "leads into another letter");
    }
  }

  letters.HasAtLeast(12);
  letters.RefersTo({"LetterGroup"}, pages, "Group");
  letters.Positive({"BonusCount"});
  letters.Weighs("Percent", "CareerID");
  for (const auto& letter : letters) {
    // An ending is a page that has neither answer, whether or not its name is filled in.
    const auto endings = std::ranges::count_if(pages, [&](const PropertyLetter& page) {
      return page.Group() == letter.LetterGroup() && !page.HasChoiceA() && !page.HasChoiceB();
    });
    letters.Require(endings >= 3, letter, "LetterGroup", "a letter needs at least 3 endings");
  }
  const int careers = check.Of<PropertyDiziCareerManager>()->Count();
  // The number of rows serves as the highest career id, so the careers must be numbered from 1
  // without a gap.
  letters.InRange({"CareerID"}, PropertyCareerLetter::kEveryCareer, careers);
  // Letters for kEveryCareer do not stand in for a career's own: each career needs at least one
  // row too.
  letters.Covers("CareerID", PropertyCareerLetter::kEveryCareer, careers);

  const auto rewards = check.Of<PropertyLetterBonusManager>();
  // One way only: a reward group that no letter names is not a fault.
  letters.RefersTo({"BonusGroup"}, rewards, "BonusGroup");
  check.RequireRewards(rewards);
  rewards.Weighs("Percent", "BonusGroup");
}

void Speakers(Checker& check) {
  const auto speakers = check.Of<PropertyDialogueCharacterManager>({"Pic"});
  speakers.Covers("ID", PropertyDialogueCharacter::kLeftSpeaker, PropertyDialogueCharacter::kLeftSpeaker);
  for (const auto& speaker : speakers) {
    // A speaker may go without a picture, but one that has it needs two sprites, the picture and
    // the head.
    if (speaker.Pic().empty()) continue;
    check.RequireSprite(speakers, speaker, "Pic", speaker.Pic());
    check.RequireSprite(speakers, speaker, "Pic", speaker.HeadPic());
  }
  const auto places = check.Of<PropertyDialogueBgManager>({"Pic"});
  for (const auto& place : places) {
    if (!place.Pic().empty()) check.RequireSprite(places, place, "Pic", place.Pic());
  }
  // Both tables have the same two columns, so they are checked as plain SheetChecks. Nothing is
  // lost in the conversion, as TableChecks adds no fields.
  for (const SheetChecks& lines : std::initializer_list<SheetChecks>{
           check.Of<PropertyDialogueManager>({"Other"}), check.Of<PropertyGuideStoryManager>()}) {
    lines.RefersTo({"CharacterID"}, speakers);
    lines.RefersTo({"DialogueBgID"}, places);
  }
}

void Plot(Checker& check) {
  constexpr int kShortestTalk = 6;
  const auto levels = check.Of<PropertyMainPlotManager>(
      {"WuGuanEnemyID", "DialogueBeforeFight", "DialogueAfterFight", "DialogueNoFight"});
  const auto lines = check.Of<PropertyDialogueManager>();
  const auto rivals = check.Of<PropertyWuGuanEnemyManager>();
  levels.HasAtLeast(30);
  levels.IdsCountUp();
  // Volumes may repeat but not go back: 1, 1, 2, 3 is fine. Covers then sees that none of the
  // three is missing.
  levels.NeverFalls("Volume");
  levels.Covers("Volume", 1, 3);
  levels.RefersTo({"WuGuanEnemyID"}, rivals);
  for (const auto& level : levels) {
    const auto requireTalk = [&](std::string_view column, const std::string& talk) {
      levels.Require(std::ssize(lines->GetDialogue(talk)) >= kShortestTalk, level, column,
                     "must name a talk of at least 6 lines");
    };
    // A level without a fight needs one talk and no rival; the others need a talk on either side
    // of the fight and a rival with a team.
    if (!level.Fight()) {
      requireTalk("DialogueNoFight", level.DialogueNoFight());
      continue;
    }
    requireTalk("DialogueBeforeFight", level.DialogueBeforeFight());
    requireTalk("DialogueAfterFight", level.DialogueAfterFight());
    const PropertyWuGuanEnemy* rival = rivals->Find(level.WuGuanEnemyID());
    // RefersTo passes over empty cells, so a fight that names no rival at all is caught here,
    // provided that Find gives null for it.
    levels.Require(rival && !rival->GetDizi().empty(), level, "WuGuanEnemyID",
                   "a fight needs a rival with a team");
  }

  const auto rewards = check.Of<PropertyZhuXianBonusManager>();
  levels.RefersTo({"BonusGroup"}, rewards, "BonusGroup");
  check.RequireRewards(rewards);
  rewards.Unique("BonusGroup");  // Only the first row of a group would be paid.
}

void Tutorial(Checker& check) {
  const auto steps = check.Of<PropertyGuideManager>();
  steps.HasExactly(5);
  steps.IdsCountUp();
  // Every step needs lines in the story table, but a group of lines that no step uses is not a
  // fault.
  steps.RefersTo({"Group"}, check.Of<PropertyGuideStoryManager>(), "Group");
}

}  // namespace

// The four parts fetch their own tables and take nothing from one another, so none relies on an
// earlier one having passed.
void CheckStory(Checker& check) {
  Letters(check);
  Speakers(check);
  Plot(check);
  Tutorial(check);
}

}  // namespace wuguan
