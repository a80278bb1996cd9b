<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>BatchCommandLine</name>
    <message>
        <source>ein Ordner; Unterordner verarbeitet nur -Recursive</source>
        <translation>a folder; subfolders are processed only with -Recursive</translation>
    </message>
    <message>
        <source>Nicht verarbeitet: %1: %2</source>
        <translation>Not processed: %1: %2</translation>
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
        <translation>Processes every picture of the source folder without a window and writes each result
into the target folder under its source file&apos;s name with the chosen ending.
  -Preset &lt;title|file&gt;   denoises with a preset (the title of a tile, or a preset
                         file)
  -Auto &lt;0..4&gt;           automatic denoise at this level (default 2)
  -Fusion                32-bit fusion instead of denoising
  -Format &lt;ending&gt;       output format, e.g. tif, .jpg, png (with -Fusion: hdr, exr,
                         pfm); without it, the ending chosen last
  -Recursive             the subfolders too
  -Type &lt;0..5&gt;           only: 0 all pictures, 1 RAW, 2 JPEG, 3 TIFF, 4 PNG, 5 HDR
  -Filter &lt;text&gt;         only files whose name contains the text
  --verbose              the calculation&apos;s own messages as well
Output: one line per picture and a summary. Exit code: 0 everything written,
1 a picture failed or none was found, 2 wrong arguments.
</translation>
    </message>
    <message>
        <source>%1: fehlgeschlagen%2</source>
        <translation>%1: failed%2</translation>
    </message>
    <message>
        <source>%1 geschrieben, %2 fehlgeschlagen, %3 s</source>
        <translation>%1 written, %2 failed, %3 s</translation>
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
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Banding entfernen</source>
        <translation>Banding removal</translation>
    </message>
    <message>
        <source>Farbwolkung entfernen</source>
        <translation>Color blotch removal</translation>
    </message>
    <message>
        <source>Hotpixel entfernen</source>
        <translation>Hot pixel removal</translation>
    </message>
    <message>
        <source>Entrauschen &amp; Optimieren</source>
        <translation>Noise reduction &amp; optimizing</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Your result</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Farbanpassung</source>
        <translation>Color adjustment</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Vertical split line</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Horizontal split line</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonal split from top right to bottom left</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonal split from top left to bottom right</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Swaps the before and after sides</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marks brightness zones in both pictures</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Changes the marked zones: around the thresholds, between them, outside them</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Lower and upper brightness thresholds; double-click resets a marker</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Resets the crop, aspect ratio, guides, caption and scaling</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Resize and Save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Skalieren und Speichern</source>
        <translation>Chooses the pixel size in which the cropped picture is saved</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Saves the picture with this crop</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Crops every image of the exposure series to this frame</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Closes the window without saving</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Closes the window without cropping the exposure series</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Text written into the saved picture</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Darkens the background behind the caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Small caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Medium caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Large caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Caption at the bottom</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Caption at the top</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Original aspect ratio</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Custom ratio</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Photo print</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Medium format 6x4.5</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(portrait)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Medium format 6x6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Medium format 6x7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Medium format 6x9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocket film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>126 cartridge film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>35 mm square</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Subminiature film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Golden ratio</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Large postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Postcard (US)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Large postcard (US)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Resets the frame to the largest rectangle of the aspect ratio</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Aspect ratio of the crop</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Width of the aspect ratio</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Height of the aspect ratio</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Resizes the frame symmetrically about its center</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>No guides</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Golden ratio guides</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Rule of thirds</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Golden spiral</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Marks the center of the crop</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Flips the golden spiral horizontally</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Flips the golden spiral vertically</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Size of the crop in the full-size picture</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Crop and Save</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Crop Exposure Series</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel</source>
        <translation>%1 x %2  pixels</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>The maximum number of image files that can be loaded has been reached.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>The loaded image file does not have the matching resolution.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>The loaded image file’s resolution is too low.</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparing the image</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Not all images could be loaded.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Computing the HDR image</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creating weight maps</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR calculation complete</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>A file could not be written</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>file missing</translation>
    </message>
    <message>
        <source>Datei zu lang</source>
        <translation>file too long</translation>
    </message>
    <message>
        <source>Bildgröße ungültig</source>
        <translation>invalid image size</translation>
    </message>
    <message>
        <source>Datei beschädigt</source>
        <translation>file damaged</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Saving project file.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressing series image</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Project saved</translation>
    </message>
    <message>
        <source>Speichermodus %1 unbekannt</source>
        <translation>unknown storage mode %1</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Loading project file.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Project could not be loaded</translation>
    </message>
    <message>
        <source>kein Originalbild</source>
        <translation>no original image</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressing series image</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creating previews</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creating synthetic exposures</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Project loaded</translation>
    </message>
    <message>
        <source>Der Ausschnitt liegt nicht innerhalb des Bildes.</source>
        <translation>The crop lies outside the image.</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Aligning the images</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Correcting camera rotation</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Correcting camera shift</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Correcting camera zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Correcting movement, shear and local rotation</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Correcting micro-detail</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Temporarily re-exposing the master image</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>is being temporarily re-exposed</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>was aligned</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>could not be aligned any better</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>needs no alignment</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>holds too little detail to align</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>has no image data</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>not enough free memory</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Cropping the uncovered edges</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restoring the master image</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Building the series previews</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Optimizing the exposure spread</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Measuring the exposures</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Exposure spread optimized</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Finding ghosts</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Smoothing the ghost areas</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create Exposure Series</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>How many exposures should the series contain?</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Five</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Seven</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Eleven</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>What exposure range should the new series cover?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Which method should be used?</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposure (EV)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma Correction</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Switch off blurred images</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Switch off badly exposed images</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Switch off all flagged images</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Bracketed series analysis</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choose a method?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Which method should judge how much each image contributes?</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>By weight</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>By content</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Remove the unused image found (%1 of %2) from memory?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Remove the %1 unused images found (of %2) from memory?</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Remove unused image?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Remove unused images?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Load the reduced sequence?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Load the reduced image sequence again from its files?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Don&apos;t reload</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Stack image sequence</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Which kind of frames do you want to stack?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Bias frames</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Dark frames</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flat frames</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Light frames</translation>
    </message>
    <message>
        <source>Bildausrichtungs-Modus</source>
        <translation>Alignment mode</translation>
    </message>
    <message>
        <source>Welchen Ausrichtungs-Typ möchten Sie verwenden?</source>
        <translation>Which type of alignment do you want to use?</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Verschiebung</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Auflösung erhöhen</source>
        <translation>Increase resolution</translation>
    </message>
    <message>
        <source>Wollen Sie die Auflösung des gestackten Bildes erhöhen? (max 200)</source>
        <translation>Do you want to increase the resolution of the stacked image? (max 200)</translation>
    </message>
    <message>
        <source>Originalauflösung</source>
        <translation>Original resolution</translation>
    </message>
    <message>
        <source>Faktor 2</source>
        <translation>Factor 2</translation>
    </message>
    <message>
        <source>Störungen entfernen</source>
        <translation>Remove disturbances</translation>
    </message>
    <message>
        <source>Welches Verfahren zur Störungs-Entfernung wollen Sie verwenden?</source>
        <translation>Which method of disturbance removal do you want to use?</translation>
    </message>
    <message>
        <source>Keins</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Sigma-Clipping</source>
        <translation>Sigma clipping</translation>
    </message>
    <message>
        <source>Nicht lineare Anpassung</source>
        <translation>Non-linear fit</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatic edge matching</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Which method should match the edges of the texture automatically?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy: copies matching patches from inside the picture over the edges. Good for irregular structures such as stone, bark or grass.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>

Radial: keeps the centre of the picture and fades into a shifted copy towards the edges. Good for soft, even structures.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symmetry: mixes every edge with its mirror image. Fast, but mirrored patterns may show.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>

No edge matching: the picture becomes the texture unchanged.</translation>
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
        <translation>Symmetry</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>No edge matching</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Structure size</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Which kind of structures do you want to match?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

Very fine structures: many small patches, for sand, cloth or paper for instance.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>

Fine structures: medium patches, for plaster, bark or grass for instance.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>

Coarse structures: a few large patches, for stones, clouds or leaves for instance.</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>Very fine structures</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>Fine structures</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>Coarse structures</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Brightness matching</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Should the brightness be evened out automatically?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

Brightness matching evens out large differences of brightness across the picture, so that no light and dark pattern repeats when the texture is tiled.</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Even out brightness</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>Leave as it is</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Darstellung stark</source>
        <translation>Strong display</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Normal display</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Faint display</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Removes every shape of this effect.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Closes the window; the shapes are kept.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Adds a positive shape: the effect acts inside it.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Adds a negative shape: the effect is held back inside it.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Inverts the selected shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Duplicates the selected shape into the image centre.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Deletes the selected shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Inverts every shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Shows the image without tint.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Tints only the shape under the pointer or the selected one. Right click: display strength.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Tints every shape. Right click: display strength.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Selects the next shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Selects the previous shape.</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Rhombus</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Shape of the selected shape, from rhombus through ellipse to rectangle.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Sharp</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Edge of the selected shape, from soft to hard.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>How strongly the selected shape acts.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometry Painter</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all shapes?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Checking file</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>The file is not an image</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>nicht verfügbar</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>zu wenig Arbeitsspeicher</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>Bilddaten fehlen</source>
        <translation>image data missing</translation>
    </message>
    <message>
        <source>in dieser Version unbekannt</source>
        <translation>unknown to this version</translation>
    </message>
    <message>
        <source>Berechnungsfehler (%1)</source>
        <translation>processing error (%1)</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW Adjustment</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all settings to their defaults?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Fit automatically</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Enlarges the corrected picture just enough that no empty borders remain.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Treats the picture as a 360-degree panorama: its left and right edges join.</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>White balance eyedropper: click a spot in the preview that should be neutral gray or white.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Resets the white balance color to its default.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Resets every control of this section to its default.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Reset section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset the settings of this section to their defaults?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Shows whether this section is at its defaults (&quot;Defaults&quot;) or holds your own settings (&quot;User&quot;). There are no presets for this section.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Presets for this section: choose one to apply it to the section.</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Overwrite your own section settings</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Really overwrite your own settings of this section?</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Master image</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Shows a grid over the preview for lining up the horizon and lines.</translation>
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
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Spacing of the grid lines.</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacity of the grid lines.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Denoise / sharpen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Color balance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Color filters</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Chromatic adaptation</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Image noise</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>White correction</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Black correction</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>EV value</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Brightness &amp; contrast</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Shadows &amp; highlights</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft detail</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Color fringe correction</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Color effects</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Color channels</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Color palette</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Lens distortion</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon &amp; perspective</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Keystone correction</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Image rescue</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Special effects</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Graduated filters</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Red, green and blue of the pixel under the pointer.</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Hue, saturation and lightness of the pixel under the pointer.</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Develops every image of the series with these settings and closes the window.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Closes the window without changing the images.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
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
        <translation>Magnification of the preview; a double click on the image switches between the fitted view and 1:1.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Brightness of the display; changes only the view, not the development.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Creates a new user profile with the default values.</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profiles (%1):</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Resets every setting to its default.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Returns the settings to the values stored in the profile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Camera and user profiles; right-click an entry to select, rename or delete it.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Saves the current settings into the selected profile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Selects the profile of this camera and ISO setting.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Return the settings to the stored values?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Save the settings?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Save the profile?</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Rename profile</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Really delete the profile?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>No more user profiles can be added.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Add user profile</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>My profile</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Set the horizon: drag a line in the preview along an edge that should be level or upright.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Shows the angle range while you set the horizon.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Shows every section.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Shows only the section &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Color temperature of the light at the shot, in kelvin: low values make the picture cooler, high values warmer.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>high </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Care of the noise reduction: higher steps work more precisely and take longer.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Strength of the noise reduction in the brightness.</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Color noise</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Reduces colored noise without smoothing the brightness.</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Color clouds</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Removes large colored blotches from the noise.</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Reduces noise in stripes along rows and columns.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rough</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>smooth</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Smooths calm areas such as sky and skin.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hot pixels</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Replaces single over-bright pixels of the sensor with their surroundings.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Strength of the sharpening of fine edges.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Red</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Shifts the colors of the whole picture between cyan and red.</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Green</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Shifts the colors of the whole picture between magenta and green.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Yellow/Blue</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Shifts the colors of the whole picture between yellow and blue.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Makes the bright tones darker or brighter.</translation>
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
        <translation>Tints the bright tones between cyan and red.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Tints the bright tones between magenta and green.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Tints the bright tones between yellow and blue.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Makes the dark tones darker or brighter.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Tints the dark tones between cyan and red.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Tints the dark tones between magenta and green.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Tints the dark tones between yellow and blue.</translation>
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
        <translation>Corrects the exposure in whole stops.</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>EV fine</translation>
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
        <translation>Corrects the exposure finely, by up to one stop.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brilliance</translation>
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
        <translation>Gives colors and highlights more sparkle.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Brightens or darkens the midtones; black and white stay.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Adapts the brightness to the picture: dark areas more than bright ones.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Increases or reduces the difference between bright and dark tones.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Brightens or darkens the shadows.</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normalize shadows</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Pulls the darkest tones down to full black.</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normalize highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Pulls the brightest tones up to full white.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Brightens or darkens the highlights.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Gentle contrast along an S curve, without clipping shadows or highlights.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gray</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Tone that becomes pure black.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Tone that becomes pure white.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Strengthens the contrast of medium-sized structures; negative values soften the picture.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>How strongly the clarity acts in the shadows.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>How strongly the clarity acts in the midtones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>How strongly the clarity acts in the highlights.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Brings out the finest structures such as hair and fabric.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>How strongly the micro detail acts in the shadows.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>How strongly the micro detail acts in the midtones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>How strongly the micro detail acts in the highlights.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft detail</translation>
    </message>
    <message>
        <source>details</source>
        <translation>detailed</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Between softened and emphasized detail.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Diffraction green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Corrects color fringes of the green channel at high-contrast edges.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Diffraction blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Corrects color fringes of the blue channel at high-contrast edges.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Diffraction red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Corrects color fringes of the red channel at high-contrast edges.</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberration corr.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Removes purple and green fringes of chromatic aberration.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Strengthens pale colors more than strong ones.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Luminosity</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Raises the saturation of all colors evenly.</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colorless</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colorful</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Saturation of the colors in the shadows.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Saturation of the colors in the highlights.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Gives the colors a light pastel tone.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleach</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Takes saturation from the colors as a bleach bypass does.</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Brightens the red channel in the midtones.</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Brightens the green channel in the midtones.</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Brightens the blue channel in the midtones.</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Hue angle</translation>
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
        <translation>Turns every hue around the color wheel by the angle set.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Saturation of the red hues.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Saturation of the orange hues.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Saturation of the yellow hues.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Saturation of the green hues.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Saturation of the sky-blue hues.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Saturation of the royal-blue hues.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Saturation of the violet hues.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Saturation of the magenta hues.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Brightens or darkens the corners of the picture.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barrel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>pincushion</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Corrects the lens’s barrel or pincushion distortion.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Rotates the picture, for instance to level a tilted horizon.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>front</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>back</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Tilts the picture forward or back: converging verticals become upright.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Swings the picture to the left or right.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Enlarges or reduces the picture within its frame.</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Keystone L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Corrects keystone distortion between the left and right edges.</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Keystone T-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Corrects keystone distortion between the top and bottom edges.</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Stretch L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Stretches the picture towards the left or right side.</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Stretch T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Stretches the picture towards the top or bottom.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Makes the picture narrower or wider.</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Shift L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>right </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Moves the picture to the left or right.</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Shift T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Moves the picture up or down.</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Haze &amp; fog</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Removes haze and fog and gives the picture its depth back.</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Recover highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Brings detail back into nearly blown highlights.</translation>
    </message>
    <message>
        <source>Streulicht reduzieren</source>
        <translation>Reduce flare</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Streulicht reduzieren</source>
        <translation>Reduces the milky veil of stray light in the lens.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polarizer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Polfilter</source>
        <translation>Acts like a polarizer: darker sky, fewer reflections, stronger colors.</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Softens the whole picture.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Lets bright areas glow softly into their surroundings.</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Tones the picture in warm browns.</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Adds film grain.</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Ageing</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>old</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <translation>Makes the picture look like an old print.</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Gradient top</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Graduated filter from the top edge: darkens or brightens.</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Gradient bottom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Graduated filter from the bottom edge: darkens or brightens.</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Gradient left</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Graduated filter from the left edge: darkens or brightens.</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Gradient right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Graduated filter from the right edge: darkens or brightens.</translation>
    </message>
    <message>
        <source>Farbfilter Rot</source>
        <translation>Color filter red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Rot</source>
        <translation>Acts like a red color filter in front of the lens: tones of this color become brighter, their opposites darker.</translation>
    </message>
    <message>
        <source>Farbfilter Orange</source>
        <translation>Color filter orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Orange</source>
        <translation>Acts like a orange color filter in front of the lens: tones of this color become brighter, their opposites darker.</translation>
    </message>
    <message>
        <source>Farbfilter Gelb</source>
        <translation>Color filter yellow</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb</source>
        <translation>Acts like a yellow color filter in front of the lens: tones of this color become brighter, their opposites darker.</translation>
    </message>
    <message>
        <source>Farbfilter Gelb-Grün</source>
        <translation>Color filter yellow-green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb-Grün</source>
        <translation>Acts like a yellow-green color filter in front of the lens: tones of this color become brighter, their opposites darker.</translation>
    </message>
    <message>
        <source>Farbfilter Grün</source>
        <translation>Color filter green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Grün</source>
        <translation>Acts like a green color filter in front of the lens: tones of this color become brighter, their opposites darker.</translation>
    </message>
    <message>
        <source>Farbfilter Cyan</source>
        <translation>Color filter cyan</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Cyan</source>
        <translation>Acts like a cyan color filter in front of the lens: tones of this color become brighter, their opposites darker.</translation>
    </message>
    <message>
        <source>Farbfilter Blau</source>
        <translation>Color filter blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Blau</source>
        <translation>Acts like a blue color filter in front of the lens: tones of this color become brighter, their opposites darker.</translation>
    </message>
    <message>
        <source>Farbfilter Violett</source>
        <translation>Color filter violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Violett</source>
        <translation>Acts like a violet color filter in front of the lens: tones of this color become brighter, their opposites darker.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Share of this color channel in the white balance.</translation>
    </message>
</context>
<context>
    <name>CSRCompareWindow</name>
    <message>
        <source>Compare view</source>
        <translation>Comparison view</translation>
    </message>
