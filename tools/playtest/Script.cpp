/*
 * Runs a text script against a Playtest, one command a line. RunScript looks up the first word of
 * a line in kCommands and passes the rest on as Words, from which the command takes its arguments
 * left to right. Arguments left over and faults logged by the game count as failures too. The
 * first failure ends the script and is raised again with the number and text of its line.
 */
#include "playtest/Script.h"

#include <map>

#include "engine/system/Text.h"
#include "engine/ui/Label.h"
#include "frame/data/DataManager.h"
#include "persistence/store/KXSaveGame.h"
#include "playtest/DotAudit.h"
#include "playtest/Steward.h"

namespace wuguan {
namespace {

// The words of one line, taken from the left.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  // From "drag 10 20" it returns "drag" and leaves "10 20". Trimming what is left lets several
  // spaces stand between words. The views point into the script's own text, which must outlive
  // them.
  std::string_view Next() {
    if (rest_.empty()) throw std::runtime_error("an argument is missing");
    const std::string_view word = rest_.substr(0, rest_.find(' '));
    rest_ = Trim(rest_.substr(word.size()));
    return word;
  }
  template <class T = double>
  T Number() {
    const std::string_view word = Next();
    if (const auto number = ParseNumber<T>(word)) return *number;
    throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
  }
  // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
  // would carry no such promise.
  Vec2 Pixel() { return {Number<float>(), Number<float>()}; }
  // Takes the remainder with its spaces and, unlike Next, accepts that there is none. It leaves
  // nothing behind, so the check for surplus arguments passes.
  std::string_view Rest() { return std::exchange(rest_, {}); }

