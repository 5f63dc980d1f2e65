<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BasicButton</name>
    <message>
        <location filename="../ui/BasicButton.qml" line="+14"/>
        <source>Button</source>
        <translation>ボタン</translation>
    </message>
</context>
<context>
    <name>BasicMenuButton</name>
    <message>
        <location filename="../ui/BasicMenuButton.qml" line="+12"/>
        <source>Button</source>
        <translation>ボタン</translation>
    </message>
</context>
<context>
    <name>BasicPopup</name>
    <message>
        <location filename="../ui/BasicPopup.qml" line="+49"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>BasicWindow</name>
    <message>
        <location filename="../ui/BasicWindow.qml" line="+45"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Screenshot failed: %1</source>
        <translation>スナップショットに失敗しました: %1</translation>
    </message>
    <message>
        <source>The album folder %1 cannot be written to; %2 is used</source>
        <translation>アルバムフォルダー %1 に書き込めません。%2 を使用します</translation>
    </message>
    <message>
        <source>the temperature data cannot be stored in the picture</source>
        <translation>温度データを画像に保存できません</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>ファイル名が指定されていません</translation>
    </message>
    <message>
        <source>The album folder %1 is not there (is its drive connected?); %2 is used</source>
        <translation>アルバムフォルダー %1 がありません（ドライブは接続されていますか？）。%2 を使用します</translation>
    </message>
    <message>
        <source>Correction failed, uncorrected value shown: %1</source>
        <translation>補正に失敗しました。補正前の値を表示しています: %1</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>The camera stopped delivering pictures</source>
        <translation>カメラからの画像が途絶えました</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>画像を %1 に保存しました</translation>
    </message>
    <message>
        <source>Picture save failed: %1</source>
        <translation>画像を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>No program can open %1</source>
        <translation>%1 を開けるプログラムがありません</translation>
    </message>
    <message>
        <location filename="../src/centermodule_ui.cpp" line="+130"/>
        <source>Report saved to %1</source>
        <translation>レポートを %1 に保存しました</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Report save failed</source>
        <translation>レポートの保存に失敗しました</translation>
    </message>
    <message>
        <location line="+361"/>
        <source>Read Error</source>
        <translation>読み取りエラー</translation>
    </message>
    <message>
        <source>FFC busy</source>
        <translation>FFC実行中</translation>
    </message>
    <message>
        <source>FFC failed</source>
        <translation>FFC校正に失敗しました</translation>
    </message>
    <message>
        <source>Recording not started: %1</source>
        <translation>録画を開始できませんでした: %1</translation>
    </message>
    <message>
        <source>no camera streams</source>
        <translation>カメラの映像ストリームがありません</translation>
    </message>
    <message>
        <source>the air temperature %1</source>
        <translation>大気温度 %1</translation>
    </message>
    <message>
        <source>the distance %1 m</source>
        <translation>距離 %1 m</translation>
    </message>
    <message>
        <source>the emissivity %1</source>
        <translation>放射率 %1</translation>
    </message>
    <message>
        <source>the humidity %1</source>
        <translation>湿度 %1</translation>
    </message>
    <message>
        <source>the reflected temperature %1</source>
        <translation>反射温度 %1</translation>
    </message>
    <message>
        <source>the humidity and air temperature set for %1</source>
        <translation>%1 に設定した湿度と大気温度</translation>
    </message>
    <message>
        <source>Saved; the picture cannot keep %1</source>
        <translation>保存しました。画像に保持できない値: %1</translation>
    </message>
    <message>
        <source>Correction failed, shown as out of range: %1</source>
        <translation>補正に失敗しました。範囲外として表示しています: %1</translation>
    </message>
    <message>
        <source>No correction table was found in %1: the values shown are uncorrected</source>
        <translation>%1 に補正テーブルが見つかりません：表示値は未補正です</translation>
    </message>
    <message>
        <source>The correction table %1 cannot be used: the values shown are uncorrected</source>
        <translation>補正テーブル %1 は使用できません：表示値は未補正です</translation>
    </message>
    <message>
        <source>Snapshot not taken: %1 snapshots are still waiting to be saved</source>
        <translation>スナップショットを撮影しませんでした：%1 枚のスナップショットが保存を待っています</translation>
    </message>
    <message>
        <source>The album&apos;s disk does not answer; the snapshot is written when it does</source>
        <translation>アルバムのディスクが応答しません。応答があり次第スナップショットを書き込みます</translation>
    </message>
    <message>
        <source>Files are still being written to a disk that does not answer; the program ends once they are written. Close it again to quit without them.</source>
        <translation>応答しないディスクにまだファイルを書き込み中です。書き込みが終わるとプログラムを終了します。もう一度閉じると待たずに終了します。</translation>
    </message>
    <message>
        <source>the download is incomplete</source>
        <translation>ダウンロードが不完全です</translation>
    </message>
    <message>
        <source>another download is under way</source>
        <translation>別のダウンロードが進行中です</translation>
    </message>
    <message>
        <source>the camera is busy with a command</source>
        <translation>カメラがコマンドを実行中です</translation>
    </message>
    <message>
        <source>the installer cannot be started</source>
        <translation>インストーラーを起動できません</translation>
    </message>
    <message>
        <source>the camera did not take the firmware</source>
        <translation>カメラがファームウェアを受け付けませんでした</translation>
    </message>
    <message>
        <source>The disk of %1 does not answer; waiting for it</source>
        <translation>%1 のディスクが応答しません。応答を待っています</translation>
    </message>
