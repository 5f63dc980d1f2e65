<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BasicButton</name>
    <message>
        <location filename="../ui/BasicButton.qml" line="+14"/>
        <source>Button</source>
        <translation>按钮</translation>
    </message>
</context>
<context>
    <name>BasicMenuButton</name>
    <message>
        <location filename="../ui/BasicMenuButton.qml" line="+12"/>
        <source>Button</source>
        <translation>按钮</translation>
    </message>
</context>
<context>
    <name>BasicPopup</name>
    <message>
        <location filename="../ui/BasicPopup.qml" line="+49"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Confirm</source>
        <translation>确认</translation>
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
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CenterModule</name>
    <message>
        <source>Screenshot failed: %1</source>
        <translation>截图失败：%1</translation>
    </message>
    <message>
        <source>The album folder %1 cannot be written to; %2 is used</source>
        <translation>无法写入相册文件夹 %1；改用 %2</translation>
    </message>
    <message>
        <source>the temperature data cannot be stored in the picture</source>
        <translation>温度数据无法保存到图片中</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>未指定文件名</translation>
    </message>
    <message>
        <source>The album folder %1 is not there (is its drive connected?); %2 is used</source>
        <translation>相册文件夹 %1 不存在（其所在驱动器是否已连接？）；改用 %2</translation>
    </message>
    <message>
        <source>Correction failed, uncorrected value shown: %1</source>
        <translation>校正失败，显示未校正的值：%1</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>整幅画面</translation>
    </message>
    <message>
        <source>The camera stopped delivering pictures</source>
        <translation>相机已停止传送画面</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>图片已保存到 %1</translation>
    </message>
    <message>
        <source>Picture save failed: %1</source>
        <translation>图片保存失败：%1</translation>
    </message>
    <message>
        <source>No program can open %1</source>
        <translation>没有可以打开 %1 的程序</translation>
    </message>
    <message>
        <location filename="../src/centermodule_ui.cpp" line="+130"/>
        <source>Report saved to %1</source>
        <translation>报告已保存到 %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Report save failed</source>
        <translation>报告保存失败</translation>
    </message>
    <message>
        <location line="+361"/>
        <source>Read Error</source>
        <translation>读取错误</translation>
    </message>
    <message>
        <source>FFC busy</source>
        <translation>FFC忙碌</translation>
    </message>
    <message>
        <source>FFC failed</source>
        <translation>FFC校准失败</translation>
    </message>
    <message>
        <source>Recording not started: %1</source>
        <translation>未能开始录像：%1</translation>
    </message>
    <message>
        <source>no camera streams</source>
        <translation>相机没有视频流</translation>
    </message>
    <message>
        <source>the air temperature %1</source>
        <translation>大气温度 %1</translation>
    </message>
    <message>
        <source>the distance %1 m</source>
        <translation>距离 %1 m</translation>
    </message>
    <message>
        <source>the emissivity %1</source>
        <translation>发射率 %1</translation>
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
        <translation>为 %1 设置的湿度和大气温度</translation>
    </message>
    <message>
        <source>Saved; the picture cannot keep %1</source>
        <translation>已保存；图片无法保留%1</translation>
    </message>
    <message>
        <source>Correction failed, shown as out of range: %1</source>
        <translation>校正失败，显示为超出范围：%1</translation>
    </message>
    <message>
        <source>No correction table was found in %1: the values shown are uncorrected</source>
        <translation>在 %1 中未找到校正表：显示的数值未经校正</translation>
    </message>
    <message>
        <source>The correction table %1 cannot be used: the values shown are uncorrected</source>
        <translation>校正表 %1 无法使用：显示的数值未经校正</translation>
    </message>
    <message>
        <source>Snapshot not taken: %1 snapshots are still waiting to be saved</source>
        <translation>未截图：仍有 %1 张截图等待保存</translation>
    </message>
    <message>
        <source>The album&apos;s disk does not answer; the snapshot is written when it does</source>
        <translation>相册所在的磁盘没有响应；磁盘响应后将写入快照</translation>
    </message>
    <message>
        <source>Files are still being written to a disk that does not answer; the program ends once they are written. Close it again to quit without them.</source>
        <translation>仍有文件正在写入未响应的磁盘；写入完成后程序将退出。再次关闭可不等待直接退出。</translation>
    </message>
    <message>
        <source>the download is incomplete</source>
        <translation>下载不完整</translation>
    </message>
    <message>
        <source>another download is under way</source>
        <translation>另一项下载正在进行</translation>
    </message>
    <message>
        <source>the camera is busy with a command</source>
        <translation>相机正在执行命令</translation>
    </message>
    <message>
        <source>the installer cannot be started</source>
        <translation>无法启动安装程序</translation>
    </message>
    <message>
        <source>the camera did not take the firmware</source>
        <translation>相机未接受该固件</translation>
    </message>
    <message>
        <source>The disk of %1 does not answer; waiting for it</source>
        <translation>%1 所在的磁盘没有响应；正在等待</translation>
    </message>
