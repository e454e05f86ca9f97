// The journal of the game in play: its record, written input by input to the
// user's data folder and handed to the disk before the game goes on, so that
// a game cut short by a closed window, a killed program or a power cut can be
// resumed at the next start. Nothing is written while no game runs; a game
// that ends, won or stopped, leaves no journal behind.
//
// One program at a time keeps a journal: a lock beside it says which, so a
// second copy of the program neither writes one nor offers to resume the
// first one's game.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

#include "DurableFile.h"
#include "Record.h"
#include "RecordFormat.h"
#include "Scheduler.h"

class GameJournal {
public:
    // `folder` holds the journal; it is made when the first game begins.
    explicit GameJournal(QString folder);
    ~GameJournal();
    GameJournal(const GameJournal&) = delete;
    GameJournal& operator=(const GameJournal&) = delete;

    static QString defaultFolder();  // the user's data folder
    QString fileName() const;

    // ---- at start-up
    // What an earlier run left behind: a game to offer, or a journal that
    // cannot be played, already set aside.
    struct Unfinished {
        std::optional<climbfall::record::Record> record;
        climbfall::record::Problem problem;  // when there is no record
        QString keptAs;                      // where a refused journal now lies
    };
    // Nothing when there is no journal, when it holds no input (a game that
    // never began) or when another copy of the program holds it.
    std::optional<Unfinished> findUnfinished();
    // "No": the game is given up.
    void discard();
    // "Yes": the game goes on, and so does its journal. Its game time is the
    // record's plus `shift`: the inputs to come are written on the record's clock.
    bool resume(const climbfall::record::Record& record, climbfall::Millis shift);

    // ---- while a game runs
    // Inputs are given at the game's time.
    // "Start": the game's header and the start itself. False when no journal
    // can be kept (another copy of the program keeps one, or the folder
    // cannot be written): the game then runs unrecorded.
    bool begin(const climbfall::record::Header& header, climbfall::Millis t);
    void add(const climbfall::record::Input& input);
    bool active() const { return recording; }
    bool writing() const { return file.isOpen(); }
    // Won (no input) or stopped (the stop is the last input): the whole
    // record, and no journal any more.
    QByteArray finish(std::optional<climbfall::Millis> stoppedAt = std::nullopt);
    // The game goes on elsewhere (a network game): no journal any more.
    void abandon();

    // The whole record of the game in play as far as it has come, or of the
    // last game when none is in play: what "Save the game as…" writes.
    QByteArray gameSoFar() const;

private:
    bool lock();
    void unlock();
    void write(const std::string& text);
    QString keepAside();

    QString folder;
    std::unique_ptr<QLockFile> lockFile;
    climbfall::record::DurableFile file;
    climbfall::record::Writer writer;
    QByteArray written;  // what the journal holds, for the finished record
    climbfall::Millis shift = 0;
    bool recording = false;
    QByteArray lastGame;
};
