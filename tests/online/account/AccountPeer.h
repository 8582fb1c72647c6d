/*
 * Plays the server's end of one account connection and speaks in raw bytes, each frame a four-byte
 * length followed by a body of tagged fields. A test hands the port to the client, calls Accept,
 * and then uses Send, Drip and Read, which share the one accepted socket. Waits for input go
 * through poll with a limit, so a silent client cannot hang a test.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace wuguan {

// An account server on loopback. It spells the wire format out by hand and shares no code with the client.
class AccountPeer {
 public:
  AccountPeer() {
    // The port stays zero, so the system picks a free one, and getsockname writes it back into the
    // same address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, raw, size) || listen(listener_, 4) || getsockname(listener_, raw, &size)) {
      throw std::runtime_error("the peer cannot listen");
    }
    port = ntohs(address.sin_port);
  }
  ~AccountPeer() {
    HangUp();
    close(listener_);
  }

  // Frame(0, 1, 10) gives 00 00 00 06, then 08 00 10 01 18 0a. The length does not count its own
  // four bytes.
  static std::string Frame(int type, int area, int command, const std::vector<std::string>& strings = {}) {
    std::string body = '\x08' + Varint(type) + '\x10' + Varint(area) + '\x18' + Varint(command);
    for (const std::string& text : strings) body += '\x22' + Varint(text.size()) + text;
    std::string frame;
    for (int shift : {24, 16, 8, 0}) frame += static_cast<char>(body.size() >> shift);
    return frame + body;
  }

  // False when nobody is calling.
  bool Accept(int milliseconds = 10'000) {
    if (!Readable(listener_, milliseconds)) return false;
    // The old client goes only once a new one is waiting; an Accept that times out leaves it
    // connected.
    HangUp();
    client_ = accept(listener_, nullptr, nullptr);
    // Without this the kernel may join the single bytes that Drip sends.
    const int on = 1;
    return setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
  }
  void HangUp() {
    if (client_ >= 0) close(client_);
    // The -1 keeps the destructor from closing the same descriptor a second time.
    client_ = -1;
  }

  // With MSG_NOSIGNAL a client that has already closed gives an error here, not a SIGPIPE that
  // ends the test program.
  void Send(const std::string& bytes) const { send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  void Drip(const std::string& bytes) const {
    for (char byte : bytes) {
      Send({byte});
      usleep(500);
    }
  }

  bool HasBytes() const { return Readable(client_, 0); }
  // Fewer bytes when the client has closed or stays silent.
  std::string Read(std::size_t count) const {
    std::string bytes;
    // The ten seconds begin anew for each byte.
    for (char byte; bytes.size() < count && Readable(client_, 10'000) && recv(client_, &byte, 1, 0) == 1;) {
      bytes += byte;
    }
    return bytes;
  }

  std::uint16_t port = 0;

 private:
  // Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes 0xac
  // 0x02.
  static std::string Varint(std::size_t value) {
    return value < 128 ? std::string(1, static_cast<char>(value))
                       : static_cast<char>(value | 128) + Varint(value >> 7);
  }
  static bool Readable(int socket, int milliseconds) {
    pollfd wanted{.fd = socket, .events = POLLIN};
    return poll(&wanted, 1, milliseconds) > 0;
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  int client_ = -1;
};

}  // namespace wuguan
