/*
 * Renders every golden scenario once per instruction set and compares its summary with the one
 * stored at the same index in the reference file. The two are matched by position alone, so
 * reordering golden::scenarios() pairs renders with foreign references while the size check still
 * passes. The file is loaded once and shared by all cases.
 */
#include "EngineGolden.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace
{
namespace golden = pellux::test::golden;

// A missing or malformed file yields the empty list, so the size assertion in the test stops the
// case before it indexes anything.
const std::vector<std::array<golden::ChannelSummary, 2>>& references()
{
    static const auto file = golden::readFile (PELLUX_ENGINE_GOLDEN_FILE);
    static const std::vector<std::array<golden::ChannelSummary, 2>> empty;
    return file ? *file : empty;
}

// ASSERT_ macros return from the enclosing function only: a mismatch ends this comparison, and the
// caller goes on to the next one.
void expectWithin (const std::vector<float>& out, const std::vector<float>& reference, double tolerance, const char* what)
{
    ASSERT_EQ (out.size(), reference.size()) << what;
    for (size_t k = 0; k < out.size(); ++k)
        ASSERT_NEAR (out[k], reference[k], tolerance) << what << " " << k;
}

class EngineGolden : public testing::TestWithParam<std::tuple<size_t, pellux::InstructionSet>> {};

// Any faster form of the engine's maths, on every instruction set, keeps every sample within a
// millionth of these renders.
TEST_P (EngineGolden, StaysWithinAMillionthOfTheReferenceRender)
{
    const auto [index, set] = GetParam();
    ASSERT_EQ (references().size(), golden::scenarios().size()) << "reference file missing or stale: " << PELLUX_ENGINE_GOLDEN_FILE;

    // The engine reports the set it really uses; without this skip an avx2 case could pass on
    // another set's render.
    if (pellux::Engine (set).instructionSet() != set)
        GTEST_SKIP() << "this processor lacks the instruction set";

    const auto rendered = golden::render (golden::scenarios()[index], set);
    const std::array<const std::vector<float>*, 2> channels { &rendered.left, &rendered.right };

    for (size_t c = 0; c < 2; ++c)
    {
        SCOPED_TRACE (c == 0 ? "left" : "right");
        const auto out = golden::summarise (*channels[c]);
        const auto& reference = references()[index][c];
        expectWithin (out.samples, reference.samples, golden::sampleTolerance, "sample (in strides)");
        expectWithin (out.minima, reference.minima, golden::sampleTolerance, "segment minimum");
        expectWithin (out.maxima, reference.maxima, golden::sampleTolerance, "segment maximum");

        // Each sum adds 128 samples, so its tolerance is 128 * 1e-6 = 1.28e-4.
        for (size_t s = 0; s < out.sums.size(); ++s)
            ASSERT_NEAR (out.sums[s], reference.sums[s], golden::sampleTolerance * golden::segmentLength) << "segment sum " << s;
    }
}

INSTANTIATE_TEST_SUITE_P (Renders, EngineGolden,
                          testing::Combine (testing::Range ((size_t) 0, golden::scenarios().size()),
                                            testing::Values (pellux::InstructionSet::sse2, pellux::InstructionSet::avx2)),
                          [] (const auto& testCase)
                          {
                              const auto index = std::get<0> (testCase.param);
                              const auto wide = std::get<1> (testCase.param) == pellux::InstructionSet::avx2;
                              return golden::scenarioName (golden::scenarios()[index], index) + (wide ? "_avx2" : "_sse2");
                          });
} // namespace
