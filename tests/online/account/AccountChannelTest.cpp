// Also built alone under ThreadSanitizer, so it uses nothing else of the game.
#include "online/account/AccountChannel.h"

#include <gtest/gtest.h>

#include "online/account/AccountPeer.h"
#include "support/Mutate.h"

namespace wuguan {
namespace {

using namespace std::string_literals;
using Arrival = AccountChannel::Arrival;
using Fault = AccountChannel::Fault;

// Take does not wait, so this polls it. 100,000 tries with a sleep of 100 µs give at least ten
// seconds, and then the exception fails the test instead of letting it hang.
Arrival Next(AccountChannel& channel) {
  for (int tries = 0; tries < 100'000; ++tries, usleep(100)) {
    if (auto arrival = channel.Take()) return *arrival;
  }
  throw std::runtime_error("nothing arrived");
}

TEST(AccountChannelTest, PutsSplitAndJoinedFramesTogetherWhileItSends) {
  AccountPeer peer;
  AccountChannel channel("127.0.0.1", peer.port);
  ASSERT_TRUE(peer.Accept());

  // The 9 bytes are the rest of the body: two each for type, area and command, one string tag and
  // a two-byte length. The body is then exactly as long as is allowed.
  const std::string longest(AccountChannel::kLongestBody - 9, 'x');
  const std::jthread server([&] {
    peer.Drip(AccountPeer::Frame(0, 1, 10, {"馆主", "b"}));
    // A length of zero is a whole frame and reads as a default model. The one-byte body 0xff
    // cannot be parsed, yet costs only itself: the 2000 frames behind it must still arrive in
    // order.
    std::string joined = AccountPeer::Frame(3, 1, 14, {longest}) + "\0\0\0\0"s + "\0\0\0\1\xff"s;
    for (int i = 0; i < 2000; ++i) joined += AccountPeer::Frame(2, 1, i);
    peer.Send(joined);
  });
  EXPECT_TRUE(channel.Send({0, 0, 0, {"a", "b"}}));
  // The body is 6 bytes of numbers and 3 for each string, so the prefix says 12 (0x0c) and the
  // whole frame takes 16.
  EXPECT_EQ(peer.Read(16), "\0\0\0\x0c\x08\0\x10\0\x18\0\x22\1a\x22\1b"s);

  EXPECT_EQ(Next(channel), Arrival(SocketModel{0, 1, 10, {"馆主", "b"}}));
  EXPECT_EQ(Next(channel), Arrival(SocketModel{3, 1, 14, {longest}}));
  EXPECT_EQ(Next(channel), Arrival(SocketModel{}));
  EXPECT_EQ(Next(channel), Arrival(Fault::BadBody));
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(Next(channel), Arrival(SocketModel{2, 1, i}));
}

TEST(AccountChannelTest, ALengthThatIsNegativeOrBeyondTheBufferEndsTheConnection) {
  AccountPeer peer;
  // As signed big-endian numbers these are -1, the lowest 32-bit value and 9997.
  for (const std::string& prefix : {"\xff\xff\xff\xff"s, "\x80\0\0\0"s, "\0\0\x27\x0d"s}) {
    AccountChannel channel("127.0.0.1", peer.port);
    ASSERT_TRUE(peer.Accept());
    // The good frame behind the bad length must not come out: the next arrival is already the end.
    peer.Send(prefix + AccountPeer::Frame(0, 1, 10));
    EXPECT_EQ(Next(channel), Arrival(Fault::BadLength));
    EXPECT_EQ(Next(channel), Arrival(Fault::Ended));
    EXPECT_FALSE(channel.Send({}));
  }
}

TEST(AccountChannelTest, RandomBytesEndInAnOrderlyClose) {
  AccountPeer peer;
  // The fixed seed gives the same bytes on each run, so a failing round can be repeated.
  std::mt19937 random(3);
  for (int round = 0; round < 300; ++round) {
    AccountChannel channel("127.0.0.1", peer.port);
    ASSERT_TRUE(peer.Accept());
    for (int i = 0; i < 5; ++i)
      peer.Send(Mutate(AccountPeer::Frame(0, 1, 10, {"account", "password"}), random));
    // Every other channel is destroyed with its reader still at work.
    if (round % 2 == 0) continue;
    peer.HangUp();
    while (Next(channel) != Arrival(Fault::Ended)) continue;
    EXPECT_EQ(channel.Take(), std::nullopt);
  }
}

}  // namespace
}  // namespace wuguan
