<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Access</name>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>Spoken commentary</source>
        <translation>Commento parlato</translation>
    </message>
    <message>
        <source>Spoken commentary (no speech engine)</source>
        <translation>Commento parlato (nessuna sintesi vocale)</translation>
    </message>
    <message>
        <source>Mark tokens</source>
        <translation>Segna le pedine</translation>
    </message>
    <message>
        <source>Move log</source>
        <translation>Registro delle mosse</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Players&apos; names against their colours, the dice and the rules</source>
        <translation>I nomi dei giocatori accanto ai loro colori, i dadi e le regole</translation>
    </message>
    <message>
        <source>Name of the %1 player</source>
        <translation>Nome del giocatore %1</translation>
    </message>
    <message>
        <source>Colour %1, %2</source>
        <translation>Colore %1, %2</translation>
    </message>
    <message>
        <source>Settings: press Tab to reach the options and names</source>
        <translation>Impostazioni: premi Tab per raggiungere opzioni e nomi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Vincitore</translation>
    </message>
    <message>
        <source>Who has won the game</source>
        <translation>Chi ha vinto la partita</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>The board of 100 squares with its ladders and snakes</source>
        <translation>Il tabellone di 100 caselle con scale e serpenti</translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation>Di chi è il turno</translation>
    </message>
    <message>
        <source>Throws the dice for the player whose turn it is</source>
        <translation>Lancia i dadi per il giocatore di turno</translation>
    </message>
    <message>
        <source>Begins a game with the players entered in Settings</source>
        <translation>Inizia una partita con i giocatori inseriti in Impostazioni</translation>
    </message>
    <message>
        <source>Ends the game at once</source>
        <translation>Termina subito la partita</translation>
    </message>
    <message>
        <source>%1&apos;s %2 token, on square %3</source>
        <translation>Pedina %2 di %1, sulla casella %3</translation>
    </message>
    <message>
        <source>%1&apos;s %2 token, waiting beside the board</source>
        <translation>Pedina %2 di %1, in attesa accanto al tabellone</translation>
    </message>
    <message>
        <source>%1&apos;s colour, %2</source>
        <translation>Colore di %1, %2</translation>
    </message>
    <message>
        <source>Shared square of %1 and others</source>
        <translation>Casella condivisa da %1 e altri</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>Die %1 showing %2</source>
        <translation>Dado %1 mostra %2</translation>
    </message>
    <message>
        <source>Die %1, rolling</source>
        <translation>Dado %1, in rotazione</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Tocca a %1.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1 vince.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Back 1</source>
        <translation>Indietro 1</translation>
    </message>
    <message>
        <source>Back 2</source>
        <translation>Indietro 2</translation>
    </message>
    <message>
        <source>Back 3</source>
        <translation>Indietro 3</translation>
    </message>
    <message>
        <source>Forward
1</source>
        <translation>Avanti
1</translation>
    </message>
    <message>
        <source>Forward
3</source>
        <translation>Avanti
3</translation>
    </message>
    <message>
        <source>Miss a
turn</source>
        <translation>Salta
un turno</translation>
    </message>
    <message>
        <source>Play
again</source>
        <translation>Rigioca</translation>
    </message>
</context>
<context>
    <name>ChancesPanel</name>
    <message>
        <source>%1: %2 percent chance of winning</source>
        <translation>%1: %2 per cento di probabilità di vincere</translation>
    </message>
