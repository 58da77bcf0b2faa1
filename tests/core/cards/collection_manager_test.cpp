/*
 * Drives one CollectionManager through replies, lineup loads, swaps, copy counts and upgrade
 * events, and checks the lists and flags it ends up with. SetUp builds a scene with the manager
 * and a canvas, then feeds it the player reply and the magic reply. Most tests compare ids in list
 * order. Card records are shared pointers, so some tests compare the pointers to show which record
 * a list holds.
 */
#include "core/cards/collection_manager.h"

#include <gmock/gmock.h>

#include "core/cards/card_objects.h"
#include "core/events/line_up_event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "platform/data/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "support/stage.h"

namespace kv {
namespace {

using testing::ElementsAre;

constexpr int kLinedUp = 1;

std::vector<int> Ids(const CardList& cards) {
  std::vector<int> ids;
  for (const CardRef& card : cards) ids.push_back(card->id);
  return ids;
}

// Ids run from 1 to count and each object is lined up, so a count of 8 gives a lineup of ids 1 to
// 8.
Json Several(Json (*object)(int, int), int count) {
  std::vector<Json> objects;
  for (int id = 1; id <= count; ++id) objects.push_back(object(id, kLinedUp));
  return Json::Array(objects);
}

// Players 5, 2 and 9 are lined up, 7 is on the bench and 3 is not owned.
class CardStore : public testing::Test {
protected:
  void SetUp() override {
    // The incomplete lineup test reads message->text, so the template has to link a label.
    Scenes::RegisterTemplate(std::string(kOverlayFolder) + "GenericErrorParent", [](Object& root) {
      root.Add<UIOverlayKVQ>().message = root.Add<Label>();
    });
    stage.Show([](Object& scene) {
      scene.AddChild("Store").Add<CollectionManager>();
      scene.AddChild("Canvas").Add<Canvas>();
    });
    store = CollectionManager::instance;
    store->PlayerCards(Json::Array({PlayerObject(5, kLinedUp), PlayerObject(2, kLinedUp),
                                    PlayerObject(7).With({"rarity", 3}).With({"unlock_level", 8}),
                                    PlayerObject(9, kLinedUp).With({"upgradeCardsReq", -1}),
                                    PlayerObject(3).With({"owned", 0})}));
    store->MagicCards(
        Json::Array({MagicObject(102, kLinedUp), MagicObject(101).With({"rarity", 4})}));
  }

  // As the lineup screen does it.
  void Swap(int in, int out) {
    // The manager is called while both flags still have their old values; the caller changes them
    // afterwards.
    store->SetCardAsLinedUp(store->GetPlayerById(in), store->GetPlayerById(out));
    store->GetPlayerById(in)->linedUp = true;
    store->GetPlayerById(out)->linedUp = false;
  }

