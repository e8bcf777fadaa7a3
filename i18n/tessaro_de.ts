<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BottomCenterPaddingPanel</name>
    <message>
        <source>Amount of space between the LEFT and RIGHT BOTTOM LEDs (expressed in LEDs counted)</source>
        <translation>Abstand zwischen den LINKEN und RECHTEN UNTEREN LEDs (in LEDs gezählt)</translation>
    </message>
    <message>
        <source>Bottom Center Padding:</source>
        <translation>Lücke unten Mitte:</translation>
    </message>
</context>
<context>
    <name>ColoursGroup</name>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Specifies the rgb value of this color, this setting is mandatory, it&apos;s in RRGGBB hex format.</source>
        <translation>Der RGB-Wert dieser Farbe; Pflicht, im Hex-Format RRGGBB.</translation>
    </message>
    <message>
        <source>Specifies the gamma for this color, this setting is optional, the default is 1.0.</source>
        <translation>Der Gammawert dieser Farbe; optional, Standard ist 1.0.</translation>
    </message>
    <message>
        <source>Specifies the adjust for this color, this setting is optional, the default is 1.0.
This is a multiplier for the channel this color is on, the ranges goes from 0.0 to 1.0.</source>
        <translation>Der Adjust-Wert dieser Farbe; optional, Standard ist 1.0.
Ein Faktor für den Kanal dieser Farbe, von 0.0 bis 1.0.</translation>
    </message>
    <message>
        <source>Specifies the blacklevel for this color, this setting is optional, the default is 0.0.
This setting is a minimum value for the channel this color is on, the range goes from 0.0 to 1.0.</source>
        <translation>Der Schwarzwert dieser Farbe; optional, Standard ist 0.0.
Ein Mindestwert für den Kanal dieser Farbe, von 0.0 bis 1.0.</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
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
        <translation>Eckabstand</translation>
    </message>
    <message>
        <source>Determines how far the strip, for color selection, is away from the corners</source>
        <translation>Legt fest, wie weit der Streifen für die Farbauswahl von den Ecken entfernt ist</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Determines how far the strip, for color selection, is away from the corners (top/bottom of a column)</source>
        <translation>Legt fest, wie weit der Streifen für die Farbauswahl von den Ecken entfernt ist (oben/unten einer Spalte)</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Determines how far the strip, for color selection, is away from the corners (left/right of a row)</source>
        <translation>Legt fest, wie weit der Streifen für die Farbauswahl von den Ecken entfernt ist (links/rechts einer Zeile)</translation>
    </message>
</context>
<context>
    <name>DepthGroup</name>
    <message>
        <source>LED Block Depth (size)</source>
        <translation>LED-Blocktiefe (Größe)</translation>
    </message>
    <message>
        <source>Determines how &quot;deep&quot; the color block of a LED goes</source>
        <translation>Legt fest, wie „tief“ der Farbblock einer LED reicht</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Percentage how &quot;Wide&quot; a LED is analyzed in the LEFT or RIGHT LED Columns</source>
        <translation>Prozentsatz, wie „breit“ eine LED in der LINKEN oder RECHTEN Spalte ausgewertet wird</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Percentage how &quot;High&quot; a LED is analyzed in the TOP or BOTTOM LED Rows</source>
        <translation>Prozentsatz, wie „hoch“ eine LED in der OBEREN oder UNTEREN Zeile ausgewertet wird</translation>
    </message>
</context>
<context>
    <name>DeviceGroup</name>
    <message>
        <source>Device Info</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Specifies the name of the device, this setting is mandatory and must be unique.
(you can&apos;t have two devices with the same name)</source>
        <translation>Der Name des Geräts; Pflicht und eindeutig.
(zwei Geräte können nicht gleich heißen)</translation>
    </message>
    <message>
        <source>Turns on debug mode for the device, this setting is optional, the default is off.
For momo, atmo, dioder, ltbl and karate devices any data that is written to the serial port or read
from the serial port is printed as hex to stdout, for popen devices the float data is written to stdout.
For ibelight devices it prints the data sent and received over usb, and it sets the libusb debug level to 3.</source>
        <translation>Schaltet den Debug-Modus des Geräts ein; optional, standardmäßig aus.
Bei momo-, atmo-, dioder-, ltbl- und karate-Geräten werden alle Daten, die auf den seriellen Port geschrieben oder
von ihm gelesen werden, als Hex auf stdout ausgegeben, bei popen-Geräten die Gleitkommadaten.
Bei ibelight-Geräten werden die über USB gesendeten und empfangenen Daten ausgegeben und die libusb-Debugstufe auf 3 gesetzt.</translation>
    </message>
    <message>
        <source>Enable Debugging</source>
        <translation>Debug-Ausgabe</translation>
    </message>
    <message>
        <source>Devices…</source>
        <translation>Geräte…</translation>
    </message>
    <message>
        <source>Every device of the configuration with every key its type uses (bits, max, postfix, allowsync, …)</source>
        <translation>Jedes Gerät der Konfiguration mit jedem Schlüssel, den sein Typ nutzt (bits, max, postfix, allowsync, …)</translation>
    </message>
    <message>
        <source>ALL fields to Default</source>
        <translation>ALLE Felder zurücksetzen</translation>
    </message>
    <message>
        <source>CAUTION! This resets ALL fields to default values</source>
        <translation>ACHTUNG! Das setzt ALLE Felder auf Standardwerte zurück</translation>
    </message>
    <message>
        <source>Output Device:</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>Specifies where the device has its output, this setting is mandatory except for ibelight devices.
For ltbl, momo, atmo, dioder and karate devices this is a serial port (/dev/ttyS0).
OpenElec uses a /dev/ttyACM0, for sound devices this is api:device (ALSA:default),
for popen devices this is something that can be executed (dd of=/dev/null),
for lpd8806 and ws2801 devices, this is the spi device node (/dev/spidev0.0).
CAUTION: Prevent trailing whitespace!</source>
        <translation>Wohin das Gerät ausgibt; Pflicht außer für ibelight-Geräte.
Für ltbl-, momo-, atmo-, dioder- und karate-Geräte ist das ein serieller Port (/dev/ttyS0).
OpenElec nutzt /dev/ttyACM0, für sound-Geräte ist es api:device (ALSA:default),
für popen-Geräte etwas Ausführbares (dd of=/dev/null),
für lpd8806- und ws2801-Geräte der SPI-Geräteknoten (/dev/spidev0.0).
ACHTUNG: keine Leerzeichen am Ende!</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Specifies the type of the device, this setting is mandatory.
Possible values are ltbl, momo, atmo, sound, popen, dioder, karate, ibelight, sedu, lpd8806 and ws2801.</source>
        <translation>Der Typ des Geräts; Pflicht.
Mögliche Werte sind ltbl, momo, atmo, sound, popen, dioder, karate, ibelight, sedu, lpd8806 und ws2801.</translation>
    </message>
    <message>
        <source>The order of each LED&apos;s channels on the strip: RGB, or GRB as many WS2812 strips have it, BRG, ... Tessaro gives red, green and blue their channels in this order.</source>
        <translation>Die Reihenfolge der Kanäle jeder LED auf dem Streifen: RGB, oder GRB wie bei vielen WS2812-Streifen, BRG, ... Tessaro gibt Rot, Grün und Blau ihre Kanäle in dieser Reihenfolge.</translation>
    </message>
    <message>
        <source>Channel Order</source>
        <translation>Kanalreihenfolge</translation>
    </message>
    <message>
        <source>Baudrate:</source>
        <translation>Baudrate:</translation>
    </message>
    <message>
        <source>Specifies the baudrate for momo, atmo, ltbl, dioder, karate, SEDU, lpd8806 and ws2801 devices,
specifies the samplerate for sound devices. This setting is mandatory for those devices.</source>
        <translation>Die Baudrate für momo-, atmo-, ltbl-, dioder-, karate-, SEDU-, lpd8806- und ws2801-Geräte,
die Abtastrate für sound-Geräte. Für diese Geräte Pflicht.</translation>
    </message>
    <message>
        <source>Thread Priority:</source>
        <translation>Thread-Priorität:</translation>
    </message>
    <message>
        <source>OPTIONAL! Value 1 (low) to 99 (high).
When this is set, it sets the scheduler of the device thread to SCHED_FIFO, and the number after it specifies the priority of the thread.
The minimum and maximum values are determined by sched_get_priority_min() and sched_get_priority_max(), usual values for linux are 1 and 99.
Setting this value will improve timing of the device thread.
It is highly recommended that you set this to 99 when using a ws2801 device, because the ws2801 latches in data when the clock pin has been
low for more than 500 microseconds, which might cause flicker when the vantorixd device thread gets preempted during an spi write.</source>
        <translation>OPTIONAL! Wert 1 (niedrig) bis 99 (hoch).
Ist er gesetzt, läuft der Geräte-Thread mit dem Scheduler SCHED_FIFO, und die Zahl gibt die Priorität des Threads an.
Minimum und Maximum bestimmen sched_get_priority_min() und sched_get_priority_max(), unter Linux meist 1 und 99.
Der Wert verbessert das Timing des Geräte-Threads.
Für ein ws2801-Gerät wird 99 dringend empfohlen, denn der ws2801 übernimmt die Daten, wenn der Takt-Pin
länger als 500 Mikrosekunden low ist; das kann flackern, wenn der Geräte-Thread von vantorixd während eines SPI-Schreibvorgangs unterbrochen wird.</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Präfix:</translation>
    </message>
    <message>
        <source>Specifies a prefix in hex sent before each burst of rgb information, this setting is optional and only applies to momo devices.</source>
        <translation>Ein Präfix in Hex, das vor jedem Block RGB-Daten gesendet wird; optional und nur für momo-Geräte.</translation>
    </message>
    <message>
        <source>For use with the setups like Adafruit.
Calculates Low Byte, High Byte and Checksum automatically.</source>
        <translation>Für Aufbauten wie Adafruit.
Berechnet Low Byte, High Byte und Prüfsumme selbst.</translation>
    </message>
    <message>
        <source>Use Magic Word:</source>
        <translation>Magisches Wort:</translation>
    </message>
    <message>
        <source>OPTIONAL: Magic Word (For AdaFruit and similar)
The Magic Word (often: Ada) is used by setups as seen with AdaFruit, where
a magic word, a low Byte and high Byte of the LED count, and a checksum are
passed to the Arduino to avoid re-programming the Arduino when LED count changes.</source>
        <translation>OPTIONAL: Magic Word (für AdaFruit und Ähnliches)
Das Magic Word (oft: Ada) nutzen Aufbauten wie bei AdaFruit: ein magisches Wort,
Low Byte und High Byte der LED-Anzahl und eine Prüfsumme gehen an den Arduino,
damit er bei einer neuen LED-Anzahl nicht neu programmiert werden muss.</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>Specifies the update interval in microseconds for all device types except sound, this setting is mandatory for those devices.
A good value seems to be 20000 to update 50 times per second.
Clients can also request updates of the devices when they send light input so this value doesn&apos;t
have to be very low to get good synchronization.</source>
        <translation>Das Aktualisierungsintervall in Mikrosekunden für alle Gerätetypen außer sound; für diese Pflicht.
Ein guter Wert ist 20000 für 50 Aktualisierungen pro Sekunde.
Clients können beim Senden von Lichtdaten auch selbst Aktualisierungen anfordern, daher muss der Wert
für eine gute Synchronisation nicht sehr klein sein.</translation>
    </message>
    <message>
        <source>Open delay:</source>
        <translation>Wartezeit:</translation>
    </message>
    <message>
        <source>delayafteropen
Delays writing to the device for n microseconds after opening, this setting is optional and only applies to
momo, atmo, karate, dioder, popen and LTBL devices, the default is 0 (no delay).
Useful for arduino devices who get reset after opening the serial port for the first time (because DTR is driven low),
a value of 1000000 for a 1 second delay seems to work ok.</source>
        <translation>delayafteropen
Verzögert das Schreiben auf das Gerät nach dem Öffnen um n Mikrosekunden; optional und nur für
momo-, atmo-, karate-, dioder-, popen- und LTBL-Geräte, Standard ist 0 (keine Verzögerung).
Nützlich für Arduino-Geräte, die beim ersten Öffnen des seriellen Ports zurückgesetzt werden (weil DTR auf low geht);
1000000 für eine Sekunde Verzögerung scheint gut zu funktionieren.</translation>
    </message>
</context>
<context>
    <name>LedsBottomLeftPanel</name>
    <message>
        <source>Number or LEDs in the BOTTOM row (Left Side)</source>
        <translation>Anzahl der LEDs in der UNTEREN Zeile (linke Seite)</translation>
    </message>
    <message>
        <source>Bottom Left LEDs:</source>
        <translation>LEDs unten links:</translation>
    </message>
</context>
<context>
    <name>LedsBottomRightPanel</name>
    <message>
        <source>Number or LEDs in the BOTTOM row (Right Side)</source>
        <translation>Anzahl der LEDs in der UNTEREN Zeile (rechte Seite)</translation>
    </message>
    <message>
        <source>Bottom Right LEDs:</source>
        <translation>LEDs unten rechts:</translation>
    </message>
</context>
<context>
    <name>LedsLeftPanel</name>
    <message>
        <source>Number of LEDs in the LEFT column</source>
        <translation>Anzahl der LEDs in der LINKEN Spalte</translation>
    </message>
    <message>
        <source>Left Col LEDs:</source>
        <translation>LEDs links:</translation>
    </message>
</context>
<context>
    <name>LedsRightPanel</name>
    <message>
        <source>Number of LEDs in the RIGHT column</source>
        <translation>Anzahl der LEDs in der RECHTEN Spalte</translation>
    </message>
    <message>
        <source>Right Col LEDs:</source>
        <translation>LEDs rechts:</translation>
    </message>
