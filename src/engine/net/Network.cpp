/*
 * Rates the device's connection by the types of its running network interfaces, and tells from the
 * build's platform whether it is a mobile one.
 */
#include "engine/net/Network.h"

#include <QNetworkInterface>

namespace wuguan {

Network::Reachability Network::InternetReachability() {
  auto best = Reachability::NotReachable;
  for (const QNetworkInterface& link : QNetworkInterface::allInterfaces()) {
    const auto flags = link.flags();
    if (!(flags & QNetworkInterface::IsRunning) || (flags & QNetworkInterface::IsLoopBack)) continue;
    if (link.type() == QNetworkInterface::Ethernet || link.type() == QNetworkInterface::Wifi) {
      return Reachability::LocalAreaNetwork;
    }
    // The scan goes on, since a later Ethernet or Wi-Fi link outranks this one.
    best = Reachability::CarrierDataNetwork;
  }
  return best;
}

bool Network::IsMobilePlatform() {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
  return true;
#else
  return false;
#endif
}

}  // namespace wuguan
