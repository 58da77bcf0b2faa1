// The backend's actions, by controller: the game posts to `controller/action`, and the server's
// tables list the same constants, so that both sides name an action once.
//
// The names are what games already send and must never change. Adding an action means a constant
// here, an entry in `kEndpoints`, and a line in its controller's table on the server.
#pragma once

#include <array>
#include <compare>
#include <string_view>

namespace kv::protocol {

// One action of one controller.
struct Endpoint {
  std::string_view controller;
  std::string_view action;

  auto operator<=>(const Endpoint&) const = default;
};

// Starting up and renewing a session.
namespace config {
inline constexpr std::string_view kController = "KVQConfig";
inline constexpr Endpoint kGetUrl{kController, "getURL"};
// The start-up reply: configuration, shop, texts, boxes, user and cards.
inline constexpr Endpoint kGetData{kController, "getData"};
inline constexpr Endpoint kRefreshTicket{kController, "refreshTicket"};
}  // namespace config

// The account.
namespace users {
inline constexpr std::string_view kController = "Users";
inline constexpr Endpoint kRegister{kController, "register"};
// Links a social login to the device's account.
inline constexpr Endpoint kLinkSocialLogin{kController, "vincularFB"};
// Moves the account of a social login to this device.
inline constexpr Endpoint kRecoverAccount{kController, "recuperarFB"};
inline constexpr Endpoint kSetName{kController, "setName"};
inline constexpr Endpoint kLogout{kController, "logout"};
inline constexpr Endpoint kSelectLanguage{kController, "selectLanguage"};
inline constexpr Endpoint kSetDeviceToken{kController, "setDeviceToken"};
}  // namespace users

// Rewarded videos, each paying for one thing.
namespace ads {
inline constexpr std::string_view kController = "ADS";
inline constexpr Endpoint kCoinsVideoWatched{kController, "CoinsVideoWatched"};
inline constexpr Endpoint kCashVideoWatched{kController, "CashVideoWatched"};
inline constexpr Endpoint kAfterMatchVideoWatched{kController, "AfterMatchVideoWatched"};
inline constexpr Endpoint kMatchRewardVideoWatched{kController, "MatchRewardVideoWatched"};
inline constexpr Endpoint kBoxTimerVideoWatched{kController, "BoxTimerVideoWatched"};
inline constexpr Endpoint kShopRefreshVideoWatched{kController, "ShopRefreshVideoWatched"};
inline constexpr Endpoint kCardBuyVideoWatched{kController, "CardBuyVideoWatched"};
}  // namespace ads

// The box slots.
namespace boxes {
inline constexpr std::string_view kController = "Boxes";
inline constexpr Endpoint kRefresh{kController, "refresh"};
inline constexpr Endpoint kStartUnlock{kController, "startUnlock"};
// Pays to end an unlock's countdown at once.
inline constexpr Endpoint kDeleteCountDown{kController, "deleteCountDown"};
inline constexpr Endpoint kOpenBox{kController, "openBox"};
inline constexpr Endpoint kVideoSeen{kController, "videoSeen"};
}  // namespace boxes

// The cards that a user holds and the line-ups.
namespace collection {
inline constexpr std::string_view kController = "Coleccion";
inline constexpr Endpoint kStoreLineups{kController, "storeLineups"};
inline constexpr Endpoint kUpgradeCard{kController, "upgradeCard"};
inline constexpr Endpoint kGetCardInfo{kController, "getCardInfo"};
}  // namespace collection

namespace matches {
inline constexpr std::string_view kController = "Matches";
// Finds the rival's line-up, before the versus screen.
inline constexpr Endpoint kInitializeMatch{kController, "initializeMatch"};
inline constexpr Endpoint kStartMatch{kController, "startMatch"};
inline constexpr Endpoint kStoreMatchResult{kController, "storeMatchResult"};
}  // namespace matches

// The season's leaderboard and its reward.
namespace ranking {
inline constexpr std::string_view kController = "Ranking";
inline constexpr Endpoint kGetRanking{kController, "getRanking"};
inline constexpr Endpoint kOpenRankingBox{kController, "openRankingBox"};
}  // namespace ranking

// What the shop sells for coins and cash.
namespace shop {
inline constexpr std::string_view kController = "Shop";
inline constexpr Endpoint kGetUserShop{kController, "getUserShop"};
inline constexpr Endpoint kBuyCard{kController, "buyCard"};
inline constexpr Endpoint kBuyAllCards{kController, "buyAllCards"};
inline constexpr Endpoint kBuyBox{kController, "buyBox"};
inline constexpr Endpoint kBuyCash{kController, "buyCash"};
inline constexpr Endpoint kBuyOffer{kController, "buyOffer"};
}  // namespace shop

// Purchases with real money: a reservation before the store's payment, a confirmation after it.
namespace purchases {
inline constexpr std::string_view kController = "InAPPPurchases";
inline constexpr Endpoint kReserveCoins{kController, "insertTemp"};
inline constexpr Endpoint kReserveOffer{kController, "insertTempOffer"};
inline constexpr Endpoint kConfirmCoins{kController, "insertPago"};
inline constexpr Endpoint kConfirmOffer{kController, "insertPagoOffer"};
}  // namespace purchases

// Clubs, their members and their chat.
namespace club {
inline constexpr std::string_view kController = "Club";
inline constexpr Endpoint kCreateClub{kController, "createClub"};
inline constexpr Endpoint kSearchClub{kController, "searchClub"};
inline constexpr Endpoint kJoinClub{kController, "joinClub"};
// The user's own club, or none.
inline constexpr Endpoint kGetClubData{kController, "getClubData"};
inline constexpr Endpoint kAcceptMember{kController, "acceptMember"};
inline constexpr Endpoint kRejectMember{kController, "rejectMember"};
inline constexpr Endpoint kKickMember{kController, "kickMember"};
inline constexpr Endpoint kLeaveClub{kController, "leaveClub"};
// Any club's facts, for its pop-up.
inline constexpr Endpoint kGetClubInfo{kController, "getClubInfo"};
inline constexpr Endpoint kGetEventInfo{kController, "getEventInfo"};
// The game has a call for its club box but shows a built-in sample instead; nothing answers it.
inline constexpr Endpoint kGetClanBoxInfo{kController, "getClanBoxInfo"};
inline constexpr Endpoint kGetMessages{kController, "getMessages"};
inline constexpr Endpoint kSendTextMessage{kController, "sendTextMessage"};
inline constexpr Endpoint kRequestCard{kController, "requestCard"};
inline constexpr Endpoint kDonateCard{kController, "donateCard"};
inline constexpr Endpoint kSendReplay{kController, "sendReplay"};
inline constexpr Endpoint kViewReplay{kController, "viewReplay"};
// A challenge to a friendly match, which stays in the chat until it is taken or withdrawn.
inline constexpr Endpoint kSendMatch{kController, "sendMatch"};
inline constexpr Endpoint kDeleteMatch{kController, "deleteMatch"};
}  // namespace club

// What games report for the developers.
namespace utils {
inline constexpr std::string_view kController = "Utils";
// A text that the game's dictionary lacks.
inline constexpr Endpoint kSetNewText{kController, "setNewText"};
inline constexpr Endpoint kReportError{kController, "reportError"};
}  // namespace utils

// Every action that the server answers: all of the above but the club box.
inline constexpr std::array kEndpoints{
    config::kGetUrl,
    config::kGetData,
    config::kRefreshTicket,
    users::kRegister,
    users::kLinkSocialLogin,
    users::kRecoverAccount,
    users::kSetName,
    users::kLogout,
    users::kSelectLanguage,
    users::kSetDeviceToken,
    ads::kCoinsVideoWatched,
    ads::kCashVideoWatched,
    ads::kAfterMatchVideoWatched,
    ads::kMatchRewardVideoWatched,
    ads::kBoxTimerVideoWatched,
    ads::kShopRefreshVideoWatched,
    ads::kCardBuyVideoWatched,
    boxes::kRefresh,
    boxes::kStartUnlock,
    boxes::kDeleteCountDown,
    boxes::kOpenBox,
    boxes::kVideoSeen,
    collection::kStoreLineups,
    collection::kUpgradeCard,
    collection::kGetCardInfo,
    matches::kInitializeMatch,
    matches::kStartMatch,
    matches::kStoreMatchResult,
    ranking::kGetRanking,
    ranking::kOpenRankingBox,
    shop::kGetUserShop,
    shop::kBuyCard,
    shop::kBuyAllCards,
    shop::kBuyBox,
    shop::kBuyCash,
    shop::kBuyOffer,
    purchases::kReserveCoins,
    purchases::kReserveOffer,
    purchases::kConfirmCoins,
    purchases::kConfirmOffer,
    club::kCreateClub,
    club::kSearchClub,
    club::kJoinClub,
    club::kGetClubData,
    club::kAcceptMember,
    club::kRejectMember,
    club::kKickMember,
    club::kLeaveClub,
    club::kGetClubInfo,
    club::kGetEventInfo,
    club::kGetMessages,
    club::kSendTextMessage,
    club::kRequestCard,
    club::kDonateCard,
    club::kSendReplay,
    club::kViewReplay,
    club::kSendMatch,
    club::kDeleteMatch,
    utils::kSetNewText,
    utils::kReportError,
};

}  // namespace kv::protocol
