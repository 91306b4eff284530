/*
 * Reads the run's options once, derives the tests' seeds from them, and keeps the totals that are
 * printed at the end. AbuseRun::get parses on its first call, at the latest in the report's SetUp
 * before the tests start, so an unknown option ends the program before any test runs. A Watchdog
 * has a thread of its own, which aborts the program when the calls to beat stop coming.
 */
#include "abuse/AbuseRun.h"

#include "support/ProgramOptions.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <charconv>
#include <cstdio>

namespace marvolen::test
{
namespace
{
constexpr auto usage = "Options besides GoogleTest's:\n"
                       "  --seed=N   repeats the run that printed this seed\n"
                       "  --long     the long form: an hour of audio or more, and 100,000 mutated inputs or more\n";

AbuseRun parseOptions()
{
    AbuseRun run { std::random_device()(), false };

    for (const auto& option : programOptions())
    {
        const std::string_view seedPrefix = "--seed=";

        if (option == "--long")
            run.isLong = true;
        else if (option.starts_with (seedPrefix)
                 && std::from_chars (option.data() + seedPrefix.size(), option.data() + option.size(), run.seed).ec
                        == std::errc())
            continue;
        else
        {
            std::fprintf (stderr, "abuse_tests: unknown option \"%s\"\n%s", option.c_str(), usage);
            std::exit (2);
        }
    }

    return run;
}

std::atomic<double> audioSecondsSoFar { 0.0 };
std::atomic<long> mutatedInputsSoFar { 0 };

/** Says at the start which seed the run uses, and at the end what it has done. */
struct Report final : testing::Environment
{
    void SetUp() override
    {
        const auto& run = AbuseRun::get();
        std::printf ("Abuse: seed %llu%s; repeat with --seed=%llu\n", static_cast<unsigned long long> (run.seed),
                     run.isLong ? ", long form" : "", static_cast<unsigned long long> (run.seed));
        // Flushed now, so that the seed is on record even if a test aborts the program.
        std::fflush (stdout);
        startMs = juce::Time::getMillisecondCounterHiRes();
    }

    void TearDown() override
    {
        std::printf ("Abuse: %.1f s of audio and %ld mutated inputs in %.1f s\n", AbuseFigures::audioSeconds(),
                     AbuseFigures::mutatedInputs(), (juce::Time::getMillisecondCounterHiRes() - startMs) / 1000.0);
        std::fflush (stdout);
    }

    double startMs = 0.0;
};

// Registered during static initialisation, because GoogleTest must know an environment before the
// tests are run.
const auto* const report = testing::AddGlobalTestEnvironment (new Report); // GoogleTest owns it
} // namespace

const AbuseRun& AbuseRun::get()
{
    static const AbuseRun run = parseOptions();
    return run;
}

std::uint64_t AbuseRun::seedFor (const std::string& testName) const
{
    // FNV-1a over the name, then mixed with the run's seed.
    std::uint64_t hash = 14695981039346656037ull;

    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // give another hash.
    for (const char c : testName)
        hash = (hash ^ static_cast<unsigned char> (c)) * 1099511628211ull;

    // Depends on nothing but name and seed, so a test run alone through a filter gets the seed it
    // has in a full run.
    return std::mt19937_64 (hash ^ seed)();
}

std::string AbuseRun::repeatCommand() const
{
    // Null outside a running test; the command then repeats the whole run.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const auto filter = test != nullptr
                            ? std::string (" --gtest_filter=") + test->test_suite_name() + "." + test->name()
                            : std::string();
    return "repeat with: abuse_tests --seed=" + std::to_string (seed) + (isLong ? " --long" : "") + filter;
}

void AbuseFigures::addAudio (double seconds)
{
    // Relaxed is enough: the total stands alone, and no other data is published through it.
    audioSecondsSoFar.fetch_add (seconds, std::memory_order_relaxed);
}

void AbuseFigures::addMutatedInputs (long count)
{
    mutatedInputsSoFar.fetch_add (count, std::memory_order_relaxed);
}

double AbuseFigures::audioSeconds()
{
    return audioSecondsSoFar.load();
}

long AbuseFigures::mutatedInputs()
{
    return mutatedInputsSoFar.load();
}

// The repeat command is built here, on the thread that creates the watchdog, and stored in the
// lambda. lastBeatMs is declared before thread, so it has its value before the new thread first
// reads it.
Watchdog::Watchdog (std::string whatIsWatched, double limitSeconds)
    : lastBeatMs (juce::Time::getMillisecondCounterHiRes()),
      thread (
          [this, whatIsWatched, limitSeconds, repeat = AbuseRun::get().repeatCommand()] (std::stop_token stop)
          {
              while (! stop.stop_requested())
              {
                  // Bounds both delays: a hang is noticed about 0.1 s after the limit, and the
                  // destructor waits about as long at most.
                  std::this_thread::sleep_for (std::chrono::milliseconds (100));

                  if (juce::Time::getMillisecondCounterHiRes() - lastBeatMs.load() > limitSeconds * 1000.0)
                  {
                      std::fprintf (stderr, "Abuse: %s made no progress for %.0f s; %s\n", whatIsWatched.c_str(),
                                    limitSeconds, repeat.c_str());
                      std::fflush (stderr);
                      std::abort();
                  }
              }
          })
{
}

// The jthread is the last member and so is destroyed first: it asks the loop to stop and joins it
// while lastBeatMs still exists.
Watchdog::~Watchdog() = default;

void Watchdog::beat()
{
    lastBeatMs = juce::Time::getMillisecondCounterHiRes();
}
} // namespace marvolen::test
