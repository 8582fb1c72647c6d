#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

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

  // Hands out the cards just taken for `items`, one for each item, in the items' order, and stands them in
  // that order below their container. A card goes back to the item that it showed last wherever it can, so
  // that what it shows is the same and needs no laying out again. `shown` gives a card's last key, `key` an
  // item's.
  template <class Card, class Item, class Shown, class Key>
  static std::vector<Card*> Rematch(const std::vector<Card*>& cards, const std::vector<Item>& items,
                                    Shown shown, Key key) {
    std::map<std::string, std::size_t, std::less<>> byShown;
    for (std::size_t card = 0; card < cards.size(); ++card) byShown.emplace(shown(*cards[card]), card);
    std::vector<Card*> matched(items.size(), nullptr);
    std::vector<bool> taken(cards.size(), false);
    for (std::size_t item = 0; item < items.size() && item < cards.size(); ++item) {
      const auto found = byShown.find(key(items[item]));
      if (found == byShown.end() || taken[found->second]) continue;
      matched[item] = cards[found->second];
      taken[found->second] = true;
    }
    std::size_t next = 0;
    for (Card*& card : matched) {
      while (!card && next < cards.size()) {
        if (!taken[next]) {
          card = cards[next];
          taken[next] = true;
        }
        ++next;
      }
    }
    std::erase(matched, nullptr);
    for (std::size_t place = 0; place < matched.size(); ++place)
      matched[place]->Self().SetSiblingIndex(static_cast<int>(place));
    return matched;
  }

  // Closes every panel of the common layer that is not marked TopUI.
  static void CloseAllPanel();
};

}  // namespace wuguan
