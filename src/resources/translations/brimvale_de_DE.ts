<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Eingabe löschen</translation>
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
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Diese Funktion folgt in einer späteren Version.</source>
        <translation>Diese Funktion folgt in einer späteren Version.</translation>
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
        <translation>Natürliches Filmkorn</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Fraktales Filmkorn</translation>
    </message>
    <message>
        <source>Nicht angewendet: %1</source>
        <translation>Nicht angewendet: %1</translation>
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
        <translation>Initialisiere System</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Nivorel Projektdatei</source>
        <translation>Nivorel Projektdatei</translation>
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
        <translation>alle aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>bis hierher aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>nur diesen aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>alle deaktivieren</translation>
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
    <name>ImageDecoding</name>
    <message>
        <source>Bild zu groß: %1×%2</source>
        <translation>Bild zu groß: %1×%2</translation>
    </message>
    <message>
        <source>Datei ist beschädigt oder unvollständig</source>
        <translation>Datei ist beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>Speicherlimit beim Dekodieren überschritten</source>
        <translation>Speicherlimit beim Dekodieren überschritten</translation>
    </message>
    <message>
        <source>Dekodierprogramm nicht gefunden</source>
        <translation>Dekodierprogramm nicht gefunden</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Zeitlimit beim Dekodieren überschritten</source>
        <translation>Zeitlimit beim Dekodieren überschritten</translation>
    </message>
    <message>
        <source>Der Decoder ist abgestürzt</source>
        <translation>Der Decoder ist abgestürzt</translation>
    </message>
    <message>
        <source>Format wird nicht unterstützt</source>
        <translation>Format wird nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Bilddatei übersteigt den verfügbaren Arbeitsspeicher: %1 × %2 Pixel (%3 Megapixel), höchstens %4 Megapixel.</source>
        <translation>Bilddatei übersteigt den verfügbaren Arbeitsspeicher: %1 × %2 Pixel (%3 Megapixel), höchstens %4 Megapixel.</translation>
    </message>
</context>
</TS>
