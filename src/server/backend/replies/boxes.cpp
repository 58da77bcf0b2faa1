/*
 * Turns box slots, box meters, box previews and rewards into JSON. The slots and meters have two
 * paths that must keep the same members: BoxesJson builds a Json value, while WriteBoxes appends
 * text to a JsonText. Both take the free boxes, status and remaining seconds afresh from the
 * rules, and both get a slot's unchanging part from SlotContents, which the text path stores in
 * the caller's map for reuse. A member added to one path has to be added to the other.
 */
#include "server/backend/replies/boxes.h"

#include <fmt/core.h>

#include "server/backend/rules/boxes.h"

namespace kv::server {
namespace {

Json NameAndGuarantees(const BoxKind& box, const Texts& texts) {
  return {{"name", texts.Get("box_names", box.id)},
          {"min_rare", box.guaranteed.at(CardRarity::Rare)},
          {"min_epic", box.guaranteed.at(CardRarity::Epic)},
          {"min_legend", box.guaranteed.at(CardRarity::Legendary)}};
}

// What a slot shows of its box, the same for every slot of that kind and division.
Json SlotContents(const BoxSlot& slot, const World& world, const Texts& texts) {
  // Kind 0 is an empty slot. It gets the same members as a filled one, with blank texts and zeros,
  // and no box is looked up for it.
  if (slot.kind == 0) {
    return {{"name", ""},    {"cash", ""},    {"cards", 0},
            {"min_rare", 0}, {"min_epic", 0}, {"min_legend", 0}};
  }
  const BoxKind box = world.content.BoxIn(slot.division, slot.kind);
  // The cash goes out as a text, so limits of 10 and 20 read "10 - 20". BoxPreviewJson sends the
  // two as separate numbers instead.
  Json json{{"cash", fmt::format("{} - {}", box.cashMin, box.cashMax)}, {"cards", box.cards}};
  json.update(NameAndGuarantees(box, texts));
  return json;
}

Json SlotJson(const BoxSlot& slot, int number, const World& world, const Texts& texts) {
  Json json{{"id", number},
            {"status", StatusOf(slot, world.now)},
            {"type", slot.kind},
            {"arena", slot.division},
            {"seconds", SecondsToUnlock(slot, world)}};
  json.update(SlotContents(slot, world, texts));
  return json;
}

Json MeterJson(const Meter& meter, const MeterBox& box, const World& world) {
  return {{"counter", meter.count},
          {"counter_max", box.needed},
          {"timeLeft", world.SecondsUntil(meter.restsUntil)}};
}

}  // namespace

Json BoxesJson(const Account& user, const World& world) {
  const Texts& texts = world.content.TextsIn(user.language);
  const FreeBoxes free = FreeBoxesOf(user, world);
  int number = 0;
  // The slot ids are counted here from 1, so they are right only as long as the slots are visited
  // once each and in order.
  const auto slotJson = [&](const BoxSlot& slot) { return SlotJson(slot, ++number, world, texts); };
  return {{"free_box_info", {{"amount", free.ready}, {"timeLeft", free.secondsToNext}}},
          {"goal_box_info", MeterJson(user.goalMeter, world.content.boxes.goalBox, world)},
          {"video_box_info", MeterJson(user.videoMeter, world.content.boxes.videoBox, world)},
          {"match_box", ArrayOf(user.boxSlots, slotJson)}};
}

// The keys of `kept` hold division and kind but no language, so a map filled for one language must
// not be passed for a user of another.
void WriteBoxes(const Account& user, const World& world, SlotTexts& kept, JsonText& out) {
  const Texts& texts = world.content.TextsIn(user.language);
  const FreeBoxes free = FreeBoxesOf(user, world);
  out.Raw(R"({"free_box_info":{"amount":)").Value(free.ready);
  out.Raw(R"(,"timeLeft":)").Value(free.secondsToNext).Raw('}');
  out.Raw(R"(,"goal_box_info":)")
      .Value(MeterJson(user.goalMeter, world.content.boxes.goalBox, world));
  out.Raw(R"(,"video_box_info":)")
      .Value(MeterJson(user.videoMeter, world.content.boxes.videoBox, world));
  out.Raw(R"(,"match_box":)");
  int number = 0;
  for (const BoxSlot& slot : user.boxSlots) {
    // The number is still 0 at the first slot, which opens the array. Later slots start with a
    // comma. It must be read before the increment below.
    out.Raw(number == 0 ? R"([{"id":)" : R"(,{"id":)");
    out.Int(++number);
    out.Raw(R"(,"status":)").Value(StatusOf(slot, world.now));
    out.Raw(R"(,"type":)").Value(slot.kind).Raw(R"(,"arena":)").Value(slot.division);
    out.Raw(R"(,"seconds":)").Value(SecondsToUnlock(slot, world));
    // Only the first slot of a division and kind builds its text. Status and seconds depend on the
    // slot and the time, so they are written above and stay out of the map.
    auto contents = kept.find({slot.division, slot.kind});
    if (contents == kept.end()) {
      const std::string text = MembersText(SlotContents(slot, world, texts));
      contents = kept.emplace(std::pair(slot.division, slot.kind), text).first;
    }
    // Nothing is written between the seconds and this text, so it has to bring its own leading
    // comma and leave the closing brace to this line.
    out.Raw(contents->second).Raw('}');
  }
  // With no slots the opening bracket was never written, so both brackets go out here. The brace
  // closes the object begun with free_box_info.
  out.Raw(number == 0 ? "[]}" : "]}");
}

Json BoxPreviewJson(const Content& content, const Texts& texts, int kind, int division) {
  // BoxIn takes the division first, the reverse of this function's own parameters. Both are ints,
  // so the compiler would not notice a swap.
  const BoxKind box = content.BoxIn(division, kind);
  Json json{{"id", kind},
            {"level", division},
            {"num_cards", box.cards},
            {"cash_min", box.cashMin},
            {"cash_max", box.cashMax}};
  json.update(NameAndGuarantees(box, texts));
  return json;
}

// Each card appears once with its number of copies: three copies of card 7 make one entry with
// quantity 3. An id that the content doesn't have is left out.
Json RewardJson(const Reward& reward, const Content& content) {
  CardList cards =
      content.cards.Where([&](const Card& card) { return reward.copiesByCard.contains(card.id); });
  // Sorts by the value of the rarity, lowest first, and the stable sort keeps the content's order
  // among cards of equal rarity.
  std::ranges::stable_sort(cards, {}, &Card::rarity);
  const auto stackJson = [&](const Card* card) -> Json {
    return {{"type", card->kind}, {"id", card->id}, {"quantity", reward.copiesByCard.at(card->id)}};
  };
  return {{"coins", reward.coins}, {"cash", reward.cash}, {"cards", ArrayOf(cards, stackJson)}};
}

}  // namespace kv::server
