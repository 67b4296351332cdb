<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppTexts</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>ve715-config %1
Configuration tool for the Duvidav VE715 APRS GPS tracker

Licence: %2
Settings file: %3
Qt %4</source>
        <translation>ve715-config %1
Konfigurationswerkzeug für den APRS-GPS-Tracker Duvidav VE715

Lizenz: %2
Einstellungsdatei: %3
Qt %4</translation>
    </message>
    <message>
        <source>%1 is no longer there , it is taken off Open Recent .</source>
        <translation>%1 ist nicht mehr vorhanden und wurde aus „Zuletzt geöffnet“ entfernt.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undone: %1 . The form is as it was before it .</source>
        <translation>Rückgängig gemacht: %1. Das Formular ist wieder wie zuvor.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>VE715 configuration (*.ve715)</source>
        <translation>VE715-Konfiguration (*.ve715)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Opened %1 .</source>
        <translation>%1 geöffnet.</translation>
    </message>
    <message>
        <source>Saved %1 .</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source>%1 exists already . Replace it ?</source>
        <translation>%1 ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>The configuration has changes that are not saved . Save them to %1 ?</source>
        <translation>Die Konfiguration hat ungespeicherte Änderungen. In %1 speichern?</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>New : the form is empty , as at start-up . Edit &gt; Undo gives it back .</source>
        <translation>Neu: Das Formular ist leer wie beim Start. Bearbeiten &gt; Rückgängig stellt es wieder her.</translation>
    </message>
    <message>
        <source>Verify was stopped .</source>
        <translation>Prüfen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The user guide is not installed ; it belongs at %1 .</source>
        <translation>Das Benutzerhandbuch ist nicht installiert; es gehört nach %1.</translation>
    </message>
    <message>
        <source>Configuration file</source>
        <translation>Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>About ve715-config</source>
        <translation>Über ve715-config</translation>
    </message>
    <message>
        <source>Diagnostics copied to the clipboard , ready for a bug report .</source>
        <translation>Diagnosedaten in die Zwischenablage kopiert, bereit für einen Fehlerbericht.</translation>
    </message>
    <message>
        <source>Verify: the tracker holds what the window shows .</source>
        <translation>Prüfen: Der Tracker enthält, was das Fenster zeigt.</translation>
    </message>
    <message>
        <source>Verify: the tracker holds other values for %1 .</source>
        <translation>Prüfen: Der Tracker enthält andere Werte für %1.</translation>
    </message>
    <message>
        <source>%1 not compared , Write would not send them : %2 .</source>
        <translation>%1 nicht verglichen, Schreiben würde sie nicht senden: %2.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>same</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>verschieden</translation>
    </message>
    <message>
        <source>not compared: %1</source>
        <translation>nicht verglichen: %1</translation>
    </message>
    <message>
        <source>Write would not send it</source>
        <translation>Schreiben würde es nicht senden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Verify: %1 fields differ , the first is %2 ; see the Verify window .</source>
        <translation>Prüfen: %1 Felder sind verschieden, das erste ist %2; siehe das Prüffenster.</translation>
    </message>
    <message>
        <source>The tracker holds: %1</source>
        <translation>Der Tracker enthält: %1</translation>
    </message>
    <message>
        <source>Verify: the tracker&apos;s reply lacks line %1 , nothing was compared .</source>
        <translation>Prüfen: der Antwort des Trackers fehlt Zeile %1 , nichts wurde verglichen .</translation>
    </message>
    <message>
        <source>Verify: the tracker&apos;s reply lacks lines %1 , nothing was compared .</source>
        <translation>Prüfen: der Antwort des Trackers fehlen die Zeilen %1 , nichts wurde verglichen .</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 ist jetzt %2</translation>
    </message>
    <message>
        <source>%1 is now %2, %3</source>
        <translation>%1 ist jetzt %2, %3</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Vorlage anwenden</translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation>Sicherung öffnen</translation>
    </message>
    <message>
        <source>Applied %1 .</source>
        <translation>%1 angewendet .</translation>
    </message>
    <message>
        <source>Callsign %1 and Ssid %2 kept from the form .</source>
        <translation>Rufzeichen %1 und SSID %2 aus dem Formular behalten .</translation>
    </message>
    <message>
        <source>Load Default</source>
        <translation>Standard laden</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Write Config</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Read Config was stopped .</source>
        <translation>Auslesen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Schnittstellen</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Serielle Schnittstellen</translation>
    </message>
    <message>
        <source>Apply Region</source>
        <translation>Region anwenden</translation>
    </message>
    <message>
        <source>No field changed .</source>
        <translation>Kein Feld wurde geändert .</translation>
    </message>
    <message>
        <source>Changed : %1 .</source>
        <translation>Geändert : %1 .</translation>
    </message>
    <message>
        <source>No region presets are installed ; they belong in %1 .</source>
        <translation>Es sind keine Regionsvorgaben installiert ; sie gehören nach %1 .</translation>
    </message>
    <message>
        <source>Advice: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 : refused : %2</source>
        <translation>%1 : abgelehnt : %2</translation>
    </message>
    <message>
        <source>Write takes every value , and there is no advice on the form .</source>
        <translation>Schreiben nimmt jeden Wert an , und zum Formular gibt es keinen Hinweis .</translation>
    </message>
    <message>
        <source>Write takes every value .</source>
        <translation>Schreiben nimmt jeden Wert an .</translation>
    </message>
    <message>
        <source>Write would send nothing .</source>
        <translation>Schreiben würde nichts senden .</translation>
    </message>
    <message>
        <source>Untitled (copy of %1)</source>
        <translation>Unbenannt (Kopie von %1)</translation>
    </message>
    <message>
        <source>Opened a copy of the backup %1 : backups are never rewritten , Save asks for a new name .</source>
        <translation>Eine Kopie der Sicherung %1 wurde geöffnet: Sicherungen werden nie überschrieben, Speichern fragt nach einem neuen Namen.</translation>
    </message>
    <message>
        <source>Backups are never rewritten : save the form outside %1 .</source>
        <translation>Sicherungen werden nie überschrieben: speichern Sie das Formular außerhalb von %1.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>The form</source>
        <translation>Das Formular</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Callsign-SSID</source>
        <translation>Rufzeichen-SSID</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Tracker version</source>
        <translation>Tracker-Version</translation>
    </message>
    <message>
        <source>Compare with the &amp;Form</source>
        <translation>Mit dem &amp;Formular vergleichen</translation>
    </message>
    <message>
        <source>Compare the &amp;Two</source>
        <translation>Die &amp;beiden vergleichen</translation>
    </message>
    <message>
        <source>&amp;Write to the Tracker</source>
        <translation>Auf den Tracker s&amp;chreiben</translation>
    </message>
    <message>
        <source>%1 (Window) beside %2 (Tracker) :</source>
        <translation>%1 (Fenster) neben %2 (Tracker):</translation>
    </message>
</context>
<context>
    <name>AprsEditTexts</name>
    <message>
        <source>Choose Symbol</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <source>Virtual GPS Position</source>
        <translation>Position für virtuelles GPS</translation>
    </message>
    <message>
        <source>The symbol you pick goes into Symbol (the symbol&apos;s table) and Overlay (its code).</source>
        <translation>Das gewählte Symbol kommt in Symbol (die Tabelle des Symbols) und Overlay (seinen Code).</translation>
    </message>
    <message>
        <source>Virtual GPS is checked: the tracker sends the Virtual GPS text with a symbol of its own, so the symbol you pick goes into that text (its table and code), not into Symbol and Overlay.</source>
        <translation>Virtuelles GPS ist angekreuzt: Der Tracker sendet den virtuellen GPS-Text mit einem eigenen Symbol, daher kommt das gewählte Symbol in diesen Text (Tabelle und Code), nicht in Symbol und Overlay.</translation>
    </message>
    <message>
        <source>Symbol and Overlay : %1 .</source>
        <translation>Symbol und Overlay : %1 .</translation>
    </message>
    <message>
        <source>The Virtual GPS text&apos;s symbol : %1 .</source>
        <translation>Symbol des virtuellen GPS-Textes : %1 .</translation>
    </message>
    <message>
        <source>Virtual GPS text : %1</source>
        <translation>Virtueller GPS-Text : %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>The Virtual GPS text is %1 Edit &gt; Virtual GPS Position… makes a new one .</source>
        <translation>Der virtuelle GPS-Text ist %1 Bearbeiten &gt; Position für virtuelles GPS… erstellt einen neuen .</translation>
    </message>
</context>
<context>
    <name>AprsSummaries</name>
    <message>
        <source>to a tenth of a minute</source>
        <translation>auf eine Zehntelminute</translation>
    </message>
    <message>
        <source>to the minute</source>
        <translation>auf die Minute</translation>
    </message>
    <message>
        <source>to ten minutes</source>
        <translation>auf zehn Minuten</translation>
    </message>
    <message>
        <source>to the degree</source>
        <translation>auf das Grad</translation>
    </message>
    <message>
        <source>%1 in the %2</source>
        <translation>%1 in der %2</translation>
    </message>
    <message>
        <source>omnidirectional</source>
        <translation>Rundstrahler</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 W, %2 ft, %3 dB, %4</source>
        <translation>%1 W, %2 ft, %3 dB, %4</translation>
    </message>
    <message>
        <source>comment &quot;%1&quot;</source>
        <translation>Kommentar „%1“</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>not a position at character %1: %2</source>
        <translation>keine Position bei Zeichen %1: %2</translation>
    </message>
