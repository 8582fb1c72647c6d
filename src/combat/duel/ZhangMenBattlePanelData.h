// What the duel and its choice screen are opened with. Of the two callbacks, which may be empty, exactly one
// runs, once, as the duel closes; leaving the choice screen runs neither.
#pragma once

#include <functional>

namespace wuguan {

class PropertyWuGuanEnemy;

struct ZhangMenBattlePanelData {
  std::function<void()> WinDo;
  std::function<void()> LostDo;  // also for giving up
  const PropertyWuGuanEnemy* WuGuanEnemy = nullptr;
};
using ZhangMenBattleChoicePanelData = ZhangMenBattlePanelData;

}  // namespace wuguan
