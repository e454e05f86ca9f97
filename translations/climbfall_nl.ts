<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Access</name>
    <message>
        <source>Spoken commentary</source>
        <translation>Gesproken commentaar</translation>
    </message>
    <message>
        <source>Spoken commentary (no speech engine)</source>
        <translation>Gesproken commentaar (geen spraakengine)</translation>
    </message>
    <message>
        <source>Mark tokens</source>
        <translation>Pionnen markeren</translation>
    </message>
    <message>
        <source>Move log</source>
        <translation>Zettenlog</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1 is aan de beurt.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1 wint.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Back 1</source>
        <translation>1 terug</translation>
    </message>
    <message>
        <source>Back 2</source>
        <translation>2 terug</translation>
    </message>
    <message>
        <source>Back 3</source>
        <translation>3 terug</translation>
    </message>
    <message>
        <source>Forward
1</source>
        <translation>1 vooruit</translation>
    </message>
    <message>
        <source>Forward
3</source>
        <translation>3 vooruit</translation>
    </message>
    <message>
        <source>Miss a
turn</source>
        <translation>Beurt
overslaan</translation>
    </message>
    <message>
        <source>Play
again</source>
        <translation>Nog een
keer</translation>
    </message>
</context>
<context>
    <name>ChancesPanel</name>
    <message>
        <source>%1: %2 percent chance of winning</source>
        <translation>%1: %2 procent kans om te winnen</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyaan</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
</context>
<context>
    <name>Commentary</name>
    <message>
        <source>Ladder: %1 climbs from %2 to %3.</source>
        <translation>Ladder: %1 klimt van %2 naar %3.</translation>
    </message>
    <message>
        <source>Snake: %1 slides down from %2 to %3.</source>
        <translation>Slang: %1 glijdt van %2 naar %3.</translation>
    </message>
    <message>
        <source>%1 but needs the exact number to finish, and stays on %2.</source>
        <translation>%1 maar heeft het precieze getal nodig om te eindigen en blijft op %2.</translation>
    </message>
    <message>
        <source>%1 wins the game.</source>
        <translation>%1 wint het spel.</translation>
    </message>
    <message>
        <source>%1 misses a turn.</source>
        <translation>%1 slaat een beurt over.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1 is aan de beurt.</translation>
    </message>
    <message>
        <source>%1 lands on Miss a turn.</source>
        <translation>%1 komt op Beurt overslaan.</translation>
    </message>
    <message>
        <source>%1 lands on Play again.</source>
        <translation>%1 komt op Nog een keer.</translation>
    </message>
    <message>
        <source>%1 reaches 100 and bounces back to %2.</source>
        <translation>%1, haalt 100 en stuitert terug naar %2.</translation>
    </message>
    <message>
        <source>%1 and moves to %2.</source>
        <translation>%1 en gaat naar %2.</translation>
    </message>
    <message>
        <source>Forward %1: %2 moves on to %3.</source>
        <translation>%1 vooruit: %2 gaat door naar %3.</translation>
    </message>
    <message>
        <source>Back %1: %2 moves back to %3.</source>
        <translation>%1 terug: %2 gaat terug naar %3.</translation>
    </message>
    <message>
        <source>%1 throws %2 and %3, %4 in all,</source>
        <translation>%1 gooit %2 en %3, samen %4</translation>
    </message>
    <message>
        <source>%1 throws %2</source>
        <translation>%1 gooit %2</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Speler %1</translation>
    </message>
</context>
<context>
    <name>ComputerPlayersDialog</name>
    <message>
        <source>Computer players</source>
        <translation>Computerspelers</translation>
    </message>
    <message>
        <source>The computer plays the colours ticked here:</source>
        <translation>De computer speelt de hier aangevinkte kleuren:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyaan</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
</context>
<context>
    <name>GameCodeBox</name>
    <message>
        <source>Play over the network</source>
        <translation>Via het netwerk spelen</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Spelcode: %1</translation>
    </message>
    <message>
        <source>Give this code to the players who join.</source>
        <translation>Geef deze code aan de spelers die meedoen.</translation>
    </message>
    <message>
        <source>Copy the code</source>
        <translation>Code kopiëren</translation>
    </message>
