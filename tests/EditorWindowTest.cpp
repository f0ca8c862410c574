#include "PresetFolderFixture.h"
#include "MessagePump.h"

#include "editor/PelluxAudioProcessorEditor.h"
#include "editor/looks/LookStore.h"
#include "processor/StateKeys.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace
{
using pellux::WindowScale::Display;

// A display far larger than any window, so only the limits act.
std::optional<Display> largeDisplay()
{
    return Display { { 0, 0, 3840, 2160 }, 1.0 };
}

struct EditorWindow : pellux::test::PresetFolderFixture
{
    PelluxAudioProcessorEditor& openEditor (PelluxAudioProcessorEditor::DisplaySource displays = largeDisplay)
    {
        // The new editor is built before the assignment destroys the old one, so a test that needs
        // the old one gone first must reset it itself.
        editor = std::make_unique<PelluxAudioProcessorEditor> (processor, std::move (displays));
        return *editor;
    }

    // Closes the window while the fixture's processor, which it refers to, still exists.
    void TearDown() override { editor.reset(); }

    juce::var storedScale() const { return processor.getStateProperty (pellux::StateKeys::editorScale); }

    std::unique_ptr<PelluxAudioProcessorEditor> editor;
};

// One opening: the value stored beforehand, the window size it must give, and the scale the
// property must hold afterwards.
struct StoredScale
{
    juce::var stored;
    int width, height;
    double scaleAfterOpening;
};

// EditorWindow already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class EditorOpening : public EditorWindow, public testing::WithParamInterface<StoredScale>
{
};

TEST_P (EditorOpening, OpensAtTheStoredScaleWithinTheLimitsAndStoresIt)
{
    // A void value leaves the property unset, which shows the scale used when nothing is stored:
    // 0.85, or 731 by 834.
    if (! GetParam().stored.isVoid())
        processor.setStateProperty (pellux::StateKeys::editorScale, GetParam().stored);

    auto& window = openEditor();
    EXPECT_EQ (window.getWidth(), GetParam().width) << GetParam().stored.toString();
    EXPECT_EQ (window.getHeight(), GetParam().height) << GetParam().stored.toString();
    EXPECT_NEAR ((double) storedScale(), GetParam().scaleAfterOpening, 1e-4);
}

// The scale stored after opening follows the smaller of width / 860 and height / 981. At the lower
// limit 981 * 0.4 = 392.4 rounds to 392, so 392 / 981, about 0.3996, is expected rather than 0.4.
// Text that is no number converts to 0 and ends at the same limit.
INSTANTIATE_TEST_SUITE_P (Scales, EditorOpening,
                          testing::Values (StoredScale { {}, 731, 834, 0.85 },
                                           StoredScale { 1.0, 860, 981, 1.0 },
                                           StoredScale { "1.0", 860, 981, 1.0 }, // as text after a host restore
                                           StoredScale { 0.1, 344, 392, 392.0 / 981 },
                                           StoredScale { 9.0, 1290, 1472, 1.5 },
                                           StoredScale { "not a number", 344, 392, 392.0 / 981 },
                                           StoredScale { 1.5, 1290, 1472, 1.5 }));

TEST_F (EditorWindow, ALargeScaleShrinksToFitASmallDisplay)
{
    processor.setStateProperty (pellux::StateKeys::editorScale, 1.5);
    auto& window = openEditor ([] { return std::optional<Display> (Display { { 0, 0, 1920, 1040 }, 1.0 }); });

    // min (1.5, 1880 / 860, 880 / 981), then the aspect ratio is kept.
    EXPECT_EQ (window.getWidth(), 771);
    // The whole-pixel width sets the height: 771 * 981 / 860 is about 879.5, hence the tolerance
    // of one pixel.
    EXPECT_NEAR (window.getHeight(), 880, 1);
    EXPECT_NEAR ((double) storedScale(), 880.0 / 981, 0.002);
}

TEST_F (EditorWindow, AHighDensityDisplayFitsInItsLogicalPixels)
{
    // Height is the tighter side here: 540 / 981 is about 0.55, which gives a width of 473.
    processor.setStateProperty (pellux::StateKeys::editorScale, 1.5);
    auto& window = openEditor ([] { return std::optional<Display> (Display { { 0, 0, 1280, 700 }, 2.0 }); });
    // The user area is in logical units and the window is shown at the display's scale: (700 - 160) / 981.
    EXPECT_EQ (window.getWidth(), juce::roundToInt (860 * 540.0 / 981));
}

TEST_F (EditorWindow, WithoutADisplayTheScaleIsOnlyLimited)
{
    processor.setStateProperty (pellux::StateKeys::editorScale, 1.5);
    auto& window = openEditor ([] { return std::optional<Display>(); });
    EXPECT_EQ (window.getWidth(), 1290);
    EXPECT_EQ (window.getHeight(), 1472);
}

TEST_F (EditorWindow, TheLimitsKeepTheDevicesAspect)
{
    auto& window = openEditor();
    const auto* constrainer = window.getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    // The ratio comes from the unrounded device size. The rounded limits differ slightly from it:
    // 344 / 392 is about 0.8776, against 0.8766.
    EXPECT_DOUBLE_EQ (constrainer->getFixedAspectRatio(), 860.0 / 981.0);
    EXPECT_EQ (constrainer->getMinimumWidth(), 344);
    EXPECT_EQ (constrainer->getMinimumHeight(), 392);
    EXPECT_EQ (constrainer->getMaximumWidth(), 1290);
    EXPECT_EQ (constrainer->getMaximumHeight(), 1472);
    EXPECT_TRUE (window.isResizable());
}

TEST_F (EditorWindow, AWindowOfAnyShapeShowsTheWholeDeviceCentred)
{
    auto& window = openEditor();
    // A direct setSize does not pass through the constrainer, so the window can take a shape the
    // fixed ratio would refuse.
    window.setSize (1000, 1000);

    // Height limits the fit, since 1000 / 981 is smaller than 1000 / 860. The device is then about
    // 876.7 wide, leaving margins of about 61.7 on the left and right.
    const auto s = 1000.0 / 981;
    EXPECT_NEAR ((double) storedScale(), s, 1e-9);

    const auto& face = window.getFace();
    EXPECT_EQ (face.getBounds(), juce::Rectangle<int> (0, 0, 860, 981)) << "resizing never lays the face out again";
    const auto shown = face.getBoundsInParent().toFloat();
    // The face keeps its own coordinates and only its transform scales and centres it, so its
    // corners are mapped through that transform.
    const auto topLeft = juce::Point<float> (0, 0).transformedBy (face.getTransform());
    const auto bottomRight = juce::Point<float> (860, 981).transformedBy (face.getTransform());
    EXPECT_NEAR (topLeft.x, (1000 - 860 * s) / 2, 1e-3);
    EXPECT_NEAR (topLeft.y, 0.0, 1e-3);
    EXPECT_NEAR (bottomRight.x, 1000 - (1000 - 860 * s) / 2, 1e-3);
    EXPECT_NEAR (bottomRight.y, 1000.0, 1e-3);
    EXPECT_FALSE (shown.isEmpty());
}

TEST_F (EditorWindow, AWindowOfNoSizeKeepsTheStoredScale)
{
    processor.setStateProperty (pellux::StateKeys::editorScale, 1.0);
    auto& window = openEditor();
    // Were a scale of 0 stored here, the reopened window would come up at the minimum width of 344
    // instead of 860.
    window.setSize (0, 0);
    EXPECT_DOUBLE_EQ ((double) storedScale(), 1.0);

    editor.reset();
    EXPECT_EQ (openEditor().getWidth(), 860);
}

TEST_F (EditorWindow, AFitCheckOnlyShrinksAndIgnoresADeletedEditor)
{
    Display display { { 0, 0, 3840, 2160 }, 1.0 };
    processor.setStateProperty (pellux::StateKeys::editorScale, 1.0);
    // The display is captured by reference, so a later change to userArea is what the next fit
    // check sees.
    auto& window = openEditor ([&display] { return std::optional<Display> (display); });
    // Runs anything posted while opening, so that later dispatches show only the checks requested
    // below.
    pellux::test::dispatchPostedMessages();
    ASSERT_EQ (window.getWidth(), 860);

    display.userArea = { 0, 0, 1280, 800 }; // the editor moved to a smaller screen
    window.checkFitAsync();
    // Two requests before one dispatch must end at the same size as a single one.
    window.checkFitAsync();
    EXPECT_EQ (window.getWidth(), 860) << "the check is asynchronous";
    pellux::test::dispatchPostedMessages();
    EXPECT_EQ (window.getHeight(), juce::roundToInt (981 * 640.0 / 981)) << "shrunk to (800 - 160) / 981";

    display.userArea = { 0, 0, 3840, 2160 };
    window.checkFitAsync();
    pellux::test::dispatchPostedMessages();
    EXPECT_EQ (window.getHeight(), 640) << "a larger screen never grows the window back";

    window.checkFitAsync();
    // The request is still pending when its editor is destroyed. Dispatching it must do nothing,
    // so completing the test without a crash is the check.
    editor.reset();
    pellux::test::dispatchPostedMessages();
}

TEST_F (EditorWindow, EditorsShareOneLookStoreAndTheLastOneFreesIt)
{
    PelluxAudioProcessor second;
    auto& first = openEditor();
    auto* store = pellux::sharedLookStore;
    ASSERT_NE (store, nullptr);

    {
        // The inner scope closes this editor first, which takes the use count from 2 back to 1 and
        // must leave the store in place for the first editor.
        PelluxAudioProcessorEditor other (second, largeDisplay);
        EXPECT_EQ (pellux::sharedLookStore, store) << "the second editor decodes no classic art";
        EXPECT_EQ (pellux::lookStoreUseCount, 2);
        EXPECT_EQ (other.getFace().getLookRecord(), first.getFace().getLookRecord());
    }

    EXPECT_EQ (pellux::sharedLookStore, store);
    editor.reset();
    EXPECT_EQ (pellux::sharedLookStore, nullptr);
    EXPECT_EQ (pellux::lookStoreUseCount, 0);

    openEditor();
    EXPECT_NE (pellux::sharedLookStore, nullptr) << "the next editor builds the store again";
}

TEST_F (EditorWindow, TheProcessorMakesTheDrawnEditor)
{
    // The caller owns what createEditor returns, so the unique_ptr deletes it at the end of the
    // test, before the fixture's processor goes.
    std::unique_ptr<juce::AudioProcessorEditor> made (processor.createEditor());
    EXPECT_NE (dynamic_cast<PelluxAudioProcessorEditor*> (made.get()), nullptr);
    EXPECT_TRUE (processor.hasEditor());
}

// The host may open and close the view at any time while its audio thread runs the effect.
TEST_F (EditorWindow, OpensClosesAndReopensWhileAudioRuns)
{
    // The layout is set before prepareToPlay so that the processor expects the two channels the
    // audio thread passes.
    processor.setPlayConfigDetails (2, 2, 48000.0, 256);
    processor.prepareToPlay (48000.0, 256);
    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 };

    std::thread audio ([&] {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        while (running)
        {
            // processBlock writes its output over its input, so the sine is filled in again for
            // every block.
            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < 256; ++i)
                    buffer.setSample (c, i, 0.25f * std::sin (0.01f * (float) i));
            processor.processBlock (buffer, midi);
            ++blocks;
        }
    });

    // No assertion that returns early may stand between the thread's start and its join:
    // destroying a joinable std::thread ends the program.
    for (int round = 0; round < 12; ++round)
    {
        auto& window = openEditor();
        juce::Image image (juce::Image::RGB, window.getWidth(), window.getHeight(), true);
        for (int frame = 0; frame < 5; ++frame)
        {
            window.getFace().tick (1.0 / 60.0);
            juce::Graphics g (image);
            window.paintEntireComponent (g, false);
        }
        // 731 / 860 is exactly 0.85, so storing and reading the scale twelve times must not let
        // the size drift.
        EXPECT_EQ (window.getWidth(), 731);
        editor.reset();
        // This window is the only holder, so every round frees the store and the next builds it
        // anew while audio runs.
        EXPECT_EQ (pellux::sharedLookStore, nullptr);
    }

    running = false;
    // The join must come before releaseResources, or a block could still be processing while
    // resources are released.
    audio.join();
    EXPECT_GT (blocks.load(), 0);
    processor.releaseResources();
}
} // namespace
