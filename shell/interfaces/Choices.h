// The on/off choices of the "Options" menu, as the parts that offer them see
// them: each part asks for its own and says when the player changes one.
// Where the choices are kept is the business of their owner (UserOptions).
#pragma once

enum class Choice {
    SpokenCommentary,
    MarkTokens,
    MoveLog,
    ShowChances,
    KeepHistory,
};

class Choices {
public:
    // Off until chosen: a choice never made, or unreadable, is off.
    virtual bool isOn(Choice choice) const = 0;
    virtual void setOn(Choice choice, bool on) = 0;

protected:
    ~Choices() = default;
};
