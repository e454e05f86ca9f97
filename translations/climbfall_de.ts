<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Access</name>
    <message>
        <source>Spoken commentary</source>
        <translation>Gesprochener Kommentar</translation>
    </message>
    <message>
        <source>Spoken commentary (no speech engine)</source>
        <translation>Gesprochener Kommentar (keine Sprachausgabe)</translation>
    </message>
    <message>
        <source>Mark tokens</source>
        <translation>Spielfiguren markieren</translation>
    </message>
    <message>
        <source>Move log</source>
        <translation>Zugprotokoll</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1 ist am Zug.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1 gewinnt.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Back 1</source>
        <translation>1 zurück</translation>
    </message>
    <message>
        <source>Back 2</source>
        <translation>2 zurück</translation>
    </message>
    <message>
        <source>Back 3</source>
        <translation>3 zurück</translation>
    </message>
    <message>
        <source>Forward
1</source>
        <translation>1 vor</translation>
    </message>
    <message>
        <source>Forward
3</source>
        <translation>3 vor</translation>
    </message>
    <message>
        <source>Miss a
turn</source>
        <translation>Einmal
aussetzen</translation>
    </message>
    <message>
        <source>Play
again</source>
        <translation>Noch
einmal</translation>
    </message>
</context>
<context>
    <name>ChancesPanel</name>
    <message>
        <source>%1: %2 percent chance of winning</source>
        <translation>%1: %2 Prozent Gewinnchance</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
</context>
<context>
    <name>Commentary</name>
    <message>
        <source>Ladder: %1 climbs from %2 to %3.</source>
        <translation>Leiter: %1 klettert von %2 auf %3.</translation>
    </message>
    <message>
        <source>Snake: %1 slides down from %2 to %3.</source>
        <translation>Schlange: %1 rutscht von %2 auf %3 hinunter.</translation>
    </message>
    <message>
        <source>%1 but needs the exact number to finish, and stays on %2.</source>
        <translation>%1, braucht aber die genaue Zahl fürs Ziel und bleibt auf %2.</translation>
    </message>
    <message>
        <source>%1 wins the game.</source>
        <translation>%1 gewinnt das Spiel.</translation>
    </message>
    <message>
        <source>%1 misses a turn.</source>
        <translation>%1 setzt einmal aus.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1 ist am Zug.</translation>
    </message>
    <message>
        <source>%1 lands on Miss a turn.</source>
        <translation>%1 landet auf Einmal aussetzen.</translation>
    </message>
    <message>
        <source>%1 lands on Play again.</source>
        <translation>%1 landet auf Noch einmal.</translation>
    </message>
    <message>
        <source>%1 reaches 100 and bounces back to %2.</source>
        <translation>%1, erreicht 100 und prallt zurück auf %2.</translation>
    </message>
    <message>
        <source>%1 and moves to %2.</source>
        <translation>%1 und zieht auf %2.</translation>
    </message>
    <message>
        <source>Forward %1: %2 moves on to %3.</source>
        <translation>%1 vor: %2 zieht weiter auf %3.</translation>
    </message>
    <message>
        <source>Back %1: %2 moves back to %3.</source>
        <translation>%1 zurück: %2 geht zurück auf %3.</translation>
    </message>
    <message>
        <source>%1 throws %2 and %3, %4 in all,</source>
        <translation>%1 würfelt %2 und %3, zusammen %4</translation>
    </message>
    <message>
        <source>%1 throws %2</source>
        <translation>%1 würfelt %2</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>ComputerPlayersDialog</name>
    <message>
        <source>Computer players</source>
        <translation>Computerspieler</translation>
    </message>
    <message>
        <source>The computer plays the colours ticked here:</source>
        <translation>Der Computer spielt die hier angekreuzten Farben:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
</context>
<context>
    <name>GameCodeBox</name>
    <message>
        <source>Play over the network</source>
        <translation>Über das Netzwerk spielen</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Spielcode: %1</translation>
    </message>
    <message>
        <source>Give this code to the players who join.</source>
        <translation>Gebt diesen Code den Spielern, die mitspielen.</translation>
    </message>
    <message>
        <source>Copy the code</source>
        <translation>Code kopieren</translation>
    </message>
