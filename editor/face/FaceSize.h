#pragma once

namespace pellux
{
/** The device's fixed logical size; the editor window shows it scaled. */
inline constexpr int faceWidth = 860;
inline constexpr int faceHeight = 981;
} // namespace pellux
