/*
 * Turns a figure's JSON into pieces, skins and clips, and works out poses from them. Load looks in
 * a cache kept in the runtime's state and calls Parse on a miss. Parts, skins and tracks refer to
 * each other by position in the piece list, so that order must not change after parsing. PoseAt
 * starts from the rest pose and applies the value of each of the clip's tracks to it.
 */
#include "engine/figure/FigureData.h"

#include <nlohmann/json.hpp>

#include "engine/system/JsonBounds.h"
#include "engine/system/Runtime.h"
#include "engine/system/Text.h"

namespace wuguan {
namespace {

using Json = nlohmann::json;
using Pose = FigureData::Pose;

struct LoadedFigures {
  std::map<std::string, FigureData> byName;
};

float Pose::*ChannelNamed(const std::string& name) {
  const std::map<std::string, float Pose::*> channels = {
      {"x", &Pose::x},           {"y", &Pose::y},           {"rotation", &Pose::rotation},
      {"scaleX", &Pose::scaleX}, {"scaleY", &Pose::scaleY}, {"opacity", &Pose::opacity},
  };
  // An unknown channel throws here, which makes the whole figure fail to load.
  return channels.at(name);
}

FigureData Parse(const Json& source) {
  FigureData figure;
  figure.size = {source.at("size").at(0), source.at("size").at(1)};

  std::map<std::string, int> indexOf;
  // Positions are collected in a pass of their own, so a part may name a parent that is listed
  // after it.
  for (const Json& piece : source.at("parts")) indexOf.emplace(piece.at("name"), indexOf.size());
  for (const Json& piece : source.at("parts")) {
    const std::string parent = piece.value("parent", "");
    const auto pivot = piece.value("pivot", std::array{0.5f, 0.5f});
    const float scale = piece.value("scale", 1.f);
    figure.pieces.push_back({piece.at("name"),
                             parent.empty() ? -1 : indexOf.at(parent),
                             {pivot[0], pivot[1]},
                             Sprite::Find(piece.value("sprite", "")),
                             {piece.value("x", 0.f), piece.value("y", 0.f), piece.value("rotation", 0.f),
                              scale, scale, piece.value("opacity", 1.f)}});
  }

  const Json skins = source.value("skins", Json::object());
  for (const auto& [name, sprites] : skins.items()) {
    FigureData::Skin& skin = figure.skins[name];
    for (const auto& piece : figure.pieces) {
      // A skin holds one sprite for each piece, in the order of the pieces; a piece it does not
      // mention keeps its plain sprite.
      skin.push_back(sprites.contains(piece.name) ? Sprite::Find(sprites.value(piece.name, ""))
                                                  : piece.sprite);
    }
  }

  for (const auto& [name, entry] : source.at("clips").items()) {
    FigureData::Clip& clip = figure.clips[name];
    clip.length = entry.at("length");
    clip.events = entry.value("events", clip.events);
    for (const Json& track : entry.value("tracks", Json::array())) {
      clip.tracks.push_back({indexOf.at(track.at("part")), ChannelNamed(track.at("channel")),
                             track.value("linear", false), track.at("keys")});
    }
  }
  return figure;
}

}  // namespace

float FigureData::Track::ValueAt(float time) const {
  // Finds the first key later than the time, so keys must be in ascending order. Before the first
  // key and after the last, the nearest key's value holds.
  const auto next = std::ranges::upper_bound(keys, time, {}, &std::pair<float, float>::first);
  if (next == keys.begin()) return keys.empty() ? 0 : next->second;
  const auto last = std::prev(next);
  if (next == keys.end()) return last->second;
  const float share = (time - last->first) / (next->first - last->first);
  // Unless linear, the share is eased at both ends: a quarter of the way in time gives 0.0625 *
  // 2.5, about 0.16 of the way in value.
  return Lerp(last->second, next->second, linear ? share : share * share * (3 - 2 * share));
}

const FigureData* FigureData::Load(std::string_view name) {
  auto& figures = Runtime::State<LoadedFigures>().byName;
  const std::string key = LowerCase(name);
  // Entries of a std::map do not move when others are added, so the pointers handed out stay good
  // while the entry is there.
  if (const auto found = figures.find(key); found != figures.end()) return &found->second;

  const auto file = Runtime::Current().Assets().Read("figures/" + key + ".json");
  if (!file) Log::Fault("缺少人物{}", name);
  const bool parsed = file && Guarded([&] {
                        kAssetBounds.Require(*file, "人物");
                        // Parsing finishes before the entry is added, so a malformed file leaves
                        // no half-filled figure behind, and a later call reads it again.
                        figures.emplace(key, Parse(Json::parse(*file)));
                      });
  if (file) AssetStore::Release(*file);
  if (!parsed) return nullptr;
  return &figures[key];
}

std::vector<Pose> FigureData::PoseAt(const Clip* clip, float time) const {
  std::vector<Pose> poses;
  for (const Piece& piece : pieces) poses.push_back(piece.rest);
  if (!clip) return poses;
  for (const Track& track : clip->tracks) {
    float& value = poses[track.piece].*track.channel;
    const float keyed = track.ValueAt(time);
    const bool scales = track.channel == &Pose::scaleX || track.channel == &Pose::scaleY;
    // Opacity replaces the rest value, scales multiply it and the others add to it: x 10 at rest
    // with a key of 5 gives 15, scaleX 2 with a key of 0.5 gives 1.
    value = track.channel == &Pose::opacity ? keyed : scales ? value * keyed : value + keyed;
  }
  return poses;
}

}  // namespace wuguan
