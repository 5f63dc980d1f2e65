<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BasicButton</name>
    <message>
        <location filename="../ui/BasicButton.qml" line="+14"/>
        <source>Button</source>
        <translation>Button</translation>
    </message>
</context>
<context>
    <name>BasicMenuButton</name>
    <message>
        <location filename="../ui/BasicMenuButton.qml" line="+12"/>
        <source>Button</source>
        <translation>Button</translation>
    </message>
</context>
<context>
    <name>BasicPopup</name>
    <message>
        <location filename="../ui/BasicPopup.qml" line="+49"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>BasicWindow</name>
    <message>
        <location filename="../ui/BasicWindow.qml" line="+45"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Screenshot failed: %1</source>
        <translation>Screenshot failed: %1</translation>
    </message>
    <message>
        <source>The album folder %1 cannot be written to; %2 is used</source>
        <translation>The album folder %1 cannot be written to; %2 is used</translation>
    </message>
    <message>
        <source>the temperature data cannot be stored in the picture</source>
        <translation>the temperature data cannot be stored in the picture</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>no file name was given</translation>
    </message>
    <message>
        <source>The album folder %1 is not there (is its drive connected?); %2 is used</source>
        <translation>The album folder %1 is not there (is its drive connected?); %2 is used</translation>
    </message>
    <message>
        <source>Correction failed, uncorrected value shown: %1</source>
        <translation>Correction failed, uncorrected value shown: %1</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>whole picture</translation>
    </message>
    <message>
        <source>The camera stopped delivering pictures</source>
        <translation>The camera stopped delivering pictures</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Picture saved to %1</translation>
    </message>
    <message>
        <source>Picture save failed: %1</source>
        <translation>Picture save failed: %1</translation>
    </message>
    <message>
        <source>No program can open %1</source>
        <translation>No program can open %1</translation>
    </message>
    <message>
        <location filename="../src/centermodule_ui.cpp" line="+130"/>
        <source>Report saved to %1</source>
        <translation>Report saved to %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Report save failed</source>
        <translation>Report save failed</translation>
    </message>
    <message>
        <location line="+361"/>
        <source>Read Error</source>
        <translation>Read Error</translation>
    </message>
    <message>
        <source>FFC busy</source>
        <translation>FFC busy</translation>
    </message>
    <message>
        <source>FFC failed</source>
        <translation>FFC failed</translation>
    </message>
    <message>
        <source>Recording not started: %1</source>
        <translation>Recording not started: %1</translation>
    </message>
    <message>
        <source>no camera streams</source>
        <translation>no camera streams</translation>
    </message>
    <message>
        <source>the air temperature %1</source>
        <translation>the air temperature %1</translation>
    </message>
    <message>
        <source>the distance %1 m</source>
        <translation>the distance %1 m</translation>
    </message>
    <message>
        <source>the emissivity %1</source>
        <translation>the emissivity %1</translation>
    </message>
    <message>
        <source>the humidity %1</source>
        <translation>the humidity %1</translation>
    </message>
    <message>
        <source>the reflected temperature %1</source>
        <translation>the reflected temperature %1</translation>
    </message>
    <message>
        <source>the humidity and air temperature set for %1</source>
        <translation>the humidity and air temperature set for %1</translation>
    </message>
    <message>
        <source>Saved; the picture cannot keep %1</source>
        <translation>Saved; the picture cannot keep %1</translation>
    </message>
    <message>
        <source>Correction failed, shown as out of range: %1</source>
        <translation>Correction failed, shown as out of range: %1</translation>
    </message>
    <message>
        <source>No correction table was found in %1: the values shown are uncorrected</source>
        <translation>No correction table was found in %1: the values shown are uncorrected</translation>
    </message>
    <message>
        <source>The correction table %1 cannot be used: the values shown are uncorrected</source>
        <translation>The correction table %1 cannot be used: the values shown are uncorrected</translation>
    </message>
    <message>
        <source>Snapshot not taken: %1 snapshots are still waiting to be saved</source>
        <translation>Snapshot not taken: %1 snapshots are still waiting to be saved</translation>
    </message>
    <message>
        <source>The album&apos;s disk does not answer; the snapshot is written when it does</source>
        <translation>The album&apos;s disk does not answer; the snapshot is written when it does</translation>
    </message>
    <message>
        <source>Files are still being written to a disk that does not answer; the program ends once they are written. Close it again to quit without them.</source>
        <translation>Files are still being written to a disk that does not answer; the program ends once they are written. Close it again to quit without them.</translation>
    </message>
    <message>
        <source>the download is incomplete</source>
        <translation>the download is incomplete</translation>
    </message>
    <message>
        <source>another download is under way</source>
        <translation>another download is under way</translation>
    </message>
    <message>
        <source>the camera is busy with a command</source>
        <translation>the camera is busy with a command</translation>
    </message>
    <message>
        <source>the installer cannot be started</source>
        <translation>the installer cannot be started</translation>
    </message>
    <message>
        <source>the camera did not take the firmware</source>
        <translation>the camera did not take the firmware</translation>
    </message>
    <message>
        <source>The disk of %1 does not answer; waiting for it</source>
        <translation>The disk of %1 does not answer; waiting for it</translation>
    </message>