</context>
<context>
    <name>AprsTexts</name>
    <message>
        <source>A position needs 20 characters: the data type, the latitude, the symbol table, the longitude and the symbol code.</source>
        <translation>Eine Position braucht 20 Zeichen: den Datentyp, die Breite, die Symboltabelle, die Länge und den Symbolcode.</translation>
    </message>
    <message>
        <source>A position without a time stamp begins with &quot;!&quot; or &quot;=&quot;.</source>
        <translation>Eine Position ohne Zeitstempel beginnt mit &quot;!&quot; oder &quot;=&quot;.</translation>
    </message>
    <message>
        <source>It is a compressed position, which this tool does not decode.</source>
        <translation>Das ist eine komprimierte Position, die dieses Programm nicht entschlüsselt.</translation>
    </message>
    <message>
        <source>The latitude reads DDMM.mm: degrees up to 90, minutes up to 59.99.</source>
        <translation>Die Breite lautet GGMM.mm: Grad bis 90, Minuten bis 59.99.</translation>
    </message>
    <message>
        <source>The latitude ends with N or S.</source>
        <translation>Die Breite endet mit N oder S.</translation>
    </message>
    <message>
        <source>The symbol table is &quot;/&quot;, &quot;\&quot; or an overlay character, 0 to 9 or A to Z.</source>
        <translation>Die Symboltabelle ist &quot;/&quot;, &quot;\&quot; oder ein Overlay-Zeichen, 0 bis 9 oder A bis Z.</translation>
    </message>
    <message>
        <source>The longitude reads DDDMM.mm: degrees up to 180, minutes up to 59.99.</source>
        <translation>Die Länge lautet GGGMM.mm: Grad bis 180, Minuten bis 59.99.</translation>
    </message>
    <message>
        <source>The longitude ends with E or W.</source>
        <translation>Die Länge endet mit E oder W.</translation>
    </message>
    <message>
        <source>The symbol code is one character from &quot;!&quot; to &quot;~&quot;.</source>
        <translation>Der Symbolcode ist ein Zeichen von &quot;!&quot; bis &quot;~&quot;.</translation>
    </message>
    <message>
        <source>Blanks may stand only for the last digits of the minutes.</source>
        <translation>Leerzeichen dürfen nur für die letzten Ziffern der Minuten stehen.</translation>
    </message>
    <message>
        <source>PHG is followed by four digits: power, height and gain 0 to 9, direction 0 to 8.</source>
        <translation>Auf PHG folgen vier Ziffern: Leistung, Höhe und Gewinn 0 bis 9, Richtung 0 bis 8.</translation>
    </message>
    <message>
        <source>In the Auto modes the tracker beacons every Delay Time seconds: every %1 s is %2 packets an hour on a shared channel. A minute or more is customary for a mobile, Smart (SmartBeaconing) adapts to the speed.</source>
        <translation>In den Auto-Modi sendet der Tracker alle Intervall Sekunden eine Bake: alle %1 s sind %2 Pakete in der Stunde auf einem gemeinsamen Kanal. Üblich ist für eine mobile Station eine Minute oder mehr; Smart (SmartBeaconing) passt sich der Geschwindigkeit an.</translation>
    </message>
    <message>
        <source>With Virtual GPS the tracker beacons a fixed position every Delay Time seconds: every %1 s is %2 packets an hour. 10 to 30 minutes are customary for a fixed station.</source>
        <translation>Mit virtuellem GPS sendet der Tracker alle Intervall Sekunden eine feste Position: alle %1 s sind %2 Pakete in der Stunde. Für eine feste Station sind 10 bis 30 Minuten üblich.</translation>
    </message>
    <message>
        <source>The tracker sends this text as it stands, and it is no position report at character %1: %2</source>
        <translation>Der Tracker sendet diesen Text, wie er dasteht, und bei Zeichen %1 ist er keine Positionsmeldung: %2</translation>
    </message>
    <message>
        <source>Characters outside printable ASCII go out as single Latin-1 bytes, which APRS software shows wrongly: APRS expects ASCII or UTF-8.</source>
        <translation>Zeichen außerhalb des druckbaren ASCII gehen als einzelne Latin-1-Bytes hinaus, die APRS-Programme falsch zeigen: APRS erwartet ASCII oder UTF-8.</translation>
    </message>
    <message>
        <source>Map fix shifts every position for the shifted maps used in China; on every other map an offset moves the position by hundreds of metres.</source>
        <translation>Feste Position verschiebt jede Position für die verschobenen Karten, die in China benutzt werden; auf jeder anderen Karte verschiebt eine Verschiebung die Position um Hunderte von Metern.</translation>
    </message>
    <message>
        <source>The frequency is outside the 2 m band, 144 to 148 MHz, where APRS is sent: 144.800 in Europe and Africa, 144.390 in North America, 144.640 in China.</source>
        <translation>Die Frequenz liegt außerhalb des 2-m-Bands, 144 bis 148 MHz, in dem APRS gesendet wird: 144.800 in Europa und Afrika, 144.390 in Nordamerika, 144.640 in China.</translation>
    </message>
    <message>
        <source>TEMP paths are meant for temporary or emergency digipeaters; WIDE1-1 WIDE2-1 suits most mobiles.</source>
        <translation>TEMP-Pfade sind für vorübergehende oder Notfall-Digipeater gedacht; WIDE1-1 WIDE2-1 passt für die meisten mobilen Stationen.</translation>
    </message>
    <message>
        <source>SSID 0: the home station.</source>
        <translation>SSID 0: die Heimstation.</translation>
    </message>
    <message>
        <source>SSID 1: another home station, a digipeater or a weather station.</source>
        <translation>SSID 1: eine weitere Heimstation, ein Digipeater oder eine Wetterstation.</translation>
    </message>
    <message>
        <source>SSID 2: another home station or a digipeater.</source>
        <translation>SSID 2: eine weitere Heimstation oder ein Digipeater.</translation>
    </message>
    <message>
        <source>SSID 3: another home station or a digipeater.</source>
        <translation>SSID 3: eine weitere Heimstation oder ein Digipeater.</translation>
    </message>
    <message>
        <source>SSID 4: another home station or a digipeater.</source>
        <translation>SSID 4: eine weitere Heimstation oder ein Digipeater.</translation>
    </message>
    <message>
        <source>SSID 5: a smartphone or a station of another network.</source>
        <translation>SSID 5: ein Smartphone oder eine Station eines anderen Netzes.</translation>
    </message>
    <message>
        <source>SSID 6: a satellite or special station.</source>
        <translation>SSID 6: eine Satelliten- oder Sonderstation.</translation>
    </message>
    <message>
        <source>SSID 7: a handheld.</source>
        <translation>SSID 7: ein Handfunkgerät.</translation>
    </message>
    <message>
        <source>SSID 8: a boat or a second mobile.</source>
        <translation>SSID 8: ein Boot oder eine zweite mobile Station.</translation>
    </message>
    <message>
        <source>SSID 9: a car, the primary mobile.</source>
        <translation>SSID 9: ein Auto, die mobile Hauptstation.</translation>
    </message>
    <message>
        <source>SSID 10: an internet-linked station.</source>
        <translation>SSID 10: eine Station mit Internetanbindung.</translation>
    </message>
    <message>
        <source>SSID 11: a balloon, an aircraft or a spacecraft.</source>
        <translation>SSID 11: ein Ballon, ein Flugzeug oder ein Raumfahrzeug.</translation>
    </message>
    <message>
        <source>SSID 12: a portable tracker or a one-way device.</source>
        <translation>SSID 12: ein tragbarer Tracker oder ein Gerät, das nur sendet.</translation>
    </message>
    <message>
        <source>SSID 13: a weather station.</source>
        <translation>SSID 13: eine Wetterstation.</translation>
    </message>
    <message>
        <source>SSID 14: a truck, a full-time driver.</source>
        <translation>SSID 14: ein Lkw, ein Berufsfahrer.</translation>
    </message>
    <message>
        <source>SSID 15: another station of any kind.</source>
        <translation>SSID 15: eine weitere Station jeder Art.</translation>
    </message>
</context>
<context>
    <name>CliTexts</name>
    <message>
        <source>Usage: ve715-config [--help | --version]
       ve715-config [--log FILE] [FILE.ve715] [Qt options, such as -style NAME]
       ve715-config COMMAND [options] [arguments]
Configures the Duvidav VE715 APRS GPS tracker over a serial port. Without a
command it opens its window, and in it FILE.ve715 when one is named; --log FILE
appends every byte sent and received to FILE. A command runs without a display.

Commands:
%1
&quot;ve715-config COMMAND --help&quot; describes a command and its options.

Exit status:
  0      done
  1      any other failure, such as output that cannot be written
  2      usage: an unknown command, option, field or list value
  3      the port cannot be opened or went away, or auto finds none or several
  4      the tracker did not answer
  5      a value refused before sending, or the tracker did not acknowledge
  6      verify or diff found differences
  7      a configuration file cannot be read or is not valid
  128+n  stopped by signal n: Ctrl+C 130, SIGTERM 143, SIGHUP 129
</source>
        <translation>Aufruf: ve715-config [--help | --version]
        ve715-config [--log DATEI] [DATEI.ve715] [Qt-Optionen, etwa -style NAME]
        ve715-config BEFEHL [Optionen] [Argumente]
Konfiguriert den APRS-GPS-Tracker Duvidav VE715 über eine serielle Schnittstelle.
Ohne Befehl öffnet es sein Fenster und darin DATEI.ve715, wenn eine genannt ist;
--log DATEI hängt jedes gesendete und empfangene Byte an DATEI an. Ein Befehl
läuft ohne Bildschirm.

Befehle:
%1
„ve715-config BEFEHL --help“ beschreibt einen Befehl und seine Optionen.

Rückgabewerte:
  0      erledigt
  1      jeder andere Fehler, etwa eine Ausgabe, die nicht geschrieben werden kann
  2      Aufruf: ein unbekannter Befehl, eine unbekannte Option, ein unbekanntes Feld
         oder ein Wert, der nicht in der Liste steht
  3      die Schnittstelle lässt sich nicht öffnen oder ist verschwunden, oder auto
         findet keine oder mehrere
  4      der Tracker hat nicht geantwortet
  5      ein Wert wurde vor dem Senden abgelehnt, oder der Tracker hat nicht bestätigt
  6      verify oder diff hat Unterschiede gefunden
  7      eine Konfigurationsdatei ist nicht lesbar oder nicht gültig
  128+n  durch Signal n beendet: Strg+C 130, SIGTERM 143, SIGHUP 129
