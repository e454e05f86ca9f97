// A player's name inside the program's sentences, in whatever language they
// are said.
#pragma once

#include <QString>

// A colour of the players by its colour index 1 to 6, as a sentence names
// it ("red"); empty for any other index.
QString ColourName(int colourIndex);

// A player's name as it stands inside a translated sentence: a name written
// right to left is isolated (FSI ... PDI) so that it keeps its own direction
// and the sentence round it keeps the sentence's. Other names are unchanged.
QString IsolatedName(const QString& name);

// The banner's "<name>'s turn." and the winner's "<name> wins.", the name
// isolated where it needs to be.
QString TurnCaption(const QString& name);
QString WinnerCaption(const QString& name);
