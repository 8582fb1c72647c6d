#pragma once

#include <optional>

#include "engine/scene/Color.h"
#include "engine/scene/Node.h"

namespace wuguan {

// A handle to a text of a template. Texts are UTF-8, and plain unless the template says `rich`, which
// allows <b>, <br> and <font color="…">.
class Label : public Node {
 public:
  static constexpr char kItemClass[] = "QQuickText";

  Label() = default;
  Label(const Node& node) : Node(node, kItemClass) {}

  std::string GetText() const;
  void SetText(std::string_view text) const;
  Color GetColor() const;
  void SetColor(Color color) const;

  bool Rich() const;
  // Makes a text safe to put inside markup.
  static std::string Escape(std::string_view text);

  // Writes a plain text out evenly, a code point at a time.
  Tween TypeOut(std::string text, float seconds) const;

  // The text does not fit its own box or, when it sizes itself, the nearest box around it.
  bool Overflows() const;
  // The part of the screen that its letters cover: their own box within the label's, less whatever a
  // clipping box above cuts away. It is cut when a box that does not scroll hides some of the letters, or
  // when they stand out of what a scrolling box scrolls over, so that no scrolling brings them into view.
  // None when nothing of it is seen, such as an empty or faded-out text.
  struct Ink {
    Rect seen;
    bool cut = false;
  };
  std::optional<Ink> SeenInk() const;
  // The characters on the last line of a plain text that wraps onto several; 0 when it takes one line.
  int LastLineLength() const;
};

// The overlap of two boxes, if they share more than a sliver.
std::optional<Rect> Overlap(const Rect& a, const Rect& b, float sliver = 0);

}  // namespace wuguan
