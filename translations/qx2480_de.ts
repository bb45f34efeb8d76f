<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>QX-2480M Editor Version %1.%2</source>
        <translation>QX-2480M-Editor Version %1.%2</translation>
    </message>
    <message>
        <source>%1 Version</source>
        <translation>%1 Version</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BackupListDialog</name>
    <message>
        <source>not an image file</source>
        <translation>keine Speicherabbild-Datei</translation>
    </message>
    <message>
        <source>same as in hand</source>
        <translation>gleich dem geladenen Abbild</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 Unterschied</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 Unterschiede</translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation>Sicherung öffnen</translation>
    </message>
    <message>
        <source>No copies are kept in %1 yet.</source>
        <translation>In %1 liegen noch keine Sicherungen.</translation>
    </message>
    <message>
        <source>Copies kept in %1, newest first:</source>
        <translation>Sicherungen in %1, die neueste zuerst:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Anlass</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Other &amp;File...</source>
        <translation>&amp;Andere Datei...</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>no free name for </source>
        <translation>kein freier Name für </translation>
    </message>
    <message>
        <source>Keep=%1 is no number: %2 backups kept</source>
        <translation>Keep=%1 ist keine Zahl: %2 Sicherungen werden aufbewahrt</translation>
    </message>
    <message>
        <source>Backup failed: </source>
        <translation>Sicherung fehlgeschlagen: </translation>
    </message>
</context>
<context>
    <name>CableReport</name>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 von %2 Bytes</translation>
    </message>
    <message>
        <source>The cable echoes correctly: %1 came back in order.</source>
        <translation>Das Kabel liefert das Echo richtig: %1 kamen in der richtigen Reihenfolge zurück.</translation>
    </message>
    <message>
        <source>Round trip: %1 ms for %2 bytes, %3 ms of it on the wire.</source>
        <translation>Umlaufzeit: %1 ms für %2 Bytes, davon %3 ms auf der Leitung.</translation>
    </message>
    <message>
        <source>If a transfer still fails, look at the radio: clone mode, and the keys its steps name.</source>
        <translation>Schlägt eine Übertragung trotzdem fehl, prüfen Sie das Funkgerät: den Klonmodus und die Tasten, die die Schritte nennen.</translation>
    </message>
    <message>
        <source>Nothing comes back.</source>
        <translation>Es kommt nichts zurück.</translation>
    </message>
    <message>
        <source>The cable is not plugged into the radio&apos;s DATA jack, this is the wrong port, or a wire is broken. The echo works with the radio off too, so nothing at all means the cable or the port.</source>
        <translation>Das Kabel steckt nicht in der DATA-Buchse des Funkgeräts, die Schnittstelle ist die falsche oder eine Ader ist unterbrochen. Das Echo funktioniert auch bei ausgeschaltetem Funkgerät; kommt gar nichts zurück, liegt es also am Kabel oder an der Schnittstelle.</translation>
    </message>
    <message>
        <source>Garbled bytes: %1 came back changed.</source>
        <translation>Verfälschte Bytes: %1 kamen verändert zurück.</translation>
    </message>
    <message>
        <source>Garbled bytes: %1 came back, not as they were sent.</source>
        <translation>Verfälschte Bytes: %1 kamen zurück, aber nicht so, wie sie gesendet wurden.</translation>
    </message>
    <message>
        <source>The port runs at the wrong speed, or the adapter is noisy or a copied chip; the port list under Radio &gt; Other Port... names the adapter.</source>
        <translation>Die Schnittstelle läuft mit der falschen Geschwindigkeit, oder der Adapter ist gestört oder ein nachgebauter Chip; die Liste unter Funkgerät &gt; Andere Schnittstelle... nennt den Adapter.</translation>
    </message>
    <message>
        <source>Some bytes were lost: %1 came back.</source>
        <translation>Einige Bytes gingen verloren: %1 kamen zurück.</translation>
    </message>
    <message>
        <source>A loose plug or a weak adapter: push the plugs home, and try a USB socket of the computer itself rather than a hub.</source>
        <translation>Ein lockerer Stecker oder ein schwacher Adapter: Stecken Sie die Stecker fest ein und nehmen Sie statt eines Hubs eine USB-Buchse direkt am Computer.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>CableTestDialog</name>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Test Cable</source>
        <translation>Kabel testen</translation>
    </message>
    <message>
        <source>The clone cable is a single wire: every byte the editor sends comes back at once, with the radio on or off.
1. Plug the cable into this computer and into the radio&apos;s DATA jack.
2. Click Start: the editor sends 256 bytes on %1 and checks that each comes back.</source>
        <translation>Das Klonkabel ist eine einzige Leitung: Jedes Byte, das der Editor sendet, kommt sofort zurück, ob das Funkgerät ein- oder ausgeschaltet ist.
1. Stecken Sie das Kabel in diesen Computer und in die DATA-Buchse des Funkgeräts.
2. Klicken Sie auf Starten: Der Editor sendet 256 Bytes über %1 und prüft, ob jedes zurückkommt.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test läuft...</translation>
    </message>
    <message>
        <source>Click Start to test the cable on the port chosen.</source>
        <translation>Klicken Sie auf Starten, um das Kabel an der gewählten Schnittstelle zu testen.</translation>
    </message>
</context>
<context>
    <name>ChannelColumns</name>
    <message>
        <source>Channel number; PMS1L to PMS5H are the programmable scan limits</source>
        <translation>Kanalnummer; PMS1L bis PMS5H sind die Grenzen des programmierbaren Suchlaufs</translation>
    </message>
    <message>
        <source>Channel name the radio can show</source>
        <translation>Kanalname, den das Funkgerät anzeigen kann</translation>
    </message>
    <message>
        <source>Receive frequency in MHz</source>
        <translation>Empfangsfrequenz in MHz</translation>
    </message>
    <message>
        <source>Repeater shift in MHz, or the transmit frequency of a split channel</source>
        <translation>Relaisablage in MHz oder die Sendefrequenz eines Kanals mit getrennter Sendefrequenz</translation>
    </message>
    <message>
        <source>Channel step</source>
        <translation>Kanalraster</translation>
    </message>
    <message>
        <source>Tone squelch mode</source>
        <translation>Art der Tonsperre</translation>
    </message>
    <message>
        <source>CTCSS tone in Hz</source>
        <translation>CTCSS-Ton in Hz</translation>
    </message>
    <message>
        <source>DCS code</source>
        <translation>DCS-Code</translation>
    </message>
    <message>
        <source>Transmit power</source>
        <translation>Sendeleistung</translation>
    </message>
    <message>
        <source>Whether memory scan passes over the channel</source>
        <translation>Ob der Speichersuchlauf den Kanal überspringt</translation>
    </message>
    <message>
        <source>Packet data speed</source>
        <translation>Datenrate für Packet-Radio</translation>
    </message>
