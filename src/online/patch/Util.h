// Small questions of the patch downloader: the network, the processor, and sizes as text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/net/Network.h"

namespace wuguan::Util {

// Where the answers about the device come from. It is runtime state, so a test can play a phone.
struct Handset {
  std::function<Network::Reachability()> Reachability = Network::InternetReachability;
  bool Mobile = Network::IsMobilePlatform();
};

bool IsWifi();
bool IsNetworkReachability();

// The number of the script packages that this process cannot use: 1 on a 64-bit phone, 2 on a 32-bit one,
// and -1 elsewhere.
int GetNotSystemArchType();

// "1023B", "1.00KB", "1.00MB"
std::string FormatByte(int64_t bytes);

}  // namespace wuguan::Util
