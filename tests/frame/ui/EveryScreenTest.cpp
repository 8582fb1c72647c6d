/*
 * Opens each registered screen at three sizes and in both languages, and examines the labels a
 * player would see. Their texts must fit, be filled in, stay in one script and keep clear of each
 * other, of the edges and of a passing toast. The names come from PanelDock::AllScreens, so a
 * newly registered screen is tested without a change here. One that needs particular data or
 * arguments can supply a sample that opens it.
 */
#include <gmock/gmock.h>

#include "engine/system/Text.h"
#include "frame/kit/Language.h"
#include "frame/kit/UITextManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "import/TestTranslator.h"
#include "persistence/SaveSystem.h"
#include "support/ScreenSample.h"
#include "tables/disciples/PropertyDiZiName.h"

namespace wuguan {
namespace {

// Three shapes, not just three scales: the height is about 1.78, 2.22 and 1.33 times the width.
constexpr Vec2 kSizes[] = {{750, 1334}, {1080, 2400}, {1500, 2001}};

std::vector<std::string> ScreenNames() {
  const auto names = std::views::keys(PanelDock::AllScreens());
  return {names.begin(), names.end()};
}

using Characters = std::set<std::string, std::less<>>;

// The characters that only one script of the texts uses. A simplified one also has to become another when
// made traditional on its own. On a screen of the other script, any of them is text that slipped through.
struct OneScriptOnly {
  OneScriptOnly() {
    Characters simplified, traditional;
    const UITextManager& texts = UITextManager::Get();
    const auto gather = [](Characters& into, const std::vector<std::string>& variants) {
      for (const std::string& variant : variants) {
        for (const std::string_view character : CodePoints(variant)) into.emplace(character);
      }
    };
    // Both tables go in before anything is compared, since one text may use a character that
    // another seems to have in one script alone.
    for (const auto* rows : {&texts.FixedText, &texts.ExcelText}) {
      for (const UIText& text : *rows) {
        gather(simplified, text.SimplifiedChineses);
        gather(traditional, text.TraditionalChineses);
      }
    }
    Faults faults;
    const Translator translator = TestTranslator("", faults);
    // Random names come from a table whose words the texts above do not hold, and some of them keep a
    // character in traditional script that elsewhere changes, as 采 in 采薇.
    Characters inNames;
    const PropertyDiZiNameManager& names = PropertyDiZiNameManager::Load();
    for (const auto* words : {&names.Xing(), &names.ManName(), &names.WomamName()}) {
      for (const std::string& word : *words) gather(inNames, {translator.Traditional(word, {}, faults)});
    }
    // 馆 becomes 館 on its own, so it can count as simplified. A character that stays the same never
    // does, nor one that also stands in a traditional text or in a converted name.
    for (const std::string& character : simplified) {
      const bool changes = translator.Traditional(character, {}, faults) != character;
      if (changes && !traditional.contains(character) && !inNames.contains(character))
        Simplified.insert(character);
    }
    // set_difference needs both ranges in the same order, which the sets provide.
    std::ranges::set_difference(traditional, simplified, std::inserter(Traditional, Traditional.end()));
  }

