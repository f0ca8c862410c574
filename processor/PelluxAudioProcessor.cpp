/*
 * Connects the host to the engine. The constructor builds the parameters and keeps pointers to
 * their raw values; prepareToPlay readies the engine; processBlock then sorts out the channels,
 * reads transport and parameters, runs the engine in place and publishes phase and pan for the
 * editor. processBlock shares its results through atomics and does not take bookkeepingLock, so it
 * does not wait on preset or history work.
 */
#include "processor/PelluxAudioProcessor.h"

#include "editor/PelluxAudioProcessorEditor.h"
#include "processor/HostTransport.h"
#include "processor/ParameterIds.h"
#include "processor/ParameterLayout.h"
#include "processor/StateKeys.h"

PelluxAudioProcessor::PelluxAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameterState (*this, nullptr, pellux::StateKeys::stateType, pellux::createParameterLayout()),
      ownStateTree (pellux::StateKeys::stateType)
{
    // Looking the ids up once spares the audio thread a search by string. The order has to be
    // hostOrder, since readBlockParams picks values by position.
    for (size_t i = 0; i < rawParameterValues.size(); ++i)
        rawParameterValues[i] = parameterState.getRawParameterValue (pellux::ParameterIds::hostOrder[i]);

    markPresetClean();
    clearHistory();
}

PelluxAudioProcessor::~PelluxAudioProcessor() = default;

const juce::String PelluxAudioProcessor::getName() const
{
    return "Velquor Brelo";
}

void PelluxAudioProcessor::prepareToPlay (double sampleRate, int)
{
    engine.prepare (sampleRate);
}

void PelluxAudioProcessor::releaseResources() {}

void PelluxAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    const auto n = buffer.getNumSamples();
    const auto inputs = getTotalNumInputChannels();
    const auto outputs = getTotalNumOutputChannels();

    // Output channels without an input may arrive holding old data.
    for (auto channel = inputs; channel < outputs; ++channel)
        buffer.clear (channel, 0, n);

    if (n <= 0 || buffer.getNumChannels() < 2)
        return;

    // Mono input feeds both sides. This comes after the clearing, which would wipe the copy, and
    // before the engine check, so that audio passed through unprocessed also reaches both sides.
    if (inputs == 1)
        buffer.copyFrom (1, 0, buffer, 0, 0, n);

    const auto transport = pellux::readHostTransport (getPlayHead());
    // Without a reported tempo hostBpm holds the default 120; hostTempoKnown tells that apart from
    // a real 120.
    hostTempoKnown.store (transport.hasBpm);
    hostBpm.store (static_cast<float> (transport.bpm));

    const auto params = pellux::readBlockParams (rawParameterValues);

    // Before the first prepareToPlay the engine has no delay storage: the audio passes through.
    if (! engine.isPrepared())
        return;

    engine.process (buffer.getWritePointer (0), buffer.getWritePointer (1), n, params, transport);

    // An early return above leaves the values of an earlier block in place.
    lfoPhase.store (static_cast<float> (engine.lastPhase));
    panPosition.store (static_cast<float> (engine.lastPan));
}

double PelluxAudioProcessor::getTailLengthSeconds() const { return 0.1; }
bool PelluxAudioProcessor::acceptsMidi() const { return false; }
bool PelluxAudioProcessor::producesMidi() const { return false; }

juce::AudioProcessorEditor* PelluxAudioProcessor::createEditor()
{
    return new PelluxAudioProcessorEditor (*this);
}

bool PelluxAudioProcessor::hasEditor() const { return true; }

int PelluxAudioProcessor::getNumPrograms() { return 1; }
int PelluxAudioProcessor::getCurrentProgram() { return 0; }
void PelluxAudioProcessor::setCurrentProgram (int) {}

// Validators refuse a program without a name, so the single program is called "Default".
const juce::String PelluxAudioProcessor::getProgramName (int) { return "Default"; }

void PelluxAudioProcessor::changeProgramName (int, const juce::String&) {}

bool PelluxAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    if (layouts.getMainOutputChannelSet() != juce::AudioChannelSet::stereo())
        return false;

    // Mono is accepted because processBlock copies it to both sides; a disabled input is refused.
    const auto input = layouts.getMainInputChannelSet();
    return input == juce::AudioChannelSet::stereo() || input == juce::AudioChannelSet::mono();
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new PelluxAudioProcessor();
}
