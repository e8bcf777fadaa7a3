<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BottomCenterPaddingPanel</name>
    <message>
        <source>Amount of space between the LEFT and RIGHT BOTTOM LEDs (expressed in LEDs counted)</source>
        <translation>Espace entre les LED du BAS à GAUCHE et à DROITE (compté en LED)</translation>
    </message>
    <message>
        <source>Bottom Center Padding:</source>
        <translation>Espace bas centre&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ColoursGroup</name>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>Specifies the rgb value of this color, this setting is mandatory, it&apos;s in RRGGBB hex format.</source>
        <translation>La valeur rgb de cette couleur&#xa0;; obligatoire, au format hexadécimal RRGGBB.</translation>
    </message>
    <message>
        <source>Specifies the gamma for this color, this setting is optional, the default is 1.0.</source>
        <translation>Le gamma de cette couleur&#xa0;; facultatif, 1.0 par défaut.</translation>
    </message>
    <message>
        <source>Specifies the adjust for this color, this setting is optional, the default is 1.0.
This is a multiplier for the channel this color is on, the ranges goes from 0.0 to 1.0.</source>
        <translation>L&apos;adjust de cette couleur&#xa0;; facultatif, 1.0 par défaut.
C&apos;est un multiplicateur du canal de cette couleur, de 0.0 à 1.0.</translation>
    </message>
    <message>
        <source>Specifies the blacklevel for this color, this setting is optional, the default is 0.0.
This setting is a minimum value for the channel this color is on, the range goes from 0.0 to 1.0.</source>
        <translation>Le niveau noir de cette couleur&#xa0;; facultatif, 0.0 par défaut.
C&apos;est une valeur minimale du canal de cette couleur, de 0.0 à 1.0.</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Vert&#xa0;:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Bleu&#xa0;:</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>Blacklevel</source>
        <translation>Blacklevel</translation>
    </message>
</context>
<context>
    <name>CornerGroup</name>
    <message>
        <source>Corner Padding</source>
        <translation>Espace aux coins</translation>
    </message>
    <message>
        <source>Determines how far the strip, for color selection, is away from the corners</source>
        <translation>Détermine à quelle distance des coins se trouve le ruban pour le choix des couleurs</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>Determines how far the strip, for color selection, is away from the corners (top/bottom of a column)</source>
        <translation>Détermine à quelle distance des coins se trouve le ruban pour le choix des couleurs (haut/bas d&apos;une colonne)</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes&#xa0;:</translation>
    </message>
    <message>
        <source>Determines how far the strip, for color selection, is away from the corners (left/right of a row)</source>
        <translation>Détermine à quelle distance des coins se trouve le ruban pour le choix des couleurs (gauche/droite d&apos;une ligne)</translation>
    </message>
</context>
<context>
    <name>DepthGroup</name>
    <message>
        <source>LED Block Depth (size)</source>
        <translation>Profondeur des blocs</translation>
    </message>
    <message>
        <source>Determines how &quot;deep&quot; the color block of a LED goes</source>
        <translation>Détermine la «&#xa0;profondeur&#xa0;» du bloc de couleur d&apos;une LED</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>Percentage how &quot;Wide&quot; a LED is analyzed in the LEFT or RIGHT LED Columns</source>
        <translation>Pourcentage de «&#xa0;largeur&#xa0;» analysée pour une LED des colonnes de GAUCHE ou de DROITE</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes&#xa0;:</translation>
    </message>
    <message>
        <source>Percentage how &quot;High&quot; a LED is analyzed in the TOP or BOTTOM LED Rows</source>
        <translation>Pourcentage de «&#xa0;hauteur&#xa0;» analysée pour une LED des lignes du HAUT ou du BAS</translation>
    </message>
</context>
<context>
    <name>DeviceGroup</name>
    <message>
        <source>Device Info</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Specifies the name of the device, this setting is mandatory and must be unique.
(you can&apos;t have two devices with the same name)</source>
        <translation>Le nom du périphérique&#xa0;; obligatoire et unique.
(deux périphériques ne peuvent pas porter le même nom)</translation>
    </message>
    <message>
        <source>Turns on debug mode for the device, this setting is optional, the default is off.
For momo, atmo, dioder, ltbl and karate devices any data that is written to the serial port or read
from the serial port is printed as hex to stdout, for popen devices the float data is written to stdout.
For ibelight devices it prints the data sent and received over usb, and it sets the libusb debug level to 3.</source>
        <translation>Active le mode débogage du périphérique&#xa0;; facultatif, désactivé par défaut.
Pour momo, atmo, dioder, ltbl et karate, toute donnée écrite sur le port série ou lue
sur celui-ci est affichée en hexadécimal sur stdout&#xa0;; pour popen, les valeurs flottantes.
Pour ibelight, les données envoyées et reçues par USB sont affichées et le niveau de débogage de libusb passe à 3.</translation>
    </message>
    <message>
        <source>Enable Debugging</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Devices…</source>
        <translation>Appareils…</translation>
    </message>
    <message>
        <source>Every device of the configuration with every key its type uses (bits, max, postfix, allowsync, …)</source>
        <translation>Chaque appareil de la configuration avec chaque clé que son type utilise (bits, max, postfix, allowsync, …)</translation>
    </message>
    <message>
        <source>ALL fields to Default</source>
        <translation>TOUT par défaut</translation>
    </message>
    <message>
        <source>CAUTION! This resets ALL fields to default values</source>
        <translation>ATTENTION&#xa0;! Cela remet TOUS les champs à leurs valeurs par défaut</translation>
    </message>
    <message>
        <source>Output Device:</source>
        <translation>Sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Specifies where the device has its output, this setting is mandatory except for ibelight devices.
For ltbl, momo, atmo, dioder and karate devices this is a serial port (/dev/ttyS0).
OpenElec uses a /dev/ttyACM0, for sound devices this is api:device (ALSA:default),
for popen devices this is something that can be executed (dd of=/dev/null),
for lpd8806 and ws2801 devices, this is the spi device node (/dev/spidev0.0).
CAUTION: Prevent trailing whitespace!</source>
        <translation>La sortie du périphérique&#xa0;; obligatoire sauf pour les périphériques ibelight.
Pour ltbl, momo, atmo, dioder et karate, c&apos;est un port série (/dev/ttyS0).
OpenElec utilise /dev/ttyACM0&#xa0;; pour sound, c&apos;est api:device (ALSA:default),
pour popen, une commande exécutable (dd of=/dev/null),
pour lpd8806 et ws2801, le nœud du périphérique SPI (/dev/spidev0.0).
ATTENTION&#xa0;: pas d&apos;espace à la fin&#xa0;!</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Specifies the type of the device, this setting is mandatory.
Possible values are ltbl, momo, atmo, sound, popen, dioder, karate, ibelight, sedu, lpd8806 and ws2801.</source>
        <translation>Le type du périphérique&#xa0;; obligatoire.
Valeurs possibles&#xa0;: ltbl, momo, atmo, sound, popen, dioder, karate, ibelight, sedu, lpd8806 et ws2801.</translation>
    </message>
    <message>
        <source>The order of each LED&apos;s channels on the strip: RGB, or GRB as many WS2812 strips have it, BRG, ... Tessaro gives red, green and blue their channels in this order.</source>
        <translation>L’ordre des canaux de chaque LED sur le ruban&#xa0;: RGB, ou GRB comme sur beaucoup de rubans WS2812, BRG, ... Tessaro donne au rouge, au vert et au bleu leurs canaux dans cet ordre.</translation>
    </message>
    <message>
        <source>Channel Order</source>
        <translation>Ordre des canaux</translation>
    </message>
    <message>
        <source>Baudrate:</source>
        <translation>Débit&#xa0;:</translation>
    </message>
    <message>
        <source>Specifies the baudrate for momo, atmo, ltbl, dioder, karate, SEDU, lpd8806 and ws2801 devices,
specifies the samplerate for sound devices. This setting is mandatory for those devices.</source>
        <translation>Le débit des périphériques momo, atmo, ltbl, dioder, karate, SEDU, lpd8806 et ws2801,
la fréquence d&apos;échantillonnage des périphériques sound. Obligatoire pour ces périphériques.</translation>
    </message>
    <message>
        <source>Thread Priority:</source>
        <translation>Priorité&#xa0;:</translation>
    </message>
    <message>
        <source>OPTIONAL! Value 1 (low) to 99 (high).
When this is set, it sets the scheduler of the device thread to SCHED_FIFO, and the number after it specifies the priority of the thread.
The minimum and maximum values are determined by sched_get_priority_min() and sched_get_priority_max(), usual values for linux are 1 and 99.
Setting this value will improve timing of the device thread.
It is highly recommended that you set this to 99 when using a ws2801 device, because the ws2801 latches in data when the clock pin has been
low for more than 500 microseconds, which might cause flicker when the vantorixd device thread gets preempted during an spi write.</source>
        <translation>FACULTATIF&#xa0;! Valeur de 1 (basse) à 99 (haute).
Si elle est donnée, le thread du périphérique passe à l&apos;ordonnanceur SCHED_FIFO et le nombre fixe sa priorité.
Le minimum et le maximum viennent de sched_get_priority_min() et sched_get_priority_max(), en général 1 et 99 sous Linux.
Cette valeur améliore la régularité du thread du périphérique.
Avec un périphérique ws2801, il est vivement conseillé de mettre 99&#xa0;: le ws2801 prend les données quand la broche d&apos;horloge reste
basse plus de 500 microsecondes, ce qui peut faire scintiller si le thread de vantorixd est interrompu pendant une écriture SPI.</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Préfixe&#xa0;:</translation>
    </message>
    <message>
        <source>Specifies a prefix in hex sent before each burst of rgb information, this setting is optional and only applies to momo devices.</source>
        <translation>Préfixe en hexadécimal envoyé avant chaque salve de données rgb&#xa0;; facultatif, seulement pour les périphériques momo.</translation>
    </message>
    <message>
        <source>For use with the setups like Adafruit.
Calculates Low Byte, High Byte and Checksum automatically.</source>
        <translation>Pour les montages de type Adafruit.
Calcule automatiquement l&apos;octet bas, l&apos;octet haut et la somme de contrôle.</translation>
    </message>
    <message>
        <source>Use Magic Word:</source>
        <translation>Mot magique&#xa0;:</translation>
    </message>
    <message>
        <source>OPTIONAL: Magic Word (For AdaFruit and similar)
The Magic Word (often: Ada) is used by setups as seen with AdaFruit, where
a magic word, a low Byte and high Byte of the LED count, and a checksum are
passed to the Arduino to avoid re-programming the Arduino when LED count changes.</source>
        <translation>FACULTATIF&#xa0;: mot magique (pour AdaFruit et semblables)
