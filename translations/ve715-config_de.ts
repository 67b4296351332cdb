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
        <source>Load Default</source>
        <translation>Werkseinstellungen laden</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>Konfiguration lesen</translation>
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
        <source>Write Config</source>
        <translation>Konfiguration schreiben</translation>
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
        <source>Read Config was stopped .</source>
        <translation>Konfiguration lesen wurde abgebrochen.</translation>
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
        <source>Verify: %1 fields differ ; see the Verify window .</source>
        <translation>Prüfen: %1 Felder sind verschieden; siehe das Prüffenster.</translation>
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
        <source>Ports</source>
        <translation>Anschlüsse</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Serielle Anschlüsse</translation>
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
        <source>The tracker&apos;s port: COMn as the window maps it, a device path, or auto, the one USB serial adapter present.</source>
        <translation>Die Schnittstelle des Trackers: COMn, wie das Fenster sie zuordnet, ein Gerätepfad oder auto, der eine vorhandene USB-Seriell-Adapter.</translation>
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
        <source>%1: No such port , %1 maps to no device . &quot;ve715-config ports&quot; lists the ports there are.</source>
        <translation>%1: Kein solcher Anschluss , %1 gehört zu keinem Gerät . &quot;ve715-config ports&quot; listet die vorhandenen Anschlüsse.</translation>
    </message>
    <message>
        <source>missing: the device was unplugged; its COM number waits for it.</source>
        <translation>fehlt: das Gerät wurde abgezogen; seine COM-Nummer wartet auf es.</translation>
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
        <source>&amp;Read Config</source>
        <translation>Konfiguration &amp;lesen</translation>
    </message>
    <message>
        <source>&amp;Write Config</source>
        <translation>Konfiguration &amp;schreiben</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Load &amp;Default</source>
        <translation>&amp;Werkseinstellungen laden</translation>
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
        <source>&amp;Ports…</source>
        <translation>&amp;Anschlüsse…</translation>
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
</TS>