</context>
<context>
    <name>CScaleAndSaveWindow</name>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Resize and Save</translation>
    </message>
    <message>
        <source>Crop Window Scale Parameter Headline</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Presets</source>
        <translation>Target size for web services, screens, area fractions and pixel counts</translation>
    </message>
    <message>
        <source>Crop Window Scale User Parameter Headline</source>
        <translation>Custom size</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Percent Value</source>
        <translation>Scale as a percentage of the side lengths</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Width Value</source>
        <translation>Target width in pixels; the height follows the aspect ratio</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Height Value</source>
        <translation>Target height in pixels; the width follows the aspect ratio</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>ScalePresetNone</source>
        <translation>No scaling</translation>
    </message>
    <message>
        <source>ScalePresetUser</source>
        <translation>Custom size</translation>
    </message>
    <message>
        <source>ScalePreset_Area_2</source>
        <translation>Half the area</translation>
    </message>
    <message>
        <source>ScalePreset_Area_4</source>
        <translation>Quarter of the area (half the sides)</translation>
    </message>
    <message>
        <source>ScalePreset_Area_9</source>
        <translation>Ninth of the area (third of the sides)</translation>
    </message>
    <message>
        <source>ScalePreset_Area_16</source>
        <translation>Sixteenth of the area (quarter of the sides)</translation>
    </message>
    <message>
        <source>ScalePreset_Area_25</source>
        <translation>Twenty-fifth of the area (fifth of the sides)</translation>
    </message>
    <message>
        <source>ScalePreset_Area_100</source>
        <translation>Hundredth of the area (tenth of the sides)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Facebook_1200</source>
        <translation>Facebook: 1200 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Facebook_820</source>
        <translation>Facebook: 820 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_2048</source>
        <translation>Flickr: 2048 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_1600</source>
        <translation>Flickr: 1600 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Instagram_1080</source>
        <translation>Instagram: 1080 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Instagram_600</source>
        <translation>Instagram: 600 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn1_1536</source>
        <translation>LinkedIn: 1536 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_974</source>
        <translation>LinkedIn: 974 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_646</source>
        <translation>LinkedIn: 646 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresteWidth_LinkedIn_550</source>
        <translation>LinkedIn: 550 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_1000</source>
        <translation>Pinterest: 1000 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_600</source>
        <translation>Pinterest: 600 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_600</source>
        <translation>Twitter: 1500 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Twitter_1024</source>
        <translation>Twitter: 1024 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_400</source>
        <translation>Twitter: 400 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_1280</source>
        <translation>Xing: 1280 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_984</source>
        <translation>Xing: 984 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Youtube_2560</source>
        <translation>YouTube: 2560 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Youtube_800</source>
        <translation>YouTube: 800 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_3840</source>
        <translation>Screen: 3840 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_2560</source>
        <translation>Screen: 2560 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_1920</source>
        <translation>Screen: 1920 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1600</source>
        <translation>Screen: 1600 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1280</source>
        <translation>Screen: 1280 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1024</source>
        <translation>Screen: 1024 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_800</source>
        <translation>Screen: 800 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_640</source>
        <translation>Screen: 640 pixels wide</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_2160</source>
        <translation>Screen: 2160 pixels high</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1440</source>
        <translation>Screen: 1440 pixels high</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1200</source>
        <translation>Screen: 1200 pixels high</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1080</source>
        <translation>Screen: 1080 pixels high</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1024</source>
        <translation>Screen: 1024 pixels high</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_768</source>
        <translation>Screen: 768 pixels high</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_600</source>
        <translation>Screen: 600 pixels high</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_480</source>
        <translation>Screen: 480 pixels high</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_50</source>
        <translation>50 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_20</source>
        <translation>20 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_10</source>
        <translation>10 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_5</source>
        <translation>5 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_2</source>
        <translation>2 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_1</source>
        <translation>1 megapixel</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Switches between the smooth and the stepped color wheel</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Closes the color wheel</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>The whole picture; the frame shows the visible part</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>View at 1:1</translation>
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
        <translation>Magnification of the view</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Blend in the original</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Brighten</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Boost color</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Reduce color</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Shift hue</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Enhance detail</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Soften detail</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Increase contrast</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Reduce contrast</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Skin retouching</translation>
    </message>
    <message>
        <source>mask_standard_Nivorel</source>
        <translation>Blend in the Nivorel effect</translation>
    </message>
    <message>
        <source>mask_colorfilter_red</source>
        <translation>Red filter</translation>
    </message>
    <message>
        <source>mask_colorfilter_orange</source>
        <translation>Orange filter</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow</source>
        <translation>Yellow filter</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow_green</source>
        <translation>Yellow-green filter</translation>
    </message>
    <message>
        <source>mask_colorfilter_green</source>
        <translation>Green filter</translation>
    </message>
    <message>
        <source>mask_colorfilter_cyan</source>
        <translation>Cyan filter</translation>
    </message>
    <message>
        <source>mask_colorfilter_blue</source>
        <translation>Blue filter</translation>
    </message>
    <message>
        <source>mask_colorfilter_purple</source>
        <translation>Purple filter</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Composite %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>mask_colorize_%1</source>
        <translation>Colorize %1</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masks with standard effects: exposure, color, sharpness and more</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masks that blend in another picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masks that lay a texture over the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>3D mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorfilter</source>
        <translation>Masks with color filters</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorize</source>
        <translation>Masks that colorize</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Mask control</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Switches the effect of the chosen mask on or off</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Chooses the mask to edit; a green dot marks a mask that is switched on</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Deletes the chosen mask with its settings</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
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
        <translation>Strength of the chosen mask&apos;s effect</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Blend mode with which the mask combines its picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Undoes the last step on this mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Redo</source>
        <translation>Redoes the undone step</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Inverts the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Clears the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Shrinks the mask slightly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Shrinks the mask strongly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Grows the mask slightly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Grows the mask strongly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Smooths the mask&apos;s edges slightly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Smooths the mask&apos;s edges strongly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copies the mask to the masks&apos; clipboard</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Replaces the mask with the copied one</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation>Adds the copied mask (maximum of both)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation>Intersects with the copied mask (minimum of both)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation>Keeps where the masks differ (maximum minus minimum)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Saves the mask as a picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Loads a picture as the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Resets the settings of this page</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Delete the mask with all its settings?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Really delete the subordinate mask?</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Delete mask</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Really reset the settings of this area?</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Stretches the picture in width or in height</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Enlarges or reduces the picture</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Scroll horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Moves the picture left or right</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Scroll vertical</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Moves the picture up or down</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Brightness of the blended picture</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Contrast</source>
        <translation>Contrast of the blended picture</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gray</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>colorful</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Saturation</source>
        <translation>Color saturation of the blended picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Chooses the picture shown under the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Repeats the picture over the whole photograph</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Takes the aspect ratio from the picture itself</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Mirrors the picture left to right</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Flips the picture top to bottom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Opens the texture selector</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Size of the texture in the picture.</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Stretches or squeezes the texture in width.</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Stretches or squeezes the texture in height.</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation>Offset horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Moves the texture to the left or right.</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation>Offset vertical</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Moves the texture up or down.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Brightness of the texture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Contrast of the texture.</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Brightens or darkens the red channel of the texture.</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Brightens or darkens the green channel of the texture.</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Brightens or darkens the blue channel of the texture.</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Color source</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Where the colors come from: the texture or the picture beneath.</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Specularity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Lets the texture reflect light like a glossy surface.</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Image structure</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>How strongly the picture’s structures show through the texture.</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Distortion horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Distorts the texture horizontally along the picture’s structures.</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Distortion vertical</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Distorts the texture vertically along the picture’s structures.</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Mask opacity</translation>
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
        <translation>Opacity of the mask shown over the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Color the mask is shown in</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Close the window and keep the masks</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Paint: add to the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Paint: build the mask up to the opacity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Erase: remove from the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Erase: reduce the mask down to the opacity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Soften the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Create a mask from similar colors or brightness</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Fill the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>The brush covers its whole area</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Select by color</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>The brush follows the edges in the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Select by brightness</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Brush diameter</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>How similar colors or brightness must be to join the mask</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Brush opacity</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Edge detection</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>How firmly the brush stops at edges in the picture</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Softness of the brush edge</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Do you really want to replace the current texture database?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Reset texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the current texture database?</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Texture database</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Loading, saving and resetting the texture database</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Loads a texture database, replacing every texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Saves every texture in a texture database</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Deletes all your own textures</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Closes the texture selector</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Shows the buttons for loading, saving and deleting</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Hides the additional buttons</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Loads a picture as the texture of this slot</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Saves this slot&apos;s texture as a picture file</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Deletes this slot&apos;s texture</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Reset playback, speed and blending to their defaults</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Close the sequence player</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Cross-fade neighboring images smoothly</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>How strongly the weight and ghost maps shade the images</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Local adjustments</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Sequence Player</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Play back and forth</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Play forward</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Play backward</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Start or pause playback</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Playback speed</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Stencil Painter</source>
        <translation>Spot Retouching</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Magnification of the view.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Shows the image&apos;s local variation so that small spots stand out.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Strength of the variation view.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Switches the corrections in the view on or off.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Shows the source areas of all corrections.</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Correction settings</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Wide range</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Very wide range</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Accuracy of the automatic search for the source area.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Places a new correction with the next click.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Size of the next correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Searches the source areas of all corrections again.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Deletes all corrections.</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selected area</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Size of the selected correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Searches the source area of the selected correction automatically again.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Deletes the selected correction.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Applies the corrections and closes the window.</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all corrections?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Delete correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the selected correction?</translation>
    </message>
    <message>
        <source>Neuberechnung anhalten</source>
        <translation>Stops searching all source areas again; the corrections stay as they were.</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_NIVOREL</source>
        <translation>Original image</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_NIVOREL</source>
        <translation>Processed image</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Close the comparison view without accepting it</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Close the comparison view</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Split view: the processed image left of the divider, the original right of it. Drag the picture to move the view.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Split view: the original left of the divider, the processed image right of it. Drag the picture to move the view.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Side by side: the processed image on the left, the original on the right, both showing the same area.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Side by side: the original on the left, the processed image on the right, both showing the same area.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Show or hide the overview: the whole picture with the visible area marked. Click into it to jump there.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Switch the loupe on or off: it shows the area under the pointer enlarged three times.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Loupe centered on the pointer</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Loupe beside the pointer</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texture selector</translation>
    </message>
</context>
<context>
    <name>CTextureSets</name>
    <message>
        <source>Nicht genug Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Keine Datei gewählt.</source>
        <translation>No file chosen.</translation>
    </message>
    <message>
        <source>Ungültiger Texturplatz.</source>
        <translation>Invalid texture slot.</translation>
    </message>
    <message>
        <source>Die Texturdatenbank ist beschädigt oder unvollständig.</source>
        <translation>The texture database is damaged or incomplete.</translation>
    </message>
    <message>
        <source>Die Texturdatei konnte nicht geschrieben werden.</source>
        <translation>The texture file could not be written.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>The image could not be read.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Source hue</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Target hue</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Hue at the center of the source range</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Hue the selected colors are moved to</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Source saturation</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Target saturation</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Saturation at the center of the source range</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Saturation the selected colors are moved to</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Source brightness</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Target brightness</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Minimum brightness of the selected colors</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Brightness the selected colors are moved to</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Neuer Layer</source>
        <translation>New layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation>Adds a new layer (six at most)</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Delete layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this layer?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Opens or closes the settings of this layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Switches this layer on or off</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Pick the source color from the image</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Pick the target color from the color wheel</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Deletes this layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Moves this layer up one place</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Moves this layer down one place</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Inverts the selection: all other colors are changed</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copies the settings of this layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Replaces the settings of this layer with the copied ones</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Shows the parts of the image this layer changes</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Saves the mask of the changed parts of the image</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Parameter range</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Color range of the layer: hue sector and saturation ring, adjustable with the mouse</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Source parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Shows or hides the source sliders</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Source softness</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>How softly the selection fades out at its borders</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Target parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Takes the source color as the target color</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Target saturation contrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Saturation contrast of the changed colors</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Target brightness contrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Brightness contrast of the changed colors</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Resets the color settings of this layer</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Copy layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Do you really want to replace this layer with the copied data?</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Reset color settings</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the color settings?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copy source color</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Do you really want to copy the source color to the target?</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Source color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Target color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Real time: dragging in the color wheel recalculates the image at once</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Color marking the pixels that cannot be picked: black or white</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation>Color marking the modified pixels</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>tooltip Color Adjust Window Histogram</source>
        <translation>Histogram of the image with the color layers applied</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Color</source>
        <translation>Color under the mouse pointer in the image view</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>tooltip Color Adjust Window Radar</source>
        <translation>The whole image; the frame shows the visible part. Click or drag to move it, use the mouse wheel to zoom</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom 1 To 1</source>
        <translation>1:1 view</translation>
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
        <translation>Magnification of the image view</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Nivorel braucht eine grafische Anzeige, aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt (ohne Anzeige: nivorel --help).</source>
        <translation>Nivorel needs a graphical display, but neither DISPLAY nor WAYLAND_DISPLAY is set (without a display: nivorel --help).</translation>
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
        <translation>Usage:
  nivorel [image file ...]
  nivorel project-file.nivorelProject
  nivorel -rawdevelopment image-file
  nivorel -InitializeAndExit [-Lang_DE | -Lang_EN | -Lang_FR]
  nivorel -Batch &lt;source folder&gt; &lt;target folder&gt; [options]

Opens one image, several images with the same extension as an exposure
series, or a project. If Nivorel is already running, it opens the files there.

  -rawdevelopment     opens the images through RAW development
  -InitializeAndExit  stores the interface language and exits without opening
                      a window: -Lang_DE German, -Lang_EN English,
                      -Lang_FR French
  -h, --help          shows this help
  --version           shows the version
</translation>
    </message>
    <message>
        <source>Stapelverarbeitung ohne Fenster (-Batch):</source>
        <translation>Batch processing without a window (-Batch):</translation>
    </message>
