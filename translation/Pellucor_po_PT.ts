<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>BasicButton</name>
    <message>
        <location filename="../ui/BasicButton.qml" line="+14"/>
        <source>Button</source>
        <translation>Botão</translation>
    </message>
</context>
<context>
    <name>BasicMenuButton</name>
    <message>
        <location filename="../ui/BasicMenuButton.qml" line="+12"/>
        <source>Button</source>
        <translation>Botão</translation>
    </message>
</context>
<context>
    <name>BasicPopup</name>
    <message>
        <location filename="../ui/BasicPopup.qml" line="+49"/>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Screenshot failed: %1</source>
        <translation>Falha na captura: %1</translation>
    </message>
    <message>
        <source>The album folder %1 cannot be written to; %2 is used</source>
        <translation>Não é possível gravar na pasta do álbum %1; é usada %2</translation>
    </message>
    <message>
        <source>the temperature data cannot be stored in the picture</source>
        <translation>os dados de temperatura não podem ser guardados na imagem</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>não foi indicado nenhum nome de ficheiro</translation>
    </message>
    <message>
        <source>The album folder %1 is not there (is its drive connected?); %2 is used</source>
        <translation>A pasta do álbum %1 não existe (a unidade está ligada?); é usada %2</translation>
    </message>
    <message>
        <source>Correction failed, uncorrected value shown: %1</source>
        <translation>Falha na correção, mostrado o valor não corrigido: %1</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>imagem inteira</translation>
    </message>
    <message>
        <source>The camera stopped delivering pictures</source>
        <translation>A câmara deixou de enviar imagens</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Imagem guardada em %1</translation>
    </message>
    <message>
        <source>Picture save failed: %1</source>
        <translation>Não foi possível guardar a imagem: %1</translation>
    </message>
    <message>
        <source>No program can open %1</source>
        <translation>Nenhum programa consegue abrir %1</translation>
    </message>
    <message>
        <location filename="../src/centermodule_ui.cpp" line="+130"/>
        <source>Report saved to %1</source>
        <translation>Relatório guardado em %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Report save failed</source>
        <translation>Falha ao guardar o relatório</translation>
    </message>
    <message>
        <location line="+361"/>
        <source>Read Error</source>
        <translation>Erro de leitura</translation>
    </message>
    <message>
        <source>FFC busy</source>
        <translation>FFC ocupado</translation>
    </message>
    <message>
        <source>FFC failed</source>
        <translation>Falha no FFC</translation>
    </message>
    <message>
        <source>Recording not started: %1</source>
        <translation>Gravação não iniciada: %1</translation>
    </message>
    <message>
        <source>no camera streams</source>
        <translation>não há fluxos da câmara</translation>
    </message>
    <message>
        <source>the air temperature %1</source>
        <translation>a temperatura atmosférica %1</translation>
    </message>
    <message>
        <source>the distance %1 m</source>
        <translation>a distância %1 m</translation>
    </message>
    <message>
        <source>the emissivity %1</source>
        <translation>a emissividade %1</translation>
    </message>
    <message>
        <source>the humidity %1</source>
        <translation>a humidade %1</translation>
    </message>
    <message>
        <source>the reflected temperature %1</source>
        <translation>a temperatura refletida %1</translation>
    </message>
    <message>
        <source>the humidity and air temperature set for %1</source>
        <translation>a humidade e a temperatura atmosférica definidas para %1</translation>
    </message>
    <message>
        <source>Saved; the picture cannot keep %1</source>
        <translation>Guardado; a imagem não pode conservar %1</translation>
    </message>
    <message>
        <source>Correction failed, shown as out of range: %1</source>
        <translation>Falha na correção, mostrado como fora do intervalo: %1</translation>
    </message>
    <message>
        <source>No correction table was found in %1: the values shown are uncorrected</source>
        <translation>Nenhuma tabela de correção encontrada em %1: os valores mostrados não estão corrigidos</translation>
    </message>
    <message>
        <source>The correction table %1 cannot be used: the values shown are uncorrected</source>
        <translation>A tabela de correção %1 não pode ser usada: os valores mostrados não estão corrigidos</translation>
    </message>
    <message>
        <source>Snapshot not taken: %1 snapshots are still waiting to be saved</source>
        <translation>Captura não feita: %1 capturas ainda aguardam ser guardadas</translation>
    </message>
    <message>
        <source>The album&apos;s disk does not answer; the snapshot is written when it does</source>
        <translation>O disco do álbum não responde; a captura será gravada quando responder</translation>
    </message>
    <message>
        <source>Files are still being written to a disk that does not answer; the program ends once they are written. Close it again to quit without them.</source>
        <translation>Ainda estão a ser gravados ficheiros num disco que não responde; o programa termina quando estiverem gravados. Feche-o de novo para sair sem eles.</translation>
    </message>
    <message>
        <source>the download is incomplete</source>
        <translation>a transferência está incompleta</translation>
    </message>
    <message>
        <source>another download is under way</source>
        <translation>está em curso outra transferência</translation>
    </message>
    <message>
        <source>the camera is busy with a command</source>
        <translation>a câmara está ocupada com um comando</translation>
    </message>
    <message>
        <source>the installer cannot be started</source>
        <translation>não é possível iniciar o instalador</translation>
    </message>
    <message>
        <source>the camera did not take the firmware</source>
        <translation>a câmara não aceitou o firmware</translation>
    </message>
    <message>
        <source>The disk of %1 does not answer; waiting for it</source>
        <translation>O disco de %1 não responde; a aguardar resposta</translation>
    </message>
