/*
 * Faces pushed from the host's throws are served before any real draw; only real draws are
 * recorded as faces.
 */
#include "NetworkParts.h"

double DiceTap::next()
{
    if (!scripted.empty()) {
        const int face = scripted.front();
        scripted.pop_front();
        return climbfall::valueOf(face);
    }
    const double value = source().next();
    if (recording)
        drawn.push_back(climbfall::faceOf(value));
    return value;
}
