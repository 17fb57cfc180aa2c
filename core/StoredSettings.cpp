/*
 * Reads a category element's setNN attributes back, looking each one up by settingName(row). whole
 * rounds any number within a million to an int. position accepts only an exact whole number from 1
 * up. text returns the attribute unparsed.
 */
#include "core/StoredSettings.h"

#include "core/Documents.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

#include <cmath>

namespace tav {

namespace {
// Stored numbers beyond this are no value any list offers.
constexpr double kLargest = 1e6;
} // namespace

StoredSettings::StoredSettings(int category)
    : m_element(settingsElement(category))
{
}

StoredSettings::StoredSettings(const QDomElement &element)
    : m_element(element)
{
}

int StoredSettings::whole(int row, int fallback) const
{
    const auto v = parseNumber(m_element.attribute(settingName(row)));
    // Bounding both signs keeps the cast to int in range; halves go to the even neighbour, so 2.5
    // gives 2 and 3.5 gives 4.
    if (!v || std::abs(*v) > kLargest)
        return fallback;
    return static_cast<int>(nearestEven(*v));
}

int StoredSettings::position(int row) const
{
    const auto v = parseNumber(m_element.attribute(settingName(row)));
    // Gives 0 for 1.5, for 0 and for negatives, since no position takes these values.
    if (!v || *v < 1 || *v > kLargest || *v != std::floor(*v))
        return 0;
    return static_cast<int>(*v);
}

bool StoredSettings::yes(int row) const
{
    return position(row) == 1;
}

QString StoredSettings::text(int row) const
{
    return m_element.attribute(settingName(row));
}

} // namespace tav
