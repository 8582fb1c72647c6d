/*
 * Scrolls one layer without end by sliding two segments left and swapping them whenever slid_ has
 * covered a full Distance. Place derives both positions from slid_ alone, so Update changes slid_
 * and the order of the segments first and places them last.
 */
#include "hall/chase/ChivalricPanelMove.h"

#include "engine/system/Loop.h"
#include "engine/system/Random.h"

namespace wuguan {
namespace {

struct Scenery {
  const char* Template;
  float Y;
  float Spread;
};
constexpr Scenery kScenery[] = {{"Ept_ChivalricGrass", 370, 30}, {"Ept_ChivalricStone", 330, 10}};
constexpr int kVergeLength = 600;
constexpr int kFewestPieces = 2;
constexpr int kMostPieces = 4;
constexpr float kScaleSpread = 0.1f;

}  // namespace

void ChivalricPanelMove::Awake() {
  Place();
  for (const Node& segment : segments_) DrawScenery(segment);
}

void ChivalricPanelMove::Update() {
  slid_ += scroll_.Distance * Loop::Current().DeltaTime() / scroll_.Seconds;
  if (slid_ >= scroll_.Distance) {
    // Keeping the remainder avoids a jerk at the seam: 755 on a distance of 750 goes on from 5.
    slid_ = std::fmod(slid_, scroll_.Distance);
    std::swap(segments_[0], segments_[1]);
    // After the swap this is the segment that has just gone by on the left, so its scenery changes
    // while it is sent round to the right.
    DrawScenery(RightSegment());
  }
  Place();
}

void ChivalricPanelMove::Place() const {
  segments_[0].SetPosition(scroll_.Start - Vec2{slid_, 0});
  segments_[1].SetPosition(scroll_.Start + Vec2{scroll_.Distance - slid_, 0});
}

void ChivalricPanelMove::DrawScenery(const Node& segment) const {
  if (!scroll_.HasScenery) return;
  const Node verge = segment.Find("Trans_Scenery");
  FactoryManager::RecycleAllChild(verge);
  const int count = Random::Range(kFewestPieces, kMostPieces + 1);
  const int spacing = kVergeLength / count;
  for (int i = 0; i < count; ++i) {
    const Scenery& kind = kScenery[Random::Range(0, static_cast<int>(std::size(kScenery)))];
    // Centres the pieces on the verge. Three pieces have a spacing of 200 and stand at -200, 0 and
    // 200; four have 150 and stand at -225, -75, 75 and 225.
    const int x = spacing / 2 - kVergeLength / 2 + i * spacing;
    const Vec2 place{static_cast<float>(x), kind.Y + Random::Range(-kind.Spread, kind.Spread)};
    const float scale = 1 + Random::Range(-kScaleSpread, kScaleSpread);
    FactoryManager::GetTemplateSync(kind.Template, place, verge)
        .SetScale({Random::Range(0, 2) ? scale : -scale, scale});
  }
}

}  // namespace wuguan