  Stage stage;
  Handle<CollectionManager> store;
};

TEST_F(CardStore, ListsFollowTheReplyAndShareTheirRecords) {
  // The rival side is filled from the user's own lineup, which is why the same record of 102 is
  // expected on both sides.
  store->LoadTutorialLineup();

  EXPECT_THAT(Ids(store->GetAllPlayers()), ElementsAre(5, 2, 7, 9, 3));
  EXPECT_THAT(Ids(store->GetRivalLinedUpPlayerCards()), ElementsAre(5, 2, 9));
  EXPECT_EQ(store->GetRivalMagicById(102), store->GetMagicById(102));
  // Magic cards come before players. Player 7, with unlock level 8, is left out for division 9,
  // while 3 stays in although it is not owned.
  EXPECT_THAT(Ids(store->GetAllDivisionCards(9)), ElementsAre(102, 101, 5, 2, 9, 3));
  EXPECT_THAT(Ids(store->GetWantableChatCards()), ElementsAre(102, 5, 2, 9, 3));
  EXPECT_THROW(store->GetPlayerById(102), std::out_of_range);
}

TEST_F(CardStore, ALoaderStopsAtABadOrRepeatedCard) {
  EXPECT_THROW(store->PlayerCards(Json::Array({PlayerObject(1), MagicObject(2), PlayerObject(3)})),
               ParseError);
  EXPECT_THROW(store->MagicCards(Json::Array({MagicObject(103), MagicObject(103)})),
               std::invalid_argument);

  // Each loader drops its old list and keeps what it read before the throw: player 1 but not 3,
  // and the first 103.
  EXPECT_THAT(Ids(store->GetAllDivisionCards(9)), ElementsAre(103, 1));
  EXPECT_TRUE(store->lineupCards.Empty());
}

TEST_F(CardStore, AnIncompleteLineupShowsAnErrorWhichIsFatalOnlyInAMatch) {
  // Eight players and four magic cards make a complete lineup, so no error shows. One card fewer
  // of either kind is enough for one.
  store->LoadRivalCards(Several(PlayerObject, 8), Several(MagicObject, 4));
  ASSERT_FALSE(Find<UIOverlayKVQ>());

  store->LoadReplayUserCards(Several(PlayerObject, 7), Several(MagicObject, 4));
  EXPECT_THAT(Find<UIOverlayKVQ>()->message->text, testing::EndsWith("load the replay"));
  Find<UIOverlayKVQ>()->Close();
  EXPECT_FALSE(Engine::WantsToQuit());

  store->LoadRivalCards(Several(PlayerObject, 8), Several(MagicObject, 3));
  // The three magic cards are loaded in spite of the error; only closing its overlay makes the
  // game quit.
  EXPECT_THAT(Ids(store->GetRivalLinedUpMagicCards()), ElementsAre(1, 2, 3));
  Find<UIOverlayKVQ>()->Close();
  EXPECT_TRUE(Engine::WantsToQuit());
}

TEST_F(CardStore, AnUpdateAfterAnUnsavedSwapKeepsTheLineupAsTheUserLeftIt) {
  Swap(7, 2);

  // Both replies still describe the lineup before the swap, 7 on the bench and 2 lined up. The new
  // records must take their flags from the records they replace.
  const CardRef in = store->UpdateCard(PlayerObject(7));
  const CardRef out = store->UpdateCard(PlayerObject(2, kLinedUp));

  // Player 7 stands in the place that 2 left, while the full list keeps the order of the reply.
  EXPECT_THAT(Ids(store->GetLinedUpPlayerCards()), ElementsAre(5, 7, 9));
  EXPECT_THAT(Ids(store->GetAllPlayers()), ElementsAre(5, 2, 7, 9, 3));
  EXPECT_EQ(store->lineupCards.At(7), in);
  EXPECT_EQ(store->GetPlayerById(2), out);
  EXPECT_TRUE(in->linedUp);
  EXPECT_FALSE(out->linedUp);
}

TEST_F(CardStore, AFailedSwapIsLoggedAndChangesNothing) {
  // Player 5 is already lined up, so it cannot come in for 2. The error is caught inside the call
  // and does not reach the caller.
  store->SetCardAsLinedUp(store->GetPlayerById(5), store->GetPlayerById(2));

  EXPECT_THAT(Ids(store->GetLinedUpPlayerCards()), ElementsAre(5, 2, 9));
  EXPECT_TRUE(stage.HasLogged("Caught error: "));
}

TEST_F(CardStore, CopiesMakeACardOwnedNewAndLevelable) {
  const auto counts = [&] {
    return std::tuple(store->GetNumOwnedPlayers(), store->GetNumNewPlayers(),
                      store->GetNumLevelablePlayers());
  };
  // No player has id 44, and 9 has a required count of -1, so even 100 copies do not make it
  // levelable.
  store->AddPlayerCardAmout(44, 1);
  store->AddPlayerCardAmout(9, 100);
  EXPECT_EQ(counts(), std::tuple(4, 0, 0));

  store->AddPlayerCardAmout(3, 1);
  EXPECT_EQ(counts(), std::tuple(5, 1, 1));

  // The second copy ends the new state of 3 but leaves it owned and levelable.
  store->AddPlayerCardAmout(3, 1);
  EXPECT_EQ(counts(), std::tuple(5, 0, 1));
}

TEST_F(CardStore, OnlyOwnedCardsCountAsLeftOut) {
  store->GetPlayerById(7)->owned = false;
  // Magic 101 is still owned and not lined up, so it alone keeps the answer true.
  EXPECT_TRUE(store->IsAnyCardNotLinedUp());

  store->GetMagicById(101)->owned = false;
  EXPECT_FALSE(store->IsAnyCardNotLinedUp());
}

TEST_F(CardStore, AnUpgradeReplacesOnlyAKnownCard) {
  const CardRef known = std::make_shared<CardData>(CardData{.id = 101});

  LineUpEventManager::ImproveCardDidFinishEvent(known, 5);
  // No magic card has id 5, so the list must still have two entries, with the upgraded record in
  // the second place.
  LineUpEventManager::ImproveCardDidFinishEvent(std::make_shared<CardData>(CardData{.id = 5}), 5);

  EXPECT_THAT(store->GetAllMagicCards(), ElementsAre(testing::_, known));
}

}  // namespace
}  // namespace kv