 private:
  std::string_view rest_;
};

void PrintTree(const Node& node, int depth) {
  if (!node.Shown()) return;
  const std::string text = node.Is(Label::kItemClass) ? Label(node).GetText() : "";
  const bool printed = !node.Name().empty() || !text.empty();
  if (printed) {
    const Rect box = node.WorldRect();
    const Vec2 corner = Stage::Current().ToPixels({box.min.x, box.max.y});
    // World y grows upwards and pixel y downwards, so the top left corner is min.x with max.y, and
    // the opposite corner minus it gives a positive size.
    const Vec2 size = Stage::Current().ToPixels({box.max.x, box.min.y}) - corner;
    fmt::print("{:{}}{} [{:.0f},{:.0f} {:.0f}x{:.0f}] {}\n", "", depth, node.Name(), corner.x, corner.y,
               size.x, size.y, text);
  }
  // `printed` adds 1 or 0, so a node that was left out does not indent its children.
  for (const Node& child : node.Children()) PrintTree(child, depth + printed);
}

void Tree(Playtest& play, Words& words) {
  const std::string_view path = words.Rest();
  Stage::Current().LayOut();
  PrintTree(path.empty() ? Stage::Current().Root() : play.Require(path), 0);
}

void Give(Playtest&, Words& words) {
  const std::string_view name = words.Next();
  const auto kind = EnumNamed<PropertyPropertyType>(name);
  if (!kind) throw std::runtime_error(fmt::format("no kind of item is called {}", name));
  // Reputation is added through a call of its own and never becomes a PropertyType.
  if (*kind == PropertyPropertyType::WuGuanShengWang) return DataManager().AddReputation(words.Number<int>());
  DataManager().AddProperty(PropertyType(*kind, words.Number<int>()));
}

void Record(Playtest&, Words& words) {
  const auto json = KXSaveGame::PeekJson(std::string(words.Next()));
  if (!json) throw std::runtime_error("there is no such save, or it cannot be read");
  fmt::print("{}\n", *json);
}

// Fails, naming them, when red dots lie.
void Dots(Playtest& play, Words&) {
  // Before the hall is up no widget has asked for its dots, so every dot would be named.
  if (!play.Find("UIMainPanel")) throw std::runtime_error("the hall is not showing; enter first");
  const std::vector<DotOffence> offences = AuditDots();
  // The full list is printed first because the error that follows carries only the count.
  for (const DotOffence& offence : offences) fmt::print("{}\n", offence.Describe());
  if (!offences.empty()) throw std::runtime_error(fmt::format("{} red dots lie", offences.size()));
}

void Shot(Playtest&, Words& words) {
  if (!Stage::Current().SaveScreenshot(words.Rest())) throw std::runtime_error("cannot write the picture");
}

void Hold(Playtest& play, Words& words) {
  // Read in a statement of its own, since two reads inside one call could happen in either order
  // and swap the arguments.
  const std::string_view path = words.Next();
  play.Hold(path, words.Number());
}

void Drag(Playtest& play, Words& words) {
  const Vec2 from = words.Pixel();
  const Vec2 to = words.Pixel();
  play.Drag(from, to, words.Number());
}

void Expect(Playtest& play, Words& words) {
  const std::string_view path = words.Next();
  play.Expect(path, words.Rest());
}

void UseLanguage(Playtest& play, Words& words) {
  const std::string_view name = words.Next();
  if (name != "traditional" && name != "simplified") throw std::runtime_error("no such language");
  play.UseLanguage(name == "simplified" ? Language::SimplifiedChinese : Language::TraditionalChinese);
}

void PlayDays(Playtest& play, Words& words) {
  // One Steward serves all the days, so what it remembers from the first visit carries over.
  // PlayDay enters from the title screen, so the script must be there when this command runs.
  Steward steward(play);
  for (int day = 1, days = words.Number<int>(); day <= days; ++day) {
    fmt::print("day {}: {}\n", day, steward.PlayDay());
    // A day takes many steps, so its line is pushed out at once, even when the output goes to a
    // file.
    std::fflush(stdout);
  }
}

const std::map<std::string_view, void (*)(Playtest&, Words&)> kCommands = {
    {"enter", [](Playtest& play, Words&) { play.Enter(); }},
    {"skip-tutorial", [](Playtest& play, Words&) { play.SkipTutorial(); }},
    {"language", UseLanguage},
    {"tap", [](Playtest& play, Words& words) { play.Tap(words.Next()); }},
    {"hold", Hold},
    {"touch", [](Playtest& play, Words& words) { play.TouchAt(words.Pixel()); }},
    {"drag", Drag},
    {"type", [](Playtest& play, Words& words) { play.Type(words.Rest()); }},
    {"wait", [](Playtest& play, Words& words) { play.Wait(words.Number()); }},
    {"until", [](Playtest& play, Words& words) { play.Until(words.Next()); }},
    {"away", [](Playtest& play, Words& words) { play.Away(words.Number()); }},
    {"expect", Expect},
    {"absent", [](Playtest& play, Words& words) { play.Absent(words.Next()); }},
    {"give", Give},
    {"tree", Tree},
    {"record", Record},
    {"dots", Dots},
    {"shot", Shot},
    {"steward", PlayDays},
    {"monkey", [](Playtest& play, Words& words) { RunMonkey(play, words.Number<int>()); }},
};

}  // namespace

void RunScript(Playtest& play, std::string_view script) {
  int number = 0;
  for (const std::string_view raw : SplitText(script, "\n")) {
    const std::string_view line = Trim(raw);
    // Counted before blank lines and comments are skipped, so the number in a failure matches the
    // line in the script.
    ++number;
    if (line.empty() || line.starts_with('#')) continue;
    try {
      Words words(line);
      const auto command = kCommands.find(words.Next());
      if (command == kCommands.end()) throw std::runtime_error("no such command");
      command->second(play, words);
      // Known only once the command has run: "enter now" does enter the hall and then fails.
      if (!words.Rest().empty()) throw std::runtime_error("too many arguments");
      // Steps check for faults themselves; this catches those logged by commands that run no step,
      // such as "give".
      play.CheckFaults();
    } catch (const std::exception& failure) {
      throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, failure.what()));
    }
  }
}

}  // namespace wuguan
