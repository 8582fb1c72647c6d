// A message of the account protocol, and the numbers that its fields hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wuguan {

struct SocketModel {
  static constexpr int kRequestArea = 0;
  static constexpr int kResponseArea = 1;

  int Type = 0;
  int Area = 0;
  int Command = 0;
  std::vector<std::string> Message = {};

  // The Protocol Buffers form; see SocketModel.proto.
  std::string Serialize() const;
  static std::optional<SocketModel> Deserialize(std::string_view body);

  bool operator==(const SocketModel&) const = default;
};

struct Protocol {
  enum : int { TYPE_LOGIN, TYPE_Register, TYPE_Rank, TYPE_UploadData };

  // Empty for a number that is no family.
  static std::string_view GetName(int type);
};

struct LoginProtocol {
  enum : int { Command_Login = 0 };
  enum : int {
    Login_InvalidMessage = 0,
    Login_InvalidUsername = 1,
    Login_InvalidPassword = 2,
    Login_Succeed = 10,
  };
};

struct RegisterProtocol {
  enum : int { Register_InvalidMessage = 0, Register_InvalidUsername = 1, Register_Succeed = 10 };
};

struct RankProtocol {
  enum : int { Rank_Failed = 0, Rank_Succeed = 10 };
};

struct UploadDataProtocol {
  enum : int { Command_UploadData = 2, Command_UploadDataRecentTime = 3, Command_DownloadData = 4 };
  enum : int {
    UploadData_Failed = 9,
    UploadData_Succeed = 10,
    UploadDataRecentTime_Failed = 11,
    UploadDataRecentTime_Succeed = 12,
    DownloadData_Failed = 13,
    DownloadData_Succeed = 14,
  };
};

}  // namespace wuguan