</context>
<context>
    <name>DisplayArea</name>
    <message>
        <location filename="../ui/DisplayArea.qml" line="+40"/>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+66"/>
        <source>Rotate </source>
        <translation>旋转 </translation>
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
        <translation>重置镜像、翻转和旋转</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset mirror and flip, Can not reset rotate during recording</source>
        <translation>已重置镜像和翻转，录制期间无法重置旋转</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom ON</source>
        <translation>缩放开启</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom OFF</source>
        <translation>缩放关闭</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom reset completed</source>
        <translation>缩放已重置</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>current zoom:</source>
        <translation>当前缩放：</translation>
    </message>
    <message>
        <source>Screenshot failed: the picture cannot be taken now</source>
        <translation>截图失败：当前无法获取画面</translation>
    </message>
</context>
<context>
    <name>Qm310UvcTransferAsic_384_640</name>
    <message>
        <location filename="../interfaces/qm310uvctransferasic_384_640_cmd.cpp" line="+648"/>
        <source>白热</source>
        <translation>白热</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>辉金</source>
        <translation>辉金</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>铁红</source>
        <translation>铁红</translation>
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
        <translation>极光</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>红热</source>
        <translation>红热</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>丛林</source>
        <translation>丛林</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>医疗</source>
        <translation>医疗</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>黑热</source>
        <translation>黑热</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>金红</source>
        <translation>金红</translation>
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
        <translation>地点：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detecting condition</source>
        <translation>检测条件</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance:</source>
        <translation>距离：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissivity:</source>
        <translation>发射率：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient humidity:</source>
        <translation>环境湿度：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment temperature:</source>
        <translation>环境温度：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Infrared data</source>
        <translation>红外数据</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1.Image</source>
        <translation>1.图像</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>2.Temperature measurement</source>
        <translation>2.温度测量</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>项目</translation>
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
        <translation>距离</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissivity</source>
        <translation>发射率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Environment Temp</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Annotation</source>
        <translation>备注</translation>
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
        <translation>米</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <location filename="../ui/TopMenu.qml" line="+158"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as(Ctrl+Shift+S)</source>
        <translation>另存为(Ctrl+Shift+S)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Manual</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Connecting device</source>
        <translation>连接设备</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary analysis</source>
        <translation>二次分析</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Photo Album</source>
        <translation>相册</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save file</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Are you confirm to switch language? The software will restart after switching languages</source>
        <translation>确认切换语言吗？切换语言后软件将重新启动</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="90"/>
        <source>Only an opened picture can be saved</source>
        <translation>只有已打开的图片才能保存</translation>
    </message>
    <message>
        <location filename="../ui/TopMenu.qml" line="150"/>
        <source>Choose a name ending in .jpg or .png</source>
        <translation>请选择以 .jpg 或 .png 结尾的文件名</translation>
    </message>
    <message>
        <source>media files</source>
        <translation>媒体文件</translation>
    </message>
    <message>
        <source>image files</source>
        <translation>图像文件</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>所有文件</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../components/transfer/transfer.cpp" line="+407"/>
        <source>白热</source>
        <translation>白热</translation>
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
        <translation>黑热</translation>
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
        <translation>停止失败</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stop success</source>
        <translation>停止成功</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Thermal Camera</source>
        <translation>热像仪</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Device has been selected</source>
        <translation>设备已选择</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stream info</source>
        <translation>流信息</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start success</source>
        <translation>启动成功</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device connected</source>
        <translation>设备已连接</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>current image is not supported</source>
        <translation>不支持当前图像</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Screenshot saved</source>
        <translation>截图已保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screenshot failed</source>
        <translation>截图失败</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Video saved</source>
        <translation>视频已保存</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FFC calibrated</source>
        <translation>FFC校准完成</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFC busy</source>
        <translation>FFC忙碌</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gain setting success</source>
        <translation>增益设置成功</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gain setting failed</source>
        <translation>增益设置失败</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+2"/>
        <source>Thermal Camera </source>
        <translation>热像仪 </translation>
    </message>
    <message>
        <location line="+243"/>
        <source>Open the picture</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Are you sure to close this window?</source>
        <translation>确定要关闭此窗口吗？</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>The camera&apos;s stream could not be started</source>
        <translation>无法启动相机的视频流</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
