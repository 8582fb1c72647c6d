/*
 * Builds a request to the game server. The constructor collects the user id, device, time and a
 * fresh uuid; ToJson lays them out as the envelope, and GetMessage seals that text with the
 * configured keys. The uuid is drawn once per model, so writing the same model again repeats it.
 * Ordered JSON keeps the members in the order written here.
 */
#include "online/connection/MSGModel.h"

#include <nlohmann/json.hpp>

#include "engine/system/Cipher.h"
#include "engine/system/Device.h"
#include "frame/kit/TimerSystem.h"
#include "online/connection/MSGInfo.h"
#include "persistence/SaveSystem.h"

namespace wuguan {
namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kMillisecondsPerSecond = 1000;

// Not drawn from the game's chance: requests go out when the network pleases, and a seed must give the same
// run.
std::string NewUuid() {
  constexpr std::size_t kLength = 8;
  constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string uuid;
  // Draws bytes until eight fall in the alphabet. 62 of the 256 values do, so it takes about 33
  // draws. A remainder would need fewer but favour the first eight letters, as 256 = 4 * 62 + 8.
  while (uuid.size() < kLength) {
    const char letter = RandomBytes(1).front();
    if (kAlphabet.find(letter) != std::string_view::npos) uuid += letter;
  }
  return uuid;
}

Json OrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

Json PayloadJson(const MSGData&) { return Json::object(); }

// MSGOrderFile derives from MSGData, so without this overload the visit would quietly pick the one
// above and send an empty object.
Json PayloadJson(const MSGOrderFile& order) {
  // Stays null when there is no list, while an empty list becomes []; the two differ on the wire.
  Json rows;
  if (order.mainDataList) {
    rows = Json::array();
    for (const mainData& row : *order.mainDataList)
      rows.push_back({{"key", row.key}, {"value", OrNull(row.value)}});
  }
  return {{"mainDataList", rows}};
}

}  // namespace

// The cast comes before the multiplication and cuts off the fraction: 12.9 s becomes 12000.
MSGModel::MSGModel(int code, int actionId, Payload data)
    : userId(SaveSystem().LoadUser().userId),
      code(code),
      actionId(actionId),
      uuid(NewUuid()),
      data(std::move(data)),
      device(Device::UniqueId()),
      dateTime(static_cast<int64_t>(TimerSystem::GetTime()) * kMillisecondsPerSecond) {}

std::string MSGModel::ToJson() const {
  const Json envelope{
      {"userId", OrNull(userId)},
      {"code", code},
      {"actionId", actionId},
      {"uuid", uuid},
      {"data", std::visit([](const auto& payload) { return PayloadJson(payload); }, data)},
      {"version", version},
      {"channelId", channelId},
      {"device", device},
      {"dateTime", dateTime},
      {"object", Object},
  };
  // With the replace handler, invalid UTF-8 in a saved value turns into replacement characters
  // instead of making dump throw.
  return envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string MSGModel::GetMessage() const { return MSGInfo::FromSettings().Seal(ToJson()); }

}  // namespace wuguan
