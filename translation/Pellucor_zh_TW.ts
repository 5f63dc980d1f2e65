<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BasicButton</name>
    <message>
        <location filename="../ui/BasicButton.qml" line="+14"/>
        <source>Button</source>
        <translation>按鈕</translation>
    </message>
</context>
<context>
    <name>BasicMenuButton</name>
    <message>
        <location filename="../ui/BasicMenuButton.qml" line="+12"/>
        <source>Button</source>
        <translation>按鈕</translation>
    </message>
</context>
<context>
    <name>BasicPopup</name>
    <message>
        <location filename="../ui/BasicPopup.qml" line="+49"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>BasicWindow</name>
    <message>
        <location filename="../ui/BasicWindow.qml" line="+45"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Screenshot failed: %1</source>
        <translation>截圖失敗：%1</translation>
    </message>
    <message>
        <source>The album folder %1 cannot be written to; %2 is used</source>
        <translation>無法寫入相簿資料夾 %1；改用 %2</translation>
    </message>
    <message>
        <source>the temperature data cannot be stored in the picture</source>
        <translation>溫度資料無法儲存到圖片中</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>未指定檔案名稱</translation>
    </message>
    <message>
        <source>The album folder %1 is not there (is its drive connected?); %2 is used</source>
        <translation>相簿資料夾 %1 不存在（其所在磁碟機是否已連接？）；改用 %2</translation>
    </message>
    <message>
        <source>Correction failed, uncorrected value shown: %1</source>
        <translation>校正失敗，顯示未校正的值：%1</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>整幅畫面</translation>
    </message>
    <message>
        <source>The camera stopped delivering pictures</source>
        <translation>相機已停止傳送畫面</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>圖片已儲存到 %1</translation>
    </message>
    <message>
        <source>Picture save failed: %1</source>
        <translation>圖片儲存失敗：%1</translation>
    </message>
    <message>
        <source>No program can open %1</source>
        <translation>沒有可以開啟 %1 的程式</translation>
    </message>
    <message>
        <location filename="../src/centermodule_ui.cpp" line="+130"/>
        <source>Report saved to %1</source>
        <translation>報告已儲存至 %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Report save failed</source>
        <translation>報告儲存失敗</translation>
    </message>
    <message>
        <location line="+361"/>
        <source>Read Error</source>
        <translation>讀取錯誤</translation>
    </message>
    <message>
        <source>FFC busy</source>
        <translation>FFC忙碌中</translation>
    </message>
    <message>
        <source>FFC failed</source>
        <translation>FFC校正失敗</translation>
    </message>
    <message>
        <source>Recording not started: %1</source>
        <translation>未能開始錄影：%1</translation>
    </message>
    <message>
        <source>no camera streams</source>
        <translation>相機沒有影像串流</translation>
    </message>
    <message>
        <source>the air temperature %1</source>
        <translation>大氣溫度 %1</translation>
    </message>
    <message>
        <source>the distance %1 m</source>
        <translation>距離 %1 m</translation>
    </message>
    <message>
        <source>the emissivity %1</source>
        <translation>發射率 %1</translation>
    </message>
    <message>
        <source>the humidity %1</source>
        <translation>濕度 %1</translation>
    </message>
    <message>
        <source>the reflected temperature %1</source>
        <translation>反射溫度 %1</translation>
    </message>
    <message>
        <source>the humidity and air temperature set for %1</source>
        <translation>為 %1 設定的濕度和大氣溫度</translation>
    </message>
    <message>
        <source>Saved; the picture cannot keep %1</source>
        <translation>已儲存；圖片無法保留%1</translation>
    </message>
    <message>
        <source>Correction failed, shown as out of range: %1</source>
        <translation>校正失敗，顯示為超出範圍：%1</translation>
    </message>
    <message>
        <source>No correction table was found in %1: the values shown are uncorrected</source>
        <translation>在 %1 中找不到校正表：顯示的數值未經校正</translation>
    </message>
    <message>
        <source>The correction table %1 cannot be used: the values shown are uncorrected</source>
        <translation>校正表 %1 無法使用：顯示的數值未經校正</translation>
    </message>
    <message>
        <source>Snapshot not taken: %1 snapshots are still waiting to be saved</source>
        <translation>未截圖：仍有 %1 張截圖等待儲存</translation>
    </message>
    <message>
        <source>The album&apos;s disk does not answer; the snapshot is written when it does</source>
        <translation>相簿所在的磁碟沒有回應；磁碟回應後將寫入快照</translation>
    </message>
    <message>
        <source>Files are still being written to a disk that does not answer; the program ends once they are written. Close it again to quit without them.</source>
        <translation>仍有檔案正在寫入未回應的磁碟；寫入完成後程式將結束。再次關閉可不等待直接結束。</translation>
    </message>
    <message>
        <source>the download is incomplete</source>
        <translation>下載不完整</translation>
    </message>
    <message>
        <source>another download is under way</source>
        <translation>另一項下載正在進行</translation>
    </message>
    <message>
        <source>the camera is busy with a command</source>
        <translation>相機正在執行命令</translation>
    </message>
    <message>
        <source>the installer cannot be started</source>
        <translation>無法啟動安裝程式</translation>
    </message>
    <message>
        <source>the camera did not take the firmware</source>
        <translation>相機未接受該韌體</translation>
    </message>
    <message>
        <source>The disk of %1 does not answer; waiting for it</source>
        <translation>%1 所在的磁碟沒有回應；正在等待</translation>
    </message>
