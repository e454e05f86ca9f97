<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Access</name>
    <message>
        <source>Spoken commentary</source>
        <translation>Comentario hablado</translation>
    </message>
    <message>
        <source>Spoken commentary (no speech engine)</source>
        <translation>Comentario hablado (sin motor de voz)</translation>
    </message>
    <message>
        <source>Mark tokens</source>
        <translation>Marcar las fichas</translation>
    </message>
    <message>
        <source>Move log</source>
        <translation>Registro de jugadas</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Turno de %1.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1 gana.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Back 1</source>
        <translation>Atrás 1</translation>
    </message>
    <message>
        <source>Back 2</source>
        <translation>Atrás 2</translation>
    </message>
    <message>
        <source>Back 3</source>
        <translation>Atrás 3</translation>
    </message>
    <message>
        <source>Forward
1</source>
        <translation>Avanza
1</translation>
    </message>
    <message>
        <source>Forward
3</source>
        <translation>Avanza
3</translation>
    </message>
    <message>
        <source>Miss a
turn</source>
        <translation>Pierde
un turno</translation>
    </message>
    <message>
        <source>Play
again</source>
        <translation>Juega
otra vez</translation>
    </message>
</context>
<context>
    <name>ChancesPanel</name>
    <message>
        <source>%1: %2 percent chance of winning</source>
        <translation>%1: %2 por ciento de probabilidad de ganar</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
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
        <translation>Escalera: %1 sube de %2 a %3.</translation>
    </message>
    <message>
        <source>Snake: %1 slides down from %2 to %3.</source>
        <translation>Serpiente: %1 baja de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 but needs the exact number to finish, and stays on %2.</source>
        <translation>%1 pero necesita el número exacto para terminar y se queda en %2.</translation>
    </message>
    <message>
        <source>%1 wins the game.</source>
        <translation>%1 gana la partida.</translation>
    </message>
    <message>
        <source>%1 misses a turn.</source>
        <translation>%1 pierde un turno.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Turno de %1.</translation>
    </message>
    <message>
        <source>%1 lands on Miss a turn.</source>
        <translation>%1 cae en Pierde un turno.</translation>
    </message>
    <message>
        <source>%1 lands on Play again.</source>
        <translation>%1 cae en Juega otra vez.</translation>
    </message>
    <message>
        <source>%1 reaches 100 and bounces back to %2.</source>
        <translation>%1, llega a 100 y rebota hasta %2.</translation>
    </message>
    <message>
        <source>%1 and moves to %2.</source>
        <translation>%1 y pasa a %2.</translation>
    </message>
    <message>
        <source>Forward %1: %2 moves on to %3.</source>
        <translation>Avanza %1: %2 pasa a %3.</translation>
    </message>
    <message>
        <source>Back %1: %2 moves back to %3.</source>
        <translation>Atrás %1: %2 vuelve a %3.</translation>
    </message>
    <message>
        <source>%1 throws %2 and %3, %4 in all,</source>
        <translation>%1 saca %2 y %3, %4 en total</translation>
    </message>
    <message>
        <source>%1 throws %2</source>
        <translation>%1 saca %2</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
</context>
<context>
    <name>ComputerPlayersDialog</name>
    <message>
        <source>Computer players</source>
        <translation>Jugadores del ordenador</translation>
    </message>
    <message>
        <source>The computer plays the colours ticked here:</source>
        <translation>El ordenador juega los colores marcados aquí:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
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
        <translation>Jugar en red</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Código de la partida: %1</translation>
    </message>
    <message>
        <source>Give this code to the players who join.</source>
        <translation>Dé este código a los jugadores que se unan.</translation>
    </message>
    <message>
        <source>Copy the code</source>
        <translation>Copiar el código</translation>
    </message>
</context>
<context>
    <name>GameLookup</name>
    <message>
        <source>No game with this code is open on this broker.</source>
        <translation>No hay ninguna partida abierta con este código en este broker.</translation>
    </message>
    <message>
        <source>The broker cannot be reached.</source>
        <translation>No se puede contactar con el broker.</translation>
    </message>
    <message>
        <source>This game is over.</source>
        <translation>Esta partida ha terminado.</translation>
    </message>
    <message>
        <source>The host of this game has gone.</source>
        <translation>El anfitrión de esta partida se ha ido.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This app is for two to six players.  Start by entering your name