</context>
<context>
    <name>GameLookup</name>
    <message>
        <source>No game with this code is open on this broker.</source>
        <translation>Auf diesem Broker ist kein Spiel mit diesem Code offen.</translation>
    </message>
    <message>
        <source>The broker cannot be reached.</source>
        <translation>Der Broker ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>This game is over.</source>
        <translation>Dieses Spiel ist vorbei.</translation>
    </message>
    <message>
        <source>The host of this game has gone.</source>
        <translation>Der Gastgeber dieses Spiels ist weg.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This app is for two to six players.  Start by entering your name
against the colour of your choice.  You can play with one or
two dice and you can make the game harder by having to throw
the exact number to finish.</source>
        <translation>Für zwei bis sechs Spieler.  Gebt zuerst eure Namen neben
der gewünschten Farbe ein.  Gespielt wird mit einem oder
zwei Würfeln; schwerer wird es, wenn man genau die Zahl
bis ins Ziel würfeln muss.</translation>
    </message>
    <message>
        <source>Players take turns to press the &quot;Throw the dice&quot; button.</source>
        <translation>Reihum drückt jeder auf „Würfeln“.</translation>
    </message>
    <message>
        <source>&quot;Settings&quot; allows you to change players and colours, to choose
a one or two dice game and whether it is necessary to throw
the exact number to finish the game.  You can also silence the
sound effects.</source>
        <translation>Unter „Einstellungen“ ändert ihr Spieler und Farben, wählt
einen oder zwei Würfel und ob genau ins Ziel gewürfelt
werden muss.  Dort lassen sich auch die Töne abschalten.</translation>
    </message>
    <message>
        <source>Climbfall Version %1</source>
        <translation>Climbfall Version %1</translation>
    </message>
    <message>
        <source>Climbfall developers
1 Ladder Lane, Snakesby</source>
        <translation>Climbfall-Entwickler
