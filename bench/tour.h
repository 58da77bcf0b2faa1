// A walk through the game's busiest screens, on the test driver, with every frame timed: the whole
// collection, a chat of fifty rows and a match of the whole catalogue's skills.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "support/game_driver.h"

namespace kv::bench {

// The test driver, with its backend's database in a file as the game's own is: one in memory
// would hold every stored match, and count as the game's memory.
class BenchGame : public GameDriver {
public:
  BenchGame();

private:
  server::BackendOptions OnFile();
};

// Times each frame's update, layout and draw list, and what `present` then does with the list.
class FrameTimes {
public:
  using Present = std::function<void(const DrawList&)>;

  FrameTimes(GameDriver& game, Present present);
  ~FrameTimes();
  FrameTimes(const FrameTimes&) = delete;
  FrameTimes& operator=(const FrameTimes&) = delete;

  // Only draws from now on, for a run whose memory is measured: the times would grow with it.
  void KeepNoTimes() { keepsTimes_ = false; }

  // Frames from now on count towards `phase` as well; an empty one ends that.
  void SetPhase(std::string phase) { phase_ = std::move(phase); }
  const std::string& Phase() const { return phase_; }

  const std::vector<double>& All() const { return all_; }
  const std::vector<double>& Of(const std::string& phase) const;
  // The processor time of each frame of a phase, over all threads: a driver that fills pixels
  // on several cores costs more than the frame lasts.
  const std::vector<double>& ProcessorOf(const std::string& phase) const;
  // The frames that loaded a scene.
  const std::vector<double>& SceneChanges() const { return sceneChanges_; }
  // The longest frames, with the scene that each ended in, longest first.
  std::vector<std::pair<double, std::string>> Longest(std::size_t count) const;

private:
  void RunFrame(Engine& engine);
  void OnLoaded() { loaded_ = true; }

  GameDriver& game_;
  Present present_;
  DrawList list_;
  std::string phase_;
  bool loaded_ = false;
  bool keepsTimes_ = true;
  std::vector<double> all_;
  std::map<std::string, std::vector<double>> phases_;
  std::map<std::string, std::vector<double>> processor_;
  std::vector<double> sceneChanges_;
  std::vector<std::pair<double, std::string>> slow_;
};

class Tour {
public:
  // Gives the user every card and a club whose chat is full, and arrives home.
  explicit Tour(GameDriver& game);

  // Each starts and ends at home, and names its frames after itself.
  void VisitCollection(FrameTimes& times);
  void VisitChat(FrameTimes& times);
  void PlayMatch(FrameTimes& times, std::uint64_t seed = 1);

  // From home to home. Neither promoted nor relegated, it meets the same kind of rival each time.
  void PlayPlainMatch(std::uint64_t seed);

  // How many rows the chat had at the end of the last visit.
  int ChatRowsSeen() const { return chatRows_; }

private:
  void JoinClub();
  static int ChatRows();

  GameDriver& game_;
  int user_;
  GameDriver::OtherUser mate_;
  int chatRows_ = 0;
};

}  // namespace kv::bench
