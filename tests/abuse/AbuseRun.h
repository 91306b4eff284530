#pragma once

#include <atomic>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

// What every abuse test shares: the seed, the size of the run, the figures it reaches, and a watch for hangs.
namespace marvolen::test
{
/** Taken from the command line once: --seed=N repeats a run, --long makes it the long form.

    A repeat takes the same steps, but its samples may differ: the random modulators seed themselves from the clock.
    The threads' interleaving differs too, so a seed repeats a failure of the threaded test only now and then.
*/
struct AbuseRun
{
    std::uint64_t seed;
    bool isLong;

    static const AbuseRun& get();

    /** The seed of one test, so that each test can be repeated on its own. */
    std::uint64_t seedFor (const std::string& testName) const;

    /** What to run to repeat the current test with the same seed. */
    std::string repeatCommand() const;
};

/** Counted over the whole run, and reported at its end. */
struct AbuseFigures
{
    static void addAudio (double seconds);
    static void addMutatedInputs (long count);
    static double audioSeconds();
    static long mutatedInputs();
};

/** Seeded random choices, for one thread. */
class Dice
{
public:
    explicit Dice (std::uint64_t seed) : engine (seed) {}

    /** Both ends included. */
    int between (int low, int high) { return std::uniform_int_distribution (low, high) (engine); }
    float uniform (float low, float high) { return std::uniform_real_distribution (low, high) (engine); }
    bool chance (double probability) { return std::bernoulli_distribution (probability) (engine); }
    std::uint64_t next() { return engine(); }

    template <typename Type>
    const Type& pick (std::initializer_list<Type> choices)
    {
        return choices.begin()[between (0, static_cast<int> (choices.size()) - 1)];
    }

private:
    std::mt19937_64 engine;
};

/** Aborts the program, naming the seed, when nobody has called beat for too long: a hang would otherwise only run
    into the test's time limit, and say nothing of how to repeat it. */
class Watchdog
{
public:
    explicit Watchdog (std::string whatIsWatched, double limitSeconds = 120.0);
    ~Watchdog();

    void beat();

private:
    std::atomic<double> lastBeatMs;
    std::jthread thread;
};
} // namespace marvolen::test