1 Ladder Lane, Snakesby</translation>
    </message>
    <message>
        <source>Copyright 2026 Climbfall developers</source>
        <translation>Copyright 2026 Climbfall-Entwickler</translation>
    </message>
    <message>
        <source>Options, network play and keys</source>
        <translation>Optionen, Netzwerkspiel und Tasten</translation>
    </message>
    <message>
        <source>Free software: you may share and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Freie Software: Du darfst sie unter der GNU General Public License, Version 3 oder später, weitergeben und ändern. Sie kommt ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>The Options menu</source>
        <translation>Das Menü Optionen</translation>
    </message>
    <message>
        <source>Speed: the pace of the game, normal, fast (twice as fast) or very fast (four times).</source>
        <translation>Tempo: das Tempo des Spiels, normal, schnell (doppelt so schnell) oder sehr schnell (viermal so schnell).</translation>
    </message>
    <message>
        <source>Computer players: the colours whose dice the computer throws.</source>
        <translation>Computerspieler: die Farben, für die der Computer würfelt.</translation>
    </message>
    <message>
        <source>Language: the language of the windows, from the next start.</source>
        <translation>Sprache: die Sprache der Fenster, ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Spoken commentary: every move told aloud by the desktop&apos;s speech engine.</source>
        <translation>Gesprochener Kommentar: Jeder Zug wird von der Sprachausgabe des Desktops vorgelesen.</translation>
    </message>
    <message>
        <source>Mark tokens: seat numbers on the coloured tokens, for those who cannot tell the colours apart.</source>
        <translation>Spielfiguren markieren: Platznummern auf den farbigen Spielfiguren, für alle, die die Farben nicht unterscheiden können.</translation>
    </message>
    <message>
        <source>Move log: every move written down beside the board.</source>
        <translation>Zugprotokoll: Jeder Zug wird neben dem Spielbrett aufgeschrieben.</translation>
    </message>
    <message>
        <source>Show chances: each player&apos;s chance of winning, after every move.</source>
        <translation>Gewinnchancen zeigen: die Gewinnchance jedes Spielers, nach jedem Zug.</translation>
    </message>
    <message>
        <source>Keep a game history: the games played are kept on this computer; Statistics shows them.</source>
        <translation>Spielverlauf speichern: Die gespielten Partien werden auf diesem Computer gespeichert; Statistik zeigt sie.</translation>
    </message>
    <message>
        <source>Your choices are kept for the next start. With all of them off, the game plays as it always has.</source>
        <translation>Deine Einstellungen bleiben für den nächsten Start erhalten. Sind alle aus, spielt sich das Spiel wie immer.</translation>
    </message>
    <message>
        <source>Network play</source>
        <translation>Spielen über das Netzwerk</translation>
    </message>
    <message>
        <source>Several computers can play one game through an MQTT broker. One player chooses Play over the network, then Host this game, gives the broker&apos;s address and the seats played elsewhere, and hands the game code shown to the others.</source>
        <translation>Mehrere Computer können ein Spiel über einen MQTT-Broker spielen. Ein Spieler wählt Über das Netzwerk spielen, dann Dieses Spiel anbieten, gibt die Adresse des Brokers und die anderswo gespielten Plätze an und gibt den angezeigten Spielcode an die anderen weiter.</translation>
    </message>
    <message>
        <source>A seat not heard from for a while is played by the computer until its player is back. Leave the network game ends your part in it. The password is never stored.</source>
        <translation>Ein Platz, von dem eine Weile nichts kommt, wird vom Computer gespielt, bis sein Spieler zurück ist. Netzwerkspiel verlassen beendet deine Teilnahme. Das Passwort wird nie gespeichert.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>F1: the help page.   Ctrl+N: Start.   Ctrl+Q: Exit.</source>
        <translation>F1: die Hilfeseite.   Strg+N: Start.   Strg+Q: Beenden.</translation>
    </message>
    <message>
        <source>Tab moves from button to button; Space presses the one that has the focus.</source>
        <translation>Tab springt von Knopf zu Knopf; die Leertaste drückt den Knopf, der den Fokus hat.</translation>
    </message>
    <message>
        <source>In Settings: Up and Down move between the names, Enter moves to the next name, and on the last one it applies the settings as OK does.</source>
        <translation>In Einstellungen: Pfeil hoch und Pfeil runter wechseln zwischen den Namen, Enter geht zum nächsten Namen und übernimmt beim letzten die Einstellungen wie OK.</translation>
    </message>
    <message>
        <source>Save the game as: the game in play, or the last one, written to a file. Watch again in Statistics, or climbfall --replay with that file, plays a game again as it was played.</source>
        <translation>Spiel speichern unter: Das laufende oder das letzte Spiel wird in eine Datei geschrieben. Noch einmal ansehen in der Statistik, oder climbfall --replay mit dieser Datei, spielt ein Spiel noch einmal so ab, wie es gespielt wurde.</translation>
    </message>
    <message>
        <source>A game cut short by Exit, a crash or a power cut is kept on this computer as it is played: the next start offers to resume it.</source>
        <translation>Ein Spiel, das durch Beenden, einen Absturz oder einen Stromausfall unterbrochen wird, wird beim Spielen auf diesem Computer festgehalten: Beim nächsten Start kannst du es fortsetzen.</translation>
    </message>
    <message>
        <source>Each of the others chooses Join a game, types the code and picks one of the open seats. The host&apos;s names and rules apply, and every throw is made on the host&apos;s computer.</source>
        <translation>Die anderen wählen jeweils Einem Spiel beitreten, geben den Code ein und wählen einen der freien Plätze. Es gelten die Namen und Regeln des Anbieters, und jeder Wurf wird auf dessen Computer gemacht.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Statistics also shows how often each face came up, for everyone and for each player, and whether that is unusual for fair dice.</source>
        <translation>Die Statistik zeigt auch, wie oft jede Augenzahl kam, für alle und für jeden Spieler, und ob das für faire Würfel ungewöhnlich ist.</translation>
    </message>
    <message>
        <source>The dice come from a seed every player&apos;s program helped make, and every screen checks each throw. If the host&apos;s program goes, every other screen says so and waits for it. Advanced, in the network dialog, shows the topic root: where the games lie on the broker, the same for every program of a game.</source>
        <translation>Die Würfel kommen aus einem Startwert, an dem das Programm jedes Spielers mitgewirkt hat, und jeder Bildschirm prüft jeden Wurf. Geht das Programm des Gastgebers weg, sagen es alle anderen Bildschirme und warten darauf. Erweitert im Netzwerkdialog zeigt die Topic-Wurzel: wo die Spiele auf dem Broker liegen, für alle Programme eines Spiels dieselbe.</translation>
    </message>
