<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>BatchCommandLine</name>
    <message>
        <source>ein Ordner; Unterordner verarbeitet nur -Recursive</source>
        <translation>un dossier ; les sous-dossiers ne sont traités qu’avec -Recursive</translation>
    </message>
    <message>
        <source>Nicht verarbeitet: %1: %2</source>
        <translation>Non traité : %1 : %2</translation>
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
        <translation>Traite chaque image du dossier source sans fenêtre et écrit chaque résultat dans le
dossier cible sous le nom de son fichier source, avec l&apos;extension choisie.
  -Preset &lt;titre|fichier&gt; débruite avec un préréglage (titre d&apos;une vignette ou
                         fichier de préréglage)
  -Auto &lt;0..4&gt;           débruitage automatique à ce niveau (2 par défaut)
  -Fusion                fusion 32 bits au lieu du débruitage
  -Format &lt;extension&gt;    format de sortie, p. ex. tif, .jpg, png (avec -Fusion : hdr,
                         exr, pfm) ; sinon la dernière extension choisie
  -Recursive             les sous-dossiers aussi
  -Type &lt;0..5&gt;           seulement : 0 toutes les images, 1 RAW, 2 JPEG, 3 TIFF,
                         4 PNG, 5 HDR
  -Filter &lt;texte&gt;        seulement les fichiers dont le nom contient le texte
  --verbose              aussi les messages du calcul
Sortie : une ligne par image et un résumé. Code de retour : 0 tout est écrit,
1 une image a échoué ou aucune n&apos;a été trouvée, 2 arguments incorrects.
</translation>
    </message>
    <message>
        <source>%1: fehlgeschlagen%2</source>
        <translation>%1 : échec%2</translation>
    </message>
    <message>
        <source>%1 geschrieben, %2 fehlgeschlagen, %3 s</source>
        <translation>%1 écrit(s), %2 en échec, %3 s</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Banding entfernen</source>
        <translation>Suppression du banding</translation>
    </message>
    <message>
        <source>Farbwolkung entfernen</source>
        <translation>Suppression des marbrures colorées</translation>
    </message>
    <message>
        <source>Hotpixel entfernen</source>
        <translation>Suppression des pixels chauds</translation>
    </message>
    <message>
        <source>Entrauschen &amp; Optimieren</source>
        <translation>Réduction du bruit &amp; optimisation</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Votre résultat</translation>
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
        <translation>Réglage des couleurs</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Ligne de séparation verticale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Ligne de séparation horizontale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Séparation diagonale de haut à droite vers bas à gauche</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Séparation diagonale de haut à gauche vers bas à droite</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Inverse les côtés avant et après</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marque des zones de luminosité dans les deux images</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Change les zones marquées : autour des seuils, entre eux, au-delà</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Seuils de luminosité bas et haut ; un double-clic réinitialise un repère</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Réinitialise le recadrage, le format, les repères, la légende et la mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Redimensionner et enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Skalieren und Speichern</source>
        <translation>Choisit la taille en pixels de l&apos;image recadrée enregistrée</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Enregistre l&apos;image avec ce recadrage</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Recadre toutes les images de la série d&apos;expositions à ce cadre</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Ferme la fenêtre sans enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Ferme la fenêtre sans recadrer la série d&apos;expositions</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Texte inscrit dans l&apos;image enregistrée</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Assombrit le fond derrière la légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Petite légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Légende moyenne</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Grande légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Légende en bas</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Légende en haut</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Format d&apos;origine</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Format personnalisé</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Tirage photo</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Moyen format 6x4,5</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(portrait)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Moyen format 6x6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Moyen format 6x7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Moyen format 6x9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Film Pocket</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Film en cartouche 126</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>24x36 carré</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Film sous-miniature</translation>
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
        <translation>Nombre d&apos;or</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Grande carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Carte postale (États-Unis)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Grande carte postale (États-Unis)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Ramène le cadre au plus grand rectangle du format</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Format du recadrage</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Largeur du format</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Hauteur du format</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Redimensionne le cadre symétriquement autour de son centre</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Aucun repère</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Repères du nombre d&apos;or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Règle des tiers</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Spirale d&apos;or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Marque le centre du recadrage</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Retourne la spirale d&apos;or horizontalement</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Retourne la spirale d&apos;or verticalement</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Taille du recadrage dans l&apos;image en pleine taille</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Recadrer et enregistrer</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Recadrer la série d&apos;expositions</translation>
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
        <translation>Le nombre maximal de fichiers image pouvant être chargés est atteint.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Le fichier image chargé n’a pas la bonne résolution.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>La résolution du fichier image chargé est trop faible.</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Préparation de l’image</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Toutes les images n’ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calcul de l’image HDR</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Création des cartes de pondération</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Calcul HDR terminé</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Impossible d’écrire un fichier</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>fichier manquant</translation>
    </message>
    <message>
        <source>Datei zu lang</source>
        <translation>fichier trop long</translation>
    </message>
    <message>
        <source>Bildgröße ungültig</source>
        <translation>taille d’image non valide</translation>
    </message>
    <message>
        <source>Datei beschädigt</source>
        <translation>fichier endommagé</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Enregistrement du fichier de projet.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compression de l’image de la série</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projet enregistré</translation>
    </message>
    <message>
        <source>Speichermodus %1 unbekannt</source>
        <translation>mode d’enregistrement %1 inconnu</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Chargement du fichier de projet.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Impossible de charger le projet</translation>
    </message>
    <message>
        <source>kein Originalbild</source>
        <translation>aucune image d’origine</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Décompression de l’image de la série</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Création des aperçus</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Création des expositions synthétiques</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projet chargé</translation>
    </message>
    <message>
        <source>Der Ausschnitt liegt nicht innerhalb des Bildes.</source>
        <translation>Le recadrage sort de l’image.</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Alignement des images</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Correction de la rotation de l’appareil</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Correction du décalage de l’appareil</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Correction du zoom de l’appareil</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Correction des mouvements, du cisaillement et des rotations locales</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Correction des micro-détails</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Réexposition temporaire de l’image de référence</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>est réexposée temporairement</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>a été alignée</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>n’a pas pu être mieux alignée</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>n’a pas besoin d’être alignée</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contient trop peu de détails pour l’alignement</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>ne contient pas de données d’image</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>mémoire libre insuffisante</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Recadrage des bords non couverts</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restauration de l’image de référence</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Création des aperçus de la série</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Optimisation de l’étalement des expositions</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Mesure des expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Étalement des expositions optimisé</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Détection des images fantômes</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Lissage des zones fantômes</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d’expositions</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Combien d’expositions la série doit-elle contenir ?</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Onze</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Quelle plage d’exposition la nouvelle série doit-elle couvrir ?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Quelle méthode faut-il utiliser ?</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposition (IL)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Désactiver les images floues</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Désactiver les images mal exposées</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Désactiver toutes les images signalées</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Analyse de la série d’expositions</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choisir une méthode ?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Quelle méthode souhaitez-vous utiliser pour évaluer la contribution de chaque image ?</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Selon la pondération</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Selon le contenu</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Retirer de la mémoire l’image inutilisée trouvée (%1 sur %2) ?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Retirer de la mémoire les %1 images inutilisées trouvées (sur %2) ?</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Retirer l’image inutilisée ?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Retirer les images inutilisées ?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Charger la séquence réduite ?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Recharger la séquence d’images réduite depuis ses fichiers ?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Ne pas recharger</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Empiler une séquence d&apos;images</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Quel type d&apos;images voulez-vous empiler ?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Images bias</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Images dark</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Images flat</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Images light</translation>
    </message>
    <message>
        <source>Bildausrichtungs-Modus</source>
        <translation>Mode d&apos;alignement</translation>
    </message>
    <message>
        <source>Welchen Ausrichtungs-Typ möchten Sie verwenden?</source>
        <translation>Quel type d&apos;alignement voulez-vous utiliser ?</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Verschiebung</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Auflösung erhöhen</source>
        <translation>Augmenter la résolution</translation>
    </message>
    <message>
        <source>Wollen Sie die Auflösung des gestackten Bildes erhöhen? (max 200)</source>
        <translation>Voulez-vous augmenter la résolution de l&apos;image empilée ? (max 200)</translation>
    </message>
    <message>
        <source>Originalauflösung</source>
        <translation>Résolution d&apos;origine</translation>
    </message>
    <message>
        <source>Faktor 2</source>
        <translation>Facteur 2</translation>
    </message>
    <message>
        <source>Störungen entfernen</source>
        <translation>Supprimer les perturbations</translation>
    </message>
    <message>
        <source>Welches Verfahren zur Störungs-Entfernung wollen Sie verwenden?</source>
        <translation>Quelle méthode de suppression des perturbations voulez-vous utiliser ?</translation>
    </message>
    <message>
        <source>Keins</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Sigma-Clipping</source>
        <translation>Sigma-clipping</translation>
    </message>
    <message>
        <source>Nicht lineare Anpassung</source>
        <translation>Ajustement non linéaire</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Raccord automatique des bords</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Quelle méthode doit raccorder automatiquement les bords de la texture ?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy : copie des zones semblables de l&apos;intérieur de l&apos;image sur les bords. Convient aux structures irrégulières comme la pierre, l&apos;écorce ou l&apos;herbe.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>

Radial : garde le centre de l&apos;image et passe vers les bords à une copie décalée. Convient aux structures douces et régulières.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symétrie : mélange chaque bord avec son image miroir. Rapide, mais des motifs en miroir peuvent apparaître.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>

Pas de raccord : l&apos;image devient la texture sans modification.</translation>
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
        <translation>Symétrie</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>Pas de raccord</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Taille des structures</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Quel type de structures voulez-vous raccorder ?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

Structures très fines : beaucoup de petites pièces, par exemple pour le sable, le tissu ou le papier.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>

Structures fines : pièces moyennes, par exemple pour le crépi, l&apos;écorce ou l&apos;herbe.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>

Structures grossières : quelques grandes pièces, par exemple pour les pierres, les nuages ou les feuilles.</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>Structures très fines</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>Structures fines</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>Structures grossières</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Égalisation de la luminosité</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Faut-il égaliser automatiquement la luminosité ?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

L&apos;égalisation compense les grandes différences de luminosité dans l&apos;image, afin qu&apos;aucun motif clair-sombre ne se répète quand la texture est répétée.</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Égaliser la luminosité</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>Ne pas égaliser</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Darstellung stark</source>
        <translation>Affichage fort</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Affichage faible</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Supprime toutes les formes de cet effet.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Ferme la fenêtre ; les formes sont conservées.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Ajoute une forme positive : l’effet agit à l’intérieur.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Ajoute une forme négative : l’effet est retenu à l’intérieur.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Inverse la forme sélectionnée.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Duplique la forme sélectionnée au centre de l’image.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Supprime la forme sélectionnée.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Inverse toutes les formes.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Affiche l’image sans teinte.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Teinte seulement la forme sous le pointeur ou la forme sélectionnée. Clic droit : intensité de l’affichage.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Teinte toutes les formes. Clic droit : intensité de l’affichage.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Sélectionne la forme suivante.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Sélectionne la forme précédente.</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Forme de la forme sélectionnée, du losange à l’ellipse puis au rectangle.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Douce</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Nette</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Bord de la forme sélectionnée, de doux à net.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Intensité avec laquelle agit la forme sélectionnée.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Éditeur de formes</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les formes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les formes ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Chargement de l’image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Vérification du fichier</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n’est pas une image</translation>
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
        <translation>données d’image manquantes</translation>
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
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Réglages RAW</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir tous les réglages à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Ajuster automatiquement</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Agrandit l’image corrigée juste assez pour qu’aucun bord vide ne subsiste.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Traite l’image comme un panorama à 360 degrés : ses bords gauche et droit se rejoignent.</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Pipette de balance des blancs : cliquez dans l’aperçu sur une zone qui doit être d’un gris neutre ou blanche.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Rétablit la couleur de balance des blancs par défaut.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Rétablit tous les curseurs de cette section à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Réinitialiser la section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir les réglages de cette section à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Indique si cette section est à ses valeurs par défaut (« Defaults ») ou contient vos propres réglages (« User »). Aucun préréglage n’existe pour cette section.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Préréglages de cette section : choisissez-en un pour l’appliquer à la section.</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Remplacer vos réglages de la section</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Voulez-vous vraiment remplacer vos propres réglages de cette section ?</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Image maîtresse</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Affiche une grille sur l’aperçu pour aligner l’horizon et les lignes.</translation>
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
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Espacement des lignes de la grille.</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacité des lignes de la grille.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Débruitage / netteté</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtres couleur</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Adaptation chromatique</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Bruit de l’image</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction des blancs</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Correction des noirs</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>Valeur IL</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Luminosité et contraste</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Ombres et hautes lumières</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Correction des franges colorées</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Effets de couleur</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Canaux de couleur</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Distorsion de l’objectif</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon et perspective</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Correction trapézoïdale</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Rapport d’aspect</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Sauvetage de l’image</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Effets spéciaux</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Filtres dégradés</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RVB :</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Rouge, vert et bleu du pixel sous le pointeur.</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>TSL :</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Teinte, saturation et luminosité du pixel sous le pointeur.</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Développe toutes les images de la série avec ces réglages et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Ferme la fenêtre sans modifier les images.</translation>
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
        <translation>Agrandissement de l’aperçu ; un double-clic sur l’image bascule entre la vue ajustée et le 1:1.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Luminosité de l’affichage ; ne modifie que la vue, pas le développement.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Crée un nouveau profil personnel avec les valeurs par défaut.</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profils (%1) :</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Rétablit tous les réglages par défaut.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Rétablit les valeurs enregistrées dans le profil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Profils d’appareil et personnels ; un clic droit sur une entrée permet de la sélectionner, la renommer ou la supprimer.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Enregistre les réglages actuels dans le profil sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Sélectionne le profil de cet appareil et de cette sensibilité ISO.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Rétablir les réglages aux valeurs enregistrées ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Enregistrer les réglages ?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Enregistrer le profil ?</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Renommer le profil</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le profil ?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Impossible d’ajouter d’autres profils personnels.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Ajouter un profil personnel</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>Mon profil</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Définir l’horizon : tracez dans l’aperçu une ligne le long d’un bord qui doit être horizontal ou vertical.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Affiche la plage d’angles pendant la définition de l’horizon.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Affiche toutes les sections.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>N’affiche que la section « %1 ».</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Température de couleur de la lumière à la prise de vue, en kelvins : les valeurs basses refroidissent l’image, les hautes la réchauffent.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>élevée </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Soin de la réduction du bruit : les niveaux élevés sont plus précis et plus lents.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Intensité de la réduction du bruit de luminance.</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Bruit chromatique</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Réduit le bruit coloré sans lisser la luminance.</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Nuages de couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Supprime les grandes taches colorées du bruit.</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Réduit le bruit en bandes le long des lignes et colonnes.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rugueux</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>lisse</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Lisse les zones calmes comme le ciel et la peau.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Pixels chauds</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Remplace les pixels isolés trop clairs du capteur par leur voisinage.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Intensité de l’accentuation des contours fins.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rouge</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Décale les couleurs de toute l’image entre cyan et rouge.</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Décale les couleurs de toute l’image entre magenta et vert.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Jaune/Bleu</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Décale les couleurs de toute l’image entre jaune et bleu.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Assombrit ou éclaircit les tons clairs.</translation>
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
        <translation>Teinte les tons clairs entre cyan et rouge.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Teinte les tons clairs entre magenta et vert.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Teinte les tons clairs entre jaune et bleu.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Assombrit ou éclaircit les tons sombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Teinte les tons sombres entre cyan et rouge.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Teinte les tons sombres entre magenta et vert.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Teinte les tons sombres entre jaune et bleu.</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>IL</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 IL</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Corrige l’exposition par diaphragmes entiers.</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>IL précis</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 IL</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Corrige finement l’exposition, jusqu’à un diaphragme.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Donne plus d’éclat aux couleurs et aux hautes lumières.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Éclaircit ou assombrit les tons moyens ; le noir et le blanc restent.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Adapte la luminosité au contenu : les zones sombres plus que les claires.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Augmente ou réduit l’écart entre tons clairs et sombres.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Éclaircit ou assombrit les ombres.</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normaliser les ombres</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Ramène les tons les plus sombres au noir complet.</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normaliser les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Porte les tons les plus clairs au blanc complet.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Éclaircit ou assombrit les hautes lumières.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Contraste doux selon une courbe en S, sans écrêter ombres ni hautes lumières.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Valeur tonale qui devient noir pur.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Valeur tonale qui devient blanc pur.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Renforce le contraste des structures moyennes ; les valeurs négatives adoucissent l’image.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Force de la clarté dans les ombres.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Force de la clarté dans les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Force de la clarté dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Microdétails</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Fait ressortir les structures les plus fines comme les cheveux et les tissus.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Force des microdétails dans les ombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Force des microdétails dans les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Force des microdétails dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>details</source>
        <translation>détaillé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Entre détails adoucis et détails accentués.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Diffraction vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Corrige les franges colorées du canal vert aux contours contrastés.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Diffraction bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Corrige les franges colorées du canal bleu aux contours contrastés.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Diffraction rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Corrige les franges colorées du canal rouge aux contours contrastés.</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Corr. aberration</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Supprime les franges violettes et vertes de l’aberration chromatique.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Renforce davantage les couleurs pâles que les couleurs vives.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Éclat</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Augmente uniformément la saturation de toutes les couleurs.</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Saturation des couleurs dans les ombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Saturation des couleurs dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Donne aux couleurs un ton pastel clair.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Retire de la saturation aux couleurs comme un traitement sans blanchiment.</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Éclaircit le canal rouge dans les tons moyens.</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Éclaircit le canal vert dans les tons moyens.</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Éclaircit le canal bleu dans les tons moyens.</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Angle de teinte</translation>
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
        <translation>Fait tourner toutes les teintes sur le cercle chromatique de l’angle choisi.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Saturation des teintes rouges.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Saturation des teintes orange.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Saturation des teintes jaunes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Saturation des teintes vertes.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Saturation des teintes bleu ciel.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Saturation des teintes bleu roi.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Saturation des teintes violettes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Saturation des teintes magenta.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetage</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Éclaircit ou assombrit les coins de l’image.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction d’objectif</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barillet</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>coussinet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Corrige la distorsion en barillet ou en coussinet de l’objectif.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Fait pivoter l’image, par exemple pour redresser un horizon penché.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Bascule l’image vers l’avant ou l’arrière : les verticales fuyantes se redressent.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Fait pivoter l’image vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Agrandit ou réduit l’image dans son cadre.</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapèze G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Corrige la déformation en trapèze entre les bords gauche et droit.</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapèze H-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Corrige la déformation en trapèze entre les bords haut et bas.</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Étirer G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Étire l’image vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Étirer H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Étire l’image vers le haut ou le bas.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Rend l’image plus étroite ou plus large.</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Décalage G-D</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>droite </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Déplace l’image vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Décalage H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Déplace l’image vers le haut ou le bas.</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Brume et brouillard</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Supprime brume et brouillard et rend sa profondeur à l’image.</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Restaure le détail des hautes lumières presque brûlées.</translation>
    </message>
    <message>
        <source>Streulicht reduzieren</source>
        <translation>Réduire la lumière parasite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Streulicht reduzieren</source>
        <translation>Réduit le voile laiteux de la lumière parasite dans l’objectif.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polariseur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Polfilter</source>
        <translation>Agit comme un polariseur : ciel plus sombre, moins de reflets, couleurs plus vives.</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Adoucit toute l’image.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Fait rayonner doucement les zones claires sur leur voisinage.</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Vire l’image dans des bruns chauds.</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Ajoute du grain argentique.</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Vieillissement</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>ancien</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <translation>Donne à l’image l’aspect d’un vieux tirage.</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Dégradé haut</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Filtre dégradé depuis le bord haut : assombrit ou éclaircit.</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Dégradé bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Filtre dégradé depuis le bord bas : assombrit ou éclaircit.</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Dégradé gauche</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Filtre dégradé depuis le bord gauche : assombrit ou éclaircit.</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Dégradé droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Filtre dégradé depuis le bord droit : assombrit ou éclaircit.</translation>
    </message>
    <message>
        <source>Farbfilter Rot</source>
        <translation>Filtre couleur rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Rot</source>
        <translation>Agit comme un filtre couleur rouge devant l’objectif : les tons de cette couleur s’éclaircissent, leurs complémentaires s’assombrissent.</translation>
    </message>
    <message>
        <source>Farbfilter Orange</source>
        <translation>Filtre couleur orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Orange</source>
        <translation>Agit comme un filtre couleur orange devant l’objectif : les tons de cette couleur s’éclaircissent, leurs complémentaires s’assombrissent.</translation>
    </message>
    <message>
        <source>Farbfilter Gelb</source>
        <translation>Filtre couleur jaune</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb</source>
        <translation>Agit comme un filtre couleur jaune devant l’objectif : les tons de cette couleur s’éclaircissent, leurs complémentaires s’assombrissent.</translation>
    </message>
    <message>
        <source>Farbfilter Gelb-Grün</source>
        <translation>Filtre couleur jaune-vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb-Grün</source>
        <translation>Agit comme un filtre couleur jaune-vert devant l’objectif : les tons de cette couleur s’éclaircissent, leurs complémentaires s’assombrissent.</translation>
    </message>
    <message>
        <source>Farbfilter Grün</source>
        <translation>Filtre couleur vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Grün</source>
        <translation>Agit comme un filtre couleur vert devant l’objectif : les tons de cette couleur s’éclaircissent, leurs complémentaires s’assombrissent.</translation>
    </message>
    <message>
        <source>Farbfilter Cyan</source>
        <translation>Filtre couleur cyan</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Cyan</source>
        <translation>Agit comme un filtre couleur cyan devant l’objectif : les tons de cette couleur s’éclaircissent, leurs complémentaires s’assombrissent.</translation>
    </message>
    <message>
        <source>Farbfilter Blau</source>
        <translation>Filtre couleur bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Blau</source>
        <translation>Agit comme un filtre couleur bleu devant l’objectif : les tons de cette couleur s’éclaircissent, leurs complémentaires s’assombrissent.</translation>
    </message>
    <message>
        <source>Farbfilter Violett</source>
        <translation>Filtre couleur violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Violett</source>
        <translation>Agit comme un filtre couleur violet devant l’objectif : les tons de cette couleur s’éclaircissent, leurs complémentaires s’assombrissent.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Part de ce canal de couleur dans la balance des blancs.</translation>
    </message>
</context>
<context>
    <name>CSRCompareWindow</name>
    <message>
        <source>Compare view</source>
        <translation>Vue de comparaison</translation>
    </message>