</context>
<context>
    <name>DisplayArea</name>
    <message>
        <location filename="../ui/DisplayArea.qml" line="+40"/>
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+66"/>
        <source>Rotate </source>
        <translation>Rotate </translation>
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
        <translation>Reset mirror flip and rotate</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset mirror and flip, Can not reset rotate during recording</source>
        <translation>Reset mirror and flip, Can not reset rotate during recording</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom ON</source>
        <translation>Zoom ON</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom OFF</source>
        <translation>Zoom OFF</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom reset completed</source>
        <translation>Zoom reset completed</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>current zoom:</source>
        <translation>current zoom: </translation>
    </message>
    <message>
        <source>Screenshot failed: the picture cannot be taken now</source>
        <translation>Screenshot failed: the picture cannot be taken now</translation>
    </message>
</context>
<context>
    <name>Qm310UvcTransferAsic_384_640</name>
    <message>
        <location filename="../interfaces/qm310uvctransferasic_384_640_cmd.cpp" line="+648"/>
        <source>白热</source>
        <translation>White hot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>辉金</source>
        <translation>Golden glow</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>铁红</source>
        <translation>Iron red</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>彩虹</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>微光</source>
        <translation>Low light</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极光</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>红热</source>
        <translation>Red hot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>丛林</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>医疗</source>
        <translation>Medical</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Black hot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>金红</source>
        <translation>Gold red</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../components/report/report.cpp" line="+215"/>
        <source>Author:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Location:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detecting condition</source>
        <translation>Detecting condition</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance:</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissivity:</source>
        <translation>Emissivity:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient humidity:</source>
        <translation>Ambient humidity:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment temperature:</source>
        <translation>Environment temperature:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Infrared data</source>
        <translation>Infrared data</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1.Image</source>
        <translation>1.Image</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>2.Temperature measurement</source>
        <translation>2.Temperature measurement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowest Temp</source>
        <translation>Lowest Temp</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Highest Temp</source>
        <translation>Highest Temp</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average Temp</source>
        <translation>Average Temp</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissivity</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Humidity</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Environment Temp</source>
        <translation>Environment Temp</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Reflected temperature:</source>
        <translation>Reflected temperature:</translation>
    </message>
    <message>
        <source>Reflected Temp</source>
        <translation>Reflected Temp</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as(Ctrl+Shift+S)</source>
        <translation>Save as(Ctrl+Shift+S)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Manual</source>
        <translation>User Manual</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Connecting device</source>
        <translation>Connecting device</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary analysis</source>
        <translation>Secondary analysis</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Photo Album</source>
        <translation>Photo Album</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select file</source>
        <translation>Select file</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save file</source>
        <translation>Save file</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Are you confirm to switch language? The software will restart after switching languages</source>
        <translation>Are you confirm to switch language? The software will restart after switching languages</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="90"/>
        <source>Only an opened picture can be saved</source>
        <translation>Only an opened picture can be saved</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="150"/>
        <source>Choose a name ending in .jpg or .png</source>
        <translation>Choose a name ending in .jpg or .png</translation>
    </message>
    <message>
        <source>media files</source>
        <translation>media files</translation>
    </message>
    <message>
        <source>image files</source>
        <translation>image files</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>all files</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../components/transfer/transfer.cpp" line="+407"/>
        <source>白热</source>
        <translation>White hot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板3</source>
        <translation>Palette 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板4</source>
        <translation>Palette 4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板5</source>
        <translation>Palette 5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板6</source>
        <translation>Palette 6</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板7</source>
        <translation>Palette 7</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板8</source>
        <translation>Palette 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>色板9</source>
        <translation>Palette 9</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板10</source>
        <translation>Palette 10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>Black hot</translation>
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
        <translation>Stop failed</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stop success</source>
        <translation>Stop success</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Thermal Camera</source>
        <translation>Thermal Camera</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Device has been selected</source>
        <translation>Device has been selected</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stream info</source>
        <translation>Stream info</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start success</source>
        <translation>Start success</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device connected</source>
        <translation>Device connected</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>current image is not supported</source>
        <translation>current image is not supported</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Screenshot saved</source>
        <translation>Screenshot saved</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screenshot failed</source>
        <translation>Screenshot failed</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Video saved</source>
        <translation>Video saved</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FFC calibrated</source>
        <translation>FFC calibrated</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFC busy</source>
        <translation>FFC busy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gain setting success</source>
        <translation>Gain setting success</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gain setting failed</source>
        <translation>Gain setting failed</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+2"/>
        <source>Thermal Camera </source>
        <translation>Thermal Camera </translation>
    </message>
    <message>
        <location line="+243"/>
        <source>Open the picture</source>
        <translation>Open the picture</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Are you sure to close this window?</source>
        <translation>Are you sure to close this window?</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>The camera&apos;s stream could not be started</source>
        <translation>The camera&apos;s stream could not be started</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <source>Select folder</source>
        <translation>Select folder</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <source>Select folder</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>Reflected temperature</source>
        <translation>Reflected temperature</translation>
    </message>
