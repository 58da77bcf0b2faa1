/*
 * Plays signing in with a social account: linking it to the game's user, logging out, and
 * recovering the user on another profile. The name and the phrase typed into the sign-in dialog
 * decide which social account is meant, and FacebookFacade keeps its id, name and picture in
 * static members beside User. Requests to kLink are counted to tell a real linking from a mere
 * sign-in. The last tests cover the pictures of the player and of a rival, and the friend list,
 * which needs no running game.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "core/sections/menu_section.h"
#include "core/social/facebook_facade.h"
#include "core/user/user.h"
#include "platform/net/http.h"
#include "platform/outside/social_network.h"
#include "platform/render/bitmap.h"
#include "platform/render/image_file.h"
#include "platform/temporary_folder.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "stand_ins/social/portrait_host.h"
#include "support/event_recorder.h"
#include "support/game_driver.h"
#include "support/stand_in_steps.h"

namespace kv {
namespace {

constexpr char kPhrase[] = "left foot, top corner";
constexpr char kLink[] = "Users/vincularFB";

// Serves every profile picture as a blank square of `width` pixels.
class SquarePictures : public HttpTransport {
public:
  int width = 8;

  void Start(const HttpRequest& /*request*/, DownloadRef download) override {
    waiting_.push_back(std::move(download));
  }
  void Pump() override {
    if (waiting_.empty()) return;
    const TemporaryFolder folder;
    const std::filesystem::path file = folder / "square.png";
    // The picture takes a detour through a file because WritePng writes to a path, while a
    // download is finished with bytes.
    WritePng(Bitmap({width, width}, kOpaqueWhite), file);
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    // The list is emptied before the first download finishes. One that is started in response
    // lands in the new list and waits for the next Pump, instead of changing the vector during the
    // loop.
    for (const DownloadRef& download : std::exchange(waiting_, {})) download->Finish(bytes.str());
  }

private:
  std::vector<DownloadRef> waiting_;
};

class SocialLogin : public testing::Test {
protected:
  void AskToLink() { game.Tap("LinkButton"); }
  static bool HasDefaultPicture() {
    return FacebookFacade::userPicture == FacebookFacade::instance->defaultImage;
  }
  // It links an account, and logs a linked one out.
  void TapSettingsButton() {
    // The settings may still be open from an earlier step, and then their button is not tapped
    // again.
    if (!FindObject("Settings")) game.Tap("SettingsButton");
    game.Tap("Settings/Frame/Body/Social");
  }

  void ArriveLinked() {
    game.ArriveHome();
    TapSettingsButton();
    SignInAs(game, "Robin", kPhrase);
    ASSERT_TRUE(FacebookFacade::IsSocialId(User::idFB));
  }

  GameDriver game;
};

TEST_F(SocialLogin, LinksLogsOutAndRecoversOnASecondProfile) {
  ArriveLinked();
  const int robin = User::id;
  EXPECT_EQ(FacebookFacade::userPicture->size, Vec2(128));
  const std::string token = FacebookFacade::AccessToken();
  EXPECT_FALSE(game.HasLogged(token));
  EXPECT_FALSE(game.HasLogged(kPhrase));

  game.ArriveHome();
  EXPECT_EQ(FacebookFacade::userFBId, User::idFB) << "A restart signs in by itself";
  EXPECT_FALSE(HasDefaultPicture());
  // The count is still the one from ArriveLinked: a restart signs in but does not link again.
  EXPECT_EQ(game.Network().Count(kLink), 1);

  TapSettingsButton();
  game.WaitForScene("Register");
  // Joined, the two are empty only if both are.
  EXPECT_EQ(FacebookFacade::userFBId + FacebookFacade::userFBName, "");
  EXPECT_TRUE(HasDefaultPicture());

  game.SwitchProfile("second");
  game.CreateUser("");
  game.ArriveHome();
  EXPECT_NE(User::id, robin);
  game.Tap("SignIn/Social");
  // Capitals and a trailing space make no difference to the name, so this is the same account as
  // "Robin" with the same phrase.
  SignInAs(game, "ROBIN ", kPhrase);
  game.Tap("Recovery/Recover");
  game.AcceptOverlay("Your account has been recovered");
  game.ArriveHome();
  EXPECT_EQ(User::id, robin);
}