</context>
<context>
    <name>ReportPopup</name>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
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
        <translation>温度曲线已保存：%1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1</source>
        <translation>温度曲线未保存：%1</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. The recording goes on; stop it again to save it.</source>
        <translation>温度曲线未保存：%1。记录仍在继续，再次停止即可保存。</translation>
    </message>
    <message>
        <source>Temperature curve not saved: %1. Its samples are lost.</source>
        <translation>温度曲线未保存：%1。采样数据已丢失。</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Firmware %1 is available. Click to update.</source>
        <translation>固件 %1 可用，点击即可升级。</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>the previous video is still being saved</source>
        <translation>上一个视频仍在保存中</translation>
    </message>
    <message>
        <source>the album folder cannot be made</source>
        <translation>无法创建相册文件夹</translation>
    </message>
    <message>
        <source>the album folder cannot be written</source>
        <translation>无法写入相册文件夹</translation>
    </message>
    <message>
        <source>the album folder is read-only</source>
        <translation>相册文件夹为只读</translation>
    </message>
    <message>
        <source>not enough room on the album&apos;s disk</source>
        <translation>相册所在磁盘空间不足</translation>
    </message>
    <message>
        <source>the video file cannot be written</source>
        <translation>无法写入视频文件</translation>
    </message>
    <message>
        <source>the video encoder cannot start</source>
        <translation>视频编码器无法启动</translation>
    </message>
    <message>
        <source>no space left on the album&apos;s disk</source>
        <translation>相册所在磁盘已无剩余空间</translation>
    </message>
    <message>
        <source>the album&apos;s disk could not be written</source>
        <translation>无法写入相册所在磁盘</translation>
    </message>
    <message>
        <source>the window gave no picture to record</source>
        <translation>窗口未提供可录制的画面</translation>
    </message>
    <message>
        <source>the video encoder failed</source>
        <translation>视频编码器出错</translation>
    </message>
    <message>
        <source>The recording was too short to keep</source>
        <translation>录制时间太短，未保存</translation>
    </message>
    <message>
        <source>Recording failed: the video was removed while it was written</source>
        <translation>录制失败：视频在写入时被删除</translation>
    </message>
    <message>
        <source>Recording stopped: %1; %2 s were saved</source>
        <translation>录制已停止：%1；已保存 %2 秒</translation>
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation>录制失败：%1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerPage</name>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>The video file is damaged and cannot be played</source>
        <translation>视频文件已损坏，无法播放</translation>
    </message>
</context>
<context>
    <name>temperature_namespace::Temperature</name>
    <message>
        <source>the recording was too short to hold a sample</source>
        <translation>记录时间太短，没有采样数据</translation>
    </message>
    <message>
        <source>the shape&apos;s name cannot name a file</source>
        <translation>测温项的名称不能用作文件名</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>the workbook could not be made</source>
        <translation>无法创建工作簿</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>TextLineInput</name>
    <message>
        <source>At most %1 characters</source>
        <translation>最多 %1 个字符</translation>
    </message>
</context>
<context>
    <name>HttpManager</name>
    <message>
        <source>the download stalled: nothing arrived for %1 s</source>
        <translation>下载停滞：%1 秒内未收到任何数据</translation>
    </message>
    <message>
        <source>the download has no address</source>
        <translation>下载没有地址</translation>
    </message>
    <message>
        <source>the download address is not valid</source>
        <translation>下载地址无效</translation>
    </message>
    <message>
        <source>the download cannot be written to the disk</source>
        <translation>无法将下载内容写入磁盘</translation>
    </message>
    <message>
        <source>the update service sent more than it announced</source>
        <translation>更新服务发送的数据超过了其声明的大小</translation>
    </message>
    <message>
        <source>the download is larger than any update</source>
        <translation>下载内容超过了任何更新的大小</translation>
    </message>
    <message>
        <source>not enough room on the disk for the download</source>
        <translation>磁盘空间不足，无法下载</translation>
    </message>
    <message>
        <source>the signature of the download does not verify</source>
        <translation>下载内容的签名验证失败</translation>
    </message>
    <message>
        <source>the download was cut short</source>
        <translation>下载中途被中断</translation>
    </message>
    <message>
        <source>the download has no signature</source>
        <translation>下载内容没有签名</translation>
    </message>
    <message>
        <source>the update service cannot be reached</source>
        <translation>无法连接更新服务</translation>
    </message>
    <message>
        <source>the update service&apos;s certificate is not trusted</source>
        <translation>更新服务的证书不受信任</translation>
    </message>
    <message>
        <source>the update service does not have the file</source>
        <translation>更新服务上没有该文件</translation>
    </message>
    <message>
        <source>the update service answered with error %1</source>
        <translation>更新服务返回错误 %1</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>下载失败</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The window&apos;s settings could not be read and start anew; the old file is kept as %1</source>
        <translation>无法读取窗口设置，已恢复默认；原文件保留为 %1</translation>
    </message>
</context>
</TS>
