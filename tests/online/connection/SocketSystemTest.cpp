/*
 * Feeds sealed replies straight into the socket's handlers and checks that each is either applied
 * completely or leaves no trace. The fixture registers two outstanding requests; the tests seal
 * JSON with the keys from the settings, pass it to OnLogin or OnMessage, and then look at the
 * connection state, the game clock and the saved user. Clock and save are shared by the sockets of
 * a run, so a test that lets a login through must reset both before it can look for changes again.
 * Two further tests pin the text of outgoing requests and uploads.
 */
#include "online/connection/SocketSystem.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/system/StartFailure.h"
#include "frame/data/DataManager.h"
#include "frame/kit/TimerSystem.h"
#include "online/connection/MSGInfo.h"
#include "persistence/SaveSystem.h"
#include "support/Mutate.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

using Json = nlohmann::ordered_json;

constexpr char kNowhere[] = "ws://127.0.0.1:1/socket.io/";
constexpr char kGoodLogin[] =
    R"({"uuid":"u","data":{"user":{"id":"7","userId":"abc","username":"馆主"}},"dateTime":"1900000000999"})";

class SocketSystemTest : public testing::Test {
 protected:
  // A login and a message are outstanding, so that what refuses a reply is its content.
  SocketSystemTest() {
    socket.Requests().Sent("loginBack", "u");
    socket.Requests().Sent("messageBack", "m");
  }

  // Checks the clock and a freshly loaded save besides the socket, because a reply could leave the
  // socket waiting and still have moved the time or stored a user.
  bool Untouched() const {
    return socket.Connecting() && socket.SocketState() == SocketState::UnConnect &&
           TimerSystem::GetTime() == TestRun::kStartTime && !SaveSystem().LoadUser().userId;
  }

  TestRun run;
  MSGInfo secrets = MSGInfo::FromSettings();
  SocketSystem socket{kNowhere};
};

TEST_F(SocketSystemTest, TheEnvelopeHasItsMembersInOrderAndLeavesValuesAlone) {
  TimerSystem::InitTimerSys();
  // The 0.75 s must not show up below: the expected dateTime ends in 000, as it is a whole second
  // times 1000.
  run.Skip(0.75);
  MSGModel request(1, 0, MSGData());
  EXPECT_THAT(request.uuid, testing::MatchesRegex("[a-zA-Z0-9]{8}"));
  EXPECT_NE(request.uuid, MSGModel(1, 0, MSGData()).uuid);
  // A fixed value replaces the random one so that the whole text, member order included, can be
  // compared.
  request.uuid = "anObject";
  request.device = "d";
  EXPECT_EQ(request.ToJson(),
            R"({"userId":null,"code":1,"actionId":0,"uuid":"anObject","data":{},"version":"0.0.1",)"
            R"("channelId":"1","device":"d","dateTime":1799056800000,"object":"zamo"})");
}

TEST_F(SocketSystemTest, AnUploadCarriesValuesOnlyWhenAskedTo) {
  using testing::ElementsAre;
  using testing::FieldsAre;
  DataManager().AddProperty(PropertyPropertyType::YuanBao, 12);
  DataManager().AddReputation(34);
  EXPECT_THAT(SocketSystem::GetFile(false, true),
              ElementsAre(FieldsAre("YuanBaoNum", "12"), FieldsAre("Reputation", "34")));
  // The first flag puts the File entry in front, the second fills in the values; without it each
  // name comes with an empty optional.
  EXPECT_THAT(SocketSystem::GetFile(true, false),
              ElementsAre(FieldsAre("File", std::nullopt), FieldsAre("YuanBaoNum", std::nullopt),
                          FieldsAre("Reputation", std::nullopt)));

  const Json files = Json::parse(SocketSystem::GetFile(true, true)[0].value.value());
  EXPECT_THAT(DataEncryptManager::StringDecoder(files.at("Time").get<std::string>()),
              testing::StartsWith(R"({"LastSaveTime")"));
}

TEST_F(SocketSystemTest, ALoginSetsTheWholeSecondAndWritesTheIdentityOnce) {
  socket.OnLogin(secrets.Seal(kGoodLogin));
  EXPECT_EQ(socket.SocketState(), SocketState::LoginIn);
  EXPECT_FALSE(socket.Connecting());
  // Years from the clock, so held until the next reading agrees.
  EXPECT_FALSE(TimerSystem::Intance().Trusted());

  // Differs in all three identity fields and gives the id as a number, not a string. Its time is
  // unchanged, so it is the second reading that agrees.
  Json other = Json::parse(kGoodLogin);
  other["data"]["user"] = {{"id", 8}, {"userId", "other"}, {"username", "other"}};
  socket.Requests().Sent("loginBack", "u");
  socket.OnLogin(secrets.Seal(other.dump()));
  EXPECT_TRUE(TimerSystem::Intance().Trusted());
  // 1900000000999 ms is cut to 1900000000 s, not rounded up.
  EXPECT_EQ(TimerSystem::GetTime(), 1900000000);
  const auto user = SaveSystem().LoadUser();
  EXPECT_EQ(std::tie(user.id, user.userId, user.username), std::tuple(7, "abc", "馆主"));
}

