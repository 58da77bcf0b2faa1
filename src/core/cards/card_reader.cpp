/*
 * Builds a card record in stages. ReadLevel fills what both kinds share, and the player or magic
 * reader adds its own part. CompleteCard then adds the holding state and ties the skill to its
 * card, and CompleteOwnCard adds the upgrade data and the next level. The public readers differ in
 * the stages they run, in the key that gives the number, and in where the next level takes its
 * missing fields from.
 */
#include "core/cards/card_reader.h"

#include "core/areas/area_links.h"
#include "core/cards/card_data.h"
#include "platform/data/json.h"

namespace kv {
namespace {

constexpr int kLinedUpStatus = 1;

// What a card object and its "next_level" object both hold.
CardRef ReadLevel(const Json& object, int id) {
  auto card = std::make_shared<CardData>();
  card->id = id;
  card->mana = object["mana"].RequiredInt();
  card->rarity = static_cast<CardRarity>(object["rarity"].RequiredInt());
  card->lvl = object["level"].RequiredInt();
  card->name = object["name"].Text();
  card->description = object["desc"].Text();
  // An empty skill list leaves the pointer empty, which CompleteCard checks before it uses the
  // skill.
  if (object["skills"].Size() > 0)
    card->skill = AreaLinks::Call(AreaLinks::readSkill, object["skills"]);
  return card;
}

CardRef ReadPlayerLevel(const Json& object, int id) {
  CardRef card = ReadLevel(object, id);
  card->isPlayer = true;
  card->attack = object["attack"].RequiredInt();
  card->defense = object["defense"].RequiredInt();
  card->team = object["team"].Text();
  return card;
}

CardRef ReadMagicLevel(const Json& object, int id) {
  CardRef card = ReadLevel(object, id);
  card->team = card->description;
  card->typeMagic = MagicType::AreaHealMagic;
  return card;
}

// What a next-level record takes from the card's own object as well.
void ReadHolding(CardData& card, const Json& object) {
  // The reply gives a number here, and anything above 0 means owned.
  card.owned = object["owned"].RequiredInt() > 0;
  card.linedUp = object["status"].RequiredInt() == kLinedUpStatus;
  card.repeatedCount = object["contador"].RequiredInt();
  // isPlayer must be set by now. ReadPlayerLevel does that before this function sees the card.
  if (card.isPlayer) card.skillDesc = object["skills_desc"].Text();
}

void ReadUpgrade(CardData& card, const Json& object) {
  // The numbers are stored as sent, so a -1 in the cost, the copies or the experience makes
  // IsAtHighestLevel true.
  card.improveCost = object["upgradeCost"].RequiredInt();
  card.repeatedNeededNextLevel = object["upgradeCardsReq"].RequiredInt();
  card.improveExp = object["upgradeExp"].RequiredInt();
  card.unlockDivision = object["unlock_level"].RequiredInt();
}

CardRef CompleteCard(CardRef card, const Json& object) {
  ReadHolding(*card, object);
  // The skill is told its holder only once the card's own fields are filled.
  if (card->skill) AreaLinks::Call(AreaLinks::setSkillHolder, *card->skill, card);
  return card;
}

using NextLevelReader = CardRef (*)(const Json& next, const Json& object);

CardRef CompleteOwnCard(CardRef card, const Json& object, NextLevelReader readNextLevel) {
  ReadUpgrade(*card, object);
  // Without a next level, nextData stays empty.
  if (const Json next = object["next_level"]; next.Size() > 0) {
    card->nextData = readNextLevel(next, object);
    // Ownership, lineup status and copies come from the outer object, so the next-level record
    // shows the same holding as the card itself.
    ReadHolding(*card->nextData, object);
  }
  return card;
}

// The number comes from the card's own object. The upgrade fields are not read here and stay 0 in
// the next-level record.
CardRef ReadNextOfOwnPlayer(const Json& next, const Json& object) {
  return ReadPlayerLevel(next, object["id"].RequiredInt());
}

// Here the next level brings its own number, while name, team and description are overwritten with
// those of the card's own object.
CardRef ReadNextOfSinglePlayer(const Json& next, const Json& object) {
  CardRef card = ReadPlayerLevel(next, next["id"].RequiredInt());
  card->name = object["name"].Text();
  card->team = object["team"].Text();
  card->description = object["desc"].Text();
  ReadUpgrade(*card, object);
  return card;
}

CardRef ReadNextOfMagic(const Json& next, const Json& object) {
  CardRef card = ReadMagicLevel(next, next["id_card"].RequiredInt());
  ReadUpgrade(*card, object);
  return card;
}

}  // namespace

CardRef ReadOwnPlayerCard(const Json& object) {
  return CompleteOwnCard(ReadLineupPlayerCard(object), object, ReadNextOfOwnPlayer);
}

// The number is under "id_card" here, but under "id" for a magic card in a lineup.
CardRef ReadOwnMagicCard(const Json& object) {
  CardRef card = CompleteCard(ReadMagicLevel(object, object["id_card"].RequiredInt()), object);
  return CompleteOwnCard(std::move(card), object, ReadNextOfMagic);
}

CardRef ReadLineupPlayerCard(const Json& object) {
  return CompleteCard(ReadPlayerLevel(object, object["id"].RequiredInt()), object);
}

CardRef ReadLineupMagicCard(const Json& object) {
  return CompleteCard(ReadMagicLevel(object, object["id"].RequiredInt()), object);
}

CardRef ReadSingleCard(const Json& object) {
  // The kind must be settled before the full read, because the two paths require different keys.
  if (object["defense"].Int() <= 0) return ReadOwnMagicCard(object);
  return CompleteOwnCard(ReadLineupPlayerCard(object), object, ReadNextOfSinglePlayer);
}

}  // namespace kv
