/*
 * Sends requests through Services against a test network and checks the fields sent, how the
 * status of a reply is handled, and which callbacks run. Send records the callbacks as words in
 * steps, so one comparison covers both their choice and their order. Further tests cover the ad
 * switches in a reply, the handover between Services components, the observers and the masking of
 * tickets.
 */
#include "core/services/services.h"

#include <gmock/gmock.h>

#include "core/ads/ads_config.h"
#include "core/overlays/ui_overlay_kvq.h"
#include "core/services/mask_ticket.h"
#include "platform/data/preferences.h"
#include "platform/ui/label.h"
#include "support/game_driver.h"

namespace kv {
namespace {

using testing::ElementsAre;

// A type of its own lets a test tell the area's component from the general one.
class AreaServices : public Services {};

class RequestLayer : public testing::Test {
protected:
  RequestLayer() { game.ArriveHome(); }

  void Send(Services& services) {
    steps.clear();
    services.GetService(
        {"Test", "ask"}, Form().AddField("own", 1),
        [this](const Json& reply) { steps += Succeeded(reply) ? "succeeded " : "failed "; },
        [this] { steps += "ended"; });
  }

  void Exchange(const std::string& reply) {
    // The answer has to be queued before the request is sent.
    game.Network().AnswerNext("Test/ask", reply);
    Send(*Services::instance);
    game.Frames(2);
  }

  // Removes the overlay without its action.
  static std::string TakeOverlayText() {
    // An empty text means that no overlay was showing.
    const auto overlay = Find<UIOverlayKVQ>();
    if (!overlay) return {};
    overlay->Cancel();
    return overlay->message->text;
  }

  std::vector<std::string> SentFieldNames() {
    Exchange(R"({"status": 0})");
    // Names are taken in the order of the form, which the tests compare too.
    const Form form = game.Network().Last("Test/ask").form;
    std::vector<std::string> names;
    for (const auto& [name, value] : form.Fields()) names.push_back(name);
    return names;
  }

  std::string steps;
  GameDriver game;
};

TEST_F(RequestLayer, AppliesTheEnvelope) {
  const std::string generic = "Service unavailable. Please try again later. Status: ";
  // Statuses 0 and 99 succeed, also when written as text. Positive or unreadable statuses fail
  // without an overlay, and -100 shows the general message. For -7 and the first -5 the reply
  // callback is skipped and only the end is told.
  const struct {
    std::string reply, overlay, steps;
  } cases[] = {
      {R"({"status": 0})", "", "succeeded ended"},
      {R"({"status": "99"})", "", "succeeded ended"},
      {R"({"status": 1})", "", "failed ended"},
      {R"({"status": "fine"})", "", "failed ended"},
      {R"({"status": -100})", generic + "-100", "failed ended"},
      {"{}", generic, "failed ended"},
      {"<html>", generic, "failed ended"},
      {R"({"status": -8})", "Please update the game", "failed ended"},
      {R"({"status": -7})", "Please update the game", "ended"},
      {R"({"status": -5})", "Session lost", "ended"},
      {R"({"status": -5})", generic + "-5", "failed ended"},
  };
  // All rows share one game, so their order matters: the second -5 is handled differently because
  // the first has already reported the lost session.
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.reply);
    Exchange(expected.reply);
    EXPECT_EQ(TakeOverlayText(), expected.overlay);
    EXPECT_EQ(steps, expected.steps);
  }
}

TEST_F(RequestLayer, IdentifiesTheSessionOrElseTheDevice) {
  EXPECT_THAT(SentFieldNames(), ElementsAre("own", "ticket", "dispositivo"));
  // Without a ticket the device is sent instead, and a stored access token adds one more field.
  // The request's own field stays first.
  Services::userTicket.clear();
  EXPECT_THAT(SentFieldNames(), ElementsAre("own", "lic", "deviceuid", "dispositivo"));
  Preferences::SetString("access_token", "key");
  EXPECT_THAT(SentFieldNames(),
              ElementsAre("own", "lic", "llaverouid", "deviceuid", "dispositivo"));
}

TEST_F(RequestLayer, TheAdSwitchesInsideTheUserWin) {
  // The outer block would switch the shop videos on, but it is ignored because the user has a
  // block of its own.
  Exchange(R"({"status": 0, "usuario": {"ads_capping": {"box_vids": {"active": 1}}},
               "ads_capping": {"shop_vids": {"active": 1}}})");
  EXPECT_TRUE(AdsConfig::isVideoBoxActive);
  EXPECT_FALSE(AdsConfig::isRefreshShopVidsActive);
}

TEST_F(RequestLayer, AnAreasComponentEndsItsRequestsAndGivesWayWhenItGoes) {
  Object& area = Instantiate({"Area", [](Object& object) { object.Add<AreaServices>(); }});
  ASSERT_TRUE(Services::instance.As<AreaServices>());
  // Holding the answer keeps the request open while its component is destroyed.
  game.Network().Hold("Test/ask");
  Send(*Services::instance);
  area.Destroy();
  game.Network().Release("Test/ask");
  game.Frames(2);
  // The late answer must not reach the reply callback, but the end is still told so that callers
  // can clean up.
  EXPECT_EQ(steps, "ended");
  EXPECT_EQ(Services::instance, Find<Services>());
}

TEST_F(RequestLayer, ObserversRunOnceAndOnlyWithoutACondition) {
  int runs = 0;
  Services& services = *Services::instance;
  services.AddObserver(Services::Events::RestoreSession, [&] { ++runs; });
  services.AddObserver(
      Services::Events::RestoreSession, [&] { runs += 10; }, "other");
  services.GetNewSession();
  services.GetNewSession();
  game.Frames(2);
  // A second run of the first observer would give 2, and a run of the one with a condition would
  // add 10.
  EXPECT_EQ(runs, 1);
}

TEST(MaskTicket, HidesEveryTicketEvenInABrokenReply) {
  // Only values under the key are hidden, so "b" keeps its text. Spaces around the colon are
  // allowed, and a value without a closing quote is hidden up to the end.
  EXPECT_EQ(MaskTicket(R"({"a":{"ticket":"s1"},"b":"ticket","c":{"ticket" : "s2)"),
            R"({"a":{"ticket":"***"},"b":"ticket","c":{"ticket" : "***)");
  EXPECT_EQ(MaskTicket(R"({"ticket":""})"), R"({"ticket":""})");
}

}  // namespace
}  // namespace kv
