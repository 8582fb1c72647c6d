/*
 * Turns table texts, times and names into display strings, and fits grids and pictures to their
 * content. The helpers keep no state of their own, and the shorter overloads do one step before
 * passing on to the fuller ones, as ScrollRectAdapt counts the children for ScrollRectAsynAdapt. A
 * malformed time raises an exception, while an unknown focus is logged and read as 0.
 */
#include "frame/ui/Tools.h"

#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/tween/Animator.h"
#include "frame/ui/UIPanel.h"
#include "persistence/seams/LiveRoster.h"

namespace wuguan {
namespace {

// Far beyond any time of the game, and still exact as a double.
constexpr double kLongestTime = 1e15;

}  // namespace

std::string Tools::GetExcelText(ExcelTextType type, const TextArguments& args) {
  const std::string& text =
      UITextManager::Get().ExcelText.at(static_cast<std::size_t>(type)).Variants().at(0);
  return args.empty() ? text : FormatText(text, args);
}

std::string Tools::TimeStr(double seconds, bool toSecond) {
  constexpr int kMinute = 60, kHour = 3600;
  // Clamped before the cast, since converting a double beyond the range of int64 is undefined.
  const auto time = static_cast<std::int64_t>(std::clamp(seconds, -kLongestTime, kLongestTime));
  // 3725 seconds give 1 hour and 2 minutes: 3725 % 3600 is 125, and 125 / 60 is 2. The last 5
  // seconds are dropped.
  if (time >= kHour || !toSecond) return FixedText("Time.HoursMinutes", time / kHour, time % kHour / kMinute);
  if (time < kMinute) return FixedText("Time.Seconds", time % kMinute);
  return FixedText("Time.MinutesSeconds", time / kMinute, time % kMinute);
}

std::int64_t Tools::TimeTransferLong(std::string_view text) {
  if (text.empty()) return 0;
  const auto seconds = ParseNumber<double>(text);
  // The comparison is negated so that NaN, for which it is false, is refused along with values
  // that are too large.
  if (!seconds || !(std::abs(*seconds) < kLongestTime))
    throw std::invalid_argument(fmt::format("时间不是数字：{}", text));
  return static_cast<std::int64_t>(*seconds);
}

std::string Tools::GetRandomID(bool discipleID) {
  constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr std::size_t kLength = 8;
  std::string id(kLength, ' ');
  do {
    for (char& letter : id) letter = kAlphabet[Random::Range(0, static_cast<int>(kAlphabet.size()))];
  } while (discipleID && LiveRoster::FindDiscipleData(id));
  return id;
}

std::string Tools::GetVerticalString(std::string_view text) {
  std::vector<std::vector<std::string_view>> columns;
  for (const std::string_view column : SplitText(text, ",")) columns.push_back(CodePoints(column));
  const std::size_t height = columns.front().size();
  if (columns.size() == 1) return fmt::format("{}", fmt::join(columns.front(), "\n"));

  std::string lines;
  for (std::size_t row = 0; row < height; ++row) {
    std::vector<std::string_view> line;
    // Reversed, so that the first column ends up rightmost. For "ab,c" the first row is "c a", and
    // the second has a full-width space in place of the missing letter before "b".
    for (const auto& column : columns | std::views::reverse)
      line.push_back(row < column.size() ? column[row] : "　");
    lines += fmt::format("{}\n", fmt::join(line, " "));
  }
  return lines;
}

std::string Tools::TextAdjust(std::string_view text, std::string_view split, const TextArguments& parms) {
  const std::string lines = fmt::format("{}", fmt::join(SplitText(text, split), "\n"));
  return parms.empty() ? lines : FormatText(lines, parms);
}

std::string Tools::GetStringTitle(std::string_view text) {
  // Without a digit the search gives npos, and substr then returns the whole text.
  return std::string(text.substr(0, text.find_first_of("0123456789")));
}

int Tools::TransSkill(std::string_view text) {
  constexpr std::array<std::string_view, 3> kFocuses = {"外", "内", "轻"};
  const auto found = std::ranges::find(kFocuses, text);
  if (found != kFocuses.end()) return static_cast<int>(found - kFocuses.begin());
  Log::Error("敌人侧重转换失败{}", text);
  return 0;
}

void Tools::ScrollRectAdapt(const Grid& content, int numPerLine, float offset) {
  ScrollRectAsynAdapt(content, content.ChildCount(), numPerLine, offset);
}

void Tools::ScrollRectAsynAdapt(const Grid& content, int count, int numPerLine, float offset) {
  numPerLine = std::max(numPerLine, 1);
  // Rounds up, so that a partly filled line counts: 9 children at 4 per line give (9 + 3) / 4 = 3
  // lines. The minimum of 1 above prevents a division by zero.
  content.FitLines((count + numPerLine - 1) / numPerLine, offset);
}

void Tools::SpriteAdjust(const Image& image, float target) {
  const Sprite* sprite = image.GetSprite();
  if (!sprite) return;
  image.SetNativeSize();
  // The factor applies to the native size set just before: a 200 by 100 sprite with a target of 50
  // is scaled by 0.25.
  image.SetScale(target / std::max(sprite->size.x, sprite->size.y));
}

void Tools::SpriteAdjust(const Image& image, float target, std::string_view spriteName) {
  image.SetSprite(spriteName);
  SpriteAdjust(image, target);
}

float Tools::GetClipLength(const Animator& animator, std::string_view clipName) {
  return animator.Length(clipName);
}

void Tools::CloseAllPanel() {
  for (UIPanel* panel : UIRoot::Instance().CommonTrans.GetInChildren<UIPanel>()) {
    // Close follows DestroyedOnClose, so a panel that is to be kept is only hidden here, whereas
    // PanelDock::CloseAllPanel destroys it.
    if (!panel->TopUI) panel->Close();
  }
}

}  // namespace wuguan