</context>
<context>
    <name>LedsTopPanel</name>
    <message>
        <source>Number or LEDs in the TOP row</source>
        <translation>Anzahl der LEDs in der OBEREN Zeile</translation>
    </message>
    <message>
        <source>Top Row LEDs:</source>
        <translation>LEDs oben:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>From TV size…</source>
        <translation>Aus TV-Größe…</translation>
    </message>
    <message>
        <source>Work out the LED counts from the TV&apos;s diagonal, its aspect ratio, the LEDs per metre of the strip and the stand&apos;s width</source>
        <translation>Die LED-Anzahlen aus der Diagonale des Fernsehers, seinem Seitenverhältnis, den LEDs pro Meter des Streifens und der Breite des Standfußes ermitteln</translation>
    </message>
    <message>
        <source>Create Config</source>
        <translation>Konfig erstellen</translation>
    </message>
    <message>
        <source>Create a config file for Vantorix</source>
        <translation>Eine Konfigurationsdatei für Vantorix erstellen</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;vantorix-config.html&quot; style=&quot;color:#8CA0FF; text-decoration: underline;&quot;&gt;Vantorix Config Info&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;vantorix-config.html&quot; style=&quot;color:#8CA0FF; text-decoration: underline;&quot;&gt;Vantorix-Konfiguration&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;vantorix.html&quot; style=&quot;color:#8CA0FF; text-decoration: underline;&quot;&gt;Vantorix Project&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;vantorix.html&quot; style=&quot;color:#8CA0FF; text-decoration: underline;&quot;&gt;Vantorix-Projekt&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;index.html&quot; style=&quot;color:#8CA0FF; text-decoration: underline;&quot;&gt;About Tessaro&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;index.html&quot; style=&quot;color:#8CA0FF; text-decoration: underline;&quot;&gt;Über Tessaro&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;instructions.html&quot; style=&quot;color:#8CA0FF; text-decoration: underline;&quot;&gt;Instructions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;instructions.html&quot; style=&quot;color:#8CA0FF; text-decoration: underline;&quot;&gt;Anleitung&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application Instruction (available in English and Dutch)</source>
        <translation>Anleitung zum Programm (auf Englisch und Niederländisch)</translation>
    </message>
    <message>
        <source>LED count:</source>
        <translation>LEDs:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanäle:</translation>
    </message>
</context>
<context>
    <name>MarginGroup</name>
    <message>
        <source>Border Margin</source>
        <translation>Randabstand</translation>
    </message>
    <message>
        <source>Determine how &quot;far&quot; the LED color selection is from the border</source>
        <translation>Legt fest, wie „weit“ der Farbbereich einer LED vom Rand entfernt ist</translation>
    </message>
    <message>
        <source>Left/Right:</source>
        <translation>Links/rechts:</translation>
    </message>
    <message>
        <source>Top/Bottom:</source>
        <translation>Oben/unten:</translation>
    </message>
</context>
<context>
    <name>OrientationGroup</name>
    <message>
        <source>Orientation (Rear View)</source>
        <translation>Richtung (Rückansicht)</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Rechtsherum</translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation>Linksherum</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>View s seen of the back of a TV</source>
        <translation>Ansicht von der Rückseite eines Fernsehers</translation>
    </message>
    <message>
        <source>TV Rear View</source>
        <translation>TV-Rückansicht</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Start position of your Vantorix LEDs</source>
        <translation>Startposition Ihrer Vantorix-LEDs</translation>
    </message>
    <message>
        <source>Start with From TV size…, or set the LEDs of each side; hover a LED for its number.</source>
        <translation>Beginnen Sie mit Aus TV-Größe… oder geben Sie die LEDs jeder Seite ein; zeigen Sie auf eine LED für ihre Nummer.</translation>
    </message>
</context>
<context>
    <name>ProblemsButton</name>
    <message>
        <source>What the Vantorix daemon will say about the configuration of these settings. Click for the list; choose an entry to go to its field.</source>
        <translation>Was der Vantorix-Daemon zur Konfiguration dieser Einstellungen sagen wird. Klicken für die Liste; ein Eintrag führt zu seinem Feld.</translation>
    </message>
</context>
<context>
    <name>ResetNotice</name>
    <message>
        <source>All fields are back to default.</source>
        <translation>Alle Felder sind wieder auf Standard.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>SeparatorGroup</name>
    <message>
        <source>Decimal Separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Here you can set if either a Comma or a Period is used as a decimal separator</source>
        <translation>Hier legen Sie fest, ob ein Komma oder ein Punkt als Dezimaltrennzeichen dient</translation>
    </message>
    <message>
        <source>Force Period (.)</source>
        <translation>Punkt (.)</translation>
    </message>
    <message>
        <source>Force decimal separator to be a period (US locale)</source>
        <translation>Punkt als Dezimaltrennzeichen erzwingen (USA)</translation>
    </message>
    <message>
        <source>Force Comma (,)</source>
        <translation>Komma (,)</translation>
    </message>
    <message>
        <source>Force decimal separator to a comma (EU locale)</source>
        <translation>Komma als Dezimaltrennzeichen erzwingen (europäisch)</translation>
    </message>
</context>
<context>
    <name>StartOffsetPanel</name>
    <message>
        <source>Start offset:</source>
        <translation>Startversatz:</translation>
    </message>
    <message>
        <source>Where the strip&apos;s first LED sits: how many LEDs after the one next to the gap, counted in the running direction. 0 starts at the gap.</source>
        <translation>Wo die erste LED des Streifens sitzt: wie viele LEDs nach der an der Lücke, in Laufrichtung gezählt. 0 beginnt an der Lücke.</translation>
    </message>
    <message>
        <source>At…</source>
        <translation>Ab…</translation>
    </message>
    <message>
        <source>Start the strip at the gap or at one of the corners (right-click a LED of the preview for Start Here)</source>
        <translation>Den Streifen an der Lücke oder an einer Ecke beginnen lassen (Rechtsklick auf eine LED der Vorschau für Hier beginnen)</translation>
    </message>
</context>
<context>
    <name>StripTestPanel</name>
    <message>
        <source>Strip test</source>
        <translation>Streifentest</translation>
    </message>
    <message>
        <source>Light the real strip through the running Vantorix daemon to see whether the layout matches it</source>
        <translation>Den echten Streifen über den laufenden Vantorix-Daemon leuchten lassen, um zu sehen, ob das Layout passt</translation>
    </message>
    <message>
        <source>The daemon&apos;s address and port. It listens on its own machine only: for a media box, run &quot;ssh -N -L 19333:127.0.0.1:19333 user@box&quot; and test 127.0.0.1:19333</source>
        <translation>Adresse und Port des Daemons. Er lauscht nur auf seinem eigenen Rechner: für eine Media-Box führen Sie „ssh -N -L 19333:127.0.0.1:19333 user@box“ aus und testen 127.0.0.1:19333</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connect to the daemon and compare the lights it runs with this layout</source>
        <translation>Mit dem Daemon verbinden und seine Lichter mit diesem Layout vergleichen</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Light the LED picked in the preview red (click a cell to pick another)</source>
        <translation>Die in der Vorschau gewählte LED rot leuchten lassen (eine andere Zelle anklicken, um zu wechseln)</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Light every LED in strip order, one at a time</source>
        <translation>Jede LED in der Reihenfolge des Streifens leuchten lassen, eine nach der anderen</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Top red, right column green, left column blue, bottom yellow, the start LED white</source>
        <translation>Oben rot, rechte Spalte grün, linke Spalte blau, unten gelb, die Start-LED weiß</translation>
    </message>
    <message>
        <source>The walk&apos;s previous LED (F6)</source>
        <translation>Vorige LED des Durchlaufs (F6)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause or go on with the walk (F7)</source>
        <translation>Den Durchlauf anhalten oder fortsetzen (F7)</translation>
    </message>
    <message>
        <source>The walk&apos;s next LED (F8)</source>
        <translation>Nächste LED des Durchlaufs (F8)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Every LED in the colour it takes from the picture on the TV (Show Picture in the preview&apos;s menu), so the wall shows what that frame will look like; ◀ ▶ switch pictures</source>
        <translation>Jede LED in der Farbe, die sie dem Bild auf dem Fernseher entnimmt (Bild zeigen im Menü der Vorschau), damit die Wand zeigt, wie dieses Bild aussehen wird; ◀ ▶ wechseln das Bild</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Every LED in a test colour (white, greys, primaries) in the window&apos;s calibration, to match the strip&apos;s colours to the TV&apos;s; ◀ ▶ step the colours</source>
        <translation>Jede LED in einer Testfarbe (Weiß, Grautöne, Grundfarben) in der Kalibrierung des Fensters, um die Farben des Streifens an die des Fernsehers anzugleichen; ◀ ▶ wechseln die Farbe</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Orten…</translation>
    </message>
    <message>
        <source>Find My Strip: work the layout out from the fitted strip; light its LEDs one by one and mark where they are</source>
        <translation>Meinen Streifen finden: das Layout aus dem angebrachten Streifen ermitteln; seine LEDs einzeln leuchten lassen und markieren, wo sie sind</translation>
    </message>
    <message>
        <source>Find My Strip</source>
        <translation>Meinen Streifen finden</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Nicht verbunden.</translation>
    </message>
    <message>
        <source>Daemon Restarted</source>
        <translation>Daemon neu gestartet</translation>
    </message>
</context>
<context>
    <name>Tessaro</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 holds no lights</source>
        <translation>%1 enthält keine Lichter</translation>
    </message>
    <message>
        <source>%1 is gone</source>
        <translation>%1 ist nicht mehr da</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>%1: give a client option as NAME=VALUE</source>
        <translation>%1: Geben Sie eine Client-Option als NAME=WERT an</translation>
    </message>
    <message>
        <source>preset=%1: the presets are smooth, action and custom</source>
        <translation>preset=%1: Die Voreinstellungen sind smooth, action und custom</translation>
    </message>
    <message>
        <source>%1: no client option of that name (%2)</source>
        <translation>%1: Keine Client-Option dieses Namens (%2)</translation>
    </message>
    <message>
        <source>%1=%2: give a number from %3 to %4</source>
        <translation>%1=%2: Geben Sie eine Zahl von %3 bis %4 an</translation>
    </message>
</context>
<context>
    <name>Tessaro::ColourMatchPanel</name>
    <message>
        <source>Tessaro test colour</source>
        <translation>Tessaro-Testfarbe</translation>
    </message>
    <message>
        <source>&lt;b&gt;Match the colours&lt;/b&gt;</source>
        <translation>&lt;b&gt;Farben abgleichen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Close; the strip goes dark. Create Config writes the colours as they are.</source>
        <translation>Schließen; der Streifen wird dunkel. Create Config schreibt die Farben, wie sie sind.</translation>
    </message>
    <message>
        <source>Running File…</source>
        <translation>Laufende Datei…</translation>
    </message>
    <message>
        <source>Choose the configuration file the daemon runs: its calibration applies to what the strip test sends, and Tessaro undoes it</source>
        <translation>Wählen Sie die Konfigurationsdatei, mit der der Daemon läuft: ihre Kalibrierung wirkt auf alles, was der Streifentest sendet, und Tessaro gleicht sie aus</translation>
    </message>
    <message>
        <source>Daemon Restarted</source>
        <translation>Daemon neu gestartet</translation>
    </message>
    <message>
        <source>The daemon now runs the file written last: take its calibration</source>
        <translation>Der Daemon läuft jetzt mit der zuletzt geschriebenen Datei: ihre Kalibrierung übernehmen</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Farbtemperatur:</translation>
    </message>
    <message>
        <source>Sets the three Adjust values to the white of a black body at this temperature, relative to 6500 K (neutral)</source>
        <translation>Setzt die drei Adjust-Werte auf das Weiß eines schwarzen Strahlers dieser Temperatur, bezogen auf 6500 K (neutral)</translation>
    </message>
    <message>
        <source>10000 K (by hand)</source>
        <translation>10000 K (von Hand)</translation>
    </message>
    <message>
        <source>Also full screen on this display (any key ends it)</source>
        <translation>Auch bildschirmfüllend auf diesem Bildschirm (jede Taste beendet es)</translation>
    </message>
    <message>
        <source>For a TV that is this computer&apos;s screen: the same colour on the picture and on the wall</source>
        <translation>Für einen Fernseher, der der Bildschirm dieses Computers ist: dieselbe Farbe im Bild und an der Wand</translation>
    </message>
    <message>
        <source>
Written since: %1. Once the daemon runs it, press Daemon Restarted.</source>
        <translation>
Seitdem geschrieben: %1. Sobald der Daemon damit läuft, drücken Sie Daemon neu gestartet.</translation>
    </message>
    <message>
        <source>%1 K (by hand)</source>
        <translation>%1 K (von Hand)</translation>
    </message>
    <message>
        <source>1 White</source>
        <translation>1 Weiß</translation>
    </message>
    <message>
        <source>White first: the wall&apos;s white should be the TV&apos;s white. Too warm (yellowish)? Move the temperature up. Too cold (bluish)? Move it down. The three Adjust fields follow and stay yours to edit.</source>
        <translation>Zuerst Weiß: das Weiß an der Wand soll das Weiß des Fernsehers sein. Zu warm (gelblich)? Temperatur höher. Zu kalt (bläulich)? Temperatur niedriger. Die drei Adjust-Felder folgen und bleiben frei editierbar.</translation>
    </message>
    <message>
        <source>2 Greys</source>
        <translation>2 Grautöne</translation>
    </message>
    <message>
        <source>The greys against the white: a tinted grey has too much of that colour at low light. Reddish: raise Red Gamma; greenish: raise Green Gamma; bluish: raise Blue Gamma.</source>
        <translation>Die Grautöne gegen das Weiß: ein getöntes Grau hat bei wenig Licht zu viel von dieser Farbe. Rötlich: Rot Gamma erhöhen; grünlich: Grün Gamma erhöhen; bläulich: Blau Gamma erhöhen.</translation>
    </message>
    <message>
        <source>3 Black Level</source>
        <translation>3 Schwarzwert</translation>
    </message>
    <message>
        <source>The darkest grey: every colour should still glow a little and none take over. A colour that goes out too early needs a small Blacklevel such as 0.02 (0 and 1 both mean none).</source>
        <translation>Das dunkelste Grau: jede Farbe soll noch ein wenig leuchten und keine vorherrschen. Eine Farbe, die zu früh erlischt, braucht einen kleinen Blacklevel wie 0.02 (0 und 1 bedeuten beide keinen).</translation>
    </message>
    <message>
        <source>4 Primaries</source>
        <translation>4 Grundfarben</translation>
    </message>
    <message>
        <source>Red, green and blue should each be pure, cyan, magenta and yellow even mixes. A primary that looks off (an orange red) is set by its colour&apos;s RGB value in the Colors group.</source>
        <translation>Rot, Grün und Blau sollen rein sein, Cyan, Magenta und Gelb gleichmäßige Mischungen. Eine Grundfarbe, die nicht stimmt (ein orangenes Rot), stellen Sie über den RGB-Wert ihrer Farbe in der Gruppe Farben ein.</translation>
    </message>
