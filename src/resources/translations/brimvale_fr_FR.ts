<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Effacer la saisie</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>nicht verfügbar</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>zu wenig Arbeitsspeicher</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>Bilddaten fehlen</source>
        <translation>données d&apos;image manquantes</translation>
    </message>
    <message>
        <source>in dieser Version unbekannt</source>
        <translation>inconnu dans cette version</translation>
    </message>
    <message>
        <source>Berechnungsfehler (%1)</source>
        <translation>erreur de calcul (%1)</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Système d'exploitation</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Une grave erreur de mémoire s'est produite</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Une grave erreur s'est produite</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Un fichier de projet a été enregistré - ce projet sera chargé automatiquement au prochain démarrage normal du programme.</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Diese Funktion folgt in einer späteren Version.</source>
        <translation>Cette fonction arrivera dans une version ultérieure.</translation>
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
        <translation>Grain argentique naturel</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Grain fractal</translation>
    </message>
    <message>
        <source>Nicht angewendet: %1</source>
        <translation>Non appliqué : %1</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Une erreur s'est produite : consultez le journal ou continuez</translation>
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
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Nivorel Projektdatei</source>
        <translation>Fichier de projet Nivorel</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>activer</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>désactiver</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>tout activer</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>activer jusqu'ici</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>activer seulement celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>tout désactiver</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>copier</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>en haut de la liste</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>en bas de la liste</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>tout supprimer</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
</context>
<context>
    <name>ImageDecoding</name>
    <message>
        <source>Bild zu groß: %1×%2</source>
        <translation>image trop grande : %1×%2</translation>
    </message>
    <message>
        <source>Datei ist beschädigt oder unvollständig</source>
        <translation>fichier endommagé ou incomplet</translation>
    </message>
    <message>
        <source>Speicherlimit beim Dekodieren überschritten</source>
        <translation>le décodage a dépassé la mémoire autorisée</translation>
    </message>
    <message>
        <source>Dekodierprogramm nicht gefunden</source>
        <translation>programme de décodage introuvable</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>Zeitlimit beim Dekodieren überschritten</source>
        <translation>le décodage a pris trop de temps</translation>
    </message>
    <message>
        <source>Der Decoder ist abgestürzt</source>
        <translation>le décodeur d’image a planté</translation>
    </message>
    <message>
        <source>Format wird nicht unterstützt</source>
        <translation>format non pris en charge</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Bilddatei übersteigt den verfügbaren Arbeitsspeicher: %1 × %2 Pixel (%3 Megapixel), höchstens %4 Megapixel.</source>
        <translation>Le fichier image dépasse la mémoire disponible : %1 × %2 pixels (%3 mégapixels), au maximum %4 mégapixels.</translation>
    </message>
</context>
</TS>
