#include "editor/controls/FourWayChoice.h"

#include "editor/controls/BoundParameter.h"
#include "processor/PelluxAudioProcessor.h"

namespace pellux
{
FourWayChoice::FourWayChoice (PelluxAudioProcessor& processorToUse, const juce::String& parameterId, int initialSelection)
    : processor (processorToUse),
      parameter (boundParameter (processorToUse, parameterId)),
      attachment (parameter,
                  [this] (float newValue) {
                      selected = juce::jlimit (0, 3, juce::roundToInt (newValue));
                      repaint();
                  }),
      selected (initialSelection)
{
    attachment.sendInitialUpdate();
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

FourWayChoice::~FourWayChoice() = default;

// The part already chosen changes nothing: the history skips the equal state and the host hears
// nothing, but the readout still shows.
void FourWayChoice::choose (int index)
{
    processor.pushUndoState();
    attachment.setValueAsCompleteGesture ((float) index);
    if (readout)
        readout (index);
}
} // namespace pellux