</context>
<context>
    <name>GameLookup</name>
    <message>
        <source>No game with this code is open on this broker.</source>
        <translation>Er is geen open spel met deze code op deze broker.</translation>
    </message>
    <message>
        <source>The broker cannot be reached.</source>
        <translation>De broker is niet bereikbaar.</translation>
    </message>
    <message>
        <source>This game is over.</source>
        <translation>Dit spel is afgelopen.</translation>
    </message>
    <message>
        <source>The host of this game has gone.</source>
        <translation>De host van dit spel is weg.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>This app is for two to six players.  Start by entering your name
against the colour of your choice.  You can play with one or
two dice and you can make the game harder by having to throw
the exact number to finish.</source>
        <translation>Voor twee tot zes spelers.  Typ eerst je naam bij de
kleur van je keuze.  Je speelt met één of twee
dobbelstenen, en het is moeilijker als je precies
moet uitgooien.</translation>
    </message>
    <message>
        <source>Players take turns to press the &quot;Throw the dice&quot; button.</source>
        <translation>Om de beurt druk je op ‘Gooien’.</translation>
    </message>
    <message>
        <source>&quot;Settings&quot; allows you to change players and colours, to choose
a one or two dice game and whether it is necessary to throw
the exact number to finish the game.  You can also silence the
sound effects.</source>
        <translation>Bij ‘Instellingen’ kies je spelers en kleuren, één of twee
dobbelstenen en of je precies moet uitgooien.  Daar kun je
ook de geluidseffecten uitzetten.</translation>
    </message>
    <message>
        <source>Climbfall Version %1</source>
        <translation>Climbfall versie %1</translation>
    </message>
    <message>
        <source>Climbfall developers
1 Ladder Lane, Snakesby</source>
        <translation>Ontwikkelaars van Climbfall
