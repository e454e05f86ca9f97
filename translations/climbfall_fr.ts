<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Access</name>
    <message>
        <source>Spoken commentary</source>
        <translation>Commentaire parlé</translation>
    </message>
    <message>
        <source>Spoken commentary (no speech engine)</source>
        <translation>Commentaire parlé (pas de synthèse vocale)</translation>
    </message>
    <message>
        <source>Mark tokens</source>
        <translation>Marquer les pions</translation>
    </message>
    <message>
        <source>Move log</source>
        <translation>Journal des coups</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Au tour de %1.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1 gagne.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Back 1</source>
        <translation>Recule 1</translation>
    </message>
    <message>
        <source>Back 2</source>
        <translation>Recule 2</translation>
    </message>
    <message>
        <source>Back 3</source>
        <translation>Recule 3</translation>
    </message>
    <message>
        <source>Forward
1</source>
        <translation>Avance
1</translation>
    </message>
    <message>
        <source>Forward
3</source>
        <translation>Avance
3</translation>
    </message>
    <message>
        <source>Miss a
turn</source>
        <translation>Passe
un tour</translation>
    </message>
    <message>
        <source>Play
again</source>
        <translation>Rejoue</translation>
    </message>
</context>
<context>
    <name>ChancesPanel</name>
    <message>
        <source>%1: %2 percent chance of winning</source>
        <translation>%1 : %2 pour cent de chances de gagner</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
</context>
<context>
    <name>Commentary</name>
    <message>
        <source>Ladder: %1 climbs from %2 to %3.</source>
        <translation>Échelle : %1 monte de %2 à %3.</translation>
    </message>
    <message>
        <source>Snake: %1 slides down from %2 to %3.</source>
        <translation>Serpent : %1 glisse de %2 à %3.</translation>
    </message>
    <message>
        <source>%1 but needs the exact number to finish, and stays on %2.</source>
        <translation>%1 mais il faut le nombre exact pour finir : reste sur %2.</translation>
    </message>
    <message>
        <source>%1 wins the game.</source>
        <translation>%1 gagne la partie.</translation>
    </message>
    <message>
        <source>%1 misses a turn.</source>
        <translation>%1 passe un tour.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Au tour de %1.</translation>
    </message>
    <message>
        <source>%1 lands on Miss a turn.</source>
        <translation>%1 tombe sur Passe un tour.</translation>
    </message>
    <message>
        <source>%1 lands on Play again.</source>
        <translation>%1 tombe sur Rejoue.</translation>
    </message>
    <message>
        <source>%1 reaches 100 and bounces back to %2.</source>
        <translation>%1, atteint 100 et rebondit sur %2.</translation>
    </message>
    <message>
        <source>%1 and moves to %2.</source>
        <translation>%1 et avance sur %2.</translation>
    </message>
    <message>
        <source>Forward %1: %2 moves on to %3.</source>
        <translation>Avance de %1 : %2 va sur %3.</translation>
    </message>
    <message>
        <source>Back %1: %2 moves back to %3.</source>
        <translation>Recule de %1 : %2 revient sur %3.</translation>
    </message>
    <message>
        <source>%1 throws %2 and %3, %4 in all,</source>
        <translation>%1 fait %2 et %3, %4 en tout</translation>
    </message>
    <message>
        <source>%1 throws %2</source>
        <translation>%1 fait %2</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>ComputerPlayersDialog</name>
    <message>
        <source>Computer players</source>
        <translation>Joueurs ordinateur</translation>
    </message>
    <message>
        <source>The computer plays the colours ticked here:</source>
        <translation>L’ordinateur joue les couleurs cochées ici :</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
</context>
<context>
    <name>GameCodeBox</name>
    <message>
        <source>Play over the network</source>
        <translation>Jouer en réseau</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Code de la partie : %1</translation>
    </message>
    <message>
        <source>Give this code to the players who join.</source>
        <translation>Donnez ce code aux joueurs qui rejoignent la partie.</translation>
    </message>
    <message>
        <source>Copy the code</source>
        <translation>Copier le code</translation>
    </message>