</context>
<context>
    <name>Commentary</name>
    <message>
        <source>Ladder: %1 climbs from %2 to %3.</source>
        <translation>Scala: %1 sale da %2 a %3.</translation>
    </message>
    <message>
        <source>Snake: %1 slides down from %2 to %3.</source>
        <translation>Serpente: %1 scivola da %2 a %3.</translation>
    </message>
    <message>
        <source>%1 but needs the exact number to finish, and stays on %2.</source>
        <translation>%1 ma serve il numero esatto per finire: resta su %2.</translation>
    </message>
    <message>
        <source>%1 wins the game.</source>
        <translation>%1 vince la partita.</translation>
    </message>
    <message>
        <source>%1 misses a turn.</source>
        <translation>%1 salta un turno.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Tocca a %1.</translation>
    </message>
    <message>
        <source>%1 lands on Miss a turn.</source>
        <translation>%1 finisce su Salta un turno.</translation>
    </message>
    <message>
        <source>%1 lands on Play again.</source>
        <translation>%1 finisce su Rigioca.</translation>
    </message>
    <message>
        <source>%1 reaches 100 and bounces back to %2.</source>
        <translation>%1, arriva a 100 e rimbalza su %2.</translation>
    </message>
    <message>
        <source>%1 and moves to %2.</source>
        <translation>%1 e va su %2.</translation>
    </message>
    <message>
        <source>Forward %1: %2 moves on to %3.</source>
        <translation>Avanti di %1: %2 va su %3.</translation>
    </message>
    <message>
        <source>Back %1: %2 moves back to %3.</source>
        <translation>Indietro di %1: %2 torna su %3.</translation>
    </message>
    <message>
        <source>%1 throws %2 and %3, %4 in all,</source>
        <translation>%1 tira %2 e %3, %4 in tutto</translation>
    </message>
    <message>
        <source>%1 throws %2</source>
        <translation>%1 tira %2</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Giocatore %1</translation>
    </message>
</context>
<context>
    <name>ComputerPlayersDialog</name>
    <message>
        <source>Computer players</source>
        <translation>Giocatori computer</translation>
    </message>
    <message>
        <source>The computer plays the colours ticked here:</source>
        <translation>Il computer gioca i colori spuntati qui:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>This app is for two to six players.  Start by entering your name
against the colour of your choice.  You can play with one or
two dice and you can make the game harder by having to throw
the exact number to finish.</source>
        <translation>Per due a sei giocatori.  Scrivi prima il tuo nome
accanto al colore scelto.  Si gioca con uno o due dadi,
e il gioco è più difficile se serve il numero esatto
per finire.</translation>
    </message>
    <message>
        <source>Players take turns to press the &quot;Throw the dice&quot; button.</source>
        <translation>A turno, ognuno preme «Lancia i dadi».</translation>
    </message>
    <message>
        <source>&quot;Settings&quot; allows you to change players and colours, to choose
a one or two dice game and whether it is necessary to throw
the exact number to finish the game.  You can also silence the
sound effects.</source>
        <translation>«Impostazioni» permette di cambiare giocatori e colori,
scegliere uno o due dadi e se serve il numero esatto per
finire.  Si possono anche spegnere gli effetti sonori.</translation>
    </message>
    <message>
        <source>Climbfall Version %1</source>
        <translation>Climbfall versione %1</translation>
    </message>
    <message>
        <source>Climbfall developers
1 Ladder Lane, Snakesby</source>
        <translation>Sviluppatori di Climbfall
1 Ladder Lane, Snakesby</translation>
    </message>
    <message>
        <source>Copyright 2026 Climbfall developers</source>
        <translation>Copyright 2026 sviluppatori di Climbfall</translation>
    </message>
</context>
<context>
    <name>LiveText</name>
    <message>
        <source>What happens in the game</source>
        <translation>Quello che succede nella partita</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About this app</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Player&apos;s turn</source>
        <translation>Turno del giocatore</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Throw the dice</source>
        <translation>Lancia i dadi</translation>
    </message>
    <message>
        <source> (computer)</source>
        <translation> (computer)</translation>
    </message>
    <message>
        <source>Play over the network…</source>
        <translation>Gioca in rete…</translation>
    </message>
    <message>
        <source>Leave the network game</source>
        <translation>Esci dalla partita in rete</translation>
    </message>
    <message>
        <source> (online)</source>
        <translation> (in rete)</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Gioca in rete</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Codice della partita: %1</translation>
    </message>
    <message>
        <source>Choose the players first.</source>
        <translation>Scegli prima i giocatori.</translation>
    </message>
    <message>
        <source>The broker cannot be reached.</source>
        <translation>Il broker non è raggiungibile.</translation>
    </message>
    <message>
        <source>The connection to the broker is lost. The game waits for it.</source>
        <translation>La connessione al broker è persa. La partita la attende.</translation>
    </message>
    <message>
        <source>The host&apos;s dice do not match the game&apos;s shared seed.</source>
        <translation>I dadi dell&apos;host non corrispondono al seme comune della partita.</translation>
    </message>
