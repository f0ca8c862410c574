// Opens the built VST3's editor in a real window, as a DAW does, and drives it with real pointer
// input: its size as stored in the host state, host resizes, clicks and drags that must reach the
// host as parameter edits, and closing and reopening while audio runs.
#include "AudioRunner.h"
#include "HostState.h"
#include "HostWindow.h"
#include "HostedBundle.h"
#include "MessagePump.h"
#include "ParameterWatch.h"
#include "XdoTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace juce
{
// Sizes read as "0 0 731 834" in failures.
template <typename T>
void PrintTo (const Rectangle<T>& rectangle, std::ostream* out)
{
    *out << rectangle.toString();
}
} // namespace juce

namespace
{
using namespace pellux::test;

const juce::Identifier editorScale ("editorScale");

// The screen the largest editor (1290 x 1472) opens on without being shrunk to fit.
constexpr int neededScreenWidth = 1330;
constexpr int neededScreenHeight = 1632;

// Where the classic face puts what the pointer tests touch, in face units.
constexpr float driftKeyX = 214.994f; // the first of the four mode keys
constexpr float modeKeysY = 857.0f;   // the keys span 830..884
const juce::Point<float> satKnobCentre { 250.5f, 712.5f };

// Why the window tests cannot run here, or empty when they can.
juce::String missingDesktop()
{
    if (std::getenv ("DISPLAY") == nullptr)
        return "no X display (DISPLAY is not set)";
    if (! xdotoolAvailable())
        return "xdotool is not installed";

    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    if (display == nullptr)
        return "the X server reports no screen";
    if (display->userArea.getWidth() < neededScreenWidth || display->userArea.getHeight() < neededScreenHeight)
        return "the screen is " + display->userArea.toString() + ", smaller than " + juce::String (neededScreenWidth)
               + " x " + juce::String (neededScreenHeight);
    return {};
}

// Test names for an "editorScale" restored before opening, null for none.
std::string restoredName (const char* restoredScale)
{
    if (restoredScale == nullptr)
        return "NewInstance";
    return ("Restored" + juce::String (restoredScale).replaceCharacter ('.', '_')).toStdString();
}

std::optional<double> storedScale (juce::AudioPluginInstance& instance)
{
    const auto stored = savedStateProperty (instance, editorScale);
    if (stored.isVoid())
        return std::nullopt;
    return stored.toString().getDoubleValue();
}

std::vector<float> hostValues (juce::AudioPluginInstance& instance)
{
    std::vector<float> values;
    for (auto* parameter : instance.getParameters())
        values.push_back (parameter->getValue());
    return values;
}

// The names of the parameters whose host values differ from the earlier ones.
juce::StringArray changedSince (const std::vector<float>& earlier, juce::AudioPluginInstance& instance)
{
    juce::StringArray changed;
    const auto& parameters = instance.getParameters();
    for (int i = 0; i < parameters.size(); ++i)
        if (parameters[i]->getValue() != earlier[(size_t) i])
            changed.add (parameters[i]->getName (100));
    return changed;
}

void expectAspectKept (juce::Rectangle<int> size)
{
    EXPECT_NEAR (size.getWidth(), size.getHeight() * HostWindow::faceWidth / HostWindow::faceHeight, 1.0)
        << size.toString();
}

struct HostedEditor : testing::Test
{
    void SetUp() override
    {
        const auto missing = missingDesktop();
        if (missing.isEmpty())
            return;

        // CI installs everything the window tests need: there a missing piece is a failure.
        if (std::getenv ("CI") != nullptr)
            FAIL() << "the editor window tests cannot run: " << missing;
        GTEST_SKIP() << "editor window tests skipped: " << missing;
    }

    std::unique_ptr<juce::AudioPluginInstance> newInstance()
    {
        juce::String error;
        auto instance = createHostedInstance (error);
        EXPECT_NE (instance, nullptr) << error;
        return instance;
    }

    // Opens the instance's editor, after restoring a state with this "editorScale" when one is given.
    std::unique_ptr<HostWindow> openEditor (juce::AudioPluginInstance& instance, const char* restoredScale = nullptr)
    {
        if (restoredScale != nullptr)
            EXPECT_TRUE (restoreWithStateProperty (instance, editorScale, restoredScale));

        auto window = std::make_unique<HostWindow> (instance);
        EXPECT_TRUE (window->hasEditor());
        EXPECT_TRUE (window->waitUntilEmbedded()) << "the plug-in's view never appeared in the host window";
        return window;
    }

