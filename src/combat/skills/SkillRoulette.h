#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wuguan {

class Disciple;

// The draw of an open, empty skill slot. It lives in the disciple's record, and every change is stored at
// once, so neither a draw nor a paid spin is lost by leaving.
class SkillRoulette {
 public:
  static constexpr int kCells = 8;

  // `slot` counts from 0.
  SkillRoulette(Disciple& disciple, int slot) : disciple_(disciple), slot_(slot) {}

  // In WuXueDian.
  static int Price();
  // The cells that a marker passes after `from` until it stops on `to`: a full lap when they are the same.
  static std::vector<int> Walk(int from, int to);

  // The skill ids on offer; none before the first draw.
  const std::vector<std::string>& Cells() const;
  // Where the paid spin of this draw stopped.
  std::optional<int> Position() const;

  // Offers other skills, and forgets the spin.
  void Draw() const;
  // The cell at which the marker stops. Nothing, after a toast, when the price is short.
  std::optional<int> Spin() const;
  // Learns the skill under the marker. False before a spin.
  bool Confirm() const;

 private:
  Disciple& disciple_;
  int slot_;
};

}  // namespace wuguan