</context>
<context>
    <name>DisplayArea</name>
    <message>
        <location filename="../ui/DisplayArea.qml" line="+40"/>
        <source>Mirror</source>
        <translation>ミラー</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flip</source>
        <translation>反転</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+66"/>
        <source>Rotate </source>
        <translation>回転 </translation>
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
        <translation>ミラー・反転・回転をリセット</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset mirror and flip, Can not reset rotate during recording</source>
        <translation>ミラーと反転をリセットしました。録画中は回転をリセットできません</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom ON</source>
        <translation>ズーム オン</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom OFF</source>
        <translation>ズーム オフ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom reset completed</source>
        <translation>ズームをリセットしました</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>current zoom:</source>
        <translation>現在のズーム：</translation>
    </message>
    <message>
        <source>Screenshot failed: the picture cannot be taken now</source>
        <translation>スナップショットに失敗しました：今は画像を取得できません</translation>
    </message>
</context>
<context>
    <name>Qm310UvcTransferAsic_384_640</name>
    <message>
        <location filename="../interfaces/qm310uvctransferasic_384_640_cmd.cpp" line="+648"/>
        <source>白热</source>
        <translation>ホワイトホット</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>辉金</source>
        <translation>ゴールドグロー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>铁红</source>
        <translation>アイアンレッド</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>彩虹</source>
        <translation>レインボー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>微光</source>
        <translation>ローライト</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极光</source>
        <translation>オーロラ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>红热</source>
        <translation>レッドホット</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>丛林</source>
        <translation>ジャングル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>医疗</source>
        <translation>メディカル</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>ブラックホット</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>金红</source>
        <translation>ゴールドレッド</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../components/report/report.cpp" line="+215"/>
        <source>Author:</source>
        <translation>作成者：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Location:</source>
        <translation>場所：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>日付：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detecting condition</source>
        <translation>測定条件</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance:</source>
        <translation>距離：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissivity:</source>
        <translation>放射率：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient humidity:</source>
        <translation>周囲湿度：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment temperature:</source>
        <translation>環境温度：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Infrared data</source>
        <translation>赤外線データ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1.Image</source>
        <translation>1.画像</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>2.Temperature measurement</source>
        <translation>2.温度測定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowest Temp</source>
        <translation>最低温度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Highest Temp</source>
        <translation>最高温度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average Temp</source>
        <translation>平均温度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissivity</source>
        <translation>放射率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Environment Temp</source>
        <translation>環境温度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Annotation</source>
        <translation>注記</translation>
    </message>
    <message>
        <source>Reflected temperature:</source>
        <translation>反射温度：</translation>
    </message>
    <message>
        <source>Reflected Temp</source>
        <translation>反射温度</translation>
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
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as(Ctrl+Shift+S)</source>
        <translation>名前を付けて保存(Ctrl+Shift+S)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Manual</source>
        <translation>ユーザーマニュアル</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Connecting device</source>
        <translation>デバイス接続</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary analysis</source>
        <translation>二次解析</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Photo Album</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save file</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Are you confirm to switch language? The software will restart after switching languages</source>
        <translation>言語を切り替えますか？切り替え後、ソフトウェアは再起動します</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="90"/>
        <source>Only an opened picture can be saved</source>
        <translation>保存できるのは開いた画像だけです</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="150"/>
        <source>Choose a name ending in .jpg or .png</source>
        <translation>.jpg または .png で終わる名前を選んでください</translation>
    </message>
    <message>
        <source>media files</source>
        <translation>メディアファイル</translation>
    </message>
    <message>
        <source>image files</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../components/transfer/transfer.cpp" line="+407"/>
        <source>白热</source>
        <translation>ホワイトホット</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板3</source>
        <translation>パレット3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板4</source>
        <translation>パレット4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板5</source>
        <translation>パレット5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板6</source>
        <translation>パレット6</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板7</source>
        <translation>パレット7</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板8</source>
        <translation>パレット8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>色板9</source>
        <translation>パレット9</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>色板10</source>
        <translation>パレット10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>ブラックホット</translation>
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
        <translation>停止に失敗しました</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stop success</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Thermal Camera</source>
        <translation>サーマルカメラ</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Device has been selected</source>
        <translation>デバイスを選択しました</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stream info</source>
        <translation>ストリーム情報</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start success</source>
        <translation>開始しました</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device connected</source>
        <translation>デバイスが接続されました</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>current image is not supported</source>
        <translation>この画像には対応していません</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Screenshot saved</source>
        <translation>スナップショットを保存しました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screenshot failed</source>
        <translation>スナップショットに失敗しました</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Video saved</source>
        <translation>動画を保存しました</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FFC calibrated</source>
        <translation>FFC校正が完了しました</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFC busy</source>
        <translation>FFC実行中</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gain setting success</source>
        <translation>ゲインを設定しました</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gain setting failed</source>
        <translation>ゲインの設定に失敗しました</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+2"/>
        <source>Thermal Camera </source>
        <translation>サーマルカメラ </translation>
    </message>
    <message>
        <location line="+243"/>
        <source>Open the picture</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Are you sure to close this window?</source>
        <translation>このウィンドウを閉じますか？</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>録画を開始しました</translation>
    </message>
    <message>
        <source>The camera&apos;s stream could not be started</source>
        <translation>カメラの映像を開始できませんでした</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <source>Select folder</source>
        <translation>フォルダーを選択</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <source>Select folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Reflected temperature</source>
        <translation>反射温度</translation>
    </message>
