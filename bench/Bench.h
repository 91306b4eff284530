#pragma once

#include "core/PluginProcessor.h"

#include <functional>
#include <string>
#include <vector>

namespace marvolen::bench
{
constexpr double sampleRate = 48000.0;

/** One measured figure beside its limit. A figure with no limit is printed for information only. */
struct Figure
{
    std::string name;
    std::string details; // printed before the value
    double value;
    std::string unit;
    std::optional<double> limit {};
    std::string note {};

    bool missed() const { return limit && value > *limit; }
};

/** Prints each figure as it comes, and counts the limits that were missed. */
class Report
{
public:
    void heading (const std::string& text, const std::string& method);
    void add (const Figure& figure);
    int numMissed() const { return missed; }
    int numChecked() const { return checked; }

private:
    int missed = 0;
    int checked = 0;
};

/** This thread's CPU time, which a busy machine inflates less than the time on the wall. */
double threadCpuSeconds();

/** The process's CPU time, all threads together. */
double processCpuSeconds();

double wallSeconds();

double minimum (const std::vector<double>& values);
double median (std::vector<double> values);

/** Sets a parameter as a host does, from its plain value. */
void setPlain (juce::AudioProcessor& processor, ParamId id, float plainValue);

/** Plays blocks of quiet noise, or of silence, through a processor; the noise repeats every second. */
class Player
{
public:
    Player (juce::AudioProcessor& processorToUse, int blockSizeToUse);

    void play (int numFrames, bool silent = false);

    /** Returns this thread's CPU nanoseconds a frame. */
    double timeFrames (int numFrames, bool silent = false);

    /** Plays one block and returns the CPU seconds it took. */
    double timeOneBlock();

private:
    void playBlock (bool silent);

    juce::AudioProcessor& processor;
    const int blockSize;
    juce::AudioBuffer<float> noise;
    juce::AudioBuffer<float> buffer;
    int position = 0;
};

void benchProcessing (Report& report);
void benchSlowestBlock (Report& report);
void benchInstance (Report& report);
void benchEditor (Report& report);
} // namespace marvolen::bench