</context>
<context>
    <name>GameLookup</name>
    <message>
        <source>No game with this code is open on this broker.</source>
        <translation>Aucune partie avec ce code n’est ouverte sur ce broker.</translation>
    </message>
    <message>
        <source>The broker cannot be reached.</source>
        <translation>Le broker est injoignable.</translation>
    </message>
    <message>
        <source>This game is over.</source>
        <translation>Cette partie est terminée.</translation>
    </message>
    <message>
        <source>The host of this game has gone.</source>
        <translation>L’hôte de cette partie est parti.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This app is for two to six players.  Start by entering your name
against the colour of your choice.  You can play with one or
two dice and you can make the game harder by having to throw
the exact number to finish.</source>
        <translation>Pour deux à six joueurs.  Saisissez d’abord votre nom
face à la couleur choisie.  On joue avec un ou deux dés,
et c’est plus dur s’il faut le nombre exact pour finir.</translation>
    </message>
    <message>
        <source>Players take turns to press the &quot;Throw the dice&quot; button.</source>
        <translation>Chacun à son tour appuie sur « Lancer les dés ».</translation>
    </message>
    <message>
        <source>&quot;Settings&quot; allows you to change players and colours, to choose
a one or two dice game and whether it is necessary to throw
the exact number to finish the game.  You can also silence the
sound effects.</source>
        <translation>« Réglages » permet de changer joueurs et couleurs, de
choisir un ou deux dés et l’arrivée exacte.  On peut aussi
couper les effets sonores.</translation>
    </message>
    <message>
        <source>Climbfall Version %1</source>
        <translation>Climbfall version %1</translation>
    </message>
    <message>
        <source>Climbfall developers
1 Ladder Lane, Snakesby</source>
        <translation>Les développeurs de Climbfall
