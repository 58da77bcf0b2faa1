// The five kinds of things that fly into the home screen's counters.
#pragma once

#include "core/user/user.h"
#include "home/flights/resource_generator.h"
#include "home/flights/resources_animation_controller.h"

namespace kv {

// Registers a generator as the one of its kind, and tells the controller that it is ready.
template <typename Self, bool ResourcesAnimationController::*Ready>
class GeneratorOf : public ResourceGenerator {
public:
  // Separate for each kind, as every `Self` makes its own class from the template. It becomes
  // empty when the generator is destroyed, so giveResource checks it as well as the flag.
  static inline Handle<Self> instance;

  void OnCreate() override { instance = static_cast<Self*>(this); }
  // Dereferences the controller's instance, so the controller must exist before a generator is
  // enabled.
  void OnEnable() override { (*ResourcesAnimationController::instance).*Ready = true; }

protected:
  using ResourceGenerator::ResourceGenerator;
};

class CoinGenerator
    : public GeneratorOf<CoinGenerator, &ResourcesAnimationController::IsCoinEnabled> {
public:
  CoinGenerator() : GeneratorOf(PoolIndex::Coin) {}

private:
  // Gets the negated total when a flight starts, then a positive share at each landing.
  void Credit(int amount) override { User::AddCoins(amount); }
};

class CashGenerator
    : public GeneratorOf<CashGenerator, &ResourcesAnimationController::IsCashEnabled> {
public:
  CashGenerator() : GeneratorOf(PoolIndex::Cash) {}

private:
  void Credit(int amount) override { User::AddCash(amount); }
};

class ExperienceGenerator
    : public GeneratorOf<ExperienceGenerator, &ResourcesAnimationController::IsExpEnabled> {
public:
  Handle<Object> experienceBarImage;

  ExperienceGenerator() : GeneratorOf(PoolIndex::Experience) {}

  // Sets the width from the user's points: 50 of 200 give 100 of the full 400. At the level's
  // limit or beyond, the width is 0.
  void updateExpBar();

private:
  void Credit(int amount) override { User::AddExperience(amount); }
  // Redraws the bar at each landing, after the points have been credited.
  void scaleUp() override;
};

class StarGenerator
    : public GeneratorOf<StarGenerator, &ResourcesAnimationController::IsStarEnabled> {
public:
  StarGenerator() : GeneratorOf(PoolIndex::Star, kStarPulse) {}

private:
  // Static, so that the constructor can pass it to the base before the object's own members exist.
  static constexpr float kStarPulse = 1.25f;

  void Credit(int amount) override { User::AddStar(amount); }
};

// One ball flies for each goal.
class BallGenerator
    : public GeneratorOf<BallGenerator, &ResourcesAnimationController::IsBallEnabled> {
public:
  BallGenerator() : GeneratorOf(PoolIndex::Ball) {}

private:
  void Credit(int amount) override { User::AddBall(amount); }
  // An amount of 3 gives three icons of 1, without the usual limit of 25.
  Split SplitAmount(int amount) const override { return {amount, 1, 0}; }
  // Has Land credit each ball even if the user was refreshed during the flight.
  bool IsInHeader() const override { return false; }
};

}  // namespace kv
