#include "HostTransport.h"

namespace pellux
{
HostTransport readHostTransport (juce::AudioPlayHead* playHead)
{
    HostTransport transport;

    if (playHead == nullptr)
        return transport;

    const auto position = playHead->getPosition();

    if (! position.hasValue())
        return transport;

    if (const auto bpm = position->getBpm())
    {
        transport.bpm = *bpm;
        transport.hasBpm = true;
    }

    if (const auto ppq = position->getPpqPosition())
        transport.ppq = *ppq;

    transport.isPlaying = position->getIsPlaying();
    return transport;
}
} // namespace pellux
