#pragma once

#include "frame/ui/PanelDock.h"

namespace wuguan {

// The functions of the game that reputation unlocks, numbered as in the function-unlock table.
enum class GameFunction {
  Disciples = 1,
  ZhangMen,
  InsightShop,
  Letters,
  Plot,
  Rangers,
  Prayer,
  ForgeMountain,
  DailyChallenge,
  ZhanLing,
  HallEvents,
  SpecialGuests,
};

// The gate in front of the feature screens. A screen states its own terms:
//
//   static constexpr GameFunction kFunction = GameFunction::Prayer;
//   static std::optional<ExcelTextType> Refusal();  // any further condition that is not met
class PanelKit {
 public:
  // Null, after a toast that says why, when the gate refuses.
  template <class T>
  static T* OpenPanel(typename T::DataType data = {}) {
    if (int level = 0; LimitByReputation<T>(level)) {
      Refuse(ExcelTextType::LackReputationWithLevel, MakeTextArguments(level));
      return nullptr;
    }
    return LimitByOther<T>() ? nullptr : PanelDock::OpenPanel<T>(std::move(data));
  }

  // True when the hall's reputation level is below `level`, which becomes the one that the screen needs.
  template <class T>
  static bool LimitByReputation(int& level) {
    level = 0;
    if constexpr (requires { T::kFunction; }) level = LevelOf(T::kFunction);
    return ReputationLevel() < level;
  }

  // True, and the toast is shown, when the screen's own condition is not met.
  template <class T>
  static bool LimitByOther() {
    if constexpr (requires { T::Refusal(); }) {
      if (const auto refusal = T::Refusal()) {
        Refuse(*refusal, {});
        return true;
      }
    }
    return false;
  }

  static int ReputationLevel();
  static int LevelOf(GameFunction function);
  static bool Unlocked(GameFunction function) { return ReputationLevel() >= LevelOf(function); }

 private:
  static void Refuse(ExcelTextType message, const TextArguments& arguments);
};

}  // namespace wuguan