</context>
<context>
    <name>DisplayArea</name>
    <message>
        <location filename="../ui/DisplayArea.qml" line="+40"/>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flip</source>
        <translation>翻轉</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+66"/>
        <source>Rotate </source>
        <translation>旋轉 </translation>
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
        <translation>重設鏡像、翻轉和旋轉</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset mirror and flip, Can not reset rotate during recording</source>
        <translation>已重設鏡像和翻轉，錄影期間無法重設旋轉</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom ON</source>
        <translation>縮放開啟</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom OFF</source>
        <translation>縮放關閉</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom reset completed</source>
        <translation>縮放已重設</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>current zoom:</source>
        <translation>目前縮放：</translation>
    </message>
    <message>
        <source>Screenshot failed: the picture cannot be taken now</source>
        <translation>截圖失敗：目前無法取得畫面</translation>
    </message>
</context>
<context>
    <name>Qm310UvcTransferAsic_384_640</name>
    <message>
        <location filename="../interfaces/qm310uvctransferasic_384_640_cmd.cpp" line="+648"/>
        <source>白热</source>
        <translation>白熱</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>辉金</source>
        <translation>輝金</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>铁红</source>
        <translation>鐵紅</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>彩虹</source>
        <translation>彩虹</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>微光</source>
        <translation>微光</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极光</source>
        <translation>極光</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>红热</source>
        <translation>紅熱</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>丛林</source>
        <translation>叢林</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>医疗</source>
        <translation>醫療</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>黑熱</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>金红</source>
        <translation>金紅</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../components/report/report.cpp" line="+215"/>
        <source>Author:</source>
        <translation>作者：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Location:</source>
        <translation>地點：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detecting condition</source>
        <translation>檢測條件</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance:</source>
        <translation>距離：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissivity:</source>
        <translation>發射率：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient humidity:</source>
        <translation>環境濕度：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment temperature:</source>
        <translation>環境溫度：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Infrared data</source>
        <translation>紅外數據</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1.Image</source>
        <translation>1.影像</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>2.Temperature measurement</source>
        <translation>2.溫度量測</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowest Temp</source>
        <translation>最低溫度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Highest Temp</source>
        <translation>最高溫度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average Temp</source>
        <translation>平均溫度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissivity</source>
        <translation>發射率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Humidity</source>
        <translation>濕度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Environment Temp</source>
        <translation>環境溫度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Annotation</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Reflected temperature:</source>
        <translation>反射溫度：</translation>
    </message>
    <message>
        <source>Reflected Temp</source>
        <translation>反射溫度</translation>
    </message>
    <message>
        <source>m</source>
        <extracomment>The unit after a distance in metres, as the settings show it.</extracomment>
        <translation>米</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <location filename="../ui/TopMenu.qml" line="+158"/>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as(Ctrl+Shift+S)</source>
        <translation>另存新檔(Ctrl+Shift+S)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Manual</source>
        <translation>使用手冊</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Connecting device</source>
        <translation>連接裝置</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary analysis</source>
        <translation>二次分析</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Photo Album</source>
        <translation>相簿</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select file</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save file</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Are you confirm to switch language? The software will restart after switching languages</source>
        <translation>確定切換語言嗎？切換語言後軟體將重新啟動</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="90"/>
        <source>Only an opened picture can be saved</source>
        <translation>只有已開啟的圖片才能儲存</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="150"/>
        <source>Choose a name ending in .jpg or .png</source>
        <translation>請選擇以 .jpg 或 .png 結尾的檔名</translation>
    </message>
    <message>
        <source>media files</source>
        <translation>媒體檔案</translation>
    </message>
    <message>
        <source>image files</source>
        <translation>影像檔案</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>所有檔案</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../components/transfer/transfer.cpp" line="+407"/>
        <source>白热</source>
        <translation>白熱</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板3</source>
        <translation>色板3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板4</source>
        <translation>色板4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板5</source>
        <translation>色板5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板6</source>
        <translation>色板6</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板7</source>
        <translation>色板7</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板8</source>
        <translation>色板8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>色板9</source>
        <translation>色板9</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板10</source>
        <translation>色板10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>黑熱</translation>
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
        <translation>停止失敗</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stop success</source>
        <translation>停止成功</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Thermal Camera</source>
        <translation>熱像儀</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Device has been selected</source>
        <translation>裝置已選擇</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stream info</source>
        <translation>串流資訊</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start success</source>
        <translation>啟動成功</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device connected</source>
        <translation>裝置已連接</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>current image is not supported</source>
        <translation>不支援目前影像</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Screenshot saved</source>
        <translation>截圖已儲存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screenshot failed</source>
        <translation>截圖失敗</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Video saved</source>
        <translation>影片已儲存</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FFC calibrated</source>
        <translation>FFC校正完成</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFC busy</source>
        <translation>FFC忙碌中</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gain setting success</source>
        <translation>增益設定成功</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gain setting failed</source>
        <translation>增益設定失敗</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+2"/>
        <source>Thermal Camera </source>
        <translation>熱像儀 </translation>
    </message>
    <message>
        <location line="+243"/>
        <source>Open the picture</source>
        <translation>開啟圖片</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Are you sure to close this window?</source>
        <translation>確定要關閉此視窗嗎？</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>The camera&apos;s stream could not be started</source>
        <translation>無法啟動相機的影像串流</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <source>Select folder</source>
        <translation>選擇資料夾</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <source>Select folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Reflected temperature</source>
        <translation>反射溫度</translation>
    </message>
