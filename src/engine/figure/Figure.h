#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Node.h"

namespace wuguan {

// A handle to a cut-out Figure of a template. Its pivot is at its feet. A figure, skin or clip that the
// bundles lack is logged as a fault.
class Figure : public Node {
 public:
  Figure() = default;
  Figure(const Node& node) : Node(node, "wuguan::FigureItem") {}

  // Another figure starts at rest, in its plain skin.
  void SetFigure(std::string_view name) const;
  void SetSkin(std::string_view skin) const;
  void SetMirrored(bool mirrored) const;
  void SetGrey(bool grey) const;
  void SetTint(Color tint) const;

  // From its beginning, in place of whatever was playing or queued.
  void Play(std::string_view clip, bool loop) const;
  // Loops the clip, and leaves it alone when it is the one playing.
  void KeepPlaying(std::string_view clip) const;
  // `delay` seconds after the clip before it began, or when that one ends if the delay is 0.
  void Queue(std::string_view clip, bool loop, float delay = 0) const;
  // 0 holds the pose.
  void SetSpeed(float speed) const;

  std::string CurrentClip() const;
  // In seconds; 0 when the figure has no such clip.
  float ClipLength(std::string_view clip) const;

  // The events that clips carry, such as the moment of a hit.
  void OnEvent(Lifetime owner, std::function<void(const std::string& event)> listener) const;
  // The end of a clip, and of every run of a looping one.
  void OnClipEnd(Lifetime owner, std::function<void(const std::string& clip)> listener) const;
};

}  // namespace wuguan
