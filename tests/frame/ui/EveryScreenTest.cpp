#include <gmock/gmock.h>

#include "engine/system/Text.h"
#include "frame/kit/Language.h"
#include "frame/kit/UITextManager.h"
#include "frame/ui/PanelDock.h"
#include "import/TestTranslator.h"
#include "persistence/SaveSystem.h"
#include "support/ScreenSample.h"

namespace wuguan {
namespace {

constexpr Vec2 kSizes[] = {{750, 1334}, {1080, 2400}, {1500, 2001}};

std::vector<std::string> ScreenNames() {
  const auto names = std::views::keys(PanelDock::AllScreens());
  return {names.begin(), names.end()};
}

// Characters of the texts that become another one when made traditional on their own, and that no traditional
// text uses: in a traditional screen, any of them is simplified text that slipped through.
const std::set<std::string, std::less<>>& SimplifiedOnly() {
  static const std::set<std::string, std::less<>> characters = [] {
    std::set<std::string, std::less<>> simplified, traditional;
    const UITextManager& texts = UITextManager::Get();
    for (const auto* rows : {&texts.FixedText, &texts.ExcelText}) {
      for (const UIText& text : *rows) {
        for (const std::string& variant : text.SimplifiedChineses) {
          for (const std::string_view character : CodePoints(variant)) simplified.emplace(character);
        }
        for (const std::string& variant : text.TraditionalChineses) {
          for (const std::string_view character : CodePoints(variant)) traditional.emplace(character);
        }
      }
    }
    Faults faults;
    const Translator translator = TestTranslator("", faults);
    std::set<std::string, std::less<>> only;
    for (const std::string& character : simplified) {
      const bool changes = translator.Traditional(character, {}, faults) != character;
      if (changes && !traditional.contains(character)) only.insert(character);
    }
    return only;
  }();
  return characters;
}

void ExpectSoundTexts(const Node& screen) {
  Stage::Current().LayOut();
  for (const Node& node : Playtest::ShownBelow(screen)) {
    if (!node.Is(Label::kItemClass)) continue;
    const Label label = node;
    const std::string what = fmt::format("{}/{} {}", label.Parent().Name(), label.Name(), label.Row());
    EXPECT_FALSE(label.Overflows()) << what << " overflows with: " << label.GetText();
    EXPECT_FALSE(!label.Row().empty() && label.GetText().empty()) << what << " was never filled";
    if (DisplayLanguage() == Language::TraditionalChinese) {
      const auto characters = CodePoints(label.GetText());
      EXPECT_FALSE(std::ranges::any_of(characters, [](auto c) { return SimplifiedOnly().contains(c); }))
          << what << " is simplified: " << label.GetText();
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
      Playtest play({.size = size});
      SetDisplayLanguage(language);
      SaveSystem().SaveLanguage(language);
      play.Enter();

      const auto sample = ScreenSamples().find(name);
      sample != ScreenSamples().end() ? sample->second(play) : PanelDock::AllScreens().at(name)();
      play.Wait(0.5);
      ExpectSoundTexts(play.Require(name));
      if (const char* folder = std::getenv("WUGUAN_SHOTS")) {
        Stage::Current().SaveScreenshot(std::filesystem::path(folder) / (variant + ".png"));
      }
      PanelDock::ClosePanel(name);
      play.Wait(3);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreen, testing::ValuesIn(ScreenNames()),
                         [](const auto& screen) { return screen.param; });

}  // namespace
}  // namespace wuguan
