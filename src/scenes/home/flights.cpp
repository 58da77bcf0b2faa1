// Where earnings fly from and to, and their icons.
#include "home/divisions/division_manager.h"
#include "home/flights/generators.h"
#include "home/flights/resource_movement.h"
#include "home/header/header_menu.h"
#include "scenes/home/home_parts.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

constexpr int kIconsMadeAhead = 6;
constexpr float kSecondsBetweenIcons = 0.06f;
// Balls follow each other about four times more slowly than the other icons, 0.25 seconds against
// 0.06.
constexpr float kSecondsBetweenBalls = 0.25f;

// Pairs a name with a function that builds one icon. The function may run long after this call, so
// it holds its own copy of the picture's path and not the reference.
Template IconTemplate(const std::string& picture) {
  return {"FlyingIcon", [picture](Object& icon) {
            Sized(52, 52).ApplyTo(icon);
            AddIcon(icon, "Picture", Stretch(), picture);
            icon.Add<ResourceMovement>();
            Animate(icon, PopIn(icon));
          }};
}

// The icons land on `target`, and the piece around it pulses.
template <typename Generator>
Generator& AddGenerator(ObjectPoolManager& pool, PoolIndex index, const std::string& picture,
                        float originX, Parent target) {
  // A box without size, marking the point that the icons start from.
  Object& origin = AddBox(pool, "Origin", At(originX, -40, 0, 0));
  // The pool's list must already have an entry for this index, as at() throws instead of growing
  // it.
  pool.pools.at(static_cast<std::size_t>(index)) = {IconTemplate(picture), origin};
  auto& generator = pool.GetObject().Add<Generator>();
  generator.origin = origin;
  generator.target = target.object;
  generator.counter = target.object.Parent();
  generator.creatingSpeed = kSecondsBetweenIcons;
  return generator;
}

}  // namespace

// The header and the division panel must be finished first: their logic is looked up here and used
// without a check, as are the labels it holds.
void AddFlights(const HomeShell& shell) {
  auto& pool = AddCanvas(shell.canvas, "PoolManager", order::kFlight).Add<ObjectPoolManager>();
  pool.pooledAmount = kIconsMadeAhead;
  const auto header = shell.header.Get<HeaderMenu>();
  const auto divisionPanel = shell.home.object.Get<DivisionManager>();
  AddGenerator<CoinGenerator>(pool, PoolIndex::Coin, "Icons/Coin", -80, *header->coins);
  AddGenerator<CashGenerator>(pool, PoolIndex::Cash, "Icons/Cash", 80, *header->cash);
  AddGenerator<ExperienceGenerator>(pool, PoolIndex::Experience, "Icons/Level", 0, *header->userExp)
      .experienceBarImage = header->barraExp;
  AddGenerator<StarGenerator>(pool, PoolIndex::Star, "Icons/Star", -80, *divisionPanel->userStars);
  // GoalBox/Progress must already be in the home panel. The slower pace has to be set after
  // AddGenerator returns, since that sets the common one.
  AddGenerator<BallGenerator>(pool, PoolIndex::Ball, "Icons/Ball", 0,
                              *shell.home.panel.FindChild("GoalBox/Progress"))
      .creatingSpeed = kSecondsBetweenBalls;
}

}  // namespace kv
