#pragma once


namespace wuguan {

// Redraws a part of the disciple's detail screen after a change. Nothing happens while it is not open.
struct DiscipleDetail {
  static void RefreshStats();
  static void RefreshSkills();
  static void RefreshInsight();
};

}  // namespace wuguan
