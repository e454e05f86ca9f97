// The engine's events as every feature hears them: the shell passes each
// event of the game through here once, and a feature connects to
// `happened` where it is made. Features are told in the order they
// connected.
#pragma once

#include <QObject>

#include "Ports.h"

class GameEvents : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void happened(const climbfall::GameEvent& event);
};
