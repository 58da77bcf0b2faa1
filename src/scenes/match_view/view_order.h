// Where the views stand in the match's sorting order, around the board, the hand and the mulligan.
#pragma once

namespace kv::view_order {

inline constexpr int kStadium = -20;
inline constexpr int kLights = 15;
inline constexpr int kEffects = 16;
inline constexpr int kSkillSigns = 17;
inline constexpr int kArc = 18;
inline constexpr int kGrade = 19;
inline constexpr int kHud = 20;
inline constexpr int kChat = 35;
inline constexpr int kAnnouncements = 50;
inline constexpr int kInterludes = 70;
inline constexpr int kOptions = 75;
inline constexpr int kEndScreen = 80;

}  // namespace kv::view_order
