<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BasicButton</name>
    <message>
        <location filename="../ui/BasicButton.qml" line="+14"/>
        <source>Button</source>
        <translation>Botón</translation>
    </message>
</context>
<context>
    <name>BasicMenuButton</name>
    <message>
        <location filename="../ui/BasicMenuButton.qml" line="+12"/>
        <source>Button</source>
        <translation>Botón</translation>
    </message>
</context>
<context>
    <name>BasicPopup</name>
    <message>
        <location filename="../ui/BasicPopup.qml" line="+49"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>BasicWindow</name>
    <message>
        <location filename="../ui/BasicWindow.qml" line="+45"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Screenshot failed: %1</source>
        <translation>Error al guardar la captura: %1</translation>
    </message>
    <message>
        <source>The album folder %1 cannot be written to; %2 is used</source>
        <translation>No se puede escribir en la carpeta del álbum %1; se usa %2</translation>
    </message>
    <message>
        <source>the temperature data cannot be stored in the picture</source>
        <translation>los datos de temperatura no se pueden guardar en la imagen</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>no se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>The album folder %1 is not there (is its drive connected?); %2 is used</source>
        <translation>La carpeta del álbum %1 no existe (¿está conectada su unidad?); se usa %2</translation>
    </message>
    <message>
        <source>Correction failed, uncorrected value shown: %1</source>
        <translation>Corrección fallida, se muestra el valor sin corregir: %1</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>imagen completa</translation>
    </message>
    <message>
        <source>The camera stopped delivering pictures</source>
        <translation>La cámara ha dejado de enviar imágenes</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Imagen guardada en %1</translation>
    </message>
    <message>
        <source>Picture save failed: %1</source>
        <translation>No se pudo guardar la imagen: %1</translation>
    </message>
    <message>
        <source>No program can open %1</source>
        <translation>Ningún programa puede abrir %1</translation>
    </message>
    <message>
        <location filename="../src/centermodule_ui.cpp" line="+130"/>
        <source>Report saved to %1</source>
        <translation>Informe guardado en %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Report save failed</source>
        <translation>No se pudo guardar el informe</translation>
    </message>
    <message>
        <location line="+361"/>
        <source>Read Error</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>FFC busy</source>
        <translation>FFC ocupado</translation>
    </message>
    <message>
        <source>FFC failed</source>
        <translation>Error de FFC</translation>
    </message>
    <message>
        <source>Recording not started: %1</source>
        <translation>Grabación no iniciada: %1</translation>
    </message>
    <message>
        <source>no camera streams</source>
        <translation>no hay flujos de la cámara</translation>
    </message>
    <message>
        <source>the air temperature %1</source>
        <translation>la temperatura atmosférica %1</translation>
    </message>
    <message>
        <source>the distance %1 m</source>
        <translation>la distancia %1 m</translation>
    </message>
    <message>
        <source>the emissivity %1</source>
        <translation>la emisividad %1</translation>
    </message>
    <message>
        <source>the humidity %1</source>
        <translation>la humedad %1</translation>
    </message>
    <message>
        <source>the reflected temperature %1</source>
        <translation>la temperatura reflejada %1</translation>
    </message>
    <message>
        <source>the humidity and air temperature set for %1</source>
        <translation>la humedad y la temperatura atmosférica definidas para %1</translation>
    </message>
    <message>
        <source>Saved; the picture cannot keep %1</source>
        <translation>Guardado; la imagen no puede conservar %1</translation>
    </message>
    <message>
        <source>Correction failed, shown as out of range: %1</source>
        <translation>Corrección fallida, se muestra como fuera de rango: %1</translation>
    </message>
    <message>
        <source>No correction table was found in %1: the values shown are uncorrected</source>
        <translation>No se encontró ninguna tabla de corrección en %1: los valores mostrados no están corregidos</translation>
    </message>
    <message>
        <source>The correction table %1 cannot be used: the values shown are uncorrected</source>
        <translation>La tabla de corrección %1 no se puede usar: los valores mostrados no están corregidos</translation>
    </message>
    <message>
        <source>Snapshot not taken: %1 snapshots are still waiting to be saved</source>
        <translation>Captura no tomada: %1 capturas esperan todavía a guardarse</translation>
    </message>
    <message>
        <source>The album&apos;s disk does not answer; the snapshot is written when it does</source>
        <translation>El disco del álbum no responde; la captura se escribirá cuando responda</translation>
    </message>
    <message>
        <source>Files are still being written to a disk that does not answer; the program ends once they are written. Close it again to quit without them.</source>
        <translation>Aún se están escribiendo archivos en un disco que no responde; el programa se cerrará cuando estén escritos. Ciérrelo de nuevo para salir sin ellos.</translation>
    </message>
    <message>
        <source>the download is incomplete</source>
        <translation>la descarga está incompleta</translation>
    </message>
    <message>
        <source>another download is under way</source>
        <translation>ya hay otra descarga en curso</translation>
    </message>
    <message>
        <source>the camera is busy with a command</source>
        <translation>la cámara está ocupada con un comando</translation>
    </message>
    <message>
        <source>the installer cannot be started</source>
        <translation>no se puede iniciar el instalador</translation>
    </message>
    <message>
        <source>the camera did not take the firmware</source>
        <translation>la cámara no aceptó el firmware</translation>
    </message>
    <message>
        <source>The disk of %1 does not answer; waiting for it</source>
        <translation>El disco de %1 no responde; se espera a que responda</translation>
    </message>
