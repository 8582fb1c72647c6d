#pragma once

namespace wuguan {

// How the device is connected.
class Network {
 public:
  enum class Reachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

  static Reachability InternetReachability();
  static bool IsMobilePlatform();
};

}  // namespace wuguan