</context>
<context>
    <name>LiveText</name>
    <message>
        <source>What happens in the game</source>
        <translation>Was im Spiel geschieht</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About this app</source>
        <translation>Über diese App</translation>
    </message>
    <message>
        <source>Player&apos;s turn</source>
        <translation>Spieler am Zug</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Throw the dice</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source> (computer)</source>
        <translation> (Computer)</translation>
    </message>
    <message>
        <source> (online)</source>
        <translation> (online)</translation>
    </message>
    <message>
        <source>Help on the options, network play and keys</source>
        <translation>Hilfe zu Optionen, Netzwerkspiel und Tasten</translation>
    </message>
    <message>
        <source>Save the game as…</source>
        <translation>Spiel speichern unter…</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: it was played with another version of Climbfall. Its journal has been kept as %1.</source>
        <translation>Das unterbrochene Spiel lässt sich nicht fortsetzen: Es wurde mit einer anderen Version von Climbfall gespielt. Sein Journal liegt jetzt unter %1.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: it was played on another board. Its journal has been kept as %1.</source>
        <translation>Das unterbrochene Spiel lässt sich nicht fortsetzen: Es wurde auf einem anderen Spielbrett gespielt. Sein Journal liegt jetzt unter %1.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: its journal does not fit the game. It has been kept as %1.</source>
        <translation>Das unterbrochene Spiel lässt sich nicht fortsetzen: Sein Journal passt nicht zum Spiel. Es liegt jetzt unter %1.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: its journal is damaged. It has been kept as %1.</source>
        <translation>Das unterbrochene Spiel lässt sich nicht fortsetzen: Sein Journal ist beschädigt. Es liegt jetzt unter %1.</translation>
    </message>
    <message>
        <source>Unfinished game</source>
        <translation>Unterbrochenes Spiel</translation>
    </message>
    <message>
        <source>Resume the unfinished game of %1?</source>
        <translation>Das unterbrochene Spiel von %1 fortsetzen?</translation>
    </message>
    <message>
        <source>This game of the history cannot be watched again: its record does not play.</source>
        <translation>Dieses Spiel aus dem Spielverlauf lässt sich nicht noch einmal ansehen: Seine Aufzeichnung lässt sich nicht abspielen.</translation>
    </message>
    <message>
        <source>The game in %1 cannot be read.</source>
        <translation>Das Spiel in %1 lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>%1 is not a Climbfall game.</source>
        <translation>%1 ist kein Climbfall-Spiel.</translation>
    </message>
    <message>
        <source>The game in %1 was saved by a newer version of Climbfall.</source>
        <translation>Das Spiel in %1 wurde von einer neueren Version von Climbfall gespeichert.</translation>
    </message>
    <message>
        <source>The game in %1 was cut short.</source>
        <translation>Das Spiel in %1 ist unvollständig.</translation>
    </message>
    <message>
        <source>The game in %1 was played on another board.</source>
        <translation>Das Spiel in %1 wurde auf einem anderen Spielbrett gespielt.</translation>
    </message>
    <message>
        <source>The game in %1 does not fit the game&apos;s rules.</source>
        <translation>Das Spiel in %1 passt nicht zu den Spielregeln.</translation>
    </message>
    <message>
        <source>The game in %1 is damaged.</source>
        <translation>Das Spiel in %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Watch a game</source>
        <translation>Spiel ansehen</translation>
    </message>
    <message>
        <source>A game can be watched once the game in play is over.</source>
        <translation>Ein Spiel lässt sich ansehen, sobald das laufende Spiel vorbei ist.</translation>
    </message>
    <message>
        <source>Save the game as</source>
        <translation>Spiel speichern unter</translation>
    </message>
    <message>
        <source>Climbfall games (*.climbfall)</source>
        <translation>Climbfall-Spiele (*.climbfall)</translation>
    </message>
    <message>
        <source>The game could not be saved in %1: %2</source>
        <translation>Das Spiel ließ sich nicht in %1 speichern: %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>The board of 100 squares with its ladders and snakes</source>
        <translation>Das Spielbrett mit 100 Feldern, Leitern und Schlangen</translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation>Wer am Zug ist</translation>
    </message>
    <message>
        <source>Throws the dice for the player whose turn it is</source>
        <translation>Würfelt für den Spieler, der am Zug ist</translation>
    </message>
    <message>
        <source>Begins a game with the players entered in Settings</source>
        <translation>Beginnt ein Spiel mit den Spielern aus den Einstellungen</translation>
    </message>
    <message>
        <source>Ends the game at once</source>
        <translation>Beendet das Spiel sofort</translation>
    </message>
    <message>
        <source>%1&apos;s %2 token, on square %3</source>
        <translation>Spielfigur von %1 (%2), auf Feld %3</translation>
    </message>
    <message>
        <source>%1&apos;s %2 token, waiting beside the board</source>
        <translation>Spielfigur von %1 (%2), wartet neben dem Brett</translation>
    </message>
    <message>
        <source>%1&apos;s colour, %2</source>
        <translation>Farbe von %1, %2</translation>
    </message>
    <message>
        <source>Shared square of %1 and others</source>
        <translation>Gemeinsames Feld von %1 und anderen</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>Die %1 showing %2</source>
        <translation>Würfel %1 zeigt %2</translation>
    </message>
    <message>
        <source>Die %1, rolling</source>
        <translation>Würfel %1 rollt</translation>
    </message>
