/*
 * Frames messages for TCP and splits the incoming stream back into them. The reader thread parses
 * through Receive and queues arrivals under the mutex; Take removes them one at a time without
 * waiting for more.
 */
#include "online/account/AccountChannel.h"

#include <arpa/inet.h>

#include <cstring>

namespace wuguan {

AccountChannel::AccountChannel(const std::string& host, uint16_t port) : connection_(host, port) {
  connection_.StartReading(
      kBufferSize, [this](std::string_view bytes) { return Receive(bytes); }, [this] { Put(Fault::Ended); });
}

bool AccountChannel::Send(const SocketModel& model) {
  const std::string body = model.Serialize();
  // The prefix is the body's size in network byte order: 300 bytes give 00 00 01 2C.
  const uint32_t length = htonl(static_cast<uint32_t>(body.size()));
  std::string frame(kPrefixSize, '\0');
  std::memcpy(frame.data(), &length, kPrefixSize);
  return connection_.Write(frame + body);
}

std::optional<AccountChannel::Arrival> AccountChannel::Take() {
  const std::scoped_lock lock(mutex_);
  if (arrivals_.empty()) return std::nullopt;
  std::optional<Arrival> arrival = std::move(arrivals_.front());
  arrivals_.pop_front();
  return arrival;
}

bool AccountChannel::Receive(std::string_view bytes) {
  return ReadFrames(partial_, bytes, [this](Arrival arrival) {
    const std::scoped_lock lock(mutex_);
    // With 4096 waiting, the next arrival is replaced by Flooded and reading stops. Put skips this
    // limit, so Ended still gets in.
    const bool flooded = arrivals_.size() >= kMostWaiting;
    arrivals_.push_back(flooded ? Arrival(Fault::Flooded) : std::move(arrival));
    return !flooded;
  });
}

bool AccountChannel::ReadFrames(std::string& partial, std::string_view bytes,
                                const std::function<bool(Arrival)>& put) {
  partial += bytes;
  std::string_view rest = partial;
  while (rest.size() >= kPrefixSize) {
    uint32_t length = 0;
    std::memcpy(&length, rest.data(), kPrefixSize);
    length = ntohl(length);
    // The length is signed on the wire; read unsigned, a negative one is too long as well.
    if (length > kLongestBody) {
      put(Fault::BadLength);
      return false;
    }
    if (rest.size() < kPrefixSize + length) break;

    auto model = SocketModel::Deserialize(rest.substr(kPrefixSize, length));
    rest.remove_prefix(kPrefixSize + length);
    if (!put(model ? Arrival(std::move(*model)) : Arrival(Fault::BadBody))) return false;
  }
  // rest is a view into partial, so the bytes read are erased only after the loop. Of 25 bytes
  // holding frames of 4 + 6 and 4 + 8, the last 3 stay for the next call.
  partial.erase(0, partial.size() - rest.size());
  return true;
}

void AccountChannel::Put(Arrival arrival) {
  const std::scoped_lock lock(mutex_);
  arrivals_.push_back(std::move(arrival));
}

}  // namespace wuguan