against the colour of your choice.  You can play with one or
two dice and you can make the game harder by having to throw
the exact number to finish.</source>
        <translation>Para dos a seis jugadores.  Primero escribe tu nombre
junto al color que elijas.  Se juega con uno o dos dados,
y es más difícil si hay que sacar el número exacto
para terminar.</translation>
    </message>
    <message>
        <source>Players take turns to press the &quot;Throw the dice&quot; button.</source>
        <translation>Por turnos, cada uno pulsa «Tirar dados».</translation>
    </message>
    <message>
        <source>&quot;Settings&quot; allows you to change players and colours, to choose
a one or two dice game and whether it is necessary to throw
the exact number to finish the game.  You can also silence the
sound effects.</source>
        <translation>«Ajustes» permite cambiar jugadores y colores, elegir uno
o dos dados y si hace falta el número exacto para terminar.
También puedes silenciar los efectos de sonido.</translation>
    </message>
    <message>
        <source>Climbfall Version %1</source>
        <translation>Climbfall versión %1</translation>
    </message>
    <message>
        <source>Climbfall developers
1 Ladder Lane, Snakesby</source>
        <translation>Desarrolladores de Climbfall
1 Ladder Lane, Snakesby</translation>
    </message>
    <message>
        <source>Copyright 2026 Climbfall developers</source>
        <translation>Copyright 2026 desarrolladores de Climbfall</translation>
    </message>
    <message>
        <source>Options, network play and keys</source>
        <translation>Opciones, juego en red y teclas</translation>
    </message>
    <message>
        <source>Free software: you may share and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Software libre: puede compartirlo y modificarlo según la GNU General Public License, versión 3 o posterior. Se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>The Options menu</source>
        <translation>El menú Opciones</translation>
    </message>
    <message>
        <source>Speed: the pace of the game, normal, fast (twice as fast) or very fast (four times).</source>
        <translation>Velocidad: el ritmo de la partida, normal, rápida (el doble) o muy rápida (cuatro veces).</translation>
    </message>
    <message>
        <source>Computer players: the colours whose dice the computer throws.</source>
        <translation>Jugadores del ordenador: los colores por los que el ordenador tira los dados.</translation>
    </message>
    <message>
        <source>Language: the language of the windows, from the next start.</source>
        <translation>Idioma: el idioma de las ventanas, a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>Spoken commentary: every move told aloud by the desktop&apos;s speech engine.</source>
        <translation>Comentario hablado: cada jugada se anuncia en voz alta con el sintetizador de voz del escritorio.</translation>
    </message>
    <message>
        <source>Mark tokens: seat numbers on the coloured tokens, for those who cannot tell the colours apart.</source>
        <translation>Marcar las fichas: números de puesto en las fichas de colores, para quien no distingue los colores.</translation>
    </message>
    <message>
        <source>Move log: every move written down beside the board.</source>
        <translation>Registro de jugadas: cada jugada se anota junto al tablero.</translation>
    </message>
    <message>
        <source>Show chances: each player&apos;s chance of winning, after every move.</source>
        <translation>Mostrar probabilidades: la probabilidad de ganar de cada jugador, tras cada jugada.</translation>
    </message>
    <message>
        <source>Keep a game history: the games played are kept on this computer; Statistics shows them.</source>
        <translation>Guardar un historial: las partidas jugadas se guardan en este ordenador; Estadísticas las muestra.</translation>
    </message>
    <message>
        <source>Your choices are kept for the next start. With all of them off, the game plays as it always has.</source>
        <translation>Sus elecciones se guardan para el próximo inicio. Con todas desactivadas, el juego es el de siempre.</translation>
    </message>
    <message>
        <source>Network play</source>
        <translation>Juego en red</translation>
    </message>
    <message>
        <source>Several computers can play one game through an MQTT broker. One player chooses Play over the network, then Host this game, gives the broker&apos;s address and the seats played elsewhere, and hands the game code shown to the others.</source>
        <translation>Varios ordenadores pueden jugar una partida a través de un broker MQTT. Un jugador elige Jugar en red y luego Alojar esta partida, indica la dirección del broker y los puestos que se juegan en otro lugar, y pasa a los demás el código de la partida que aparece.</translation>
    </message>
    <message>
        <source>A seat not heard from for a while is played by the computer until its player is back. Leave the network game ends your part in it. The password is never stored.</source>
        <translation>Un puesto del que no se sabe nada durante un rato lo juega el ordenador hasta que vuelve su jugador. Salir de la partida en red termina su participación. La contraseña nunca se guarda.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>F1: the help page.   Ctrl+N: Start.   Ctrl+Q: Exit.</source>
        <translation>F1: la página de ayuda.   Ctrl+N: Empezar.   Ctrl+Q: Salir.</translation>
    </message>
    <message>
        <source>Tab moves from button to button; Space presses the one that has the focus.</source>
        <translation>Tab pasa de un botón a otro; Espacio pulsa el que tiene el foco.</translation>
    </message>
    <message>
        <source>In Settings: Up and Down move between the names, Enter moves to the next name, and on the last one it applies the settings as OK does.</source>
        <translation>En Ajustes: Arriba y Abajo pasan de un nombre a otro, Intro pasa al nombre siguiente y, en el último, aplica los ajustes como Aceptar.</translation>
    </message>
    <message>
        <source>Save the game as: the game in play, or the last one, written to a file. Watch again in Statistics, or climbfall --replay with that file, plays a game again as it was played.</source>
        <translation>Guardar la partida como: la partida en curso, o la última, escrita en un archivo. Volver a ver en Estadísticas, o climbfall --replay con ese archivo, reproduce una partida tal como se jugó.</translation>
    </message>
    <message>
        <source>A game cut short by Exit, a crash or a power cut is kept on this computer as it is played: the next start offers to resume it.</source>
        <translation>Una partida interrumpida por Salir, un fallo o un corte de luz se guarda en este ordenador mientras se juega: al siguiente inicio se ofrece reanudarla.</translation>
    </message>
    <message>
        <source>Each of the others chooses Join a game, types the code and picks one of the open seats. The host&apos;s names and rules apply, and every throw is made on the host&apos;s computer.</source>
        <translation>Cada uno de los demás elige Unirse a una partida, escribe el código y elige uno de los puestos libres. Valen los nombres y las reglas del anfitrión, y cada tirada se hace en el ordenador del anfitrión.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Statistics also shows how often each face came up, for everyone and for each player, and whether that is unusual for fair dice.</source>
        <translation>Las estadísticas muestran también cuántas veces salió cada cara, para todos y para cada jugador, y si eso es inusual para dados justos.</translation>
    </message>
    <message>
        <source>The dice come from a seed every player&apos;s program helped make, and every screen checks each throw. If the host&apos;s program goes, every other screen says so and waits for it. Advanced, in the network dialog, shows the topic root: where the games lie on the broker, the same for every program of a game.</source>
        <translation>Los dados salen de una semilla que el programa de cada jugador ayudó a crear, y cada pantalla comprueba cada tirada. Si el programa del anfitrión se va, las demás pantallas lo dicen y lo esperan. Avanzado, en el diálogo de red, muestra la raíz de los topics: dónde están las partidas en el broker, la misma para todos los programas de una partida.</translation>
    </message>
