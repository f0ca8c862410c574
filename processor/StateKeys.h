#pragma once

namespace pellux
{
// Names in the parameter state tree, in host state blobs and in user preset files.
namespace StateKeys
{
    inline constexpr const char* stateType   = "PELLUX";
    inline constexpr const char* parameter   = "PARAM";
    inline constexpr const char* id          = "id";
    inline constexpr const char* value       = "value";
    inline constexpr const char* presetName  = "presetName";
    inline constexpr const char* presetDirty = "presetDirty";
    inline constexpr const char* stepAnchor  = "stepAnchor";
    inline constexpr const char* editorScale = "editorScale";
    inline constexpr const char* room        = "room";
    inline constexpr const char* brelo       = "brelo";
}
} // namespace pellux