1 Ladder Lane, Snakesby</translation>
    </message>
    <message>
        <source>Copyright 2026 Climbfall developers</source>
        <translation>Copyright 2026 ontwikkelaars van Climbfall</translation>
    </message>
    <message>
        <source>Options, network play and keys</source>
        <translation>Opties, netwerkspel en toetsen</translation>
    </message>
    <message>
        <source>Free software: you may share and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Vrije software: u mag het delen en aanpassen onder de GNU General Public License, versie 3 of later. Het wordt geleverd zonder enige garantie.</translation>
    </message>
    <message>
        <source>The Options menu</source>
        <translation>Het menu Opties</translation>
    </message>
    <message>
        <source>Speed: the pace of the game, normal, fast (twice as fast) or very fast (four times).</source>
        <translation>Snelheid: het tempo van het spel, normaal, snel (twee keer zo snel) of heel snel (vier keer).</translation>
    </message>
    <message>
        <source>Computer players: the colours whose dice the computer throws.</source>
        <translation>Computerspelers: de kleuren waarvoor de computer gooit.</translation>
    </message>
    <message>
        <source>Language: the language of the windows, from the next start.</source>
        <translation>Taal: de taal van de vensters, vanaf de volgende start.</translation>
    </message>
    <message>
        <source>Spoken commentary: every move told aloud by the desktop&apos;s speech engine.</source>
        <translation>Gesproken commentaar: elke zet wordt hardop verteld door de spraakengine van het bureaublad.</translation>
    </message>
    <message>
        <source>Mark tokens: seat numbers on the coloured tokens, for those who cannot tell the colours apart.</source>
        <translation>Pionnen markeren: plaatsnummers op de gekleurde pionnen, voor wie de kleuren niet uit elkaar kan houden.</translation>
    </message>
    <message>
        <source>Move log: every move written down beside the board.</source>
        <translation>Zettenlog: elke zet wordt naast het bord genoteerd.</translation>
    </message>
    <message>
        <source>Show chances: each player&apos;s chance of winning, after every move.</source>
        <translation>Kansen tonen: de winkans van elke speler, na elke zet.</translation>
    </message>
    <message>
        <source>Keep a game history: the games played are kept on this computer; Statistics shows them.</source>
        <translation>Spelgeschiedenis bijhouden: de gespeelde spellen worden op deze computer bewaard; Statistieken toont ze.</translation>
    </message>
    <message>
        <source>Your choices are kept for the next start. With all of them off, the game plays as it always has.</source>
        <translation>Uw keuzes blijven bewaard voor de volgende start. Staan ze allemaal uit, dan speelt het spel zoals altijd.</translation>
    </message>
    <message>
        <source>Network play</source>
        <translation>Spelen via het netwerk</translation>
    </message>
    <message>
        <source>Several computers can play one game through an MQTT broker. One player chooses Play over the network, then Host this game, gives the broker&apos;s address and the seats played elsewhere, and hands the game code shown to the others.</source>
        <translation>Meerdere computers kunnen één spel spelen via een MQTT-broker. Eén speler kiest Via het netwerk spelen en dan Dit spel hosten, geeft het adres van de broker en de plaatsen die elders gespeeld worden, en geeft de getoonde spelcode aan de anderen.</translation>
    </message>
    <message>
        <source>A seat not heard from for a while is played by the computer until its player is back. Leave the network game ends your part in it. The password is never stored.</source>
        <translation>Een plaats waarvan een tijd niets gehoord wordt, wordt door de computer gespeeld tot de speler terug is. Netwerkspel verlaten beëindigt uw deelname. Het wachtwoord wordt nooit bewaard.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>F1: the help page.   Ctrl+N: Start.   Ctrl+Q: Exit.</source>
        <translation>F1: de helppagina.   Ctrl+N: Start.   Ctrl+Q: Afsluiten.</translation>
    </message>
    <message>
        <source>Tab moves from button to button; Space presses the one that has the focus.</source>
        <translation>Tab gaat van knop naar knop; Spatie drukt op de knop die de focus heeft.</translation>
    </message>
    <message>
        <source>In Settings: Up and Down move between the names, Enter moves to the next name, and on the last one it applies the settings as OK does.</source>
        <translation>In Instellingen: Omhoog en Omlaag gaan van naam naar naam, Enter gaat naar de volgende naam en past bij de laatste de instellingen toe zoals OK.</translation>
    </message>
    <message>
        <source>Save the game as: the game in play, or the last one, written to a file. Watch again in Statistics, or climbfall --replay with that file, plays a game again as it was played.</source>
        <translation>Spel opslaan als: het lopende of het laatste spel wordt naar een bestand geschreven. Opnieuw bekijken in Statistieken, of climbfall --replay met dat bestand, speelt een spel opnieuw af zoals het gespeeld werd.</translation>
    </message>
    <message>
        <source>A game cut short by Exit, a crash or a power cut is kept on this computer as it is played: the next start offers to resume it.</source>
        <translation>Een spel dat door Afsluiten, een crash of een stroomstoring wordt onderbroken, wordt tijdens het spelen op deze computer bewaard: bij de volgende start kun je het hervatten.</translation>
    </message>
    <message>
        <source>Each of the others chooses Join a game, types the code and picks one of the open seats. The host&apos;s names and rules apply, and every throw is made on the host&apos;s computer.</source>
        <translation>Elk van de anderen kiest Aan een spel deelnemen, typt de code en kiest een van de vrije plaatsen. De namen en regels van de host gelden, en elke worp gebeurt op de computer van de host.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Statistics also shows how often each face came up, for everyone and for each player, and whether that is unusual for fair dice.</source>
        <translation>De statistiek toont ook hoe vaak elk aantal ogen viel, voor iedereen en voor elke speler, en of dat ongewoon is voor eerlijke dobbelstenen.</translation>
    </message>
    <message>
        <source>The dice come from a seed every player&apos;s program helped make, and every screen checks each throw. If the host&apos;s program goes, every other screen says so and waits for it. Advanced, in the network dialog, shows the topic root: where the games lie on the broker, the same for every program of a game.</source>
        <translation>De dobbelstenen komen uit een startwaarde die het programma van elke speler mee heeft gemaakt, en elk scherm controleert elke worp. Gaat het programma van de host weg, dan zeggen alle andere schermen dat en wachten erop. Geavanceerd, in het netwerkvenster, toont de topic-basis: waar de spellen op de broker staan, dezelfde voor alle programma’s van een spel.</translation>
    </message>
