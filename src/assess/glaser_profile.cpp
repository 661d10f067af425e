/*
 * Picks the rows of a report out of a profile, in the order of its points.
 */
#include "assess/glaser_profile.h"

namespace vaprix {

std::vector<int> GlaserProfile::reportedPoints() const {
    std::vector<int> rows;
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) {
        bool placeEnd = false;
        // Both tests feed one decision per point, so a plane, or a zone's end on a boundary, gives
        // a single row.
        for (const GlaserPlace& place : places) placeEnd = placeEnd || i == place.first || i == place.last;
        if (points[i].interfaceNumber != 0 || placeEnd) rows.push_back(i);
    }
    return rows;
}

} // namespace vaprix