</context>
<context>
    <name>ChannelCsv</name>
    <message>
        <source>the first line names no Frequency column: this is no channel list in the generic CSV format</source>
        <translation>die erste Zeile nennt keine Spalte Frequency: Dies ist keine Kanalliste im allgemeinen CSV-Format</translation>
    </message>
    <message>
        <source>line %1, Location: the file counts its channels from 0; each row is stored one channel on (0 as channel 1)</source>
        <translation>Zeile %1, Location: Die Datei zählt ihre Kanäle ab 0; jede Zeile wird einen Kanal weiter gespeichert (0 als Kanal 1)</translation>
    </message>
    <message>
        <source>the row after channel %1</source>
        <translation>die Zeile nach Kanal %1</translation>
    </message>
    <message>
        <source>%1 is no %2 channel (1 to %3)</source>
        <translation>%1 ist kein %2-Kanal (1 bis %3)</translation>
    </message>
    <message>
        <source>channel %1 is on line %2 already</source>
        <translation>Kanal %1 steht schon in Zeile %2</translation>
    </message>
    <message>
        <source>line %1, %2: %3</source>
        <translation>Zeile %1, %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source> is not a frequency in MHz</source>
        <translation> ist keine Frequenz in MHz</translation>
    </message>
    <message>
        <source>%1 stored as %2</source>
        <translation>%1 gespeichert als %2</translation>
    </message>
    <message>
        <source>no frequency given</source>
        <translation>keine Frequenz angegeben</translation>
    </message>
    <message>
        <source>%1 stored as simplex: this radio has no transmit inhibit per channel</source>
        <translation>%1 als Simplex gespeichert: Dieses Funkgerät hat keine Sendesperre je Kanal</translation>
    </message>
    <message>
        <source> is not a shift this radio has (empty, +, -, split, off)</source>
        <translation> ist keine Ablage, die dieses Funkgerät kennt (leer, +, -, split, off)</translation>
    </message>
    <message>
        <source> is not a tone mode this radio has (empty, Tone, TSQL, DTCS)</source>
        <translation> ist kein Tonmodus, den dieses Funkgerät kennt (leer, Tone, TSQL, DTCS)</translation>
    </message>
    <message>
        <source>: the bell needs Tone TSQL</source>
        <translation>: die Glocke (Bell) braucht Tone TSQL</translation>
    </message>
    <message>
        <source> is neither 0 nor 1</source>
        <translation> ist weder 0 noch 1</translation>
    </message>
    <message>
        <source> is not a CTCSS tone of this radio (%1)</source>
        <translation> ist kein CTCSS-Ton dieses Funkgeräts (%1)</translation>
    </message>
    <message>
        <source> is not a DCS code of this radio (%1)</source>
        <translation> ist kein DCS-Code dieses Funkgeräts (%1)</translation>
    </message>
    <message>
        <source>NN stored as %1: the band&apos;s DCS Reverse (Common settings) decides</source>
        <translation>NN als %1 gespeichert: Es entscheidet die DCS-Umkehr des Bands (Allgemeine Einstellungen)</translation>
    </message>
    <message>
        <source>: this radio reverses DCS per band (Common settings), not per channel</source>
        <translation>: Dieses Funkgerät kehrt DCS je Band um (Allgemeine Einstellungen), nicht je Kanal</translation>
    </message>
    <message>
        <source>: this radio receives AM on VHF only</source>
        <translation>: Dieses Funkgerät empfängt AM nur auf VHF</translation>
    </message>
    <message>
        <source>: this radio does not receive AM</source>
        <translation>: Dieses Funkgerät empfängt kein AM</translation>
    </message>
    <message>
        <source>%1 stored as FM: the band&apos;s Tx Narrow (Common settings) decides the deviation</source>
        <translation>%1 als FM gespeichert: Den Hub bestimmt TX-Schmalband des Bands (Allgemeine Einstellungen)</translation>
    </message>
    <message>
        <source> is not FM, NFM or AM</source>
        <translation> ist nicht FM, NFM oder AM</translation>
    </message>
    <message>
        <source> is not a power level of this radio (Low Mid2 Mid1 High, or watts)</source>
        <translation> ist keine Leistungsstufe dieses Funkgeräts (Low Mid2 Mid1 High oder Watt)</translation>
    </message>
    <message>
        <source>%1 stored as %2 (%3)</source>
        <translation>%1 gespeichert als %2 (%3)</translation>
    </message>
    <message>
        <source> is not S or empty</source>
        <translation> ist weder S noch leer</translation>
    </message>
    <message>
        <source> is not 1200bps or 9600bps</source>
        <translation> ist weder 1200bps noch 9600bps</translation>
    </message>
    <message>
        <source> is not Used, Masked or Open</source>
        <translation> ist nicht Used, Masked oder Open</translation>
    </message>
    <message>
        <source>%1 not stored: channel 1 cannot change its scan skip (%2)</source>
        <translation>%1 nicht gespeichert: Kanal 1 kann sein Auslassen beim Suchlauf nicht ändern (%2)</translation>
    </message>
    <message>
        <source> (channel 1 is always Used)</source>
        <translation> (Kanal 1 ist immer belegt)</translation>
    </message>
    <message>
        <source>line %1, %2: %3 stored as %4</source>
        <translation>Zeile %1, %2: %3 gespeichert als %4</translation>
    </message>
    <message>
        <source>line %1: a quoted field is never closed</source>
        <translation>Zeile %1: Ein Feld in Anführungszeichen wird nie geschlossen</translation>
    </message>