</context>
<context>
    <name>LiveText</name>
    <message>
        <source>What happens in the game</source>
        <translation>Wat er in het spel gebeurt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About this app</source>
        <translation>Over deze app</translation>
    </message>
    <message>
        <source>Player&apos;s turn</source>
        <translation>Speler aan de beurt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Throw the dice</source>
        <translation>Gooien</translation>
    </message>
    <message>
        <source> (computer)</source>
        <translation> (computer)</translation>
    </message>
    <message>
        <source> (online)</source>
        <translation> (online)</translation>
    </message>
    <message>
        <source>Help on the options, network play and keys</source>
        <translation>Hulp bij de opties, het netwerkspel en de toetsen</translation>
    </message>
    <message>
        <source>Save the game as…</source>
        <translation>Spel opslaan als…</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: it was played with another version of Climbfall. Its journal has been kept as %1.</source>
        <translation>Het onderbroken spel kan niet worden hervat: het is met een andere versie van Climbfall gespeeld. Het logboek is bewaard als %1.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: it was played on another board. Its journal has been kept as %1.</source>
        <translation>Het onderbroken spel kan niet worden hervat: het is op een ander bord gespeeld. Het logboek is bewaard als %1.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: its journal does not fit the game. It has been kept as %1.</source>
        <translation>Het onderbroken spel kan niet worden hervat: het logboek past niet bij het spel. Het is bewaard als %1.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: its journal is damaged. It has been kept as %1.</source>
        <translation>Het onderbroken spel kan niet worden hervat: het logboek is beschadigd. Het is bewaard als %1.</translation>
    </message>
    <message>
        <source>Unfinished game</source>
        <translation>Onderbroken spel</translation>
    </message>
    <message>
        <source>Resume the unfinished game of %1?</source>
        <translation>Het onderbroken spel van %1 hervatten?</translation>
    </message>
    <message>
        <source>This game of the history cannot be watched again: its record does not play.</source>
        <translation>Dit spel uit de spelgeschiedenis kan niet opnieuw worden bekeken: de opname speelt niet af.</translation>
    </message>
    <message>
        <source>The game in %1 cannot be read.</source>
        <translation>Het spel in %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>%1 is not a Climbfall game.</source>
        <translation>%1 is geen Climbfall-spel.</translation>
    </message>
    <message>
        <source>The game in %1 was saved by a newer version of Climbfall.</source>
        <translation>Het spel in %1 is opgeslagen door een nieuwere versie van Climbfall.</translation>
    </message>
    <message>
        <source>The game in %1 was cut short.</source>
        <translation>Het spel in %1 is onvolledig.</translation>
    </message>
    <message>
        <source>The game in %1 was played on another board.</source>
        <translation>Het spel in %1 is op een ander bord gespeeld.</translation>
    </message>
    <message>
        <source>The game in %1 does not fit the game&apos;s rules.</source>
        <translation>Het spel in %1 past niet bij de spelregels.</translation>
    </message>
    <message>
        <source>The game in %1 is damaged.</source>
        <translation>Het spel in %1 is beschadigd.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Watch a game</source>
        <translation>Spel bekijken</translation>
    </message>
    <message>
        <source>A game can be watched once the game in play is over.</source>
        <translation>Een spel kan worden bekeken zodra het lopende spel voorbij is.</translation>
    </message>
    <message>
        <source>Save the game as</source>
        <translation>Spel opslaan als</translation>
    </message>
    <message>
        <source>Climbfall games (*.climbfall)</source>
        <translation>Climbfall-spellen (*.climbfall)</translation>
    </message>
    <message>
        <source>The game could not be saved in %1: %2</source>
        <translation>Het spel kon niet worden opgeslagen in %1: %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>The board of 100 squares with its ladders and snakes</source>
        <translation>Het bord van 100 vakjes met ladders en slangen</translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation>Wie er aan de beurt is</translation>
    </message>
    <message>
        <source>Throws the dice for the player whose turn it is</source>
        <translation>Gooit de dobbelstenen voor de speler die aan de beurt is</translation>
    </message>
    <message>
        <source>Begins a game with the players entered in Settings</source>
        <translation>Begint een spel met de spelers uit Instellingen</translation>
    </message>
    <message>
        <source>Ends the game at once</source>
        <translation>Beëindigt het spel meteen</translation>
    </message>
    <message>
        <source>%1&apos;s %2 token, on square %3</source>
        <translation>Pion van %1 (%2), op vakje %3</translation>
    </message>
    <message>
        <source>%1&apos;s %2 token, waiting beside the board</source>
        <translation>Pion van %1 (%2), wacht naast het bord</translation>
    </message>
    <message>
        <source>%1&apos;s colour, %2</source>
        <translation>Kleur van %1, %2</translation>
    </message>
    <message>
        <source>Shared square of %1 and others</source>
        <translation>Gedeeld vakje van %1 en anderen</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dobbelsteen %1</translation>
    </message>
    <message>
        <source>Die %1 showing %2</source>
        <translation>Dobbelsteen %1 toont %2</translation>
    </message>
    <message>
        <source>Die %1, rolling</source>
        <translation>Dobbelsteen %1 rolt</translation>
    </message>