</context>
<context>
    <name>BottomMenu</name>
    <message>
        <source>Temperature curve saved: %1</source>
        <translation>溫度曲線已儲存：%1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1</source>
        <translation>溫度曲線未儲存：%1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. The recording goes on; stop it again to save it.</source>
        <translation>溫度曲線未儲存：%1。記錄仍在繼續，再次停止即可儲存。</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. Its samples are lost.</source>
        <translation>溫度曲線未儲存：%1。取樣資料已遺失。</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Firmware %1 is available. Click to update.</source>
        <translation>韌體 %1 可用，點擊即可升級。</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the previous video is still being saved</source>
        <translation>上一段影片仍在儲存中</translation>
    </message>
    <message>
        <source>the album folder cannot be made</source>
        <translation>無法建立相簿資料夾</translation>
    </message>
    <message>
        <source>the album folder cannot be written</source>
        <translation>無法寫入相簿資料夾</translation>
    </message>
    <message>
        <source>the album folder is read-only</source>
        <translation>相簿資料夾為唯讀</translation>
    </message>
    <message>
        <source>not enough room on the album&apos;s disk</source>
        <translation>相簿所在磁碟空間不足</translation>
    </message>
    <message>
        <source>the video file cannot be written</source>
        <translation>無法寫入影片檔案</translation>
    </message>
    <message>
        <source>the video encoder cannot start</source>
        <translation>影片編碼器無法啟動</translation>
    </message>
    <message>
        <source>no space left on the album&apos;s disk</source>
        <translation>相簿所在磁碟已無剩餘空間</translation>
    </message>
    <message>
        <source>the album&apos;s disk could not be written</source>
        <translation>無法寫入相簿所在磁碟</translation>
    </message>
    <message>
        <source>the window gave no picture to record</source>
        <translation>視窗未提供可錄製的畫面</translation>
    </message>
    <message>
        <source>the video encoder failed</source>
        <translation>視訊編碼器出錯</translation>
    </message>
    <message>
        <source>The recording was too short to keep</source>
        <translation>錄製時間太短，未儲存</translation>
    </message>
    <message>
        <source>Recording failed: the video was removed while it was written</source>
        <translation>錄製失敗：影片在寫入時被刪除</translation>
    </message>
    <message>
        <source>Recording stopped: %1; %2 s were saved</source>
        <translation>錄製已停止：%1；已儲存 %2 秒</translation>
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation>錄製失敗：%1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>The video file is damaged and cannot be played</source>
        <translation>影片檔案已損毀，無法播放</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>the recording was too short to hold a sample</source>
        <translation>記錄時間太短，沒有取樣資料</translation>
    </message>
    <message>
        <source>the shape&apos;s name cannot name a file</source>
        <translation>測溫項的名稱不能用作檔案名稱</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message>
        <source>the workbook could not be made</source>
        <translation>無法建立活頁簿</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
