/*
 * Forwards calls on the handle to the FigureItem behind the node, either directly or by writing
 * one of its properties. Playback state stays in the item's player, which the getters read.
 * Without an item, the direct calls do nothing and the getters give an empty name or 0.
 */
#include "engine/figure/Figure.h"

#include "engine/figure/FigureItem.h"
#include "engine/scene/NodeState.h"

namespace wuguan {

void Figure::SetFigure(std::string_view name) const {
  if (auto* figure = ItemOf<FigureItem>(*this)) figure->SetFigure(ToQt(name));
}

void Figure::SetSkin(std::string_view skin) const {
  if (auto* figure = ItemOf<FigureItem>(*this)) figure->SetSkin(ToQt(skin));
}

void Figure::SetMirrored(bool mirrored) const { Write(*this, "mirrored", mirrored); }

void Figure::SetGrey(bool grey) const { Write(*this, "grey", grey); }

void Figure::SetTint(Color tint) const { Write(*this, "tint", ToQt(tint)); }

void Figure::Play(std::string_view clip, bool loop) const {
  if (auto* figure = ItemOf<FigureItem>(*this)) figure->Play(clip, loop, std::nullopt);
}

// A run of the same clip that does not loop is not enough: it is replaced by a looping one from
// the beginning.
void Figure::KeepPlaying(std::string_view clip) const {
  const auto* figure = ItemOf<FigureItem>(*this);
  if (figure && !(figure->player.Current().loop && figure->player.Current().name == clip)) Play(clip, true);
}

void Figure::Queue(std::string_view clip, bool loop, float delay) const {
  // The delay is passed even when it is 0, because its presence is what makes the item queue the
  // clip; Play passes nullopt to replace it.
  if (auto* figure = ItemOf<FigureItem>(*this)) figure->Play(clip, loop, delay);
}

void Figure::SetSpeed(float speed) const {
  if (auto* figure = ItemOf<FigureItem>(*this)) figure->speed = speed;
}

std::string Figure::CurrentClip() const {
  return Item() ? ItemOf<FigureItem>(*this)->player.Current().name : "";
}

float Figure::ClipLength(std::string_view clip) const {
  const FigureData* data = Item() ? ItemOf<FigureItem>(*this)->Data() : nullptr;
  if (!data) return 0;
  const auto found = data->clips.find(clip);
  return found == data->clips.end() ? 0 : found->second.length;
}

void Figure::OnEvent(Lifetime owner, std::function<void(const std::string&)> listener) const {
  if (!Item()) return;
  // Events and run ends share one signal, so this listener drops the notices with an empty event
  // and OnClipEnd keeps just those.
  ItemOf<FigureItem>(*this)->noticed.Listen(std::move(owner), [listener](const ClipPlayer::Notice& notice) {
    if (!notice.event.empty()) listener(notice.event);
  });
}

void Figure::OnClipEnd(Lifetime owner, std::function<void(const std::string&)> listener) const {
  if (!Item()) return;
  ItemOf<FigureItem>(*this)->noticed.Listen(std::move(owner), [listener](const ClipPlayer::Notice& notice) {
    if (notice.event.empty()) listener(notice.clip);
  });
}

}  // namespace wuguan
