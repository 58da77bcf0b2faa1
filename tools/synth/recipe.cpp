/*
 * Turns recipe statements into notes timed in seconds. Read applies the statements in order, so a
 * tempo, instrument or section has to come before what uses it, and state carries over from file
 * to file until Finish checks and returns the recipe. Play and Scatter make notes from a pattern,
 * and Arrange copies a section's notes. All three write through OpenNotes, which picks the open
 * section or the recipe itself.
 */
#include "synth/recipe.h"

#include <sstream>
#include <stdexcept>

#include "synth/statement.h"

namespace kv::synth {
namespace {

constexpr double kConcertA = 440;
constexpr double kMaxHz = 14000;
constexpr double kMaxBeats = 600;
constexpr double kMaxSeconds = 30;
constexpr double kMaxInterval = 72;
constexpr double kMaxGain = 100;

const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},   {"triangle", Wave::Triangle},
                                            {"saw", Wave::Saw},     {"square", Wave::Square},
                                            {"noise", Wave::Noise}, {"pluck", Wave::Pluck}};

// "C4", "F#3", "Bb5", or a number of hertz.
double ParsePitch(const Statement& statement, const std::string& word) {
  // A letter's position in the string is its semitone above C: C 0, D 2, E 4, F 5, G 7, A 9, B 11.
  // An empty word yields a null character, which isn't found, and goes to Number.
  const auto letter = std::string_view("C D EF G A B").find(word.c_str()[0]);
  if (letter == std::string_view::npos) return statement.Number(word, 20, kMaxHz);
  const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
  const double octave = statement.Number(word.substr(accidental == 0 ? 1 : 2), 0, 8);
  const double aboveC4 = static_cast<double>(letter) + accidental + 12 * (octave - 4);
  // A4 lies 9 above C4, so it comes out as concert A itself. Bb5 gives 11 - 1 + 12 = 22, which is
  // 13 semitones above concert A.
  return kConcertA * SemitonesToRatio(aboveC4 - 9);
}

std::vector<double> ParseChord(const Statement& statement, const std::string& word) {
  std::vector<double> chord;
  std::istringstream pitches(word);
  for (std::string pitch; std::getline(pitches, pitch, '+');) {
    chord.push_back(ParsePitch(statement, pitch));
  }
  return chord;
}

// The steps that the note at `index` lasts: its own and those of the ties that follow.
double TiedSteps(const std::vector<std::string>& pattern, std::size_t index) {
  // In "x - - ." the note at 0 lasts 3 steps.
  std::size_t end = index + 1;
  while (end < pattern.size() && pattern[end] == "-") ++end;
  return static_cast<double>(end - index);
}

}  // namespace

void RecipeReader::Read(std::istream& text, const std::string& fileName) {
  fileName_ = fileName;
  std::vector<Statement> statements = ReadStatements(text, fileName);
  for (Statement& statement : statements) {
    Apply(statement);
    // Apply takes the options that a statement knows, so this check has to follow it.
    statement.RefuseUntakenOptions();
  }
  // A block can't run on into the next file. One that is open here began in this file, so
  // `statements` isn't empty.
  if (!openInstrument_.empty() || !openSection_.empty()) statements.back().Fail("missing 'end'");
}

Recipe RecipeReader::Finish() const {
  // An empty levelPlace means that no level was given; the level itself can't tell, since 0 is a
  // valid one.
  if (recipe_.length == 0 || recipe_.levelPlace.empty() || recipe_.notes.empty()) {
    throw std::runtime_error(fileName_ + ":1: a recipe needs a length or loop, a level and notes");
  }
  return recipe_;
}