1 Ladder Lane, Snakesby</translation>
    </message>
    <message>
        <source>Copyright 2026 Climbfall developers</source>
        <translation>Copyright 2026 les développeurs de Climbfall</translation>
    </message>
    <message>
        <source>Options, network play and keys</source>
        <translation>Options, jeu en réseau et touches</translation>
    </message>
    <message>
        <source>Free software: you may share and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Logiciel libre : vous pouvez le partager et le modifier selon la GNU General Public License, version 3 ou ultérieure. Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>The Options menu</source>
        <translation>Le menu Options</translation>
    </message>
    <message>
        <source>Speed: the pace of the game, normal, fast (twice as fast) or very fast (four times).</source>
        <translation>Vitesse : l’allure de la partie, normale, rapide (deux fois plus vite) ou très rapide (quatre fois).</translation>
    </message>
    <message>
        <source>Computer players: the colours whose dice the computer throws.</source>
        <translation>Joueurs ordinateur : les couleurs pour lesquelles l’ordinateur lance les dés.</translation>
    </message>
    <message>
        <source>Language: the language of the windows, from the next start.</source>
        <translation>Langue : la langue des fenêtres, à partir du prochain démarrage.</translation>
    </message>
    <message>
        <source>Spoken commentary: every move told aloud by the desktop&apos;s speech engine.</source>
        <translation>Commentaire parlé : chaque coup est annoncé à voix haute par la synthèse vocale du bureau.</translation>
    </message>
    <message>
        <source>Mark tokens: seat numbers on the coloured tokens, for those who cannot tell the colours apart.</source>
        <translation>Marquer les pions : des numéros de place sur les pions colorés, pour qui ne distingue pas les couleurs.</translation>
    </message>
    <message>
        <source>Move log: every move written down beside the board.</source>
        <translation>Journal des coups : chaque coup est noté à côté du plateau.</translation>
    </message>
    <message>
        <source>Show chances: each player&apos;s chance of winning, after every move.</source>
        <translation>Afficher les chances : la chance de gagner de chaque joueur, après chaque coup.</translation>
    </message>
    <message>
        <source>Keep a game history: the games played are kept on this computer; Statistics shows them.</source>
        <translation>Garder un historique : les parties jouées sont gardées sur cet ordinateur ; Statistiques les montre.</translation>
    </message>
    <message>
        <source>Your choices are kept for the next start. With all of them off, the game plays as it always has.</source>
        <translation>Vos choix sont gardés pour le prochain démarrage. Tous désactivés, le jeu se joue comme toujours.</translation>
    </message>
    <message>
        <source>Network play</source>
        <translation>Jeu en réseau</translation>
    </message>
    <message>
        <source>Several computers can play one game through an MQTT broker. One player chooses Play over the network, then Host this game, gives the broker&apos;s address and the seats played elsewhere, and hands the game code shown to the others.</source>
        <translation>Plusieurs ordinateurs peuvent jouer une même partie par un broker MQTT. Un joueur choisit Jouer en réseau, puis Héberger cette partie, indique l’adresse du broker et les places jouées ailleurs, et transmet aux autres le code de la partie affiché.</translation>
    </message>
    <message>
        <source>A seat not heard from for a while is played by the computer until its player is back. Leave the network game ends your part in it. The password is never stored.</source>
        <translation>Une place dont on n’entend plus rien pendant un moment est jouée par l’ordinateur jusqu’au retour de son joueur. Quitter la partie en réseau met fin à votre participation. Le mot de passe n’est jamais enregistré.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>F1: the help page.   Ctrl+N: Start.   Ctrl+Q: Exit.</source>
        <translation>F1 : la page d’aide.   Ctrl+N : Jouer.   Ctrl+Q : Quitter.</translation>
    </message>
    <message>
        <source>Tab moves from button to button; Space presses the one that has the focus.</source>
        <translation>Tab passe d’un bouton à l’autre ; Espace appuie sur celui qui a le focus.</translation>
    </message>
    <message>
        <source>In Settings: Up and Down move between the names, Enter moves to the next name, and on the last one it applies the settings as OK does.</source>
        <translation>Dans Réglages : Haut et Bas passent d’un nom à l’autre, Entrée passe au nom suivant et, sur le dernier, applique les réglages comme OK.</translation>
    </message>
    <message>
        <source>Save the game as: the game in play, or the last one, written to a file. Watch again in Statistics, or climbfall --replay with that file, plays a game again as it was played.</source>
        <translation>Enregistrer la partie sous : la partie en cours, ou la dernière, écrite dans un fichier. Revoir dans Statistiques, ou climbfall --replay avec ce fichier, rejoue une partie telle qu’elle a été jouée.</translation>
    </message>
    <message>
        <source>A game cut short by Exit, a crash or a power cut is kept on this computer as it is played: the next start offers to resume it.</source>
        <translation>Une partie interrompue par Quitter, un plantage ou une coupure de courant est gardée sur cet ordinateur au fil du jeu : au démarrage suivant, le programme propose de la reprendre.</translation>
    </message>
    <message>
        <source>Each of the others chooses Join a game, types the code and picks one of the open seats. The host&apos;s names and rules apply, and every throw is made on the host&apos;s computer.</source>
        <translation>Chacun des autres choisit Rejoindre une partie, tape le code et choisit l’une des places libres. Les noms et les règles de l’hôte s’appliquent, et chaque lancer se fait sur l’ordinateur de l’hôte.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Statistics also shows how often each face came up, for everyone and for each player, and whether that is unusual for fair dice.</source>
        <translation>Les statistiques montrent aussi combien de fois chaque face est sortie, pour tout le monde et pour chaque joueur, et si c’est inhabituel pour des dés équitables.</translation>
    </message>
    <message>
        <source>The dice come from a seed every player&apos;s program helped make, and every screen checks each throw. If the host&apos;s program goes, every other screen says so and waits for it. Advanced, in the network dialog, shows the topic root: where the games lie on the broker, the same for every program of a game.</source>
        <translation>Les dés viennent d’une graine que le programme de chaque joueur a aidé à créer, et chaque écran vérifie chaque lancer. Si le programme de l’hôte s’en va, tous les autres écrans le disent et l’attendent. Avancé, dans la fenêtre réseau, montre la racine des topics : l’endroit où les parties se trouvent sur le broker, la même pour tous les programmes d’une partie.</translation>
    </message>