</context>
<context>
    <name>Tessaro::ConfigCheck</name>
    <message>
        <source>not a whole number; the daemon will not start (wrong value %1 for key %2)</source>
        <translation>keine ganze Zahl; der Daemon startet nicht (wrong value %1 for key %2)</translation>
    </message>
    <message>
        <source>the daemon keeps only 32 bits of a whole number and reads this as %1</source>
        <translation>der Daemon behält nur 32 Bit einer ganzen Zahl und liest dies als %1</translation>
    </message>
    <message>
        <source>the daemon reads only the whole number at its start, %1</source>
        <translation>der Daemon liest nur die ganze Zahl am Anfang, %1</translation>
    </message>
    <message>
        <source>not a number; the daemon will not start (wrong value %1 for key %2)</source>
        <translation>keine Zahl; der Daemon startet nicht (wrong value %1 for key %2)</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>the daemon accepts %1 and will not start (wrong value %2 for key %3)</source>
        <translation>der Daemon nimmt %1 und startet nicht (wrong value %2 for key %3)</translation>
    </message>
    <message>
        <source>not a finite number; the colour will not show as meant</source>
        <translation>keine endliche Zahl; die Farbe erscheint nicht wie gedacht</translation>
    </message>
    <message>
        <source>wrong value </source>
        <translation>falscher Wert </translation>
    </message>
    <message>
        <source>not enough values</source>
        <translation>zu wenige Werte</translation>
    </message>
    <message>
        <source>the daemon reads this as %1 to %2; write numbers with a period</source>
        <translation>der Daemon liest dies als %1 bis %2; schreiben Sie Zahlen mit Punkt</translation>
    </message>
    <message>
        <source>the daemon accepts whole numbers from 1 and will not start (wrong value %1 for key %2)</source>
        <translation>der Daemon nimmt ganze Zahlen ab 1 und startet nicht (wrong value %1 for key %2)</translation>
    </message>
    <message>
        <source>more than a colour, a device and a channel (a name with a blank?); the daemon will not start (wrong value %1 for key color)</source>
        <translation>mehr als eine Farbe, ein Gerät und ein Kanal (ein Name mit Leerzeichen?); der Daemon startet nicht (wrong value %1 for key color)</translation>
    </message>
    <message>
        <source>%1 is given twice in this block; the daemon uses the last, on line %2</source>
        <translation>%1 steht zweimal in diesem Block; der Daemon nimmt den letzten, in Zeile %2</translation>
    </message>
    <message>
        <source>%1 is given twice in this block; the daemon uses the first, on line %2</source>
        <translation>%1 steht zweimal in diesem Block; der Daemon nimmt den ersten, in Zeile %2</translation>
    </message>
    <message>
        <source>light &quot;%1&quot; is defined twice (first on line %2); the daemon&apos;s clients reach only the last one</source>
        <translation>Licht „%1“ ist zweimal definiert (zuerst in Zeile %2); die Clients des Daemons erreichen nur das letzte</translation>
    </message>
    <message>
        <source>there is no colour &quot;%1&quot;; the daemon will not start (no color with name %1)</source>
        <translation>es gibt keine Farbe „%1“; der Daemon startet nicht (no color with name %1)</translation>
    </message>
    <message>
        <source>there is no device &quot;%1&quot;; the daemon will not start (no device with name %1)</source>
        <translation>es gibt kein Gerät „%1“; der Daemon startet nicht (no device with name %1)</translation>
    </message>
    <message>
        <source>device &quot;%1&quot; has only %2 channels; the daemon will not start (channel %3 wanted but device %1 has %2 channels)</source>
        <translation>Gerät „%1“ hat nur %2 Kanäle; der Daemon startet nicht (channel %3 wanted but device %1 has %2 channels)</translation>
    </message>
    <message>
        <source>lines before the first section header are ignored by the daemon</source>
        <translation>Zeilen vor dem ersten Abschnittskopf übergeht der Daemon</translation>
    </message>
    <message>
        <source>%1: not a key of [%2]; the daemon will not start (unknown key %1)</source>
        <translation>%1: kein Schlüssel von [%2]; der Daemon startet nicht (unknown key %1)</translation>
    </message>
    <message>
        <source>[color] block without a name; the daemon will not start</source>
        <translation>[color]-Block ohne Namen; der Daemon startet nicht</translation>
    </message>
    <message>
        <source>colour &quot;%1&quot; is defined twice; color lines use the first</source>
        <translation>Farbe „%1“ ist zweimal definiert; color-Zeilen nehmen die erste</translation>
    </message>
    <message>
        <source>no [color] block; the daemon will not start (no colors defined)</source>
        <translation>kein [color]-Block; der Daemon startet nicht (no colors defined)</translation>
    </message>
    <message>
        <source>device &quot;%1&quot; has no type; the daemon will not start</source>
        <translation>Gerät „%1“ hat keinen Typ; der Daemon startet nicht</translation>
    </message>
    <message>
        <source>type %1: only a daemon built with the %1 library runs it; a stock daemon refuses the file (was built without %1)</source>
        <translation>type %1: nur ein mit der Bibliothek %1 gebauter Daemon kann das; ein Standard-Daemon lehnt die Datei ab (was built without %1)</translation>
    </message>
    <message>
        <source>bits and max cannot both be given; the daemon will not start (device %1 has both bits and max set)</source>
        <translation>bits und max gehen nicht zusammen; der Daemon startet nicht (device %1 has both bits and max set)</translation>
    </message>
    <message>
        <source>rate %1: a serial port does not take this baud rate; the daemon starts, but the device may not work; choose one such as 115200</source>
        <translation>rate %1: ein serieller Port nimmt diese Baudrate nicht; der Daemon startet, aber das Gerät arbeitet vielleicht nicht; wählen Sie etwa 115200</translation>
    </message>
    <message>
        <source>%1: a %2 device does not use this key; the daemon ignores it</source>
        <translation>%1: ein %2-Gerät verwendet diesen Schlüssel nicht; der Daemon übergeht ihn</translation>
    </message>
    <message>
        <source>device &quot;%1&quot; is defined twice; color lines use the first</source>
        <translation>Gerät „%1“ ist zweimal definiert; color-Zeilen nehmen das erste</translation>
    </message>
    <message>
        <source>no [device] block; the daemon will not start (no devices defined)</source>
        <translation>kein [device]-Block; der Daemon startet nicht (no devices defined)</translation>
    </message>
    <message>
        <source>no [light] block; the daemon will not start (no lights defined)</source>
        <translation>kein [light]-Block; der Daemon startet nicht (no lights defined)</translation>
    </message>
    <message>
        <source>[light] block without a name; the daemon will not start</source>
        <translation>[light]-Block ohne Namen; der Daemon startet nicht</translation>
    </message>
    <message>
        <source>no problems found: the daemon will start with this file</source>
        <translation>keine Probleme gefunden: der Daemon startet mit dieser Datei</translation>
    </message>
    <message>
        <source>%1, %2: the daemon %3</source>
        <translation>%1, %2: der Daemon %3</translation>
    </message>
    <message>
        <source>will start</source>
        <translation>startet</translation>
    </message>
    <message>
        <source>will not start</source>
        <translation>startet nicht</translation>
    </message>
    <message>
        <source>will start only if it was built with the library its device type needs</source>
        <translation>startet nur, wenn er mit der Bibliothek seines Gerätetyps gebaut wurde</translation>
    </message>
    <message>
        <source>no interface in [global]: the daemon listens on every network interface and anyone on the network can drive the lights; add &quot;interface 127.0.0.1&quot;</source>
        <translation>kein interface in [global]: der Daemon lauscht an jeder Netzwerkschnittstelle, und jeder im Netz kann die Lichter steuern; „interface 127.0.0.1“ hinzufügen</translation>
    </message>
    <message>
        <source>type &quot;%1&quot;: the daemon knows no such device type and will not start (unknown type %1)</source>
        <translation>type „%1“: diesen Gerätetyp kennt der Daemon nicht, er startet nicht (unknown type %1)</translation>
    </message>
    <message>
        <source>device &quot;%1&quot; has no %2, which a %3 device needs; the daemon will not start (device %1 has no %2)</source>
        <translation>Gerät „%1“ hat kein %2, das ein %3-Gerät braucht; der Daemon startet nicht (device %1 has no %2)</translation>
    </message>
    <message>
        <source>precision %1: an ambioder device needs 15 to 255; the daemon will not start</source>
        <translation>precision %1: ein ambioder-Gerät braucht 15 bis 255; der Daemon startet nicht</translation>
    </message>
    <message>
        <source>a leading 0 makes the daemon read an octal number, %1; write it without the leading zeros</source>
        <translation>mit einer führenden 0 liest der Daemon eine Oktalzahl, %1; ohne führende Nullen schreiben</translation>
    </message>
    <message>
        <source>every byte is a hex number up to FF, separated by blanks; the daemon will not start (wrong value %1 for key %2)</source>
        <translation>jedes Byte ist eine Hexzahl bis FF, durch Leerzeichen getrennt; der Daemon startet nicht (wrong value %1 for key %2)</translation>
    </message>
    <message>
        <source>the daemon reads this as one number and sends only the byte %1; put a blank between the bytes</source>
        <translation>der Daemon liest das als eine Zahl und sendet nur das Byte %1; zwischen die Bytes ein Leerzeichen setzen</translation>
    </message>
    <message>
        <source>the daemon&apos;s range check stops at the comma, but it uses %1, outside %2; write a value %2 with a period</source>
        <translation>die Bereichsprüfung des Daemons endet am Komma, er verwendet aber %1, außerhalb von %2; einen Wert %2 mit Punkt schreiben</translation>
    </message>
    <message>
        <source>a gamma of 0 keeps this colour fully on whatever the picture shows; use 1 for none</source>
        <translation>ein Gamma von 0 lässt diese Farbe voll leuchten, was das Bild auch zeigt; 1 für keines</translation>
    </message>
    <message>
        <source>the daemon reads numbers with a period and refuses this line; choose Force Period (not enough values for key %1)</source>
        <translation>der Daemon liest Zahlen mit Punkt und lehnt diese Zeile ab; Punkt (.) wählen (not enough values for key %1)</translation>
    </message>
    <message>
        <source>two numbers from 0 to 100 are needed; the daemon will not start (%1 for key %2)</source>
        <translation>zwei Zahlen von 0 bis 100 sind nötig; der Daemon startet nicht (%1 for key %2)</translation>
    </message>
    <message>
        <source>each end must lie from 0 to 100 and the first must not pass the second; the daemon will not start (wrong value %1 for key %2)</source>
        <translation>jedes Ende muss zwischen 0 und 100 liegen, und das erste darf nicht hinter dem zweiten liegen; der Daemon startet nicht (wrong value %1 for key %2)</translation>
    </message>
    <message>
        <source>not a finite number; the daemon takes it but the light mirrors nothing sensible</source>
        <translation>keine endliche Zahl; der Daemon nimmt sie, aber das Licht spiegelt nichts Sinnvolles</translation>
    </message>
    <message>
        <source>the daemon takes only the first word, so this %1 is called &quot;%2&quot;; use a name without blanks</source>
        <translation>der Daemon nimmt nur das erste Wort, also heißt dieses %1 „%2“; einen Namen ohne Leerzeichen verwenden</translation>
    </message>
    <message>
        <source>the daemon accepts 0 to 65535 and will not start (wrong value %1 for key port)</source>
        <translation>der Daemon nimmt 0 bis 65535 und startet nicht (wrong value %1 for key port)</translation>
    </message>
    <message>
        <source>the daemon accepts 1 to 99 and will not start (threadpriority must be between 1 and 99)</source>
        <translation>der Daemon nimmt 1 bis 99 und startet nicht (threadpriority must be between 1 and 99)</translation>
    </message>
    <message>
        <source>the daemon takes on or off (lower case), yes or no, true or false, or a number, and will not start (wrong value %1 for key %2)</source>
        <translation>der Daemon nimmt on oder off (klein geschrieben), yes oder no, true oder false oder eine Zahl und startet nicht (wrong value %1 for key %2)</translation>
    </message>
    <message>
        <source>the daemon accepts at most 32 and will not start (wrong value %1 for key bits)</source>
        <translation>der Daemon nimmt höchstens 32 und startet nicht (wrong value %1 for key bits)</translation>
    </message>
    <message>
        <source>the daemon accepts 0 to 255 and will not start (wrong value %1 for key %2)</source>
        <translation>der Daemon nimmt 0 bis 255 und startet nicht (wrong value %1 for key %2)</translation>
    </message>
    <message>
        <source>the daemon accepts a number above 0 and will not start (wrong value %1 for key latency)</source>
        <translation>der Daemon nimmt eine Zahl über 0 und startet nicht (wrong value %1 for key latency)</translation>
    </message>
    <message>
        <source>the daemon takes the whole rest of the line, the comment included; put comments on lines of their own</source>
        <translation>der Daemon nimmt den ganzen Rest der Zeile, den Kommentar eingeschlossen; Kommentare in eigene Zeilen setzen</translation>
    </message>
    <message>
        <source>six hex digits from 000000 to FFFFFF, without #, are needed; the daemon will not start (wrong value %1 for key rgb)</source>
        <translation>sechs Hexziffern von 000000 bis FFFFFF, ohne #, sind nötig; der Daemon startet nicht (wrong value %1 for key rgb)</translation>
    </message>
    <message>
        <source>the daemon reads this as %1, not as a short form; write all six digits</source>
        <translation>der Daemon liest das als %1, nicht als Kurzform; alle sechs Ziffern schreiben</translation>
    </message>
    <message>
        <source>a colour, a device and a channel are needed; the daemon will not start (not enough values for key color)</source>
        <translation>eine Farbe, ein Gerät und ein Kanal sind nötig; der Daemon startet nicht (not enough values for key color)</translation>
    </message>
    <message>
        <source>channels count from 1; the daemon will not start (wrong value %1 for key color)</source>
        <translation>Kanäle zählen ab 1; der Daemon startet nicht (wrong value %1 for key color)</translation>
    </message>
    <message>
        <source>the daemon reads colour %1 of device %2, channel %3, and ignores the rest (a device name with a blank?)</source>
        <translation>der Daemon liest Farbe %1 von Gerät %2, Kanal %3, und übergeht den Rest (ein Gerätename mit Leerzeichen?)</translation>
    </message>
    <message>
        <source>the file starts with a byte-order mark, which hides the first section header and its whole block; save the file as UTF-8 without BOM</source>
        <translation>die Datei beginnt mit einer Byte-Order-Mark, die den ersten Abschnittskopf und seinen ganzen Block verbirgt; die Datei als UTF-8 ohne BOM speichern</translation>
    </message>
    <message>
        <source>%1: a value is needed; the daemon will not start (no value for key %1)</source>
        <translation>%1: ein Wert ist nötig; der Daemon startet nicht (no value for key %1)</translation>
    </message>
    <message>
        <source>output: the line ends in a carriage return (a Windows line end), which the daemon takes as part of the output: it opens &quot;%1&quot; with a carriage return at its end, which is not there; save the file with Unix line ends</source>
        <translation>output: Die Zeile endet mit einem Wagenrücklauf (einem Windows-Zeilenende), den der Daemon als Teil der Ausgabe nimmt: Er öffnet „%1“ mit einem Wagenrücklauf am Ende, das es nicht gibt; speichern Sie die Datei mit Unix-Zeilenenden</translation>
    </message>