</context>
<context>
    <name>ChannelEditorWindow</name>
    <message>
        <source>&amp;Used</source>
        <translation>&amp;Belegt</translation>
    </message>
    <message>
        <source>Mas&amp;ked</source>
        <translation>&amp;Maskiert</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Offen</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Channel Status</source>
        <translation>Kanalstatus</translation>
    </message>
</context>
<context>
    <name>ChannelFilter</name>
    <message>
        <source>Filter by tag, frequency, shift or tone (Ctrl+F)</source>
        <translation>Filtern nach Name, Frequenz, Ablage oder Ton (Strg+F)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>ChannelList</name>
    <message>
        <source>Ch</source>
        <translation>Kan</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Freq</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>CTCSS</source>
        <translation>CTCSS</translation>
    </message>
    <message>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <source>TxPwr</source>
        <translation>Leistg</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ausl</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>Packet</translation>
    </message>
</context>
<context>
    <name>ChannelListOperations</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Insert Open Channel</source>
        <translation>&amp;Offenen Kanal einfügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach o&amp;ben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach u&amp;nten</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>Nach Frequenz &amp;sortieren</translation>
    </message>
    <message>
        <source>&amp;Edit Selected...</source>
        <translation>Auswahl bearbei&amp;ten...</translation>
    </message>
    <message>
        <source>These channels were left as they were:
</source>
        <translation>Diese Kanäle blieben unverändert:
</translation>
    </message>
    <message>
        <source>These rows were left out:
</source>
        <translation>Diese Zeilen wurden ausgelassen:
</translation>
    </message>
    <message>
        <source>Stat&amp;us</source>
        <translation>Stat&amp;us</translation>
    </message>
    <message>
        <source>&amp;Used</source>
        <translation>&amp;Belegt</translation>
    </message>
    <message>
        <source>Mas&amp;ked</source>
        <translation>&amp;Maskiert</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Offen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Offen einfügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Auf Belegt setzen</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maskieren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Auf Offen setzen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>ChannelListWindow</name>
    <message>
        <source>VHF channels</source>
        <translation>VHF-Kanäle</translation>
    </message>
    <message>
        <source>UHF channels</source>
        <translation>UHF-Kanäle</translation>
    </message>
    <message>
        <source>&amp;Edit...	Enter</source>
        <translation>&amp;Bearbeiten...	Eingabe</translation>
    </message>
</context>
<context>
    <name>CodeTexts</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Auslassen</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Masked</source>
        <translation>Maskiert</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Band A</source>
        <translation>Band A</translation>
    </message>
    <message>
        <source>Band B</source>
        <translation>Band B</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Inhibit</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Common pages</source>
        <translation>Allgemeine Seiten</translation>
    </message>
    <message>
        <source>CW ID Text</source>
        <translation>CW-Kennung</translation>
    </message>
    <message>
        <source>Programable Key</source>
        <translation>Funktionstasten</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>B&amp;rightest  Darkest</source>
        <translation>&amp;Hellste  Dunkelste</translation>
    </message>