</context>
<context>
    <name>BottomMenu</name>
    <message>
        <source>Temperature curve saved: %1</source>
        <translation>温度曲線を保存しました: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1</source>
        <translation>温度曲線を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. The recording goes on; stop it again to save it.</source>
        <translation>温度曲線を保存できませんでした: %1。記録は続いています。もう一度停止すると保存します。</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. Its samples are lost.</source>
        <translation>温度曲線を保存できませんでした: %1。サンプルは失われました。</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Firmware %1 is available. Click to update.</source>
        <translation>ファームウェア %1 が利用可能です。クリックして更新してください。</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the previous video is still being saved</source>
        <translation>前の動画をまだ保存しています</translation>
    </message>
    <message>
        <source>the album folder cannot be made</source>
        <translation>アルバムフォルダーを作成できません</translation>
    </message>
    <message>
        <source>the album folder cannot be written</source>
        <translation>アルバムフォルダーに書き込めません</translation>
    </message>
    <message>
        <source>the album folder is read-only</source>
        <translation>アルバムフォルダーは読み取り専用です</translation>
    </message>
    <message>
        <source>not enough room on the album&apos;s disk</source>
        <translation>アルバムのディスクの空き容量が不足しています</translation>
    </message>
    <message>
        <source>the video file cannot be written</source>
        <translation>動画ファイルに書き込めません</translation>
    </message>
    <message>
        <source>the video encoder cannot start</source>
        <translation>動画エンコーダーを起動できません</translation>
    </message>
    <message>
        <source>no space left on the album&apos;s disk</source>
        <translation>アルバムのディスクに空き容量がありません</translation>
    </message>
    <message>
        <source>the album&apos;s disk could not be written</source>
        <translation>アルバムのディスクに書き込めませんでした</translation>
    </message>
    <message>
        <source>the window gave no picture to record</source>
        <translation>録画する画像がウィンドウから得られませんでした</translation>
    </message>
    <message>
        <source>the video encoder failed</source>
        <translation>動画エンコーダーでエラーが発生しました</translation>
    </message>
    <message>
        <source>The recording was too short to keep</source>
        <translation>録画が短すぎるため保存しませんでした</translation>
    </message>
    <message>
        <source>Recording failed: the video was removed while it was written</source>
        <translation>録画に失敗しました: 書き込み中に動画が削除されました</translation>
    </message>
    <message>
        <source>Recording stopped: %1; %2 s were saved</source>
        <translation>録画を停止しました: %1。%2 秒分を保存しました</translation>
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation>録画に失敗しました: %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>The video file is damaged and cannot be played</source>
        <translation>動画ファイルが破損しているため再生できません</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>the recording was too short to hold a sample</source>
        <translation>記録時間が短すぎてサンプルがありません</translation>
    </message>
    <message>
        <source>the shape&apos;s name cannot name a file</source>
        <translation>項目名をファイル名に使用できません</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>the workbook could not be made</source>
        <translation>ワークブックを作成できませんでした</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>TextLineInput</name>
    <message>
        <source>At most %1 characters</source>
        <translation>最大 %1 文字</translation>
    </message>