</context>
<context>
    <name>DisplayArea</name>
    <message>
        <location filename="../ui/DisplayArea.qml" line="+40"/>
        <source>Mirror</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+66"/>
        <source>Rotate </source>
        <translation>Girar </translation>
    </message>
    <message>
        <location line="-66"/>
        <location line="+66"/>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Reset mirror flip and rotate</source>
        <translation>Espejo, volteo y giro restablecidos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset mirror and flip, Can not reset rotate during recording</source>
        <translation>Espejo y volteo restablecidos; el giro no se puede restablecer durante la grabación</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom ON</source>
        <translation>Zoom activado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom OFF</source>
        <translation>Zoom desactivado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom reset completed</source>
        <translation>Zoom restablecido</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>current zoom:</source>
        <translation>Zoom actual: </translation>
    </message>
    <message>
        <source>Screenshot failed: the picture cannot be taken now</source>
        <translation>Error al guardar la captura: ahora no se puede tomar la imagen</translation>
    </message>
</context>
<context>
    <name>Qm310UvcTransferAsic_384_640</name>
    <message>
        <location filename="../interfaces/qm310uvctransferasic_384_640_cmd.cpp" line="+648"/>
        <source>白热</source>
        <translation>Blanco caliente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>辉金</source>
        <translation>Oro brillante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>铁红</source>
        <translation>Hierro rojo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>彩虹</source>
        <translation>Arcoíris</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>微光</source>
        <translation>Luz tenue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极光</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>红热</source>
        <translation>Rojo caliente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>丛林</source>
        <translation>Selva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>医疗</source>
        <translation>Médica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Negro caliente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>金红</source>
        <translation>Oro rojo</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../components/report/report.cpp" line="+215"/>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detecting condition</source>
        <translation>Condiciones de medición</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance:</source>
        <translation>Distancia:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissivity:</source>
        <translation>Emisividad:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient humidity:</source>
        <translation>Humedad ambiente:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment temperature:</source>
        <translation>Temperatura ambiente:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Infrared data</source>
        <translation>Datos infrarrojos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1.Image</source>
        <translation>1.Imagen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>2.Temperature measurement</source>
        <translation>2.Medición de temperatura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowest Temp</source>
        <translation>Temp. mínima</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Highest Temp</source>
        <translation>Temp. máxima</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average Temp</source>
        <translation>Temp. media</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissivity</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Humidity</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Environment Temp</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Reflected temperature:</source>
        <translation>Temperatura reflejada:</translation>
    </message>
    <message>
        <source>Reflected Temp</source>
        <translation>Temp. reflejada</translation>
    </message>
    <message>
        <source>m</source>
        <extracomment>The unit after a distance in metres, as the settings show it.</extracomment>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <location filename="../ui/TopMenu.qml" line="+158"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as(Ctrl+Shift+S)</source>
        <translation>Guardar como(Ctrl+Shift+S)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Manual</source>
        <translation>Manual de usuario</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Connecting device</source>
        <translation>Conectar dispositivo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary analysis</source>
        <translation>Análisis posterior</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Photo Album</source>
        <translation>Álbum de fotos</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select file</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Are you confirm to switch language? The software will restart after switching languages</source>
        <translation>¿Cambiar de idioma? El programa se reiniciará después del cambio</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="90"/>
        <source>Only an opened picture can be saved</source>
        <translation>Solo se puede guardar una imagen abierta</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="150"/>
        <source>Choose a name ending in .jpg or .png</source>
        <translation>Elija un nombre que termine en .jpg o .png</translation>
    </message>
    <message>
        <source>media files</source>
        <translation>Archivos multimedia</translation>
    </message>
    <message>
        <source>image files</source>
        <translation>Archivos de imagen</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../components/transfer/transfer.cpp" line="+407"/>
        <source>白热</source>
        <translation>Blanco caliente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板3</source>
        <translation>Paleta 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板4</source>
        <translation>Paleta 4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板5</source>
        <translation>Paleta 5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板6</source>
        <translation>Paleta 6</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板7</source>
        <translation>Paleta 7</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板8</source>
        <translation>Paleta 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>色板9</source>
        <translation>Paleta 9</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板10</source>
        <translation>Paleta 10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Negro caliente</translation>
    </message>
