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
  partial_ += bytes;
  std::string_view rest = partial_;
  while (rest.size() >= kPrefixSize) {
    uint32_t length = 0;
    std::memcpy(&length, rest.data(), kPrefixSize);
    length = ntohl(length);
    // The length is signed on the wire; read unsigned, a negative one is too long as well.
    if (length > kLongestBody) {
      Put(Fault::BadLength);
      return false;
    }
    if (rest.size() < kPrefixSize + length) break;

    auto model = SocketModel::Deserialize(rest.substr(kPrefixSize, length));
    Put(model ? Arrival(std::move(*model)) : Arrival(Fault::BadBody));
    rest.remove_prefix(kPrefixSize + length);
  }
  partial_.erase(0, partial_.size() - rest.size());
  return true;
}

void AccountChannel::Put(Arrival arrival) {
  const std::scoped_lock lock(mutex_);
  arrivals_.push_back(std::move(arrival));
}

}  // namespace wuguan
