/*
 * Checks that remote pictures are fetched once, shared between callers and kept, and that a failed
 * address does not hold up the others. Pictures come from a test network that serves a real image
 * file, and PictureNetwork stands in for the social network that turns an id into a picture
 * address.
 */
#include "core/pictures/remote_image_repository.h"

#include <gtest/gtest.h>

#include "platform/base/install_folder.h"
#include "platform/data/files.h"
#include "platform/outside/social_network.h"
#include "support/game_driver.h"

namespace kv {
namespace {

constexpr char kBall[] = "https://pictures.test/ball.png";

class PictureNetwork : public SocialNetwork {
public:
  bool IsInitialised() const override { return true; }
  // The answer arrives within the call itself, and the query is kept for comparison.
  void Query(std::string_view query, const GraphCompletion& done) override {
    asked = query;
    done({fmt::format(R"({{"data": {{"url": "{}"}}}})", kBall), ""});
  }
  std::string asked;
};

class RemotePictures : public testing::Test {
protected:
  RemotePictures() {
    game.ArriveHome();
    game.Network().Serve(kBall, ReadFile(AssetFolder() / "art/Icons/Ball.png").value());
  }

  std::vector<Sprite> received;
  const RemoteImageRepository::Callback keep = [this](Sprite got) { received.push_back(got); };
  GameDriver game;
};

TEST_F(RemotePictures, AreFetchedOnceAndFailuresBlockNothing) {
  game.Network().Serve("https://pictures.test/text", "no picture");
  game.Network().Serve("file:///ball.png", ReadFile(AssetFolder() / "art/Icons/Ball.png").value());
  // The failing addresses come first, to show that they block nothing. The file address is served
  // with a good picture and must be refused for its scheme alone.
  for (const char* url : {"https://pictures.test/text", "https://pictures.test/missing",
                          "file:///ball.png", "", kBall, kBall}) {
    RemoteImageRepository::GetRemoteImage(url, keep);
  }
  game.Run(2);
  RemoteImageRepository::GetRemoteImage(kBall, keep);
  // Two callbacks waited for the same download and the third was answered afterwards, which makes
  // three sprites from one request.
  EXPECT_EQ(received, std::vector(3, RemoteImageRepository::sprites.at(kBall)));
  EXPECT_EQ(game.Network().Count(kBall), 1);
}

TEST_F(RemotePictures, AProfilePictureIsAskedForByAnEscapedId) {
  const auto network = std::make_shared<PictureNetwork>();
  SocialNetwork::Use(network);
  RemoteImageRepository::GetRemoteImageFromFacebookID("../me?x", keep);
  // The slash and the question mark are escaped, so the id cannot change the path or add
  // parameters.
  EXPECT_EQ(network->asked, "/..%2Fme%3Fx/picture?g&width=128&height=128&redirect=false");
  game.Run(1);
  RemoteImageRepository::GetRemoteImageFromFacebookID("../me?x", keep);
  EXPECT_EQ(received.size(), 2);
}

}  // namespace
}  // namespace kv
