// Routes the replies of one protocol family to their handlers, by command.
#pragma once

#include <functional>
#include <map>

#include "online/account/SocketModel.h"

namespace wuguan {

class IDispatch {
 public:
  virtual ~IDispatch() = default;

  // Fills the table of handlers.
  virtual void Init() = 0;
  virtual void Dispatch(const SocketModel& model);

 protected:
  // Without a handler the reply is known, and needs nothing done.
  void Register(int command, std::function<void(const SocketModel&)> handler = nullptr);

 private:
  std::map<int, std::function<void(const SocketModel&)>> handlers_;
};

}  // namespace wuguan
