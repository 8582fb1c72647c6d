// A reply of the game server, checked as a whole, so that whoever holds one can act on all of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wuguan {

struct ServerError {
  enum : int { LoginTime = 52, VersionRefused = 77, LoginAgain = 79 };
};

struct ServerReply {
  struct Identity {
    int id = 0;
    std::string userId;
    std::string username;
  };

  std::string Json;                 // the decrypted text
  int64_t DateTime = 0;             // the server's time in milliseconds
  std::optional<int> Err;           // a ServerError, or a number that we do not know
  std::optional<Identity> User;     // in every login reply that has no Err
  std::optional<std::string> Uuid;  // that of the request it answers; every login reply has one
  int Code = 0;                     // of a message reply
  int ActionId = 0;                 // of a message reply

  // Nothing when the frame does not open, or a member that the reply needs is missing or malformed.
  static std::optional<ServerReply> OfLogin(std::string_view frame);
  static std::optional<ServerReply> OfMessage(std::string_view frame);
};

}  // namespace wuguan
