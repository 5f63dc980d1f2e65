<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JA">
<context>
    <name>ConnectDeviceMenu</name>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33" />
        <source>wide range</source>
        <translation>広範囲</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="33" />
        <source>high quality</source>
        <translation>高画質</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="101" />
        <source>Capture</source>
        <translation>撮影</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="114" />
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="122" />
        <source>Start Recording</source>
        <translation>録画を開始しました</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="132" />
        <source>FFC</source>
        <translation>FFC</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="151" />
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="162" />
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="190" />
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <location filename="../../ui/ConnectDeviceMenu.qml" line="247" />
        <source>Changing Gain Mode…</source>
        <translation>ゲインモードを切り替え中…</translation>
    </message>
</context>
<context>
    <name>OfflineAnalysisMenu</name>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="135" />
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="143" />
        <source>Generate report</source>
        <translation>レポート作成</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="151" />
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="162" />
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="174" />
        <source>Dual lights image mode</source>
        <translation>デュアルライト画像モード</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="201" />
        <source>IR mode</source>
        <translation>IRモード</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="202" />
        <source>RGB mode</source>
        <translation>RGBモード</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="203" />
        <source>PIP mode</source>
        <translation>PIPモード</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="204" />
        <source>MIX mode</source>
        <translation>MIXモード</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="205" />
        <source>SPO mode</source>
        <translation>SPOモード</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="241" />
        <source>Fusion distance</source>
        <translation>融合距離</translation>
    </message>
    <message>
        <location filename="../../ui/OfflineAnalysisMenu.qml" line="266" />
        <source>Fusion strength</source>
        <translation>融合強度</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="93" />
        <source>Failed to delete the file</source>
        <translation>ファイルを削除できませんでした</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="98" />
        <source>Failed to rename the file</source>
        <translation>ファイル名を変更できませんでした</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="145" />
        <source>Save Path:</source>
        <translation>保存先：</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="154" />
        <source>Select path</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="165" />
        <source>Open picture</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="178" />
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="185" />
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="244" />
        <source>Select file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="261" />
        <source>Are you sure you want to delete this image?</source>
        <translation>この画像を削除してもよろしいですか？</translation>
    </message>
    <message>
        <location filename="../../ui/PhotoAlbum.qml" line="299" />
        <source>New name(no suffix)</source>
        <translation>新しい名前（拡張子なし）</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19" />
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19" />
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19" />
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="19" />
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="60" />
        <location filename="../../ui/ReportPopup.qml" line="97" />
        <source>Generate report</source>
        <translation>レポート作成</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="108" />
        <source>Save path:</source>
        <translation>保存先：</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="129" />
        <source>Select path</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="138" />
        <source>logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="167" />
        <source>Details of Report</source>
        <translation>レポートの詳細</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="174" />
        <source>Name of Report</source>
        <translation>レポート名</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="183" />
        <source>Author of Report</source>
        <translation>レポート作成者</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="192" />
        <source>Location of Report</source>
        <translation>レポートの場所</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="204" />
        <source>Detecting conditions</source>
        <translation>測定条件</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="211" />
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="213" />
        <source>Emissivity</source>
        <translation>放射率</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="215" />
        <source>Ambient humidity</source>
        <translation>環境湿度</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="217" />
        <source>Ambient temperature</source>
        <translation>環境温度</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="222" />
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="264" />
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="301" />
        <source>Highest temperature</source>
        <translation>最高温度</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="303" />
        <source>Lowest temperature</source>
        <translation>最低温度</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="305" />
        <source>Average temperature</source>
        <translation>平均温度</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="309" />
        <source>Comments</source>
        <translation>コメント</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="328" />
        <location filename="../../ui/ReportPopup.qml" line="349" />
        <source>Select file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="337" />
        <source>choose logo file</source>
        <translation>ロゴファイルを選択</translation>
    </message>
    <message>
        <location filename="../../ui/ReportPopup.qml" line="338" />
        <location filename="../../ui/ReportPopup.qml" line="350" />
        <source>Image files (*.jpg *.png)</source>
        <translation>画像ファイル (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="133" />
        <source>Fast backward</source>
        <translation>早戻し</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="141" />
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="149" />
        <source>Fast forward</source>
        <translation>早送り</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="223" />
        <source>Video open error,try to install codec?</source>
        <translation>動画を開けません。コーデックをインストールしますか？</translation>
    </message>
    <message>
        <location filename="../../ui/VideoPlayerPage.qml" line="249" />
        <source>The video file does not exist</source>
        <translation>動画ファイルが存在しません</translation>
    </message>
</context>
</TS>
