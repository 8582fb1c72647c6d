#pragma once

namespace wuguan {

// The clock that brings the next ordinary guest, as the main screen's attract button uses it. The guests
// connect it through Seam<IGuestClock>.
class IGuestClock {
 public:
  virtual ~IGuestClock() = default;
  // The seconds that have passed of the period, and the period itself.
  virtual float GetNormalTime() const = 0;
  virtual int GetNormalTimer() const = 0;
  virtual void AddNormalTime(float seconds) = 0;
  // Works the period out anew from the saved count of guests.
  virtual void RefreshNormalGuestTimer() = 0;
  // Tells the player that the street is empty for now, and offers to fill it.
  virtual void OpenAttractGuestPanel() = 0;
};

}  // namespace wuguan
