/*
 * Sends requests and notices through the encoder and decoder and compares what comes back, pins
 * the byte layout, and feeds the decoder damaged packets that it has to refuse. EveryRequest and
 * EveryNotice hold the samples as values; SampleRequests and SampleNotices encode them into fresh
 * packets, which a test may then cut or overwrite. A kind added to either variant needs a sample
 * here, or the count check of the first test fails.
 */
#include "protocol/codec.h"

#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace kv::protocol {
namespace {

// Text beyond ASCII, a negative number, and digits held as text: "12" has to come back as text and
// not as the number 12.
const Properties kProfile = {{"name", "Núria ⚽"}, {"stars", -20}, {"fbId", "12"}};

// Every kind, with no field at its default, so that a field that is not carried shows.
const std::vector<Request>& EveryRequest() {
  static const std::vector<Request> requests = {
      Hello{.revision = kRevision,
            .region = "eu",
            .version = "v",
            .userId = "7",
            .nickname = "N",
            .properties = kProfile},
      Goodbye{},
      SetProperties{kProfile},
      CreateRoom{.ticket = "t",
                 .name = "r",
                 .lobby = "l",
                 .access = {.open = false, .visible = false},
                 .maxPlayers = 3,
                 .properties = {{"C0", 3}},
                 .lobbyKeys = {"C0", "C1"}},
      JoinRoom{.ticket = "t", .name = "PrivateRoomerino_7"},
      JoinRandomRoom{.ticket = "t", .lobby = "l", .maxPlayers = 4, .filter = "C0 = 1"},
      LeaveRoom{9},
      FindFriends{{"1", "22"}},
      SetRoomFlag{1, SetRoomFlag::Flag::Visible, true},
      RoomEvent{1, 8, {{{1, 101}, {7, -1}}}}};
  return requests;
}

// The final event has a payload that is present but empty, which the decoder must not turn into an
// absent one.
const std::vector<Notice>& EveryNotice() {
  const Player player{.seat = 4, .nickname = "Núria", .properties = kProfile};
  static const std::vector<Notice> notices = {Welcome{},
                                              Seated{.seat = 5,
                                                     .created = true,
                                                     .roomName = "r",
                                                     .access = {.open = false, .visible = true},
                                                     .others = {player}},
                                              Refused{Refused::What::RandomJoin},
                                              PlayerEntered{player},
                                              PlayerChanged{player},
                                              PlayerLeft{4},
                                              SetRoomFlag{4, SetRoomFlag::Flag::Open, false},
                                              RoomEvent{4, 6, EventPayload::value_type{}}};
  return notices;
}

std::vector<Packet> SampleRequests() {
  std::vector<Packet> packets;
  for (const Request& request : EveryRequest()) packets.push_back(EncodeRequest(request).value());
  return packets;
}

std::vector<Packet> SampleNotices() {
  std::vector<Packet> packets;
  for (const Notice& notice : EveryNotice()) packets.push_back(EncodeNotice(notice).value());
  return packets;
}

// Each key starts with its index and is padded to the full length, so 1 gives "1kkk..." and 10
// gives "10kk...". The keys stay distinct as long as the digits fit into kMaxKeyLength, since
// resize would cut longer ones.
Properties LargestTable(std::size_t count) {
  Properties table;
  for (std::size_t index = 0; index < count; ++index) {
    std::string key = std::to_string(index);
    key.resize(kMaxKeyLength, 'k');
    table[key] = std::string(kMaxTextLength, 'v');
  }
  return table;
}

TEST(Codec, EveryMessageArrivesAsItWasSent) {
  // Only the counts are compared, so each sample has to be of a different kind for this to prove
  // full coverage.
  ASSERT_EQ(EveryRequest().size(), std::variant_size_v<Request>);
  ASSERT_EQ(EveryNotice().size(), std::variant_size_v<Notice>);
  for (const Request& request : EveryRequest()) {
    EXPECT_EQ(DecodeRequest(EncodeRequest(request).value()), request) << request.index();
  }
  for (const Notice& notice : EveryNotice()) {
    EXPECT_EQ(DecodeNotice(EncodeNotice(notice).value()), notice) << notice.index();
  }
}

TEST(Codec, KeepsValuesAndTheirTypes) {
  Properties table = kProfile;
  table["least"] = std::numeric_limits<std::int32_t>::min();
  table["most"] = std::numeric_limits<std::int32_t>::max();
  const auto decoded = DecodeRequest(EncodeRequest(SetProperties{table}).value());
  EXPECT_EQ(std::get<SetProperties>(decoded.value()).changes, table);
}

// Games and servers of different builds meet, so the layout may only change with the revision.
TEST(Codec, LayoutIsFixed) {
  // Type 9; seat 258 as 2, 1, 0, 0, lowest byte first; event 7; 1 for a payload that is present;
  // an entry count of 1 in two bytes; key 1; then -2 in four bytes of two's complement.
  EXPECT_EQ(EncodeRequest(RoomEvent{258, 7, {{{1, -2}}}}),
            (Packet{9, 2, 1, 0, 0, 7, 1, 1, 0, 1, 0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST(Codec, RefusesToWriteBeyondALimit) {
  EXPECT_TRUE(EncodeRequest(JoinRoom{.name = std::string(kMaxRoomNameLength, 'x')}));
  EXPECT_FALSE(EncodeRequest(JoinRoom{.name = std::string(kMaxRoomNameLength + 1, 'x')}));
  // Lengths of text take two bytes. 0x10001 cut to 16 bits is 1, so a limit checked after the
  // narrowing would let this name through.
  EXPECT_FALSE(EncodeRequest(JoinRoom{.name = std::string(0x10001, 'x')}));
  EXPECT_FALSE(EncodeRequest(SetProperties{LargestTable(kMaxProperties + 1)}));
}

TEST(Codec, TheLargestNoticeFitsInAPacket) {
  const Player player{.nickname = std::string(kMaxTextLength, 'n'),
                      .properties = LargestTable(kMaxProperties)};
  const Seated seated{.roomName = std::string(kMaxRoomNameLength, 'r'),
                      .others = std::vector<Player>(kMaxRoomSize - 1, player)};
  EXPECT_LE(EncodeNotice(seated).value().size(), kMaxPacketLength);
}

TEST(Codec, RefusesMalformedPackets) {
  // One property whose key claims kMaxKeyLength + 1 bytes, low byte first. The key's bytes really
  // follow, as do five for a value, so the length is what has to be refused and not a packet that
  // ends early.
  Packet longKey = {2, 1, 0, kMaxKeyLength + 1, 0};
  longKey.resize(longKey.size() + kMaxKeyLength + 1, 'k');
  longKey.resize(longKey.size() + 5, 0);
  // Each packet keeps to the layout up to its one flaw. The count case claims 65535 entries with
  // nothing behind them, and in the text case 0xC3 opens a two-byte character that 0x28 cannot
  // complete.
  const std::pair<const char*, Packet> cases[] = {
      {"unknown type", {10}},
      {"flag of 2", {8, 1, 0, 0, 0, 0, 2}},
      {"unknown room flag", {8, 1, 0, 0, 0, 2, 0}},
      {"count beyond the packet", {2, 0xFF, 0xFF}},
      {"key beyond its limit", longKey},
      {"unknown value type", {2, 1, 0, 0, 0, 2, 0, 0, 0, 0}},
      {"repeated key", {9, 1, 0, 0, 0, 5, 1, 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"text that is not UTF-8", {4, 0, 0, 2, 0, 0xC3, 0x28}},
      {"room for nobody", {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};
  for (const auto& [what, packet] : cases) EXPECT_FALSE(DecodeRequest(packet)) << what;
}

TEST(Codec, RefusesEveryTruncationAndATrailingByte) {
  // Takes the packets by value because it appends to them. A failed ASSERT leaves only this
  // lambda, so the notices are still checked after a bad request.
  const auto check = [](std::vector<Packet> packets, auto decode) {
    for (Packet& packet : packets) {
      ASSERT_TRUE(decode(packet));
      for (std::size_t length = 0; length < packet.size(); ++length) {
        EXPECT_FALSE(decode(PacketView(packet).first(length))) << +packet[0] << " " << length;
      }
      packet.push_back(0);
      EXPECT_FALSE(decode(packet)) << +packet[0];
    }
  };
  check(SampleRequests(), DecodeRequest);
  check(SampleNotices(), DecodeNotice);
}

// The relay counts on being able to pass on whatever it accepted.
TEST(Codec, ACorruptedPacketIsRefusedOrCanBeWrittenAgain) {
  // A fixed seed and plain remainders give the same bytes with every standard library, so a
  // failure can be repeated.
  std::mt19937 random(1);
  int accepted = 0;
  for (const Packet& sample : SampleRequests()) {
    for (int round = 0; round < 1000; ++round) {
      Packet packet = sample;
      // Rounds overwrite one, two or three bytes in turn. The same place may be hit twice, or get
      // its old value back.
      for (int flips = 0; flips <= round % 3; ++flips) {
        packet[random() % packet.size()] = static_cast<std::uint8_t>(random());
      }
      // The damaged bytes of a request may also read as a notice, so both decoders get them. Only
      // lengths are compared: entries written in another order would pass.
      if (const auto notice = DecodeNotice(packet)) {
        EXPECT_EQ(EncodeNotice(*notice).value().size(), packet.size());
      }
      if (const auto request = DecodeRequest(packet)) {
        EXPECT_EQ(EncodeRequest(*request).value().size(), packet.size());
        ++accepted;
      }
    }
  }
  // Without one accepted packet the checks above would have passed without running.
  EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace kv::protocol
