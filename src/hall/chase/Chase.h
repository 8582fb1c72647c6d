#pragma once

namespace wuguan {

// The rules of one chase: what it costs, how it ends and what it brings.
struct Chase {
  enum class Start { Begun, Refused, NoToken };
  struct Outcome {
    bool Caught = false;
    bool DropsMoney = false;
  };

  // Takes a token, unless the hall is too crowded or too dirty for another guest. A refusal is told.
  static Start Begin();
  static Outcome Draw();
  // Pays what the thief drops, and returns the amount.
  static int TakeDroppedMoney();
  // A caught thief brings one more guest. Either way the player is told.
  static void End(bool caught);
};

}  // namespace wuguan