</context>
<context>
    <name>CommonSettings</name>
    <message>
        <source>APO</source>
        <translation>APO (Auto-Aus)</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Bestätigungston</translation>
    </message>
    <message>
        <source>CW ID</source>
        <translation>CW-ID</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>DTMF Delay</source>
        <translation>DTMF-Verzö&amp;gerung</translation>
    </message>
    <message>
        <source>DTMF Speed</source>
        <translation>DTMF-Geschwindigkeit</translation>
    </message>
    <message>
        <source>Lock Mode</source>
        <translation>Tast&amp;ensperre</translation>
    </message>
    <message>
        <source>Tx Lock Mode</source>
        <translation>TX-Sperre</translation>
    </message>
    <message>
        <source>Mic Select</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Mute Mode select</source>
        <translation>Stummschaltung</translation>
    </message>
    <message>
        <source>Speaker Control</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>T.O.T Time</source>
        <translation>T.O.T-Zeit</translation>
    </message>
    <message>
        <source>VFO Tracking</source>
        <translation>VFO-Nachführung</translation>
    </message>
    <message>
        <source>AM Control</source>
        <translation>AM-Steuerung</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>[P1]</source>
        <translation>[P1]</translation>
    </message>
    <message>
        <source>[P2]</source>
        <translation>[P2]</translation>
    </message>
    <message>
        <source>[P3]</source>
        <translation>[P3]</translation>
    </message>
    <message>
        <source>[P4]</source>
        <translation>[P4]</translation>
    </message>
    <message>
        <source>ARS</source>
        <translation>ARS</translation>
    </message>
    <message>
        <source>DCS Reverse</source>
        <translation>DCS-Umkehr</translation>
    </message>
    <message>
        <source>RF SQL</source>
        <translation>HF-Rauschsperre</translation>
    </message>
    <message>
        <source>Scan Mode</source>
        <translation>Suchlaufmodus</translation>
    </message>
    <message>
        <source>Tx Narrow</source>
        <translation>TX-Schmalband</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>EditSelectedDialog</name>
    <message>
        <source>Edit Selected Channels</source>
        <translation>Ausgewählte Kanäle bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Field</source>
        <translation>&amp;Feld</translation>
    </message>
    <message>
        <source>Set &amp;to</source>
        <translation>&amp;Setzen auf</translation>
    </message>
    <message>
        <source>&amp;DCS</source>
        <translation>&amp;DCS</translation>
    </message>
    <message>
        <source>CTC&amp;SS</source>
        <translation>&amp;CTCSS</translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>is not an item of the list (%1)</source>
        <translation>ist kein Eintrag der Liste (%1)</translation>
    </message>
    <message>
        <source>No channel is selected.</source>
        <translation>Es ist kein Kanal ausgewählt.</translation>
    </message>
    <message>
        <source>PMS channels never move: select regular channels only.</source>
        <translation>PMS-Kanäle werden nie verschoben: Wählen Sie nur reguläre Kanäle aus.</translation>
    </message>
    <message>
        <source>Channel 1 is always Used: this would leave %1 channel 1 %2.</source>
        <translation>Kanal 1 ist immer belegt: Dies ließe %1-Kanal 1 im Zustand %2.</translation>
    </message>
    <message>
        <source>Inserting pushes %1 channel(s) off the end of the %2 band, and this one is not Open: %3. Insert anyway?</source>
        <translation>Das Einfügen schiebt %1 Kanal/Kanäle über das Ende des %2-Bands hinaus, und dieser ist nicht offen: %3. Trotzdem einfügen?</translation>
    </message>
    <message>
        <source>Inserting pushes %1 channel(s) off the end of the %2 band, and these are not Open: %3 to %4. Insert anyway?</source>
        <translation>Das Einfügen schiebt %1 Kanal/Kanäle über das Ende des %2-Bands hinaus, und diese sind nicht offen: %3 bis %4. Trotzdem einfügen?</translation>
    </message>
    <message>
        <source>The selection is already at the top of the band.</source>
        <translation>Die Auswahl steht schon am Anfang des Bands.</translation>
    </message>
    <message>
        <source>The selection is already at the end of the band&apos;s regular channels.</source>
        <translation>Die Auswahl steht schon am Ende der regulären Kanäle des Bands.</translation>
    </message>
    <message>
        <source>PMS channels never move: drop onto a regular channel.</source>
        <translation>PMS-Kanäle werden nie verschoben: Legen Sie auf einem regulären Kanal ab.</translation>
    </message>
    <message>
        <source>The clipboard holds no channels.</source>
        <translation>Die Zwischenablage enthält keine Kanäle.</translation>
    </message>
    <message>
        <source>The clipboard holds %1 channels, but only %2 follow from %3 on.</source>
        <translation>Die Zwischenablage enthält %1 Kanäle, ab %3 folgen aber nur %2.</translation>
    </message>
    <message>
        <source>: channel 1 is always Used</source>
        <translation>: Kanal 1 ist immer belegt</translation>
    </message>
    <message>
        <source>%1 %2 %3 channel</source>
        <translation>%1: %2 %3-Kanal</translation>
    </message>
    <message>
        <source>%1 %2 %3 channels</source>
        <translation>%1: %2 %3-Kanäle</translation>
    </message>
    <message>
        <source>the list has no such item</source>
        <translation>die Liste hat keinen solchen Eintrag</translation>
    </message>
    <message>
        <source>the slider has the positions %1 to %2</source>
        <translation>der Schieberegler hat die Stellungen %1 bis %2</translation>
    </message>
    <message>
        <source>Edit Common</source>
        <translation>Allgemeine Einstellungen bearbeiten</translation>
    </message>
    <message>
        <source>the field is hidden</source>
        <translation>das Feld ist ausgeblendet</translation>
    </message>
    <message>
        <source>the field is disabled</source>
        <translation>das Feld ist gesperrt</translation>
    </message>
    <message>
        <source>the dialog has no such field</source>
        <translation>der Dialog hat kein solches Feld</translation>
    </message>
    <message>
        <source>Edit DTMF</source>
        <translation>DTMF bearbeiten</translation>
    </message>
    <message>
        <source>the editor has no such field</source>
        <translation>der Editor hat kein solches Feld</translation>
    </message>
    <message>
        <source>the list has no such channel</source>
        <translation>die Liste hat keinen solchen Kanal</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>the empty text</source>
        <translation>der leere Text</translation>
    </message>
    <message>
        <source>, except </source>
        <translation>, außer </translation>
    </message>
    <message>
        <source>%1 is not a frequency</source>
        <translation>%1 ist keine Frequenz</translation>
    </message>
    <message>
        <source>%1 is not an offset</source>
        <translation>%1 ist keine Ablage</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 is not a count of VHF channels from 1 to %2</source>
        <translation>%1 ist keine Anzahl von VHF-Kanälen von 1 bis %2</translation>
    </message>
    <message>
        <source>1 %1 channel that holds data (Used or Masked) would be lost: %2.

Apply the new split anyway?</source>
        <translation>1 %1-Kanal mit Daten (belegt oder maskiert) ginge verloren: %2.

Die neue Aufteilung trotzdem übernehmen?</translation>
    </message>
    <message>
        <source>%1 %2 channels that hold data (Used or Masked) would be lost: %3.

Apply the new split anyway?</source>
        <translation>%1 %2-Kanäle mit Daten (belegt oder maskiert) gingen verloren: %3.

Die neue Aufteilung trotzdem übernehmen?</translation>
    </message>
    <message>
        <source>Memory Divide</source>
        <translation>Speicheraufteilung</translation>
    </message>
    <message>
        <source> (channel 1 is always Used)</source>
        <translation> (Kanal 1 ist immer belegt)</translation>
    </message>
    <message>
        <source> (the channel is %1)</source>
        <translation> (der Kanal ist %1)</translation>
    </message>
    <message>
        <source>%1 is neither 0 nor 1</source>
        <translation>%1 ist weder 0 noch 1</translation>
    </message>
    <message>
        <source>%1 is not Used, Masked or Open</source>
        <translation>%1 ist nicht Used, Masked oder Open</translation>
    </message>
    <message>
        <source>no such name</source>
        <translation>kein solcher Name</translation>
    </message>
    <message>
        <source>no such name (%1)</source>
        <translation>kein solcher Name (%1)</translation>
    </message>
    <message>
        <source>the %1 has no such field</source>
        <translation>%1 hat kein solches Feld</translation>
    </message>
    <message>
        <source>%1 cannot be typed: %2</source>
        <translation>%1 lässt sich nicht eingeben: %2</translation>
    </message>
    <message>
        <source>%1 is too long: %2</source>
        <translation>%1 ist zu lang: %2</translation>
    </message>
    <message>
        <source>%1 cannot be set: %2</source>
        <translation>%1 lässt sich nicht setzen: %2</translation>
    </message>
    <message>
        <source>%1 is not an item of the list (%2)</source>
        <translation>%1 ist kein Eintrag der Liste (%2)</translation>
    </message>
    <message>
        <source>with code %1</source>
        <translation>mit dem Code %1</translation>
    </message>
    <message>
        <source>the key %1 is refused</source>
        <translation>die Taste %1 wird abgewiesen</translation>
    </message>
    <message>
        <source>the field takes at most %1 characters</source>
        <translation>das Feld nimmt höchstens %1 Zeichen auf</translation>
    </message>
    <message>
        <source>characters the field does not take were dropped</source>
        <translation>Zeichen, die das Feld nicht aufnimmt, wurden verworfen</translation>
    </message>
    <message>
        <source>the field does not have the focus</source>
        <translation>das Feld hat nicht den Fokus</translation>
    </message>
    <message>
        <source>%1 and %2 MHz to below %3 MHz</source>
        <translation>%1 und %2 MHz bis unter %3 MHz</translation>
    </message>
    <message>
        <source>is outside the %1 band %2</source>
        <translation>liegt außerhalb des %1-Bands %2</translation>
    </message>
    <message>
        <source>lies in %1, which this radio excludes</source>
        <translation>liegt in %1, das dieses Funkgerät ausschließt</translation>
    </message>
    <message>
        <source>is outside the offsets %1</source>
        <translation>liegt außerhalb der Ablagen %1</translation>
    </message>