</translation>
    </message>
    <message>
        <source>could not write to standard output.</source>
        <translation>die Standardausgabe konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY reach none); the commands need none: see &quot;ve715-config --help&quot;.</source>
        <translation>kein Bildschirm, auf dem sich das Fenster öffnen ließe (DISPLAY und WAYLAND_DISPLAY erreichen keinen); die Befehle brauchen keinen: siehe „ve715-config --help“.</translation>
    </message>
    <message>
        <source>See &quot;ve715-config --help&quot;.</source>
        <translation>Siehe „ve715-config --help“.</translation>
    </message>
    <message>
        <source>See &quot;ve715-config %1 --help&quot;.</source>
        <translation>Siehe „ve715-config %1 --help“.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot;.</source>
        <translation>unbekanntes Argument „%1“.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;.</source>
        <translation>unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;.</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>%1 takes no other argument.</source>
        <translation>%1 nimmt kein weiteres Argument.</translation>
    </message>
    <message>
        <source>Read the tracker&apos;s configuration into a configuration file.</source>
        <translation>Die Konfiguration des Trackers in eine Konfigurationsdatei lesen.</translation>
    </message>
    <message>
        <source>Write a configuration file to the tracker and verify it.</source>
        <translation>Eine Konfigurationsdatei in den Tracker schreiben und prüfen.</translation>
    </message>
    <message>
        <source>Compare the tracker&apos;s configuration with a file.</source>
        <translation>Die Konfiguration des Trackers mit einer Datei vergleichen.</translation>
    </message>
    <message>
        <source>Run Write&apos;s checks on a file, without a tracker.</source>
        <translation>Die Prüfungen des Schreibens auf eine Datei anwenden, ohne Tracker.</translation>
    </message>
    <message>
        <source>Print or save the factory values as a configuration file.</source>
        <translation>Die Werkseinstellungen als Konfigurationsdatei ausgeben oder speichern.</translation>
    </message>
    <message>
        <source>Show a configuration file&apos;s fields as a table.</source>
        <translation>Die Felder einer Konfigurationsdatei als Tabelle zeigen.</translation>
    </message>
    <message>
        <source>Show the fields in which two configuration files differ.</source>
        <translation>Die Felder zeigen, in denen sich zwei Konfigurationsdateien unterscheiden.</translation>
    </message>
    <message>
        <source>The setup requests to make, 500 ms apart, while you restart the tracker (%1 unless given).</source>
        <translation>Die Zahl der Einrichtungsanfragen im Abstand von 500 ms, während Sie den Tracker neu starten (%1, wenn nicht angegeben).</translation>
    </message>
    <message>
        <source>Leave the tracker in its setup mode: no exit request at the end, so a following command connects at once.</source>
        <translation>Den Tracker im Einrichtungsmodus lassen: keine Beenden-Anfrage am Schluss, damit ein folgender Befehl sofort verbindet.</translation>
    </message>
    <message>
        <source>Append every byte sent and received, with its time, to FILE, as the window&apos;s serial log shows it.</source>
        <translation>Jedes gesendete und empfangene Byte mit seiner Zeit an DATEI anhängen, wie das serielle Protokoll des Fensters es zeigt.</translation>
    </message>
    <message>
        <source>Save the configuration as FILE instead of printing it (- prints it).</source>
        <translation>Die Konfiguration als DATEI speichern, statt sie auszugeben (- gibt sie aus).</translation>
    </message>
    <message>
        <source>Do not read the configuration back to compare it.</source>
        <translation>Die Konfiguration nicht zum Vergleich zurücklesen.</translation>
    </message>
    <message>
        <source>The configuration file (.ve715) to write.</source>
        <translation>Die zu schreibende Konfigurationsdatei (.ve715).</translation>
    </message>
    <message>
        <source>The configuration file to compare with.</source>
        <translation>Die Konfigurationsdatei, mit der verglichen wird.</translation>
    </message>
    <message>
        <source>A configuration file (.ve715); - reads standard input.</source>
        <translation>Eine Konfigurationsdatei (.ve715); - liest die Standardeingabe.</translation>
    </message>
    <message>
        <source>The first configuration file.</source>
        <translation>Die erste Konfigurationsdatei.</translation>
    </message>
    <message>
        <source>The second configuration file.</source>
        <translation>Die zweite Konfigurationsdatei.</translation>
    </message>
    <message>
        <source>-p needs a port: COMn, a device path or auto.</source>
        <translation>-p braucht eine Schnittstelle: COMn, einen Gerätepfad oder auto.</translation>
    </message>
    <message>
        <source>--attempts takes a whole number from 1 to %1.</source>
        <translation>--attempts nimmt eine ganze Zahl von 1 bis %1.</translation>
    </message>
    <message>
        <source>--set takes Field=Value, not &quot;%1&quot;.</source>
        <translation>--set nimmt Feld=Wert, nicht „%1“.</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;; the fields are named as in a configuration file, such as Callsign or DelayTime.</source>
        <translation>unbekanntes Feld „%1“; die Felder heißen wie in einer Konfigurationsdatei, etwa Callsign oder DelayTime.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>%1 cannot hold &quot;%2&quot;; it takes %3.</source>
        <translation>%1 kann „%2“ nicht aufnehmen; es nimmt %3.</translation>
    </message>
    <message>
        <source>the value for %1 is longer than %2 characters.</source>
        <translation>der Wert für %1 ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>%1: Write takes every value.</source>
        <translation>%1: Schreiben nimmt jeden Wert an.</translation>
    </message>
    <message>
        <source>The tracker holds what %1 holds.</source>
        <translation>Der Tracker enthält, was %1 enthält.</translation>
    </message>
    <message>
        <source>%1 with --set</source>
        <translation>%1 mit --set</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Not compared, as Write would not send them or would refuse them: %1.</source>
        <translation>Nicht verglichen, da Schreiben sie nicht senden oder ablehnen würde: %1.</translation>
    </message>
    <message>
        <source>Not compared, as %1 lacks them: %2.</source>
        <translation>Nicht verglichen, da sie in %1 fehlen: %2.</translation>
    </message>
    <message>
        <source>%1 lacks %2: Write would empty them on the tracker, so the file is refused.</source>
        <translation>In %1 fehlt %2: Schreiben würde sie im Tracker leeren, daher wird die Datei abgelehnt.</translation>
    </message>
    <message>
        <source> The tracker may now be partly written: write the file again.</source>
        <translation> Der Tracker ist jetzt womöglich nur teilweise beschrieben: schreiben Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>%1: the link closed.</source>
        <translation>%1: die Verbindung wurde geschlossen.</translation>
    </message>
    <message>
        <source>the tracker did not answer %1 setup requests. Restart it (power it off and on) while the requests go out.</source>
        <translation>der Tracker hat auf %1 Einrichtungsanfragen nicht geantwortet. Starten Sie ihn neu (aus- und wieder einschalten), während die Anfragen hinausgehen.</translation>
    </message>
    <message>
        <source>the tracker&apos;s reply lacks %1 %2.</source>
        <translation>in der Antwort des Trackers fehlt etwas: %1 %2.</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>the write stopped after %1 commands.</source>
        <translation>das Schreiben endete nach %1 Befehlen.</translation>
    </message>
    <message>
        <source>the tracker acknowledged %1 of the %2 commands sent.</source>
        <translation>der Tracker hat %1 der %2 gesendeten Befehle bestätigt.</translation>
    </message>
    <message>
        <source>%1: the port returns what is sent: is it a loopback plug or a modem?</source>
        <translation>%1: die Schnittstelle gibt zurück, was gesendet wird: ist es ein Loopback-Stecker oder ein Modem?</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>Signal %1</translation>
    </message>
    <message>
        <source>no exit request was sent.</source>
        <translation>es wurde keine Beenden-Anfrage gesendet.</translation>
    </message>
    <message>
        <source>one of the two exit requests was sent.</source>
        <translation>eine der beiden Beenden-Anfragen wurde gesendet.</translation>
    </message>
    <message>
        <source>both exit requests were sent.</source>
        <translation>beide Beenden-Anfragen wurden gesendet.</translation>
    </message>
    <message>
        <source>stopped by %1: the link is closed, %2</source>
        <translation>durch %1 beendet: die Verbindung ist geschlossen, %2</translation>
    </message>
    <message>
        <source>%1: %2 Its [Ports] section may pin %1 to another device than the one it would map to, so COM ports are not used: give the device instead, -p DEVICE (&quot;ve715-config ports&quot; lists them).</source>
        <translation>%1: %2 Ihr Abschnitt [Ports] könnte %1 an ein anderes Gerät binden als das, dem es zugeordnet würde, daher werden COM-Schnittstellen nicht verwendet: geben Sie stattdessen das Gerät an, -p GERÄT („ve715-config ports“ listet sie auf).</translation>
    </message>
    <message>
        <source>%1 Its [Ports] section is not used, and COM ports are not mapped.</source>
        <translation>%1 Ihr Abschnitt [Ports] wird nicht verwendet, und COM-Schnittstellen werden nicht zugeordnet.</translation>
    </message>
    <message>
        <source>-p auto: no USB serial adapter is present</source>
        <translation>-p auto: kein USB-Seriell-Adapter vorhanden</translation>
    </message>
    <message>
        <source>. Check the cable.</source>
        <translation>. Prüfen Sie das Kabel.</translation>
    </message>
    <message>
        <source>, only %1. Name the port with -p COMn or -p DEVICE.</source>
        <translation>, nur %1. Nennen Sie die Schnittstelle mit -p COMn oder -p GERÄT.</translation>
    </message>
    <message>
        <source>-p auto: %1 USB serial adapters are present: %2. Name one with -p.</source>
        <translation>-p auto: %1 USB-Seriell-Adapter sind vorhanden: %2. Nennen Sie einen mit -p.</translation>
    </message>
    <message>
        <source>List the COM ports: devices, USB adapters, which are in use.</source>
        <translation>Die COM-Schnittstellen auflisten: Geräte, USB-Adapter, welche belegt sind.</translation>
    </message>
    <message>
        <source>No serial port found. Check the cable; on Linux, that your user is in the dialout group.</source>
        <translation>Keine serielle Schnittstelle gefunden. Prüfen Sie das Kabel, unter Linux auch, ob Ihr Benutzer in der Gruppe dialout ist.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>belegt</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>belegt von %1</translation>
    </message>
    <message>
        <source>denied</source>
        <translation>verweigert</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>fails: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>in use: another program holds the port.</source>
        <translation>belegt: ein anderes Programm hält die Schnittstelle.</translation>
    </message>
    <message>
        <source>denied: you may not use the device; on Linux add your user to the dialout group and log in again.</source>
        <translation>verweigert: Sie dürfen das Gerät nicht verwenden; unter Linux fügen Sie Ihren Benutzer der Gruppe dialout hinzu und melden sich neu an.</translation>
    </message>
    <message>
        <source>missing: the [Ports] entry names a device that is not there.</source>
        <translation>fehlt: der Eintrag in [Ports] nennt ein Gerät, das nicht vorhanden ist.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(fehlt)</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>nothing was sent to the tracker.</source>
        <translation>an den Tracker wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Reading the configuration back ......</source>
        <translation>Die Konfiguration wird zurückgelesen ......</translation>
    </message>
    <message>
        <source>the window cannot be opened: %1</source>
        <translation>das Fenster kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Show no progress: only the restart prompt, warnings and errors.</source>
        <translation>Keinen Fortschritt zeigen: nur die Aufforderung zum Neustart, Warnungen und Fehler.</translation>
    </message>
    <message>
        <source>Print the result as JSON, in the shape the manual page gives.</source>
        <translation>Das Ergebnis als JSON ausgeben, in der Form, die die Handbuchseite beschreibt.</translation>
    </message>
    <message>
        <source>Set a field before the write, its value as a file holds it: true, false or grey for a check box, a caption or none for OutputMode. May be given more than once. The fields: %1.</source>
        <translation>Ein Feld vor dem Schreiben setzen, der Wert so, wie eine Datei ihn enthält: true, false oder grey für ein Kontrollkästchen, eine Beschriftung oder none für OutputMode. Darf mehrmals angegeben werden. Die Felder: %1.</translation>
    </message>
    <message>
        <source>%1: %2: warning: %3</source>
        <translation>%1: %2: Warnung: %3</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Do not read the tracker&apos;s configuration before the write to keep it as a backup.</source>
        <translation>Die Konfiguration des Trackers vor dem Schreiben nicht lesen, um sie als Sicherung aufzubewahren.</translation>
    </message>
    <message>
        <source>Keep these fields as the tracker holds them, such as Callsign,Ssid for a club&apos;s file; needs the backup read. May be given more than once.</source>
        <translation>Diese Felder so behalten, wie der Tracker sie enthält, etwa Callsign,Ssid für die Datei eines Clubs; braucht das Lesen für die Sicherung. Darf mehrmals angegeben werden.</translation>
    </message>
    <message>
        <source>--keep takes the fields from the backup read, which --no-backup leaves out.</source>
        <translation>--keep nimmt die Felder aus dem Lesen für die Sicherung, das --no-backup auslässt.</translation>
    </message>
    <message>
        <source>%1 with --set and --keep</source>
        <translation>%1 mit --set und --keep</translation>
    </message>
    <message>
        <source>%1 with --keep</source>
        <translation>%1 mit --keep</translation>
    </message>
    <message>
        <source>the tracker&apos;s configuration before the write is kept in %1</source>
        <translation>die Konfiguration des Trackers vor dem Schreiben ist in %1 aufbewahrt</translation>
    </message>
    <message>
        <source>Reading the configuration for a backup ......</source>
        <translation>Die Konfiguration wird für eine Sicherung gelesen ......</translation>
    </message>
    <message>
        <source>Turn degrees and a symbol into a Virtual GPS text.</source>
        <translation>Grad und ein Symbol in einen virtuellen GPS-Text umsetzen.</translation>
    </message>
    <message>
        <source>The latitude in degrees, such as 30.5833N, 30:35.00N or 30.5833; south is S or negative (a negative number after --).</source>
        <translation>Die Breite in Grad, etwa 30.5833N, 30:35.00N oder 30.5833; Süd ist S oder negativ (eine negative Zahl nach --).</translation>
    </message>
    <message>
        <source>The longitude in degrees, such as 114.2833E, 114:17.00E or 114.2833; west is W or negative (a negative number after --).</source>
        <translation>Die Länge in Grad, etwa 114.2833E, 114:17.00E oder 114.2833; West ist W oder negativ (eine negative Zahl nach --).</translation>
    </message>
    <message>
        <source>The APRS symbol: its table (/, \ or an overlay 0-9, A-Z) and its code, such as /&gt; for a car (%1 unless given).</source>
        <translation>Das APRS-Symbol: seine Tabelle (/, \ oder ein Overlay 0-9, A-Z) und sein Code, etwa /&gt; für ein Auto (%1, wenn nicht angegeben).</translation>
    </message>
    <message>
        <source>Power, height and gain: the four digits of the code, such as 1010, or WATTS,FEET,DB[,DEGREES], such as 5,20,3,90, rounded to the nearest code.</source>
        <translation>Leistung, Höhe und Gewinn: die vier Ziffern des Codes, etwa 1010, oder WATT,FUSS,DB[,GRAD], etwa 5,20,3,90, auf den nächsten Code gerundet.</translation>
    </message>
    <message>
        <source>A comment after the position.</source>
        <translation>Ein Kommentar nach der Position.</translation>
    </message>
    <message>
        <source>Begin the text with &quot;=&quot; instead of &quot;!&quot;: the station takes messages.</source>
        <translation>Den Text mit „=“ statt „!“ beginnen: die Station nimmt Nachrichten an.</translation>
    </message>
    <message>
        <source>Leave the last N digits of the minutes blank, 0 to 4, to give the position less exactly.</source>
        <translation>Die letzten N Ziffern der Minuten leer lassen, 0 bis 4, um die Position ungenauer anzugeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a latitude; write it as 30.5833N, 30:35.00N or 30.5833, up to 90 degrees.</source>
        <translation>„%1“ ist keine Breite; schreiben Sie sie als 30.5833N, 30:35.00N oder 30.5833, bis 90 Grad.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a longitude; write it as 114.2833E, 114:17.00E or 114.2833, up to 180 degrees.</source>
        <translation>„%1“ ist keine Länge; schreiben Sie sie als 114.2833E, 114:17.00E oder 114.2833, bis 180 Grad.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a symbol; it takes two characters, the table (/, \ or an overlay 0-9, A-Z) and the code (! to ~), such as /&gt;.</source>
        <translation>„%1“ ist kein Symbol; es braucht zwei Zeichen, die Tabelle (/, \ oder ein Overlay 0-9, A-Z) und den Code (! bis ~), etwa /&gt;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PHG; it takes four digits, such as 1010, or WATTS,FEET,DB[,DEGREES], such as 5,20,3,90.</source>
        <translation>„%1“ ist kein PHG; es braucht vier Ziffern, etwa 1010, oder WATT,FUSS,DB[,GRAD], etwa 5,20,3,90.</translation>
    </message>
    <message>
        <source>--ambiguity takes 0 to 4, not &quot;%1&quot;.</source>
        <translation>--ambiguity nimmt 0 bis 4, nicht „%1“.</translation>
    </message>
    <message>
        <source>these values make no position report.</source>
        <translation>diese Werte ergeben keine Positionsmeldung.</translation>
    </message>
    <message>
        <source>%1 gives %2.</source>
        <translation>%1 ergibt %2.</translation>
    </message>
    <message>
        <source>the text is %1 characters; the tracker&apos;s Virtual GPS box takes %2.</source>
        <translation>der Text hat %1 Zeichen; das Feld Virtuelles GPS des Trackers nimmt %2.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>The tracker&apos;s port: COMn as the window maps it, a device path, or auto, the one USB serial adapter present.</source>
        <translation>Die Schnittstelle des Trackers: COMn, wie das Fenster sie zuordnet, ein Gerätepfad oder auto, der einzige vorhandene USB-Seriell-Adapter.</translation>
    </message>
    <message>
        <source>%1: No such port , %1 maps to no device . &quot;ve715-config ports&quot; lists the ports there are.</source>
        <translation>%1: Keine solche Schnittstelle , %1 gehört zu keinem Gerät . „ve715-config ports“ listet die vorhandenen Schnittstellen.</translation>
    </message>
    <message>
        <source>missing: the device was unplugged; its COM number waits for it.</source>
        <translation>fehlt: das Gerät wurde abgezogen; seine COM-Nummer bleibt ihm vorbehalten.</translation>
    </message>
    <message>
        <source>Keep every field the file lacks as the tracker holds it, such as the fields a region&apos;s preset leaves out; needs the backup read.</source>
        <translation>Jedes Feld, das der Datei fehlt, so behalten, wie der Tracker es enthält, etwa die Felder, die eine Regionsvorgabe auslässt; braucht das Lesen für die Sicherung.</translation>
    </message>
    <message>
        <source>--keep-missing takes the fields from the backup read, which --no-backup leaves out.</source>
        <translation>--keep-missing nimmt die Felder aus dem Lesen für die Sicherung, das --no-backup auslässt.</translation>
    </message>
    <message>
        <source>%1 lacks %2: they keep the values the tracker holds.</source>
        <translation>In %1 fehlen %2: sie behalten die Werte, die der Tracker enthält.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>Field=Value</source>
        <translation>Feld=Wert</translation>
    </message>
    <message>
        <source>Field,...</source>
        <translation>Feld,...</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>LATITUDE</source>
        <translation>BREITE</translation>
    </message>
    <message>
        <source>LONGITUDE</source>
        <translation>LÄNGE</translation>
    </message>
    <message>
        <source>Usage: ve715-config %1 [options]</source>
        <translation>Aufruf: ve715-config %1 [Optionen]</translation>
    </message>
    <message>
        <source> The tracker may now be partly written (%1 of the %2 commands this write sends went out): write the file again.</source>
        <translation> Der Tracker ist jetzt womöglich nur teilweise beschrieben (%1 der %2 Befehle dieses Schreibens gingen hinaus): schreiben Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>not written, as they hold none of their values: %1.</source>
        <translation>nicht geschrieben, da sie keinen ihrer Werte enthalten: %1.</translation>
    </message>
    <message>
        <source>%1 is given more than once; give it once.</source>
        <translation>%1 ist mehrmals angegeben; geben Sie es einmal an.</translation>
    </message>
    <message>
        <source>warning: %1 is given more than once; the last, &quot;%2&quot;, counts.</source>
        <translation>Warnung: %1 ist mehrmals angegeben; die letzte Angabe, „%2“, gilt.</translation>
    </message>
