/*
 * Keeps outstanding requests in the order they were sent. Claim searches from the front, so the
 * first match is also the oldest.
 */
#include "online/connection/RequestLedger.h"

#include <algorithm>

namespace wuguan {

void RequestLedger::Sent(std::string_view replyEvent, std::string uuid) {
  // Makes room before adding, so the 65th request pushes out the first.
  if (requests_.size() >= kMostOutstanding) requests_.pop_front();
  requests_.push_back({std::string(replyEvent), std::move(uuid)});
}

bool RequestLedger::Claim(std::string_view replyEvent, const std::optional<std::string>& uuid) {
  const auto answered = std::find_if(requests_.begin(), requests_.end(), [&](const Request& request) {
    // The event must match even when the uuid does; a reply on another event claims nothing.
    return request.ReplyEvent == replyEvent && (!uuid || request.Uuid == *uuid);
  });
  if (answered == requests_.end()) return false;
  requests_.erase(answered);
  return true;
}

bool RequestLedger::Waiting(std::string_view replyEvent) const {
  return std::any_of(requests_.begin(), requests_.end(),
                     [&](const Request& request) { return request.ReplyEvent == replyEvent; });
}

}  // namespace wuguan
