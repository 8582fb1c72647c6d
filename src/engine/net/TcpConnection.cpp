/*
 * Connects a blocking TCP socket and shares it between two threads: the owner writes, while a
 * reader thread hands on what arrives. Either of them ends the connection with shutdown(), which
 * also stops the other, but the connected descriptor is closed only by the destructor, after the
 * reader has been joined.
 */
#include "engine/net/TcpConnection.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace wuguan {
namespace {

// Tries the resolved addresses in turn, IPv6 or IPv4, and returns the first socket that connects.
// When none does, the exception carries the error of the last attempt.
int Open(const std::string& host, uint16_t port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
    throw std::runtime_error(host + ": " + gai_strerror(error));
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);

  int error = 0;
  for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
    const int candidate =
        socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
    if (candidate < 0) {
      error = errno;
      continue;
    }
    // The send time-out also bounds connect().
    const timeval timeout{.tv_sec = TcpConnection::kTimeout.count(), .tv_usec = 0};
    setsockopt(candidate, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (connect(candidate, address->ai_addr, address->ai_addrlen) == 0) return candidate;
    error = errno;
    close(candidate);
  }
  throw std::system_error(error, std::generic_category(), host + ":" + std::to_string(port));
}

}  // namespace

TcpConnection::TcpConnection(const std::string& host, uint16_t port) : socket_(Open(host, port)) {}

TcpConnection::~TcpConnection() {
  // shutdown() wakes the reader; the descriptor is closed only when nobody can use it any more.
  shutdown(socket_, SHUT_RDWR);
  if (reader_.joinable()) reader_.join();
  close(socket_);
}

void TcpConnection::StartReading(size_t bufferSize, Receiver receiver, EndHandler onEnd) {
  reader_ = std::thread([this, bufferSize, receiver = std::move(receiver), onEnd = std::move(onEnd)] {
    std::vector<char> buffer(bufferSize);
    for (;;) {
      const ssize_t count = recv(socket_, buffer.data(), buffer.size(), 0);
      if (count < 0 && errno == EINTR) continue;
      // Ends on the peer's close (0), on an error, or when the receiver declines.
      if (count <= 0 || !receiver({buffer.data(), static_cast<size_t>(count)})) break;
    }
    // Makes a later Write by the owner fail, since nobody reads the answers any more.
    shutdown(socket_, SHUT_RDWR);
    onEnd();
  });
}

bool TcpConnection::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL makes a write to a closed connection return an error, where SIGPIPE would by
    // default end the process. send() may take only a part: of 10 bytes with 4 taken, the loop
    // goes on with 6.
    const ssize_t count = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count < 0 && errno == EINTR) continue;
    // A write that stalls for kTimeout also ends here, with EAGAIN.
    if (count < 0) {
      shutdown(socket_, SHUT_RDWR);
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(count));
  }
  return true;
}

}  // namespace wuguan