</context>
<context>
    <name>EditorCaptions</name>
    <message>
        <source>%1 VFO</source>
        <translation>%1 VFO</translation>
    </message>
    <message>
        <source>%1 Home</source>
        <translation>%1 Home</translation>
    </message>
    <message>
        <source>%1 Channel</source>
        <translation>%1 Kanal</translation>
    </message>
    <message>
        <source>%1 Channel  %2</source>
        <translation>%1 Kanal  %2</translation>
    </message>
    <message>
        <source>Ch %1</source>
        <translation>Kan %1</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>CSV File(*.csv)</source>
        <translation>CSV-Datei(*.csv)</translation>
    </message>
    <message>
        <source>Band:</source>
        <translation>Band:</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>1 %1 channel</source>
        <translation>1 %1-Kanal</translation>
    </message>
    <message>
        <source>%1 %2 channels</source>
        <translation>%1 %2-Kanäle</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Kanäle exportieren</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 exportiert nach %2</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Kanäle importieren</translation>
    </message>
    <message>
        <source>Import %1 channels</source>
        <translation>%1-Kanäle importieren</translation>
    </message>
    <message>
        <source>%1 stored in the %2 channels, %3 refused.</source>
        <translation>%1 in die %2-Kanäle übernommen, %3 abgelehnt.</translation>
    </message>
    <message>
        <source>Imported %1 of %2 into the %3 channels</source>
        <translation>%1 von %2 in die %3-Kanäle importiert</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>EEPROM File(*.eep)</source>
        <translation>EEPROM-Datei(*.eep)</translation>
    </message>
    <message>
        <source>%1 and the image in hand are the same.</source>
        <translation>%1 und das geladene Abbild sind gleich.</translation>
    </message>
    <message>
        <source>%1 from %2 (left) to the image in hand (right):</source>
        <translation>%1 von %2 (links) zum geladenen Abbild (rechts):</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 Unterschied</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 Unterschiede</translation>
    </message>
</context>
<context>
    <name>FieldCatalogue</name>
    <message>
        <source>800 MHz range flag</source>
        <translation>800-MHz-Bereich</translation>
    </message>
    <message>
        <source>VHF band-plan code</source>
        <translation>VHF-Bandplan-Code</translation>
    </message>
    <message>
        <source>VHF ARS variant flag</source>
        <translation>VHF-ARS-Variante</translation>
    </message>
    <message>
        <source>VHF wide-receive flag</source>
        <translation>VHF-Breitbandempfang</translation>
    </message>
    <message>
        <source>UHF band-plan code</source>
        <translation>UHF-Bandplan-Code</translation>
    </message>
    <message>
        <source>UHF ARS variant flag</source>
        <translation>UHF-ARS-Variante</translation>
    </message>
    <message>
        <source>UHF wide-receive flag</source>
        <translation>UHF-Breitbandempfang</translation>
    </message>
    <message>
        <source>cellular-block variant flag</source>
        <translation>Mobilfunksperre-Variante</translation>
    </message>
    <message>
        <source>cellular-block code</source>
        <translation>Mobilfunksperre-Code</translation>
    </message>
    <message>
        <source>VFO</source>
        <translation>VFO</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Memory Divide</source>
        <translation>Speicheraufteilung</translation>
    </message>
    <message>
        <source>VHF channels</source>
        <translation>VHF-Kanäle</translation>
    </message>
    <message>
        <source>VHF records</source>
        <translation>VHF-Datensätze</translation>
    </message>
    <message>
        <source>UHF channels</source>
        <translation>UHF-Kanäle</translation>
    </message>
    <message>
        <source>UHF records</source>
        <translation>UHF-Datensätze</translation>
    </message>
    <message>
        <source>last VHF record</source>
        <translation>letzter VHF-Datensatz</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Ch %1</source>
        <translation>Kan %1</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>CW ID Text</source>
        <translation>CW-Kennung</translation>
    </message>