</context>
<context>
    <name>MoveLog</name>
    <message>
        <source>Move log</source>
        <translation>Zugprotokoll</translation>
    </message>
    <message>
        <source>What has happened in this game, newest last</source>
        <translation>Was in diesem Spiel geschehen ist, das Neueste zuletzt</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Play over the network</source>
        <translation>Über das Netzwerk spielen</translation>
    </message>
    <message>
        <source>Host this game</source>
        <translation>Dieses Spiel anbieten</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Einem Spiel beitreten</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>Broker</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Encrypted (TLS)</source>
        <translation>Verschlüsselt (TLS)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Silent seat after</source>
        <translation>Stiller Platz nach</translation>
    </message>
    <message>
        <source>Seats played elsewhere</source>
        <translation>Anderswo gespielte Plätze</translation>
    </message>
    <message>
        <source>Game code</source>
        <translation>Spielcode</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Where the games lie on the broker; every program of a game must use the same.</source>
        <translation>Wo die Spiele auf dem Broker liegen; alle Programme eines Spiels müssen dieselbe benutzen.</translation>
    </message>
    <message>
        <source>Topic root</source>
        <translation>Topic-Wurzel</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Play over the network…</source>
        <translation>Über das Netzwerk spielen…</translation>
    </message>
    <message>
        <source>Leave the network game</source>
        <translation>Netzwerkspiel verlassen</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Über das Netzwerk spielen</translation>
    </message>
    <message>
        <source>Choose the players first.</source>
        <translation>Wählt zuerst die Spieler.</translation>
    </message>
    <message>
        <source>The broker cannot be reached.</source>
        <translation>Der Broker ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Looking for the game…</source>
        <translation>Das Spiel wird gesucht…</translation>
    </message>
    <message>
        <source>Every seat of this game is taken.</source>
        <translation>Alle Plätze dieses Spiels sind vergeben.</translation>
    </message>
    <message>
        <source>You have joined the game as %1.</source>
        <translation>Dem Spiel beigetreten: ihr spielt %1.</translation>
    </message>
    <message>
        <source>Waiting for the other players to join…</source>
        <translation>Warten, bis die anderen mitspielen…</translation>
    </message>
    <message>
        <source>Joining the game…</source>
        <translation>Beitritt zum Spiel…</translation>
    </message>
    <message>
        <source>The connection to the broker is lost. The game waits for it.</source>
        <translation>Die Verbindung zum Broker ist unterbrochen. Das Spiel wartet darauf.</translation>
    </message>
    <message>
        <source>The host&apos;s dice do not match the game&apos;s shared seed.</source>
        <translation>Die Würfel des Gastgebers passen nicht zum gemeinsamen Startwert des Spiels.</translation>
    </message>
    <message>
        <source>The host has ended the network game.</source>
        <translation>Der Gastgeber hat das Netzwerkspiel beendet.</translation>
    </message>
    <message>
        <source>The host&apos;s program has gone. The game waits for it to come back.</source>
        <translation>Das Programm des Gastgebers ist weg. Das Spiel wartet, bis es zurückkommt.</translation>
    </message>
    <message>
        <source>The host is back.</source>
        <translation>Der Gastgeber ist zurück.</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>You have joined the game as %1.</source>
        <translation>Dem Spiel beigetreten: ihr spielt %1.</translation>
    </message>
    <message>
        <source>%1 now plays on another computer.</source>
        <translation>%1 spielt jetzt an einem anderen Computer.</translation>
    </message>
    <message>
        <source>%1 has left or gone silent: the host&apos;s computer plays the seat.</source>
        <translation>%1 ist weg oder meldet sich nicht mehr: Der Computer des Gastgebers spielt den Platz.</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Gilt ab dem nächsten Start</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Computer players…</source>
        <translation>Computerspieler…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The game history cannot be kept: the folder %1 cannot be made.</source>
        <translation>Der Spielverlauf kann nicht gespeichert werden: Der Ordner %1 lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>The game history cannot be kept: Qt&apos;s SQLite driver is not installed.</source>
        <translation>Der Spielverlauf kann nicht gespeichert werden: Der SQLite-Treiber von Qt ist nicht installiert.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be opened: %2</source>
        <translation>Der Spielverlauf %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>The game history %1 is damaged or locked: %2</source>
        <translation>Der Spielverlauf %1 ist beschädigt oder gesperrt: %2</translation>
    </message>
    <message>
        <source>The game history %1 was written by a newer Climbfall; it is left as it is.</source>
        <translation>Der Spielverlauf %1 stammt von einem neueren Climbfall und bleibt unverändert.</translation>
    </message>
    <message>
        <source>The game history %1 could not be written: %2</source>
        <translation>Der Spielverlauf %1 ließ sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>The game history %1 cannot be read: %2</source>
        <translation>Der Spielverlauf %1 lässt sich nicht lesen: %2</translation>
    </message>