Le mot magique (souvent&#xa0;: Ada) sert aux montages de type AdaFruit&#xa0;: un mot magique,
l&apos;octet bas et l&apos;octet haut du nombre de LED et une somme de contrôle sont envoyés
à l&apos;Arduino pour ne pas devoir le reprogrammer quand le nombre de LED change.</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervalle&#xa0;:</translation>
    </message>
    <message>
        <source>Specifies the update interval in microseconds for all device types except sound, this setting is mandatory for those devices.
A good value seems to be 20000 to update 50 times per second.
Clients can also request updates of the devices when they send light input so this value doesn&apos;t
have to be very low to get good synchronization.</source>
        <translation>L&apos;intervalle de mise à jour en microsecondes pour tous les types sauf sound&#xa0;; obligatoire pour ceux-ci.
20000 semble une bonne valeur, soit 50 mises à jour par seconde.
Les clients peuvent aussi demander une mise à jour en envoyant des lumières, cette valeur n&apos;a donc pas
besoin d&apos;être très basse pour une bonne synchronisation.</translation>
    </message>
    <message>
        <source>Open delay:</source>
        <translation>Délai&#xa0;:</translation>
    </message>
    <message>
        <source>delayafteropen
Delays writing to the device for n microseconds after opening, this setting is optional and only applies to
momo, atmo, karate, dioder, popen and LTBL devices, the default is 0 (no delay).
Useful for arduino devices who get reset after opening the serial port for the first time (because DTR is driven low),
a value of 1000000 for a 1 second delay seems to work ok.</source>
        <translation>delayafteropen
Retarde l&apos;écriture vers le périphérique de n microsecondes après l&apos;ouverture&#xa0;; facultatif, seulement pour
momo, atmo, karate, dioder, popen et LTBL, 0 par défaut (pas de délai).
Utile pour les Arduino qui redémarrent à la première ouverture du port série (DTR passe à l&apos;état bas)&#xa0;;
1000000, soit une seconde, semble bien fonctionner.</translation>
    </message>
</context>
<context>
    <name>LedsBottomLeftPanel</name>
    <message>
        <source>Number or LEDs in the BOTTOM row (Left Side)</source>
        <translation>Nombre de LED dans la ligne du BAS (côté gauche)</translation>
    </message>
    <message>
        <source>Bottom Left LEDs:</source>
        <translation>LED bas gauche&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LedsBottomRightPanel</name>
    <message>
        <source>Number or LEDs in the BOTTOM row (Right Side)</source>
        <translation>Nombre de LED dans la ligne du BAS (côté droit)</translation>
    </message>
    <message>
        <source>Bottom Right LEDs:</source>
        <translation>LED bas droite&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LedsLeftPanel</name>
    <message>
        <source>Number of LEDs in the LEFT column</source>
        <translation>Nombre de LED dans la colonne de GAUCHE</translation>
    </message>
    <message>
        <source>Left Col LEDs:</source>
        <translation>LED gauche&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LedsRightPanel</name>
    <message>
        <source>Number of LEDs in the RIGHT column</source>
        <translation>Nombre de LED dans la colonne de DROITE</translation>
    </message>
    <message>
        <source>Right Col LEDs:</source>
        <translation>LED droite&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LedsTopPanel</name>
    <message>
        <source>Number or LEDs in the TOP row</source>
        <translation>Nombre de LED dans la ligne du HAUT</translation>
    </message>
    <message>
        <source>Top Row LEDs:</source>
        <translation>LED haut&#xa0;:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>From TV size…</source>
        <translation>Taille de l’écran…</translation>
    </message>
    <message>
        <source>Work out the LED counts from the TV&apos;s diagonal, its aspect ratio, the LEDs per metre of the strip and the stand&apos;s width</source>
        <translation>Calculer le nombre de LED d&apos;après la diagonale du téléviseur, son rapport d&apos;aspect, les LED par mètre du ruban et la largeur du pied</translation>
    </message>
    <message>
        <source>Create Config</source>
        <translation>Créer la config</translation>
    </message>
    <message>
        <source>Create a config file for Vantorix</source>
        <translation>Créer un fichier de configuration pour Vantorix</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;vantorix-config.html&quot; style=&quot;color:#8CA0FF; text-decoration: underline;&quot;&gt;Vantorix Config Info&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;vantorix-config.html&quot; style=&quot;color:#8CA0FF; text-decoration: underline;&quot;&gt;Config. Vantorix&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;vantorix.html&quot; style=&quot;color:#8CA0FF; text-decoration: underline;&quot;&gt;Vantorix Project&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;vantorix.html&quot; style=&quot;color:#8CA0FF; text-decoration: underline;&quot;&gt;Projet Vantorix&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;index.html&quot; style=&quot;color:#8CA0FF; text-decoration: underline;&quot;&gt;About Tessaro&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;index.html&quot; style=&quot;color:#8CA0FF; text-decoration: underline;&quot;&gt;À propos&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;instructions.html&quot; style=&quot;color:#8CA0FF; text-decoration: underline;&quot;&gt;Instructions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;instructions.html&quot; style=&quot;color:#8CA0FF; text-decoration: underline;&quot;&gt;Notice&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application Instruction (available in English and Dutch)</source>
        <translation>Mode d&apos;emploi du programme (en anglais et en néerlandais)</translation>
    </message>
    <message>
        <source>LED count:</source>
        <translation>LED&#xa0;:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canaux&#xa0;:</translation>
    </message>
</context>
<context>
    <name>MarginGroup</name>
    <message>
        <source>Border Margin</source>
        <translation>Marge au bord</translation>
    </message>
    <message>
        <source>Determine how &quot;far&quot; the LED color selection is from the border</source>
        <translation>Détermine à quelle «&#xa0;distance&#xa0;» du bord se trouve la zone de couleur d&apos;une LED</translation>
    </message>
    <message>
        <source>Left/Right:</source>
        <translation>Côtés&#xa0;:</translation>
    </message>
    <message>
        <source>Top/Bottom:</source>
        <translation>Haut/bas&#xa0;:</translation>
    </message>
</context>
<context>
    <name>OrientationGroup</name>
    <message>
        <source>Orientation (Rear View)</source>
        <translation>Sens (vue arrière)</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation>Sens antihoraire</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>View s seen of the back of a TV</source>
        <translation>Vue depuis l&apos;arrière d&apos;un téléviseur</translation>
    </message>
    <message>
        <source>TV Rear View</source>
        <translation>Téléviseur vu de dos</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>sens du ruban</translation>
    </message>
    <message>
        <source>Start position of your Vantorix LEDs</source>
        <translation>Position de départ de vos LED Vantorix</translation>
    </message>
    <message>
        <source>Start with From TV size…, or set the LEDs of each side; hover a LED for its number.</source>
        <translation>Commencez par Taille de l’écran… ou indiquez les LED de chaque côté&#xa0;; survolez une LED pour son numéro.</translation>
    </message>
</context>
<context>
    <name>ProblemsButton</name>
    <message>
        <source>What the Vantorix daemon will say about the configuration of these settings. Click for the list; choose an entry to go to its field.</source>
        <translation>Ce que dira le démon Vantorix de la configuration de ces réglages. Cliquez pour la liste&#xa0;; une entrée mène à son champ.</translation>
    </message>
</context>
<context>
    <name>ResetNotice</name>
    <message>
        <source>All fields are back to default.</source>
        <translation>Tous les champs sont revenus par défaut.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>SeparatorGroup</name>
    <message>
        <source>Decimal Separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Here you can set if either a Comma or a Period is used as a decimal separator</source>
        <translation>Choisissez ici si la virgule ou le point sert de séparateur décimal</translation>
    </message>
    <message>
        <source>Force Period (.)</source>
        <translation>Point (.)</translation>
    </message>
    <message>
        <source>Force decimal separator to be a period (US locale)</source>
        <translation>Imposer le point comme séparateur décimal (États-Unis)</translation>
    </message>
    <message>
        <source>Force Comma (,)</source>
        <translation>Virgule (,)</translation>
    </message>
    <message>
        <source>Force decimal separator to a comma (EU locale)</source>
        <translation>Imposer la virgule comme séparateur décimal (Europe)</translation>
    </message>
</context>
<context>
    <name>StartOffsetPanel</name>
    <message>
        <source>Start offset:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>Where the strip&apos;s first LED sits: how many LEDs after the one next to the gap, counted in the running direction. 0 starts at the gap.</source>
        <translation>Où se trouve la première LED du ruban&#xa0;: combien de LED après celle qui touche l&apos;espace, comptées dans le sens du ruban. 0 commence à l&apos;espace.</translation>
    </message>
    <message>
        <source>At…</source>
        <translation>Au…</translation>
    </message>
    <message>
        <source>Start the strip at the gap or at one of the corners (right-click a LED of the preview for Start Here)</source>
        <translation>Faire commencer le ruban à l&apos;espace ou à un coin (clic droit sur une LED de l&apos;aperçu pour Commencer ici)</translation>
    </message>
</context>
<context>
    <name>StripTestPanel</name>
    <message>
        <source>Strip test</source>
        <translation>Test du ruban</translation>
    </message>
    <message>
        <source>Light the real strip through the running Vantorix daemon to see whether the layout matches it</source>
        <translation>Allumer le vrai ruban par le démon Vantorix en marche pour voir si la disposition lui correspond</translation>
    </message>
    <message>
        <source>The daemon&apos;s address and port. It listens on its own machine only: for a media box, run &quot;ssh -N -L 19333:127.0.0.1:19333 user@box&quot; and test 127.0.0.1:19333</source>
        <translation>Adresse et port du démon. Il n&apos;écoute que sur sa propre machine&#xa0;: pour un boîtier multimédia, lancez «&#xa0;ssh -N -L 19333:127.0.0.1:19333 user@box&#xa0;» et testez 127.0.0.1:19333</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Connect to the daemon and compare the lights it runs with this layout</source>
        <translation>Se connecter au démon et comparer ses lumières à cette disposition</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Light the LED picked in the preview red (click a cell to pick another)</source>
        <translation>Allumer en rouge la LED choisie dans l&apos;aperçu (cliquez une autre case pour en changer)</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Défilé</translation>
    </message>
    <message>
        <source>Light every LED in strip order, one at a time</source>
        <translation>Allumer chaque LED dans l&apos;ordre du ruban, une à la fois</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Côtés</translation>
    </message>
    <message>
        <source>Top red, right column green, left column blue, bottom yellow, the start LED white</source>
        <translation>Haut en rouge, colonne droite en vert, colonne gauche en bleu, bas en jaune, LED de départ en blanc</translation>
    </message>
    <message>
        <source>The walk&apos;s previous LED (F6)</source>
        <translation>LED précédente du parcours (F6)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause or go on with the walk (F7)</source>
        <translation>Mettre en pause ou reprendre le parcours (F7)</translation>
    </message>
    <message>
        <source>The walk&apos;s next LED (F8)</source>
        <translation>LED suivante du parcours (F8)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Every LED in the colour it takes from the picture on the TV (Show Picture in the preview&apos;s menu), so the wall shows what that frame will look like; ◀ ▶ switch pictures</source>
        <translation>Chaque LED dans la couleur qu&apos;elle prend de l&apos;image du téléviseur (Afficher une image dans le menu de l&apos;aperçu), pour voir au mur ce que donnera cette image&#xa0;; ◀ ▶ changent d&apos;image</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Teintes</translation>
    </message>
    <message>
        <source>Every LED in a test colour (white, greys, primaries) in the window&apos;s calibration, to match the strip&apos;s colours to the TV&apos;s; ◀ ▶ step the colours</source>
        <translation>Chaque LED dans une couleur de test (blanc, gris, primaires) avec l&apos;étalonnage de la fenêtre, pour accorder les couleurs du ruban à celles du téléviseur&#xa0;; ◀ ▶ changent de couleur</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Situer…</translation>
    </message>
    <message>
        <source>Find My Strip: work the layout out from the fitted strip; light its LEDs one by one and mark where they are</source>
        <translation>Trouver mon ruban&#xa0;: déduire la disposition du ruban posé&#xa0;; allumer ses LED une à une et marquer leur place</translation>
    </message>
    <message>
        <source>Find My Strip</source>
        <translation>Trouver mon ruban</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Non connecté.</translation>
    </message>
    <message>
        <source>Daemon Restarted</source>
        <translation>Démon redémarré</translation>
    </message>
</context>
<context>
    <name>Tessaro</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 holds no lights</source>
        <translation>%1 ne contient aucune lumière</translation>
    </message>
    <message>
        <source>%1 is gone</source>
        <translation>%1 n&apos;existe plus</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>%1: give a client option as NAME=VALUE</source>
        <translation>%1&#xa0;: donnez une option du client sous la forme NOM=VALEUR</translation>
    </message>
    <message>
        <source>preset=%1: the presets are smooth, action and custom</source>
        <translation>preset=%1&#xa0;: les préréglages sont smooth, action et custom</translation>
    </message>
    <message>
        <source>%1: no client option of that name (%2)</source>
        <translation>%1&#xa0;: aucune option du client de ce nom (%2)</translation>
    </message>
    <message>
        <source>%1=%2: give a number from %3 to %4</source>
        <translation>%1=%2&#xa0;: donnez un nombre de %3 à %4</translation>
    </message>
</context>
<context>
    <name>Tessaro::ColourMatchPanel</name>
    <message>
        <source>Tessaro test colour</source>
        <translation>Couleur de test Tessaro</translation>
    </message>
    <message>
        <source>&lt;b&gt;Match the colours&lt;/b&gt;</source>
        <translation>&lt;b&gt;Accorder les couleurs&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Close; the strip goes dark. Create Config writes the colours as they are.</source>
        <translation>Fermer&#xa0;; le ruban s&apos;éteint. Create Config écrit les couleurs telles qu&apos;elles sont.</translation>
    </message>
    <message>
        <source>Running File…</source>
        <translation>Fichier en cours…</translation>
    </message>
    <message>
        <source>Choose the configuration file the daemon runs: its calibration applies to what the strip test sends, and Tessaro undoes it</source>
        <translation>Choisissez le fichier de configuration qu&apos;exécute le démon&#xa0;: son étalonnage s&apos;applique à ce qu&apos;envoie le test du ruban, et Tessaro le compense</translation>
    </message>
    <message>
        <source>Daemon Restarted</source>
        <translation>Démon redémarré</translation>
    </message>
    <message>
        <source>The daemon now runs the file written last: take its calibration</source>
        <translation>Le démon exécute maintenant le dernier fichier écrit&#xa0;: prendre son étalonnage</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Température&#xa0;:</translation>
    </message>
    <message>
        <source>Sets the three Adjust values to the white of a black body at this temperature, relative to 6500 K (neutral)</source>
        <translation>Règle les trois valeurs Adjust sur le blanc d&apos;un corps noir à cette température, par rapport à 6500 K (neutre)</translation>
    </message>
    <message>
        <source>10000 K (by hand)</source>
        <translation>10000 K (à la main)</translation>
    </message>
    <message>
        <source>Also full screen on this display (any key ends it)</source>
        <translation>Aussi en plein écran sur cet écran (une touche l&apos;arrête)</translation>
    </message>
    <message>
        <source>For a TV that is this computer&apos;s screen: the same colour on the picture and on the wall</source>
        <translation>Pour un téléviseur qui est l&apos;écran de cet ordinateur&#xa0;: la même couleur à l&apos;image et au mur</translation>
    </message>
    <message>
        <source>
Written since: %1. Once the daemon runs it, press Daemon Restarted.</source>
        <translation>
Écrit depuis&#xa0;: %1. Dès que le démon l&apos;exécute, appuyez sur Démon redémarré.</translation>
    </message>
    <message>
        <source>%1 K (by hand)</source>
        <translation>%1 K (à la main)</translation>
    </message>
    <message>
        <source>1 White</source>
        <translation>1 Blanc</translation>
    </message>
    <message>
        <source>White first: the wall&apos;s white should be the TV&apos;s white. Too warm (yellowish)? Move the temperature up. Too cold (bluish)? Move it down. The three Adjust fields follow and stay yours to edit.</source>
        <translation>D&apos;abord le blanc&#xa0;: le blanc du mur doit être celui du téléviseur. Trop chaud (jaunâtre)&#xa0;? Montez la température. Trop froid (bleuté)&#xa0;? Baissez-la. Les trois champs Adjust suivent et restent modifiables.</translation>
    </message>
    <message>
        <source>2 Greys</source>
        <translation>2 Gris</translation>
    </message>
    <message>
        <source>The greys against the white: a tinted grey has too much of that colour at low light. Reddish: raise Red Gamma; greenish: raise Green Gamma; bluish: raise Blue Gamma.</source>
        <translation>Les gris face au blanc&#xa0;: un gris teinté a trop de cette couleur en faible lumière. Rougeâtre&#xa0;: augmentez le gamma rouge&#xa0;; verdâtre&#xa0;: le gamma vert&#xa0;; bleuté&#xa0;: le gamma bleu.</translation>
    </message>
    <message>
        <source>3 Black Level</source>
        <translation>3 Niveau noir</translation>
    </message>
    <message>
        <source>The darkest grey: every colour should still glow a little and none take over. A colour that goes out too early needs a small Blacklevel such as 0.02 (0 and 1 both mean none).</source>
        <translation>Le gris le plus sombre&#xa0;: chaque couleur doit encore luire un peu, sans qu&apos;aucune ne domine. Une couleur qui s&apos;éteint trop tôt demande un petit niveau noir, par exemple 0.02 (0 et 1 signifient tous deux aucun).</translation>
    </message>
    <message>
        <source>4 Primaries</source>
        <translation>4 Primaires</translation>
    </message>
    <message>
        <source>Red, green and blue should each be pure, cyan, magenta and yellow even mixes. A primary that looks off (an orange red) is set by its colour&apos;s RGB value in the Colors group.</source>
        <translation>Rouge, vert et bleu doivent être purs, cyan, magenta et jaune des mélanges égaux. Une primaire qui semble fausse (un rouge orangé) se règle par la valeur RGB de sa couleur dans le groupe Couleurs.</translation>
    </message>
</context>
<context>
    <name>Tessaro::ConfigCheck</name>
    <message>
        <source>not a whole number; the daemon will not start (wrong value %1 for key %2)</source>
        <translation>pas un nombre entier&#xa0;; le démon ne démarrera pas (wrong value %1 for key %2)</translation>
    </message>
    <message>
        <source>the daemon keeps only 32 bits of a whole number and reads this as %1</source>
        <translation>le démon ne garde que 32 bits d&apos;un nombre entier et lit ceci comme %1</translation>
    </message>
    <message>
        <source>the daemon reads only the whole number at its start, %1</source>
        <translation>le démon ne lit que le nombre entier du début, %1</translation>
    </message>
    <message>
        <source>not a number; the daemon will not start (wrong value %1 for key %2)</source>
        <translation>pas un nombre&#xa0;; le démon ne démarrera pas (wrong value %1 for key %2)</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>à partir de %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>the daemon accepts %1 and will not start (wrong value %2 for key %3)</source>
        <translation>le démon accepte %1 et ne démarrera pas (wrong value %2 for key %3)</translation>
    </message>
    <message>
        <source>not a finite number; the colour will not show as meant</source>
        <translation>pas un nombre fini&#xa0;; la couleur ne s&apos;affichera pas comme prévu</translation>
    </message>
    <message>
        <source>wrong value </source>
        <translation>valeur erronée </translation>
    </message>
    <message>
        <source>not enough values</source>
        <translation>pas assez de valeurs</translation>
    </message>
    <message>
        <source>the daemon reads this as %1 to %2; write numbers with a period</source>
        <translation>le démon lit ceci comme %1 à %2&#xa0;; écrivez les nombres avec un point</translation>
    </message>
    <message>
        <source>the daemon accepts whole numbers from 1 and will not start (wrong value %1 for key %2)</source>
        <translation>le démon accepte les nombres entiers à partir de 1 et ne démarrera pas (wrong value %1 for key %2)</translation>
    </message>
    <message>
        <source>more than a colour, a device and a channel (a name with a blank?); the daemon will not start (wrong value %1 for key color)</source>
        <translation>plus qu&apos;une couleur, un périphérique et un canal (un nom avec une espace&#xa0;?)&#xa0;; le démon ne démarrera pas (wrong value %1 for key color)</translation>
    </message>
    <message>
        <source>%1 is given twice in this block; the daemon uses the last, on line %2</source>
        <translation>%1 figure deux fois dans ce bloc&#xa0;; le démon prend le dernier, ligne %2</translation>
    </message>
    <message>
        <source>%1 is given twice in this block; the daemon uses the first, on line %2</source>
        <translation>%1 figure deux fois dans ce bloc&#xa0;; le démon prend le premier, ligne %2</translation>
    </message>
    <message>
        <source>light &quot;%1&quot; is defined twice (first on line %2); the daemon&apos;s clients reach only the last one</source>
        <translation>la lumière «&#xa0;%1&#xa0;» est définie deux fois (d&apos;abord ligne %2)&#xa0;; les clients du démon n&apos;atteignent que la dernière</translation>
    </message>
    <message>
        <source>there is no colour &quot;%1&quot;; the daemon will not start (no color with name %1)</source>
        <translation>il n&apos;y a pas de couleur «&#xa0;%1&#xa0;»&#xa0;; le démon ne démarrera pas (no color with name %1)</translation>
    </message>
    <message>
        <source>there is no device &quot;%1&quot;; the daemon will not start (no device with name %1)</source>
        <translation>il n&apos;y a pas de périphérique «&#xa0;%1&#xa0;»&#xa0;; le démon ne démarrera pas (no device with name %1)</translation>
    </message>
    <message>
        <source>device &quot;%1&quot; has only %2 channels; the daemon will not start (channel %3 wanted but device %1 has %2 channels)</source>
        <translation>le périphérique «&#xa0;%1&#xa0;» n&apos;a que %2 canaux&#xa0;; le démon ne démarrera pas (channel %3 wanted but device %1 has %2 channels)</translation>
    </message>
    <message>
        <source>lines before the first section header are ignored by the daemon</source>
        <translation>le démon ignore les lignes avant le premier en-tête de section</translation>
    </message>
    <message>
        <source>%1: not a key of [%2]; the daemon will not start (unknown key %1)</source>
        <translation>%1&#xa0;: pas une clé de [%2]&#xa0;; le démon ne démarrera pas (unknown key %1)</translation>
    </message>
    <message>
        <source>[color] block without a name; the daemon will not start</source>
        <translation>bloc [color] sans nom&#xa0;; le démon ne démarrera pas</translation>
    </message>
    <message>
        <source>colour &quot;%1&quot; is defined twice; color lines use the first</source>
        <translation>la couleur «&#xa0;%1&#xa0;» est définie deux fois&#xa0;; les lignes color prennent la première</translation>
    </message>
    <message>
        <source>no [color] block; the daemon will not start (no colors defined)</source>
        <translation>aucun bloc [color]&#xa0;; le démon ne démarrera pas (no colors defined)</translation>
    </message>
    <message>
        <source>device &quot;%1&quot; has no type; the daemon will not start</source>
        <translation>le périphérique «&#xa0;%1&#xa0;» n&apos;a pas de type&#xa0;; le démon ne démarrera pas</translation>
    </message>
    <message>
        <source>type %1: only a daemon built with the %1 library runs it; a stock daemon refuses the file (was built without %1)</source>
        <translation>type %1&#xa0;: seul un démon compilé avec la bibliothèque %1 le gère&#xa0;; un démon standard refuse le fichier (was built without %1)</translation>
    </message>
    <message>
        <source>bits and max cannot both be given; the daemon will not start (device %1 has both bits and max set)</source>
        <translation>bits et max ne peuvent pas être donnés ensemble&#xa0;; le démon ne démarrera pas (device %1 has both bits and max set)</translation>
    </message>
    <message>
        <source>rate %1: a serial port does not take this baud rate; the daemon starts, but the device may not work; choose one such as 115200</source>
        <translation>rate %1&#xa0;: un port série n&apos;accepte pas ce débit&#xa0;; le démon démarre, mais le périphérique risque de ne pas fonctionner&#xa0;; choisissez par exemple 115200</translation>
    </message>
    <message>
        <source>%1: a %2 device does not use this key; the daemon ignores it</source>
        <translation>%1&#xa0;: un périphérique %2 n&apos;utilise pas cette clé&#xa0;; le démon l&apos;ignore</translation>
    </message>
    <message>
        <source>device &quot;%1&quot; is defined twice; color lines use the first</source>
        <translation>le périphérique «&#xa0;%1&#xa0;» est défini deux fois&#xa0;; les lignes color prennent le premier</translation>
    </message>
    <message>
        <source>no [device] block; the daemon will not start (no devices defined)</source>
        <translation>aucun bloc [device]&#xa0;; le démon ne démarrera pas (no devices defined)</translation>
    </message>
    <message>
        <source>no [light] block; the daemon will not start (no lights defined)</source>
        <translation>aucun bloc [light]&#xa0;; le démon ne démarrera pas (no lights defined)</translation>
    </message>
    <message>
        <source>[light] block without a name; the daemon will not start</source>
        <translation>bloc [light] sans nom&#xa0;; le démon ne démarrera pas</translation>
    </message>
    <message>
        <source>no problems found: the daemon will start with this file</source>
        <translation>aucun problème&#xa0;: le démon démarrera avec ce fichier</translation>
    </message>
    <message>
        <source>%1, %2: the daemon %3</source>
        <translation>%1, %2&#xa0;: le démon %3</translation>
    </message>
    <message>
        <source>will start</source>
        <translation>démarrera</translation>
    </message>
    <message>
        <source>will not start</source>
        <translation>ne démarrera pas</translation>
    </message>
    <message>
        <source>will start only if it was built with the library its device type needs</source>
        <translation>ne démarrera que s’il a été compilé avec la bibliothèque de son type de périphérique</translation>
    </message>
    <message>
        <source>no interface in [global]: the daemon listens on every network interface and anyone on the network can drive the lights; add &quot;interface 127.0.0.1&quot;</source>
        <translation>pas d&apos;interface dans [global]&#xa0;: le démon écoute sur toutes les interfaces réseau et n&apos;importe qui sur le réseau peut piloter les lumières&#xa0;; ajoutez «&#xa0;interface 127.0.0.1&#xa0;»</translation>
    </message>
    <message>
        <source>type &quot;%1&quot;: the daemon knows no such device type and will not start (unknown type %1)</source>
        <translation>type «&#xa0;%1&#xa0;»&#xa0;: le démon ne connaît pas ce type d&apos;appareil et ne démarrera pas (unknown type %1)</translation>
    </message>
    <message>
        <source>device &quot;%1&quot; has no %2, which a %3 device needs; the daemon will not start (device %1 has no %2)</source>
        <translation>l&apos;appareil «&#xa0;%1&#xa0;» n&apos;a pas de %2, nécessaire à un appareil %3&#xa0;; le démon ne démarrera pas (device %1 has no %2)</translation>
    </message>
    <message>
        <source>precision %1: an ambioder device needs 15 to 255; the daemon will not start</source>
        <translation>precision %1&#xa0;: un appareil ambioder demande 15 à 255&#xa0;; le démon ne démarrera pas</translation>
    </message>
    <message>
        <source>a leading 0 makes the daemon read an octal number, %1; write it without the leading zeros</source>
        <translation>avec un 0 en tête, le démon lit un nombre octal, %1&#xa0;; écrivez-le sans les zéros de tête</translation>
    </message>
    <message>
        <source>every byte is a hex number up to FF, separated by blanks; the daemon will not start (wrong value %1 for key %2)</source>
        <translation>chaque octet est un nombre hexadécimal jusqu&apos;à FF, séparé par des espaces&#xa0;; le démon ne démarrera pas (wrong value %1 for key %2)</translation>
    </message>
    <message>
        <source>the daemon reads this as one number and sends only the byte %1; put a blank between the bytes</source>
        <translation>le démon lit ceci comme un seul nombre et n&apos;envoie que l&apos;octet %1&#xa0;; mettez un espace entre les octets</translation>
    </message>
    <message>
        <source>the daemon&apos;s range check stops at the comma, but it uses %1, outside %2; write a value %2 with a period</source>
        <translation>le contrôle de plage du démon s&apos;arrête à la virgule, mais il utilise %1, hors de %2&#xa0;; écrivez une valeur %2 avec un point</translation>
    </message>
    <message>
        <source>a gamma of 0 keeps this colour fully on whatever the picture shows; use 1 for none</source>
        <translation>un gamma de 0 laisse cette couleur pleinement allumée quoi que montre l&apos;image&#xa0;; 1 pour aucun</translation>
    </message>
    <message>
        <source>the daemon reads numbers with a period and refuses this line; choose Force Period (not enough values for key %1)</source>
        <translation>le démon lit les nombres avec un point et refuse cette ligne&#xa0;; choisissez Point (.) (not enough values for key %1)</translation>
    </message>
    <message>
        <source>two numbers from 0 to 100 are needed; the daemon will not start (%1 for key %2)</source>
        <translation>il faut deux nombres de 0 à 100&#xa0;; le démon ne démarrera pas (%1 for key %2)</translation>
    </message>
    <message>
        <source>each end must lie from 0 to 100 and the first must not pass the second; the daemon will not start (wrong value %1 for key %2)</source>
        <translation>chaque bout doit être entre 0 et 100 et le premier ne doit pas dépasser le second&#xa0;; le démon ne démarrera pas (wrong value %1 for key %2)</translation>
    </message>
    <message>
        <source>not a finite number; the daemon takes it but the light mirrors nothing sensible</source>
        <translation>pas un nombre fini&#xa0;; le démon l&apos;accepte mais la lumière ne reflète rien de sensé</translation>
    </message>
    <message>
        <source>the daemon takes only the first word, so this %1 is called &quot;%2&quot;; use a name without blanks</source>
        <translation>le démon ne prend que le premier mot, donc ce %1 s&apos;appelle «&#xa0;%2&#xa0;»&#xa0;; utilisez un nom sans espace</translation>
    </message>
    <message>
        <source>the daemon accepts 0 to 65535 and will not start (wrong value %1 for key port)</source>
        <translation>le démon accepte 0 à 65535 et ne démarrera pas (wrong value %1 for key port)</translation>
    </message>
    <message>
        <source>the daemon accepts 1 to 99 and will not start (threadpriority must be between 1 and 99)</source>
        <translation>le démon accepte 1 à 99 et ne démarrera pas (threadpriority must be between 1 and 99)</translation>
    </message>
    <message>
        <source>the daemon takes on or off (lower case), yes or no, true or false, or a number, and will not start (wrong value %1 for key %2)</source>
        <translation>le démon prend on ou off (en minuscules), yes ou no, true ou false, ou un nombre, et ne démarrera pas (wrong value %1 for key %2)</translation>
    </message>
    <message>
        <source>the daemon accepts at most 32 and will not start (wrong value %1 for key bits)</source>
        <translation>le démon accepte au plus 32 et ne démarrera pas (wrong value %1 for key bits)</translation>
    </message>
    <message>
        <source>the daemon accepts 0 to 255 and will not start (wrong value %1 for key %2)</source>
        <translation>le démon accepte 0 à 255 et ne démarrera pas (wrong value %1 for key %2)</translation>
    </message>
    <message>
        <source>the daemon accepts a number above 0 and will not start (wrong value %1 for key latency)</source>
        <translation>le démon accepte un nombre au-dessus de 0 et ne démarrera pas (wrong value %1 for key latency)</translation>
    </message>
    <message>
        <source>the daemon takes the whole rest of the line, the comment included; put comments on lines of their own</source>
        <translation>le démon prend tout le reste de la ligne, commentaire compris&#xa0;; mettez les commentaires sur des lignes à part</translation>
    </message>
    <message>
        <source>six hex digits from 000000 to FFFFFF, without #, are needed; the daemon will not start (wrong value %1 for key rgb)</source>
        <translation>il faut six chiffres hexadécimaux de 000000 à FFFFFF, sans #&#xa0;; le démon ne démarrera pas (wrong value %1 for key rgb)</translation>
    </message>
    <message>
        <source>the daemon reads this as %1, not as a short form; write all six digits</source>
        <translation>le démon lit ceci comme %1, pas comme une forme courte&#xa0;; écrivez les six chiffres</translation>
    </message>
    <message>
        <source>a colour, a device and a channel are needed; the daemon will not start (not enough values for key color)</source>
        <translation>il faut une couleur, un appareil et un canal&#xa0;; le démon ne démarrera pas (not enough values for key color)</translation>
    </message>
    <message>
        <source>channels count from 1; the daemon will not start (wrong value %1 for key color)</source>
        <translation>les canaux se comptent à partir de 1&#xa0;; le démon ne démarrera pas (wrong value %1 for key color)</translation>
    </message>
    <message>
        <source>the daemon reads colour %1 of device %2, channel %3, and ignores the rest (a device name with a blank?)</source>
        <translation>le démon lit la couleur %1 de l&apos;appareil %2, canal %3, et ignore le reste (un nom d&apos;appareil avec un espace&#xa0;?)</translation>
    </message>
    <message>
        <source>the file starts with a byte-order mark, which hides the first section header and its whole block; save the file as UTF-8 without BOM</source>
        <translation>le fichier commence par une marque d&apos;ordre des octets, qui cache le premier en-tête de section et tout son bloc&#xa0;; enregistrez le fichier en UTF-8 sans BOM</translation>
    </message>
    <message>
        <source>%1: a value is needed; the daemon will not start (no value for key %1)</source>
        <translation>%1&#xa0;: une valeur est nécessaire&#xa0;; le démon ne démarrera pas (no value for key %1)</translation>
    </message>
    <message>
        <source>output: the line ends in a carriage return (a Windows line end), which the daemon takes as part of the output: it opens &quot;%1&quot; with a carriage return at its end, which is not there; save the file with Unix line ends</source>
        <translation>output&#xa0;: la ligne finit par un retour chariot (une fin de ligne Windows), que le démon prend comme partie de la sortie&#xa0;: il ouvre «&#xa0;%1&#xa0;» suivi d’un retour chariot, qui n’existe pas&#xa0;; enregistrez le fichier avec des fins de ligne Unix</translation>
    </message>
</context>
<context>
    <name>Tessaro::ConfigImport</name>
    <message>
        <source>the decimal comma</source>
        <translation>la virgule décimale</translation>
    </message>
    <message>
        <source>[global] %1 %2</source>
        <translation>[global] %1 %2</translation>
    </message>
    <message>
        <source>The file has no [light] sections: there is no layout to read.</source>
        <translation>Le fichier n&apos;a pas de sections [light]&#xa0;: il n&apos;y a pas de disposition à lire.</translation>
    </message>
    <message>
        <source>the magic word %1</source>
        <translation>le mot magique %1</translation>
    </message>
    <message>
        <source>the colour %1</source>
        <translation>la couleur %1</translation>
    </message>
    <message>
        <source>the layout of %1 lights</source>
        <translation>la disposition des %1 lumières</translation>
    </message>
    <message>
        <source>a comment</source>
        <translation>un commentaire</translation>
    </message>
    <message>
        <source>%1 comments</source>
        <translation>%1 commentaires</translation>
    </message>
    <message>
        <source>the layout of its one light</source>
        <translation>la disposition de son unique lumière</translation>
    </message>
    <message>
        <source>the device&apos;s %1</source>
        <translation>de l&apos;appareil, %1</translation>
    </message>
    <message>
        <source>the channel order %1</source>
        <translation>l’ordre des canaux %1</translation>
    </message>
    <message>
        <source>the device&apos;s own %1</source>
        <translation>les clés propres de l’appareil&#xa0;: %1</translation>
    </message>
    <message>
        <source>the device %1 (%2)</source>
        <translation>l’appareil %1 (%2)</translation>
    </message>
    <message>
        <source>the Windows line ends (every line is written with a Unix one: with them the daemon would open %1 with a carriage return at its end)</source>
        <translation>les fins de ligne Windows (chaque ligne est écrite avec une fin Unix&#xa0;: avec elles, le démon ouvrirait %1 suivi d’un retour chariot)</translation>
    </message>
</context>
<context>
    <name>Tessaro::ConfigText</name>
    <message>
        <source>The field %1 holds a line break or another control character, which would break the configuration file. Remove it and try again.</source>
        <translation>Le champ %1 contient un saut de ligne ou un autre caractère de contrôle, qui casserait le fichier de configuration. Retirez-le et réessayez.</translation>
    </message>
    <message>
        <source>The configuration would be larger than 64 MiB: the device name (%1 characters) is written three times for every LED. Choose a shorter name.</source>
        <translation>La configuration dépasserait 64 Mio&#xa0;: le nom de l&apos;appareil (%1 caractères) est écrit trois fois pour chaque LED. Choisissez un nom plus court.</translation>
    </message>
    <message>
        <source>The daemon&apos;s interface or port holds a line break or another control character, which would break the configuration file. Remove it in Devices… and try again.</source>
        <translation>L’interface ou le port du démon contient un saut de ligne ou un autre caractère de contrôle, qui casserait le fichier de configuration. Retirez-le dans Appareils… et réessayez.</translation>
    </message>
</context>
<context>
    <name>Tessaro::DaemonClient</name>
    <message>
        <source>the session has ended</source>
        <translation>la session est terminée</translation>
    </message>
    <message>
        <source>the daemon sent a line longer than 64 KiB</source>
        <translation>le démon a envoyé une ligne de plus de 64 Kio</translation>
    </message>
    <message>
        <source>the daemon answered %1 to hello</source>
        <translation>le démon a répondu %1 à hello</translation>
    </message>
    <message>
        <source>the daemon answered %1 to get lights</source>
        <translation>le démon a répondu %1 à get lights</translation>
    </message>
    <message>
        <source>the daemon runs %1 lights, more than the 100,000 a test takes</source>
        <translation>le démon gère %1 lumières, plus que les 100 000 qu&apos;un test accepte</translation>
    </message>
    <message>
        <source>the daemon described a light as %1</source>
        <translation>le démon a décrit une lumière comme %1</translation>
    </message>
    <message>
        <source>the daemon said %1 unasked</source>
        <translation>le démon a dit %1 sans qu&apos;on le demande</translation>
    </message>
    <message>
        <source>no answer in 3 s</source>
        <translation>pas de réponse en 3 s</translation>
    </message>
    <message>
        <source>the daemon closed the connection</source>
        <translation>le démon a fermé la connexion</translation>
    </message>
    <message>
        <source>the daemon said something unasked</source>
        <translation>le démon a dit quelque chose sans qu&apos;on le demande</translation>
    </message>
    <message>
        <source>connection refused (is the daemon running, and listening on this address?)</source>
        <translation>connexion refusée (le démon tourne-t-il, et écoute-t-il à cette adresse&#xa0;?)</translation>
    </message>
    <message>
        <source>name not found</source>
        <translation>nom introuvable</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2.</source>
        <translation>Connexion à %1 impossible&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The daemon listens on its own machine only, as its protocol has no password: run &quot;ssh -N -L %2:127.0.0.1:%2 user@%1&quot; and test 127.0.0.1:%2.</source>
        <translation>Le démon n&apos;écoute que sur sa propre machine, car son protocole n&apos;a pas de mot de passe&#xa0;: lancez «&#xa0;ssh -N -L %2:127.0.0.1:%2 user@%1&#xa0;» et testez 127.0.0.1:%2.</translation>
    </message>
    <message>
        <source>the daemon took no more commands in 3 s; the connection is cut</source>
        <translation>le démon n’a plus accepté de commandes pendant 3 s&#xa0;; la connexion est coupée</translation>
    </message>
    <message>
        <source>this machine has no network that reaches the address</source>
        <translation>cette machine n’a aucun réseau qui atteigne l’adresse</translation>
    </message>
    <message>
        <source>the daemon sent more than 48 MiB</source>
        <translation>le démon a envoyé plus de 48 Mio</translation>
    </message>
    <message>
        <source>The daemon at %1 answered, but %2.</source>
        <translation>Le démon à %1 a répondu, mais %2.</translation>
    </message>
</context>
<context>
    <name>Tessaro::Decimal</name>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre décimal valide</translation>
    </message>
</context>
<context>
    <name>Tessaro::DeviceEditor</name>
    <message>
        <source>A %1 device does not use it: the daemon ignores it. %2</source>
        <translation>Un appareil %1 ne l&apos;utilise pas&#xa0;: le démon l&apos;ignore. %2</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>&amp;Device:</source>
        <translation>&amp;Appareil&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The daemon knows no type &quot;%1&quot;.</source>
        <translation>Le démon ne connaît aucun type «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>&amp;Add a Device</source>
        <translation>A&amp;jouter un appareil</translation>
    </message>
    <message>
        <source>The layout has no [device]: the daemon would send its lights to none. Add one, then set its type and output.</source>
        <translation>La disposition n’a aucun [device] : le démon n’enverrait ses lumières à aucun. Ajoutez-en un, puis indiquez son type et sa sortie.</translation>
    </message>
    <message>
        <source>The daemon listens on</source>
        <translation>Le démon écoute sur</translation>
    </message>
    <message>
        <source>every interface</source>
        <translation>toutes les interfaces</translation>
    </message>
    <message>
        <source>The address the daemon listens on. 127.0.0.1: this machine only. Blank: every network interface, where anyone on the network can drive the lights.</source>
        <translation>L’adresse sur laquelle le démon écoute. 127.0.0.1&#xa0;: cette machine seulement. Vide&#xa0;: toutes les interfaces réseau, où n’importe qui sur le réseau peut piloter les lumières.</translation>
    </message>
    <message>
        <source>The port the daemon listens on; blank: %1.</source>
        <translation>Le port sur lequel le démon écoute&#xa0;; vide&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&amp;Interface:</source>
        <translation>&amp;Interface&#xa0;:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Tessaro::DeviceKeys</name>
    <message>
        <source>The device&apos;s name: its first word. The lights&apos; colour lines name it.</source>
        <translation>Le nom de l&apos;appareil&#xa0;: son premier mot. Les lignes de couleur des lumières le nomment.</translation>
    </message>
    <message>
        <source>The kind of controller: momo, popen, ws2801, …</source>
        <translation>Le genre de contrôleur&#xa0;: momo, popen, ws2801, …</translation>
    </message>
    <message>
        <source>The port the device is on (/dev/ttyUSB0), or the command a popen device runs.</source>
        <translation>Le port de l&apos;appareil (/dev/ttyUSB0), ou la commande qu&apos;un appareil popen lance.</translation>
    </message>
    <message>
        <source>How many channels the device drives, three for each RGB LED; the lights&apos; colour lines name channels 1 up to it.</source>
        <translation>Combien de canaux l&apos;appareil pilote, trois par LED RVB&#xa0;; les lignes de couleur des lumières nomment des canaux de 1 jusque-là.</translation>
    </message>
    <message>
        <source>The serial port&apos;s baud rate, or an SPI port&apos;s clock in Hz.</source>
        <translation>Le débit du port série, ou l&apos;horloge d&apos;un port SPI en Hz.</translation>
    </message>
    <message>
        <source>Microseconds between frames: 20000 is 50 frames a second.</source>
        <translation>Microsecondes entre deux images&#xa0;: 20000 fait 50 images par seconde.</translation>
    </message>
    <message>
        <source>Hex bytes sent before each frame, separated by blanks (41 64 61 …).</source>
        <translation>Octets hexadécimaux envoyés avant chaque image, séparés par des espaces (41 64 61 …).</translation>
    </message>
    <message>
        <source>Hex bytes sent after each frame, separated by blanks.</source>
        <translation>Octets hexadécimaux envoyés après chaque image, séparés par des espaces.</translation>
    </message>
    <message>
        <source>Bits per channel, up to 32: 12 sends a full channel as 4095. Not together with max.</source>
        <translation>Bits par canal, jusqu&apos;à 32&#xa0;: avec 12, un canal plein est envoyé comme 4095. Pas avec max.</translation>
    </message>
    <message>
        <source>The value the device takes for a full channel. Not together with bits.</source>
        <translation>La valeur que l&apos;appareil prend pour un canal plein. Pas avec bits.</translation>
    </message>
    <message>
        <source>An Ambioder&apos;s precision, 15 to 255.</source>
        <translation>La précision d&apos;un Ambioder, de 15 à 255.</translation>
    </message>
    <message>
        <source>on: the daemon logs every frame it sends (off when not set).</source>
        <translation>on&#xa0;: le démon journalise chaque image envoyée (off sans valeur).</translation>
    </message>
    <message>
        <source>Microseconds to wait after opening the port, for a controller that restarts when it is opened.</source>
        <translation>Microsecondes d&apos;attente après l&apos;ouverture du port, pour un contrôleur qui redémarre quand on l&apos;ouvre.</translation>
    </message>
    <message>
        <source>The real-time priority of the device&apos;s thread, 1 to 99; blank for the normal one.</source>
        <translation>La priorité temps réel du fil de l&apos;appareil, de 1 à 99&#xa0;; vide pour la normale.</translation>
    </message>
    <message>
        <source>on: a client&apos;s sync command sends the frame at once, instead of the device&apos;s own interval.</source>
        <translation>on&#xa0;: la commande sync d&apos;un client envoie l&apos;image aussitôt, au lieu de l&apos;intervalle de l&apos;appareil.</translation>
    </message>
    <message>
        <source>The device&apos;s own period, where its type reads one.</source>
        <translation>La période propre de l&apos;appareil, là où son type en lit une.</translation>
    </message>
    <message>
        <source>The device&apos;s latency in seconds, a fraction above 0, where its type reads one.</source>
        <translation>La latence de l&apos;appareil en secondes, un nombre au-dessus de 0, là où son type en lit une.</translation>
    </message>
    <message>
        <source>A USB controller&apos;s serial number, to pick one of several.</source>
        <translation>Le numéro de série d&apos;un contrôleur USB, pour en choisir un parmi plusieurs.</translation>
    </message>
    <message>
        <source>A USB controller&apos;s bus, 0 to 255.</source>
        <translation>Le bus d&apos;un contrôleur USB, de 0 à 255.</translation>
    </message>
    <message>
        <source>A USB controller&apos;s address on its bus, 0 to 255.</source>
        <translation>L&apos;adresse d&apos;un contrôleur USB sur son bus, de 0 à 255.</translation>
    </message>
</context>
<context>
    <name>Tessaro::DeviceTypes</name>
    <message>
        <source>An AtmoLight controller on a serial port; its header is fixed.</source>
        <translation>Un contrôleur AtmoLight sur un port série&#xa0;; son en-tête est fixe.</translation>
    </message>
    <message>
        <source>An IKEA Dioder with its serial controller.</source>
        <translation>Un IKEA Dioder avec son contrôleur série.</translation>
    </message>
    <message>
        <source>An iBeLight USB controller; only a daemon built with the ibelight library runs it.</source>
        <translation>Un contrôleur USB iBeLight&#xa0;; seul un démon construit avec la bibliothèque ibelight le pilote.</translation>
    </message>
    <message>
        <source>A Karatelight controller on a serial port; its header is fixed.</source>
        <translation>Un contrôleur Karatelight sur un port série&#xa0;; son en-tête est fixe.</translation>
    </message>
    <message>
        <source>An LPD8806 strip on an SPI port (Output Device /dev/spidev…); Baudrate is the SPI clock in Hz.</source>
        <translation>Un ruban LPD8806 sur un port SPI (Sortie /dev/spidev…)&#xa0;; Débit est l&apos;horloge SPI en Hz.</translation>
    </message>
    <message>
        <source>A serial controller speaking the LTBL protocol; its header is fixed.</source>
        <translation>Un contrôleur série qui parle le protocole LTBL&#xa0;; son en-tête est fixe.</translation>
    </message>
    <message>
        <source>A serial controller that takes a header (Prefix) and one byte per channel, as Arduino-based Adalight sketches do.</source>
        <translation>Un contrôleur série qui prend un en-tête (Préfixe) et un octet par canal, comme les croquis Adalight sur Arduino.</translation>
    </message>
    <message>
        <source>Runs Output Device as a command and writes the channel values to it, one line per frame.</source>
        <translation>Lance la Sortie comme commande et lui écrit les valeurs des canaux, une ligne par image.</translation>
    </message>
    <message>
        <source>A SEDU controller on a serial port; its header is fixed.</source>
        <translation>Un contrôleur SEDU sur un port série&#xa0;; son en-tête est fixe.</translation>
    </message>
    <message>
        <source>Drives a sound card instead of lights; only a daemon built with the sound library runs it.</source>
        <translation>Pilote une carte son au lieu de lumières&#xa0;; seul un démon construit avec la bibliothèque sound la pilote.</translation>
    </message>
    <message>
        <source>A WS2801 strip on an SPI port (Output Device /dev/spidev…); Baudrate is the SPI clock in Hz.</source>
        <translation>Un ruban WS2801 sur un port SPI (Sortie /dev/spidev…)&#xa0;; Débit est l&apos;horloge SPI en Hz.</translation>
    </message>
    <message>
        <source>An Ambioder controller on a serial port, with a precision of 15 to 255.</source>
        <translation>Un contrôleur Ambioder sur un port série, avec une précision de 15 à 255.</translation>
    </message>
    <message>
        <source>A Lightpack USB controller; only a daemon built with the lightpack library runs it.</source>
        <translation>Un contrôleur USB Lightpack&#xa0;; seul un démon construit avec la bibliothèque lightpack le pilote.</translation>
    </message>
    <message>
        <source>The Open Lighting Architecture; only a daemon built with the ola library runs it.</source>
        <translation>L&apos;Open Lighting Architecture&#xa0;; seul un démon construit avec la bibliothèque ola la pilote.</translation>
    </message>
</context>
<context>
    <name>Tessaro::Dialogs</name>
    <message>
        <source>Save Vantorix Config file as</source>
        <translation>Enregistrer la configuration Vantorix sous</translation>
    </message>
    <message>
        <source>Vantorix Config File (*.conf)</source>
        <translation>Configuration Vantorix (*.conf)</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is read-only. Choose another file.</source>
        <translation>%1 est en lecture seule. Choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erreur&#xa0;: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Avertissement&#xa0;: </translation>
    </message>
    <message>
        <source>The Vantorix daemon will not start with this configuration:</source>
        <translation>Le démon Vantorix ne démarrera pas avec cette configuration&#xa0;:</translation>
    </message>
    <message>
        <source>

… and %1 more errors.</source>
        <translation>

… et %1 autres erreurs.</translation>
    </message>
    <message>
        <source>Write Anyway</source>
        <translation>Écrire quand même</translation>
    </message>
    <message>
        <source>Open Vantorix Configuration</source>
        <translation>Ouvrir une configuration Vantorix</translation>
    </message>
    <message>
        <source>Vantorix Config File (*.conf);;All files (*)</source>
        <translation>Configuration Vantorix (*.conf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Afficher une image</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;All files (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The Configuration the Daemon Runs</source>
        <translation>La configuration qu&apos;exécute le démon</translation>
    </message>
    <message>
        <source>Edit the Lights Themselves?</source>
        <translation>Modifier les lumières elles-mêmes&#xa0;?</translation>
    </message>
    <message>
        <source>The layout fields make these lights. An edit of a light, or of a device key the device group does not have, makes them the layout&apos;s own lights, which the fields no longer describe; typing into a layout field, or Describe with the Fields, makes the fields the layout again. Ctrl+Z takes the edit back.</source>
        <translation>Les champs de disposition font ces lumières. Modifier une lumière, ou une clé d&apos;appareil que le groupe de l&apos;appareil n&apos;a pas, en fait les lumières propres de la disposition, que les champs ne décrivent plus&#xa0;; une saisie dans un champ de disposition, ou Décrire avec les champs, refait des champs la disposition. Ctrl+Z annule la modification.</translation>
    </message>
</context>
<context>
    <name>Tessaro::Document</name>
    <message>
        <source>%1 uses no %2: cleared.</source>
        <translation>%1 n’utilise pas %2&#xa0;: vidé.</translation>
    </message>
    <message>
        <source>The fields make the layout.</source>
        <translation>Les champs font la disposition.</translation>
    </message>
    <message>
        <source>The fields make the layout now, not the file&apos;s own lights. Ctrl+Z takes it back.</source>
        <translation>Ce sont maintenant les champs qui font la disposition, plus les lumières propres du fichier. Ctrl+Z l’annule.</translation>
    </message>
    <message>
        <source>All fields are back to default.</source>
        <translation>Tous les champs sont revenus par défaut.</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>(The oldest steps are let go: the history keeps %1 MB.)</source>
        <translation>(Les étapes les plus anciennes sont abandonnées : l’historique garde %1 Mo.)</translation>
    </message>
    <message>
        <source>The fields describe the layout.</source>
        <translation>Les champs décrivent la disposition.</translation>
    </message>
    <message>
        <source>%1 is larger than 64 MiB: not a Vantorix configuration.</source>
        <translation>%1 dépasse 64 Mio&#xa0;: ce n&apos;est pas une configuration Vantorix.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 ouvert.</translation>
    </message>
    <message>
        <source>The layout of its %1 lights is recovered exactly.</source>
        <translation>La disposition de ses %1 lumières est retrouvée exactement.</translation>
    </message>
    <message>
        <source>every light shows the same region under the same name, but the file&apos;s colour lines, devices or colours are written otherwise</source>
        <translation>chaque lumière montre la même zone sous le même nom, mais les lignes de couleur, les appareils ou les couleurs du fichier sont écrits autrement</translation>
    </message>
    <message>
        <source>Its %1 lights are kept as they are: the preview shows them, and Create Config writes them with the device and colour fields. Of the nearest layout the fields can draw, %2. Typing into a layout field makes the fields the layout.</source>
        <translation>Ses %1 lumières sont gardées telles quelles&#xa0;: l’aperçu les montre, et Create Config les écrit avec les champs de l’appareil et des couleurs. De la disposition la plus proche que les champs peuvent dessiner, %2. Une saisie dans un champ de disposition fait des champs la disposition.</translation>
    </message>
    <message>
        <source>

Recovered: %1.</source>
        <translation>

Repris&#xa0;: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>

Not kept: %1.</source>
        <translation>

Non gardé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>

Ctrl+Z takes it all back.</source>
        <translation>

Ctrl+Z annule le tout.</translation>
    </message>
    <message>
        <source>%1 show another region, by up to %2 % of the picture (%3)</source>
        <translation>%1 montrent une autre zone, jusqu’à %2&#xa0;% de l’image (%3)</translation>
    </message>
    <message>
        <source>%1 show the same region under another name</source>
        <translation>%1 montrent la même zone sous un autre nom</translation>
    </message>
    <message>
        <source>the fields add %1 lights on channels the file leaves dark</source>
        <translation>les champs ajoutent %1 lumières sur des canaux que le fichier laisse éteints</translation>
    </message>
    <message>
        <source>

Its lights as strips: %1.</source>
        <translation>

Ses lumières en rubans&#xa0;: %1.</translation>
    </message>
    <message>
        <source>They are kept as these segments: Edit Strip… changes them as strips.</source>
        <translation>Elles sont gardées comme ces segments : Modifier le ruban… les change comme rubans.</translation>
    </message>
    <message>
        <source>The preview outlines them, dashed in magenta, until the next edit: the file&apos;s regions that the fields&apos; layout would move.</source>
        <translation>L’aperçu les entoure de tirets magenta jusqu’à la prochaine modification&#xa0;: les zones du fichier que la disposition des champs déplacerait.</translation>
    </message>
    <message>
        <source>Removed the daemon&apos;s %1</source>
        <translation>%1 du démon retiré</translation>
    </message>
    <message>
        <source>The daemon&apos;s %1 %2</source>
        <translation>%1 du démon&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Tessaro::Fields</name>
    <message>
        <source>Orientation</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>LED Block Depth Columns</source>
        <translation>Profondeur des blocs colonnes</translation>
    </message>
    <message>
        <source>LED Block Depth Rows</source>
        <translation>Profondeur des blocs lignes</translation>
    </message>
    <message>
        <source>Top Row LEDs</source>
        <translation>LED ligne du haut</translation>
    </message>
    <message>
        <source>Left Col LEDs</source>
        <translation>LED colonne gauche</translation>
    </message>
    <message>
        <source>Right Col LEDs</source>
        <translation>LED colonne droite</translation>
    </message>
    <message>
        <source>Bottom Left LEDs</source>
        <translation>LED en bas à gauche</translation>
    </message>
    <message>
        <source>Bottom Center Padding</source>
        <translation>Espace en bas au centre</translation>
    </message>
    <message>
        <source>Bottom Right LEDs</source>
        <translation>LED en bas à droite</translation>
    </message>
    <message>
        <source>Corner Padding Columns</source>
        <translation>Espace aux coins colonnes</translation>
    </message>
    <message>
        <source>Corner Padding Rows</source>
        <translation>Espace aux coins lignes</translation>
    </message>
    <message>
        <source>Border Margin Left/Right</source>
        <translation>Marge au bord gauche/droite</translation>
    </message>
    <message>
        <source>Border Margin Top/Bottom</source>
        <translation>Marge au bord haut/bas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Enable Debugging</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Thread Priority</source>
        <translation>Priorité du thread</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Magic Word</source>
        <translation>Mot magique</translation>
    </message>
    <message>
        <source>Use Magic Word</source>
        <translation>Utiliser un mot magique</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Open delay</source>
        <translation>Délai d&apos;ouverture</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Red Gamma</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>Red Adjust</source>
        <translation>Adjust rouge</translation>
    </message>
    <message>
        <source>Red Blacklevel</source>
        <translation>Niveau noir rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Blue Gamma</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>Blue Adjust</source>
        <translation>Adjust bleu</translation>
    </message>
    <message>
        <source>Blue Blacklevel</source>
        <translation>Niveau noir bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Green Gamma</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>Green Adjust</source>
        <translation>Adjust vert</translation>
    </message>
    <message>
        <source>Green Blacklevel</source>
        <translation>Niveau noir vert</translation>
    </message>
    <message>
        <source>Decimal Separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Start offset</source>
        <translation>Décalage du début</translation>
    </message>
    <message>
        <source>Channel Order</source>
        <translation>Ordre des canaux</translation>
    </message>
</context>
<context>
    <name>Tessaro::FileIo</name>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a socket, which cannot be written as a file</source>
        <translation>c&apos;est un socket, qu&apos;on ne peut pas écrire comme un fichier</translation>
    </message>
    <message>
        <source>no program reads from this FIFO</source>
        <translation>aucun programme ne lit dans cette FIFO</translation>
    </message>
    <message>
        <source>no program writes into this FIFO</source>
        <translation>aucun programme n&apos;écrit dans cette FIFO</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>c’est un lien vers %1, qui n’existe pas</translation>
    </message>
</context>
<context>
    <name>Tessaro::FindStripDialog</name>
    <message>
        <source>first after a corner</source>
        <translation>première après un coin</translation>
    </message>
    <message>
        <source>before the gap</source>
        <translation>avant l&apos;espace</translation>
    </message>
    <message>
        <source>after the gap</source>
        <translation>après l&apos;espace</translation>
    </message>
    <message>
        <source>the last LED</source>
        <translation>la dernière LED</translation>
    </message>
    <message>
        <source>the bottom</source>
        <translation>le bas</translation>
    </message>
    <message>
        <source>the left side</source>
        <translation>le côté gauche</translation>
    </message>
    <message>
        <source>the top</source>
        <translation>le haut</translation>
    </message>
    <message>
        <source>the right side</source>
        <translation>le côté droit</translation>
    </message>
    <message>
        <source>Find My Strip</source>
        <translation>Trouver mon ruban</translation>
    </message>
    <message>
        <source>The stand&apos;s gap in LED places; the bottom row&apos;s density is taken for the top&apos;s</source>
        <translation>L&apos;espace du pied en places de LED&#xa0;; la densité de la ligne du bas vaut aussi pour le haut</translation>
    </message>
    <message>
        <source>A configuration with more lights than the strip can have, in channel order, for the daemon to run while the strip is found</source>
        <translation>Une configuration avec plus de lumières que le ruban ne peut en avoir, dans l&apos;ordre des canaux, que le démon exécute pendant la recherche du ruban</translation>
    </message>
    <message>
        <source>The daemon runs no lights. Find My Strip lights the strip through a daemon whose file has at least as many lights as the strip has LEDs, in the order of their channels.</source>
        <translation>Le démon ne gère aucune lumière. Trouver mon ruban passe par un démon dont le fichier a au moins autant de lumières que le ruban a de LED, dans l&apos;ordre de leurs canaux.</translation>
    </message>
    <message>
        <source>LED %1: %2</source>
        <translation>LED %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Top %1, left %2, right %3, bottom left %4, bottom right %5; %6, starting %7 LEDs after the gap.</source>
        <translation>Haut %1, gauche %2, droite %3, bas gauche %4, bas droite %5&#xa0;; %6, début %7 LED après l&apos;espace.</translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation>sens horaire</translation>
    </message>
    <message>
        <source>counter-clockwise</source>
        <translation>sens antihoraire</translation>
    </message>
    <message>
        <source>Previous LED</source>
        <translation>LED précédente</translation>
    </message>
    <message>
        <source>Next LED</source>
        <translation>LED suivante</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marques</translation>
    </message>
    <message>
        <source>Lit LED</source>
        <translation>LED allumée</translation>
    </message>
    <message>
        <source>The LED to light: type its number, or step with the arrow keys, Home, End, Page Up and Page Down</source>
        <translation>La LED à allumer&#xa0;: tapez son numéro, ou avancez avec les flèches, Début, Fin, Page préc. et Page suiv.</translation>
    </message>
    <message>
        <source>First After a &amp;Corner</source>
        <translation>Première après un &amp;coin</translation>
    </message>
    <message>
        <source>&amp;Before the Gap</source>
        <translation>&amp;Avant l’espace</translation>
    </message>
    <message>
        <source>&amp;After the Gap</source>
        <translation>A&amp;près l’espace</translation>
    </message>
    <message>
        <source>&amp;Last LED</source>
        <translation>&amp;Dernière LED</translation>
    </message>
    <message>
        <source>LED 1 of the strip is lit white. Click where it is on the preview&apos;s outline, or choose its edge with an arrow key and press Return.

The daemon runs %1 lights: its file needs at least as many as the strip has LEDs, listed in the order of their channels. Write a Test File… writes such a file.</source>
        <translation>La LED 1 du ruban est allumée en blanc. Cliquez à sa place sur le contour de l’aperçu, ou choisissez son bord avec une flèche et appuyez sur Entrée.

Le démon gère %1 lumières&#xa0;: son fichier doit en avoir au moins autant que le ruban a de LED, dans l’ordre de leurs canaux. Écrire un fichier de test… écrit un tel fichier.</translation>
    </message>
    <message>
        <source>LED 1 is on %1. Now LED 2 is lit: click where it is (or choose the way from LED 1 with an arrow key and press Return), which tells the strip&apos;s direction.</source>
        <translation>La LED 1 est sur %1. La LED 2 est maintenant allumée&#xa0;: cliquez à sa place (ou choisissez la direction depuis la LED 1 avec une flèche et appuyez sur Entrée), ce qui donne le sens du ruban.</translation>
    </message>
    <message>
        <source>of the %1 lights the daemon runs</source>
        <translation>sur les %1 lumières du démon</translation>
    </message>
    <message>
        <source>▲ Top</source>
        <translation>▲ Haut</translation>
    </message>
    <message>
        <source>◀ Left</source>
        <translation>◀ Gauche</translation>
    </message>
    <message>
        <source>▶ Right</source>
        <translation>▶ Droite</translation>
    </message>
    <message>
        <source>▼ Bottom</source>
        <translation>▼ Bas</translation>
    </message>
    <message>
        <source>▲ Higher</source>
        <translation>▲ Plus haut</translation>
    </message>
    <message>
        <source>◀ Further Left</source>
        <translation>◀ Plus à gauche</translation>
    </message>
    <message>
        <source>▶ Further Right</source>
        <translation>▶ Plus à droite</translation>
    </message>
    <message>
        <source>▼ Lower</source>
        <translation>▼ Plus bas</translation>
    </message>
    <message>
        <source>a dark LED</source>
        <translation>une LED éteinte</translation>
    </message>
    <message>
        <source>no LED here</source>
        <translation>pas de LED ici</translation>
    </message>
    <message>
        <source>&amp;Dark LED</source>
        <translation>LED é&amp;teinte</translation>
    </message>
    <message>
        <source>&amp;No LED Here</source>
        <translation>Pas de LED &amp;ici</translation>
    </message>
    <message>
        <source>The lit LED is on the strip but lights nothing the picture is captured for: behind the stand, bent round a corner. Its channels are kept for it.</source>
        <translation>La LED allumée est sur le ruban mais n’éclaire rien de ce pour quoi l’image est capturée : derrière le pied, pliée dans un coin. Ses canaux lui restent.</translation>
    </message>
    <message>
        <source>Nothing lights for this number: the channel goes to no LED. Its channels are kept for it.</source>
        <translation>Rien ne s’allume pour ce numéro : le canal ne mène à aucune LED. Ses canaux lui restent.</translation>
    </message>
    <message>
        <source>Step the lit LED with ◀ and ▶ (or the arrow keys, Home, End, Page Up and Page Down, or type its number) and mark the first LED after each corner, the LEDs on both edges of the stand&apos;s gap (if there is one) and the strip&apos;s last LED; a LED that lights nothing the picture is captured for is a Dark LED. A mistake? Choose its mark and Remove Mark, then mark again.</source>
        <translation>Déplacez la LED allumée avec ◀ et ▶ (ou les flèches, Début, Fin, Page préc. et Page suiv., ou tapez son numéro) et marquez la première LED après chaque coin, les LED des deux côtés de l’espace du pied (s’il y en a un) et la dernière LED du ruban ; une LED qui n’éclaire rien de ce pour quoi l’image est capturée est une LED éteinte. Une erreur ? Choisissez sa marque et Retirer la marque, puis marquez à nouveau.</translation>
    </message>
    <message numerus="yes">
        <source>%n dark: the layout is the ring&apos;s segments with them.</source>
        <translation>
            <numerusform>%n éteinte : la disposition est faite des segments de l’anneau avec elle.</numerusform>
            <numerusform>%n éteintes : la disposition est faite des segments de l’anneau avec elles.</numerusform>
        </translation>
    </message>
    <message>
        <source>These fields make no strip its dark LEDs can be kept on: remove their marks to apply the layout.</source>
        <translation>Ces champs ne donnent aucun ruban où garder ses LED éteintes : retirez leurs marques pour appliquer la disposition.</translation>
    </message>
    <message>
        <source>&amp;Remove Mark</source>
        <translation>&amp;Retirer la marque</translation>
    </message>
    <message>
        <source>Gap in LED places</source>
        <translation>Espace en places de LED</translation>
    </message>
    <message>
        <source>L&amp;ED</source>
        <translation>&amp;LED</translation>
    </message>
    <message>
        <source>&amp;Gap (LED places):</source>
        <translation>&amp;Espace (places de LED)&#xa0;:</translation>
    </message>
    <message>
        <source>Write a &amp;Test File…</source>
        <translation>Écrire un &amp;fichier de test…</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>Appli&amp;quer</translation>
    </message>
</context>
<context>
    <name>Tessaro::LightTable</name>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>D&amp;escendre</translation>
    </message>
    <message>
        <source>Describe with the Fields</source>
        <translation>Décrire avec les champs</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Lumières</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>The nearest layout the fields can draw takes the place of the file&apos;s own lights, as one change Ctrl+Z takes back</source>
        <translation>La disposition la plus proche que les champs peuvent dessiner remplace les lumières propres du fichier, en une modification que Ctrl+Z annule</translation>
    </message>
    <message>
        <source>Light %1 duplicated.</source>
        <translation>Lumière %1 dupliquée.</translation>
    </message>
    <message>
        <source>Light %1 removed.</source>
        <translation>Lumière %1 retirée.</translation>
    </message>
    <message>
        <source>Light %1 moved to %2.</source>
        <translation>Lumière %1 déplacée en %2.</translation>
    </message>
    <message>
        <source>The layout is a file&apos;s own %1 lights: type a name or a region&apos;s end, or change the list.</source>
        <translation>La disposition est faite des %1 lumières propres d’un fichier&#xa0;: tapez un nom ou le bord d’une zone, ou changez la liste.</translation>
    </message>
    <message>
        <source>The fields make these %1 lights. An edit here makes them the layout&apos;s own lights, which the fields no longer describe (Ctrl+Z takes it back).</source>
        <translation>Les champs font ces %1 lumières. Une modification ici en fait les lumières propres de la disposition, que les champs ne décrivent plus (Ctrl+Z l’annule).</translation>
    </message>
    <message>
        <source>Light %1 renamed %2.</source>
        <translation>Lumière %1 renommée %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no light name: one word, without blanks.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom de lumière&#xa0;: un mot, sans espace.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no share of the picture: type a number from 0 to 100.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une part de l’image&#xa0;: tapez un nombre de 0 à 100.</translation>
    </message>
    <message>
        <source>Light %1&apos;s region.</source>
        <translation>Zone de la lumière %1.</translation>
    </message>
    <message>
        <source>hscan from</source>
        <translation>hscan de</translation>
    </message>
    <message>
        <source>hscan to</source>
        <translation>hscan à</translation>
    </message>
    <message>
        <source>vscan from</source>
        <translation>vscan de</translation>
    </message>
    <message>
        <source>vscan to</source>
        <translation>vscan à</translation>
    </message>
    <message>
        <source>color lines</source>
        <translation>lignes color</translation>
    </message>
</context>
<context>
    <name>Tessaro::MainWindow</name>
    <message>
        <source>Tessaro v%1.%2 - made by the Tessaro developers</source>
        <translation>Tessaro v%1.%2 – par les développeurs de Tessaro</translation>
    </message>
    <message>
        <source>The strip&apos;s layout is set. Ctrl+Z takes it back.</source>
        <translation>La disposition du ruban est en place. Ctrl+Z l&apos;annule.</translation>
    </message>
    <message>
        <source>Wrote %1 with %2 lights. Run the daemon with it, then Find My Strip again.</source>
        <translation>%1 écrit avec %2 lumières. Lancez le démon avec, puis de nouveau Trouver mon ruban.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 ouvert.</translation>
    </message>
    <message>
        <source>Saved the picture as %1.</source>
        <translation>Image enregistrée sous %1.</translation>
    </message>
    <message>
        <source>Copied the picture to the clipboard.</source>
        <translation>Image copiée dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The layout is a file&apos;s own %1 lights (%2). Typing into a layout field makes the fields the layout.</source>
        <translation>La disposition est celle des %1 lumières propres d’un fichier (%2). Modifier un champ de disposition en fait la disposition.</translation>
    </message>
    <message>
        <source>The file&apos;s own lights start where the file lists them first.</source>
        <translation>Les lumières propres du fichier commencent là où le fichier les cite en premier.</translation>
    </message>
    <message>
        <source>LED counts from the TV&apos;s size.</source>
        <translation>Nombres de LED d’après la taille du téléviseur.</translation>
    </message>
    <message>
        <source>The found strip&apos;s layout.</source>
        <translation>Disposition du ruban trouvé.</translation>
    </message>
    <message>
        <source>Temperature %1 K.</source>
        <translation>Température %1 K.</translation>
    </message>
    <message>
        <source>No browser opened the help page: open %1 yourself.</source>
        <translation>Aucun navigateur n’a ouvert la page d’aide&#xa0;: ouvrez %1 vous-même.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of the help pages&apos; pictures</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Light %1 dragged.</source>
        <translation>Lumière %1 déplacée à la souris.</translation>
    </message>
    <message>
        <source>The fields describe the layout. Ctrl+Z brings the file&apos;s own lights back.</source>
        <translation>Les champs décrivent la disposition. Ctrl+Z ramène les lumières propres du fichier.</translation>
    </message>
    <message>
        <source>The fields describe the layout; of the file&apos;s lights %1. Ctrl+Z brings them back.</source>
        <translation>Les champs décrivent la disposition&#xa0;; des lumières du fichier, %1. Ctrl+Z les ramène.</translation>
    </message>
    <message>
        <source>Removed %1 of the device</source>
        <translation>%1 de l&apos;appareil retiré</translation>
    </message>
    <message>
        <source>Device %1 %2</source>
        <translation>Appareil&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>A device&apos;s name is one word, without blanks.</source>
        <translation>Le nom d&apos;un appareil est un seul mot, sans espace.</translation>
    </message>
    <message>
        <source>A value is one line, without control characters.</source>
        <translation>Une valeur tient sur une ligne, sans caractère de contrôle.</translation>
    </message>
    <message>
        <source>The layout is the own %1 lights of %2. Typing into a layout field makes the fields the layout.</source>
        <translation>La disposition est faite des %1 lumières propres de %2. Une saisie dans un champ de disposition fait des champs la disposition.</translation>
    </message>
    <message>
        <source>Light %1 moved.</source>
        <translation>Lumière %1 déplacée.</translation>
    </message>
    <message>
        <source>A device added.</source>
        <translation>Un appareil ajouté.</translation>
    </message>
    <message>
        <source>Another device is named %1: the lights of a name go to the first device of it.</source>
        <translation>Un autre appareil s’appelle %1 : les lumières d’un nom vont au premier appareil de ce nom.</translation>
    </message>
    <message>
        <source>Segment moved.</source>
        <translation>Segment déplacé.</translation>
    </message>
    <message>
        <source>Segment dragged.</source>
        <translation>Segment glissé.</translation>
    </message>
    <message>
        <source>A port is a whole number from 0 to 65535, or blank for %1.</source>
        <translation>Un port est un nombre entier de 0 à 65535, ou vide pour %1.</translation>
    </message>
    <message>
        <source>An interface is one address, without blanks.</source>
        <translation>Une interface est une seule adresse, sans espace.</translation>
    </message>
</context>
<context>
    <name>Tessaro::PreviewWidget</name>
    <message>
        <source>Show LED Numbers</source>
        <translation>Afficher les numéros des LED</translation>
    </message>
    <message>
        <source>Start Here</source>
        <translation>Commencer ici</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Open Configuration…	%1</source>
        <translation>Ouvrir une configuration…	%1</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Afficher une image</translation>
    </message>
    <message>
        <source>From a File…</source>
        <translation>Depuis un fichier…</translation>
    </message>
    <message>
        <source>Hide Picture</source>
        <translation>Masquer l&apos;image</translation>
    </message>
    <message>
        <source>Match Colours…</source>
        <translation>Accorder les couleurs…</translation>
    </message>
    <message>
        <source>Bottom gap · holds no LED</source>
        <translation>Espace en bas · sans LED</translation>
    </message>
    <message>
        <source>Start Here (LED %1)</source>
        <translation>Commencer ici (LED %1)</translation>
    </message>
    <message>
        <source>Colour Bars</source>
        <translation>Mire de couleurs</translation>
    </message>
    <message>
        <source>Film Frame 21:9</source>
        <translation>Image de film 21:9</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher de soleil</translation>
    </message>
    <message>
        <source>Four Quarters</source>
        <translation>Quatre quarts</translation>
    </message>
    <message>
        <source>%1 LEDs: top %2, right %3, left %4, bottom left %5, bottom right %6</source>
        <translation>%1 LED&#xa0;: haut %2, droite %3, gauche %4, bas gauche %5, bas droite %6</translation>
    </message>
    <message>
        <source>, a gap of %1</source>
        <translation>, un espace de %1</translation>
    </message>
    <message>
        <source>, starting at the gap</source>
        <translation>, début à l&apos;espace</translation>
    </message>
    <message>
        <source>, starting %1 LEDs after the gap</source>
        <translation>, début %1 LED après l&apos;espace</translation>
    </message>
    <message>
        <source>, clockwise</source>
        <translation>, sens horaire</translation>
    </message>
    <message>
        <source>, counter-clockwise</source>
        <translation>, sens antihoraire</translation>
    </message>
    <message>
        <source>Preview of the layout</source>
        <translation>Aperçu de la disposition</translation>
    </message>
    <message>
        <source>Preview of the layout, LED %1 picked (%2)</source>
        <translation>Aperçu de la disposition, LED %1 choisie (%2)</translation>
    </message>
    <message>
        <source>Match Colours… (connect the strip test first)</source>
        <translation>Accorder les couleurs… (connectez d’abord le test du ruban)</translation>
    </message>
    <message>
        <source>Edit Lights…</source>
        <translation>Modifier les lumières…</translation>
    </message>
    <message>
        <source>hscan %1–%2 %, vscan %3–%4 %</source>
        <translation>hscan %1–%2&#xa0;%, vscan %3–%4&#xa0;%</translation>
    </message>
    <message>
        <source>Describe with the Fields</source>
        <translation>Décrire avec les champs</translation>
    </message>
    <message>
        <source>A file&apos;s own %1 lights.</source>
        <translation>Les %1 lumières propres d&apos;un fichier.</translation>
    </message>
    <message>
        <source>The own %1 lights of %2.</source>
        <translation>Les %1 lumières propres de %2.</translation>
    </message>
    <message>
        <source>The layout is a file&apos;s own lights, kept as they are written: drag a picked light to move it, Ctrl+arrows move it, Ctrl+Shift+arrows resize it. Typing into a layout field makes the fields the layout.</source>
        <translation>La disposition est faite des lumières propres d&apos;un fichier, gardées telles qu&apos;écrites&#xa0;: faites glisser une lumière choisie pour la déplacer, Ctrl+flèches la déplacent, Ctrl+Maj+flèches la redimensionnent. Une saisie dans un champ de disposition fait des champs la disposition.</translation>
    </message>
    <message>
        <source>%1 lights of a file&apos;s own layout</source>
        <translation>%1 lumières de la disposition propre d&apos;un fichier</translation>
    </message>
    <message>
        <source>Capture Client</source>
        <translation>Client de capture</translation>
    </message>
    <message>
        <source>Desktop Client (64 × 64 pixels, gamma 2.2)</source>
        <translation>Client de bureau (64 × 64 pixels, gamma 2,2)</translation>
    </message>
    <message>
        <source>Desktop Client, Slow Method (16 × 16)</source>
        <translation>Client de bureau, méthode lente (16 × 16)</translation>
    </message>
    <message>
        <source>Video Client (capture card, 64 × 64)</source>
        <translation>Client vidéo (carte d&apos;acquisition, 64 × 64)</translation>
    </message>
    <message>
        <source>Media-Centre Add-on (32 × 32, no gamma)</source>
        <translation>Extension du centre multimédia (32 × 32, sans gamma)</translation>
    </message>
    <message>
        <source>Media-Centre Add-on, Smooth Preset</source>
        <translation>Extension du centre multimédia, préréglage «&#xa0;smooth&#xa0;»</translation>
    </message>
    <message>
        <source>Media-Centre Add-on, Action Preset</source>
        <translation>Extension du centre multimédia, préréglage «&#xa0;action&#xa0;»</translation>
    </message>
    <message>
        <source>Plain Mean (smooth scale, no gamma)</source>
        <translation>Moyenne simple (mise à l&apos;échelle douce, sans gamma)</translation>
    </message>
    <message>
        <source>Client Gamma</source>
        <translation>Gamma du client</translation>
    </message>
    <message>
        <source>The Client&apos;s Own</source>
        <translation>Celui du client</translation>
    </message>
    <message>
        <source>
Picture: mean red %1, green %2, blue %3 · values %4</source>
        <translation>
Image&#xa0;: moyenne rouge %1, vert %2, bleu %3 · valeurs %4</translation>
    </message>
    <message>
        <source>Edit Strip…</source>
        <translation>Modifier le ruban…</translation>
    </message>
    <message>
        <source>A dark LED · takes its channels and lights nothing</source>
        <translation>Une LED éteinte · occupe ses canaux et n’éclaire rien</translation>
    </message>
    <message>
        <source>Desktop Client&apos;s Grid</source>
        <translation>Grille du client de bureau</translation>
    </message>
    <message>
        <source>The Method&apos;s Own</source>
        <translation>Celle de la méthode</translation>
    </message>
    <message>
        <source>%1 × %1 (-u %1)</source>
        <translation>%1 × %1 (-u %1)</translation>
    </message>
    <message>
        <source>channels %1–%2</source>
        <translation>canaux %1–%2</translation>
    </message>
    <message>
        <source>channels %1</source>
        <translation>canaux %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>LED %1 · %2 · %3 · hscan %4–%5 % · vscan %6–%7 %</source>
        <translation>LED %1 · %2 · %3 · hscan %4–%5 % · vscan %6–%7 %</translation>
    </message>
</context>
<context>
    <name>Tessaro::Problems</name>
    <message>
        <source>LED counts</source>
        <translation>Nombres de LED</translation>
    </message>
    <message>
        <source>Border Margin Left/Right, LED Block Depth Columns</source>
        <translation>Marge au bord gauche/droite, profondeur des blocs colonnes</translation>
    </message>
    <message>
        <source>Border Margin Left/Right, Corner Padding Rows</source>
        <translation>Marge au bord gauche/droite, espace aux coins lignes</translation>
    </message>
    <message>
        <source>Border Margin Top/Bottom, Corner Padding Columns</source>
        <translation>Marge au bord haut/bas, espace aux coins colonnes</translation>
    </message>
    <message>
        <source>Border Margin Top/Bottom, LED Block Depth Rows</source>
        <translation>Marge au bord haut/bas, profondeur des blocs lignes</translation>
    </message>
</context>
<context>
    <name>Tessaro::ProblemsButton</name>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>the daemon starts</source>
        <translation>le démon démarre</translation>
    </message>
    <message>
        <source>the daemon will not start</source>
        <translation>le démon ne démarrera pas</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 erreur</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 erreurs</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 avertissement</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avertissements</translation>
    </message>
    <message>
        <source>Problems: %1</source>
        <translation>Problèmes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Daemon Restarted</source>
        <translation>Démon redémarré</translation>
    </message>
    <message>
        <source>Wrote %1. Copy it to the box as /etc/vantorix.conf and restart the daemon.</source>
        <translation>%1 écrit. Copiez-le sur le boîtier en /etc/vantorix.conf et redémarrez le démon.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1:
%2</source>
        <translation>%1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>the daemon starts if built with its device&apos;s library</source>
        <translation>le démon démarre s’il a été compilé avec la bibliothèque de son appareil</translation>
    </message>
    <message>
        <source>Wrote %1. Restart the daemon with it, then press Daemon Restarted.</source>
        <translation>%1 écrit. Redémarrez le démon avec, puis appuyez sur «&#xa0;Démon redémarré&#xa0;».</translation>
    </message>
    <message>
        <source>Wrote %1. Restart the daemon with it, then press Daemon Restarted in the strip test.</source>
        <translation>%1 écrit. Redémarrez le démon avec, puis appuyez sur «&#xa0;Démon redémarré&#xa0;» dans le test du ruban.</translation>
    </message>
</context>
<context>
    <name>Tessaro::RunningConfiguration</name>
    <message>
        <source>the daemon is taken to correct nothing.</source>
        <translation>le démon est supposé ne rien corriger.</translation>
    </message>
    <message>
        <source>No file known to run: </source>
        <translation>Aucun fichier en cours connu&#xa0;: </translation>
    </message>
    <message>
        <source> Choose the file the daemon runs, or write it with Create Config.</source>
        <translation> Choisissez le fichier qu&apos;exécute le démon, ou écrivez-le avec Create Config.</translation>
    </message>
    <message>
        <source>Taken to run: %1 (its lights are compared with the daemon&apos;s once connected).</source>
        <translation>Supposé en cours&#xa0;: %1 (ses lumières seront comparées à celles du démon une fois connecté).</translation>
    </message>
    <message>
        <source>Taken to run: %1, whose lights are the daemon&apos;s.</source>
        <translation>Supposé en cours&#xa0;: %1, dont les lumières sont celles du démon.</translation>
    </message>
    <message>
        <source> Its colours mix, so the strip comes only near the colours asked for.</source>
        <translation> Ses couleurs se mélangent&#xa0;: le ruban n&apos;approche donc que les couleurs demandées.</translation>
    </message>
    <message>
        <source>%1 is not what the daemon runs (%2): </source>
        <translation>%1 n&apos;est pas ce qu&apos;exécute le démon (%2)&#xa0;: </translation>
    </message>
</context>
<context>
    <name>Tessaro::SegmentFit</name>
    <message>
        <source>bottom %1 + %2</source>
        <translation>bas %1 + %2</translation>
    </message>
    <message>
        <source>a ring of %1 LEDs</source>
        <translation>un anneau de %1 LED</translation>
    </message>
    <message>
        <source>3 sides of %1 LEDs</source>
        <translation>3 côtés de %1 LED</translation>
    </message>
    <message>
        <source>a strip of %1 LEDs</source>
        <translation>un ruban de %1 LED</translation>
    </message>
    <message>
        <source>%1 segments of %2 LEDs</source>
        <translation>%1 segments de %2 LED</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the bottom halves overlap</source>
        <translation>les moitiés du bas se chevauchent</translation>
    </message>
    <message>
        <source>1 zone</source>
        <translation>1 zone</translation>
    </message>
    <message>
        <source>%1 zones</source>
        <translation>%1 zones</translation>
    </message>
    <message>
        <source>1 light placed by hand</source>
        <translation>1 lumière placée à la main</translation>
    </message>
    <message>
        <source>%1 lights placed by hand</source>
        <translation>%1 lumières placées à la main</translation>
    </message>
    <message>
        <source>1 dark LED</source>
        <translation>1 LED éteinte</translation>
    </message>
    <message>
        <source>%1 dark LEDs</source>
        <translation>%1 LED éteintes</translation>
    </message>
    <message>
        <source>on %1: %2</source>
        <translation>sur %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Tessaro::SettingsForm</name>
    <message>
        <source>At the Gap</source>
        <translation>À l&apos;espace</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Coin en bas à gauche</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Coin en haut à gauche</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Coin en haut à droite</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Coin en bas à droite</translation>
    </message>
    <message>
        <source>Undo: %1 (Ctrl+Z)</source>
        <translation>Annuler&#xa0;: %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo: %1 (Ctrl+Shift+Z)</source>
        <translation>Rétablir&#xa0;: %1 (Ctrl+Maj+Z)</translation>
    </message>
    <message>
        <source>Past the strip&apos;s end the offset wraps round: %1 comes to LED %2 after the gap, the offset in force.</source>
        <translation>Au-delà de la fin du ruban, le décalage repart du début&#xa0;: %1 revient à la LED %2 après l’espace, le décalage en vigueur.</translation>
    </message>
    <message numerus="yes">
        <source>%n dark</source>
        <comment>LEDs that light nothing</comment>
        <translation>
            <numerusform>%n éteinte</numerusform>
            <numerusform>%n éteintes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them dark: LEDs on the strip that take their channels and light nothing.</source>
        <translation>
            <numerusform>Dont %n éteinte : une LED du ruban qui occupe ses canaux et n’éclaire rien.</numerusform>
            <numerusform>Dont %n éteintes : des LED du ruban qui occupent leurs canaux et n’éclairent rien.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>Tessaro::SettingsStore</name>
    <message>
        <source>%1 is larger than 1 MiB: not a Tessaro settings file</source>
        <translation>%1 dépasse 1 Mio&#xa0;: ce n&apos;est pas un fichier de réglages Tessaro</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: %2</source>
        <translation>Impossible de lire le fichier de réglages %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: the existing file cannot be read (%2)</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: le fichier existant est illisible (%2)</translation>
    </message>
    <message>
        <source>Cannot save the settings: %1</source>
        <translation>Impossible d&apos;enregistrer les réglages&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot save the settings: %1 would be larger than 1 MiB, which Tessaro does not read back; its other sections take too much room</source>
        <translation>Impossible d&apos;enregistrer les réglages&#xa0;: %1 dépasserait 1 Mio, ce que Tessaro ne relit pas&#xa0;; ses autres sections prennent trop de place</translation>
    </message>
</context>
<context>
    <name>Tessaro::Sides</name>
    <message>
        <source>bottom</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>top</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
</context>
<context>
    <name>Tessaro::Simulation</name>
    <message>
        <source>%1 has %2 × %3 pixels, more than the 100 megapixels a picture may have</source>
        <translation>%1 a %2 × %3 pixels, plus que les 100 mégapixels permis pour une image</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>impossible de lire l&apos;image %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is a folder, not a picture</source>
        <translation>%1 est un dossier, pas une image</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, socket or device); give a picture file</source>
        <translation>%1 n’est pas un fichier ordinaire (un tube, une socket ou un périphérique)&#xa0;; indiquez un fichier image</translation>
    </message>
</context>
<context>
    <name>Tessaro::StripEditor</name>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>D&amp;escendre</translation>
    </message>
    <message>
        <source>&amp;Split at LED</source>
        <translation>&amp;Couper à la LED</translation>
    </message>
    <message>
        <source>&amp;Join with Next</source>
        <translation>&amp;Joindre au suivant</translation>
    </message>
    <message>
        <source>Edit Strip</source>
        <translation>Modifier le ruban</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Côté</translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>From %</source>
        <translation>De %</translation>
    </message>
    <message>
        <source>To %</source>
        <translation>À %</translation>
    </message>
    <message>
        <source>Depth %</source>
        <translation>Profondeur %</translation>
    </message>
    <message>
        <source>Inset %</source>
        <translation>Retrait %</translation>
    </message>
    <message>
        <source>Pitch %</source>
        <translation>Pas %</translation>
    </message>
    <message>
        <source>Dark before</source>
        <translation>Éteintes avant</translation>
    </message>
    <message>
        <source>The device whose channels the segment&apos;s LEDs take, one after the other.</source>
        <translation>L’appareil dont les LED du segment prennent les canaux, l’une après l’autre.</translation>
    </message>
    <message>
        <source>The side it runs along, seen from the rear: top, bottom, left, right; or free: one light with a region of its own.</source>
        <translation>Le côté qu’il longe, vu de l’arrière : haut, bas, gauche, droite ; ou libre : une lumière avec sa propre région.</translation>
    </message>
    <message>
        <source>How many LEDs it has.</source>
        <translation>Combien de LED il compte.</translation>
    </message>
    <message>
        <source>Where its first LED starts along the side, in percent of the picture (a free light: its hscan from).</source>
        <translation>Où sa première LED commence le long du côté, en pour cent de l’image (une lumière libre : son hscan de).</translation>
    </message>
    <message>
        <source>Where its last LED ends; less than From runs the other way (a free light: its hscan to).</source>
        <translation>Où sa dernière LED finit ; moins que De va dans l’autre sens (une lumière libre : son hscan à).</translation>
    </message>
    <message>
        <source>How deep into the picture its LEDs capture (a free light: its vscan from).</source>
        <translation>Jusqu’où ses LED capturent dans l’image (une lumière libre : son vscan de).</translation>
    </message>
    <message>
        <source>How far from the picture&apos;s edge their capture starts (a free light: its vscan to).</source>
        <translation>À quelle distance du bord de l’image leur capture commence (une lumière libre : son vscan à).</translation>
    </message>
    <message>
        <source>0: each LED an equal share from From to To. Otherwise each LED this long, the last one reaching To.</source>
        <translation>0 : chaque LED une part égale de De à À. Sinon chaque LED de cette longueur, la dernière atteignant À.</translation>
    </message>
    <message>
        <source>LEDs right before it that take channels but light nothing (a lead-in, LEDs bent round a corner).</source>
        <translation>LED juste avant lui qui prennent des canaux mais n’éclairent rien (une amorce, des LED pliées à un coin).</translation>
    </message>
    <message>
        <source>Split at LED</source>
        <translation>Couper à la LED</translation>
    </message>
    <message>
        <source>A segment added.</source>
        <translation>Un segment ajouté.</translation>
    </message>
    <message>
        <source>A segment removed.</source>
        <translation>Un segment retiré.</translation>
    </message>
    <message>
        <source>A segment moved.</source>
        <translation>Un segment déplacé.</translation>
    </message>
    <message>
        <source>A segment split.</source>
        <translation>Un segment coupé.</translation>
    </message>
    <message>
        <source>Two segments joined.</source>
        <translation>Deux segments joints.</translation>
    </message>
    <message>
        <source>Only two segments along the same side of the same device, the second going on where the first ends, join.</source>
        <translation>Seuls deux segments le long du même côté du même appareil, le second reprenant où le premier finit, se joignent.</translation>
    </message>
    <message>
        <source>No segments describe these lights: they are placed one by one (Edit Lights…).</source>
        <translation>Aucun segment ne décrit ces lumières : elles sont placées une à une (Modifier les lumières…).</translation>
    </message>
    <message>
        <source>Segment %1 changed.</source>
        <translation>Segment %1 modifié.</translation>
    </message>
    <message>
        <source>No device is named %1: Devices… names them.</source>
        <translation>Aucun appareil ne s’appelle %1 : Appareils… les nomme.</translation>
    </message>
    <message>
        <source>A side is top, bottom, left, right or free.</source>
        <translation>Un côté est haut, bas, gauche, droite ou libre.</translation>
    </message>
    <message>
        <source>A segment has 1 to 5000 LEDs.</source>
        <translation>Un segment a de 1 à 5000 LED.</translation>
    </message>
    <message>
        <source>Dark LEDs: 0 to 5000.</source>
        <translation>LED éteintes : 0 à 5000.</translation>
    </message>
    <message>
        <source>%1 is no percentage of the picture.</source>
        <translation>%1 n’est pas un pourcentage de l’image.</translation>
    </message>
    <message>
        <source>A pitch is 0 (equal shares) or more.</source>
        <translation>Un pas vaut 0 (parts égales) ou plus.</translation>
    </message>
    <message>
        <source>Segment Along a &amp;Side</source>
        <translation>Segment le long d’un &amp;côté</translation>
    </message>
    <message>
        <source>Zone: the &amp;Whole Picture</source>
        <translation>Zone : l’&amp;image entière</translation>
    </message>
    <message>
        <source>Zones: &amp;Left and Right Halves</source>
        <translation>Zones : moitiés &amp;gauche et droite</translation>
    </message>
    <message>
        <source>Zones: &amp;Top and Bottom Halves</source>
        <translation>Zones : moitiés &amp;haute et basse</translation>
    </message>
    <message>
        <source>Zones: the Four &amp;Quarters</source>
        <translation>Zones : les quatre &amp;quarts</translation>
    </message>
    <message>
        <source>Zone: the &amp;Centre</source>
        <translation>Zone : le ce&amp;ntre</translation>
    </message>
    <message>
        <source>Zones added.</source>
        <translation>Zones ajoutées.</translation>
    </message>
</context>
<context>
    <name>Tessaro::StripFinder</name>
    <message>
        <source>Mark the strip&apos;s last LED first.</source>
        <translation>Marquez d&apos;abord la dernière LED du ruban.</translation>
    </message>
    <message>
        <source>A strip round the set turns at most four corners; %1 are marked.</source>
        <translation>Un ruban autour du téléviseur tourne au plus à quatre coins&#xa0;; %1 sont marqués.</translation>
    </message>
    <message>
        <source>LED %1 cannot be the first after a corner: the corners&apos; LEDs lie between LED 2 and the last LED, %2, in the strip&apos;s order.</source>
        <translation>La LED %1 ne peut pas être la première après un coin&#xa0;: les LED des coins se trouvent entre la LED 2 et la dernière LED, %2, dans l&apos;ordre du ruban.</translation>
    </message>
    <message>
        <source>The LEDs on both edges of the gap follow each other along the strip: mark the one before the gap and the one after it.</source>
        <translation>Les LED des deux bords de l&apos;espace se suivent sur le ruban&#xa0;: marquez celle d&apos;avant l&apos;espace et celle d&apos;après.</translation>
    </message>
    <message>
        <source>The gap lies in the bottom row: its LEDs must be on the bottom edge.</source>
        <translation>L&apos;espace est dans la ligne du bas&#xa0;: ses LED doivent être sur le bord inférieur.</translation>
    </message>
    <message>
        <source>LED %1 cannot be dark: LED 1 and LED 2 are the ones clicked, and the last LED is the strip&apos;s last that lights.</source>
        <translation>La LED %1 ne peut pas être éteinte : les LED 1 et 2 sont celles cliquées, et la dernière LED est la dernière du ruban qui s’allume.</translation>
    </message>
    <message>
        <source>A dark LED is marked as a corner, a gap&apos;s edge or the last LED: it lights nothing to mark.</source>
        <translation>Une LED éteinte est marquée comme coin, bord de l’espace ou dernière LED : elle n’éclaire rien à marquer.</translation>
    </message>
</context>
<context>
    <name>Tessaro::StripTest</name>
    <message>
        <source>: write the file and restart the daemon</source>
        <translation>&#xa0;: écrivez le fichier et redémarrez le démon</translation>
    </message>
    <message>
        <source>the daemon runs %1 lights, this layout has %2</source>
        <translation>le démon gère %1 lumières, cette disposition en a %2</translation>
    </message>
    <message>
        <source>light %1 is %2 in the daemon and %3 in this layout</source>
        <translation>la lumière %1 est %2 dans le démon et %3 dans cette disposition</translation>
    </message>
    <message>
        <source>light %1 mirrors %2 in the daemon and %3 in this layout</source>
        <translation>la lumière %1 capte %2 dans le démon et %3 dans cette disposition</translation>
    </message>
    <message>
        <source>the daemon runs this layout (%1 lights)</source>
        <translation>le démon exécute cette disposition (%1 lumières)</translation>
    </message>
</context>
<context>
    <name>Tessaro::StripTestPanel</name>
    <message>
        <source>The layout has no LEDs to walk.</source>
        <translation>La disposition n&apos;a aucune LED à parcourir.</translation>
    </message>
    <message>
        <source>The walk went through all %1 LEDs.</source>
        <translation>Le parcours a passé les %1 LED.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Non connecté.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no address: write host:port, such as %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse&#xa0;: écrivez hôte:port, par exemple %2.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Connected to %1: %2.</source>
        <translation>Connecté à %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>no LED</source>
        <translation>aucune LED</translation>
    </message>
    <message>
        <source>LED %1 · %2</source>
        <translation>LED %1 · %2</translation>
    </message>
    <message>
        <source>Walk paused at %1.</source>
        <translation>Parcours en pause sur %1.</translation>
    </message>
    <message>
        <source>Walk: %1.</source>
        <translation>Parcours&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>LED: %1 lit red.</source>
        <translation>LED&#xa0;: %1 allumée en rouge.</translation>
    </message>
    <message>
        <source>; write the file to see it exactly.</source>
        <translation>&#xa0;; écrivez le fichier pour le voir exactement.</translation>
    </message>
    <message>
        <source>The running file&apos;s black level hides this</source>
        <translation>Le niveau noir du fichier en cours le masque</translation>
    </message>
    <message>
        <source>The running file&apos;s %1 adjust holds it below this</source>
        <translation>L&apos;adjust du %1 du fichier en cours le maintient en dessous</translation>
    </message>
    <message>
        <source>The running file&apos;s %1 gamma lights it fully whatever is sent</source>
        <translation>Le gamma du %1 du fichier en cours l&apos;allume à fond quoi qu&apos;on envoie</translation>
    </message>
    <message>
        <source>Picture: %1 on the strip, in the window&apos;s colours. ◀ ▶ switch pictures.</source>
        <translation>Image&#xa0;: %1 sur le ruban, dans les couleurs de la fenêtre. ◀ ▶ changent d&apos;image.</translation>
    </message>
    <message>
        <source>Colours: %1 (%2 of %3), in the window&apos;s colours. ◀ ▶ the other colours.</source>
        <translation>Couleurs&#xa0;: %1 (%2 sur %3), dans les couleurs de la fenêtre. ◀ ▶ les autres couleurs.</translation>
    </message>
    <message>
        <source>Picture: no picture to show. Choose one with Show Picture in the preview&apos;s menu.</source>
        <translation>Image&#xa0;: aucune image à montrer. Choisissez-en une avec Afficher une image dans le menu de l&apos;aperçu.</translation>
    </message>
    <message>
        <source>Sides: the first LED white, the top red, the right side green, the left side blue, the bottom yellow.</source>
        <translation>Côtés&#xa0;: la première LED en blanc, le haut en rouge, le côté droit en vert, le côté gauche en bleu, le bas en jaune.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>The daemon now runs %1: take its calibration</source>
        <translation>Le démon utilise maintenant %1&#xa0;: prendre son étalonnage</translation>
    </message>
    <message>
        <source>Connect first: the strip test lights the strip through the running daemon.</source>
        <translation>Connectez d’abord&#xa0;: le test du ruban allume le ruban par le démon en marche.</translation>
    </message>
    <message>
        <source>The daemon at %1 closed the connection; trying again (%2 of %3)…</source>
        <translation>Le démon à %1 a fermé la connexion&#xa0;; nouvel essai (%2 sur %3)…</translation>
    </message>
    <message>
        <source>The daemon at %1 closed the connection and did not answer %2 tries: press Connect once it runs.</source>
        <translation>Le démon à %1 a fermé la connexion et n’a répondu à aucun des %2 essais&#xa0;: appuyez sur Connecter dès qu’il tourne.</translation>
    </message>
</context>
<context>
    <name>Tessaro::TelevisionArea</name>
    <message>
        <source>Cannot encode the picture as PNG</source>
        <translation>Impossible d&apos;encoder l&apos;image en PNG</translation>
    </message>
</context>
<context>
    <name>Tessaro::TestColours</name>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>75 % grey</source>
        <translation>Gris 75 %</translation>
    </message>
    <message>
        <source>50 % grey</source>
        <translation>Gris 50 %</translation>
    </message>
    <message>
        <source>25 % grey</source>
        <translation>Gris 25 %</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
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
        <source>5 % grey</source>
        <translation>Gris 5 %</translation>
    </message>
</context>
<context>
    <name>Tessaro::TvLayout</name>
    <message>
        <source>%1 LEDs would go along a side, more than the 1000 a side takes</source>
        <translation>%1 LED iraient sur un côté, plus que les 1000 qu&apos;un côté accepte</translation>
    </message>
    <message>
        <source>not one LED fits along a side of a picture this small</source>
        <translation>aucune LED ne tient sur un côté d&apos;une image aussi petite</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no length: write a number above zero, in cm or in (inches)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une longueur&#xa0;: saisissez un nombre supérieur à zéro, en cm ou en in (pouces)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no aspect ratio: write width:height, such as 16:9</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un rapport d&apos;aspect&#xa0;: écrivez largeur:hauteur, par exemple 16:9</translation>
    </message>
    <message>
        <source>&quot;%1&quot; LEDs per metre: write a number above zero, as printed on the reel</source>
        <translation>«&#xa0;%1&#xa0;» LED par mètre&#xa0;: saisissez un nombre supérieur à zéro, tel qu&apos;imprimé sur la bobine</translation>
    </message>
</context>
<context>
    <name>Tessaro::TvSizeDialog</name>
    <message>
        <source>LED Counts from the TV&apos;s Size</source>
        <translation>Nombre de LED d&apos;après la taille du téléviseur</translation>
    </message>
    <message>
        <source>Picture diagonal:</source>
        <translation>Diagonale de l&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>Aspect ratio:</source>
        <translation>Rapport d&apos;aspect&#xa0;:</translation>
    </message>
    <message>
        <source>LEDs per metre:</source>
        <translation>LED par mètre&#xa0;:</translation>
    </message>
    <message>
        <source>Stand width (bottom gap):</source>
        <translation>Largeur du pied (espace en bas)&#xa0;:</translation>
    </message>
    <message>
        <source>The picture&apos;s diagonal, as the set is sold: 55 in is 140 cm</source>
        <translation>La diagonale de l&apos;image, telle que le téléviseur est vendu&#xa0;: 55 in font 140 cm</translation>
    </message>
    <message>
        <source>LEDs per metre, as printed on the strip&apos;s reel</source>
        <translation>LED par mètre, comme imprimé sur la bobine du ruban</translation>
    </message>
    <message>
        <source>How wide the stand is where the strip goes round it; 0 for a set on the wall</source>
        <translation>Largeur du pied là où le ruban le contourne&#xa0;; 0 pour un téléviseur au mur</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonale</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Pied</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 cm: top %3, left %4, right %5, bottom left %6, gap %7, bottom right %8 — %9 LEDs.</source>
        <translation>Une image de %1 × %2 cm&#xa0;: haut %3, gauche %4, droite %5, bas gauche %6, espace %7, bas droite %8 — %9 LED.</translation>
    </message>
    <message>
        <source>Picture diagonal</source>
        <translation>Diagonale de l&apos;image</translation>
    </message>
    <message>
        <source>Stand width</source>
        <translation>Largeur du pied</translation>
    </message>
</context>
</TS>