</context>
<context>
    <name>HttpManager</name>
    <message>
        <source>the download stalled: nothing arrived for %1 s</source>
        <translation>ダウンロードが停止しました: %1 秒間データが届きませんでした</translation>
    </message>
    <message>
        <source>the download has no address</source>
        <translation>ダウンロード先のアドレスがありません</translation>
    </message>
    <message>
        <source>the download address is not valid</source>
        <translation>ダウンロードのアドレスが無効です</translation>
    </message>
    <message>
        <source>the download cannot be written to the disk</source>
        <translation>ダウンロードをディスクに書き込めません</translation>
    </message>
    <message>
        <source>the update service sent more than it announced</source>
        <translation>更新サービスが予告より多くのデータを送信しました</translation>
    </message>
    <message>
        <source>the download is larger than any update</source>
        <translation>ダウンロードが更新ファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>not enough room on the disk for the download</source>
        <translation>ダウンロードに必要なディスク容量が足りません</translation>
    </message>
    <message>
        <source>the signature of the download does not verify</source>
        <translation>ダウンロードの署名を検証できません</translation>
    </message>
    <message>
        <source>the download was cut short</source>
        <translation>ダウンロードが途中で切断されました</translation>
    </message>
    <message>
        <source>the download has no signature</source>
        <translation>ダウンロードに署名がありません</translation>
    </message>
    <message>
        <source>the update service cannot be reached</source>
        <translation>更新サービスに接続できません</translation>
    </message>
    <message>
        <source>the update service&apos;s certificate is not trusted</source>
        <translation>更新サービスの証明書は信頼されていません</translation>
    </message>
    <message>
        <source>the update service does not have the file</source>
        <translation>更新サービスにファイルがありません</translation>
    </message>
    <message>
        <source>the update service answered with error %1</source>
        <translation>更新サービスがエラー %1 を返しました</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The window&apos;s settings could not be read and start anew; the old file is kept as %1</source>
        <translation>ウィンドウの設定を読み込めなかったため初期状態に戻しました。元のファイルは %1 として残しています</translation>
    </message>
</context>
</TS>