  Characters Simplified, Traditional;
};

// Going through the texts is done once, on the first call. The language is read on each call, so
// the one object serves both.
const Characters& OtherScriptOnly() {
  static const OneScriptOnly characters;
  return DisplayLanguage() == Language::TraditionalChinese ? characters.Simplified : characters.Traditional;
}

// A line's box is a little taller than its letters, so boxes that share less than this have no letter in
// common.
constexpr float kSliver = 4;

// What a label really shows: ink is the area of its visible letters, cut tells whether its box
// hides part of them, and what names it in failure messages.
struct Lettering {
  Label label;
  Rect ink;
  bool cut;
  std::string what;
};

std::vector<Lettering> SeenLettering(const Node& screen) {
  std::vector<Lettering> seen;
  for (const Node& node : Playtest::ShownBelow(screen)) {
    if (!node.Is(Label::kItemClass)) continue;
    const Label label = node;
    // A label without visible ink is left out, so it can neither overlap nor be cut.
    if (const auto ink = label.SeenInk()) {
      seen.push_back({label, ink->seen, ink->cut,
                      fmt::format("{}/{} \"{}\"", label.Parent().Name(), label.Name(), label.GetText())});
    }
  }
  return seen;
}

void ExpectSoundTexts(const Node& screen) {
  // Boxes are laid out first, so that the measurements below fit the current texts.
  Stage::Current().LayOut();
  for (const Node& node : Playtest::ShownBelow(screen)) {
    if (!node.Is(Label::kItemClass)) continue;
    const Label label = node;
    const std::string what = fmt::format("{}/{} {}", label.Parent().Name(), label.Name(), label.Row());
    EXPECT_FALSE(label.Overflows()) << what << " overflows with: " << label.GetText();
    // A label with a row takes its text from a table, so an empty one means nobody filled it. A
    // label without a row may be empty.
    EXPECT_FALSE(!label.Row().empty() && label.GetText().empty()) << what << " was never filled";
    EXPECT_NE(label.LastLineLength(), 1)
        << what << " leaves one character alone on its last line: " << label.GetText();
    const std::string text = label.GetText();
    EXPECT_FALSE(std::ranges::any_of(CodePoints(text), [](auto c) { return OtherScriptOnly().contains(c); }))
        << what << " is in the other script: " << text;
  }

  const Rect edge = Stage::Current().Root().WorldRect();
  const std::vector<Lettering> texts = SeenLettering(screen);
  for (auto a = texts.begin(); a != texts.end(); ++a) {
    // One unit of slack on each side allows for rounding.
    const bool inside = a->ink.min.x >= edge.min.x - 1 && a->ink.max.x <= edge.max.x + 1 &&
                        a->ink.min.y >= edge.min.y - 1 && a->ink.max.y <= edge.max.y + 1;
    EXPECT_TRUE(inside) << a->what << " is cut by the edge of the screen";
    EXPECT_FALSE(a->cut) << a->what << " is cut by the edge of its box";
    // Starting after a compares each pair once and no label with itself: four labels make six
    // pairs.
    for (auto b = std::next(a); b != texts.end(); ++b) {
      EXPECT_FALSE(Overlap(a->ink, b->ink, kSliver)) << a->what << " and " << b->what << " overlap";
    }
  }
}

// A toast, as long as most, watched on its way up.
void ExpectToastClearOfTexts(Playtest& play, const Node& screen) {
  // Collected before the toast appears, so the toast is not compared with its own text.
  const std::vector<Lettering> texts = SeenLettering(screen);
  GameToolsSystem::Tip(ExcelTextType::LackEmbattleDisciple);
  // Six looks, 0.15 seconds apart, follow the toast for 0.9 seconds; a single look could miss a
  // text it crosses later.
  for (int look = 0; look < 6; ++look) {
    play.Wait(0.15);
    for (const Node& node : Playtest::ShownBelow(play.Require("TipPanel"))) {
      if (node.Name() != "Text_Tip") continue;
      const auto toast = Label(node).SeenInk();
      if (!toast) continue;
      for (const Lettering& text : texts) {
        EXPECT_FALSE(Overlap(toast->seen, text.ink, kSliver)) << "a toast covers " << text.what;
      }
    }
  }
}

class EveryScreen : public testing::TestWithParam<std::string> {};

// With WUGUAN_SHOTS naming a folder, it also leaves a picture of each screen there.
TEST_P(EveryScreen, OpensWholeInBothLanguagesAtEverySize) {
  const std::string& name = GetParam();
  for (const Vec2 size : kSizes) {
    for (const Language language : {Language::TraditionalChinese, Language::SimplifiedChinese}) {
      const std::string variant = fmt::format("{}-{}-{}", name, size.x, static_cast<int>(language));
      SCOPED_TRACE(variant);
      // A new game for each of the six variants, so no state carries over from the one before.
      Playtest play({.size = size});
      SetDisplayLanguage(language);
      // Stored as well as set, so the save agrees with the language on show when the hall is
      // entered.
      SaveSystem().SaveLanguage(language);
      play.Enter();

      const auto sample = ScreenSamples().find(name);
      // A sample, where there is one, takes precedence over the plain opening.
      sample != ScreenSamples().end() ? sample->second(play) : PanelDock::AllScreens().at(name)();
      play.Wait(0.5);
      ExpectSoundTexts(play.Require(name));
      if (const char* folder = std::getenv("WUGUAN_SHOTS")) {
        Stage::Current().SaveScreenshot(std::filesystem::path(folder) / (variant + ".png"));
      }
      ExpectToastClearOfTexts(play, play.Require(name));
      PanelDock::ClosePanel(name);
      // The game runs on after closing, so anything the screen left behind still gets its turn.
      play.Wait(3);
    }
  }
}

// Each test bears its screen's name. GoogleTest accepts only letters, digits and underscores
// there, and no name twice.
INSTANTIATE_TEST_SUITE_P(Registered, EveryScreen, testing::ValuesIn(ScreenNames()),
                         [](const auto& screen) { return screen.param; });

}  // namespace
}  // namespace wuguan
