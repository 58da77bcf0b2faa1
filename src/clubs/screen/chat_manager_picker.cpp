// The club screen's picker of a card to ask for, and the card-info pop-up over it.
#include "clubs/club_services.h"
#include "clubs/screen/chat_card.h"
#include "clubs/screen/chat_manager.h"
#include "collection/pop_ups/pop_up_player_shop.h"
#include "core/cards/collection_manager.h"
#include "core/sections/section_manager.h"

namespace kv {

void ChatManager::openAskCardsPopup() {
  createCards();
  bgPopup->SetActive(true);
  askCardPopup->SetActive(true);
}

void ChatManager::createCards() {
  chatCardParent->DestroyChildren();
  chatCardParent->Parent()->anchoredPosition = {0, 0};
  fillRoutine_.Stop();
  fillRoutine_ = StartRoutine(createCardsCoroutine());
}

// One tile a frame, so that opening never stalls.
Routine ChatManager::createCardsCoroutine() {
  const CardList cards = cm->GetWantableChatCards();
  for (const CardRef& card : cards) {
    if (card->owned) Instantiate(chatCardPrefab, chatCardParent).Get<ChatCard>()->Init(card);
    co_await EndOfFrame();
  }
}

void ChatManager::OnClickCard(Object& tile, int /*position*/) {
  deactivateLastPanel();
  lastPanelActivated = tile.GetInChildren<ChatCard>()->panelButtons;
  lastPanelActivated->SetActive(true);
}

void ChatManager::deactivateLastPanel() {
  if (const auto panel = std::exchange(lastPanelActivated, nullptr)) panel->SetActive(false);
}

void ChatManager::SendRequestCard(const CardRef& cd) {
  serv->RequestCard(cd->id, cd->Type());
  closePopUp();
}

void ChatManager::closePopUp() {
  if (playerInfoPopup->GetObject().IsActiveInScene()) {
    ClosePlayerInfoPopUp();
  } else if (askCardPopup->IsActive()) {
    chatCardParent->DestroyChildren();
    askCardPopup->SetActive(false);
  }
  bgPopup->SetActive(false);
}

void ChatManager::OnShowInfo(Object& /*element*/, const CardRef& cd) {
  closeButton->SetActive(false);
  closeButtonChat->SetActive(true);
  playerInfoBgBlack->SetActive(true);
  playerInfoPopup->GetObject().SetActive(true);
  playerInfoPopup->Init(cd);
}

// The other sections share the pop-up, so all that opening it has changed is put back.
void ChatManager::ClosePlayerInfoPopUp() {
  playerInfoBgBlack->SetActive(false);
  playerInfoPopup->GetObject().SetActive(false);
  closeButton->SetActive(true);
  closeButtonChat->SetActive(false);
  SectionManager::canSwipeSection = true;
}

}  // namespace kv