</context>
<context>
    <name>BottomMenu</name>
    <message>
        <source>Temperature curve saved: %1</source>
        <translation>Temperature curve saved: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1</source>
        <translation>Temperature curve not saved: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. The recording goes on; stop it again to save it.</source>
        <translation>Temperature curve not saved: %1. The recording goes on; stop it again to save it.</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. Its samples are lost.</source>
        <translation>Temperature curve not saved: %1. Its samples are lost.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Firmware %1 is available. Click to update.</source>
        <translation>Firmware %1 is available. Click to update.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the previous video is still being saved</source>
        <translation>the previous video is still being saved</translation>
    </message>
    <message>
        <source>the album folder cannot be made</source>
        <translation>the album folder cannot be made</translation>
    </message>
    <message>
        <source>the album folder cannot be written</source>
        <translation>the album folder cannot be written</translation>
    </message>
    <message>
        <source>the album folder is read-only</source>
        <translation>the album folder is read-only</translation>
    </message>
    <message>
        <source>not enough room on the album&apos;s disk</source>
        <translation>not enough room on the album's disk</translation>
    </message>
    <message>
        <source>the video file cannot be written</source>
        <translation>the video file cannot be written</translation>
    </message>
    <message>
        <source>the video encoder cannot start</source>
        <translation>the video encoder cannot start</translation>
    </message>
    <message>
        <source>no space left on the album&apos;s disk</source>
        <translation>no space left on the album&apos;s disk</translation>
    </message>
    <message>
        <source>the album&apos;s disk could not be written</source>
        <translation>the album&apos;s disk could not be written</translation>
    </message>
    <message>
        <source>the window gave no picture to record</source>
        <translation>the window gave no picture to record</translation>
    </message>
    <message>
        <source>the video encoder failed</source>
        <translation>the video encoder failed</translation>
    </message>
    <message>
        <source>The recording was too short to keep</source>
        <translation>The recording was too short to keep</translation>
    </message>
    <message>
        <source>Recording failed: the video was removed while it was written</source>
        <translation>Recording failed: the video was removed while it was written</translation>
    </message>
    <message>
        <source>Recording stopped: %1; %2 s were saved</source>
        <translation>Recording stopped: %1; %2 s were saved</translation>
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation>Recording failed: %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>The video file is damaged and cannot be played</source>
        <translation>The video file is damaged and cannot be played</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>the recording was too short to hold a sample</source>
        <translation>the recording was too short to hold a sample</translation>
    </message>
    <message>
        <source>the shape&apos;s name cannot name a file</source>
        <translation>the shape's name cannot name a file</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>the folder %1 cannot be created</translation>
    </message>
    <message>
        <source>the workbook could not be made</source>
        <translation>the workbook could not be made</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 could not be written</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>TextLineInput</name>
    <message>
        <source>At most %1 characters</source>
        <translation>At most %1 characters</translation>
    </message>
</context>
<context>
    <name>HttpManager</name>
    <message>
        <source>the download stalled: nothing arrived for %1 s</source>
        <translation>the download stalled: nothing arrived for %1 s</translation>
    </message>
    <message>
        <source>the download has no address</source>
        <translation>the download has no address</translation>
    </message>
    <message>
        <source>the download address is not valid</source>
        <translation>the download address is not valid</translation>
    </message>
    <message>
        <source>the download cannot be written to the disk</source>
        <translation>the download cannot be written to the disk</translation>
    </message>
    <message>
        <source>the update service sent more than it announced</source>
        <translation>the update service sent more than it announced</translation>
    </message>
    <message>
        <source>the download is larger than any update</source>
        <translation>the download is larger than any update</translation>
    </message>
    <message>
        <source>not enough room on the disk for the download</source>
        <translation>not enough room on the disk for the download</translation>
    </message>
    <message>
        <source>the signature of the download does not verify</source>
        <translation>the signature of the download does not verify</translation>
    </message>
    <message>
        <source>the download was cut short</source>
        <translation>the download was cut short</translation>
    </message>
    <message>
        <source>the download has no signature</source>
        <translation>the download has no signature</translation>
    </message>
    <message>
        <source>the update service cannot be reached</source>
        <translation>the update service cannot be reached</translation>
    </message>
    <message>
        <source>the update service&apos;s certificate is not trusted</source>
        <translation>the update service&apos;s certificate is not trusted</translation>
    </message>
    <message>
        <source>the update service does not have the file</source>
        <translation>the update service does not have the file</translation>
    </message>
    <message>
        <source>the update service answered with error %1</source>
        <translation>the update service answered with error %1</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>the download failed</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The window&apos;s settings could not be read and start anew; the old file is kept as %1</source>
        <translation>The window&apos;s settings could not be read and start anew; the old file is kept as %1</translation>
    </message>
</context>
</TS>
