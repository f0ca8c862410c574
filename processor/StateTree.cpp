#include "processor/StateTree.h"

#include "processor/StateKeys.h"

#include <cmath>

namespace pellux
{
juce::ValueTree stateTreeFromXml (const juce::XmlElement& xml)
{
    // Compared by hand: the framework's own tag test asserts when only the case differs.
    if (! xml.getTagName().equalsIgnoreCase (StateKeys::stateType))
        return {};

    juce::ValueTree tree (StateKeys::stateType);
    tree.copyPropertiesAndChildrenFrom (juce::ValueTree::fromXml (xml), nullptr);

    for (auto child : tree)
        if (child.hasType (StateKeys::parameter) && child.hasProperty (StateKeys::value)
            && ! std::isfinite (static_cast<float> (child[StateKeys::value])))
            child.removeProperty (StateKeys::value, nullptr);

    return tree;
}
} // namespace pellux