</context>
<context>
    <name>LiveText</name>
    <message>
        <source>What happens in the game</source>
        <translation>Ce qui se passe dans la partie</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About this app</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Player&apos;s turn</source>
        <translation>Au tour du joueur</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Throw the dice</source>
        <translation>Lancer les dés</translation>
    </message>
    <message>
        <source> (computer)</source>
        <translation> (ordinateur)</translation>
    </message>
    <message>
        <source> (online)</source>
        <translation> (en ligne)</translation>
    </message>
    <message>
        <source>Help on the options, network play and keys</source>
        <translation>Aide sur les options, le jeu en réseau et les touches</translation>
    </message>
    <message>
        <source>Save the game as…</source>
        <translation>Enregistrer la partie sous…</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: it was played with another version of Climbfall. Its journal has been kept as %1.</source>
        <translation>La partie interrompue ne peut pas reprendre : elle a été jouée avec une autre version de Climbfall. Son journal est conservé sous %1.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: it was played on another board. Its journal has been kept as %1.</source>
        <translation>La partie interrompue ne peut pas reprendre : elle a été jouée sur un autre plateau. Son journal est conservé sous %1.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: its journal does not fit the game. It has been kept as %1.</source>
        <translation>La partie interrompue ne peut pas reprendre : son journal ne correspond pas au jeu. Il est conservé sous %1.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be resumed: its journal is damaged. It has been kept as %1.</source>
        <translation>La partie interrompue ne peut pas reprendre : son journal est endommagé. Il est conservé sous %1.</translation>
    </message>
    <message>
        <source>Unfinished game</source>
        <translation>Partie interrompue</translation>
    </message>
    <message>
        <source>Resume the unfinished game of %1?</source>
        <translation>Reprendre la partie interrompue de %1 ?</translation>
    </message>
    <message>
        <source>This game of the history cannot be watched again: its record does not play.</source>
        <translation>Cette partie de l’historique ne peut pas être revue : son enregistrement ne se rejoue pas.</translation>
    </message>
    <message>
        <source>The game in %1 cannot be read.</source>
        <translation>Impossible de lire la partie de %1.</translation>
    </message>
    <message>
        <source>%1 is not a Climbfall game.</source>
        <translation>%1 n’est pas une partie de Climbfall.</translation>
    </message>
    <message>
        <source>The game in %1 was saved by a newer version of Climbfall.</source>
        <translation>La partie de %1 a été enregistrée par une version plus récente de Climbfall.</translation>
    </message>
    <message>
        <source>The game in %1 was cut short.</source>
        <translation>La partie de %1 est incomplète.</translation>
    </message>
    <message>
        <source>The game in %1 was played on another board.</source>
        <translation>La partie de %1 a été jouée sur un autre plateau.</translation>
    </message>
    <message>
        <source>The game in %1 does not fit the game&apos;s rules.</source>
        <translation>La partie de %1 ne respecte pas les règles du jeu.</translation>
    </message>
    <message>
        <source>The game in %1 is damaged.</source>
        <translation>La partie de %1 est endommagée.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Watch a game</source>
        <translation>Revoir une partie</translation>
    </message>
    <message>
        <source>A game can be watched once the game in play is over.</source>
        <translation>On peut revoir une partie une fois la partie en cours terminée.</translation>
    </message>
    <message>
        <source>Save the game as</source>
        <translation>Enregistrer la partie sous</translation>
    </message>
    <message>
        <source>Climbfall games (*.climbfall)</source>
        <translation>Parties de Climbfall (*.climbfall)</translation>
    </message>
    <message>
        <source>The game could not be saved in %1: %2</source>
        <translation>Impossible d’enregistrer la partie dans %1 : %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>The board of 100 squares with its ladders and snakes</source>
        <translation>Le plateau de 100 cases avec ses échelles et ses serpents</translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation>À qui le tour</translation>
    </message>
    <message>
        <source>Throws the dice for the player whose turn it is</source>
        <translation>Lance les dés pour le joueur dont c’est le tour</translation>
    </message>
    <message>
        <source>Begins a game with the players entered in Settings</source>
        <translation>Commence une partie avec les joueurs saisis dans Réglages</translation>
    </message>
    <message>
        <source>Ends the game at once</source>
        <translation>Termine la partie tout de suite</translation>
    </message>
    <message>
        <source>%1&apos;s %2 token, on square %3</source>
        <translation>Pion %2 de %1, case %3</translation>
    </message>
    <message>
        <source>%1&apos;s %2 token, waiting beside the board</source>
        <translation>Pion %2 de %1, en attente à côté du plateau</translation>
    </message>
    <message>
        <source>%1&apos;s colour, %2</source>
        <translation>Couleur de %1, %2</translation>
    </message>
    <message>
        <source>Shared square of %1 and others</source>
        <translation>Case partagée par %1 et d’autres</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dé %1</translation>
    </message>
    <message>
        <source>Die %1 showing %2</source>
        <translation>Dé %1 montre %2</translation>
    </message>
    <message>
        <source>Die %1, rolling</source>
        <translation>Dé %1, en train de rouler</translation>
    </message>