</context>
<context>
    <name>FieldGroup</name>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>&amp;Receive[MHz]</source>
        <translation>&amp;Empfang[MHz]</translation>
    </message>
    <message>
        <source>Rx CH &amp;Step</source>
        <translation>Empf.-&amp;Raster</translation>
    </message>
    <message>
        <source>&amp;Transmit[MHz]</source>
        <translation>&amp;Senden[MHz]</translation>
    </message>
    <message>
        <source>Tx CH St&amp;ep</source>
        <translation>Sende-Ras&amp;ter</translation>
    </message>
    <message>
        <source>Tx O&amp;ffset</source>
        <translation>&amp;Ablage</translation>
    </message>
    <message>
        <source>Offset Fre&amp;q. [MHz]</source>
        <translation>Ablage&amp;freq.[MHz]</translation>
    </message>
    <message>
        <source>TSQ/DCS</source>
        <translation>TSQ/DCS</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>Mod&amp;us</translation>
    </message>
    <message>
        <source>&amp;CTCSS</source>
        <translation>&amp;CTCSS</translation>
    </message>
    <message>
        <source>&amp;DCS</source>
        <translation>&amp;DCS</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Tx&amp;Power</source>
        <translation>Sende&amp;leistung</translation>
    </message>
    <message>
        <source>P&amp;acket Speed</source>
        <translation>&amp;Packet-Rate</translation>
    </message>
    <message>
        <source>Sca&amp;n Skip</source>
        <translation>Auslasse&amp;n</translation>
    </message>
    <message>
        <source>AM R&amp;x</source>
        <translation>AM-Empfan&amp;g</translation>
    </message>
    <message>
        <source>Channel Ta&amp;g</source>
        <translation>&amp;Kanalname</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Accepted: </source>
        <translation>Zulässig: </translation>
    </message>
    <message>
        <source>%1 (accepted: %2)</source>
        <translation>%1 (zulässig: %2)</translation>
    </message>
    <message>
        <source>Channel step the receive frequency keeps to</source>
        <translation>Kanalraster, an das sich die Empfangsfrequenz hält</translation>
    </message>
    <message>
        <source>Channel step the transmit frequency keeps to</source>
        <translation>Kanalraster, an das sich die Sendefrequenz hält</translation>
    </message>
    <message>
        <source>Direction of the repeater shift, or a transmit frequency of its own</source>
        <translation>Richtung der Relaisablage oder eine eigene Sendefrequenz</translation>
    </message>
    <message>
        <source>Tone squelch mode; the CTCSS or DCS list gives its tone</source>
        <translation>Art der Tonsperre; die CTCSS- oder DCS-Liste gibt ihren Ton an</translation>
    </message>
    <message>
        <source>CTCSS tone in Hz</source>
        <translation>CTCSS-Ton in Hz</translation>
    </message>
    <message>
        <source>Digital code of the DCS squelch</source>
        <translation>Digitaler Code der DCS-Sperre</translation>
    </message>
    <message>
        <source>Receive in AM instead of FM</source>
        <translation>In AM statt FM empfangen</translation>
    </message>
    <message>
        <source>Memory scan passes over this channel</source>
        <translation>Der Speichersuchlauf überspringt diesen Kanal</translation>
    </message>
    <message>
        <source>The radio shows the tag instead of the frequency</source>
        <translation>Das Funkgerät zeigt den Namen statt der Frequenz</translation>
    </message>
    <message>
        <source>Up to six characters the radio can show</source>
        <translation>Bis zu sechs Zeichen, die das Funkgerät anzeigen kann</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>EEPROM File(*.eep)</source>
        <translation>EEPROM-Datei(*.eep)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
</context>
<context>
    <name>FormWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GaugeDialog</name>
    <message>
        <source>1.Turn on QX-2480M while pressing the [REV] and [TONE] keys.</source>
        <translation>1.Schalten Sie das QX-2480M ein und halten Sie dabei [REV] und [TONE] gedrückt.</translation>
    </message>
    <message>
        <source>2.Insert the Clone Cable into the DATA jack of QX-2480M.</source>
        <translation>2.Stecken Sie das Klonkabel in die DATA-Buchse des QX-2480M.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Reading Data from QX-2480M.</source>
        <translation>Daten werden aus dem QX-2480M gelesen.</translation>
    </message>
    <message>
        <source>3.Press the QX-2480M [TONE] key; download will start.</source>
        <translation>3.Drücken Sie am QX-2480M [TONE]; das Auslesen beginnt.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Sending Data to QX-2480M.</source>
        <translation>Daten werden an das QX-2480M gesendet.</translation>
    </message>
    <message>
        <source>3.Press the QX-2480M [REV] key.</source>
        <translation>3.Drücken Sie am QX-2480M [REV].</translation>
    </message>
    <message>
        <source>4.Click the [OK] button; upload will start.</source>
        <translation>4.Klicken Sie auf [OK]; das Schreiben beginnt.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Fortschritt der Übertragung</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>QX-2480 Help</source>
        <translation>QX-2480 Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>qrc:/help/guide.html#getting-started</source>
        <comment>the first topic, in a page of this language where there is one</comment>
        <translation>qrc:/help/guide_de.html#erste-schritte</translation>
    </message>
