// Loads the built VST3 as a DAW would and checks what a host sees of it.
#include "HostedBundle.h"

#include <gtest/gtest.h>

namespace
{
using namespace pellux::test;

// GoogleTest builds a new fixture for each test, so parameter changes made in one do not reach the
// next.
struct HostedPlugin : testing::Test
{
    void SetUp() override
    {
        const auto types = typesInHostedBundle();
        // A fatal failure in SetUp skips the test body; here it also guards the access to the
        // first entry.
        ASSERT_EQ (types.size(), 1) << hostedBundlePath();
        description = *types[0];

        juce::String error;
        instance = createHostedInstance (error);
        ASSERT_NE (instance, nullptr) << error;
    }

    // Plays noise between -0.5 and 0.5 and returns the output of the last block only, with the
    // matching input left in the member input. The same seed gives the same noise.
    juce::AudioBuffer<float> run (int blocks, int seed)
    {
        instance->setPlayConfigDetails (2, 2, 48000.0, 512);
        instance->prepareToPlay (48000.0, 512);
        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;
        juce::Random random (seed);
        for (int b = 0; b < blocks; ++b)
        {
            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < 512; ++i)
                    buffer.setSample (c, i, random.nextFloat() - 0.5f);
            // Must come before processBlock, which overwrites the buffer in place.
            input.makeCopyOf (buffer);
            instance->processBlock (buffer, midi);
        }
        instance->releaseResources();
        return buffer;
    }

    juce::PluginDescription description;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::AudioBuffer<float> input;
};

TEST_F (HostedPlugin, IdentifiesItselfAsAnEffect)
{
    EXPECT_EQ (description.name, "Velquor Brelo");
    EXPECT_EQ (description.manufacturerName, "Velquor");
    EXPECT_EQ (description.version, "0.2.11");
    EXPECT_FALSE (description.isInstrument);
    EXPECT_TRUE (description.category.contains ("Fx")) << description.category;
    EXPECT_EQ (description.numInputChannels, 2);
    EXPECT_EQ (description.numOutputChannels, 2);
}

TEST_F (HostedPlugin, PublishesFourteenParametersAndTheWrapperBypass)
{
    const char* names[] = { "Bypass", "Mode", "Depth", "Rate", "Sync", "Wave", "Smooth", "Swing",
                            "Saturation", "Width", "Pan Mode", "Pan Depth", "Dry/Wet", "Output" };
    // In the order of names. The -1 for Rate marks a default that the loop skips and that is
    // checked on its own below, with a wider tolerance.
    const float defaults[] = { 0.0f, 2.0f / 3.0f, 0.6f, -1.0f, 0.5f, 0.5f, 0.15f, 0.0f,
                               0.0f, 0.0f, 1.0f / 3.0f, 0.0f, 1.0f, 2.0f / 3.0f };

    const auto& parameters = instance->getParameters();
    // Fatal, because the code below indexes up to 14.
    ASSERT_EQ (parameters.size(), 15);

    for (int i = 0; i < 14; ++i)
    {
        EXPECT_EQ (parameters[i]->getName (100), names[i]);
        if (defaults[i] >= 0.0f)
            EXPECT_NEAR (parameters[i]->getDefaultValue(), defaults[i], 1.0e-5f) << names[i];
    }

    EXPECT_NEAR (parameters[3]->getDefaultValue(), 0.658f, 0.001f);
    // The wrapper's parameter has the same name as the plug-in's first one, so only the position
    // tells them apart.
    EXPECT_TRUE (parameters[14]->getName (100).containsIgnoreCase ("Bypass"));
    EXPECT_EQ (parameters[14]->getName (100), "Bypass");
}

// A normalised value from 0 to 1 and the text a host should show for it.
struct TextRow
{
    const char* name;
    float normalised;
    const char* text;
};

// Wave has names at some settings, such as Triangle at 0.25 and Pump at 1, and shows a percentage
// in between, as at 0.6.
TEST_F (HostedPlugin, ShowsTheValueTexts)
{
    const TextRow rows[] = {
        { "Depth", 0.6f, "60 %" },      { "Rate", 1.0f, "20.0 Hz" },   { "Rate", 0.0f, "0.05 Hz" },
        { "Output", 0.0f, "-24.0 dB" }, { "Output", 1.0f, "12.0 dB" },  { "Wave", 0.25f, "Triangle" },
        { "Wave", 0.6f, "60 %" },       { "Wave", 1.0f, "Pump" },       { "Mode", 0.0f, "Drift" },
        { "Sync", 1.0f, "1/32" },       { "Pan Mode", 2.0f / 3.0f, "Ping-Pong" },
    };

    for (const auto& row : rows)
    {
        auto* parameter = parameterNamed (*instance, row.name);
        ASSERT_NE (parameter, nullptr) << row.name;
        // Asks for the text of a given value without setting the parameter; 128 is the longest
        // text accepted.
        EXPECT_EQ (parameter->getText (row.normalised, 128), row.text) << row.name;
    }
}

TEST_F (HostedPlugin, AcceptsMonoOrStereoInWithStereoOutOnly)
{
    const auto stereo = juce::AudioChannelSet::stereo();
    const auto mono = juce::AudioChannelSet::mono();

    // One layout is edited step by step, so each check builds on the one before: stereo to stereo,
    // mono to stereo, mono to mono, then 5.1 to stereo.
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (stereo);
    layout.outputBuses.add (stereo);
    EXPECT_TRUE (instance->checkBusesLayoutSupported (layout));

    layout.inputBuses.getReference (0) = mono;
    EXPECT_TRUE (instance->checkBusesLayoutSupported (layout));

    layout.outputBuses.getReference (0) = mono;
    EXPECT_FALSE (instance->checkBusesLayoutSupported (layout));

    // The output goes back to stereo, so that the 5.1 input alone is the reason for the refusal.
    layout.inputBuses.getReference (0) = juce::AudioChannelSet::create5point1();
    layout.outputBuses.getReference (0) = stereo;
    EXPECT_FALSE (instance->checkBusesLayoutSupported (layout));
}

TEST_F (HostedPlugin, HasNoLatencyATenthOfASecondTailAndNoMidi)
{
    // Latency is read after preparing, when the processor knows its sample rate and block size.
    instance->prepareToPlay (48000.0, 512);
    EXPECT_EQ (instance->getLatencySamples(), 0);
    EXPECT_NEAR (instance->getTailLengthSeconds(), 0.1, 1.0e-9);
    EXPECT_FALSE (instance->acceptsMidi());
    EXPECT_FALSE (instance->producesMidi());
    instance->releaseResources();
}

TEST_F (HostedPlugin, AudioPassesThroughWhenBypassedAndIsProcessedOtherwise)
{
    parameterNamed (*instance, "Bypass")->setValueNotifyingHost (1.0f);
    // Only the second block is compared, as run keeps just the last one. The match must be exact,
    // and the fatal check stops at the first differing sample instead of reporting up to 1024.
    auto bypassed = run (2, 1);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 512; ++i)
            ASSERT_EQ (bypassed.getSample (c, i), input.getSample (c, i));

    // The same instance is used again, so this also shows that the bypass can be left.
    parameterNamed (*instance, "Bypass")->setValueNotifyingHost (0.0f);
    auto processed = run (4, 2);
    // The noise itself has an RMS level of about 0.29; the low limit only asks that each channel
    // is not silent, whatever the modulation does to it.
    EXPECT_GT (processed.getRMSLevel (0, 0, 512), 0.01f);
    EXPECT_GT (processed.getRMSLevel (1, 0, 512), 0.01f);
}
} // namespace
