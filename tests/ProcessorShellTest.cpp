/*
 * Drives a whole PelluxAudioProcessor the way a host would: set the layout, prepare, set
 * parameters and play head, then call processBlock and compare the buffer or the published
 * atomics. Audio checks are exact, so a path that should pass sound through may not change a
 * single sample. Separate table tests feed raw parameter values to readBlockParams and bus layouts
 * to checkBusesLayoutSupported. The last audio test wraps processBlock in thread-local style
 * counters to show it neither allocates nor locks, and two tests at the end show that those
 * counters do count.
 */
#include "AllocationCounter.h"
#include "FakePlayHead.h"
#include "LockCounter.h"
#include "processor/BlockParams.h"
#include "processor/PelluxAudioProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <mutex>

namespace
{
using pellux::test::FakePlayHead;

// One generator runs on through the channels, so left and right get different noise, while the
// same seed gives the same buffer on each run. Samples lie from -1 up to, but not including, 1.
void fillNoise (juce::AudioBuffer<float>& buffer, int seed)
{
    juce::Random random (seed);
    for (int c = 0; c < buffer.getNumChannels(); ++c)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample (c, i, random.nextFloat() * 2.0f - 1.0f);
}

// Takes the value in the parameter's own units, such as 100 for depth, and normalises it first
// because setValueNotifyingHost expects 0 to 1. The id must name an existing parameter, since the
// pointer is used directly.
void setRaw (PelluxAudioProcessor& processor, const char* id, float plainValue)
{
    auto* parameter = processor.parameterState.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

// Exact comparison with no tolerance, over the length of a, so b must be at least that long. Two
// empty buffers count as the same, and a NaN sample counts as a difference.
bool sameSamples (const juce::AudioBuffer<float>& a, int channelA, const juce::AudioBuffer<float>& b, int channelB)
{
    for (int i = 0; i < a.getNumSamples(); ++i)
        if (a.getSample (channelA, i) != b.getSample (channelB, i))
            return false;
    return true;
}

struct MonoProcessor
{
    MonoProcessor()
    {
        // Changes the input bus alone and leaves the output as the processor had it. The layout is
        // set before prepareToPlay so that preparation already sees the mono input.
        auto layout = processor.getBusesLayout();
        layout.inputBuses.getReference (0) = juce::AudioChannelSet::mono();
        EXPECT_TRUE (processor.setBusesLayout (layout));
        processor.prepareToPlay (48000.0, 256);
    }

    PelluxAudioProcessor processor;
};

TEST (ProcessorShell, MonoInputIsCopiedToBothChannelsAlsoWhileBypassed)
{
    for (const bool bypassed : { true, false })
    {
        // A new processor for each pass, so nothing from the bypassed run carries into the active
        // one.
        MonoProcessor mono;
        setRaw (mono.processor, "bypass", bypassed ? 1.0f : 0.0f);

        // The buffer has two channels although the input is mono, because the output needs both.
        // Channel 1 starts with its own noise, so it can equal channel 0 afterwards only if the
        // processor wrote to it.
        juce::AudioBuffer<float> buffer (2, 256), input (2, 256);
        fillNoise (buffer, 3);
        input.makeCopyOf (buffer);

        juce::MidiBuffer midi;
        mono.processor.processBlock (buffer, midi);

        EXPECT_TRUE (sameSamples (buffer, 0, buffer, 1)) << "bypassed " << bypassed;
        // An exact match with the input is asked for under bypass. With bypass off, the test asks
        // only that the two sides agree and are not silent.
        if (bypassed)
        {
            EXPECT_TRUE (sameSamples (buffer, 0, input, 0));
        }
        // Two silent channels would also pass the equality check above, so this makes sure that
        // sound really came out.
        EXPECT_GT (buffer.getMagnitude (1, 0, 256), 0.0f);
    }
}

TEST (ProcessorShell, BypassLeavesStereoAudioUntouched)
{
    PelluxAudioProcessor processor;
    processor.prepareToPlay (44100.0, 128);
    setRaw (processor, "bypass", 1.0f);
    // With depth at 100, processing that slipped past the bypass would be likely to show in the
    // exact comparison below.
    setRaw (processor, "depth", 100.0f);

    juce::AudioBuffer<float> buffer (2, 128), input (2, 128);
    fillNoise (buffer, 5);
    input.makeCopyOf (buffer);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    EXPECT_TRUE (sameSamples (buffer, 0, input, 0));
    EXPECT_TRUE (sameSamples (buffer, 1, input, 1));
}

TEST (ProcessorShell, BlockBeforePrepareToPlayPassesTheAudioThrough)
{
    // prepareToPlay is left out on purpose here: a block that arrives first must come back
    // unchanged, even with depth turned up.
    PelluxAudioProcessor processor;
    setRaw (processor, "depth", 100.0f);

    juce::AudioBuffer<float> buffer (2, 64), input (2, 64);
    fillNoise (buffer, 9);
    input.makeCopyOf (buffer);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    EXPECT_TRUE (sameSamples (buffer, 0, input, 0));
    EXPECT_TRUE (sameSamples (buffer, 1, input, 1));
}

TEST (ProcessorShell, EmptyBlockPublishesNothing)
{
    PelluxAudioProcessor processor;
    processor.prepareToPlay (48000.0, 64);
    // A valid tempo of 90 is on offer, so a block that read the host before checking its length
    // would publish 90 and fail the checks for 120 below.
    auto head = FakePlayHead::withTempo (90.0);
    processor.setPlayHead (&head);
    // Values set by hand, so a write of either one by the empty block would be visible.
    processor.lfoPhase = 0.25f;
    processor.panPosition = -0.5f;

    juce::AudioBuffer<float> buffer (2, 0);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    EXPECT_FALSE (processor.hostTempoKnown.load());
    EXPECT_EQ (processor.hostBpm.load(), 120.0f);
    EXPECT_EQ (processor.lfoPhase.load(), 0.25f);
    EXPECT_EQ (processor.panPosition.load(), -0.5f);
}

// What the host offers and what must be published for it. The bpm counts only if hasPosition is
// true, and that head is attached only if hasPlayHead is true.
struct TempoCase
{
    bool hasPlayHead;
    bool hasPosition;
    double bpm;
    bool expectKnown;
    // 120 is the value expected whenever the tempo is not known.
    float expectBpm;
};

class TempoReporting : public testing::TestWithParam<TempoCase> {};

TEST_P (TempoReporting, PublishesWhatTheHostSaid)
{
    const auto& c = GetParam();
    PelluxAudioProcessor processor;
    processor.prepareToPlay (48000.0, 64);

    FakePlayHead head = c.hasPosition ? FakePlayHead::withTempo (c.bpm) : FakePlayHead {};
    if (c.hasPlayHead)
        processor.setPlayHead (&head);

    juce::AudioBuffer<float> buffer (2, 64);
    buffer.clear();
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    EXPECT_EQ (processor.hostTempoKnown.load(), c.expectKnown);
    EXPECT_EQ (processor.hostBpm.load(), c.expectBpm);
}

// A tempo of 0.5 goes through as it is, so a low but finite value is not raised or refused. NaN
// and infinity count as no tempo at all: the known flag stays false and 120 remains.
INSTANTIATE_TEST_SUITE_P (Cases, TempoReporting, testing::Values (
    TempoCase { false, false, 0.0, false, 120.0f },
    TempoCase { true, false, 0.0, false, 120.0f },
    TempoCase { true, true, 0.5, true, 0.5f },
    TempoCase { true, true, 133.0, true, 133.0f },
    TempoCase { true, true, std::numeric_limits<double>::quiet_NaN(), false, 120.0f },
    TempoCase { true, true, std::numeric_limits<double>::infinity(), false, 120.0f }));

TEST (ProcessorShell, TempoIsPublishedWhileBypassedButTheDisplayValuesFreeze)
{
    PelluxAudioProcessor processor;
    processor.prepareToPlay (48000.0, 64);
    setRaw (processor, "panmode", 1.0f);
    setRaw (processor, "pandepth", 100.0f);
    auto head = FakePlayHead::withTempo (140.0, 7.0);
    processor.setPlayHead (&head);

    juce::AudioBuffer<float> buffer (2, 64);
    buffer.clear();
    juce::MidiBuffer midi;
    // Five blocks of 64 samples are 320 samples, about 6.7 ms at 48 kHz, in which the phase and
    // pan can move away from their starting values.
    for (int block = 0; block < 5; ++block)
        processor.processBlock (buffer, midi);

    // Taken before bypass goes on, since these are the values that must stay frozen.
    const auto phase = processor.lfoPhase.load();
    const auto pan = processor.panPosition.load();

    setRaw (processor, "bypass", 1.0f);
    // Differs from the first head in both arguments, so display values that still followed the
    // host would be likely to change, while the tempo must go from 140 to 70.
    auto slower = FakePlayHead::withTempo (70.0, 9.0);
    processor.setPlayHead (&slower);
    processor.processBlock (buffer, midi);

    EXPECT_TRUE (processor.hostTempoKnown.load());
    EXPECT_EQ (processor.hostBpm.load(), 70.0f);
    EXPECT_EQ (processor.lfoPhase.load(), phase);
    EXPECT_EQ (processor.panPosition.load(), pan);
}

// One override: the slot in the array of 14 raw values and the float to put there.
struct RawCase
{
    int index;
    float raw;
};

// The expected fields describe the whole result, not just the overridden one. A case that changes
// mode therefore also checks that bypass, sync step and pan mode keep their defaults.
struct ConversionCase
{
    RawCase raw;
    bool bypass;
    int mode;
    int syncStep;
    int panMode;
};

class BlockParamsConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P (BlockParamsConversion, IntegerFieldsTruncateAndClamp)
{
    const auto& c = GetParam();
    std::array<std::atomic<float>, 14> values;
    // The position of each value matters, as readBlockParams finds parameters by slot. The cases
    // below override slot 0 for bypass, 1 for mode, 4 for sync step and 10 for pan mode, whose
    // defaults read back as false, 2, 6 and 1.
    const float defaults[] = { 0, 2, 60, 5, 6, 50, 15, 0, 0, 0, 1, 0, 100, 0 };
    pellux::RawParameterValues raw {};
    for (size_t i = 0; i < values.size(); ++i)
    {
        values[i] = defaults[i];
        // The raw array holds pointers to the atomics, not copies, so values must stay alive until
        // the read, and the override below is seen without filling raw again.
        raw[i] = &values[i];
    }
    values[(size_t) c.raw.index] = c.raw.raw;

    const auto p = pellux::readBlockParams (raw);
    EXPECT_EQ (p.bypass, c.bypass);
    EXPECT_EQ (p.mode, c.mode);
    EXPECT_EQ (p.syncStep, c.syncStep);
    EXPECT_EQ (p.panMode, c.panMode);
}

// Fractions are cut off, not rounded: 3.7 gives mode 3 and 12.9 gives step 12. Values beyond the
// range go to its nearest end, so 9 gives mode 3, 40 gives step 12 and -1 gives step 0. NaN gives
// 0, which must be settled before a cast, because converting NaN to an integer is undefined in
// C++. Bypass turns on strictly above 0.5.
INSTANTIATE_TEST_SUITE_P (Cases, BlockParamsConversion, testing::Values (
    ConversionCase { { 1, 3.7f }, false, 3, 6, 1 },
    ConversionCase { { 1, 9.0f }, false, 3, 6, 1 },
    ConversionCase { { 1, -0.5f }, false, 0, 6, 1 },
    ConversionCase { { 1, std::nanf ("") }, false, 0, 6, 1 },
    ConversionCase { { 4, -1.0f }, false, 2, 0, 1 },
    ConversionCase { { 4, 12.9f }, false, 2, 12, 1 },
    ConversionCase { { 4, 40.0f }, false, 2, 12, 1 },
    ConversionCase { { 10, 3.99f }, false, 2, 6, 3 },
    ConversionCase { { 0, 0.5f }, false, 2, 6, 1 },
    ConversionCase { { 0, 0.5001f }, true, 2, 6, 1 }));

TEST (BlockParamsConversion, FloatFieldsAreScaledInDoublePrecisionAndNotClamped)
{
    std::array<std::atomic<float>, 14> values;
    pellux::RawParameterValues raw {};
    // Slot 5 holds 150 and slot 13 holds -30, to show that neither a percentage above 100 nor a
    // negative level is limited here.
    const float input[] = { 0, 2, 60.1f, 7.3f, 6, 150, 15, 0, 33.3f, 0, 1, 0, 100, -30 };
    for (size_t i = 0; i < values.size(); ++i)
    {
        values[i] = input[i];
        raw[i] = &values[i];
    }

    const auto p = pellux::readBlockParams (raw);
    // The expected value widens the float before multiplying, because 60.1f is not exactly 60.1.
    // Multiplying in float first could round differently and fail this exact comparison.
    EXPECT_EQ (p.depth, (double) 60.1f * 0.01);
    EXPECT_EQ (p.rateHz, (double) 7.3f);
    EXPECT_EQ (p.wave, 1.5);
    EXPECT_EQ (p.saturation, (double) 33.3f * 0.01);
    EXPECT_EQ (p.outputDb, -30.0);
}

// One layout to offer and the answer expected. The input set is ignored when hasInputBus is false,
// which makes a layout with no input bus at all.
struct LayoutCase
{
    juce::AudioChannelSet input;
    juce::AudioChannelSet output;
    bool hasInputBus;
    bool accepted;
};

class BusLayouts : public testing::TestWithParam<LayoutCase> {};

TEST_P (BusLayouts, OnlyStereoOutWithMonoOrStereoIn)
{
    const auto& c = GetParam();
    PelluxAudioProcessor processor;
    juce::AudioProcessor::BusesLayout layout;
    if (c.hasInputBus)
        layout.inputBuses.add (c.input);
    layout.outputBuses.add (c.output);
    EXPECT_EQ (processor.checkBusesLayoutSupported (layout), c.accepted);
}

// The output must be stereo and the input mono or stereo. A missing input bus and one that is
// present but disabled are separate cases, and both are refused.
INSTANTIATE_TEST_SUITE_P (Cases, BusLayouts, testing::Values (
    LayoutCase { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo(), true, true },
    LayoutCase { juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo(), true, true },
    LayoutCase { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono(), true, false },
    LayoutCase { juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono(), true, false },
    LayoutCase { {}, juce::AudioChannelSet::stereo(), false, false },
    LayoutCase { juce::AudioChannelSet::disabled(), juce::AudioChannelSet::stereo(), true, false },
    LayoutCase { juce::AudioChannelSet::create5point1(), juce::AudioChannelSet::stereo(), true, false },
    LayoutCase { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::create5point1(), true, false }));

TEST (ProcessorShell, ReportsWhatAHostAsksOfIt)
{
    PelluxAudioProcessor processor;
    EXPECT_EQ (processor.getName(), "Velquor Brelo");
    EXPECT_DOUBLE_EQ (processor.getTailLengthSeconds(), 0.1);
    EXPECT_EQ (processor.getLatencySamples(), 0);
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_FALSE (processor.getProgramName (0).isEmpty());
    // The bypass parameter set in other tests is not handed to the host through this call.
    EXPECT_EQ (processor.getBypassParameter(), nullptr);
}

TEST (ProcessorShell, ProcessBlockNeitherAllocatesNorLocks)
{
    // Runs the four modes that the conversion can yield, with saturation and panning turned on as
    // well, so those settings are part of what is measured.
    for (const int mode : { 0, 1, 2, 3 })
    {
        PelluxAudioProcessor processor;
        processor.prepareToPlay (48000.0, 512);
        setRaw (processor, "mode", (float) mode);
        setRaw (processor, "sat", 50.0f);
        setRaw (processor, "panmode", 3.0f);
        setRaw (processor, "pandepth", 70.0f);
        auto head = FakePlayHead::withTempo (128.0, 3.0);
        processor.setPlayHead (&head);

        juce::AudioBuffer<float> buffer (2, 512);
        fillNoise (buffer, mode);
        juce::MidiBuffer midi;

        // The counters start after preparation, parameter changes and buffer filling, which are
        // free to allocate or lock. From here until the checks, the audio blocks are the work
        // being counted.
        pellux::test::ScopedAllocationCounter allocations;
        pellux::test::ScopedLockCounter locks;
        for (int block = 0; block < 8; ++block)
            processor.processBlock (buffer, midi);
        EXPECT_EQ (allocations.allocations(), 0u) << "mode " << mode;
        EXPECT_EQ (locks.locks(), 0u) << "mode " << mode;
    }
}
} // namespace

namespace
{
volatile void* keepAlive = nullptr;

TEST (AllocationCounter, CountsAnAllocationOnThisThread)
{
    pellux::test::ScopedAllocationCounter counter;
    // Called directly, not through a new-expression, so the optimiser may not drop the pair.
    auto* block = ::operator new (64);
    keepAlive = block;
    ::operator delete (block);
    // The block has been freed by now and the count is still 1, so releases are not counted.
    EXPECT_EQ (counter.allocations(), 1u);
}

TEST (LockCounter, CountsALockOnThisThread)
{
    // Where the lock functions cannot be counted, the test is skipped instead of failing.
    if (! pellux::test::ScopedLockCounter::isAvailable())
        GTEST_SKIP() << "the thread sanitizer owns the lock functions";

    std::mutex mutex;
    pellux::test::ScopedLockCounter counter;
    {
        const std::lock_guard<std::mutex> lock (mutex);
    }
    juce::CriticalSection section;
    {
        const juce::ScopedLock lock (section);
    }
    // One lock from the standard mutex and one from the JUCE critical section. Unlocking at the
    // end of each scope adds nothing.
    EXPECT_EQ (counter.locks(), 2u);
}
} // namespace