</context>
<context>
    <name>LiveText</name>
    <message>
        <source>What happens in the game</source>
        <translation>Lo que pasa en la partida</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About this app</source>
        <translation>Acerca de esta app</translation>
    </message>
    <message>
        <source>Player&apos;s turn</source>
        <translation>Turno del jugador</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Throw the dice</source>
        <translation>Tirar dados</translation>
    </message>
    <message>
        <source> (computer)</source>
        <translation> (ordenador)</translation>
    </message>
    <message>
        <source> (online)</source>
        <translation> (en línea)</translation>
    </message>
    <message>
        <source>Help on the options, network play and keys</source>
        <translation>Ayuda sobre las opciones, el juego en red y las teclas</translation>
    </message>
    <message>
        <source>Save the game as…</source>
        <translation>Guardar la partida como…</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: it was played with another version of Climbfall. Its journal has been kept as %1.</source>
        <translation>La partida interrumpida no se puede reanudar: se jugó con otra versión de Climbfall. Su diario se ha guardado como %1.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: it was played on another board. Its journal has been kept as %1.</source>
        <translation>La partida interrumpida no se puede reanudar: se jugó en otro tablero. Su diario se ha guardado como %1.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: its journal does not fit the game. It has been kept as %1.</source>
        <translation>La partida interrumpida no se puede reanudar: su diario no encaja con el juego. Se ha guardado como %1.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: its journal is damaged. It has been kept as %1.</source>
        <translation>La partida interrumpida no se puede reanudar: su diario está dañado. Se ha guardado como %1.</translation>
    </message>
    <message>
        <source>Unfinished game</source>
        <translation>Partida interrumpida</translation>
    </message>
    <message>
        <source>Resume the unfinished game of %1?</source>
        <translation>¿Reanudar la partida interrumpida de %1?</translation>
    </message>
    <message>
        <source>This game of the history cannot be watched again: its record does not play.</source>
        <translation>Esta partida del historial no se puede volver a ver: su registro no se puede reproducir.</translation>
    </message>
    <message>
        <source>The game in %1 cannot be read.</source>
        <translation>No se puede leer la partida de %1.</translation>
    </message>
    <message>
        <source>%1 is not a Climbfall game.</source>
        <translation>%1 no es una partida de Climbfall.</translation>
    </message>
    <message>
        <source>The game in %1 was saved by a newer version of Climbfall.</source>
        <translation>La partida de %1 se guardó con una versión más reciente de Climbfall.</translation>
    </message>
    <message>
        <source>The game in %1 was cut short.</source>
        <translation>La partida de %1 está incompleta.</translation>
    </message>
    <message>
        <source>The game in %1 was played on another board.</source>
        <translation>La partida de %1 se jugó en otro tablero.</translation>
    </message>
    <message>
        <source>The game in %1 does not fit the game&apos;s rules.</source>
        <translation>La partida de %1 no respeta las reglas del juego.</translation>
    </message>
    <message>
        <source>The game in %1 is damaged.</source>
        <translation>La partida de %1 está dañada.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Watch a game</source>
        <translation>Ver una partida</translation>
    </message>
    <message>
        <source>A game can be watched once the game in play is over.</source>
        <translation>Se puede ver una partida cuando termine la partida en curso.</translation>
    </message>
    <message>
        <source>Save the game as</source>
        <translation>Guardar la partida como</translation>
    </message>
    <message>
        <source>Climbfall games (*.climbfall)</source>
        <translation>Partidas de Climbfall (*.climbfall)</translation>
    </message>
    <message>
        <source>The game could not be saved in %1: %2</source>
        <translation>No se pudo guardar la partida en %1: %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>The board of 100 squares with its ladders and snakes</source>
        <translation>El tablero de 100 casillas con sus escaleras y serpientes</translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation>A quién le toca</translation>
    </message>
    <message>
        <source>Throws the dice for the player whose turn it is</source>
        <translation>Tira los dados por el jugador al que le toca</translation>
    </message>
    <message>
        <source>Begins a game with the players entered in Settings</source>
        <translation>Empieza una partida con los jugadores de Ajustes</translation>
    </message>
    <message>
        <source>Ends the game at once</source>
        <translation>Termina la partida enseguida</translation>
    </message>
    <message>
        <source>%1&apos;s %2 token, on square %3</source>
        <translation>Ficha %2 de %1, en la casilla %3</translation>
    </message>
    <message>
        <source>%1&apos;s %2 token, waiting beside the board</source>
        <translation>Ficha %2 de %1, esperando junto al tablero</translation>
    </message>
    <message>
        <source>%1&apos;s colour, %2</source>
        <translation>Color de %1, %2</translation>
    </message>
    <message>
        <source>Shared square of %1 and others</source>
        <translation>Casilla compartida por %1 y otros</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>Die %1 showing %2</source>
        <translation>Dado %1 muestra %2</translation>
    </message>
    <message>
        <source>Die %1, rolling</source>
        <translation>Dado %1, rodando</translation>
    </message>