</context>
<context>
    <name>DisplayArea</name>
    <message>
        <location filename="../ui/DisplayArea.qml" line="+40"/>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flip</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+66"/>
        <source>Rotate </source>
        <translation>Rodar </translation>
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
        <translation>Espelho, inversão e rotação repostos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset mirror and flip, Can not reset rotate during recording</source>
        <translation>Espelho e inversão repostos; a rotação não pode ser reposta durante a gravação</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom ON</source>
        <translation>Zoom ligado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom OFF</source>
        <translation>Zoom desligado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom reset completed</source>
        <translation>Zoom reposto</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>current zoom:</source>
        <translation>Zoom atual: </translation>
    </message>
    <message>
        <source>Screenshot failed: the picture cannot be taken now</source>
        <translation>Falha na captura: a imagem não pode ser obtida agora</translation>
    </message>
</context>
<context>
    <name>Qm310UvcTransferAsic_384_640</name>
    <message>
        <location filename="../interfaces/qm310uvctransferasic_384_640_cmd.cpp" line="+648"/>
        <source>白热</source>
        <translation>Branco quente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>辉金</source>
        <translation>Ouro brilhante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>铁红</source>
        <translation>Ferro vermelho</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>彩虹</source>
        <translation>Arco-íris</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>微光</source>
        <translation>Luz fraca</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极光</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>红热</source>
        <translation>Vermelho quente</translation>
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
        <translation>Preto quente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>金红</source>
        <translation>Ouro vermelho</translation>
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
        <translation>Local:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detecting condition</source>
        <translation>Condições de medição</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance:</source>
        <translation>Distância:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissivity:</source>
        <translation>Emissividade:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient humidity:</source>
        <translation>Humidade ambiente:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment temperature:</source>
        <translation>Temperatura ambiente:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Infrared data</source>
        <translation>Dados de infravermelho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1.Image</source>
        <translation>1.Imagem</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>2.Temperature measurement</source>
        <translation>2.Medição de temperatura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>Item</translation>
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
        <translation>Temp. média</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissivity</source>
        <translation>Emissividade</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Humidity</source>
        <translation>Humidade</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Environment Temp</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Annotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>Reflected temperature:</source>
        <translation>Temperatura refletida:</translation>
    </message>
    <message>
        <source>Reflected Temp</source>
        <translation>Temp. refletida</translation>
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
        <translation>Ficheiro</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Manual</source>
        <translation>Manual do utilizador</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Connecting device</source>
        <translation>Ligar dispositivo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary analysis</source>
        <translation>Análise posterior</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Photo Album</source>
        <translation>Álbum de fotografias</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select file</source>
        <translation>Selecionar ficheiro</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save file</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Are you confirm to switch language? The software will restart after switching languages</source>
        <translation>Mudar de idioma? O programa reinicia depois da mudança</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="90"/>
        <source>Only an opened picture can be saved</source>
        <translation>Só é possível guardar uma imagem aberta</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="150"/>
        <source>Choose a name ending in .jpg or .png</source>
        <translation>Escolha um nome terminado em .jpg ou .png</translation>
    </message>
    <message>
        <source>media files</source>
        <translation>Ficheiros multimédia</translation>
    </message>
    <message>
        <source>image files</source>
        <translation>Ficheiros de imagem</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>Todos os ficheiros</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../components/transfer/transfer.cpp" line="+407"/>
        <source>白热</source>
        <translation>Branco quente</translation>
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
        <translation>Preto quente</translation>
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
        <translation>Falha ao parar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stop success</source>
        <translation>Parado</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Thermal Camera</source>
        <translation>Câmara térmica</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Device has been selected</source>
        <translation>Dispositivo selecionado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stream info</source>
        <translation>Informação do fluxo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start success</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device connected</source>
        <translation>Dispositivo ligado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>current image is not supported</source>
        <translation>Esta imagem não é suportada</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Screenshot saved</source>
        <translation>Captura guardada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screenshot failed</source>
        <translation>Falha na captura</translation>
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
        <translation>Ganho definido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gain setting failed</source>
        <translation>Falha ao definir o ganho</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+2"/>
        <source>Thermal Camera </source>
        <translation>Câmara térmica </translation>
    </message>
    <message>
        <location line="+243"/>
        <source>Open the picture</source>
        <translation>Abrir a imagem</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Are you sure to close this window?</source>
        <translation>Tem a certeza de que pretende fechar esta janela?</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Gravação iniciada</translation>
    </message>
    <message>
        <source>The camera&apos;s stream could not be started</source>
        <translation>Não foi possível iniciar a transmissão da câmara</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <source>Select folder</source>
        <translation>Selecionar pasta</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <source>Select folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Reflected temperature</source>
        <translation>Temperatura refletida</translation>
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
        <translation>Curva de temperatura não guardada: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. The recording goes on; stop it again to save it.</source>
        <translation>Curva de temperatura não guardada: %1. A gravação continua; pare-a novamente para a guardar.</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. Its samples are lost.</source>
        <translation>Curva de temperatura não guardada: %1. As suas amostras perderam-se.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Firmware %1 is available. Click to update.</source>
        <translation>O firmware %1 está disponível. Clique para atualizar.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the previous video is still being saved</source>
        <translation>o vídeo anterior ainda está a ser guardado</translation>
    </message>
    <message>
        <source>the album folder cannot be made</source>
        <translation>não é possível criar a pasta do álbum</translation>
    </message>
    <message>
        <source>the album folder cannot be written</source>
        <translation>não é possível escrever na pasta do álbum</translation>
    </message>
    <message>
        <source>the album folder is read-only</source>
        <translation>a pasta do álbum é só de leitura</translation>
    </message>
    <message>
        <source>not enough room on the album&apos;s disk</source>
        <translation>espaço insuficiente no disco do álbum</translation>
    </message>
    <message>
        <source>the video file cannot be written</source>
        <translation>não é possível escrever o ficheiro de vídeo</translation>
    </message>
    <message>
        <source>the video encoder cannot start</source>
        <translation>o codificador de vídeo não consegue iniciar</translation>
    </message>
    <message>
        <source>no space left on the album&apos;s disk</source>
        <translation>não resta espaço no disco do álbum</translation>
    </message>
    <message>
        <source>the album&apos;s disk could not be written</source>
        <translation>não foi possível escrever no disco do álbum</translation>
    </message>
    <message>
        <source>the window gave no picture to record</source>
        <translation>a janela não forneceu nenhuma imagem para gravar</translation>
    </message>
    <message>
        <source>the video encoder failed</source>
        <translation>o codificador de vídeo falhou</translation>
    </message>
    <message>
        <source>The recording was too short to keep</source>
        <translation>A gravação foi demasiado curta para ser guardada</translation>
    </message>
    <message>
        <source>Recording failed: the video was removed while it was written</source>
        <translation>Falha na gravação: o vídeo foi removido enquanto era escrito</translation>
    </message>
    <message>
        <source>Recording stopped: %1; %2 s were saved</source>
        <translation>Gravação interrompida: %1; foram guardados %2 s</translation>
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation>Falha na gravação: %1</translation>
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
        <translation>O ficheiro de vídeo está danificado e não pode ser reproduzido</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>the recording was too short to hold a sample</source>
        <translation>a gravação foi demasiado curta para conter uma amostra</translation>
    </message>
    <message>
        <source>the shape&apos;s name cannot name a file</source>
        <translation>o nome do item não pode ser usado como nome de ficheiro</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>the workbook could not be made</source>
        <translation>não foi possível criar o livro</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>não foi possível escrever %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>não foi possível escrever %1: %2</translation>
    </message>