</context>
<context>
    <name>TextLineInput</name>
    <message>
        <source>At most %1 characters</source>
        <translation>最多 %1 個字元</translation>
    </message>
</context>
<context>
    <name>HttpManager</name>
    <message>
        <source>the download stalled: nothing arrived for %1 s</source>
        <translation>下載停滯：%1 秒內未收到任何資料</translation>
    </message>
    <message>
        <source>the download has no address</source>
        <translation>下載沒有位址</translation>
    </message>
    <message>
        <source>the download address is not valid</source>
        <translation>下載位址無效</translation>
    </message>
    <message>
        <source>the download cannot be written to the disk</source>
        <translation>無法將下載內容寫入磁碟</translation>
    </message>
    <message>
        <source>the update service sent more than it announced</source>
        <translation>更新服務傳送的資料超過其宣告的大小</translation>
    </message>
    <message>
        <source>the download is larger than any update</source>
        <translation>下載內容超過了任何更新的大小</translation>
    </message>
    <message>
        <source>not enough room on the disk for the download</source>
        <translation>磁碟空間不足，無法下載</translation>
    </message>
    <message>
        <source>the signature of the download does not verify</source>
        <translation>下載內容的簽章驗證失敗</translation>
    </message>
    <message>
        <source>the download was cut short</source>
        <translation>下載中途被中斷</translation>
    </message>
    <message>
        <source>the download has no signature</source>
        <translation>下載內容沒有簽章</translation>
    </message>
    <message>
        <source>the update service cannot be reached</source>
        <translation>無法連線至更新服務</translation>
    </message>
    <message>
        <source>the update service&apos;s certificate is not trusted</source>
        <translation>更新服務的憑證不受信任</translation>
    </message>
    <message>
        <source>the update service does not have the file</source>
        <translation>更新服務上沒有該檔案</translation>
    </message>
    <message>
        <source>the update service answered with error %1</source>
        <translation>更新服務回傳錯誤 %1</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>下載失敗</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The window&apos;s settings could not be read and start anew; the old file is kept as %1</source>
        <translation>無法讀取視窗設定，已恢復預設；原檔案保留為 %1</translation>
    </message>
</context>
</TS>