</context>
<context>
    <name>Tessaro::ConfigImport</name>
    <message>
        <source>the decimal comma</source>
        <translation>das Dezimalkomma</translation>
    </message>
    <message>
        <source>[global] %1 %2</source>
        <translation>[global] %1 %2</translation>
    </message>
    <message>
        <source>The file has no [light] sections: there is no layout to read.</source>
        <translation>Die Datei hat keine [light]-Abschnitte: es gibt kein Layout zu lesen.</translation>
    </message>
    <message>
        <source>the magic word %1</source>
        <translation>das Magic Word %1</translation>
    </message>
    <message>
        <source>the colour %1</source>
        <translation>die Farbe %1</translation>
    </message>
    <message>
        <source>the layout of %1 lights</source>
        <translation>das Layout der %1 Lichter</translation>
    </message>
    <message>
        <source>a comment</source>
        <translation>ein Kommentar</translation>
    </message>
    <message>
        <source>%1 comments</source>
        <translation>%1 Kommentare</translation>
    </message>
    <message>
        <source>the layout of its one light</source>
        <translation>das Layout ihres einen Lichts</translation>
    </message>
    <message>
        <source>the device&apos;s %1</source>
        <translation>vom Gerät %1</translation>
    </message>
    <message>
        <source>the channel order %1</source>
        <translation>die Kanalreihenfolge %1</translation>
    </message>
    <message>
        <source>the device&apos;s own %1</source>
        <translation>die eigenen Schlüssel des Geräts: %1</translation>
    </message>
    <message>
        <source>the device %1 (%2)</source>
        <translation>das Gerät %1 (%2)</translation>
    </message>
    <message>
        <source>the Windows line ends (every line is written with a Unix one: with them the daemon would open %1 with a carriage return at its end)</source>
        <translation>die Windows-Zeilenenden (jede Zeile wird mit einem Unix-Zeilenende geschrieben: mit ihnen würde der Daemon %1 mit einem Wagenrücklauf am Ende öffnen)</translation>
    </message>
</context>
<context>
    <name>Tessaro::ConfigText</name>
    <message>
        <source>The field %1 holds a line break or another control character, which would break the configuration file. Remove it and try again.</source>
        <translation>Das Feld %1 enthält einen Zeilenumbruch oder ein anderes Steuerzeichen, das die Konfigurationsdatei zerbrechen würde. Bitte entfernen und erneut versuchen.</translation>
    </message>
    <message>
        <source>The configuration would be larger than 64 MiB: the device name (%1 characters) is written three times for every LED. Choose a shorter name.</source>
        <translation>Die Konfiguration wäre größer als 64 MiB: Der Gerätename (%1 Zeichen) steht dreimal für jede LED. Einen kürzeren Namen wählen.</translation>
    </message>
    <message>
        <source>The daemon&apos;s interface or port holds a line break or another control character, which would break the configuration file. Remove it in Devices… and try again.</source>
        <translation>Schnittstelle oder Port des Daemons enthalten einen Zeilenumbruch oder ein anderes Steuerzeichen, das die Konfigurationsdatei zerbrechen würde. Entfernen Sie es unter Geräte… und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>Tessaro::DaemonClient</name>
    <message>
        <source>the session has ended</source>
        <translation>die Sitzung ist beendet</translation>
    </message>
    <message>
        <source>the daemon sent a line longer than 64 KiB</source>
        <translation>der Daemon sandte eine Zeile länger als 64 KiB</translation>
    </message>
    <message>
        <source>the daemon answered %1 to hello</source>
        <translation>der Daemon antwortete %1 auf hello</translation>
    </message>
    <message>
        <source>the daemon answered %1 to get lights</source>
        <translation>der Daemon antwortete %1 auf get lights</translation>
    </message>
    <message>
        <source>the daemon runs %1 lights, more than the 100,000 a test takes</source>
        <translation>der Daemon betreibt %1 Lichter, mehr als die 100.000, die ein Test nimmt</translation>
    </message>
    <message>
        <source>the daemon described a light as %1</source>
        <translation>der Daemon beschrieb ein Licht als %1</translation>
    </message>
    <message>
        <source>the daemon said %1 unasked</source>
        <translation>der Daemon sagte ungefragt %1</translation>
    </message>
    <message>
        <source>no answer in 3 s</source>
        <translation>keine Antwort in 3 s</translation>
    </message>
    <message>
        <source>the daemon closed the connection</source>
        <translation>der Daemon hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>the daemon said something unasked</source>
        <translation>der Daemon sagte etwas ungefragt</translation>
    </message>
    <message>
        <source>connection refused (is the daemon running, and listening on this address?)</source>
        <translation>Verbindung abgelehnt (läuft der Daemon und lauscht er auf dieser Adresse?)</translation>
    </message>
    <message>
        <source>name not found</source>
        <translation>Name nicht gefunden</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2.</source>
        <translation>Keine Verbindung zu %1: %2.</translation>
    </message>
    <message>
        <source>The daemon listens on its own machine only, as its protocol has no password: run &quot;ssh -N -L %2:127.0.0.1:%2 user@%1&quot; and test 127.0.0.1:%2.</source>
        <translation>Der Daemon lauscht nur auf seinem eigenen Rechner, da sein Protokoll kein Passwort kennt: führen Sie „ssh -N -L %2:127.0.0.1:%2 user@%1“ aus und testen Sie 127.0.0.1:%2.</translation>
    </message>
    <message>
        <source>the daemon took no more commands in 3 s; the connection is cut</source>
        <translation>der Daemon hat 3 s lang keine Befehle mehr angenommen; die Verbindung wird getrennt</translation>
    </message>
    <message>
        <source>this machine has no network that reaches the address</source>
        <translation>dieser Rechner hat kein Netz, das die Adresse erreicht</translation>
    </message>
    <message>
        <source>the daemon sent more than 48 MiB</source>
        <translation>der Daemon sandte mehr als 48 MiB</translation>
    </message>
    <message>
        <source>The daemon at %1 answered, but %2.</source>
        <translation>Der Daemon unter %1 antwortete, aber %2.</translation>
    </message>
</context>
<context>
    <name>Tessaro::Decimal</name>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
</context>
<context>
    <name>Tessaro::DeviceEditor</name>
    <message>
        <source>A %1 device does not use it: the daemon ignores it. %2</source>
        <translation>Ein Gerät vom Typ %1 nutzt ihn nicht: Der Daemon übergeht ihn. %2</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>&amp;Device:</source>
        <translation>&amp;Gerät:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The daemon knows no type &quot;%1&quot;.</source>
        <translation>Der Daemon kennt keinen Typ „%1“.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>&amp;Add a Device</source>
        <translation>Gerät &amp;hinzufügen</translation>
    </message>
    <message>
        <source>The layout has no [device]: the daemon would send its lights to none. Add one, then set its type and output.</source>
        <translation>Die Anordnung hat kein [device]: Der Daemon schickte ihre Lichter an keines. Fügen Sie eines hinzu und setzen Sie dann seinen Typ und seine Ausgabe.</translation>
    </message>
    <message>
        <source>The daemon listens on</source>
        <translation>Der Daemon lauscht auf</translation>
    </message>
    <message>
        <source>every interface</source>
        <translation>jeder Schnittstelle</translation>
    </message>
    <message>
        <source>The address the daemon listens on. 127.0.0.1: this machine only. Blank: every network interface, where anyone on the network can drive the lights.</source>
        <translation>Die Adresse, auf der der Daemon lauscht. 127.0.0.1: nur dieser Rechner. Leer: jede Netzwerkschnittstelle, über die jeder im Netz die Lichter steuern kann.</translation>
    </message>
    <message>
        <source>The port the daemon listens on; blank: %1.</source>
        <translation>Der Port, auf dem der Daemon lauscht; leer: %1.</translation>
    </message>
    <message>
        <source>&amp;Interface:</source>
        <translation>&amp;Schnittstelle:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
</context>
<context>
    <name>Tessaro::DeviceKeys</name>
    <message>
        <source>The device&apos;s name: its first word. The lights&apos; colour lines name it.</source>
        <translation>Der Name des Geräts: sein erstes Wort. Die Farbzeilen der Lichter nennen ihn.</translation>
    </message>
    <message>
        <source>The kind of controller: momo, popen, ws2801, …</source>
        <translation>Die Art des Controllers: momo, popen, ws2801, …</translation>
    </message>
    <message>
        <source>The port the device is on (/dev/ttyUSB0), or the command a popen device runs.</source>
        <translation>Der Anschluss des Geräts (/dev/ttyUSB0) oder der Befehl, den ein popen-Gerät ausführt.</translation>
    </message>
    <message>
        <source>How many channels the device drives, three for each RGB LED; the lights&apos; colour lines name channels 1 up to it.</source>
        <translation>Wie viele Kanäle das Gerät treibt, drei je RGB-LED; die Farbzeilen der Lichter nennen Kanäle von 1 bis dahin.</translation>
    </message>
    <message>
        <source>The serial port&apos;s baud rate, or an SPI port&apos;s clock in Hz.</source>
        <translation>Die Baudrate der seriellen Schnittstelle oder der Takt eines SPI-Anschlusses in Hz.</translation>
    </message>
    <message>
        <source>Microseconds between frames: 20000 is 50 frames a second.</source>
        <translation>Mikrosekunden zwischen zwei Bildern: 20000 sind 50 Bilder je Sekunde.</translation>
    </message>
    <message>
        <source>Hex bytes sent before each frame, separated by blanks (41 64 61 …).</source>
        <translation>Hex-Bytes vor jedem Bild, durch Leerzeichen getrennt (41 64 61 …).</translation>
    </message>
    <message>
        <source>Hex bytes sent after each frame, separated by blanks.</source>
        <translation>Hex-Bytes nach jedem Bild, durch Leerzeichen getrennt.</translation>
    </message>
    <message>
        <source>Bits per channel, up to 32: 12 sends a full channel as 4095. Not together with max.</source>
        <translation>Bits je Kanal, bis 32: Bei 12 wird ein voller Kanal als 4095 gesendet. Nicht zusammen mit max.</translation>
    </message>
    <message>
        <source>The value the device takes for a full channel. Not together with bits.</source>
        <translation>Der Wert, den das Gerät für einen vollen Kanal nimmt. Nicht zusammen mit bits.</translation>
    </message>
    <message>
        <source>An Ambioder&apos;s precision, 15 to 255.</source>
        <translation>Die Genauigkeit eines Ambioder, 15 bis 255.</translation>
    </message>
    <message>
        <source>on: the daemon logs every frame it sends (off when not set).</source>
        <translation>on: Der Daemon protokolliert jedes gesendete Bild (off, wenn nicht gesetzt).</translation>
    </message>
    <message>
        <source>Microseconds to wait after opening the port, for a controller that restarts when it is opened.</source>
        <translation>Mikrosekunden Wartezeit nach dem Öffnen des Anschlusses, für einen Controller, der beim Öffnen neu startet.</translation>
    </message>
    <message>
        <source>The real-time priority of the device&apos;s thread, 1 to 99; blank for the normal one.</source>
        <translation>Die Echtzeitpriorität des Geräte-Threads, 1 bis 99; leer für die normale.</translation>
    </message>
    <message>
        <source>on: a client&apos;s sync command sends the frame at once, instead of the device&apos;s own interval.</source>
        <translation>on: Der sync-Befehl eines Clients sendet das Bild sofort statt im eigenen Intervall des Geräts.</translation>
    </message>
    <message>
        <source>The device&apos;s own period, where its type reads one.</source>
        <translation>Die eigene Periode des Geräts, wo sein Typ eine liest.</translation>
    </message>
    <message>
        <source>The device&apos;s latency in seconds, a fraction above 0, where its type reads one.</source>
        <translation>Die Latenz des Geräts in Sekunden, eine Zahl über 0, wo sein Typ eine liest.</translation>
    </message>
    <message>
        <source>A USB controller&apos;s serial number, to pick one of several.</source>
        <translation>Die Seriennummer eines USB-Controllers, um einen von mehreren zu wählen.</translation>
    </message>
    <message>
        <source>A USB controller&apos;s bus, 0 to 255.</source>
        <translation>Der Bus eines USB-Controllers, 0 bis 255.</translation>
    </message>
    <message>
        <source>A USB controller&apos;s address on its bus, 0 to 255.</source>
        <translation>Die Adresse eines USB-Controllers auf seinem Bus, 0 bis 255.</translation>
    </message>
</context>
<context>
    <name>Tessaro::DeviceTypes</name>
    <message>
        <source>An AtmoLight controller on a serial port; its header is fixed.</source>
        <translation>Ein AtmoLight-Controller an einer seriellen Schnittstelle; sein Vorspann ist fest.</translation>
    </message>
    <message>
        <source>An IKEA Dioder with its serial controller.</source>
        <translation>Ein IKEA Dioder mit seinem seriellen Controller.</translation>
    </message>
    <message>
        <source>An iBeLight USB controller; only a daemon built with the ibelight library runs it.</source>
        <translation>Ein iBeLight-USB-Controller; nur ein mit der ibelight-Bibliothek gebauter Daemon treibt ihn.</translation>
    </message>
    <message>
        <source>A Karatelight controller on a serial port; its header is fixed.</source>
        <translation>Ein Karatelight-Controller an einer seriellen Schnittstelle; sein Vorspann ist fest.</translation>
    </message>
    <message>
        <source>An LPD8806 strip on an SPI port (Output Device /dev/spidev…); Baudrate is the SPI clock in Hz.</source>
        <translation>Ein LPD8806-Streifen an einem SPI-Anschluss (Ausgabe /dev/spidev…); Baudrate ist der SPI-Takt in Hz.</translation>
    </message>
    <message>
        <source>A serial controller speaking the LTBL protocol; its header is fixed.</source>
        <translation>Ein serieller Controller mit dem LTBL-Protokoll; sein Vorspann ist fest.</translation>
    </message>
    <message>
        <source>A serial controller that takes a header (Prefix) and one byte per channel, as Arduino-based Adalight sketches do.</source>
        <translation>Ein serieller Controller, der einen Vorspann (Präfix) und ein Byte je Kanal nimmt, wie Adalight-Sketche auf Arduino.</translation>
    </message>
    <message>
        <source>Runs Output Device as a command and writes the channel values to it, one line per frame.</source>
        <translation>Führt die Ausgabe als Befehl aus und schreibt ihm die Kanalwerte, eine Zeile je Bild.</translation>
    </message>
    <message>
        <source>A SEDU controller on a serial port; its header is fixed.</source>
        <translation>Ein SEDU-Controller an einer seriellen Schnittstelle; sein Vorspann ist fest.</translation>
    </message>
    <message>
        <source>Drives a sound card instead of lights; only a daemon built with the sound library runs it.</source>
        <translation>Treibt eine Soundkarte statt Lichtern; nur ein mit der sound-Bibliothek gebauter Daemon treibt sie.</translation>
    </message>
    <message>
        <source>A WS2801 strip on an SPI port (Output Device /dev/spidev…); Baudrate is the SPI clock in Hz.</source>
        <translation>Ein WS2801-Streifen an einem SPI-Anschluss (Ausgabe /dev/spidev…); Baudrate ist der SPI-Takt in Hz.</translation>
    </message>
    <message>
        <source>An Ambioder controller on a serial port, with a precision of 15 to 255.</source>
        <translation>Ein Ambioder-Controller an einer seriellen Schnittstelle, mit einer Genauigkeit von 15 bis 255.</translation>
    </message>
    <message>
        <source>A Lightpack USB controller; only a daemon built with the lightpack library runs it.</source>
        <translation>Ein Lightpack-USB-Controller; nur ein mit der lightpack-Bibliothek gebauter Daemon treibt ihn.</translation>
    </message>
    <message>
        <source>The Open Lighting Architecture; only a daemon built with the ola library runs it.</source>
        <translation>Die Open Lighting Architecture; nur ein mit der ola-Bibliothek gebauter Daemon treibt sie.</translation>
    </message>