</context>
<context>
    <name>FileDialogFitter</name>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 TiB</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../main.qml" line="+19"/>
        <source>Thermiqa</source>
        <translation>Thermiqa</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Stop failed</source>
        <translation>Error al detener</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stop success</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Thermal Camera</source>
        <translation>Cámara térmica</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Device has been selected</source>
        <translation>Dispositivo seleccionado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stream info</source>
        <translation>Información del flujo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start success</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device connected</source>
        <translation>Dispositivo conectado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>current image is not supported</source>
        <translation>Esta imagen no es compatible</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Screenshot saved</source>
        <translation>Captura guardada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screenshot failed</source>
        <translation>Error al guardar la captura</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Video saved</source>
        <translation>Vídeo guardado</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FFC calibrated</source>
        <translation>FFC calibrado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFC busy</source>
        <translation>FFC ocupado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gain setting success</source>
        <translation>Ganancia ajustada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gain setting failed</source>
        <translation>No se pudo ajustar la ganancia</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+2"/>
        <source>Thermal Camera </source>
        <translation>Cámara térmica </translation>
    </message>
    <message>
        <location line="+243"/>
        <source>Open the picture</source>
        <translation>Abrir la imagen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Are you sure to close this window?</source>
        <translation>¿Seguro que desea cerrar esta ventana?</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Grabación iniciada</translation>
    </message>
    <message>
        <source>The camera&apos;s stream could not be started</source>
        <translation>No se pudo iniciar la transmisión de la cámara</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Reflected temperature</source>
        <translation>Temperatura reflejada</translation>
    </message>
