// The envelope of a request to the game server. The fields are named as they are on the wire.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wuguan {

struct mainData {
  std::string key;
  std::optional<std::string> value;
};

// The empty payload.
struct MSGData {};

struct MSGOrderFile : MSGData {
  std::optional<std::vector<mainData>> mainDataList;
};

struct MSGModel {
  using Payload = std::variant<MSGData, MSGOrderFile>;

  static constexpr std::string_view kVersion = "0.0.1";
  static constexpr int kGameCode = 1;  // the one request family that the game uses
  static constexpr int kClockAction = 0;
  static constexpr int kAccountAction = 1;  // login, upload and download

  // Reads the User record and the game clock, and draws the uuid.
  MSGModel(int code, int actionId, Payload data);

  std::string ToJson() const;

  // Gives the ciphertext and the signature, framed as the server expects them.
  std::string GetMessage() const;

  std::optional<std::string> userId;
  int code;
  int actionId;
  std::string uuid;
  Payload data;
  std::string version{kVersion};
  std::string channelId = "1";
  std::string device;
  int64_t dateTime;  // milliseconds, of a whole second
  std::string Object = "zamo";
};

}  // namespace wuguan
