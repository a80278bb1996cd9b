<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>BatchCommandLine</name>
    <message>
        <source>ein Ordner; Unterordner verarbeitet nur -Recursive</source>
        <translation>ein Ordner; Unterordner verarbeitet nur -Recursive</translation>
    </message>
    <message>
        <source>Nicht verarbeitet: %1: %2</source>
        <translation>Nicht verarbeitet: %1: %2</translation>
    </message>
    <message>
        <source>Verarbeitet jedes Bild des Quellordners ohne Fenster und schreibt das Ergebnis unter
dem Namen der Quelldatei mit der gewählten Endung in den Zielordner.
  -Preset &lt;Titel|Datei&gt;  entrauscht mit einer Voreinstellung (Titel einer Kachel oder
                         eine Voreinstellungsdatei)
  -Auto &lt;0..4&gt;           automatisches Entrauschen mit dieser Stufe (Vorgabe 2)
  -Fusion                32-Bit-Fusion statt Entrauschen
  -Format &lt;Endung&gt;       Ausgabeformat, z. B. tif, .jpg, png (mit -Fusion: hdr, exr,
                         pfm); ohne die zuletzt gewählte Endung
  -Recursive             auch die Unterordner
  -Type &lt;0..5&gt;           nur: 0 alle Bilder, 1 RAW, 2 JPEG, 3 TIFF, 4 PNG, 5 HDR
  -Filter &lt;Text&gt;         nur Dateien, deren Name den Text enthält
  --verbose              auch die Meldungen der Berechnung
Ausgabe: eine Zeile je Bild und eine Zusammenfassung. Rückgabewert: 0 alles
geschrieben, 1 ein Bild fehlgeschlagen oder keines gefunden, 2 falsche Argumente.
</source>
        <translation>Verarbeitet jedes Bild des Quellordners ohne Fenster und schreibt das Ergebnis unter
dem Namen der Quelldatei mit der gewählten Endung in den Zielordner.
  -Preset &lt;Titel|Datei&gt;  entrauscht mit einer Voreinstellung (Titel einer Kachel oder
                         eine Voreinstellungsdatei)
  -Auto &lt;0..4&gt;           automatisches Entrauschen mit dieser Stufe (Vorgabe 2)
  -Fusion                32-Bit-Fusion statt Entrauschen
  -Format &lt;Endung&gt;       Ausgabeformat, z. B. tif, .jpg, png (mit -Fusion: hdr, exr,
                         pfm); ohne die zuletzt gewählte Endung
  -Recursive             auch die Unterordner
  -Type &lt;0..5&gt;           nur: 0 alle Bilder, 1 RAW, 2 JPEG, 3 TIFF, 4 PNG, 5 HDR
  -Filter &lt;Text&gt;         nur Dateien, deren Name den Text enthält
  --verbose              auch die Meldungen der Berechnung
Ausgabe: eine Zeile je Bild und eine Zusammenfassung. Rückgabewert: 0 alles
geschrieben, 1 ein Bild fehlgeschlagen oder keines gefunden, 2 falsche Argumente.
</translation>
    </message>
    <message>
        <source>%1: fehlgeschlagen%2</source>
        <translation>%1: fehlgeschlagen%2</translation>
    </message>
    <message>
        <source>%1 geschrieben, %2 fehlgeschlagen, %3 s</source>
        <translation>%1 geschrieben, %2 fehlgeschlagen, %3 s</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>Banding entfernen</source>
        <translation>Banding entfernen</translation>
    </message>
    <message>
        <source>Farbwolkung entfernen</source>
        <translation>Farbwolkung entfernen</translation>
    </message>
    <message>
        <source>Hotpixel entfernen</source>
        <translation>Hotpixel entfernen</translation>
    </message>
    <message>
        <source>Entrauschen &amp; Optimieren</source>
        <translation>Entrauschen &amp; Optimieren</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Ihr Ergebnis</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Farbanpassung</source>
        <translation>Farbanpassung</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Senkrechte Trennlinie</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Waagerechte Trennlinie</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonale Trennlinie von rechts oben nach links unten</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonale Trennlinie von links oben nach rechts unten</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Vertauscht die Seiten von Vorher und Nachher</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Markiert Helligkeitszonen in beiden Bildern</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Wechselt die markierten Zonen: um die Schwellen, dazwischen, außerhalb</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Untere und obere Helligkeitsschwelle; Doppelklick setzt eine Marke zurück</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Setzt Ausschnitt, Seitenverhältnis, Hilfslinien, Bildtext und Skalierung zurück</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Skalieren und Speichern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Skalieren und Speichern</source>
        <translation>Wählt die Pixelgröße, in der das zugeschnittene Bild gespeichert wird</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Speichert das Bild mit diesem Ausschnitt</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Schneidet alle Bilder der Belichtungsreihe auf diesen Ausschnitt zu</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Schließt das Fenster, ohne zu speichern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Schließt das Fenster, ohne die Belichtungsreihe zuzuschneiden</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Bildtext</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Text, der in das gespeicherte Bild geschrieben wird</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Dunkelt den Hintergrund hinter dem Bildtext ab</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Kleiner Bildtext</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Mittelgroßer Bildtext</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Großer Bildtext</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Bildtext am unteren Rand</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Bildtext am oberen Rand</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Seitenverhältnis des Bildes</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Eigenes Seitenverhältnis</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Fotoabzug</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Mittelformat 4,5 x 6</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(hoch)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Mittelformat 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Mittelformat 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Mittelformat 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocketfilm</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Kassettenfilm 126</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Kleinbild quadratisch</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Kleinstbildfilm</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>DIN A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>DIN B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>DIN C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>DIN D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Goldener Schnitt</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postkarte</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Postkarte groß</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Postkarte (USA)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Postkarte groß (USA)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Setzt den Rahmen auf das größte Rechteck des Seitenverhältnisses zurück</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Seitenverhältnis des Ausschnitts</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Breite des Seitenverhältnisses</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Höhe des Seitenverhältnisses</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Ändert den Rahmen symmetrisch zur Mitte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Keine Hilfslinien</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Hilfslinien im Goldenen Schnitt</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Drittelregel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Goldene Spirale</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Markiert die Mitte des Ausschnitts</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Spiegelt die Goldene Spirale waagerecht</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Spiegelt die Goldene Spirale senkrecht</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Größe des Ausschnitts im vollen Bild</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Zuschneiden und Speichern</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel</source>
        <translation>%1 x %2  Pixel</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Die geladene Bilddatei hat nicht die passene Auflösung.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Die geladene Bilddatei hat eine zu geringe Auflösung.</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Bild wird vorbereitet</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Es konnten nicht alle Bilder geladen werden.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Berechne HDR-Bild</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Erzeuge Gewichtungsmaps</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR-Berechnung abgeschlossen</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Eine Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>Datei fehlt</translation>
    </message>
    <message>
        <source>Datei zu lang</source>
        <translation>Datei zu lang</translation>
    </message>
    <message>
        <source>Bildgröße ungültig</source>
        <translation>Bildgröße ungültig</translation>
    </message>
    <message>
        <source>Datei beschädigt</source>
        <translation>Datei beschädigt</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Speichere Projektdatei.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Belichtungsreihenbild wird komprimiert</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Bitte Geduld</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projekt gespeichert</translation>
    </message>
    <message>
        <source>Speichermodus %1 unbekannt</source>
        <translation>Speichermodus %1 unbekannt</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Lade Projektdatei.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Projekt konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>kein Originalbild</source>
        <translation>kein Originalbild</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Belichtungsreihenbild wird dekomprimiert</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Erzeuge Vorschaubilder</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Erzeuge synthetische Bilder</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projekt geladen</translation>
    </message>
    <message>
        <source>Der Ausschnitt liegt nicht innerhalb des Bildes.</source>
        <translation>Der Ausschnitt liegt nicht innerhalb des Bildes.</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Berechne Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Berechne Rotate-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Berechne Verschiebungs-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Berechne Zoom-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Berechne Detail-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Berechne Mikrodetail-Bildausrichtung</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Masterbild wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>wurde erfolgreich ausgerichtet</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>erreichte keine Verbesserung</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>benötigt keine Ausrichtung</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>enthält zu wenig Information</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>enthält einen Leerzeiger</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>nicht genug freier Speicher verfügbar</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Unnötige Bereiche werden entfernt</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Masterbild wird wieder hergestellt</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Erstelle Preview Belichtungsreihe</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Berechne Belichtungsreihen Optimierung</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Belichtungen werden ermittelt</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Belichtungsreihen Optimierung abgeschlossen</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Ermittle Geisterbilder</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Glätte Geisterbildbereiche</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Elf</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Welches Verfahren soll verwendet werden?</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Belichtung (EV)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma Korrektur</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Unscharfe Bilder deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Fehlbelichtete Bilder deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Alle auffälligen Bilder deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Analyse der Belichtungsreihe</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Methode auswählen?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Gewichtsbasiert</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Inhaltsbasiert</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Wollen Sie das ermittelte ungenutzte Bild (%1 von %2) aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Wollen Sie die %1 ermittelten ungenutzten Bilder (von %2) aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Ungenutztes Bild entfernen?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Ungenutzte Bilder entfernen?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Reduzierte Bildsequenz laden?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Wollen Sie die reduzierte Bildsequenz erneut laden?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Nicht neu laden</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Bildsequenz stapeln</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Welche Art von Bildern wollen Sie stapeln?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Biasframes</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Darkframes</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flatframes</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Lightframes</translation>
    </message>
    <message>
        <source>Bildausrichtungs-Modus</source>
        <translation>Bildausrichtungs-Modus</translation>
    </message>
    <message>
        <source>Welchen Ausrichtungs-Typ möchten Sie verwenden?</source>
        <translation>Welchen Ausrichtungs-Typ möchten Sie verwenden?</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Verschiebung</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Auflösung erhöhen</source>
        <translation>Auflösung erhöhen</translation>
    </message>
    <message>
        <source>Wollen Sie die Auflösung des gestackten Bildes erhöhen? (max 200)</source>
        <translation>Wollen Sie die Auflösung des gestackten Bildes erhöhen? (max 200)</translation>
    </message>
    <message>
        <source>Originalauflösung</source>
        <translation>Originalauflösung</translation>
    </message>
    <message>
        <source>Faktor 2</source>
        <translation>Faktor 2</translation>
    </message>
    <message>
        <source>Störungen entfernen</source>
        <translation>Störungen entfernen</translation>
    </message>
    <message>
        <source>Welches Verfahren zur Störungs-Entfernung wollen Sie verwenden?</source>
        <translation>Welches Verfahren zur Störungs-Entfernung wollen Sie verwenden?</translation>
    </message>
    <message>
        <source>Keins</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Sigma-Clipping</source>
        <translation>Sigma-Clipping</translation>
    </message>
    <message>
        <source>Nicht lineare Anpassung</source>
        <translation>Nicht lineare Anpassung</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatischer Kantenangleich</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy: kopiert passende Stellen aus dem Inneren des Bildes über die Kanten. Gut für unregelmäßige Strukturen wie Stein, Rinde oder Gras.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>

Radial: behält die Bildmitte und blendet zu den Kanten hin in eine versetzte Kopie über. Gut für weiche, gleichmäßige Strukturen.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symmetrie: mischt jede Kante mit ihrem Spiegelbild. Schnell, kann aber gespiegelte Muster zeigen.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>

Kein Kantenangleich: das Bild wird unverändert als Textur übernommen.</translation>
    </message>
    <message>
        <source>StencilCopy</source>
        <translation>StencilCopy</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation>Symmetrie</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>Kein Kantenangleich</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Strukturgröße</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Welche Art von Strukturen wollen Sie angleichen?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

Sehr feine Strukturen: viele kleine Flicken, etwa für Sand, Stoff oder Papier.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>

Feine Strukturen: mittlere Flicken, etwa für Putz, Rinde oder Gras.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>

Grobe Strukturen: wenige große Flicken, etwa für Steine, Wolken oder Blätter.</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>sehr feine Strukturen</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>feine Strukturen</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>grobe Strukturen</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Helligkeitsangleich</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

Der Helligkeitsangleich gleicht großflächige Helligkeitsunterschiede im Bild aus, damit sich beim Kacheln kein Hell-Dunkel-Muster wiederholt.</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Helligkeit angleichen</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>nicht angleichen</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Darstellung stark</source>
        <translation>Darstellung stark</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Darstellung normal</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Darstellung schwach</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Entfernt alle Geometrien dieses Effekts.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Schließt das Fenster; die Geometrien bleiben erhalten.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Fügt eine positive Geometrie hinzu: der Effekt wirkt innerhalb.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Fügt eine negative Geometrie hinzu: der Effekt wird innerhalb zurückgehalten.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Kehrt die ausgewählte Geometrie um.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Verdoppelt die ausgewählte Geometrie in die Bildmitte.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Löscht die ausgewählte Geometrie.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Kehrt alle Geometrien um.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Zeigt das Bild ohne Einfärbung.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Färbt nur die Geometrie unter dem Mauszeiger oder die ausgewählte ein. Rechtsklick: Stärke der Darstellung.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Färbt alle Geometrien ein. Rechtsklick: Stärke der Darstellung.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Wählt die nächste Geometrie aus.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Wählt die vorige Geometrie aus.</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Form der ausgewählten Geometrie, von der Raute über die Ellipse zum Rechteck.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Kante der ausgewählten Geometrie, von weich bis hart.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Gering</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Stärke, mit der die ausgewählte Geometrie wirkt.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometrien bearbeiten</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Sollen alle Geometrien wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Lade Bild</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Prüfe Datei</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Datei ist kein Bild</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>nicht verfügbar</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>zu wenig Arbeitsspeicher</source>
        <translation>zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Bilddaten fehlen</source>
        <translation>Bilddaten fehlen</translation>
    </message>
    <message>
        <source>in dieser Version unbekannt</source>
        <translation>in dieser Version unbekannt</translation>
    </message>
    <message>
        <source>Berechnungsfehler (%1)</source>
        <translation>Berechnungsfehler (%1)</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW-Anpassung</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Automatisch einpassen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Vergrößert das korrigierte Bild so weit, dass keine leeren Ränder bleiben.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-Grad Panorama-Modus</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Behandelt das Bild als 360-Grad-Panorama: linker und rechter Rand gehen ineinander über.</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Weißabgleich mit der Pipette: Klicken Sie im Vorschaubild auf eine Stelle, die neutral grau oder weiß sein soll.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Setzt die Weißabgleich-Farbe auf den Standardwert zurück.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Setzt alle Regler dieses Bereichs auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Bereich zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Zeigt, ob dieser Bereich auf den Standardwerten steht („Defaults“) oder eigene Einstellungen enthält („User“). Für diesen Bereich gibt es keine Vorgaben.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Vorgaben für diesen Bereich: wählen Sie eine aus, um sie auf den Bereich anzuwenden.</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Bereich Eigene Einstellungen überschreiben</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Masterbild</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Blendet ein Raster über dem Vorschaubild ein, zum Ausrichten von Horizont und Linien.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Abstand der Rasterlinien.</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Deckkraft der Rasterlinien.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Entrauschen / Schärfen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Verzeichnung</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Chromatische Adaption</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Bildrauschen</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Bildschärfe</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Weißkorrektur</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Schwarzkorrektur</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>EV-Wert</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Helligkeit &amp; Kontrast</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Schatten &amp; Licht</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Farbfehlerkorrektur</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Farb FX</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Farbkanäle</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Objektiv-Verzeichnung</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizont &amp; Perspektive</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Trapez-Korrektur</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Aspekt-Ratio</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Bildrettung</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Spezial-Effekte</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Eigene</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Rot, Grün und Blau des Bildpunkts unter dem Mauszeiger.</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Farbton, Sättigung und Helligkeit des Bildpunkts unter dem Mauszeiger.</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Entwickelt alle Bilder der Serie mit diesen Einstellungen und schließt das Fenster.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Schließt das Fenster, ohne die Bilder zu verändern.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Vergrößerung des Vorschaubilds; ein Doppelklick ins Bild wechselt zwischen eingepasster Ansicht und 1:1.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Helligkeit der Anzeige; ändert nur die Darstellung, nicht die Entwicklung.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Legt ein neues eigenes Profil mit den Standardwerten an.</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profile (%1):</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Setzt alle Einstellungen auf die Standardwerte zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Setzt die Einstellungen auf die im Profil gespeicherten Werte zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Kamera- und eigene Profile; ein Rechtsklick auf einen Eintrag bietet Auswählen, Umbenennen und Löschen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Speichert die aktuellen Einstellungen im gewählten Profil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Wählt das Profil dieser Kamera und ISO-Einstellung.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Sollen die Einstellungen gespeichert werden?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Soll das Profil gespeichert werden?</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben Sie einen Namen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Profil umbenennen</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Soll das Profil wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Es können keine weiteren eigenen Profile hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Eigenes Profil hinzufügen</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>Mein Profil</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Horizont festlegen: ziehen Sie im Vorschaubild eine Linie entlang einer Kante, die waagerecht oder senkrecht sein soll.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Zeigt beim Festlegen des Horizonts den Winkelbereich an.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Zeigt alle Bereiche.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Zeigt nur den Bereich „%1“.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>kalt</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Farbtemperatur des Lichts bei der Aufnahme in Kelvin: niedrige Werte machen das Bild kühler, hohe wärmer.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>hoch </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Sorgfalt der Rauschminderung: höhere Stufen arbeiten genauer und brauchen länger.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Stärke der Rauschminderung in der Helligkeit.</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Farbrauschen</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Mindert farbiges Rauschen, ohne die Helligkeit zu glätten.</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Farbwolken</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Entfernt großflächige farbige Flecken aus dem Rauschen.</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Mindert streifenförmiges Rauschen in Zeilen und Spalten.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rau</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>glatt</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Glättet ruhige Flächen wie Himmel und Haut.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hotpixel</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Ersetzt einzelne überhelle Pixel des Sensors durch ihre Umgebung.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Stärke der Nachschärfung feiner Kanten.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Verschiebt die Farben des ganzen Bildes zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Grün</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Verschiebt die Farben des ganzen Bildes zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Gelb/Blau</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Verschiebt die Farben des ganzen Bildes zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Macht die hellen Töne dunkler oder heller.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Färbt die hellen Töne zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Färbt die hellen Töne zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Färbt die hellen Töne zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Macht die dunklen Töne dunkler oder heller.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Färbt die dunklen Töne zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Färbt die dunklen Töne zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Färbt die dunklen Töne zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>EV</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 EV</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 EV</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Korrigiert die Belichtung in ganzen Blendenstufen.</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>EV Feinheit</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 EV</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 EV</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Korrigiert die Belichtung fein, bis zu einer Blendenstufe.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillianz</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brilliant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Verleiht den Farben und Lichtern mehr Glanz.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Hellt die Mitteltöne auf oder dunkelt sie ab, Schwarz und Weiß bleiben.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Passt die Helligkeit an den Bildinhalt an: dunkle Bereiche stärker als helle.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Verstärkt oder mindert den Unterschied zwischen hellen und dunklen Tönen.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>dunkler</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>heller</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Hellt die Schatten auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Schatten normalisieren</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Zieht die dunkelsten Töne auf volles Schwarz.</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Lichter normalisieren</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Zieht die hellsten Töne auf volles Weiß.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Hellt die Lichter auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Sanfter Kontrast über eine S-Kurve, ohne Tiefen und Lichter zu beschneiden.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Tonwert, der zu reinem Schwarz wird.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Tonwert, der zu reinem Weiß wird.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Klarheit</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Verstärkt den Kontrast mittelgroßer Strukturen; negative Werte machen das Bild weicher.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Wie stark die Klarheit in den Schatten wirkt.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Wie stark die Klarheit in den Mitteltönen wirkt.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Wie stark die Klarheit in den Lichtern wirkt.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Hebt feinste Strukturen wie Haare und Gewebe hervor.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Wie stark die Mikrodetails in den Schatten wirken.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Wie stark die Mikrodetails in den Mitteltönen wirken.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Wie stark die Mikrodetails in den Lichtern wirken.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>details</source>
        <translation>details</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Zwischen weich gezeichneten und betonten Details.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Beugung Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Gleicht Farbsäume des grünen Kanals an kontrastreichen Kanten aus.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Beugung Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Gleicht Farbsäume des blauen Kanals an kontrastreichen Kanten aus.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Beugung Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Gleicht Farbsäume des roten Kanals an kontrastreichen Kanten aus.</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberrationsk.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Entfernt violette und grüne Säume chromatischer Aberration.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Verstärkt blasse Farben mehr als kräftige.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Leuchtkraft</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Verstärkt die Sättigung aller Farben gleichmäßig.</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>farblos</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Sättigung der Farben in den Schatten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Sättigung der Farben in den Lichtern.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Gibt den Farben einen hellen, pastellartigen Ton.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleichen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Entzieht den Farben Sättigung wie bei einer Bleichbadentwicklung.</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Hellt den roten Kanal in den Mitteltönen auf.</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Hellt den grünen Kanal in den Mitteltönen auf.</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Hellt den blauen Kanal in den Mitteltönen auf.</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Farbwinkel</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Dreht alle Farbtöne im Farbkreis um den eingestellten Winkel.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Sättigung der roten Farbtöne.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Sättigung der orangen Farbtöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Sättigung der gelben Farbtöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Sättigung der grünen Farbtöne.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Sättigung der himmelblauen Farbtöne.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Sättigung der königsblauen Farbtöne.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Sättigung der violetten Farbtöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Sättigung der magentafarbenen Farbtöne.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Randlicht</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Hellt dunkle Bildecken auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Gleicht tonnen- oder kissenförmige Verzeichnung des Objektivs aus.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Dreht das Bild, etwa um einen schiefen Horizont gerade zu stellen.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>vorn</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>hinten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Kippt das Bild nach vorn oder hinten: stürzende Linien werden senkrecht.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Schwenkt das Bild nach links oder rechts.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Vergrößert oder verkleinert das Bild im Rahmen.</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapez L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Entzerrt trapezförmige Verzeichnung zwischen linkem und rechtem Rand.</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapez O-U</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Entzerrt trapezförmige Verzeichnung zwischen oberem und unterem Rand.</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Strecken L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Streckt das Bild zur linken oder rechten Seite hin.</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Strecken O-U</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Streckt das Bild nach oben oder unten hin.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspekt</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Macht das Bild schmaler oder breiter.</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Verschiebung L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>rechts </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Verschiebt das Bild nach links oder rechts.</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Verschiebung O-U</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Verschiebt das Bild nach oben oder unten.</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Dunst &amp; Nebel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Entfernt Dunst und Nebel und gibt dem Bild Tiefe zurück.</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Spitzlichter retten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Holt Zeichnung in fast ausgefressene Lichter zurück.</translation>
    </message>
    <message>
        <source>Streulicht reduzieren</source>
        <translation>Streulicht reduzieren</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Streulicht reduzieren</source>
        <translation>Mindert den milchigen Schleier von Streulicht im Objektiv.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polfilter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Polfilter</source>
        <translation>Wirkt wie ein Polfilter: dunklerer Himmel, weniger Spiegelungen, kräftigere Farben.</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Gauss-Blur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Zeichnet das ganze Bild weich.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Lässt helle Bereiche weich in ihre Umgebung strahlen.</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Tönt das Bild in warmen Brauntönen.</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Filmkorn</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Fügt Filmkorn hinzu.</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Alterung</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>alt</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <translation>Lässt das Bild wie einen alten Abzug aussehen.</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Verlauf oben</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Verlaufsfilter vom oberen Rand: dunkelt ab oder hellt auf.</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Verlauf unten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Verlaufsfilter vom unteren Rand: dunkelt ab oder hellt auf.</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Verlauf links</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Verlaufsfilter vom linken Rand: dunkelt ab oder hellt auf.</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Verlauf rechts</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Verlaufsfilter vom rechten Rand: dunkelt ab oder hellt auf.</translation>
    </message>
    <message>
        <source>Farbfilter Rot</source>
        <translation>Farbfilter Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Rot</source>
        <translation>Wirkt wie ein roter Farbfilter vor dem Objektiv: Töne dieser Farbe werden heller, ihre Gegenfarben dunkler.</translation>
    </message>
    <message>
        <source>Farbfilter Orange</source>
        <translation>Farbfilter Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Orange</source>
        <translation>Wirkt wie ein orangefarbener Farbfilter vor dem Objektiv: Töne dieser Farbe werden heller, ihre Gegenfarben dunkler.</translation>
    </message>
    <message>
        <source>Farbfilter Gelb</source>
        <translation>Farbfilter Gelb</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb</source>
        <translation>Wirkt wie ein gelber Farbfilter vor dem Objektiv: Töne dieser Farbe werden heller, ihre Gegenfarben dunkler.</translation>
    </message>
    <message>
        <source>Farbfilter Gelb-Grün</source>
        <translation>Farbfilter Gelb-Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb-Grün</source>
        <translation>Wirkt wie ein gelbgrüner Farbfilter vor dem Objektiv: Töne dieser Farbe werden heller, ihre Gegenfarben dunkler.</translation>
    </message>
    <message>
        <source>Farbfilter Grün</source>
        <translation>Farbfilter Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Grün</source>
        <translation>Wirkt wie ein grüner Farbfilter vor dem Objektiv: Töne dieser Farbe werden heller, ihre Gegenfarben dunkler.</translation>
    </message>
    <message>
        <source>Farbfilter Cyan</source>
        <translation>Farbfilter Cyan</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Cyan</source>
        <translation>Wirkt wie ein cyanfarbener Farbfilter vor dem Objektiv: Töne dieser Farbe werden heller, ihre Gegenfarben dunkler.</translation>
    </message>
    <message>
        <source>Farbfilter Blau</source>
        <translation>Farbfilter Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Blau</source>
        <translation>Wirkt wie ein blauer Farbfilter vor dem Objektiv: Töne dieser Farbe werden heller, ihre Gegenfarben dunkler.</translation>
    </message>
    <message>
        <source>Farbfilter Violett</source>
        <translation>Farbfilter Violett</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Violett</source>
        <translation>Wirkt wie ein violetter Farbfilter vor dem Objektiv: Töne dieser Farbe werden heller, ihre Gegenfarben dunkler.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Anteil dieses Farbkanals am Weißabgleich.</translation>
    </message>
</context>
<context>
    <name>CSRCompareWindow</name>
    <message>
        <source>Compare view</source>
        <translation>Vergleichsansicht</translation>
    </message>