</context>
<context>
    <name>TextLineInput</name>
    <message>
        <source>At most %1 characters</source>
        <translation>No máximo %1 caracteres</translation>
    </message>
</context>
<context>
    <name>HttpManager</name>
    <message>
        <source>the download stalled: nothing arrived for %1 s</source>
        <translation>a transferência parou: nada chegou durante %1 s</translation>
    </message>
    <message>
        <source>the download has no address</source>
        <translation>a transferência não tem endereço</translation>
    </message>
    <message>
        <source>the download address is not valid</source>
        <translation>o endereço da transferência não é válido</translation>
    </message>
    <message>
        <source>the download cannot be written to the disk</source>
        <translation>não é possível escrever a transferência no disco</translation>
    </message>
    <message>
        <source>the update service sent more than it announced</source>
        <translation>o serviço de atualizações enviou mais do que anunciou</translation>
    </message>
    <message>
        <source>the download is larger than any update</source>
        <translation>a transferência é maior do que qualquer atualização</translation>
    </message>
    <message>
        <source>not enough room on the disk for the download</source>
        <translation>não há espaço suficiente no disco para a transferência</translation>
    </message>
    <message>
        <source>the signature of the download does not verify</source>
        <translation>a assinatura da transferência não é válida</translation>
    </message>
    <message>
        <source>the download was cut short</source>
        <translation>a transferência foi interrompida antes do fim</translation>
    </message>
    <message>
        <source>the download has no signature</source>
        <translation>a transferência não tem assinatura</translation>
    </message>
    <message>
        <source>the update service cannot be reached</source>
        <translation>não é possível contactar o serviço de atualizações</translation>
    </message>
    <message>
        <source>the update service&apos;s certificate is not trusted</source>
        <translation>o certificado do serviço de atualizações não é fidedigno</translation>
    </message>
    <message>
        <source>the update service does not have the file</source>
        <translation>o serviço de atualizações não tem o ficheiro</translation>
    </message>
    <message>
        <source>the update service answered with error %1</source>
        <translation>o serviço de atualizações respondeu com o erro %1</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>a transferência falhou</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The window&apos;s settings could not be read and start anew; the old file is kept as %1</source>
        <translation>Não foi possível ler as definições da janela, que recomeçam do início; o ficheiro antigo foi guardado como %1</translation>
    </message>
</context>
</TS>
