// The orders in which a grid can hold its card widgets. Mana breaks ties, the lowest first.
#pragma once

namespace kv {

class Object;

void OrderByMana(Object& grid);
// These put the highest first.
void OrderByLevel(Object& grid);
void OrderByRarity(Object& grid);
// Players before magic cards.
void OrderByType(Object& grid);
// For locked cards: those that the user reaches soonest come first.
void OrderLockedByArena(Object& grid);

}  // namespace kv