</context>
<context>
    <name>CScaleAndSaveWindow</name>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Skalieren und Speichern</translation>
    </message>
    <message>
        <source>Crop Window Scale Parameter Headline</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Presets</source>
        <translation>Zielgröße für Webdienste, Bildschirme, Flächenanteile und Pixelzahlen</translation>
    </message>
    <message>
        <source>Crop Window Scale User Parameter Headline</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Percent Value</source>
        <translation>Skalierung in Prozent der Seitenlängen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Width Value</source>
        <translation>Zielbreite in Pixeln; die Höhe folgt dem Seitenverhältnis</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Height Value</source>
        <translation>Zielhöhe in Pixeln; die Breite folgt dem Seitenverhältnis</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Skalierung:</translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>ScalePresetNone</source>
        <translation>Keine Skalierung</translation>
    </message>
    <message>
        <source>ScalePresetUser</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>ScalePreset_Area_2</source>
        <translation>Halbe Fläche</translation>
    </message>
    <message>
        <source>ScalePreset_Area_4</source>
        <translation>Viertel der Fläche (halbe Seiten)</translation>
    </message>
    <message>
        <source>ScalePreset_Area_9</source>
        <translation>Neuntel der Fläche (Drittel der Seiten)</translation>
    </message>
    <message>
        <source>ScalePreset_Area_16</source>
        <translation>Sechzehntel der Fläche (Viertel der Seiten)</translation>
    </message>
    <message>
        <source>ScalePreset_Area_25</source>
        <translation>Fünfundzwanzigstel der Fläche (Fünftel der Seiten)</translation>
    </message>
    <message>
        <source>ScalePreset_Area_100</source>
        <translation>Hundertstel der Fläche (Zehntel der Seiten)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Facebook_1200</source>
        <translation>Facebook: 1200 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Facebook_820</source>
        <translation>Facebook: 820 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_2048</source>
        <translation>Flickr: 2048 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_1600</source>
        <translation>Flickr: 1600 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Instagram_1080</source>
        <translation>Instagram: 1080 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Instagram_600</source>
        <translation>Instagram: 600 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn1_1536</source>
        <translation>LinkedIn: 1536 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_974</source>
        <translation>LinkedIn: 974 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_646</source>
        <translation>LinkedIn: 646 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresteWidth_LinkedIn_550</source>
        <translation>LinkedIn: 550 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_1000</source>
        <translation>Pinterest: 1000 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_600</source>
        <translation>Pinterest: 600 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_600</source>
        <translation>Twitter: 1500 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Twitter_1024</source>
        <translation>Twitter: 1024 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_400</source>
        <translation>Twitter: 400 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_1280</source>
        <translation>Xing: 1280 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_984</source>
        <translation>Xing: 984 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Youtube_2560</source>
        <translation>YouTube: 2560 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Youtube_800</source>
        <translation>YouTube: 800 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_3840</source>
        <translation>Bildschirm: 3840 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_2560</source>
        <translation>Bildschirm: 2560 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_1920</source>
        <translation>Bildschirm: 1920 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1600</source>
        <translation>Bildschirm: 1600 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1280</source>
        <translation>Bildschirm: 1280 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1024</source>
        <translation>Bildschirm: 1024 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_800</source>
        <translation>Bildschirm: 800 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_640</source>
        <translation>Bildschirm: 640 Pixel breit</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_2160</source>
        <translation>Bildschirm: 2160 Pixel hoch</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1440</source>
        <translation>Bildschirm: 1440 Pixel hoch</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1200</source>
        <translation>Bildschirm: 1200 Pixel hoch</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1080</source>
        <translation>Bildschirm: 1080 Pixel hoch</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1024</source>
        <translation>Bildschirm: 1024 Pixel hoch</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_768</source>
        <translation>Bildschirm: 768 Pixel hoch</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_600</source>
        <translation>Bildschirm: 600 Pixel hoch</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_480</source>
        <translation>Bildschirm: 480 Pixel hoch</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_50</source>
        <translation>50 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_20</source>
        <translation>20 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_10</source>
        <translation>10 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_5</source>
        <translation>5 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_2</source>
        <translation>2 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_1</source>
        <translation>1 Megapixel</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Schaltet zwischen fließendem und gerastertem Farbkreis um</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Schließt den Farbkreis</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>Das ganze Bild; der Rahmen zeigt den sichtbaren Ausschnitt</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Ansicht 1:1</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Vergrößerung der Ansicht</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Original einblenden</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Farben verstärken</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Farben abschwächen</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Farbton verschieben</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Details verstärken</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Details glätten</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Kontrast erhöhen</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Kontrast verringern</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Rote Augen</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Hautretusche</translation>
    </message>
    <message>
        <source>mask_standard_Nivorel</source>
        <translation>Nivorel-Effekt einblenden</translation>
    </message>
    <message>
        <source>mask_colorfilter_red</source>
        <translation>Rotfilter</translation>
    </message>
    <message>
        <source>mask_colorfilter_orange</source>
        <translation>Orangefilter</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow</source>
        <translation>Gelbfilter</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow_green</source>
        <translation>Gelbgrünfilter</translation>
    </message>
    <message>
        <source>mask_colorfilter_green</source>
        <translation>Grünfilter</translation>
    </message>
    <message>
        <source>mask_colorfilter_cyan</source>
        <translation>Cyanfilter</translation>
    </message>
    <message>
        <source>mask_colorfilter_blue</source>
        <translation>Blaufilter</translation>
    </message>
    <message>
        <source>mask_colorfilter_purple</source>
        <translation>Violettfilter</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Montage %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Textur %1</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Tiefenkarte</translation>
    </message>
    <message>
        <source>mask_colorize_%1</source>
        <translation>Einfärben %1</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masken mit Standardeffekten: Belichtung, Farbe, Schärfe und mehr</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masken, die ein weiteres Bild einblenden</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masken, die eine Textur auflegen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>3D-Maske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorfilter</source>
        <translation>Masken mit Farbfiltern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorize</source>
        <translation>Masken, die einfärben</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Maskensteuerung</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Schaltet den Effekt der gewählten Maske ein oder aus</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Wählt die Maske, die bearbeitet wird; ein grüner Punkt zeigt eine eingeschaltete Maske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Löscht die gewählte Maske mit ihren Einstellungen</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Stärke des Effekts der gewählten Maske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Füllmethode, mit der die Maske ihr Bild verrechnet</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Macht den letzten Schritt an dieser Maske rückgängig</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Redo</source>
        <translation>Stellt den rückgängig gemachten Schritt wieder her</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Kehrt die Maske um</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Leert die Maske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Verkleinert die Maske leicht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Verkleinert die Maske stark</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Vergrößert die Maske leicht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Vergrößert die Maske stark</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Glättet die Ränder der Maske leicht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Glättet die Ränder der Maske stark</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Kopiert die Maske in die Zwischenablage der Masken</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Ersetzt die Maske durch die kopierte</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation>Fügt die kopierte Maske hinzu (Maximum beider)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation>Schneidet mit der kopierten Maske (Minimum beider)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation>Behält, worin sich die Masken unterscheiden (Maximum minus Minimum)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Speichert die Maske als Bild</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Lädt ein Bild als Maske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Setzt die Einstellungen dieser Seite zurück</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Soll die Maske inklusive aller Einstellungen gelöscht werden?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Soll die untergeordnete Maske wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Maske Löschen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Streckt das Bild in die Breite oder in die Höhe</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Vergrößert oder verkleinert das Bild</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Verschieben horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Verschiebt das Bild nach links oder rechts</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Verschieben vertikal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Verschiebt das Bild nach oben oder unten</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Helligkeit des eingeblendeten Bildes</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Contrast</source>
        <translation>Kontrast des eingeblendeten Bildes</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>bunt</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Saturation</source>
        <translation>Farbsättigung des eingeblendeten Bildes</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Wählt das Bild, das unter der Maske eingeblendet wird</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Wiederholt das Bild über das ganze Foto</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Übernimmt das Seitenverhältnis des Bildes</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Spiegelt das Bild horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Spiegelt das Bild vertikal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Öffnet die Texturauswahl</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Größe der Textur im Bild.</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Streckt oder staucht die Textur in der Breite.</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Streckt oder staucht die Textur in der Höhe.</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation>Versatz horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Verschiebt die Textur nach links oder rechts.</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation>Versatz vertikal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Verschiebt die Textur nach oben oder unten.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Helligkeit der Textur.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Kontrast der Textur.</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Hellt den roten Kanal der Textur auf oder dunkelt ihn ab.</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Hellt den grünen Kanal der Textur auf oder dunkelt ihn ab.</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Hellt den blauen Kanal der Textur auf oder dunkelt ihn ab.</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Farbquelle</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Woher die Farben kommen: von der Textur oder vom Bild darunter.</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Lässt die Textur wie eine glänzende Oberfläche Licht spiegeln.</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Bildstruktur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Wie stark die Strukturen des Bildes durch die Textur scheinen.</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Verzerrung horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Verzerrt die Textur waagerecht entlang der Bildstrukturen.</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Verzerrung vertikal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Verzerrt die Textur senkrecht entlang der Bildstrukturen.</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Maskendeckkraft</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>Deckkraft, mit der die Maske über dem Bild erscheint</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Farbe, in der die Maske erscheint</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Fenster schließen und die Masken übernehmen</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Malen: zur Maske hinzufügen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Malen: Maske bis zur Deckkraft aufbauen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Radieren: von der Maske abziehen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Radieren: Maske bis auf die Deckkraft verringern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Maske weichzeichnen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Maske aus ähnlichen Farben oder Helligkeiten erzeugen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Maske füllen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Der Pinsel deckt seine ganze Fläche</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Auswahl nach Farbe</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Der Pinsel folgt den Kanten im Bild</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Auswahl nach Helligkeit</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Durchmesser des Pinsels</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Wie ähnlich Farben oder Helligkeiten sein müssen, um zur Maske zu gehören</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Deckkraft des Pinsels</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Kantenerkennung</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Wie stark der Pinsel an Kanten im Bild haltmacht</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Weichheit des Pinselrands</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Texturdatenbank laden</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Texturdatenbank zurücksetzen</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Texturdatenbank</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Laden, Speichern und Zurücksetzen der Texturdatenbank</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Lädt eine Texturdatenbank und ersetzt alle Texturen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Speichert alle Texturen in einer Texturdatenbank</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Löscht alle eigenen Texturen</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Schließt die Texturauswahl</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Zeigt die Schaltflächen zum Laden, Speichern und Löschen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Blendet die zusätzlichen Schaltflächen aus</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Lädt ein Bild als Textur in diesen Platz</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Speichert die Textur dieses Platzes als Bilddatei</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Löscht die Textur dieses Platzes</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Wiedergabe, Geschwindigkeit und Überblendung auf die Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Bildsequenz-Player schließen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Benachbarte Bilder weich überblenden</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Wie stark Gewichtungs- und Geisterbildkarten die Bilder abschatten</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Lokale Anpassungen</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Bildsequenz-Player</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Hin und her abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Vorwärts abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Rückwärts abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Wiedergabe starten oder anhalten</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Stencil Painter</source>
        <translation>Kratzer &amp; Sensorfehlerkorrektur</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Allgemeine Elemente</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Vergrößerung der Ansicht.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Zeigt die lokale Variation des Bildes, damit kleine Flecken hervortreten.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Stärke der Variationsansicht.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Schaltet die Korrekturen in der Ansicht an oder aus.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Zeigt die Quellbereiche aller Korrekturen.</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Korrekturparameter</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Weiter Bereich</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Sehr weiter Bereich</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Genauigkeit der automatischen Suche nach dem Quellbereich.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Setzt mit dem nächsten Klick eine neue Korrektur.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Größe der nächsten Korrektur.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Sucht die Quellbereiche aller Korrekturen neu.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Löscht alle Korrekturen.</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selektierter Bereich</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Größe der ausgewählten Korrektur.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Sucht den Quellbereich der ausgewählten Korrektur wieder automatisch.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Löscht die ausgewählte Korrektur.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Übernimmt die Korrekturen und schließt das Fenster.</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Korrektureinheiten</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Alle Korrekturen löschen</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Sollen alle Korrekturen wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Korrektur löschen</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Soll die ausgewählte Korrektur wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Neuberechnung anhalten</source>
        <translation>Hält die neue Suche aller Quellbereiche an; die Korrekturen bleiben, wie sie waren.</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_NIVOREL</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_NIVOREL</source>
        <translation>Bearbeitetes Bild</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Vergleichsansicht ohne Übernahme schließen</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Vergleichsansicht schließen</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Geteilte Ansicht: links der Trennlinie das bearbeitete Bild, rechts das Original. Ziehen Sie das Bild, um den Ausschnitt zu verschieben.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Geteilte Ansicht: links der Trennlinie das Original, rechts das bearbeitete Bild. Ziehen Sie das Bild, um den Ausschnitt zu verschieben.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Nebeneinander: links das bearbeitete Bild, rechts das Original, beide mit demselben Ausschnitt.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Nebeneinander: links das Original, rechts das bearbeitete Bild, beide mit demselben Ausschnitt.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Übersicht ein- oder ausblenden: das ganze Bild mit dem sichtbaren Ausschnitt markiert. Ein Klick in die Übersicht springt an diese Stelle.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Lupe ein- oder ausschalten: zeigt die Stelle unter dem Mauszeiger dreifach vergrößert.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Lupe mittig über dem Mauszeiger</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Lupe neben dem Mauszeiger</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texturauswahl</translation>
    </message>
</context>
<context>
    <name>CTextureSets</name>
    <message>
        <source>Nicht genug Arbeitsspeicher</source>
        <translation>Nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Keine Datei gewählt.</source>
        <translation>Keine Datei gewählt.</translation>
    </message>
    <message>
        <source>Ungültiger Texturplatz.</source>
        <translation>Ungültiger Texturplatz.</translation>
    </message>
    <message>
        <source>Die Texturdatenbank ist beschädigt oder unvollständig.</source>
        <translation>Die Texturdatenbank ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>Die Texturdatei konnte nicht geschrieben werden.</source>
        <translation>Die Texturdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>Das Bild konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Quell Farbton</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Ziel Farbton</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Farbton in der Mitte des Quellbereichs</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Farbton, zu dem die gewählten Farben verschoben werden</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Quell Sättigung</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Ziel Sättigung</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Sättigung in der Mitte des Quellbereichs</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Sättigung, zu der die gewählten Farben verschoben werden</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Quell Belichtung</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Ziel Belichtung</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Mindesthelligkeit der gewählten Farben</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Helligkeit, zu der die gewählten Farben verschoben werden</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Neuer Layer</source>
        <translation>Neuer Layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation>Fügt einen neuen Layer hinzu (höchstens sechs)</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Layer löschen</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Soll dieser Layer wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Öffnet oder schließt die Einstellungen dieses Layers</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Schaltet diesen Layer ein oder aus</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Quellfarbe mit der Pipette aus dem Bild wählen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Zielfarbe aus dem Farbkreis wählen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Löscht diesen Layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Schiebt diesen Layer eine Stelle nach oben</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Schiebt diesen Layer eine Stelle nach unten</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Kehrt die Auswahl um: alle anderen Farben werden verändert</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Kopiert die Einstellungen dieses Layers</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Ersetzt die Einstellungen dieses Layers durch die kopierten</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Zeigt die Bildbereiche, die dieser Layer verändert</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Speichert die Maske der veränderten Bildbereiche</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Parameterbereich</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Farbbereich des Layers: Farbton-Sektor und Sättigungs-Ring, mit der Maus veränderbar</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Quell Parameter</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Zeigt oder verbirgt die Quell-Regler</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Quell Weichheit</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Wie weich die Auswahl an ihren Grenzen ausläuft</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Ziel Parameter</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Übernimmt die Quellfarbe als Zielfarbe</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Ziel Sättigungs Kontrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Kontrast der Sättigung der veränderten Farben</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Ziel Belichtungs Kontrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Helligkeitskontrast der veränderten Farben</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Setzt die Farbeinstellungen dieses Layers zurück</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Layer kopieren</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Farbeinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Quell Farbe kopieren</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Quellfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Zielfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Echtzeit: Ziehen im Farbrad berechnet das Bild sofort neu</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Farbe, die nicht aufnehmbare Pixel markiert: schwarz oder weiß</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation>Farbe, die veränderte Pixel markiert</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>tooltip Color Adjust Window Histogram</source>
        <translation>Histogramm des Bildes mit den Farbebenen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Color</source>
        <translation>Farbe unter dem Mauszeiger in der Bildansicht</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>tooltip Color Adjust Window Radar</source>
        <translation>Das ganze Bild; der Rahmen zeigt den sichtbaren Ausschnitt. Klicken oder Ziehen verschiebt ihn, das Mausrad zoomt</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom 1 To 1</source>
        <translation>Ansicht 1:1</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <translation>Vergrößerung der Bildansicht</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Nivorel braucht eine grafische Anzeige, aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt (ohne Anzeige: nivorel --help).</source>
        <translation>Nivorel braucht eine grafische Anzeige, aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt (ohne Anzeige: nivorel --help).</translation>
    </message>
    <message>
        <source>Aufruf:
  nivorel [Bilddatei ...]
  nivorel Projektdatei.nivorelProject
  nivorel -rawdevelopment Bilddatei
  nivorel -InitializeAndExit [-Lang_DE | -Lang_EN | -Lang_FR]
  nivorel -Batch &lt;Quellordner&gt; &lt;Zielordner&gt; [Optionen]

Öffnet ein Bild, mehrere Bilder mit derselben Endung als Belichtungsreihe
oder ein Projekt. Läuft Nivorel bereits, öffnet es die Dateien dort.

  -rawdevelopment     öffnet die Bilder über die RAW-Entwicklung
  -InitializeAndExit  speichert die Sprache der Oberfläche und endet, ohne ein
                      Fenster zu öffnen: -Lang_DE Deutsch, -Lang_EN Englisch,
                      -Lang_FR Französisch
  -h, --help          zeigt diese Hilfe
  --version           zeigt die Version
</source>
        <translation>Aufruf:
  nivorel [Bilddatei ...]
  nivorel Projektdatei.nivorelProject
  nivorel -rawdevelopment Bilddatei
  nivorel -InitializeAndExit [-Lang_DE | -Lang_EN | -Lang_FR]
  nivorel -Batch &lt;Quellordner&gt; &lt;Zielordner&gt; [Optionen]

Öffnet ein Bild, mehrere Bilder mit derselben Endung als Belichtungsreihe
oder ein Projekt. Läuft Nivorel bereits, öffnet es die Dateien dort.

  -rawdevelopment     öffnet die Bilder über die RAW-Entwicklung
  -InitializeAndExit  speichert die Sprache der Oberfläche und endet, ohne ein
                      Fenster zu öffnen: -Lang_DE Deutsch, -Lang_EN Englisch,
                      -Lang_FR Französisch
  -h, --help          zeigt diese Hilfe
  --version           zeigt die Version
</translation>
    </message>
    <message>
        <source>Stapelverarbeitung ohne Fenster (-Batch):</source>
        <translation>Stapelverarbeitung ohne Fenster (-Batch):</translation>
    </message>