</context>
<context>
    <name>CScaleAndSaveWindow</name>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Redimensionner et enregistrer</translation>
    </message>
    <message>
        <source>Crop Window Scale Parameter Headline</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Presets</source>
        <translation>Taille cible pour services web, écrans, fractions de surface et nombres de pixels</translation>
    </message>
    <message>
        <source>Crop Window Scale User Parameter Headline</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Percent Value</source>
        <translation>Échelle en pourcentage des côtés</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Width Value</source>
        <translation>Largeur cible en pixels ; la hauteur suit le format</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Height Value</source>
        <translation>Hauteur cible en pixels ; la largeur suit le format</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Échelle :</translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>ScalePresetNone</source>
        <translation>Aucune mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>ScalePresetUser</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>ScalePreset_Area_2</source>
        <translation>Moitié de la surface</translation>
    </message>
    <message>
        <source>ScalePreset_Area_4</source>
        <translation>Quart de la surface (moitié des côtés)</translation>
    </message>
    <message>
        <source>ScalePreset_Area_9</source>
        <translation>Neuvième de la surface (tiers des côtés)</translation>
    </message>
    <message>
        <source>ScalePreset_Area_16</source>
        <translation>Seizième de la surface (quart des côtés)</translation>
    </message>
    <message>
        <source>ScalePreset_Area_25</source>
        <translation>Vingt-cinquième de la surface (cinquième des côtés)</translation>
    </message>
    <message>
        <source>ScalePreset_Area_100</source>
        <translation>Centième de la surface (dixième des côtés)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Facebook_1200</source>
        <translation>Facebook : 1200 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Facebook_820</source>
        <translation>Facebook : 820 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_2048</source>
        <translation>Flickr : 2048 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_1600</source>
        <translation>Flickr : 1600 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Instagram_1080</source>
        <translation>Instagram : 1080 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Instagram_600</source>
        <translation>Instagram : 600 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn1_1536</source>
        <translation>LinkedIn : 1536 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_974</source>
        <translation>LinkedIn : 974 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_646</source>
        <translation>LinkedIn : 646 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresteWidth_LinkedIn_550</source>
        <translation>LinkedIn : 550 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_1000</source>
        <translation>Pinterest : 1000 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_600</source>
        <translation>Pinterest : 600 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_600</source>
        <translation>Twitter : 1500 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Twitter_1024</source>
        <translation>Twitter : 1024 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_400</source>
        <translation>Twitter : 400 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_1280</source>
        <translation>Xing : 1280 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_984</source>
        <translation>Xing : 984 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Youtube_2560</source>
        <translation>YouTube : 2560 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Youtube_800</source>
        <translation>YouTube : 800 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_3840</source>
        <translation>Écran : 3840 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_2560</source>
        <translation>Écran : 2560 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_1920</source>
        <translation>Écran : 1920 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1600</source>
        <translation>Écran : 1600 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1280</source>
        <translation>Écran : 1280 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1024</source>
        <translation>Écran : 1024 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_800</source>
        <translation>Écran : 800 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_640</source>
        <translation>Écran : 640 pixels de large</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_2160</source>
        <translation>Écran : 2160 pixels de haut</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1440</source>
        <translation>Écran : 1440 pixels de haut</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1200</source>
        <translation>Écran : 1200 pixels de haut</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1080</source>
        <translation>Écran : 1080 pixels de haut</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1024</source>
        <translation>Écran : 1024 pixels de haut</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_768</source>
        <translation>Écran : 768 pixels de haut</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_600</source>
        <translation>Écran : 600 pixels de haut</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_480</source>
        <translation>Écran : 480 pixels de haut</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_50</source>
        <translation>50 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_20</source>
        <translation>20 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_10</source>
        <translation>10 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_5</source>
        <translation>5 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_2</source>
        <translation>2 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_1</source>
        <translation>1 mégapixel</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Bascule entre la roue chromatique continue et la roue en paliers</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Ferme la roue chromatique</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>L&apos;image entière ; le cadre montre la partie visible</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Affichage 1:1</translation>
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
        <translation>Agrandissement de l&apos;affichage</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Fondu avec l&apos;original</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Renforcer les couleurs</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Atténuer les couleurs</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Décaler la teinte</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Renforcer la netteté</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Flouter</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Renforcer les détails</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Adoucir les détails</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Augmenter le contraste</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Réduire le contraste</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Retouche de la peau</translation>
    </message>
    <message>
        <source>mask_standard_Nivorel</source>
        <translation>Fondu de l&apos;effet Nivorel</translation>
    </message>
    <message>
        <source>mask_colorfilter_red</source>
        <translation>Filtre rouge</translation>
    </message>
    <message>
        <source>mask_colorfilter_orange</source>
        <translation>Filtre orange</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow</source>
        <translation>Filtre jaune</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow_green</source>
        <translation>Filtre jaune-vert</translation>
    </message>
    <message>
        <source>mask_colorfilter_green</source>
        <translation>Filtre vert</translation>
    </message>
    <message>
        <source>mask_colorfilter_cyan</source>
        <translation>Filtre cyan</translation>
    </message>
    <message>
        <source>mask_colorfilter_blue</source>
        <translation>Filtre bleu</translation>
    </message>
    <message>
        <source>mask_colorfilter_purple</source>
        <translation>Filtre violet</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Montage %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>mask_colorize_%1</source>
        <translation>Coloriser %1</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masques à effets standard : exposition, couleur, netteté et plus</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masques qui incrustent une autre image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masques qui appliquent une texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Masque 3D</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorfilter</source>
        <translation>Masques à filtres de couleur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorize</source>
        <translation>Masques de coloration</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Contrôle des masques</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Active ou désactive l&apos;effet du masque choisi</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Choisit le masque à modifier ; un point vert signale un masque activé</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Supprime le masque choisi et ses réglages</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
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
        <translation>Intensité de l&apos;effet du masque choisi</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Mode de fusion avec lequel le masque combine son image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Annule la dernière étape sur ce masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Redo</source>
        <translation>Rétablit l&apos;étape annulée</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Inverse le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Vide le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Réduit légèrement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Réduit fortement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Agrandit légèrement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Agrandit fortement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Adoucit légèrement les bords du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Adoucit fortement les bords du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copie le masque dans le presse-papiers des masques</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Remplace le masque par le masque copié</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation>Ajoute le masque copié (maximum des deux)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation>Intersection avec le masque copié (minimum des deux)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation>Garde les zones où les masques diffèrent (maximum moins minimum)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Enregistre le masque comme image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Charge une image comme masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Réinitialise les réglages de cette page</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Supprimer le masque avec tous ses réglages ?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment le masque subordonné ?</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Réinitialiser vraiment les réglages de cette zone ?</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Étire l&apos;image en largeur ou en hauteur</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Agrandit ou réduit l&apos;image</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Déplace l&apos;image vers la gauche ou la droite</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Déplace l&apos;image vers le haut ou le bas</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Luminosité de l&apos;image incrustée</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Contrast</source>
        <translation>Contraste de l&apos;image incrustée</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Saturation</source>
        <translation>Saturation des couleurs de l&apos;image incrustée</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Choisit l&apos;image affichée sous le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Répète l&apos;image sur toute la photo</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Reprend les proportions de l&apos;image elle-même</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Retourne l&apos;image horizontalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Retourne l&apos;image verticalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Ouvre le sélecteur de textures</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Taille de la texture dans l’image.</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Étire ou comprime la texture en largeur.</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Étire ou comprime la texture en hauteur.</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Déplace la texture vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Déplace la texture vers le haut ou le bas.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Luminosité de la texture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Contraste de la texture.</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Éclaircit ou assombrit le canal rouge de la texture.</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Éclaircit ou assombrit le canal vert de la texture.</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Éclaircit ou assombrit le canal bleu de la texture.</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Source de couleur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Origine des couleurs : la texture ou l’image en dessous.</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Fait refléter la lumière à la texture comme une surface brillante.</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Structure de l’image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Force avec laquelle les structures de l’image transparaissent à travers la texture.</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Distorsion horizontale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Déforme la texture horizontalement selon les structures de l’image.</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Distorsion verticale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Déforme la texture verticalement selon les structures de l’image.</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Opacité du masque</translation>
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
        <translation>Opacité du masque affiché sur l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Couleur d&apos;affichage du masque</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Fermer la fenêtre et conserver les masques</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Peindre : ajouter au masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Peindre : monter le masque jusqu&apos;à l&apos;opacité</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Gommer : retirer du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Gommer : réduire le masque jusqu&apos;à l&apos;opacité</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Adoucir le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Créer un masque à partir de couleurs ou de luminosités semblables</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Remplir le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Le pinceau couvre toute sa surface</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Sélection par couleur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Le pinceau suit les contours de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Sélection par luminosité</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Diamètre du pinceau</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Ressemblance nécessaire des couleurs ou luminosités pour rejoindre le masque</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Opacité du pinceau</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Détection des contours</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Force avec laquelle le pinceau s&apos;arrête aux contours de l&apos;image</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Douceur du bord du pinceau</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Charger la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Voulez-vous vraiment remplacer la base de textures actuelle ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Réinitialiser la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser la base de textures actuelle ?</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Charger, enregistrer et réinitialiser la base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Charge une base de textures qui remplace toutes les textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Enregistre toutes les textures dans une base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Supprime toutes vos textures</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Ferme le sélecteur de textures</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Affiche les boutons pour charger, enregistrer et supprimer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Masque les boutons supplémentaires</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Charge une image comme texture de cet emplacement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Enregistre la texture de cet emplacement comme fichier image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Supprime la texture de cet emplacement</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Rétablir la lecture, la vitesse et le fondu par défaut</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Fermer le lecteur de séquence</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Fondu enchaîné entre images voisines</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Intensité de l’ombrage des images par les cartes de pondération et de fantômes</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Retouches locales</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Lecteur de séquence</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Lecture aller-retour</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Lecture avant</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Lecture arrière</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Démarrer ou mettre en pause la lecture</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Stencil Painter</source>
        <translation>Retouche des taches</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Agrandissement de la vue.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Affiche la variation locale de l’image pour faire ressortir les petites taches.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensité de la vue des variations.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Active ou désactive les corrections dans la vue.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Affiche les zones sources de toutes les corrections.</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Paramètres de correction</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Excellente</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Large portée</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Très large portée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Précision de la recherche automatique de la zone source.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Place une nouvelle correction au prochain clic.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Taille de la prochaine correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Recherche à nouveau les zones sources de toutes les corrections.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Supprime toutes les corrections.</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Zone sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Taille de la correction sélectionnée.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Recherche de nouveau automatiquement la zone source de la correction sélectionnée.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Supprime la correction sélectionnée.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Applique les corrections et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les corrections ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Supprimer la correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer la correction sélectionnée ?</translation>
    </message>
    <message>
        <source>Neuberechnung anhalten</source>
        <translation>Arrête la nouvelle recherche de toutes les zones sources ; les corrections restent telles quelles.</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_NIVOREL</source>
        <translation>Image originale</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_NIVOREL</source>
        <translation>Image traitée</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Fermer la vue de comparaison sans valider</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Fermer la vue de comparaison</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Vue partagée : l’image traitée à gauche du séparateur, l’original à droite. Faites glisser l’image pour déplacer le cadrage.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Vue partagée : l’original à gauche du séparateur, l’image traitée à droite. Faites glisser l’image pour déplacer le cadrage.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Côte à côte : l’image traitée à gauche, l’original à droite, avec le même cadrage.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Côte à côte : l’original à gauche, l’image traitée à droite, avec le même cadrage.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Afficher ou masquer l’aperçu : l’image entière avec la zone visible encadrée. Cliquez dedans pour vous y rendre.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Activer ou désactiver la loupe : elle montre la zone sous le pointeur agrandie trois fois.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Loupe centrée sur le pointeur</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Loupe à côté du pointeur</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Choix de la texture</translation>
    </message>
</context>
<context>
    <name>CTextureSets</name>
    <message>
        <source>Nicht genug Arbeitsspeicher</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Keine Datei gewählt.</source>
        <translation>Aucun fichier choisi.</translation>
    </message>
    <message>
        <source>Ungültiger Texturplatz.</source>
        <translation>Emplacement de texture non valide.</translation>
    </message>
    <message>
        <source>Die Texturdatenbank ist beschädigt oder unvollständig.</source>
        <translation>La base de textures est endommagée ou incomplète.</translation>
    </message>
    <message>
        <source>Die Texturdatei konnte nicht geschrieben werden.</source>
        <translation>Impossible d’écrire le fichier de texture.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>Impossible de lire l’image.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Teinte source</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Teinte cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Teinte au centre de la plage source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Teinte vers laquelle les couleurs choisies sont déplacées</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Saturation source</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Saturation cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Saturation au centre de la plage source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Saturation vers laquelle les couleurs choisies sont déplacées</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Luminosité source</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Luminosité cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Luminosité minimale des couleurs choisies</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Luminosité vers laquelle les couleurs choisies sont déplacées</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Neuer Layer</source>
        <translation>Nouveau calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation>Ajoute un nouveau calque (six au plus)</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce calque ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Ouvre ou ferme les réglages de ce calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Active ou désactive ce calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Prélever la couleur source dans l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Choisir la couleur cible dans le cercle chromatique</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Supprime ce calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Monte ce calque d&apos;une place</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Descend ce calque d&apos;une place</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Inverse la sélection : toutes les autres couleurs sont modifiées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copie les réglages de ce calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Remplace les réglages de ce calque par ceux copiés</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Montre les zones de l&apos;image que ce calque modifie</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Enregistre le masque des zones modifiées</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Plage des paramètres</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Plage de couleurs du calque : secteur de teinte et anneau de saturation, réglables à la souris</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Paramètres source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Affiche ou masque les curseurs source</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Douceur source</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Douceur de la sélection à ses bords</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Paramètres cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Reprend la couleur source comme couleur cible</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Contraste de saturation cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Contraste de saturation des couleurs modifiées</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Contraste de luminosité cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Contraste de luminosité des couleurs modifiées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Réinitialise les réglages de couleur de ce calque</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Copier le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Voulez-vous vraiment remplacer ce calque par les données copiées ?</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages de couleur</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser les réglages de couleur ?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copier la couleur source</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Voulez-vous vraiment copier la couleur source dans la cible ?</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur source&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur cible&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Temps réel : faire glisser dans la roue chromatique recalcule l&apos;image aussitôt</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Couleur qui marque les pixels impossibles à prélever : noir ou blanc</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation>Couleur qui marque les pixels modifiés</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>tooltip Color Adjust Window Histogram</source>
        <translation>Histogramme de l&apos;image avec les calques de couleur appliqués</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Color</source>
        <translation>Couleur sous le pointeur de la souris dans la vue de l&apos;image</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>tooltip Color Adjust Window Radar</source>
        <translation>L&apos;image entière ; le cadre montre la partie visible. Cliquez ou faites glisser pour la déplacer, la molette zoome</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom 1 To 1</source>
        <translation>Affichage 1:1</translation>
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
        <translation>Agrandissement de la vue de l&apos;image</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Nivorel braucht eine grafische Anzeige, aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt (ohne Anzeige: nivorel --help).</source>
        <translation>Nivorel a besoin d&apos;un affichage graphique, mais ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini (sans affichage : nivorel --help).</translation>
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
        <translation>Utilisation :
  nivorel [fichier image ...]
  nivorel fichier-projet.nivorelProject
  nivorel -rawdevelopment fichier-image
  nivorel -InitializeAndExit [-Lang_DE | -Lang_EN | -Lang_FR]
  nivorel -Batch &lt;dossier source&gt; &lt;dossier cible&gt; [options]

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
        <source>Stapelverarbeitung ohne Fenster (-Batch):</source>
        <translation>Traitement par lots sans fenêtre (-Batch) :</translation>
    </message>