</context>
<context>
    <name>ImageDiff</name>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>Sp&amp;rache</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>E&amp;xport Channels...</source>
        <translation>Kanäle e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>Kanäle &amp;importieren...</translation>
    </message>
    <message>
        <source>Open &amp;Backup...</source>
        <translation>Si&amp;cherung öffnen...</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Als PD&amp;F exportieren...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>&amp;VHF</source>
        <translation>&amp;VHF</translation>
    </message>
    <message>
        <source>Memory VHF</source>
        <translation>Speicher VHF</translation>
    </message>
    <message>
        <source>&amp;UHF</source>
        <translation>&amp;UHF</translation>
    </message>
    <message>
        <source>Memory UHF</source>
        <translation>Speicher UHF</translation>
    </message>
    <message>
        <source>VFO VHF</source>
        <translation>VFO VHF</translation>
    </message>
    <message>
        <source>VFO UHF</source>
        <translation>VFO UHF</translation>
    </message>
    <message>
        <source>Home VHF</source>
        <translation>Home VHF</translation>
    </message>
    <message>
        <source>Home UHF</source>
        <translation>Home UHF</translation>
    </message>
    <message>
        <source>&amp;Common</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>D&amp;TMF</source>
        <translation>D&amp;TMF</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>Memory &amp;Divide</source>
        <translation>Speicheraufteil&amp;ung</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Aufteilung</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Auslesen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Schreiben</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>&amp;Version</source>
        <translation>&amp;Version</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation>&amp;Speicher</translation>
    </message>
    <message>
        <source>&amp;VFO</source>
        <translation>&amp;VFO</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Home</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Funkgerät</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Comm = </source>
        <translation>Schnittstelle = </translation>
    </message>
    <message>
        <source>Downloaded image</source>
        <translation>Ausgelesenes Abbild</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF-Datei(*.pdf)</translation>
    </message>
    <message>
        <source>Saved the printout as %1</source>
        <translation>Ausdruck gespeichert als %1</translation>
    </message>
    <message>
        <source>Download cancelled; the image is unchanged.</source>
        <translation>Auslesen abgebrochen; das Abbild ist unverändert.</translation>
    </message>
    <message>
        <source>Test &amp;Cable...</source>
        <translation>Kabel &amp;testen...</translation>
    </message>
    <message>
        <source>&amp;Go to Channel...</source>
        <translation>&amp;Zu Kanal springen...</translation>
    </message>
    <message>
        <source>Go to Channel: open a channel list first.</source>
        <translation>Zu Kanal springen: Öffnen Sie zuerst eine Kanalliste.</translation>
    </message>
    <message>
        <source>Go to Channel</source>
        <translation>Zu Kanal springen</translation>
    </message>
    <message>
        <source>Channel number or PMS name:</source>
        <translation>Kanalnummer oder PMS-Name:</translation>
    </message>
    <message>
        <source>The %1 list has no channel %2.</source>
        <translation>Die %1-Liste hat keinen Kanal %2.</translation>
    </message>
    <message>
        <source>Serial &amp;trace</source>
        <translation>Serieller &amp;Mitschnitt</translation>
    </message>
    <message>
        <source>Serial Trace</source>
        <translation>Serieller Mitschnitt</translation>
    </message>
    <message>
        <source>Text File(*.txt) (*.txt)</source>
        <translation>Textdatei(*.txt) (*.txt)</translation>
    </message>
    <message>
        <source>Some texts of open windows change when they are opened again.</source>
        <translation>Manche Texte offener Fenster ändern sich erst, wenn sie neu geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>MemoryDivideDialog</name>
    <message>
        <source>Memory Divide</source>
        <translation>Speicheraufteilung</translation>
    </message>
    <message>
        <source>Accepted: %1 – %2</source>
        <translation>Zulässig: %1 – %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Memory Divide Data Error</source>
        <translation>Fehler in den Daten der Speicheraufteilung</translation>
    </message>
    <message>
        <source>Communication Port Error</source>
        <translation>Fehler an der seriellen Schnittstelle</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <translation>Fehler beim Lesen der Datei: </translation>
    </message>
    <message>
        <source>File Write Error</source>
        <translation>Fehler beim Schreiben der Datei: </translation>
    </message>
    <message>
        <source>ID3 Missmacth!</source>
        <translation>ID3 stimmt nicht überein!</translation>
    </message>
    <message>
        <source>Receive Data Error</source>
        <translation>Fehler beim Datenempfang</translation>
    </message>
    <message>
        <source>Data Receive Completed</source>
        <translation>Datenempfang abgeschlossen</translation>
    </message>
    <message>
        <source>Power OFF and Power ON QX-2480!</source>
        <translation>QX-2480 aus- und wieder einschalten!</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Data Send Error</source>
        <translation>Fehler beim Senden der Daten</translation>
    </message>
    <message>
        <source>Data Send Completed</source>
        <translation>Daten vollständig gesendet</translation>
    </message>
    <message>
        <source>Prease Close the Subwindow</source>
        <translation>Bitte schließen Sie zuerst die Unterfenster</translation>
    </message>
    <message>
        <source>Already Running QX2480 Editor</source>
        <translation>Der QX2480-Editor läuft bereits</translation>
    </message>
    <message>
        <source>Data Changed, Quit Without Saving?</source>
        <translation>Daten geändert. Ohne Speichern beenden?</translation>
    </message>
    <message>
        <source>Data Changed, Continue to Read other File Without Saving?</source>
        <translation>Daten geändert. Ohne Speichern eine andere Datei laden?</translation>
    </message>
    <message>
        <source>Data Changed, Continue to Download Without Saving?</source>
        <translation>Daten geändert. Ohne Speichern aus dem Funkgerät auslesen?</translation>
    </message>
    <message>
        <source>msg err</source>
        <translation>Meldungsfehler</translation>
    </message>
</context>
<context>
    <name>MissingPort</name>
    <message>
        <source>Serial Port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Serial port device (for example /dev/ttyUSB0 or COM5):</source>
        <translation>Gerät der seriellen Schnittstelle (zum Beispiel /dev/ttyUSB0 oder COM5):</translation>
    </message>
    <message>
        <source>The port %1 is not there: the cable&apos;s adapter may be unplugged. Plug it in, or choose the port it has now.</source>
        <translation>Die Schnittstelle %1 ist nicht vorhanden: Vielleicht ist der Adapter des Kabels abgezogen. Stecken Sie ihn ein oder wählen Sie die Schnittstelle, die er jetzt hat.</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <source>&amp;Find my cable</source>
        <translation>Mein &amp;Kabel finden</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>USB id</source>
        <translation>USB-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Unplug the clone cable&apos;s USB plug from this computer, then click Next.</source>
        <translation>Ziehen Sie den USB-Stecker des Klonkabels aus diesem Computer und klicken Sie dann auf Weiter.</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Now plug the cable in again. Waiting for its port...</source>
        <translation>Stecken Sie das Kabel jetzt wieder ein. Warte auf seine Schnittstelle...</translation>
    </message>
    <message>
        <source>Found the cable on %1%2.</source>
        <translation>Kabel gefunden an %1%2.</translation>
    </message>
    <message>
        <source>No new port appeared. Is the cable&apos;s driver installed? Try another USB socket, then Find my cable again.</source>
        <translation>Es ist keine neue Schnittstelle erschienen. Ist der Treiber des Kabels installiert? Versuchen Sie eine andere USB-Buchse und dann noch einmal Mein Kabel finden.</translation>
    </message>
</context>
<context>
    <name>PortMenu</name>
    <message>
        <source>&amp;Other Port...</source>
        <translation>A&amp;ndere Schnittstelle...</translation>
    </message>
    <message>
        <source>&amp;Other Port (%1)...</source>
        <translation>A&amp;ndere Schnittstelle (%1)...</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>Common settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Band settings</source>
        <translation>Bandeinstellungen</translation>
    </message>
    <message>
        <source>DTMF memories</source>
        <translation>DTMF-Speicher</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1-Kanäle</translation>
    </message>
    <message>
        <source>The memory divide words hold no valid split.</source>
        <translation>Die Speicheraufteilung enthält keine gültige Aufteilung.</translation>
    </message>
    <message>
        <source>No channel in use.</source>
        <translation>Kein Kanal belegt.</translation>
    </message>
    <message>
        <source>Masked channels are grey and slanted.</source>
        <translation>Maskierte Kanäle sind grau und kursiv.</translation>
    </message>
    <message>
        <source>%1 - page %2 of %3</source>
        <translation>%1 - Seite %2 von %3</translation>
    </message>
