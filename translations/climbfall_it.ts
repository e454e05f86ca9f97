<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Access</name>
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
    <name>Colours</name>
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
    <name>GameCodeBox</name>
    <message>
        <source>Play over the network</source>
        <translation>Gioca in rete</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Codice della partita: %1</translation>
    </message>
    <message>
        <source>Give this code to the players who join.</source>
        <translation>Dai questo codice ai giocatori che partecipano.</translation>
    </message>
    <message>
        <source>Copy the code</source>
        <translation>Copia il codice</translation>
    </message>
</context>
<context>
    <name>GameLookup</name>
    <message>
        <source>No game with this code is open on this broker.</source>
        <translation>Nessuna partita con questo codice è aperta su questo broker.</translation>
    </message>
    <message>
        <source>The broker cannot be reached.</source>
        <translation>Il broker non è raggiungibile.</translation>
    </message>
    <message>
        <source>This game is over.</source>
        <translation>Questa partita è finita.</translation>
    </message>
    <message>
        <source>The host of this game has gone.</source>
        <translation>L’host di questa partita se n’è andato.</translation>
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
    <message>
        <source>Options, network play and keys</source>
        <translation>Opzioni, gioco in rete e tasti</translation>
    </message>
    <message>
        <source>Free software: you may share and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Software libero: puoi condividerlo e modificarlo secondo la GNU General Public License, versione 3 o successiva. Viene fornito senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>The Options menu</source>
        <translation>Il menu Opzioni</translation>
    </message>
    <message>
        <source>Speed: the pace of the game, normal, fast (twice as fast) or very fast (four times).</source>
        <translation>Velocità: il ritmo della partita, normale, veloce (il doppio) o molto veloce (quattro volte).</translation>
    </message>
    <message>
        <source>Computer players: the colours whose dice the computer throws.</source>
        <translation>Giocatori computer: i colori per cui il computer lancia i dadi.</translation>
    </message>
    <message>
        <source>Language: the language of the windows, from the next start.</source>
        <translation>Lingua: la lingua delle finestre, dal prossimo avvio.</translation>
    </message>
    <message>
        <source>Spoken commentary: every move told aloud by the desktop&apos;s speech engine.</source>
        <translation>Commento parlato: ogni mossa viene letta ad alta voce dalla sintesi vocale del desktop.</translation>
    </message>
    <message>
        <source>Mark tokens: seat numbers on the coloured tokens, for those who cannot tell the colours apart.</source>
        <translation>Segna le pedine: numeri di posto sulle pedine colorate, per chi non distingue i colori.</translation>
    </message>
    <message>
        <source>Move log: every move written down beside the board.</source>
        <translation>Registro delle mosse: ogni mossa viene annotata accanto al tabellone.</translation>
    </message>
    <message>
        <source>Show chances: each player&apos;s chance of winning, after every move.</source>
        <translation>Mostra probabilità: la probabilità di vincere di ogni giocatore, dopo ogni mossa.</translation>
    </message>
    <message>
        <source>Keep a game history: the games played are kept on this computer; Statistics shows them.</source>
        <translation>Tieni una cronologia: le partite giocate vengono conservate su questo computer; Statistiche le mostra.</translation>
    </message>
    <message>
        <source>Your choices are kept for the next start. With all of them off, the game plays as it always has.</source>
        <translation>Le tue scelte restano per il prossimo avvio. Con tutte disattivate, il gioco è quello di sempre.</translation>
    </message>
    <message>
        <source>Network play</source>
        <translation>Gioco in rete</translation>
    </message>
    <message>
        <source>Several computers can play one game through an MQTT broker. One player chooses Play over the network, then Host this game, gives the broker&apos;s address and the seats played elsewhere, and hands the game code shown to the others.</source>
        <translation>Più computer possono giocare una partita attraverso un broker MQTT. Un giocatore sceglie Gioca in rete, poi Ospita questa partita, indica l’indirizzo del broker e i posti giocati altrove, e passa agli altri il codice della partita mostrato.</translation>
    </message>
    <message>
        <source>A seat not heard from for a while is played by the computer until its player is back. Leave the network game ends your part in it. The password is never stored.</source>
        <translation>Un posto che resta in silenzio per un po’ viene giocato dal computer finché il suo giocatore non torna. Esci dalla partita in rete termina la tua partecipazione. La password non viene mai salvata.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>F1: the help page.   Ctrl+N: Start.   Ctrl+Q: Exit.</source>
        <translation>F1: la pagina di aiuto.   Ctrl+N: Inizia.   Ctrl+Q: Esci.</translation>
    </message>
    <message>
        <source>Tab moves from button to button; Space presses the one that has the focus.</source>
        <translation>Tab passa da un pulsante all’altro; Spazio preme quello che ha il focus.</translation>
    </message>
    <message>
        <source>In Settings: Up and Down move between the names, Enter moves to the next name, and on the last one it applies the settings as OK does.</source>
        <translation>In Impostazioni: Su e Giù passano da un nome all’altro, Invio passa al nome successivo e, sull’ultimo, applica le impostazioni come OK.</translation>
    </message>
    <message>
        <source>Save the game as: the game in play, or the last one, written to a file. Watch again in Statistics, or climbfall --replay with that file, plays a game again as it was played.</source>
        <translation>Salva la partita come: la partita in corso, o l’ultima, scritta in un file. Riguarda in Statistiche, o climbfall --replay con quel file, rigioca una partita così come è stata giocata.</translation>
    </message>
    <message>
        <source>A game cut short by Exit, a crash or a power cut is kept on this computer as it is played: the next start offers to resume it.</source>
        <translation>Una partita interrotta da Esci, da un arresto anomalo o da un’interruzione di corrente viene conservata su questo computer mentre si gioca: all’avvio successivo si può riprenderla.</translation>
    </message>
    <message>
        <source>Each of the others chooses Join a game, types the code and picks one of the open seats. The host&apos;s names and rules apply, and every throw is made on the host&apos;s computer.</source>
        <translation>Ciascuno degli altri sceglie Partecipa a una partita, scrive il codice e sceglie uno dei posti liberi. Valgono i nomi e le regole di chi ospita, e ogni lancio avviene sul suo computer.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Statistics also shows how often each face came up, for everyone and for each player, and whether that is unusual for fair dice.</source>
        <translation>Le statistiche mostrano anche quante volte è uscita ogni faccia, per tutti e per ogni giocatore, e se è insolito per dadi onesti.</translation>
    </message>
    <message>
        <source>The dice come from a seed every player&apos;s program helped make, and every screen checks each throw. If the host&apos;s program goes, every other screen says so and waits for it. Advanced, in the network dialog, shows the topic root: where the games lie on the broker, the same for every program of a game.</source>
        <translation>I dadi vengono da un seme che il programma di ogni giocatore ha contribuito a creare, e ogni schermo controlla ogni lancio. Se il programma dell’host se ne va, tutti gli altri schermi lo dicono e lo aspettano. Avanzate, nella finestra di rete, mostra la radice dei topic: dove si trovano le partite sul broker, la stessa per tutti i programmi di una partita.</translation>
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
        <source> (online)</source>
        <translation> (in rete)</translation>
    </message>
    <message>
        <source>Help on the options, network play and keys</source>
        <translation>Aiuto su opzioni, gioco in rete e tasti</translation>
    </message>
    <message>
        <source>Save the game as…</source>
        <translation>Salva la partita come…</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: it was played with another version of Climbfall. Its journal has been kept as %1.</source>
        <translation>La partita interrotta non può riprendere: è stata giocata con un&apos;altra versione di Climbfall. Il suo diario è stato conservato come %1.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: it was played on another board. Its journal has been kept as %1.</source>
        <translation>La partita interrotta non può riprendere: è stata giocata su un altro tabellone. Il suo diario è stato conservato come %1.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: its journal does not fit the game. It has been kept as %1.</source>
        <translation>La partita interrotta non può riprendere: il suo diario non corrisponde al gioco. È stato conservato come %1.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: its journal is damaged. It has been kept as %1.</source>
        <translation>La partita interrotta non può riprendere: il suo diario è danneggiato. È stato conservato come %1.</translation>
    </message>
    <message>
        <source>Unfinished game</source>
        <translation>Partita interrotta</translation>
    </message>
    <message>
        <source>Resume the unfinished game of %1?</source>
        <translation>Riprendere la partita interrotta di %1?</translation>
    </message>
    <message>
        <source>This game of the history cannot be watched again: its record does not play.</source>
        <translation>Questa partita della cronologia non si può riguardare: la sua registrazione non si riproduce.</translation>
    </message>
    <message>
        <source>The game in %1 cannot be read.</source>
        <translation>Impossibile leggere la partita in %1.</translation>
    </message>
    <message>
        <source>%1 is not a Climbfall game.</source>
        <translation>%1 non è una partita di Climbfall.</translation>
    </message>
    <message>
        <source>The game in %1 was saved by a newer version of Climbfall.</source>
        <translation>La partita in %1 è stata salvata da una versione più recente di Climbfall.</translation>
    </message>
    <message>
        <source>The game in %1 was cut short.</source>
        <translation>La partita in %1 è incompleta.</translation>
    </message>
    <message>
        <source>The game in %1 was played on another board.</source>
        <translation>La partita in %1 è stata giocata su un altro tabellone.</translation>
    </message>
    <message>
        <source>The game in %1 does not fit the game&apos;s rules.</source>
        <translation>La partita in %1 non rispetta le regole del gioco.</translation>
    </message>
    <message>
        <source>The game in %1 is damaged.</source>
        <translation>La partita in %1 è danneggiata.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Watch a game</source>
        <translation>Guarda una partita</translation>
    </message>
    <message>
        <source>A game can be watched once the game in play is over.</source>
        <translation>Si può guardare una partita quando quella in corso è finita.</translation>
    </message>
    <message>
        <source>Save the game as</source>
        <translation>Salva la partita come</translation>
    </message>
    <message>
        <source>Climbfall games (*.climbfall)</source>
        <translation>Partite di Climbfall (*.climbfall)</translation>
    </message>
    <message>
        <source>The game could not be saved in %1: %2</source>
        <translation>Impossibile salvare la partita in %1: %2</translation>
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
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Where the games lie on the broker; every program of a game must use the same.</source>
        <translation>Dove si trovano le partite sul broker; tutti i programmi di una partita devono usare la stessa.</translation>
    </message>
    <message>
        <source>Topic root</source>
        <translation>Radice dei topic</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Play over the network…</source>
        <translation>Gioca in rete…</translation>
    </message>
    <message>
        <source>Leave the network game</source>
        <translation>Esci dalla partita in rete</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Gioca in rete</translation>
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
        <source>Looking for the game…</source>
        <translation>Ricerca della partita…</translation>
    </message>
    <message>
        <source>Every seat of this game is taken.</source>
        <translation>Tutti i posti di questa partita sono occupati.</translation>
    </message>
    <message>
        <source>You have joined the game as %1.</source>
        <translation>Sei entrato nella partita come %1.</translation>
    </message>
    <message>
        <source>Waiting for the other players to join…</source>
        <translation>In attesa degli altri giocatori…</translation>
    </message>
    <message>
        <source>Joining the game…</source>
        <translation>Ingresso nella partita…</translation>
    </message>
    <message>
        <source>The connection to the broker is lost. The game waits for it.</source>
        <translation>La connessione al broker è persa. La partita la attende.</translation>
    </message>
    <message>
        <source>The host&apos;s dice do not match the game&apos;s shared seed.</source>
        <translation>I dadi dell&apos;host non corrispondono al seme comune della partita.</translation>
    </message>
    <message>
        <source>The host has ended the network game.</source>
        <translation>L’host ha terminato la partita in rete.</translation>
    </message>
    <message>
        <source>The host&apos;s program has gone. The game waits for it to come back.</source>
        <translation>Il programma dell’host se n’è andato. La partita aspetta che ritorni.</translation>
    </message>
    <message>
        <source>The host is back.</source>
        <translation>L’host è tornato.</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>You have joined the game as %1.</source>
        <translation>Sei entrato nella partita come %1.</translation>
    </message>
    <message>
        <source>%1 now plays on another computer.</source>
        <translation>%1 ora gioca su un altro computer.</translation>
    </message>
    <message>
        <source>%1 has left or gone silent: the host&apos;s computer plays the seat.</source>
        <translation>%1 è uscito o non risponde: il computer di chi ospita gioca il posto.</translation>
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
    <name>SeatChoiceDialog</name>
    <message>
        <source>Play over the network</source>
        <translation>Gioca in rete</translation>
    </message>
    <message>
        <source>Choose whom you play:</source>
        <translation>Scegli chi giochi:</translation>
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
    <message>
        <source>Play with one die</source>
        <translation>Gioca con un dado</translation>
    </message>
    <message>
        <source>Play with two dice</source>
        <translation>Gioca con due dadi</translation>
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
        <source>Colour %1, %2</source>
        <translation>Colore %1, %2</translation>
    </message>
    <message>
        <source>Name of the %1 player</source>
        <translation>Nome del giocatore %1</translation>
    </message>
    <message>
        <source>Settings: press Tab to reach the options and names</source>
        <translation>Impostazioni: premi Tab per raggiungere opzioni e nomi</translation>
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
    <message>
        <source>Older games</source>
        <translation>Partite precedenti</translation>
    </message>
    <message>
        <source>No game history is kept: the games played are not recorded. To record them, choose Options &gt; Keep a game history.</source>
        <translation>Non viene tenuta una cronologia: le partite giocate non vengono registrate. Per registrarle, scegli Opzioni &gt; Tieni una cronologia.</translation>
    </message>
    <message>
        <source>(%1 finished, %2 stopped)</source>
        <translation>(%1 finite, %2 interrotte)</translation>
    </message>
    <message>
        <source>Watch again</source>
        <translation>Riguarda</translation>
    </message>
    <message>
        <source>left, can be resumed</source>
        <translation>lasciata, si può riprendere</translation>
    </message>
    <message>
        <source>How often each face came up, and whether that is unusual for fair dice (a chi-square test: unusually uneven means less than one chance in a hundred):</source>
        <translation>Quante volte è uscita ogni faccia, e se è insolito per dadi onesti (un test del chi quadrato: insolitamente irregolare significa meno di una probabilità su cento):</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dadi</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>p-value</source>
        <translation>valore p</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdetto</translation>
    </message>
    <message>
        <source>too few dice to tell</source>
        <translation>troppo pochi dadi per dirlo</translation>
    </message>
    <message>
        <source>nothing unusual</source>
        <translation>niente di insolito</translation>
    </message>
    <message>
        <source>unusually uneven</source>
        <translation>insolitamente irregolare</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>WatchControls</name>
    <message>
        <source>Watching a game</source>
        <translation>Guardando una partita</translation>
    </message>
    <message>
        <source>%1 × as fast</source>
        <translation>%1 × più veloce</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Stop watching</source>
        <translation>Smetti di guardare</translation>
    </message>
    <message>
        <source>The game of %1, as it was played</source>
        <translation>La partita di %1, come è stata giocata</translation>
    </message>
    <message>
        <source>Playing…</source>
        <translation>In corso…</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partita è finita.</translation>
    </message>
    <message>
        <source>The game was saved here; it goes no further.</source>
        <translation>La partita è stata salvata qui; non va oltre.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Vincitore</translation>
    </message>
    <message>
        <source>Who has won the game</source>
        <translation>Chi ha vinto la partita</translation>
    </message>
</context>
</TS>