</context>
<context>
    <name>MoveLog</name>
    <message>
        <source>Move log</source>
        <translation>Registro de jugadas</translation>
    </message>
    <message>
        <source>What has happened in this game, newest last</source>
        <translation>Lo que ha pasado en esta partida, lo más reciente al final</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Play over the network</source>
        <translation>Jugar en red</translation>
    </message>
    <message>
        <source>Host this game</source>
        <translation>Alojar esta partida</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Unirse a una partida</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>Broker</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Encrypted (TLS)</source>
        <translation>Cifrado (TLS)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Silent seat after</source>
        <translation>Puesto mudo tras</translation>
    </message>
    <message>
        <source>Seats played elsewhere</source>
        <translation>Puestos jugados en otro sitio</translation>
    </message>
    <message>
        <source>Game code</source>
        <translation>Código de la partida</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Where the games lie on the broker; every program of a game must use the same.</source>
        <translation>Dónde están las partidas en el broker; todos los programas de una partida deben usar la misma.</translation>
    </message>
    <message>
        <source>Topic root</source>
        <translation>Raíz de los topics</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Play over the network…</source>
        <translation>Jugar en red…</translation>
    </message>
    <message>
        <source>Leave the network game</source>
        <translation>Salir de la partida en red</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Jugar en red</translation>
    </message>
    <message>
        <source>Choose the players first.</source>
        <translation>Elija primero los jugadores.</translation>
    </message>
    <message>
        <source>The broker cannot be reached.</source>
        <translation>No se puede contactar con el broker.</translation>
    </message>
    <message>
        <source>Looking for the game…</source>
        <translation>Buscando la partida…</translation>
    </message>
    <message>
        <source>Every seat of this game is taken.</source>
        <translation>Todos los puestos de esta partida están ocupados.</translation>
    </message>
    <message>
        <source>You have joined the game as %1.</source>
        <translation>Se ha unido a la partida como %1.</translation>
    </message>
    <message>
        <source>Waiting for the other players to join…</source>
        <translation>Esperando a los demás jugadores…</translation>
    </message>
    <message>
        <source>Joining the game…</source>
        <translation>Uniéndose a la partida…</translation>
    </message>
    <message>
        <source>The connection to the broker is lost. The game waits for it.</source>
        <translation>Se perdió la conexión con el broker. La partida la espera.</translation>
    </message>
    <message>
        <source>The host&apos;s dice do not match the game&apos;s shared seed.</source>
        <translation>Los dados del anfitrión no coinciden con la semilla común de la partida.</translation>
    </message>
    <message>
        <source>The host has ended the network game.</source>
        <translation>El anfitrión ha terminado la partida en red.</translation>
    </message>
    <message>
        <source>The host&apos;s program has gone. The game waits for it to come back.</source>
        <translation>El programa del anfitrión se ha ido. La partida espera a que vuelva.</translation>
    </message>
    <message>
        <source>The host is back.</source>
        <translation>El anfitrión ha vuelto.</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>You have joined the game as %1.</source>
        <translation>Se ha unido a la partida como %1.</translation>
    </message>
    <message>
        <source>%1 now plays on another computer.</source>
        <translation>%1 juega ahora en otro ordenador.</translation>
    </message>
    <message>
        <source>%1 has left or gone silent: the host&apos;s computer plays the seat.</source>
        <translation>%1 se ha ido o no responde: el ordenador del anfitrión juega su puesto.</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Muy rápida</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Se aplica en el próximo inicio</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Computer players…</source>
        <translation>Jugadores del ordenador…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The game history cannot be kept: the folder %1 cannot be made.</source>
        <translation>No se puede guardar el historial: no se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The game history cannot be kept: Qt&apos;s SQLite driver is not installed.</source>
        <translation>No se puede guardar el historial: el controlador SQLite de Qt no está instalado.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be opened: %2</source>
        <translation>No se puede abrir el historial %1: %2</translation>
    </message>
    <message>
        <source>The game history %1 is damaged or locked: %2</source>
        <translation>El historial %1 está dañado o bloqueado: %2</translation>
    </message>
    <message>
        <source>The game history %1 was written by a newer Climbfall; it is left as it is.</source>
        <translation>El historial %1 es de un Climbfall más reciente; se deja como está.</translation>
    </message>
    <message>
        <source>The game history %1 could not be written: %2</source>
        <translation>No se pudo escribir el historial %1: %2</translation>
    </message>
    <message>
        <source>The game history %1 cannot be read: %2</source>
        <translation>No se puede leer el historial %1: %2</translation>
    </message>
