// The computer opponent's profile picture.
#include "core/cards/collection_manager.h"
#include "core/pictures/card_image_helper.h"
#include "core/social/facebook_facade.h"
#include "match/game_manager.h"
#include "match/image_search.h"
#include "match_view/end/end_game_animation.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/data/json.h"
#include "platform/net/http.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"

namespace kv {
namespace {

// The square around the head in a player's portrait.
constexpr Rect kHead{{6, 44}, {138, 176}};

Sprite RandomPortrait() {
  const CardList players = CollectionManager::instance->GetAllPlayers();
  if (players.empty()) return nullptr;
  const Sprite portrait = CardImageHelper::GetPlayerSprite(Random::Pick(players)->id);
  return portrait ? CropPicture(portrait, kHead) : nullptr;
}

}  // namespace

void GameManager::GetRandomImage() {
  if (ImageSearch::address.empty()) {
    ShowRivalPicture(RandomPortrait());
  } else {
    StartRoutine(WaitForRequest());
  }
}

// Words that find nothing are replaced by others; a search that fails is not repeated.
Routine GameManager::WaitForRequest() {
  const DownloadRef search = Http::Get(ImageSearch::RandomQueryUrl());
  co_await WaitFor(search);
  const Json reply = Json::Parse(search->Text());
  const std::optional<int> totalHits = reply["totalHits"].TryInt();
  if (!search->Error().empty() || !totalHits) co_return;
  if (*totalHits <= 0) {
    GetRandomImage();
  } else if (std::string url = ImageSearch::PickPreviewUrl(reply); !url.empty()) {
    StartRoutine(DescargaImagen(std::move(url)));
  }
}

Routine GameManager::DescargaImagen(std::string url) {
  const DownloadRef download = Http::Get(url);
  co_await WaitFor(download);
  ShowRivalPicture(DecodePicture(download->Text()));
}

void GameManager::ShowRivalPicture(const Sprite& picture) {
  if (!picture) return;
  fotoPerfil = picture;
  FacebookFacade::rivalPicture = picture;
  try {
    // The end screen is inactive until it is needed.
    SceneRoot().GetAllInChildren<EndGameAnimation>(true).at(0)->fotoRival->sprite = picture;
  } catch (const std::exception&) {
    LogError("FOTOS SIN RESLTADOS");
  }
}

}  // namespace kv