    static bool runPointer (const juce::StringArray& gesture)
    {
        juce::String output;
        const auto exitCode = runXdotool (gesture, output);
        EXPECT_EQ (exitCode, 0) << gesture.joinIntoString (" ") << "\n" << output;
        return exitCode == 0;
    }
};

// A host checks every size it gives the editor with the plug-in, and the framework's VST3 wrapper
// fits the height to the aspect for the width and rounds it up: so the smallest scale, 0.4
// (860 x 981 times 0.4 is 344 x 392.4), reaches a host as 344 x 393. The plug-in's own corner
// resizer rounds to the nearest pixel instead (344 x 392).
struct OpeningCase
{
    const char* restoredScale; // null: a new instance, nothing restored
    int width;
    int height;
    double storedScale;
};

void PrintTo (const OpeningCase& row, std::ostream* out)
{
    *out << restoredName (row.restoredScale);
}

struct HostedEditorOpening : HostedEditor, testing::WithParamInterface<OpeningCase>
{
};

TEST_P (HostedEditorOpening, OpensAtTheScaleTheHostStateHolds)
{
    const auto& row = GetParam();
    auto instance = newInstance();
    ASSERT_NE (instance, nullptr);

    auto window = openEditor (*instance, row.restoredScale);
    ASSERT_TRUE (window->hasEditor());

    EXPECT_EQ (window->editorSize(), juce::Rectangle<int> (row.width, row.height));

    // Opening stores the scale it opened at, and the host saves it.
    const auto stored = storedScale (*instance);
    ASSERT_TRUE (stored.has_value());
    EXPECT_NEAR (*stored, row.storedScale, 1.0e-3);
}

INSTANTIATE_TEST_SUITE_P (StoredScales, HostedEditorOpening,
                          testing::Values (OpeningCase { nullptr, 731, 834, 0.85 },
                                           OpeningCase { "1.0", 860, 981, 1.0 },
                                           OpeningCase { "0.1", 344, 393, 0.4 },
                                           OpeningCase { "9", 1290, 1472, 1.5 }),
                          [] (const auto& info) { return restoredName (info.param.restoredScale); });

TEST_F (HostedEditor, HostResizesItOnlyWithinTheLimitsAndKeepsTheAspect)
{
    auto instance = newInstance();
    ASSERT_NE (instance, nullptr);
    auto window = openEditor (*instance);
    ASSERT_TRUE (window->hasEditor());

    struct Resize
    {
        int askedWidth, askedHeight;
        int width, height;
        double scale;
    };
    const Resize resizes[] = {
        { 3000, 3000, 1290, 1472, 1.5 },
        { 100, 100, 344, 393, 0.4 },
        { 1000, 700, 614, 700, 700.0 / 981.0 },
    };

    for (const auto& resize : resizes)
    {
        SCOPED_TRACE (juce::String (resize.askedWidth) + " x " + juce::String (resize.askedHeight));
        window->resizeEditor (resize.askedWidth, resize.askedHeight);
        EXPECT_TRUE (window->waitUntilEmbedded()) << "the plug-in's view did not follow the resize";

        EXPECT_EQ (window->editorSize(), juce::Rectangle<int> (resize.width, resize.height));
        expectAspectKept (window->editorSize());

        const auto stored = storedScale (*instance);
        ASSERT_TRUE (stored.has_value());
        EXPECT_NEAR (*stored, resize.scale, 1.0e-3);
    }
}

TEST_F (HostedEditor, CornerDragShrinksItToTheSmallestSizeAndTheHostFollows)
{
    auto instance = newInstance();
    ASSERT_NE (instance, nullptr);
    auto window = openEditor (*instance);
    ASSERT_TRUE (window->hasEditor());

    // From the resizer in the bottom right corner towards the editor's top left, far past the limit.
    const auto size = window->editorSize();
    const auto corner = window->pixelOfEditorPoint ({ size.getWidth() - 5, size.getHeight() - 5 });
    const auto target = window->pixelOfEditorPoint ({ 20, 20 });
    juce::Array<juce::Point<int>> path;
    for (int step = 0; step <= 6; ++step)
        path.add (corner + (target - corner) * step / 6);
    ASSERT_TRUE (runPointer (dragAlong (window->nativeWindow(), path)));

    EXPECT_TRUE (pumpUntil ([&] { return window->editorSize().getWidth() == 344; }))
        << window->editorSize().toString();
    EXPECT_TRUE (window->waitUntilEmbedded());
    EXPECT_EQ (window->editorSize(), juce::Rectangle<int> (344, 392));
    expectAspectKept (window->editorSize());
}

struct HostedEditorPointer : HostedEditor, testing::WithParamInterface<const char*>
{
};

TEST_P (HostedEditorPointer, ClicksAndDragsReachTheHostAsParameterEdits)
{
    auto instance = newInstance();
    ASSERT_NE (instance, nullptr);
    auto* mode = parameterNamed (*instance, "Mode");
    auto* saturation = parameterNamed (*instance, "Saturation");
    ASSERT_NE (mode, nullptr);
    ASSERT_NE (saturation, nullptr);
    ASSERT_NEAR (mode->getValue(), 2.0f / 3.0f, 1.0e-5f); // Chop
    ASSERT_EQ (saturation->getValue(), 0.0f);

    auto window = openEditor (*instance, GetParam());
    ASSERT_TRUE (window->hasEditor());
    const auto size = window->editorSize();
    const auto scale = juce::jmin (size.getWidth() / HostWindow::faceWidth, size.getHeight() / HostWindow::faceHeight);

    ParameterWatch modeWatch (*mode);
    const auto beforeClick = hostValues (*instance);
    ASSERT_TRUE (runPointer (clickAt (window->nativeWindow(), window->pixelOfFacePoint ({ driftKeyX, modeKeysY }))));
    EXPECT_TRUE (pumpUntil ([&] { return modeWatch.gesturesEnded() > 0; })) << "no edit of Mode reached the host";
    EXPECT_EQ (mode->getValue(), 0.0f); // Drift
    EXPECT_EQ (mode->getText (mode->getValue(), 100), juce::String ("Drift"));
    EXPECT_EQ (modeWatch.gesturesBegun(), 1);
    EXPECT_EQ (modeWatch.gesturesEnded(), 1);
    EXPECT_EQ (changedSince (beforeClick, *instance), juce::StringArray ("Mode"));

    // Straight up from the knob's centre, in steps: 200 face units cover the whole range.
    ParameterWatch saturationWatch (*saturation);
    const auto beforeDrag = hostValues (*instance);
    constexpr int risePixels = 40;
    const auto press = window->pixelOfFacePoint (satKnobCentre);
    juce::Array<juce::Point<int>> path { press };
    for (int step = 1; step <= 4; ++step)
        path.add (press.translated (0, -risePixels * step / 4));
    ASSERT_TRUE (runPointer (dragAlong (window->nativeWindow(), path)));
    EXPECT_TRUE (pumpUntil ([&] { return saturationWatch.gesturesEnded() > 0; }))
        << "the drag's gesture never ended at the host";

    // The knob counts whole face units (the rise may come out up to one unit off) and the parameter
    // keeps tenths of a percent.
    EXPECT_NEAR (saturation->getValue(), risePixels / scale / 200.0f, 1.0f / 200.0f + 0.001f);
    EXPECT_EQ (saturationWatch.gesturesBegun(), 1);
    EXPECT_EQ (saturationWatch.gesturesEnded(), 1);
    const auto values = saturationWatch.values();
    ASSERT_GE (values.size(), 2u) << "a drag in four steps sent fewer than two values";
    EXPECT_TRUE (std::is_sorted (values.begin(), values.end()));
    EXPECT_EQ (values.back(), saturation->getValue());
    EXPECT_EQ (changedSince (beforeDrag, *instance), juce::StringArray ("Saturation"));
}

// A new instance (0.85), the smallest and the largest scale.
INSTANTIATE_TEST_SUITE_P (Scales, HostedEditorPointer, testing::Values (nullptr, "0.4", "1.5"),
                          [] (const auto& info) { return restoredName (info.param); });

TEST_F (HostedEditor, ClosesAndReopensFiftyTimesBesideASecondInstanceWhileAudioRuns)
{
    auto first = newInstance();
    auto second = newInstance();
    ASSERT_NE (first, nullptr);
    ASSERT_NE (second, nullptr);

    AudioRunner audio ({ first.get(), second.get() });
    ASSERT_TRUE (pumpUntil ([&] { return audio.blocksRun() > 0; })) << "the audio thread never ran a block";

    for (int cycle = 0; cycle < 50; ++cycle)
    {
        SCOPED_TRACE ("cycle " + juce::String (cycle));
        const auto blocksBefore = audio.blocksRun();
        {
            HostWindow firstWindow (*first);
            HostWindow secondWindow (*second);
            ASSERT_TRUE (firstWindow.hasEditor());
            ASSERT_TRUE (secondWindow.hasEditor());

            // Every other cycle both views close before the message loop runs again: before they are
            // shown and before anything they posted arrives. Otherwise both appear first, at the
            // size a new instance opens at.
            if (cycle % 2 == 0)
            {
                EXPECT_TRUE (firstWindow.waitUntilEmbedded());
                EXPECT_TRUE (secondWindow.waitUntilEmbedded());
                EXPECT_EQ (firstWindow.editorSize(), juce::Rectangle<int> (731, 834));
                EXPECT_EQ (secondWindow.editorSize(), juce::Rectangle<int> (731, 834));
            }
        }
        EXPECT_TRUE (pumpUntil ([&] { return audio.blocksRun() > blocksBefore; }))
            << "audio stopped while the editors opened and closed";
    }

    // With every editor closed, a new one still opens as the first did.
    {
        HostWindow reopened (*first);
        EXPECT_TRUE (reopened.waitUntilEmbedded());
        EXPECT_EQ (reopened.editorSize(), juce::Rectangle<int> (731, 834));
    }
    EXPECT_TRUE (audio.outputStayedFinite());
}
} // namespace