void RecipeReader::Apply(Statement& statement) {
  const std::string& keyword = statement.Keyword();
  // An instrument may open inside a section, and the first `end` then closes the instrument. Until
  // then every other keyword is read as a layer's wave.
  if (keyword == "end") {
    (openInstrument_.empty() ? openSection_ : openInstrument_).clear();
  } else if (!openInstrument_.empty()) {
    AddLayer(statement);
  } else if (keyword == "instrument") {
    openInstrument_ = statement.Argument();
    // AddLayer enters the name with the first layer, so an instrument without layers stays unknown
    // to Play.
    if (recipe_.instruments.contains(openInstrument_)) statement.Fail("the name is taken");
  } else if (keyword == "section") {
    openSection_ = statement.Argument();
    if (!sections_.try_emplace(openSection_).second) statement.Fail("the name is taken");
  } else if (keyword == "play") {
    Play(statement);
  } else if (keyword == "scatter") {
    Scatter(statement);
  } else if (keyword == "arrange") {
    Arrange(statement);
  } else {
    ApplySetting(statement);
  }
}

void RecipeReader::ApplySetting(Statement& statement) {
  const std::string& keyword = statement.Keyword();
  if (keyword == "tempo") {
    // Seconds per beat: 120 gives 0.5. Times already read keep their seconds, so a new tempo
    // affects only later statements.
    beat_ = 60 / statement.Number(statement.Argument(), 30, 300);
  } else if (keyword == "length" || keyword == "loop") {
    recipe_.length = beat_ * statement.Number(statement.Argument(), 0.05, kMaxBeats);
    recipe_.loops = keyword == "loop";
  } else if (keyword == "level") {
    recipe_.level = statement.Number(statement.Argument(), -60, 0);
    recipe_.levelPlace = statement.Place();
  } else if (keyword == "reverb") {
    recipe_.reverb = statement.Number(statement.Argument(), 0, 1);
    recipe_.reverbTime = statement.Take("time", 1, 0.1, 5);
  } else {
    statement.Fail("unknown statement '" + keyword + "'");
  }
}

void RecipeReader::AddLayer(Statement& statement) {
  const auto wave = kWaves.find(statement.Keyword());
  if (wave == kWaves.end()) statement.Fail("unknown wave '" + statement.Keyword() + "'");
  // Times here are plain seconds, which the tempo doesn't stretch, unlike those read with
  // TakeTime.
  recipe_.instruments[openInstrument_].push_back({
      .wave = wave->second,
      .gain = statement.Take("gain", 1, 0, kMaxGain),
      .ratio = statement.Take("ratio", 1, 0.1, 32),
      .attack = statement.Take("attack", 0.002, 0.0005, kMaxSeconds),
      .decay = statement.Take("decay", 0, 0, kMaxSeconds),
      .release = statement.Take("release", 0.05, 0.001, kMaxSeconds),
      .bend = statement.Take("bend", 0, -kMaxInterval, kMaxInterval),
      .bendTime = statement.Take("bendTime", 0.03, 0.001, kMaxSeconds),
      .vibrato = statement.Take("vibrato", 0, 0, kMaxInterval),
      .tremolo = statement.Take("tremolo", 0, 0, 1),
      .rate = statement.Take("rate", 5, 0, 200),
      .fm = statement.Take("fm", 0, 0, 32),
      .fmDepth = statement.Take("fmDepth", 0, 0, 20),
      .fmDecay = statement.Take("fmDecay", 0, 0, kMaxSeconds),
      .lowpass = statement.Take("lowpass", 0, 0, kMaxHz),
      .bandpass = statement.Take("bandpass", 0, 0, kMaxHz),
      .q = statement.Take("q", 0.7, 0.1, 50),
      .sweep = statement.Take("sweep", 0, -kMaxInterval, kMaxInterval),
      .voices = statement.Take("voices", 1, 1, 64),
      .detune = statement.Take("detune", 0, 0, kMaxInterval),
      .stagger = statement.Take("stagger", 0, 0, kMaxSeconds),
  });
}

