// What effects are made of. Each piece plays from its beginning when its object is shown.
#pragma once

#include "platform/effects/particle_system.h"
#include "scenes/kit/kit.h"

namespace kv {

// The picture "MatchView/Effects/<name>".
Sprite EffectPicture(std::string_view name);

ParticleSystem& AddParticles(kit::Parent parent, std::string name, Vec2 position,
                             ParticleSettings settings);

// A glow that flares up and dies down.
void AddFlash(Object& effect, Color color, float size, float seconds);
// A ring that spreads over the grass at a token's feet.
void AddGroundRing(Object& effect, Color color, float width, float delay = 0);
// Streaks that fly out in all directions.
void AddSparks(Object& effect, Color color, int count, float speed);
// A cloud that bursts out of an `area` and thins away.
void AddPuffs(Object& effect, Vec2 position, Vec2 area, Between size, Color color);
// Small pictures that float up from a token's feet, for a second.
void AddRisers(Object& effect, Sprite picture, Color color, float width = 130);
// A large picture that springs up at `position`, stays and fades.
Object& AddEmblemPop(Object& effect, Sprite picture, Vec2 position, float size,
                     float seconds = 1.4f);

// Coloured paper that falls over the whole of a canvas.
ParticleSystem& AddConfetti(kit::Parent canvas);

}  // namespace kv