</context>
<context>
    <name>Scorekeeper</name>
    <message>
        <source>Show chances</source>
        <translation>Gewinnchancen zeigen</translation>
    </message>
    <message>
        <source>Keep a game history</source>
        <translation>Spielverlauf speichern</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>Statistik…</translation>
    </message>
</context>
<context>
    <name>SeatChoiceDialog</name>
    <message>
        <source>Play over the network</source>
        <translation>Über das Netzwerk spielen</translation>
    </message>
    <message>
        <source>Choose whom you play:</source>
        <translation>Wählt, wen ihr spielt:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Select your colour and enter your name</source>
        <translation>Farbe wählen und Namen eingeben</translation>
    </message>
    <message>
        <source>1 dice</source>
        <translation>Einer</translation>
    </message>
    <message>
        <source>2 dice</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Finish on exact number</source>
        <translation>Genau ins Ziel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Play with one die</source>
        <translation>Mit einem Würfel spielen</translation>
    </message>
    <message>
        <source>Play with two dice</source>
        <translation>Mit zwei Würfeln spielen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Players&apos; names against their colours, the dice and the rules</source>
        <translation>Die Namen der Spieler neben ihren Farben, die Würfel und die Regeln</translation>
    </message>
    <message>
        <source>Colour %1, %2</source>
        <translation>Farbe %1, %2</translation>
    </message>
    <message>
        <source>Name of the %1 player</source>
        <translation>Name des Spielers %1</translation>
    </message>
    <message>
        <source>Settings: press Tab to reach the options and names</source>
        <translation>Einstellungen: mit Tab zu den Optionen und Namen</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Climb</source>
        <translation>Climb</translation>
    </message>
    <message>
        <source>fall</source>
        <translation>fall</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message numerus="yes">
        <source>%n throws, won by %1 (%2)</source>
        <translation>
            <numerusform>%n Wurf, gewonnen von %1 (%2)</numerusform>
            <numerusform>%n Würfe, gewonnen von %1 (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Würfe</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Gewinner</translation>
    </message>
    <message>
        <source>Won from</source>
        <translation>Gewonnen von</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>Als CSV exportieren…</translation>
    </message>
    <message numerus="yes">
        <source>Games played: %n</source>
        <translation>
            <numerusform>Gespielte Spiele: %n</numerusform>
            <numerusform>Gespielte Spiele: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Wins: %1</source>
        <translation>Siege: %1</translation>
    </message>
    <message>
        <source>Longest game: %1</source>
        <translation>Längstes Spiel: %1</translation>
    </message>
    <message>
        <source>Shortest game: %1</source>
        <translation>Kürzestes Spiel: %1</translation>
    </message>
    <message>
        <source>Biggest comeback: %1 won from %2 (%3)</source>
        <translation>Größte Aufholjagd: %1 gewann von %2 aus (%3)</translation>
    </message>
    <message>
        <source>two dice</source>
        <translation>zwei Würfel</translation>
    </message>
    <message>
        <source>one die</source>
        <translation>ein Würfel</translation>
    </message>
    <message>
        <source>exact finish</source>
        <translation>genau ins Ziel</translation>
    </message>
    <message>
        <source>%1 (lowest %2)</source>
        <translation>%1 (niedrigste %2)</translation>
    </message>
    <message>
        <source>won</source>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Nach %1 exportiert.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>%1 ließ sich nicht schreiben.</translation>
    </message>
    <message>
        <source>Export the history</source>
        <translation>Spielverlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Older games</source>
        <translation>Ältere Spiele</translation>
    </message>
    <message>
        <source>No game history is kept: the games played are not recorded. To record them, choose Options &gt; Keep a game history.</source>
        <translation>Es wird kein Spielverlauf gespeichert: Gespielte Spiele werden nicht aufgezeichnet. Um sie aufzuzeichnen, wählt Optionen &gt; Spielverlauf speichern.</translation>
    </message>
    <message>
        <source>(%1 finished, %2 stopped)</source>
        <translation>(%1 zu Ende gespielt, %2 abgebrochen)</translation>
    </message>
    <message>
        <source>Watch again</source>
        <translation>Noch einmal ansehen</translation>
    </message>
    <message>
        <source>left, can be resumed</source>
        <translation>verlassen, kann fortgesetzt werden</translation>
    </message>
    <message>
        <source>How often each face came up, and whether that is unusual for fair dice (a chi-square test: unusually uneven means less than one chance in a hundred):</source>
        <translation>Wie oft jede Augenzahl kam und ob das für faire Würfel ungewöhnlich ist (ein Chi-Quadrat-Test: ungewöhnlich ungleich heißt weniger als eine Chance von hundert):</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>p-value</source>
        <translation>p-Wert</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>too few dice to tell</source>
        <translation>zu wenige Würfe für ein Urteil</translation>
    </message>
    <message>
        <source>nothing unusual</source>
        <translation>nichts Ungewöhnliches</translation>
    </message>
    <message>
        <source>unusually uneven</source>
        <translation>ungewöhnlich ungleich</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>WatchControls</name>
    <message>
        <source>Watching a game</source>
        <translation>Spiel ansehen</translation>
    </message>
    <message>
        <source>%1 × as fast</source>
        <translation>%1-mal so schnell</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Stop watching</source>
        <translation>Ansehen beenden</translation>
    </message>
    <message>
        <source>The game of %1, as it was played</source>
        <translation>Das Spiel von %1, wie es gespielt wurde</translation>
    </message>
    <message>
        <source>Playing…</source>
        <translation>Läuft…</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Das Spiel ist vorbei.</translation>
    </message>
    <message>
        <source>The game was saved here; it goes no further.</source>
        <translation>Hier wurde das Spiel gespeichert; weiter geht es nicht.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WinnerBox</name>
    <message>
        <source>Label1</source>
        <translation>Label1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Gewinner</translation>
    </message>
    <message>
        <source>Who has won the game</source>
        <translation>Wer das Spiel gewonnen hat</translation>
    </message>
</context>
</TS>