</context>
<context>
    <name>GUI::CGlobalSectionFrame</name>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Speichern</source>
        <translation>Saves the picture at the chosen size</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Abbrechen</source>
        <translation>Back to cropping; the choice is kept</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Clear the entry</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Nivorel</source>
        <translation>About Nivorel</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>Nivorel 3 was developed by the Pellmora workshop.&lt;br&gt;Thanks to all the photographers who contributed test pictures and feedback, and to the developers of the free libraries the program is built on.</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licenses</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;b&gt;Qt 6&lt;/b&gt; – GNU Lesser General Public License 3&lt;br&gt;&lt;b&gt;FreeImage&lt;/b&gt; – FreeImage Public License 1.0&lt;br&gt;&lt;b&gt;libjpeg, libpng, libtiff, OpenJPEG, LibRaw, OpenEXR&lt;/b&gt; (through FreeImage) – each under its own free license&lt;br&gt;&lt;b&gt;zlib&lt;/b&gt; – zlib license&lt;br&gt;&lt;b&gt;Silk icons&lt;/b&gt; by Mark James – Creative Commons Attribution 2.5&lt;br&gt;&lt;b&gt;OpenCL&lt;/b&gt; runtime – loaded from the system at run time</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Closes this window.</translation>
    </message>
    <message>
        <source>NIVOREL About copyright text &amp; links</source>
        <translation>Noise reduction and finishing for photographers.&lt;br&gt;© 2026 Pellmora. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Variants Browser</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Close Browser</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Closes the browser without applying a variant</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>A serious memory error has occurred</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>A serious error has occurred</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>A project file has been saved. This project will be loaded automatically the next time the program starts normally.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe nivorel Browser</source>
        <translation>Image found. Double-click or right-click: open it as a project.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe nivorel</source>
        <translation>Image found. Only ticked images are processed; right-click opens the menu.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Open as project</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Deactivate image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparing image</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>The image could not be loaded.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoising</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>done</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>estimated time left</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht berechnet werden.</source>
        <translation>The picture could not be processed.</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Die 32-Bit-Fusion ist in dieser Version nicht verfügbar.</source>
        <translation>32-bit fusion is not available in this version.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Source folder:</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choose the folder holding the images to process.</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Also take the images of every subfolder.</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Target folder:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choose the folder the results are saved to.</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Output format:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choose the file format of the results.</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>File filter</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Only take images of this file type.</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>all images</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>Camera raw</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>HDR formats</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Text filter:</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Only take images whose file name contains this text.</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>HDR Vorbereitung nivorel:</source>
        <translation>Raw preparation:</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten nivorel</source>
        <translation>Raw development settings for the batch.</translation>
    </message>
    <message>
        <source>Entrausch-Automatik</source>
        <translation>Automatic denoise</translation>
    </message>
    <message>
        <source>tooltip DeNoise Automatik</source>
        <translation>Denoise every image automatically to the chosen strength instead of applying a preset.</translation>
    </message>
    <message>
        <source>Stärke:</source>
        <translation>Strength:</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>very smooth</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>smooth</translation>
    </message>
    <message>
        <source>ausgewogen</source>
        <translation>balanced</translation>
    </message>
    <message>
        <source>leicht körnig</source>
        <translation>slight grain</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>grainy</translation>
    </message>
    <message>
        <source>DeNoise AutoStärke</source>
        <translation>How much noise the automatic denoise leaves.</translation>
    </message>
    <message>
        <source>PP Voreinstellung Nivorel:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>This preset is applied to every image.</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>The images found, each with a preview of the result.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Reset the batch to its defaults</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Close the window without processing.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Process every ticked image and save it in the target folder.</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Close the image browser.</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Image browser</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choose source folder</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choose target folder</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext nivorel</source>
        <translation>&lt;h3&gt;Image browser&lt;/h3&gt;&lt;p&gt;Choose a folder. Every image found appears with a preview; double-click one to open it as a project.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext nivorel</source>
        <translation>&lt;h3&gt;Batch processing&lt;/h3&gt;&lt;p&gt;Choose the source and target folders, the automatic denoise or a preset, and the output format. Start processes every ticked image in turn.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Please choose a valid source and target folder...</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Searching the source folder for files.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>The source folder holds no image files.</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Loading the images of the folder...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Making previews of the images found...</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Image search finished</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Adjust the images or start processing</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starting...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Starting batch processing</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Stopping after the current image</translation>
    </message>
    <message>
        <source>Zielordner öffnen</source>
        <translation>Open target folder</translation>
    </message>
    <message>
        <source>Den Zielordner der Stapelverarbeitung öffnen</source>
        <translation>Open the folder the batch wrote its results to</translation>
    </message>
    <message>
        <source>Fehler anzeigen</source>
        <translation>Show failures</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gelesen werden.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>Geschrieben: %1, fehlgeschlagen: %2 – Zielordner: %3</source>
        <translation>Written: %1, failed: %2 – target folder: %3</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Canceled.</translation>
    </message>
    <message>
        <source>Der Zielordner konnte nicht geöffnet werden: %1</source>
        <translation>The target folder could not be opened: %1</translation>
    </message>
    <message>
        <source>Diese Dateien ergaben kein Ergebnis:</source>
        <translation>These files gave no result:</translation>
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
        <translation>Text size of the report</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Text size: small</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Text size: normal</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Text size: large</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Text size: very large</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>End the benchmark and close the window</translation>
    </message>
    <message>
        <source> - %1 logical cores</source>
        <translation> - %1 logical cores</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Show GPS position on a map</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Opens the master image&apos;s shooting position on a map in the web browser</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Equal weights</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>By brightness</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>By congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>By brightness and congruence</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Weight presets</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>How the images&apos; global weights are set before fusing</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Include this image in the fusion or leave it out</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihe analysieren</source>
        <translation>Check the series for dark, bright and blurred images</translation>
    </message>
    <message>
        <source>tooltip Ungenutzte Bilder entfernen</source>
        <translation>Find and remove images that hardly contribute to the fusion</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget nivorel</source>
        <translation>&lt;b&gt;Bracketed series&lt;/b&gt;&lt;br/&gt;These are the images of the series. The box in a title takes an image into the fusion or leaves it out; a click on a thumbnail shows the image or its weight map, a second click the result again. The sliders change an image&apos;s global weight and exposure value.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Bracketed series</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Bracketed series with %n image</numerusform>
            <numerusform>Bracketed series with %n images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Show this image; a second click shows the result again</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Show the weight map; a second click shows the result again</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetic</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Make a synthetic image from the master image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Global weight</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>low</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>How much this image counts in the fusion</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Exposure value</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Make this image darker or brighter</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Cannot remove</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>This image cannot be removed: it is the only active image at the moment.</translation>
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
        <translation>Choose a gradient preset</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Use this gradient as the geometry</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Close the window without choosing a gradient</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Choose the default film grain</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Which film grain do you prefer by default?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Without film grain</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>With film grain</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Compute pictures without film grain at first</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Compute pictures with natural film grain at first</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Show the luminance histogram</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Show the red channel histogram</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Show the green channel histogram</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Show the blue channel histogram</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulative</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Show the cumulative histogram: each value also counts all darker pixels</translation>
    </message>
    <message>
        <source>infotext HDRHistogramDockWidget</source>
        <translation>&lt;b&gt;Histogram&lt;/b&gt;&lt;br/&gt;Shows the distribution of tonal values in the result image, for the luminance or for each color channel.</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>heute</source>
        <translation>today</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 months</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>History Viewer</source>
        <translation>History Viewer</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>Shows only entries whose image path contains this text.</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Shows the images and series you loaded.</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Shows the projects you saved.</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Shows only entries from the chosen period.</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Deletes every history entry with its thumbnail. Your images and projects are kept.</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Lets the view sweep slowly through all entries.</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Closes the history viewer without opening anything.</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>no entries found</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Clear history?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Do you want to delete all history entries permanently?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Preview mode on/off</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Real-time calculation on/off</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom factor</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Show/hide additional functions</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Crop the exposure series</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>Rotate 90° left</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>Rotate 90° right</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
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
        <translation>Show/hide the weighting heat map</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatically saved project</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>An automatically saved project was found. Do you want to load it?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR histogram</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Nivorel Start</source>
        <translation>Nivorel start</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Nivorel Projektdatei</source>
        <translation>Nivorel project file</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Open project...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>nivorel Einzelbild laden...</source>
        <translation>Open single image...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Image browser...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Show history...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Save result image...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Print result image...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copy result image to clipboard...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Pellmora&apos;-Produktfamilie.</source>
        <translation>Sends the current image to the selected application of the &apos;Pellmora&apos; product family.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Pellmora&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choose an application of the &apos;Pellmora&apos; product family to send to.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Open result image in external editor</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restore undo point</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Image sequence player</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>RAW-Entwicklung nivorel...</source>
        <translation>RAW development...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Preferences...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Calculation settings</translation>
    </message>
    <message>
        <source>Natürliches Korn</source>
        <translation>Natural grain</translation>
    </message>
    <message>
        <source>Nivorel Homepage</source>
        <translation>Nivorel website</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Über Nivorel...</source>
        <translation>About Nivorel...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Keyboard shortcuts...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>RAW formats...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Information window</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <source>StyleSheet %1</source>
        <translation>Style %1</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Custom style</translation>
    </message>
    <message>
        <source>Fontsize %1</source>
        <translation>Font size %1</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Import add-on</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Remove add-on</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projects...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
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
        <translation>Default font</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Font size...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Image functions</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Computing post-processing</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Reset interface</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all interface settings to their defaults?</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Frame color: ambient</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Frame color: gray card</translation>
    </message>
    <message>
        <source>32-Bit</source>
        <translation>32-bit</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Not enough memory available to crop the image.</translation>
    </message>
    <message>
        <source>Nivorel Einzelbild laden</source>
        <translation>Open single image</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Load image sequence</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>is being saved as 8-bit .tif.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>is being saved as 8-bit .png.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>is being saved as 8-bit .jpg.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>is being saved as 16-bit .tiff.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>is being saved as 16-bit .png.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>is being saved as 16-bit .jp2.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>is being saved as 16-bit .ppm.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>is being saved as HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>is being saved as OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>is being saved as 32-bit .tif32.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>is being saved as 32-bit .pfm.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Not enough memory available to save.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt</source>
        <translation>File format not supported</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview mode! Recalculate at full size before sending?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview mode! Recalculate at full size?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>At most %1 images can be loaded.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparing to save.</translation>
    </message>
    <message>
        <source>Diese Funktion folgt in einer späteren Version.</source>
        <translation>This feature is coming in a later version.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist schreibgeschützt. Soll sie trotzdem ersetzt werden?</source>
        <translation>The file %1 is write-protected. Replace it anyway?</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-bit</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Curve file</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Save curve file</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>My curve</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Load curve file</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Project files incomplete.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>The project files are not compatible with this version.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>The project hasn’t been saved. Save it now?</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Project can’t be overwritten</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Example projects can’t be overwritten. Use “Save Project As…” to keep your own copy.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MyProject</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo Storage Space</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>There’s little space left for more undo points. Should the oldest undo points be removed automatically?</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>My texture database</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Texture database (*.tdb)</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Pellmora Addon (*.peaddon)</source>
        <translation>Pellmora add-on (*.peaddon)</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>This add-on is not compatible with</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>This add-on requires at least program version</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Your program version is</translation>
    </message>
    <message>
        <source>Dieses Addon ist bereits installiert und kann nicht aus dem Addon-Ordner importiert werden.</source>
        <translation>This add-on is already installed and cannot be imported from the add-ons folder.</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht importiert werden. Es wurde nichts verändert.</source>
        <translation>The add-on could not be imported. Nothing was changed.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Add-on imported</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>The add-on was imported successfully.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>RESTART required:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>To use the add-on, please close the program and start it again.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>No imported add-ons were found.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Do you really want to remove the add-on?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Add-on removed</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>The add-on was removed successfully.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>This change takes effect the next time the program starts.</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>disabled</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>requires</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>changed files were detected.</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>RESTART required</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>deactivation</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Das Handbuch konnte nicht geöffnet werden:</source>
        <translation>The manual could not be opened:</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>The image size cannot be changed while Nivorel runs as a filter plug-in.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>New images cannot be opened while Nivorel runs as a filter plug-in.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Batch processing cannot be started while Nivorel runs as a filter plug-in.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Image browsers cannot be used while Nivorel runs as a filter plug-in.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Images from the filter plug-in cannot be opened in the stand-alone program. Please close the stand-alone program first.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>While Nivorel runs as a filter plug-in, images can only be sent back to the host program.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mirroring the images</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotating the images</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>The chosen crop is smaller than the minimum of %1 pixels per side and will be enlarged.</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Cropping the image data</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Reset calculation settings</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all calculation settings to their defaults?</translation>
    </message>
    <message>
        <source>32-Bit Fusion Stapelverarbeitung...</source>
        <translation>32-bit fusion batch...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Batch processing...</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Please click the link to download it</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update Information</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>You are using the current version</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Für diese Installation ist keine Homepage eingerichtet.</source>
        <translation>No home page has been set up for this installation.</translation>
    </message>
    <message>
        <source>RAW-Anpassung...</source>
        <translation>RAW Adjustment...</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR algorithms</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln...</source>
        <translation>Stack Image Sequence...</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Create Exposure Series...</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren...</source>
        <translation>Export Exposure Series...</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export Exposure Series</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Creating the exposure series.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher verfügbar.</source>
        <translation>Not enough memory available.</translation>
    </message>
    <message>
        <source>Die Belichtung konnte nicht berechnet werden.</source>
        <translation>The exposure could not be calculated.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Open Automatically</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Open the new exposure series in your external editor?</translation>
    </message>
    <message>
        <source>Eine Belichtungsreihe kann nur als .tif oder .tiff exportiert werden.</source>
        <translation>An exposure series can only be exported as .tif or .tiff.</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exporting the exposure series.</translation>
    </message>
    <message>
        <source>konnte nicht gelesen werden</source>
        <translation>could not be read</translation>
    </message>
    <message>
        <source>leere oder unvollständige Datei</source>
        <translation>empty or incomplete file</translation>
    </message>
    <message>
        <source>Datei zu groß</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bitte zuerst ein Bild laden.</source>
        <translation>Please open an image first.</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Save Video</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose Destination Folder</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Created with</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>MasterBias</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>MasterDark</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>MasterFlat</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>MasterLight</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>No unused images found</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Every image contributes to the fusion; none was found unused.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Bracketed series</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>EXIF information</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>The images of the series were checked for over- and underexposure and for blur compared with their neighbors.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Only one image is active; there is nothing to compare.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>Nothing unusual was found in the active images of the series.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>very dark</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>very bright</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>slightly blurred</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>blurred</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>At least one image stays active when images are switched off.</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Select BIAS frames</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Select DARK frames</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Select FLAT frames</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Select LIGHT frames</translation>
    </message>
    <message>
        <source>Zu wenig Festplattenplatz für temporäre Dateien.</source>
        <translation>Not enough disk space for temporary files (%1 GB needed in %2).</translation>
    </message>
    <message>
        <source>Störungen entfernen</source>
        <translation>Remove disturbances</translation>
    </message>
    <message>
        <source>Es konnte kein Bild gestapelt werden.</source>
        <translation>No image could be stacked.</translation>
    </message>
    <message>
        <source>Stacking abgeschlossen</source>
        <translation>Stacking finished</translation>
    </message>
    <message>
        <source>Der Stacking Vorgang ist abgeschlossen.</source>
        <translation>The stacking process has finished.</translation>
    </message>
    <message>
        <source>Stacking angehalten</source>
        <translation>Stacking stopped</translation>
    </message>
    <message>
        <source>Der Stacking Vorgang wurde angehalten, es wurde nichts gespeichert.</source>
        <translation>The stacking was stopped; nothing was saved.</translation>
    </message>
    <message>
        <source>hat eine andere Bildgröße und wird nicht gestapelt.</source>
        <translation>has a different image size and is not stacked.</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Not enough memory to combine the image</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Not enough memory for the stacking result image</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Save stacked image</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Loading refused</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>No new images can be loaded while a calculation is running.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Not enough memory available.</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export not possible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Example projects cannot be exported.</translation>
    </message>
    <message>
        <source>Das Host-Programm nennt kein gültiges Ziel für das Ergebnisbild (%1). Das Programm bleibt geöffnet.</source>
        <translation>The host application names no valid target for the result image (%1). The program stays open.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht nach %1 geschrieben werden. Das Programm bleibt geöffnet.</source>
        <translation>The result image could not be written to %1. The program stays open.</translation>
    </message>
    <message>
        <source>Nicht geöffnet</source>
        <translation>Not opened</translation>
    </message>
    <message>
        <source>Diese Dateien und Ordner werden nicht geöffnet:</source>
        <translation>These files and folders are not opened:</translation>
    </message>
    <message>
        <source>Die Suche nach einer neuen Version war nicht möglich: die Versionsinformation konnte nicht geladen werden.</source>
        <translation>The check for a new version could not be made: the version information could not be downloaded.</translation>
    </message>
    <message>
        <source>Handbuch...</source>
        <translation>Manual...</translation>
    </message>
    <message>
        <source>Noch kein Programm eingerichtet: beim ersten Aufruf wählen Sie es aus.</source>
        <translation>No program set up yet: you choose it the first time you use this entry.</translation>
    </message>
    <message>
        <source>Es wurde kein Programm zum Anzeigen von PDF-Dateien gefunden. Das Handbuch liegt hier:</source>
        <translation>No program for viewing PDF files was found. The manual is here:</translation>
    </message>
    <message>
        <source>Ordner öffnen</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Beispiel %1 laden</source>
        <translation>Load example %1</translation>
    </message>
    <message>
        <source>Undopunkt vorwärts</source>
        <translation>Forward to next undo point</translation>
    </message>
    <message>
        <source>Beispielprojekte</source>
        <translation>Example projects</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>How soft the transitions between the exposures are.</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget nivorel</source>
        <translation>&lt;h3&gt;HDR algorithms&lt;/h3&gt;&lt;p&gt;Choose how the exposures of the bracket are merged into one picture. The preset sets the method and its values.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finish and hand the result back to Lightroom.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish and hand the result back to Photoshop.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finish and hand the result back to Photoshop Elements.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Cancel without handing back a result.</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR method</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>The method that merges the exposures.</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Discrete 32-bit fusion.</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Integral 64-bit fusion for the widest dynamic range.</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metric: daylight</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metric: landscape</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metric: blue hour</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metric: architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metric: interior</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metric: night shot</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metric: indoor &amp; outdoor</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>The kind of scene the integral fusion weights for.</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Discrete fusion (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integral fusion (ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Discrete or integral fusion of the exposures.</translation>
    </message>
    <message>
        <source>Fusion Sums Groupbox</source>
        <translation>Focus sums</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Groupbox</source>
        <translation>How the sharpness of the frames of a focus stack is summed.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Squared</source>
        <translation>Weight sharpness squared.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Cubed</source>
        <translation>Weight sharpness cubed.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Infinity</source>
        <translation>Use only the sharpest frame at each pixel.</translation>
    </message>
    <message>
        <source>tooltip Fusion Razor Sharp</source>
        <translation>Razor-sharp transitions between the focus planes.</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR presets</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Presets for merging the exposures.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Deghosting</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Find moving subjects and take them from one exposure only.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>local search</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Search for movement in small areas one by one.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Cars/fire</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>The subject the local search is tuned for.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>How strongly moving areas are taken from one exposure.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>How sharply the edge of the detected movement is drawn.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>The pictures form a panorama: the edges are treated as joined.</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Invert depth map</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Swap near and far in the depth map.</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>How much the depth map is smoothed.</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>How far the edges of the depth map are pulled back.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Save the depth map as a picture.</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR dynamics</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>How strongly the tonal range of the exposures is compressed.</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Set the dynamics for a high-contrast picture.</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Set balanced dynamics from the brightness of the result.</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Compress the dynamics strongly for detail in highlights and shadows.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>The fusion&apos;s weight curve over brightness.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>The dynamic range of the bracket.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>smoothing</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>very soft</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Turn on automatic deghosting?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Turn off automatic deghosting?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Discard the current weights and turn on automatic deghosting?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Discard the current weights and turn off deghosting?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Optimizing HDR dynamics</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>It is best to optimize the HDR dynamics in preview mode. Switch to it for the time being?</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamic range: full-size mode only</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamic range:</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropy normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropy very soft</translation>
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
        <translation>Average</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo adjustment</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Night/day</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>slight</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Size of the neighborhood considered when weighting each pixel.</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Reduces halos along high-contrast edges.</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Smooths the weights of the exposures so that noise from the darker frames shows through less.</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Shifts the weighting toward the dark (night) or bright (day) exposures.</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Softens the transitions between the exposures.</translation>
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
        <translation>Brightness distance</translation>
    </message>
    <message>
        <source>Farbdifferenzen</source>
        <translation>Color differences</translation>
    </message>
    <message>
        <source>Lokale Entropie</source>
        <translation>Local entropy</translation>
    </message>
    <message>
        <source>Luminanz und Farbe</source>
        <translation>Luminance and color</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Logarithmisch-linear</source>
        <translation>Log-linear</translation>
    </message>
    <message>
        <source>Quadratisch-linear</source>
        <translation>Quadratic-linear</translation>
    </message>
    <message>
        <source>Sättigung und Helligkeit</source>
        <translation>Saturation and lightness</translation>
    </message>
    <message>
        <source>Absoluter Abstand</source>
        <translation>Absolute distance</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbdetail</source>
        <translation>Color detail</translation>
    </message>
    <message>
        <source>Absoluter Farbabstand</source>
        <translation>Absolute color distance</translation>
    </message>
    <message>
        <source>Maximale Entropie</source>
        <translation>Maximum entropy</translation>
    </message>
    <message>
        <source>Fokus-Stapel linear</source>
        <translation>Focus stack linear</translation>
    </message>
    <message>
        <source>Fokus-Stapel Luminanz</source>
        <translation>Focus stack luminance</translation>
    </message>
    <message>
        <source>Fokus-Stapel RGB</source>
        <translation>Focus stack RGB</translation>
    </message>
    <message>
        <source>Fokus-Stapel Varianz</source>
        <translation>Focus stack variance</translation>
    </message>
    <message>
        <source>Fokus-Stapel Abweichung</source>
        <translation>Focus stack deviation</translation>
    </message>
    <message>
        <source>Fokus-Stapel Kontrast</source>
        <translation>Focus stack contrast</translation>
    </message>
    <message>
        <source>Fokus-Pyramide Abweichung</source>
        <translation>Focus pyramid deviation</translation>
    </message>
    <message>
        <source>Fokus-Pyramide Kontrast</source>
        <translation>Focus pyramid contrast</translation>
    </message>
    <message>
        <source>Fokus-Pyramide RGB</source>
        <translation>Focus pyramid RGB</translation>
    </message>
    <message>
        <source>Fokus-Pyramide Varianz</source>
        <translation>Focus pyramid variance</translation>
    </message>
    <message>
        <source>Gewichtsexponent</source>
        <translation>Weight exponent</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>steil</source>
        <translation>steep</translation>
    </message>
    <message>
        <source>tooltip HDR Gewichtsexponent</source>
        <translation>Raises the exposures&apos; weights to this exponent: higher values favor the best exposure of each pixel more clearly.</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Image editor 2</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Image editor 3</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Image editor 4</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>File formats</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automation</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Default folders</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Result images</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Folder in which the dialogs for opening and saving projects start</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Folder in which the dialog for loading exposure series starts</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Folder in which the dialog for opening single images starts</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Folder in which the dialog for saving result images starts</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Folder in which the dialogs for importing and exporting presets start</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma options</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR gamma value</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma used to convert floating-point (HDR) images</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Only used for floating-point image formats.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Apply HDR gamma in the image display</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Also applies the HDR gamma to the image display</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Display language</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Requires a restart of the program.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU acceleration</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Use OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Turn OpenCL on or off</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL not available</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Show tooltips</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Turn tooltips on or off</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Progress display</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Progress bar:</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>After half a second</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>After one second</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>When the progress window appears during longer calculations</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Compression level of the image data in project files: higher gives smaller files but takes longer</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>Use all processor cores</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Compresses the image data of projects in parallel on all processor cores</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo storage</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Save undo levels in projects</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Saves the undo points with the project so that they are available again after loading</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>Maximum undo levels</translation>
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
        <translation>unlimited</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>The largest number of undo levels kept</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>Minimum free disk space</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>This much disk space is always kept free; older undo levels are deleted to keep it</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 pixels</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>The preview is computed at full resolution</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>The preview is computed quickly at a reduced resolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Size of the preview image in megapixels</translation>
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
        <translation>External programs</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Export format:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>File format in which images are handed to external programs</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Save export files in the original folder</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Exported files are saved beside the source image</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>File prefix:</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Enter prefix</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>File suffix:</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Enter suffix</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>If the file already exists, a serial number is appended</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Rename this external program</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>This external program cannot be renamed</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Program to which the result image is sent</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>small file</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>JPEG quality: higher values give better images and larger files</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimized JPEG</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimizes the Huffman tables for slightly smaller files</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Save progressive JPEG</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Saves progressive JPEG, so that the image sharpens step by step while loading</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>uncompressed</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>PackBits</translation>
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
        <translation>Lossless compression for TIFF files</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Compression level for PNG files (always lossless)</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Saves interlaced PNG, so that the image appears step by step while loading</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primary display</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>First image shown:</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR image</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Which image is shown first after loading</translation>
    </message>
    <message>
        <source>Entrauschungsverhalten</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Automatische Entrauschungsoptimierung aktiv</source>
        <translation>Automatic noise reduction optimization on</translation>
    </message>
    <message>
        <source>tooltip Automatische Entrauschungsoptimierung aktivieren</source>
        <translation>After an image is loaded, automatically searches for the matching noise reduction preset</translation>
    </message>
    <message>
        <source>Automatisch Entrauschungsqualität zurücksetzen</source>
        <translation>Reset the noise reduction quality automatically</translation>
    </message>
    <message>
        <source>tooltip Automatisch Entrauschungsqualität zurücksetzen</source>
        <translation>Resets the noise reduction quality to &quot;Standard&quot; for every new image</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Reset the grain engine to its defaults</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Resets the film grain to its defaults for every new image</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Always ask for confirmation</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Asks before deleting, resetting and overwriting</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Always show information dialogs</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Shows notes, for example after the automatic noise reduction</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Automatic undo points</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>Automatic undo point before RAW development</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Sets an undo point before RAW development</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>Automatic undo point before the HDR painter</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Sets an undo point before the HDR painter</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>Automatic undo point before sensor defect correction</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Sets an undo point before sensor defect correction</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>Automatic undo point before selective painting</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Sets an undo point before selective painting</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>Automatic undo point before the color module</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Sets an undo point before the color module</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Show image preparation on import</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Shows the image preparation window first when an image is opened</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Saving images</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Show the crop window when saving</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Shows the crop window before saving</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Image browser / batch processing</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>Start the image browser in the last folder used</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>The image browser loads the last folder used when it opens</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>Turn on &apos;Include subfolders&apos; in the image browser / batch processing</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>The image browser includes subfolders from the start</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Reset settings to defaults</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Apply the settings and close the window</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Discard the changes and close the window</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Apply the settings without closing the window</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>The new language is used after the program is restarted.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Turning off confirmations is dangerous.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Invalid program path for export</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm nivorel</source>
        <translation>&lt;p&gt;&lt;b&gt;Program&lt;/b&gt;&lt;br/&gt;Default folders, gamma, language, GPU acceleration and progress display.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;Tooltips&lt;/b&gt;&lt;br/&gt;Turns on or off the explanations that appear when the pointer rests on a control.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow GammaConversion</source>
        <translation>&lt;p&gt;&lt;b&gt;Gamma&lt;/b&gt;&lt;br/&gt;The gamma is only used for floating-point (HDR) images.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;p&gt;&lt;b&gt;Compression&lt;/b&gt;&lt;br/&gt;Higher levels give smaller project files but take longer to save.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Undo&lt;/b&gt;&lt;br/&gt;How many undo levels are kept and how much disk space stays free.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;p&gt;&lt;b&gt;File formats&lt;/b&gt;&lt;br/&gt;Quality and compression for JPEG, TIFF and PNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;p&gt;&lt;b&gt;Automation&lt;/b&gt;&lt;br/&gt;What the program does by itself after an image is loaded, and when it asks first.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Rename export entry</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>These settings change every calculation. Only change them if you know what you are doing.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Calculation quality</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Quality of the HDR calculation: higher values are more accurate but slower</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadric</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Shape of the weighting curve of the HDR calculation</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Preview of the weighting curve</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Sampling rate</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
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
        <translation>extreme</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultimate</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Sampling density of the HDR calculation: higher levels are more accurate but much slower</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR options</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Smoothing mode</translation>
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
        <translation>Method used to smooth the weight maps</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Exposure curve</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Shifts the exposure curve towards darker or brighter tones</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Preview of the exposure curve</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Tone mapping options</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Number of tone mapping passes</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminance conversion</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Custom</translation>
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
        <translation>Weighting of red, green and blue when the luminance is computed</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Share of the red channel in the luminance</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Share of the green channel in the luminance</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Share of the blue channel in the luminance</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Color reference image</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Luminance computed from it</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Caution: sampling density level 5</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Caution: sampling density level 6</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Return the view to its start</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Invert the vertical mouse direction</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Invert the horizontal mouse direction</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Tour the panorama automatically</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Close the panorama viewer</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>eSplGradation custom</source>
        <translation>Custom curve</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Overexposed</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Underexposed</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Less contrast</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>More contrast</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Much less contrast</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Exaggerated contrast</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Bright highlights</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Custom curve</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Everywhere</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Highlights and shadows</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Rising with brightness</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Falling with brightness</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protect highlights and shadows</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Center weighted</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Pick a color from the picture: click into the preview; a click elsewhere or any key ends it</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Pick a position from the picture: click into the preview; a click elsewhere or any key ends it</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copy the curve</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Paste the copied curve</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Mirror the curve left to right</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Mirror the curve top to bottom</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Save the curve to a file</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Load a curve from a file</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Show all filter types</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Edge filters</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Color filters</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Smoothing filters</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistic filters</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Mask filters</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Only those suited to panoramas</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Hide all filter types</translation>
    </message>
    <message>
        <source>hinzufügen</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Tooltip DeNoiseRGB Mittelwert</source>
        <translation>Derive the color space from the image: the channel weights are estimated from the image content</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Auge</source>
        <translation>Color space after the eye’s sensitivity (red 30%, green 50%, blue 20%)</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB weiss</source>
        <translation>Neutral color space: all channels weighted equally</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB rot</source>
        <translation>Color space for red subjects: the red channel is favored</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB orange</source>
        <translation>Color space for orange subjects such as skin and evening light</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB gelb</source>
        <translation>Color space for yellow subjects</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB grun</source>
        <translation>Color space for green subjects such as foliage and meadows</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB cyan</source>
        <translation>Color space for cyan subjects such as water</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB blau</source>
        <translation>Color space for blue subjects such as sky</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB violett</source>
        <translation>Color space for violet subjects</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRGB</source>
        <translation>Show the result in color</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowLum</source>
        <translation>Show the luminance only, to judge the luminance noise</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowColormap</source>
        <translation>Show the color information only, to judge the color noise</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRed</source>
        <translation>Show the red channel only</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowGreen</source>
        <translation>Show the green channel only</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowBlue</source>
        <translation>Show the blue channel only</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowDifference</source>
        <translation>Show the difference to the source image: shows what the noise reduction removed</translation>
    </message>
    <message>
        <source>Rauschverhalten</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>tooltip Rauschverhalten</source>
        <translation>Measure the noise and control the noise reduction</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>tooltip Denoise Analytic PlusButton</source>
        <translation>Expand or collapse the noise analysis</translation>
    </message>
    <message>
        <source>ISO-Wert der Aufnahme</source>
        <translation>ISO of the shot</translation>
    </message>
    <message>
        <source>Quellbild-Rauschen:</source>
        <translation>Source noise:</translation>
    </message>
    <message>
        <source>tooltip DenoiseBefore Label</source>
        <translation>Measured noise of the source image and its ISO equivalent</translation>
    </message>
    <message>
        <source>Ergebnisbild-Rauschen:</source>
        <translation>Result noise:</translation>
    </message>
    <message>
        <source>tooltip DenoiseAfter Label</source>
        <translation>Measured noise of the result image and its ISO equivalent</translation>
    </message>
    <message>
        <source>Automatik</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>tooltip Denoise Automatic PlusButton</source>
        <translation>Expand or collapse the automatic noise reduction</translation>
    </message>
    <message>
        <source>tooltip Denoise Prime0 Button</source>
        <translation>Standard noise reduction quality: fast and enough for most images</translation>
    </message>
    <message>
        <source>tooltip Denoise Prime1 Button</source>
        <translation>Highest noise reduction quality: more thorough but slower</translation>
    </message>
    <message>
        <source>Denoise Prime 0</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Denoise Prime 1</source>
        <translation>Highest quality</translation>
    </message>
    <message>
        <source>tooltip Messbereiche anzeigen</source>
        <translation>Show measuring areas: marks the even areas in which the noise is measured</translation>
    </message>
    <message>
        <source>tooltip optimales Preset auswählen</source>
        <translation>Find and select the optimal noise reduction preset automatically</translation>
    </message>
    <message>
        <source>tooltip schärfen Preset auswählen</source>
        <translation>Select the noise reduction preset with sharpening that matches the measured noise</translation>
    </message>
    <message>
        <source>tooltip Customize auswählen</source>
        <translation>Choose the preset yourself: shows the percentage presets in the preset list</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel0</source>
        <translation>Target: very little remaining noise (strongest noise reduction)</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel1</source>
        <translation>Target: little remaining noise</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel2</source>
        <translation>Target: a balance of noise and detail</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel3</source>
        <translation>Target: more detail, some remaining noise</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel4</source>
        <translation>Target: as much detail as possible (lightest noise reduction)</translation>
    </message>
    <message>
        <source>Quellbild-Farbrauschen:</source>
        <translation>Source color noise:</translation>
    </message>
    <message>
        <source>tooltip Quellbid-Farbrauschen</source>
        <translation>Measured color noise of the source image</translation>
    </message>
    <message>
        <source>Entrauschungs-Farbraum</source>
        <translation>Noise reduction color space</translation>
    </message>
    <message>
        <source>tooltip Denoise Colorspace PlusButton</source>
        <translation>Expand or collapse the noise reduction color space</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>tooltip Denoise ShowChannels PlusButton</source>
        <translation>Expand or collapse the display options</translation>
    </message>
    <message>
        <source>Differenz-Kontrast</source>
        <translation>Difference contrast</translation>
    </message>
    <message>
        <source>tooltip DeNoiseChannelDifference Slider</source>
        <translation>Increases the contrast of the difference view</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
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
        <translation>Your image has been denoised.&lt;br/&gt;&lt;br/&gt;It now contains %1 times less noise.</translation>
    </message>
    <message>
        <source>Entrauschen erfolgreich</source>
        <translation>Noise reduction complete</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Button</source>
        <translation>A color filter is active</translation>
    </message>
    <message>
        <source>Farbfilter aktiv</source>
        <translation>Color filter active</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Clear Button</source>
        <translation>Turn off the color filter</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>A film simulation is active</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Film simulation active</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Turn off the film simulation</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>The optimization assistant is active</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Optimization assistant active</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Turn off the optimization assistant</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>X Color is active</translation>
    </message>
    <message>
        <source>X Color aktiv</source>
        <translation>X Color active</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>Turn off X Color</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>A color toning is active</translation>
    </message>
    <message>
        <source>Farbtonung aktiv</source>
        <translation>Color toning active</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Turn off the color toning</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Natural film grain is active</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Natural grain active</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Turn off the natural film grain</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Fractal film grain is active</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Fractal grain active</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Turn off the fractal film grain</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation>Information assistant</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Shows which special functions are currently active</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>no special functions active</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>New random pattern for the film grain</translation>
    </message>
    <message>
        <source>Filmkorn FAMILY_NIVOREL</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Adds a natural-looking film grain to the denoised image</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Reset the natural film grain to its defaults</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Natural film grain</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Turn natural film grain on or off</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Shape of the grain</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Grain strength as an ISO value</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Size of the grains</translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation>Tonal range</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grain across the whole image</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grain mainly in the highlights</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grain mainly in the shadows</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grain in highlights and shadows, not in the midtones</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Reset the fractal film grain to its defaults</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Fractal film grain</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Turn fractal film grain on or off</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Fractal grain strength as an ISO value</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Fineness of the fractal grain: higher values are finer but slower</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget nivorel VERSION_NORMAL</source>
        <translation>&lt;b&gt;Noise reduction and finishing&lt;/b&gt;&lt;br/&gt;Measure the noise here, control the noise reduction and give the image its finishing touches.</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Finishing mode: the main settings at a glance</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Expert mode: all filters and their parameters</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Selected filters</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Add (clipped)</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Add difference</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double strength</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidean</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Inverse add</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Soft light</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hard light</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Linear light</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Vivid light</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Pin light</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Color dodge</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Color burn</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear dodge</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear burn</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflect</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expand color</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compress color</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Hard mix</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratic division</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Shadows dominate</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Midtones dominate</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Highlights dominate</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Bright highlights</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Grays dominate</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Colors dominate</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Red channel</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Green channel</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blue channel</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>No red channel</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>No green channel</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>No blue channel</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>HSV hue</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>HSV saturation</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>HSV color</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>HSV luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>HSV geometric</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>HSV minimum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>HSV maximum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>HSV minimum color</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>HSV maximum color</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>HSL hue</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>HSL saturation</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>HSL color</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>HSL luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>HSL geometric</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>HSL minimum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>HSL maximum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>HSL minimum color</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>HSL maximum color</translation>
    </message>
    <message>
        <source>Nicht angewendet: %1</source>
        <translation>Not applied: %1</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tone-mapping methods: double-click one to add it to the chosen filters</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 0 aktivieren</source>
        <translation>Show all tone-mapping methods</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 1 aktivieren</source>
        <translation>Show only the main tone-mapping methods</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 2 aktivieren</source>
        <translation>Show the further tone-mapping methods</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Finishing filters: double-click one to add it to the chosen filters; right-click to narrow the list</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Show filters of every importance</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Show only the main filters</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Show only second-level filters</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Show only specialist filters</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Mask filters</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Edge filters</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Color filters</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Smoothing filters</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Artistic filters</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>Hide all</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Search the filters by name</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>The chosen filters run from top to bottom; drag to change the order, tick or untick to switch a filter on or off</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Switch on all chosen filters</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Switch on all filters up to the selected one</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Switch on only the selected filter</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Switch off all chosen filters</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360° panorama</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Filters treat the left and right edges of the picture as joined</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Show or hide the filters&apos; radius in the picture</translation>
    </message>
    <message>
        <source>copy2original</source>
        <translation>Result as the new source</translation>
    </message>
    <message>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>The current result becomes the source of further editing</translation>
    </message>
    <message>
        <source>Diese Funktion folgt in einer späteren Version.</source>
        <translation>This feature will follow in a later version.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Blend mode: </translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Remove operator</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Remove the operator “%1” from the list?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Remove all operators</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Remove all operators from the list?</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Paste geometries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Replace the geometries with the copied ones?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Clear all geometries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Remove all geometries of this effect?</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Browse the blend modes</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacity of the effect over the picture</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Draw geometries that limit the effect to parts of the picture</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copy the geometries</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Paste the copied geometries</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Choose a gradient as the geometry</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Clear all geometries</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choose a texture</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>No settings available</translation>
    </message>
    <message>
        <source>Echtzeit-Wiedergabe</source>
        <translation>Play through range</translation>
    </message>
    <message>
        <source>Bewegt den Regler einmal durch seinen ganzen Bereich und zeigt das Ergebnis laufend in der Vorschau; Esc hält an.</source>
        <translation>Moves the slider once through its whole range and shows the result live in the preview; press Esc to stop.</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Live playback</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Live playback only runs in the preview. Switch to the preview now?</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Film type</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Reset the film type: no film look</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Compare every film type on the picture</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Film look given to the picture in one step</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Apply the film type before the chosen filters</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Apply the film type after the chosen filters</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Strength of the film look</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Amount of the film type’s grain</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Light effect</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>How often tone mapping acts: one, two or three passes</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>One tone-mapping pass: natural light</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dusk</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Two tone-mapping passes: softer, denser light</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Three tone-mapping passes: a strong light effect</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detail protection</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protects edges and fine detail from tone-mapping halos</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Opens the large comparison of source and result</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Detail under the pointer, source and result; click to switch the view, %1 holds the spot</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web animations</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Saves the result as an image sequence with a web page</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Title shown on the web page</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Author named on the web page</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>JPEG quality</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Quality of the animation’s JPEG images</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Chooses a folder and saves the web animation in it</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Save web animation</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimization assistant</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Switches single optimizations on and remembers how you depart from them</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Compare every optimization type on the picture</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Kind of optimization</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Clear all learned trends</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Switch all optimizations on</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>All on</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Switch all optimizations off</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>All off</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacity of the optimization over the picture</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Clear all trends?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Clear all learned trends?</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Switch optimizations on?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>To compare the optimization types well, the tonal and clarity optimizations should be on. Switch them on?</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Opens the window for removing scratches and sensor dust</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Open retouching</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Show or hide the corrections</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Scratches/sensor dust</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Remove scratches and sensor dust with stamps from a clean area</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen NIVOREL</source>
        <translation>Opens the window for local adjustments with masks</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen NIVOREL</source>
        <translation>Open local adjustments</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Show or hide the local adjustments</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>Local adjustments</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Limit settings to parts of the picture with a brush</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Structure assistant</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Detects areas such as sky or foliage and weights each one</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Show the detected areas in color</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>All areas to 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>All areas to 100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Share of this area</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Softness of the transitions between areas</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>No color filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Red filter: dark sky, light skin</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orange filter: deeper sky, smooth skin</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Yellow filter: a slightly darker sky</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Green filter: light foliage</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyan filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blue filter: light sky, more haze</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violet filter</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Reset the color filter</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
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
        <translation>Color of the filter in front of the lens</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Strength of the color filter</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Opacity of the toning</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation of the toning</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Color of the toning</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Tonings</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Ready-made tonings from sepia to cool colors</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Remove the toning</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Blue toning</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Yellow-green toning</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Cyan toning</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Green toning</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Violet toning</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Gold toning</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Copper toning</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>Best noise reduction</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Remove noise as the measurement suggests</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>less</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>more</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Your departure from the best noise reduction</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>Best tonal range</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Spread brightness and tones at their best</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>light</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Your departure from the best tonal range</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>Best clarity</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Set the midtone contrast at its best</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Your departure from the best clarity</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>Best vibrance</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Strengthen colors at their best</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Your departure from the best vibrance</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>Best sharpness</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Sharpen at its best</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Your departure from the best sharpness</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimization: natural</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimization: brilliant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimization: fine</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimization: soft</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimization: intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimization: muted colors</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimization: high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimization: low key</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>No structure detection</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Landscape: meadow, sky, clouds</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organic</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blue sky</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>clouds/fog</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>other</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Old town: houses, stone, sky</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>sky</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>wood/stone</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>concrete/clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Beach: sand, water, spray</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sand</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>water/sky</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>clouds/spray</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Flowers: blossoms, leaves, sky</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>blossoms</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Forest: green and autumn leaves</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>green leaves</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>autumn leaves</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>sky/clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Desert: sand, rock, sky</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sand/rock</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Snowy mountains: snow, sky, forest</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>snow/clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>By sharpness: sharp, medium and soft areas</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>high sharpness</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>medium sharpness</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>low sharpness</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>By brightness: highlights, midtones, shadows</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>highlights</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>midtones</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>shadows</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>By colorfulness: strong, normal and pale colors</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>strong color</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normal color</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>pale color</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finish and hand the result back to Lightroom.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish and hand the result back to Photoshop.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finish and hand the result back to Photoshop Elements.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Cancel without handing back a result.</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combine Presets</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>First preset of the combination</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>The picture with the first preset</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Second preset of the combination</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>The picture with the second preset</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>The picture with both presets, one after the other</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Save the combination as a new preset</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Close without creating a preset</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Combining presets&lt;/b&gt;&lt;br/&gt;Choose two presets. The new preset holds every operator of the first followed by every operator of the second. “Combine” asks for a name and adds it to your own presets.</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Favourit</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Rename preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Reset preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copy preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Importierte Presets:</source>
        <translation>Imported presets:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Presets already present:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Incompatible presets:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Faulty presets:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Presets belonging to add-ons:</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MyPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Export preset</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Prozentual</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>APS-C</source>
        <translation>APS-C</translation>
    </message>
    <message>
        <source>Vollformat</source>
        <translation>Full frame</translation>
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
        <translation>Night shot</translation>
    </message>
    <message>
        <source>Astronomie</source>
        <translation>Astronomy</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>No post-processing presets found! Please reinstall the program.</translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Import presets from files</translation>
    </message>
    <message>
        <source>Tooltip Shop</source>
        <translation>Find more presets</translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation>Export preset</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Export the selected preset to a file</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Search presets by name</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Recently searched terms</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Click the preview to apply the preset</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Custom search</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>No search</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget nivorel</source>
        <translation>&lt;b&gt;Presets&lt;/b&gt;&lt;br/&gt;Each tile shows the image with one preset. A click applies it.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>&lt;br/&gt;Use import and export to exchange presets as files.</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Nothing Selected</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>No presets are shown at the moment</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Many Pictures to Compute</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>A great many presets are shown for the browser. Do you really want to compute them all?</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Preview Size?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Create the gallery at preview size?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose a Folder for the Gallery</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Stop the Gallery?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Do you really want to stop computing the gallery?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>created with</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Tooltip Preset Browser</source>
        <translation>Compare the picture with every shown preset side by side and apply one with a double click</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Tooltip Preset Galerie</source>
        <translation>Save the picture with every shown preset as a web page with JPEG files</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>Tooltip Preset Kombinieren</source>
        <translation>Join two presets into a new preset of your own</translation>
    </message>
    <message>
        <source>Die Seite der Galerie konnte nicht geschrieben werden: %1</source>
        <translation>The gallery page could not be written: %1</translation>
    </message>
    <message>
        <source>Die Galerie ist fertig: %1 Bilder in %2</source>
        <translation>The gallery is finished: %1 pictures in %2</translation>
    </message>
    <message>
        <source>Die Seite konnte nicht im Browser geöffnet werden.</source>
        <translation>The page could not be opened in the web browser.</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>An error has occurred: read the log or continue</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Subject: landscape – wide scenes with sky and horizon.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Subject: architecture – buildings, streets and clean lines.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Subject: night shot – dark scenes under artificial light.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Subject: portrait – people and faces.</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Subject: old vaults – churches, cellars and historic interiors.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Subject: interiors – rooms lit by windows and lamps.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Subject: botany – plants, flowers and gardens.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Subject: water – sea, lakes and running water.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Subject: macro – small things from very close up.</translation>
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
        <translation>Box filter</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>Cubic B-spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>Bicubic</translation>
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
        <translation>None</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Quadratic</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-curve</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>S-curve, quadratic</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>S-curve, cubic</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>Grid size 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>Grid size 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>Grid size 6</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Fast cars/fire</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Candlelight</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Light bulb 60 W</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Light bulb 100 W</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Light bulb 200 W</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogen lamp</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Fluorescent lamp</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morning/evening sun</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Mid-morning/afternoon sun</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Midday sun</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Overcast sky</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blue sky (shade)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>North skylight</translation>
    </message>
    <message>
        <source>RAW-Entwicklung nivorel</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Choose the subject of the shot; a second click clears the choice.</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Size of the images when they are opened.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Image area as a percentage of the original.</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Filter used to scale the images.</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Color space</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Converts the developed image into the chosen color space.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Target color space of the RAW development.</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Develops RAW images at the chosen color temperature instead of the camera&apos;s.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Light source of the shot; “Auto” works out the white balance from the image.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Color temperature</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Color temperature in kelvin; press Enter to apply it.</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW options</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>How the sensor data is developed.</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>Automatic color normalization</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Matches the color channels to each other automatically.</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Match the camera display</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Matches the brightness to the preview embedded in the RAW file, as the camera shows it.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Optimize automatically</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimizes the tones automatically; works only together with the camera display match.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Automatic rotation</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Rotates the image by the orientation the camera recorded in the EXIF data.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Reduces the noise of the images as they are opened.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Fast noise reduction.</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>More thorough noise reduction; takes longer.</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Best noise reduction; takes the longest.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>How much sharpness the noise reduction keeps.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Stronger noise reduction for dark images</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Dark shots are noisier and get stronger noise reduction.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Correct hot pixels</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Removes single bright faulty pixels of the sensor.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Exposure optimization</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimizes the exposure of the series when it is opened.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Optimize exposure</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Evens out the exposure of the images.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Optimize colors in dark areas</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Removes color casts in dark areas of the image.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Recover detail in highlights</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Brings back detail in bright areas.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Use the original sensor data (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Works with the unprocessed sensor data of the RAW file.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligns the images of an exposure series with each other.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Ultra PLUS</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Fast alignment with lower accuracy.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignment with normal accuracy.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>More accurate alignment; takes longer.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Very accurate alignment; takes considerably longer.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Most accurate alignment with a very long calculation time.</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Grid size of the brightness comparison used for alignment.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Crop aligned images automatically</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Crops the borders left empty after alignment.</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation that reduces artefacts when the images are moved.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Correct shift</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrects sideways shifts of the camera.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Correct camera rotation</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrects rotations of the camera.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Correct camera zoom</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrects differences in scale between the images.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Correct movement/shear/rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrects local movement, shear and rotation.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Correct fine detail</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Aligns even the finest details.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Accuracy of the alignment.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Search radius</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>How far the alignment looks for matching areas.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Use genetic search</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Searches for the best alignment with a genetic method.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Removes ghosts of moving subjects from the series.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Local detection</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Detects movement area by area.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Kind of moving subjects.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Strength of the ghost removal.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sharpness of the transitions of the ghost removal.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>360° panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>The series is a 360° panorama: the left and right edges join up.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Reset all settings to their defaults.</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Shows this window before RAW images are opened.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Apply the settings and continue.</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Warning: long calculation time</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>Ultra PLUS alignment leads to very long calculation times.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow nivorel Topic</source>
        <translation>&lt;h3&gt;RAW development&lt;/h3&gt;&lt;p&gt;Here you choose how RAW files and exposure series are developed and prepared when they are opened.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow nivorel VERSION_NORMAL</source>
        <translation>&lt;p&gt;Color space and white balance only apply when their group is switched on. Without a white balance the camera&apos;s is used.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;“Automatic rotation” turns portrait-format shots upright using the camera&apos;s EXIF data.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Supported RAW cameras</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Make:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Shows only the cameras of the chosen make.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>All makes</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Opens the list in the web browser.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Close the window.</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Supported cameras</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Image view</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>History browser</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Local adjustments</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Scratches &amp; sensor dust</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Open the manual</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Open the online help</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Back to the start page</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Open a photo</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Open an exposure series</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Save the result</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Print the result</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Copy the result to the clipboard</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Open the result in another program</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Export the exposure series</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Set an undo point</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Return to an undo point</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Show or hide the timeline</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Finishing</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Reset the window layout</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Open the home page</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>About Nivorel</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>EXIF information</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Show or hide the interface</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Switch the frame color</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Fit to the window</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Actual size (100 %)</translation>
    </message>
    <message>
        <source>[Other]realtimeMode</source>
        <translation>Real-time mode on/off</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lock the magnifier</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>To the first entry</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>To the last entry</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Previous entry</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Next entry</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Actual size (100 %)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Paint the mask</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Paint the mask (limited)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Erase the mask</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Erase the mask (limited)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Smooth the mask</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Pick a color</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Fill the mask</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Brush: fill</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Brush: edge detection</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Smaller brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Larger brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Less opacity</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>More opacity</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Less edge detection</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>More edge detection</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Harder brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Softer brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Show or hide the mask</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Select the previous repair</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Select the next repair</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Repairs on/off</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>New repair</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Delete the selected repair</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Select the previous point</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Select the next point</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Delete the selected point</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Show no points</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Show the selected point</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Show all points</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Move the crop left</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Move the crop right</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Move the crop up</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Move the crop down</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Opens the list of shortcuts in your web browser, to print or keep at hand.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Closes the shortcut overview.</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Up Arrow</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Down Arrow</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Left Arrow</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Right Arrow</translation>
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
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>[Menu]redoUndoAct</source>
        <translation>Go forward to the next undo point</translation>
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
        <translation>Usage statistics</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Closes the usage statistics.</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Customize Interface Style</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Customize style</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Click or drag in the color field to choose the interface&apos;s base color.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>The chosen base color of the interface.</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>light design</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Shows the color field in light tones.</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>rounded design</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Draws buttons and frames with rounded corners.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Applies the color and design to the interface.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Closes the window without changing anything.</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Choose an HDR style</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Which HDR style do you prefer?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Vivid</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatic</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choose this style</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Go back to this editing state. Unsaved changes are kept as a new undo point first.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Add a note to this undo point; it replaces the date and time in the title.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Delete this undo point. The later points move up.</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>undo point</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>undo points</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>free</translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation>Add Note</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Enter a note:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Delete Undo Point</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this undo point?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Show at every start</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>When checked, this window opens every time the program starts.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Close the welcome window</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Not enough memory is available.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>The file could not be loaded.</translation>
    </message>
    <message>
        <source>Bilddatei übersteigt die Maximalgröße der 32-Bit Version.</source>
        <translation>The image file exceeds the maximum size of the 32-bit version.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Removing hot pixels</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimizing dark areas</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Computing white balance</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Computing noise reduction</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>The image file could not be reloaded</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>The reloaded image file does not have the matching resolution</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Not enough memory is available.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht verkleinert werden.</source>
        <translation>The image could not be scaled down.</translation>
    </message>
    <message>
        <source>Das Bild enthält überwiegend ungültige Werte (unendlich oder keine Zahl) und wird dunkel oder schwarz dargestellt.</source>
        <translation>Most of the image’s values are invalid (infinite or not a number); it will appear dark or black.</translation>
    </message>
    <message>
        <source>Bilddatei übersteigt den verfügbaren Arbeitsspeicher: %1 × %2 Pixel (%3 Megapixel), höchstens %4 Megapixel.</source>
        <translation>The image file exceeds the available memory: %1 × %2 pixels (%3 megapixels), at most %4 megapixels.</translation>
    </message>
</context>
<context>
    <name>ImageDecoding</name>
    <message>
        <source>Zeitlimit beim Dekodieren überschritten</source>
        <translation>decoding took too long</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>canceled</translation>
    </message>
    <message>
        <source>Datei ist beschädigt oder unvollständig</source>
        <translation>the file is damaged or incomplete</translation>
    </message>
    <message>
        <source>Der Decoder ist abgestürzt</source>
        <translation>the decoder crashed</translation>
    </message>
    <message>
        <source>Dekodierprogramm nicht gefunden</source>
        <translation>the image decoding helper was not found</translation>
    </message>
    <message>
        <source>Dekodierprogramm lässt sich nicht starten</source>
        <translation>the image decoding helper could not be started</translation>
    </message>
</context>
<context>
    <name>LoadFailure</name>
    <message>
        <source>leere Datei</source>
        <translation>empty file</translation>
    </message>
    <message>
        <source>keine Bilddatei</source>
        <translation>not an image</translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt</source>
        <translation>format not supported</translation>
    </message>
    <message>
        <source>Bilddaten nicht lesbar</source>
        <translation>image data unreadable</translation>
    </message>
    <message>
        <source>Bild zu groß: %1×%2</source>
        <translation>image too large: %1×%2</translation>
    </message>
    <message>
        <source>ein Ordner, keine Bilddatei</source>
        <translation>a folder, not an image file</translation>
    </message>
    <message>
        <source>Bild zu groß für den verfügbaren Arbeitsspeicher: %1×%2 Pixel brauchen %3, verfügbar sind %4</source>
        <translation>image too large for the memory available: %1×%2 pixels need %3, %4 are available</translation>
    </message>
    <message>
        <source>Bild zu groß: %1×%2 Pixel, höchstens %3 Megapixel</source>
        <translation>image too large: %1×%2 pixels, at most %3 megapixels</translation>
    </message>
    <message>
        <source>Zu groß für den verfügbaren Arbeitsspeicher: das Dekodieren brauchte mehr als %1</source>
        <translation>too large for the memory available: decoding needed more than %1</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Tone mapping Fattal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Compresses large differences in brightness so that highlights and shadows both keep detail; macro and micro detail bring the structures back out.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Size of the neighborhood over which brightness is evened out. Small values look local and dramatic, large ones natural.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>How strongly the tone compression acts on the image.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Highlight compression</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Darkens bright areas so that blown highlights regain detail.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro detail</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Brings out large structures such as clouds, mountains and building fronts.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Brings out fine structures such as foliage, hair and surfaces.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Sets the brightness ranges where the tone compression acts: the curve gives its strength over brightness.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>How this filter’s result is blended with the image below (blend mode); the opacity beside it sets the amount.</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Limits the filter to areas you draw on the image.</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Remove mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Clears the mask of the filters above: the following filters act on the whole image again.</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Mask – Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Mask from the image’s detail: the following filters act mainly on textured areas.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip MA Details</source>
        <translation>How strongly detail counts towards the mask.</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Smooth mask</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>tooltip MA Maske glätten</source>
        <translation>Softens the edges of the mask so that no hard transitions appear.</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Add luminance</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>less</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>more</translation>
    </message>
    <message>
        <source>tooltip MA Luminanz addieren</source>
        <translation>Adds the image’s brightness to the mask: bright areas are masked more strongly.</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Invert mask</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>tooltip MA Maske invertieren</source>
        <translation>Inverts the mask: the following filters act where they did not before.</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Show mask</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>voll</source>
        <translation>full</translation>
    </message>
    <message>
        <source>tooltip MA Maske anzeigen</source>
        <translation>Shows the mask over the image so that you can see it while adjusting.</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Mask – Luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Mask from brightness: the following filters act mainly on bright areas.</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip MA Luminanz</source>
        <translation>How strongly brightness shapes the mask.</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Mask – Saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Mask from saturation: the following filters act mainly on strong colors.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip MA Sättigung</source>
        <translation>How strongly saturation shapes the mask.</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Mask – Hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Mask from a hue: the following filters act only on areas of the chosen color.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>eng</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>weit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip MA Toleranz</source>
        <translation>How far a color may differ from the chosen hue and still belong to the mask.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip MA Farbton</source>
        <translation>The hue the mask selects. Click in the image or pick a color.</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Mask – Highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Mask from the highlights: the following filters act only on the bright parts of the image.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>tooltip MA Lichter</source>
        <translation>How far the mask reaches from the brightest tones into the midtones.</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Mask – Shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Mask from the shadows: the following filters act only on the dark parts of the image.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>tooltip MA Schatten</source>
        <translation>How far the mask reaches from the darkest tones into the midtones.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Mask – Red channel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Mask from the red channel: the following filters act mainly on red areas.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip MA Stärke</source>
        <translation>How strongly the color channel shapes the mask.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Mask – Green channel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Mask from the green channel: the following filters act mainly on green areas.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Mask – Blue channel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Mask from the blue channel: the following filters act mainly on blue areas.</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Mask – Min/max</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Mask from a range of brightness between a black and a white point.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>light</translation>
    </message>
    <message>
        <source>tooltip MA Schwarzpunkt</source>
        <translation>Lower brightness limit of the mask: darker areas are left out.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>tooltip MA Weißpunkt</source>
        <translation>Upper brightness limit of the mask: brighter areas are left out.</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Mask – Tone curve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Mask from a curve over brightness: you set for every tone how strongly the following filters act.</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Mask – Midtones</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Mask from the midtones: the following filters act only on middle brightness.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>tooltip MA Mitteltöne</source>
        <translation>How wide a band of midtones the mask takes in.</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Mask – Flat areas</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Mask from flat areas: the following filters act mainly on smooth areas such as sky and skin.</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>Flat areas</translation>
    </message>
    <message>
        <source>tooltip MA NonDetails</source>
        <translation>How strongly smooth areas without detail count towards the mask.</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Mask – Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Graduated mask, like a graduated filter: the following filters act fully on one side of the line and fade out towards the other.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip MA Breite</source>
        <translation>Width of the transition between full effect and none.</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf</source>
        <translation>Drag the line across the image: it sets the position and direction of the gradient.</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Mask – Vignette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Round mask around a center: the following filters act inside it or, inverted, towards the edges.</translation>
    </message>
    <message>
        <source>tooltip MA Radius</source>
        <translation>Size of the circle in which the mask acts.</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>tooltip MA Zentrum</source>
        <translation>Center of the mask. Click in the image to set it.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Mask – Skin tones</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Mask from skin tones: the following filters act only on skin.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation>Mask – Protect skin tones</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin</source>
        <translation>Protects skin tones: the following filters act everywhere except on skin.</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation>Mask – Sky colors</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation>Mask from sky colors above the horizon: the following filters act only on the sky.</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>tooltip MA Horizont</source>
        <translation>Height of the horizon. Click in the image: sky is only looked for above it.</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation>Mask – Foliage green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation>Mask from foliage green: the following filters act only on leaves and grass.</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Mask – Denoise luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Denoises luminance and at the same time builds a mask from the detail, so that the following filters act only on textured areas.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip EH Schärfe</source>
        <translation>How much sharpness is kept: low values smooth more, high values keep fine detail.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>genau</source>
        <translation>precise</translation>
    </message>
    <message>
        <source>tooltip EH Qualität</source>
        <translation>Precision of the calculation: more precise is cleaner but slower.</translation>
    </message>
    <message>
        <source>tooltip EH Details</source>
        <translation>How strongly detail counts towards the mask.</translation>
    </message>
    <message>
        <source>tooltip EH Maske glätten</source>
        <translation>Softens the edges of the mask so that no hard transitions appear.</translation>
    </message>
    <message>
        <source>tooltip EH Luminanz addieren</source>
        <translation>Adds the image’s brightness to the mask: bright areas are masked more strongly.</translation>
    </message>
    <message>
        <source>tooltip EH Maske invertieren</source>
        <translation>Inverts the mask: the following filters act where they did not before.</translation>
    </message>
    <message>
        <source>tooltip EH Maske anzeigen</source>
        <translation>Shows the mask over the image so that you can see it while adjusting.</translation>
    </message>
    <message>
        <source>tooltip EH Maskierung</source>
        <translation>Sets the brightness ranges where the filter acts: the curve gives its strength over brightness, for example only in the shadows, where noise is strongest.</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Mask – Sharpen luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Sharpens luminance and at the same time builds a mask from the detail, so that the following filters act only on textured areas.</translation>
    </message>
    <message>
        <source>tooltip EH Stärke</source>
        <translation>Strength of the filter.</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Denoise color blotches</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Removes large, blotchy color clouds such as high ISO leaves in dark areas.</translation>
    </message>
    <message>
        <source>tooltip EH Radius</source>
        <translation>Size of the neighborhood the filter looks at for each pixel: larger values catch coarser noise.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Denoise chrominance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Removes color noise while keeping edges and color transitions.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (UHD)</source>
        <translation>Denoise chrominance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD</source>
        <translation>Removes color noise more thoroughly than the HD level; for high ISO.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (U2HD)</source>
        <translation>Denoise chrominance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD</source>
        <translation>Strongest level against color noise, for very high ISO; takes longest.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Denoise luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Removes luminance noise while keeping edges and fine structure.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation>Denoise luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Removes luminance noise more thoroughly than the HD level; for high ISO.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (U2HD)</source>
        <translation>Denoise luminance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD</source>
        <translation>Strongest level against luminance noise, for very high ISO; takes longest.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD iter)</source>
        <translation>Denoise luminance (HD, iterative)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Removes luminance noise in several passes; each pass smooths further.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>few</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>many</translation>
    </message>
    <message>
        <source>tooltip EH Iterationen</source>
        <translation>Number of passes: more passes smooth more and take longer.</translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation>Denoise (gap fill)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Replaces isolated outliers, such as hot pixels, with values from their surroundings.</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>tooltip EH Grenzwert</source>
        <translation>How far a pixel must stand out to count as an outlier: low values replace more pixels.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip EH Glätten</source>
        <translation>How closely the replaced spots are blended into their surroundings.</translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation>Restore detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Brings back fine detail lost in noise reduction.</translation>
    </message>
    <message>
        <source>tooltip EH Intensität</source>
        <translation>How strongly the filter acts.</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Dither (Floyd–Steinberg)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Spreads rounding errors as fine grain and so prevents steps in smooth gradients.</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Denoise (color)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Smooths color noise quickly over the set neighborhood.</translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation>Denoise (smooth flat areas)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Smooths noise in even areas such as sky or walls and leaves edges untouched.</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Denoise (banding)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Reduces banding, the stripes some sensors show in strongly lifted shadows.</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Denoise (soften)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Softens the image along its brightness gradients and leaves edges standing.</translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>tooltip EH Konturen</source>
        <translation>How edges are treated: soft also smooths at edges, hard spares them.</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Sharpen HD gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Sharpens along brightness gradients without boosting noise in smooth areas.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Sharpen luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Sharpens luminance; colors stay free of fringes.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Sharpen luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Sharpens luminance over a larger neighborhood than the HD level.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation>Sharpen luminance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen</source>
        <translation>Sharpens luminance over the largest neighborhood; for large output.</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Denoise (median)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Median filter: removes salt-and-pepper noise and stray pixels.</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Denoise sky</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Smooths noise only in the sky, recognized by the chosen sky color.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Sky color</translation>
    </message>
    <message>
        <source>tooltip EH Himmelfarbe</source>
        <translation>Color of the sky to be smoothed. Click in the sky.</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Shrinks bright areas and grows dark ones.</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Grows bright areas and shrinks dark ones.</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Straighten horizon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Levels a tilted horizon and enlarges the image so that no empty corners appear.</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Arc minutes</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Winkel</source>
        <translation>Rotation angle in arc minutes, to the left or right.</translation>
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
        <translation>2×</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zoom</source>
        <translation>Enlargement that pushes the empty corners out of the frame after rotating.</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zentrum</source>
        <translation>Pivot point. Click in the image to set it.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Rotates the image about a point of your choice, optionally with a twist towards the center.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation>Rotation angle in degrees, to the left or right.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation>Twists the image: the middle turns more than the edges.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zoom</source>
        <translation>Enlargement that pushes the empty corners out of the frame after rotating.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation>Pivot point. Click in the image to set it.</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Correct perspective</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Corrects converging lines, for example on buildings shot from below.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Vertikal</source>
        <translation>Tilts the image plane forwards or backwards until vertical lines are parallel.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Horizontal</source>
        <translation>Swings the image plane left or right until horizontal lines are parallel.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zoom</source>
        <translation>Enlargement that pushes the empty borders out of the frame after the correction.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zentrum</source>
        <translation>Point about which the perspective is tilted. Click in the image to set it.</translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation>Correct keystone</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Corrects keystone distortion and stretches the image in one direction.</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Keystone</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Horizontal</source>
        <translation>Widens the image at the top or bottom so that vertical lines become parallel.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Vertikal</source>
        <translation>Enlarges the image on the left or right so that horizontal lines become parallel.</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenHorizontal</source>
        <translation>Stretches or squeezes the image vertically to restore its proportions after the correction.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenVertikal</source>
        <translation>Stretches or squeezes the image horizontally to restore its proportions after the correction.</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Histogram equalization</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Spreads the tones more evenly over the whole range and so draws contrast out of flat images.</translation>
    </message>
    <message>
        <source>tooltip LI Stärke</source>
        <translation>Strength of the filter.</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>White correction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Corrects brightness and color cast separately in the highlights (white) and in the shadows (black).</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>lighter</translation>
    </message>
    <message>
        <source>tooltip LI Weiß</source>
        <translation>Makes the highlights darker or lighter.</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip LI Weiß Cyan</source>
        <translation>Shifts the color of the highlights between red and cyan.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip LI Weiß Magenta</source>
        <translation>Shifts the color of the highlights between green and magenta.</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip LI Weiß Gelb</source>
        <translation>Shifts the color of the highlights between blue and yellow.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>tooltip LI Schwarz</source>
        <translation>Makes the shadows darker or lighter.</translation>
    </message>
    <message>
        <source>tooltip LI Schwarz Cyan</source>
        <translation>Shifts the color of the shadows between red and cyan.</translation>
    </message>
    <message>
        <source>tooltip LI Schwarz Magenta</source>
        <translation>Shifts the color of the shadows between green and magenta.</translation>
    </message>
    <message>
        <source>tooltip LI Schwarz Gelb</source>
        <translation>Shifts the color of the shadows between blue and yellow.</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Adjust by percentiles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Sets black point, middle and white point by shares of the pixels: that percentage of the image becomes black, middle gray and white.</translation>
    </message>
    <message>
        <source>tooltip LI Schatten</source>
        <translation>How strongly the shadows are adjusted.</translation>
    </message>
    <message>
        <source>tooltip LI Mitteltöne</source>
        <translation>Makes the midtones darker or lighter.</translation>
    </message>
    <message>
        <source>tooltip LI Lichter</source>
        <translation>How strongly the highlights are adjusted.</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Weighted black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Sets the black and white points automatically from the histogram and spreads the tones over the full range.</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>tooltip LI Spreizung</source>
        <translation>How much is clipped at the ends of the histogram: more gives stronger contrast.</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normalize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Pulls the darkest tones to black and the brightest to white, removing color casts in shadows and highlights.</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Set exposure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Changes the exposure as on the camera, in stops.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>tooltip LI Belichtung</source>
        <translation>Exposure correction in whole stops.</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Fine-tune</translation>
    </message>
    <message>
        <source>-1 ev</source>
        <translation>−1 EV</translation>
    </message>
    <message>
        <source>1 ev</source>
        <translation>+1 EV</translation>
    </message>
    <message>
        <source>tooltip LI Justieren</source>
        <translation>Fine exposure correction of up to one stop.</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Local contrast (mask)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Boosts local contrast and at the same time builds a mask, so that the following filters act only on textured areas.</translation>
    </message>
    <message>
        <source>tooltip LI Radius</source>
        <translation>Size of the structures whose contrast is boosted.</translation>
    </message>
    <message>
        <source>tooltip LI Details</source>
        <translation>How fine the boosted details are and how strongly they stand out.</translation>
    </message>
    <message>
        <source>tooltip LI Maske glätten</source>
        <translation>Softens the edges of the mask so that no hard transitions appear.</translation>
    </message>
    <message>
        <source>tooltip LI Luminanz addieren</source>
        <translation>Adds the image’s brightness to the mask: bright areas are masked more strongly.</translation>
    </message>
    <message>
        <source>tooltip LI Maske invertieren</source>
        <translation>Inverts the mask: the following filters act where they did not before.</translation>
    </message>
    <message>
        <source>tooltip LI Maske anzeigen</source>
        <translation>Shows the mask over the image so that you can see it while adjusting.</translation>
    </message>
    <message>
        <source>tooltip LI Maskierung</source>
        <translation>Sets the brightness ranges where the filter acts: the curve gives its strength over brightness.</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Luminance contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Boosts the contrast of luminance without changing the colors.</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>coarse</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip LI Helligkeit</source>
        <translation>Makes the whole image darker or lighter.</translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation>Even out brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Evens out uneven brightness, such as light fall-off towards the edges, and optionally tints the image towards the base color.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip LI Glättung</source>
        <translation>How much is smoothed: higher values give softer transitions.</translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation>Base color</translation>
    </message>
    <message>
        <source>tooltip LI Basisfarbe</source>
        <translation>Color towards which the image is evened out. Click in the image or pick a color.</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Reduce haze</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Takes haze and fog out of the image and gives it back contrast and color.</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Recover highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Darkens overly bright areas and gives them back their color, so that highlights show detail again.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip LI Kontrast</source>
        <translation>Lowers or raises the contrast.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Brings out detail softly, without hard edges or halos; good for portraits and landscapes.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brightness, contrast, gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>The basic controls: brightness, contrast and gamma in one filter.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>tooltip LI Gamma Korrektur</source>
        <translation>Lightens or darkens the midtones; black and white stay where they are.</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Adjust highlights/shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Adjusts highlights and shadows separately: darkens bright areas, lightens dark ones and clips the ends if you wish.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Clip highlights</translation>
    </message>
    <message>
        <source>tooltip LI Lichter abschneiden</source>
        <translation>Sets the brightest tones to white, for more brilliance.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Clip shadows</translation>
    </message>
    <message>
        <source>tooltip LI Schatten abschneiden</source>
        <translation>Sets the darkest tones to black, for deeper shadows.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Adjust highlights</translation>
    </message>
    <message>
        <source>tooltip LI Lichter anpassen</source>
        <translation>Makes the highlights darker or lighter.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Adjust shadows</translation>
    </message>
    <message>
        <source>tooltip LI Schatten anpassen</source>
        <translation>Makes the shadows darker or lighter.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Manual black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Sets the black and white points by hand.</translation>
    </message>
    <message>
        <source>tooltip LI Schwarzpunkt</source>
        <translation>Everything darker becomes black.</translation>
    </message>
    <message>
        <source>tooltip LI Weißpunkt</source>
        <translation>Everything brighter becomes white.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Darkens or lightens the edges of the image and so draws the eye to the subject.</translation>
    </message>
    <message>
        <source>tooltip LI Intensität</source>
        <translation>How strongly the edges are darkened or lightened.</translation>
    </message>
    <message>
        <source>tooltip LI Schärfe</source>
        <translation>How hard the transition between middle and edge is.</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>subject</translation>
    </message>
    <message>
        <source>tooltip LI Seitenverhältnis</source>
        <translation>Shape of the vignette: from a circle to the shape of the image.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip LI Position</source>
        <translation>Center of the vignette. Click in the image to put it on the subject.</translation>
    </message>
    <message>
        <source>tooltip LI Farbton</source>
        <translation>Color of the vignette or of the grain. Pick a color.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Tone curve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Tone curve: maps every tone to a new one. Drag the points of the curve.</translation>
    </message>
    <message>
        <source>tooltip LI Gradationskurve</source>
        <translation>Drag the points: up lightens the tone, down darkens it.</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Tone curve (logarithmic)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Tone curve on a logarithmic axis: finer control over the shadows.</translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation>Adjust tones</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Lightens or darkens six tonal ranges, from deep shadows to bright highlights, one by one.</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>tooltip LI tiefe Schatten</source>
        <translation>Makes the deepest shadows darker or lighter.</translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation>Light shadows</translation>
    </message>
    <message>
        <source>tooltip LI helle Schatten</source>
        <translation>Makes the light shadows darker or lighter.</translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation>Dark midtones</translation>
    </message>
    <message>
        <source>tooltip LI dunkle Mitteltöne</source>
        <translation>Makes the dark midtones darker or lighter.</translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation>Light midtones</translation>
    </message>
    <message>
        <source>tooltip LI helle Mitteltöne</source>
        <translation>Makes the light midtones darker or lighter.</translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation>Dark highlights</translation>
    </message>
    <message>
        <source>tooltip LI dunkle Lichter</source>
        <translation>Makes the dark highlights darker or lighter.</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>Bright highlights</translation>
    </message>
    <message>
        <source>tooltip LI helle Lichter</source>
        <translation>Makes the brightest highlights darker or lighter.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Add grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Lays fine noise over the image, for an analog look or against steps in gradients.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip LI Körnung</source>
        <translation>Size of the grain: fine or coarse.</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fractal grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Grain made of several sizes laid over one another, more natural than even noise.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip LI ISO</source>
        <translation>Strength of the grain, as with a film of higher speed.</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Randomness</translation>
    </message>
    <message>
        <source>tooltip LI Zufall</source>
        <translation>How irregularly the grain is spread.</translation>
    </message>
    <message>
        <source>tooltip LI Iterationen</source>
        <translation>Number of grain sizes laid over one another: more gives a richer grain.</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Real film grain from seven grain patterns, adjustable in color and size.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>idx1</source>
        <translation>type 1</translation>
    </message>
    <message>
        <source>idx7</source>
        <translation>type 7</translation>
    </message>
    <message>
        <source>tooltip LI Typ</source>
        <translation>The grain pattern, from type 1 to type 7.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip LI Größe</source>
        <translation>Size of the grains: fine or coarse.</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Boosts contrast in small areas and gives the image more depth and clarity.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Raises or softens the contrast gently, without hard edges.</translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation>Normalize (RGB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Pulls the darkest and brightest tones of each color channel to black and white and so removes color casts.</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Shadows: red</translation>
    </message>
    <message>
        <source>tooltip CO Schatten rot</source>
        <translation>How strongly the red channel is pulled to black in the shadows.</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Highlights: red</translation>
    </message>
    <message>
        <source>tooltip CO Lichter rot</source>
        <translation>How strongly the red channel is pulled to white in the highlights.</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Shadows: green</translation>
    </message>
    <message>
        <source>tooltip CO Schatten grün</source>
        <translation>How strongly the green channel is pulled to black in the shadows.</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Highlights: green</translation>
    </message>
    <message>
        <source>tooltip CO Lichter grün</source>
        <translation>How strongly the green channel is pulled to white in the highlights.</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Shadows: blue</translation>
    </message>
    <message>
        <source>tooltip CO Schatten blau</source>
        <translation>How strongly the blue channel is pulled to black in the shadows.</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Highlights: blue</translation>
    </message>
    <message>
        <source>tooltip CO Lichter blau</source>
        <translation>How strongly the blue channel is pulled to white in the highlights.</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Channel gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Gamma for each color channel separately: shifts the color of the midtones.</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Red gamma</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>less</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>more</translation>
    </message>
    <message>
        <source>tooltip CO Gamma Rotanteil</source>
        <translation>More or less red in the midtones.</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Green gamma</translation>
    </message>
    <message>
        <source>tooltip CO Gamma Grünanteil</source>
        <translation>More or less green in the midtones.</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Blue gamma</translation>
    </message>
    <message>
        <source>tooltip CO Gamma Blauanteil</source>
        <translation>More or less blue in the midtones.</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Color filter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Works like a color filter in front of the lens: tints the image in the chosen hue.</translation>
    </message>
    <message>
        <source>tooltip CO Farbton</source>
        <translation>The hue the filter works on.</translation>
    </message>
    <message>
        <source>tooltip CO Intensität</source>
        <translation>How strongly the filter tints.</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Desaturation</translation>
    </message>
    <message>
        <source>tooltip CO Entfärbung</source>
        <translation>Also takes color out of the image, up to black and white through a color filter.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Boosts muted colors more than strong ones, so skin tones stay natural.</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip CO Dynamik</source>
        <translation>Less or more colorfulness.</translation>
    </message>
    <message>
        <source>tooltip CO Maskierung</source>
        <translation>Sets the brightness ranges where the filter acts: the curve gives its strength over brightness.</translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation>Chromatic correction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Corrects color fringes towards the edges (lateral chromatic aberration) by scaling the color channels against each other.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Green shift</translation>
    </message>
    <message>
        <source>tooltip CO Beugung Grün</source>
        <translation>Scales the green channel until green and magenta fringes disappear.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Blue shift</translation>
    </message>
    <message>
        <source>tooltip CO Beugung Blau</source>
        <translation>Scales the blue channel until blue and yellow fringes disappear.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Red shift</translation>
    </message>
    <message>
        <source>tooltip CO Beugung Rot</source>
        <translation>Scales the red channel until red and cyan fringes disappear.</translation>
    </message>
    <message>
        <source>tooltip CO Zoom</source>
        <translation>Enlargement that pushes empty borders out of the frame after the correction.</translation>
    </message>
    <message>
        <source>tooltip CO Zentrum</source>
        <translation>Optical center of the correction. Click in the image to set it.</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>RGB transform (auto)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Sets the black point, white point and gamma of each color channel automatically and so removes color casts.</translation>
    </message>
    <message>
        <source>tooltip CO Helligkeit</source>
        <translation>Target brightness of the midtones.</translation>
    </message>
    <message>
        <source>tooltip CO Iterationen</source>
        <translation>Number of passes: more are more precise and take longer.</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>RGB transform</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Black point, gamma and white point for each color channel by hand.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Schwarzpunkt Rot</source>
        <translation>Black point of the red channel.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>tooltip CO RGB Gamma Rot</source>
        <translation>Gamma of the red channel: more or less red in the midtones.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Weißpunkt Rot</source>
        <translation>White point of the red channel.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Schwarzpunkt Grün</source>
        <translation>Black point of the green channel.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Gamma Grün</source>
        <translation>Gamma of the green channel: more or less green in the midtones.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Weißpunkt Grün</source>
        <translation>White point of the green channel.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Schwarzpunkt Blau</source>
        <translation>Black point of the blue channel.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Gamma Blau</source>
        <translation>Gamma of the blue channel: more or less blue in the midtones.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Weißpunkt Blau</source>
        <translation>White point of the blue channel.</translation>
    </message>
    <message>
        <source>Farbwert kalibrieren</source>
        <translation>Calibrate color</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>Changes colors close to a chosen color value, for example to hit a brand color or a sky blue exactly.</translation>
    </message>
    <message>
        <source>tooltip CO Rot</source>
        <translation>Amount of red: less or more.</translation>
    </message>
    <message>
        <source>tooltip CO Grün</source>
        <translation>Amount of green: less or more.</translation>
    </message>
    <message>
        <source>tooltip CO Blau</source>
        <translation>Amount of blue: less or more.</translation>
    </message>
    <message>
        <source>tooltip CO Luminanz</source>
        <translation>Makes the chosen color value darker or lighter.</translation>
    </message>
    <message>
        <source>tooltip CO Glättung</source>
        <translation>How softly the change blends into the other colors.</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>an</source>
        <translation>on</translation>
    </message>
    <message>
        <source>tooltip CO Anzeige</source>
        <translation>Draws the curves of the color channels into the image, for checking.</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Correct hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Changes hue, saturation and brightness of a chosen color range.</translation>
    </message>
    <message>
        <source>tooltip CO Sättigung</source>
        <translation>Less or more saturation.</translation>
    </message>
    <message>
        <source>tooltip CO Belichtung</source>
        <translation>Makes the colors darker or lighter.</translation>
    </message>
    <message>
        <source>tooltip CO Toleranz</source>
        <translation>How far the color range reaches: soft takes in neighboring colors, sharp only the chosen hue.</translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Channel S-curve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>S-curve for each color channel: controls brightness and contrast of red, green and blue separately.</translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Red value</translation>
    </message>
    <message>
        <source>tooltip CO Rotwert</source>
        <translation>Middle of the red curve: darker or lighter.</translation>
    </message>
    <message>
        <source>tooltip CO Spreizung rot</source>
        <translation>Contrast of the red channel.</translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Green value</translation>
    </message>
    <message>
        <source>tooltip CO Grünwert</source>
        <translation>Middle of the green curve: darker or lighter.</translation>
    </message>
    <message>
        <source>tooltip CO Spreizung grün</source>
        <translation>Contrast of the green channel.</translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Blue value</translation>
    </message>
    <message>
        <source>tooltip CO Blauwert</source>
        <translation>Middle of the blue curve: darker or lighter.</translation>
    </message>
    <message>
        <source>tooltip CO Spreizung blau</source>
        <translation>Contrast of the blue channel.</translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation>Balance chrominance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation>Tones down dominant color channels at the same brightness: softens casts and oversaturated colors; gray stays gray.</translation>
    </message>
    <message>
        <source>tooltip CO Stärke</source>
        <translation>Strength of the filter.</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Channel tone curves</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>A tone curve for each color channel: for color looks and to remove color casts.</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Channel tone curves (logarithmic)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Tone curves of the color channels on a logarithmic axis: finer control over the shadows.</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Channel mixer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Mixes color channels into each other, for example for false color or an infrared look.</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Red–green</translation>
    </message>
    <message>
        <source>tooltip CO Rot-Grün</source>
        <translation>How strongly red and green are mixed.</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Red–blue</translation>
    </message>
    <message>
        <source>tooltip CO Rot-Blau</source>
        <translation>How strongly red and blue are mixed.</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Green–blue</translation>
    </message>
    <message>
        <source>tooltip CO Grün-Blau</source>
        <translation>How strongly green and blue are mixed.</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Correct chromatic aberration</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Removes colored fringes along high-contrast edges.</translation>
    </message>
    <message>
        <source>tooltip CO Radius</source>
        <translation>Width of the fringes to be removed.</translation>
    </message>
    <message>
        <source>tooltip CO Schärfe</source>
        <translation>How strongly the fringes are desaturated.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Color luminosity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Makes colors more luminous without changing the brightness.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Color temperature</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Makes the image warmer or cooler.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cool</translation>
    </message>
    <message>
        <source>tooltip CO Temperatur</source>
        <translation>Warmer (yellowish) or cooler (bluish).</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Hue, saturation, exposure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Hue, saturation and exposure of the whole image.</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Adjust hues</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Shifts single hues, for example a green towards yellow or a blue towards cyan.</translation>
    </message>
    <message>
        <source>tooltip CO Gelb</source>
        <translation>Changes the yellow tones.</translation>
    </message>
    <message>
        <source>tooltip CO Cyan</source>
        <translation>Changes the cyan tones.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip CO Violett</source>
        <translation>Changes the violet tones.</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Expose hues</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Lightens or darkens single hues, for example a blue sky.</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Split toning</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Controls the colorfulness of highlights and shadows separately.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Tint highlights</translation>
    </message>
    <message>
        <source>tooltip CO Lichter färben</source>
        <translation>Colorfulness of the highlights.</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Tint shadows</translation>
    </message>
    <message>
        <source>tooltip CO Schatten färben</source>
        <translation>Colorfulness of the shadows.</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Manual white balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Manual white balance: the chosen color becomes neutral.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>tooltip CO Farbe</source>
        <translation>Color that should become neutral. Click on a spot that should be gray or white.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Color balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Shifts the image’s colors between complementary colors.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan–red</translation>
    </message>
    <message>
        <source>tooltip CO Cyan-Rot</source>
        <translation>Shifts the color between cyan and red.</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta–green</translation>
    </message>
    <message>
        <source>tooltip CO Magenta-Grün</source>
        <translation>Shifts the color between magenta and green.</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Yellow–blue</translation>
    </message>
    <message>
        <source>tooltip CO Gelb-Blau</source>
        <translation>Shifts the color between yellow and blue.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Color palette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Weakens or strengthens single colors of the palette.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip CO Orange</source>
        <translation>Weaker or stronger orange.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>tooltip CO Himmelblau</source>
        <translation>Weaker or stronger sky blue.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>tooltip CO Königsblau</source>
        <translation>Weaker or stronger royal blue.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>tooltip CO Lila</source>
        <translation>Weaker or stronger purple.</translation>
    </message>
    <message>
        <source>tooltip CO Magenta</source>
        <translation>Weaker or stronger magenta.</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>Manual RGB point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Black and white point for each color channel by hand.</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Dark red</translation>
    </message>
    <message>
        <source>tooltip CO Dunkelrot</source>
        <translation>Black point of the red channel.</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Light red</translation>
    </message>
    <message>
        <source>tooltip CO Hellrot</source>
        <translation>White point of the red channel.</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Dark green</translation>
    </message>
    <message>
        <source>tooltip CO Dunkelgrün</source>
        <translation>Black point of the green channel.</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Light green</translation>
    </message>
    <message>
        <source>tooltip CO Hellgrün</source>
        <translation>White point of the green channel.</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Dark blue</translation>
    </message>
    <message>
        <source>tooltip CO Dunkelblau</source>
        <translation>Black point of the blue channel.</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Light blue</translation>
    </message>
    <message>
        <source>tooltip CO Hellblau</source>
        <translation>White point of the blue channel.</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Blurs the image evenly.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Lays a soft glow over the image, like a softening filter in front of the lens.</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>tooltip EH Abdunkeln</source>
        <translation>Darkens the glow so that the image does not get too bright.</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Edge-preserving blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Blurs flat areas and keeps edges sharp.</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Hue blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Blurs only areas of the chosen hue, for example skin.</translation>
    </message>
    <message>
        <source>tooltip EH Farbton</source>
        <translation>Hue of the areas to be blurred. Click in the image.</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Under water</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Shows the picture as if under water: bluish, muted and gently rippled.</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Heimcomputer</source>
        <translation>Home computer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Shows the picture in coarse blocks and few colors, as on an old home computer.</translation>
    </message>
    <message>
        <source>Blockgröße</source>
        <translation>Block size</translation>
    </message>
    <message>
        <source>Pointillismus</source>
        <translation>Pointillism</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Builds the picture from many colored dots.</translation>
    </message>
    <message>
        <source>Eigenfarbe</source>
        <translation>Own color</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Builds the picture from raised cubes in its colors.</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Lays a golden ornament of rings and tendrils over the picture.</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Ringe</source>
        <translation>Rings</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Verjüngung</source>
        <translation>Taper</translation>
    </message>
    <message>
        <source>Muster</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Fotomosaik</source>
        <translation>Photo mosaic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation>Builds the picture from many small tinted pictures.</translation>
    </message>
    <message>
        <source>Vielfalt</source>
        <translation>Variety</translation>
    </message>
    <message>
        <source>Tönung</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Themenmosaik</source>
        <translation>Theme mosaic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Builds the picture from the patterns of a theme.</translation>
    </message>
    <message>
        <source>Thema</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Blasen</source>
        <translation>Bubbles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Builds the picture from shiny bubbles lit from one side.</translation>
    </message>
    <message>
        <source>Licht</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Air bubbles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Lets air bubbles rise through the picture from one place.</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Soap bubbles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Lets iridescent soap bubbles float over the picture.</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Tontrennung</source>
        <translation>Posterize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Splits the colors of the picture into a few hard steps.</translation>
    </message>
    <message>
        <source>Stufen</source>
        <translation>Scales</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Repeats the picture in tiles with loud, flat colors.</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation>Lays the picture onto a waving banner.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation>Cuts the picture into the shape of a motif.</translation>
    </message>
    <message>
        <source>Gezeichnetes Motiv</source>
        <translation>Drawn motif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation>Lays a hand-drawn motif over the picture.</translation>
    </message>
    <message>
        <source>Rasterdruck</source>
        <translation>Halftone</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Prints the picture in halftone dots, as in a newspaper.</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Puts a soft colored border round the picture.</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>Fraktal</source>
        <translation>Fractal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Draws the Mandelbrot set in the chosen colors; laid over the picture with a layer effect.</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Psychedelisch</source>
        <translation>Psychedelic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Turns the colors with the brightness, so that gradients become rainbow bands.</translation>
    </message>
    <message>
        <source>Farbwechsel</source>
        <translation>Color cycles</translation>
    </message>
    <message>
        <source>Farbsolarisation</source>
        <translation>Color solarization</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Reverses bright tones as in a darkroom solarization, in color.</translation>
    </message>
    <message>
        <source>Strichzeichnung</source>
        <translation>Line art</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Turns the picture into pure black and white, judged against the brightness around each pixel.</translation>
    </message>
    <message>
        <source>Schwelle</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Polygone</source>
        <translation>Low poly</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Builds the picture from flat triangles that follow its edges.</translation>
    </message>
    <message>
        <source>Wachs</source>
        <translation>Wax</translation>
    </message>
    <message>
        <source>Vierecke</source>
        <translation>Quadrilaterals</translation>
    </message>
    <message>
        <source>Linien</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Zusammenfassen</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Line color</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoscope</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Mirrors the picture in segments round a center, like a kaleidoscope.</translation>
    </message>
    <message>
        <source>Segmente</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Aging</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation>Makes the picture look old: faded, toned, with spots and grain.</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>little</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>much</translation>
    </message>
    <message>
        <source>Buttercreme</source>
        <translation>Buttercream</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>A soft, bright look with creamy colors.</translation>
    </message>
    <message>
        <source>Spielzeugkamera</source>
        <translation>Toy camera</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>The look of a simple plastic camera: dark corners, soft edges, color fringes.</translation>
    </message>
    <message>
        <source>Traumlicht</source>
        <translation>Dream glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>Lays a soft glowing copy over the sharp picture, as in the sandwich technique.</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>Lomo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Strong colors, hard contrast and dark corners.</translation>
    </message>
    <message>
        <source>Dramatik</source>
        <translation>Drama</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDurede</source>
        <translation>A hard, desaturated look with plenty of detail and contrast.</translation>
    </message>
    <message>
        <source>Lithabzug</source>
        <translation>Lith print</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>The look of a lith print: hard shadows, soft tinted highlights.</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>The look of infrared film: bright foliage, dark sky, glowing highlights.</translation>
    </message>
    <message>
        <source>High Key</source>
        <translation>High key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>A bright, airy look with few shadows.</translation>
    </message>
    <message>
        <source>Low Key</source>
        <translation>Low key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>A dark look in which the light picks out only a few parts.</translation>
    </message>
    <message>
        <source>Crossentwicklung</source>
        <translation>Cross processing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Color shifts as from film developed in the wrong chemistry.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Edge light</translation>
    </message>
    <message>
        <source>Altweibersommer</source>
        <translation>Indian summer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Warm golden autumn colors with a soft glow.</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Time of day</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Moves the shot to another time of day, from sunset glow to night.</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Colors the landscape as in another season, from winter to autumn.</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Lightning</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation>Draws a forked lightning bolt into the sky along a line.</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Verzweigung</source>
        <translation>Branching</translation>
    </message>
    <message>
        <source>Zickzack</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Sterne</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Puts stars into the dark sky above the horizon.</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Selektivität</source>
        <translation>Selectivity</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Puts a glowing moon of the chosen phase into the sky.</translation>
    </message>
    <message>
        <source>Blendenflecke</source>
        <translation>Lens flare</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Draws the reflections of a light source in the lens over the picture.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rays</translation>
    </message>
    <message>
        <source>Linsenleuchten</source>
        <translation>Lens glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Lets a light source shine in the lens with a ring of rays.</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Lets slanting streaks of rain fall over the picture.</translation>
    </message>
    <message>
        <source>Neigung</source>
        <translation>Slant</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Lets snowflakes fall over the picture.</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Spans a rainbow across the sky.</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Lets a rippling aurora shine in the sky along a line.</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Wellen</source>
        <translation>Waves</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Mirrors the picture below a waterline, as in a lake.</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Wasserlinie</source>
        <translation>Waterline</translation>
    </message>
    <message>
        <source>Nebelbank</source>
        <translation>Fog bank</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Lays a bank of fog across the landscape along a line.</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Schutz</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Wachsmalerei</source>
        <translation>Wax painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Paints the picture in soft, glossy wax colors, lit from the side.</translation>
    </message>
    <message>
        <source>Härte</source>
        <translation>Hardness</translation>
    </message>
    <message>
        <source>Plastik</source>
        <translation>Plastic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Makes the picture look like molded, shiny plastic.</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Gloss</translation>
    </message>
    <message>
        <source>Lichtstrahlen</source>
        <translation>Light rays</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Makes the bright parts of the picture shine out in rays from one point.</translation>
    </message>
    <message>
        <source>Glühen</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Ölfarbe</source>
        <translation>Oil color</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Merges neighboring colors into patches like thickly applied oil paint.</translation>
    </message>
    <message>
        <source>Comic</source>
        <translation>Comic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Draws the picture as a comic: flat color steps with dark outlines.</translation>
    </message>
    <message>
        <source>Solarisation</source>
        <translation>Solarization</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Pencil drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Draws the edges of the picture in gray pencil on white paper.</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Colored pencil drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Draws the edges of the picture with colored pencils in its own colors.</translation>
    </message>
    <message>
        <source>Lichtmalerei</source>
        <translation>Light painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Makes the contours of the picture glow in colored light, as in a long exposure.</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Joins similar colors into painted areas.</translation>
    </message>
    <message>
        <source>Ölgemälde</source>
        <translation>Oil painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Paints the picture in color areas with the relief of thick oil paint.</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Draws the dark parts of the picture with slanting pen strokes.</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Chalk drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Draws the picture in chalk on rough, tinted paper.</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Papierfarbe</source>
        <translation>Paper color</translation>
    </message>
    <message>
        <source>Pinselmalerei</source>
        <translation>Brush painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Paints the picture stroke by stroke with a brush, with the relief of the paint.</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Durchgänge</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Deckung</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Aquarell</source>
        <translation>Watercolor</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Paints the picture in running watercolors on paper.</translation>
    </message>
    <message>
        <source>Abnahme</source>
        <translation>Fall-off</translation>
    </message>
    <message>
        <source>Überlappung</source>
        <translation>Overlap</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Light glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Lays a colored glow of light from a texture over the picture.</translation>
    </message>
    <message>
        <source>Textur</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Lichtrand</source>
        <translation>Light edge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Lets light fall into the picture from its edges.</translation>
    </message>
    <message>
        <source>Lichteinfall</source>
        <translation>Light leak</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Shows light leaks as from a camera that lets light in.</translation>
    </message>
    <message>
        <source>Scheinwerfer</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Lights one place of the picture with a shaped spotlight.</translation>
    </message>
    <message>
        <source>Farbstruktur</source>
        <translation>Color texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Tones the picture with a colored texture.</translation>
    </message>
    <message>
        <source>Staub</source>
        <translation>Dust</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Scatters dust and scratches over the picture, as on an old print.</translation>
    </message>
    <message>
        <source>Lichtstimmung</source>
        <translation>Light mood</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Lays a colored mood of light from a texture over the picture.</translation>
    </message>
    <message>
        <source>Feuerwerk</source>
        <translation>Fireworks</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Sets off fireworks in the sky.</translation>
    </message>
    <message>
        <source>Funkeln</source>
        <translation>Sparkle</translation>
    </message>
    <message>
        <source>Stoff</source>
        <translation>Cloth</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Prints the picture on cloth with a visible weave.</translation>
    </message>
    <message>
        <source>Kachelung</source>
        <translation>Tiling</translation>
    </message>
    <message>
        <source>Schattierung</source>
        <translation>Shading</translation>
    </message>
    <message>
        <source>Risse</source>
        <translation>Cracks</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Covers the picture with cracks like old paint.</translation>
    </message>
    <message>
        <source>Stein</source>
        <translation>Stone</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Lays the picture onto a stone surface.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Prints the picture on textured, tinted paper.</translation>
    </message>
    <message>
        <source>Metall</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Embosses the picture into a metal surface.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Lays the picture onto a rippled surface.</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Jigsaw</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Cuts the picture into jigsaw pieces.</translation>
    </message>
    <message>
        <source>Filmrahmen</source>
        <translation>Film frame</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Puts the picture into the frame of a film negative.</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Darkens the edges of the picture with a vignette.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>Doppelbelichtung</source>
        <translation>Double exposure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Exposes a second picture into the picture.</translation>
    </message>
    <message>
        <source>Lochkamera</source>
        <translation>Pinhole camera</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Shows the picture as projected in a pinhole camera.</translation>
    </message>
    <message>
        <source>Umgedreht</source>
        <translation>Upside down</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Lets laser beams shine through the picture.</translation>
    </message>
    <message>
        <source>Fensterlicht</source>
        <translation>Window light</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Lets light fall on the picture as through a window.</translation>
    </message>
    <message>
        <source>Mikrostruktur</source>
        <translation>Micro structure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure</source>
        <translation>Embosses a fine surface structure into the picture.</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Farbharmonie</source>
        <translation>Color harmony</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation>Gives the photograph the color mood of one of 30 references: its colors are drawn toward those of the chosen mood.</translation>
    </message>
    <message>
        <source>Stimmung</source>
        <translation>Mood</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Stimmung</source>
        <translation>The color mood whose colors the photograph takes on (1 to 30).</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Stärke</source>
        <translation>How far the photograph&apos;s colors follow the mood.</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Helligkeit</source>
        <translation>Brightens or darkens the result; the middle keeps the brightness.</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Kontrast</source>
        <translation>More or less contrast in the result; the middle keeps it.</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Sättigung</source>
        <translation>Stronger or paler colors in the result; the middle keeps them.</translation>
    </message>
    <message>
        <source>Himmel verändern</source>
        <translation>Change the sky</translation>
    </message>
    <message>
        <source>ganz</source>
        <translation>fully</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Himmel</source>
        <translation>How much blue sky colors change with the rest; at the left the sky stays as it is.</translation>
    </message>
    <message>
        <source>Haut verändern</source>
        <translation>Change skin</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Haut</source>
        <translation>How much skin tones change with the rest; at the left they stay as they are.</translation>
    </message>
    <message>
        <source>Überstrahlung</source>
        <translation>Bloom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Lets bright parts of the picture bleed light into their surroundings, like light in a slightly misted lens.</translation>
    </message>
    <message>
        <source>tooltip LI Bloom Stärke</source>
        <translation>How bright the bloom is.</translation>
    </message>
    <message>
        <source>tooltip LI Farbtemperatur</source>
        <translation>The color of the light: warm at the left (candle light), cool at the right (sky light).</translation>
    </message>
    <message>
        <source>Neonlicht</source>
        <translation>Neon light</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Makes the parts of the picture in the chosen color glow like neon tubes.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>tooltip LI Neon Leuchtkraft</source>
        <translation>How strongly the chosen colors glow.</translation>
    </message>
    <message>
        <source>Reichweite</source>
        <translation>Reach</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>short</translation>
    </message>
    <message>
        <source>tooltip LI Neon Reichweite</source>
        <translation>How far the glow reaches into the surroundings.</translation>
    </message>
    <message>
        <source>tooltip LI Neon Härte</source>
        <translation>How sharply the glow falls off at its edge.</translation>
    </message>
    <message>
        <source>tooltip LI Neon Farbe</source>
        <translation>The color that glows; parts of the picture close to it glow.</translation>
    </message>
    <message>
        <source>Objektivverzeichnung</source>
        <translation>Lens distortion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Bends the picture barrel- or pincushion-shaped about a center, as a lens does, or evens out such a distortion.</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>kissenförmig</source>
        <translation>pincushion</translation>
    </message>
    <message>
        <source>tonnenförmig</source>
        <translation>barrel</translation>
    </message>
    <message>
        <source>tooltip GE Verzeichnung</source>
        <translation>Strength and direction of the bending; the middle leaves the picture unchanged.</translation>
    </message>
    <message>
        <source>tooltip GE Zentrum</source>
        <translation>The center of the deformation; click into the preview to set it.</translation>
    </message>
    <message>
        <source>Farbkanäle verschieben</source>
        <translation>Shift color channels</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Enlarges red, green and blue by different amounts about a center, so that color fringes appear toward the edges.</translation>
    </message>
    <message>
        <source>tooltip GE Farbkanäle Stärke</source>
        <translation>How far the color channels are shifted against each other.</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>inward</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>outward</translation>
    </message>
    <message>
        <source>tooltip GE Farbkanal</source>
        <translation>The direction in which this color channel is shifted.</translation>
    </message>
    <message>
        <source>Luftkissen</source>
        <translation>Air cushion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Inflates the picture about a center, as if it were pumped up from behind.</translation>
    </message>
    <message>
        <source>Wölbung</source>
        <translation>Bulge</translation>
    </message>
    <message>
        <source>tooltip GE Wölbung</source>
        <translation>How strongly the picture bulges.</translation>
    </message>
    <message>
        <source>tooltip GE Luftkissen Größe</source>
        <translation>The size of the inflated area.</translation>
    </message>
    <message>
        <source>Bild im Rahmen</source>
        <translation>Picture in a frame</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Shrinks the picture about a center and lays a black frame around it.</translation>
    </message>
    <message>
        <source>tooltip GE Rahmen Größe</source>
        <translation>How wide the frame around the shrunken picture is.</translation>
    </message>
    <message>
        <source>Versatz</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Shifts the picture horizontally and vertically; what runs out on one side comes back in on the other.</translation>
    </message>
    <message>
        <source>tooltip GE Versatz</source>
        <translation>How far the picture is shifted in this direction; the middle leaves it in place.</translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Shears the picture: rows or columns slide against each other, so rectangles become parallelograms.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren</source>
        <translation>Strength and direction of the shear; the middle leaves the picture unchanged.</translation>
    </message>
    <message>
        <source>tooltip GE Zoom</source>
        <translation>Enlarges the result to cut off empty borders.</translation>
    </message>
    <message>
        <source>Stauchen und Strecken</source>
        <translation>Squeeze and stretch</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Squeezes or stretches the picture horizontally and vertically about a center.</translation>
    </message>
    <message>
        <source>stauchen</source>
        <translation>squeeze</translation>
    </message>
    <message>
        <source>strecken</source>
        <translation>stretch</translation>
    </message>
    <message>
        <source>tooltip GE Strecken</source>
        <translation>Squeeze to the left, stretch to the right; the middle leaves the picture unchanged.</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Dissolves the picture into grains: in several passes every pixel takes the color of a random neighbor.</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Durchgänge</source>
        <translation>How often the pixels are swapped; more passes dissolve the picture further.</translation>
    </message>
    <message>
        <source>Durchmischung</source>
        <translation>Mixing</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Durchmischung</source>
        <translation>How many pixels take on another color in each pass.</translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Anteil</source>
        <translation>How much of its own color a pixel keeps.</translation>
    </message>
    <message>
        <source>Spiegeln links und rechts</source>
        <translation>Mirror left and right</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Mirrors one half of the picture onto the other about a vertical axis.</translation>
    </message>
    <message>
        <source>linke Seite</source>
        <translation>left side</translation>
    </message>
    <message>
        <source>rechte Seite</source>
        <translation>right side</translation>
    </message>
    <message>
        <source>tooltip GE Spiegel Deckung</source>
        <translation>Which side the mirror image covers and how opaquely; the middle leaves the picture unchanged.</translation>
    </message>
    <message>
        <source>Achse</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>tooltip GE Spiegel Achse</source>
        <translation>Where the mirror axis lies; click into the preview to set it.</translation>
    </message>
    <message>
        <source>Spiegeln oben und unten</source>
        <translation>Mirror top and bottom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Mirrors one half of the picture onto the other about a horizontal axis, like a reflection in water.</translation>
    </message>
    <message>
        <source>obere Seite</source>
        <translation>top side</translation>
    </message>
    <message>
        <source>untere Seite</source>
        <translation>bottom side</translation>
    </message>
    <message>
        <source>Strudel</source>
        <translation>Twirl</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Twists the picture into a whirl about a center, most strongly in the middle.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Radius</source>
        <translation>The size of the whirl.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Drehung</source>
        <translation>How strongly and in which direction it turns; the middle leaves the picture unchanged.</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Pulls the picture toward a center or pushes it away, as under a magnifying glass.</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>push away</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>pull in</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Pull to the right, push to the left; the middle leaves the picture unchanged.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Radius</source>
        <translation>The size of the area about the center that the magnet takes hold of.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Sets the picture in waves, as under moving water, with bright bands of light.</translation>
    </message>
    <message>
        <source>Frequenz horizontal</source>
        <translation>Horizontal frequency</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Frequenz</source>
        <translation>How closely the waves follow each other in this direction.</translation>
    </message>
    <message>
        <source>Frequenz vertikal</source>
        <translation>Vertical frequency</translation>
    </message>
    <message>
        <source>Amplitude horizontal</source>
        <translation>Horizontal amplitude</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Amplitude</source>
        <translation>How far the waves move the picture in this direction.</translation>
    </message>
    <message>
        <source>Amplitude vertikal</source>
        <translation>Vertical amplitude</translation>
    </message>
    <message>
        <source>Lichtbänder</source>
        <translation>Bands of light</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Lichtbänder</source>
        <translation>How strong the bands of light are, by the brightness of the picture.</translation>
    </message>
    <message>
        <source>Glasstruktur</source>
        <translation>Textured glass</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Shows the picture as through ribbed glass, with reflections of light on its surface.</translation>
    </message>
    <message>
        <source>Wiederholung</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>tooltip GE Glas Wiederholung</source>
        <translation>How often the glass pattern repeats across the picture.</translation>
    </message>
    <message>
        <source>tooltip GE Glas Stärke</source>
        <translation>How strongly the glass distorts the picture.</translation>
    </message>
    <message>
        <source>tooltip GE Glas Licht</source>
        <translation>Where the light falls on the glass from.</translation>
    </message>
    <message>
        <source>Gradientenschärfung</source>
        <translation>Gradient sharpening</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>Sharpens edges along their brightness gradients, without halos in flat areas.</translation>
    </message>
    <message>
        <source>tooltip SG Reichweite</source>
        <translation>How far the sharpening works from an edge.</translation>
    </message>
    <message>
        <source>tooltip SG Stärke</source>
        <translation>How strongly it sharpens.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Softening</translation>
    </message>
    <message>
        <source>tooltip SG Weichzeichnung</source>
        <translation>How far the brightness is smoothed first; larger values sharpen coarser structures.</translation>
    </message>
    <message>
        <source>Helligkeitsschutz</source>
        <translation>Brightness protection</translation>
    </message>
    <message>
        <source>tooltip SG Helligkeitsschutz</source>
        <translation>Protects very bright and very dark parts of the picture from sharpening.</translation>
    </message>
    <message>
        <source>Detailabhängigkeit</source>
        <translation>Detail dependence</translation>
    </message>
    <message>
        <source>tooltip SG Detailabhängigkeit</source>
        <translation>Sharpens fine detail more than large areas.</translation>
    </message>
    <message>
        <source>Farbton halten</source>
        <translation>Keep hue</translation>
    </message>
    <message>
        <source>tooltip SG Farbton halten</source>
        <translation>How far the hues are kept while sharpening.</translation>
    </message>
    <message>
        <source>Kernschärfung</source>
        <translation>Kernel sharpening</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Sharpens with filter kernels learned from the picture&apos;s own structures, over several radii.</translation>
    </message>
    <message>
        <source>tooltip SG Kern Radius</source>
        <translation>The largest radius used for sharpening.</translation>
    </message>
    <message>
        <source>spitz</source>
        <translation>pointed</translation>
    </message>
    <message>
        <source>tooltip SG Kern Form</source>
        <translation>How pointed or broad the filter kernel is.</translation>
    </message>
    <message>
        <source>Radiusfaktor</source>
        <translation>Radius factor</translation>
    </message>
    <message>
        <source>tooltip SG Kern Radiusfaktor</source>
        <translation>How fast the radii decrease from step to step.</translation>
    </message>
    <message>
        <source>tooltip SG Kern Anteil</source>
        <translation>What share of weak weights stays in the filter kernel.</translation>
    </message>
    <message>
        <source>tooltip SG Schutz</source>
        <translation>Protects fine structures and noise from too much sharpening.</translation>
    </message>
    <message>
        <source>Detailkurve</source>
        <translation>Detail curve</translation>
    </message>
    <message>
        <source>tooltip SG Detailkurve</source>
        <translation>How strongly the sharpening follows the amount of detail.</translation>
    </message>
    <message>
        <source>Kernschärfung RGB</source>
        <translation>Kernel sharpening RGB</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation>Like kernel sharpening, but for red, green and blue separately.</translation>
    </message>
    <message>
        <source>Lokale Kernschärfung</source>
        <translation>Local kernel sharpening</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen</source>
        <translation>Sharpens every pixel with a kernel made from similar places around it.</translation>
    </message>
    <message>
        <source>Weiche Korona</source>
        <translation>Soft corona</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Sends soft glowing veils out from the picture&apos;s edges.</translation>
    </message>
    <message>
        <source>tooltip SG Glättung</source>
        <translation>How far the edges are smoothed first.</translation>
    </message>
    <message>
        <source>Weglänge</source>
        <translation>Path length</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>tooltip SG Weglänge</source>
        <translation>How far the glow flows away from the edges.</translation>
    </message>
    <message>
        <source>Fluss</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>tooltip SG Fluss</source>
        <translation>Whether the glow flows to the bright or the dark sides of the edges.</translation>
    </message>
    <message>
        <source>Fließende Korona</source>
        <translation>Flowing corona</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Like the soft corona, but the veils flow in long streams.</translation>
    </message>
    <message>
        <source>Korona</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Surrounds the picture&apos;s edges with glowing streaks in the chosen color.</translation>
    </message>
    <message>
        <source>Nachleuchten</source>
        <translation>Afterglow</translation>
    </message>
    <message>
        <source>tooltip SG Nachleuchten</source>
        <translation>How long the streaks keep glowing.</translation>
    </message>
    <message>
        <source>tooltip SG Intensität</source>
        <translation>How bright the streaks are.</translation>
    </message>
    <message>
        <source>Grundhelligkeit</source>
        <translation>Base brightness</translation>
    </message>
    <message>
        <source>tooltip SG Grundhelligkeit</source>
        <translation>How bright the picture stays beneath the streaks.</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>tooltip SG Richtung</source>
        <translation>The direction the streaks are deflected to.</translation>
    </message>
    <message>
        <source>Biegung</source>
        <translation>Bend</translation>
    </message>
    <message>
        <source>tooltip SG Biegung</source>
        <translation>How strongly the streaks curve.</translation>
    </message>
    <message>
        <source>Rauschen</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>tooltip SG Rauschen</source>
        <translation>How restless the streaks run.</translation>
    </message>
    <message>
        <source>tooltip SG Farbe</source>
        <translation>The color of the glow.</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation>Makes flames rise from the picture&apos;s edges.</translation>
    </message>
    <message>
        <source>tooltip SG Glühen</source>
        <translation>How strongly the flames glow.</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Drift</translation>
    </message>
    <message>
        <source>tooltip SG Drift</source>
        <translation>How strongly the flames or the smoke drift upward.</translation>
    </message>
    <message>
        <source>Frei</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation>Makes wisps of smoke rise from the picture&apos;s edges.</translation>
    </message>
    <message>
        <source>tooltip SG Dichte</source>
        <translation>How dense the smoke is.</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>tooltip SG Gradient</source>
        <translation>How strongly the smoke follows the picture&apos;s brightness gradients.</translation>
    </message>
    <message>
        <source>Turbulenz</source>
        <translation>Turbulence</translation>
    </message>
    <message>
        <source>tooltip SG Turbulenz</source>
        <translation>How strongly the smoke swirls.</translation>
    </message>
    <message>
        <source>tooltip SG Variation</source>
        <translation>How different the wisps are.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwertdifferenz</source>
        <translation>Tone mapping mean difference</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Evens out large brightness differences by comparing every pixel with the mean of its surroundings.</translation>
    </message>
    <message>
        <source>Tonemapping logarithmisch</source>
        <translation>Tone mapping logarithmic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Brings highlights and shadows toward the mean of their surroundings on a logarithmic scale; looks natural.</translation>
    </message>
    <message>
        <source>Tonemapping linear</source>
        <translation>Tone mapping linear</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Brings highlights and shadows linearly toward the mean of their surroundings.</translation>
    </message>
    <message>
        <source>Tonemapping exponentiell</source>
        <translation>Tone mapping exponential</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Brings highlights and shadows toward the mean of their surroundings along an exponential curve; a strong look.</translation>
    </message>
    <message>
        <source>Tonemapping Gradient</source>
        <translation>Tone mapping gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Compresses the brightness by its local gradients, so edges keep their detail.</translation>
    </message>
    <message>
        <source>Tonemapping konstanter Gradient</source>
        <translation>Tone mapping constant gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation>Like gradient tone mapping, but with even compression across the whole picture.</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Tone mapping sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Brings the brightness toward its surroundings along an S-shaped curve; soft transitions.</translation>
    </message>
    <message>
        <source>Tonemapping Helligkeitsgradient</source>
        <translation>Tone mapping brightness gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Combines evening out toward the local mean with compression by brightness gradients.</translation>
    </message>
    <message>
        <source>Tonemapping intensiv</source>
        <translation>Tone mapping intense</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Strong local evening out for a dramatic look with plenty of detail.</translation>
    </message>
    <message>
        <source>Tonemapping iterativ Kontrast</source>
        <translation>Tone mapping iterative contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Evens out the brightness in several steps while raising the local contrast.</translation>
    </message>
    <message>
        <source>Tonemapping iterativ Brillanz</source>
        <translation>Tone mapping iterative brilliance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Evens out the brightness in several steps while giving the picture brilliance.</translation>
    </message>
    <message>
        <source>Retinex</source>
        <translation>Retinex</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex</source>
        <translation>Separates the lighting from the picture over several scales and evens it out; lifts shadows and restores colors.</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Stufen</source>
        <translation>Over how many scales the lighting is estimated.</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Stärke</source>
        <translation>How strongly the lighting is evened out.</translation>
    </message>
    <message>
        <source>lokal</source>
        <translation>local</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Reichweite</source>
        <translation>How far the surroundings reach by which the lighting is measured.</translation>
    </message>
    <message>
        <source>Retinex Helligkeit</source>
        <translation>Retinex brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Retinex on the brightness only: evens out the lighting and leaves the colors as they are.</translation>
    </message>
    <message>
        <source>Richtungsunschärfe</source>
        <translation>Directional blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Smears the picture along the direction of the line and lets bright parts glow.</translation>
    </message>
    <message>
        <source>tooltip BL Unschärfe Stärke</source>
        <translation>How much bright parts glow in the blur; in the directional sharpening, how strongly it sharpens.</translation>
    </message>
    <message>
        <source>tooltip BL Richtung</source>
        <translation>The line sets the direction and length of the effect.</translation>
    </message>
    <message>
        <source>tooltip BL Maskierung</source>
        <translation>How much each brightness of the picture is affected.</translation>
    </message>
    <message>
        <source>Horizontale Unschärfe</source>
        <translation>Horizontal blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Blurs the picture horizontally, as far as the line is wide.</translation>
    </message>
    <message>
        <source>Vertikale Unschärfe</source>
        <translation>Vertical blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Blurs the picture vertically, as far as the line is high.</translation>
    </message>
    <message>
        <source>Radiale Unschärfe</source>
        <translation>Radial blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Spins the picture about its center and blurs it, as in a fast turn.</translation>
    </message>
    <message>
        <source>tooltip BL Radial Länge</source>
        <translation>How long the trail of the turn is.</translation>
    </message>
    <message>
        <source>tooltip BL Radial Drehung</source>
        <translation>Direction and extent of the turn; the middle does not turn.</translation>
    </message>
    <message>
        <source>Richtungsschärfung</source>
        <translation>Directional sharpening</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Sharpens edges across the direction of the line.</translation>
    </message>
    <message>
        <source>Tilt-Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Keeps only a band along the line sharp and blurs the rest of the picture, like a miniature.</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Unschärfe</source>
        <translation>How blurred the picture becomes outside the sharp band.</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Schärfe</source>
        <translation>How hard the change from the sharp band to the blur is.</translation>
    </message>
    <message>
        <source>tooltip BL Farbtemperatur</source>
        <translation>Makes the blurred parts warmer or cooler.</translation>
    </message>
    <message>
        <source>Schärfeebene</source>
        <translation>Plane of focus</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Schärfeebene</source>
        <translation>Along this line the picture stays sharp.</translation>
    </message>
    <message>
        <source>Tilt-Farbe</source>
        <translation>Tilt color</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Tints the picture toward both sides of the line with the color, less and less toward the line.</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Farbe Stärke</source>
        <translation>How strongly the color tints the picture.</translation>
    </message>
    <message>
        <source>Helligkeit halten</source>
        <translation>Keep brightness</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Helligkeit halten</source>
        <translation>How much of each pixel&apos;s brightness the tint keeps.</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Verlauf</source>
        <translation>The line from which the tint grows.</translation>
    </message>
    <message>
        <source>tooltip BL Farbe</source>
        <translation>The color of the tint or of the light.</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Soft relief</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Lights the picture from the light&apos;s position as if its bright parts were raised.</translation>
    </message>
    <message>
        <source>tooltip BL Radius</source>
        <translation>How far the light reaches around the light&apos;s position.</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>deep</translation>
    </message>
    <message>
        <source>tooltip BL Exponent</source>
        <translation>How steeply the light falls off toward the edge.</translation>
    </message>
    <message>
        <source>tooltip BL Relief Weichzeichnung</source>
        <translation>How soft the relief is drawn.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>tooltip BL Relief Tönung</source>
        <translation>How much the light takes on the color.</translation>
    </message>
    <message>
        <source>tooltip BL Licht</source>
        <translation>Where the light comes from.</translation>
    </message>
    <message>
        <source>Reflektor</source>
        <translation>Reflector</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Brightens the picture as if a reflector of the color stood at the light&apos;s position.</translation>
    </message>
    <message>
        <source>Lichtformer</source>
        <translation>Light shaper</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Brightens the picture around the light&apos;s position and lets the light fall off toward the edge.</translation>
    </message>
    <message>
        <source>Lichter schützen</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightProtect</source>
        <translation>Gently darkens the brightest areas so that they do not burn out, and keeps their colors.</translation>
    </message>
    <message>
        <source>Wiederholungen</source>
        <translation>Repeats</translation>
    </message>
    <message>
        <source>eine</source>
        <translation>one</translation>
    </message>
    <message>
        <source>tooltip TK Wiederholungen</source>
        <translation>How many times in a row the protection is applied.</translation>
    </message>
    <message>
        <source>tooltip TK Lichter Stärke</source>
        <translation>How strongly the highlights are darkened.</translation>
    </message>
    <message>
        <source>steil</source>
        <translation>steep</translation>
    </message>
    <message>
        <source>tooltip TK Lichter Kurve</source>
        <translation>How steep the curve is that compresses the highlights.</translation>
    </message>
    <message>
        <source>Doppelte Dynamik</source>
        <translation>Double dynamics</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoubleDynamicLuminance</source>
        <translation>Brightens or darkens the picture with a curve applied twice, lifts the contrast of the midtones and stretches black and white.</translation>
    </message>
    <message>
        <source>tooltip TK Dynamik Helligkeit</source>
        <translation>Darker to the left, brighter to the right; the middle leaves the brightness as it is.</translation>
    </message>
    <message>
        <source>tooltip TK Dynamik Kontrast</source>
        <translation>How much contrast the midtones gain while the picture is brightened or darkened.</translation>
    </message>
    <message>
        <source>Lokale Kontur</source>
        <translation>Local contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Brings out contours: each point becomes brighter or darker by how much it stands out from its surroundings.</translation>
    </message>
    <message>
        <source>tooltip TK Radius</source>
        <translation>How large the surroundings are that each point is compared with.</translation>
    </message>
    <message>
        <source>weicher</source>
        <translation>softer</translation>
    </message>
    <message>
        <source>kräftiger</source>
        <translation>stronger</translation>
    </message>
    <message>
        <source>tooltip TK Kontur Stärke</source>
        <translation>Stronger contours to the right, softer ones to the left; the middle leaves the picture as it is.</translation>
    </message>
    <message>
        <source>tooltip TK Maskierung</source>
        <translation>How much each brightness of the picture is affected.</translation>
    </message>
    <message>
        <source>Farbkontrast</source>
        <translation>Color contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Strengthens color differences: each color channel is pushed away from the mean color of its surroundings, edges are kept.</translation>
    </message>
    <message>
        <source>tooltip TK Farbkontrast Stärke</source>
        <translation>How strongly each color is pushed away from the color of its surroundings; at 0 % the picture stays as it is, below that the colors move closer to their surroundings.</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Soft contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation>Traces contours softly: edges are stressed or eased through a soft overlay.</translation>
    </message>
    <message>
        <source>tooltip TK Weiche Kontur Größe</source>
        <translation>How wide the soft seam around the contours is.</translation>
    </message>
    <message>
        <source>Original einblenden</source>
        <translation>Blend in the original</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Blends the unprocessed picture back in: takes back the effect of the operators before it or, moved to the left, strengthens it.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>weg vom Original</source>
        <translation>away from the original</translation>
    </message>
    <message>
        <source>zum Original</source>
        <translation>toward the original</translation>
    </message>
    <message>
        <source>tooltip TK Original Anteil</source>
        <translation>More of the original to the right, none in the middle, farther away from the original to the left.</translation>
    </message>
    <message>
        <source>Glättung je Kanal</source>
        <translation>Smoothing per channel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Smooths each color channel on its own with an edge-preserving blur, for instance to reduce the noise in the blue channel.</translation>
    </message>
    <message>
        <source>tooltip TK Kanal Rot</source>
        <translation>How strongly the red channel is smoothed.</translation>
    </message>
    <message>
        <source>tooltip TK Kanal Grün</source>
        <translation>How strongly the green channel is smoothed.</translation>
    </message>
    <message>
        <source>tooltip TK Kanal Blau</source>
        <translation>How strongly the blue channel is smoothed.</translation>
    </message>
    <message>
        <source>Lokaler Weißabgleich</source>
        <translation>Local white balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Removes color casts area by area: the color of each point&apos;s surroundings is divided out.</translation>
    </message>
    <message>
        <source>tooltip TK Weißabgleich Stärke</source>
        <translation>How strongly the color cast is removed.</translation>
    </message>
    <message>
        <source>Farbverstärker</source>
        <translation>Color enhancer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Strengthens detail and micro contrast only where the color is close to the chosen color.</translation>
    </message>
    <message>
        <source>tooltip TK Verstärker Stärke</source>
        <translation>How strongly the differences from the surroundings are strengthened.</translation>
    </message>
    <message>
        <source>Mikrokontrast</source>
        <translation>Micro contrast</translation>
    </message>
    <message>
        <source>tooltip TK Mikrokontrast</source>
        <translation>The share of fine contrast against coarse contrast.</translation>
    </message>
    <message>
        <source>tooltip TK Zielfarbe</source>
        <translation>Only areas close to this color are enhanced.</translation>
    </message>
    <message>
        <source>Kunstverstärker</source>
        <translation>Artistic enhancer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Compares each point with the mean brightness of its surroundings and exaggerates the difference, which gives the picture a painted look.</translation>
    </message>
    <message>
        <source>Schwarzweiß nach Farbtönen</source>
        <translation>Black and white by hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Turns the picture into black and white; a slider per hue sets how light that hue becomes in the gray.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Rot</source>
        <translation>How light red tones become in black and white.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Gelb</source>
        <translation>How light yellow tones become in black and white.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Grün</source>
        <translation>How light green tones become in black and white.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Cyan</source>
        <translation>How light cyan tones become in black and white.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Blau</source>
        <translation>How light blue tones become in black and white.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Magenta</source>
        <translation>How light magenta tones become in black and white.</translation>
    </message>
    <message>
        <source>Schwarzweiß mit Schlüsselfarbe</source>
        <translation>Black and white with key color</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Turns the picture black and white and leaves only the key color, in strong color.</translation>
    </message>
    <message>
        <source>Graustufen</source>
        <translation>Gray levels</translation>
    </message>
    <message>
        <source>tooltip SW Graustufen</source>
        <translation>The curve sets how light each brightness becomes in the gray.</translation>
    </message>
    <message>
        <source>Schlüsselfarbe</source>
        <translation>Key color</translation>
    </message>
    <message>
        <source>tooltip SW Schlüsselfarbe behalten</source>
        <translation>The color that stays in color; tones close to it keep their color.</translation>
    </message>
    <message>
        <source>Schlüsselfarbe entfärben</source>
        <translation>Key color to gray</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Turns only the key color gray and strengthens all other colors.</translation>
    </message>
    <message>
        <source>tooltip SW Schlüsselfarbe entfärben</source>
        <translation>The color that turns gray; tones close to it lose their color.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Inverts every brightness and color, like a film negative.</translation>
    </message>
    <message>
        <source>Rote Augen entfernen</source>
        <translation>Remove red eyes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Takes the red out of pupils that the flash made glow red; best painted onto the eyes only.</translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>tooltip SW Rote Augen Empfindlichkeit</source>
        <translation>The higher, the less the red has to dominate before it is taken out.</translation>
    </message>
    <message>
        <source>Farbspektrum</source>
        <translation>Color spectrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum</source>
        <translation>Makes single hues richer and deeper, or paler and lighter.</translation>
    </message>
    <message>
        <source>tiefer</source>
        <translation>deeper</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Rot</source>
        <translation>Red tones: to the right richer and darker, to the left paler and lighter.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Orange</source>
        <translation>Orange tones: to the right richer and darker, to the left paler and lighter.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Gelb</source>
        <translation>Yellow tones: to the right richer and darker, to the left paler and lighter.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Grün</source>
        <translation>Green tones: to the right richer and darker, to the left paler and lighter.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Himmelblau</source>
        <translation>Sky-blue tones: to the right richer and darker, to the left paler and lighter.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Königsblau</source>
        <translation>Royal-blue tones: to the right richer and darker, to the left paler and lighter.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Lila</source>
        <translation>Purple tones: to the right richer and darker, to the left paler and lighter.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Magenta</source>
        <translation>Magenta tones: to the right richer and darker, to the left paler and lighter.</translation>
    </message>
    <message>
        <source>gewogener RGB-Schwarzpunkt</source>
        <translation>Weighted RGB black point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Sets a black point of its own for each color channel from its histogram, which takes color casts out of the shadows.</translation>
    </message>
    <message>
        <source>tooltip SW Schwarzpunkt Rot</source>
        <translation>How much of the red channel turns black at the dark end.</translation>
    </message>
    <message>
        <source>tooltip SW Schwarzpunkt Grün</source>
        <translation>How much of the green channel turns black at the dark end.</translation>
    </message>
    <message>
        <source>tooltip SW Schwarzpunkt Blau</source>
        <translation>How much of the blue channel turns black at the dark end.</translation>
    </message>
    <message>
        <source>halber gewogener Schwarz/Weißpunkt</source>
        <translation>Half weighted black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalfWeighedBW</source>
        <translation>Like the weighted black/white point, but stretches the tones only half as much.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Automatic black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Measures the darkest and the lightest parts of the picture and stretches the tones between them to the full range.</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Blurs the picture like a lens at a wide aperture; bright points become disks in the shape of the aperture.</translation>
    </message>
    <message>
        <source>Blendenform</source>
        <translation>Aperture shape</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Blendenform</source>
        <translation>The shape that bright points take in the blur.</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Größe</source>
        <translation>How large the blur disks become.</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Drehung</source>
        <translation>Turns the aperture shape.</translation>
    </message>
    <message>
        <source>Lichter betonen</source>
        <translation>Emphasize highlights</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Lichter betonen</source>
        <translation>How much the bright parts dominate the blur.</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gray</translation>
    </message>
    <message>
        <source>kräftig</source>
        <translation>vivid</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Sättigung</source>
        <translation>To the left the blur becomes grayer, to the right more colorful.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Genauigkeit</source>
        <translation>How finely the blur is worked out; finer takes longer.</translation>
    </message>
    <message>
        <source>Bokeh-Licht</source>
        <translation>Bokeh light</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Lays the highlights as glowing blur disks over a darkened picture.</translation>
    </message>
    <message>
        <source>Lichtstärke</source>
        <translation>Light strength</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Lichtstärke</source>
        <translation>How brightly the light disks glow and how much the picture beneath is darkened.</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Denoise (variance)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Smooths flat areas with the mean of their surroundings and leaves edges and textures whose brightness varies strongly as they are.</translation>
    </message>
    <message>
        <source>tooltip DT Varianz Stärke</source>
        <translation>How strongly it smooths: higher values also smooth areas with some texture.</translation>
    </message>
    <message>
        <source>Entrauschen (MinMax)</source>
        <translation>Denoise (min/max)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Pulls each pixel&apos;s brightness toward the mean of its direct neighbors, less so at edges; the colors are kept.</translation>
    </message>
    <message>
        <source>tooltip DT MinMax Stärke</source>
        <translation>How far the brightness is pulled toward the neighbors&apos; mean.</translation>
    </message>
    <message>
        <source>Entrauschen (iterativ)</source>
        <translation>Denoise (iterative)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Smooths flat areas first, then the brightness in several passes of falling strength: thorough on heavy noise.</translation>
    </message>
    <message>
        <source>tooltip DT Iterativ Stärke</source>
        <translation>Strength of the smoothing in the first and the following passes.</translation>
    </message>
    <message>
        <source>Doppelkontur</source>
        <translation>Double contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Mixes each pixel with the neighbors whose brightness differs most from its own: edges get a doubled, soft rim.</translation>
    </message>
    <message>
        <source>tooltip DT Doppelkontur Radius</source>
        <translation>How far the neighbors reach, that is how wide the doubled rim becomes.</translation>
    </message>
    <message>
        <source>tooltip DT Doppelkontur Stärke</source>
        <translation>How much near neighbors count against far ones.</translation>
    </message>
    <message>
        <source>Artefakte entfernen</source>
        <translation>Remove artifacts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Smooths blocks and steps in flat areas over several sizes and spreads the tones again finely dithered; details stay.</translation>
    </message>
    <message>
        <source>tooltip DT Artefakte Glättung</source>
        <translation>How much the coarse sizes count against the fine ones: higher values smooth more softly.</translation>
    </message>
    <message>
        <source>tooltip DT Artefakte Reichweite</source>
        <translation>How many sizes are smoothed, from single pixels up to large blocks.</translation>
    </message>
    <message>
        <source>Tonstufen</source>
        <translation>Tone levels</translation>
    </message>
    <message>
        <source>tooltip DT Artefakte Tonstufen</source>
        <translation>Into how many tone levels per color the smoothed picture is dithered back: few levels give a grainy look.</translation>
    </message>
    <message>
        <source>Schärfen RGB (HD)</source>
        <translation>Sharpen RGB (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Sharpens red, green and blue each on its own against similar places nearby: fine structure stands out, flat areas stay calm.</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>User</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>jpg</source>
        <translation>APS-C</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>Full frame</translation>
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
        <translation>Night shot</translation>
    </message>
    <message>
        <source>astro</source>
        <translation>Astronomy</translation>
    </message>
    <message>
        <source>favourites</source>
        <translation>Favorites</translation>
    </message>
</context>
<context>
    <name>PlaneExport</name>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Not enough memory to save.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save Depth Map</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Saving the depth map</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save Mask</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Saving the mask</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Save Texture as Image File</translation>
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
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Loading images</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Saving image</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Saving Project</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Opening Project</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Restoring Undo Points</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Cleaning Up Undo Data</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Loading system textures...</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Creating texture</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Image alignment</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Exposure optimization</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Saving Depth Map</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Saving Mask</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Updating history</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Creating Exposure Series</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporting Exposure Series</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web Animation</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analyzing the series</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Checking contributions</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Removing unused images...</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Stacking image sequence</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Saving stacked image...</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Preparing to print</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>Der Datenordner ist ein symbolischer Link; Projekte werden nur in einen echten Ordner gespeichert</source>
        <translation>The data folder is a symbolic link; projects are only saved into a real folder</translation>
    </message>
    <message>
        <source>Der Datenordner ist kein Ordner</source>
        <translation>The data folder is not a folder</translation>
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
        <translation>disk full</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>Datei ist schreibgeschützt</source>
        <translation>the file is write-protected</translation>
    </message>
    <message>
        <source>Datei unvollständig geschrieben</source>
        <translation>the file was not written completely</translation>
    </message>
    <message>
        <source>kein Bild</source>
        <translation>no image</translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt</source>
        <translation>format not supported</translation>
    </message>
</context>
<context>
    <name>ShippedAddonDialog</name>
    <message>
        <source>Addon importieren</source>
        <translation>Import add-on</translation>
    </message>
    <message>
        <source>Mit dem Programm gelieferte Addons:</source>
        <translation>Add-ons that come with the program:</translation>
    </message>
    <message>
        <source>installiert</source>
        <translation>installed</translation>
    </message>
    <message>
        <source>Installieren</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Andere Datei...</source>
        <translation>Other file...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initializing system</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Programmstarts</source>
        <translation>Program starts</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Opening &amp; saving</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Single photos opened</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Results saved</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Existing projects opened</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>New projects created</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Largest photo opened (megapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Photos handed to other programs</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Photos received from the plug-in</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Undo points saved</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Undo points restored</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Photos opened by drag and drop</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projects opened by drag and drop</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Folders opened by drag and drop</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Add-ons installed</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Add-ons removed</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Finishing &amp; presets</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Longest calculation (seconds)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Presets created</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Presets deleted</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Presets imported</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Presets exported</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Presets renamed</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Use of the tools</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Image browser opened</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF information opened</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogram opened</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Scratch and sensor-dust repair opened</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Local adjustments opened</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>History browser opened</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Settings opened</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark opened</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Manual opened</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Home page visited</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About window shown</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Window layout reset</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Extra functions</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Source photos cropped</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Photos mirrored horizontally</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Photos flipped vertically</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Photos rotated to the left</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Photos rotated to the right</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Usage statistics</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>megapixels/second</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Activate all filters</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Activate filters up to this one</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Activate this filter only</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Deactivate all filters</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>Move to top</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>Move to bottom</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>Remove all</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Optimale Entrauschung wird ermittelt</source>
        <translation>Finding the optimal noise reduction</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Creating previews</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Building the gallery</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Please wait a moment</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Esc to cancel</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>Remaining calculation time</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Geisterbild Optimierung wird durchgeführt</source>
        <translation>Removing ghosting</translation>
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
        <translation>Color</translation>
    </message>
    <message>
        <source>Diafilm brillant</source>
        <translation>Slide film, vivid</translation>
    </message>
    <message>
        <source>Negativfilm warm</source>
        <translation>Negative film, warm</translation>
    </message>
    <message>
        <source>Negativfilm kühl</source>
        <translation>Negative film, cool</translation>
    </message>
    <message>
        <source>Porträtfilm</source>
        <translation>Portrait film</translation>
    </message>
    <message>
        <source>Verblasst 70er</source>
        <translation>Faded &apos;70s</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Cross-processing</translation>
    </message>
    <message>
        <source>Separator Schwarzweiss</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>Schwarzweiss klassisch</source>
        <translation>Black and white, classic</translation>
    </message>
    <message>
        <source>Schwarzweiss hart</source>
        <translation>Black and white, hard</translation>
    </message>
    <message>
        <source>Schwarzweiss weich</source>
        <translation>Black and white, soft</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrared</translation>
    </message>
</context>
<context>
    <name>peaddon</name>
    <message>
        <source>Kunst</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Looks und Stile</source>
        <translation>Looks and styles</translation>
    </message>
    <message>
        <source>Natur</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Malerei</source>
        <translation>Painting</translation>
    </message>
    <message>
        <source>Strukturen</source>
        <translation>Structures</translation>
    </message>
    <message>
        <source>Farbharmonie und Licht</source>
        <translation>Color harmony and light</translation>
    </message>
    <message>
        <source>Geometrie und Objektiv</source>
        <translation>Geometry and lens</translation>
    </message>
    <message>
        <source>Schärfen und Leuchten</source>
        <translation>Sharpen and glow</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Fusionsgewichte und Fokus-Stapel</source>
        <translation>Fusion weights and focus stacking</translation>
    </message>
    <message>
        <source>Unschärfe, Tilt und Licht</source>
        <translation>Blur, tilt and light</translation>
    </message>
    <message>
        <source>Tonwert, Kontrast und Verstärker</source>
        <translation>Tone, contrast and enhancers</translation>
    </message>
    <message>
        <source>Schwarzweiß, Farbe und Tonwerte</source>
        <translation>Black and white, color and tones</translation>
    </message>
    <message>
        <source>Entrauschen und Schärfen extra</source>
        <translation>More denoising and sharpening</translation>
    </message>
    <message>
        <source>Auswahlmasken</source>
        <translation>Selection masks</translation>
    </message>
</context>
</TS>
