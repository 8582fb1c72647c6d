/*
 * Turns the text of one frame into a SocketIoFrame and back. Parse checks the bounds, tells the
 * kind by the leading digits, and reads the rest as JSON for the kinds that carry a body; Text
 * puts the same prefixes before a body of its own. JSON is read without exceptions, so a malformed
 * body ends as an empty result.
 */
#include "engine/net/SocketIoFrame.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/system/JsonBounds.h"

namespace wuguan {
namespace {

using Json = nlohmann::ordered_json;
using Kind = SocketIoFrame::Kind;

constexpr std::string_view kOpen = "0";
constexpr std::string_view kClose = "1";
constexpr std::string_view kPing = "2";
constexpr std::string_view kPong = "3";
// From here on the first digit, 4, is Engine.IO's message type, and the second is the type of the
// socket.io packet within it.
constexpr std::string_view kConnect = "40";
constexpr std::string_view kDisconnect = "41";
constexpr std::string_view kEvent = "42";
constexpr std::string_view kConnectError = "44";

// Keeps the sum of the two heartbeat times within what a timer can count.
constexpr std::chrono::milliseconds kLongestHeartbeat = std::chrono::hours(24);

// Leaves `text` untouched when the prefix is not there, so that Parse can try one prefix after
// another.
bool Consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Only for text that Parse has found within bounds.
Json Read(std::string_view text) { return Json::parse(text, nullptr, /*allow_exceptions=*/false); }

std::string Write(std::string_view prefix, const Json& body) {
  // With `replace`, invalid UTF-8 in a string is written as U+FFFD; the default handler would
  // throw.
  return std::string(prefix) + body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Nothing when the member is missing or is not an unsigned integer: 25000 is taken, while -1 and
// 2.5e4 are refused. find() also gives end() when the handshake is no object, which covers a
// failed read. Larger numbers are cut to kLongestHeartbeat before they become a signed count.
std::optional<std::chrono::milliseconds> Heartbeat(const Json& handshake, const char* name) {
  const auto member = handshake.find(name);
  if (member == handshake.end() || !member->is_number_unsigned()) return std::nullopt;
  return std::chrono::milliseconds(std::min<uint64_t>(member->get<uint64_t>(), kLongestHeartbeat.count()));
}

std::string SessionIdOf(const Json& body) {
  const auto sid = body.find("sid");
  return sid != body.end() && sid->is_string() ? sid->get<std::string>() : std::string();
}

std::optional<SocketIoFrame> ParseOpen(std::string_view text) {
  const Json handshake = Read(text);
  const auto interval = Heartbeat(handshake, "pingInterval");
  const auto timeout = Heartbeat(handshake, "pingTimeout");
  if (!interval || !timeout) return std::nullopt;
  return SocketIoFrame{.Type = Kind::Open,
                       .SessionId = SessionIdOf(handshake),
                       .PingInterval = *interval,
                       .PingTimeout = *timeout};
}

// 17["clock","5"] reads the same as ["clock","5"]. Text of digits alone is removed whole, and the
// empty rest is then refused as JSON.
std::optional<SocketIoFrame> ParseEvent(std::string_view text) {
  // The digits of an acknowledgement id may stand before the payload.
  text.remove_prefix(std::min(text.find_first_not_of("0123456789"), text.size()));
  // Elements after the second are ignored.
  const Json body = Read(text);
  if (!body.is_array() || body.size() < 2 || !body[0].is_string() || !body[1].is_string())
    return std::nullopt;
  return SocketIoFrame{
      .Type = Kind::Event, .Event = body[0].get<std::string>(), .Argument = body[1].get<std::string>()};
}

}  // namespace

std::optional<SocketIoFrame> SocketIoFrame::Parse(std::string_view text) {
  if (!JsonBounds{.LongestText = kLongestText}.Admit(text, "socket.io帧")) return std::nullopt;
  // These kinds must be the whole text: "2probe" is not a Ping, matches none of the prefixes below
  // either, and gives nothing.
  if (text == kClose) return SocketIoFrame{.Type = Kind::Close};
  if (text == kPing) return SocketIoFrame{.Type = Kind::Ping};
  if (text == kPong) return SocketIoFrame{.Type = Kind::Pong};
  if (text == kDisconnect) return SocketIoFrame{.Type = Kind::Disconnect};
  if (Consume(text, kOpen)) return ParseOpen(text);
  if (Consume(text, kEvent)) return ParseEvent(text);

  const bool accepted = Consume(text, kConnect);
  if (!accepted && !Consume(text, kConnectError)) return std::nullopt;
  // Both kinds may come without a body. Anything that does follow must be an object, which refuses
  // another namespace, such as "40/chat,".
  const Json body = text.empty() ? Json::object() : Read(text);
  if (!body.is_object()) return std::nullopt;
  return SocketIoFrame{.Type = accepted ? Kind::Connect : Kind::ConnectError, .SessionId = SessionIdOf(body)};
}

std::string SocketIoFrame::Text() const {
  switch (Type) {
    case Kind::Open:
      // Each inner pair begins with a string, so the JSON library makes an object of the list, not
      // an array of arrays.
      return Write(kOpen, {{"sid", SessionId},
                           {"upgrades", Json::array()},
                           {"pingInterval", PingInterval.count()},
                           {"pingTimeout", PingTimeout.count()}});
    case Kind::Close: return std::string(kClose);
    case Kind::Ping: return std::string(kPing);
    case Kind::Pong: return std::string(kPong);
    case Kind::Connect:
      return SessionId.empty() ? std::string(kConnect) : Write(kConnect, {{"sid", SessionId}});
    case Kind::Disconnect: return std::string(kDisconnect);
    case Kind::Event: return Write(kEvent, Json::array({Event, Argument}));
    case Kind::ConnectError: return std::string(kConnectError);
  }
  // Reached only by a value outside the enumeration.
  return {};
}

}  // namespace wuguan