</context>
<context>
    <name>MoveLog</name>
    <message>
        <source>Move log</source>
        <translation>Registro delle mosse</translation>
    </message>
    <message>
        <source>What has happened in this game, newest last</source>
        <translation>Quello che è successo in questa partita, il più recente per ultimo</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Play over the network</source>
        <translation>Gioca in rete</translation>
    </message>
    <message>
        <source>Host this game</source>
        <translation>Ospita questa partita</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Partecipa a una partita</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>Broker</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Encrypted (TLS)</source>
        <translation>Cifrato (TLS)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Silent seat after</source>
        <translation>Posto muto dopo</translation>
    </message>
    <message>
        <source>Seats played elsewhere</source>
        <translation>Posti giocati altrove</translation>
    </message>
    <message>
        <source>Game code</source>
        <translation>Codice della partita</translation>
    </message>
    <message>
        <source>Your seat</source>
        <translation>Il tuo posto</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Molto veloce</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Vale dal prossimo avvio</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Computer players…</source>
        <translation>Giocatori computer…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The game history cannot be kept: the folder %1 cannot be made.</source>
        <translation>La cronologia non può essere conservata: impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The game history cannot be kept: Qt&apos;s SQLite driver is not installed.</source>
        <translation>La cronologia non può essere conservata: il driver SQLite di Qt non è installato.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be opened: %2</source>
        <translation>Impossibile aprire la cronologia %1: %2</translation>
    </message>
    <message>
        <source>The game history %1 is damaged or locked: %2</source>
        <translation>La cronologia %1 è danneggiata o bloccata: %2</translation>
    </message>
    <message>
        <source>The game history %1 was written by a newer Climbfall; it is left as it is.</source>
        <translation>La cronologia %1 viene da un Climbfall più recente; viene lasciata com’è.</translation>
    </message>
    <message>
        <source>The game history %1 could not be written: %2</source>
        <translation>Impossibile scrivere la cronologia %1: %2</translation>
    </message>
    <message>
        <source>The game history %1 cannot be read: %2</source>
        <translation>Impossibile leggere la cronologia %1: %2</translation>
    </message>
</context>
<context>
    <name>Scorekeeper</name>
    <message>
        <source>Show chances</source>
        <translation>Mostra probabilità</translation>
    </message>
    <message>
        <source>Keep a game history</source>
        <translation>Tieni una cronologia</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>Statistiche…</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Select your colour and enter your name</source>
        <translation>Scegli il colore e scrivi il nome</translation>
    </message>
    <message>
        <source>1 dice</source>
        <translation>1 dado</translation>
    </message>
    <message>
        <source>2 dice</source>
        <translation>2 dadi</translation>
    </message>
    <message>
        <source>Finish on exact number</source>
        <translation>Arrivo esatto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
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
            <numerusform>%n lancio, vinta da %1 (%2)</numerusform>
            <numerusform>%n lanci, vinta da %1 (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Lanci</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Vincitore</translation>
    </message>
    <message>
        <source>Won from</source>
        <translation>Vinto da</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>Esporta in CSV…</translation>
    </message>
    <message numerus="yes">
        <source>Games played: %n</source>
        <translation>
            <numerusform>Partite giocate: %n</numerusform>
            <numerusform>Partite giocate: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Wins: %1</source>
        <translation>Vittorie: %1</translation>
    </message>
    <message>
        <source>Longest game: %1</source>
        <translation>Partita più lunga: %1</translation>
    </message>
    <message>
        <source>Shortest game: %1</source>
        <translation>Partita più breve: %1</translation>
    </message>
    <message>
        <source>Biggest comeback: %1 won from %2 (%3)</source>
        <translation>Miglior rimonta: %1 ha vinto da %2 (%3)</translation>
    </message>
    <message>
        <source>two dice</source>
        <translation>due dadi</translation>
    </message>
    <message>
        <source>one die</source>
        <translation>un dado</translation>
    </message>
    <message>
        <source>exact finish</source>
        <translation>arrivo esatto</translation>
    </message>
    <message>
        <source>%1 (lowest %2)</source>
        <translation>%1 (minimo %2)</translation>
    </message>
    <message>
        <source>won</source>
        <translation>vinta</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrotta</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Esportato in %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>Export the history</source>
        <translation>Esporta la cronologia</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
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
</context>
</TS>