</context>
<context>
    <name>GUI::CGlobalSectionFrame</name>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Speichern</source>
        <translation>Enregistre l&apos;image à la taille choisie</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Abbrechen</source>
        <translation>Retour au recadrage ; le choix est conservé</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Effacer la saisie</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Nivorel</source>
        <translation>À propos de Nivorel</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>Nivorel 3 a été développé par l&apos;atelier Pellmora.&lt;br&gt;Merci à tous les photographes qui ont fourni des images de test et leurs retours, et aux développeurs des bibliothèques libres sur lesquelles repose le programme.</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;b&gt;Qt 6&lt;/b&gt; – GNU Lesser General Public License 3&lt;br&gt;&lt;b&gt;FreeImage&lt;/b&gt; – FreeImage Public License 1.0&lt;br&gt;&lt;b&gt;libjpeg, libpng, libtiff, OpenJPEG, LibRaw, OpenEXR&lt;/b&gt; (via FreeImage) – chacune sous sa propre licence libre&lt;br&gt;&lt;b&gt;zlib&lt;/b&gt; – licence zlib&lt;br&gt;&lt;b&gt;Icônes Silk&lt;/b&gt; de Mark James – Creative Commons Attribution 2.5&lt;br&gt;&lt;b&gt;OpenCL&lt;/b&gt; – chargé depuis le système à l&apos;exécution</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Ferme cette fenêtre.</translation>
    </message>
    <message>
        <source>NIVOREL About copyright text &amp; links</source>
        <translation>Réduction du bruit et finition pour les photographes.&lt;br&gt;© 2026 Pellmora. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Ferme le navigateur sans appliquer de variante</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Système d’exploitation</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Une grave erreur de mémoire s’est produite</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Une erreur grave s’est produite</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Un fichier de projet a été enregistré. Ce projet sera chargé automatiquement au prochain démarrage normal du programme.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe nivorel Browser</source>
        <translation>Image trouvée. Double-clic ou clic droit : l’ouvrir comme projet.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe nivorel</source>
        <translation>Image trouvée. Seules les images cochées sont traitées ; le clic droit ouvre le menu.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Ouvrir comme projet</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Désactiver l’image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l’image</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l’image</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>L’image n’a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>terminées</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>temps restant estimé</translation>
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
        <translation>secondes</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Enregistrement de</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Le fichier %1 n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht berechnet werden.</source>
        <translation>L’image n’a pas pu être calculée.</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Die 32-Bit-Fusion ist in dieser Version nicht verfügbar.</source>
        <translation>La fusion 32 bits n’est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Dossier source :</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choisir le dossier contenant les images à traiter.</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Prendre aussi les images de tous les sous-dossiers.</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Dossier cible :</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choisir le dossier où enregistrer les résultats.</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format de sortie :</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choisir le format de fichier des résultats.</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Filtre de fichiers</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Ne prendre que les images de ce type de fichier.</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>toutes les images</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>RAW appareil</translation>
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
        <translation>Formats HDR</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Filtre texte :</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Ne prendre que les images dont le nom contient ce texte.</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>HDR Vorbereitung nivorel:</source>
        <translation>Préparation RAW :</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten nivorel</source>
        <translation>Réglages du développement RAW pour le lot.</translation>
    </message>
    <message>
        <source>Entrausch-Automatik</source>
        <translation>Débruitage automatique</translation>
    </message>
    <message>
        <source>tooltip DeNoise Automatik</source>
        <translation>Débruiter chaque image automatiquement selon l’intensité choisie au lieu d’appliquer un préréglage.</translation>
    </message>
    <message>
        <source>Stärke:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>très lisse</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>lisse</translation>
    </message>
    <message>
        <source>ausgewogen</source>
        <translation>équilibré</translation>
    </message>
    <message>
        <source>leicht körnig</source>
        <translation>léger grain</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>granuleux</translation>
    </message>
    <message>
        <source>DeNoise AutoStärke</source>
        <translation>Quantité de bruit que le débruitage automatique laisse.</translation>
    </message>
    <message>
        <source>PP Voreinstellung Nivorel:</source>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Ce préréglage est appliqué à chaque image.</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Les images trouvées, chacune avec un aperçu du résultat.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les réglages par défaut du lot</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Fermer la fenêtre sans traiter.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Traiter toutes les images cochées et les enregistrer dans le dossier cible.</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Fermer le navigateur d’images.</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Navigateur d’images</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext nivorel</source>
        <translation>&lt;h3&gt;Navigateur d’images&lt;/h3&gt;&lt;p&gt;Choisissez un dossier. Chaque image trouvée apparaît avec un aperçu ; un double-clic l’ouvre comme projet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext nivorel</source>
        <translation>&lt;h3&gt;Traitement par lots&lt;/h3&gt;&lt;p&gt;Choisissez les dossiers source et cible, le débruitage automatique ou un préréglage, et le format de sortie. Démarrer traite une à une toutes les images cochées.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Veuillez choisir des dossiers source et cible valides...</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Recherche de fichiers dans le dossier source.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Le dossier source ne contient aucune image.</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Chargement des images du dossier...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Création des aperçus des images trouvées...</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Recherche d’images terminée</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Ajustez les images ou lancez le traitement</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>démarrage...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Démarrage du traitement par lots</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Arrêt après l’image en cours</translation>
    </message>
    <message>
        <source>Zielordner öffnen</source>
        <translation>Ouvrir le dossier cible</translation>
    </message>
    <message>
        <source>Den Zielordner der Stapelverarbeitung öffnen</source>
        <translation>Ouvrir le dossier dans lequel le traitement par lots a écrit ses résultats</translation>
    </message>
    <message>
        <source>Fehler anzeigen</source>
        <translation>Afficher les échecs</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gelesen werden.</source>
        <translation>Le fichier n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Geschrieben: %1, fehlgeschlagen: %2 – Zielordner: %3</source>
        <translation>Écrits : %1, échecs : %2 – dossier cible : %3</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Der Zielordner konnte nicht geöffnet werden: %1</source>
        <translation>Le dossier cible n’a pas pu être ouvert : %1</translation>
    </message>
    <message>
        <source>Diese Dateien ergaben kein Ergebnis:</source>
        <translation>Ces fichiers n’ont donné aucun résultat :</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Taille du texte du rapport</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Taille du texte : petite</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Taille du texte : normale</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Taille du texte : grande</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Taille du texte : très grande</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Terminer le test et fermer la fenêtre</translation>
    </message>
    <message>
        <source> - %1 logical cores</source>
        <translation> - %1 cœurs logiques</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Afficher la position GPS sur une carte</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Ouvre la position de prise de vue de l’image maîtresse sur une carte dans le navigateur</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Poids égaux</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Selon la luminosité</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Selon la concordance</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Selon la luminosité et la concordance</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Préréglages de pondération</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Manière dont les poids globaux des images sont fixés avant la fusion</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Inclure cette image dans la fusion ou l’exclure</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihe analysieren</source>
        <translation>Rechercher dans la série les images sombres, claires et floues</translation>
    </message>
    <message>
        <source>tooltip Ungenutzte Bilder entfernen</source>
        <translation>Trouver et retirer les images qui contribuent peu à la fusion</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget nivorel</source>
        <translation>&lt;b&gt;Série d’expositions&lt;/b&gt;&lt;br/&gt;Voici les images de la série. La case du titre inclut une image dans la fusion ou l’en exclut ; un clic sur une vignette affiche l’image ou sa carte de pondération, un second clic de nouveau le résultat. Les curseurs modifient le poids global et la valeur d’exposition d’une image.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d’expositions</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Série de %n image</numerusform>
            <numerusform>Série de %n images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Afficher cette image ; un second clic réaffiche le résultat</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Afficher la carte de pondération ; un second clic réaffiche le résultat</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthétique</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Créer une image synthétique à partir de l’image maîtresse</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l’image</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Poids global</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Importance de cette image dans la fusion</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valeur d’exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Assombrir ou éclaircir cette image</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>Impossible de retirer cette image : c’est actuellement la seule image active.</translation>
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
        <translation>Choisir un dégradé prédéfini</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Utiliser ce dégradé comme géométrie</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fermer la fenêtre sans choisir de dégradé</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Choisir le grain par défaut</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Quel grain préférez-vous par défaut ?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Sans grain</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Avec grain</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Calculer d’abord les images sans grain</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Calculer d’abord les images avec un grain naturel</translation>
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
        <translation>Afficher l’histogramme de luminance</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Afficher l’histogramme du canal rouge</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Afficher l’histogramme du canal vert</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Afficher l’histogramme du canal bleu</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulatif</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Afficher l’histogramme cumulatif : chaque valeur compte aussi tous les pixels plus sombres</translation>
    </message>
    <message>
        <source>infotext HDRHistogramDockWidget</source>
        <translation>&lt;b&gt;Histogramme&lt;/b&gt;&lt;br/&gt;Montre la répartition des valeurs tonales de l’image résultat, pour la luminance ou pour chaque canal de couleur.</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>heute</source>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>tout</translation>
    </message>
    <message>
        <source>History Viewer</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>N’affiche que les entrées dont le chemin d’image contient ce texte.</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Affiche les images et séries chargées.</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Affiche les projets enregistrés.</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>N’affiche que les entrées de la période choisie.</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Supprime toutes les entrées de l’historique et leurs vignettes. Vos images et projets sont conservés.</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Fait défiler lentement toutes les entrées.</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Ferme l’historique sans rien ouvrir.</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>aucune entrée trouvée</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Effacer l’historique ?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Voulez-vous supprimer définitivement toutes les entrées de l’historique ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Mode aperçu activé/désactivé</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Calcul en temps réel activé/désactivé</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>Recalculer</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Facteur de zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Afficher/masquer les fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Recadrer la série d’expositions</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>Faire pivoter de 90° à gauche</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>Faire pivoter de 90° à droite</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>Mpx</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Heatmap der Gewichtung ein/aus</source>
        <translation>Afficher/masquer la carte thermique de la pondération</translation>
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
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Projet enregistré automatiquement</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Un projet enregistré automatiquement a été trouvé. Voulez-vous le charger ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histogramme HDR</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Nivorel Start</source>
        <translation>Accueil Nivorel</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Nivorel Projektdatei</source>
        <translation>Fichier de projet Nivorel</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Page d’accueil</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>nivorel Einzelbild laden...</source>
        <translation>Ouvrir une image...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Navigateur d’images...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Afficher l’historique...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Enregistrer l’image résultat...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Imprimer l’image résultat...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copier l’image résultat dans le presse-papiers...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Pellmora&apos;-Produktfamilie.</source>
        <translation>Transmet l’image actuelle à l’application choisie de la gamme &apos;Pellmora&apos;.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Pellmora&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choisissez une application de la gamme &apos;Pellmora&apos; pour la transmission.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ouvrir l’image résultat dans un éditeur externe</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Créer un point d’annulation</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Revenir au point d’annulation</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Lecteur de séquence d’images</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse de panoramas</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-traitement</translation>
    </message>
    <message>
        <source>RAW-Entwicklung nivorel...</source>
        <translation>Développement RAW...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Paramètres de calcul</translation>
    </message>
    <message>
        <source>Natürliches Korn</source>
        <translation>Grain naturel</translation>
    </message>
    <message>
        <source>Nivorel Homepage</source>
        <translation>Site web de Nivorel</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Über Nivorel...</source>
        <translation>À propos de Nivorel...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Raccourcis clavier...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Formats RAW...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Fenêtre d’informations</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Afficher/masquer l’interface</translation>
    </message>
    <message>
        <source>StyleSheet %1</source>
        <translation>Style %1</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Style personnalisé</translation>
    </message>
    <message>
        <source>Fontsize %1</source>
        <translation>Taille de police %1</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Importer un module complémentaire</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Supprimer un module complémentaire</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Informations sur le module complémentaire</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projets...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Police par défaut</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Taille de police...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Modules complémentaires</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Fonctions d’image</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcul du post-traitement</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Réinitialiser l’interface</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir tous les réglages de l’interface à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Couleur du cadre : ambiante</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Couleur du cadre : carte grise</translation>
    </message>
    <message>
        <source>32-Bit</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Mémoire insuffisante pour recadrer l’image.</translation>
    </message>
    <message>
        <source>Nivorel Einzelbild laden</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Charger une séquence d’images</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>est enregistré en .tif 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>est enregistré en .jpg 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>est enregistré en .tiff 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>est enregistré en .jp2 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>est enregistré en .ppm 16 bits.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>est enregistré en HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>est enregistré en OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>est enregistré en .tif32 32 bits.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>est enregistré en .pfm 32 bits.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Mémoire insuffisante pour enregistrer.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt</source>
        <translation>Format de fichier non pris en charge</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n’a pas pu être créé</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Enregistrement réussi</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Mode aperçu ! Recalculer en pleine résolution avant l’envoi ?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Mode aperçu ! Recalculer en pleine résolution ?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>Vous pouvez charger au maximum %1 images.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MonImage</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Enregistrer l’image résultat</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Préparation de l’enregistrement.</translation>
    </message>
    <message>
        <source>Diese Funktion folgt in einer späteren Version.</source>
        <translation>Cette fonction arrivera dans une version ultérieure.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist schreibgeschützt. Soll sie trotzdem ersetzt werden?</source>
        <translation>Le fichier %1 est protégé en écriture. Le remplacer quand même ?</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Fichier de courbe</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Enregistrer le fichier de courbe</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Ma courbe</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Charger un fichier de courbe</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Fichiers du projet incomplets.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Les fichiers du projet ne sont pas compatibles avec cette version.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Le projet n’a pas été enregistré. L’enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Impossible d’écraser le projet</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Les projets d’exemple ne peuvent pas être écrasés. Utilisez « Enregistrer le projet sous… » pour en garder votre propre copie.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MonProjet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Espace pour les points d’annulation</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Il reste peu d’espace pour de nouveaux points d’annulation. Faut-il supprimer automatiquement les plus anciens ?</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Historique des étapes</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>Ma base de textures</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Base de textures (*.tdb)</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Charger une base de textures</translation>
    </message>
    <message>
        <source>Pellmora Addon (*.peaddon)</source>
        <translation>Module complémentaire Pellmora (*.peaddon)</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Ce module complémentaire n’est pas compatible avec</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Ce module complémentaire nécessite au moins la version</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Votre version du programme est</translation>
    </message>
    <message>
        <source>Dieses Addon ist bereits installiert und kann nicht aus dem Addon-Ordner importiert werden.</source>
        <translation>Ce module complémentaire est déjà installé et ne peut pas être importé depuis le dossier des modules.</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht importiert werden. Es wurde nichts verändert.</source>
        <translation>Le module complémentaire n’a pas pu être importé. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Module complémentaire importé</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Le module complémentaire a été importé.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>REDÉMARRAGE nécessaire :</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Pour utiliser le module complémentaire, fermez le programme puis relancez-le.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Aucun module complémentaire importé n’a été trouvé.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Voulez-vous vraiment supprimer ce module complémentaire ?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Module complémentaire supprimé</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Le module complémentaire a été supprimé.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Cette modification prendra effet au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Informations sur les modules complémentaires</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>nécessite</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>des fichiers modifiés ont été détectés.</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>REDÉMARRAGE nécessaire</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>désactivation</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Das Handbuch konnte nicht geöffnet werden:</source>
        <translation>Impossible d&apos;ouvrir le manuel :</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>La taille de l&apos;image ne peut pas être modifiée en mode filtre (plug-in).</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>Impossible d&apos;ouvrir de nouvelles images en mode filtre (plug-in).</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Le traitement par lots ne peut pas être lancé en mode filtre (plug-in).</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Les navigateurs d&apos;images ne sont pas disponibles en mode filtre (plug-in).</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Les images du filtre (plug-in) ne peuvent pas être ouvertes dans le programme autonome. Veuillez d&apos;abord fermer le programme autonome.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>En mode filtre (plug-in), les images ne peuvent être renvoyées qu&apos;au programme hôte.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Retournement des images</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotation des images</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>Le recadrage choisi est plus petit que le minimum de %1 pixels par côté ; il sera agrandi.</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Recadrage des données d&apos;image</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages de calcul</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir tous les réglages de calcul par défaut ?</translation>
    </message>
    <message>
        <source>32-Bit Fusion Stapelverarbeitung...</source>
        <translation>Fusion 32 bits par lots...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Traitement par lots...</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Cliquez sur le lien pour la télécharger</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Informations de mise à jour</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Vous utilisez la version actuelle</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Für diese Installation ist keine Homepage eingerichtet.</source>
        <translation>Aucune page d’accueil n’est configurée pour cette installation.</translation>
    </message>
    <message>
        <source>RAW-Anpassung...</source>
        <translation>Réglages RAW...</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algorithmes HDR</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln...</source>
        <translation>Empiler une séquence d’images...</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Créer une série d’expositions...</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren...</source>
        <translation>Exporter la série d’expositions...</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d’expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Création de la série d’expositions.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher verfügbar.</source>
        <translation>Mémoire disponible insuffisante.</translation>
    </message>
    <message>
        <source>Die Belichtung konnte nicht berechnet werden.</source>
        <translation>L’exposition n’a pas pu être calculée.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Ouvrir automatiquement</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Ouvrir la nouvelle série d’expositions dans votre éditeur externe ?</translation>
    </message>
    <message>
        <source>Eine Belichtungsreihe kann nur als .tif oder .tiff exportiert werden.</source>
        <translation>Une série d’expositions ne peut être exportée qu’en .tif ou .tiff.</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exportation de la série d’expositions.</translation>
    </message>
    <message>
        <source>konnte nicht gelesen werden</source>
        <translation>n’a pas pu être lu</translation>
    </message>
    <message>
        <source>leere oder unvollständige Datei</source>
        <translation>fichier vide ou incomplet</translation>
    </message>
    <message>
        <source>Datei zu groß</source>
        <translation>fichier trop volumineux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bitte zuerst ein Bild laden.</source>
        <translation>Veuillez d’abord ouvrir une image.</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Créé avec</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>MasterOffset</translation>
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
        <translation>Aucune image inutilisée</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Toutes les images contribuent à la fusion ; aucune n’est inutilisée.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d’expositions</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informations EXIF</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>Les images de la série ont été vérifiées : surexposition, sous-exposition et flou par rapport à leurs voisines.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Une seule image est active : il n’y a rien à comparer.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>Aucune anomalie n’a été trouvée dans les images actives de la série.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>très sombre</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>très clair</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>légèrement flou</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>flou</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Au moins une image reste active lors de la désactivation.</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Choisir les images BIAS</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Choisir les images DARK</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Choisir les images FLAT</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Choisir les images LIGHT</translation>
    </message>
    <message>
        <source>Zu wenig Festplattenplatz für temporäre Dateien.</source>
        <translation>Espace disque insuffisant pour les fichiers temporaires (%1 Go nécessaires dans %2).</translation>
    </message>
    <message>
        <source>Störungen entfernen</source>
        <translation>Supprimer les perturbations</translation>
    </message>
    <message>
        <source>Es konnte kein Bild gestapelt werden.</source>
        <translation>Aucune image n&apos;a pu être empilée.</translation>
    </message>
    <message>
        <source>Stacking abgeschlossen</source>
        <translation>Empilement terminé</translation>
    </message>
    <message>
        <source>Der Stacking Vorgang ist abgeschlossen.</source>
        <translation>L&apos;empilement est terminé.</translation>
    </message>
    <message>
        <source>Stacking angehalten</source>
        <translation>Empilement interrompu</translation>
    </message>
    <message>
        <source>Der Stacking Vorgang wurde angehalten, es wurde nichts gespeichert.</source>
        <translation>L’empilement a été interrompu ; rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>hat eine andere Bildgröße und wird nicht gestapelt.</source>
        <translation>a une autre taille d&apos;image et n&apos;est pas empilée.</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Mémoire insuffisante pour combiner l&apos;image</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Mémoire insuffisante pour l&apos;image résultat de l&apos;empilement</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Enregistrer l&apos;image empilée</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Chargement refusé</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Aucune nouvelle image ne peut être chargée pendant un calcul.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Mémoire disponible insuffisante.</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Exportation impossible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être exportés.</translation>
    </message>
    <message>
        <source>Das Host-Programm nennt kein gültiges Ziel für das Ergebnisbild (%1). Das Programm bleibt geöffnet.</source>
        <translation>L’application hôte n’indique aucune cible valide pour l’image résultat (%1). Le programme reste ouvert.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht nach %1 geschrieben werden. Das Programm bleibt geöffnet.</source>
        <translation>L’image résultat n’a pas pu être écrite dans %1. Le programme reste ouvert.</translation>
    </message>
    <message>
        <source>Nicht geöffnet</source>
        <translation>Non ouvert</translation>
    </message>
    <message>
        <source>Diese Dateien und Ordner werden nicht geöffnet:</source>
        <translation>Ces fichiers et dossiers ne sont pas ouverts :</translation>
    </message>
    <message>
        <source>Die Suche nach einer neuen Version war nicht möglich: die Versionsinformation konnte nicht geladen werden.</source>
        <translation>La recherche d&apos;une nouvelle version n&apos;a pas pu être effectuée : les informations de version n&apos;ont pas pu être téléchargées.</translation>
    </message>
    <message>
        <source>Handbuch...</source>
        <translation>Manuel...</translation>
    </message>
    <message>
        <source>Noch kein Programm eingerichtet: beim ersten Aufruf wählen Sie es aus.</source>
        <translation>Aucun programme configuré : vous le choisissez à la première utilisation.</translation>
    </message>
    <message>
        <source>Es wurde kein Programm zum Anzeigen von PDF-Dateien gefunden. Das Handbuch liegt hier:</source>
        <translation>Aucun programme permettant d’afficher les fichiers PDF n’a été trouvé. Le manuel se trouve ici :</translation>
    </message>
    <message>
        <source>Ordner öffnen</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Beispiel %1 laden</source>
        <translation>Charger l&apos;exemple %1</translation>
    </message>
    <message>
        <source>Undopunkt vorwärts</source>
        <translation>Point d&apos;annulation suivant</translation>
    </message>
    <message>
        <source>Beispielprojekte</source>
        <translation>Projets d&apos;exemple</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Douceur des transitions entre les expositions.</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget nivorel</source>
        <translation>&lt;h3&gt;Algorithmes HDR&lt;/h3&gt;&lt;p&gt;Choisissez comment les expositions de la série sont fusionnées en une seule image. Le préréglage fixe la méthode et ses valeurs.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer et renvoyer le résultat à Lightroom.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer et renvoyer le résultat à Photoshop.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer et renvoyer le résultat à Photoshop Elements.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Annuler sans renvoyer de résultat.</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>Méthode HDR</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>La méthode qui fusionne les expositions.</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Fusion discrète en 32 bits.</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Fusion intégrale en 64 bits pour la plus grande dynamique.</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Métrique : lumière du jour</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Métrique : paysage</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Métrique : heure bleue</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Métrique : architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Métrique : intérieur</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Métrique : photo de nuit</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Métrique : intérieur et extérieur</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Le type de scène selon lequel la fusion intégrale pondère.</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Fusion discrète (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Fusion intégrale (ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Fusion discrète ou intégrale des expositions.</translation>
    </message>
    <message>
        <source>Fusion Sums Groupbox</source>
        <translation>Sommes de netteté</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Groupbox</source>
        <translation>Comment la netteté des vues d&apos;un empilement de mise au point est additionnée.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Squared</source>
        <translation>Pondérer la netteté au carré.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Cubed</source>
        <translation>Pondérer la netteté au cube.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Infinity</source>
        <translation>N&apos;utiliser que la vue la plus nette pour chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip Fusion Razor Sharp</source>
        <translation>Transitions très nettes entre les plans de netteté.</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>Préréglages HDR</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Préréglages pour la fusion des expositions.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Repérer les sujets en mouvement et les prendre d&apos;une seule exposition.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>recherche locale</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Chercher le mouvement zone par zone.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures/feu</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Le sujet pour lequel la recherche locale est réglée.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Dans quelle mesure les zones en mouvement sont prises d&apos;une seule exposition.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté du bord du mouvement détecté.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Les images forment un panorama : les bords sont traités comme joints.</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Inverser le proche et le lointain de la carte de profondeur.</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Intensité du lissage de la carte de profondeur.</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Érosion</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Dans quelle mesure les bords de la carte de profondeur sont réduits.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Enregistrer la carte de profondeur comme image.</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dynamique HDR</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Intensité de la compression de la plage tonale des expositions.</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Régler la dynamique pour une image contrastée.</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Régler une dynamique équilibrée d&apos;après la luminosité du résultat.</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Compresser fortement la dynamique pour du détail dans les hautes lumières et les ombres.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>La courbe de pondération de la fusion selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>La plage dynamique de la série.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>lissage</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>très doux</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Activer la correction automatique des fantômes ?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Désactiver la correction automatique des fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Supprimer les pondérations actuelles et activer la correction automatique des fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Supprimer les pondérations actuelles et désactiver la correction des fantômes ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Optimisation de la dynamique HDR</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Il est conseillé d&apos;optimiser la dynamique HDR en mode aperçu. L&apos;activer le temps de l&apos;optimisation ?</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamique : en pleine taille seulement</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamique :</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie nette</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normale</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie douce</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie très douce</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Correction du halo</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nuit/jour</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>léger</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Taille du voisinage pris en compte pour pondérer chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Réduit les halos le long des contours contrastés.</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Adoucit les poids des expositions pour que le bruit des vues sombres ressorte moins.</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Déplace la pondération vers les expositions sombres (nuit) ou claires (jour).</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Adoucit les transitions entre les expositions.</translation>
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
        <translation>Écart de luminosité</translation>
    </message>
    <message>
        <source>Farbdifferenzen</source>
        <translation>Différences de couleur</translation>
    </message>
    <message>
        <source>Lokale Entropie</source>
        <translation>Entropie locale</translation>
    </message>
    <message>
        <source>Luminanz und Farbe</source>
        <translation>Luminance et couleur</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Logarithmisch-linear</source>
        <translation>Log-linéaire</translation>
    </message>
    <message>
        <source>Quadratisch-linear</source>
        <translation>Quadratique-linéaire</translation>
    </message>
    <message>
        <source>Sättigung und Helligkeit</source>
        <translation>Saturation et luminosité</translation>
    </message>
    <message>
        <source>Absoluter Abstand</source>
        <translation>Écart absolu</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Farbdetail</source>
        <translation>Détail de couleur</translation>
    </message>
    <message>
        <source>Absoluter Farbabstand</source>
        <translation>Écart absolu de couleur</translation>
    </message>
    <message>
        <source>Maximale Entropie</source>
        <translation>Entropie maximale</translation>
    </message>
    <message>
        <source>Fokus-Stapel linear</source>
        <translation>Empilement de mise au point linéaire</translation>
    </message>
    <message>
        <source>Fokus-Stapel Luminanz</source>
        <translation>Empilement de mise au point luminance</translation>
    </message>
    <message>
        <source>Fokus-Stapel RGB</source>
        <translation>Empilement de mise au point RVB</translation>
    </message>
    <message>
        <source>Fokus-Stapel Varianz</source>
        <translation>Empilement de mise au point variance</translation>
    </message>
    <message>
        <source>Fokus-Stapel Abweichung</source>
        <translation>Empilement de mise au point écart</translation>
    </message>
    <message>
        <source>Fokus-Stapel Kontrast</source>
        <translation>Empilement de mise au point contraste</translation>
    </message>
    <message>
        <source>Fokus-Pyramide Abweichung</source>
        <translation>Pyramide de mise au point écart</translation>
    </message>
    <message>
        <source>Fokus-Pyramide Kontrast</source>
        <translation>Pyramide de mise au point contraste</translation>
    </message>
    <message>
        <source>Fokus-Pyramide RGB</source>
        <translation>Pyramide de mise au point RVB</translation>
    </message>
    <message>
        <source>Fokus-Pyramide Varianz</source>
        <translation>Pyramide de mise au point variance</translation>
    </message>
    <message>
        <source>Gewichtsexponent</source>
        <translation>Exposant des poids</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>plat</translation>
    </message>
    <message>
        <source>steil</source>
        <translation>raide</translation>
    </message>
    <message>
        <source>tooltip HDR Gewichtsexponent</source>
        <translation>Élève les poids des expositions à cet exposant : des valeurs plus hautes favorisent plus nettement la meilleure exposition de chaque pixel.</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Éditeur d’images</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Éditeur d’images 2</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Éditeur d’images 3</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Éditeur d’images 4</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Formats de fichier</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatismes</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d’expositions</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Images résultat</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Dossier dans lequel s’ouvrent les dialogues d’ouverture et d’enregistrement des projets</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Dossier dans lequel s’ouvre le dialogue de chargement des séries d’expositions</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Dossier dans lequel s’ouvre le dialogue d’ouverture des images individuelles</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Dossier dans lequel s’ouvre le dialogue d’enregistrement des images résultat</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Dossier dans lequel s’ouvrent les dialogues d’importation et d’exportation des préréglages</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Options de gamma</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Valeur gamma HDR</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma utilisé pour convertir les images en virgule flottante (HDR)</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Utilisé uniquement pour les formats d’image en virgule flottante.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Appliquer le gamma HDR à l’affichage</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Applique aussi le gamma HDR à l’affichage de l’image</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Langue d’affichage</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Nécessite un redémarrage du programme.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Accélération GPU</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Utiliser OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Activer ou désactiver OpenCL</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL non disponible</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Infobulles</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Afficher les infobulles</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Activer ou désactiver les infobulles</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Affichage de la progression</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Barre de progression :</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Après une demi-seconde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Après une seconde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Quand la fenêtre de progression s’affiche lors des calculs longs</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Niveau de compression des données d’image dans les fichiers de projet : plus il est élevé, plus les fichiers sont petits, mais plus c’est long</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>Utiliser tous les cœurs du processeur</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Compresse les données d’image des projets en parallèle sur tous les cœurs du processeur</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Stockage des annulations</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Enregistrer les niveaux d’annulation dans les projets</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Enregistre les points d’annulation avec le projet pour qu’ils restent disponibles après le chargement</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>Nombre maximal d’annulations</translation>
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
        <translation>illimité</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Nombre maximal de niveaux d’annulation conservés</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>Espace disque libre minimal</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Cet espace disque reste toujours libre ; les anciens niveaux d’annulation sont supprimés pour le préserver</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Taille de l’aperçu</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Taille de l’aperçu</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>Pixels 1:1</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>L’aperçu est calculé en pleine résolution</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>L’aperçu est calculé rapidement en résolution réduite</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Taille de l’image d’aperçu en mégapixels</translation>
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
        <translation>Programmes externes</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Format d’exportation :</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Format de fichier dans lequel les images sont transmises aux programmes externes</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Enregistrer les fichiers exportés dans le dossier d’origine</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Les fichiers exportés sont enregistrés à côté de l’image source</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Préfixe du fichier :</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Saisir le préfixe</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Suffixe du fichier :</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Saisir le suffixe</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Si le fichier existe déjà, un numéro est ajouté</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Renommer ce programme externe</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Ce programme externe ne peut pas être renommé</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Programme auquel l’image résultat est transmise</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>petit fichier</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Qualité JPEG : des valeurs plus élevées donnent de meilleures images et des fichiers plus lourds</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG optimisé</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimise les tables de Huffman pour des fichiers un peu plus petits</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Enregistrer en JPEG progressif</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Enregistre en JPEG progressif : l’image devient nette progressivement au chargement</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>non compressé</translation>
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
        <translation>Compression sans perte pour les fichiers TIFF</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximale</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Niveau de compression des fichiers PNG (toujours sans perte)</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Entrelacé</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Enregistre en PNG entrelacé : l’image apparaît progressivement au chargement</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Affichage principal</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Première image affichée :</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>Image HDR</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-traitement</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Image affichée en premier après le chargement</translation>
    </message>
    <message>
        <source>Entrauschungsverhalten</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Automatische Entrauschungsoptimierung aktiv</source>
        <translation>Optimisation automatique de la réduction du bruit activée</translation>
    </message>
    <message>
        <source>tooltip Automatische Entrauschungsoptimierung aktivieren</source>
        <translation>Après le chargement d’une image, recherche automatiquement le préréglage de réduction du bruit adapté</translation>
    </message>
    <message>
        <source>Automatisch Entrauschungsqualität zurücksetzen</source>
        <translation>Réinitialiser automatiquement la qualité de réduction du bruit</translation>
    </message>
    <message>
        <source>tooltip Automatisch Entrauschungsqualität zurücksetzen</source>
        <translation>Rétablit la qualité de réduction du bruit sur « Standard » pour chaque nouvelle image</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Réinitialiser le moteur de grain aux valeurs par défaut</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Rétablit le grain argentique aux valeurs par défaut pour chaque nouvelle image</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Toujours demander confirmation</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Demande confirmation avant de supprimer, réinitialiser ou écraser</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Toujours afficher les boîtes d’information</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Affiche des informations, par exemple après la réduction automatique du bruit</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Points d’annulation automatiques</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>Point d’annulation automatique avant le développement RAW</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Crée un point d’annulation avant le développement RAW</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>Point d’annulation automatique avant le pinceau HDR</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Crée un point d’annulation avant le pinceau HDR</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>Point d’annulation automatique avant la correction des défauts du capteur</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Crée un point d’annulation avant la correction des défauts du capteur</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>Point d’annulation automatique avant la retouche sélective</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Crée un point d’annulation avant la retouche sélective</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>Point d’annulation automatique avant le module couleur</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Crée un point d’annulation avant le module couleur</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l’image</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Afficher la préparation de l’image à l’importation</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Affiche d’abord la fenêtre de préparation à l’ouverture d’une image</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Enregistrement des images</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Afficher la fenêtre de recadrage à l’enregistrement</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Affiche la fenêtre de recadrage avant l’enregistrement</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Navigateur d’images / traitement par lots</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>Ouvrir le navigateur d’images dans le dernier dossier utilisé</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Le navigateur d’images charge le dernier dossier utilisé à l’ouverture</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>Activer « Inclure les sous-dossiers » dans le navigateur d’images / traitement par lots</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Le navigateur d’images inclut les sous-dossiers dès le départ</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les réglages par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Appliquer les réglages et fermer la fenêtre</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Annuler les modifications et fermer la fenêtre</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Appliquer les réglages sans fermer la fenêtre</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>La nouvelle langue sera utilisée après le redémarrage du programme.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Désactiver les confirmations est dangereux.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Chemin de programme d’exportation non valable</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm nivorel</source>
        <translation>&lt;p&gt;&lt;b&gt;Programme&lt;/b&gt;&lt;br/&gt;Dossiers par défaut, gamma, langue, accélération GPU et affichage de la progression.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;Infobulles&lt;/b&gt;&lt;br/&gt;Active ou désactive les explications qui apparaissent lorsque le pointeur reste sur une commande.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow GammaConversion</source>
        <translation>&lt;p&gt;&lt;b&gt;Gamma&lt;/b&gt;&lt;br/&gt;Le gamma n’est utilisé que pour les images en virgule flottante (HDR).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;p&gt;&lt;b&gt;Compression&lt;/b&gt;&lt;br/&gt;Les niveaux élevés donnent des fichiers de projet plus petits, mais l’enregistrement est plus long.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Annulation&lt;/b&gt;&lt;br/&gt;Nombre de niveaux d’annulation conservés et espace disque qui reste libre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;p&gt;&lt;b&gt;Formats de fichier&lt;/b&gt;&lt;br/&gt;Qualité et compression pour JPEG, TIFF et PNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;p&gt;&lt;b&gt;Automatismes&lt;/b&gt;&lt;br/&gt;Ce que le programme fait de lui-même après le chargement d’une image, et quand il demande confirmation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Renommer l’entrée d’exportation</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Ces réglages modifient chaque calcul. Ne les changez que si vous savez ce que vous faites.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Qualité de calcul</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minimale</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximale</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Qualité du calcul HDR : des valeurs élevées sont plus précises mais plus lentes</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrique</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Forme de la courbe de pondération du calcul HDR</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Aperçu de la courbe de pondération</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Fréquence d’échantillonnage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extrême</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultime</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Densité d’échantillonnage du calcul HDR : les niveaux élevés sont plus précis mais nettement plus lents</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>Options HDR</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Mode de lissage</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinéaire</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadrilinéaire</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Méthode de lissage des cartes de pondération</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Courbe d’exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Déplace la courbe d’exposition vers les tons plus sombres ou plus clairs</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Aperçu de la courbe d’exposition</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Options de tone mapping</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Nombre de passes du tone mapping</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversion de luminance</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Personnalisé</translation>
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
        <translation>Pondération du rouge, du vert et du bleu dans le calcul de la luminance</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Part du canal rouge dans la luminance</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Part du canal vert dans la luminance</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Part du canal bleu dans la luminance</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Image de référence en couleur</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Luminance calculée à partir de celle-ci</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Attention : densité d’échantillonnage niveau 5</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Attention : densité d’échantillonnage niveau 6</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse panoramique</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Revenir à la vue de départ</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverser la direction verticale de la souris</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverser la direction horizontale de la souris</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Visite</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Visite automatique du panorama</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Fermer la visionneuse panoramique</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>eSplGradation custom</source>
        <translation>Courbe personnalisée</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Surexposé</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Sous-exposé</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Moins de contraste</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Plus de contraste</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Contraste fortement réduit</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Contraste exagéré</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Hautes lumières éclatantes</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inversée</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Courbe personnalisée</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Partout</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Hautes lumières et ombres</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Croissant avec la luminosité</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Décroissant avec la luminosité</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protéger les ombres</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protéger hautes lumières et ombres</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Prélever une couleur dans l’image : cliquez dans l’aperçu ; un clic ailleurs ou une touche termine</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Prélever une position dans l’image : cliquez dans l’aperçu ; un clic ailleurs ou une touche termine</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copier la courbe</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Coller la courbe copiée</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Inverser la courbe de gauche à droite</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Inverser la courbe de haut en bas</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Enregistrer la courbe dans un fichier</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Charger une courbe depuis un fichier</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Afficher tous les types de filtres</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Filtres de contours</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Filtres de géométrie</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Filtres d’exposition</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Filtres de lissage</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Filtres de masque</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Seulement ceux adaptés aux panoramas</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Masquer tous les types de filtres</translation>
    </message>
    <message>
        <source>hinzufügen</source>
        <translation>Ajouter</translation>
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
        <translation>Qualité maximale</translation>
    </message>
    <message>
        <source>Filmkorn FAMILY_NIVOREL</source>
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Mittelwert</source>
        <translation>Déduire l’espace colorimétrique de l’image : les poids des canaux sont estimés d’après son contenu</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Auge</source>
        <translation>Espace colorimétrique selon la sensibilité de l’œil (rouge 30 %, vert 50 %, bleu 20 %)</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB weiss</source>
        <translation>Espace colorimétrique neutre : tous les canaux ont le même poids</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB rot</source>
        <translation>Espace colorimétrique pour les sujets rouges : le canal rouge est privilégié</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB orange</source>
        <translation>Espace colorimétrique pour les sujets orangés, comme la peau ou la lumière du soir</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB gelb</source>
        <translation>Espace colorimétrique pour les sujets jaunes</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB grun</source>
        <translation>Espace colorimétrique pour les sujets verts comme le feuillage et les prairies</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB cyan</source>
        <translation>Espace colorimétrique pour les sujets cyan comme l’eau</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB blau</source>
        <translation>Espace colorimétrique pour les sujets bleus comme le ciel</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB violett</source>
        <translation>Espace colorimétrique pour les sujets violets</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRGB</source>
        <translation>Afficher le résultat en couleur</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowLum</source>
        <translation>Afficher uniquement la luminance pour juger le bruit de luminance</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowColormap</source>
        <translation>Afficher uniquement la chrominance pour juger le bruit chromatique</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRed</source>
        <translation>Afficher uniquement le canal rouge</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowGreen</source>
        <translation>Afficher uniquement le canal vert</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowBlue</source>
        <translation>Afficher uniquement le canal bleu</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowDifference</source>
        <translation>Afficher la différence avec l’image source : montre ce que la réduction du bruit a retiré</translation>
    </message>
    <message>
        <source>Rauschverhalten</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>tooltip Rauschverhalten</source>
        <translation>Mesurer le bruit et piloter la réduction du bruit</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>tooltip Denoise Analytic PlusButton</source>
        <translation>Déplier ou replier l’analyse du bruit</translation>
    </message>
    <message>
        <source>ISO-Wert der Aufnahme</source>
        <translation>ISO de la prise de vue</translation>
    </message>
    <message>
        <source>Quellbild-Rauschen:</source>
        <translation>Bruit source :</translation>
    </message>
    <message>
        <source>tooltip DenoiseBefore Label</source>
        <translation>Bruit mesuré de l’image source et son équivalent ISO</translation>
    </message>
    <message>
        <source>Ergebnisbild-Rauschen:</source>
        <translation>Bruit du résultat :</translation>
    </message>
    <message>
        <source>tooltip DenoiseAfter Label</source>
        <translation>Bruit mesuré de l’image résultat et son équivalent ISO</translation>
    </message>
    <message>
        <source>Automatik</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>tooltip Denoise Automatic PlusButton</source>
        <translation>Déplier ou replier la réduction automatique du bruit</translation>
    </message>
    <message>
        <source>tooltip Denoise Prime0 Button</source>
        <translation>Qualité standard de réduction du bruit : rapide et suffisante pour la plupart des images</translation>
    </message>
    <message>
        <source>tooltip Denoise Prime1 Button</source>
        <translation>Qualité maximale de réduction du bruit : plus poussée, mais plus lente</translation>
    </message>
    <message>
        <source>tooltip Messbereiche anzeigen</source>
        <translation>Afficher les zones de mesure : repère les zones uniformes dans lesquelles le bruit est mesuré</translation>
    </message>
    <message>
        <source>tooltip optimales Preset auswählen</source>
        <translation>Déterminer et sélectionner automatiquement le préréglage de réduction du bruit optimal</translation>
    </message>
    <message>
        <source>tooltip schärfen Preset auswählen</source>
        <translation>Sélectionner le préréglage de réduction du bruit avec accentuation adapté au bruit mesuré</translation>
    </message>
    <message>
        <source>tooltip Customize auswählen</source>
        <translation>Choisir soi-même le préréglage : affiche les préréglages en pourcentage dans la liste</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel0</source>
        <translation>Objectif : très peu de bruit résiduel (réduction du bruit la plus forte)</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel1</source>
        <translation>Objectif : peu de bruit résiduel</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel2</source>
        <translation>Objectif : équilibre entre bruit et détails</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel3</source>
        <translation>Objectif : plus de détails, un peu de bruit résiduel</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel4</source>
        <translation>Objectif : un maximum de détails (réduction du bruit la plus légère)</translation>
    </message>
    <message>
        <source>Quellbild-Farbrauschen:</source>
        <translation>Bruit chromatique source :</translation>
    </message>
    <message>
        <source>tooltip Quellbid-Farbrauschen</source>
        <translation>Bruit chromatique mesuré de l’image source</translation>
    </message>
    <message>
        <source>Entrauschungs-Farbraum</source>
        <translation>Espace couleur</translation>
    </message>
    <message>
        <source>tooltip Denoise Colorspace PlusButton</source>
        <translation>Déplier ou replier l’espace colorimétrique de réduction du bruit</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>tooltip Denoise ShowChannels PlusButton</source>
        <translation>Déplier ou replier les options d’affichage</translation>
    </message>
    <message>
        <source>Differenz-Kontrast</source>
        <translation>Contraste de la différence</translation>
    </message>
    <message>
        <source>tooltip DeNoiseChannelDifference Slider</source>
        <translation>Renforce le contraste de la vue des différences</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>inconnu</translation>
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
        <translation>La réduction du bruit de votre image est terminée.&lt;br/&gt;&lt;br/&gt;Elle contient maintenant %1 fois moins de bruit.</translation>
    </message>
    <message>
        <source>Entrauschen erfolgreich</source>
        <translation>Réduction du bruit réussie</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Button</source>
        <translation>Un filtre de couleur est actif</translation>
    </message>
    <message>
        <source>Farbfilter aktiv</source>
        <translation>Filtre de couleur actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Clear Button</source>
        <translation>Désactiver le filtre de couleur</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Une simulation de film est active</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Simulation de film active</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Désactiver la simulation de film</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>L’assistant d’optimisation est actif</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Assistant d’optimisation actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Désactiver l’assistant d’optimisation</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>X Color est actif</translation>
    </message>
    <message>
        <source>X Color aktiv</source>
        <translation>X Color actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>Désactiver X Color</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Un virage coloré est actif</translation>
    </message>
    <message>
        <source>Farbtonung aktiv</source>
        <translation>Virage coloré actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Désactiver le virage coloré</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Le grain argentique naturel est actif</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Grain naturel actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Désactiver le grain argentique naturel</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Le grain argentique fractal est actif</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Grain fractal actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Désactiver le grain argentique fractal</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation>Assistant d’information</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Indique les fonctions spéciales actuellement actives</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>aucune fonction spéciale active</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Nouveau motif aléatoire pour le grain</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Ajoute un grain argentique d’aspect naturel à l’image débruitée</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Rétablir les valeurs par défaut du grain naturel</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Grain naturel</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Activer ou désactiver le grain argentique naturel</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Forme du grain</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Intensité du grain exprimée en valeur ISO</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Taille des grains</translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation>Plage tonale</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grain sur toute l’image</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grain surtout dans les hautes lumières</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grain surtout dans les ombres</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grain dans les hautes lumières et les ombres, pas dans les tons moyens</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Rétablir les valeurs par défaut du grain fractal</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Grain fractal</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Activer ou désactiver le grain argentique fractal</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Intensité du grain fractal exprimée en valeur ISO</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Finesse du grain fractal : des valeurs élevées sont plus fines mais plus lentes</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget nivorel VERSION_NORMAL</source>
        <translation>&lt;b&gt;Réduction du bruit et finition&lt;/b&gt;&lt;br/&gt;Mesurez ici le bruit, pilotez sa réduction et apportez la touche finale à l’image.</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finition</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Mode finition : les réglages essentiels en un coup d’œil</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Mode expert : tous les filtres et leurs paramètres</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtres choisis</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Obscurcir</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Addition limitée</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Addition de la différence</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double intensité</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidien</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Négation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Addition inverse</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Lumière tamisée</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lumière linéaire</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lumière ponctuelle</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Densité couleur −</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Densité linéaire −</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Densité linéaire +</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expansion de couleur</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compression de couleur</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Mélange maximal</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Division quadratique</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phénix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Ombres dominantes</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Tons moyens dominants</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Hautes lumières dominantes</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Hautes lumières claires</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Gris dominants</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Couleurs dominantes</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Canal rouge</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Canal vert</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Canal bleu</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Sans canal rouge</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Sans canal vert</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Sans canal bleu</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>TSV teinte</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>TSV saturation</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>TSV couleur</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>TSV luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>TSV géométrique</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>TSV luminance minimale</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>TSV luminance maximale</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>TSV couleur minimale</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>TSV couleur maximale</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>TSL teinte</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>TSL saturation</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>TSL couleur</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>TSL luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>TSL géométrique</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>TSL luminance minimale</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>TSL luminance maximale</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>TSL couleur minimale</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>TSL couleur maximale</translation>
    </message>
    <message>
        <source>Nicht angewendet: %1</source>
        <translation>Non appliqué : %1</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Méthodes de mappage des tons : double-cliquez pour en ajouter une aux filtres choisis</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 0 aktivieren</source>
        <translation>Afficher toutes les méthodes de mappage des tons</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 1 aktivieren</source>
        <translation>Afficher seulement les méthodes principales</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 2 aktivieren</source>
        <translation>Afficher les autres méthodes de mappage des tons</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filtres de finition : double-cliquez pour en ajouter un aux filtres choisis ; clic droit pour filtrer la liste</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Afficher les filtres de toute importance</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Afficher seulement les filtres principaux</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Afficher seulement les filtres de second niveau</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Afficher seulement les filtres pour spécialistes</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Filtres de masque</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Filtres de contours</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Filtres de géométrie</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Filtres d’exposition</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Filtres de lissage</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>Tout masquer</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Rechercher les filtres par nom</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Les filtres choisis s’appliquent de haut en bas ; faites glisser pour changer l’ordre, cochez pour activer ou désactiver</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Activer tous les filtres choisis</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Activer tous les filtres jusqu’au filtre sélectionné</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Activer seulement le filtre sélectionné</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Désactiver tous les filtres choisis</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Panorama 360°</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Les filtres traitent les bords gauche et droit de l’image comme joints</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Afficher ou masquer le rayon des filtres dans l’image</translation>
    </message>
    <message>
        <source>copy2original</source>
        <translation>Résultat comme source</translation>
    </message>
    <message>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>Le résultat actuel devient la source de la suite du traitement</translation>
    </message>
    <message>
        <source>Diese Funktion folgt in einer späteren Version.</source>
        <translation>Cette fonction arrivera dans une version ultérieure.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Mode de fusion : </translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Retirer l’opérateur</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Retirer l’opérateur « %1 » de la liste ?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Retirer tous les opérateurs</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Retirer tous les opérateurs de la liste ?</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Coller les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Remplacer les géométries par celles copiées ?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Effacer toutes les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Retirer toutes les géométries de cet effet ?</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Parcourir les modes de fusion</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacité de l’effet sur l’image</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Dessiner des géométries qui limitent l’effet à des zones de l’image</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copier les géométries</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Coller les géométries copiées</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Choisir un dégradé comme géométrie</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Effacer toutes les géométries</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choisir une texture</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>Aucun réglage disponible</translation>
    </message>
    <message>
        <source>Echtzeit-Wiedergabe</source>
        <translation>Lecture en temps réel</translation>
    </message>
    <message>
        <source>Bewegt den Regler einmal durch seinen ganzen Bereich und zeigt das Ergebnis laufend in der Vorschau; Esc hält an.</source>
        <translation>Fait parcourir au curseur toute sa plage et affiche le résultat en direct dans l’aperçu ; Échap pour arrêter.</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Lecture en temps réel</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>La lecture en temps réel ne fonctionne qu’en mode aperçu. Passer maintenant en mode aperçu ?</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Type de film</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Réinitialiser le type de film : aucun rendu argentique</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Comparer tous les types de film sur l’image</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Rendu argentique appliqué à l’image en une seule étape</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Appliquer le type de film avant les filtres choisis</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Appliquer le type de film après les filtres choisis</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Intensité du rendu argentique</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Quantité de grain du type de film</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Effet de lumière</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Nombre de passes du mappage tonal : une, deux ou trois</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Une passe de mappage tonal : lumière naturelle</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Deux passes de mappage tonal : lumière plus douce et plus dense</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Trois passes de mappage tonal : effet de lumière prononcé</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Protection des détails</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protège les contours et les détails fins des halos du mappage tonal</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Ouvre la grande comparaison de l’original et du résultat</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Détail sous le pointeur, original et résultat ; un clic change la vue, %1 fige l’endroit</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Animations web</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Enregistre le résultat sous forme de séquence d’images avec une page web</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Titre affiché sur la page web</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Auteur mentionné sur la page web</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Qualité JPEG</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Qualité des images JPEG de l’animation</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Choisit un dossier et y enregistre l’animation web</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Enregistrer l’animation web</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Assistant d’optimisation</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Active des optimisations et retient vos écarts</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Comparer tous les types d’optimisation sur l’image</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Type d’optimisation</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Effacer toutes les tendances apprises</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Activer toutes les optimisations</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Désactiver toutes les optimisations</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacité de l’optimisation sur l’image</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Effacer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Faut-il effacer toutes les tendances apprises ?</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Activer les optimisations ?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Pour bien comparer les types d’optimisation, les optimisations des tons et de la clarté doivent être actives. Les activer ?</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Ouvre la fenêtre de retouche des rayures et poussières du capteur</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Ouvrir la retouche</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Afficher ou masquer les corrections</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Rayures/poussières du capteur</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Supprimer rayures et poussières avec des tampons pris sur une zone propre</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen NIVOREL</source>
        <translation>Ouvre la fenêtre des réglages locaux par masques</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen NIVOREL</source>
        <translation>Ouvrir les réglages locaux</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Afficher ou masquer les réglages locaux</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>Réglages locaux</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Limiter les réglages à des zones de l’image au pinceau</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Assistant de structure</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Détecte des zones comme le ciel ou le feuillage et les pondère une à une</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Afficher les zones détectées en couleur</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Toutes les zones à 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Toutes les zones à 100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Part de cette zone</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Douceur des transitions entre les zones</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Sans filtre coloré</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Filtre rouge : ciel sombre, peau claire</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Filtre orange : ciel plus dense, peau douce</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Filtre jaune : ciel un peu plus sombre</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Filtre vert : feuillage clair</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Filtre cyan</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Filtre bleu : ciel clair, plus de brume</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Filtre violet</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Réinitialiser le filtre coloré</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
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
        <translation>Couleur du filtre devant l’objectif</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Intensité du filtre coloré</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Opacité du virage</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation du virage</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Couleur du virage</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Virages</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Virages prêts à l’emploi, du sépia aux teintes froides</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Supprimer le virage</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Virage bleu</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Virage jaune-vert</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Virage cyan</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Virage vert</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Virage violet</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Virage doré</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Virage cuivré</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>Débruitage optimal</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Supprimer le bruit selon la mesure</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Votre écart par rapport au débruitage optimal</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>Tons optimaux</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Répartir au mieux luminosité et tons</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Votre écart par rapport aux tons optimaux</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>Clarté optimale</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Régler au mieux le contraste des tons moyens</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Votre écart par rapport à la clarté optimale</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>Vibrance optimale</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Renforcer au mieux les couleurs</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Votre écart par rapport à la vibrance optimale</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>Netteté optimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Accentuer au mieux</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Votre écart par rapport à la netteté optimale</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimisation : naturelle</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimisation : éclatante</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimisation : fine</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimisation : douce</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimisation : intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimisation : couleurs sourdes</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimisation : high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimisation : low key</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Aucune détection de structure</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Paysage : prairie, ciel, nuages</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organique</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>ciel bleu</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>nuages/brume</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>autres</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Vieille ville : maisons, pierre, ciel</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>ciel</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>bois/pierre</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>béton/nuages</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Plage : sable, eau, écume</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sable</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>eau/ciel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>nuages/écume</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Fleurs : pétales, feuilles, ciel</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>fleurs</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Forêt : feuillage vert et d’automne</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>feuillage vert</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>feuillage d’automne</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>ciel/nuages</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Désert : sable, roche, ciel</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sable/roche</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Montagnes enneigées : neige, ciel, forêt</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>neige/nuages</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Par netteté : zones nettes, moyennes et floues</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>netteté élevée</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>netteté moyenne</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>netteté faible</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Par luminosité : hautes lumières, tons moyens, ombres</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>hautes lumières</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>tons moyens</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>ombres</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Par saturation : couleurs vives, normales et pâles</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>couleur vive</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>couleur normale</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>couleur pâle</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer et renvoyer le résultat à Lightroom.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer et renvoyer le résultat à Photoshop.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer et renvoyer le résultat à Photoshop Elements.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Annuler sans renvoyer de résultat.</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Premier préréglage de la combinaison</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>L&apos;image avec le premier préréglage</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Second préréglage de la combinaison</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>L&apos;image avec le second préréglage</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>L&apos;image avec les deux préréglages, l&apos;un après l&apos;autre</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Enregistrer la combinaison comme nouveau préréglage</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Fermer sans créer de préréglage</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Combiner des préréglages&lt;/b&gt;&lt;br/&gt;Choisissez deux préréglages. Le nouveau contient tous les opérateurs du premier, suivis de tous ceux du second. « Combiner » demande un nom et l&apos;ajoute à vos préréglages.</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Favourit</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Réinitialiser le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n’a pas pu être créé</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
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
        <translation>Préréglages importés :</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Préréglages déjà présents :</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Préréglages incompatibles :</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Préréglages défectueux :</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Préréglages des modules complémentaires :</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Importation de préréglages</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MonPréréglage</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Prozentual</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>APS-C</source>
        <translation>APS-C</translation>
    </message>
    <message>
        <source>Vollformat</source>
        <translation>Plein format</translation>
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
        <translation>Photo de nuit</translation>
    </message>
    <message>
        <source>Astronomie</source>
        <translation>Astronomie</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Aucun préréglage de post-traitement trouvé ! Veuillez réinstaller le programme.</translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Importer des préréglages depuis des fichiers</translation>
    </message>
    <message>
        <source>Tooltip Shop</source>
        <translation>Trouver d’autres préréglages</translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Exporter le préréglage choisi dans un fichier</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Rechercher des préréglages par nom</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Termes recherchés récemment</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Cliquez sur l’aperçu pour appliquer le préréglage</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Recherche personnalisée</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Sans filtre</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget nivorel</source>
        <translation>&lt;b&gt;Préréglages&lt;/b&gt;&lt;br/&gt;Chaque vignette montre l’image avec un préréglage. Un clic l’applique.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>&lt;br/&gt;L’importation et l’exportation permettent d’échanger des préréglages sous forme de fichiers.</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aucun préréglage n&apos;est affiché pour le moment</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Beaucoup d&apos;images à calculer</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Un très grand nombre de préréglages est affiché pour le navigateur. Voulez-vous vraiment tous les calculer ?</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Taille d&apos;aperçu ?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Créer la galerie à la taille d&apos;aperçu ?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier de la galerie</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Arrêter la galerie ?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment arrêter le calcul de la galerie ?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>créée avec</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Tooltip Preset Browser</source>
        <translation>Comparer l&apos;image avec chaque préréglage affiché côte à côte et en appliquer un par double-clic</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Tooltip Preset Galerie</source>
        <translation>Enregistrer l&apos;image avec chaque préréglage affiché sous forme de page web avec des fichiers JPEG</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Tooltip Preset Kombinieren</source>
        <translation>Réunir deux préréglages en un nouveau préréglage personnel</translation>
    </message>
    <message>
        <source>Die Seite der Galerie konnte nicht geschrieben werden: %1</source>
        <translation>La page de la galerie n’a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>Die Galerie ist fertig: %1 Bilder in %2</source>
        <translation>La galerie est terminée : %1 images dans %2</translation>
    </message>
    <message>
        <source>Die Seite konnte nicht im Browser geöffnet werden.</source>
        <translation>La page n’a pas pu être ouverte dans le navigateur.</translation>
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
        <translation>Une erreur s’est produite : consultez le journal ou continuez</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Sujet : paysage – scènes larges avec ciel et horizon.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Sujet : architecture – bâtiments, rues et lignes nettes.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Sujet : photo de nuit – scènes sombres sous éclairage artificiel.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Sujet : portrait – personnes et visages.</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Sujet : voûtes anciennes – églises, caves et intérieurs historiques.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Sujet : intérieurs – pièces éclairées par fenêtres et lampes.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Sujet : botanique – plantes, fleurs et jardins.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Sujet : eau – mer, lacs et eaux vives.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Sujet : macro – petits sujets de très près.</translation>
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
        <translation>Filtre boîte</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>B-spline cubique</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>Bicubique</translation>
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
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Quadratique</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Courbe en S</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Courbe en S quadratique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Courbe en S cubique</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>Taille de grille 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>Taille de grille 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>Taille de grille 6</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Bougie</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Ampoule 60 W</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Ampoule 100 W</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Ampoule 200 W</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lampe halogène</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Tube fluorescent</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Soleil du matin/du soir</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Soleil de fin de matinée/d&apos;après-midi</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Soleil de midi</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Ciel couvert</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Ciel bleu (ombre)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Lumière du ciel nord</translation>
    </message>
    <message>
        <source>RAW-Entwicklung nivorel</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Choisissez le sujet de la prise de vue ; un second clic annule le choix.</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Taille des images à l&apos;ouverture.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Surface de l&apos;image en pourcentage de l&apos;original.</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Filtre utilisé pour mettre les images à l&apos;échelle.</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convertit l&apos;image développée dans l&apos;espace colorimétrique choisi.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Espace colorimétrique cible du développement RAW.</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Développe les images RAW à la température de couleur choisie au lieu de celle de l&apos;appareil.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Source de lumière de la prise de vue ; « Automatique » calcule la balance des blancs à partir de l&apos;image.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Température de couleur en kelvins ; validez avec Entrée.</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>Options RAW</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Manière dont les données du capteur sont développées.</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>Normalisation automatique des couleurs</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Équilibre automatiquement les canaux de couleur entre eux.</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Luminosité de l&apos;écran de l&apos;appareil</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Adapte la luminosité à l&apos;aperçu intégré au fichier RAW, tel que l&apos;appareil l&apos;affiche.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Optimisation automatique</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimise automatiquement les tons ; n&apos;agit qu&apos;avec l&apos;adaptation à l&apos;écran de l&apos;appareil.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Rotation automatique</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Fait pivoter l&apos;image selon l&apos;orientation enregistrée par l&apos;appareil dans les données EXIF.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Réduit le bruit des images dès leur ouverture.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Réduction du bruit rapide.</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Réduction du bruit plus poussée ; plus longue.</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Meilleure réduction du bruit ; la plus longue.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Quantité de netteté conservée par la réduction du bruit.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Réduire davantage le bruit des images sombres</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Les prises sombres sont plus bruitées et sont davantage débruitées.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Corriger les pixels chauds</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Supprime les pixels défectueux isolés et clairs du capteur.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimise l&apos;exposition de la série à l&apos;ouverture.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Optimiser l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Équilibre l&apos;exposition des images.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Optimiser les couleurs des zones sombres</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Supprime les dominantes de couleur dans les zones sombres.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Récupérer les détails des hautes lumières</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Restitue les détails dans les zones claires.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Utiliser les données brutes du capteur (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Travaille avec les données non traitées du capteur du fichier RAW.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligne les images d&apos;une série d&apos;expositions entre elles.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Ultra PLUS</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Alignement rapide, moins précis.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignement de précision normale.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Alignement plus précis ; plus long.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Alignement très précis ; nettement plus long.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Alignement le plus précis, avec un temps de calcul très long.</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Taille de grille de la comparaison de luminosité utilisée pour l&apos;alignement.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Recadrer automatiquement les images alignées</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Supprime les bords restés vides après l&apos;alignement.</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation :</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation qui réduit les artefacts lors du déplacement des images.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Corriger le décalage</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrige les décalages latéraux de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Corriger la rotation de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrige les rotations de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Corriger le zoom de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrige les différences d&apos;échelle entre les images.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Corriger mouvement/cisaillement/rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrige les mouvements, cisaillements et rotations locaux.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Corriger les micro-détails</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Aligne même les plus fins détails.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Précision de l&apos;alignement.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Rayon de recherche</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Distance jusqu&apos;à laquelle l&apos;alignement cherche des zones correspondantes.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Utiliser la recherche génétique</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Cherche le meilleur alignement par une méthode génétique.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Suppression des images fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprime de la série les images fantômes des sujets en mouvement.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Détection locale</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Détecte les mouvements zone par zone.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Type de sujets en mouvement.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensité de la suppression des images fantômes.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté des transitions de la suppression des images fantômes.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama 360°</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>La série est un panorama 360° : les bords gauche et droit se rejoignent.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Rétablir tous les réglages par défaut.</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Affiche cette fenêtre avant chaque ouverture d&apos;images RAW.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Appliquer les réglages et continuer.</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Attention : temps de calcul long</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>L&apos;alignement « ultra PLUS » entraîne des temps de calcul très longs.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow nivorel Topic</source>
        <translation>&lt;h3&gt;Développement RAW&lt;/h3&gt;&lt;p&gt;Choisissez ici comment les fichiers RAW et les séries d&apos;expositions sont développés et préparés à l&apos;ouverture.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow nivorel VERSION_NORMAL</source>
        <translation>&lt;p&gt;L&apos;espace colorimétrique et la balance des blancs ne s&apos;appliquent que si leur groupe est activé. Sans balance des blancs, celle de l&apos;appareil est utilisée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;« Rotation automatique » redresse les photos en format portrait d&apos;après les données EXIF de l&apos;appareil.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Appareils RAW pris en charge</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>N&apos;affiche que les appareils du fabricant choisi.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>Tous les fabricants</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Ouvre la liste dans le navigateur web.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Fermer la fenêtre.</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Appareils pris en charge</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filtre</translation>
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
        <translation>Vue de l&apos;image</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Navigateur d&apos;historique</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Retouches locales</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Rayures et poussières du capteur</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Ouvrir le manuel</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Ouvrir l&apos;aide en ligne</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Retour à la page d&apos;accueil</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Ouvrir une photo</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Ouvrir une série d&apos;expositions</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Enregistrer le résultat</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Imprimer le résultat</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Copier le résultat dans le presse-papiers</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ouvrir le résultat dans un autre programme</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Créer un point d&apos;annulation</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Revenir à un point d&apos;annulation</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Afficher ou masquer la chronologie</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Finition</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Réinitialiser la disposition des fenêtres</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Ouvrir le site web</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>À propos de Nivorel</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Informations EXIF</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Afficher ou masquer l&apos;interface</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Changer la couleur du cadre</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Adapter à la fenêtre</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Taille réelle (100 %)</translation>
    </message>
    <message>
        <source>[Other]realtimeMode</source>
        <translation>Mode temps réel activé/désactivé</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Verrouiller la loupe</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Entrée précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Entrée suivante</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Taille réelle (100 %)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Peindre le masque</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Peindre le masque (limité)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Effacer le masque</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Effacer le masque (limité)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Adoucir le masque</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Prélever une couleur</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Remplir le masque</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinceau : remplissage</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinceau : détection des contours</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pinceau plus petit</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pinceau plus grand</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Moins d&apos;opacité</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Plus d&apos;opacité</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Moins de détection des contours</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Plus de détection des contours</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Pinceau plus dur</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Pinceau plus doux</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Afficher ou masquer le masque</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Déplacer vers la gauche</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Déplacer vers la droite</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Sélectionner la correction précédente</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Sélectionner la correction suivante</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Corrections activées/désactivées</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Nouvelle correction</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Supprimer la correction sélectionnée</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Déplacer vers la gauche</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Déplacer vers la droite</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Sélectionner le point précédent</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Sélectionner le point suivant</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Supprimer le point sélectionné</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Masquer les points</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Afficher le point sélectionné</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Afficher tous les points</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Déplacer le cadrage vers la gauche</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Déplacer le cadrage vers la droite</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Déplacer le cadrage vers le haut</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Déplacer le cadrage vers le bas</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Ouvre la liste des raccourcis dans le navigateur web, pour l&apos;imprimer ou la garder sous la main.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Ferme la liste des raccourcis.</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Maj</translation>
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
        <translation>Suppr</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>[Menu]redoUndoAct</source>
        <translation>Avancer au point d&apos;annulation suivant</translation>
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
        <translation>Statistiques d&apos;utilisation</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Ferme les statistiques d&apos;utilisation.</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Personnaliser le style de l’interface</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Personnaliser le style</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Cliquez ou faites glisser dans le champ de couleurs pour choisir la couleur de base de l’interface.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>La couleur de base choisie pour l’interface.</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>design clair</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Affiche le champ de couleurs dans des tons clairs.</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>design arrondi</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Dessine les boutons et les cadres avec des coins arrondis.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Applique la couleur et le design à l’interface.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Ferme la fenêtre sans rien modifier.</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Choisir un style HDR</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Quel style HDR préférez-vous ?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Vif</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatique</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choisir ce style</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Revenir à cet état de retouche. Les modifications non enregistrées sont d’abord conservées comme nouveau point d’annulation.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Ajouter une note à ce point d’annulation ; elle remplace la date et l’heure dans le titre.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Supprimer ce point d’annulation. Les points suivants sont renumérotés.</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>point d’annulation</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>points d’annulation</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>disponibles</translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Saisissez une note :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Supprimer le point d’annulation</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce point d’annulation ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Afficher à chaque démarrage</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Si la case est cochée, cette fenêtre s’ouvre à chaque démarrage du programme.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Fermer la fenêtre de bienvenue</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Mémoire disponible insuffisante.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Le fichier n’a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Bilddatei übersteigt die Maximalgröße der 32-Bit Version.</source>
        <translation>Le fichier image dépasse la taille maximale de la version 32 bits.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Suppression des pixels chauds</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimisation des zones sombres</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calcul de la balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calcul de la réduction du bruit</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Le fichier image n’a pas pu être rechargé</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Le fichier image rechargé n’a pas la bonne résolution</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Mémoire disponible insuffisante.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht verkleinert werden.</source>
        <translation>L’image n’a pas pu être réduite.</translation>
    </message>
    <message>
        <source>Das Bild enthält überwiegend ungültige Werte (unendlich oder keine Zahl) und wird dunkel oder schwarz dargestellt.</source>
        <translation>La plupart des valeurs de l’image sont invalides (infinies ou non numériques) ; elle apparaîtra sombre ou noire.</translation>
    </message>
    <message>
        <source>Bilddatei übersteigt den verfügbaren Arbeitsspeicher: %1 × %2 Pixel (%3 Megapixel), höchstens %4 Megapixel.</source>
        <translation>Le fichier image dépasse la mémoire disponible : %1 × %2 pixels (%3 mégapixels), au maximum %4 mégapixels.</translation>
    </message>
</context>
<context>
    <name>ImageDecoding</name>
    <message>
        <source>Abgebrochen</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>Zeitlimit beim Dekodieren überschritten</source>
        <translation>le décodage a pris trop de temps</translation>
    </message>
    <message>
        <source>Datei ist beschädigt oder unvollständig</source>
        <translation>le fichier est endommagé ou incomplet</translation>
    </message>
    <message>
        <source>Der Decoder ist abgestürzt</source>
        <translation>le décodeur s’est arrêté brutalement</translation>
    </message>
    <message>
        <source>Dekodierprogramm nicht gefunden</source>
        <translation>le programme de décodage est introuvable</translation>
    </message>
    <message>
        <source>Dekodierprogramm lässt sich nicht starten</source>
        <translation>le programme de décodage ne peut pas être démarré</translation>
    </message>
</context>
<context>
    <name>LoadFailure</name>
    <message>
        <source>leere Datei</source>
        <translation>fichier vide</translation>
    </message>
    <message>
        <source>keine Bilddatei</source>
        <translation>ce n’est pas une image</translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt</source>
        <translation>format de fichier non pris en charge</translation>
    </message>
    <message>
        <source>Bilddaten nicht lesbar</source>
        <translation>données d’image illisibles</translation>
    </message>
    <message>
        <source>Bild zu groß: %1×%2</source>
        <translation>image trop grande : %1×%2</translation>
    </message>
    <message>
        <source>ein Ordner, keine Bilddatei</source>
        <translation>un dossier, pas un fichier image</translation>
    </message>
    <message>
        <source>Bild zu groß für den verfügbaren Arbeitsspeicher: %1×%2 Pixel brauchen %3, verfügbar sind %4</source>
        <translation>image trop grande pour la mémoire disponible : %1×%2 pixels nécessitent %3, %4 sont disponibles</translation>
    </message>
    <message>
        <source>Bild zu groß: %1×%2 Pixel, höchstens %3 Megapixel</source>
        <translation>image trop grande : %1×%2 pixels, au maximum %3 mégapixels</translation>
    </message>
    <message>
        <source>Zu groß für den verfügbaren Arbeitsspeicher: das Dekodieren brauchte mehr als %1</source>
        <translation>trop grande pour la mémoire disponible : le décodage a demandé plus de %1</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Mappage de tons Fattal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Compresse les grands écarts de luminosité pour que hautes lumières et ombres gardent toutes deux du détail ; macro- et micro-détails font ressortir les structures.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Taille du voisinage sur lequel la luminosité est équilibrée. Les petites valeurs donnent un effet local et spectaculaire, les grandes un rendu naturel.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Force avec laquelle la compression des tons agit sur l’image.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compression des hautes lumières</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Assombrit les zones claires pour que les hautes lumières brûlées retrouvent du détail.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro-détails</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Accentue les grandes structures comme les nuages, les montagnes ou les façades.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Accentue les structures fines comme le feuillage, les cheveux ou les matières.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Définit les plages de luminosité où agit la compression des tons : la courbe donne son intensité selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Manière dont le résultat de ce filtre se combine avec l’image en dessous (mode de fusion) ; l’opacité à côté en règle la part.</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Limite le filtre aux zones que vous dessinez sur l’image.</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Supprime le masque des filtres précédents : les filtres suivants agissent de nouveau sur toute l’image.</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Masque – Détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Masque tiré des détails de l’image : les filtres suivants agissent surtout sur les zones texturées.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>tooltip MA Details</source>
        <translation>Poids des détails dans le masque.</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Adoucir le masque</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>tooltip MA Maske glätten</source>
        <translation>Adoucit les bords du masque pour éviter les transitions dures.</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Ajouter la luminance</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>tooltip MA Luminanz addieren</source>
        <translation>Ajoute la luminosité de l’image au masque : les zones claires sont davantage masquées.</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>non</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>tooltip MA Maske invertieren</source>
        <translation>Inverse le masque : les filtres suivants agissent là où ils n’agissaient pas.</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Afficher le masque</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>voll</source>
        <translation>total</translation>
    </message>
    <message>
        <source>tooltip MA Maske anzeigen</source>
        <translation>Affiche le masque sur l’image pour le voir pendant le réglage.</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Masque – Luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Masque tiré de la luminosité : les filtres suivants agissent surtout sur les zones claires.</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip MA Luminanz</source>
        <translation>Poids de la luminosité dans le masque.</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Masque – Saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Masque tiré de la saturation : les filtres suivants agissent surtout sur les couleurs vives.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip MA Sättigung</source>
        <translation>Poids de la saturation dans le masque.</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Masque – Teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Masque tiré d’une teinte : les filtres suivants n’agissent que sur les zones de la couleur choisie.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>eng</source>
        <translation>étroite</translation>
    </message>
    <message>
        <source>weit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip MA Toleranz</source>
        <translation>Écart toléré entre une couleur et la teinte choisie pour qu’elle fasse encore partie du masque.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>tooltip MA Farbton</source>
        <translation>Teinte que le masque sélectionne. Cliquez dans l’image ou choisissez une couleur.</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Masque – Hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Masque des hautes lumières : les filtres suivants n’agissent que sur les parties claires de l’image.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MA Lichter</source>
        <translation>Jusqu’où le masque s’étend des tons les plus clairs vers les tons moyens.</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Masque – Ombres</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Masque des ombres : les filtres suivants n’agissent que sur les parties sombres de l’image.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>tooltip MA Schatten</source>
        <translation>Jusqu’où le masque s’étend des tons les plus sombres vers les tons moyens.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Masque – Canal rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Masque tiré du canal rouge : les filtres suivants agissent surtout sur les zones rouges.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>tooltip MA Stärke</source>
        <translation>Poids du canal de couleur dans le masque.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Masque – Canal vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Masque tiré du canal vert : les filtres suivants agissent surtout sur les zones vertes.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Masque – Canal bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Masque tiré du canal bleu : les filtres suivants agissent surtout sur les zones bleues.</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Masque – Min/max</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Masque tiré d’une plage de luminosité entre un point noir et un point blanc.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip MA Schwarzpunkt</source>
        <translation>Limite inférieure de luminosité du masque : les zones plus sombres en sont exclues.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>tooltip MA Weißpunkt</source>
        <translation>Limite supérieure de luminosité du masque : les zones plus claires en sont exclues.</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Masque – Courbe tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Masque tiré d’une courbe de luminosité : vous fixez pour chaque ton la force des filtres suivants.</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Masque – Tons moyens</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Masque des tons moyens : les filtres suivants n’agissent que sur les luminosités moyennes.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>tooltip MA Mitteltöne</source>
        <translation>Largeur de la plage de tons moyens couverte par le masque.</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Masque – Zones unies</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Masque des zones unies : les filtres suivants agissent surtout sur les surfaces lisses comme le ciel et la peau.</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>Zones unies</translation>
    </message>
    <message>
        <source>tooltip MA NonDetails</source>
        <translation>Poids des surfaces lisses et sans détail dans le masque.</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Masque – Dégradé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Masque en dégradé, comme un filtre dégradé : les filtres suivants agissent pleinement d’un côté de la ligne et s’estompent vers l’autre.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip MA Breite</source>
        <translation>Largeur de la transition entre plein effet et aucun effet.</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf</source>
        <translation>Tracez la ligne sur l’image : elle fixe la position et la direction du dégradé.</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Masque – Vignette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Masque circulaire autour d’un centre : les filtres suivants agissent à l’intérieur ou, inversé, vers les bords.</translation>
    </message>
    <message>
        <source>tooltip MA Radius</source>
        <translation>Taille du cercle dans lequel le masque agit.</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>tooltip MA Zentrum</source>
        <translation>Centre du masque. Cliquez dans l’image pour le placer.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Masque – Tons chair</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Masque des tons chair : les filtres suivants n’agissent que sur la peau.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation>Masque – Protéger les tons chair</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin</source>
        <translation>Protège les tons chair : les filtres suivants agissent partout sauf sur la peau.</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation>Masque – Couleurs du ciel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation>Masque des couleurs du ciel au-dessus de l’horizon : les filtres suivants n’agissent que sur le ciel.</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>tooltip MA Horizont</source>
        <translation>Hauteur de l’horizon. Cliquez dans l’image : le ciel n’est cherché qu’au-dessus.</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation>Masque – Vert végétal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation>Masque du vert végétal : les filtres suivants n’agissent que sur le feuillage et l’herbe.</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Masque – Débruitage luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Débruite la luminance et crée en même temps un masque des détails, pour que les filtres suivants n’agissent que sur les zones texturées.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>tooltip EH Schärfe</source>
        <translation>Netteté conservée : les valeurs faibles lissent davantage, les valeurs élevées préservent les détails fins.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>genau</source>
        <translation>précise</translation>
    </message>
    <message>
        <source>tooltip EH Qualität</source>
        <translation>Précision du calcul : plus précis est plus propre, mais plus lent.</translation>
    </message>
    <message>
        <source>tooltip EH Details</source>
        <translation>Poids des détails dans le masque.</translation>
    </message>
    <message>
        <source>tooltip EH Maske glätten</source>
        <translation>Adoucit les bords du masque pour éviter les transitions dures.</translation>
    </message>
    <message>
        <source>tooltip EH Luminanz addieren</source>
        <translation>Ajoute la luminosité de l’image au masque : les zones claires sont davantage masquées.</translation>
    </message>
    <message>
        <source>tooltip EH Maske invertieren</source>
        <translation>Inverse le masque : les filtres suivants agissent là où ils n’agissaient pas.</translation>
    </message>
    <message>
        <source>tooltip EH Maske anzeigen</source>
        <translation>Affiche le masque sur l’image pour le voir pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip EH Maskierung</source>
        <translation>Définit les plages de luminosité où agit le filtre : la courbe donne son intensité selon la luminosité, par exemple seulement dans les ombres, où le bruit est le plus fort.</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Masque – Accentuation luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Accentue la luminance et crée en même temps un masque des détails, pour que les filtres suivants n’agissent que sur les zones texturées.</translation>
    </message>
    <message>
        <source>tooltip EH Stärke</source>
        <translation>Intensité du filtre.</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Débruitage des taches de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Supprime les grandes taches de couleur que laissent les ISO élevés dans les zones sombres.</translation>
    </message>
    <message>
        <source>tooltip EH Radius</source>
        <translation>Taille du voisinage que le filtre examine pour chaque pixel : les valeurs élevées traitent un bruit plus grossier.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Débruitage chrominance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Supprime le bruit de couleur en préservant les contours et les transitions de couleur.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (UHD)</source>
        <translation>Débruitage chrominance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD</source>
        <translation>Supprime le bruit de couleur plus à fond que le niveau HD ; pour les ISO élevés.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (U2HD)</source>
        <translation>Débruitage chrominance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD</source>
        <translation>Niveau le plus fort contre le bruit de couleur, pour les ISO très élevés ; le plus long à calculer.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Débruitage luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Supprime le bruit de luminance en préservant les contours et les structures fines.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation>Débruitage luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Supprime le bruit de luminance plus à fond que le niveau HD ; pour les ISO élevés.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (U2HD)</source>
        <translation>Débruitage luminance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD</source>
        <translation>Niveau le plus fort contre le bruit de luminance, pour les ISO très élevés ; le plus long à calculer.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD iter)</source>
        <translation>Débruitage luminance (HD itératif)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Supprime le bruit de luminance en plusieurs passes ; chaque passe lisse davantage.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>peu</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>beaucoup</translation>
    </message>
    <message>
        <source>tooltip EH Iterationen</source>
        <translation>Nombre de passes : plus de passes lissent davantage et prennent plus de temps.</translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation>Débruitage (comblement)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Remplace les valeurs aberrantes isolées, comme les pixels chauds, par des valeurs de leur voisinage.</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>tooltip EH Grenzwert</source>
        <translation>Écart à partir duquel un pixel est jugé aberrant : les valeurs faibles en remplacent davantage.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>tooltip EH Glätten</source>
        <translation>Degré d’intégration des points remplacés dans leur voisinage.</translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation>Restaurer les détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Récupère les détails fins perdus lors du débruitage.</translation>
    </message>
    <message>
        <source>tooltip EH Intensität</source>
        <translation>Force d’action du filtre.</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Tramage (Floyd-Steinberg)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Répartit les erreurs d’arrondi en grain fin et évite ainsi les paliers dans les dégradés doux.</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Débruitage (couleur)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Lisse rapidement le bruit de couleur sur le voisinage réglé.</translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation>Débruitage (lisser les aplats)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Lisse le bruit dans les surfaces uniformes comme le ciel ou les murs sans toucher aux contours.</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Débruitage (bandes)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Atténue les bandes que certains capteurs produisent dans les ombres fortement éclaircies.</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Débruitage (adoucir)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Adoucit l’image le long de ses dégradés de luminosité et préserve les contours.</translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>tooltip EH Konturen</source>
        <translation>Traitement des contours : doux lisse aussi les bords, dur les épargne.</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Accentuation HD par gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Accentue le long des dégradés de luminosité sans renforcer le bruit des zones lisses.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Accentuation luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Accentue la luminance ; les couleurs restent sans franges.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Accentuation luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Accentue la luminance sur un voisinage plus large que le niveau HD.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation>Accentuation luminance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen</source>
        <translation>Accentue la luminance sur le plus grand voisinage ; pour les grands formats.</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Débruitage (médian)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Filtre médian : supprime le bruit poivre et sel et les pixels parasites.</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Débruitage du ciel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Lisse le bruit uniquement dans le ciel, reconnu à la couleur de ciel choisie.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Couleur du ciel</translation>
    </message>
    <message>
        <source>tooltip EH Himmelfarbe</source>
        <translation>Couleur du ciel à lisser. Cliquez dans le ciel.</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Érosion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Réduit les zones claires et étend les zones sombres.</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Étend les zones claires et réduit les zones sombres.</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Redresser l&apos;horizon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Redresse un horizon penché et agrandit l’image pour éviter les coins vides.</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Minutes d&apos;arc</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Winkel</source>
        <translation>Angle de rotation en minutes d’arc, vers la gauche ou la droite.</translation>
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
        <translation>Agrandissement qui repousse hors du cadre les coins vides après la rotation.</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zentrum</source>
        <translation>Point de rotation. Cliquez dans l’image pour le placer.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Fait pivoter l’image autour d’un point au choix, avec si on le souhaite une torsion vers le centre.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation>Angle de rotation en degrés, vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Torsion</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation>Tord l’image : le centre tourne davantage que les bords.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zoom</source>
        <translation>Agrandissement qui repousse hors du cadre les coins vides après la rotation.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation>Point de rotation. Cliquez dans l’image pour le placer.</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Corriger la perspective</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Corrige les lignes fuyantes, par exemple sur des bâtiments photographiés d’en bas.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Vertikal</source>
        <translation>Incline le plan de l’image vers l’avant ou l’arrière jusqu’à ce que les verticales soient parallèles.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Horizontal</source>
        <translation>Fait pivoter le plan de l’image vers la gauche ou la droite jusqu’à ce que les horizontales soient parallèles.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zoom</source>
        <translation>Agrandissement qui repousse hors du cadre les bords vides après la correction.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zentrum</source>
        <translation>Point autour duquel la perspective est inclinée. Cliquez dans l’image pour le placer.</translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation>Corriger le trapèze</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Corrige la déformation en trapèze et étire l’image dans une direction.</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Horizontal</source>
        <translation>Élargit l’image en haut ou en bas pour que les verticales deviennent parallèles.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Vertikal</source>
        <translation>Agrandit l’image à gauche ou à droite pour que les horizontales deviennent parallèles.</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Étirement</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenHorizontal</source>
        <translation>Étire ou comprime l’image en hauteur pour rétablir ses proportions après la correction.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenVertikal</source>
        <translation>Étire ou comprime l’image en largeur pour rétablir ses proportions après la correction.</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Égalisation de l&apos;histogramme</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Répartit les tons plus uniformément sur toute la plage et redonne ainsi du contraste aux images ternes.</translation>
    </message>
    <message>
        <source>tooltip LI Stärke</source>
        <translation>Intensité du filtre.</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction des blancs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Corrige la luminosité et la dominante séparément dans les hautes lumières (blanc) et dans les ombres (noir).</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>tooltip LI Weiß</source>
        <translation>Assombrit ou éclaircit les hautes lumières.</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip LI Weiß Cyan</source>
        <translation>Déplace la couleur des hautes lumières entre rouge et cyan.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip LI Weiß Magenta</source>
        <translation>Déplace la couleur des hautes lumières entre vert et magenta.</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip LI Weiß Gelb</source>
        <translation>Déplace la couleur des hautes lumières entre bleu et jaune.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>tooltip LI Schwarz</source>
        <translation>Assombrit ou éclaircit les ombres.</translation>
    </message>
    <message>
        <source>tooltip LI Schwarz Cyan</source>
        <translation>Déplace la couleur des ombres entre rouge et cyan.</translation>
    </message>
    <message>
        <source>tooltip LI Schwarz Magenta</source>
        <translation>Déplace la couleur des ombres entre vert et magenta.</translation>
    </message>
    <message>
        <source>tooltip LI Schwarz Gelb</source>
        <translation>Déplace la couleur des ombres entre bleu et jaune.</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Ajuster par centiles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Fixe le point noir, le milieu et le point blanc d’après des parts de pixels : tel pourcentage de l’image devient noir, gris moyen et blanc.</translation>
    </message>
    <message>
        <source>tooltip LI Schatten</source>
        <translation>Force de l’ajustement des ombres.</translation>
    </message>
    <message>
        <source>tooltip LI Mitteltöne</source>
        <translation>Assombrit ou éclaircit les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip LI Lichter</source>
        <translation>Force de l’ajustement des hautes lumières.</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc pondéré</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Fixe automatiquement les points noir et blanc d’après l’histogramme et étale les tons sur toute la plage.</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Étalement</translation>
    </message>
    <message>
        <source>tooltip LI Spreizung</source>
        <translation>Part écrêtée aux extrémités de l’histogramme : davantage donne un contraste plus fort.</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normaliser</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Ramène les tons les plus sombres au noir et les plus clairs au blanc en supprimant les dominantes des ombres et des hautes lumières.</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Régler l&apos;exposition</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Modifie l’exposition comme sur l’appareil, en IL.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>tooltip LI Belichtung</source>
        <translation>Correction d’exposition en IL entiers.</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Ajustement</translation>
    </message>
    <message>
        <source>-1 ev</source>
        <translation>−1 IL</translation>
    </message>
    <message>
        <source>1 ev</source>
        <translation>+1 IL</translation>
    </message>
    <message>
        <source>tooltip LI Justieren</source>
        <translation>Correction fine de l’exposition jusqu’à un IL.</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Contraste local (masque)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Renforce le contraste local et crée en même temps un masque, pour que les filtres suivants n’agissent que sur les zones texturées.</translation>
    </message>
    <message>
        <source>tooltip LI Radius</source>
        <translation>Taille des structures dont le contraste est renforcé.</translation>
    </message>
    <message>
        <source>tooltip LI Details</source>
        <translation>Finesse des détails renforcés et force avec laquelle ils ressortent.</translation>
    </message>
    <message>
        <source>tooltip LI Maske glätten</source>
        <translation>Adoucit les bords du masque pour éviter les transitions dures.</translation>
    </message>
    <message>
        <source>tooltip LI Luminanz addieren</source>
        <translation>Ajoute la luminosité de l’image au masque : les zones claires sont davantage masquées.</translation>
    </message>
    <message>
        <source>tooltip LI Maske invertieren</source>
        <translation>Inverse le masque : les filtres suivants agissent là où ils n’agissaient pas.</translation>
    </message>
    <message>
        <source>tooltip LI Maske anzeigen</source>
        <translation>Affiche le masque sur l’image pour le voir pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip LI Maskierung</source>
        <translation>Définit les plages de luminosité où agit le filtre : la courbe donne son intensité selon la luminosité.</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Contraste de luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Renforce le contraste de luminance sans modifier les couleurs.</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grossier</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip LI Helligkeit</source>
        <translation>Assombrit ou éclaircit l’ensemble de l’image.</translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation>Uniformiser la luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Uniformise une luminosité inégale, comme la baisse de lumière vers les bords, et teinte si on le souhaite l’image vers la couleur de base.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>tooltip LI Glättung</source>
        <translation>Degré de lissage : les valeurs élevées donnent des transitions plus douces.</translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation>Couleur de base</translation>
    </message>
    <message>
        <source>tooltip LI Basisfarbe</source>
        <translation>Couleur vers laquelle l’image est équilibrée. Cliquez dans l’image ou choisissez une couleur.</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Réduire la brume</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Retire la brume et le brouillard de l’image et lui rend contraste et couleur.</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Assombrit les zones trop claires et leur rend leur couleur, pour que les hautes lumières retrouvent du détail.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip LI Kontrast</source>
        <translation>Diminue ou augmente le contraste.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Fait ressortir les détails en douceur, sans contours durs ni halos ; idéal pour portraits et paysages.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosité, contraste, gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Les réglages de base : luminosité, contraste et gamma en un seul filtre.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>tooltip LI Gamma Korrektur</source>
        <translation>Éclaircit ou assombrit les tons moyens ; le noir et le blanc restent en place.</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Ajuster hautes lumières/ombres</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Ajuste séparément hautes lumières et ombres : assombrit les zones claires, éclaircit les sombres et écrête les extrémités si on le souhaite.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Écrêter les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip LI Lichter abschneiden</source>
        <translation>Porte les tons les plus clairs au blanc, pour plus d’éclat.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Écrêter les ombres</translation>
    </message>
    <message>
        <source>tooltip LI Schatten abschneiden</source>
        <translation>Porte les tons les plus sombres au noir, pour des ombres plus denses.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Ajuster les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip LI Lichter anpassen</source>
        <translation>Assombrit ou éclaircit les hautes lumières.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Ajuster les ombres</translation>
    </message>
    <message>
        <source>tooltip LI Schatten anpassen</source>
        <translation>Assombrit ou éclaircit les ombres.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc manuel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Fixe à la main les points noir et blanc.</translation>
    </message>
    <message>
        <source>tooltip LI Schwarzpunkt</source>
        <translation>Tout ce qui est plus sombre devient noir.</translation>
    </message>
    <message>
        <source>tooltip LI Weißpunkt</source>
        <translation>Tout ce qui est plus clair devient blanc.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Assombrit ou éclaircit les bords de l’image et attire ainsi le regard sur le sujet.</translation>
    </message>
    <message>
        <source>tooltip LI Intensität</source>
        <translation>Force de l’assombrissement ou de l’éclaircissement des bords.</translation>
    </message>
    <message>
        <source>tooltip LI Schärfe</source>
        <translation>Dureté de la transition entre le centre et les bords.</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>sujet</translation>
    </message>
    <message>
        <source>tooltip LI Seitenverhältnis</source>
        <translation>Forme du vignettage : du cercle jusqu’à la forme de l’image.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip LI Position</source>
        <translation>Centre du vignettage. Cliquez dans l’image pour le placer sur le sujet.</translation>
    </message>
    <message>
        <source>tooltip LI Farbton</source>
        <translation>Couleur du vignettage ou du grain. Choisissez une couleur.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Courbe tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Courbe tonale : associe à chaque ton une nouvelle valeur. Faites glisser les points de la courbe.</translation>
    </message>
    <message>
        <source>tooltip LI Gradationskurve</source>
        <translation>Faites glisser les points : vers le haut éclaircit le ton, vers le bas l’assombrit.</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Courbe tonale (logarithmique)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Courbe tonale sur un axe logarithmique : contrôle plus fin des ombres.</translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation>Ajuster les tons</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Éclaircit ou assombrit une à une six plages tonales, des ombres profondes aux hautes lumières vives.</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>tooltip LI tiefe Schatten</source>
        <translation>Assombrit ou éclaircit les ombres les plus profondes.</translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation>Ombres claires</translation>
    </message>
    <message>
        <source>tooltip LI helle Schatten</source>
        <translation>Assombrit ou éclaircit les ombres claires.</translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation>Tons moyens sombres</translation>
    </message>
    <message>
        <source>tooltip LI dunkle Mitteltöne</source>
        <translation>Assombrit ou éclaircit les tons moyens sombres.</translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation>Tons moyens clairs</translation>
    </message>
    <message>
        <source>tooltip LI helle Mitteltöne</source>
        <translation>Assombrit ou éclaircit les tons moyens clairs.</translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation>Hautes lumières sombres</translation>
    </message>
    <message>
        <source>tooltip LI dunkle Lichter</source>
        <translation>Assombrit ou éclaircit les hautes lumières sombres.</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>Hautes lumières vives</translation>
    </message>
    <message>
        <source>tooltip LI helle Lichter</source>
        <translation>Assombrit ou éclaircit les hautes lumières les plus vives.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Ajouter du grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Ajoute un bruit fin sur l’image, pour un rendu argentique ou contre les paliers dans les dégradés.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip LI Körnung</source>
        <translation>Taille du grain : fin ou grossier.</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Grain fractal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Grain composé de plusieurs tailles superposées, plus naturel qu’un bruit uniforme.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip LI ISO</source>
        <translation>Intensité du grain, comme avec un film plus sensible.</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>tooltip LI Zufall</source>
        <translation>Irrégularité de la répartition du grain.</translation>
    </message>
    <message>
        <source>tooltip LI Iterationen</source>
        <translation>Nombre de tailles de grain superposées : davantage donne un grain plus riche.</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Vrai grain argentique issu de sept motifs de grain, réglable en couleur et en taille.</translation>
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
        <translation>Le motif de grain, du type 1 au type 7.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip LI Größe</source>
        <translation>Taille des grains : fins ou grossiers.</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Renforce le contraste dans de petites zones et donne à l’image plus de profondeur et de clarté.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Augmente ou adoucit le contraste en douceur, sans contours durs.</translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation>Normaliser (RVB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Ramène au noir et au blanc les tons extrêmes de chaque canal de couleur et supprime ainsi les dominantes.</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Ombres : rouge</translation>
    </message>
    <message>
        <source>tooltip CO Schatten rot</source>
        <translation>Force avec laquelle le canal rouge est ramené au noir dans les ombres.</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Hautes lumières : rouge</translation>
    </message>
    <message>
        <source>tooltip CO Lichter rot</source>
        <translation>Force avec laquelle le canal rouge est porté au blanc dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Ombres : vert</translation>
    </message>
    <message>
        <source>tooltip CO Schatten grün</source>
        <translation>Force avec laquelle le canal vert est ramené au noir dans les ombres.</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Hautes lumières : vert</translation>
    </message>
    <message>
        <source>tooltip CO Lichter grün</source>
        <translation>Force avec laquelle le canal vert est porté au blanc dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Ombres : bleu</translation>
    </message>
    <message>
        <source>tooltip CO Schatten blau</source>
        <translation>Force avec laquelle le canal bleu est ramené au noir dans les ombres.</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Hautes lumières : bleu</translation>
    </message>
    <message>
        <source>tooltip CO Lichter blau</source>
        <translation>Force avec laquelle le canal bleu est porté au blanc dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Gamma par canal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Gamma propre à chaque canal de couleur : modifie la couleur des tons moyens.</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>tooltip CO Gamma Rotanteil</source>
        <translation>Plus ou moins de rouge dans les tons moyens.</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>tooltip CO Gamma Grünanteil</source>
        <translation>Plus ou moins de vert dans les tons moyens.</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>tooltip CO Gamma Blauanteil</source>
        <translation>Plus ou moins de bleu dans les tons moyens.</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Agit comme un filtre coloré devant l’objectif : teinte l’image dans la teinte choisie.</translation>
    </message>
    <message>
        <source>tooltip CO Farbton</source>
        <translation>La teinte sur laquelle agit le filtre.</translation>
    </message>
    <message>
        <source>tooltip CO Intensität</source>
        <translation>Force de la teinte appliquée par le filtre.</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Désaturation</translation>
    </message>
    <message>
        <source>tooltip CO Entfärbung</source>
        <translation>Retire en outre de la couleur à l’image, jusqu’au noir et blanc avec filtre coloré.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Renforce davantage les couleurs ternes que les couleurs vives ; les tons chair restent naturels.</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip CO Dynamik</source>
        <translation>Moins ou plus de couleur.</translation>
    </message>
    <message>
        <source>tooltip CO Maskierung</source>
        <translation>Définit les plages de luminosité où agit le filtre : la courbe donne son intensité selon la luminosité.</translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation>Correction chromatique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Corrige les franges colorées vers les bords (aberration chromatique latérale) en mettant les canaux de couleur à l’échelle les uns par rapport aux autres.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Décalage vert</translation>
    </message>
    <message>
        <source>tooltip CO Beugung Grün</source>
        <translation>Met le canal vert à l’échelle jusqu’à disparition des franges vertes et magenta.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Décalage bleu</translation>
    </message>
    <message>
        <source>tooltip CO Beugung Blau</source>
        <translation>Met le canal bleu à l’échelle jusqu’à disparition des franges bleues et jaunes.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Décalage rouge</translation>
    </message>
    <message>
        <source>tooltip CO Beugung Rot</source>
        <translation>Met le canal rouge à l’échelle jusqu’à disparition des franges rouges et cyan.</translation>
    </message>
    <message>
        <source>tooltip CO Zoom</source>
        <translation>Agrandissement qui repousse hors du cadre les bords vides après la correction.</translation>
    </message>
    <message>
        <source>tooltip CO Zentrum</source>
        <translation>Centre optique de la correction. Cliquez dans l’image pour le placer.</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>Transformation RVB (auto)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Fixe automatiquement point noir, point blanc et gamma de chaque canal de couleur et supprime ainsi les dominantes.</translation>
    </message>
    <message>
        <source>tooltip CO Helligkeit</source>
        <translation>Luminosité visée pour les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip CO Iterationen</source>
        <translation>Nombre de passes : davantage est plus précis et plus long.</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>Transformation RVB</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Point noir, gamma et point blanc de chaque canal de couleur, à la main.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Schwarzpunkt Rot</source>
        <translation>Point noir du canal rouge.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>tooltip CO RGB Gamma Rot</source>
        <translation>Gamma du canal rouge : plus ou moins de rouge dans les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Weißpunkt Rot</source>
        <translation>Point blanc du canal rouge.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Schwarzpunkt Grün</source>
        <translation>Point noir du canal vert.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Gamma Grün</source>
        <translation>Gamma du canal vert : plus ou moins de vert dans les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Weißpunkt Grün</source>
        <translation>Point blanc du canal vert.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Schwarzpunkt Blau</source>
        <translation>Point noir du canal bleu.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Gamma Blau</source>
        <translation>Gamma du canal bleu : plus ou moins de bleu dans les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip CO RGB Weißpunkt Blau</source>
        <translation>Point blanc du canal bleu.</translation>
    </message>
    <message>
        <source>Farbwert kalibrieren</source>
        <translation>Calibrer la couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>Modifie les couleurs proches d’une valeur choisie, par exemple pour rendre exactement une couleur de marque ou un bleu de ciel.</translation>
    </message>
    <message>
        <source>tooltip CO Rot</source>
        <translation>Part de rouge : moins ou plus.</translation>
    </message>
    <message>
        <source>tooltip CO Grün</source>
        <translation>Part de vert : moins ou plus.</translation>
    </message>
    <message>
        <source>tooltip CO Blau</source>
        <translation>Part de bleu : moins ou plus.</translation>
    </message>
    <message>
        <source>tooltip CO Luminanz</source>
        <translation>Assombrit ou éclaircit la valeur de couleur choisie.</translation>
    </message>
    <message>
        <source>tooltip CO Glättung</source>
        <translation>Douceur de la transition vers les autres couleurs.</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>an</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>tooltip CO Anzeige</source>
        <translation>Dessine les courbes des canaux de couleur sur l’image, pour contrôle.</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Corriger la teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Modifie la teinte, la saturation et la luminosité d’une plage de couleurs choisie.</translation>
    </message>
    <message>
        <source>tooltip CO Sättigung</source>
        <translation>Moins ou plus de saturation.</translation>
    </message>
    <message>
        <source>tooltip CO Belichtung</source>
        <translation>Assombrit ou éclaircit les couleurs.</translation>
    </message>
    <message>
        <source>tooltip CO Toleranz</source>
        <translation>Étendue de la plage de couleurs : doux inclut les couleurs voisines, net seulement la teinte choisie.</translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Courbe en S par canal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>Courbe en S par canal de couleur : règle séparément la luminosité et le contraste du rouge, du vert et du bleu.</translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Valeur rouge</translation>
    </message>
    <message>
        <source>tooltip CO Rotwert</source>
        <translation>Milieu de la courbe du rouge : plus sombre ou plus clair.</translation>
    </message>
    <message>
        <source>tooltip CO Spreizung rot</source>
        <translation>Contraste du canal rouge.</translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Valeur verte</translation>
    </message>
    <message>
        <source>tooltip CO Grünwert</source>
        <translation>Milieu de la courbe du vert : plus sombre ou plus clair.</translation>
    </message>
    <message>
        <source>tooltip CO Spreizung grün</source>
        <translation>Contraste du canal vert.</translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Valeur bleue</translation>
    </message>
    <message>
        <source>tooltip CO Blauwert</source>
        <translation>Milieu de la courbe du bleu : plus sombre ou plus clair.</translation>
    </message>
    <message>
        <source>tooltip CO Spreizung blau</source>
        <translation>Contraste du canal bleu.</translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation>Équilibrer la chrominance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation>Atténue les canaux de couleur dominants à luminosité égale : adoucit les dominantes et les couleurs sursaturées ; le gris reste gris.</translation>
    </message>
    <message>
        <source>tooltip CO Stärke</source>
        <translation>Intensité du filtre.</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Courbes tonales par canal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Une courbe tonale par canal de couleur : pour les rendus colorés et pour supprimer les dominantes.</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Courbes tonales par canal (logarithmiques)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Courbes tonales des canaux de couleur sur un axe logarithmique : contrôle plus fin des ombres.</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Mélangeur de canaux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Mélange les canaux de couleur entre eux, par exemple pour des fausses couleurs ou un rendu infrarouge.</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Rouge-vert</translation>
    </message>
    <message>
        <source>tooltip CO Rot-Grün</source>
        <translation>Degré de mélange du rouge et du vert.</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Rouge-bleu</translation>
    </message>
    <message>
        <source>tooltip CO Rot-Blau</source>
        <translation>Degré de mélange du rouge et du bleu.</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Vert-bleu</translation>
    </message>
    <message>
        <source>tooltip CO Grün-Blau</source>
        <translation>Degré de mélange du vert et du bleu.</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Corriger l&apos;aberration chromatique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Supprime les franges colorées le long des contours contrastés.</translation>
    </message>
    <message>
        <source>tooltip CO Radius</source>
        <translation>Largeur des franges à supprimer.</translation>
    </message>
    <message>
        <source>tooltip CO Schärfe</source>
        <translation>Force de la désaturation des franges.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Éclat des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Rend les couleurs plus éclatantes sans changer la luminosité.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Rend l’image plus chaude ou plus froide.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>tooltip CO Temperatur</source>
        <translation>Plus chaud (jaunâtre) ou plus froid (bleuté).</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Teinte, saturation, exposition</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Teinte, saturation et exposition de toute l’image.</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Ajuster les teintes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Décale des teintes isolées, par exemple un vert vers le jaune ou un bleu vers le cyan.</translation>
    </message>
    <message>
        <source>tooltip CO Gelb</source>
        <translation>Modifie les tons jaunes.</translation>
    </message>
    <message>
        <source>tooltip CO Cyan</source>
        <translation>Modifie les tons cyan.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip CO Violett</source>
        <translation>Modifie les tons violets.</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Exposer les teintes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Éclaircit ou assombrit des teintes isolées, par exemple un ciel bleu.</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Virage partiel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Règle séparément la saturation des hautes lumières et des ombres.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Teinter les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip CO Lichter färben</source>
        <translation>Saturation des hautes lumières.</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Teinter les ombres</translation>
    </message>
    <message>
        <source>tooltip CO Schatten färben</source>
        <translation>Saturation des ombres.</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Balance des blancs manuelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Balance des blancs manuelle : la couleur choisie devient neutre.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>tooltip CO Farbe</source>
        <translation>Couleur qui doit devenir neutre. Cliquez sur un endroit qui devrait être gris ou blanc.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Déplace les couleurs de l’image entre couleurs complémentaires.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-rouge</translation>
    </message>
    <message>
        <source>tooltip CO Cyan-Rot</source>
        <translation>Déplace la couleur entre cyan et rouge.</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-vert</translation>
    </message>
    <message>
        <source>tooltip CO Magenta-Grün</source>
        <translation>Déplace la couleur entre magenta et vert.</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Jaune-bleu</translation>
    </message>
    <message>
        <source>tooltip CO Gelb-Blau</source>
        <translation>Déplace la couleur entre jaune et bleu.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Atténue ou renforce des couleurs isolées de la palette.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip CO Orange</source>
        <translation>Orange plus faible ou plus fort.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>tooltip CO Himmelblau</source>
        <translation>Bleu ciel plus faible ou plus fort.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>tooltip CO Königsblau</source>
        <translation>Bleu roi plus faible ou plus fort.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <source>tooltip CO Lila</source>
        <translation>Pourpre plus faible ou plus fort.</translation>
    </message>
    <message>
        <source>tooltip CO Magenta</source>
        <translation>Magenta plus faible ou plus fort.</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>Point RVB manuel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Point noir et point blanc de chaque canal de couleur, à la main.</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>tooltip CO Dunkelrot</source>
        <translation>Point noir du canal rouge.</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Rouge clair</translation>
    </message>
    <message>
        <source>tooltip CO Hellrot</source>
        <translation>Point blanc du canal rouge.</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>tooltip CO Dunkelgrün</source>
        <translation>Point noir du canal vert.</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>tooltip CO Hellgrün</source>
        <translation>Point blanc du canal vert.</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>tooltip CO Dunkelblau</source>
        <translation>Point noir du canal bleu.</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>tooltip CO Hellblau</source>
        <translation>Point blanc du canal bleu.</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Floute l’image de façon uniforme.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Halo lumineux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Pose un halo doux sur l’image, comme un filtre adoucissant devant l’objectif.</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>tooltip EH Abdunkeln</source>
        <translation>Assombrit le halo pour que l’image ne devienne pas trop claire.</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Flou préservant les contours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Floute les aplats en gardant les contours nets.</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Flou de teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Floute uniquement les zones de la teinte choisie, par exemple la peau.</translation>
    </message>
    <message>
        <source>tooltip EH Farbton</source>
        <translation>Teinte des zones à flouter. Cliquez dans l’image.</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Sous l&apos;eau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Montre l&apos;image comme sous l&apos;eau : bleutée, atténuée et légèrement ondulée.</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Heimcomputer</source>
        <translation>Ordinateur familial</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Affiche l&apos;image en gros blocs et en peu de couleurs, comme sur un vieil ordinateur familial.</translation>
    </message>
    <message>
        <source>Blockgröße</source>
        <translation>Taille des blocs</translation>
    </message>
    <message>
        <source>Pointillismus</source>
        <translation>Pointillisme</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Compose l&apos;image de nombreux points de couleur.</translation>
    </message>
    <message>
        <source>Eigenfarbe</source>
        <translation>Couleur propre</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Compose l&apos;image de cubes en relief dans ses couleurs.</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Pose sur l&apos;image un ornement doré d&apos;anneaux et de vrilles.</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Ringe</source>
        <translation>Anneaux</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Verjüngung</source>
        <translation>Effilement</translation>
    </message>
    <message>
        <source>Muster</source>
        <translation>Motif de base</translation>
    </message>
    <message>
        <source>Fotomosaik</source>
        <translation>Mosaïque de photos</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation>Compose l&apos;image de nombreuses petites images teintées.</translation>
    </message>
    <message>
        <source>Vielfalt</source>
        <translation>Variété</translation>
    </message>
    <message>
        <source>Tönung</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Themenmosaik</source>
        <translation>Mosaïque à thème</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Compose l&apos;image avec les motifs d&apos;un thème.</translation>
    </message>
    <message>
        <source>Thema</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Blasen</source>
        <translation>Bulles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Compose l&apos;image de bulles brillantes éclairées d&apos;un côté.</translation>
    </message>
    <message>
        <source>Licht</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Bulles d&apos;air</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Fait monter des bulles d&apos;air dans l&apos;image à partir d&apos;un point.</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Bulles de savon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Fait flotter des bulles de savon irisées sur l&apos;image.</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Tontrennung</source>
        <translation>Postérisation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Réduit les couleurs de l&apos;image à quelques niveaux francs.</translation>
    </message>
    <message>
        <source>Stufen</source>
        <translation>Échelles</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Répète l&apos;image en vignettes aux couleurs vives et plates.</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Vignettes</translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation>Drapeaux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation>Pose l&apos;image sur une bannière qui flotte.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation>Découpe l&apos;image selon la forme d&apos;un motif.</translation>
    </message>
    <message>
        <source>Gezeichnetes Motiv</source>
        <translation>Motif dessiné</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation>Pose un motif dessiné à la main sur l&apos;image.</translation>
    </message>
    <message>
        <source>Rasterdruck</source>
        <translation>Similigravure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Imprime l&apos;image en points de trame, comme dans un journal.</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Entoure l&apos;image d&apos;une bordure colorée et douce.</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>Fraktal</source>
        <translation>Fractale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Dessine l&apos;ensemble de Mandelbrot dans les couleurs choisies ; se superpose à l&apos;image par un effet de calque.</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Psychedelisch</source>
        <translation>Psychédélique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Fait tourner les couleurs avec la luminosité : les dégradés deviennent des bandes arc-en-ciel.</translation>
    </message>
    <message>
        <source>Farbwechsel</source>
        <translation>Cycles de couleur</translation>
    </message>
    <message>
        <source>Farbsolarisation</source>
        <translation>Solarisation couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Inverse les tons clairs comme une solarisation en chambre noire, en couleur.</translation>
    </message>
    <message>
        <source>Strichzeichnung</source>
        <translation>Dessin au trait</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Réduit l&apos;image au noir et blanc pur, selon la luminosité du voisinage.</translation>
    </message>
    <message>
        <source>Schwelle</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Polygone</source>
        <translation>Polygones</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Compose l&apos;image de triangles plats qui suivent ses contours.</translation>
    </message>
    <message>
        <source>Wachs</source>
        <translation>Cire</translation>
    </message>
    <message>
        <source>Vierecke</source>
        <translation>Quadrilatères</translation>
    </message>
    <message>
        <source>Linien</source>
        <translation>Traits</translation>
    </message>
    <message>
        <source>Zusammenfassen</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Couleur des traits</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaléidoscope</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Reflète l&apos;image en segments autour d&apos;un centre, comme un kaléidoscope.</translation>
    </message>
    <message>
        <source>Segmente</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Vieillissement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation>Donne à l&apos;image un air ancien : passée, virée, avec taches et grain.</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>peu</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>beaucoup</translation>
    </message>
    <message>
        <source>Buttercreme</source>
        <translation>Crème au beurre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>Un look doux et clair aux couleurs crémeuses.</translation>
    </message>
    <message>
        <source>Spielzeugkamera</source>
        <translation>Appareil jouet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>Le look d&apos;un appareil en plastique : coins sombres, bords flous, franges colorées.</translation>
    </message>
    <message>
        <source>Traumlicht</source>
        <translation>Lueur de rêve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>Superpose une copie douce et lumineuse à l&apos;image nette, comme la technique du sandwich.</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>Lomo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Couleurs fortes, contrastes durs et coins sombres.</translation>
    </message>
    <message>
        <source>Dramatik</source>
        <translation>Drame</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDurede</source>
        <translation>Un look dur et désaturé, riche en détails et en contraste.</translation>
    </message>
    <message>
        <source>Lithabzug</source>
        <translation>Tirage lith</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>Le look d&apos;un tirage lith : ombres dures, hautes lumières douces et teintées.</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>Le look d&apos;un film infrarouge : feuillage clair, ciel sombre, lumières éclatantes.</translation>
    </message>
    <message>
        <source>High Key</source>
        <translation>High key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>Un look clair et aérien, avec peu d&apos;ombres.</translation>
    </message>
    <message>
        <source>Low Key</source>
        <translation>Low key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>Un look sombre où la lumière ne détache que quelques parties.</translation>
    </message>
    <message>
        <source>Crossentwicklung</source>
        <translation>Traitement croisé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Des dérives de couleur comme un film développé dans le mauvais bain.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Lumière des bords</translation>
    </message>
    <message>
        <source>Altweibersommer</source>
        <translation>Été indien</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Des couleurs d&apos;automne chaudes et dorées avec une lueur douce.</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Éclat</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Heure du jour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Transpose la prise de vue à une autre heure, du soleil couchant à la nuit.</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Colore le paysage comme à une autre saison, de l&apos;hiver à l&apos;automne.</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Éclair</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation>Trace un éclair ramifié dans le ciel le long d&apos;une ligne.</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Verzweigung</source>
        <translation>Ramification</translation>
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
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Sterne</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Sème des étoiles dans le ciel sombre au-dessus de l&apos;horizon.</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Selektivität</source>
        <translation>Sélectivité</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Place dans le ciel une lune lumineuse à la phase choisie.</translation>
    </message>
    <message>
        <source>Blendenflecke</source>
        <translation>Reflets d&apos;objectif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Dessine les reflets d&apos;une source lumineuse dans l&apos;objectif.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>Linsenleuchten</source>
        <translation>Halo d&apos;objectif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Fait briller une source lumineuse dans l&apos;objectif avec une couronne de rayons.</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Fait tomber des traînées de pluie obliques sur l&apos;image.</translation>
    </message>
    <message>
        <source>Neigung</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Fait tomber des flocons de neige sur l&apos;image.</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Tend un arc-en-ciel dans le ciel.</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Aurore polaire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Fait briller une aurore ondoyante dans le ciel le long d&apos;une ligne.</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Wellen</source>
        <translation>Vagues</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Reflète l&apos;image sous une ligne d&apos;eau, comme dans un lac.</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Étirement</translation>
    </message>
    <message>
        <source>Wasserlinie</source>
        <translation>Ligne d&apos;eau</translation>
    </message>
    <message>
        <source>Nebelbank</source>
        <translation>Banc de brouillard</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Étend un banc de brouillard sur le paysage le long d&apos;une ligne.</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Schutz</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Wachsmalerei</source>
        <translation>Peinture à la cire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Peint l&apos;image avec des couleurs de cire douces et brillantes, éclairées de côté.</translation>
    </message>
    <message>
        <source>Härte</source>
        <translation>Dureté</translation>
    </message>
    <message>
        <source>Plastik</source>
        <translation>Plastique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Donne à l&apos;image l&apos;aspect d&apos;un plastique moulé et brillant.</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>Lichtstrahlen</source>
        <translation>Rayons de lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Fait rayonner les parties claires de l&apos;image à partir d&apos;un point.</translation>
    </message>
    <message>
        <source>Glühen</source>
        <translation>Incandescence</translation>
    </message>
    <message>
        <source>Ölfarbe</source>
        <translation>Couleur à l&apos;huile</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Réunit les couleurs voisines en aplats, comme une peinture à l&apos;huile épaisse.</translation>
    </message>
    <message>
        <source>Comic</source>
        <translation>Bande dessinée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Dessine l&apos;image en bande dessinée : aplats de couleur et contours sombres.</translation>
    </message>
    <message>
        <source>Solarisation</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Dessin au crayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Dessine les contours de l&apos;image au crayon gris sur papier blanc.</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Dessin aux crayons de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Dessine les contours de l&apos;image aux crayons de couleur, dans ses propres teintes.</translation>
    </message>
    <message>
        <source>Lichtmalerei</source>
        <translation>Peinture de lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Fait briller les contours de l&apos;image d&apos;une lumière colorée, comme en pose longue.</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Réunit les couleurs semblables en surfaces peintes.</translation>
    </message>
    <message>
        <source>Ölgemälde</source>
        <translation>Tableau à l&apos;huile</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Peint l&apos;image en aplats avec le relief d&apos;une peinture à l&apos;huile épaisse.</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hachures</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Dessine les parties sombres de l&apos;image par des traits de plume obliques.</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Dessin à la craie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Dessine l&apos;image à la craie sur un papier teinté et rugueux.</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Papierfarbe</source>
        <translation>Couleur du papier</translation>
    </message>
    <message>
        <source>Pinselmalerei</source>
        <translation>Peinture au pinceau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Repeint l&apos;image trait par trait au pinceau, avec le relief de la peinture.</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Durchgänge</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Deckung</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Aquarell</source>
        <translation>Aquarelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Peint l&apos;image à l&apos;aquarelle, les couleurs se fondant sur le papier.</translation>
    </message>
    <message>
        <source>Abnahme</source>
        <translation>Atténuation</translation>
    </message>
    <message>
        <source>Überlappung</source>
        <translation>Chevauchement</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Halo lumineux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Pose sur l&apos;image un halo de lumière coloré tiré d&apos;une texture.</translation>
    </message>
    <message>
        <source>Textur</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Lichtrand</source>
        <translation>Bord lumineux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Fait entrer la lumière dans l&apos;image par ses bords.</translation>
    </message>
    <message>
        <source>Lichteinfall</source>
        <translation>Fuite de lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Montre des fuites de lumière comme d&apos;un boîtier mal étanche.</translation>
    </message>
    <message>
        <source>Scheinwerfer</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Éclaire un endroit de l&apos;image avec un projecteur découpé.</translation>
    </message>
    <message>
        <source>Farbstruktur</source>
        <translation>Texture colorée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Teinte l&apos;image avec une texture colorée.</translation>
    </message>
    <message>
        <source>Staub</source>
        <translation>Poussière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Parsème l&apos;image de poussières et de rayures, comme un vieux tirage.</translation>
    </message>
    <message>
        <source>Lichtstimmung</source>
        <translation>Ambiance lumineuse</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Pose sur l&apos;image une ambiance lumineuse colorée tirée d&apos;une texture.</translation>
    </message>
    <message>
        <source>Feuerwerk</source>
        <translation>Feu d&apos;artifice</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Tire un feu d&apos;artifice dans le ciel.</translation>
    </message>
    <message>
        <source>Funkeln</source>
        <translation>Scintillement</translation>
    </message>
    <message>
        <source>Stoff</source>
        <translation>Tissu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Imprime l&apos;image sur un tissu dont la trame se voit.</translation>
    </message>
    <message>
        <source>Kachelung</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Schattierung</source>
        <translation>Ombrage</translation>
    </message>
    <message>
        <source>Risse</source>
        <translation>Craquelures</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Couvre l&apos;image de craquelures comme une vieille peinture.</translation>
    </message>
    <message>
        <source>Stein</source>
        <translation>Pierre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Pose l&apos;image sur une surface de pierre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Imprime l&apos;image sur un papier texturé et teinté.</translation>
    </message>
    <message>
        <source>Metall</source>
        <translation>Métal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Grave l&apos;image dans une surface métallique.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Pose l&apos;image sur une surface ondulée.</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Découpe l&apos;image en pièces de puzzle.</translation>
    </message>
    <message>
        <source>Filmrahmen</source>
        <translation>Cadre de film</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Place l&apos;image dans le cadre d&apos;un négatif.</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignetage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Assombrit les bords de l&apos;image par un vignetage.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>Doppelbelichtung</source>
        <translation>Double exposition</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Expose une seconde image dans l&apos;image.</translation>
    </message>
    <message>
        <source>Lochkamera</source>
        <translation>Sténopé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Montre l&apos;image comme projetée dans un sténopé.</translation>
    </message>
    <message>
        <source>Umgedreht</source>
        <translation>Inversée</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Fait traverser l&apos;image par des rayons laser.</translation>
    </message>
    <message>
        <source>Fensterlicht</source>
        <translation>Lumière de fenêtre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Fait tomber la lumière sur l&apos;image comme à travers une fenêtre.</translation>
    </message>
    <message>
        <source>Mikrostruktur</source>
        <translation>Microstructure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure</source>
        <translation>Imprime dans l&apos;image une fine structure de surface.</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Farbharmonie</source>
        <translation>Harmonie des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation>Donne à la photo l&apos;ambiance colorée de l&apos;une des 30 références : ses couleurs se rapprochent de celles de l&apos;ambiance choisie.</translation>
    </message>
    <message>
        <source>Stimmung</source>
        <translation>Ambiance</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Stimmung</source>
        <translation>L&apos;ambiance colorée dont la photo prend les couleurs (1 à 30).</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Stärke</source>
        <translation>Dans quelle mesure les couleurs de la photo suivent l&apos;ambiance.</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Helligkeit</source>
        <translation>Éclaircit ou assombrit le résultat ; le milieu garde la luminosité.</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Kontrast</source>
        <translation>Plus ou moins de contraste dans le résultat ; le milieu le garde.</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Sättigung</source>
        <translation>Couleurs plus vives ou plus pâles dans le résultat ; le milieu les garde.</translation>
    </message>
    <message>
        <source>Himmel verändern</source>
        <translation>Modifier le ciel</translation>
    </message>
    <message>
        <source>ganz</source>
        <translation>entièrement</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Himmel</source>
        <translation>Dans quelle mesure les bleus du ciel changent aussi ; à gauche le ciel reste tel quel.</translation>
    </message>
    <message>
        <source>Haut verändern</source>
        <translation>Modifier la peau</translation>
    </message>
    <message>
        <source>tooltip LI Harmonie Haut</source>
        <translation>Dans quelle mesure les tons chair changent aussi ; à gauche ils restent tels quels.</translation>
    </message>
    <message>
        <source>Überstrahlung</source>
        <translation>Éclat lumineux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Fait déborder la lumière des parties claires sur leur entourage, comme dans un objectif légèrement embué.</translation>
    </message>
    <message>
        <source>tooltip LI Bloom Stärke</source>
        <translation>Intensité de l&apos;éclat lumineux.</translation>
    </message>
    <message>
        <source>tooltip LI Farbtemperatur</source>
        <translation>La couleur de la lumière : chaude à gauche (bougie), froide à droite (ciel).</translation>
    </message>
    <message>
        <source>Neonlicht</source>
        <translation>Néon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Fait briller comme des tubes néon les parties de l&apos;image de la couleur choisie.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Éclat</translation>
    </message>
    <message>
        <source>tooltip LI Neon Leuchtkraft</source>
        <translation>Force de la lueur des couleurs choisies.</translation>
    </message>
    <message>
        <source>Reichweite</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>courte</translation>
    </message>
    <message>
        <source>tooltip LI Neon Reichweite</source>
        <translation>Jusqu&apos;où la lueur s&apos;étend autour.</translation>
    </message>
    <message>
        <source>tooltip LI Neon Härte</source>
        <translation>La netteté avec laquelle la lueur décroît sur son bord.</translation>
    </message>
    <message>
        <source>tooltip LI Neon Farbe</source>
        <translation>La couleur qui brille ; les parties de l&apos;image proches d&apos;elle brillent.</translation>
    </message>
    <message>
        <source>Objektivverzeichnung</source>
        <translation>Distorsion de l&apos;objectif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Bombe l&apos;image en barillet ou en coussinet autour d&apos;un centre, comme le fait un objectif, ou compense une telle distorsion.</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>kissenförmig</source>
        <translation>en coussinet</translation>
    </message>
    <message>
        <source>tonnenförmig</source>
        <translation>en barillet</translation>
    </message>
    <message>
        <source>tooltip GE Verzeichnung</source>
        <translation>Force et sens de la courbure ; le milieu laisse l&apos;image inchangée.</translation>
    </message>
    <message>
        <source>tooltip GE Zentrum</source>
        <translation>Le centre de la déformation ; cliquer dans l&apos;aperçu pour le placer.</translation>
    </message>
    <message>
        <source>Farbkanäle verschieben</source>
        <translation>Décaler les canaux de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Agrandit différemment le rouge, le vert et le bleu autour d&apos;un centre, si bien que des franges colorées apparaissent vers les bords.</translation>
    </message>
    <message>
        <source>tooltip GE Farbkanäle Stärke</source>
        <translation>Ampleur du décalage des canaux de couleur entre eux.</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>vers l&apos;intérieur</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>tooltip GE Farbkanal</source>
        <translation>Le sens dans lequel ce canal de couleur est décalé.</translation>
    </message>
    <message>
        <source>Luftkissen</source>
        <translation>Coussin d&apos;air</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Gonfle l&apos;image autour d&apos;un centre, comme si on la gonflait par l&apos;arrière.</translation>
    </message>
    <message>
        <source>Wölbung</source>
        <translation>Bombement</translation>
    </message>
    <message>
        <source>tooltip GE Wölbung</source>
        <translation>Force du bombement de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip GE Luftkissen Größe</source>
        <translation>La taille de la zone gonflée.</translation>
    </message>
    <message>
        <source>Bild im Rahmen</source>
        <translation>Image encadrée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Réduit l&apos;image autour d&apos;un centre et l&apos;entoure d&apos;un cadre noir.</translation>
    </message>
    <message>
        <source>tooltip GE Rahmen Größe</source>
        <translation>La largeur du cadre autour de l&apos;image réduite.</translation>
    </message>
    <message>
        <source>Versatz</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Décale l&apos;image horizontalement et verticalement ; ce qui sort d&apos;un côté rentre de l&apos;autre.</translation>
    </message>
    <message>
        <source>tooltip GE Versatz</source>
        <translation>Ampleur du décalage dans ce sens ; le milieu laisse l&apos;image en place.</translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation>Cisaillement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Cisaille l&apos;image : lignes ou colonnes glissent les unes contre les autres, les rectangles deviennent des parallélogrammes.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren</source>
        <translation>Force et sens du cisaillement ; le milieu laisse l&apos;image inchangée.</translation>
    </message>
    <message>
        <source>tooltip GE Zoom</source>
        <translation>Agrandit le résultat pour couper les bords vides.</translation>
    </message>
    <message>
        <source>Stauchen und Strecken</source>
        <translation>Comprimer et étirer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Comprime ou étire l&apos;image horizontalement et verticalement autour d&apos;un centre.</translation>
    </message>
    <message>
        <source>stauchen</source>
        <translation>comprimer</translation>
    </message>
    <message>
        <source>strecken</source>
        <translation>étirer</translation>
    </message>
    <message>
        <source>tooltip GE Strecken</source>
        <translation>Comprimer vers la gauche, étirer vers la droite ; le milieu laisse l&apos;image inchangée.</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Dissoudre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Dissout l&apos;image en grains : en plusieurs passes, chaque pixel prend la couleur d&apos;un voisin au hasard.</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Durchgänge</source>
        <translation>Nombre d&apos;échanges de pixels ; plus de passes dissolvent davantage l&apos;image.</translation>
    </message>
    <message>
        <source>Durchmischung</source>
        <translation>Mélange</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Durchmischung</source>
        <translation>Combien de pixels prennent une autre couleur à chaque passe.</translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Anteil</source>
        <translation>Quelle part de sa propre couleur un pixel garde.</translation>
    </message>
    <message>
        <source>Spiegeln links und rechts</source>
        <translation>Miroir gauche-droite</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Reflète une moitié de l&apos;image sur l&apos;autre autour d&apos;un axe vertical.</translation>
    </message>
    <message>
        <source>linke Seite</source>
        <translation>côté gauche</translation>
    </message>
    <message>
        <source>rechte Seite</source>
        <translation>côté droit</translation>
    </message>
    <message>
        <source>tooltip GE Spiegel Deckung</source>
        <translation>Le côté que recouvre l&apos;image reflétée et avec quelle opacité ; le milieu laisse l&apos;image inchangée.</translation>
    </message>
    <message>
        <source>Achse</source>
        <translation>Axe</translation>
    </message>
    <message>
        <source>tooltip GE Spiegel Achse</source>
        <translation>La position de l&apos;axe du miroir ; cliquer dans l&apos;aperçu pour la placer.</translation>
    </message>
    <message>
        <source>Spiegeln oben und unten</source>
        <translation>Miroir haut-bas</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Reflète une moitié de l&apos;image sur l&apos;autre autour d&apos;un axe horizontal, comme un reflet dans l&apos;eau.</translation>
    </message>
    <message>
        <source>obere Seite</source>
        <translation>côté haut</translation>
    </message>
    <message>
        <source>untere Seite</source>
        <translation>côté bas</translation>
    </message>
    <message>
        <source>Strudel</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Tord l&apos;image en tourbillon autour d&apos;un centre, le plus fortement au milieu.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Radius</source>
        <translation>La taille du tourbillon.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Drehung</source>
        <translation>Force et sens de la rotation ; le milieu laisse l&apos;image inchangée.</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Aimant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Attire l&apos;image vers un centre ou l&apos;en repousse, comme sous une loupe.</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>repousser</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>attirer</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Attirer vers la droite, repousser vers la gauche ; le milieu laisse l&apos;image inchangée.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Radius</source>
        <translation>La taille de la zone autour du centre que saisit l&apos;aimant.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Fait onduler l&apos;image, comme sous une eau agitée, avec des bandes de lumière claires.</translation>
    </message>
    <message>
        <source>Frequenz horizontal</source>
        <translation>Fréquence horizontale</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Frequenz</source>
        <translation>Densité des vagues dans ce sens.</translation>
    </message>
    <message>
        <source>Frequenz vertikal</source>
        <translation>Fréquence verticale</translation>
    </message>
    <message>
        <source>Amplitude horizontal</source>
        <translation>Amplitude horizontale</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Amplitude</source>
        <translation>Jusqu&apos;où les vagues déplacent l&apos;image dans ce sens.</translation>
    </message>
    <message>
        <source>Amplitude vertikal</source>
        <translation>Amplitude verticale</translation>
    </message>
    <message>
        <source>Lichtbänder</source>
        <translation>Bandes de lumière</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Lichtbänder</source>
        <translation>Force des bandes de lumière selon la luminosité de l&apos;image.</translation>
    </message>
    <message>
        <source>Glasstruktur</source>
        <translation>Verre texturé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Montre l&apos;image comme à travers un verre cannelé, avec des reflets de lumière à sa surface.</translation>
    </message>
    <message>
        <source>Wiederholung</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>tooltip GE Glas Wiederholung</source>
        <translation>Combien de fois le motif du verre se répète sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip GE Glas Stärke</source>
        <translation>Force de la déformation de l&apos;image par le verre.</translation>
    </message>
    <message>
        <source>tooltip GE Glas Licht</source>
        <translation>D&apos;où la lumière tombe sur le verre.</translation>
    </message>
    <message>
        <source>Gradientenschärfung</source>
        <translation>Netteté par gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>Accentue les contours le long de leurs gradients de luminosité, sans halos dans les zones unies.</translation>
    </message>
    <message>
        <source>tooltip SG Reichweite</source>
        <translation>Jusqu&apos;où la netteté agit à partir d&apos;un contour.</translation>
    </message>
    <message>
        <source>tooltip SG Stärke</source>
        <translation>Intensité de la netteté.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Adoucissement</translation>
    </message>
    <message>
        <source>tooltip SG Weichzeichnung</source>
        <translation>Lissage préalable de la luminosité ; des valeurs plus grandes accentuent des structures plus grossières.</translation>
    </message>
    <message>
        <source>Helligkeitsschutz</source>
        <translation>Protection de la luminosité</translation>
    </message>
    <message>
        <source>tooltip SG Helligkeitsschutz</source>
        <translation>Protège de la netteté les parties très claires et très sombres.</translation>
    </message>
    <message>
        <source>Detailabhängigkeit</source>
        <translation>Dépendance aux détails</translation>
    </message>
    <message>
        <source>tooltip SG Detailabhängigkeit</source>
        <translation>Accentue plus les détails fins que les grandes surfaces.</translation>
    </message>
    <message>
        <source>Farbton halten</source>
        <translation>Garder la teinte</translation>
    </message>
    <message>
        <source>tooltip SG Farbton halten</source>
        <translation>Dans quelle mesure les teintes sont gardées pendant la netteté.</translation>
    </message>
    <message>
        <source>Kernschärfung</source>
        <translation>Netteté par noyau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Accentue avec des noyaux de filtre appris des structures de l&apos;image, sur plusieurs rayons.</translation>
    </message>
    <message>
        <source>tooltip SG Kern Radius</source>
        <translation>Le plus grand rayon utilisé pour la netteté.</translation>
    </message>
    <message>
        <source>spitz</source>
        <translation>pointue</translation>
    </message>
    <message>
        <source>tooltip SG Kern Form</source>
        <translation>La finesse ou la largeur du noyau de filtre.</translation>
    </message>
    <message>
        <source>Radiusfaktor</source>
        <translation>Facteur de rayon</translation>
    </message>
    <message>
        <source>tooltip SG Kern Radiusfaktor</source>
        <translation>La vitesse de décroissance des rayons d&apos;une étape à l&apos;autre.</translation>
    </message>
    <message>
        <source>tooltip SG Kern Anteil</source>
        <translation>Quelle part des poids faibles reste dans le noyau.</translation>
    </message>
    <message>
        <source>tooltip SG Schutz</source>
        <translation>Protège les structures fines et le bruit d&apos;une netteté excessive.</translation>
    </message>
    <message>
        <source>Detailkurve</source>
        <translation>Courbe de détail</translation>
    </message>
    <message>
        <source>tooltip SG Detailkurve</source>
        <translation>Dans quelle mesure la netteté suit la quantité de détail.</translation>
    </message>
    <message>
        <source>Kernschärfung RGB</source>
        <translation>Netteté par noyau RVB</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation>Comme la netteté par noyau, mais séparément pour le rouge, le vert et le bleu.</translation>
    </message>
    <message>
        <source>Lokale Kernschärfung</source>
        <translation>Netteté par noyau local</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen</source>
        <translation>Accentue chaque pixel avec un noyau issu des endroits semblables de son voisinage.</translation>
    </message>
    <message>
        <source>Weiche Korona</source>
        <translation>Couronne douce</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Fait partir des contours de l&apos;image de doux voiles lumineux.</translation>
    </message>
    <message>
        <source>tooltip SG Glättung</source>
        <translation>Lissage préalable des contours.</translation>
    </message>
    <message>
        <source>Weglänge</source>
        <translation>Longueur du tracé</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>longue</translation>
    </message>
    <message>
        <source>tooltip SG Weglänge</source>
        <translation>Jusqu&apos;où la lueur s&apos;écoule depuis les contours.</translation>
    </message>
    <message>
        <source>Fluss</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>tooltip SG Fluss</source>
        <translation>Si la lueur s&apos;écoule vers le côté clair ou le côté sombre des contours.</translation>
    </message>
    <message>
        <source>Fließende Korona</source>
        <translation>Couronne fluide</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Comme la couronne douce, mais les voiles s&apos;écoulent en longs courants.</translation>
    </message>
    <message>
        <source>Korona</source>
        <translation>Couronne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Entoure les contours de l&apos;image de traînées lumineuses de la couleur choisie.</translation>
    </message>
    <message>
        <source>Nachleuchten</source>
        <translation>Rémanence</translation>
    </message>
    <message>
        <source>tooltip SG Nachleuchten</source>
        <translation>Durée de la lueur des traînées.</translation>
    </message>
    <message>
        <source>tooltip SG Intensität</source>
        <translation>Luminosité des traînées.</translation>
    </message>
    <message>
        <source>Grundhelligkeit</source>
        <translation>Luminosité de base</translation>
    </message>
    <message>
        <source>tooltip SG Grundhelligkeit</source>
        <translation>Luminosité de l&apos;image sous les traînées.</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>tooltip SG Richtung</source>
        <translation>Le sens dans lequel les traînées sont déviées.</translation>
    </message>
    <message>
        <source>Biegung</source>
        <translation>Courbure</translation>
    </message>
    <message>
        <source>tooltip SG Biegung</source>
        <translation>Force de la courbure des traînées.</translation>
    </message>
    <message>
        <source>Rauschen</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>tooltip SG Rauschen</source>
        <translation>Irrégularité des traînées.</translation>
    </message>
    <message>
        <source>tooltip SG Farbe</source>
        <translation>La couleur de la lueur.</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation>Fait monter des flammes des contours de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip SG Glühen</source>
        <translation>Force de l&apos;incandescence des flammes.</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Dérive</translation>
    </message>
    <message>
        <source>tooltip SG Drift</source>
        <translation>Force de la dérive des flammes ou de la fumée vers le haut.</translation>
    </message>
    <message>
        <source>Frei</source>
        <translation>Inutilisé</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Fumée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation>Fait monter des volutes de fumée des contours de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip SG Dichte</source>
        <translation>Densité de la fumée.</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>tooltip SG Gradient</source>
        <translation>Dans quelle mesure la fumée suit les gradients de luminosité de l&apos;image.</translation>
    </message>
    <message>
        <source>Turbulenz</source>
        <translation>Turbulence</translation>
    </message>
    <message>
        <source>tooltip SG Turbulenz</source>
        <translation>Force des tourbillons de la fumée.</translation>
    </message>
    <message>
        <source>tooltip SG Variation</source>
        <translation>Diversité des volutes.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwertdifferenz</source>
        <translation>Mappage tonal par différence moyenne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Compense les grands écarts de luminosité en comparant chaque pixel à la moyenne de son voisinage.</translation>
    </message>
    <message>
        <source>Tonemapping logarithmisch</source>
        <translation>Mappage tonal logarithmique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Rapproche hautes lumières et ombres de la moyenne de leur voisinage sur une échelle logarithmique ; rendu naturel.</translation>
    </message>
    <message>
        <source>Tonemapping linear</source>
        <translation>Mappage tonal linéaire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Rapproche linéairement hautes lumières et ombres de la moyenne de leur voisinage.</translation>
    </message>
    <message>
        <source>Tonemapping exponentiell</source>
        <translation>Mappage tonal exponentiel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Rapproche hautes lumières et ombres de la moyenne de leur voisinage selon une courbe exponentielle ; rendu marqué.</translation>
    </message>
    <message>
        <source>Tonemapping Gradient</source>
        <translation>Mappage tonal par gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Comprime la luminosité selon ses gradients locaux, les contours gardent leur détail.</translation>
    </message>
    <message>
        <source>Tonemapping konstanter Gradient</source>
        <translation>Mappage tonal à gradient constant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation>Comme le mappage par gradient, mais avec une compression uniforme sur toute l&apos;image.</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Mappage tonal sigmoïde</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Rapproche la luminosité de son voisinage selon une courbe en S ; transitions douces.</translation>
    </message>
    <message>
        <source>Tonemapping Helligkeitsgradient</source>
        <translation>Mappage tonal par gradient de luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Combine la compensation vers la moyenne locale et une compression selon les gradients de luminosité.</translation>
    </message>
    <message>
        <source>Tonemapping intensiv</source>
        <translation>Mappage tonal intense</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Forte compensation locale pour un rendu dramatique riche en détails.</translation>
    </message>
    <message>
        <source>Tonemapping iterativ Kontrast</source>
        <translation>Mappage tonal itératif contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Compense la luminosité en plusieurs étapes en relevant le contraste local.</translation>
    </message>
    <message>
        <source>Tonemapping iterativ Brillanz</source>
        <translation>Mappage tonal itératif brillance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Compense la luminosité en plusieurs étapes en donnant de l&apos;éclat à l&apos;image.</translation>
    </message>
    <message>
        <source>Retinex</source>
        <translation>Retinex</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex</source>
        <translation>Sépare l&apos;éclairage de l&apos;image sur plusieurs échelles et le compense ; éclaircit les ombres et restitue les couleurs.</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Stufen</source>
        <translation>Sur combien d&apos;échelles l&apos;éclairage est estimé.</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Stärke</source>
        <translation>Force de la compensation de l&apos;éclairage.</translation>
    </message>
    <message>
        <source>lokal</source>
        <translation>locale</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Reichweite</source>
        <translation>L&apos;étendue du voisinage sur lequel l&apos;éclairage est mesuré.</translation>
    </message>
    <message>
        <source>Retinex Helligkeit</source>
        <translation>Retinex luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Retinex sur la luminosité seule : compense l&apos;éclairage et laisse les couleurs telles quelles.</translation>
    </message>
    <message>
        <source>Richtungsunschärfe</source>
        <translation>Flou directionnel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Étale l&apos;image dans la direction de la ligne et fait briller les parties claires.</translation>
    </message>
    <message>
        <source>tooltip BL Unschärfe Stärke</source>
        <translation>L&apos;intensité de la lueur des parties claires dans le flou ; pour la netteté directionnelle, la force de l&apos;accentuation.</translation>
    </message>
    <message>
        <source>tooltip BL Richtung</source>
        <translation>La ligne fixe la direction et la longueur de l&apos;effet.</translation>
    </message>
    <message>
        <source>tooltip BL Maskierung</source>
        <translation>Dans quelle mesure chaque luminosité de l&apos;image est touchée.</translation>
    </message>
    <message>
        <source>Horizontale Unschärfe</source>
        <translation>Flou horizontal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Rend l&apos;image floue à l&apos;horizontale, sur la largeur de la ligne.</translation>
    </message>
    <message>
        <source>Vertikale Unschärfe</source>
        <translation>Flou vertical</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Rend l&apos;image floue à la verticale, sur la hauteur de la ligne.</translation>
    </message>
    <message>
        <source>Radiale Unschärfe</source>
        <translation>Flou radial</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Fait tourner l&apos;image autour de son centre en la rendant floue, comme dans une rotation rapide.</translation>
    </message>
    <message>
        <source>tooltip BL Radial Länge</source>
        <translation>La longueur de la traînée de la rotation.</translation>
    </message>
    <message>
        <source>tooltip BL Radial Drehung</source>
        <translation>Sens et ampleur de la rotation ; le milieu ne tourne pas.</translation>
    </message>
    <message>
        <source>Richtungsschärfung</source>
        <translation>Netteté directionnelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Accentue les contours perpendiculaires à la direction de la ligne.</translation>
    </message>
    <message>
        <source>Tilt-Shift</source>
        <translation>Bascule et décentrement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Ne garde nette qu&apos;une bande le long de la ligne et rend flou le reste de l&apos;image, comme une maquette.</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Unschärfe</source>
        <translation>Le degré de flou de l&apos;image hors de la bande nette.</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Schärfe</source>
        <translation>La dureté du passage de la bande nette au flou.</translation>
    </message>
    <message>
        <source>tooltip BL Farbtemperatur</source>
        <translation>Rend les zones floues plus chaudes ou plus froides.</translation>
    </message>
    <message>
        <source>Schärfeebene</source>
        <translation>Plan de netteté</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Schärfeebene</source>
        <translation>Le long de cette ligne, l&apos;image reste nette.</translation>
    </message>
    <message>
        <source>Tilt-Farbe</source>
        <translation>Couleur basculée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Teinte l&apos;image de la couleur des deux côtés de la ligne, de moins en moins près de la ligne.</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Farbe Stärke</source>
        <translation>La force de la teinte de la couleur sur l&apos;image.</translation>
    </message>
    <message>
        <source>Helligkeit halten</source>
        <translation>Garder la luminosité</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Helligkeit halten</source>
        <translation>La part de la luminosité de chaque pixel que la teinte conserve.</translation>
    </message>
    <message>
        <source>tooltip BL Tilt Verlauf</source>
        <translation>La ligne à partir de laquelle la teinte augmente.</translation>
    </message>
    <message>
        <source>tooltip BL Farbe</source>
        <translation>La couleur de la teinte ou de la lumière.</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Relief doux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Éclaire l&apos;image depuis la position de la lumière comme si ses parties claires étaient en relief.</translation>
    </message>
    <message>
        <source>tooltip BL Radius</source>
        <translation>Jusqu&apos;où la lumière porte autour de sa position.</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>plat</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>profond</translation>
    </message>
    <message>
        <source>tooltip BL Exponent</source>
        <translation>La pente de la baisse de la lumière vers le bord.</translation>
    </message>
    <message>
        <source>tooltip BL Relief Weichzeichnung</source>
        <translation>La douceur du relief.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>tooltip BL Relief Tönung</source>
        <translation>Dans quelle mesure la lumière prend la couleur.</translation>
    </message>
    <message>
        <source>tooltip BL Licht</source>
        <translation>D&apos;où vient la lumière.</translation>
    </message>
    <message>
        <source>Reflektor</source>
        <translation>Réflecteur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Éclaircit l&apos;image comme si un réflecteur de la couleur se trouvait à la position de la lumière.</translation>
    </message>
    <message>
        <source>Lichtformer</source>
        <translation>Modeleur de lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Éclaircit l&apos;image autour de la position de la lumière et laisse la lumière baisser vers le bord.</translation>
    </message>
    <message>
        <source>Lichter schützen</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightProtect</source>
        <translation>Assombrit doucement les zones les plus claires pour qu&apos;elles ne soient pas brûlées, en gardant leurs couleurs.</translation>
    </message>
    <message>
        <source>Wiederholungen</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <source>eine</source>
        <translation>une</translation>
    </message>
    <message>
        <source>tooltip TK Wiederholungen</source>
        <translation>Combien de fois de suite la protection est appliquée.</translation>
    </message>
    <message>
        <source>tooltip TK Lichter Stärke</source>
        <translation>Force de l&apos;assombrissement des hautes lumières.</translation>
    </message>
    <message>
        <source>steil</source>
        <translation>raide</translation>
    </message>
    <message>
        <source>tooltip TK Lichter Kurve</source>
        <translation>Raideur de la courbe qui comprime les hautes lumières.</translation>
    </message>
    <message>
        <source>Doppelte Dynamik</source>
        <translation>Double dynamique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoubleDynamicLuminance</source>
        <translation>Éclaircit ou assombrit l&apos;image avec une courbe appliquée deux fois, relève le contraste des tons moyens et étire le noir et le blanc.</translation>
    </message>
    <message>
        <source>tooltip TK Dynamik Helligkeit</source>
        <translation>Plus sombre vers la gauche, plus clair vers la droite ; le milieu laisse la luminosité telle quelle.</translation>
    </message>
    <message>
        <source>tooltip TK Dynamik Kontrast</source>
        <translation>Contraste que gagnent les tons moyens quand l&apos;image est éclaircie ou assombrie.</translation>
    </message>
    <message>
        <source>Lokale Kontur</source>
        <translation>Contour local</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Fait ressortir les contours : chaque point devient plus clair ou plus sombre selon qu&apos;il se détache de son entourage.</translation>
    </message>
    <message>
        <source>tooltip TK Radius</source>
        <translation>Taille de l&apos;entourage auquel chaque point est comparé.</translation>
    </message>
    <message>
        <source>weicher</source>
        <translation>plus doux</translation>
    </message>
    <message>
        <source>kräftiger</source>
        <translation>plus marqué</translation>
    </message>
    <message>
        <source>tooltip TK Kontur Stärke</source>
        <translation>Contours plus marqués vers la droite, plus doux vers la gauche ; le milieu laisse l&apos;image telle quelle.</translation>
    </message>
    <message>
        <source>tooltip TK Maskierung</source>
        <translation>Dans quelle mesure chaque luminosité de l&apos;image est touchée.</translation>
    </message>
    <message>
        <source>Farbkontrast</source>
        <translation>Contraste des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Renforce les différences de couleur : chaque canal est écarté de la couleur moyenne de son entourage, les bords sont préservés.</translation>
    </message>
    <message>
        <source>tooltip TK Farbkontrast Stärke</source>
        <translation>Force avec laquelle chaque couleur est écartée de celle de son entourage ; à 0 % l&apos;image reste telle quelle, en dessous les couleurs se rapprochent de leur entourage.</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Contour doux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation>Retrace les contours en douceur : les bords sont accentués ou atténués par une superposition douce.</translation>
    </message>
    <message>
        <source>tooltip TK Weiche Kontur Größe</source>
        <translation>Largeur de la frange douce autour des contours.</translation>
    </message>
    <message>
        <source>Original einblenden</source>
        <translation>Fondre avec l&apos;original</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Réintègre l&apos;image non traitée : atténue l&apos;effet des opérateurs précédents ou, vers la gauche, le renforce.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>weg vom Original</source>
        <translation>loin de l&apos;original</translation>
    </message>
    <message>
        <source>zum Original</source>
        <translation>vers l&apos;original</translation>
    </message>
    <message>
        <source>tooltip TK Original Anteil</source>
        <translation>Plus d&apos;original vers la droite, rien au milieu, plus loin de l&apos;original vers la gauche.</translation>
    </message>
    <message>
        <source>Glättung je Kanal</source>
        <translation>Lissage par canal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Lisse chaque canal de couleur séparément avec un flou qui préserve les bords, par exemple pour réduire le bruit du canal bleu.</translation>
    </message>
    <message>
        <source>tooltip TK Kanal Rot</source>
        <translation>Force du lissage du canal rouge.</translation>
    </message>
    <message>
        <source>tooltip TK Kanal Grün</source>
        <translation>Force du lissage du canal vert.</translation>
    </message>
    <message>
        <source>tooltip TK Kanal Blau</source>
        <translation>Force du lissage du canal bleu.</translation>
    </message>
    <message>
        <source>Lokaler Weißabgleich</source>
        <translation>Balance des blancs locale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Supprime les dominantes de couleur zone par zone : la couleur de l&apos;entourage de chaque point est neutralisée.</translation>
    </message>
    <message>
        <source>tooltip TK Weißabgleich Stärke</source>
        <translation>Force de la suppression de la dominante de couleur.</translation>
    </message>
    <message>
        <source>Farbverstärker</source>
        <translation>Renforcement des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Renforce les détails et le microcontraste uniquement là où la couleur est proche de la couleur choisie.</translation>
    </message>
    <message>
        <source>tooltip TK Verstärker Stärke</source>
        <translation>Force du renforcement des différences avec l&apos;entourage.</translation>
    </message>
    <message>
        <source>Mikrokontrast</source>
        <translation>Microcontraste</translation>
    </message>
    <message>
        <source>tooltip TK Mikrokontrast</source>
        <translation>Part du contraste fin par rapport au contraste grossier.</translation>
    </message>
    <message>
        <source>tooltip TK Zielfarbe</source>
        <translation>Seules les zones proches de cette couleur sont renforcées.</translation>
    </message>
    <message>
        <source>Kunstverstärker</source>
        <translation>Renforcement artistique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Compare chaque point à la luminosité moyenne de son entourage et exagère la différence, ce qui donne à l&apos;image un aspect peint.</translation>
    </message>
    <message>
        <source>Schwarzweiß nach Farbtönen</source>
        <translation>Noir et blanc par teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Convertit l&apos;image en noir et blanc ; un curseur par teinte fixe la clarté de cette teinte dans le gris.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Rot</source>
        <translation>Clarté des tons rouges dans le noir et blanc.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Gelb</source>
        <translation>Clarté des tons jaunes dans le noir et blanc.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Grün</source>
        <translation>Clarté des tons verts dans le noir et blanc.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Cyan</source>
        <translation>Clarté des tons cyan dans le noir et blanc.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Blau</source>
        <translation>Clarté des tons bleus dans le noir et blanc.</translation>
    </message>
    <message>
        <source>tooltip SW Grau Magenta</source>
        <translation>Clarté des tons magenta dans le noir et blanc.</translation>
    </message>
    <message>
        <source>Schwarzweiß mit Schlüsselfarbe</source>
        <translation>Noir et blanc avec couleur clé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Passe l&apos;image en noir et blanc et ne laisse que la couleur clé, renforcée.</translation>
    </message>
    <message>
        <source>Graustufen</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>tooltip SW Graustufen</source>
        <translation>La courbe fixe la clarté de chaque luminosité dans le gris.</translation>
    </message>
    <message>
        <source>Schlüsselfarbe</source>
        <translation>Couleur clé</translation>
    </message>
    <message>
        <source>tooltip SW Schlüsselfarbe behalten</source>
        <translation>La couleur qui reste en couleur ; les tons qui en sont proches gardent leur couleur.</translation>
    </message>
    <message>
        <source>Schlüsselfarbe entfärben</source>
        <translation>Couleur clé en gris</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Passe seulement la couleur clé en gris et renforce toutes les autres couleurs.</translation>
    </message>
    <message>
        <source>tooltip SW Schlüsselfarbe entfärben</source>
        <translation>La couleur qui passe en gris ; les tons qui en sont proches perdent leur couleur.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Inverse toutes les luminosités et couleurs, comme un négatif de film.</translation>
    </message>
    <message>
        <source>Rote Augen entfernen</source>
        <translation>Supprimer les yeux rouges</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Retire le rouge des pupilles que le flash a fait briller en rouge ; à peindre de préférence sur les yeux seuls.</translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>tooltip SW Rote Augen Empfindlichkeit</source>
        <translation>Plus elle est élevée, moins le rouge doit dominer pour être retiré.</translation>
    </message>
    <message>
        <source>Farbspektrum</source>
        <translation>Spectre de couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum</source>
        <translation>Rend certaines teintes plus saturées et profondes, ou plus pâles et claires.</translation>
    </message>
    <message>
        <source>tiefer</source>
        <translation>plus profond</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Rot</source>
        <translation>Tons rouges : vers la droite plus saturés et sombres, vers la gauche plus pâles et clairs.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Orange</source>
        <translation>Tons orangés : vers la droite plus saturés et sombres, vers la gauche plus pâles et clairs.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Gelb</source>
        <translation>Tons jaunes : vers la droite plus saturés et sombres, vers la gauche plus pâles et clairs.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Grün</source>
        <translation>Tons verts : vers la droite plus saturés et sombres, vers la gauche plus pâles et clairs.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Himmelblau</source>
        <translation>Tons bleu ciel : vers la droite plus saturés et sombres, vers la gauche plus pâles et clairs.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Königsblau</source>
        <translation>Tons bleu roi : vers la droite plus saturés et sombres, vers la gauche plus pâles et clairs.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Lila</source>
        <translation>Tons violets : vers la droite plus saturés et sombres, vers la gauche plus pâles et clairs.</translation>
    </message>
    <message>
        <source>tooltip SW Spektrum Magenta</source>
        <translation>Tons magenta : vers la droite plus saturés et sombres, vers la gauche plus pâles et clairs.</translation>
    </message>
    <message>
        <source>gewogener RGB-Schwarzpunkt</source>
        <translation>Point noir RVB pondéré</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Fixe pour chaque canal de couleur son propre point noir d&apos;après son histogramme, ce qui retire les dominantes des ombres.</translation>
    </message>
    <message>
        <source>tooltip SW Schwarzpunkt Rot</source>
        <translation>Part du canal rouge qui devient noire à l&apos;extrémité sombre.</translation>
    </message>
    <message>
        <source>tooltip SW Schwarzpunkt Grün</source>
        <translation>Part du canal vert qui devient noire à l&apos;extrémité sombre.</translation>
    </message>
    <message>
        <source>tooltip SW Schwarzpunkt Blau</source>
        <translation>Part du canal bleu qui devient noire à l&apos;extrémité sombre.</translation>
    </message>
    <message>
        <source>halber gewogener Schwarz/Weißpunkt</source>
        <translation>Demi point noir/blanc pondéré</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalfWeighedBW</source>
        <translation>Comme le point noir/blanc pondéré, mais n&apos;étire les tons qu&apos;à moitié.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc automatique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Mesure les parties la plus sombre et la plus claire de l&apos;image et étire les tons entre elles sur toute la plage.</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Adoucit l&apos;image comme un objectif à grande ouverture ; les points clairs deviennent des disques de la forme du diaphragme.</translation>
    </message>
    <message>
        <source>Blendenform</source>
        <translation>Forme du diaphragme</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Blendenform</source>
        <translation>La forme que prennent les points clairs dans le flou.</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Größe</source>
        <translation>Taille des disques de flou.</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Drehung</source>
        <translation>Fait tourner la forme du diaphragme.</translation>
    </message>
    <message>
        <source>Lichter betonen</source>
        <translation>Accentuer les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Lichter betonen</source>
        <translation>Dans quelle mesure les parties claires dominent le flou.</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>kräftig</source>
        <translation>vif</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Sättigung</source>
        <translation>Vers la gauche le flou devient plus gris, vers la droite plus coloré.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Genauigkeit</source>
        <translation>Finesse du calcul du flou ; plus fin prend plus de temps.</translation>
    </message>
    <message>
        <source>Bokeh-Licht</source>
        <translation>Lumière bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Pose les hautes lumières en disques de flou lumineux sur une image assombrie.</translation>
    </message>
    <message>
        <source>Lichtstärke</source>
        <translation>Intensité lumineuse</translation>
    </message>
    <message>
        <source>tooltip BL Bokeh Lichtstärke</source>
        <translation>Éclat des disques de lumière et assombrissement de l&apos;image en dessous.</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Débruitage (variance)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Lisse les zones planes avec la moyenne de leur voisinage et laisse intacts les bords et les textures dont la luminosité varie fortement.</translation>
    </message>
    <message>
        <source>tooltip DT Varianz Stärke</source>
        <translation>Intensité du lissage : des valeurs plus élevées lissent aussi les zones un peu texturées.</translation>
    </message>
    <message>
        <source>Entrauschen (MinMax)</source>
        <translation>Débruitage (min/max)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Rapproche la luminosité de chaque pixel de la moyenne de ses voisins directs, moins sur les bords ; les couleurs sont conservées.</translation>
    </message>
    <message>
        <source>tooltip DT MinMax Stärke</source>
        <translation>Jusqu&apos;où la luminosité est rapprochée de la moyenne des voisins.</translation>
    </message>
    <message>
        <source>Entrauschen (iterativ)</source>
        <translation>Débruitage (itératif)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Lisse d&apos;abord les zones planes, puis la luminosité en plusieurs passes d&apos;intensité décroissante : efficace sur un bruit fort.</translation>
    </message>
    <message>
        <source>tooltip DT Iterativ Stärke</source>
        <translation>Intensité du lissage dans la première passe et les suivantes.</translation>
    </message>
    <message>
        <source>Doppelkontur</source>
        <translation>Double contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Mélange chaque pixel avec les voisins dont la luminosité diffère le plus de la sienne : les bords reçoivent un liseré doublé et doux.</translation>
    </message>
    <message>
        <source>tooltip DT Doppelkontur Radius</source>
        <translation>Jusqu&apos;où vont les voisins, donc la largeur du liseré doublé.</translation>
    </message>
    <message>
        <source>tooltip DT Doppelkontur Stärke</source>
        <translation>Poids des voisins proches par rapport aux voisins éloignés.</translation>
    </message>
    <message>
        <source>Artefakte entfernen</source>
        <translation>Supprimer les artefacts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Lisse les blocs et les paliers des zones planes sur plusieurs tailles et répartit à nouveau les tons par une fine diffusion ; les détails restent.</translation>
    </message>
    <message>
        <source>tooltip DT Artefakte Glättung</source>
        <translation>Poids des grandes tailles par rapport aux fines : des valeurs plus élevées lissent plus doucement.</translation>
    </message>
    <message>
        <source>tooltip DT Artefakte Reichweite</source>
        <translation>Nombre de tailles lissées, du pixel isolé aux grands blocs.</translation>
    </message>
    <message>
        <source>Tonstufen</source>
        <translation>Niveaux de ton</translation>
    </message>
    <message>
        <source>tooltip DT Artefakte Tonstufen</source>
        <translation>Nombre de niveaux de ton par couleur vers lequel l&apos;image lissée est ramenée par diffusion : peu de niveaux donnent un aspect granuleux.</translation>
    </message>
    <message>
        <source>Schärfen RGB (HD)</source>
        <translation>Accentuation RVB (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Accentue le rouge, le vert et le bleu chacun séparément par rapport aux zones semblables voisines : les structures fines ressortent, les zones planes restent calmes.</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>sharpen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>jpg</source>
        <translation>APS-C</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>Plein format</translation>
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
        <translation>Photo de nuit</translation>
    </message>
    <message>
        <source>astro</source>
        <translation>Astronomie</translation>
    </message>
    <message>
        <source>favourites</source>
        <translation>Favoris</translation>
    </message>
</context>
<context>
    <name>PlaneExport</name>
    <message>
        <source>MyImage</source>
        <translation>MonImage</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Mémoire insuffisante pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Enregistrement de la carte de profondeur</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Enregistrement du masque</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Enregistrer la texture comme image</translation>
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
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l’image</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Chargement des images</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrement de l’image</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrement du projet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Ouverture du projet</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Restauration des points d’annulation</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Nettoyage des points d’annulation</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Chargement des textures système...</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Charger une base de textures</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Création de la texture</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alignement des images</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimisation de l’exposition</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Suppression des images fantômes</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrement de la carte de profondeur</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrement du masque</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Mise à jour de l’historique</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Création de la série d’expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exportation de la série d’expositions</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animation web</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analyse de la série</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Évaluation des contributions</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Retrait des images inutilisées...</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Empilement d&apos;une séquence d&apos;images</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Enregistrement de l&apos;image empilée...</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Préparation de l&apos;impression</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>Der Datenordner ist ein symbolischer Link; Projekte werden nur in einen echten Ordner gespeichert</source>
        <translation>Le dossier de données est un lien symbolique ; les projets ne sont enregistrés que dans un vrai dossier</translation>
    </message>
    <message>
        <source>Der Datenordner ist kein Ordner</source>
        <translation>Le dossier de données n&apos;est pas un dossier</translation>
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
        <translation>disque plein</translation>
    </message>
    <message>
        <source>Datei ist schreibgeschützt</source>
        <translation>le fichier est protégé en écriture</translation>
    </message>
    <message>
        <source>Datei unvollständig geschrieben</source>
        <translation>le fichier n’a pas été écrit entièrement</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>kein Bild</source>
        <translation>aucune image</translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt</source>
        <translation>format de fichier non pris en charge</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher</source>
        <translation>mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>ShippedAddonDialog</name>
    <message>
        <source>Addon importieren</source>
        <translation>Importer un module</translation>
    </message>
    <message>
        <source>Mit dem Programm gelieferte Addons:</source>
        <translation>Modules fournis avec le programme :</translation>
    </message>
    <message>
        <source>installiert</source>
        <translation>installé</translation>
    </message>
    <message>
        <source>Installieren</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Andere Datei...</source>
        <translation>Autre fichier...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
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
    <name>Statistic</name>
    <message>
        <source>Programmstarts</source>
        <translation>Démarrages du programme</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Ouverture et enregistrement</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Photos ouvertes</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Résultats enregistrés</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Projets existants ouverts</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Nouveaux projets créés</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Plus grande photo ouverte (mégapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Photos transmises à d&apos;autres programmes</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Photos reçues du plug-in</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Points d&apos;annulation enregistrés</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Points d&apos;annulation restaurés</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Photos ouvertes par glisser-déposer</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projets ouverts par glisser-déposer</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Dossiers ouverts par glisser-déposer</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Extensions installées</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Extensions supprimées</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Finition et préréglages</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Calcul le plus long (secondes)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Préréglages créés</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Préréglages supprimés</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Préréglages importés</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Préréglages exportés</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Préréglages renommés</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Utilisation des outils</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Navigateur d&apos;images ouvert</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Informations EXIF ouvertes</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogramme ouvert</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Correction des rayures et poussières ouverte</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Retouches locales ouvertes</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Navigateur d&apos;historique ouvert</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Réglages ouverts</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Test de vitesse ouvert</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Manuel ouvert</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Site web consulté</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Fenêtre « À propos » affichée</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Disposition des fenêtres réinitialisée</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Photos source recadrées</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Photos retournées horizontalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Photos retournées verticalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Photos tournées vers la gauche</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Photos tournées vers la droite</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques d&apos;utilisation</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>mégapixels/seconde</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Activer tous les filtres</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Activer les filtres jusqu’à celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Activer uniquement ce filtre</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Désactiver tous les filtres</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>Placer en haut de la liste</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>Placer en bas de la liste</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>Tout supprimer</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Optimale Entrauschung wird ermittelt</source>
        <translation>Recherche de la réduction du bruit optimale</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Création des aperçus</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Création de la galerie</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Veuillez patienter un instant</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Échap pour annuler</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>Temps de calcul restant</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Geisterbild Optimierung wird durchgeführt</source>
        <translation>Suppression des images fantômes</translation>
    </message>
</context>
<context>
    <name>filmtypes_nivorel.xml</name>
    <message>
        <source>Neutral</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>Separator Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Diafilm brillant</source>
        <translation>Diapositive éclatante</translation>
    </message>
    <message>
        <source>Negativfilm warm</source>
        <translation>Négatif chaud</translation>
    </message>
    <message>
        <source>Negativfilm kühl</source>
        <translation>Négatif froid</translation>
    </message>
    <message>
        <source>Porträtfilm</source>
        <translation>Film portrait</translation>
    </message>
    <message>
        <source>Verblasst 70er</source>
        <translation>Délavé années 70</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Traitement croisé</translation>
    </message>
    <message>
        <source>Separator Schwarzweiss</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Schwarzweiss klassisch</source>
        <translation>Noir et blanc classique</translation>
    </message>
    <message>
        <source>Schwarzweiss hart</source>
        <translation>Noir et blanc contrasté</translation>
    </message>
    <message>
        <source>Schwarzweiss weich</source>
        <translation>Noir et blanc doux</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarouge</translation>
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
        <translation>Looks et styles</translation>
    </message>
    <message>
        <source>Natur</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Malerei</source>
        <translation>Peinture</translation>
    </message>
    <message>
        <source>Strukturen</source>
        <translation>Structures</translation>
    </message>
    <message>
        <source>Farbharmonie und Licht</source>
        <translation>Harmonie des couleurs et lumière</translation>
    </message>
    <message>
        <source>Geometrie und Objektiv</source>
        <translation>Géométrie et objectif</translation>
    </message>
    <message>
        <source>Schärfen und Leuchten</source>
        <translation>Netteté et lueur</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage tonal</translation>
    </message>
    <message>
        <source>Fusionsgewichte und Fokus-Stapel</source>
        <translation>Poids de fusion et empilement de mise au point</translation>
    </message>
    <message>
        <source>Unschärfe, Tilt und Licht</source>
        <translation>Flou, bascule et lumière</translation>
    </message>
    <message>
        <source>Tonwert, Kontrast und Verstärker</source>
        <translation>Tonalité, contraste et renforcement</translation>
    </message>
    <message>
        <source>Schwarzweiß, Farbe und Tonwerte</source>
        <translation>Noir et blanc, couleur et tons</translation>
    </message>
    <message>
        <source>Entrauschen und Schärfen extra</source>
        <translation>Débruitage et accentuation supplémentaires</translation>
    </message>
    <message>
        <source>Auswahlmasken</source>
        <translation>Masques de sélection</translation>
    </message>
</context>
</TS>
