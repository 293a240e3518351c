// The whole game played on and on from WinMain: the title, both forms of
// the select, bouts to a knock-out or Backspace, the result screen and the
// select again. The sanitizers watch it throughout (and for leaks at exit);
// the heap each time the select is back must stay flat. CI plays a short
// form; QUELL_SOAK_MINUTES asks for a longer one (see the README).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game_context.h"
#include "soak_run.h"

namespace {

// What the heap at the select may differ by once warmed up: the device's
// scratch buffers grow to the largest draw seen so far (a long bout can
// bring a larger one), the buffers the last battle left bound stay until
// something else is bound, and the test keeps small records of its own
// (the scene order and the bouts). What leaks with every battle soon goes
// past it.
constexpr std::size_t HEAP_TOLERANCE = 256 * 1024;
// Returns to the select that warm the game up: both forms and every stage,
// which bring the device's scratch buffers near their largest.
constexpr std::size_t WARM_UP_BOUTS = 8;

SoakPlan planOfTheRun()
{
    SoakPlan plan;
    const char* minutes = std::getenv("QUELL_SOAK_MINUTES");
    if (minutes == nullptr) {
        // The CI form: Backspace-ended bouts but one, after the warm-up.
        plan.bouts = 16;
        plan.knockOutEvery = 12;
        return plan;
    }
    plan.minutes = std::atof(minutes);
    plan.knockOutEvery = 3;
    return plan;
}

std::string kib(std::size_t bytes) { return std::to_string((bytes + 512) / 1024); }

TEST(Soak, PlaysBoutAfterBoutWithTheHeapFlatAtEachReturnToTheSelect)
{
    const SoakPlan plan = planOfTheRun();
    const auto start = std::chrono::steady_clock::now();
    SoakRun soak(plan);
    EXPECT_EQ(soak.run(), 0);
    const auto wall = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);

    const std::vector<SoakBout>& bouts = soak.bouts();
    int knockOuts = 0;
    int refills = 0;
    int forms[2] = {};
    for (std::size_t n = 0; n < bouts.size(); ++n) {
        const SoakBout& bout = bouts[n];
        SCOPED_TRACE("bout " + std::to_string(n + 1));
        // What was chosen from what the select showed is what the battle got.
        EXPECT_EQ(bout.pairing, characterName(bout.choice.characters[0]) + "-" + characterName(bout.choice.characters[1]));
        EXPECT_EQ(bout.given.mode, bout.choice.mode);
        EXPECT_EQ(bout.given.colours[0], bout.choice.colours[0]);
        EXPECT_EQ(bout.given.colours[1], bout.choice.colours[1]);
        EXPECT_EQ(bout.given.stage, bout.choice.stage);
        EXPECT_EQ(bout.given.theme, bout.choice.theme);
        EXPECT_EQ(bout.knockedOut, bout.knockOut);
        knockOuts += bout.knockedOut ? 1 : 0;
        refills += bout.musicRefills;
        ++forms[bout.choice.mode == MODE_VS_COMPUTER ? 0 : 1];
    }
    EXPECT_GE(knockOuts, 1);
    EXPECT_GE(forms[0], 1);
    EXPECT_GE(forms[1], 1);
    EXPECT_GE(soak.titleVisits(), 2);
    // The battle themes' refill thread did its work while the game went on.
    EXPECT_GT(refills, 0);

    std::printf("soak: %.2f virtual minutes (%llu frames) in %lld s: %zu bouts, %d knock-outs, %d title visits, "
                "%d music refills in battle\n",
                static_cast<double>(soak.frames()) / 3600.0, static_cast<unsigned long long>(soak.frames()),
                static_cast<long long>(wall.count()), bouts.size(), knockOuts, soak.titleVisits(), refills);
    std::printf("soak: heap at each return to the select (KiB):");
    for (const SoakBout& bout : bouts) std::printf(" %s", kib(bout.heapAfter).c_str());
    std::printf("\n");

    ASSERT_GT(bouts.size(), WARM_UP_BOUTS) << "too short a soak to tell the heap";
    std::size_t warm = 0;
    for (std::size_t n = 0; n < WARM_UP_BOUTS; ++n) warm = std::max(warm, bouts[n].heapAfter);
    std::size_t highest = 0;
    for (std::size_t n = WARM_UP_BOUTS; n < bouts.size(); ++n) highest = std::max(highest, bouts[n].heapAfter);
    std::printf("soak: heap warmed up %s KiB, highest after %s KiB, last %s KiB\n", kib(warm).c_str(),
                kib(highest).c_str(), kib(bouts.back().heapAfter).c_str());
    EXPECT_LE(highest, warm + HEAP_TOLERANCE) << "the heap grows bout after bout";
}

}  // namespace
