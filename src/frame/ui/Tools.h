#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "frame/kit/UITextManager.h"

namespace wuguan {

class Animator;

// Small services that many screens share: texts, times, ids, and the sizing and ordering of elements.
class Tools {
 public:
  // In the display language; formatted only when there are arguments.
  static std::string GetExcelText(ExcelTextType type, const TextArguments& args = {});
  // Hours and minutes; with `toSecond`, less than an hour is told in minutes and seconds. Fractions are cut.
  static std::string TimeStr(double seconds, bool toSecond);
  // A stored time as whole seconds, 0 when empty. Raises when it is not a number.
  static std::int64_t TimeTransferLong(std::string_view text);
  // Eight letters and digits. With `discipleID`, one that no live disciple has.
  static std::string GetRandomID(bool discipleID);

  // Top to bottom. Commas separate columns, which run from right to left.
  static std::string GetVerticalString(std::string_view text);
  // Breaks the line at every `split`.
  static std::string TextAdjust(std::string_view text, std::string_view split,
                                const TextArguments& parms = {});
  // Everything before the first digit.
  static std::string GetStringTitle(std::string_view text);
  // An opponent's focus: 0 for 外, 1 for 内, 2 for 轻.
  static int TransSkill(std::string_view text);

  // Size a grid for the children that it has, or for `count` that it is about to get.
  static void ScrollRectAdapt(const Grid& content, int numPerLine, float offset = 0);
  static void ScrollRectAsynAdapt(const Grid& content, int count, int numPerLine, float offset = 0);
  // Shows the picture so that its longer side measures `target`.
  static void SpriteAdjust(const Image& image, float target);
  static void SpriteAdjust(const Image& image, float target, std::string_view spriteName);
  static float GetClipLength(const Animator& animator, std::string_view clipName);

  // Sorts the children that have a T by one of its members, rising. Equal ones keep their order.
  template <class T, class Key>
  static void Order(Key key, const Node& container) {
    std::vector<T*> children = container.GetInChildren<T>();
    std::ranges::stable_sort(children, {}, key);
    for (int i = 0; i < std::ssize(children); ++i) children[i]->Self().SetSiblingIndex(i);
  }

  // Closes every panel of the common layer that is not marked TopUI.
  static void CloseAllPanel();
};

}  // namespace wuguan