</context>
<context>
    <name>Scorekeeper</name>
    <message>
        <source>Show chances</source>
        <translation>Mostrar probabilidades</translation>
    </message>
    <message>
        <source>Keep a game history</source>
        <translation>Guardar un historial</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>Estadísticas…</translation>
    </message>
</context>
<context>
    <name>SeatChoiceDialog</name>
    <message>
        <source>Play over the network</source>
        <translation>Jugar en red</translation>
    </message>
    <message>
        <source>Choose whom you play:</source>
        <translation>Elija a quién juega:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Select your colour and enter your name</source>
        <translation>Elige tu color y escribe tu nombre</translation>
    </message>
    <message>
        <source>1 dice</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>2 dice</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Finish on exact number</source>
        <translation>Final exacto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Play with one die</source>
        <translation>Jugar con un dado</translation>
    </message>
    <message>
        <source>Play with two dice</source>
        <translation>Jugar con dos dados</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Players&apos; names against their colours, the dice and the rules</source>
        <translation>Los nombres de los jugadores junto a sus colores, los dados y las reglas</translation>
    </message>
    <message>
        <source>Colour %1, %2</source>
        <translation>Color %1, %2</translation>
    </message>
    <message>
        <source>Name of the %1 player</source>
        <translation>Nombre del jugador %1</translation>
    </message>
    <message>
        <source>Settings: press Tab to reach the options and names</source>
        <translation>Ajustes: pulsa Tab para llegar a las opciones y los nombres</translation>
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
            <numerusform>%n tirada, ganó %1 (%2)</numerusform>
            <numerusform>%n tiradas, ganó %1 (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Tiradas</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Ganador</translation>
    </message>
    <message>
        <source>Won from</source>
        <translation>Ganó desde</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>Exportar como CSV…</translation>
    </message>
    <message numerus="yes">
        <source>Games played: %n</source>
        <translation>
            <numerusform>Partidas jugadas: %n</numerusform>
            <numerusform>Partidas jugadas: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Wins: %1</source>
        <translation>Victorias: %1</translation>
    </message>
    <message>
        <source>Longest game: %1</source>
        <translation>Partida más larga: %1</translation>
    </message>
    <message>
        <source>Shortest game: %1</source>
        <translation>Partida más corta: %1</translation>
    </message>
    <message>
        <source>Biggest comeback: %1 won from %2 (%3)</source>
        <translation>Mayor remontada: %1 ganó desde %2 (%3)</translation>
    </message>
    <message>
        <source>two dice</source>
        <translation>dos dados</translation>
    </message>
    <message>
        <source>one die</source>
        <translation>un dado</translation>
    </message>
    <message>
        <source>exact finish</source>
        <translation>final exacto</translation>
    </message>
    <message>
        <source>%1 (lowest %2)</source>
        <translation>%1 (mínimo %2)</translation>
    </message>
    <message>
        <source>won</source>
        <translation>ganada</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenida</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado a %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>Export the history</source>
        <translation>Exportar el historial</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Older games</source>
        <translation>Partidas anteriores</translation>
    </message>
    <message>
        <source>No game history is kept: the games played are not recorded. To record them, choose Options &gt; Keep a game history.</source>
        <translation>No se guarda ningún historial: las partidas jugadas no se registran. Para registrarlas, elija Opciones &gt; Guardar un historial.</translation>
    </message>
    <message>
        <source>(%1 finished, %2 stopped)</source>
        <translation>(%1 terminadas, %2 detenidas)</translation>
    </message>
    <message>
        <source>Watch again</source>
        <translation>Volver a ver</translation>
    </message>
    <message>
        <source>left, can be resumed</source>
        <translation>abandonada, se puede reanudar</translation>
    </message>
    <message>
        <source>How often each face came up, and whether that is unusual for fair dice (a chi-square test: unusually uneven means less than one chance in a hundred):</source>
        <translation>Cuántas veces salió cada cara y si eso es inusual para dados justos (una prueba de chi cuadrado: inusualmente desigual significa menos de una posibilidad entre cien):</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>p-value</source>
        <translation>valor p</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>too few dice to tell</source>
        <translation>muy pocos dados para saberlo</translation>
    </message>
    <message>
        <source>nothing unusual</source>
        <translation>nada inusual</translation>
    </message>
    <message>
        <source>unusually uneven</source>
        <translation>inusualmente desigual</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>WatchControls</name>
    <message>
        <source>Watching a game</source>
        <translation>Viendo una partida</translation>
    </message>
    <message>
        <source>%1 × as fast</source>
        <translation>%1 × más rápido</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Stop watching</source>
        <translation>Dejar de ver</translation>
    </message>
    <message>
        <source>The game of %1, as it was played</source>
        <translation>La partida de %1, tal como se jugó</translation>
    </message>
    <message>
        <source>Playing…</source>
        <translation>En curso…</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partida ha terminado.</translation>
    </message>
    <message>
        <source>The game was saved here; it goes no further.</source>
        <translation>La partida se guardó aquí; no sigue más allá.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Ganador</translation>
    </message>
    <message>
        <source>Who has won the game</source>
        <translation>Quién ha ganado la partida</translation>
    </message>
</context>
</TS>
