#include "processor/HostTransport.h"

#include <cmath>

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

    // A non-finite tempo or position counts as not reported, so nothing downstream sees it.
    if (const auto bpm = position->getBpm(); bpm.hasValue() && std::isfinite (*bpm))
    {
        transport.bpm = *bpm;
        transport.hasBpm = true;
    }

    if (const auto ppq = position->getPpqPosition(); ppq.hasValue() && std::isfinite (*ppq))
        transport.ppq = *ppq;

    transport.isPlaying = position->getIsPlaying();
    return transport;
}
} // namespace pellux