</context>
<context>
    <name>Tessaro::Dialogs</name>
    <message>
        <source>Save Vantorix Config file as</source>
        <translation>Vantorix-Konfiguration speichern unter</translation>
    </message>
    <message>
        <source>Vantorix Config File (*.conf)</source>
        <translation>Vantorix-Konfiguration (*.conf)</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is read-only. Choose another file.</source>
        <translation>%1 ist schreibgeschützt. Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Warnung: </translation>
    </message>
    <message>
        <source>The Vantorix daemon will not start with this configuration:</source>
        <translation>Mit dieser Konfiguration startet der Vantorix-Daemon nicht:</translation>
    </message>
    <message>
        <source>

… and %1 more errors.</source>
        <translation>

… und %1 weitere Fehler.</translation>
    </message>
    <message>
        <source>Write Anyway</source>
        <translation>Trotzdem schreiben</translation>
    </message>
    <message>
        <source>Open Vantorix Configuration</source>
        <translation>Vantorix-Konfiguration öffnen</translation>
    </message>
    <message>
        <source>Vantorix Config File (*.conf);;All files (*)</source>
        <translation>Vantorix-Konfiguration (*.conf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Bild zeigen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;All files (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The Configuration the Daemon Runs</source>
        <translation>Die Konfiguration, mit der der Daemon läuft</translation>
    </message>
    <message>
        <source>Edit the Lights Themselves?</source>
        <translation>Die Lichter selbst bearbeiten?</translation>
    </message>
    <message>
        <source>The layout fields make these lights. An edit of a light, or of a device key the device group does not have, makes them the layout&apos;s own lights, which the fields no longer describe; typing into a layout field, or Describe with the Fields, makes the fields the layout again. Ctrl+Z takes the edit back.</source>
        <translation>Die Layoutfelder bilden diese Lichter. Eine Änderung an einem Licht oder an einem Geräteschlüssel, den die Gerätegruppe nicht hat, macht sie zu eigenen Lichtern des Layouts, die die Felder nicht mehr beschreiben; eine Eingabe in ein Layoutfeld oder Mit den Feldern beschreiben macht die Felder wieder zum Layout. Strg+Z nimmt die Änderung zurück.</translation>
    </message>
</context>
<context>
    <name>Tessaro::Document</name>
    <message>
        <source>%1 uses no %2: cleared.</source>
        <translation>%1 nutzt kein %2: geleert.</translation>
    </message>
    <message>
        <source>The fields make the layout.</source>
        <translation>Die Felder bilden das Layout.</translation>
    </message>
    <message>
        <source>The fields make the layout now, not the file&apos;s own lights. Ctrl+Z takes it back.</source>
        <translation>Jetzt bestimmen die Felder das Layout, nicht mehr die eigenen Lichter der Datei. Strg+Z nimmt das zurück.</translation>
    </message>
    <message>
        <source>All fields are back to default.</source>
        <translation>Alle Felder sind wieder auf Standard.</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>(The oldest steps are let go: the history keeps %1 MB.)</source>
        <translation>(Die ältesten Schritte werden verworfen: Der Verlauf behält %1 MB.)</translation>
    </message>
    <message>
        <source>The fields describe the layout.</source>
        <translation>Die Felder beschreiben das Layout.</translation>
    </message>
    <message>
        <source>%1 is larger than 64 MiB: not a Vantorix configuration.</source>
        <translation>%1 ist größer als 64 MiB: keine Vantorix-Konfiguration.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 geöffnet.</translation>
    </message>
    <message>
        <source>The layout of its %1 lights is recovered exactly.</source>
        <translation>Das Layout seiner %1 Lichter ist genau wiederhergestellt.</translation>
    </message>
    <message>
        <source>every light shows the same region under the same name, but the file&apos;s colour lines, devices or colours are written otherwise</source>
        <translation>zeigt jedes Licht denselben Bereich unter demselben Namen, aber die Farbzeilen, Geräte oder Farben der Datei sind anders geschrieben</translation>
    </message>
    <message>
        <source>Its %1 lights are kept as they are: the preview shows them, and Create Config writes them with the device and colour fields. Of the nearest layout the fields can draw, %2. Typing into a layout field makes the fields the layout.</source>
        <translation>Ihre %1 Lichter bleiben, wie sie sind: Die Vorschau zeigt sie, und Create Config schreibt sie mit den Geräte- und Farbfeldern. Im nächsten Layout, das die Felder zeichnen können, %2. Eine Eingabe in ein Layoutfeld macht die Felder zum Layout.</translation>
    </message>
    <message>
        <source>

Recovered: %1.</source>
        <translation>

Übernommen: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>

Not kept: %1.</source>
        <translation>

Nicht behalten: %1.</translation>
    </message>
    <message>
        <source>

Ctrl+Z takes it all back.</source>
        <translation>

Strg+Z nimmt alles zurück.</translation>
    </message>
    <message>
        <source>%1 show another region, by up to %2 % of the picture (%3)</source>
        <translation>zeigen %1 einen anderen Bereich, um bis zu %2 % des Bildes (%3)</translation>
    </message>
    <message>
        <source>%1 show the same region under another name</source>
        <translation>zeigen %1 denselben Bereich unter anderem Namen</translation>
    </message>
    <message>
        <source>the fields add %1 lights on channels the file leaves dark</source>
        <translation>die Felder fügen %1 Lichter auf Kanälen hinzu, die die Datei dunkel lässt</translation>
    </message>
    <message>
        <source>

Its lights as strips: %1.</source>
        <translation>

Seine Lichter als Streifen: %1.</translation>
    </message>
    <message>
        <source>They are kept as these segments: Edit Strip… changes them as strips.</source>
        <translation>Sie bleiben diese Segmente: Streifen bearbeiten… ändert sie als Streifen.</translation>
    </message>
    <message>
        <source>The preview outlines them, dashed in magenta, until the next edit: the file&apos;s regions that the fields&apos; layout would move.</source>
        <translation>Die Vorschau umrandet sie bis zur nächsten Änderung gestrichelt in Magenta: die Bereiche der Datei, die das Layout der Felder verschieben würde.</translation>
    </message>
    <message>
        <source>Removed the daemon&apos;s %1</source>
        <translation>%1 des Daemons entfernt</translation>
    </message>
    <message>
        <source>The daemon&apos;s %1 %2</source>
        <translation>%1 des Daemons: %2</translation>
    </message>
</context>
<context>
    <name>Tessaro::Fields</name>
    <message>
        <source>Orientation</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>LED Block Depth Columns</source>
        <translation>LED-Blocktiefe Spalten</translation>
    </message>
    <message>
        <source>LED Block Depth Rows</source>
        <translation>LED-Blocktiefe Zeilen</translation>
    </message>
    <message>
        <source>Top Row LEDs</source>
        <translation>LEDs obere Zeile</translation>
    </message>
    <message>
        <source>Left Col LEDs</source>
        <translation>LEDs Spalte links</translation>
    </message>
    <message>
        <source>Right Col LEDs</source>
        <translation>LEDs Spalte rechts</translation>
    </message>
    <message>
        <source>Bottom Left LEDs</source>
        <translation>LEDs unten links</translation>
    </message>
    <message>
        <source>Bottom Center Padding</source>
        <translation>Lücke unten Mitte</translation>
    </message>
    <message>
        <source>Bottom Right LEDs</source>
        <translation>LEDs unten rechts</translation>
    </message>
    <message>
        <source>Corner Padding Columns</source>
        <translation>Eckabstand Spalten</translation>
    </message>
    <message>
        <source>Corner Padding Rows</source>
        <translation>Eckabstand Zeilen</translation>
    </message>
    <message>
        <source>Border Margin Left/Right</source>
        <translation>Randabstand links/rechts</translation>
    </message>
    <message>
        <source>Border Margin Top/Bottom</source>
        <translation>Randabstand oben/unten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enable Debugging</source>
        <translation>Debug-Ausgabe</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Ausgabegerät</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Thread Priority</source>
        <translation>Thread-Priorität</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Magic Word</source>
        <translation>Magisches Wort</translation>
    </message>
    <message>
        <source>Use Magic Word</source>
        <translation>Magisches Wort verwenden</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Open delay</source>
        <translation>Öffnungsverzögerung</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Red Gamma</source>
        <translation>Rot Gamma</translation>
    </message>
    <message>
        <source>Red Adjust</source>
        <translation>Rot Adjust</translation>
    </message>
    <message>
        <source>Red Blacklevel</source>
        <translation>Rot Blacklevel</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Blue Gamma</source>
        <translation>Blau Gamma</translation>
    </message>
    <message>
        <source>Blue Adjust</source>
        <translation>Blau Adjust</translation>
    </message>
    <message>
        <source>Blue Blacklevel</source>
        <translation>Blau Blacklevel</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Green Gamma</source>
        <translation>Grün Gamma</translation>
    </message>
    <message>
        <source>Green Adjust</source>
        <translation>Grün Adjust</translation>
    </message>
    <message>
        <source>Green Blacklevel</source>
        <translation>Grün Blacklevel</translation>
    </message>
    <message>
        <source>Decimal Separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Start offset</source>
        <translation>Startversatz</translation>
    </message>
    <message>
        <source>Channel Order</source>
        <translation>Kanalreihenfolge</translation>
    </message>
</context>
<context>
    <name>Tessaro::FileIo</name>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 lässt sich nicht speichern: %2</translation>
    </message>
    <message>
        <source>it is a socket, which cannot be written as a file</source>
        <translation>es ist ein Socket, der sich nicht wie eine Datei schreiben lässt</translation>
    </message>
    <message>
        <source>no program reads from this FIFO</source>
        <translation>kein Programm liest aus diesem FIFO</translation>
    </message>
    <message>
        <source>no program writes into this FIFO</source>
        <translation>kein Programm schreibt in diesen FIFO</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>es ist ein Verweis auf %1, das es nicht gibt</translation>
    </message>
</context>
<context>
    <name>Tessaro::FindStripDialog</name>
    <message>
        <source>first after a corner</source>
        <translation>erste nach einer Ecke</translation>
    </message>
    <message>
        <source>before the gap</source>
        <translation>vor der Lücke</translation>
    </message>
    <message>
        <source>after the gap</source>
        <translation>nach der Lücke</translation>
    </message>
    <message>
        <source>the last LED</source>
        <translation>die letzte LED</translation>
    </message>
    <message>
        <source>the bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>the left side</source>
        <translation>links</translation>
    </message>
    <message>
        <source>the top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>the right side</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Find My Strip</source>
        <translation>Meinen Streifen finden</translation>
    </message>
    <message>
        <source>The stand&apos;s gap in LED places; the bottom row&apos;s density is taken for the top&apos;s</source>
        <translation>Die Lücke am Standfuß in LED-Plätzen; die Dichte der unteren Zeile gilt auch oben</translation>
    </message>
    <message>
        <source>A configuration with more lights than the strip can have, in channel order, for the daemon to run while the strip is found</source>
        <translation>Eine Konfiguration mit mehr Lichtern, als der Streifen haben kann, in Kanalreihenfolge, mit der der Daemon läuft, während der Streifen gesucht wird</translation>
    </message>
    <message>
        <source>The daemon runs no lights. Find My Strip lights the strip through a daemon whose file has at least as many lights as the strip has LEDs, in the order of their channels.</source>
        <translation>Der Daemon betreibt keine Lichter. Meinen Streifen finden braucht einen Daemon, dessen Datei mindestens so viele Lichter hat, wie der Streifen LEDs hat, in der Reihenfolge ihrer Kanäle.</translation>
    </message>
    <message>
        <source>LED %1: %2</source>
        <translation>LED %1: %2</translation>
    </message>
    <message>
        <source>Top %1, left %2, right %3, bottom left %4, bottom right %5; %6, starting %7 LEDs after the gap.</source>
        <translation>Oben %1, links %2, rechts %3, unten links %4, unten rechts %5; %6, Beginn %7 LEDs nach der Lücke.</translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation>im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>counter-clockwise</source>
        <translation>gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Previous LED</source>
        <translation>Vorige LED</translation>
    </message>
    <message>
        <source>Next LED</source>
        <translation>Nächste LED</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Lit LED</source>
        <translation>Leuchtende LED</translation>
    </message>
    <message>
        <source>The LED to light: type its number, or step with the arrow keys, Home, End, Page Up and Page Down</source>
        <translation>Die LED, die leuchten soll: ihre Nummer eingeben oder mit den Pfeiltasten, Pos1, Ende, Bild auf und Bild ab wandern</translation>
    </message>
    <message>
        <source>First After a &amp;Corner</source>
        <translation>Erste nach einer &amp;Ecke</translation>
    </message>
    <message>
        <source>&amp;Before the Gap</source>
        <translation>&amp;Vor der Lücke</translation>
    </message>
    <message>
        <source>&amp;After the Gap</source>
        <translation>&amp;Nach der Lücke</translation>
    </message>
    <message>
        <source>&amp;Last LED</source>
        <translation>&amp;Letzte LED</translation>
    </message>
    <message>
        <source>LED 1 of the strip is lit white. Click where it is on the preview&apos;s outline, or choose its edge with an arrow key and press Return.

The daemon runs %1 lights: its file needs at least as many as the strip has LEDs, listed in the order of their channels. Write a Test File… writes such a file.</source>
        <translation>LED 1 des Streifens leuchtet weiß. Klicken Sie auf ihre Stelle am Rand der Vorschau, oder wählen Sie ihre Kante mit einer Pfeiltaste und drücken Sie die Eingabetaste.

Der Daemon betreibt %1 Lichter: Seine Datei braucht mindestens so viele, wie der Streifen LEDs hat, in der Reihenfolge ihrer Kanäle. Testdatei schreiben… schreibt eine solche Datei.</translation>
    </message>
    <message>
        <source>LED 1 is on %1. Now LED 2 is lit: click where it is (or choose the way from LED 1 with an arrow key and press Return), which tells the strip&apos;s direction.</source>
        <translation>LED 1 ist %1. Jetzt leuchtet LED 2: Klicken Sie auf ihre Stelle (oder wählen Sie die Richtung von LED 1 aus mit einer Pfeiltaste und drücken Sie die Eingabetaste); das ergibt die Laufrichtung des Streifens.</translation>
    </message>
    <message>
        <source>of the %1 lights the daemon runs</source>
        <translation>von den %1 Lichtern des Daemons</translation>
    </message>
    <message>
        <source>▲ Top</source>
        <translation>▲ Oben</translation>
    </message>
    <message>
        <source>◀ Left</source>
        <translation>◀ Links</translation>
    </message>
    <message>
        <source>▶ Right</source>
        <translation>▶ Rechts</translation>
    </message>
    <message>
        <source>▼ Bottom</source>
        <translation>▼ Unten</translation>
    </message>
    <message>
        <source>▲ Higher</source>
        <translation>▲ Höher</translation>
    </message>
    <message>
        <source>◀ Further Left</source>
        <translation>◀ Weiter links</translation>
    </message>
    <message>
        <source>▶ Further Right</source>
        <translation>▶ Weiter rechts</translation>
    </message>
    <message>
        <source>▼ Lower</source>
        <translation>▼ Tiefer</translation>
    </message>
    <message>
        <source>a dark LED</source>
        <translation>eine dunkle LED</translation>
    </message>
    <message>
        <source>no LED here</source>
        <translation>keine LED hier</translation>
    </message>
    <message>
        <source>&amp;Dark LED</source>
        <translation>&amp;Dunkle LED</translation>
    </message>
    <message>
        <source>&amp;No LED Here</source>
        <translation>&amp;Keine LED hier</translation>
    </message>
    <message>
        <source>The lit LED is on the strip but lights nothing the picture is captured for: behind the stand, bent round a corner. Its channels are kept for it.</source>
        <translation>Die leuchtende LED ist auf dem Streifen, leuchtet aber nichts an, wofür das Bild erfasst wird: hinter dem Standfuß, um eine Ecke gebogen. Ihre Kanäle bleiben ihr.</translation>
    </message>
    <message>
        <source>Nothing lights for this number: the channel goes to no LED. Its channels are kept for it.</source>
        <translation>Für diese Nummer leuchtet nichts: der Kanal führt zu keiner LED. Ihre Kanäle bleiben ihr.</translation>
    </message>
    <message>
        <source>Step the lit LED with ◀ and ▶ (or the arrow keys, Home, End, Page Up and Page Down, or type its number) and mark the first LED after each corner, the LEDs on both edges of the stand&apos;s gap (if there is one) and the strip&apos;s last LED; a LED that lights nothing the picture is captured for is a Dark LED. A mistake? Choose its mark and Remove Mark, then mark again.</source>
        <translation>Bewegen Sie die leuchtende LED mit ◀ und ▶ (oder den Pfeiltasten, Pos1, Ende, Bild auf und Bild ab, oder geben Sie ihre Nummer ein) und markieren Sie die erste LED nach jeder Ecke, die LEDs zu beiden Seiten der Lücke am Standfuß (falls es eine gibt) und die letzte LED des Streifens; eine LED, die nichts anleuchtet, wofür das Bild erfasst wird, ist eine dunkle LED. Ein Fehler? Wählen Sie seine Markierung und Markierung entfernen, dann markieren Sie neu.</translation>
    </message>
    <message numerus="yes">
        <source>%n dark: the layout is the ring&apos;s segments with them.</source>
        <translation>
            <numerusform>%n dunkel: das Layout sind die Segmente des Rings mit ihr.</numerusform>
            <numerusform>%n dunkel: das Layout sind die Segmente des Rings mit ihnen.</numerusform>
        </translation>
    </message>
    <message>
        <source>These fields make no strip its dark LEDs can be kept on: remove their marks to apply the layout.</source>
        <translation>Diese Felder ergeben keinen Streifen, auf dem seine dunklen LEDs bleiben können: entfernen Sie ihre Markierungen, um das Layout zu übernehmen.</translation>
    </message>
    <message>
        <source>&amp;Remove Mark</source>
        <translation>&amp;Markierung entfernen</translation>
    </message>
    <message>
        <source>Gap in LED places</source>
        <translation>Lücke in LED-Plätzen</translation>
    </message>
    <message>
        <source>L&amp;ED</source>
        <translation>LED-N&amp;r.</translation>
    </message>
    <message>
        <source>&amp;Gap (LED places):</source>
        <translation>Lü&amp;cke (LED-Plätze):</translation>
    </message>
    <message>
        <source>Write a &amp;Test File…</source>
        <translation>&amp;Testdatei schreiben…</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>&amp;Anwenden</translation>
    </message>
</context>
<context>
    <name>Tessaro::LightTable</name>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Verdoppeln</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>&amp;Runter</translation>
    </message>
    <message>
        <source>Describe with the Fields</source>
        <translation>Mit den Feldern beschreiben</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>The nearest layout the fields can draw takes the place of the file&apos;s own lights, as one change Ctrl+Z takes back</source>
        <translation>Das nächste Layout, das die Felder zeichnen können, tritt an die Stelle der eigenen Lichter der Datei, als eine Änderung, die Strg+Z zurücknimmt</translation>
    </message>
    <message>
        <source>Light %1 duplicated.</source>
        <translation>Licht %1 verdoppelt.</translation>
    </message>
    <message>
        <source>Light %1 removed.</source>
        <translation>Licht %1 entfernt.</translation>
    </message>
    <message>
        <source>Light %1 moved to %2.</source>
        <translation>Licht %1 an Stelle %2 verschoben.</translation>
    </message>
    <message>
        <source>The layout is a file&apos;s own %1 lights: type a name or a region&apos;s end, or change the list.</source>
        <translation>Das Layout sind die eigenen %1 Lichter einer Datei: Geben Sie einen Namen oder das Ende eines Bereichs ein, oder ändern Sie die Liste.</translation>
    </message>
    <message>
        <source>The fields make these %1 lights. An edit here makes them the layout&apos;s own lights, which the fields no longer describe (Ctrl+Z takes it back).</source>
        <translation>Die Felder bilden diese %1 Lichter. Eine Änderung hier macht sie zu eigenen Lichtern des Layouts, die die Felder nicht mehr beschreiben (Strg+Z nimmt sie zurück).</translation>
    </message>
    <message>
        <source>Light %1 renamed %2.</source>
        <translation>Licht %1 heißt jetzt %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no light name: one word, without blanks.</source>
        <translation>„%1“ ist kein Lichtname: ein Wort, ohne Leerzeichen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no share of the picture: type a number from 0 to 100.</source>
        <translation>„%1“ ist kein Anteil des Bildes: Geben Sie eine Zahl von 0 bis 100 ein.</translation>
    </message>
    <message>
        <source>Light %1&apos;s region.</source>
        <translation>Bereich von Licht %1.</translation>
    </message>
    <message>
        <source>hscan from</source>
        <translation>hscan von</translation>
    </message>
    <message>
        <source>hscan to</source>
        <translation>hscan bis</translation>
    </message>
    <message>
        <source>vscan from</source>
        <translation>vscan von</translation>
    </message>
    <message>
        <source>vscan to</source>
        <translation>vscan bis</translation>
    </message>
    <message>
        <source>color lines</source>
        <translation>color-Zeilen</translation>
    </message>
</context>
<context>
    <name>Tessaro::MainWindow</name>
    <message>
        <source>Tessaro v%1.%2 - made by the Tessaro developers</source>
        <translation>Tessaro v%1.%2 – von den Tessaro-Entwicklern</translation>
    </message>
    <message>
        <source>The strip&apos;s layout is set. Ctrl+Z takes it back.</source>
        <translation>Das Layout des Streifens ist gesetzt. Strg+Z nimmt es zurück.</translation>
    </message>
    <message>
        <source>Wrote %1 with %2 lights. Run the daemon with it, then Find My Strip again.</source>
        <translation>%1 mit %2 Lichtern geschrieben. Starten Sie den Daemon damit, dann erneut Meinen Streifen finden.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 geöffnet.</translation>
    </message>
    <message>
        <source>Saved the picture as %1.</source>
        <translation>Bild als %1 gespeichert.</translation>
    </message>
    <message>
        <source>Copied the picture to the clipboard.</source>
        <translation>Das Bild ist in der Zwischenablage.</translation>
    </message>
    <message>
        <source>The layout is a file&apos;s own %1 lights (%2). Typing into a layout field makes the fields the layout.</source>
        <translation>Das Layout sind die %1 eigenen Lichter einer Datei (%2). Wer in ein Layoutfeld tippt, macht die Felder zum Layout.</translation>
    </message>
    <message>
        <source>The file&apos;s own lights start where the file lists them first.</source>
        <translation>Die eigenen Lichter der Datei beginnen dort, wo die Datei sie zuerst nennt.</translation>
    </message>
    <message>
        <source>LED counts from the TV&apos;s size.</source>
        <translation>LED-Anzahlen aus der TV-Größe.</translation>
    </message>
    <message>
        <source>The found strip&apos;s layout.</source>
        <translation>Layout des gefundenen Streifens.</translation>
    </message>
    <message>
        <source>Temperature %1 K.</source>
        <translation>Farbtemperatur %1 K.</translation>
    </message>
    <message>
        <source>No browser opened the help page: open %1 yourself.</source>
        <translation>Kein Browser hat die Hilfeseite geöffnet: Öffnen Sie %1 selbst.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of the help pages&apos; pictures</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Light %1 dragged.</source>
        <translation>Licht %1 gezogen.</translation>
    </message>
    <message>
        <source>The fields describe the layout. Ctrl+Z brings the file&apos;s own lights back.</source>
        <translation>Die Felder beschreiben das Layout. Strg+Z holt die eigenen Lichter der Datei zurück.</translation>
    </message>
    <message>
        <source>The fields describe the layout; of the file&apos;s lights %1. Ctrl+Z brings them back.</source>
        <translation>Die Felder beschreiben das Layout; von den Lichtern der Datei %1. Strg+Z holt sie zurück.</translation>
    </message>
    <message>
        <source>Removed %1 of the device</source>
        <translation>%1 des Geräts entfernt</translation>
    </message>
    <message>
        <source>Device %1 %2</source>
        <translation>Gerät: %1 %2</translation>
    </message>
    <message>
        <source>A device&apos;s name is one word, without blanks.</source>
        <translation>Der Name eines Geräts ist ein Wort, ohne Leerzeichen.</translation>
    </message>
    <message>
        <source>A value is one line, without control characters.</source>
        <translation>Ein Wert ist eine Zeile, ohne Steuerzeichen.</translation>
    </message>
    <message>
        <source>The layout is the own %1 lights of %2. Typing into a layout field makes the fields the layout.</source>
        <translation>Das Layout sind die eigenen %1 Lichter von %2. Eine Eingabe in ein Layoutfeld macht die Felder zum Layout.</translation>
    </message>
    <message>
        <source>Light %1 moved.</source>
        <translation>Licht %1 verschoben.</translation>
    </message>
    <message>
        <source>A device added.</source>
        <translation>Ein Gerät hinzugefügt.</translation>
    </message>
    <message>
        <source>Another device is named %1: the lights of a name go to the first device of it.</source>
        <translation>Ein anderes Gerät heißt %1: Die Lichter eines Namens gehen an das erste Gerät dieses Namens.</translation>
    </message>
    <message>
        <source>Segment moved.</source>
        <translation>Segment verschoben.</translation>
    </message>
    <message>
        <source>Segment dragged.</source>
        <translation>Segment gezogen.</translation>
    </message>
    <message>
        <source>A port is a whole number from 0 to 65535, or blank for %1.</source>
        <translation>Ein Port ist eine ganze Zahl von 0 bis 65535, oder leer für %1.</translation>
    </message>
    <message>
        <source>An interface is one address, without blanks.</source>
        <translation>Eine Schnittstelle ist eine Adresse, ohne Leerzeichen.</translation>
    </message>
</context>
<context>
    <name>Tessaro::PreviewWidget</name>
    <message>
        <source>Show LED Numbers</source>
        <translation>LED-Nummern zeigen</translation>
    </message>
    <message>
        <source>Start Here</source>
        <translation>Hier beginnen</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Open Configuration…	%1</source>
        <translation>Konfiguration öffnen…	%1</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Bild zeigen</translation>
    </message>
    <message>
        <source>From a File…</source>
        <translation>Aus einer Datei…</translation>
    </message>
    <message>
        <source>Hide Picture</source>
        <translation>Bild ausblenden</translation>
    </message>
    <message>
        <source>Match Colours…</source>
        <translation>Farben abgleichen…</translation>
    </message>
    <message>
        <source>Bottom gap · holds no LED</source>
        <translation>Lücke unten · ohne LED</translation>
    </message>
    <message>
        <source>Start Here (LED %1)</source>
        <translation>Hier beginnen (LED %1)</translation>
    </message>
    <message>
        <source>Colour Bars</source>
        <translation>Farbbalken</translation>
    </message>
    <message>
        <source>Film Frame 21:9</source>
        <translation>Filmbild 21:9</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Four Quarters</source>
        <translation>Vier Viertel</translation>
    </message>
    <message>
        <source>%1 LEDs: top %2, right %3, left %4, bottom left %5, bottom right %6</source>
        <translation>%1 LEDs: oben %2, rechts %3, links %4, unten links %5, unten rechts %6</translation>
    </message>
    <message>
        <source>, a gap of %1</source>
        <translation>, eine Lücke von %1</translation>
    </message>
    <message>
        <source>, starting at the gap</source>
        <translation>, Beginn an der Lücke</translation>
    </message>
    <message>
        <source>, starting %1 LEDs after the gap</source>
        <translation>, Beginn %1 LEDs nach der Lücke</translation>
    </message>
    <message>
        <source>, clockwise</source>
        <translation>, im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>, counter-clockwise</source>
        <translation>, gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Preview of the layout</source>
        <translation>Vorschau des Layouts</translation>
    </message>
    <message>
        <source>Preview of the layout, LED %1 picked (%2)</source>
        <translation>Vorschau des Layouts, LED %1 gewählt (%2)</translation>
    </message>
    <message>
        <source>Match Colours… (connect the strip test first)</source>
        <translation>Farben abgleichen… (erst den Streifentest verbinden)</translation>
    </message>
    <message>
        <source>Edit Lights…</source>
        <translation>Lichter bearbeiten…</translation>
    </message>
    <message>
        <source>hscan %1–%2 %, vscan %3–%4 %</source>
        <translation>hscan %1–%2 %, vscan %3–%4 %</translation>
    </message>
    <message>
        <source>Describe with the Fields</source>
        <translation>Mit den Feldern beschreiben</translation>
    </message>
    <message>
        <source>A file&apos;s own %1 lights.</source>
        <translation>Die eigenen %1 Lichter einer Datei.</translation>
    </message>
    <message>
        <source>The own %1 lights of %2.</source>
        <translation>Die eigenen %1 Lichter von %2.</translation>
    </message>
    <message>
        <source>The layout is a file&apos;s own lights, kept as they are written: drag a picked light to move it, Ctrl+arrows move it, Ctrl+Shift+arrows resize it. Typing into a layout field makes the fields the layout.</source>
        <translation>Das Layout sind die eigenen Lichter einer Datei, so wie sie geschrieben sind: Ein gewähltes Licht verschieben Sie durch Ziehen oder mit Strg+Pfeiltasten, Strg+Umschalt+Pfeiltasten ändern seine Größe. Eine Eingabe in ein Layoutfeld macht die Felder zum Layout.</translation>
    </message>
    <message>
        <source>%1 lights of a file&apos;s own layout</source>
        <translation>%1 Lichter des eigenen Layouts einer Datei</translation>
    </message>
    <message>
        <source>Capture Client</source>
        <translation>Erfassungs-Client</translation>
    </message>
    <message>
        <source>Desktop Client (64 × 64 pixels, gamma 2.2)</source>
        <translation>Desktop-Client (64 × 64 Pixel, Gamma 2,2)</translation>
    </message>
    <message>
        <source>Desktop Client, Slow Method (16 × 16)</source>
        <translation>Desktop-Client, langsame Methode (16 × 16)</translation>
    </message>
    <message>
        <source>Video Client (capture card, 64 × 64)</source>
        <translation>Video-Client (Capture-Karte, 64 × 64)</translation>
    </message>
    <message>
        <source>Media-Centre Add-on (32 × 32, no gamma)</source>
        <translation>Mediacenter-Add-on (32 × 32, ohne Gamma)</translation>
    </message>
    <message>
        <source>Media-Centre Add-on, Smooth Preset</source>
        <translation>Mediacenter-Add-on, Voreinstellung „smooth“</translation>
    </message>
    <message>
        <source>Media-Centre Add-on, Action Preset</source>
        <translation>Mediacenter-Add-on, Voreinstellung „action“</translation>
    </message>
    <message>
        <source>Plain Mean (smooth scale, no gamma)</source>
        <translation>Einfacher Mittelwert (glatt skaliert, ohne Gamma)</translation>
    </message>
    <message>
        <source>Client Gamma</source>
        <translation>Client-Gamma</translation>
    </message>
    <message>
        <source>The Client&apos;s Own</source>
        <translation>Das des Clients</translation>
    </message>
    <message>
        <source>
Picture: mean red %1, green %2, blue %3 · values %4</source>
        <translation>
Bild: Mittel rot %1, grün %2, blau %3 · Werte %4</translation>
    </message>
    <message>
        <source>Edit Strip…</source>
        <translation>Streifen bearbeiten…</translation>
    </message>
    <message>
        <source>A dark LED · takes its channels and lights nothing</source>
        <translation>Eine dunkle LED · belegt ihre Kanäle und leuchtet nicht</translation>
    </message>
    <message>
        <source>Desktop Client&apos;s Grid</source>
        <translation>Raster des Desktop-Clients</translation>
    </message>
    <message>
        <source>The Method&apos;s Own</source>
        <translation>Das der Methode</translation>
    </message>
    <message>
        <source>%1 × %1 (-u %1)</source>
        <translation>%1 × %1 (-u %1)</translation>
    </message>
    <message>
        <source>channels %1–%2</source>
        <translation>Kanäle %1–%2</translation>
    </message>
    <message>
        <source>channels %1</source>
        <translation>Kanäle %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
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
        <translation>LED-Anzahlen</translation>
    </message>
    <message>
        <source>Border Margin Left/Right, LED Block Depth Columns</source>
        <translation>Randabstand links/rechts, LED-Blocktiefe Spalten</translation>
    </message>
    <message>
        <source>Border Margin Left/Right, Corner Padding Rows</source>
        <translation>Randabstand links/rechts, Eckabstand Zeilen</translation>
    </message>
    <message>
        <source>Border Margin Top/Bottom, Corner Padding Columns</source>
        <translation>Randabstand oben/unten, Eckabstand Spalten</translation>
    </message>
    <message>
        <source>Border Margin Top/Bottom, LED Block Depth Rows</source>
        <translation>Randabstand oben/unten, LED-Blocktiefe Zeilen</translation>
    </message>
</context>
<context>
    <name>Tessaro::ProblemsButton</name>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>the daemon starts</source>
        <translation>der Daemon startet</translation>
    </message>
    <message>
        <source>the daemon will not start</source>
        <translation>der Daemon startet nicht</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 Fehler</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 Warnung</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <source>Problems: %1</source>
        <translation>Probleme: %1</translation>
    </message>
    <message>
        <source>Daemon Restarted</source>
        <translation>Daemon neu gestartet</translation>
    </message>
    <message>
        <source>Wrote %1. Copy it to the box as /etc/vantorix.conf and restart the daemon.</source>
        <translation>%1 geschrieben. Kopieren Sie sie als /etc/vantorix.conf auf die Box und starten Sie den Daemon neu.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1:
%2</source>
        <translation>%1:
%2</translation>
    </message>
    <message>
        <source>the daemon starts if built with its device&apos;s library</source>
        <translation>der Daemon startet, wenn er mit der Bibliothek seines Geräts gebaut ist</translation>
    </message>
    <message>
        <source>Wrote %1. Restart the daemon with it, then press Daemon Restarted.</source>
        <translation>%1 geschrieben. Starten Sie den Daemon damit neu, dann drücken Sie „Daemon neu gestartet“.</translation>
    </message>
    <message>
        <source>Wrote %1. Restart the daemon with it, then press Daemon Restarted in the strip test.</source>
        <translation>%1 geschrieben. Starten Sie den Daemon damit neu, dann drücken Sie „Daemon neu gestartet“ im Streifentest.</translation>
    </message>
</context>
<context>
    <name>Tessaro::RunningConfiguration</name>
    <message>
        <source>the daemon is taken to correct nothing.</source>
        <translation>Tessaro geht davon aus, dass der Daemon nichts korrigiert.</translation>
    </message>
    <message>
        <source>No file known to run: </source>
        <translation>Keine laufende Datei bekannt: </translation>
    </message>
    <message>
        <source> Choose the file the daemon runs, or write it with Create Config.</source>
        <translation> Wählen Sie die Datei, mit der der Daemon läuft, oder schreiben Sie sie mit Create Config.</translation>
    </message>
    <message>
        <source>Taken to run: %1 (its lights are compared with the daemon&apos;s once connected).</source>
        <translation>Als laufend angenommen: %1 (seine Lichter werden nach dem Verbinden mit denen des Daemons verglichen).</translation>
    </message>
    <message>
        <source>Taken to run: %1, whose lights are the daemon&apos;s.</source>
        <translation>Als laufend angenommen: %1, dessen Lichter die des Daemons sind.</translation>
    </message>
    <message>
        <source> Its colours mix, so the strip comes only near the colours asked for.</source>
        <translation> Ihre Farben mischen sich, daher kommt der Streifen den gewünschten Farben nur nahe.</translation>
    </message>
    <message>
        <source>%1 is not what the daemon runs (%2): </source>
        <translation>%1 ist nicht das, womit der Daemon läuft (%2): </translation>
    </message>
</context>
<context>
    <name>Tessaro::SegmentFit</name>
    <message>
        <source>bottom %1 + %2</source>
        <translation>unten %1 + %2</translation>
    </message>
    <message>
        <source>a ring of %1 LEDs</source>
        <translation>ein Ring aus %1 LEDs</translation>
    </message>
    <message>
        <source>3 sides of %1 LEDs</source>
        <translation>3 Seiten mit %1 LEDs</translation>
    </message>
    <message>
        <source>a strip of %1 LEDs</source>
        <translation>ein Streifen mit %1 LEDs</translation>
    </message>
    <message>
        <source>%1 segments of %2 LEDs</source>
        <translation>%1 Abschnitte mit %2 LEDs</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the bottom halves overlap</source>
        <translation>die unteren Hälften überlappen sich</translation>
    </message>
    <message>
        <source>1 zone</source>
        <translation>1 Zone</translation>
    </message>
    <message>
        <source>%1 zones</source>
        <translation>%1 Zonen</translation>
    </message>
    <message>
        <source>1 light placed by hand</source>
        <translation>1 von Hand gesetztes Licht</translation>
    </message>
    <message>
        <source>%1 lights placed by hand</source>
        <translation>%1 von Hand gesetzte Lichter</translation>
    </message>
    <message>
        <source>1 dark LED</source>
        <translation>1 dunkle LED</translation>
    </message>
    <message>
        <source>%1 dark LEDs</source>
        <translation>%1 dunkle LEDs</translation>
    </message>
    <message>
        <source>on %1: %2</source>
        <translation>an %1: %2</translation>
    </message>
</context>
<context>
    <name>Tessaro::SettingsForm</name>
    <message>
        <source>At the Gap</source>
        <translation>An der Lücke</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Ecke unten links</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Ecke oben links</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Ecke oben rechts</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Ecke unten rechts</translation>
    </message>
    <message>
        <source>Undo: %1 (Ctrl+Z)</source>
        <translation>Rückgängig: %1 (Strg+Z)</translation>
    </message>
    <message>
        <source>Redo: %1 (Ctrl+Shift+Z)</source>
        <translation>Wiederholen: %1 (Strg+Umschalt+Z)</translation>
    </message>
    <message>
        <source>Past the strip&apos;s end the offset wraps round: %1 comes to LED %2 after the gap, the offset in force.</source>
        <translation>Über das Ende des Streifens hinaus läuft der Versatz herum: %1 kommt auf LED %2 nach der Lücke, den wirksamen Versatz.</translation>
    </message>
    <message numerus="yes">
        <source>%n dark</source>
        <comment>LEDs that light nothing</comment>
        <translation>
            <numerusform>%n dunkel</numerusform>
            <numerusform>%n dunkel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them dark: LEDs on the strip that take their channels and light nothing.</source>
        <translation>
            <numerusform>Davon %n dunkel: eine LED des Streifens, die ihre Kanäle belegt und nicht leuchtet.</numerusform>
            <numerusform>Davon %n dunkel: LEDs des Streifens, die ihre Kanäle belegen und nicht leuchten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>Tessaro::SettingsStore</name>
    <message>
        <source>%1 is larger than 1 MiB: not a Tessaro settings file</source>
        <translation>%1 ist größer als 1 MiB: keine Einstellungsdatei von Tessaro</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: %2</source>
        <translation>Die Einstellungsdatei %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: the existing file cannot be read (%2)</source>
        <translation>%1 lässt sich nicht speichern: die vorhandene Datei lässt sich nicht lesen (%2)</translation>
    </message>
    <message>
        <source>Cannot save the settings: %1</source>
        <translation>Die Einstellungen lassen sich nicht speichern: %1</translation>
    </message>
    <message>
        <source>Cannot save the settings: %1 would be larger than 1 MiB, which Tessaro does not read back; its other sections take too much room</source>
        <translation>Die Einstellungen lassen sich nicht speichern: %1 würde größer als 1 MiB, was Tessaro nicht wieder liest; seine anderen Abschnitte nehmen zu viel Platz ein</translation>
    </message>
</context>
<context>
    <name>Tessaro::Sides</name>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
</context>
<context>
    <name>Tessaro::Simulation</name>
    <message>
        <source>%1 has %2 × %3 pixels, more than the 100 megapixels a picture may have</source>
        <translation>%1 hat %2 × %3 Pixel, mehr als die 100 Megapixel, die ein Bild haben darf</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>das Bild %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 is a folder, not a picture</source>
        <translation>%1 ist ein Ordner, kein Bild</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, socket or device); give a picture file</source>
        <translation>%1 ist keine gewöhnliche Datei (eine Pipe, ein Socket oder ein Gerät); geben Sie eine Bilddatei an</translation>
    </message>
</context>
<context>
    <name>Tessaro::StripEditor</name>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>&amp;Runter</translation>
    </message>
    <message>
        <source>&amp;Split at LED</source>
        <translation>&amp;Teilen bei LED</translation>
    </message>
    <message>
        <source>&amp;Join with Next</source>
        <translation>Mit nächstem &amp;verbinden</translation>
    </message>
    <message>
        <source>Edit Strip</source>
        <translation>Streifen bearbeiten</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmente</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation>LEDs</translation>
    </message>
    <message>
        <source>From %</source>
        <translation>Von %</translation>
    </message>
    <message>
        <source>To %</source>
        <translation>Bis %</translation>
    </message>
    <message>
        <source>Depth %</source>
        <translation>Tiefe %</translation>
    </message>
    <message>
        <source>Inset %</source>
        <translation>Abstand %</translation>
    </message>
    <message>
        <source>Pitch %</source>
        <translation>Raster %</translation>
    </message>
    <message>
        <source>Dark before</source>
        <translation>Dunkel davor</translation>
    </message>
    <message>
        <source>The device whose channels the segment&apos;s LEDs take, one after the other.</source>
        <translation>Das Gerät, dessen Kanäle die LEDs des Segments nacheinander belegen.</translation>
    </message>
    <message>
        <source>The side it runs along, seen from the rear: top, bottom, left, right; or free: one light with a region of its own.</source>
        <translation>Die Seite, an der es entlangläuft, von hinten gesehen: oben, unten, links, rechts; oder frei: ein Licht mit eigenem Bereich.</translation>
    </message>
    <message>
        <source>How many LEDs it has.</source>
        <translation>Wie viele LEDs es hat.</translation>
    </message>
    <message>
        <source>Where its first LED starts along the side, in percent of the picture (a free light: its hscan from).</source>
        <translation>Wo seine erste LED entlang der Seite beginnt, in Prozent des Bildes (ein freies Licht: sein hscan von).</translation>
    </message>
    <message>
        <source>Where its last LED ends; less than From runs the other way (a free light: its hscan to).</source>
        <translation>Wo seine letzte LED endet; kleiner als Von läuft andersherum (ein freies Licht: sein hscan bis).</translation>
    </message>
    <message>
        <source>How deep into the picture its LEDs capture (a free light: its vscan from).</source>
        <translation>Wie tief ins Bild seine LEDs erfassen (ein freies Licht: sein vscan von).</translation>
    </message>
    <message>
        <source>How far from the picture&apos;s edge their capture starts (a free light: its vscan to).</source>
        <translation>Wie weit vom Bildrand ihre Erfassung beginnt (ein freies Licht: sein vscan bis).</translation>
    </message>
    <message>
        <source>0: each LED an equal share from From to To. Otherwise each LED this long, the last one reaching To.</source>
        <translation>0: jede LED ein gleicher Teil von Von bis Bis. Sonst jede LED so lang, die letzte reicht bis Bis.</translation>
    </message>
    <message>
        <source>LEDs right before it that take channels but light nothing (a lead-in, LEDs bent round a corner).</source>
        <translation>LEDs direkt davor, die Kanäle belegen, aber nichts beleuchten (ein Vorlauf, um eine Ecke gebogene LEDs).</translation>
    </message>
    <message>
        <source>Split at LED</source>
        <translation>Teilen bei LED</translation>
    </message>
    <message>
        <source>A segment added.</source>
        <translation>Ein Segment hinzugefügt.</translation>
    </message>
    <message>
        <source>A segment removed.</source>
        <translation>Ein Segment entfernt.</translation>
    </message>
    <message>
        <source>A segment moved.</source>
        <translation>Ein Segment verschoben.</translation>
    </message>
    <message>
        <source>A segment split.</source>
        <translation>Ein Segment geteilt.</translation>
    </message>
    <message>
        <source>Two segments joined.</source>
        <translation>Zwei Segmente verbunden.</translation>
    </message>
    <message>
        <source>Only two segments along the same side of the same device, the second going on where the first ends, join.</source>
        <translation>Nur zwei Segmente an derselben Seite desselben Geräts, deren zweites dort weitergeht, wo das erste endet, lassen sich verbinden.</translation>
    </message>
    <message>
        <source>No segments describe these lights: they are placed one by one (Edit Lights…).</source>
        <translation>Keine Segmente beschreiben diese Lichter: sie sind einzeln platziert (Lichter bearbeiten…).</translation>
    </message>
    <message>
        <source>Segment %1 changed.</source>
        <translation>Segment %1 geändert.</translation>
    </message>
    <message>
        <source>No device is named %1: Devices… names them.</source>
        <translation>Kein Gerät heißt %1: Geräte… benennt sie.</translation>
    </message>
    <message>
        <source>A side is top, bottom, left, right or free.</source>
        <translation>Eine Seite ist oben, unten, links, rechts oder frei.</translation>
    </message>
    <message>
        <source>A segment has 1 to 5000 LEDs.</source>
        <translation>Ein Segment hat 1 bis 5000 LEDs.</translation>
    </message>
    <message>
        <source>Dark LEDs: 0 to 5000.</source>
        <translation>Dunkle LEDs: 0 bis 5000.</translation>
    </message>
    <message>
        <source>%1 is no percentage of the picture.</source>
        <translation>%1 ist kein Prozentsatz des Bildes.</translation>
    </message>
    <message>
        <source>A pitch is 0 (equal shares) or more.</source>
        <translation>Ein Raster ist 0 (gleiche Teile) oder mehr.</translation>
    </message>
    <message>
        <source>Segment Along a &amp;Side</source>
        <translation>Segment entlang einer &amp;Seite</translation>
    </message>
    <message>
        <source>Zone: the &amp;Whole Picture</source>
        <translation>Zone: das &amp;ganze Bild</translation>
    </message>
    <message>
        <source>Zones: &amp;Left and Right Halves</source>
        <translation>Zonen: &amp;linke und rechte Hälfte</translation>
    </message>
    <message>
        <source>Zones: &amp;Top and Bottom Halves</source>
        <translation>Zonen: &amp;obere und untere Hälfte</translation>
    </message>
    <message>
        <source>Zones: the Four &amp;Quarters</source>
        <translation>Zonen: die vier &amp;Viertel</translation>
    </message>
    <message>
        <source>Zone: the &amp;Centre</source>
        <translation>Zone: die &amp;Mitte</translation>
    </message>
    <message>
        <source>Zones added.</source>
        <translation>Zonen hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>Tessaro::StripFinder</name>
    <message>
        <source>Mark the strip&apos;s last LED first.</source>
        <translation>Markieren Sie zuerst die letzte LED des Streifens.</translation>
    </message>
    <message>
        <source>A strip round the set turns at most four corners; %1 are marked.</source>
        <translation>Ein Streifen um das Gerät biegt um höchstens vier Ecken; %1 sind markiert.</translation>
    </message>
    <message>
        <source>LED %1 cannot be the first after a corner: the corners&apos; LEDs lie between LED 2 and the last LED, %2, in the strip&apos;s order.</source>
        <translation>LED %1 kann nicht die erste nach einer Ecke sein: die LEDs der Ecken liegen in der Reihenfolge des Streifens zwischen LED 2 und der letzten LED, %2.</translation>
    </message>
    <message>
        <source>The LEDs on both edges of the gap follow each other along the strip: mark the one before the gap and the one after it.</source>
        <translation>Die LEDs an beiden Rändern der Lücke folgen auf dem Streifen aufeinander: markieren Sie die vor der Lücke und die danach.</translation>
    </message>
    <message>
        <source>The gap lies in the bottom row: its LEDs must be on the bottom edge.</source>
        <translation>Die Lücke liegt in der unteren Zeile: ihre LEDs müssen am unteren Rand sein.</translation>
    </message>
    <message>
        <source>LED %1 cannot be dark: LED 1 and LED 2 are the ones clicked, and the last LED is the strip&apos;s last that lights.</source>
        <translation>LED %1 kann nicht dunkel sein: LED 1 und LED 2 sind die angeklickten, und die letzte LED ist die letzte des Streifens, die leuchtet.</translation>
    </message>
    <message>
        <source>A dark LED is marked as a corner, a gap&apos;s edge or the last LED: it lights nothing to mark.</source>
        <translation>Eine dunkle LED ist als Ecke, Rand der Lücke oder letzte LED markiert: sie leuchtet nichts, was sich markieren ließe.</translation>
    </message>
</context>
<context>
    <name>Tessaro::StripTest</name>
    <message>
        <source>: write the file and restart the daemon</source>
        <translation>: schreiben Sie die Datei und starten Sie den Daemon neu</translation>
    </message>
    <message>
        <source>the daemon runs %1 lights, this layout has %2</source>
        <translation>der Daemon betreibt %1 Lichter, dieses Layout hat %2</translation>
    </message>
    <message>
        <source>light %1 is %2 in the daemon and %3 in this layout</source>
        <translation>Licht %1 ist im Daemon %2 und in diesem Layout %3</translation>
    </message>
    <message>
        <source>light %1 mirrors %2 in the daemon and %3 in this layout</source>
        <translation>Licht %1 erfasst im Daemon %2 und in diesem Layout %3</translation>
    </message>
    <message>
        <source>the daemon runs this layout (%1 lights)</source>
        <translation>der Daemon läuft mit diesem Layout (%1 Lichter)</translation>
    </message>
</context>
<context>
    <name>Tessaro::StripTestPanel</name>
    <message>
        <source>The layout has no LEDs to walk.</source>
        <translation>Das Layout hat keine LEDs zum Durchlaufen.</translation>
    </message>
    <message>
        <source>The walk went through all %1 LEDs.</source>
        <translation>Der Durchlauf ging durch alle %1 LEDs.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Nicht verbunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no address: write host:port, such as %2.</source>
        <translation>„%1“ ist keine Adresse: schreiben Sie Host:Port, etwa %2.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinde mit %1…</translation>
    </message>
    <message>
        <source>Connected to %1: %2.</source>
        <translation>Verbunden mit %1: %2.</translation>
    </message>
    <message>
        <source>no LED</source>
        <translation>keine LED</translation>
    </message>
    <message>
        <source>LED %1 · %2</source>
        <translation>LED %1 · %2</translation>
    </message>
    <message>
        <source>Walk paused at %1.</source>
        <translation>Durchlauf angehalten bei %1.</translation>
    </message>
    <message>
        <source>Walk: %1.</source>
        <translation>Durchlauf: %1.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>LED: %1 lit red.</source>
        <translation>LED: %1 leuchtet rot.</translation>
    </message>
    <message>
        <source>; write the file to see it exactly.</source>
        <translation>; schreiben Sie die Datei, um es genau zu sehen.</translation>
    </message>
    <message>
        <source>The running file&apos;s black level hides this</source>
        <translation>Der Schwarzwert der laufenden Datei verdeckt das</translation>
    </message>
    <message>
        <source>The running file&apos;s %1 adjust holds it below this</source>
        <translation>Das Adjust für %1 der laufenden Datei hält es darunter</translation>
    </message>
    <message>
        <source>The running file&apos;s %1 gamma lights it fully whatever is sent</source>
        <translation>Das Gamma für %1 der laufenden Datei lässt es voll leuchten, was auch gesendet wird</translation>
    </message>
    <message>
        <source>Picture: %1 on the strip, in the window&apos;s colours. ◀ ▶ switch pictures.</source>
        <translation>Bild: %1 auf dem Streifen, in den Farben des Fensters. ◀ ▶ wechseln das Bild.</translation>
    </message>
    <message>
        <source>Colours: %1 (%2 of %3), in the window&apos;s colours. ◀ ▶ the other colours.</source>
        <translation>Farben: %1 (%2 von %3), in den Farben des Fensters. ◀ ▶ die anderen Farben.</translation>
    </message>
    <message>
        <source>Picture: no picture to show. Choose one with Show Picture in the preview&apos;s menu.</source>
        <translation>Bild: kein Bild zum Zeigen. Wählen Sie eines mit Bild zeigen im Menü der Vorschau.</translation>
    </message>
    <message>
        <source>Sides: the first LED white, the top red, the right side green, the left side blue, the bottom yellow.</source>
        <translation>Seiten: die erste LED weiß, oben rot, die rechte Seite grün, die linke Seite blau, unten gelb.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>The daemon now runs %1: take its calibration</source>
        <translation>Der Daemon läuft jetzt mit %1: ihre Kalibrierung übernehmen</translation>
    </message>
    <message>
        <source>Connect first: the strip test lights the strip through the running daemon.</source>
        <translation>Erst verbinden: Der Streifentest lässt den Streifen über den laufenden Daemon leuchten.</translation>
    </message>
    <message>
        <source>The daemon at %1 closed the connection; trying again (%2 of %3)…</source>
        <translation>Der Daemon unter %1 hat die Verbindung geschlossen; neuer Versuch (%2 von %3)…</translation>
    </message>
    <message>
        <source>The daemon at %1 closed the connection and did not answer %2 tries: press Connect once it runs.</source>
        <translation>Der Daemon unter %1 hat die Verbindung geschlossen und auf %2 Versuche nicht geantwortet: Drücken Sie Verbinden, sobald er läuft.</translation>
    </message>
</context>
<context>
    <name>Tessaro::TelevisionArea</name>
    <message>
        <source>Cannot encode the picture as PNG</source>
        <translation>Das Bild lässt sich nicht als PNG kodieren</translation>
    </message>
</context>
<context>
    <name>Tessaro::TestColours</name>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>75 % grey</source>
        <translation>75 % Grau</translation>
    </message>
    <message>
        <source>50 % grey</source>
        <translation>50 % Grau</translation>
    </message>
    <message>
        <source>25 % grey</source>
        <translation>25 % Grau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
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
        <translation>Gelb</translation>
    </message>
    <message>
        <source>5 % grey</source>
        <translation>5 % Grau</translation>
    </message>
</context>
<context>
    <name>Tessaro::TvLayout</name>
    <message>
        <source>%1 LEDs would go along a side, more than the 1000 a side takes</source>
        <translation>%1 LEDs kämen an eine Seite, mehr als die 1000, die eine Seite aufnimmt</translation>
    </message>
    <message>
        <source>not one LED fits along a side of a picture this small</source>
        <translation>an eine Seite eines so kleinen Bildes passt keine einzige LED</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no length: write a number above zero, in cm or in (inches)</source>
        <translation>„%1“ ist keine Länge: geben Sie eine Zahl über null ein, in cm oder in (Zoll)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no aspect ratio: write width:height, such as 16:9</source>
        <translation>„%1“ ist kein Seitenverhältnis: schreiben Sie Breite:Höhe, etwa 16:9</translation>
    </message>
    <message>
        <source>&quot;%1&quot; LEDs per metre: write a number above zero, as printed on the reel</source>
        <translation>„%1“ LEDs pro Meter: geben Sie eine Zahl über null ein, wie sie auf der Rolle steht</translation>
    </message>
</context>
<context>
    <name>Tessaro::TvSizeDialog</name>
    <message>
        <source>LED Counts from the TV&apos;s Size</source>
        <translation>LED-Anzahl aus der TV-Größe</translation>
    </message>
    <message>
        <source>Picture diagonal:</source>
        <translation>Bilddiagonale:</translation>
    </message>
    <message>
        <source>Aspect ratio:</source>
        <translation>Seitenverhältnis:</translation>
    </message>
    <message>
        <source>LEDs per metre:</source>
        <translation>LEDs pro Meter:</translation>
    </message>
    <message>
        <source>Stand width (bottom gap):</source>
        <translation>Breite des Standfußes (Lücke unten):</translation>
    </message>
    <message>
        <source>The picture&apos;s diagonal, as the set is sold: 55 in is 140 cm</source>
        <translation>Die Bilddiagonale, wie das Gerät verkauft wird: 55 in sind 140 cm</translation>
    </message>
    <message>
        <source>LEDs per metre, as printed on the strip&apos;s reel</source>
        <translation>LEDs pro Meter, wie auf der Rolle des Streifens angegeben</translation>
    </message>
    <message>
        <source>How wide the stand is where the strip goes round it; 0 for a set on the wall</source>
        <translation>Wie breit der Standfuß ist, wo der Streifen um ihn herumführt; 0 für ein Gerät an der Wand</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonale</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Standfuß</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 cm: top %3, left %4, right %5, bottom left %6, gap %7, bottom right %8 — %9 LEDs.</source>
        <translation>Ein Bild von %1 × %2 cm: oben %3, links %4, rechts %5, unten links %6, Lücke %7, unten rechts %8 – %9 LEDs.</translation>
    </message>
    <message>
        <source>Picture diagonal</source>
        <translation>Bilddiagonale</translation>
    </message>
    <message>
        <source>Stand width</source>
        <translation>Breite des Standfußes</translation>
    </message>
</context>
</TS>