</context>
<context>
    <name>MoveLog</name>
    <message>
        <source>Move log</source>
        <translation>Zettenlog</translation>
    </message>
    <message>
        <source>What has happened in this game, newest last</source>
        <translation>Wat er in dit spel is gebeurd, het nieuwste onderaan</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Play over the network</source>
        <translation>Via het netwerk spelen</translation>
    </message>
    <message>
        <source>Host this game</source>
        <translation>Dit spel hosten</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Aan een spel deelnemen</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>Broker</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Encrypted (TLS)</source>
        <translation>Versleuteld (TLS)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Silent seat after</source>
        <translation>Stille plaats na</translation>
    </message>
    <message>
        <source>Seats played elsewhere</source>
        <translation>Elders gespeelde plaatsen</translation>
    </message>
    <message>
        <source>Game code</source>
        <translation>Spelcode</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Where the games lie on the broker; every program of a game must use the same.</source>
        <translation>Waar de spellen op de broker staan; alle programma’s van een spel moeten dezelfde gebruiken.</translation>
    </message>
    <message>
        <source>Topic root</source>
        <translation>Topic-basis</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Play over the network…</source>
        <translation>Via het netwerk spelen…</translation>
    </message>
    <message>
        <source>Leave the network game</source>
        <translation>Netwerkspel verlaten</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Via het netwerk spelen</translation>
    </message>
    <message>
        <source>Choose the players first.</source>
        <translation>Kies eerst de spelers.</translation>
    </message>
    <message>
        <source>The broker cannot be reached.</source>
        <translation>De broker is niet bereikbaar.</translation>
    </message>
    <message>
        <source>Looking for the game…</source>
        <translation>Het spel wordt gezocht…</translation>
    </message>
    <message>
        <source>Every seat of this game is taken.</source>
        <translation>Alle plaatsen in dit spel zijn bezet.</translation>
    </message>
    <message>
        <source>You have joined the game as %1.</source>
        <translation>Je doet nu mee als %1.</translation>
    </message>
    <message>
        <source>Waiting for the other players to join…</source>
        <translation>Wachten tot de anderen meedoen…</translation>
    </message>
    <message>
        <source>Joining the game…</source>
        <translation>Je doet mee aan het spel…</translation>
    </message>
    <message>
        <source>The connection to the broker is lost. The game waits for it.</source>
        <translation>De verbinding met de broker is verbroken. Het spel wacht erop.</translation>
    </message>
    <message>
        <source>The host&apos;s dice do not match the game&apos;s shared seed.</source>
        <translation>De dobbelstenen van de gastheer kloppen niet met het gedeelde zaad van het spel.</translation>
    </message>
    <message>
        <source>The host has ended the network game.</source>
        <translation>De host heeft het netwerkspel beëindigd.</translation>
    </message>
    <message>
        <source>The host&apos;s program has gone. The game waits for it to come back.</source>
        <translation>Het programma van de host is weg. Het spel wacht tot het terugkomt.</translation>
    </message>
    <message>
        <source>The host is back.</source>
        <translation>De host is terug.</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>You have joined the game as %1.</source>
        <translation>Je doet nu mee als %1.</translation>
    </message>
    <message>
        <source>%1 now plays on another computer.</source>
        <translation>%1 speelt nu op een andere computer.</translation>
    </message>
    <message>
        <source>%1 has left or gone silent: the host&apos;s computer plays the seat.</source>
        <translation>%1 is weg of reageert niet meer: de computer van de host speelt de plaats.</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Heel snel</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Geldt vanaf de volgende start</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Computer players…</source>
        <translation>Computerspelers…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The game history cannot be kept: the folder %1 cannot be made.</source>
        <translation>De spelgeschiedenis kan niet worden bijgehouden: de map %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The game history cannot be kept: Qt&apos;s SQLite driver is not installed.</source>
        <translation>De spelgeschiedenis kan niet worden bijgehouden: het SQLite-stuurprogramma van Qt is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be opened: %2</source>
        <translation>De spelgeschiedenis %1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>The game history %1 is damaged or locked: %2</source>
        <translation>De spelgeschiedenis %1 is beschadigd of vergrendeld: %2</translation>
    </message>
    <message>
        <source>The game history %1 was written by a newer Climbfall; it is left as it is.</source>
        <translation>De spelgeschiedenis %1 komt van een nieuwere Climbfall en blijft ongemoeid.</translation>
    </message>
    <message>
        <source>The game history %1 could not be written: %2</source>
        <translation>De spelgeschiedenis %1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>The game history %1 cannot be read: %2</source>
        <translation>De spelgeschiedenis %1 kan niet worden gelezen: %2</translation>
    </message>
