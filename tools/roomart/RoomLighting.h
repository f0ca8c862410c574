#pragma once

#include "RoomGeometry.h"
#include "RoomDescription.h"

namespace pellux::roomart
{
// A light as it falls on the picture: colour and strength fading with distance from a point.
struct Light
{
    juce::Point<float> at;
    float radius = 300.0f;
    juce::Colour colour;
    float strength = 1.0f;
};

// The lights a room's window and lamps give, in the (unmirrored) picture.
std::vector<Light> roomLights (const RoomDescription& room, const RoomGeometry& geo);

// Multiplies every pixel by the ambient light plus each light's share: the soft fall-off of
// real rooms, where corners far from any light sink into shade.
void applyLighting (juce::Image& image, const std::vector<Light>& lights, juce::Colour ambient, float level);
} // namespace pellux::roomart
