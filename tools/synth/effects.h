// What is done to, and measured on, a whole mix.
#pragma once

#include "synth/signal.h"

namespace kv::synth {

// Adds a room whose echo takes `seconds` to die away, lengthening the signal by as much.
void AddReverb(Signal& signal, double amount, double seconds);

// Takes out what lies below `hertz`, at 6 dB an octave.
void HighPass(Signal& signal, double hertz);

// The RMS, in dBFS, of the loudest fifth of a second, counting bass for less as the ear does.
double Loudness(Signal signal);

double Peak(const Signal& signal);

}  // namespace kv::synth
