<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Clear the entry</translation>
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
        <translation>A project file has been saved - this project will be loaded automatically at the next regular start of the program.</translation>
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
        <source>Diese Funktion folgt in einer späteren Version.</source>
        <translation>This feature is coming in a later version.</translation>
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
        <source>Natürliches Filmkorn</source>
        <translation>Natural film grain</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Fractal film grain</translation>
    </message>
    <message>
        <source>Nicht angewendet: %1</source>
        <translation>Not applied: %1</translation>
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
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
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
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialising system</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Nivorel Projektdatei</source>
        <translation>Nivorel project file</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>activate</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>deactivate</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>activate all</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>activate up to this one</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>activate only this one</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>deactivate all</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>to the top of the list</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>to the end of the list</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>remove</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>remove all</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
</context>
<context>
    <name>ImageDecoding</name>
    <message>
        <source>Bild zu groß: %1×%2</source>
        <translation>image too large: %1×%2</translation>
    </message>
    <message>
        <source>Datei ist beschädigt oder unvollständig</source>
        <translation>file is damaged or incomplete</translation>
    </message>
    <message>
        <source>Speicherlimit beim Dekodieren überschritten</source>
        <translation>decoding needed more memory than allowed</translation>
    </message>
    <message>
        <source>Dekodierprogramm nicht gefunden</source>
        <translation>image decoder program not found</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>Zeitlimit beim Dekodieren überschritten</source>
        <translation>decoding took too long</translation>
    </message>
    <message>
        <source>Der Decoder ist abgestürzt</source>
        <translation>the image decoder crashed</translation>
    </message>
    <message>
        <source>Format wird nicht unterstützt</source>
        <translation>format not supported</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Bilddatei übersteigt den verfügbaren Arbeitsspeicher: %1 × %2 Pixel (%3 Megapixel), höchstens %4 Megapixel.</source>
        <translation>The image file exceeds the available memory: %1 × %2 pixels (%3 megapixels), at most %4 megapixels.</translation>
    </message>
</context>
</TS>
