/*
 * Pins down what a host sees of the parameters: their order, ids, names and defaults, the curve
 * from normalised to plain values, and the text shown or typed for them. Each test reads a new
 * processor, so the defaults are untouched. Plain values are converted to the 0 to 1 range before
 * the parameter is asked for text, and typed text comes back through the same conversion. The text
 * functions are also called directly, because a parameter snaps its value first.
 */
#include "processor/ParameterIds.h"
#include "processor/PelluxAudioProcessor.h"
#include "processor/ValueTexts.h"

#include <gtest/gtest.h>

namespace
{
struct ParameterRow
{
    const char* id;
    const char* name;
    float defaultValue;
};

// The row order is part of the check, because rows are matched to the processor's parameters by
// position. Choice parameters give their default as an index, such as 2 for "mode".
const ParameterRow parameterTable[] = {
    { "bypass", "Bypass", 0.0f },      { "mode", "Mode", 2.0f },       { "depth", "Depth", 60.0f },
    { "rate", "Rate", 5.0f },          { "syncstep", "Sync", 6.0f },   { "wave", "Wave", 50.0f },
    { "smooth", "Smooth", 15.0f },     { "swing", "Swing", 0.0f },     { "sat", "Saturation", 0.0f },
    { "width", "Width", 0.0f },        { "panmode", "Pan Mode", 1.0f }, { "pandepth", "Pan Depth", 0.0f },
    { "mix", "Dry/Wet", 100.0f },      { "output", "Output", 0.0f },
};

TEST (ParameterLayout, HostSeesFourteenParametersInOrderWithNamesAndDefaults)
{
    PelluxAudioProcessor processor;
    const auto& parameters = processor.getParameters();
    ASSERT_EQ (parameters.size(), 14);

    for (int i = 0; i < parameters.size(); ++i)
    {
        const auto& row = parameterTable[i];
        // The conversion to plain units needs the ranged type, and a failed cast stops the test
        // before the pointer is used.
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]);
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (parameter->getParameterID(), row.id);
        EXPECT_EQ (parameter->getName (100), row.name);
        EXPECT_EQ (parameter->getVersionHint(), 1);
        EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (parameter->getDefaultValue()), row.defaultValue) << row.id;
        // The raw value is held in plain units, unlike getDefaultValue(), so it is compared
        // without conversion.
        EXPECT_FLOAT_EQ (processor.parameterState.getRawParameterValue (row.id)->load(), row.defaultValue) << row.id;
    }
}

// Equal quarters of travel give unequal steps: from 0.25 to 0.5 the rate rises by about 1.8 Hz,
// and from 0.5 to 0.75 by about 5.7 Hz. This leaves more travel for slow rates.
TEST (ParameterLayout, RateIsSkewedAndTheOthersAreLinear)
{
    PelluxAudioProcessor processor;
    auto* rate = processor.parameterState.getParameter ("rate");
    EXPECT_NEAR (rate->convertFrom0to1 (0.25f), 0.246f, 0.001f);
    EXPECT_NEAR (rate->convertFrom0to1 (0.5f), 2.03f, 0.01f);
    EXPECT_NEAR (rate->convertFrom0to1 (0.75f), 7.70f, 0.01f);
    EXPECT_NEAR (rate->convertTo0to1 (5.0f), 0.658f, 0.001f);

    auto* output = processor.parameterState.getParameter ("output");
    EXPECT_FLOAT_EQ (output->convertFrom0to1 (0.5f), -6.0f);
    // The result is 12.3 rather than 12.345 because the range snaps to steps of 0.1.
    EXPECT_FLOAT_EQ (processor.parameterState.getParameter ("depth")->convertFrom0to1 (0.12345f), 12.3f);
}

struct TextCase
{
    const char* id;
    float value;
    const char* text;
};

class ValueText : public testing::TestWithParam<TextCase> {};

TEST_P (ValueText, HostAndReadoutsShowTheText)
{
    PelluxAudioProcessor processor;
    const auto& c = GetParam();
    auto* parameter = processor.parameterState.getParameter (c.id);
    // A short maximum length must still give the whole text.
    EXPECT_EQ (parameter->getText (parameter->convertTo0to1 (c.value), 2), juce::String (juce::CharPointer_UTF8 (c.text)));
}

INSTANTIATE_TEST_SUITE_P (Cases, ValueText, testing::Values (
    TextCase { "depth", 60.0f, "60 %" },
    TextCase { "depth", 12.5f, "12 %" },
    TextCase { "depth", 13.5f, "14 %" },
    TextCase { "mix", 99.5f, "100 %" },
    TextCase { "rate", 5.0f, "5.00 Hz" },
    TextCase { "rate", 12.34f, "12.3 Hz" },
    TextCase { "output", -24.0f, "-24.0 dB" },
    TextCase { "output", 3.5f, "3.5 dB" },
    TextCase { "wave", 1.4f, "Sine" },
    TextCase { "wave", 1.5f, "2 %" },
    TextCase { "wave", 23.5f, "24 %" },
    TextCase { "wave", 23.6f, "Triangle" },
    TextCase { "wave", 50.0f, "Square" },
    TextCase { "wave", 76.4f, "Ramp" },
    TextCase { "wave", 98.5f, "98 %" },
    TextCase { "wave", 98.6f, "Pump" },
    TextCase { "wave", 60.0f, "60 %" },
    TextCase { "mode", 0.0f, "Drift" },
    TextCase { "mode", 3.0f, "Swirl" },
    TextCase { "syncstep", 4.0f, "1/4." },
    TextCase { "syncstep", 11.0f, "1/16T" },
    TextCase { "panmode", 2.0f, "Ping-Pong" }));

// The value texts are plain functions too; the snapping of the parameters must not hide their rounding.
TEST (ValueTextFunctions, RoundHalvesToEvenAndIgnoreTheLengthLimit)
{
    EXPECT_EQ (pellux::percentText (12.5f, 1), "12 %");
    EXPECT_EQ (pellux::percentText (0.5f, 1), "0 %");
    EXPECT_EQ (pellux::waveText (98.5f, 1), "98 %");
    EXPECT_EQ (pellux::waveText (100.0f, 1), "Pump");
    // The number of decimals follows the value before rounding: 9.996 is below 10 and keeps two,
    // giving "10.00", while 10 itself gets one.
    EXPECT_EQ (pellux::hertzText (9.996f, 1), "10.00 Hz");
    EXPECT_EQ (pellux::hertzText (10.0f, 1), "10.0 Hz");
}

struct TypedCase
{
    const char* id;
    const char* typed;
    float value;
};

class TextToValue : public testing::TestWithParam<TypedCase> {};

TEST_P (TextToValue, TypedTextsUseTheFrameworkDefaults)
{
    PelluxAudioProcessor processor;
    const auto& c = GetParam();
    auto* parameter = processor.parameterState.getParameter (c.id);
    EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (parameter->getValueForText (c.typed)), c.value);
}

// Shape names are shown but not understood when typed: "Triangle" holds no number, so the wave
// becomes 0, not 25. Units after a number are ignored, and the choice parameters do find their
// entries by name.
INSTANTIATE_TEST_SUITE_P (Cases, TextToValue, testing::Values (
    TypedCase { "wave", "Triangle", 0.0f },
    TypedCase { "wave", "25", 25.0f },
    TypedCase { "depth", "60 %", 60.0f },
    TypedCase { "rate", "2.5 Hz", 2.5f },
    TypedCase { "mode", "Swirl", 3.0f },
    TypedCase { "panmode", "Random", 3.0f }));
} // namespace
