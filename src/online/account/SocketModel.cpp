/*
 * Translates an account message to Protocol Buffers bytes and back, field for field, and gives the
 * names of the message families. Deserialize reverses Serialize, keeping the arguments in order.
 */
#include "online/account/SocketModel.h"

#include "online/account/SocketModel.pb.h"

namespace wuguan {

std::string SocketModel::Serialize() const {
  wire::SocketModel record;
  record.set_type(Type);
  record.set_area(Area);
  record.set_command(Command);
  for (const std::string& argument : Message) record.add_message(argument);
  return record.SerializeAsString();
}

// The parser judges only the encoding. A type or command that no enum lists still comes through,
// so the caller tests the numbers.
std::optional<SocketModel> SocketModel::Deserialize(std::string_view body) {
  wire::SocketModel record;
  if (!record.ParseFromArray(body.data(), static_cast<int>(body.size()))) return std::nullopt;
  return SocketModel{
      record.type(), record.area(), record.command(), {record.message().begin(), record.message().end()}};
}

// The views point at string literals, so a caller may keep them.
std::string_view Protocol::GetName(int type) {
  switch (type) {
    case TYPE_LOGIN: return "TYPE_LOGIN";
    case TYPE_Register: return "TYPE_Register";
    case TYPE_Rank: return "TYPE_Rank";
    case TYPE_UploadData: return "TYPE_UploadData";
    default: return {};
  }
}

}  // namespace wuguan