</context>
<context>
    <name>MoveLog</name>
    <message>
        <source>Move log</source>
        <translation>Journal des coups</translation>
    </message>
    <message>
        <source>What has happened in this game, newest last</source>
        <translation>Ce qui s’est passé dans cette partie, le plus récent en dernier</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Play over the network</source>
        <translation>Jouer en réseau</translation>
    </message>
    <message>
        <source>Host this game</source>
        <translation>Héberger cette partie</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Rejoindre une partie</translation>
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
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Encrypted (TLS)</source>
        <translation>Chiffré (TLS)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Silent seat after</source>
        <translation>Place muette après</translation>
    </message>
    <message>
        <source>Seats played elsewhere</source>
        <translation>Places jouées ailleurs</translation>
    </message>
    <message>
        <source>Game code</source>
        <translation>Code de la partie</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Where the games lie on the broker; every program of a game must use the same.</source>
        <translation>L’endroit où les parties se trouvent sur le broker ; tous les programmes d’une partie doivent utiliser la même.</translation>
    </message>
    <message>
        <source>Topic root</source>
        <translation>Racine des topics</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Play over the network…</source>
        <translation>Jouer en réseau…</translation>
    </message>
    <message>
        <source>Leave the network game</source>
        <translation>Quitter la partie en réseau</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Jouer en réseau</translation>
    </message>
    <message>
        <source>Choose the players first.</source>
        <translation>Choisissez d’abord les joueurs.</translation>
    </message>
    <message>
        <source>The broker cannot be reached.</source>
        <translation>Le broker est injoignable.</translation>
    </message>
    <message>
        <source>Looking for the game…</source>
        <translation>Recherche de la partie…</translation>
    </message>
    <message>
        <source>Every seat of this game is taken.</source>
        <translation>Toutes les places de cette partie sont prises.</translation>
    </message>
    <message>
        <source>You have joined the game as %1.</source>
        <translation>Vous avez rejoint la partie en tant que %1.</translation>
    </message>
    <message>
        <source>Waiting for the other players to join…</source>
        <translation>En attente des autres joueurs…</translation>
    </message>
    <message>
        <source>Joining the game…</source>
        <translation>Connexion à la partie…</translation>
    </message>
    <message>
        <source>The connection to the broker is lost. The game waits for it.</source>
        <translation>La connexion au broker est perdue. La partie l’attend.</translation>
    </message>
    <message>
        <source>The host&apos;s dice do not match the game&apos;s shared seed.</source>
        <translation>Les dés de l&apos;hôte ne correspondent pas à la graine commune de la partie.</translation>
    </message>
    <message>
        <source>The host has ended the network game.</source>
        <translation>L’hôte a mis fin à la partie en réseau.</translation>
    </message>
    <message>
        <source>The host&apos;s program has gone. The game waits for it to come back.</source>
        <translation>Le programme de l’hôte est parti. La partie attend son retour.</translation>
    </message>
    <message>
        <source>The host is back.</source>
        <translation>L’hôte est de retour.</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>You have joined the game as %1.</source>
        <translation>Vous avez rejoint la partie en tant que %1.</translation>
    </message>
    <message>
        <source>%1 now plays on another computer.</source>
        <translation>%1 joue maintenant sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>%1 has left or gone silent: the host&apos;s computer plays the seat.</source>
        <translation>%1 est parti ou ne répond plus : l’ordinateur de l’hôte joue sa place.</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Prend effet au prochain démarrage</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Computer players…</source>
        <translation>Joueurs ordinateur…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The game history cannot be kept: the folder %1 cannot be made.</source>
        <translation>L’historique ne peut pas être conservé : impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The game history cannot be kept: Qt&apos;s SQLite driver is not installed.</source>
        <translation>L’historique ne peut pas être conservé : le pilote SQLite de Qt n’est pas installé.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be opened: %2</source>
        <translation>Impossible d’ouvrir l’historique %1 : %2</translation>
    </message>
    <message>
        <source>The game history %1 is damaged or locked: %2</source>
        <translation>L’historique %1 est endommagé ou verrouillé : %2</translation>
    </message>
    <message>
        <source>The game history %1 was written by a newer Climbfall; it is left as it is.</source>
        <translation>L’historique %1 vient d’un Climbfall plus récent ; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The game history %1 could not be written: %2</source>
        <translation>Impossible d’écrire l’historique %1 : %2</translation>
    </message>
    <message>
        <source>The game history %1 cannot be read: %2</source>
        <translation>Impossible de lire l’historique %1 : %2</translation>
    </message>
