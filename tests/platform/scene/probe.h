// A component that writes down its hooks, and does in them what a test asks.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace kv {

using Trace = std::vector<std::string>;

class Probe : public Component {
public:
  explicit Probe(Trace& trace) : trace_(trace) {}

  std::map<std::string, Action> during;

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }
  void OnEvent() { Note("event"); }

  using Component::Listen;

private:
  // The entry is written before the action runs, so hooks that the action sets off appear after it
  // in the trace. Asking contains first keeps operator[] from adding an empty Action, whose call
  // would throw.
  void Note(const std::string& hook) {
    trace_.push_back(GetObject().name + " " + hook);
    if (during.contains(hook)) during[hook]();
  }

  // A reference, so probes given the same trace share one order of events; the trace must outlive
  // them.
  Trace& trace_;
};

}  // namespace kv
