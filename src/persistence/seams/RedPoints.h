// Tells the red-dot tree that the state behind a dot may have changed. Call it after the save is written.
#pragma once

#include <string>

#include "persistence/seams/RedPointTreeType.h"

namespace wuguan {

class IRedPoints {
 public:
  virtual ~IRedPoints() = default;
  // `id` names one disciple or ranger; when it is empty, a per-entity dot is refreshed for all of them.
  virtual void Refresh(RedPointTreeType type, RedPointTreeDetailType detail, const std::string& id) = 0;
  // The ten insight-slot dots of one disciple, or of all.
  virtual void RefreshDiscipleZhenYi(const std::string& id) = 0;
  // Gives a new disciple or ranger its own dots, and takes them away again.
  virtual void AddMultPoint(const std::string& id, RedPointTreeType type, RedPointTreeMultType kind) = 0;
  virtual void RemoveMultPoint(const std::string& id, RedPointTreeType type, RedPointTreeMultType kind) = 0;
};

// The calls of IRedPoints; they do nothing while it is unconnected.
struct RedPoints {
  static void Refresh(RedPointTreeType type, RedPointTreeDetailType detail, const std::string& id = {});
  static void RefreshDiscipleZhenYi(const std::string& id = {});
  static void AddMultPoint(const std::string& id, RedPointTreeType type, RedPointTreeMultType kind);
  static void RemoveMultPoint(const std::string& id, RedPointTreeType type, RedPointTreeMultType kind);
};

}  // namespace wuguan