void RecipeReader::Play(Statement& statement) {
  const Note model = TakeNoteOptions(statement);
  const double step = TakeTime(statement, "step", 1);
  const double strum = TakeTime(statement, "strum", 0);
  const double hold = statement.Take("hold", 1, 0.01, 100);
  const double vary = statement.Take("vary", 0, 0, 1);
  const auto& pattern = statement.Pattern();
  // An `x` repeats the last chord, or plays concert A if no pitch came before it.
  std::vector<double> chord = {kConcertA};
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Both fill a step without starting a note; TiedSteps counts the ties towards the note before.
    if (pattern[i] == "." || pattern[i] == "-") continue;
    if (pattern[i] != "x") chord = ParseChord(statement, pattern[i]);
    Note note = model;
    note.start += step * static_cast<double>(i);
    note.length = step * hold * TiedSteps(pattern, i);
    // Drawn once per chord, so its notes share one gain. With vary 0.2, a draw of 0.5 leaves 0.9
    // of it.
    note.gain *= 1 - vary * chance_.Unit();
    for (const double frequency : chord) {
      note.frequency = frequency;
      OpenNotes().push_back(note);
      // `note` is a fresh copy for each step, so the strum spreads the chord without delaying
      // later steps.
      note.start += strum;
    }
  }
}

void RecipeReader::Scatter(Statement& statement) {
  const Note model = TakeNoteOptions(statement);
  const double span = TakeTime(statement, "span", 1);
  // Here `step` sets each note's length, not the gap between notes.
  const double length = TakeTime(statement, "step", 0.1);
  const double fade = statement.Take("fade", 0, 0, 1);
  const auto count = static_cast<std::size_t>(statement.Take("count", 10, 1, 5000));
  const auto& pitches = statement.Pattern();
  for (std::size_t i = 0; i < count; ++i) {
    // One draw sets both the time and the fade: with fade 1, a note at 0.75 of the span keeps a
    // quarter of its gain, before the random factor.
    const double when = chance_.Unit();
    Note note = model;
    note.start += span * when;
    note.length = length;
    note.frequency = ParsePitch(statement, pitches[i % pitches.size()]);
    note.gain *= (1 - fade * when) * std::lerp(0.4, 1.0, chance_.Unit());
    note.pan = chance_.Signed();
    OpenNotes().push_back(note);
  }
}

void RecipeReader::Arrange(Statement& statement) {
  double start = TakeTime(statement, "at", 0);
  const double step = TakeTime(statement, "step", 1);
  const double gain = statement.Take("gain", 1, 0, kMaxGain);
  for (const std::string& name : statement.Pattern()) {
    const auto section = sections_.find(name);
    // Copying the open section into itself would grow the vector that the loop below walks
    // through, so it is refused.
    if (section == sections_.end() || name == openSection_) {
      statement.Fail("unknown section '" + name + "'");
    }
    // Copied by value, since a section may be played again. At 120 beats a minute and step 4, `A
    // A` puts a note that lies 0.5 seconds into A at 0.5 and 2.5.
    for (Note note : section->second) {
      note.start += start;
      note.gain *= gain;
      OpenNotes().push_back(note);
    }
    start += step;
  }
}

Note RecipeReader::TakeNoteOptions(Statement& statement) const {
  const std::string& instrument = statement.Argument();
  if (!recipe_.instruments.contains(instrument)) {
    statement.Fail("unknown instrument '" + instrument + "'");
  }
  // Length and frequency stay 0 for Play and Scatter to fill in.
  return {.instrument = instrument,
          .start = TakeTime(statement, "at", 0),
          .gain = statement.Take("gain", 1, 0, kMaxGain),
          .pan = statement.Take("pan", 0, -1, 1),
          .glide = statement.Take("glide", 0, -kMaxInterval, kMaxInterval)};
}

double RecipeReader::TakeTime(Statement& statement, const std::string& option,
                              double fallbackBeats) const {
  return beat_ * statement.Take(option, fallbackBeats, 0, kMaxBeats);
}

// Notes in a section join the recipe only when Arrange copies them out.
std::vector<Note>& RecipeReader::OpenNotes() {
  return openSection_.empty() ? recipe_.notes : sections_[openSection_];
}

}  // namespace kv::synth
