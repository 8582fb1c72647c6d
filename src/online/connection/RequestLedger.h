// The requests on the present connection that still wait for their answer, so that a reply is taken only
// while the request that it answers is outstanding, and only once.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace wuguan {

class RequestLedger {
 public:
  // A server that never answers must not make the list grow for ever; the oldest request is given up.
  static constexpr std::size_t kMostOutstanding = 64;

  // `replyEvent` is the event that the answer will come on.
  void Sent(std::string_view replyEvent, std::string uuid);
  // Takes the request that a reply answers: the one with the reply's uuid, or, for a reply that carries
  // none, the oldest on its event. False, and nothing taken, when there is no such request.
  bool Claim(std::string_view replyEvent, const std::optional<std::string>& uuid);
  bool Waiting(std::string_view replyEvent) const;
  bool Empty() const { return requests_.empty(); }
  // The connection has dropped: nothing that was asked on it will be answered.
  void Clear() { requests_.clear(); }

 private:
  struct Request {
    std::string ReplyEvent;
    std::string Uuid;
  };
  std::deque<Request> requests_;
};

}  // namespace wuguan
