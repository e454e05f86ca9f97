// The room of the main window's panel below the dice, where a feature puts
// a panel of its own. The panels share it top to bottom in the order they
// were put there; the shell sizes them, each feature says only how its
// panel takes its share and whether it shows.
#pragma once

#include <QMargins>

class QWidget;

class SidePanel {
public:
    struct Share {
        // Room kept clear round the panel, in twips.
        QMargins twips;
        // As tall as the panel asks, at most this many twips; 0: all the
        // room the panels above it leave.
        int mostTwips = 0;
    };

    // The panel becomes the main window's; it is placed again whenever it
    // shows, hides or asks for another size, and whenever the room changes.
    virtual void put(QWidget* panel, Share share) = 0;

protected:
    ~SidePanel() = default;
};
