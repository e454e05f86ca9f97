#pragma once

#include <QString>

namespace climbfall::art {

// Writes the 21 sound effects into `folder`. Returns false if one failed.
bool writeSounds(const QString& folder);

}  // namespace climbfall::art