</context>
<context>
    <name>Scorekeeper</name>
    <message>
        <source>Show chances</source>
        <translation>Afficher les chances</translation>
    </message>
    <message>
        <source>Keep a game history</source>
        <translation>Garder un historique</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>Statistiques…</translation>
    </message>
</context>
<context>
    <name>SeatChoiceDialog</name>
    <message>
        <source>Play over the network</source>
        <translation>Jouer en réseau</translation>
    </message>
    <message>
        <source>Choose whom you play:</source>
        <translation>Choisissez qui vous jouez :</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Select your colour and enter your name</source>
        <translation>Choisissez une couleur et votre nom</translation>
    </message>
    <message>
        <source>1 dice</source>
        <translation>1 dé</translation>
    </message>
    <message>
        <source>2 dice</source>
        <translation>2 dés</translation>
    </message>
    <message>
        <source>Finish on exact number</source>
        <translation>Arrivée exacte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Play with one die</source>
        <translation>Jouer avec un dé</translation>
    </message>
    <message>
        <source>Play with two dice</source>
        <translation>Jouer avec deux dés</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Players&apos; names against their colours, the dice and the rules</source>
        <translation>Les noms des joueurs face à leurs couleurs, les dés et les règles</translation>
    </message>
    <message>
        <source>Colour %1, %2</source>
        <translation>Couleur %1, %2</translation>
    </message>
    <message>
        <source>Name of the %1 player</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>Settings: press Tab to reach the options and names</source>
        <translation>Réglages : Tab pour atteindre les options et les noms</translation>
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
            <numerusform>%n lancer, gagnée par %1 (%2)</numerusform>
            <numerusform>%n lancers, gagnée par %1 (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Lancers</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Gagnant</translation>
    </message>
    <message>
        <source>Won from</source>
        <translation>Gagné depuis</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message numerus="yes">
        <source>Games played: %n</source>
        <translation>
            <numerusform>Parties jouées : %n</numerusform>
            <numerusform>Parties jouées : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Wins: %1</source>
        <translation>Victoires : %1</translation>
    </message>
    <message>
        <source>Longest game: %1</source>
        <translation>Partie la plus longue : %1</translation>
    </message>
    <message>
        <source>Shortest game: %1</source>
        <translation>Partie la plus courte : %1</translation>
    </message>
    <message>
        <source>Biggest comeback: %1 won from %2 (%3)</source>
        <translation>Plus belle remontée : %1 a gagné depuis %2 (%3)</translation>
    </message>
    <message>
        <source>two dice</source>
        <translation>deux dés</translation>
    </message>
    <message>
        <source>one die</source>
        <translation>un dé</translation>
    </message>
    <message>
        <source>exact finish</source>
        <translation>arrivée exacte</translation>
    </message>
    <message>
        <source>%1 (lowest %2)</source>
        <translation>%1 (au plus bas %2)</translation>
    </message>
    <message>
        <source>won</source>
        <translation>gagnée</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêtée</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exporté vers %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Impossible d’écrire %1.</translation>
    </message>
    <message>
        <source>Export the history</source>
        <translation>Exporter l’historique</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Older games</source>
        <translation>Parties plus anciennes</translation>
    </message>
    <message>
        <source>No game history is kept: the games played are not recorded. To record them, choose Options &gt; Keep a game history.</source>
        <translation>Aucun historique n’est tenu : les parties jouées ne sont pas enregistrées. Pour les enregistrer, choisissez Options &gt; Garder un historique.</translation>
    </message>
    <message>
        <source>(%1 finished, %2 stopped)</source>
        <translation>(%1 terminées, %2 arrêtées)</translation>
    </message>
    <message>
        <source>Watch again</source>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>left, can be resumed</source>
        <translation>quittée, peut être reprise</translation>
    </message>
    <message>
        <source>How often each face came up, and whether that is unusual for fair dice (a chi-square test: unusually uneven means less than one chance in a hundred):</source>
        <translation>Combien de fois chaque face est sortie, et si c’est inhabituel pour des dés équitables (un test du khi-deux : inhabituellement inégal signifie moins d’une chance sur cent) :</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>p-value</source>
        <translation>valeur p</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>too few dice to tell</source>
        <translation>trop peu de dés pour le dire</translation>
    </message>
    <message>
        <source>nothing unusual</source>
        <translation>rien d’inhabituel</translation>
    </message>
    <message>
        <source>unusually uneven</source>
        <translation>inhabituellement inégal</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Tout le monde</translation>
    </message>
</context>
<context>
    <name>WatchControls</name>
    <message>
        <source>Watching a game</source>
        <translation>Partie revue</translation>
    </message>
    <message>
        <source>%1 × as fast</source>
        <translation>%1 × plus vite</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Stop watching</source>
        <translation>Arrêter de regarder</translation>
    </message>
    <message>
        <source>The game of %1, as it was played</source>
        <translation>La partie de %1, telle qu’elle a été jouée</translation>
    </message>
    <message>
        <source>Playing…</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>The game was saved here; it goes no further.</source>
        <translation>La partie a été enregistrée ici ; elle ne va pas plus loin.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Gagnant</translation>
    </message>
    <message>
        <source>Who has won the game</source>
        <translation>Qui a gagné la partie</translation>
    </message>
</context>
</TS>
