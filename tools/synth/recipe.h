// What a recipe asks for, and the reader of the language described in docs/sounds.md.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "synth/signal.h"

namespace kv::synth {

class Statement;

enum class Wave { Sine, Triangle, Saw, Square, Noise, Pluck };

// One oscillator of an instrument. Times are seconds, intervals semitones, and 0 is "off".
struct Layer {
  Wave wave;
  double gain;
  double ratio;                    // of the note's frequency
  double attack, decay, release;   // decay: the time to fall to 1/e
  double bend, bendTime;           // starts this far off the pitch and settles
  double vibrato, tremolo, rate;   // both wobble `rate` times a second
  double fm, fmDepth, fmDecay;     // fm: the modulator's frequency ratio
  double lowpass, bandpass, q;     // Hz, and the resonance
  double sweep;                    // moves the filter over the note's length
  double voices, detune, stagger;  // a choir: how many, how far apart in pitch and in time
};

struct Note {
  std::string instrument;
  double start = 0;
  double length = 0;
  double frequency = 0;
  double gain = 1;
  double pan = 0;
  double glide = 0;  // semitones travelled over the note's length
};

struct Recipe {
  std::map<std::string, std::vector<Layer>> instruments;
  std::vector<Note> notes;
  double length = 0;
  bool loops = false;
  double reverb = 0;
  double reverbTime = 1;
  double level = 0;
  std::string levelPlace;
};

// Gathers a recipe from files read in turn. Faults throw, naming the file and line.
class RecipeReader {
public:
  void Read(std::istream& text, const std::string& fileName);
  Recipe Finish() const;

private:
  void Apply(Statement& statement);
  void ApplySetting(Statement& statement);
  void AddLayer(Statement& statement);
  void Play(Statement& statement);
  void Scatter(Statement& statement);
  void Arrange(Statement& statement);
  Note TakeNoteOptions(Statement& statement) const;
  double TakeTime(Statement& statement, const std::string& option, double fallbackBeats) const;
  std::vector<Note>& OpenNotes();

  Recipe recipe_;
  std::map<std::string, std::vector<Note>> sections_;
  std::string openInstrument_;
  std::string openSection_;
  std::string fileName_;
  double beat_ = 1;
  Chance chance_;
};

}  // namespace kv::synth