</context>
<context>
    <name>ControlTable</name>
    <message>
        <source>Main</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>PTT Delay</source>
        <translation>PTT-Verzögerung</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>KISS Out</source>
        <translation>KISS-Ausgabe</translation>
    </message>
    <message>
        <source>Waypoint Out</source>
        <translation>Wegpunkt-Ausgabe</translation>
    </message>
    <message>
        <source>UI Out</source>
        <translation>UI-Ausgabe</translation>
    </message>
    <message>
        <source>CHINA Only</source>
        <translation>Nur China</translation>
    </message>
    <message>
        <source>DIGI</source>
        <translation>DIGI</translation>
    </message>
    <message>
        <source>Save Power</source>
        <translation>Stromsparen</translation>
    </message>
    <message>
        <source>Save Power 90 Min Off</source>
        <translation>Stromsparen 90 Min aus</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Piepton</translation>
    </message>
    <message>
        <source>Beep Enable</source>
        <translation>Piepton ein</translation>
    </message>
    <message>
        <source>Auto Trans</source>
        <translation>Automatisch senden</translation>
    </message>
    <message>
        <source>Virtual GPS position</source>
        <translation>Virtuelle GPS-Position</translation>
    </message>
    <message>
        <source>FREQ Tx/RX CTCSS</source>
        <translation>FREQ Tx/Rx CTCSS</translation>
    </message>
    <message>
        <source>Tx/Rx frequency MHz</source>
        <translation>Tx/Rx-Frequenz MHz</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>CTCSS</source>
        <translation>CTCSS</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Load Default</source>
        <translation>Standard laden</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Write Config</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>VER</source>
        <translation>VER</translation>
    </message>
    <message>
        <source>Tracker version</source>
        <translation>Tracker-Version</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>ANZEIGE</translation>
    </message>
    <message>
        <source>Status messages</source>
        <translation>Statusmeldungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Duvidav VE715 APRS Tracker</source>
        <translation>Duvidav VE715 APRS-Tracker</translation>
    </message>
    <message>
        <source>Default Load Successed</source>
        <translation>Werkseinstellungen geladen</translation>
    </message>
    <message>
        <source>no serial port found</source>
        <translation>keine serielle Schnittstelle gefunden</translation>
    </message>
    <message>
        <source>No serial port was found. Check the cable to the tracker; on Linux your user must be in the dialout group (log in again after adding it). A port name such as COM3 can still be typed here.</source>
        <translation>Es wurde keine serielle Schnittstelle gefunden. Prüfen Sie das Kabel zum Tracker; unter Linux muss Ihr Benutzer in der Gruppe dialout sein (nach dem Hinzufügen neu anmelden). Ein Schnittstellenname wie COM3 kann hier trotzdem eingegeben werden.</translation>
    </message>
