/*
 * Answers the game's picture search with prepared replies and checks which addresses it asks for
 * and where the picture ends up. The search words are random, so Arrange and Search both start
 * from kSeed: Arrange draws the words first to learn the addresses, and the game then draws the
 * same ones. Arrange must therefore make its queries in the order in which the game will.
 */
#include "match/image_search.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/social/facebook_facade.h"
#include "match_view/end/end_game_animation.h"
#include "platform/base/install_folder.h"
#include "platform/ui/image.h"
#include "support/match_driver.h"

namespace kv {
namespace {

constexpr char kPreview[] = "http://previews.test/1.png";

class PictureSearch : public testing::Test {
protected:
  void SetUp() override {
    ImageSearch::address = "http://pictures.test";
    ImageSearch::key = "secret";
    match.SetUpTable();
  }

  // Answers the searches that the next call of `Search` will make, in their order.
  void Arrange(std::initializer_list<std::string> replies) {
    Random::Seed(kSeed);
    for (const std::string& reply : replies) {
      // Each call draws new words, so the first reply answers the first query, the second reply
      // the second.
      game.Network().Serve(ImageSearch::RandomQueryUrl(), reply);
    }
  }

  // Returns the addresses that were asked for.
  std::vector<std::string> Search() {
    // Remembers how many requests there were, so that those made by the setup or an earlier search
    // are left out.
    const std::size_t earlier = game.Network().Requests().size();
    Random::Seed(kSeed);
    match.Gm().GetRandomImage();
    game.Run(1);
    std::vector<std::string> asked;
    const auto& requests = game.Network().Requests();
    for (std::size_t i = earlier; i < requests.size(); ++i) asked.push_back(requests[i].action);
    return asked;
  }

  static constexpr int kSeed = 5;
  GameDriver game;
  MatchDriver match{game};
};

TEST_F(PictureSearch, TriesOtherWordsUntilOneIsFoundAndDressesTheComputerInIt) {
  std::ostringstream png;
  png << std::ifstream(AssetFolder() / "art/Kit/AppIcon.png", std::ios::binary).rdbuf();
  game.Network().Serve(kPreview, png.str());
  // The first query finds nothing and the second has one hit, which makes three requests in all:
  // two searches and the picture.
  Arrange({R"({"totalHits":0,"hits":[]})",
           fmt::format(R"({{"totalHits":1,"hits":[{{"previewURL":"{}"}}]}})", kPreview)});

  const auto aSearch =
      testing::MatchesRegex(R"(http://pictures.test/api/\?key=secret&q=[a-z]*\+[a-z]*)"
                            "&image_type=all&safesearch=true&per_page=100&pretty=true");
  EXPECT_THAT(Search(), testing::ElementsAre(aSearch, aSearch, kPreview));
  const Sprite picture = match.Gm().fotoPerfil;
  ASSERT_TRUE(picture);
  EXPECT_EQ(FacebookFacade::rivalPicture, picture);
  EXPECT_EQ(SceneRoot().GetAllInChildren<EndGameAnimation>(true).at(0)->fotoRival->sprite, picture);
}

TEST_F(PictureSearch, ThatFailsIsNotRepeatedAndChangesNothing) {
  // Nothing is served here, so the search itself fails. The next reply is no JSON, and the last
  // search succeeds but leads to data that is no image, hence its second request. None is tried
  // again.
  EXPECT_EQ(Search().size(), 1);
  Arrange({"<html>Too many requests</html>"});
  EXPECT_EQ(Search().size(), 1);
  game.Network().Serve(kPreview, "no picture");
  Arrange({fmt::format(R"({{"totalHits":1,"hits":[{{"previewURL":"{}"}}]}})", kPreview)});
  EXPECT_EQ(Search().size(), 2);
  EXPECT_FALSE(match.Gm().fotoPerfil);
}

TEST(PictureChoice, StaysAmongTheHitsReceived) {
  const auto pick = [](const char* reply) {
    return ImageSearch::PickPreviewUrl(Json::Parse(reply));
  };
  // The choice is random, hence the repetition. The total speaks of 500 hits but two were
  // received, so the total can't serve as the range of the index.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(pick(R"({"totalHits":500,"hits":[{"previewURL":"a"},{"previewURL":"b"}]})"), "b");
  }
  EXPECT_EQ(pick(R"({"totalHits":1,"hits":[{"previewURL":"a"}]})"), "a");
  EXPECT_EQ(pick(R"({"totalHits":7,"hits":[]})"), "");
}

}  // namespace
}  // namespace kv