TEST_F(SocketSystemTest, AReplyWithoutTheRightSignatureChangesNothing) {
  const std::string good = secrets.Seal(kGoodLogin);
  const std::string body = good.substr(0, good.find(MSGInfo::PrivateLink));
  // Gives any text a valid signature, so that a refusal has to come from decoding or decrypting
  // it.
  const auto signedAsItIs = [&](const std::string& text) {
    return text + "::::md5::::" + secrets.Signature(text);
  };
  // In order: no signature, an empty one, one made with another private key, a body encrypted with
  // another AES key, then correctly signed bodies that are empty, not Base64, or shortened.
  // Dropping four Base64 characters removes three bytes, so what is left is no whole number of
  // 16-byte AES blocks.
  for (const std::string& frame :
       {body, body + "::::md5::::", MSGInfo{secrets.AESKey, secrets.AESIV, "other"}.Seal(kGoodLogin),
        MSGInfo{"another-aes-key!", secrets.AESIV, secrets.PrivateKey}.Seal(kGoodLogin), signedAsItIs(""),
        signedAsItIs("not Base64!"), signedAsItIs(body.substr(4))}) {
    socket.OnLogin(frame);
    EXPECT_TRUE(Untouched()) << frame;
  }
  for (const std::string& secret : {secrets.AESKey, secrets.AESIV, secrets.PrivateKey}) {
    EXPECT_FALSE(run.log.Has(secret));
  }
}

TEST_F(SocketSystemTest, AReplyWithAMissingOrMalformedMemberChangesNothing) {
  // Merge patches on the good reply; null removes a member.
  for (const char* patch :
       {R"({"uuid":null})", R"({"data":null})", R"({"dateTime":null})", R"({"dateTime":"soon"})",
        R"({"dateTime":-1})", R"({"dateTime":9223372036854775807})", R"({"data":{"err":"x"}})",
        R"({"data":{"user":null}})", R"({"data":{"user":{"id":"4294967296"}}})",
        R"({"data":{"user":{"userId":""}}})", R"({"data":{"user":{"username":null}}})", "[]"}) {
    // Parsed anew in each round so that the patches don't add up. An id of 4294967296 is 2^32, one
    // more than 32 bits hold, and the patch "[]" is no object, so it replaces the whole reply.
    Json reply = Json::parse(kGoodLogin);
    reply.merge_patch(Json::parse(patch));
    socket.OnLogin(secrets.Seal(reply.dump()));
    EXPECT_TRUE(Untouched()) << patch;
  }
  // This message is well formed except that it has no uuid to match it with a request.
  socket.OnMessage(secrets.Seal(R"({"code":1,"data":{},"dateTime":1900000000000})"));
  EXPECT_TRUE(Untouched());
}

TEST_F(SocketSystemTest, AMutatedReplyIsTakenWholeOrNotAtAll) {
  // The fixed seed gives the same mutations on each run, so a failure can be repeated.
  std::mt19937 random(2);
  const std::string good = secrets.Seal(kGoodLogin);
  int taken = 0;
  for (int i = 0; i < 3000; ++i) {
    if (const std::string frame = Mutate(good, random); frame != good) socket.OnLogin(frame);
    ASSERT_TRUE(Untouched());

    // Signed after the mutation, so that it gets as far as the JSON.
    const std::string json = Mutate(kGoodLogin, random);
    // A new socket for each round, since an accepted login changes the state and the fixture's
    // socket has to stay untouched for the checks.
    SocketSystem fresh(kNowhere);
    fresh.Requests().Sent("loginBack", "u");
    fresh.OnMessage(secrets.Seal(json));
    fresh.OnLogin(secrets.Seal(json));
    if (fresh.Connecting()) {
      ASSERT_TRUE(Untouched()) << json;
      continue;
    }
    ++taken;
    ASSERT_TRUE(SaveSystem().LoadUser().userId) << json;
    // Undoes what the accepted login stored, or Untouched() would fail in the next round.
    SaveSystem().SaveUser({});
    TimerSystem::Intance().SetTime(TestRun::kStartTime);
  }
  // Without one accepted mutation the branch above would never have been tested.
  EXPECT_GT(taken, 0);
}

TEST(SocketSystemSettingsTest, AKeyOfTheWrongLengthStopsTheStart) {
  TestRun run;
  run.settings.Set("aes_iv", "short");
  run.Restart();
  EXPECT_THROW(SocketSystem{kNowhere}, StartFailure);
}

}  // namespace
}  // namespace wuguan