</context>
<context>
    <name>GUI::CGlobalSectionFrame</name>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Speichern</source>
        <translation>Speichert das Bild in der gewählten Größe</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Abbrechen</source>
        <translation>Zurück zum Zuschneiden, die Wahl bleibt erhalten</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Eingabe löschen</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Nivorel</source>
        <translation>Über Nivorel</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>Nivorel 3 wurde von der Pellmora-Werkstatt entwickelt.&lt;br&gt;Dank an alle Fotografinnen und Fotografen, die Testbilder und Rückmeldungen beigesteuert haben, und an die Entwickler der freien Bibliotheken, auf denen das Programm aufbaut.</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;b&gt;Qt 6&lt;/b&gt; – GNU Lesser General Public License 3&lt;br&gt;&lt;b&gt;FreeImage&lt;/b&gt; – FreeImage Public License 1.0&lt;br&gt;&lt;b&gt;libjpeg, libpng, libtiff, OpenJPEG, LibRaw, OpenEXR&lt;/b&gt; (über FreeImage) – jeweils ihre eigenen freien Lizenzen&lt;br&gt;&lt;b&gt;zlib&lt;/b&gt; – zlib-Lizenz&lt;br&gt;&lt;b&gt;Silk-Symbole&lt;/b&gt; von Mark James – Creative Commons Namensnennung 2.5&lt;br&gt;&lt;b&gt;OpenCL&lt;/b&gt;-Laufzeit – wird zur Laufzeit vom System geladen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Schließt dieses Fenster.</translation>
    </message>
    <message>
        <source>NIVOREL About copyright text &amp; links</source>
        <translation>Rauschminderung und Bildvollendung für Fotografen.&lt;br&gt;© 2026 Pellmora. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Varianten-Browser</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Browser schließen</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Schließt den Browser, ohne eine Variante zu übernehmen</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client Version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Speicherfehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe nivorel Browser</source>
        <translation>Gefundenes Bild. Doppelklick oder Rechtsklick: als Projekt öffnen.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe nivorel</source>
        <translation>Gefundenes Bild. Nur angehakte Bilder werden verarbeitet; Rechtsklick öffnet das Menü.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Als Projekt öffnen</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Bild deaktivieren</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Belichtungsreihe konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>geschätzte Restzeit</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Speichere</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht berechnet werden.</source>
        <translation>Das Bild konnte nicht berechnet werden.</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Die 32-Bit-Fusion ist in dieser Version nicht verfügbar.</source>
        <translation>Die 32-Bit-Fusion ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Quelldaten</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Quellordner:</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Ordner mit den zu verarbeitenden Bildern auswählen.</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Unterverzeichnisse einbeziehen</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Auch die Bilder aller Unterordner aufnehmen.</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Ausgabedaten</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Ordner auswählen, in den die Ergebnisse gespeichert werden.</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Zielformat:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Dateiformat der Ergebnisbilder wählen.</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Dateifilter</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Nur Bilder dieses Dateityps aufnehmen.</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>alle Bilder</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>Kamera RAW</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>Tif</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>HDR-Formate</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Textfilter:</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Nur Bilder aufnehmen, deren Dateiname diesen Text enthält.</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>HDR Vorbereitung nivorel:</source>
        <translation>RAW-Vorbereitung:</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten nivorel</source>
        <translation>Einstellungen der RAW-Entwicklung für die Stapelverarbeitung.</translation>
    </message>
    <message>
        <source>Entrausch-Automatik</source>
        <translation>Entrausch-Automatik</translation>
    </message>
    <message>
        <source>tooltip DeNoise Automatik</source>
        <translation>Jedes Bild automatisch bis zur gewählten Stärke entrauschen, statt eine Voreinstellung anzuwenden.</translation>
    </message>
    <message>
        <source>Stärke:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>sehr weich</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>ausgewogen</source>
        <translation>ausgewogen</translation>
    </message>
    <message>
        <source>leicht körnig</source>
        <translation>leicht körnig</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>körnig</translation>
    </message>
    <message>
        <source>DeNoise AutoStärke</source>
        <translation>Wie viel Restrauschen die Automatik stehen lässt.</translation>
    </message>
    <message>
        <source>PP Voreinstellung Nivorel:</source>
        <translation>Voreinstellung:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Diese Voreinstellung wird auf jedes Bild angewendet.</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Die gefundenen Bilder, jedes mit einer Vorschau des Ergebnisses.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Stapelverarbeitung auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Fenster schließen, ohne zu verarbeiten.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Alle angehakten Bilder verarbeiten und im Zielordner speichern.</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Bilddaten-Browser schließen.</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Bilddaten-Browser</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Quellordner auswählen</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext nivorel</source>
        <translation>&lt;h3&gt;Bilddaten-Browser&lt;/h3&gt;&lt;p&gt;Wählen Sie einen Ordner. Jedes gefundene Bild erscheint mit einer Vorschau; ein Doppelklick öffnet es als Projekt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext nivorel</source>
        <translation>&lt;h3&gt;Stapelverarbeitung&lt;/h3&gt;&lt;p&gt;Wählen Sie Quell- und Zielordner, die Entrausch-Automatik oder eine Voreinstellung und das Zielformat. Start verarbeitet alle angehakten Bilder nacheinander.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Bitte gültigen Quell- &amp; Zielordner wählen...</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Der Quellordner wird nach Dateien durchsucht.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Der Quellordner enthält keine Bilddateien.</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Ordner wird nach Bildmaterial durchsucht...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Vorschauen der gefundenen Bilder werden erzeugt...</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Bildersuche abgeschlossen</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Bilder anpassen oder Berechnung starten</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starte...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung wird gestartet</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Wird nach dem aktuellen Bild abgebrochen</translation>
    </message>
    <message>
        <source>Zielordner öffnen</source>
        <translation>Zielordner öffnen</translation>
    </message>
    <message>
        <source>Den Zielordner der Stapelverarbeitung öffnen</source>
        <translation>Den Zielordner der Stapelverarbeitung öffnen</translation>
    </message>
    <message>
        <source>Fehler anzeigen</source>
        <translation>Fehler anzeigen</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gelesen werden.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Geschrieben: %1, fehlgeschlagen: %2 – Zielordner: %3</source>
        <translation>Geschrieben: %1, fehlgeschlagen: %2 – Zielordner: %3</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Der Zielordner konnte nicht geöffnet werden: %1</source>
        <translation>Der Zielordner konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Diese Dateien ergaben kein Ergebnis:</source>
        <translation>Diese Dateien ergaben kein Ergebnis:</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Schriftgröße des Berichts</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Textgröße: klein</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Textgröße: normal</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Textgröße: groß</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Textgröße: sehr groß</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Benchmark beenden und Fenster schließen</translation>
    </message>
    <message>
        <source> - %1 logical cores</source>
        <translation> - %1 logische Kerne</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>GPS-Position auf der Karte öffnen</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Öffnet die Aufnahmeposition des Masterbildes im Webbrowser auf einer Karte</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Gleich gewichtet</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Nach Helligkeit</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Nach Übereinstimmung</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Nach Helligkeit und Übereinstimmung</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Gewichtungsvorgaben</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Wie die globalen Gewichte der Bilder vor der Fusion bestimmt werden</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Bild in die Fusion einbeziehen oder ausschließen</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihe analysieren</source>
        <translation>Belichtungsreihe auf dunkle, helle und unscharfe Bilder prüfen</translation>
    </message>
    <message>
        <source>tooltip Ungenutzte Bilder entfernen</source>
        <translation>Bilder finden und entfernen, die kaum zur Fusion beitragen</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget nivorel</source>
        <translation>&lt;b&gt;Belichtungsreihe&lt;/b&gt;&lt;br/&gt;Hier sehen Sie die Bilder der Belichtungsreihe. Über das Kästchen im Titel nehmen Sie ein Bild in die Fusion auf oder schließen es aus; ein Klick auf ein Vorschaubild zeigt das Bild oder seine Gewichtungskarte, ein zweiter Klick wieder das Ergebnis. Mit den Reglern ändern Sie das globale Gewicht und den Belichtungswert eines Bildes.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Belichtungsreihe mit %n Bild</numerusform>
            <numerusform>Belichtungsreihe mit %n Bildern</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Bild anzeigen; ein zweiter Klick zeigt wieder das Ergebnis</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Gewichtungskarte anzeigen; ein zweiter Klick zeigt wieder das Ergebnis</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetisch</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Aus dem Masterbild ein synthetisches Bild erzeugen</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Globales Gewicht</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Wie stark dieses Bild in die Fusion eingeht</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Belichtungswert</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Bild dunkler oder heller belichten</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Löschen nicht möglich</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>Dieses Bild kann nicht gelöscht werden, da es momentan das einzige aktive Bild ist.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Verlaufsvorgabe wählen</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Diesen Verlauf als Geometrie übernehmen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fenster schließen, ohne einen Verlauf zu wählen</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Standard für das Filmkorn wählen</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Welchen GrainDefault-Stil bevorzugen Sie?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Ohne Filmkorn</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Mit Filmkorn</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Bilder zunächst ohne Filmkorn berechnen</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Bilder zunächst mit natürlichem Filmkorn berechnen</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Histogramm der Luminanz anzeigen</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Histogramm des Rotkanals anzeigen</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Histogramm des Grünkanals anzeigen</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Histogramm des Blaukanals anzeigen</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>kumulativ</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Kumulatives Histogramm anzeigen: jeder Wert zählt alle dunkleren Pixel mit</translation>
    </message>
    <message>
        <source>infotext HDRHistogramDockWidget</source>
        <translation>&lt;b&gt;Histogramm&lt;/b&gt;&lt;br/&gt;Zeigt die Verteilung der Helligkeitswerte des Ergebnisbildes, wahlweise für die Luminanz oder die einzelnen Farbkanäle.</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>heute</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>History Viewer</source>
        <translation>Verlaufsansicht</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>Zeigt nur Einträge, deren Bildpfad diesen Text enthält.</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Zeigt die geladenen Bilder und Bildreihen.</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Zeigt die gespeicherten Projekte.</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Zeigt nur Einträge aus dem gewählten Zeitraum.</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Löscht alle Einträge des Verlaufs mit ihren Vorschaubildern. Ihre Bilder und Projekte bleiben erhalten.</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Lässt die Ansicht langsam durch alle Einträge wandern.</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Schließt die Verlaufsansicht, ohne etwas zu öffnen.</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Kameradaten</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>keine Einträge gefunden</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Verlauf löschen?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Wollen Sie alle Einträge des Verlaufs endgültig löschen?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Vorschaumodus an/aus</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Echtzeitberechnung an/aus</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>neu berechnen</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoomfaktor</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>passende Größe</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Zusatzfunktionen ein-/ausblenden</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>horizontal spiegeln</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>vertikal spiegeln</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>90 Grad nach links drehen</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>90 Grad nach rechts drehen</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Heatmap der Gewichtung ein/aus</source>
        <translation>Heatmap der Gewichtung ein/aus</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatisch gespeichertes Projekt</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR-Histogramm</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Nivorel Start</source>
        <translation>Nivorel Start</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Nivorel Projektdatei</source>
        <translation>Nivorel Projektdatei</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Projekt öffnen...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Projekt speichern unter...</translation>
    </message>
    <message>
        <source>nivorel Einzelbild laden...</source>
        <translation>Einzelbild laden...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Bilddaten-Browser...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Verlauf anzeigen...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Ergebnisbild speichern...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Ergebnisbild drucken...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Ergebnisbild in die Zwischenablage...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Pellmora&apos;-Produktfamilie.</source>
        <translation>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Pellmora&apos;-Produktfamilie.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Pellmora&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Wählen Sie eine Anwendung der &apos;Pellmora&apos;-Produktfamilie für die Übertragung.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Bildsequenz Player</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama Viewer</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare Window</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Nachbearbeitung</translation>
    </message>
    <message>
        <source>RAW-Entwicklung nivorel...</source>
        <translation>RAW-Entwicklung...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Berechnungseinstellungen</translation>
    </message>
    <message>
        <source>Natürliches Korn</source>
        <translation>Natürliches Korn</translation>
    </message>
    <message>
        <source>Nivorel Homepage</source>
        <translation>Nivorel Homepage</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Updateprüfung</translation>
    </message>
    <message>
        <source>Über Nivorel...</source>
        <translation>Über Nivorel...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Tastenkürzel...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>RAW-Formate...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Informationsfenster</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Interface ein/ausblenden</translation>
    </message>
    <message>
        <source>StyleSheet %1</source>
        <translation>Stil %1</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Eigener Stil</translation>
    </message>
    <message>
        <source>Fontsize %1</source>
        <translation>Schriftgröße %1</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Addon importieren</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Addon entfernen</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Addon Informationen</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projekte...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Defaultfont</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Fontsize...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Addons</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Bildfunktionen</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Berechne Post Processing</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Interface zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Rahmenfarbe: Ambient</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Rahmenfarbe: Graukarte</translation>
    </message>
    <message>
        <source>32-Bit</source>
        <translation>32-Bit</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</translation>
    </message>
    <message>
        <source>Nivorel Einzelbild laden</source>
        <translation>Einzelbild laden</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Bildsequenz laden</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>wird als 8-Bit .tif gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>wird als 8-Bit .png gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>wird als 8-Bit .jpg gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>wird als 16-Bit .tiff gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>wird als 16-Bit .png gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>wird als 16-Bit .jp2 gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>wird als 16-Bit .ppm gespeichert.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>wird als HDR .hdr gespeichert.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>wird als OpenEXR .exr gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>wird als 32-Bit .tif32 gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>wird als 32-Bit .pfm gespeichert.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt</source>
        <translation>Dateiformat wird nicht unterstützt</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Speichern erfolgreich</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview-Modus! Neu berechnen für SendTo?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview-Modus! Neu berechnen?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>Es können maximal %1 Bilder geladen werden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Speichern wird vorbereitet.</translation>
    </message>
    <message>
        <source>Diese Funktion folgt in einer späteren Version.</source>
        <translation>Diese Funktion folgt in einer späteren Version.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist schreibgeschützt. Soll sie trotzdem ersetzt werden?</source>
        <translation>Die Datei %1 ist schreibgeschützt. Soll sie trotzdem ersetzt werden?</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-Bit</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Kurvendatei</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Kurvendatei speichern</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Meine Kurve</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Kurvendatei laden</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Projektdateien unvollständig.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Projektdateien sind nicht kompatibel.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projekt nicht gespeichert. Speichern?</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Projekt überschreiben nicht möglich</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Beispielprojekte können nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MeinProjekt</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo-Speicherplatz</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>Meine Texturdatenbank</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Texturdatenbank (*.tdb)</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Texturdatenbank einladen</translation>
    </message>
    <message>
        <source>Pellmora Addon (*.peaddon)</source>
        <translation>Pellmora-Addon (*.peaddon)</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Dieses Addon ist nicht kompatibel mit</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Dieses Addon benötigt mindestens die Programmversion</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Ihre Programmversion ist</translation>
    </message>
    <message>
        <source>Dieses Addon ist bereits installiert und kann nicht aus dem Addon-Ordner importiert werden.</source>
        <translation>Dieses Addon ist bereits installiert und kann nicht aus dem Addon-Ordner importiert werden.</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht importiert werden. Es wurde nichts verändert.</source>
        <translation>Das Addon konnte nicht importiert werden. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Addon importiert</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Das Addon wurde erfolgreich importiert.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>NEUSTART erforderlich:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Es konnten keine importierten Addons gefunden werden.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Wollen Sie das Addon wirklich entfernen?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Addon entfernt</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Das Addon wurde erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Addon-Informationen</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Addon</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>erfordert</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>veränderte Dateien wurden festgestellt.</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>NEUSTART erforderlich</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Aktivierung</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Deaktivierung</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Das Handbuch konnte nicht geöffnet werden:</source>
        <translation>Das Handbuch konnte nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Bilddaten werden gespiegelt</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Bilddaten werden gedreht</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>Der gewählte Ausschnitt ist kleiner als die Mindestgröße von %1 Pixeln und wird vergrößert.</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Bilddaten werden zugeschnitten</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Berechnungseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>32-Bit Fusion Stapelverarbeitung...</source>
        <translation>32-Bit Fusion Stapelverarbeitung...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Stapelverarbeitung...</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Zum Download bitte den Link anklicken</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update-Information</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Sie benutze die aktuelle Version</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Für diese Installation ist keine Homepage eingerichtet.</source>
        <translation>Für diese Installation ist keine Homepage eingerichtet.</translation>
    </message>
    <message>
        <source>RAW-Anpassung...</source>
        <translation>RAW-Anpassung...</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR Algorithmen</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln...</source>
        <translation>Bildsequenz stapeln...</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Belichtungsreihe erzeugen...</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren...</source>
        <translation>Belichtungsreihe exportieren...</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Belichtungsreihe wird erzeugt.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher verfügbar.</translation>
    </message>
    <message>
        <source>Die Belichtung konnte nicht berechnet werden.</source>
        <translation>Die Belichtung konnte nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Automatisch öffnen</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</translation>
    </message>
    <message>
        <source>Eine Belichtungsreihe kann nur als .tif oder .tiff exportiert werden.</source>
        <translation>Eine Belichtungsreihe kann nur als .tif oder .tiff exportiert werden.</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Belichtungsreihe wird exportiert.</translation>
    </message>
    <message>
        <source>konnte nicht gelesen werden</source>
        <translation>konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>leere oder unvollständige Datei</source>
        <translation>leere oder unvollständige Datei</translation>
    </message>
    <message>
        <source>Datei zu groß</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bitte zuerst ein Bild laden.</source>
        <translation>Bitte zuerst ein Bild laden.</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Video speichern</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>Masterbias</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Masterdark</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Masterflat</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Masterlight</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Keine ungenutzten Bilder gefunden</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Es wurden keine ungenutzten Bilder gefunden.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>EXIF-Informationen</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>Die Bilder der Belichtungsreihe wurden auf Über- und Unterbelichtung sowie auf Unschärfe gegenüber ihren Nachbarn geprüft.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Nur ein Bild ist aktiv; es gibt nichts zu vergleichen.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>In den aktiven Bildern der Belichtungsreihe wurden keine Auffälligkeiten gefunden.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>sehr dunkel</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>sehr hell</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>leicht unscharf</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>unscharf</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Beim Deaktivieren bleibt mindestens ein Bild aktiv.</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>BIASframes auswählen</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>DARKframes auswählen</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>FLATframes auswählen</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>LIGHTframes auswählen</translation>
    </message>
    <message>
        <source>Zu wenig Festplattenplatz für temporäre Dateien.</source>
        <translation>Zu wenig Festplattenplatz für temporäre Dateien (%1 GB benötigt in %2).</translation>
    </message>
    <message>
        <source>Störungen entfernen</source>
        <translation>Störungen entfernen</translation>
    </message>
    <message>
        <source>Es konnte kein Bild gestapelt werden.</source>
        <translation>Es konnte kein Bild gestapelt werden.</translation>
    </message>
    <message>
        <source>Stacking abgeschlossen</source>
        <translation>Stacking abgeschlossen</translation>
    </message>
    <message>
        <source>Der Stacking Vorgang ist abgeschlossen.</source>
        <translation>Der Stacking Vorgang ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Stacking angehalten</source>
        <translation>Stacking angehalten</translation>
    </message>
    <message>
        <source>Der Stacking Vorgang wurde angehalten, es wurde nichts gespeichert.</source>
        <translation>Der Stacking Vorgang wurde angehalten, es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>hat eine andere Bildgröße und wird nicht gestapelt.</source>
        <translation>hat eine andere Bildgröße und wird nicht gestapelt.</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Nicht genug Speicher für die Bildverrechnung</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Nicht genug Speicher für das Stacking-Ergebnisbild</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>gestapeltes Bild speichern</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Ladevorgang abgelehnt</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Während einer Berechnung können keine neue Bilddaten geladen werden.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Nicht genug Arbeitsspeicher vorhanden.</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export nicht möglich</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Beispielprojekte können nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Das Host-Programm nennt kein gültiges Ziel für das Ergebnisbild (%1). Das Programm bleibt geöffnet.</source>
        <translation>Das Host-Programm nennt kein gültiges Ziel für das Ergebnisbild (%1). Das Programm bleibt geöffnet.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht nach %1 geschrieben werden. Das Programm bleibt geöffnet.</source>
        <translation>Das Ergebnisbild konnte nicht nach %1 geschrieben werden. Das Programm bleibt geöffnet.</translation>
    </message>
    <message>
        <source>Nicht geöffnet</source>
        <translation>Nicht geöffnet</translation>
    </message>
    <message>
        <source>Diese Dateien und Ordner werden nicht geöffnet:</source>
        <translation>Diese Dateien und Ordner werden nicht geöffnet:</translation>
    </message>
    <message>
        <source>Die Suche nach einer neuen Version war nicht möglich: die Versionsinformation konnte nicht geladen werden.</source>
        <translation>Die Suche nach einer neuen Version war nicht möglich: die Versionsinformation konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Handbuch...</source>
        <translation>Handbuch...</translation>
    </message>
    <message>
        <source>Noch kein Programm eingerichtet: beim ersten Aufruf wählen Sie es aus.</source>
        <translation>Noch kein Programm eingerichtet: beim ersten Aufruf wählen Sie es aus.</translation>
    </message>
    <message>
        <source>Es wurde kein Programm zum Anzeigen von PDF-Dateien gefunden. Das Handbuch liegt hier:</source>
        <translation>Es wurde kein Programm zum Anzeigen von PDF-Dateien gefunden. Das Handbuch liegt hier:</translation>
    </message>
    <message>
        <source>Ordner öffnen</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Beispiel %1 laden</source>
        <translation>Beispiel %1 laden</translation>
    </message>
    <message>
        <source>Undopunkt vorwärts</source>
        <translation>Undopunkt vorwärts</translation>
    </message>
    <message>
        <source>Beispielprojekte</source>
        <translation>Beispielprojekte</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Wie weich die Übergänge zwischen den Belichtungen ausfallen.</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget nivorel</source>
        <translation>&lt;h3&gt;HDR Algorithmen&lt;/h3&gt;&lt;p&gt;Wählen Sie, wie die Belichtungen der Reihe zu einem Bild verschmolzen werden. Die Voreinstellung bestimmt das Verfahren und seine Werte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Abschließen und das Ergebnis an Lightroom übergeben.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Abschließen und das Ergebnis an Photoshop übergeben.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Abschließen und das Ergebnis an Photoshop Elements übergeben.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Abbrechen, ohne ein Ergebnis zu übergeben.</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR Methode</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Das Verfahren, mit dem die Belichtungen verschmolzen werden.</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Diskrete Fusion mit 32 Bit.</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Integrale Fusion mit 64 Bit für den größten Dynamikumfang.</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metrik: Tageslicht</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metrik: Landschaft</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metrik: blaue Stunde</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metrik: Architektur</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metrik: Innenraum</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metrik: Nachtaufnahme</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metrik: Innen &amp; Außen</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Die Art der Aufnahme, nach der die integrale Fusion gewichtet.</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Diskrete Fusion (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integrale Fusion (Ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Diskrete oder integrale Fusion der Belichtungen.</translation>
    </message>
    <message>
        <source>Fusion Sums Groupbox</source>
        <translation>Fokus-Summen</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Groupbox</source>
        <translation>Wie die Schärfe der Aufnahmen eines Fokusstapels zusammengezählt wird.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Squared</source>
        <translation>Schärfe quadratisch gewichten.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Cubed</source>
        <translation>Schärfe kubisch gewichten.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Infinity</source>
        <translation>Nur die schärfste Aufnahme je Bildpunkt verwenden.</translation>
    </message>
    <message>
        <source>tooltip Fusion Razor Sharp</source>
        <translation>Messerscharfe Übergänge zwischen den Schärfeebenen.</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR Presets</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Voreinstellungen für die Verschmelzung der Belichtungen.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Bewegte Motivteile erkennen und nur aus einer Belichtung übernehmen.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokale Suche</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Bewegung in kleinen Bildbereichen einzeln suchen.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landschaft/Himmel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Straßen/Gebäude</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Menschen/Tiere</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sportwagen/Feuer</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Das Motiv, auf das die lokale Suche abgestimmt ist.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Wie stark bewegte Bereiche aus nur einer Belichtung genommen werden.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Wie scharf der Rand der erkannten Bewegung gezogen wird.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Die Bilder bilden ein Panorama: die Ränder werden zusammenhängend behandelt.</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Tiefenkarte</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Tiefenkarte invertieren</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Nah und fern der Tiefenkarte vertauschen.</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Wie stark die Tiefenkarte geglättet wird.</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Wie weit die Ränder der Tiefenkarte zurückgenommen werden.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Die Tiefenkarte als Bild speichern.</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR-Dynamik</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Wie stark der Kontrastumfang der Belichtungen zusammengefasst wird.</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Hochkontrast</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Die Dynamik für ein kontrastreiches Bild einstellen.</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Die Dynamik nach der Helligkeit des Ergebnisses ausgewogen einstellen.</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Die Dynamik stark zusammenfassen, für viel Zeichnung in Lichtern und Schatten.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Die Gewichtskurve der Fusion über der Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Der Dynamikumfang der Belichtungsreihe.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>individuell</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>sehr weich</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>automatische Geisterbildkorrektur aktivieren?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>automatische Geisterbildkorrektur deaktivieren?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR-Dynamik Optimierung</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamik: nur im Vollbild-Modus</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamik:</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie sehr weich</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo-Anpassung</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Entrauschung</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nacht-Tag</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Größe der Umgebung, die für das Gewicht jedes Bildpunkts betrachtet wird.</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Verringert Lichthöfe an kontrastreichen Kanten.</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Glättet die Gewichte der Belichtungen, damit das Rauschen der dunklen Aufnahmen weniger durchschlägt.</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Verschiebt die Gewichtung zu den dunklen (Nacht) oder hellen (Tag) Belichtungen.</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Weicht die Übergänge zwischen den Belichtungen auf.</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Helligkeitsabstand</source>
        <translation>Helligkeitsabstand</translation>
    </message>
    <message>
        <source>Farbdifferenzen</source>
        <translation>Farbdifferenzen</translation>
    </message>
    <message>
        <source>Lokale Entropie</source>
        <translation>Lokale Entropie</translation>
    </message>
    <message>
        <source>Luminanz und Farbe</source>
        <translation>Luminanz und Farbe</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Logarithmisch-linear</source>
        <translation>Logarithmisch-linear</translation>
    </message>
    <message>
        <source>Quadratisch-linear</source>
        <translation>Quadratisch-linear</translation>
    </message>
    <message>
        <source>Sättigung und Helligkeit</source>
        <translation>Sättigung und Helligkeit</translation>
    </message>
    <message>
        <source>Absoluter Abstand</source>
        <translation>Absoluter Abstand</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbdetail</source>
        <translation>Farbdetail</translation>
    </message>
    <message>
        <source>Absoluter Farbabstand</source>
        <translation>Absoluter Farbabstand</translation>
    </message>
    <message>
        <source>Maximale Entropie</source>
        <translation>Maximale Entropie</translation>
    </message>
    <message>
        <source>Fokus-Stapel linear</source>
        <translation>Fokus-Stapel linear</translation>
    </message>
    <message>
        <source>Fokus-Stapel Luminanz</source>
        <translation>Fokus-Stapel Luminanz</translation>
    </message>
    <message>
        <source>Fokus-Stapel RGB</source>
        <translation>Fokus-Stapel RGB</translation>
    </message>
    <message>
        <source>Fokus-Stapel Varianz</source>
        <translation>Fokus-Stapel Varianz</translation>
    </message>
    <message>
        <source>Fokus-Stapel Abweichung</source>
        <translation>Fokus-Stapel Abweichung</translation>
    </message>
    <message>
        <source>Fokus-Stapel Kontrast</source>
        <translation>Fokus-Stapel Kontrast</translation>
    </message>
    <message>
        <source>Fokus-Pyramide Abweichung</source>
        <translation>Fokus-Pyramide Abweichung</translation>
    </message>
    <message>
        <source>Fokus-Pyramide Kontrast</source>
        <translation>Fokus-Pyramide Kontrast</translation>
    </message>
    <message>
        <source>Fokus-Pyramide RGB</source>
        <translation>Fokus-Pyramide RGB</translation>
    </message>
    <message>
        <source>Fokus-Pyramide Varianz</source>
        <translation>Fokus-Pyramide Varianz</translation>
    </message>
    <message>
        <source>Gewichtsexponent</source>
        <translation>Gewichtsexponent</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flach</translation>
    </message>
    <message>
        <source>steil</source>
        <translation>steil</translation>
    </message>
    <message>
        <source>tooltip HDR Gewichtsexponent</source>
        <translation>Hebt die Gewichte der Belichtungen mit diesem Exponenten an: höhere Werte bevorzugen deutlicher die jeweils beste Belichtung.</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Bildbearbeiter</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Bildbearbeiter 2</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Bildbearbeiter 3</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Bildbearbeiter 4</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Speicherformate</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatiken</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Standardpfade</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Belichtungsreihen</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Ergebnisbilder</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Ordner, in dem die Dialoge zum Öffnen und Speichern von Projekten beginnen</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Ordner, in dem der Dialog zum Laden von Belichtungsreihen beginnt</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Ordner, in dem der Dialog zum Öffnen von Einzelbildern beginnt</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Ordner, in dem der Dialog zum Speichern von Ergebnisbildern beginnt</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Ordner, in dem die Dialoge zum Importieren und Exportieren von Voreinstellungen beginnen</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Pfad auswählen</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma Optionen</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR Gamma-Wert</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma, mit dem Fließkomma-Bilder (HDR) umgerechnet werden</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Wird nur bei Fließkomma-Bildformaten genutzt.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR-Gamma in der Bildanzeige</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Wendet das HDR-Gamma auch auf die Bildanzeige an</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Erfordert einen Neustart des Programms.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU Beschleunigung</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>OpenCL verwenden</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>OpenCL aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL nicht verfügbar</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>ToolTips Aktivieren</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>ToolTips aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Fortschrittsanzeige</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Fortschrittsbalken:</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Nach einer halben Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Nach einer Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Wann das Fortschrittsfenster bei längeren Berechnungen erscheint</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Kompressionsstufe der Bilddaten in Projektdateien: höher ergibt kleinere Dateien, dauert aber länger</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>alle Prozessorkerne nutzen</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Komprimiert die Bilddaten von Projekten parallel auf allen Prozessorkernen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo-Speicherung</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Undo Stufen in Projekten speichern</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Speichert die Undo-Punkte mit dem Projekt, damit sie nach dem Laden wieder zur Verfügung stehen</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>maximale Undo-Stufen</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Wie viele Undo-Stufen höchstens aufbewahrt werden</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>minimal freier Speicherplatz</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>So viel Speicherplatz bleibt auf dem Laufwerk immer frei; ältere Undo-Stufen werden dafür gelöscht</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Vorschaugröße</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Previewgröße</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 Pixel</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Die Vorschau wird in voller Auflösung berechnet</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Die Vorschau wird in verkleinerter Auflösung schnell berechnet</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Größe des Vorschaubildes in Megapixeln</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>English (UK)</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>English (US)</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Externe Programme</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Exportformat:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Dateiformat, in dem Bilder an externe Programme übergeben werden</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Exportdateien im Originalpfad speichern</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Exportierte Dateien werden neben dem Quellbild gespeichert</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Datei-Prefix:</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Prefix eingeben</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Datei-Suffix:</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Suffix eingeben</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Gibt es die Datei schon, wird eine laufende Nummer angehängt</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Namen dieses externen Programms ändern</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Dieses externe Programm kann nicht umbenannt werden</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Programm, an das das Ergebnisbild übergeben wird</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>kleine Datei</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>JPEG-Qualität: höhere Werte ergeben bessere Bilder und größere Dateien</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimiertes Jpeg</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimiert die Huffman-Tabellen für etwas kleinere Dateien</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Progressive Jpeg speichern</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Speichert JPEG progressiv, sodass das Bild beim Laden schrittweise schärfer wird</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>Tiff</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>nicht komprimiert</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>Packbits</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Verlustfreie Kompression für TIFF-Dateien</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Kompressionsstufe für PNG-Dateien (immer verlustfrei)</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Speichert PNG mit Zeilensprung, sodass das Bild beim Laden schrittweise erscheint</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primäre Anzeige</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Erste Bildanzeige:</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR-Bild</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Nachbearbeitung</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Welches Bild nach dem Laden zuerst angezeigt wird</translation>
    </message>
    <message>
        <source>Entrauschungsverhalten</source>
        <translation>Entrauschungsverhalten</translation>
    </message>
    <message>
        <source>Automatische Entrauschungsoptimierung aktiv</source>
        <translation>Automatische Entrauschungsoptimierung aktiv</translation>
    </message>
    <message>
        <source>tooltip Automatische Entrauschungsoptimierung aktivieren</source>
        <translation>Sucht nach dem Laden eines Bildes automatisch das passende Entrauschungs-Preset</translation>
    </message>
    <message>
        <source>Automatisch Entrauschungsqualität zurücksetzen</source>
        <translation>Automatisch Entrauschungsqualität zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Automatisch Entrauschungsqualität zurücksetzen</source>
        <translation>Setzt die Entrauschungsqualität bei jedem neuen Bild auf „Standard“ zurück</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Körnungs-Engine auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Setzt das Filmkorn bei jedem neuen Bild auf die Standardwerte zurück</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Sicherheitsabfragen</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Sicherheitsabfragen immer anzeigen</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Fragt vor dem Löschen, Zurücksetzen und Überschreiben nach</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Informationsdialoge immer anzeigen</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Zeigt Hinweise, etwa nach der automatischen Entrauschung</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>automatische Undo-Punkte</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>automatischen Undo-Punkt vor der RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Legt vor der RAW-Entwicklung einen Undo-Punkt an</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>automatischen Undo-Punkt vor dem HDR-Painter</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Legt vor dem HDR-Painter einen Undo-Punkt an</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Legt vor der Sensorfehlerkorrektur einen Undo-Punkt an</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>automatischen Undo-Punkt vor dem selektiven Zeichnen</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Legt vor dem selektiven Zeichnen einen Undo-Punkt an</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>automatischen Undo-Punkt vor dem Farbmodul</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Legt vor dem Farbmodul einen Undo-Punkt an</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Bildvorbereitung bei Import anzeigen</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Zeigt beim Öffnen eines Bildes zuerst das Fenster zur Bildvorbereitung</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Bildspeicherung</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Beim Speichern CropWindow anzeigen</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Zeigt vor dem Speichern das Fenster zum Zuschneiden</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Bilddatenbrowser / Stapelverarbeitung</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Der Bilddatenbrowser lädt beim Öffnen den zuletzt genutzten Ordner</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Der Bilddatenbrowser bezieht Unterordner von Anfang an mit ein</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Einstellungen auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Einstellungen übernehmen und Fenster schließen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Änderungen verwerfen und Fenster schließen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Einstellungen übernehmen, ohne das Fenster zu schließen</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>Die neue Sprache wird nach einem Neustart des Programms verwendet.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Das Abschalten der Sicherheitsabfragen ist gefährlich.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Unzulässiger Export exe Pfad gefunden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm nivorel</source>
        <translation>&lt;p&gt;&lt;b&gt;Programm&lt;/b&gt;&lt;br/&gt;Standardordner, Gamma, Sprache, GPU-Beschleunigung und Fortschrittsanzeige.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;Tooltips&lt;/b&gt;&lt;br/&gt;Schaltet die Erklärungen ein oder aus, die erscheinen, wenn der Mauszeiger über einem Bedienelement ruht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow GammaConversion</source>
        <translation>&lt;p&gt;&lt;b&gt;Gamma&lt;/b&gt;&lt;br/&gt;Das Gamma wird nur für Fließkomma-Bilder (HDR) verwendet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;p&gt;&lt;b&gt;Kompression&lt;/b&gt;&lt;br/&gt;Höhere Stufen ergeben kleinere Projektdateien, brauchen aber mehr Zeit beim Speichern.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Undo&lt;/b&gt;&lt;br/&gt;Wie viele Undo-Stufen aufbewahrt werden und wie viel Speicherplatz dabei frei bleibt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;p&gt;&lt;b&gt;Speicherformate&lt;/b&gt;&lt;br/&gt;Qualität und Kompression für JPEG, TIFF und PNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;p&gt;&lt;b&gt;Automatiken&lt;/b&gt;&lt;br/&gt;Was das Programm nach dem Laden eines Bildes selbst erledigt und wann es nachfragt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Exportfeld umbenennen</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Vergeben Sie einen Namen:</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Diese Einstellungen verändern jede Berechnung. Nur ändern, wenn Sie wissen, was Sie tun.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Berechnungsqualität</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minimal</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Qualität der HDR-Berechnung: höhere Werte sind genauer, aber langsamer</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrik</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Form der Gewichtungskurve der HDR-Berechnung</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Vorschau der Gewichtungskurve</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extrem</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultimativ</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Abtastdichte der HDR-Berechnung: höhere Stufen sind genauer, aber deutlich langsamer</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR Optionen</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Glättungsmodus</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinear</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadlinear</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Verfahren, mit dem die Gewichtungsmaps geglättet werden</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Belichtungskurve</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Verschiebt die Belichtungskurve zu dunkleren oder helleren Tönen</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Vorschau der Belichtungskurve</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Tonemapping Optionen</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Anzahl der Durchläufe des Tonemappings</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminanzkonvertierung</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Gewichtung von Rot, Grün und Blau bei der Berechnung der Luminanz</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Anteil des Rotkanals an der Luminanz</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Anteil des Grünkanals an der Luminanz</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Anteil des Blaukanals an der Luminanz</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Farbiges Vergleichsbild</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Daraus berechnete Luminanz</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Achtung: Abtastdichte Stufe 5</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Achtung: Abtastdichte Stufe 6</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama-Ansicht</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Ansicht auf den Anfang zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Senkrechte Mausrichtung umkehren</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Waagerechte Mausrichtung umkehren</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Rundgang</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Automatischer Rundgang durch das Panorama</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Panorama-Ansicht schließen</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>eSplGradation custom</source>
        <translation>eigene Kurve</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>überbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>unterbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Kontrast verringern</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Kontrast erhöhen</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Kontrast stark verringern</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Kontrast übersteigert</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>helle Lichter</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>künstlerisch</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>invertiert</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>eigene Kurve</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>überall gleich</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Lichter und Schatten</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>mit der Helligkeit steigend</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>mit der Helligkeit fallend</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Lichter und Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>betont die Mitte</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Farbe aus dem Bild aufnehmen: in die Vorschau klicken, beenden mit einem Klick daneben oder einer Taste</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Position aus dem Bild aufnehmen: in die Vorschau klicken, beenden mit einem Klick daneben oder einer Taste</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Kurve in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Kurve aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Kurve links-rechts spiegeln</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Kurve oben-unten spiegeln</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Kurve als Datei speichern</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Kurve aus einer Datei laden</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>alle Filtertypen zeigen</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Kantenfilter</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometriefilter</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Belichtungsfilter</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Glättungsfilter</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>künstlerische Filter</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Maskenfilter</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>nur für Panoramen geeignete</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>alle Filtertypen ausblenden</translation>
    </message>
    <message>
        <source>hinzufügen</source>
        <translation>hinzufügen</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Denoise Prime 0</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Denoise Prime 1</source>
        <translation>Höchste Qualität</translation>
    </message>
    <message>
        <source>Filmkorn FAMILY_NIVOREL</source>
        <translation>Filmkorn</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Mittelwert</source>
        <translation>Farbraum aus dem Bild ermitteln: die Kanalgewichte werden aus dem Bildinhalt geschätzt</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Auge</source>
        <translation>Farbraum nach der Empfindlichkeit des Auges (Rot 30 %, Grün 50 %, Blau 20 %)</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB weiss</source>
        <translation>Neutraler Farbraum: alle Kanäle gleich gewichtet</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB rot</source>
        <translation>Farbraum für rote Motive: der Rotkanal wird bevorzugt</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB orange</source>
        <translation>Farbraum für orange Motive, etwa Haut und Abendlicht</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB gelb</source>
        <translation>Farbraum für gelbe Motive</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB grun</source>
        <translation>Farbraum für grüne Motive wie Laub und Wiesen</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB cyan</source>
        <translation>Farbraum für cyanfarbene Motive wie Wasser</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB blau</source>
        <translation>Farbraum für blaue Motive wie Himmel</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB violett</source>
        <translation>Farbraum für violette Motive</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRGB</source>
        <translation>Ergebnis in Farbe anzeigen</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowLum</source>
        <translation>Nur die Luminanz anzeigen, um das Luminanzrauschen zu beurteilen</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowColormap</source>
        <translation>Nur die Farbinformation anzeigen, um das Farbrauschen zu beurteilen</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRed</source>
        <translation>Nur den Rotkanal anzeigen</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowGreen</source>
        <translation>Nur den Grünkanal anzeigen</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowBlue</source>
        <translation>Nur den Blaukanal anzeigen</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowDifference</source>
        <translation>Unterschied zum Quellbild anzeigen: zeigt, was die Entrauschung entfernt hat</translation>
    </message>
    <message>
        <source>Rauschverhalten</source>
        <translation>Rauschverhalten</translation>
    </message>
    <message>
        <source>tooltip Rauschverhalten</source>
        <translation>Rauschen messen und die Entrauschung steuern</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>tooltip Denoise Analytic PlusButton</source>
        <translation>Rauschanalyse ein- oder ausklappen</translation>
    </message>
    <message>
        <source>ISO-Wert der Aufnahme</source>
        <translation>ISO-Wert der Aufnahme</translation>
    </message>
    <message>
        <source>Quellbild-Rauschen:</source>
        <translation>Quellbild-Rauschen:</translation>
    </message>
    <message>
        <source>tooltip DenoiseBefore Label</source>
        <translation>Gemessenes Rauschen des Quellbildes und seine ISO-Entsprechung</translation>
    </message>
    <message>
        <source>Ergebnisbild-Rauschen:</source>
        <translation>Ergebnisbild-Rauschen:</translation>
    </message>
    <message>
        <source>tooltip DenoiseAfter Label</source>
        <translation>Gemessenes Rauschen des Ergebnisbildes und seine ISO-Entsprechung</translation>
    </message>
    <message>
        <source>Automatik</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>tooltip Denoise Automatic PlusButton</source>
        <translation>Entrauschungsautomatik ein- oder ausklappen</translation>
    </message>
    <message>
        <source>tooltip Denoise Prime0 Button</source>
        <translation>Standardqualität der Entrauschung: schnell und für die meisten Bilder ausreichend</translation>
    </message>
    <message>
        <source>tooltip Denoise Prime1 Button</source>
        <translation>Höchste Entrauschungsqualität: gründlicher, aber langsamer</translation>
    </message>
    <message>
        <source>tooltip Messbereiche anzeigen</source>
        <translation>Messbereiche anzeigen: markiert die gleichmäßigen Flächen, in denen das Rauschen gemessen wird</translation>
    </message>
    <message>
        <source>tooltip optimales Preset auswählen</source>
        <translation>Optimales Entrauschungs-Preset automatisch ermitteln und auswählen</translation>
    </message>
    <message>
        <source>tooltip schärfen Preset auswählen</source>
        <translation>Entrauschungs-Preset mit Nachschärfen passend zum gemessenen Rauschen auswählen</translation>
    </message>
    <message>
        <source>tooltip Customize auswählen</source>
        <translation>Preset selbst auswählen: zeigt die prozentualen Presets in der Preset-Liste</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel0</source>
        <translation>Zielwert: sehr wenig Restrauschen (stärkste Entrauschung)</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel1</source>
        <translation>Zielwert: wenig Restrauschen</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel2</source>
        <translation>Zielwert: ausgewogenes Verhältnis von Rauschen und Details</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel3</source>
        <translation>Zielwert: mehr Details, etwas Restrauschen</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel4</source>
        <translation>Zielwert: möglichst viele Details (schwächste Entrauschung)</translation>
    </message>
    <message>
        <source>Quellbild-Farbrauschen:</source>
        <translation>Quellbild-Farbrauschen:</translation>
    </message>
    <message>
        <source>tooltip Quellbid-Farbrauschen</source>
        <translation>Gemessenes Farbrauschen des Quellbildes</translation>
    </message>
    <message>
        <source>Entrauschungs-Farbraum</source>
        <translation>Entrauschungs-Farbraum</translation>
    </message>
    <message>
        <source>tooltip Denoise Colorspace PlusButton</source>
        <translation>Farbraum der Entrauschung ein- oder ausklappen</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>tooltip Denoise ShowChannels PlusButton</source>
        <translation>Darstellung ein- oder ausklappen</translation>
    </message>
    <message>
        <source>Differenz-Kontrast</source>
        <translation>Differenz-Kontrast</translation>
    </message>
    <message>
        <source>tooltip DeNoiseChannelDifference Slider</source>
        <translation>Verstärkt den Kontrast der Differenzansicht</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>&gt; 60000</source>
        <translation>&gt; 60000</translation>
    </message>
    <message>
        <source>Ihr Bild ist jetzt fertig entrauscht.&lt;br/&gt;&lt;br/&gt;Es enthält jetzt %1-mal weniger Bildrauschen.</source>
        <translation>Ihr Bild ist jetzt fertig entrauscht.&lt;br/&gt;&lt;br/&gt;Es enthält jetzt %1-mal weniger Bildrauschen.</translation>
    </message>
    <message>
        <source>Entrauschen erfolgreich</source>
        <translation>Entrauschen erfolgreich</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Button</source>
        <translation>Ein Farbfilter ist aktiv</translation>
    </message>
    <message>
        <source>Farbfilter aktiv</source>
        <translation>Farbfilter aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Clear Button</source>
        <translation>Farbfilter ausschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Eine Filmsimulation ist aktiv</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Fotofilm aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Filmsimulation ausschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Der Optimierungs-Assistent ist aktiv</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Optimierungs-Assistent aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Optimierungs-Assistent ausschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>X Color ist aktiv</translation>
    </message>
    <message>
        <source>X Color aktiv</source>
        <translation>X Color aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>X Color ausschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Eine Farbtonung ist aktiv</translation>
    </message>
    <message>
        <source>Farbtonung aktiv</source>
        <translation>Farbtonung aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Farbtonung ausschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Natürliches Filmkorn ist aktiv</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Natürliches Korn aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Natürliches Filmkorn ausschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Fraktales Filmkorn ist aktiv</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Fraktales Korn aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Fraktales Filmkorn ausschalten</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation>Informations-Assistent</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Zeigt, welche Sonderfunktionen gerade aktiv sind</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>keine Sonderfunktionen aktiv</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Neues Zufallsmuster für das Filmkorn</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Fügt dem entrauschten Bild ein natürlich wirkendes Filmkorn hinzu</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Natürliches Filmkorn auf die Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Natürliches Filmkorn</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Natürliches Filmkorn ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Form des Korns</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Stärke des Korns als ISO-Wert</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Größe der Körner</translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation>Wirkungsbereich</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Korn im ganzen Bild</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Korn vor allem in den Lichtern</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Korn vor allem in den Schatten</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Korn in Lichtern und Schatten, nicht in den Mitteltönen</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Fraktales Filmkorn auf die Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Fraktales Filmkorn</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Fraktales Filmkorn ein- oder ausschalten</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Stärke des fraktalen Korns als ISO-Wert</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Feinheit des fraktalen Korns: höhere Werte sind feiner, aber langsamer</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget nivorel VERSION_NORMAL</source>
        <translation>&lt;b&gt;Entrauschen und Finalisieren&lt;/b&gt;&lt;br/&gt;Hier messen Sie das Rauschen, steuern die Entrauschung und geben dem Bild den letzten Schliff.</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finalisieren</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Finalisierungsmodus: die wichtigsten Einstellungen auf einen Blick</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Expertenmodus: alle Filter und ihre Parameter</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>gewählte Filter</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Begrenzt addieren</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Differenz addieren</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doppelte Stärke</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Kubisch</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euklidisch</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Invers addieren</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Negativ multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Weiches Licht</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hartes Licht</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lineares Licht</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Strahlendes Licht</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lichtpunkt</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Farbig abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Farbig nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflektieren</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Farbe expandieren</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Farbe komprimieren</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Harte Mischung</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratische Division</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Tiefe Schatten</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Schatten dominieren</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Mitteltöne dominieren</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Lichter dominieren</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Helle Lichter</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Graustufen dominieren</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Farben dominieren</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Kein Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Kein Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Kein Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>HSV Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>HSV Sättigung</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>HSV Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>HSV Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>HSV geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>HSV minimale Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>HSV maximale Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>HSV minimale Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>HSV maximale Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>HSL Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>HSL Sättigung</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>HSL Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>HSL Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>HSL geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>HSL minimale Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>HSL maximale Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>HSL minimale Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>HSL maximale Farbe</translation>
    </message>
    <message>
        <source>Nicht angewendet: %1</source>
        <translation>Nicht angewendet: %1</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tonemapping-Verfahren: Doppelklick fügt eines zu den gewählten Filtern hinzu</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 0 aktivieren</source>
        <translation>alle Tonemapping-Verfahren zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 1 aktivieren</source>
        <translation>nur die wichtigsten Tonemapping-Verfahren zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 2 aktivieren</source>
        <translation>die weiteren Tonemapping-Verfahren zeigen</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filter für die Nachbearbeitung: Doppelklick fügt einen zu den gewählten Filtern hinzu, Rechtsklick filtert die Liste</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Filter aller Wichtigkeitsstufen zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>nur die wichtigsten Filter zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>nur Filter der zweiten Stufe zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>nur Filter für Spezialisten zeigen</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>alle aktivieren</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Maskenfilter</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Kantenfilter</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Geometriefilter</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Belichtungsfilter</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Glättungsfilter</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>künstlerische Filter</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>alle deaktivieren</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Filter nach Namen suchen</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Die gewählten Filter werden von oben nach unten angewendet; ziehen ändert die Reihenfolge, das Häkchen schaltet einen Filter an oder aus</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>alle gewählten Filter einschalten</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>alle bis zum ausgewählten Filter einschalten</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>nur den ausgewählten Filter einschalten</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>alle gewählten Filter ausschalten</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360-Grad-Panorama</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Filter behandeln den linken und rechten Bildrand als zusammenhängend</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Radius der Filter im Bild anzeigen oder ausblenden</translation>
    </message>
    <message>
        <source>copy2original</source>
        <translation>Ergebnis als Ausgangsbild</translation>
    </message>
    <message>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>Das aktuelle Ergebnis wird zum Ausgangsbild der weiteren Bearbeitung</translation>
    </message>
    <message>
        <source>Diese Funktion folgt in einer späteren Version.</source>
        <translation>Diese Funktion folgt in einer späteren Version.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Ebeneneffekt: </translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Operator entfernen</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Soll der Operator „%1“ aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Alle Operatoren entfernen</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Sollen alle Operatoren aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Geometrien einfügen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Sollen alle Geometrien für diesen Effekt entfernt werden?</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Ebeneneffekte durchsehen</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Deckkraft des Effekts über dem Bild</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Geometrien zeichnen, die den Effekt auf Bildbereiche begrenzen</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Geometrien kopieren</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>kopierte Geometrien einfügen</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>einen Verlauf als Geometrie wählen</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Textur wählen</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>keine Parameter verfügbar</translation>
    </message>
    <message>
        <source>Echtzeit-Wiedergabe</source>
        <translation>Echtzeit-Wiedergabe</translation>
    </message>
    <message>
        <source>Bewegt den Regler einmal durch seinen ganzen Bereich und zeigt das Ergebnis laufend in der Vorschau; Esc hält an.</source>
        <translation>Bewegt den Regler einmal durch seinen ganzen Bereich und zeigt das Ergebnis laufend in der Vorschau; Esc hält an.</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Echtzeit-Wiedergabe</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Die Echtzeit-Wiedergabe läuft nur in der Vorschau. Jetzt in die Vorschau wechseln?</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Filmtyp</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Filmtyp zurücksetzen: kein Filmlook</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Alle Filmtypen am Bild vergleichen</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Filmlook, der dem Bild in einem Schritt gegeben wird</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Filmtyp vor den gewählten Filtern anwenden</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Filmtyp nach den gewählten Filtern anwenden</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Stärke des Filmlooks</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Menge des Filmkorns des Filmtyps</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Lichtwirkung</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Wie oft das Tonemapping wirkt: ein, zwei oder drei Durchgänge</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Ein Tonemapping-Durchgang: natürliches Licht</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Zwei Tonemapping-Durchgänge: weicheres, dichteres Licht</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Drei Tonemapping-Durchgänge: kräftige Lichtwirkung</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detailschutz</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Schützt Kanten und feine Details vor Lichthöfen des Tonemappings</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Öffnet die große Vergleichsansicht von Original und Ergebnis</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Detail unter dem Mauszeiger, Original und Ergebnis; Klick wechselt die Ansicht, %1 hält die Stelle fest</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Vergleichsansicht</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web-Animationen</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Speichert das Ergebnis als Bildfolge mit einer Webseite</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Titel, den die Webseite zeigt</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Autor, den die Webseite nennt</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>JPEG-Qualität</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Qualität der JPEG-Bilder der Animation</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Wählt einen Ordner und speichert die Web-Animation darin</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Web-Animation speichern</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimierungs-Assistent</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Schaltet einzelne Optimierungen ein und merkt sich Ihre Abweichungen davon</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Alle Optimierungstypen am Bild vergleichen</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Art der Optimierung</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Alle gelernten Trends löschen</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Alle Optimierungen einschalten</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Alle Optimierungen abschalten</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Alle abschalten</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Deckkraft der Optimierung über dem Bild</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Alle Trends löschen?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Sollen alle Trends gelöscht werden?</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Optimierungen einschalten?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Öffnet das Fenster zum Entfernen von Kratzern und Sensorflecken</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Korrekturfenster öffnen</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Korrekturen ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Kratzer/Sensorflecken</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Kratzer und Sensorflecken durch Stempel aus einer sauberen Stelle entfernen</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen NIVOREL</source>
        <translation>Öffnet das Fenster für lokale Anpassungen mit Masken</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen NIVOREL</source>
        <translation>Lokal anpassen</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Lokale Anpassungen ein- oder ausblenden</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>Lokale Anpassungen</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Einstellungen mit dem Pinsel auf einzelne Bildbereiche begrenzen</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Struktur-Assistent</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Erkennt Bildbereiche wie Himmel oder Laub und gewichtet sie einzeln</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Erkannte Bereiche im Bild farbig zeigen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Alle Bereiche auf 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Alle Bereiche auf 100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Anteil dieses Bereichs</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Weichheit der Übergänge zwischen den Bereichen</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Ohne Farbfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Rotfilter: dunkler Himmel, helle Haut</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orangefilter: kräftiger Himmel, weiche Haut</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Gelbfilter: etwas dunklerer Himmel</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Grünfilter: helles Laub</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyanfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blaufilter: heller Himmel, mehr Dunst</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violettfilter</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Schwarzweiß-Umwandlung</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Farbfilter zurücksetzen</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>-180°</source>
        <translation>-180°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Farbe des Filters vor dem Objektiv</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Stärke des Farbfilters</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Deckkraft der Tonung</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Sättigung der Tonung</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Farbe der Tonung</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Tonungen</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Fertige Tonungen vom Sepia bis zu kühlen Farben</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Tonung entfernen</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Blautonung</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Grüngelbe Tonung</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Cyantonung</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Grüntonung</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Violetttonung</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Goldtonung</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Kupfertonung</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimale Entrauschung</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Rauschen nach der Messung optimal entfernen</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>schwächer</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stärker</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Ihre Abweichung von der optimalen Entrauschung</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimaler Tonwert</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Helligkeit und Tonwerte optimal verteilen</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Ihre Abweichung vom optimalen Tonwert</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimale Klarheit</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Mittenkontrast optimal einstellen</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Ihre Abweichung von der optimalen Klarheit</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimale Dynamik</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Farben optimal kräftigen</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Ihre Abweichung von der optimalen Farbdynamik</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimale Schärfe</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Optimal nachschärfen</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Ihre Abweichung von der optimalen Schärfe</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimierungstyp: natürlich</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimierungstyp: brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimierungstyp: fein</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimierungstyp: weich</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimierungstyp: intensiv</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimierungstyp: gedeckte Farben</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimierungstyp: High Key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimierungstyp: Low Key</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Keine Strukturerkennung</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Landschaft: Wiese, Himmel, Wolken</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organisch</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blauer Himmel</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>Wolken/Nebel</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>andere</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Altstadt: Häuser, Steine, Himmel</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>Holz/Steine</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>Beton/Wolken</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Strand: Sand, Wasser, Gischt</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>Wasser/Himmel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>Wolken/Gischt</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Blumen: Blüten, Blätter, Himmel</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>Blüten</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Wald: grünes und herbstliches Laub</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>grünes Laub</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>Herbstlaub</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>Himmel/Wolken</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Wüste: Sand, Steine, Himmel</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>Sand/Steine</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Schneeberge: Schnee, Himmel, Wald</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>Schnee/Wolken</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Nach Schärfe: scharfe, mittlere und unscharfe Bereiche</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>hohe Schärfe</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>mittlere Schärfe</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>geringe Schärfe</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Nach Helligkeit: Lichter, Mitteltöne, Schatten</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Nach Farbigkeit: kräftige, normale und blasse Farben</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>kräftige Farbe</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normale Farbe</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>geringe Farbe</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Abschließen und das Ergebnis an Lightroom übergeben.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Abschließen und das Ergebnis an Photoshop übergeben.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Abschließen und das Ergebnis an Photoshop Elements übergeben.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Abbrechen, ohne ein Ergebnis zu übergeben.</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Voreinstellungen kombinieren</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben Sie einen Namen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Erstes Preset der Kombination</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Das Bild mit dem ersten Preset</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Zweites Preset der Kombination</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Das Bild mit dem zweiten Preset</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Das Bild mit beiden Presets nacheinander</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Die Kombination als neues Preset speichern</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Schließen, ohne ein Preset anzulegen</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Presets kombinieren&lt;/b&gt;&lt;br/&gt;Wählen Sie zwei Presets. Das neue Preset enthält alle Operatoren des ersten, gefolgt von allen Operatoren des zweiten. Mit „Kombinieren“ vergeben Sie einen Namen und legen es als eigenes Preset an.</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Favourit</source>
        <translation>Favourit</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Voreinstellung umbenennen</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Vergeben sie einen neuen Namen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Voreinstellung zurücksetzen</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Voreinstellung kopieren</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben sie einen Namen:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Voreinstellung löschen</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Importierte Presets:</source>
        <translation>Importierte Presets:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Bereits vorhandene Presets:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Inkompatible Presets:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Fehlerhafte Presets:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Zu Addons gehörende Presets:</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Presets importieren</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Presets importieren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MyPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Preset exportieren</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Prozentual</source>
        <translation>Prozentual</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>APS-C</source>
        <translation>APS-C</translation>
    </message>
    <message>
        <source>Vollformat</source>
        <translation>Vollformat</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Nachtaufnahme</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <source>Astronomie</source>
        <translation>Astronomie</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favouriten</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Keine Nachbearbeitungs-Presets gefunden! Bitte installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Presets aus Dateien importieren</translation>
    </message>
    <message>
        <source>Tooltip Shop</source>
        <translation>Weitere Presets finden</translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Das gewählte Preset in eine Datei exportieren</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Presets nach Namen suchen</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Zuletzt gesuchte Begriffe</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Klicken Sie auf das Vorschaubild, um das Preset anzuwenden</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Eigene Suche</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Keine Suche</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget nivorel</source>
        <translation>&lt;b&gt;Presets&lt;/b&gt;&lt;br/&gt;Jede Kachel zeigt das Bild mit einem Preset. Ein Klick wendet es an.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>&lt;br/&gt;Mit Import und Export tauschen Sie Presets als Dateien aus.</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Leere Auswahl</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aktuell sind keine Voreinstellungen ausgewählt</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Viele Bilder zur Berechnung</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Vorschaumodus?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Soll die Galerie in der Vorschaugröße erzeugt werden?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Berechnung abbrechen?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Soll die Berechnung der Galerie wirklich abgebrochen werden?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>erstellt mit</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Tooltip Preset Browser</source>
        <translation>Das Bild mit jedem angezeigten Preset nebeneinander vergleichen und eines per Doppelklick übernehmen</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Tooltip Preset Galerie</source>
        <translation>Das Bild mit jedem angezeigten Preset als Webseite mit JPEG-Dateien speichern</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>Tooltip Preset Kombinieren</source>
        <translation>Zwei Presets zu einem neuen eigenen Preset verbinden</translation>
    </message>
    <message>
        <source>Die Seite der Galerie konnte nicht geschrieben werden: %1</source>
        <translation>Die Seite der Galerie konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Die Galerie ist fertig: %1 Bilder in %2</source>
        <translation>Die Galerie ist fertig: %1 Bilder in %2</translation>
    </message>
    <message>
        <source>Die Seite konnte nicht im Browser geöffnet werden.</source>
        <translation>Die Seite konnte nicht im Browser geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Motiv Landschaft: weite Szenen mit Himmel und Horizont.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Motiv Architektur: Gebäude, Straßen und klare Linien.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Motiv Nachtaufnahme: dunkle Szenen mit Kunstlicht.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Motiv Porträt: Menschen und Gesichter.</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Motiv alte Gewölbe: Kirchen, Keller und historische Innenräume.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Motiv Innenaufnahmen: Räume mit Fensterlicht und Lampen.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Motiv Botanik: Pflanzen, Blüten und Gärten.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Motiv Gewässer: Meer, Seen und fließendes Wasser.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Motiv Makroaufnahme: kleine Dinge aus nächster Nähe.</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>Colormatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>Colorspace Beta RGB</source>
        <translation>Beta RGB</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB</source>
        <translation>Bruce RGB</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB</source>
        <translation>CIE RGB</translation>
    </message>
    <message>
        <source>Colorspace Don RGB 4</source>
        <translation>Don RGB 4</translation>
    </message>
    <message>
        <source>Colorspace ECI RGB</source>
        <translation>ECI RGB</translation>
    </message>
    <message>
        <source>Colorspace Ekta Space PS5</source>
        <translation>Ekta Space PS5</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB</source>
        <translation>SMPTE-C RGB</translation>
    </message>
    <message>
        <source>Colorspace sRGB-D65</source>
        <translation>sRGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB-D65</source>
        <translation>Adobe RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB-D65</source>
        <translation>Apple RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB-D65</source>
        <translation>Bruce RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB-D65</source>
        <translation>PAL/SECAM RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB-D65</source>
        <translation>SMPTE-C RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB-C</source>
        <translation>NTSC RGB-C</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB-E</source>
        <translation>CIE RGB-E</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>Box-Filter</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>Kubischer B-Spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>Bikubisch</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>Catmull-Rom</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>Lanczos</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>quadratisch</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>kubisch</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-Kurve</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>S-Kurve quadratisch</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>S-Kurve kubisch</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>Rastergröße 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>Rastergröße 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>Rastergröße 6</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landschaft/Himmel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Straßen/Gebäude</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Menschen/Tiere</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sportwagen/Feuer</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Kerzenschein</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Glühbirne 60 Watt</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Glühbirne 100 Watt</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Glühbirne 200 Watt</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogenlampe</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morgen-/Abendsonne</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Vor-/Nachmittagssonne</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Mittagssonne</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>bedeckter Himmel</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blauer Himmel (Schatten)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>nördliches Himmelslicht</translation>
    </message>
    <message>
        <source>RAW-Entwicklung nivorel</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Wählen Sie das Motiv der Aufnahme; ein zweiter Klick hebt die Wahl auf.</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Größe der Bilder beim Öffnen.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Bildfläche in Prozent des Originals.</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Filter, mit dem die Bilder skaliert werden.</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Wandelt das entwickelte Bild in den gewählten Farbraum um.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Ziel-Farbraum der RAW-Entwicklung.</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Entwickelt RAW-Bilder mit der gewählten Farbtemperatur statt mit der der Kamera.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Lichtquelle der Aufnahme; „automatisch“ ermittelt den Weißabgleich aus dem Bild.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Farbtemperatur in Kelvin; mit der Eingabetaste übernehmen.</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW-Optionen</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Wie die Sensordaten entwickelt werden.</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>automatische Farb-Normalisierung</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Gleicht die Farbkanäle automatisch aneinander an.</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Helligkeit wie am Kameradisplay</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Passt die Helligkeit an das in der RAW-Datei eingebettete Vorschaubild an, so wie die Kamera es zeigt.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>automatisch optimieren</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimiert Tonwerte automatisch; wirkt nur zusammen mit der Kameradisplay-Anpassung.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>automatische Drehung</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Dreht das Bild nach der Ausrichtung, die die Kamera in den EXIF-Daten vermerkt hat.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Entrauscht die Bilder schon beim Öffnen.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Schnelles Entrauschen.</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Gründlicheres Entrauschen, dauert länger.</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Bestes Entrauschen, dauert am längsten.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Wie viel Schärfe beim Entrauschen erhalten bleibt.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>dunkle Bilder stärker entrauschen</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Dunkle Aufnahmen rauschen stärker und werden kräftiger entrauscht.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Hotpixel korrigieren</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Entfernt einzelne helle Fehlpixel des Sensors.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimierung der Belichtung</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimiert die Belichtung der Serie beim Öffnen.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Belichtung optimieren</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Gleicht die Belichtung der Bilder aus.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>dunkle Bereiche farblich optimieren</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Entfernt Farbstiche in dunklen Bildbereichen.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Details in Lichtern extrahieren</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Holt Zeichnung aus hellen Bereichen zurück.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>original Sensordaten verwenden (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Arbeitet mit den unbearbeiteten Sensordaten der RAW-Datei.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Richtet die Bilder einer Belichtungsreihe aneinander aus.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>ultra PLUS</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Schnelle Ausrichtung mit geringer Genauigkeit.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Ausrichtung mit normaler Genauigkeit.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Genauere Ausrichtung, dauert länger.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Sehr genaue Ausrichtung, dauert deutlich länger.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Genaueste Ausrichtung mit sehr langer Rechenzeit.</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Rastergröße des Helligkeitsvergleichs der Ausrichtung.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>automatischer Beschnitt ausgerichteter Bilder</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Schneidet die Ränder ab, die nach der Ausrichtung leer bleiben.</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation, die Artefakte beim Verschieben der Bilder mindert.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Verschiebung korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Gleicht seitliche Verschiebungen der Kamera aus.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Kamerarotation korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Gleicht Drehungen der Kamera aus.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Kamerazoom korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Gleicht Größenunterschiede zwischen den Bildern aus.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Bewegung/ Scherung/ Drehung korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Gleicht örtliche Bewegungen, Scherungen und Drehungen aus.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Mikrodetails korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Richtet auch feinste Details aneinander aus.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Genauigkeit der Ausrichtung.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Suchradius</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Wie weit nach passenden Bildstellen gesucht wird.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>genetischen Algorithmus verwenden</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Sucht die beste Ausrichtung mit einem genetischen Verfahren.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Entfernt Geisterbilder bewegter Motive aus der Serie.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokale Erkennung</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Erkennt Bewegungen Bereich für Bereich.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Art der bewegten Motive.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Stärke der Geisterbildkorrektur.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Schärfe der Übergänge der Geisterbildkorrektur.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>360-Grad-Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Die Serie ist ein 360-Grad-Panorama: linker und rechter Rand gehen ineinander über.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Alle Einstellungen auf Standardwerte zurücksetzen.</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Zeigt dieses Fenster vor jedem Öffnen von RAW-Bildern.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Einstellungen übernehmen und fortfahren.</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Achtung: Lange Berechnungszeit</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>Die Ausrichtung „ultra PLUS“ führt zu sehr langen Berechnungszeiten.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow nivorel Topic</source>
        <translation>&lt;h3&gt;RAW-Entwicklung&lt;/h3&gt;&lt;p&gt;Hier legen Sie fest, wie RAW-Dateien und Belichtungsreihen beim Öffnen entwickelt und vorbereitet werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow nivorel VERSION_NORMAL</source>
        <translation>&lt;p&gt;Farbraum und Weißabgleich wirken nur, wenn ihre Gruppe eingeschaltet ist. Ohne Weißabgleich gilt der der Kamera.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;„automatische Drehung“ stellt Hochformataufnahmen nach den EXIF-Daten der Kamera aufrecht.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Unterstützte RAW-Kameras</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Zeigt nur die Kameras des gewählten Herstellers.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>alle Hersteller</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Öffnet die Liste im Webbrowser.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Fenster schließen.</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Unterstützte Kameras</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Suchfilter</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Category [Menu]</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Bildansicht</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Verlaufs-Browser</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Lokale Anpassungen</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Kratzer &amp; Sensorfehler</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Handbuch öffnen</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Online-Hilfe öffnen</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Zur Startseite</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Einzelbild laden</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Belichtungsreihe laden</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Ergebnisbild drucken</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Ergebnisbild in die Zwischenablage</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Zeitleiste ein-/ausblenden</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Homepage öffnen</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Über Nivorel</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>EXIF-Informationen</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Interface ein/ausblenden</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Rahmenfarbe wechseln</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Ganzes Bild zeigen</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Originalgröße (100 %)</translation>
    </message>
    <message>
        <source>[Other]realtimeMode</source>
        <translation>Echtzeitmodus ein/aus</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lupe festhalten</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Vorheriger Eintrag</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Originalgröße (100 %)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Maske malen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Maske malen (begrenzt)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Maske radieren</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Maske radieren (begrenzt)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Maske glätten</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Farbe aufnehmen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Maske füllen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinsel: Füllen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinsel: Kantenerkennung</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pinsel verkleinern</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pinsel vergrößern</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Deckkraft verringern</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Deckkraft erhöhen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Kantenerkennung verringern</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Kantenerkennung erhöhen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Pinsel härter</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Pinsel weicher</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Maske ein/ausblenden</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Nach links verschieben</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Nach rechts verschieben</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Vorherige Korrektur wählen</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Nächste Korrektur wählen</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Korrekturen ein/aus</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Neue Korrektur</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Gewählte Korrektur löschen</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Nach links verschieben</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Nach rechts verschieben</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Vorherigen Punkt wählen</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Nächsten Punkt wählen</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Gewählten Punkt löschen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Keine Punkte zeigen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Gewählten Punkt zeigen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Alle Punkte zeigen</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Ausschnitt nach links</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Ausschnitt nach rechts</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Ausschnitt nach oben</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Ausschnitt nach unten</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Tastaturkürzel</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Öffnet die Liste der Tastaturkürzel im Webbrowser, zum Drucken oder Nachschlagen.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Schließt die Übersicht der Tastaturkürzel.</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Tastaturkürzel</translation>
    </message>
    <message>
        <source>[Menu]redoUndoAct</source>
        <translation>Zum nächsten Undopunkt vorwärts</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Nutzungsstatistik</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Schließt die Nutzungsstatistik.</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Interface-Stil anpassen</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Stil anpassen</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Klicken oder ziehen Sie im Farbfeld, um die Grundfarbe der Oberfläche zu wählen.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Die gewählte Grundfarbe der Oberfläche.</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>helles Design</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Zeigt das Farbfeld in hellen Tönen.</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>rundes Design</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Zeichnet Schaltflächen und Rahmen mit runden Ecken.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Übernimmt Farbe und Design für die Oberfläche.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Schließt das Fenster, ohne etwas zu ändern.</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>HDR-Stil wählen</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Welchen HDR-Stil bevorzugen Sie?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Kräftig</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatisch</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Diesen Stil wählen</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Diesen Bearbeitungsstand wieder einladen. Ungesicherte Änderungen werden vorher als neuer Undo-Punkt abgelegt.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Eine Notiz zu diesem Undo-Punkt eintragen; sie ersetzt Datum und Uhrzeit im Titel.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Diesen Undo-Punkt löschen. Die späteren Punkte rücken nach.</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>Undo-Eintrag</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>Undo-Einträge</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>verfügbar</translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation>Notiz eintragen</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Geben Sie eine Notiz ein:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Undo-Punkt löschen</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Soll dieser Undo-Punkt wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>hinzufügen</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster bei jedem Start anzeigen</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Ist das Feld angehakt, erscheint dieses Fenster bei jedem Programmstart.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Begrüßungsfenster schließen</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Bilddatei übersteigt die Maximalgröße der 32-Bit Version.</source>
        <translation>Bilddatei übersteigt die Maximalgröße der 32-Bit Version.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Hotpixel werden entfernt</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>dunkle Bereiche werden optimiert</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Weißabgleich wird berechnet</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Entrauschen wird berechnet</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Die Bilddatei konnte nicht neu geladen werden</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Die neu geladene Bilddatei hat nicht die passene Auflösung</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genug Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht verkleinert werden.</source>
        <translation>Das Bild konnte nicht verkleinert werden.</translation>
    </message>
    <message>
        <source>Das Bild enthält überwiegend ungültige Werte (unendlich oder keine Zahl) und wird dunkel oder schwarz dargestellt.</source>
        <translation>Das Bild enthält überwiegend ungültige Werte (unendlich oder keine Zahl) und wird dunkel oder schwarz dargestellt.</translation>
    </message>
    <message>
        <source>Bilddatei übersteigt den verfügbaren Arbeitsspeicher: %1 × %2 Pixel (%3 Megapixel), höchstens %4 Megapixel.</source>
        <translation>Bilddatei übersteigt den verfügbaren Arbeitsspeicher: %1 × %2 Pixel (%3 Megapixel), höchstens %4 Megapixel.</translation>
    </message>
</context>
<context>
    <name>ImageDecoding</name>
    <message>
        <source>Abgebrochen</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Zeitlimit beim Dekodieren überschritten</source>
        <translation>Zeitlimit beim Dekodieren überschritten</translation>
    </message>
    <message>
        <source>Datei ist beschädigt oder unvollständig</source>
        <translation>Datei ist beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>Der Decoder ist abgestürzt</source>
        <translation>Der Decoder ist abgestürzt</translation>
    </message>
    <message>
        <source>Dekodierprogramm nicht gefunden</source>
        <translation>Dekodierprogramm nicht gefunden</translation>
    </message>
    <message>
        <source>Dekodierprogramm lässt sich nicht starten</source>
        <translation>Dekodierprogramm lässt sich nicht starten</translation>
    </message>
</context>
<context>
    <name>LoadFailure</name>
    <message>
        <source>leere Datei</source>
        <translation>leere Datei</translation>
    </message>
    <message>
        <source>keine Bilddatei</source>
        <translation>keine Bilddatei</translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt</source>
        <translation>Dateiformat wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Bilddaten nicht lesbar</source>
        <translation>Bilddaten nicht lesbar</translation>
    </message>
    <message>
        <source>Bild zu groß: %1×%2</source>
        <translation>Bild zu groß: %1×%2</translation>
    </message>
    <message>
        <source>ein Ordner, keine Bilddatei</source>
        <translation>ein Ordner, keine Bilddatei</translation>
    </message>
    <message>
        <source>Bild zu groß für den verfügbaren Arbeitsspeicher: %1×%2 Pixel brauchen %3, verfügbar sind %4</source>
        <translation>Bild zu groß für den verfügbaren Arbeitsspeicher: %1×%2 Pixel brauchen %3, verfügbar sind %4</translation>
    </message>
    <message>
        <source>Bild zu groß: %1×%2 Pixel, höchstens %3 Megapixel</source>
        <translation>Bild zu groß: %1×%2 Pixel, höchstens %3 Megapixel</translation>
    </message>
    <message>
        <source>Zu groß für den verfügbaren Arbeitsspeicher: das Dekodieren brauchte mehr als %1</source>
        <translation>Zu groß für den verfügbaren Arbeitsspeicher: das Dekodieren brauchte mehr als %1</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Tonemapping Fattal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Komprimiert große Helligkeitsunterschiede, sodass Lichter und Schatten zugleich Zeichnung behalten; Makro- und Mikrodetail heben die Strukturen wieder hervor.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Größe der Umgebung, über die die Helligkeit ausgeglichen wird. Kleine Werte wirken lokal und dramatisch, große natürlich.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Wie stark die Tonwertkompression auf das Bild wirkt.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Lichtkompression</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Dunkelt helle Bereiche ab, damit ausgefressene Lichter wieder Zeichnung bekommen.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Makrodetail</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Betont große Strukturen wie Wolken, Berge und Gebäudeflächen.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Betont feine Strukturen wie Laub, Haare und Oberflächen.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Legt fest, in welchen Helligkeitsbereichen die Tonwertkompression wirkt: die Kurve gibt die Stärke über der Helligkeit an.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Wie das Ergebnis dieses Filters mit dem Bild darunter verrechnet wird (Füllmethode); die Deckkraft daneben regelt den Anteil.</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Beschränkt den Filter auf Bereiche, die Sie im Bild zeichnen.</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Maske entfernen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Hebt die Maske der vorangehenden Filter auf: die folgenden Filter wirken wieder auf das ganze Bild.</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Maske - Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Maske aus den Details des Bildes: die folgenden Filter wirken vor allem auf strukturreiche Bereiche.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip MA Details</source>
        <translation>Wie stark Details in die Maske eingehen.</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Maske glätten</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>tooltip MA Maske glätten</source>
        <translation>Weicht die Kanten der Maske auf, damit keine harten Übergänge entstehen.</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Luminanz addieren</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>weniger</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>mehr</translation>
    </message>
    <message>
        <source>tooltip MA Luminanz addieren</source>
        <translation>Nimmt zusätzlich die Helligkeit des Bildes in die Maske auf: helle Bereiche werden stärker maskiert.</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Maske invertieren</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>tooltip MA Maske invertieren</source>
        <translation>Kehrt die Maske um: die folgenden Filter wirken dort, wo sie vorher nicht wirkten.</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Maske anzeigen</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>voll</source>
        <translation>voll</translation>
    </message>
    <message>
        <source>tooltip MA Maske anzeigen</source>
        <translation>Zeigt die Maske über dem Bild an, damit Sie sie beim Einstellen sehen.</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Maske - Luminanz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Maske aus der Helligkeit: die folgenden Filter wirken vor allem auf helle Bereiche.</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>tooltip MA Luminanz</source>
        <translation>Wie stark die Helligkeit die Maske bestimmt.</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Maske - Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Maske aus der Sättigung: die folgenden Filter wirken vor allem auf kräftige Farben.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip MA Sättigung</source>
        <translation>Wie stark die Sättigung die Maske bestimmt.</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Maske - Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Maske aus einem Farbton: die folgenden Filter wirken nur auf Bereiche in der gewählten Farbe.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>eng</source>
        <translation>eng</translation>
    </message>
    <message>
        <source>weit</source>
        <translation>weit</translation>
    </message>
    <message>
        <source>tooltip MA Toleranz</source>
        <translation>Wie weit eine Farbe vom gewählten Farbton abweichen darf, um noch zur Maske zu gehören.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip MA Farbton</source>
        <translation>Der Farbton, den die Maske auswählt. Klicken Sie ins Bild oder wählen Sie eine Farbe.</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Maske - Lichter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Maske aus den Lichtern: die folgenden Filter wirken nur auf die hellen Bildbereiche.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>tooltip MA Lichter</source>
        <translation>Wie weit die Maske von den hellsten Tönen in die Mitteltöne reicht.</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Maske - Schatten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Maske aus den Schatten: die folgenden Filter wirken nur auf die dunklen Bildbereiche.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>tooltip MA Schatten</source>
        <translation>Wie weit die Maske von den dunkelsten Tönen in die Mitteltöne reicht.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Maske - Farbanteil Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Maske aus dem Rotkanal: die folgenden Filter wirken vor allem auf rote Bildbereiche.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip MA Stärke</source>
        <translation>Wie stark der Farbkanal die Maske bestimmt.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Maske - Farbanteil Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Maske aus dem Grünkanal: die folgenden Filter wirken vor allem auf grüne Bildbereiche.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Maske - Farbanteil Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Maske aus dem Blaukanal: die folgenden Filter wirken vor allem auf blaue Bildbereiche.</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Maske - MinMax</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Maske aus einem Helligkeitsbereich zwischen Schwarz- und Weißpunkt.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip MA Schwarzpunkt</source>
        <translation>Untere Helligkeitsgrenze der Maske: dunklere Bereiche bleiben außen vor.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MA Weißpunkt</source>
        <translation>Obere Helligkeitsgrenze der Maske: hellere Bereiche bleiben außen vor.</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Maske - Gradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Maske aus einer Kurve über der Helligkeit: Sie legen für jeden Tonwert fest, wie stark die folgenden Filter wirken.</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Maske - Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Maske aus den Mitteltönen: die folgenden Filter wirken nur auf mittlere Helligkeiten.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip MA Mitteltöne</source>
        <translation>Wie breit der Bereich der Mitteltöne ist, den die Maske erfasst.</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Maske - NonDetails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Maske aus den strukturarmen Flächen: die folgenden Filter wirken vor allem auf glatte Bereiche wie Himmel und Haut.</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>NonDetails</translation>
    </message>
    <message>
        <source>tooltip MA NonDetails</source>
        <translation>Wie stark glatte, detailarme Flächen in die Maske eingehen.</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Maske - Verlauf</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Maske als Verlauf, wie ein Grauverlaufsfilter: die folgenden Filter wirken auf einer Seite der Linie voll und laufen zur anderen hin aus.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <source>tooltip MA Breite</source>
        <translation>Breite des Übergangs zwischen voller und keiner Wirkung.</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf</source>
        <translation>Ziehen Sie die Linie ins Bild: sie legt Lage und Richtung des Verlaufs fest.</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Maske - Vignette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Runde Maske um einen Mittelpunkt: die folgenden Filter wirken innen oder, invertiert, zu den Rändern hin.</translation>
    </message>
    <message>
        <source>tooltip MA Radius</source>
        <translation>Größe des Kreises, in dem die Maske wirkt.</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Zentrum</translation>
    </message>
    <message>
        <source>tooltip MA Zentrum</source>
        <translation>Mittelpunkt der Maske. Klicken Sie ins Bild, um ihn zu setzen.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Maske - Hauttöne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Maske aus Hauttönen: die folgenden Filter wirken nur auf Haut.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation>Maske - Hauttöne schützen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin</source>
        <translation>Schützt Hauttöne: die folgenden Filter wirken überall außer auf Haut.</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation>Maske - Himmelsfarben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation>Maske aus Himmelsfarben oberhalb des Horizonts: die folgenden Filter wirken nur auf den Himmel.</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizont</translation>
    </message>
    <message>
        <source>tooltip MA Horizont</source>
        <translation>Höhe des Horizonts. Klicken Sie ins Bild: nur darüber wird Himmel gesucht.</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation>Maske - organisches Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation>Maske aus Pflanzengrün: die folgenden Filter wirken nur auf Laub und Wiesen.</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Mask Entrauschen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Entrauscht die Helligkeit und erzeugt zugleich eine Maske aus den Details, mit der die folgenden Filter nur auf strukturreiche Bereiche wirken.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip EH Schärfe</source>
        <translation>Wie viel Schärfe erhalten bleibt: geringe Werte glätten stärker, hohe bewahren feine Details.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>genau</source>
        <translation>genau</translation>
    </message>
    <message>
        <source>tooltip EH Qualität</source>
        <translation>Genauigkeit der Berechnung: genauer ist sauberer, aber langsamer.</translation>
    </message>
    <message>
        <source>tooltip EH Details</source>
        <translation>Wie stark Details in die Maske eingehen.</translation>
    </message>
    <message>
        <source>tooltip EH Maske glätten</source>
        <translation>Weicht die Kanten der Maske auf, damit keine harten Übergänge entstehen.</translation>
    </message>
    <message>
        <source>tooltip EH Luminanz addieren</source>
        <translation>Nimmt zusätzlich die Helligkeit des Bildes in die Maske auf: helle Bereiche werden stärker maskiert.</translation>
    </message>
    <message>
        <source>tooltip EH Maske invertieren</source>
        <translation>Kehrt die Maske um: die folgenden Filter wirken dort, wo sie vorher nicht wirkten.</translation>
    </message>
    <message>
        <source>tooltip EH Maske anzeigen</source>
        <translation>Zeigt die Maske über dem Bild an, damit Sie sie beim Einstellen sehen.</translation>
    </message>
    <message>
        <source>tooltip EH Maskierung</source>
        <translation>Legt fest, in welchen Helligkeitsbereichen der Filter wirkt: die Kurve gibt die Stärke über der Helligkeit an, etwa nur in den Schatten, wo Rauschen am stärksten ist.</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Mask Schärfen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Schärft die Helligkeit und erzeugt zugleich eine Maske aus den Details, mit der die folgenden Filter nur auf strukturreiche Bereiche wirken.</translation>
    </message>
    <message>
        <source>tooltip EH Stärke</source>
        <translation>Stärke des Filters.</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Entrauschen Farbwolken</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Entfernt großflächige, fleckige Farbwolken, wie sie bei hoher ISO in dunklen Flächen entstehen.</translation>
    </message>
    <message>
        <source>tooltip EH Radius</source>
        <translation>Größe der Umgebung, die der Filter für jeden Bildpunkt betrachtet: größere Werte erfassen gröberes Rauschen.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Entrauschen Chrominance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Entfernt Farbrauschen und erhält dabei Kanten und Farbübergänge.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (UHD)</source>
        <translation>Entrauschen Chrominance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD</source>
        <translation>Entfernt Farbrauschen gründlicher als die HD-Stufe; für hohe ISO-Werte.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (U2HD)</source>
        <translation>Entrauschen Chrominance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD</source>
        <translation>Stärkste Stufe gegen Farbrauschen, für sehr hohe ISO-Werte; braucht am längsten.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Entrauschen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Entfernt Helligkeitsrauschen und erhält dabei Kanten und feine Strukturen.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation>Entrauschen Luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Entfernt Helligkeitsrauschen gründlicher als die HD-Stufe; für hohe ISO-Werte.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (U2HD)</source>
        <translation>Entrauschen Luminance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD</source>
        <translation>Stärkste Stufe gegen Helligkeitsrauschen, für sehr hohe ISO-Werte; braucht am längsten.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD iter)</source>
        <translation>Entrauschen Luminance (HD iter)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Entfernt Helligkeitsrauschen in mehreren Durchgängen; jeder Durchgang glättet weiter.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>wenige</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>viele</translation>
    </message>
    <message>
        <source>tooltip EH Iterationen</source>
        <translation>Anzahl der Durchgänge: mehr Durchgänge glätten stärker und brauchen länger.</translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation>Entrauschen (Gap Fill)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Ersetzt einzelne Ausreißer, etwa heiße Pixel, durch Werte aus ihrer Umgebung.</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Grenzwert</translation>
    </message>
    <message>
        <source>tooltip EH Grenzwert</source>
        <translation>Ab welcher Abweichung ein Bildpunkt als Ausreißer gilt: niedrige Werte ersetzen mehr Punkte.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>tooltip EH Glätten</source>
        <translation>Wie stark die ersetzten Stellen an ihre Umgebung angeglichen werden.</translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation>Details restaurieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Holt feine Details zurück, die beim Entrauschen verloren gegangen sind.</translation>
    </message>
    <message>
        <source>tooltip EH Intensität</source>
        <translation>Wie stark der Filter wirkt.</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Dither (Floyd Steinberg)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Verteilt Rundungsfehler als feines Korn und verhindert so Stufen in sanften Verläufen.</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Entrauschen (Farbe)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Glättet Farbrauschen schnell über die eingestellte Umgebung.</translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation>Entrauschen (Flächen glätten)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Glättet Rauschen in gleichmäßigen Flächen wie Himmel oder Wänden und lässt Kanten unberührt.</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Entrauschen (Banding)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Mildert Streifen (Banding), wie sie in stark aufgehellten Schatten mancher Sensoren entstehen.</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Entrauschen (soften)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Weicht das Bild entlang seiner Helligkeitsverläufe auf und lässt Konturen stehen.</translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation>Konturen</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>tooltip EH Konturen</source>
        <translation>Wie hart Konturen behandelt werden: weich glättet auch an Kanten, hart schont sie.</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Schärfen HD Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Schärft entlang der Helligkeitsverläufe, ohne Rauschen in glatten Flächen zu verstärken.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Schärfen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Schärft die Helligkeit; Farben bleiben frei von Säumen.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Schärfen Luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Schärft die Helligkeit über eine größere Umgebung als die HD-Stufe.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation>Schärfen Luminance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen</source>
        <translation>Schärft die Helligkeit über die größte Umgebung; für große Ausgaben.</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Entrauschen (Median)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Medianfilter: entfernt Salz-und-Pfeffer-Rauschen und einzelne Störpixel.</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Himmel entrauschen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Glättet Rauschen nur im Himmel, erkannt an der gewählten Himmelfarbe.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Himmelfarbe</translation>
    </message>
    <message>
        <source>tooltip EH Himmelfarbe</source>
        <translation>Farbe des Himmels, der geglättet werden soll. Klicken Sie in den Himmel.</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Lässt helle Bereiche schrumpfen und dunkle wachsen.</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Lässt helle Bereiche wachsen und dunkle schrumpfen.</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Horizont ausrichten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Richtet einen schiefen Horizont gerade und vergrößert das Bild, damit keine leeren Ecken entstehen.</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Bogenminuten</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Winkel</source>
        <translation>Drehwinkel in Bogenminuten, nach links oder rechts.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>2-fach</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zoom</source>
        <translation>Vergrößerung, mit der die leeren Ecken nach dem Drehen aus dem Bild geschoben werden.</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zentrum</source>
        <translation>Drehpunkt. Klicken Sie ins Bild, um ihn zu setzen.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Dreht das Bild um einen frei wählbaren Punkt, auf Wunsch mit Verwirbelung zur Mitte hin.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation>Drehwinkel in Grad, nach links oder rechts.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation>Verwirbelt das Bild: die Mitte dreht sich stärker als der Rand.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zoom</source>
        <translation>Vergrößerung, mit der die leeren Ecken nach dem Drehen aus dem Bild geschoben werden.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation>Drehpunkt. Klicken Sie ins Bild, um ihn zu setzen.</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Perspektive korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Korrigiert stürzende Linien, etwa bei Gebäuden, die von unten fotografiert wurden.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Vertikal</source>
        <translation>Kippt die Bildebene nach vorn oder hinten, bis senkrechte Linien parallel stehen.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Horizontal</source>
        <translation>Schwenkt die Bildebene nach links oder rechts, bis waagrechte Linien parallel stehen.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zoom</source>
        <translation>Vergrößerung, mit der die leeren Ränder nach der Korrektur aus dem Bild geschoben werden.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zentrum</source>
        <translation>Punkt, um den die Perspektive gekippt wird. Klicken Sie ins Bild, um ihn zu setzen.</translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation>Trapez entzerren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Entzerrt trapezförmige Verzerrungen und streckt das Bild in einer Richtung.</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Horizontal</source>
        <translation>Verbreitert das Bild oben oder unten, damit senkrechte Linien parallel werden.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Vertikal</source>
        <translation>Vergrößert das Bild links oder rechts, damit waagrechte Linien parallel werden.</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenHorizontal</source>
        <translation>Streckt oder staucht das Bild in der Höhe, um die Proportionen nach der Entzerrung wiederherzustellen.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenVertikal</source>
        <translation>Streckt oder staucht das Bild in der Breite, um die Proportionen nach der Entzerrung wiederherzustellen.</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Histogramm Abgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Verteilt die Tonwerte gleichmäßiger über den ganzen Bereich und holt so Kontrast aus flauen Bildern.</translation>
    </message>
    <message>
        <source>tooltip LI Stärke</source>
        <translation>Stärke des Filters.</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Weißkorrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Korrigiert Helligkeit und Farbstich getrennt in den Lichtern (Weiß) und in den Schatten (Schwarz).</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>dunkler</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>heller</translation>
    </message>
    <message>
        <source>tooltip LI Weiß</source>
        <translation>Macht die Lichter dunkler oder heller.</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip LI Weiß Cyan</source>
        <translation>Verschiebt die Farbe der Lichter zwischen Rot und Cyan.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip LI Weiß Magenta</source>
        <translation>Verschiebt die Farbe der Lichter zwischen Grün und Magenta.</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip LI Weiß Gelb</source>
        <translation>Verschiebt die Farbe der Lichter zwischen Blau und Gelb.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>tooltip LI Schwarz</source>
        <translation>Macht die Schatten dunkler oder heller.</translation>
    </message>
    <message>
        <source>tooltip LI Schwarz Cyan</source>
        <translation>Verschiebt die Farbe der Schatten zwischen Rot und Cyan.</translation>
    </message>
    <message>
        <source>tooltip LI Schwarz Magenta</source>
        <translation>Verschiebt die Farbe der Schatten zwischen Grün und Magenta.</translation>
    </message>
    <message>
        <source>tooltip LI Schwarz Gelb</source>
        <translation>Verschiebt die Farbe der Schatten zwischen Blau und Gelb.</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Percentile justieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Setzt Schwarzpunkt, Mitte und Weißpunkt nach Anteilen der Bildpunkte: so viel Prozent des Bildes werden zu Schwarz, Mittelgrau und Weiß.</translation>
    </message>
    <message>
        <source>tooltip LI Schatten</source>
        <translation>Wie stark die Schatten angepasst werden.</translation>
    </message>
    <message>
        <source>tooltip LI Mitteltöne</source>
        <translation>Macht die Mitteltöne dunkler oder heller.</translation>
    </message>
    <message>
        <source>tooltip LI Lichter</source>
        <translation>Wie stark die Lichter angepasst werden.</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>gewogener Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Setzt Schwarz- und Weißpunkt automatisch aus dem Histogramm und spreizt die Tonwerte auf den vollen Bereich.</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spreizung</translation>
    </message>
    <message>
        <source>tooltip LI Spreizung</source>
        <translation>Wie viel an den Enden des Histogramms abgeschnitten wird: mehr gibt kräftigeren Kontrast.</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normalisieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Zieht die dunkelsten Töne zu Schwarz und die hellsten zu Weiß und entfernt dabei Farbstiche in Schatten und Lichtern.</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Belichtung einstellen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Ändert die Belichtung wie an der Kamera, in Lichtwerten.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>tooltip LI Belichtung</source>
        <translation>Belichtungskorrektur in ganzen Lichtwerten.</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Justieren</translation>
    </message>
    <message>
        <source>-1 ev</source>
        <translation>-1 ev</translation>
    </message>
    <message>
        <source>1 ev</source>
        <translation>1 ev</translation>
    </message>
    <message>
        <source>tooltip LI Justieren</source>
        <translation>Feinkorrektur der Belichtung um bis zu einen Lichtwert.</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Local Contrast (Mask)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Verstärkt den lokalen Kontrast und erzeugt zugleich eine Maske, mit der die folgenden Filter nur auf strukturreiche Bereiche wirken.</translation>
    </message>
    <message>
        <source>tooltip LI Radius</source>
        <translation>Größe der Strukturen, deren Kontrast verstärkt wird.</translation>
    </message>
    <message>
        <source>tooltip LI Details</source>
        <translation>Wie fein die verstärkten Details sind und wie stark sie hervortreten.</translation>
    </message>
    <message>
        <source>tooltip LI Maske glätten</source>
        <translation>Weicht die Kanten der Maske auf, damit keine harten Übergänge entstehen.</translation>
    </message>
    <message>
        <source>tooltip LI Luminanz addieren</source>
        <translation>Nimmt zusätzlich die Helligkeit des Bildes in die Maske auf: helle Bereiche werden stärker maskiert.</translation>
    </message>
    <message>
        <source>tooltip LI Maske invertieren</source>
        <translation>Kehrt die Maske um: die folgenden Filter wirken dort, wo sie vorher nicht wirkten.</translation>
    </message>
    <message>
        <source>tooltip LI Maske anzeigen</source>
        <translation>Zeigt die Maske über dem Bild an, damit Sie sie beim Einstellen sehen.</translation>
    </message>
    <message>
        <source>tooltip LI Maskierung</source>
        <translation>Legt fest, in welchen Helligkeitsbereichen der Filter wirkt: die Kurve gibt die Stärke über der Helligkeit an.</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Luminanz Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Verstärkt den Kontrast der Helligkeit, ohne die Farben zu verändern.</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fein</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grob</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip LI Helligkeit</source>
        <translation>Macht das Bild insgesamt dunkler oder heller.</translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation>Helligkeit ebnen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Gleicht ungleichmäßige Helligkeit aus, etwa einen Lichtabfall zum Rand, und färbt das Bild auf Wunsch zur Basisfarbe hin.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip LI Glättung</source>
        <translation>Wie stark geglättet wird: höhere Werte ergeben weichere Übergänge.</translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation>Basisfarbe</translation>
    </message>
    <message>
        <source>tooltip LI Basisfarbe</source>
        <translation>Farbe, zu der hin das Bild ausgeglichen wird. Klicken Sie ins Bild oder wählen Sie eine Farbe.</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Nebel reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Nimmt Dunst und Nebel aus dem Bild und gibt ihm Kontrast und Farbe zurück.</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Spitzlichter wiederherstellen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Dunkelt zu helle Bereiche ab und gibt ihnen ihre Farbe zurück, damit Lichter wieder Zeichnung haben.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip LI Kontrast</source>
        <translation>Macht den Kontrast schwächer oder stärker.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Betont Details weich, ohne harte Kanten oder Halos, gut für Porträts und Landschaften.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Helligkeit Kontrast Gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Die Grundregler: Helligkeit, Kontrast und Gamma in einem Filter.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma Korrektur</translation>
    </message>
    <message>
        <source>tooltip LI Gamma Korrektur</source>
        <translation>Hellt die Mitteltöne auf oder dunkelt sie ab; Schwarz und Weiß bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Licht/Schatten anpassen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Passt Lichter und Schatten getrennt an: dunkelt helle Bereiche ab, hellt dunkle auf und schneidet die Enden auf Wunsch ab.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Lichter abschneiden</translation>
    </message>
    <message>
        <source>tooltip LI Lichter abschneiden</source>
        <translation>Setzt die hellsten Töne auf Weiß, für mehr Brillanz.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Schatten abschneiden</translation>
    </message>
    <message>
        <source>tooltip LI Schatten abschneiden</source>
        <translation>Setzt die dunkelsten Töne auf Schwarz, für sattere Schatten.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Lichter anpassen</translation>
    </message>
    <message>
        <source>tooltip LI Lichter anpassen</source>
        <translation>Macht die Lichter dunkler oder heller.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Schatten anpassen</translation>
    </message>
    <message>
        <source>tooltip LI Schatten anpassen</source>
        <translation>Macht die Schatten dunkler oder heller.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>manueller Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Setzt Schwarz- und Weißpunkt von Hand.</translation>
    </message>
    <message>
        <source>tooltip LI Schwarzpunkt</source>
        <translation>Alles, was dunkler ist, wird Schwarz.</translation>
    </message>
    <message>
        <source>tooltip LI Weißpunkt</source>
        <translation>Alles, was heller ist, wird Weiß.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettierung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Dunkelt die Bildränder ab oder hellt sie auf und lenkt so den Blick auf das Motiv.</translation>
    </message>
    <message>
        <source>tooltip LI Intensität</source>
        <translation>Wie stark die Ränder abgedunkelt oder aufgehellt werden.</translation>
    </message>
    <message>
        <source>tooltip LI Schärfe</source>
        <translation>Wie hart der Übergang zwischen Mitte und Rand ist.</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>tooltip LI Seitenverhältnis</source>
        <translation>Form der Vignette: vom Kreis bis zur Form des Bildes.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip LI Position</source>
        <translation>Mitte der Vignette. Klicken Sie ins Bild, um sie auf das Motiv zu setzen.</translation>
    </message>
    <message>
        <source>tooltip LI Farbton</source>
        <translation>Farbe der Vignette bzw. des Korns. Wählen Sie eine Farbe.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Gradationskurve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Gradationskurve: ordnet jedem Tonwert einen neuen zu. Ziehen Sie die Punkte der Kurve.</translation>
    </message>
    <message>
        <source>tooltip LI Gradationskurve</source>
        <translation>Ziehen Sie die Punkte: nach oben hellt den Tonwert auf, nach unten dunkelt ihn ab.</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Gradationskurve (logarithm.)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Gradationskurve auf logarithmischer Achse: feinere Kontrolle über die Schatten.</translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation>Tonwerte justieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Hellt sechs Tonwertbereiche von den tiefen Schatten bis zu den hellen Lichtern einzeln auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>tooltip LI tiefe Schatten</source>
        <translation>Macht die tiefsten Schatten dunkler oder heller.</translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation>helle Schatten</translation>
    </message>
    <message>
        <source>tooltip LI helle Schatten</source>
        <translation>Macht die hellen Schatten dunkler oder heller.</translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation>dunkle Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip LI dunkle Mitteltöne</source>
        <translation>Macht die dunklen Mitteltöne dunkler oder heller.</translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation>helle Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip LI helle Mitteltöne</source>
        <translation>Macht die hellen Mitteltöne dunkler oder heller.</translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation>dunkle Lichter</translation>
    </message>
    <message>
        <source>tooltip LI dunkle Lichter</source>
        <translation>Macht die dunklen Lichter dunkler oder heller.</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>helle Lichter</translation>
    </message>
    <message>
        <source>tooltip LI helle Lichter</source>
        <translation>Macht die hellsten Lichter dunkler oder heller.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Körnung hinzufügen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Legt ein feines Rauschen über das Bild, für einen analogen Look oder gegen Stufen in Verläufen.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip LI Körnung</source>
        <translation>Größe des Korns: fein oder grob.</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fraktales_Korn</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Körnung aus mehreren Größen überlagert, natürlicher als gleichmäßiges Rauschen.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip LI ISO</source>
        <translation>Stärke des Korns, wie bei einem Film höherer Empfindlichkeit.</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>tooltip LI Zufall</source>
        <translation>Wie unregelmäßig das Korn verteilt ist.</translation>
    </message>
    <message>
        <source>tooltip LI Iterationen</source>
        <translation>Anzahl der überlagerten Korngrößen: mehr ergibt ein reicheres Korn.</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analoges_Korn</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Echtes Filmkorn aus sieben Kornmustern, in Farbe und Größe einstellbar.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>idx1</source>
        <translation>idx1</translation>
    </message>
    <message>
        <source>idx7</source>
        <translation>idx7</translation>
    </message>
    <message>
        <source>tooltip LI Typ</source>
        <translation>Das Kornmuster, von Typ 1 bis Typ 7.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip LI Größe</source>
        <translation>Größe der Körner: fein oder grob.</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local Contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Verstärkt den Kontrast in kleinen Bereichen und gibt dem Bild mehr Tiefe und Klarheit.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Hebt den Kontrast sanft an oder mildert ihn, ohne harte Kanten.</translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation>Normalisieren (RGB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Zieht die dunkelsten und hellsten Töne für jeden Farbkanal einzeln zu Schwarz und Weiß und entfernt so Farbstiche.</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Schatten rot</translation>
    </message>
    <message>
        <source>tooltip CO Schatten rot</source>
        <translation>Wie stark der Rotkanal in den Schatten zu Schwarz gezogen wird.</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Lichter rot</translation>
    </message>
    <message>
        <source>tooltip CO Lichter rot</source>
        <translation>Wie stark der Rotkanal in den Lichtern zu Weiß gezogen wird.</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Schatten grün</translation>
    </message>
    <message>
        <source>tooltip CO Schatten grün</source>
        <translation>Wie stark der Grünkanal in den Schatten zu Schwarz gezogen wird.</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Lichter grün</translation>
    </message>
    <message>
        <source>tooltip CO Lichter grün</source>
        <translation>Wie stark der Grünkanal in den Lichtern zu Weiß gezogen wird.</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Schatten blau</translation>
    </message>
    <message>
        <source>tooltip CO Schatten blau</source>
        <translation>Wie stark der Blaukanal in den Schatten zu Schwarz gezogen wird.</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Lichter blau</translation>
    </message>
    <message>
        <source>tooltip CO Lichter blau</source>
        <translation>Wie stark der Blaukanal in den Lichtern zu Weiß gezogen wird.</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Farbkanal Gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Gamma für jeden Farbkanal einzeln: verschiebt die Farbe der Mitteltöne.</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma Rotanteil</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>geringer</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stärker</translation>
    </message>
    <message>
        <source>tooltip CO Gamma Rotanteil</source>
        <translation>Mehr oder weniger Rot in den Mitteltönen.</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma Grünanteil</translation>
    </message>
    <message>
        <source>tooltip CO Gamma Grünanteil</source>
        <translation>Mehr oder weniger Grün in den Mitteltönen.</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma Blauanteil</translation>
    </message>
    <message>
        <source>tooltip CO Gamma Blauanteil</source>
        <translation>Mehr oder weniger Blau in den Mitteltönen.</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Wirkt wie ein Farbfilter vor dem Objektiv: färbt das Bild im gewählten Farbton ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbton</source>
        <translation>Der Farbton, auf den der Filter wirkt.</translation>
    </message>
    <message>
        <source>tooltip CO Intensität</source>
        <translation>Wie stark der Filter einfärbt.</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Entfärbung</translation>
    </message>
    <message>
        <source>tooltip CO Entfärbung</source>
        <translation>Nimmt dem Bild zusätzlich Farbe, bis hin zu Schwarzweiß mit Farbfilter.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Verstärkt blasse Farben mehr als kräftige, so bleiben Hauttöne natürlich.</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>tooltip CO Dynamik</source>
        <translation>Weniger oder mehr Farbigkeit.</translation>
    </message>
    <message>
        <source>tooltip CO Maskierung</source>
        <translation>Legt fest, in welchen Helligkeitsbereichen der Filter wirkt: die Kurve gibt die Stärke über der Helligkeit an.</translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation>Chromatische Korrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Korrigiert Farbsäume zum Bildrand hin (laterale chromatische Aberration), indem die Farbkanäle gegeneinander skaliert werden.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Beugung Grün</translation>
    </message>
    <message>
        <source>tooltip CO Beugung Grün</source>
        <translation>Skaliert den Grünkanal, bis grüne und magentafarbene Säume verschwinden.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Beugung Blau</translation>
    </message>
    <message>
        <source>tooltip CO Beugung Blau</source>
        <translation>Skaliert den Blaukanal, bis blaue und gelbe Säume verschwinden.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Beugung Rot</translation>
    </message>
    <message>
        <source>tooltip CO Beugung Rot</source>
        <translation>Skaliert den Rotkanal, bis rote und cyanfarbene Säume verschwinden.</translation>
    </message>
    <message>
        <source>tooltip CO Zoom</source>
        <translation>Vergrößerung, die nach der Korrektur leere Ränder aus dem Bild schiebt.</translation>
    </message>
    <message>
        <source>tooltip CO Zentrum</source>
        <translation>Optische Mitte der Korrektur. Klicken Sie ins Bild, um sie zu setzen.</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>RGB Transformation (autom.)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Setzt Schwarzpunkt, Weißpunkt und Gamma jedes Farbkanals automatisch und entfernt so Farbstiche.</translation>
    </message>
    <message>
        <source>tooltip CO Helligkeit</source>
        <translation>Zielhelligkeit der Mitteltöne.</translation>
    </message>
    <message>
        <source>tooltip CO Iterationen</source>
        <translation>Anzahl der Durchgänge: mehr sind genauer und brauchen länger.</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>RGB Transformation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Schwarzpunkt, Gamma und Weißpunkt für jeden Farbkanal von Hand.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Schwarzpunkt Rot</source>
        <translation>Schwarzpunkt des Rotkanals.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>tooltip CO RGB Gamma Rot</source>
        <translation>Gamma des Rotkanals: mehr oder weniger Rot in den Mitteltönen.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Weißpunkt Rot</source>
        <translation>Weißpunkt des Rotkanals.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Schwarzpunkt Grün</source>
        <translation>Schwarzpunkt des Grünkanals.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Gamma Grün</source>
        <translation>Gamma des Grünkanals: mehr oder weniger Grün in den Mitteltönen.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Weißpunkt Grün</source>
        <translation>Weißpunkt des Grünkanals.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Schwarzpunkt Blau</source>
        <translation>Schwarzpunkt des Blaukanals.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Gamma Blau</source>
        <translation>Gamma des Blaukanals: mehr oder weniger Blau in den Mitteltönen.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Weißpunkt Blau</source>
        <translation>Weißpunkt des Blaukanals.</translation>
    </message>
    <message>
        <source>Farbwert kalibrieren</source>
        <translation>Farbwert kalibrieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>Verändert Farben nahe einem gewählten Farbwert, etwa um eine Markenfarbe oder ein Himmelblau genau zu treffen.</translation>
    </message>
    <message>
        <source>tooltip CO Rot</source>
        <translation>Anteil von Rot: weniger oder mehr.</translation>
    </message>
    <message>
        <source>tooltip CO Grün</source>
        <translation>Anteil von Grün: weniger oder mehr.</translation>
    </message>
    <message>
        <source>tooltip CO Blau</source>
        <translation>Anteil von Blau: weniger oder mehr.</translation>
    </message>
    <message>
        <source>tooltip CO Luminanz</source>
        <translation>Macht den gewählten Farbwert dunkler oder heller.</translation>
    </message>
    <message>
        <source>tooltip CO Glättung</source>
        <translation>Wie weich der Übergang zu den übrigen Farben ist.</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>an</source>
        <translation>an</translation>
    </message>
    <message>
        <source>tooltip CO Anzeige</source>
        <translation>Zeichnet die Kurven der Farbkanäle ins Bild, zur Kontrolle.</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Farbton korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Verändert Farbton, Sättigung und Helligkeit eines gewählten Farbbereichs.</translation>
    </message>
    <message>
        <source>tooltip CO Sättigung</source>
        <translation>Weniger oder mehr Sättigung.</translation>
    </message>
    <message>
        <source>tooltip CO Belichtung</source>
        <translation>Macht die Farben dunkler oder heller.</translation>
    </message>
    <message>
        <source>tooltip CO Toleranz</source>
        <translation>Wie weit der Farbbereich reicht: weich nimmt Nachbarfarben mit, scharf nur den gewählten Farbton.</translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Farbkanal Sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>S-Kurve für jeden Farbkanal: steuert Helligkeit und Kontrast von Rot, Grün und Blau getrennt.</translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Rotwert</translation>
    </message>
    <message>
        <source>tooltip CO Rotwert</source>
        <translation>Mitte der Kurve für Rot: dunkler oder heller.</translation>
    </message>
    <message>
        <source>tooltip CO Spreizung rot</source>
        <translation>Kontrast des Rotkanals.</translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Grünwert</translation>
    </message>
    <message>
        <source>tooltip CO Grünwert</source>
        <translation>Mitte der Kurve für Grün: dunkler oder heller.</translation>
    </message>
    <message>
        <source>tooltip CO Spreizung grün</source>
        <translation>Kontrast des Grünkanals.</translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Blauwert</translation>
    </message>
    <message>
        <source>tooltip CO Blauwert</source>
        <translation>Mitte der Kurve für Blau: dunkler oder heller.</translation>
    </message>
    <message>
        <source>tooltip CO Spreizung blau</source>
        <translation>Kontrast des Blaukanals.</translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation>Chrominanz ausgleichen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation>Dämpft vorherrschende Farbkanäle bei gleicher Helligkeit: mildert Farbstiche und übersättigte Farben; Grau bleibt grau.</translation>
    </message>
    <message>
        <source>tooltip CO Stärke</source>
        <translation>Stärke des Filters.</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Farbkanal Gradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Eine Gradationskurve für jeden Farbkanal: für Farblooks und zum Entfernen von Farbstichen.</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Farbkanal Gradation (logarithm.)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Gradationskurven der Farbkanäle auf logarithmischer Achse: feinere Kontrolle über die Schatten.</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Farbkanäle mischen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Mischt Farbkanäle ineinander, etwa für Falschfarben oder einen Infrarot-Look.</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Rot-Grün</translation>
    </message>
    <message>
        <source>tooltip CO Rot-Grün</source>
        <translation>Wie stark Rot und Grün vermischt werden.</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Rot-Blau</translation>
    </message>
    <message>
        <source>tooltip CO Rot-Blau</source>
        <translation>Wie stark Rot und Blau vermischt werden.</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Grün-Blau</translation>
    </message>
    <message>
        <source>tooltip CO Grün-Blau</source>
        <translation>Wie stark Grün und Blau vermischt werden.</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>chromatische Aberrationen korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Entfernt farbige Säume an kontrastreichen Kanten.</translation>
    </message>
    <message>
        <source>tooltip CO Radius</source>
        <translation>Breite der Säume, die entfernt werden.</translation>
    </message>
    <message>
        <source>tooltip CO Schärfe</source>
        <translation>Wie stark die Säume entfärbt werden.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Farbleuchtkraft</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Macht Farben leuchtender, ohne die Helligkeit zu ändern.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Macht das Bild wärmer oder kühler.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>kalt</translation>
    </message>
    <message>
        <source>tooltip CO Temperatur</source>
        <translation>Wärmer (gelblich) oder kühler (bläulich).</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Farbton Sättigung Belichtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Farbton, Sättigung und Belichtung des ganzen Bildes.</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Farbtöne anpassen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Verschiebt einzelne Farbtöne, etwa ein Grün mehr ins Gelbe oder ein Blau mehr ins Cyan.</translation>
    </message>
    <message>
        <source>tooltip CO Gelb</source>
        <translation>Ändert die gelben Töne.</translation>
    </message>
    <message>
        <source>tooltip CO Cyan</source>
        <translation>Ändert die cyanfarbenen Töne.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>tooltip CO Violett</source>
        <translation>Ändert die violetten Töne.</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Farbtöne belichten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Hellt einzelne Farbtöne auf oder dunkelt sie ab, etwa einen blauen Himmel.</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Licht/Schatten färben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Steuert die Farbigkeit von Lichtern und Schatten getrennt.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Lichter färben</translation>
    </message>
    <message>
        <source>tooltip CO Lichter färben</source>
        <translation>Farbigkeit der Lichter.</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Schatten färben</translation>
    </message>
    <message>
        <source>tooltip CO Schatten färben</source>
        <translation>Farbigkeit der Schatten.</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>manueller Weißabgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Weißabgleich von Hand: die gewählte Farbe wird neutral.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip CO Farbe</source>
        <translation>Farbe, die neutral werden soll. Klicken Sie auf eine Stelle, die grau oder weiß sein sollte.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Verschiebt die Farben des Bildes zwischen den Gegenfarben.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-Rot</translation>
    </message>
    <message>
        <source>tooltip CO Cyan-Rot</source>
        <translation>Verschiebt die Farbe zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-Grün</translation>
    </message>
    <message>
        <source>tooltip CO Magenta-Grün</source>
        <translation>Verschiebt die Farbe zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Gelb-Blau</translation>
    </message>
    <message>
        <source>tooltip CO Gelb-Blau</source>
        <translation>Verschiebt die Farbe zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Schwächt oder verstärkt einzelne Farben der Palette.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip CO Orange</source>
        <translation>Orange schwächer oder stärker.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>tooltip CO Himmelblau</source>
        <translation>Himmelblau schwächer oder stärker.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>tooltip CO Königsblau</source>
        <translation>Königsblau schwächer oder stärker.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>tooltip CO Lila</source>
        <translation>Lila schwächer oder stärker.</translation>
    </message>
    <message>
        <source>tooltip CO Magenta</source>
        <translation>Magenta schwächer oder stärker.</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>manueller RGB-Punkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Schwarz- und Weißpunkt für jeden Farbkanal von Hand.</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>tooltip CO Dunkelrot</source>
        <translation>Schwarzpunkt des Rotkanals.</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <source>tooltip CO Hellrot</source>
        <translation>Weißpunkt des Rotkanals.</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>tooltip CO Dunkelgrün</source>
        <translation>Schwarzpunkt des Grünkanals.</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>tooltip CO Hellgrün</source>
        <translation>Weißpunkt des Grünkanals.</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>tooltip CO Dunkelblau</source>
        <translation>Schwarzpunkt des Blaukanals.</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>tooltip CO Hellblau</source>
        <translation>Weißpunkt des Blaukanals.</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Gauss-Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Zeichnet das Bild gleichmäßig weich.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Legt einen weichen Schein über das Bild, wie ein Weichzeichnerfilter vor dem Objektiv.</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>tooltip EH Abdunkeln</source>
        <translation>Dunkelt den Schein ab, damit das Bild nicht zu hell wird.</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>kantenerhaltende Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Zeichnet Flächen weich und lässt Kanten scharf.</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Farbton Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Zeichnet nur Bereiche im gewählten Farbton weich, etwa Haut.</translation>
    </message>
    <message>
        <source>tooltip EH Farbton</source>
        <translation>Farbton der Bereiche, die weichgezeichnet werden. Klicken Sie ins Bild.</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Unter Wasser</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Zeigt das Bild wie unter Wasser: bläulich, gedämpft und leicht gewellt.</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Heimcomputer</source>
        <translation>Heimcomputer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Zeigt das Bild in groben Blöcken und wenigen Farben wie auf einem alten Heimcomputer.</translation>
    </message>
    <message>
        <source>Blockgröße</source>
        <translation>Blockgröße</translation>
    </message>
    <message>
        <source>Pointillismus</source>
        <translation>Pointillismus</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Setzt das Bild aus vielen farbigen Tupfen zusammen.</translation>
    </message>
    <message>
        <source>Eigenfarbe</source>
        <translation>Eigenfarbe</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Setzt das Bild aus plastischen Würfeln in seinen Farben zusammen.</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Legt ein goldenes Ornament aus Ringen und Ranken über das Bild.</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Ringe</source>
        <translation>Ringe</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Verjüngung</source>
        <translation>Verjüngung</translation>
    </message>
    <message>
        <source>Muster</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Fotomosaik</source>
        <translation>Fotomosaik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation>Setzt das Bild aus vielen kleinen, getönten Bildern zusammen.</translation>
    </message>
    <message>
        <source>Vielfalt</source>
        <translation>Vielfalt</translation>
    </message>
    <message>
        <source>Tönung</source>
        <translation>Tönung</translation>
    </message>
    <message>
        <source>Themenmosaik</source>
        <translation>Themenmosaik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Setzt das Bild aus den Mustern eines Themas zusammen.</translation>
    </message>
    <message>
        <source>Thema</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Blasen</source>
        <translation>Blasen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Setzt das Bild aus glänzenden Blasen zusammen, von einer Seite beleuchtet.</translation>
    </message>
    <message>
        <source>Licht</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Luftblasen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Lässt Luftblasen von einer Stelle aus durch das Bild aufsteigen.</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Seifenblasen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Lässt schillernde Seifenblasen über dem Bild schweben.</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Tontrennung</source>
        <translation>Tontrennung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Teilt die Farben des Bildes in wenige harte Stufen.</translation>
    </message>
    <message>
        <source>Stufen</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop-Art</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Wiederholt das Bild in Kacheln mit grellen, flachen Farben.</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation>Flaggen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation>Legt das Bild auf ein wehendes Banner.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation>Schneidet das Bild in die Form eines Motivs.</translation>
    </message>
    <message>
        <source>Gezeichnetes Motiv</source>
        <translation>Gezeichnetes Motiv</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation>Legt ein von Hand gezeichnetes Motiv über das Bild.</translation>
    </message>
    <message>
        <source>Rasterdruck</source>
        <translation>Rasterdruck</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Druckt das Bild mit Rasterpunkten wie in einer Zeitung.</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Setzt einen weichen, farbigen Rand um das Bild.</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>Fraktal</source>
        <translation>Fraktal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Zeichnet die Apfelmännchen-Menge in den gewählten Farben; mit einem Ebeneneffekt über das Bild gelegt.</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Psychedelisch</source>
        <translation>Psychedelisch</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Dreht die Farben mit der Helligkeit, so dass Verläufe zu Regenbogenbändern werden.</translation>
    </message>
    <message>
        <source>Farbwechsel</source>
        <translation>Farbwechsel</translation>
    </message>
    <message>
        <source>Farbsolarisation</source>
        <translation>Farbsolarisation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Kehrt helle Töne um wie bei einer Solarisation in der Dunkelkammer, in Farbe.</translation>
    </message>
    <message>
        <source>Strichzeichnung</source>
        <translation>Strichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Macht aus dem Bild reines Schwarz und Weiß, gemessen an der Helligkeit der Umgebung.</translation>
    </message>
    <message>
        <source>Schwelle</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Polygone</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Setzt das Bild aus flachen Dreiecken zusammen, die den Kanten folgen.</translation>
    </message>
    <message>
        <source>Wachs</source>
        <translation>Wachs</translation>
    </message>
    <message>
        <source>Vierecke</source>
        <translation>Vierecke</translation>
    </message>
    <message>
        <source>Linien</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Zusammenfassen</source>
        <translation>Zusammenfassen</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoskop</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Spiegelt das Bild in Segmenten um eine Mitte wie ein Kaleidoskop.</translation>
    </message>
    <message>
        <source>Segmente</source>
        <translation>Segmente</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Alterung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation>Lässt das Bild alt aussehen: verblasst, getönt und mit Flecken und Korn.</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>wenig</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>viel</translation>
    </message>
    <message>
        <source>Buttercreme</source>
        <translation>Buttercreme</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>Weicher, heller Look mit cremigen Farben.</translation>
    </message>
    <message>
        <source>Spielzeugkamera</source>
        <translation>Spielzeugkamera</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>Look einer einfachen Kunststoffkamera: dunkle Ecken, weicher Rand, Farbsäume.</translation>
    </message>
    <message>
        <source>Traumlicht</source>
        <translation>Traumlicht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>Legt ein weiches, leuchtendes Bild über das scharfe wie bei der Sandwich-Technik.</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>Lomo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Kräftige Farben, starke Kontraste und dunkle Ecken.</translation>
    </message>
    <message>
        <source>Dramatik</source>
        <translation>Dramatik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDurede</source>
        <translation>Harter, entsättigter Look mit viel Details und Kontrast.</translation>
    </message>
    <message>
        <source>Lithabzug</source>
        <translation>Lithabzug</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>Look eines Lithabzugs: harte Schatten, weiche, getönte Lichter.</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>Look eines Infrarotfilms: helles Laub, dunkler Himmel, leuchtende Lichter.</translation>
    </message>
    <message>
        <source>High Key</source>
        <translation>High Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>Heller, luftiger Look mit wenig Schatten.</translation>
    </message>
    <message>
        <source>Low Key</source>
        <translation>Low Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>Dunkler Look, in dem das Licht nur wenige Teile hervorhebt.</translation>
    </message>
    <message>
        <source>Crossentwicklung</source>
        <translation>Crossentwicklung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Farbverschiebungen wie bei einem Film im falschen Entwickler.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Randlicht</translation>
    </message>
    <message>
        <source>Altweibersommer</source>
        <translation>Altweibersommer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Warme, goldene Herbstfarben mit weichem Leuchten.</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Verlegt die Aufnahme in eine andere Tageszeit, vom Abendrot bis zur Nacht.</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Jahreszeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Färbt die Landschaft wie in einer anderen Jahreszeit, vom Winter bis zum Herbst.</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation>Zeichnet einen verzweigten Blitz entlang einer Linie in den Himmel.</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Verzweigung</source>
        <translation>Verzweigung</translation>
    </message>
    <message>
        <source>Zickzack</source>
        <translation>Zickzack</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Sterne</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Setzt Sterne in den dunklen Himmel über dem Horizont.</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Selektivität</source>
        <translation>Selektivität</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Setzt einen leuchtenden Mond in der gewählten Phase an den Himmel.</translation>
    </message>
    <message>
        <source>Blendenflecke</source>
        <translation>Blendenflecke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Zeichnet die Reflexe einer Lichtquelle im Objektiv über das Bild.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>Linsenleuchten</source>
        <translation>Linsenleuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Lässt eine Lichtquelle mit Strahlenkranz im Objektiv leuchten.</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Lässt schräge Regenstreifen über das Bild fallen.</translation>
    </message>
    <message>
        <source>Neigung</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Lässt Schneeflocken über dem Bild fallen.</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Spannt einen Regenbogen über den Himmel.</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Lässt ein wogendes Polarlicht entlang einer Linie am Himmel leuchten.</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Wellen</source>
        <translation>Wellen</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Spiegelt das Bild über einer Wasserlinie wie in einem See.</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Streckung</translation>
    </message>
    <message>
        <source>Wasserlinie</source>
        <translation>Wasserlinie</translation>
    </message>
    <message>
        <source>Nebelbank</source>
        <translation>Nebelbank</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Legt eine Nebelbank entlang einer Linie über die Landschaft.</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Schutz</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Wachsmalerei</source>
        <translation>Wachsmalerei</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Malt das Bild mit weichen, glänzenden Wachsfarben, von der Seite beleuchtet.</translation>
    </message>
    <message>
        <source>Härte</source>
        <translation>Härte</translation>
    </message>
    <message>
        <source>Plastik</source>
        <translation>Plastik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Lässt das Bild wie geformten, glänzenden Kunststoff erscheinen.</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>Lichtstrahlen</source>
        <translation>Lichtstrahlen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Lässt helle Bildteile in Strahlen von einem Punkt aus leuchten.</translation>
    </message>
    <message>
        <source>Glühen</source>
        <translation>Glühen</translation>
    </message>
    <message>
        <source>Ölfarbe</source>
        <translation>Ölfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Fasst benachbarte Farben zu Flächen zusammen wie dick aufgetragene Ölfarbe.</translation>
    </message>
    <message>
        <source>Comic</source>
        <translation>Comic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Zeichnet das Bild als Comic: flache Farbstufen mit dunklen Umrisslinien.</translation>
    </message>
    <message>
        <source>Solarisation</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Bleistiftzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Zeichnet die Kanten des Bildes mit grauem Bleistift auf weißes Papier.</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Buntstiftzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Zeichnet die Kanten des Bildes mit Buntstiften in seinen eigenen Farben.</translation>
    </message>
    <message>
        <source>Lichtmalerei</source>
        <translation>Lichtmalerei</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Lässt die Konturen des Bildes in farbigem Licht leuchten wie bei einer Langzeitbelichtung.</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Gemälde</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Fasst ähnliche Farben zu gemalten Flächen zusammen.</translation>
    </message>
    <message>
        <source>Ölgemälde</source>
        <translation>Ölgemälde</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Malt das Bild in Farbflächen mit dem Relief dicker Ölfarbe.</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Schraffur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Zeichnet die dunklen Bildteile mit schrägen Federstrichen nach.</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Kreidezeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Zeichnet das Bild mit Kreide auf rauem, farbigem Papier.</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Papierfarbe</source>
        <translation>Papierfarbe</translation>
    </message>
    <message>
        <source>Pinselmalerei</source>
        <translation>Pinselmalerei</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Malt das Bild Strich für Strich mit dem Pinsel nach, mit dem Relief der Farbe.</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Durchgänge</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>Deckung</source>
        <translation>Deckung</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Aquarell</source>
        <translation>Aquarell</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Malt das Bild mit verlaufenden Wasserfarben auf Papier.</translation>
    </message>
    <message>
        <source>Abnahme</source>
        <translation>Abnahme</translation>
    </message>
    <message>
        <source>Überlappung</source>
        <translation>Überlappung</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Lichtschein</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Legt einen farbigen Lichtschein aus einer Textur über das Bild.</translation>
    </message>
    <message>
        <source>Textur</source>
        <translation>Textur</translation>
    </message>
    <message>
        <source>Lichtrand</source>
        <translation>Lichtrand</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Lässt Licht von den Rändern in das Bild fallen.</translation>
    </message>
    <message>
        <source>Lichteinfall</source>
        <translation>Lichteinfall</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Zeigt Lichteinfall wie bei einer undichten Kamera.</translation>
    </message>
    <message>
        <source>Scheinwerfer</source>
        <translation>Scheinwerfer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Beleuchtet eine Stelle des Bildes mit einem geformten Scheinwerfer.</translation>
    </message>
    <message>
        <source>Farbstruktur</source>
        <translation>Farbstruktur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Tönt das Bild mit einer farbigen Struktur.</translation>
    </message>
    <message>
        <source>Staub</source>
        <translation>Staub</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Streut Staub und Kratzer wie auf einem alten Abzug über das Bild.</translation>
    </message>
    <message>
        <source>Lichtstimmung</source>
        <translation>Lichtstimmung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Legt eine farbige Lichtstimmung aus einer Textur über das Bild.</translation>
    </message>
    <message>
        <source>Feuerwerk</source>
        <translation>Feuerwerk</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Zündet ein Feuerwerk am Himmel.</translation>
    </message>
    <message>
        <source>Funkeln</source>
        <translation>Funkeln</translation>
    </message>
    <message>
        <source>Stoff</source>
        <translation>Stoff</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Druckt das Bild auf einen Stoff mit sichtbarem Gewebe.</translation>
    </message>
    <message>
        <source>Kachelung</source>
        <translation>Kachelung</translation>
    </message>
    <message>
        <source>Schattierung</source>
        <translation>Schattierung</translation>
    </message>
    <message>
        <source>Risse</source>
        <translation>Risse</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Überzieht das Bild mit Rissen wie alte Farbe.</translation>
    </message>
    <message>
        <source>Stein</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Legt das Bild auf eine Steinoberfläche.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Druckt das Bild auf strukturiertes, getöntes Papier.</translation>
    </message>
    <message>
        <source>Metall</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Prägt das Bild in eine Metalloberfläche.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Legt das Bild auf eine gewellte Oberfläche.</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Zerlegt das Bild in Puzzleteile.</translation>
    </message>
    <message>
        <source>Filmrahmen</source>
        <translation>Filmrahmen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Setzt das Bild in den Rahmen eines Filmnegativs.</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Dunkelt die Ränder des Bildes mit einer Vignette ab.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Verzerrung</translation>
    </message>
    <message>
        <source>Doppelbelichtung</source>
        <translation>Doppelbelichtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Belichtet ein zweites Bild in das Bild hinein.</translation>
    </message>
    <message>
        <source>Lochkamera</source>
        <translation>Lochkamera</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Zeigt das Bild wie in einer Lochkamera projiziert.</translation>
    </message>
    <message>
        <source>Umgedreht</source>
        <translation>Umgedreht</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Lässt Laserstrahlen durch das Bild leuchten.</translation>
    </message>
    <message>
        <source>Fensterlicht</source>
        <translation>Fensterlicht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Lässt Licht wie durch ein Fenster auf das Bild fallen.</translation>
    </message>
    <message>
        <source>Mikrostruktur</source>
        <translation>Mikrostruktur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure</source>
        <translation>Prägt dem Bild eine feine Oberflächenstruktur ein.</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Farbharmonie</source>
        <translation>Farbharmonie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation>Gibt dem Foto die Farbstimmung einer von 30 Referenzen: seine Farben werden den Farben der gewählten Stimmung angeglichen.</translation>
    </message>
    <message>
        <source>Stimmung</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Stimmung</source>
        <translation>Die Farbstimmung, deren Farben das Foto annimmt (1 bis 30).</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Stärke</source>
        <translation>Wie weit die Farben des Fotos der Stimmung folgen.</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Helligkeit</source>
        <translation>Hellt das Ergebnis auf oder dunkelt es ab; die Mitte lässt die Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Kontrast</source>
        <translation>Mehr oder weniger Kontrast im Ergebnis; die Mitte lässt ihn.</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Sättigung</source>
        <translation>Kräftigere oder blassere Farben im Ergebnis; die Mitte lässt sie.</translation>
    </message>
    <message>
        <source>Himmel verändern</source>
        <translation>Himmel verändern</translation>
    </message>
    <message>
        <source>ganz</source>
        <translation>ganz</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Himmel</source>
        <translation>Wie stark blaue Himmelsfarben mitverändert werden; links bleibt der Himmel, wie er ist.</translation>
    </message>
    <message>
        <source>Haut verändern</source>
        <translation>Haut verändern</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Haut</source>
        <translation>Wie stark Hauttöne mitverändert werden; links bleiben sie, wie sie sind.</translation>
    </message>
    <message>
        <source>Überstrahlung</source>
        <translation>Überstrahlung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Lässt helle Bildteile in ihre Umgebung überstrahlen, wie Licht in einer leicht beschlagenen Linse.</translation>
    </message>
    <message>
        <source>tooltip LI Bloom Stärke</source>
        <translation>Wie hell die Überstrahlung ist.</translation>
    </message>
    <message>
        <source>tooltip LI Farbtemperatur</source>
        <translation>Die Farbe des Lichts: links warm (Kerzenlicht), rechts kalt (Himmelslicht).</translation>
    </message>
    <message>
        <source>Neonlicht</source>
        <translation>Neonlicht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Lässt die Bildteile in der gewählten Farbe wie Neonröhren leuchten.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Leuchtkraft</translation>
    </message>
    <message>
        <source>tooltip LI Neon Leuchtkraft</source>
        <translation>Wie stark die gewählten Farben leuchten.</translation>
    </message>
    <message>
        <source>Reichweite</source>
        <translation>Reichweite</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>kurz</translation>
    </message>
    <message>
        <source>tooltip LI Neon Reichweite</source>
        <translation>Wie weit das Leuchten in die Umgebung reicht.</translation>
    </message>
    <message>
        <source>tooltip LI Neon Härte</source>
        <translation>Wie scharf das Leuchten an seinem Rand abfällt.</translation>
    </message>
    <message>
        <source>tooltip LI Neon Farbe</source>
        <translation>Die Farbe, die leuchten soll; Bildteile nahe dieser Farbe leuchten.</translation>
    </message>
    <message>
        <source>Objektivverzeichnung</source>
        <translation>Objektivverzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Wölbt das Bild tonnen- oder kissenförmig um ein Zentrum, wie es ein Objektiv tut, oder gleicht eine solche Verzeichnung aus.</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Verzeichnung</translation>
    </message>
    <message>
        <source>kissenförmig</source>
        <translation>kissenförmig</translation>
    </message>
    <message>
        <source>tonnenförmig</source>
        <translation>tonnenförmig</translation>
    </message>
    <message>
        <source>tooltip GE Verzeichnung</source>
        <translation>Stärke und Richtung der Wölbung; die Mitte lässt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip GE Zentrum</source>
        <translation>Der Mittelpunkt der Verformung; ins Vorschaubild klicken, um ihn zu setzen.</translation>
    </message>
    <message>
        <source>Farbkanäle verschieben</source>
        <translation>Farbkanäle verschieben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Vergrößert Rot, Grün und Blau unterschiedlich stark um ein Zentrum, sodass zum Rand hin Farbsäume entstehen.</translation>
    </message>
    <message>
        <source>tooltip GE Farbkanäle Stärke</source>
        <translation>Wie weit die Farbkanäle gegeneinander verschoben werden.</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>innen</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>außen</translation>
    </message>
    <message>
        <source>tooltip GE Farbkanal</source>
        <translation>Die Richtung, in die dieser Farbkanal verschoben wird.</translation>
    </message>
    <message>
        <source>Luftkissen</source>
        <translation>Luftkissen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Bläht das Bild um ein Zentrum auf, als würde es von hinten aufgepumpt.</translation>
    </message>
    <message>
        <source>Wölbung</source>
        <translation>Wölbung</translation>
    </message>
    <message>
        <source>tooltip GE Wölbung</source>
        <translation>Wie stark sich das Bild aufbläht.</translation>
    </message>
    <message>
        <source>tooltip GE Luftkissen Größe</source>
        <translation>Die Größe des aufgeblähten Bereichs.</translation>
    </message>
    <message>
        <source>Bild im Rahmen</source>
        <translation>Bild im Rahmen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Verkleinert das Bild um ein Zentrum und legt einen schwarzen Rahmen darum.</translation>
    </message>
    <message>
        <source>tooltip GE Rahmen Größe</source>
        <translation>Wie breit der Rahmen um das verkleinerte Bild ist.</translation>
    </message>
    <message>
        <source>Versatz</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Verschiebt das Bild waagrecht und senkrecht; was auf einer Seite hinausläuft, kommt auf der anderen wieder herein.</translation>
    </message>
    <message>
        <source>tooltip GE Versatz</source>
        <translation>Wie weit das Bild in dieser Richtung verschoben wird; die Mitte lässt es stehen.</translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation>Scheren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Schert das Bild: Zeilen oder Spalten werden gegeneinander verschoben, sodass Rechtecke zu Parallelogrammen werden.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren</source>
        <translation>Stärke und Richtung der Scherung; die Mitte lässt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip GE Zoom</source>
        <translation>Vergrößert das Ergebnis, um leere Ränder abzuschneiden.</translation>
    </message>
    <message>
        <source>Stauchen und Strecken</source>
        <translation>Stauchen und Strecken</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Staucht oder streckt das Bild waagrecht und senkrecht um ein Zentrum.</translation>
    </message>
    <message>
        <source>stauchen</source>
        <translation>stauchen</translation>
    </message>
    <message>
        <source>strecken</source>
        <translation>strecken</translation>
    </message>
    <message>
        <source>tooltip GE Strecken</source>
        <translation>Stauchen nach links, Strecken nach rechts; die Mitte lässt das Bild unverändert.</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Auflösen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Löst das Bild in Körner auf: jedes Pixel nimmt in mehreren Durchgängen die Farbe eines zufälligen Nachbarn an.</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Durchgänge</source>
        <translation>Wie oft die Pixel getauscht werden; mehr Durchgänge lösen das Bild weiter auf.</translation>
    </message>
    <message>
        <source>Durchmischung</source>
        <translation>Durchmischung</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Durchmischung</source>
        <translation>Wie viele Pixel bei jedem Durchgang eine fremde Farbe annehmen.</translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Anteil</source>
        <translation>Wie viel von seiner eigenen Farbe ein Pixel behält.</translation>
    </message>
    <message>
        <source>Spiegeln links und rechts</source>
        <translation>Spiegeln links und rechts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Spiegelt eine Bildhälfte an einer senkrechten Achse auf die andere.</translation>
    </message>
    <message>
        <source>linke Seite</source>
        <translation>linke Seite</translation>
    </message>
    <message>
        <source>rechte Seite</source>
        <translation>rechte Seite</translation>
    </message>
    <message>
        <source>tooltip GE Spiegel Deckung</source>
        <translation>Welche Seite vom Spiegelbild bedeckt wird und wie deckend; die Mitte lässt das Bild unverändert.</translation>
    </message>
    <message>
        <source>Achse</source>
        <translation>Achse</translation>
    </message>
    <message>
        <source>tooltip GE Spiegel Achse</source>
        <translation>Wo die Spiegelachse liegt; ins Vorschaubild klicken, um sie zu setzen.</translation>
    </message>
    <message>
        <source>Spiegeln oben und unten</source>
        <translation>Spiegeln oben und unten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Spiegelt eine Bildhälfte an einer waagrechten Achse auf die andere, wie eine Spiegelung im Wasser.</translation>
    </message>
    <message>
        <source>obere Seite</source>
        <translation>obere Seite</translation>
    </message>
    <message>
        <source>untere Seite</source>
        <translation>untere Seite</translation>
    </message>
    <message>
        <source>Strudel</source>
        <translation>Strudel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Verdreht das Bild um ein Zentrum zu einem Strudel, in der Mitte am stärksten.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Radius</source>
        <translation>Die Größe des Strudels.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Drehung</source>
        <translation>Wie stark und in welche Richtung gedreht wird; die Mitte lässt das Bild unverändert.</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Zieht das Bild zu einem Zentrum hin oder drückt es davon weg, wie unter einer Lupe.</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>abstoßen</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>anziehen</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Ziehen nach rechts, Abstoßen nach links; die Mitte lässt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Radius</source>
        <translation>Die Größe des Bereichs um das Zentrum, den der Magnet erfasst.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Legt das Bild in Wellen, wie unter bewegtem Wasser, mit hellen Lichtbändern.</translation>
    </message>
    <message>
        <source>Frequenz horizontal</source>
        <translation>Frequenz horizontal</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Frequenz</source>
        <translation>Wie dicht die Wellen in dieser Richtung aufeinander folgen.</translation>
    </message>
    <message>
        <source>Frequenz vertikal</source>
        <translation>Frequenz vertikal</translation>
    </message>
    <message>
        <source>Amplitude horizontal</source>
        <translation>Amplitude horizontal</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Amplitude</source>
        <translation>Wie weit die Wellen das Bild in dieser Richtung auslenken.</translation>
    </message>
    <message>
        <source>Amplitude vertikal</source>
        <translation>Amplitude vertikal</translation>
    </message>
    <message>
        <source>Lichtbänder</source>
        <translation>Lichtbänder</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Lichtbänder</source>
        <translation>Wie stark die Lichtbänder je nach Helligkeit des Bildes sind.</translation>
    </message>
    <message>
        <source>Glasstruktur</source>
        <translation>Glasstruktur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Zeigt das Bild wie durch ein geriffeltes Glas, mit Lichtreflexen auf der Oberfläche.</translation>
    </message>
    <message>
        <source>Wiederholung</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>tooltip GE Glas Wiederholung</source>
        <translation>Wie oft sich die Glasstruktur über das Bild wiederholt.</translation>
    </message>
    <message>
        <source>tooltip GE Glas Stärke</source>
        <translation>Wie stark das Glas das Bild verzerrt.</translation>
    </message>
    <message>
        <source>tooltip GE Glas Licht</source>
        <translation>Woher das Licht auf das Glas fällt.</translation>
    </message>
    <message>
        <source>Gradientenschärfung</source>
        <translation>Gradientenschärfung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>Schärft Kanten entlang ihrer Helligkeitsverläufe, ohne Säume in flachen Flächen.</translation>
    </message>
    <message>
        <source>tooltip SG Reichweite</source>
        <translation>Wie weit die Schärfung von einer Kante aus wirkt.</translation>
    </message>
    <message>
        <source>tooltip SG Stärke</source>
        <translation>Wie stark geschärft wird.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip SG Weichzeichnung</source>
        <translation>Wie weit die Helligkeit vorher geglättet wird; größere Werte schärfen gröbere Strukturen.</translation>
    </message>
    <message>
        <source>Helligkeitsschutz</source>
        <translation>Helligkeitsschutz</translation>
    </message>
    <message>
        <source>tooltip SG Helligkeitsschutz</source>
        <translation>Schützt sehr helle und sehr dunkle Bildteile vor dem Schärfen.</translation>
    </message>
    <message>
        <source>Detailabhängigkeit</source>
        <translation>Detailabhängigkeit</translation>
    </message>
    <message>
        <source>tooltip SG Detailabhängigkeit</source>
        <translation>Schärft feine Details mehr als große Flächen.</translation>
    </message>
    <message>
        <source>Farbton halten</source>
        <translation>Farbton halten</translation>
    </message>
    <message>
        <source>tooltip SG Farbton halten</source>
        <translation>Wie weit die Farbtöne beim Schärfen erhalten bleiben.</translation>
    </message>
    <message>
        <source>Kernschärfung</source>
        <translation>Kernschärfung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Schärft mit Filterkernen, die aus den Strukturen des Bildes selbst gelernt werden, über mehrere Radien.</translation>
    </message>
    <message>
        <source>tooltip SG Kern Radius</source>
        <translation>Der größte Radius, mit dem geschärft wird.</translation>
    </message>
    <message>
        <source>spitz</source>
        <translation>spitz</translation>
    </message>
    <message>
        <source>tooltip SG Kern Form</source>
        <translation>Wie spitz oder breit der Filterkern ist.</translation>
    </message>
    <message>
        <source>Radiusfaktor</source>
        <translation>Radiusfaktor</translation>
    </message>
    <message>
        <source>tooltip SG Kern Radiusfaktor</source>
        <translation>Wie schnell die Radien von Stufe zu Stufe abnehmen.</translation>
    </message>
    <message>
        <source>tooltip SG Kern Anteil</source>
        <translation>Welcher Anteil schwacher Gewichte im Filterkern bleibt.</translation>
    </message>
    <message>
        <source>tooltip SG Schutz</source>
        <translation>Schützt feine Strukturen und Rauschen vor zu starker Schärfung.</translation>
    </message>
    <message>
        <source>Detailkurve</source>
        <translation>Detailkurve</translation>
    </message>
    <message>
        <source>tooltip SG Detailkurve</source>
        <translation>Wie stark die Schärfung dem Detailgehalt folgt.</translation>
    </message>
    <message>
        <source>Kernschärfung RGB</source>
        <translation>Kernschärfung RGB</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation>Wie die Kernschärfung, aber für Rot, Grün und Blau getrennt.</translation>
    </message>
    <message>
        <source>Lokale Kernschärfung</source>
        <translation>Lokale Kernschärfung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen</source>
        <translation>Schärft jedes Pixel mit einem Kern aus den ihm ähnlichen Bildstellen seiner Umgebung.</translation>
    </message>
    <message>
        <source>Weiche Korona</source>
        <translation>Weiche Korona</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Lässt von den Kanten des Bildes weiche, leuchtende Schleier ausgehen.</translation>
    </message>
    <message>
        <source>tooltip SG Glättung</source>
        <translation>Wie weit die Kanten vorher geglättet werden.</translation>
    </message>
    <message>
        <source>Weglänge</source>
        <translation>Weglänge</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>lang</translation>
    </message>
    <message>
        <source>tooltip SG Weglänge</source>
        <translation>Wie weit das Leuchten von den Kanten weg fließt.</translation>
    </message>
    <message>
        <source>Fluss</source>
        <translation>Fluss</translation>
    </message>
    <message>
        <source>tooltip SG Fluss</source>
        <translation>Ob das Leuchten zu den hellen oder den dunklen Seiten der Kanten fließt.</translation>
    </message>
    <message>
        <source>Fließende Korona</source>
        <translation>Fließende Korona</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Wie die weiche Korona, doch die Schleier fließen in langen Strömen.</translation>
    </message>
    <message>
        <source>Korona</source>
        <translation>Korona</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Umgibt die Kanten des Bildes mit leuchtenden Strahlen in der gewählten Farbe.</translation>
    </message>
    <message>
        <source>Nachleuchten</source>
        <translation>Nachleuchten</translation>
    </message>
    <message>
        <source>tooltip SG Nachleuchten</source>
        <translation>Wie lang die Strahlen nachleuchten.</translation>
    </message>
    <message>
        <source>tooltip SG Intensität</source>
        <translation>Wie hell die Strahlen sind.</translation>
    </message>
    <message>
        <source>Grundhelligkeit</source>
        <translation>Grundhelligkeit</translation>
    </message>
    <message>
        <source>tooltip SG Grundhelligkeit</source>
        <translation>Wie hell das Bild unter den Strahlen bleibt.</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>tooltip SG Richtung</source>
        <translation>In welche Richtung die Strahlen abgelenkt werden.</translation>
    </message>
    <message>
        <source>Biegung</source>
        <translation>Biegung</translation>
    </message>
    <message>
        <source>tooltip SG Biegung</source>
        <translation>Wie stark sich die Strahlen krümmen.</translation>
    </message>
    <message>
        <source>Rauschen</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <source>tooltip SG Rauschen</source>
        <translation>Wie unruhig die Strahlen verlaufen.</translation>
    </message>
    <message>
        <source>tooltip SG Farbe</source>
        <translation>Die Farbe des Leuchtens.</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation>Lässt Flammen von den Kanten des Bildes aufsteigen.</translation>
    </message>
    <message>
        <source>tooltip SG Glühen</source>
        <translation>Wie stark die Flammen glühen.</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Drift</translation>
    </message>
    <message>
        <source>tooltip SG Drift</source>
        <translation>Wie stark die Flammen oder der Rauch nach oben treiben.</translation>
    </message>
    <message>
        <source>Frei</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Rauch</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation>Lässt Rauchschwaden von den Kanten des Bildes aufsteigen.</translation>
    </message>
    <message>
        <source>tooltip SG Dichte</source>
        <translation>Wie dicht der Rauch ist.</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>tooltip SG Gradient</source>
        <translation>Wie stark der Rauch den Helligkeitsverläufen des Bildes folgt.</translation>
    </message>
    <message>
        <source>Turbulenz</source>
        <translation>Turbulenz</translation>
    </message>
    <message>
        <source>tooltip SG Turbulenz</source>
        <translation>Wie stark der Rauch wirbelt.</translation>
    </message>
    <message>
        <source>tooltip SG Variation</source>
        <translation>Wie unterschiedlich die Schwaden sind.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwertdifferenz</source>
        <translation>Tonemapping Mittelwertdifferenz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Gleicht große Helligkeitsunterschiede aus, indem jedes Pixel mit dem Mittel seiner Umgebung verglichen wird.</translation>
    </message>
    <message>
        <source>Tonemapping logarithmisch</source>
        <translation>Tonemapping logarithmisch</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Gleicht Lichter und Schatten auf logarithmischer Skala an das Mittel der Umgebung an; wirkt natürlich.</translation>
    </message>
    <message>
        <source>Tonemapping linear</source>
        <translation>Tonemapping linear</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Gleicht Lichter und Schatten linear an das Mittel ihrer Umgebung an.</translation>
    </message>
    <message>
        <source>Tonemapping exponentiell</source>
        <translation>Tonemapping exponentiell</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Gleicht Lichter und Schatten mit einer exponentiellen Kurve an das Mittel ihrer Umgebung an; kräftiger Ausdruck.</translation>
    </message>
    <message>
        <source>Tonemapping Gradient</source>
        <translation>Tonemapping Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Komprimiert die Helligkeit nach ihren örtlichen Verläufen, sodass Kanten Zeichnung behalten.</translation>
    </message>
    <message>
        <source>Tonemapping konstanter Gradient</source>
        <translation>Tonemapping konstanter Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation>Wie das Gradienten-Tonemapping, aber mit gleichmäßiger Kompression über das ganze Bild.</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Tonemapping Sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Gleicht die Helligkeit mit einer S-förmigen Kurve an die Umgebung an; weiche Übergänge.</translation>
    </message>
    <message>
        <source>Tonemapping Helligkeitsgradient</source>
        <translation>Tonemapping Helligkeitsgradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Verbindet den Ausgleich zum Umgebungsmittel mit einer Kompression nach Helligkeitsverläufen.</translation>
    </message>
    <message>
        <source>Tonemapping intensiv</source>
        <translation>Tonemapping intensiv</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Starker örtlicher Ausgleich für einen dramatischen Ausdruck mit viel Zeichnung.</translation>
    </message>
    <message>
        <source>Tonemapping iterativ Kontrast</source>
        <translation>Tonemapping iterativ Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Gleicht die Helligkeit in mehreren Schritten aus und hebt dabei den örtlichen Kontrast.</translation>
    </message>
    <message>
        <source>Tonemapping iterativ Brillanz</source>
        <translation>Tonemapping iterativ Brillanz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Gleicht die Helligkeit in mehreren Schritten aus und gibt dem Bild dabei Brillanz.</translation>
    </message>
    <message>
        <source>Retinex</source>
        <translation>Retinex</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex</source>
        <translation>Trennt die Beleuchtung vom Bild über mehrere Stufen und gleicht sie aus; hellt Schatten auf und stellt Farben wieder her.</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Stufen</source>
        <translation>Über wie viele Größenstufen die Beleuchtung geschätzt wird.</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Stärke</source>
        <translation>Wie stark die Beleuchtung ausgeglichen wird.</translation>
    </message>
    <message>
        <source>lokal</source>
        <translation>lokal</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Reichweite</source>
        <translation>Wie weit die Umgebung reicht, an der die Beleuchtung gemessen wird.</translation>
    </message>
    <message>
        <source>Retinex Helligkeit</source>
        <translation>Retinex Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Retinex nur auf der Helligkeit: gleicht die Beleuchtung aus und lässt die Farben, wie sie sind.</translation>
    </message>
    <message>
        <source>Richtungsunschärfe</source>
        <translation>Richtungsunschärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Verwischt das Bild entlang der Richtung der Linie und lässt helle Stellen dabei leuchten.</translation>
    </message>
    <message>
        <source>tooltip BL Unschärfe Stärke</source>
        <translation>Wie stark helle Stellen in der Unschärfe leuchten; bei der Richtungsschärfung, wie stark geschärft wird.</translation>
    </message>
    <message>
        <source>tooltip BL Richtung</source>
        <translation>Die Linie gibt Richtung und Länge der Wirkung vor.</translation>
    </message>
    <message>
        <source>tooltip BL Maskierung</source>
        <translation>Wie stark jede Helligkeit des Bildes betroffen ist.</translation>
    </message>
    <message>
        <source>Horizontale Unschärfe</source>
        <translation>Horizontale Unschärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Verwischt das Bild waagerecht, so weit wie die Linie breit ist.</translation>
    </message>
    <message>
        <source>Vertikale Unschärfe</source>
        <translation>Vertikale Unschärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Verwischt das Bild senkrecht, so weit wie die Linie hoch ist.</translation>
    </message>
    <message>
        <source>Radiale Unschärfe</source>
        <translation>Radiale Unschärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Dreht das Bild um seine Mitte und verwischt es dabei, wie bei einer schnellen Drehung.</translation>
    </message>
    <message>
        <source>tooltip BL Radial Länge</source>
        <translation>Wie lang die Spur der Drehung ist.</translation>
    </message>
    <message>
        <source>tooltip BL Radial Drehung</source>
        <translation>Richtung und Weite der Drehung; die Mitte dreht nicht.</translation>
    </message>
    <message>
        <source>Richtungsschärfung</source>
        <translation>Richtungsschärfung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Schärft Kanten quer zur Richtung der Linie.</translation>
    </message>
    <message>
        <source>Tilt-Shift</source>
        <translation>Tilt-Shift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Lässt nur einen Streifen entlang der Linie scharf und das übrige Bild unscharf, wie bei einer Miniatur.</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Unschärfe</source>
        <translation>Wie unscharf das Bild außerhalb des scharfen Streifens wird.</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Schärfe</source>
        <translation>Wie hart der Übergang vom scharfen Streifen zur Unschärfe ist.</translation>
    </message>
    <message>
        <source>tooltip BL Farbtemperatur</source>
        <translation>Färbt die unscharfen Bereiche wärmer oder kälter.</translation>
    </message>
    <message>
        <source>Schärfeebene</source>
        <translation>Schärfeebene</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Schärfeebene</source>
        <translation>Entlang dieser Linie bleibt das Bild scharf.</translation>
    </message>
    <message>
        <source>Tilt-Farbe</source>
        <translation>Tilt-Farbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Tönt das Bild zu beiden Seiten der Linie hin mit der Farbe, zur Linie hin immer weniger.</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Farbe Stärke</source>
        <translation>Wie stark die Farbe das Bild tönt.</translation>
    </message>
    <message>
        <source>Helligkeit halten</source>
        <translation>Helligkeit halten</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Helligkeit halten</source>
        <translation>Wie viel von der Helligkeit jedes Pixels die Tönung erhält.</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Verlauf</source>
        <translation>Die Linie, von der aus die Tönung zunimmt.</translation>
    </message>
    <message>
        <source>tooltip BL Farbe</source>
        <translation>Die Farbe der Tönung oder des Lichts.</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Weiches Relief</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Beleuchtet das Bild von der Lichtposition aus, als wären seine hellen Stellen erhaben.</translation>
    </message>
    <message>
        <source>tooltip BL Radius</source>
        <translation>Wie weit das Licht um die Lichtposition reicht.</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flach</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>tief</translation>
    </message>
    <message>
        <source>tooltip BL Exponent</source>
        <translation>Wie steil das Licht zum Rand hin abfällt.</translation>
    </message>
    <message>
        <source>tooltip BL Relief Weichzeichnung</source>
        <translation>Wie weich das Relief gezeichnet wird.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>tooltip BL Relief Tönung</source>
        <translation>Wie stark das Licht die Farbe annimmt.</translation>
    </message>
    <message>
        <source>tooltip BL Licht</source>
        <translation>Woher das Licht kommt.</translation>
    </message>
    <message>
        <source>Reflektor</source>
        <translation>Reflektor</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Hellt das Bild auf, als stünde an der Lichtposition ein Reflektor in der Farbe.</translation>
    </message>
    <message>
        <source>Lichtformer</source>
        <translation>Lichtformer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Hellt das Bild um die Lichtposition auf und lässt das Licht zum Rand hin abfallen.</translation>
    </message>
    <message>
        <source>Lichter schützen</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightProtect</source>
        <translation>Dunkelt die hellsten Stellen sanft ab, damit sie nicht ausfressen, und behält dabei ihre Farben.</translation>
    </message>
    <message>
        <source>Wiederholungen</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>eine</source>
        <translation>eine</translation>
    </message>
    <message>
        <source>tooltip TK Wiederholungen</source>
        <translation>Wie oft der Schutz nacheinander angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip TK Lichter Stärke</source>
        <translation>Wie stark die Lichter abgedunkelt werden.</translation>
    </message>
    <message>
        <source>steil</source>
        <translation>steil</translation>
    </message>
    <message>
        <source>tooltip TK Lichter Kurve</source>
        <translation>Wie steil die Kurve ist, mit der die Lichter zusammengedrückt werden.</translation>
    </message>
    <message>
        <source>Doppelte Dynamik</source>
        <translation>Doppelte Dynamik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoubleDynamicLuminance</source>
        <translation>Hellt das Bild mit einer doppelt angewendeten Kurve auf oder dunkelt es ab, hebt den Kontrast der Mitteltöne und spreizt Schwarz und Weiß.</translation>
    </message>
    <message>
        <source>tooltip TK Dynamik Helligkeit</source>
        <translation>Nach links dunkler, nach rechts heller; die Mitte lässt die Helligkeit, wie sie ist.</translation>
    </message>
    <message>
        <source>tooltip TK Dynamik Kontrast</source>
        <translation>Wie viel Kontrast die Mitteltöne beim Aufhellen oder Abdunkeln gewinnen.</translation>
    </message>
    <message>
        <source>Lokale Kontur</source>
        <translation>Lokale Kontur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Hebt Konturen hervor: Jeder Punkt wird heller oder dunkler, je nachdem, wie er sich von seiner Umgebung abhebt.</translation>
    </message>
    <message>
        <source>tooltip TK Radius</source>
        <translation>Wie groß die Umgebung ist, mit der jeder Punkt verglichen wird.</translation>
    </message>
    <message>
        <source>weicher</source>
        <translation>weicher</translation>
    </message>
    <message>
        <source>kräftiger</source>
        <translation>kräftiger</translation>
    </message>
    <message>
        <source>tooltip TK Kontur Stärke</source>
        <translation>Nach rechts kräftigere Konturen, nach links weichere; die Mitte lässt das Bild, wie es ist.</translation>
    </message>
    <message>
        <source>tooltip TK Maskierung</source>
        <translation>Wie stark jede Helligkeit des Bildes betroffen ist.</translation>
    </message>
    <message>
        <source>Farbkontrast</source>
        <translation>Farbkontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Verstärkt Farbunterschiede: Jeder Farbkanal wird von der mittleren Farbe seiner Umgebung weggeschoben, Kanten bleiben erhalten.</translation>
    </message>
    <message>
        <source>tooltip TK Farbkontrast Stärke</source>
        <translation>Wie stark jede Farbe von der Farbe ihrer Umgebung weggeschoben wird; bei 0 % bleibt das Bild, wie es ist, darunter gleichen sich die Farben ihrer Umgebung an.</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Weiche Kontur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation>Zeichnet Konturen weich nach: Kanten werden über eine weiche Überblendung betont oder gemildert.</translation>
    </message>
    <message>
        <source>tooltip TK Weiche Kontur Größe</source>
        <translation>Wie breit der weiche Saum um die Konturen ist.</translation>
    </message>
    <message>
        <source>Original einblenden</source>
        <translation>Original einblenden</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Blendet das unbearbeitete Bild wieder ein: nimmt die Wirkung der Operatoren davor zurück oder verstärkt sie, nach links geschoben.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>weg vom Original</source>
        <translation>weg vom Original</translation>
    </message>
    <message>
        <source>zum Original</source>
        <translation>zum Original</translation>
    </message>
    <message>
        <source>tooltip TK Original Anteil</source>
        <translation>Nach rechts mehr vom Original, in der Mitte nichts, nach links weiter weg vom Original.</translation>
    </message>
    <message>
        <source>Glättung je Kanal</source>
        <translation>Glättung je Kanal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Glättet jeden Farbkanal für sich mit einer kantenerhaltenden Weichzeichnung, etwa um das Rauschen im Blaukanal zu mindern.</translation>
    </message>
    <message>
        <source>tooltip TK Kanal Rot</source>
        <translation>Wie stark der Rotkanal geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip TK Kanal Grün</source>
        <translation>Wie stark der Grünkanal geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip TK Kanal Blau</source>
        <translation>Wie stark der Blaukanal geglättet wird.</translation>
    </message>
    <message>
        <source>Lokaler Weißabgleich</source>
        <translation>Lokaler Weißabgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Entfernt Farbstiche Stelle für Stelle: Die Farbe der Umgebung jedes Punktes wird herausgerechnet.</translation>
    </message>
    <message>
        <source>tooltip TK Weißabgleich Stärke</source>
        <translation>Wie stark der Farbstich entfernt wird.</translation>
    </message>
    <message>
        <source>Farbverstärker</source>
        <translation>Farbverstärker</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Verstärkt Details und Mikrokontrast nur dort, wo die Farbe der gewählten Farbe nahe ist.</translation>
    </message>
    <message>
        <source>tooltip TK Verstärker Stärke</source>
        <translation>Wie stark die Unterschiede zur Umgebung verstärkt werden.</translation>
    </message>
    <message>
        <source>Mikrokontrast</source>
        <translation>Mikrokontrast</translation>
    </message>
    <message>
        <source>tooltip TK Mikrokontrast</source>
        <translation>Der Anteil des feinen Kontrasts gegenüber dem groben.</translation>
    </message>
    <message>
        <source>tooltip TK Zielfarbe</source>
        <translation>Nur Bereiche in der Nähe dieser Farbe werden verstärkt.</translation>
    </message>
    <message>
        <source>Kunstverstärker</source>
        <translation>Kunstverstärker</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Vergleicht jeden Punkt mit der mittleren Helligkeit seiner Umgebung und übersteigert den Unterschied, was dem Bild einen gemalten Ausdruck gibt.</translation>
    </message>
    <message>
        <source>Schwarzweiß nach Farbtönen</source>
        <translation>Schwarzweiß nach Farbtönen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Wandelt das Bild in Schwarzweiß; für jeden Farbton bestimmt ein Regler, wie hell er im Grau wird.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Rot</source>
        <translation>Wie hell rote Töne im Schwarzweiß werden.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Gelb</source>
        <translation>Wie hell gelbe Töne im Schwarzweiß werden.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Grün</source>
        <translation>Wie hell grüne Töne im Schwarzweiß werden.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Cyan</source>
        <translation>Wie hell cyanfarbene Töne im Schwarzweiß werden.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Blau</source>
        <translation>Wie hell blaue Töne im Schwarzweiß werden.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Magenta</source>
        <translation>Wie hell magentafarbene Töne im Schwarzweiß werden.</translation>
    </message>
    <message>
        <source>Schwarzweiß mit Schlüsselfarbe</source>
        <translation>Schwarzweiß mit Schlüsselfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Macht das Bild schwarzweiß und lässt nur die Schlüsselfarbe kräftig farbig stehen.</translation>
    </message>
    <message>
        <source>Graustufen</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>tooltip SW Graustufen</source>
        <translation>Die Kurve legt fest, wie hell jede Helligkeit im Grau wird.</translation>
    </message>
    <message>
        <source>Schlüsselfarbe</source>
        <translation>Schlüsselfarbe</translation>
    </message>
    <message>
        <source>tooltip SW Schlüsselfarbe behalten</source>
        <translation>Die Farbe, die farbig bleibt; Töne nahe an ihr behalten ihre Farbe.</translation>
    </message>
    <message>
        <source>Schlüsselfarbe entfärben</source>
        <translation>Schlüsselfarbe entfärben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Macht nur die Schlüsselfarbe grau und verstärkt alle anderen Farben.</translation>
    </message>
    <message>
        <source>tooltip SW Schlüsselfarbe entfärben</source>
        <translation>Die Farbe, die grau wird; Töne nahe an ihr verlieren ihre Farbe.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Kehrt alle Helligkeiten und Farben um, wie ein Filmnegativ.</translation>
    </message>
    <message>
        <source>Rote Augen entfernen</source>
        <translation>Rote Augen entfernen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Nimmt das Rot aus Pupillen, die der Blitz rot leuchten ließ; am besten nur auf die Augen gemalt.</translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>tooltip SW Rote Augen Empfindlichkeit</source>
        <translation>Je höher, desto weniger muss das Rot vorherrschen, damit es entfernt wird.</translation>
    </message>
    <message>
        <source>Farbspektrum</source>
        <translation>Farbspektrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum</source>
        <translation>Macht einzelne Farbtöne satter und tiefer oder blasser und heller.</translation>
    </message>
    <message>
        <source>tiefer</source>
        <translation>tiefer</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Rot</source>
        <translation>Rote Töne: nach rechts satter und dunkler, nach links blasser und heller.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Orange</source>
        <translation>Orangefarbene Töne: nach rechts satter und dunkler, nach links blasser und heller.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Gelb</source>
        <translation>Gelbe Töne: nach rechts satter und dunkler, nach links blasser und heller.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Grün</source>
        <translation>Grüne Töne: nach rechts satter und dunkler, nach links blasser und heller.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Himmelblau</source>
        <translation>Himmelblaue Töne: nach rechts satter und dunkler, nach links blasser und heller.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Königsblau</source>
        <translation>Königsblaue Töne: nach rechts satter und dunkler, nach links blasser und heller.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Lila</source>
        <translation>Lila Töne: nach rechts satter und dunkler, nach links blasser und heller.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Magenta</source>
        <translation>Magentafarbene Töne: nach rechts satter und dunkler, nach links blasser und heller.</translation>
    </message>
    <message>
        <source>gewogener RGB-Schwarzpunkt</source>
        <translation>gewogener RGB-Schwarzpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Setzt für jeden Farbkanal einen eigenen Schwarzpunkt aus seinem Histogramm und nimmt so Farbschleier aus den Schatten.</translation>
    </message>
    <message>
        <source>tooltip SW Schwarzpunkt Rot</source>
        <translation>Wie viel vom Rotkanal am dunklen Ende schwarz wird.</translation>
    </message>
    <message>
        <source>tooltip SW Schwarzpunkt Grün</source>
        <translation>Wie viel vom Grünkanal am dunklen Ende schwarz wird.</translation>
    </message>
    <message>
        <source>tooltip SW Schwarzpunkt Blau</source>
        <translation>Wie viel vom Blaukanal am dunklen Ende schwarz wird.</translation>
    </message>
    <message>
        <source>halber gewogener Schwarz/Weißpunkt</source>
        <translation>halber gewogener Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalfWeighedBW</source>
        <translation>Wie der gewogene Schwarz/Weißpunkt, spreizt die Tonwerte aber nur halb so stark.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>automatischer Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Misst die dunkelste und die hellste Stelle des Bildes und spreizt die Tonwerte dazwischen auf den ganzen Umfang.</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Zeichnet das Bild weich wie ein Objektiv mit offener Blende; helle Punkte werden zu Scheiben in der Form der Blende.</translation>
    </message>
    <message>
        <source>Blendenform</source>
        <translation>Blendenform</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Blendenform</source>
        <translation>Die Form, die helle Punkte in der Unschärfe annehmen.</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Größe</source>
        <translation>Wie groß die Unschärfescheiben werden.</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Drehung</source>
        <translation>Dreht die Blendenform.</translation>
    </message>
    <message>
        <source>Lichter betonen</source>
        <translation>Lichter betonen</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Lichter betonen</source>
        <translation>Wie sehr helle Stellen die Unschärfe bestimmen.</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>kräftig</source>
        <translation>kräftig</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Sättigung</source>
        <translation>Nach links wird die Unschärfe grauer, nach rechts farbiger.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Genauigkeit</source>
        <translation>Wie fein die Unschärfe berechnet wird; feiner dauert länger.</translation>
    </message>
    <message>
        <source>Bokeh-Licht</source>
        <translation>Bokeh-Licht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Legt die Lichter als leuchtende Unschärfescheiben über ein abgedunkeltes Bild.</translation>
    </message>
    <message>
        <source>Lichtstärke</source>
        <translation>Lichtstärke</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Lichtstärke</source>
        <translation>Wie hell die Lichtscheiben leuchten und wie stark das Bild darunter abgedunkelt wird.</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Entrauschen (Varianz)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Glättet flache Flächen mit dem Mittel ihrer Umgebung und lässt Kanten und Strukturen, deren Helligkeit stark schwankt, wie sie sind.</translation>
    </message>
    <message>
        <source>tooltip DT Varianz Stärke</source>
        <translation>Wie stark geglättet wird: höhere Werte glätten auch Stellen mit etwas Struktur.</translation>
    </message>
    <message>
        <source>Entrauschen (MinMax)</source>
        <translation>Entrauschen (MinMax)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Zieht die Helligkeit jedes Pixels zum Mittel seiner direkten Nachbarn, an Kanten weniger; die Farben bleiben erhalten.</translation>
    </message>
    <message>
        <source>tooltip DT MinMax Stärke</source>
        <translation>Wie weit die Helligkeit zum Mittel der Nachbarn gezogen wird.</translation>
    </message>
    <message>
        <source>Entrauschen (iterativ)</source>
        <translation>Entrauschen (iterativ)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Glättet erst flache Flächen, dann die Helligkeit in mehreren Durchgängen mit abnehmender Stärke: gründlich bei starkem Rauschen.</translation>
    </message>
    <message>
        <source>tooltip DT Iterativ Stärke</source>
        <translation>Stärke der Glättung im ersten und in den folgenden Durchgängen.</translation>
    </message>
    <message>
        <source>Doppelkontur</source>
        <translation>Doppelkontur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Mischt jedes Pixel mit den Nachbarn, die sich in der Helligkeit am meisten von ihm unterscheiden: Kanten bekommen einen doppelten, weichen Rand.</translation>
    </message>
    <message>
        <source>tooltip DT Doppelkontur Radius</source>
        <translation>Wie weit die Nachbarn reichen, also wie breit der doppelte Rand wird.</translation>
    </message>
    <message>
        <source>tooltip DT Doppelkontur Stärke</source>
        <translation>Wie stark nahe Nachbarn gegenüber fernen zählen.</translation>
    </message>
    <message>
        <source>Artefakte entfernen</source>
        <translation>Artefakte entfernen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Glättet Blöcke und Stufen in flachen Flächen über mehrere Größen und verteilt die Tonstufen dabei fein gestreut neu; Details bleiben.</translation>
    </message>
    <message>
        <source>tooltip DT Artefakte Glättung</source>
        <translation>Wie stark die groben Größen gegenüber den feinen zählen: höhere Werte glätten weicher.</translation>
    </message>
    <message>
        <source>tooltip DT Artefakte Reichweite</source>
        <translation>Wie viele Größen geglättet werden, von einzelnen Pixeln bis zu großen Blöcken.</translation>
    </message>
    <message>
        <source>Tonstufen</source>
        <translation>Tonstufen</translation>
    </message>
    <message>
        <source>tooltip DT Artefakte Tonstufen</source>
        <translation>In wie viele Tonstufen je Farbe das geglättete Bild fein gestreut zurückgeführt wird: wenige Stufen geben einen körnigen Look.</translation>
    </message>
    <message>
        <source>Schärfen RGB (HD)</source>
        <translation>Schärfen RGB (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Schärft Rot, Grün und Blau jeweils für sich gegen ähnliche Stellen der Umgebung: feine Strukturen treten hervor, flache Flächen bleiben ruhig.</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozentual</translation>
    </message>
    <message>
        <source>sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>jpg</source>
        <translation>APS-C</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>Vollformat</translation>
    </message>
    <message>
        <source>mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>nightshot</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <source>astro</source>
        <translation>Astronomie</translation>
    </message>
    <message>
        <source>favourites</source>
        <translation>Favouriten</translation>
    </message>
</context>
<context>
    <name>PlaneExport</name>
    <message>
        <source>MyImage</source>
        <translation>MeinBild</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Nicht genug RAM zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Tiefenkarte wird gespeichert</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Maske wird gespeichert</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Textur als Bilddatei speichern</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME NIVOREL</source>
        <translation>Nivorel 3</translation>
    </message>
    <message>
        <source>NIVOREL VERSION_NORMAL</source>
        <translation>Version 3.32</translation>
    </message>
    <message>
        <source>V3.32.03498</source>
        <translation>V3.32.03498</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Bilder laden</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo-Punkte wiederherstellen</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Undo-Daten bereinigen</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Systemtexturen werden geladen...</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Texturdatenbank einladen</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Textur erzeugen</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Bildausrichtung</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Belichtungsoptimierung</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Verlauf aktualisieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web-Animation</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Belichtungsreihe analysieren</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Signifikanzprüfung</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Ungenutzte Bilder werden entfernt...</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Bildsequenz Stapeln</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Gestapeltes Bild wird gespeichert...</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Druck wird vorbereitet</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>Der Datenordner ist ein symbolischer Link; Projekte werden nur in einen echten Ordner gespeichert</source>
        <translation>Der Datenordner ist ein symbolischer Link; Projekte werden nur in einen echten Ordner gespeichert</translation>
    </message>
    <message>
        <source>Der Datenordner ist kein Ordner</source>
        <translation>Der Datenordner ist kein Ordner</translation>
    </message>
</context>
<context>
    <name>ResultSaving</name>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16-Bit (*.jp2)</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>Datenträger voll</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher</source>
        <translation>Nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Datei ist schreibgeschützt</source>
        <translation>Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Datei unvollständig geschrieben</source>
        <translation>Datei unvollständig geschrieben</translation>
    </message>
    <message>
        <source>kein Bild</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt</source>
        <translation>Dateiformat wird nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>ShippedAddonDialog</name>
    <message>
        <source>Addon importieren</source>
        <translation>Addon importieren</translation>
    </message>
    <message>
        <source>Mit dem Programm gelieferte Addons:</source>
        <translation>Mit dem Programm gelieferte Addons:</translation>
    </message>
    <message>
        <source>installiert</source>
        <translation>installiert</translation>
    </message>
    <message>
        <source>Installieren</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Andere Datei...</source>
        <translation>Andere Datei...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisiere System</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Programmstarts</source>
        <translation>Programmstarts</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Laden &amp; Speichern</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Einzelbilder eingeladen</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Ergebnisbilder gespeichert</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Bestehende Projekte eingeladen</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Neue Projekte angelegt</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Größte geladene Bilddatei (in Megapixel)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>An Externe Programme übertragene Bilddateien</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Vom Plugin importierte Bilddateien</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Gesicherte Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Geladene Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Einzelbilder per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projekte per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Ordner per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Addons importiert</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Addons entfernt</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Nachbearbeitung &amp; Voreinstellungen</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Aufwendigste Berechnung (in Sekunden)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Voreinstellungen erzeugt</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Voreinstellungen gelöscht</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Voreinstellungen importiert</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Voreinstellungen exportiert</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Voreinstellungen umbenannt</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Modulnutzung</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Bilddaten-Browser geöffnet</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF-Informationen geöffnet</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogramm geöffnet</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Kratzer &amp; Sensorfehlerkorrektur geöffnet</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>lokale Anpassungen geöffnet</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Verlaufs-Browser geöffnet</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Einstellungen geöffnet</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark geöffnet</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Hilfe geöffnet</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Homepage aufgerufen</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About Fenster angezeigt</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenster zurückgesetzt</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Zusatzfunktionen</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Eingangsbilddaten zugeschnitten</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Belichtungsreihe horizontal gespiegelt</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Belichtungsreihe vertikal gespiegelt</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Belichtungsreihe nach links rotiert</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Belichtungsreihe nach rechts rotiert</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>Megapixel/Sekunde</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>aktivieren</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>deaktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Alle Filter aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Filter bis hierher aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Nur diesen Filter aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Alle Filter deaktivieren</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>kopieren</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>zum Listenanfang</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>zum Listenende</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>entfernen</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>alle entfernen</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Optimale Entrauschung wird ermittelt</source>
        <translation>Optimale Entrauschung wird ermittelt</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Vorschaubilder werden erzeugt</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Galerie wird erstellt</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Bitte einen Moment Geduld</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC zum abbrechen</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>verbleibende Berechnungszeit</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Geisterbild Optimierung wird durchgeführt</source>
        <translation>Geisterbild Optimierung wird durchgeführt</translation>
    </message>
</context>
<context>
    <name>filmtypes_nivorel.xml</name>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Separator Farbe</source>
        <translation>Separator Farbe</translation>
    </message>
    <message>
        <source>Diafilm brillant</source>
        <translation>Diafilm brillant</translation>
    </message>
    <message>
        <source>Negativfilm warm</source>
        <translation>Negativfilm warm</translation>
    </message>
    <message>
        <source>Negativfilm kühl</source>
        <translation>Negativfilm kühl</translation>
    </message>
    <message>
        <source>Porträtfilm</source>
        <translation>Porträtfilm</translation>
    </message>
    <message>
        <source>Verblasst 70er</source>
        <translation>Verblasst 70er</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Cross-Entwicklung</translation>
    </message>
    <message>
        <source>Separator Schwarzweiss</source>
        <translation>Separator Schwarzweiss</translation>
    </message>
    <message>
        <source>Schwarzweiss klassisch</source>
        <translation>Schwarzweiss klassisch</translation>
    </message>
    <message>
        <source>Schwarzweiss hart</source>
        <translation>Schwarzweiss hart</translation>
    </message>
    <message>
        <source>Schwarzweiss weich</source>
        <translation>Schwarzweiss weich</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarot</translation>
    </message>
</context>
<context>
    <name>peaddon</name>
    <message>
        <source>Kunst</source>
        <translation>Kunst</translation>
    </message>
    <message>
        <source>Looks und Stile</source>
        <translation>Looks und Stile</translation>
    </message>
    <message>
        <source>Natur</source>
        <translation>Natur</translation>
    </message>
    <message>
        <source>Malerei</source>
        <translation>Malerei</translation>
    </message>
    <message>
        <source>Strukturen</source>
        <translation>Strukturen</translation>
    </message>
    <message>
        <source>Farbharmonie und Licht</source>
        <translation>Farbharmonie und Licht</translation>
    </message>
    <message>
        <source>Geometrie und Objektiv</source>
        <translation>Geometrie und Objektiv</translation>
    </message>
    <message>
        <source>Schärfen und Leuchten</source>
        <translation>Schärfen und Leuchten</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Fusionsgewichte und Fokus-Stapel</source>
        <translation>Fusionsgewichte und Fokus-Stapel</translation>
    </message>
    <message>
        <source>Unschärfe, Tilt und Licht</source>
        <translation>Unschärfe, Tilt und Licht</translation>
    </message>
    <message>
        <source>Tonwert, Kontrast und Verstärker</source>
        <translation>Tonwert, Kontrast und Verstärker</translation>
    </message>
    <message>
        <source>Schwarzweiß, Farbe und Tonwerte</source>
        <translation>Schwarzweiß, Farbe und Tonwerte</translation>
    </message>
    <message>
        <source>Entrauschen und Schärfen extra</source>
        <translation>Entrauschen und Schärfen extra</translation>
    </message>
    <message>
        <source>Auswahlmasken</source>
        <translation>Auswahlmasken</translation>
    </message>
</context>
</TS>