</context>
<context>
    <name>BottomMenu</name>
    <message>
        <source>Temperature curve saved: %1</source>
        <translation>Curva de temperatura guardada: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1</source>
        <translation>Curva de temperatura no guardada: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. The recording goes on; stop it again to save it.</source>
        <translation>Curva de temperatura no guardada: %1. La grabación continúa; deténgala de nuevo para guardarla.</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. Its samples are lost.</source>
        <translation>Curva de temperatura no guardada: %1. Sus muestras se han perdido.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Firmware %1 is available. Click to update.</source>
        <translation>El firmware %1 está disponible. Haga clic para actualizar.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the previous video is still being saved</source>
        <translation>el vídeo anterior aún se está guardando</translation>
    </message>
    <message>
        <source>the album folder cannot be made</source>
        <translation>no se puede crear la carpeta del álbum</translation>
    </message>
    <message>
        <source>the album folder cannot be written</source>
        <translation>no se puede escribir en la carpeta del álbum</translation>
    </message>
    <message>
        <source>the album folder is read-only</source>
        <translation>la carpeta del álbum es de solo lectura</translation>
    </message>
    <message>
        <source>not enough room on the album&apos;s disk</source>
        <translation>no hay espacio suficiente en el disco del álbum</translation>
    </message>
    <message>
        <source>the video file cannot be written</source>
        <translation>no se puede escribir el archivo de vídeo</translation>
    </message>
    <message>
        <source>the video encoder cannot start</source>
        <translation>el codificador de vídeo no puede iniciarse</translation>
    </message>
    <message>
        <source>no space left on the album&apos;s disk</source>
        <translation>no queda espacio en el disco del álbum</translation>
    </message>
    <message>
        <source>the album&apos;s disk could not be written</source>
        <translation>no se pudo escribir en el disco del álbum</translation>
    </message>
    <message>
        <source>the window gave no picture to record</source>
        <translation>la ventana no proporcionó ninguna imagen para grabar</translation>
    </message>
    <message>
        <source>the video encoder failed</source>
        <translation>el codificador de vídeo falló</translation>
    </message>
    <message>
        <source>The recording was too short to keep</source>
        <translation>La grabación fue demasiado corta para conservarla</translation>
    </message>
    <message>
        <source>Recording failed: the video was removed while it was written</source>
        <translation>Error en la grabación: el vídeo se eliminó mientras se escribía</translation>
    </message>
    <message>
        <source>Recording stopped: %1; %2 s were saved</source>
        <translation>Grabación detenida: %1; se guardaron %2 s</translation>
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation>Error en la grabación: %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>The video file is damaged and cannot be played</source>
        <translation>El archivo de vídeo está dañado y no se puede reproducir</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>the recording was too short to hold a sample</source>
        <translation>la grabación fue demasiado corta para contener una muestra</translation>
    </message>
    <message>
        <source>the shape&apos;s name cannot name a file</source>
        <translation>el nombre del elemento no sirve como nombre de archivo</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the workbook could not be made</source>
        <translation>no se pudo crear el libro de trabajo</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>no se pudo escribir %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>no se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>TextLineInput</name>
    <message>
        <source>At most %1 characters</source>
        <translation>Como máximo %1 caracteres</translation>
    </message>
</context>
<context>
    <name>HttpManager</name>
    <message>
        <source>the download stalled: nothing arrived for %1 s</source>
        <translation>la descarga se detuvo: no llegó nada durante %1 s</translation>
    </message>
    <message>
        <source>the download has no address</source>
        <translation>la descarga no tiene dirección</translation>
    </message>
    <message>
        <source>the download address is not valid</source>
        <translation>la dirección de descarga no es válida</translation>
    </message>
    <message>
        <source>the download cannot be written to the disk</source>
        <translation>la descarga no se puede escribir en el disco</translation>
    </message>
    <message>
        <source>the update service sent more than it announced</source>
        <translation>el servicio de actualizaciones envió más de lo anunciado</translation>
    </message>
    <message>
        <source>the download is larger than any update</source>
        <translation>la descarga es mayor que cualquier actualización</translation>
    </message>
    <message>
        <source>not enough room on the disk for the download</source>
        <translation>no hay espacio suficiente en el disco para la descarga</translation>
    </message>
    <message>
        <source>the signature of the download does not verify</source>
        <translation>la firma de la descarga no es válida</translation>
    </message>
    <message>
        <source>the download was cut short</source>
        <translation>la descarga se interrumpió antes de terminar</translation>
    </message>
    <message>
        <source>the download has no signature</source>
        <translation>la descarga no tiene firma</translation>
    </message>
    <message>
        <source>the update service cannot be reached</source>
        <translation>no se puede contactar con el servicio de actualizaciones</translation>
    </message>
    <message>
        <source>the update service&apos;s certificate is not trusted</source>
        <translation>el certificado del servicio de actualizaciones no es de confianza</translation>
    </message>
    <message>
        <source>the update service does not have the file</source>
        <translation>el servicio de actualizaciones no tiene el archivo</translation>
    </message>
    <message>
        <source>the update service answered with error %1</source>
        <translation>el servicio de actualizaciones respondió con el error %1</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>la descarga falló</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The window&apos;s settings could not be read and start anew; the old file is kept as %1</source>
        <translation>No se pudo leer la configuración de la ventana y empieza de nuevo; el archivo anterior se conserva como %1</translation>
    </message>
</context>
</TS>