</context>
<context>
    <name>Scorekeeper</name>
    <message>
        <source>Show chances</source>
        <translation>Kansen tonen</translation>
    </message>
    <message>
        <source>Keep a game history</source>
        <translation>Spelgeschiedenis bijhouden</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>Statistieken…</translation>
    </message>
</context>
<context>
    <name>SeatChoiceDialog</name>
    <message>
        <source>Play over the network</source>
        <translation>Via het netwerk spelen</translation>
    </message>
    <message>
        <source>Choose whom you play:</source>
        <translation>Kies wie je speelt:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Select your colour and enter your name</source>
        <translation>Kies je kleur en typ je naam</translation>
    </message>
    <message>
        <source>1 dice</source>
        <translation>Eén</translation>
    </message>
    <message>
        <source>2 dice</source>
        <translation>Twee</translation>
    </message>
    <message>
        <source>Finish on exact number</source>
        <translation>Precies uitgooien</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Play with one die</source>
        <translation>Spelen met één dobbelsteen</translation>
    </message>
    <message>
        <source>Play with two dice</source>
        <translation>Spelen met twee dobbelstenen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Players&apos; names against their colours, the dice and the rules</source>
        <translation>De namen van de spelers bij hun kleuren, de dobbelstenen en de regels</translation>
    </message>
    <message>
        <source>Colour %1, %2</source>
        <translation>Kleur %1, %2</translation>
    </message>
    <message>
        <source>Name of the %1 player</source>
        <translation>Naam van speler %1</translation>
    </message>
    <message>
        <source>Settings: press Tab to reach the options and names</source>
        <translation>Instellingen: druk op Tab voor de opties en namen</translation>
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
            <numerusform>%n worp, gewonnen door %1 (%2)</numerusform>
            <numerusform>%n worpen, gewonnen door %1 (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Worpen</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Winnaar</translation>
    </message>
    <message>
        <source>Won from</source>
        <translation>Gewonnen vanaf</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>Exporteren als CSV…</translation>
    </message>
    <message numerus="yes">
        <source>Games played: %n</source>
        <translation>
            <numerusform>Gespeelde spellen: %n</numerusform>
            <numerusform>Gespeelde spellen: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Wins: %1</source>
        <translation>Overwinningen: %1</translation>
    </message>
    <message>
        <source>Longest game: %1</source>
        <translation>Langste spel: %1</translation>
    </message>
    <message>
        <source>Shortest game: %1</source>
        <translation>Kortste spel: %1</translation>
    </message>
    <message>
        <source>Biggest comeback: %1 won from %2 (%3)</source>
        <translation>Grootste inhaalrace: %1 won vanaf %2 (%3)</translation>
    </message>
    <message>
        <source>two dice</source>
        <translation>twee dobbelstenen</translation>
    </message>
    <message>
        <source>one die</source>
        <translation>één dobbelsteen</translation>
    </message>
    <message>
        <source>exact finish</source>
        <translation>precies uitgooien</translation>
    </message>
    <message>
        <source>%1 (lowest %2)</source>
        <translation>%1 (laagste %2)</translation>
    </message>
    <message>
        <source>won</source>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestopt</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Geëxporteerd naar %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Kon %1 niet schrijven.</translation>
    </message>
    <message>
        <source>Export the history</source>
        <translation>De geschiedenis exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Older games</source>
        <translation>Oudere spellen</translation>
    </message>
    <message>
        <source>No game history is kept: the games played are not recorded. To record them, choose Options &gt; Keep a game history.</source>
        <translation>Er wordt geen spelgeschiedenis bijgehouden: gespeelde spellen worden niet vastgelegd. Kies Opties &gt; Spelgeschiedenis bijhouden om ze vast te leggen.</translation>
    </message>
    <message>
        <source>(%1 finished, %2 stopped)</source>
        <translation>(%1 uitgespeeld, %2 gestopt)</translation>
    </message>
    <message>
        <source>Watch again</source>
        <translation>Opnieuw bekijken</translation>
    </message>
    <message>
        <source>left, can be resumed</source>
        <translation>verlaten, kan hervat worden</translation>
    </message>
    <message>
        <source>How often each face came up, and whether that is unusual for fair dice (a chi-square test: unusually uneven means less than one chance in a hundred):</source>
        <translation>Hoe vaak elk aantal ogen viel, en of dat ongewoon is voor eerlijke dobbelstenen (een chikwadraattoets: ongewoon ongelijk betekent minder dan één kans op honderd):</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dobbelstenen</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>p-value</source>
        <translation>p-waarde</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Oordeel</translation>
    </message>
    <message>
        <source>too few dice to tell</source>
        <translation>te weinig worpen om iets te zeggen</translation>
    </message>
    <message>
        <source>nothing unusual</source>
        <translation>niets ongewoons</translation>
    </message>
    <message>
        <source>unusually uneven</source>
        <translation>ongewoon ongelijk</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Iedereen</translation>
    </message>
</context>
<context>
    <name>WatchControls</name>
    <message>
        <source>Watching a game</source>
        <translation>Spel bekijken</translation>
    </message>
    <message>
        <source>%1 × as fast</source>
        <translation>%1 × zo snel</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Stop watching</source>
        <translation>Stoppen met kijken</translation>
    </message>
    <message>
        <source>The game of %1, as it was played</source>
        <translation>Het spel van %1, zoals het gespeeld is</translation>
    </message>
    <message>
        <source>Playing…</source>
        <translation>Bezig…</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Het spel is afgelopen.</translation>
    </message>
    <message>
        <source>The game was saved here; it goes no further.</source>
        <translation>Hier is het spel opgeslagen; verder gaat het niet.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Winnaar</translation>
    </message>
    <message>
        <source>Who has won the game</source>
        <translation>Wie het spel heeft gewonnen</translation>
    </message>
</context>
</TS>
