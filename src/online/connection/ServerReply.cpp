/*
 * Turns a sealed frame into a checked reply. Read opens the frame, reads the members that both
 * kinds share and hands the document to ReadLogin or ReadMessage for the rest. The helpers throw
 * Malformed at the first missing or unusable member, and Read turns that into an empty result, so
 * a half-filled reply never gets out.
 */
#include "online/connection/ServerReply.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/net/SocketIoFrame.h"
#include "engine/system/JsonBounds.h"
#include "engine/system/Text.h"
#include "online/connection/MSGInfo.h"

namespace wuguan {
namespace {

using nlohmann::json;
using Members = std::map<std::string_view, const json*>;

// The last millisecond of the year 9999; the calendar cannot work with a later time.
constexpr int64_t kLatestTime = 253'402'300'799'999;

// Thrown by the readers below and caught in Read.
struct Malformed {};

// The members of an object that are named in `needData`, all of which must be there.
Members AnalysisData(const json& jsonData, std::initializer_list<std::string_view> needData) {
  // The pointers lead into jsonData, so the document must outlive the result. On a value that is
  // no object, find gives end(), so an array or null is refused like a missing member.
  Members members;
  for (const std::string_view name : needData) {
    const auto member = jsonData.find(name);
    if (member == jsonData.end()) throw Malformed();
    members[name] = &*member;
  }
  return members;
}

// The server sends numbers either bare or as text.
std::string Text(const json* value) {
  // Both 52 and "52" give "52". A bare 5.2, true or null is refused.
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number_integer()) return value->dump();
  throw Malformed();
}

template <typename Number>
Number Integer(const json* value) {
  // Going through the text puts bare and quoted numbers under the same parser.
  const auto number = ParseNumber<Number>(Text(value));
  if (!number) throw Malformed();
  return *number;
}

std::optional<int> Error(const json& jsonData) {
  // A missing err means no error, but one that is present and not an integer refuses the whole
  // reply.
  const auto err = jsonData.find("err");
  return err == jsonData.end() ? std::nullopt : std::optional(Integer<int>(&*err));
}

void ReadLogin(const json& document, ServerReply& reply) {
  const Members members = AnalysisData(document, {"uuid", "data"});
  // Read before the return below, so that a refused login can still be matched to its request.
  // Such a reply need not carry a user.
  reply.Uuid = Text(members.at("uuid"));
  if (reply.Err) return;
  const Members data = AnalysisData(*members.at("data"), {"user"});
  const Members user = AnalysisData(*data.at("user"), {"id", "userId", "username"});
  reply.User = {Integer<int>(user.at("id")), Text(user.at("userId")), Text(user.at("username"))};
  // An empty userId would pass Text, so it is refused separately.
  if (reply.User->userId.empty()) throw Malformed();
}

void ReadMessage(const json& document, ServerReply& reply) {
  const Members members = AnalysisData(document, {"code", "actionId"});
  reply.Code = Integer<int>(members.at("code"));
  reply.ActionId = Integer<int>(members.at("actionId"));
  // May be missing here, unlike in a login reply; if present, it must be a text or an integer, so
  // a null uuid refuses the reply.
  if (const auto uuid = document.find("uuid"); uuid != document.end()) reply.Uuid = Text(&*uuid);
}

std::optional<ServerReply> Read(std::string_view frame, void (*readRest)(const json&, ServerReply&)) {
  auto text = MSGInfo::FromSettings().Open(frame);
  // The bounds are tested on the raw text, before the parser builds anything from it.
  if (!text || !JsonBounds{.LongestText = SocketIoFrame::kLongestText}.Admit(*text, "服务器回复"))
    return std::nullopt;
  // Broken JSON gives a discarded value instead of an exception. It has no members, so
  // AnalysisData refuses it below.
  const json document = json::parse(*text, nullptr, /*allow_exceptions=*/false);
  try {
    const Members members = AnalysisData(document, {"data", "dateTime"});
    ServerReply reply;
    // The text can be moved only after parsing; the document holds its own copies.
    reply.Json = std::move(*text);
    reply.DateTime = Integer<int64_t>(members.at("dateTime"));
    if (reply.DateTime < 0 || reply.DateTime > kLatestTime) return std::nullopt;
    reply.Err = Error(*members.at("data"));
    // Runs after Err is set, because ReadLogin decides by it whether a user is needed.
    readRest(document, reply);
    return reply;
  } catch (const Malformed&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<ServerReply> ServerReply::OfLogin(std::string_view frame) { return Read(frame, ReadLogin); }

std::optional<ServerReply> ServerReply::OfMessage(std::string_view frame) { return Read(frame, ReadMessage); }

}  // namespace wuguan