</context>
<context>
    <name>FieldHelp</name>
    <message>
        <source>Your station&apos;s callsign, the source of every packet the tracker sends: 1 to 6 capitals and digits, without the SSID, which has its own box.</source>
        <translation>Das Rufzeichen Ihrer Station, der Absender jedes Pakets, das der Tracker sendet: 1 bis 6 Großbuchstaben und Ziffern, ohne die SSID, die ihr eigenes Feld hat.</translation>
    </message>
    <message>
        <source>The SSID after the callsign, 0 to 15, tells apart the stations of one callsign. Customary: 0 the home station, 5 a smartphone, 7 a handheld, 9 a car, 14 a truck.</source>
        <translation>Die SSID nach dem Rufzeichen, 0 bis 15, unterscheidet die Stationen eines Rufzeichens. Üblich: 0 die Heimstation, 5 ein Smartphone, 7 ein Handfunkgerät, 9 ein Auto, 14 ein Lkw.</translation>
    </message>
    <message>
        <source>The digipeaters the tracker asks to repeat its packets. WIDE1-1 WIDE2-1 suits most mobiles; WIDE1-1 WIDE2-2 where digipeaters are few; Non is heard directly only; the TEMP paths are meant for temporary or emergency digipeaters.</source>
        <translation>Die Digipeater, die der Tracker bittet, seine Pakete zu wiederholen. WIDE1-1 WIDE2-1 passt für die meisten mobilen Stationen; WIDE1-1 WIDE2-2, wo es wenige Digipeater gibt; Non wird nur direkt gehört; die TEMP-Pfade sind für vorübergehende oder Notfall-Digipeater gedacht.</translation>
    </message>
    <message>
        <source>How long the tracker keys the transmitter before the data, in milliseconds (60 to 1000). 300 ms suits most radios; a longer delay when the start of packets is lost.</source>
        <translation>Wie lange der Tracker den Sender vor den Daten tastet, in Millisekunden (60 bis 1000). 300 ms passen für die meisten Funkgeräte; eine längere Verzögerung, wenn der Anfang der Pakete verloren geht.</translation>
    </message>
    <message>
        <source>The symbol table: / the primary table, \ the alternate one. With the symbol code in Overlay it picks the icon that maps show for the station.</source>
        <translation>Die Symboltabelle: / die primäre Tabelle, \ die alternative. Mit dem Symbolcode in Overlay wählt sie das Bild, das Karten für die Station zeigen.</translation>
    </message>
    <message>
        <source>The symbol code, one character, in the table that Symbol names: with / a &gt; is a car, a k a truck, a [ a person and a - a house.</source>
        <translation>Der Symbolcode, ein Zeichen, in der Tabelle, die Symbol nennt: mit / ist &gt; ein Auto, k ein Lkw, [ eine Person und - ein Haus.</translation>
    </message>
    <message>
        <source>MIC-E sends the position in the compact Mic-E form: the latitude goes into the packet&apos;s destination field instead of the device&apos;s identifier. Packets are shorter; maps still show the position.</source>
        <translation>MIC-E sendet die Position in der kompakten Mic-E-Form: Die Breite steht im Zielfeld des Pakets statt der Kennung des Geräts. Die Pakete sind kürzer; Karten zeigen die Position weiterhin.</translation>
    </message>
    <message>
        <source>What the tracker gives out on its serial port: KISS frames for an APRS program on a computer, waypoints for a GPS or a display, or the received packets as text (UI).</source>
        <translation>Was der Tracker an seiner seriellen Schnittstelle ausgibt: KISS-Rahmen für ein APRS-Programm auf einem Computer, Wegpunkte für ein GPS oder eine Anzeige, oder die empfangenen Pakete als Text (UI).</translation>
    </message>
    <message>
        <source>When the tracker beacons: Manual at a press of its button, Auto every Delay Time seconds, Manual+Auto both, Smart more often as speed and heading change (SmartBeaconing), Smart+Manual both.</source>
        <translation>Wann der Tracker eine Bake sendet: Manual auf Tastendruck, Auto alle Intervall Sekunden, Manual+Auto beides, Smart häufiger, je mehr sich Geschwindigkeit und Richtung ändern (SmartBeaconing), Smart+Manual beides.</translation>
    </message>
    <message>
        <source>The seconds between beacons in the Auto modes, four digits (0000 to 9999). Customary: a minute or more for a mobile (0060 to 0180), 10 to 30 minutes for a fixed station.</source>
        <translation>Die Sekunden zwischen zwei Baken in den Auto-Modi, vier Ziffern (0000 bis 9999). Üblich: eine Minute oder mehr für eine mobile Station (0060 bis 0180), 10 bis 30 Minuten für eine feste Station.</translation>
    </message>
    <message>
        <source>A short text the tracker sends as its status, up to 14 characters, such as a club&apos;s name or where you are headed.</source>
        <translation>Ein kurzer Text, den der Tracker als seinen Status sendet, bis zu 14 Zeichen, etwa der Name eines Clubs oder Ihr Ziel.</translation>
    </message>
    <message>
        <source>A comment sent after the position, up to 14 characters, such as the frequency you listen on.</source>
        <translation>Ein Kommentar nach der Position, bis zu 14 Zeichen, etwa die Frequenz, auf der Sie hören.</translation>
    </message>
    <message>
        <source>The tracker repeats other stations&apos; packets, as a fill-in digipeater. Leave it off on a mobile unless local guidance asks for it; grey where the tracker&apos;s version lacks it.</source>
        <translation>Der Tracker wiederholt die Pakete anderer Stationen, als Lückenfüller-Digipeater. In einer mobilen Station auslassen, wenn die örtlichen Empfehlungen nichts anderes sagen; grau, wo die Version des Trackers diese Einstellung nicht hat.</translation>
    </message>
    <message>
        <source>Saves power: the tracker switches off after 90 minutes. Grey where the tracker&apos;s version lacks it.</source>
        <translation>Spart Strom: Der Tracker schaltet sich nach 90 Minuten ab. Grau, wo die Version des Trackers diese Einstellung nicht hat.</translation>
    </message>
    <message>
        <source>Shifts every position by the offsets below, for the shifted maps used in China. On every other map it moves the position by hundreds of metres: leave it off outside China.</source>
        <translation>Verschiebt jede Position um die Werte darunter, für die verschobenen Karten, die in China benutzt werden. Auf jeder anderen Karte verschiebt es die Position um Hunderte von Metern: außerhalb Chinas auslassen.</translation>
    </message>
    <message>
        <source>The longitude offset of Map fix, a whole number from -45 to 45 in the tracker&apos;s units; 0 moves nothing.</source>
        <translation>Die Verschiebung der Länge, eine ganze Zahl von -45 bis 45 in den Einheiten des Trackers; 0 verschiebt nichts.</translation>
    </message>
    <message>
        <source>The latitude offset of Map fix, a whole number from -45 to 45 in the tracker&apos;s units; 0 moves nothing.</source>
        <translation>Die Verschiebung der Breite, eine ganze Zahl von -45 bis 45 in den Einheiten des Trackers; 0 verschiebt nichts.</translation>
    </message>
    <message>
        <source>The tracker sends the fixed position of the Virtual GPS text instead of the GPS&apos;s: for a fixed station. The text then carries the symbol and the comment.</source>
        <translation>Der Tracker sendet die feste Position des virtuellen GPS-Texts statt der seines GPS: für eine feste Station. Der Text trägt dann Symbol und Kommentar.</translation>
    </message>
    <message>
        <source>The position report that Virtual GPS sends, up to 27 characters: ! or =, the latitude DDMM.mm and N or S, the symbol table, the longitude DDDMM.mm and E or W, the symbol code, then PHGphgd and a comment if wanted, as in !3035.00N/11417.00ErPHG1010.</source>
        <translation>Die Positionsmeldung, die das virtuelle GPS sendet, bis zu 27 Zeichen: ! oder =, die Breite GGMM.mm und N oder S, die Symboltabelle, die Länge GGGMM.mm und E oder W, der Symbolcode, dann wahlweise PHGphgd und ein Kommentar, wie in !3035.00N/11417.00ErPHG1010.</translation>
    </message>
    <message>
        <source>The radio&apos;s transmit and receive frequency in MHz, as ddd.dddd: your region&apos;s APRS frequency, such as 144.8000 in Europe and Africa, 144.3900 in North America, 144.6400 in China. File &gt; Apply Region sets it.</source>
        <translation>Die Sende- und Empfangsfrequenz des Funkgeräts in MHz, als ddd.dddd: die APRS-Frequenz Ihrer Region, etwa 144.8000 in Europa und Afrika, 144.3900 in Nordamerika, 144.6400 in China. Datei &gt; Region anwenden setzt sie.</translation>
    </message>
    <message>
        <source>The tracker beeps when it sends a packet.</source>
        <translation>Der Tracker piept, wenn er ein Paket sendet.</translation>
    </message>
</context>
<context>
    <name>FieldSymbols</name>
    <message>
        <source>Symbol holds the table of the APRS symbol the tracker sends: &quot;/&quot; the primary table, &quot;\&quot; the alternate one.</source>
        <translation>Symbol enthält die Tabelle des APRS-Symbols, das der Tracker sendet: „/“ die Haupttabelle, „\“ die Zweittabelle.</translation>
    </message>
    <message>
        <source>Overlay holds the code of the APRS symbol within its table, such as &quot;&gt;&quot; for a car (what APRS calls an overlay is another thing).</source>
        <translation>Overlay enthält den Code des APRS-Symbols in seiner Tabelle, etwa „&gt;“ für ein Auto (was APRS ein Overlay nennt, ist etwas anderes).</translation>
    </message>
    <message>
        <source>Now it names no symbol.</source>
        <translation>Derzeit benennt es kein Symbol.</translation>
    </message>
    <message>
        <source>Now: %1.</source>
        <translation>Derzeit: %1.</translation>
    </message>
    <message>
        <source>While Virtual GPS is checked the tracker sends the Virtual GPS text&apos;s symbol instead: %1.</source>
        <translation>Solange Virtuelles GPS angekreuzt ist, sendet der Tracker stattdessen das Symbol des virtuellen GPS-Textes: %1.</translation>
    </message>
    <message>
        <source>While Virtual GPS is checked the tracker sends the Virtual GPS text&apos;s symbol instead.</source>
        <translation>Solange Virtuelles GPS angekreuzt ist, sendet der Tracker stattdessen das Symbol des virtuellen GPS-Textes.</translation>
    </message>
</context>
<context>
    <name>FieldTable</name>
    <message>
        <source>Callsign</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Digi Path</source>
        <translation>Digi-Pfad</translation>
    </message>
    <message>
        <source>PTT Delay ms</source>
        <translation>PTT-Verz. ms</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>MIC-E</source>
        <translation>MIC-E</translation>
    </message>
    <message>
        <source>Output Mode</source>
        <translation>Ausgabemodus</translation>
    </message>
    <message>
        <source>trans Mode</source>
        <translation>Sendemodus</translation>
    </message>
    <message>
        <source>Delay Time(s)</source>
        <translation>Intervall (s)</translation>
    </message>
    <message>
        <source>Status Text</source>
        <translation>Statustext</translation>
    </message>
    <message>
        <source>Comment Text</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Digi Enable</source>
        <translation>Digi aktiv</translation>
    </message>
    <message>
        <source>90 Min Off</source>
        <translation>90 Min aus</translation>
    </message>
    <message>
        <source>Save Power</source>
        <translation>Stromsparen</translation>
    </message>
    <message>
        <source>Map fix</source>
        <translation>Feste Position</translation>
    </message>
    <message>
        <source>Lon</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Map fix Lon</source>
        <translation>Feste Position Länge</translation>
    </message>
    <message>
        <source>Lat</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Map fix Lat</source>
        <translation>Feste Position Breite</translation>
    </message>
    <message>
        <source>Virtual GPS</source>
        <translation>Virtuelles GPS</translation>
    </message>
    <message>
        <source>Virtual GPS Text</source>
        <translation>Virtueller GPS-Text</translation>
    </message>
    <message>
        <source>Tx/Rx</source>
        <translation>Tx/Rx</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> Ein</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Piepton</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Cannot open %1 : %2 .</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot save %1 : %2 .</source>
        <translation>%1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>angekreuzt</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>nicht angekreuzt</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>it is not JSON (line %1)</source>
        <translation>es ist kein JSON (Zeile %1)</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>sie ist größer als %1 KiB</translation>
    </message>
    <message>
        <source>it is not a VE715 configuration</source>
        <translation>sie ist keine VE715-Konfiguration</translation>
    </message>
    <message>
        <source>format is not &quot;%1&quot;</source>
        <translation>format ist nicht „%1“</translation>
    </message>
    <message>
        <source>formatVersion is not a version number</source>
        <translation>formatVersion ist keine Versionsnummer</translation>
    </message>
    <message>
        <source>formatVersion %1 is newer than %2, the newest this tool reads</source>
        <translation>formatVersion %1 ist neuer als %2, die neueste, die dieses Programm liest</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 ist kein Objekt</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 ist kein Text</translation>
    </message>
    <message>
        <source>%1 is not true, false or null</source>
        <translation>%1 ist nicht true, false oder null</translation>
    </message>
    <message>
        <source>%1 is not &quot;%2&quot; or null</source>
        <translation>%1 ist nicht „%2“ oder null</translation>
    </message>
    <message>
        <source>%1 is not an item of its list</source>
        <translation>%1 ist kein Eintrag seiner Liste</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>Not in %1, left empty : %2 .</source>
        <translation>Nicht in %1, leer gelassen: %2.</translation>
    </message>
    <message>
        <source>Ignored in %1 : %2 .</source>
        <translation>In %1 übergangen: %2.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 .</source>
        <translation>Der Ordner %1 kann nicht angelegt werden .</translation>
    </message>
    <message>
        <source>No backup of the tracker was kept : %1</source>
        <translation>Keine Sicherung des Trackers wurde aufbewahrt : %1</translation>
    </message>
    <message>
        <source>it holds the key &quot;%1&quot; twice (line %2)</source>
        <translation>es enthält den Schlüssel „%1“ zweimal (Zeile %2)</translation>
    </message>
    <message>
        <source>The folder %1 is not used : %2 .</source>
        <translation>Der Ordner %1 wird nicht benutzt: %2.</translation>
    </message>
</context>
<context>
    <name>FileTexts</name>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>etwas anderes</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>es ist %1, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>it is a symbolic link to nothing</source>
        <translation>es ist eine symbolische Verknüpfung, die ins Leere zeigt</translation>
    </message>
    <message>
        <source>it is a symbolic link, and it or what it points to does not belong to you</source>
        <translation>es ist eine symbolische Verknüpfung, und sie oder ihr Ziel gehört nicht Ihnen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Search the guide</source>
        <translation>Im Handbuch suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>The log file %1 cannot be opened , %2 .</source>
        <translation>Die Protokolldatei %1 kann nicht geöffnet werden, %2.</translation>
    </message>
    <message>
        <source>%1 (pid %2)</source>
        <translation>%1 (PID %2)</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>ein Programm</translation>
    </message>
    <message>
        <source>perhaps </source>
        <translation>vielleicht </translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>The log file %1 cannot be written , %2 .</source>
        <translation>Die Protokolldatei %1 kann nicht geschrieben werden, %2.</translation>
    </message>
    <message>
        <source>The serial log cannot be kept in %1 , %2 .</source>
        <translation>Das serielle Protokoll kann nicht in %1 geführt werden, %2.</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it cannot be rotated</source>
        <translation>sie kann nicht rotiert werden</translation>
    </message>
    <message>
        <source>%1 belongs to %2 , group %3 ( %4 ) . </source>
        <translation>%1 gehört %2 , Gruppe %3 ( %4 ) . </translation>
    </message>
    <message>
        <source>Not even its group may use it : a udev rule must give it to a group such as dialout , with MODE=&quot;0660&quot; .</source>
        <translation>Nicht einmal seine Gruppe darf es benutzen : eine udev-Regel muss es einer Gruppe wie dialout geben , mit MODE=&quot;0660&quot; .</translation>
    </message>
    <message>
        <source>Add your user to the group %1 ( sudo usermod -aG %1 $USER ) , then log out and in again : a new group counts from the next login .</source>
        <translation>Fügen Sie Ihren Benutzer der Gruppe %1 hinzu ( sudo usermod -aG %1 $USER ) , dann ab- und wieder anmelden : eine neue Gruppe gilt ab der nächsten Anmeldung .</translation>
    </message>
    <message>
        <source>%1 is held by another program ; close it and try again .</source>
        <translation>%1 wird von einem anderen Programm belegt ; schließen Sie es und versuchen Sie es erneut .</translation>
    </message>
    <message>
        <source>%1 is held by %2 ; close that program and try again .</source>
        <translation>%1 wird von %2 belegt ; schließen Sie dieses Programm und versuchen Sie es erneut .</translation>
    </message>
    <message>
        <source> ModemManager takes serial adapters it finds : sudo systemctl stop ModemManager , or disable it .</source>
        <translation> ModemManager belegt serielle Adapter, die er findet : sudo systemctl stop ModemManager , oder ihn abschalten .</translation>
    </message>
    <message>
        <source> brltty takes USB serial adapters it finds : unless you use a braille display , sudo apt remove brltty .</source>
        <translation> brltty belegt USB-Seriell-Adapter, die es findet : wenn Sie keine Braillezeile benutzen , sudo apt remove brltty .</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Tracker</source>
        <translation>&amp;Tracker</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Verify &amp;after Write</source>
        <translation>Nach dem Schreiben prüfen (&amp;n)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Serial Log</source>
        <translation>&amp;Serielles Protokoll</translation>
    </message>
    <message>
        <source>&amp;Verify Result</source>
        <translation>&amp;Prüfergebnis</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>Benutzer&amp;handbuch</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Copy Diagnostics</source>
        <translation>&amp;Diagnose kopieren</translation>
    </message>
    <message>
        <source>Open &amp;Backup…</source>
        <translation>Si&amp;cherung öffnen…</translation>
    </message>
    <message>
        <source>Apply &amp;Template…</source>
        <translation>&amp;Vorlage anwenden…</translation>
    </message>
    <message>
        <source>Choose &amp;Symbol…</source>
        <translation>&amp;Symbol wählen…</translation>
    </message>
    <message>
        <source>&amp;Virtual GPS Position…</source>
        <translation>Position für &amp;virtuelles GPS…</translation>
    </message>
    <message>
        <source>&amp;Read Config</source>
        <translation>A&amp;uslesen</translation>
    </message>
    <message>
        <source>&amp;Write Config</source>
        <translation>&amp;Schreiben</translation>
    </message>
    <message>
        <source>Load &amp;Default</source>
        <translation>Standard &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Ports…</source>
        <translation>Schnittstell&amp;en…</translation>
    </message>
    <message>
        <source>Apply Re&amp;gion</source>
        <translation>Re&amp;gion anwenden</translation>
    </message>
    <message>
        <source>What&apos;s &amp;This?</source>
        <translation>&amp;Was ist das?</translation>
    </message>
    <message>
        <source>&amp;Check…</source>
        <translation>&amp;Hinweise…</translation>
    </message>
    <message>
        <source>&amp;Back Up before Write</source>
        <translation>Vor dem Schreiben si&amp;chern</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>&amp;Meldungen</translation>
    </message>
    <message>
        <source>Bac&amp;kups…</source>
        <translation>Sic&amp;herungen…</translation>
    </message>
</context>
<context>
    <name>PositionEditor</name>
    <message>
        <source>Send PHG</source>
        <translation>PHG senden</translation>
    </message>
    <message>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <source> ft</source>
        <translation> ft</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Virtual GPS Position</source>
        <translation>Position für virtuelles GPS</translation>
    </message>
    <message>
        <source>30.5833 or 30 35.00</source>
        <translation>30.5833 oder 30 35.00</translation>
    </message>
    <message>
        <source>114.2833 or 114 17.00</source>
        <translation>114.2833 oder 114 17.00</translation>
    </message>
    <message>
        <source>Latitude&apos;s hemisphere</source>
        <translation>Halbkugel der Breite</translation>
    </message>
    <message>
        <source>Longitude&apos;s hemisphere</source>
        <translation>Halbkugel der Länge</translation>
    </message>
    <message>
        <source>Omnidirectional</source>
        <translation>Rundstrahler</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>&amp;Latitude</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>L&amp;ongitude</source>
        <translation>&amp;Länge</translation>
    </message>
    <message>
        <source>&amp;Symbol</source>
        <translation>&amp;Symbol</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>L&amp;eistung</translation>
    </message>
    <message>
        <source>&amp;Height above average terrain</source>
        <translation>&amp;Höhe über mittlerem Gelände</translation>
    </message>
    <message>
        <source>Antenna &amp;gain</source>
        <translation>Antennen&amp;gewinn</translation>
    </message>
    <message>
        <source>&amp;Direction</source>
        <translation>&amp;Richtung</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>&amp;Kommentar</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>The symbol of the Virtual GPS text: it stands on the map for you.</source>
        <translation>Das Symbol des virtuellen GPS-Textes: Es steht auf der Karte für Sie.</translation>
    </message>
    <message>
        <source>%1 (%2)…</source>
        <translation>%1 (%2)…</translation>
    </message>
    <message>
        <source>%1 gives %2.</source>
        <translation>%1 ergibt %2.</translation>
    </message>
    <message>
        <source>The latitude and the longitude make no position yet.</source>
        <translation>Breite und Länge ergeben noch keine Position.</translation>
    </message>
    <message>
        <source>%1 characters: the window&apos;s box takes %2, the tracker may keep fewer.</source>
        <translation>%1 Zeichen: Das Feld im Fenster nimmt %2, der Tracker behält vielleicht weniger.</translation>
    </message>
    <message>
        <source>%1 of %2 characters.</source>
        <translation>%1 von %2 Zeichen.</translation>
    </message>
    <message>
        <source>The present text &quot;%1&quot; is %2</source>
        <translation>Der vorhandene Text „%1“ ist %2</translation>
    </message>
    <message>
        <source>OK replaces it.</source>
        <translation>OK ersetzt ihn.</translation>
    </message>
</context>
<context>
    <name>RefusalTexts</name>
    <message>
        <source> holds characters the tracker cannot store .</source>
        <translation> enthält Zeichen, die der Tracker nicht speichern kann.</translation>
    </message>
    <message>
        <source> holds &quot;@&quot; , which the tracker reads as a command .</source>
        <translation> enthält „@“, das der Tracker als Befehl liest.</translation>
    </message>
    <message>
        <source> is longer than %1 characters , the tracker would not give it back whole .</source>
        <translation> ist länger als %1 Zeichen, der Tracker gäbe es nicht vollständig zurück.</translation>
    </message>
    <message>
        <source>Delay Time Value Must be 0000-9999 .</source>
        <translation>Das Intervall muss 0000-9999 sein.</translation>
    </message>
    <message>
        <source>Longitude And Latitude Value Must be -45 ---45 Between</source>
        <translation>Länge und Breite müssen zwischen -45 und 45 liegen.</translation>
    </message>
    <message>
        <source>Tx/Rx Value Must be xxx.xxxx .</source>
        <translation>Tx/Rx muss die Form xxx.xxxx haben.</translation>
    </message>
    <message>
        <source>SSID Value Must be 0-15 .</source>
        <translation>Die SSID muss 0-15 sein.</translation>
    </message>
    <message>
        <source>Callsign must be 1 to 6 capitals and digits .</source>
        <translation>Das Rufzeichen muss aus 1 bis 6 Großbuchstaben und Ziffern bestehen .</translation>
    </message>
    <message>
        <source> is %1 characters; the window takes %2, the tracker may keep fewer</source>
        <translation> hat %1 Zeichen; das Fenster nimmt %2, der Tracker behält vielleicht weniger</translation>
    </message>
    <message>
        <source> takes only the values of its list .</source>
        <translation> nimmt nur die Werte seiner Liste an.</translation>
    </message>
</context>
<context>
    <name>RegionCaptions</name>
    <message>
        <source>Europe and Africa</source>
        <translation>Europa und Afrika</translation>
    </message>
    <message>
        <source>Europe, few digipeaters</source>
        <translation>Europa, wenige Digipeater</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Neuseeland</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentinien</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasilien</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Südkorea</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailand</translation>
    </message>
</context>
<context>
    <name>SerialLogTexts</name>
    <message>
        <source>Serial Log</source>
        <translation>Serielles Protokoll</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save Serial Log</source>
        <translation>Serielles Protokoll speichern</translation>
    </message>
    <message>
        <source>Log files (*.log);;All files (*)</source>
        <translation>Protokolldateien (*.log);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The serial log cannot be saved to %1 , %2 .</source>
        <translation>Das serielle Protokoll kann nicht in %1 gespeichert werden, %2.</translation>
    </message>
</context>
<context>
    <name>SimCommandLine</name>
    <message>
        <source>--%1 needs a whole number of at least %2</source>
        <translation>--%1 braucht eine ganze Zahl von mindestens %2</translation>
    </message>
    <message>
        <source>A simulated Duvidav VE715 tracker on a pseudo-terminal, for trying and testing
ve715-config without hardware. The first line printed is the device to open as
the tool&apos;s port. Commands are told apart by the pauses between them: a request
word (@SETUP, @DISP, @EXIT) is answered as soon as it is complete, anything
else once the line has been silent for %1 ms. Answers: SETUP OK to @SETUP,
the lines 00 to 17 to @DISP, OK to each field command, nothing to @EXIT.
The configuration file is a ve715-config file (.ve715): the fields are what the
tracker stores, trackerVersion the text of line 00. SIGINT, SIGTERM and SIGHUP
end the program and remove its link.</source>
        <translation>Ein simulierter Duvidav-VE715-Tracker an einem Pseudo-Terminal, um ve715-config
ohne Hardware auszuprobieren und zu testen. Die erste ausgegebene Zeile ist das
Gerät, das das Programm als Schnittstelle öffnet. Befehle werden an den Pausen
zwischen ihnen unterschieden: ein Anfragewort (@SETUP, @DISP, @EXIT) wird
beantwortet, sobald es vollständig ist, alles andere, sobald die Leitung %1 ms
still war. Antworten: SETUP OK auf @SETUP, die Zeilen 00 bis 17 auf @DISP, OK
auf jeden Feldbefehl, nichts auf @EXIT. Die Konfigurationsdatei ist eine Datei
von ve715-config (.ve715): die Felder sind, was der Tracker speichert,
trackerVersion der Text der Zeile 00. SIGINT, SIGTERM und SIGHUP beenden das
Programm und entfernen seinen Link.</translation>
    </message>
    <message>
        <source>Make a symbolic link to the slave at &lt;path&gt; (an existing symbolic link is replaced, any other file refused); it is removed at the end.</source>
        <translation>Einen symbolischen Link auf die Slave-Seite unter &lt;path&gt; anlegen (ein vorhandener symbolischer Link wird ersetzt, jede andere Datei abgelehnt); er wird am Ende entfernt.</translation>
    </message>
    <message>
        <source>Load the configuration from the .ve715 &lt;file&gt; (factory values when it does not exist, for each field it lacks) and save it there after every field command.</source>
        <translation>Die Konfiguration aus der .ve715-Datei &lt;file&gt; laden (Werkseinstellungen, wenn sie nicht existiert, und für jedes fehlende Feld) und nach jedem Feldbefehl dort speichern.</translation>
    </message>
    <message>
        <source>Print every command received (ms since start, text with escapes, hex) and every reply to stdout.</source>
        <translation>Jeden empfangenen Befehl (ms seit dem Start, Text mit Escapes, hex) und jede Antwort auf stdout ausgeben.</translation>
    </message>
    <message>
        <source>Print the program&apos;s version and exit.</source>
        <translation>Die Version des Programms ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Version text of the 00 line (default: the configuration file&apos;s trackerVersion, else %1).</source>
        <translation>Versionstext der Zeile 00 (Vorgabe: trackerVersion der Konfigurationsdatei, sonst %1).</translation>
    </message>
    <message>
        <source>Answer nothing.</source>
        <translation>Nichts beantworten.</translation>
    </message>
    <message>
        <source>Return every byte received at once and answer nothing, as a loopback plug does.</source>
        <translation>Jedes empfangene Byte sofort zurückgeben und nichts beantworten, wie ein Loopback-Stecker.</translation>
    </message>
    <message>
        <source>Answer only the &lt;n&gt;-th and later @SETUP.</source>
        <translation>Erst das &lt;n&gt;-te und spätere @SETUP beantworten.</translation>
    </message>
    <message>
        <source>Never answer a field command with OK.</source>
        <translation>Einen Feldbefehl nie mit OK beantworten.</translation>
    </message>
    <message>
        <source>Send every reply byte by byte, %1 ms before each byte.</source>
        <translation>Jede Antwort Byte für Byte senden, %1 ms vor jedem Byte.</translation>
    </message>
    <message>
        <source>End lines with LF alone.</source>
        <translation>Zeilen nur mit LF beenden.</translation>
    </message>
    <message>
        <source>Send &lt;n&gt; random bytes, none of them CR or LF, after the display lines.</source>
        <translation>Nach den Anzeigezeilen &lt;n&gt; zufällige Bytes senden, keines davon CR oder LF.</translation>
    </message>
    <message>
        <source>Close the line when the &lt;n&gt;-th command has arrived (it is applied, not answered) and end.</source>
        <translation>Die Leitung schließen, wenn der &lt;n&gt;-te Befehl angekommen ist (er wird angewandt, nicht beantwortet), und enden.</translation>
    </message>
    <message>
        <source>Answer only the first &lt;n&gt; field commands with OK, none of the later ones (they are still applied).</source>
        <translation>Nur die ersten &lt;n&gt; Feldbefehle mit OK beantworten, keinen der späteren (sie werden dennoch angewandt).</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>Send only the first &lt;n&gt; lines of the display reply, line 00 first.</source>
        <translation>Nur die ersten &lt;n&gt; Zeilen der Antwort auf die Anzeigeanfrage senden, Zeile 00 zuerst.</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>ComPort%1 is Open , Connecting.....</source>
        <translation>Schnittstelle %1 ist offen, verbinde .....</translation>
    </message>
    <message>
        <source>ComPort%1 Open Error , %2</source>
        <translation>Schnittstelle %1 Fehler beim Öffnen, %2</translation>
    </message>
    <message>
        <source>ComPort%1 Error , %2</source>
        <translation>Schnittstelle %1 Fehler, %2</translation>
    </message>
    <message>
        <source>No such port .</source>
        <translation>Keine solche Schnittstelle.</translation>
    </message>
    <message>
        <source>No COM port is mapped while the settings file %1 cannot be read .</source>
        <translation>Keine COM-Schnittstelle wird zugeordnet, solange die Einstellungsdatei %1 nicht lesbar ist.</translation>
    </message>
    <message>
        <source>Port in use by another program .</source>
        <translation>Die Schnittstelle ist von einem anderen Programm belegt.</translation>
    </message>
    <message>
        <source>Port in use by another program , %1 .</source>
        <translation>Die Schnittstelle ist von einem anderen Programm belegt, %1.</translation>
    </message>
    <message>
        <source>Permission denied , on Linux add your user to the dialout group .</source>
        <translation>Zugriff verweigert, unter Linux fügen Sie Ihren Benutzer der Gruppe dialout hinzu.</translation>
    </message>
    <message>
        <source>The port is open already .</source>
        <translation>Die Schnittstelle ist bereits offen.</translation>
    </message>
    <message>
        <source>The port does not accept the line settings .</source>
        <translation>Die Schnittstelle nimmt die Leitungseinstellungen nicht an.</translation>
    </message>
    <message>
        <source>The port went away .</source>
        <translation>Die Schnittstelle ist verschwunden.</translation>
    </message>
    <message>
        <source>No port settings stored yet , Read Config stores them .</source>
        <translation>Noch keine Schnittstellen-Einstellungen gespeichert, Auslesen speichert sie.</translation>
    </message>
    <message>
        <source>Setting %1 in ZIVIver.ini </source>
        <translation>Die Einstellung %1 in ZIVIver.ini </translation>
    </message>
    <message>
        <source>is not a whole number .</source>
        <translation>ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>is out of range .</source>
        <translation>liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>is not a handshaking mode the port accepts , 0 to 3 .</source>
        <translation>ist kein Handshake-Modus, den die Schnittstelle annimmt, 0 bis 3.</translation>
    </message>
    <message>
        <source>has no port number .</source>
        <translation>hat keine Schnittstellennummer.</translation>
    </message>
    <message>
        <source>Settings file </source>
        <translation>Die Einstellungsdatei </translation>
    </message>
    <message>
        <source> is not a regular file .</source>
        <translation> ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source> is larger than 1 MiB .</source>
        <translation> ist größer als 1 MiB.</translation>
    </message>
    <message>
        <source> cannot be read .</source>
        <translation> ist nicht lesbar.</translation>
    </message>
    <message>
        <source> cannot be written .</source>
        <translation> ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source> has no port number .</source>
        <translation> hat keine Schnittstellennummer.</translation>
    </message>
    <message>
        <source>Please restart VE715......Connection %1/%2Times......</source>
        <translation>Bitte VE715 neu starten ...... Verbindungsversuch %1/%2 ......</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Connection fails</source>
        <translation><byte value="xd"/>
Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The port returns what is sent , is it a loopback plug or a modem ?</source>
        <translation><byte value="xd"/>
Die Schnittstelle gibt zurück, was gesendet wird: ist es ein Loopback-Stecker oder ein Modem?</translation>
    </message>
    <message>
        <source>Connection is successful<byte value="xd"/>
</source>
        <translation>Verbindung hergestellt<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Read successfully</source>
        <translation>Erfolgreich ausgelesen</translation>
    </message>
    <message>
        <source>Read failure , Please try again !</source>
        <translation>Auslesen fehlgeschlagen, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Writing ...... </source>
        <translation>Schreibe ...... </translation>
    </message>
    <message>
        <source>Write successful !</source>
        <translation>Erfolgreich geschrieben!</translation>
    </message>
    <message>
        <source>Write failure , Please try again !</source>
        <translation>Schreiben fehlgeschlagen, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Write Error , </source>
        <translation>Schreibfehler, </translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Areyou EXIT) ?</source>
        <translation>Wirklich beenden?</translation>
    </message>
    <message>
        <source>Are you Exit ?</source>
        <translation>Programm beenden?</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The tracker may be partly written : %1 of the %2 commands this write sends went out .</source>
        <translation><byte value="xd"/>
Der Tracker ist womöglich nur teilweise beschrieben: %1 der %2 Befehle dieses Schreibens gingen hinaus.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Not written , as they hold none of their values : %1 .</source>
        <translation><byte value="xd"/>
Nicht geschrieben, da sie keinen ihrer Werte enthalten: %1.</translation>
    </message>
    <message>
        <source>Read incomplete , the reply lacks lines %1 ; the form shows the lines that came .</source>
        <translation>Unvollständig ausgelesen, der Antwort fehlen die Zeilen %1; das Formular zeigt die Zeilen, die kamen.</translation>
    </message>
    <message>
        <source>Write Error , the tracker&apos;s reply lacks lines %1 , so no backup was kept and nothing was written .</source>
        <translation>Schreibfehler, der Antwort des Trackers fehlen die Zeilen %1, daher wurde keine Sicherung aufbewahrt und nichts geschrieben.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Nothing was written .</source>
        <translation><byte value="xd"/>
Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Write stopped before its first field command , nothing was written .</source>
        <translation>Schreiben vor dem ersten Feldbefehl angehalten, es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Not mapped : %1</source>
        <translation>Nicht zugeordnet: %1</translation>
    </message>
    <message>
        <source> line %1 does not parse as a [Ports] pin .</source>
        <translation> Zeile %1 lässt sich nicht als Festlegung in [Ports] lesen.</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
</context>
<context>
    <name>SymbolNames</name>
    <message>
        <source>Unassigned</source>
        <translation>Nicht vergeben</translation>
    </message>
    <message>
        <source>Reserved (TNC stream switch)</source>
        <translation>Reserviert (TNC-Kanalwechsel)</translation>
    </message>
    <message>
        <source>Police or sheriff</source>
        <translation>Polizei oder Sheriff</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <source>Digipeater</source>
        <translation>Digipeater</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>DX cluster</source>
        <translation>DX-Cluster</translation>
    </message>
    <message>
        <source>HF gateway</source>
        <translation>KW-Gateway</translation>
    </message>
    <message>
        <source>Small aircraft</source>
        <translation>Kleinflugzeug</translation>
    </message>
    <message>
        <source>Mobile satellite station</source>
        <translation>Mobile Satellitenstation</translation>
    </message>
    <message>
        <source>Wheelchair</source>
        <translation>Rollstuhl</translation>
    </message>
    <message>
        <source>Snowmobile</source>
        <translation>Schneemobil</translation>
    </message>
    <message>
        <source>Red Cross</source>
        <translation>Rotes Kreuz</translation>
    </message>
    <message>
        <source>Boy Scouts</source>
        <translation>Pfadfinder</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>Cross mark</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Red dot</source>
        <translation>Roter Punkt</translation>
    </message>
    <message>
        <source>Circle (obsolete)</source>
        <translation>Kreis (veraltet)</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Campground or portable station</source>
        <translation>Zeltplatz oder portable Station</translation>
    </message>
    <message>
        <source>Motorcycle</source>
        <translation>Motorrad</translation>
    </message>
    <message>
        <source>Railway engine</source>
        <translation>Lokomotive</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dateiserver</translation>
    </message>
    <message>
        <source>Hurricane forecast position</source>
        <translation>Vorhergesagte Hurrikanposition</translation>
    </message>
    <message>
        <source>Aid station</source>
        <translation>Hilfsstation</translation>
    </message>
    <message>
        <source>Bulletin board (BBS)</source>
        <translation>Mailbox (BBS)</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>Kanu</translation>
    </message>
    <message>
        <source>Eyeball (event)</source>
        <translation>Auge (Veranstaltung)</translation>
    </message>
    <message>
        <source>Farm tractor</source>
        <translation>Traktor</translation>
    </message>
    <message>
        <source>Grid square</source>
        <translation>Locator-Feld</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>TCP/IP network station</source>
        <translation>TCP/IP-Netzstation</translation>
    </message>
    <message>
        <source>School</source>
        <translation>Schule</translation>
    </message>
    <message>
        <source>PC user</source>
        <translation>PC-Benutzer</translation>
    </message>
    <message>
        <source>MacAPRS</source>
        <translation>MacAPRS</translation>
    </message>
    <message>
        <source>NTS station</source>
        <translation>NTS-Station</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Ballon</translation>
    </message>
    <message>
        <source>Police</source>
        <translation>Polizei</translation>
    </message>
    <message>
        <source>Recreational vehicle</source>
        <translation>Wohnmobil</translation>
    </message>
    <message>
        <source>Space shuttle</source>
        <translation>Raumfähre</translation>
    </message>
    <message>
        <source>SSTV</source>
        <translation>SSTV</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>ATV (amateur television)</source>
        <translation>ATV (Amateurfunkfernsehen)</translation>
    </message>
    <message>
        <source>National weather service site</source>
        <translation>Station des Wetterdienstes</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>Sailing yacht</source>
        <translation>Segelyacht</translation>
    </message>
    <message>
        <source>WinAPRS</source>
        <translation>WinAPRS</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Direction finding station</source>
        <translation>Peilstation</translation>
    </message>
    <message>
        <source>Post office</source>
        <translation>Postamt</translation>
    </message>
    <message>
        <source>Large aircraft</source>
        <translation>Großflugzeug</translation>
    </message>
    <message>
        <source>Weather station</source>
        <translation>Wetterstation</translation>
    </message>
    <message>
        <source>Dish antenna</source>
        <translation>Parabolantenne</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>Krankenwagen</translation>
    </message>
    <message>
        <source>Bicycle</source>
        <translation>Fahrrad</translation>
    </message>
    <message>
        <source>Incident command post</source>
        <translation>Einsatzleitung</translation>
    </message>
    <message>
        <source>Fire station</source>
        <translation>Feuerwache</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>Pferd</translation>
    </message>
    <message>
        <source>Fire engine</source>
        <translation>Feuerwehrauto</translation>
    </message>
    <message>
        <source>Glider</source>
        <translation>Segelflugzeug</translation>
    </message>
    <message>
        <source>Hospital</source>
        <translation>Krankenhaus</translation>
    </message>
    <message>
        <source>Island (IOTA)</source>
        <translation>Insel (IOTA)</translation>
    </message>
    <message>
        <source>Jeep</source>
        <translation>Jeep</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>Lastwagen</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Laptop</translation>
    </message>
    <message>
        <source>Mic-E repeater</source>
        <translation>Mic-E-Relais</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Emergency operations centre</source>
        <translation>Katastrophenschutz-Leitstelle</translation>
    </message>
    <message>
        <source>Rover (dog)</source>
        <translation>Rover (Hund)</translation>
    </message>
    <message>
        <source>Grid square shown at large scales</source>
        <translation>Locator-Feld für große Maßstäbe</translation>
    </message>
    <message>
        <source>Repeater</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>Power boat</source>
        <translation>Motorboot</translation>
    </message>
    <message>
        <source>Truck stop</source>
        <translation>Autohof</translation>
    </message>
    <message>
        <source>Articulated lorry</source>
        <translation>Sattelzug</translation>
    </message>
    <message>
        <source>Van</source>
        <translation>Lieferwagen</translation>
    </message>
    <message>
        <source>Water station</source>
        <translation>Wasserstation</translation>
    </message>
    <message>
        <source>X-APRS (Unix)</source>
        <translation>X-APRS (Unix)</translation>
    </message>
    <message>
        <source>Yagi antenna at home</source>
        <translation>Yagi-Antenne am Standort</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>Notfall</translation>
    </message>
    <message>
        <source>Bank or cash machine</source>
        <translation>Bank oder Geldautomat</translation>
    </message>
    <message>
        <source>Power plant</source>
        <translation>Kraftwerk</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Crash or incident site</source>
        <translation>Unfall- oder Einsatzort</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Bewölkt</translation>
    </message>
    <message>
        <source>Fire seen from a satellite</source>
        <translation>Vom Satelliten gesehenes Feuer</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Kirche</translation>
    </message>
    <message>
        <source>Girl Scouts</source>
        <translation>Pfadfinderinnen</translation>
    </message>
    <message>
        <source>House (HF)</source>
        <translation>Haus (KW)</translation>
    </message>
    <message>
        <source>Uncertain position</source>
        <translation>Ungenaue Position</translation>
    </message>
    <message>
        <source>Waypoint destination</source>
        <translation>Wegpunkt-Ziel</translation>
    </message>
    <message>
        <source>Circle (IRLP, EchoLink, WIRES)</source>
        <translation>Kreis (IRLP, EchoLink, WIRES)</translation>
    </message>
    <message>
        <source>Wireless network node</source>
        <translation>Funknetzknoten</translation>
    </message>
    <message>
        <source>Filling station</source>
        <translation>Tankstelle</translation>
    </message>
    <message>
        <source>Park or picnic area</source>
        <translation>Park oder Picknickplatz</translation>
    </message>
    <message>
        <source>Weather advisory</source>
        <translation>Wetterwarnung</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Information kiosk</source>
        <translation>Informationsstand</translation>
    </message>
    <message>
        <source>Hurricane or tropical storm</source>
        <translation>Hurrikan oder Tropensturm</translation>
    </message>
    <message>
        <source>Box (DTMF, RFID)</source>
        <translation>Kasten (DTMF, RFID)</translation>
    </message>
    <message>
        <source>Coast guard</source>
        <translation>Küstenwache</translation>
    </message>
    <message>
        <source>Depot</source>
        <translation>Depot</translation>
    </message>
    <message>
        <source>Smoke</source>
        <translation>Rauch</translation>
    </message>
    <message>
        <source>Haze</source>
        <translation>Dunst</translation>
    </message>
    <message>
        <source>Rain shower</source>
        <translation>Regenschauer</translation>
    </message>
    <message>
        <source>Kenwood handheld</source>
        <translation>Kenwood-Handfunkgerät</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Leuchtturm</translation>
    </message>
    <message>
        <source>MARS station</source>
        <translation>MARS-Station</translation>
    </message>
    <message>
        <source>Navigation buoy</source>
        <translation>Fahrwassertonne</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Parkplatz</translation>
    </message>
    <message>
        <source>Earthquake</source>
        <translation>Erdbeben</translation>
    </message>
    <message>
        <source>Restaurant</source>
        <translation>Restaurant</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>Gewitter</translation>
    </message>
    <message>
        <source>Sunny</source>
        <translation>Sonnig</translation>
    </message>
    <message>
        <source>VORTAC navigation aid</source>
        <translation>VORTAC-Funkfeuer</translation>
    </message>
    <message>
        <source>Pharmacy</source>
        <translation>Apotheke</translation>
    </message>
    <message>
        <source>Radio or other device</source>
        <translation>Funkgerät oder anderes Gerät</translation>
    </message>
    <message>
        <source>Wall cloud</source>
        <translation>Wallwolke</translation>
    </message>
    <message>
        <source>GPS receiver</source>
        <translation>GPS-Empfänger</translation>
    </message>
    <message>
        <source>Aircraft</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <source>Weather site</source>
        <translation>Wetterpunkt</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Emergency radio group (ARES, RACES, Winlink)</source>
        <translation>Notfunkgruppe (ARES, RACES, Winlink)</translation>
    </message>
    <message>
        <source>Civil defence</source>
        <translation>Zivilschutz</translation>
    </message>
    <message>
        <source>DX spot</source>
        <translation>DX-Meldung</translation>
    </message>
    <message>
        <source>Sleet</source>
        <translation>Schneeregen</translation>
    </message>
    <message>
        <source>Funnel cloud</source>
        <translation>Trichterwolke</translation>
    </message>
    <message>
        <source>Gale flags</source>
        <translation>Sturmflaggen</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Geschäft</translation>
    </message>
    <message>
        <source>Point of interest</source>
        <translation>Sehenswürdigkeit</translation>
    </message>
    <message>
        <source>Work zone</source>
        <translation>Baustelle</translation>
    </message>
    <message>
        <source>Off-road vehicle</source>
        <translation>Geländewagen</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Gebiet</translation>
    </message>
    <message>
        <source>Value sign</source>
        <translation>Wertanzeige</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Small circle</source>
        <translation>Kleiner Kreis</translation>
    </message>
    <message>
        <source>Toilets</source>
        <translation>Toiletten</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>Tornado</source>
        <translation>Tornado</translation>
    </message>
    <message>
        <source>Flooding</source>
        <translation>Überschwemmung</translation>
    </message>
    <message>
        <source>Wreck or obstruction</source>
        <translation>Wrack oder Hindernis</translation>
    </message>
    <message>
        <source>Skywarn</source>
        <translation>Skywarn</translation>
    </message>
    <message>
        <source>Shelter</source>
        <translation>Notunterkunft</translation>
    </message>
    <message>
        <source>%1 with overlay %2</source>
        <translation>%1 mit Overlay %2</translation>
    </message>
    <message>
        <source>primary table</source>
        <translation>Haupttabelle</translation>
    </message>
    <message>
        <source>alternate table</source>
        <translation>Zweittabelle</translation>
    </message>
    <message>
        <source>overlay %1</source>
        <translation>Overlay %1</translation>
    </message>
</context>
<context>
    <name>SymbolPicker</name>
    <message>
        <source>Choose Symbol</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <source>Type to find a symbol by its name</source>
        <translation>Tippen, um ein Symbol nach seinem Namen zu finden</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
</context>
</TS>