TEST_F(SocialLogin, AfterLoggingOutTheSameNameWithAnotherPhraseIsANewAccount) {
  ArriveLinked();
  const int first = User::id;
  const std::string firstSocialId = User::idFB;
  TapSettingsButton();
  game.WaitForScene("Register");

  game.Tap("SignIn/Social");
  // The id depends on the phrase as well as on the name. Knowing only the name leads to a new user
  // and not to the first one.
  SignInAs(game, "Robin", "a guess at the phrase");
  game.WaitForScene("Home");
  EXPECT_NE(User::id, first);
  EXPECT_NE(User::idFB, firstSocialId);
  EXPECT_EQ(User::name, "Robin");
}

TEST_F(SocialLogin, AShortPhraseIsNotTakenAndCancellingChangesNothing) {
  game.ArriveHome();
  AskToLink();
  // Seven characters but eight bytes in UTF-8. The field must show seven bullets, one for each
  // character and not for each byte.
  SignInAs(game, "Rob", "shörter");
  game.Run(1);
  game.Screenshot("social_login");
  EXPECT_FALSE(game.Shows("rter")) << "The phrase is a secret";
  EXPECT_TRUE(game.Shows("Rob"));
  const InputField& phrase = *game.Widget("SignIn/Frame/Body/Phrase").Get<InputField>();
  EXPECT_EQ(phrase.label->text, "\u2022\u2022\u2022\u2022\u2022\u2022\u2022");

  game.Tap("SignIn/Frame/Close");
  EXPECT_TRUE(game.HasLogged("User cancelled login"));
  EXPECT_FALSE(FacebookFacade::IsLoggedIn());
  EXPECT_EQ(game.Network().Count(kLink), 0);
}

TEST_F(SocialLogin, AnAccountMarkedWithZeroIsLinkedLikeAnyUnlinkedOne) {
  game.ArriveHome();
  User::idFB = "0";
  User::name.clear();
  HomeSection& home = *Find<HomeSection>();
  home.CheckIfRegisterNeeded();
  EXPECT_TRUE(home.registerPopUp->IsActive()) << "It is asked for a name";
  // Put away by hand, so that the account is linked from the button and not from the name panel.
  home.registerPopUp->SetActive(false);
  AskToLink();
  SignInAs(game, "Robin", kPhrase);
  EXPECT_EQ(game.Network().Count(kLink), 1);
  EXPECT_EQ(User::idFB, FacebookFacade::userFBId);
}

TEST_F(SocialLogin, ANamelessUserWhoLinksFromTheNamePanelIsNamedAfterTheAccount) {
  game.CreateUser("");
  game.ArriveHome();
  game.Tap("SignIn/Social");
  SignInAs(game, "Alex", kPhrase);
  game.RunUntil("the name panel closes", [] { return !FindObject("RegisterPanel"); });
  EXPECT_EQ(User::name, "Alex");

  // A further start shows that the name lasts beyond the session in which it was given.
  game.ArriveHome();
  EXPECT_EQ(User::name, "Alex");
}

TEST_F(SocialLogin, ALinkedAccountRefusesAnyOtherSocialAccountInThePlayersLanguage) {
  ArriveLinked();
  game.Tap("Language/Choose");
  game.Tap("Grid/de");
  game.RunUntil("the screen is rebuilt", [] { return !FindObject("Settings"); });
  // Logs out of the network alone, while the game's user stays linked. The settings button then
  // asks for a sign-in instead of logging the user out.
  SocialNetwork::Get().LogOut();
  TapSettingsButton();
  SignInAs(game, "Someone else", kPhrase);
  game.Run(1);
  game.Screenshot("social_account_mismatch");
  game.AcceptOverlay("passt nicht zu dem, das mit deinem Spiel");
  EXPECT_FALSE(FacebookFacade::IsLoggedIn());
  EXPECT_EQ(FacebookFacade::userPicture, nullptr);
  EXPECT_EQ(game.Network().Count(kLink), 1);
}

