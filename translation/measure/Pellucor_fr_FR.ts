<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AlarmColorPopup</name>
    <message>
        <location filename="../../ui/AlarmColorPopup.qml" line="20" />
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>AlarmPanelButton</name>
    <message>
        <location filename="../../ui/AlarmPanelButton.qml" line="5" />
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>EnvSettingsPopup</name>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="75" />
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="86" />
        <source>Sharpness:</source>
        <translation>Netteté :</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="95" />
        <source>Contrast:</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="104" />
        <source>Distance(m):</source>
        <translation>Distance (m) :</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="113" />
        <source>Emissivity:</source>
        <translation>Émissivité :</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="122" />
        <source>Humidity:</source>
        <translation>Humidité :</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="131" />
        <source>Atmospheric temperature:</source>
        <translation>Température atmosphérique :</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="140" />
        <source>Reflection temperature:</source>
        <translation>Température réfléchie :</translation>
    </message>
    <message>
        <location filename="../../ui/EnvSettingsPopup.qml" line="149" />
        <source>Temperature unit:</source>
        <translation>Unité de température :</translation>
    </message>
    <message>
        <source>m</source>
        <extracomment>The unit after a distance in metres, as the settings show it.</extracomment>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>LeftMenu</name>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="89" />
        <location filename="../../ui/LeftMenu.qml" line="267" />
        <source>Isothermal Mode</source>
        <translation>Mode isotherme</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="89" />
        <location filename="../../ui/LeftMenu.qml" line="268" />
        <source>Stretch Mode</source>
        <translation>Mode étirement</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="149" />
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="158" />
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="167" />
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="176" />
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="185" />
        <source>Global temp</source>
        <translation>Température globale</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="188" />
        <source>Enable Full Area temp. measuring</source>
        <translation>Mesure de toute la zone activée</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="189" />
        <source>Disable Full Area temp. measuring</source>
        <translation>Mesure de toute la zone désactivée</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="197" />
        <location filename="../../ui/LeftMenu.qml" line="295" />
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="205" />
        <source>3D heat map</source>
        <translation>Carte thermique 3D</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="213" />
        <location filename="../../ui/LeftMenu.qml" line="253" />
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="221" />
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="229" />
        <source>Temp bar</source>
        <translation>Barre de température</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="237" />
        <source>Mirror,flip and rotate</source>
        <translation>Miroir, retournement et rotation</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="245" />
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="254" />
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="255" />
        <location filename="../../ui/LeftMenu.qml" line="284" />
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="266" />
        <source>Temp bar OFF</source>
        <translation>Barre de température désactivée</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="274" />
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="275" />
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="278" />
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="300" />
        <source>Are you sure you want to delete all the items?</source>
        <translation>Voulez-vous vraiment supprimer tous les éléments ?</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="322" />
        <source>Degree of rotation</source>
        <translation>Angle de rotation</translation>
    </message>
    <message>
        <location filename="../../ui/LeftMenu.qml" line="332" />
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>PainterItems</name>
    <message>
        <location filename="../../ui/PainterItems.qml" line="417" />
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="422" />
        <source>This item is recording, are you sure to delete it?</source>
        <translation>Cet élément est en cours d'enregistrement. Le supprimer ?</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="112" />
        <source>%1: Number of items exceeds upper limit (%2)</source>
        <translation>%1 : le nombre d'éléments dépasse la limite (%2)</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="120" />
        <source>%1: The drawing is not legal</source>
        <translation>%1 : le dessin n'est pas valide</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location filename="../../ui/PainterItems.qml" line="67" />
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Stop and save the curve of %1, then delete %1?</source>
        <translation>Arrêter et enregistrer la courbe de %1, puis supprimer %1 ?</translation>
    </message>
    <message>
        <source>Stop and save the curve of %1, then delete all shapes?</source>
        <translation>Arrêter et enregistrer la courbe de %1, puis supprimer toutes les formes ?</translation>
    </message>
    <message>
        <source>Stop and save the curves of %1, then delete all shapes?</source>
        <translation>Arrêter et enregistrer les courbes de %1, puis supprimer toutes les formes ?</translation>
    </message>
</context>
<context>
    <name>PaletteMenu</name>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>WhiteHot</source>
        <translation>Blanc chaud</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>BlackHot</source>
        <translation>Noir chaud</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="13" />
        <source>Ironbow</source>
        <translation>Arc de fer</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>RedHot</source>
        <translation>Rouge chaud</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>Rainbow</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="14" />
        <source>Jungle</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>Aurora</source>
        <translation>Aurore</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="15" />
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="16" />
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <location filename="../../ui/PaletteMenu.qml" line="16" />
        <source>Lava</source>
        <translation>Lave</translation>
    </message>
</context>
<context>
    <name>PseudoColorBar</name>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="84" />
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="84" />
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="184" />
        <location filename="../../ui/PseudoColorBar.qml" line="191" />
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="216" />
        <source>High temperature</source>
        <translation>Température haute</translation>
    </message>
    <message>
        <location filename="../../ui/PseudoColorBar.qml" line="224" />
        <source>Low temperature</source>
        <translation>Température basse</translation>
    </message>
    <message>
        <source>Enter temperatures from %1 to %2 %3</source>
        <translation>Saisissez des températures de %1 à %2 %3</translation>
    </message>
    <message>
        <source>The low temperature must be below the high temperature</source>
        <translation>La température basse doit être inférieure à la haute</translation>
    </message>
</context>
<context>
    <name>RightMenu</name>
    <message>
        <location filename="../../ui/RightMenu.qml" line="96" />
        <source>Hide menu</source>
        <translation>Masquer le menu</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="96" />
        <source>Show menu</source>
        <translation>Afficher le menu</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="128" />
        <source>Temperature alarm</source>
        <translation>Alarme de température</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="138" />
        <source>Overtemperature alarm</source>
        <translation>Alarme de surchauffe</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="145" />
        <source>Temperature upper limit</source>
        <translation>Limite haute de température</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="166" />
        <source>Temperature lower limit</source>
        <translation>Limite basse de température</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="197" />
        <source>Burst shooting</source>
        <translation>Prise de vue en rafale</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="207" />
        <source>High temp capture</source>
        <translation>Capture haute température</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="225" />
        <source>Low temp capture</source>
        <translation>Capture basse température</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="242" />
        <source>Burst shooting interval(s)</source>
        <translation>Intervalle de rafale (s)</translation>
    </message>
    <message>
        <location filename="../../ui/RightMenu.qml" line="251" />
        <source>Maximum number of burst shots</source>
        <translation>Nombre maximal de prises</translation>
    </message>
    <message>
        <source>Shots left: %1</source>
        <translation>Prises restantes : %1</translation>
    </message>
</context>
<context>
    <name>ShapeSettingsPopup</name>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="57" />
        <source>Distance(m):</source>
        <translation>Distance (m) :</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="65" />
        <source>Emissivity:</source>
        <translation>Émissivité :</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="73" />
        <source>Humidity:</source>
        <translation>Humidité :</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="81" />
        <source>Atmospheric temperature:</source>
        <translation>Température atmosphérique :</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="89" />
        <source>Reflection temperature:</source>
        <translation>Température réfléchie :</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="97" />
        <source>Over temperature alarm:</source>
        <translation>Alarme de surchauffe :</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="110" />
        <source>Temperature upper limit</source>
        <translation>Limite haute de température</translation>
    </message>
    <message>
        <location filename="../../ui/ShapeSettingsPopup.qml" line="123" />
        <source>Temperature lower limit</source>
        <translation>Limite basse de température</translation>
    </message>
</context>
</TS>