// The match boxes in their slots, and the free, goal and video boxes. Their states follow from the
// clock, so nothing has to run between requests.
#pragma once

#include "server/backend/rules/wallet.h"

namespace kv::server {

inline constexpr int kMostFreeBoxes = 2;

enum class BoxStatus { Empty, Idle, Unlocking, Ready };

BoxStatus StatusOf(const BoxSlot& slot, Time now);
// The whole unlock time of an idle box, else what is left of it.
int SecondsToUnlock(const BoxSlot& slot, const World& world);

// Gives the slot's number, from 1, or 0 when every slot is taken.
int AwardMatchBox(Account& user, const World& world);

void StartUnlock(Account& user, const World& world, BoxSlot& slot);
void BuyUnlock(Account& user, const World& world, BoxSlot& slot);
void ShortenUnlock(const World& world, BoxSlot& slot, int seconds);
Reward OpenMatchBox(Account& user, const World& world, BoxSlot& slot);

struct FreeBoxes {
  int ready = 0;
  int secondsToNext = 0;  // 0 when no more fit.
};

FreeBoxes FreeBoxesOf(const Account& user, const World& world);
Reward OpenFreeBox(Account& user, const World& world);

// Counts nothing, and gives false, while the box is full or rests.
bool Fill(Meter& meter, const MeterBox& box, Time now, int amount);
Reward OpenMeterBox(Account& user, const World& world, Meter& meter, const MeterBox& box);

}  // namespace kv::server
