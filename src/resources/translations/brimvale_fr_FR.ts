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
    <name>CommandLine</name>
    <message>
        <source>Aufruf:
  nivorel [Bilddatei ...]
  nivorel Projektdatei.nivorelProject
  nivorel -rawdevelopment Bilddatei
  nivorel -InitializeAndExit [-Lang_DE | -Lang_EN | -Lang_FR]

Öffnet ein Bild, mehrere Bilder mit derselben Endung als Belichtungsreihe
oder ein Projekt. Läuft Nivorel bereits, öffnet es die Dateien dort.

  -rawdevelopment     öffnet die Bilder über die RAW-Entwicklung
  -InitializeAndExit  speichert die Sprache der Oberfläche und endet, ohne ein
                      Fenster zu öffnen: -Lang_DE Deutsch, -Lang_EN Englisch,
                      -Lang_FR Französisch
  -h, --help          zeigt diese Hilfe
  --version           zeigt die Version
</source>
        <translation>Utilisation :
  nivorel [fichier image ...]
  nivorel fichier-projet.nivorelProject
  nivorel -rawdevelopment fichier-image
  nivorel -InitializeAndExit [-Lang_DE | -Lang_EN | -Lang_FR]

Ouvre une image, plusieurs images de même extension comme série
d&apos;expositions, ou un projet. Si Nivorel est déjà ouvert, il y ouvre les fichiers.

  -rawdevelopment     ouvre les images via le développement RAW
  -InitializeAndExit  enregistre la langue de l&apos;interface et quitte sans ouvrir
                      de fenêtre : -Lang_DE allemand, -Lang_EN anglais,
                      -Lang_FR français
  -h, --help          affiche cette aide
  --version           affiche la version
</translation>
    </message>
    <message>
        <source>Nivorel braucht eine grafische Anzeige, aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt (ohne Anzeige: nivorel --help).</source>
        <translation>Nivorel a besoin d&apos;un affichage graphique, mais ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini (sans affichage : nivorel --help).</translation>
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
</TS>