TEST_F(SocialLogin, AnOwnPictureOfAFewPixelsIsNone) {
  game.ArriveHome();
  // Squares of 8 pixels are taken for no picture and squares of 9 are accepted, so the two widths
  // test both sides of the limit.
  const auto pictures = std::make_shared<SquarePictures>();
  Http::Divert(PortraitHost::kAddress, pictures);
  const EventRecorder loaded(EventManager::UserPhotoLoaded);
  AskToLink();
  SignInAs(game, "Robin", kPhrase);
  game.Frames(3);
  EXPECT_EQ(loaded.Count(), 0);
  EXPECT_TRUE(HasDefaultPicture());

  // As at start-up: signing in again with the linked account only refreshes the profile.
  pictures->width = 9;
  FacebookFacade::instance->DoLogin(false);
  game.Frames(3);
  EXPECT_EQ(loaded.Count(), 1);
  EXPECT_EQ(FacebookFacade::userPicture->size, Vec2(9));
  EXPECT_EQ(game.Network().Count(kLink), 1);
}

TEST_F(SocialLogin, ARivalsPictureIsLoadedOrOnlyItsAddressGiven) {
  game.ArriveHome();
  const EventRecorder loaded(EventManager::RivalPhotoLoaded);
  std::string address;
  FacebookFacade::instance->LoadRivalImage("");
  for (const char* pathStep : {".", ".."}) {
    // A callback asks for the address alone. With these ids it must never be called, so the
    // address stays empty.
    FacebookFacade::instance->LoadRivalImage(pathStep,
                                             [&](const std::string& url) { address = url; });
  }
  game.Frames(3);
  EXPECT_EQ(address, "") << "an id that is a step of a path is no id";
  FacebookFacade::instance->LoadRivalImage("42", [&](const std::string& url) { address = url; });
  game.Frames(3);
  EXPECT_THAT(address, testing::StartsWith("https://"));
  // Giving the address to a callback loads no picture, so the event has not been raised yet.
  EXPECT_EQ(loaded.Count(), 0);

  // Unlike a bare "..", this id is usable once its special characters are escaped. Below, the
  // slash in "4/2" becomes %2F, which keeps the id a single step of the path.
  FacebookFacade::instance->LoadRivalImage("../me?");
  game.Frames(3);
  EXPECT_EQ(loaded.Count(), 1);
  EXPECT_EQ(FacebookFacade::rivalPicture->size, Vec2(128));
  EXPECT_EQ(FacebookFacade::GetPictureURL("4/2", 128, 64),
            "/4%2F2/picture?g&width=128&height=64&redirect=false");
}

TEST(SocialFriends, AreFoundAndChangedByTheirId) {
  FacebookFacade::facebookFriendDataList = {{.id = "4", .name = "Ana"}, {.id = "7", .name = "Bo"}};
  FacebookFacade::SetFriendDivision("7", 3);
  FacebookFacade::SetFriendStatus("7", 1);
  // Ana was not touched and shows the defaults, division 20 and status 0, while Bo has the 3 and
  // the 1 set above.
  EXPECT_EQ(FacebookFacade::GetFriendData("4")->ToString(), "#4# Ana # 20 # 0");
  EXPECT_EQ(FacebookFacade::GetFriendData("7")->ToString(), "#7# Bo # 3 # 1");
  EXPECT_FALSE(FacebookFacade::GetFriendData("5"));
}

}  // namespace
}  // namespace kv