</context>
<context>
    <name>RadioComparison</name>
    <message>
        <source>Check the Radio</source>
        <translation>Funkgerät prüfen</translation>
    </message>
    <message>
        <source>The radio holds exactly what was uploaded.</source>
        <translation>Das Funkgerät enthält genau das, was geschrieben wurde.</translation>
    </message>
    <message>
        <source>The radio holds something else than was uploaded: %1 (uploaded on the left, the radio&apos;s on the right):</source>
        <translation>Das Funkgerät enthält etwas anderes als geschrieben wurde: %1 (links das Geschriebene, rechts der Inhalt des Funkgeräts):</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 Unterschied</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 Unterschiede</translation>
    </message>
    <message>
        <source>The upload is complete. Check the radio: it sends its memory back and the editor compares it with what was uploaded.</source>
        <translation>Das Schreiben ist abgeschlossen. Funkgerät prüfen: Es sendet seinen Speicher zurück, und der Editor vergleicht ihn mit dem Geschriebenen.</translation>
    </message>
    <message>
        <source>&amp;Check the Radio</source>
        <translation>Funkgerät &amp;prüfen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>RecordFields</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Scan Skip</source>
        <translation>Suchlauf auslassen</translation>
    </message>
    <message>
        <source>Tag Display</source>
        <translation>Namensanzeige</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Offset Direction</source>
        <translation>Ablagerichtung</translation>
    </message>
    <message>
        <source>Rx Frequency</source>
        <translation>Empfangsfrequenz</translation>
    </message>
    <message>
        <source>Tx Frequency</source>
        <translation>Sendefrequenz</translation>
    </message>
    <message>
        <source>Offset Frequency</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Rx Step</source>
        <translation>Empfangsraster</translation>
    </message>
    <message>
        <source>Tx Step</source>
        <translation>Senderaster</translation>
    </message>
    <message>
        <source>Tone Mode</source>
        <translation>Tonmodus</translation>
    </message>
    <message>
        <source>CTCSS</source>
        <translation>CTCSS</translation>
    </message>
    <message>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>800 MHz Flag</source>
        <translation>800-MHz-Kennung</translation>
    </message>
    <message>
        <source>Packet Speed</source>
        <translation>Packet-Rate</translation>
    </message>
    <message>
        <source>Tx Power</source>
        <translation>Sendeleistung</translation>
    </message>
</context>
<context>
    <name>TransferCommands</name>
    <message>
        <source>Download</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Prepare upload</source>
        <translation>Schreiben vorbereiten</translation>
    </message>
</context>
<context>
    <name>TransferNotes</name>
    <message>
        <source>The radio now holds a partly written memory: upload the whole image again before you use the radio.</source>
        <translation>Der Speicher des Funkgeräts ist jetzt nur teilweise beschrieben: Schreiben Sie das ganze Abbild noch einmal, bevor Sie das Funkgerät benutzen.</translation>
    </message>
    <message>
        <source>No memory data came from the radio. Check that the clone cable sits in the radio&apos;s DATA jack and in this computer, that the Radio menu names the cable&apos;s port, and that the radio is in clone mode with [TONE] pressed. The image in the editor is unchanged.</source>
        <translation>Vom Funkgerät kamen keine Speicherdaten. Prüfen Sie, ob das Klonkabel in der DATA-Buchse des Funkgeräts und in diesem Computer steckt, ob das Menü Funkgerät die Schnittstelle des Kabels nennt und ob das Funkgerät im Klonmodus ist und [TONE] gedrückt wurde. Das Abbild im Editor ist unverändert.</translation>
    </message>
    <message>
        <source>The radio stopped sending at data block %1 of %2. The image in the editor is unchanged; check that the cable sits firmly and download again from step 1.</source>
        <translation>Das Funkgerät hörte bei Datenblock %1 von %2 auf zu senden. Das Abbild im Editor ist unverändert; prüfen Sie, ob das Kabel fest sitzt, und lesen Sie noch einmal ab Schritt 1 aus.</translation>
    </message>
    <message>
        <source>The upload was cancelled before any data block was sent.</source>
        <translation>Das Schreiben wurde abgebrochen, bevor ein Datenblock gesendet war.</translation>
    </message>
    <message>
        <source>The radio did not take the start of the upload, so no data block was sent. Check the clone cable and the port, and that the radio waits in clone mode with [REV] pressed.</source>
        <translation>Das Funkgerät hat den Beginn des Schreibens nicht angenommen, daher wurde kein Datenblock gesendet. Prüfen Sie das Klonkabel und die Schnittstelle und ob das Funkgerät im Klonmodus mit gedrückter [REV] wartet.</translation>
    </message>
    <message>
        <source>The upload was cancelled at data block %1 of %2.</source>
        <translation>Das Schreiben wurde bei Datenblock %1 von %2 abgebrochen.</translation>
    </message>
    <message>
        <source>The radio did not acknowledge data block %1 of %2.</source>
        <translation>Das Funkgerät hat Datenblock %1 von %2 nicht bestätigt.</translation>
    </message>
</context>
<context>
    <name>UploadPreview</name>
    <message>
        <source>1 change</source>
        <translation>1 Änderung</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 Änderungen</translation>
    </message>
    <message>
        <source>No download backup to compare with: what the upload changes on the radio is not known.</source>
        <translation>Keine Sicherung eines Auslesens zum Vergleich: Was das Schreiben im Funkgerät ändert, ist nicht bekannt.</translation>
    </message>
    <message>
        <source>Compared with the download of %1</source>
        <translation>Verglichen mit dem Auslesen vom %1</translation>
    </message>
    <message>
        <source>: the radio holds this image already.</source>
        <translation>: Das Funkgerät enthält dieses Abbild bereits.</translation>
    </message>
    <message>
        <source>: %1 on the radio.</source>
        <translation>: %1 im Funkgerät.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Schreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Window</source>
        <translation>F&amp;enster</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>&amp;Alle schließen</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>Nä&amp;chstes</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>&amp;Vorheriges</translation>
    </message>
</context>
</TS>
