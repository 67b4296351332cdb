<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppTexts</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>ve715-config %1
Configuration tool for the Duvidav VE715 APRS GPS tracker

Licence: %2
Settings file: %3
Qt %4</source>
        <translation>ve715-config %1
Duvidav VE715 APRS GPS 追踪器配置工具

许可证：%2
设置文件：%3
Qt %4</translation>
    </message>
    <message>
        <source>%1 is no longer there , it is taken off Open Recent .</source>
        <translation>%1 已不存在，已从“最近打开”中移除。</translation>
    </message>
    <message>
        <source>Load Default</source>
        <translation>载入默认值</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Write Config</source>
        <translation>写入配置</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Undone: %1 . The form is as it was before it .</source>
        <translation>已撤销：%1。表单已恢复到之前的状态。</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销 %1(&amp;U)</translation>
    </message>
    <message>
        <source>VE715 configuration (*.ve715)</source>
        <translation>VE715 配置 (*.ve715)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Opened %1 .</source>
        <translation>已打开 %1。</translation>
    </message>
    <message>
        <source>Saved %1 .</source>
        <translation>已保存 %1。</translation>
    </message>
    <message>
        <source>%1 exists already . Replace it ?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>The configuration has changes that are not saved . Save them to %1 ?</source>
        <translation>配置有未保存的更改。要保存到 %1 吗？</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>没有最近的文件</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>放弃(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>New : the form is empty , as at start-up . Edit &gt; Undo gives it back .</source>
        <translation>新建：表单已清空，与启动时相同。“编辑 &gt; 撤销”可以恢复。</translation>
    </message>
    <message>
        <source>Read Config was stopped .</source>
        <translation>读取配置已停止。</translation>
    </message>
    <message>
        <source>Verify was stopped .</source>
        <translation>校验已停止。</translation>
    </message>
    <message>
        <source>The user guide is not installed ; it belongs at %1 .</source>
        <translation>用户指南未安装；它应位于 %1。</translation>
    </message>
    <message>
        <source>Configuration file</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>About ve715-config</source>
        <translation>关于 ve715-config</translation>
    </message>
    <message>
        <source>Diagnostics copied to the clipboard , ready for a bug report .</source>
        <translation>诊断信息已复制到剪贴板，可用于错误报告。</translation>
    </message>
    <message>
        <source>Verify: the tracker holds what the window shows .</source>
        <translation>校验：追踪器中的内容与窗口显示一致。</translation>
    </message>
    <message>
        <source>Verify: the tracker holds other values for %1 .</source>
        <translation>校验：追踪器中 %1 的值不同。</translation>
    </message>
    <message>
        <source>%1 not compared , Write would not send them : %2 .</source>
        <translation>%1 项未比较，写入不会发送它们：%2。</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>追踪器</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>same</source>
        <translation>相同</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>不同</translation>
    </message>
    <message>
        <source>not compared: %1</source>
        <translation>未比较：%1</translation>
    </message>
    <message>
        <source>Write would not send it</source>
        <translation>写入不会发送它</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Verify: %1 fields differ , the first is %2 ; see the Verify window .</source>
        <translation>校验：%1 个字段不同，第一个是 %2；请查看校验窗口。</translation>
    </message>
    <message>
        <source>The tracker holds: %1</source>
        <translation>追踪器中的值：%1</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 现在是 %2</translation>
    </message>
    <message>
        <source>%1 is now %2, %3</source>
        <translation>%1 现在是 %2，%3</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>应用模板</translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation>打开备份</translation>
    </message>
    <message>
        <source>Applied %1 .</source>
        <translation>已应用 %1。</translation>
    </message>
    <message>
        <source>Callsign %1 and Ssid %2 kept from the form .</source>
        <translation>呼号 %1 和 SSID %2 保留自表单。</translation>
    </message>
    <message>
        <source>Verify: the tracker&apos;s reply lacks line %1 , nothing was compared .</source>
        <translation>校验：追踪器的回复缺少第 %1 行，未进行比较。</translation>
    </message>
    <message>
        <source>Verify: the tracker&apos;s reply lacks lines %1 , nothing was compared .</source>
        <translation>校验：追踪器的回复缺少第 %1 行，未进行比较。</translation>
    </message>
    <message>
        <source>Apply Region</source>
        <translation>应用地区设置</translation>
    </message>
    <message>
        <source>No field changed .</source>
        <translation>没有字段被更改。</translation>
    </message>
    <message>
        <source>Changed : %1 .</source>
        <translation>已更改：%1。</translation>
    </message>
    <message>
        <source>No region presets are installed ; they belong in %1 .</source>
        <translation>未安装地区预设；它们应位于 %1。</translation>
    </message>
    <message>
        <source>Advice: %1</source>
        <translation>建议：%1</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 : refused : %2</source>
        <translation>%1：拒绝：%2</translation>
    </message>
    <message>
        <source>Write takes every value , and there is no advice on the form .</source>
        <translation>写入接受所有值，表单没有任何建议。</translation>
    </message>
    <message>
        <source>Write takes every value .</source>
        <translation>写入接受所有值。</translation>
    </message>
    <message>
        <source>Write would send nothing .</source>
        <translation>写入不会发送任何内容。</translation>
    </message>
    <message>
        <source>Untitled (copy of %1)</source>
        <translation>未命名（%1 的副本）</translation>
    </message>
    <message>
        <source>Opened a copy of the backup %1 : backups are never rewritten , Save asks for a new name .</source>
        <translation>已打开备份 %1 的副本：备份永远不会被改写，保存时会询问新的文件名。</translation>
    </message>
    <message>
        <source>Backups are never rewritten : save the form outside %1 .</source>
        <translation>备份永远不会被改写：请将表单保存到 %1 之外。</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>The form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Callsign-SSID</source>
        <translation>呼号-SSID</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Tracker version</source>
        <translation>追踪器版本</translation>
    </message>
    <message>
        <source>Compare with the &amp;Form</source>
        <translation>与表单比较(&amp;F)</translation>
    </message>
    <message>
        <source>Compare the &amp;Two</source>
        <translation>比较这两个(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Write to the Tracker</source>
        <translation>写入追踪器(&amp;W)</translation>
    </message>
    <message>
        <source>%1 (Window) beside %2 (Tracker) :</source>
        <translation>%1（窗口）与 %2（追踪器）：</translation>
    </message>
</context>
<context>
    <name>AprsEditTexts</name>
    <message>
        <source>Choose Symbol</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Virtual GPS Position</source>
        <translation>虚拟 GPS 位置</translation>
    </message>
    <message>
        <source>The symbol you pick goes into Symbol (the symbol&apos;s table) and Overlay (its code).</source>
        <translation>选中的图标写入“图标”（图标表）和“叠加”（图标代码）。</translation>
    </message>
    <message>
        <source>Virtual GPS is checked: the tracker sends the Virtual GPS text with a symbol of its own, so the symbol you pick goes into that text (its table and code), not into Symbol and Overlay.</source>
        <translation>已勾选虚拟 GPS：追踪器发送带有自身图标的虚拟 GPS 文本，因此选中的图标写入该文本（图标表和代码），而不是“图标”和“叠加”。</translation>
    </message>
    <message>
        <source>Symbol and Overlay : %1 .</source>
        <translation>图标和叠加：%1。</translation>
    </message>
    <message>
        <source>The Virtual GPS text&apos;s symbol : %1 .</source>
        <translation>虚拟 GPS 文本的图标：%1。</translation>
    </message>
    <message>
        <source>Virtual GPS text : %1</source>
        <translation>虚拟 GPS 文本：%1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>The Virtual GPS text is %1 Edit &gt; Virtual GPS Position… makes a new one .</source>
        <translation>虚拟 GPS 文本%1 编辑 &gt; 虚拟 GPS 位置… 可生成新的文本。</translation>
    </message>
</context>
<context>
    <name>AprsSummaries</name>
    <message>
        <source>to a tenth of a minute</source>
        <translation>精确到 0.1 分</translation>
    </message>
    <message>
        <source>to the minute</source>
        <translation>精确到分</translation>
    </message>
    <message>
        <source>to ten minutes</source>
        <translation>精确到 10 分</translation>
    </message>
    <message>
        <source>to the degree</source>
        <translation>精确到度</translation>
    </message>
    <message>
        <source>%1 in the %2</source>
        <translation>%2中的%1</translation>
    </message>
    <message>
        <source>omnidirectional</source>
        <translation>全向</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 W, %2 ft, %3 dB, %4</source>
        <translation>%1 W，%2 英尺，%3 dB，%4</translation>
    </message>
    <message>
        <source>comment &quot;%1&quot;</source>
        <translation>注释“%1”</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>not a position at character %1: %2</source>
        <translation>第 %1 个字符处不是位置：%2</translation>
    </message>
</context>
<context>
    <name>AprsTexts</name>
    <message>
        <source>A position needs 20 characters: the data type, the latitude, the symbol table, the longitude and the symbol code.</source>
        <translation>位置需要 20 个字符：数据类型、纬度、图标表、经度和图标代码。</translation>
    </message>
    <message>
        <source>A position without a time stamp begins with &quot;!&quot; or &quot;=&quot;.</source>
        <translation>不带时间戳的位置以 &quot;!&quot; 或 &quot;=&quot; 开头。</translation>
    </message>
    <message>
        <source>It is a compressed position, which this tool does not decode.</source>
        <translation>这是压缩格式的位置，本工具不解码。</translation>
    </message>
    <message>
        <source>The latitude reads DDMM.mm: degrees up to 90, minutes up to 59.99.</source>
        <translation>纬度格式为 DDMM.mm：度最大 90，分最大 59.99。</translation>
    </message>
    <message>
        <source>The latitude ends with N or S.</source>
        <translation>纬度以 N 或 S 结尾。</translation>
    </message>
    <message>
        <source>The symbol table is &quot;/&quot;, &quot;\&quot; or an overlay character, 0 to 9 or A to Z.</source>
        <translation>图标表为 &quot;/&quot;、&quot;\&quot; 或叠加字符 0 到 9、A 到 Z。</translation>
    </message>
    <message>
        <source>The longitude reads DDDMM.mm: degrees up to 180, minutes up to 59.99.</source>
        <translation>经度格式为 DDDMM.mm：度最大 180，分最大 59.99。</translation>
    </message>
    <message>
        <source>The longitude ends with E or W.</source>
        <translation>经度以 E 或 W 结尾。</translation>
    </message>
    <message>
        <source>The symbol code is one character from &quot;!&quot; to &quot;~&quot;.</source>
        <translation>图标代码为 &quot;!&quot; 到 &quot;~&quot; 之间的一个字符。</translation>
    </message>
    <message>
        <source>Blanks may stand only for the last digits of the minutes.</source>
        <translation>空格只能代替分的最后几位数字。</translation>
    </message>
    <message>
        <source>PHG is followed by four digits: power, height and gain 0 to 9, direction 0 to 8.</source>
        <translation>PHG 后跟四位数字：功率、高度和增益 0 到 9，方向 0 到 8。</translation>
    </message>
    <message>
        <source>In the Auto modes the tracker beacons every Delay Time seconds: every %1 s is %2 packets an hour on a shared channel. A minute or more is customary for a mobile, Smart (SmartBeaconing) adapts to the speed.</source>
        <translation>在 Auto 模式下，追踪器每隔“间隔”秒发送一次信标：每 %1 秒一次就是在共享信道上每小时 %2 个数据包。移动台惯用一分钟或更长；Smart（SmartBeaconing）会随速度调整。</translation>
    </message>
    <message>
        <source>With Virtual GPS the tracker beacons a fixed position every Delay Time seconds: every %1 s is %2 packets an hour. 10 to 30 minutes are customary for a fixed station.</source>
        <translation>使用虚拟 GPS 时，追踪器每隔“间隔”秒发送一次固定位置：每 %1 秒一次就是每小时 %2 个数据包。固定台惯用 10 到 30 分钟。</translation>
    </message>
    <message>
        <source>The tracker sends this text as it stands, and it is no position report at character %1: %2</source>
        <translation>追踪器会原样发送此文本，而它在第 %1 个字符处不是位置报告：%2</translation>
    </message>
    <message>
        <source>Characters outside printable ASCII go out as single Latin-1 bytes, which APRS software shows wrongly: APRS expects ASCII or UTF-8.</source>
        <translation>可打印 ASCII 以外的字符会以单个 Latin-1 字节发出，APRS 软件会显示错误：APRS 要求 ASCII 或 UTF-8。</translation>
    </message>
    <message>
        <source>Map fix shifts every position for the shifted maps used in China; on every other map an offset moves the position by hundreds of metres.</source>
        <translation>固定位置会为中国使用的偏移地图移动每个位置；在其他任何地图上，偏移量都会把位置移动数百米。</translation>
    </message>
    <message>
        <source>The frequency is outside the 2 m band, 144 to 148 MHz, where APRS is sent: 144.800 in Europe and Africa, 144.390 in North America, 144.640 in China.</source>
        <translation>该频率不在发送 APRS 的 2 米波段（144 到 148 MHz）内：欧洲和非洲 144.800，北美 144.390，中国 144.640。</translation>
    </message>
    <message>
        <source>TEMP paths are meant for temporary or emergency digipeaters; WIDE1-1 WIDE2-1 suits most mobiles.</source>
        <translation>TEMP 路径用于临时或应急数字中继；WIDE1-1 WIDE2-1 适合大多数移动台。</translation>
    </message>
    <message>
        <source>SSID 0: the home station.</source>
        <translation>SSID 0：固定台。</translation>
    </message>
    <message>
        <source>SSID 1: another home station, a digipeater or a weather station.</source>
        <translation>SSID 1：另一个固定台、数字中继或气象站。</translation>
    </message>
    <message>
        <source>SSID 2: another home station or a digipeater.</source>
        <translation>SSID 2：另一个固定台或数字中继。</translation>
    </message>
    <message>
        <source>SSID 3: another home station or a digipeater.</source>
        <translation>SSID 3：另一个固定台或数字中继。</translation>
    </message>
    <message>
        <source>SSID 4: another home station or a digipeater.</source>
        <translation>SSID 4：另一个固定台或数字中继。</translation>
    </message>
    <message>
        <source>SSID 5: a smartphone or a station of another network.</source>
        <translation>SSID 5：智能手机或其他网络的电台。</translation>
    </message>
    <message>
        <source>SSID 6: a satellite or special station.</source>
        <translation>SSID 6：卫星或特别电台。</translation>
    </message>
    <message>
        <source>SSID 7: a handheld.</source>
        <translation>SSID 7：手持机。</translation>
    </message>
    <message>
        <source>SSID 8: a boat or a second mobile.</source>
        <translation>SSID 8：船或第二个移动台。</translation>
    </message>
    <message>
        <source>SSID 9: a car, the primary mobile.</source>
        <translation>SSID 9：汽车，主要移动台。</translation>
    </message>
    <message>
        <source>SSID 10: an internet-linked station.</source>
        <translation>SSID 10：接入互联网的电台。</translation>
    </message>
    <message>
        <source>SSID 11: a balloon, an aircraft or a spacecraft.</source>
        <translation>SSID 11：气球、飞机或航天器。</translation>
    </message>
    <message>
        <source>SSID 12: a portable tracker or a one-way device.</source>
        <translation>SSID 12：便携追踪器或单向设备。</translation>
    </message>
    <message>
        <source>SSID 13: a weather station.</source>
        <translation>SSID 13：气象站。</translation>
    </message>
    <message>
        <source>SSID 14: a truck, a full-time driver.</source>
        <translation>SSID 14：卡车，职业驾驶员。</translation>
    </message>
    <message>
        <source>SSID 15: another station of any kind.</source>
        <translation>SSID 15：任何其他类型的电台。</translation>
    </message>
</context>
<context>
    <name>CliTexts</name>
    <message>
        <source>Usage: ve715-config [--help | --version]
       ve715-config [--log FILE] [FILE.ve715] [Qt options, such as -style NAME]
       ve715-config COMMAND [options] [arguments]
Configures the Duvidav VE715 APRS GPS tracker over a serial port. Without a
command it opens its window, and in it FILE.ve715 when one is named; --log FILE
appends every byte sent and received to FILE. A command runs without a display.

Commands:
%1
&quot;ve715-config COMMAND --help&quot; describes a command and its options.

Exit status:
  0      done
  1      any other failure, such as output that cannot be written
  2      usage: an unknown command, option, field or list value
  3      the port cannot be opened or went away, or auto finds none or several
  4      the tracker did not answer
  5      a value refused before sending, or the tracker did not acknowledge
  6      verify or diff found differences
  7      a configuration file cannot be read or is not valid
  128+n  stopped by signal n: Ctrl+C 130, SIGTERM 143, SIGHUP 129
</source>
        <translation>用法：ve715-config [--help | --version]
      ve715-config [--log 文件] [文件.ve715] [Qt 选项，例如 -style 名称]
      ve715-config 命令 [选项] [参数]
通过串口配置 Duvidav VE715 APRS GPS 追踪器。不带命令时打开窗口，若指定了
文件.ve715 则在窗口中打开它；--log 文件 将收发的每个字节追加到该文件。
命令无需显示器即可运行。

命令：
%1
“ve715-config 命令 --help”说明一个命令及其选项。

退出状态：
  0      完成
  1      其他任何失败，例如无法写出输出
  2      用法错误：未知的命令、选项、字段或列表值
  3      无法打开串口或串口已断开，或 auto 找到零个或多个
  4      追踪器没有应答
  5      发送前拒绝了某个值，或追踪器没有确认
  6      verify 或 diff 发现了差异
  7      配置文件无法读取或无效
  128+n  被信号 n 停止：Ctrl+C 130，SIGTERM 143，SIGHUP 129
</translation>
    </message>
    <message>
        <source>could not write to standard output.</source>
        <translation>无法写入标准输出。</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY reach none); the commands need none: see &quot;ve715-config --help&quot;.</source>
        <translation>没有可以打开窗口的显示器（DISPLAY 和 WAYLAND_DISPLAY 都无法连接）；命令不需要显示器：参见“ve715-config --help”。</translation>
    </message>
    <message>
        <source>See &quot;ve715-config --help&quot;.</source>
        <translation>参见“ve715-config --help”。</translation>
    </message>
    <message>
        <source>See &quot;ve715-config %1 --help&quot;.</source>
        <translation>参见“ve715-config %1 --help”。</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot;.</source>
        <translation>未知参数“%1”。</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 需要一个值。</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>缺少 %1。</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;.</source>
        <translation>多余的参数“%1”。</translation>
    </message>
    <message>
        <source>%1 takes no other argument.</source>
        <translation>%1 不接受其他参数。</translation>
    </message>
    <message>
        <source>Read the tracker&apos;s configuration into a configuration file.</source>
        <translation>将追踪器的配置读取到配置文件。</translation>
    </message>
    <message>
        <source>Write a configuration file to the tracker and verify it.</source>
        <translation>将配置文件写入追踪器并校验。</translation>
    </message>
    <message>
        <source>Compare the tracker&apos;s configuration with a file.</source>
        <translation>将追踪器的配置与文件比较。</translation>
    </message>
    <message>
        <source>Run Write&apos;s checks on a file, without a tracker.</source>
        <translation>不连接追踪器，对文件执行写入前的检查。</translation>
    </message>
    <message>
        <source>Print or save the factory values as a configuration file.</source>
        <translation>将出厂值作为配置文件输出或保存。</translation>
    </message>
    <message>
        <source>Show a configuration file&apos;s fields as a table.</source>
        <translation>以表格显示配置文件的字段。</translation>
    </message>
    <message>
        <source>Show the fields in which two configuration files differ.</source>
        <translation>显示两个配置文件中不同的字段。</translation>
    </message>
    <message>
        <source>The tracker&apos;s port: COMn as the window maps it, a device path, or auto, the one USB serial adapter present.</source>
        <translation>追踪器的串口：窗口所映射的 COMn、设备路径，或 auto（唯一存在的 USB 串口适配器）。</translation>
    </message>
    <message>
        <source>The setup requests to make, 500 ms apart, while you restart the tracker (%1 unless given).</source>
        <translation>重启追踪器期间发送的设置请求次数，间隔 500 毫秒（未指定时为 %1）。</translation>
    </message>
    <message>
        <source>Leave the tracker in its setup mode: no exit request at the end, so a following command connects at once.</source>
        <translation>让追踪器保持在设置模式：结束时不发送退出请求，这样下一个命令可以立即连接。</translation>
    </message>
    <message>
        <source>Append every byte sent and received, with its time, to FILE, as the window&apos;s serial log shows it.</source>
        <translation>将收发的每个字节连同时间追加到文件，格式与窗口的串口日志相同。</translation>
    </message>
    <message>
        <source>Save the configuration as FILE instead of printing it (- prints it).</source>
        <translation>将配置保存为文件而不是输出（- 表示输出）。</translation>
    </message>
    <message>
        <source>Do not read the configuration back to compare it.</source>
        <translation>不回读配置进行比较。</translation>
    </message>
    <message>
        <source>The configuration file (.ve715) to write.</source>
        <translation>要写入的配置文件（.ve715）。</translation>
    </message>
    <message>
        <source>The configuration file to compare with.</source>
        <translation>用于比较的配置文件。</translation>
    </message>
    <message>
        <source>A configuration file (.ve715); - reads standard input.</source>
        <translation>配置文件（.ve715）；- 表示读取标准输入。</translation>
    </message>
    <message>
        <source>The first configuration file.</source>
        <translation>第一个配置文件。</translation>
    </message>
    <message>
        <source>The second configuration file.</source>
        <translation>第二个配置文件。</translation>
    </message>
    <message>
        <source>-p needs a port: COMn, a device path or auto.</source>
        <translation>-p 需要一个串口：COMn、设备路径或 auto。</translation>
    </message>
    <message>
        <source>--attempts takes a whole number from 1 to %1.</source>
        <translation>--attempts 需要 1 到 %1 之间的整数。</translation>
    </message>
    <message>
        <source>--set takes Field=Value, not &quot;%1&quot;.</source>
        <translation>--set 需要 字段=值，而不是“%1”。</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;; the fields are named as in a configuration file, such as Callsign or DelayTime.</source>
        <translation>未知字段“%1”；字段名与配置文件中的相同，例如 Callsign 或 DelayTime。</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>%1 cannot hold &quot;%2&quot;; it takes %3.</source>
        <translation>%1 不能取值“%2”；可取 %3。</translation>
    </message>
    <message>
        <source>the value for %1 is longer than %2 characters.</source>
        <translation>%1 的值超过 %2 个字符。</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>拒绝：%1</translation>
    </message>
    <message>
        <source>%1: Write takes every value.</source>
        <translation>%1：写入接受所有值。</translation>
    </message>
    <message>
        <source>The tracker holds what %1 holds.</source>
        <translation>追踪器中的内容与 %1 相同。</translation>
    </message>
    <message>
        <source>%1 with --set</source>
        <translation>%1（经 --set 修改）</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>追踪器</translation>
    </message>
    <message>
        <source>Not compared, as Write would not send them or would refuse them: %1.</source>
        <translation>未比较，因为写入不会发送或会拒绝它们：%1。</translation>
    </message>
    <message>
        <source>Not compared, as %1 lacks them: %2.</source>
        <translation>未比较，因为 %1 中缺少它们：%2。</translation>
    </message>
    <message>
        <source>%1 lacks %2: Write would empty them on the tracker, so the file is refused.</source>
        <translation>%1 缺少 %2：写入会清空追踪器中的这些值，因此拒绝该文件。</translation>
    </message>
    <message>
        <source> The tracker may now be partly written: write the file again.</source>
        <translation> 追踪器现在可能只写入了一部分：请重新写入该文件。</translation>
    </message>
    <message>
        <source>%1: the link closed.</source>
        <translation>%1：连接已关闭。</translation>
    </message>
    <message>
        <source>the tracker did not answer %1 setup requests. Restart it (power it off and on) while the requests go out.</source>
        <translation>追踪器没有应答 %1 次设置请求。请在发送请求期间重启它（断电再上电）。</translation>
    </message>
    <message>
        <source>the tracker&apos;s reply lacks %1 %2.</source>
        <translation>追踪器的应答缺少%1 %2。</translation>
    </message>
    <message>
        <source>line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>行</translation>
    </message>
    <message>
        <source>the write stopped after %1 commands.</source>
        <translation>写入在 %1 条命令后停止。</translation>
    </message>
    <message>
        <source>the tracker acknowledged %1 of the %2 commands sent.</source>
        <translation>追踪器只确认了已发送的 %2 条命令中的 %1 条。</translation>
    </message>
    <message>
        <source>%1: the port returns what is sent: is it a loopback plug or a modem?</source>
        <translation>%1：串口返回了发送的内容：是环回插头还是调制解调器？</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>信号 %1</translation>
    </message>
    <message>
        <source>no exit request was sent.</source>
        <translation>没有发送退出请求。</translation>
    </message>
    <message>
        <source>one of the two exit requests was sent.</source>
        <translation>两个退出请求中已发送一个。</translation>
    </message>
    <message>
        <source>both exit requests were sent.</source>
        <translation>两个退出请求都已发送。</translation>
    </message>
    <message>
        <source>stopped by %1: the link is closed, %2</source>
        <translation>被 %1 停止：连接已关闭，%2</translation>
    </message>
    <message>
        <source>%1: %2 Its [Ports] section may pin %1 to another device than the one it would map to, so COM ports are not used: give the device instead, -p DEVICE (&quot;ve715-config ports&quot; lists them).</source>
        <translation>%1：%2 其 [Ports] 节可能把 %1 固定到另一个设备，而不是将映射到的设备，因此不使用 COM 端口：请改为指定设备，-p 设备（“ve715-config ports”会列出它们）。</translation>
    </message>
    <message>
        <source>%1 Its [Ports] section is not used, and COM ports are not mapped.</source>
        <translation>%1 不使用其 [Ports] 节，也不映射 COM 端口。</translation>
    </message>
    <message>
        <source>-p auto: no USB serial adapter is present</source>
        <translation>-p auto：没有 USB 串口适配器</translation>
    </message>
    <message>
        <source>. Check the cable.</source>
        <translation>。请检查电缆。</translation>
    </message>
    <message>
        <source>, only %1. Name the port with -p COMn or -p DEVICE.</source>
        <translation>，只有 %1。请用 -p COMn 或 -p 设备 指定串口。</translation>
    </message>
    <message>
        <source>-p auto: %1 USB serial adapters are present: %2. Name one with -p.</source>
        <translation>-p auto：有 %1 个 USB 串口适配器：%2。请用 -p 指定一个。</translation>
    </message>
    <message>
        <source>List the COM ports: devices, USB adapters, which are in use.</source>
        <translation>列出 COM 端口：设备、USB 适配器以及哪些正在使用。</translation>
    </message>
    <message>
        <source>No serial port found. Check the cable; on Linux, that your user is in the dialout group.</source>
        <translation>没有找到串口。请检查电缆；在 Linux 上，请检查您的用户是否在 dialout 组中。</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>适配器</translation>
    </message>
    <message>
        <source>free</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>被 %1 使用</translation>
    </message>
    <message>
        <source>denied</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>fails: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>in use: another program holds the port.</source>
        <translation>使用中：另一个程序占用了该串口。</translation>
    </message>
    <message>
        <source>denied: you may not use the device; on Linux add your user to the dialout group and log in again.</source>
        <translation>无权限：您不能使用该设备；在 Linux 上请将您的用户加入 dialout 组并重新登录。</translation>
    </message>
    <message>
        <source>missing: the [Ports] entry names a device that is not there.</source>
        <translation>不存在：[Ports] 条目指定的设备不存在。</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>（缺失）</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>nothing was sent to the tracker.</source>
        <translation>没有向追踪器发送任何内容。</translation>
    </message>
    <message>
        <source>Reading the configuration back ......</source>
        <translation>正在回读配置……</translation>
    </message>
    <message>
        <source>the window cannot be opened: %1</source>
        <translation>无法打开窗口：%1</translation>
    </message>
    <message>
        <source>Show no progress: only the restart prompt, warnings and errors.</source>
        <translation>不显示进度：只显示重启提示、警告和错误。</translation>
    </message>
    <message>
        <source>Print the result as JSON, in the shape the manual page gives.</source>
        <translation>以 JSON 输出结果，格式见手册页。</translation>
    </message>
    <message>
        <source>Set a field before the write, its value as a file holds it: true, false or grey for a check box, a caption or none for OutputMode. May be given more than once. The fields: %1.</source>
        <translation>写入前设置一个字段，其值按配置文件的写法：复选框为 true、false 或 grey，OutputMode 为按钮名称或 none。可多次给出。字段：%1。</translation>
    </message>
    <message>
        <source>%1: %2: warning: %3</source>
        <translation>%1: %2: 警告：%3</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>%1: No such port , %1 maps to no device . &quot;ve715-config ports&quot; lists the ports there are.</source>
        <translation>%1：没有此端口，%1 未对应任何设备。&quot;ve715-config ports&quot; 列出现有端口。</translation>
    </message>
    <message>
        <source>Do not read the tracker&apos;s configuration before the write to keep it as a backup.</source>
        <translation>写入前不读取追踪器的配置来保存备份。</translation>
    </message>
    <message>
        <source>Keep these fields as the tracker holds them, such as Callsign,Ssid for a club&apos;s file; needs the backup read. May be given more than once.</source>
        <translation>保留追踪器中这些字段的值，例如俱乐部文件的 Callsign,Ssid；需要备份读取。可多次给出。</translation>
    </message>
    <message>
        <source>--keep takes the fields from the backup read, which --no-backup leaves out.</source>
        <translation>--keep 从备份读取中取字段，而 --no-backup 省略了该读取。</translation>
    </message>
    <message>
        <source>%1 with --set and --keep</source>
        <translation>%1（经 --set 和 --keep 修改）</translation>
    </message>
    <message>
        <source>%1 with --keep</source>
        <translation>%1（经 --keep 修改）</translation>
    </message>
    <message>
        <source>the tracker&apos;s configuration before the write is kept in %1</source>
        <translation>写入前追踪器的配置已保存在 %1</translation>
    </message>
    <message>
        <source>Reading the configuration for a backup ......</source>
        <translation>正在读取配置以备份……</translation>
    </message>
    <message>
        <source>Turn degrees and a symbol into a Virtual GPS text.</source>
        <translation>将经纬度和图标转换为虚拟 GPS 文本。</translation>
    </message>
    <message>
        <source>The latitude in degrees, such as 30.5833N, 30:35.00N or 30.5833; south is S or negative (a negative number after --).</source>
        <translation>以度为单位的纬度，如 30.5833N、30:35.00N 或 30.5833；南纬用 S 或负数（负数写在 -- 之后）。</translation>
    </message>
    <message>
        <source>The longitude in degrees, such as 114.2833E, 114:17.00E or 114.2833; west is W or negative (a negative number after --).</source>
        <translation>以度为单位的经度，如 114.2833E、114:17.00E 或 114.2833；西经用 W 或负数（负数写在 -- 之后）。</translation>
    </message>
    <message>
        <source>The APRS symbol: its table (/, \ or an overlay 0-9, A-Z) and its code, such as /&gt; for a car (%1 unless given).</source>
        <translation>APRS 图标：图标表（/、\ 或叠加字符 0-9、A-Z）和代码，如 /&gt; 表示汽车（未指定时为 %1）。</translation>
    </message>
    <message>
        <source>Power, height and gain: the four digits of the code, such as 1010, or WATTS,FEET,DB[,DEGREES], such as 5,20,3,90, rounded to the nearest code.</source>
        <translation>功率、高度和增益：四位代码，如 1010，或 瓦,英尺,dB[,度]，如 5,20,3,90，取最接近的代码。</translation>
    </message>
    <message>
        <source>A comment after the position.</source>
        <translation>位置后的注释。</translation>
    </message>
    <message>
        <source>Begin the text with &quot;=&quot; instead of &quot;!&quot;: the station takes messages.</source>
        <translation>文本以“=”而不是“!”开头：该电台接收消息。</translation>
    </message>
    <message>
        <source>Leave the last N digits of the minutes blank, 0 to 4, to give the position less exactly.</source>
        <translation>将分的最后 N 位留空（0 到 4），以降低位置精度。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a latitude; write it as 30.5833N, 30:35.00N or 30.5833, up to 90 degrees.</source>
        <translation>“%1”不是纬度；请写成 30.5833N、30:35.00N 或 30.5833，最大 90 度。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a longitude; write it as 114.2833E, 114:17.00E or 114.2833, up to 180 degrees.</source>
        <translation>“%1”不是经度；请写成 114.2833E、114:17.00E 或 114.2833，最大 180 度。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a symbol; it takes two characters, the table (/, \ or an overlay 0-9, A-Z) and the code (! to ~), such as /&gt;.</source>
        <translation>“%1”不是图标；需要两个字符：图标表（/、\ 或叠加字符 0-9、A-Z）和代码（! 到 ~），如 /&gt;。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PHG; it takes four digits, such as 1010, or WATTS,FEET,DB[,DEGREES], such as 5,20,3,90.</source>
        <translation>“%1”不是 PHG；需要四位数字，如 1010，或 瓦,英尺,dB[,度]，如 5,20,3,90。</translation>
    </message>
    <message>
        <source>--ambiguity takes 0 to 4, not &quot;%1&quot;.</source>
        <translation>--ambiguity 取 0 到 4，而不是“%1”。</translation>
    </message>
    <message>
        <source>these values make no position report.</source>
        <translation>这些值无法构成位置报告。</translation>
    </message>
    <message>
        <source>%1 gives %2.</source>
        <translation>%1 表示 %2。</translation>
    </message>
    <message>
        <source>the text is %1 characters; the tracker&apos;s Virtual GPS box takes %2.</source>
        <translation>文本有 %1 个字符；追踪器的虚拟 GPS 框只接受 %2 个。</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>missing: the device was unplugged; its COM number waits for it.</source>
        <translation>不存在：设备已拔出；其 COM 编号为它保留。</translation>
    </message>
    <message>
        <source>Keep every field the file lacks as the tracker holds it, such as the fields a region&apos;s preset leaves out; needs the backup read.</source>
        <translation>文件缺少的每个字段都保留追踪器中的值，例如地区预设未包含的字段；需要先读取备份。</translation>
    </message>
    <message>
        <source>--keep-missing takes the fields from the backup read, which --no-backup leaves out.</source>
        <translation>--keep-missing 从备份读取中获取字段，而 --no-backup 会跳过该读取。</translation>
    </message>
    <message>
        <source>%1 lacks %2: they keep the values the tracker holds.</source>
        <translation>%1 缺少 %2：它们保留追踪器中的值。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Field=Value</source>
        <translation>字段=值</translation>
    </message>
    <message>
        <source>Field,...</source>
        <translation>字段,...</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>LATITUDE</source>
        <translation>纬度</translation>
    </message>
    <message>
        <source>LONGITUDE</source>
        <translation>经度</translation>
    </message>
    <message>
        <source>Usage: ve715-config %1 [options]</source>
        <translation>用法：ve715-config %1 [选项]</translation>
    </message>
    <message>
        <source> The tracker may now be partly written (%1 of the %2 commands this write sends went out): write the file again.</source>
        <translation> 追踪器现在可能只写入了一部分（本次写入要发送的 %2 条命令中已发出 %1 条）：请重新写入该文件。</translation>
    </message>
    <message>
        <source>not written, as they hold none of their values: %1.</source>
        <translation>未写入，因为它们没有任何可选值：%1。</translation>
    </message>
    <message>
        <source>%1 is given more than once; give it once.</source>
        <translation>%1 被给出了多次；请只给出一次。</translation>
    </message>
    <message>
        <source>warning: %1 is given more than once; the last, &quot;%2&quot;, counts.</source>
        <translation>警告：%1 被给出了多次；以最后一个“%2”为准。</translation>
    </message>
</context>
<context>
    <name>ControlTable</name>
    <message>
        <source>Main</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>PTT Delay</source>
        <translation>PTT 延时</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>KISS Out</source>
        <translation>KISS 输出</translation>
    </message>
    <message>
        <source>Waypoint Out</source>
        <translation>航点输出</translation>
    </message>
    <message>
        <source>UI Out</source>
        <translation>UI 输出</translation>
    </message>
    <message>
        <source>CHINA Only</source>
        <translation>仅限中国</translation>
    </message>
    <message>
        <source>DIGI</source>
        <translation>数字中继</translation>
    </message>
    <message>
        <source>Save Power</source>
        <translation>省电</translation>
    </message>
    <message>
        <source>Save Power 90 Min Off</source>
        <translation>省电 90 分钟关闭</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>蜂鸣</translation>
    </message>
    <message>
        <source>Beep Enable</source>
        <translation>启用蜂鸣</translation>
    </message>
    <message>
        <source>Auto Trans</source>
        <translation>自动发送</translation>
    </message>
    <message>
        <source>Virtual GPS position</source>
        <translation>虚拟 GPS 位置</translation>
    </message>
    <message>
        <source>FREQ Tx/RX CTCSS</source>
        <translation>频率 Tx/Rx CTCSS</translation>
    </message>
    <message>
        <source>Tx/Rx frequency MHz</source>
        <translation>Tx/Rx 频率 MHz</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>CTCSS</source>
        <translation>CTCSS</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Load Default</source>
        <translation>载入默认值</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Write Config</source>
        <translation>写入配置</translation>
    </message>
    <message>
        <source>VER</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Tracker version</source>
        <translation>追踪器版本</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Status messages</source>
        <translation>状态信息</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Duvidav VE715 APRS Tracker</source>
        <translation>Duvidav VE715 APRS 追踪器</translation>
    </message>
    <message>
        <source>Default Load Successed</source>
        <translation>默认值载入成功</translation>
    </message>
    <message>
        <source>no serial port found</source>
        <translation>未找到串口</translation>
    </message>
    <message>
        <source>No serial port was found. Check the cable to the tracker; on Linux your user must be in the dialout group (log in again after adding it). A port name such as COM3 can still be typed here.</source>
        <translation>没有找到串口。请检查连接追踪器的电缆；在 Linux 上，您的用户必须在 dialout 组中（加入后请重新登录）。仍可在此输入 COM3 之类的端口名。</translation>
    </message>
</context>
<context>
    <name>FieldHelp</name>
    <message>
        <source>Your station&apos;s callsign, the source of every packet the tracker sends: 1 to 6 capitals and digits, without the SSID, which has its own box.</source>
        <translation>您电台的呼号，即追踪器发送的每个数据包的源地址：1 到 6 个大写字母和数字，不含 SSID（SSID 有自己的框）。</translation>
    </message>
    <message>
        <source>The SSID after the callsign, 0 to 15, tells apart the stations of one callsign. Customary: 0 the home station, 5 a smartphone, 7 a handheld, 9 a car, 14 a truck.</source>
        <translation>呼号后面的 SSID，0 到 15，用来区分同一呼号的各个电台。惯用：0 固定台，5 智能手机，7 手持机，9 汽车，14 卡车。</translation>
    </message>
    <message>
        <source>The digipeaters the tracker asks to repeat its packets. WIDE1-1 WIDE2-1 suits most mobiles; WIDE1-1 WIDE2-2 where digipeaters are few; Non is heard directly only; the TEMP paths are meant for temporary or emergency digipeaters.</source>
        <translation>追踪器请求转发其数据包的数字中继。WIDE1-1 WIDE2-1 适合大多数移动台；数字中继较少的地方用 WIDE1-1 WIDE2-2；Non 只能被直接收听；TEMP 路径用于临时或应急数字中继。</translation>
    </message>
    <message>
        <source>How long the tracker keys the transmitter before the data, in milliseconds (60 to 1000). 300 ms suits most radios; a longer delay when the start of packets is lost.</source>
        <translation>追踪器在发送数据之前按下发射的时间，单位毫秒（60 到 1000）。300 ms 适合大多数电台；若数据包开头丢失，请用更长的延时。</translation>
    </message>
    <message>
        <source>The symbol table: / the primary table, \ the alternate one. With the symbol code in Overlay it picks the icon that maps show for the station.</source>
        <translation>图标表：/ 主表，\ 副表。它与叠加中的符号代码一起，决定地图上显示的电台图标。</translation>
    </message>
    <message>
        <source>The symbol code, one character, in the table that Symbol names: with / a &gt; is a car, a k a truck, a [ a person and a - a house.</source>
        <translation>符号代码，一个字符，位于图标指定的表中：在 / 表中，&gt; 是汽车，k 是卡车，[ 是行人，- 是房屋。</translation>
    </message>
    <message>
        <source>MIC-E sends the position in the compact Mic-E form: the latitude goes into the packet&apos;s destination field instead of the device&apos;s identifier. Packets are shorter; maps still show the position.</source>
        <translation>MIC-E 以紧凑的 Mic-E 格式发送位置：纬度放在数据包的目的地址字段中，而不是设备的标识。数据包更短；地图仍能显示位置。</translation>
    </message>
    <message>
        <source>What the tracker gives out on its serial port: KISS frames for an APRS program on a computer, waypoints for a GPS or a display, or the received packets as text (UI).</source>
        <translation>追踪器在其串口上输出的内容：为电脑上的 APRS 程序输出 KISS 帧，为 GPS 或显示器输出航点，或以文本输出收到的数据包（UI）。</translation>
    </message>
    <message>
        <source>When the tracker beacons: Manual at a press of its button, Auto every Delay Time seconds, Manual+Auto both, Smart more often as speed and heading change (SmartBeaconing), Smart+Manual both.</source>
        <translation>追踪器何时发送信标：Manual 按下按钮时，Auto 每隔“间隔”秒，Manual+Auto 两者兼有，Smart 速度和方向变化越大发送越频繁（SmartBeaconing），Smart+Manual 两者兼有。</translation>
    </message>
    <message>
        <source>The seconds between beacons in the Auto modes, four digits (0000 to 9999). Customary: a minute or more for a mobile (0060 to 0180), 10 to 30 minutes for a fixed station.</source>
        <translation>Auto 模式下两次信标之间的秒数，四位数字（0000 到 9999）。惯用：移动台一分钟或更长（0060 到 0180），固定台 10 到 30 分钟。</translation>
    </message>
    <message>
        <source>A short text the tracker sends as its status, up to 14 characters, such as a club&apos;s name or where you are headed.</source>
        <translation>追踪器作为状态发送的短文本，最多 14 个字符，例如俱乐部名称或您的目的地。</translation>
    </message>
    <message>
        <source>A comment sent after the position, up to 14 characters, such as the frequency you listen on.</source>
        <translation>位置之后发送的注释，最多 14 个字符，例如您守听的频率。</translation>
    </message>
    <message>
        <source>The tracker repeats other stations&apos; packets, as a fill-in digipeater. Leave it off on a mobile unless local guidance asks for it; grey where the tracker&apos;s version lacks it.</source>
        <translation>追踪器转发其他电台的数据包，作为补盲数字中继。除非当地建议如此，移动台请不要开启；追踪器版本不支持时显示为灰色。</translation>
    </message>
    <message>
        <source>Saves power: the tracker switches off after 90 minutes. Grey where the tracker&apos;s version lacks it.</source>
        <translation>节省电量：追踪器在 90 分钟后关闭。追踪器版本不支持时显示为灰色。</translation>
    </message>
    <message>
        <source>Shifts every position by the offsets below, for the shifted maps used in China. On every other map it moves the position by hundreds of metres: leave it off outside China.</source>
        <translation>把每个位置按下面的偏移量移动，用于中国使用的偏移地图。在其他任何地图上，它都会把位置移动数百米：在中国以外请关闭。</translation>
    </message>
    <message>
        <source>The longitude offset of Map fix, a whole number from -45 to 45 in the tracker&apos;s units; 0 moves nothing.</source>
        <translation>固定位置的经度偏移量，-45 到 45 之间的整数，单位为追踪器自己的单位；0 表示不移动。</translation>
    </message>
    <message>
        <source>The latitude offset of Map fix, a whole number from -45 to 45 in the tracker&apos;s units; 0 moves nothing.</source>
        <translation>固定位置的纬度偏移量，-45 到 45 之间的整数，单位为追踪器自己的单位；0 表示不移动。</translation>
    </message>
    <message>
        <source>The tracker sends the fixed position of the Virtual GPS text instead of the GPS&apos;s: for a fixed station. The text then carries the symbol and the comment.</source>
        <translation>追踪器发送虚拟 GPS 文本中的固定位置，而不是 GPS 的位置：用于固定台。此时图标和注释由该文本携带。</translation>
    </message>
    <message>
        <source>The position report that Virtual GPS sends, up to 27 characters: ! or =, the latitude DDMM.mm and N or S, the symbol table, the longitude DDDMM.mm and E or W, the symbol code, then PHGphgd and a comment if wanted, as in !3035.00N/11417.00ErPHG1010.</source>
        <translation>虚拟 GPS 发送的位置报告，最多 27 个字符：! 或 =，纬度 DDMM.mm 和 N 或 S，图标表，经度 DDDMM.mm 和 E 或 W，符号代码，然后可选 PHGphgd 和注释，例如 !3035.00N/11417.00ErPHG1010。</translation>
    </message>
    <message>
        <source>The radio&apos;s transmit and receive frequency in MHz, as ddd.dddd: your region&apos;s APRS frequency, such as 144.8000 in Europe and Africa, 144.3900 in North America, 144.6400 in China. File &gt; Apply Region sets it.</source>
        <translation>电台的收发频率，单位 MHz，格式为 ddd.dddd：您所在地区的 APRS 频率，例如欧洲和非洲 144.8000、北美 144.3900、中国 144.6400。文件 &gt; 应用地区设置 可设置它。</translation>
    </message>
    <message>
        <source>The tracker beeps when it sends a packet.</source>
        <translation>追踪器发送数据包时鸣响。</translation>
    </message>
</context>
<context>
    <name>FieldSymbols</name>
    <message>
        <source>Symbol holds the table of the APRS symbol the tracker sends: &quot;/&quot; the primary table, &quot;\&quot; the alternate one.</source>
        <translation>“图标”保存追踪器发送的 APRS 图标所在的表：“/”为主表，“\”为副表。</translation>
    </message>
    <message>
        <source>Overlay holds the code of the APRS symbol within its table, such as &quot;&gt;&quot; for a car (what APRS calls an overlay is another thing).</source>
        <translation>“叠加”保存 APRS 图标在其表中的代码，如“&gt;”表示汽车（APRS 所说的叠加是另一回事）。</translation>
    </message>
    <message>
        <source>Now it names no symbol.</source>
        <translation>目前未指定任何图标。</translation>
    </message>
    <message>
        <source>Now: %1.</source>
        <translation>目前：%1。</translation>
    </message>
    <message>
        <source>While Virtual GPS is checked the tracker sends the Virtual GPS text&apos;s symbol instead: %1.</source>
        <translation>勾选虚拟 GPS 时，追踪器改为发送虚拟 GPS 文本中的图标：%1。</translation>
    </message>
    <message>
        <source>While Virtual GPS is checked the tracker sends the Virtual GPS text&apos;s symbol instead.</source>
        <translation>勾选虚拟 GPS 时，追踪器改为发送虚拟 GPS 文本中的图标。</translation>
    </message>
</context>
<context>
    <name>FieldTable</name>
    <message>
        <source>Callsign</source>
        <translation>呼号</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Digi Path</source>
        <translation>中继路径</translation>
    </message>
    <message>
        <source>PTT Delay ms</source>
        <translation>PTT延时ms</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>MIC-E</source>
        <translation>MIC-E</translation>
    </message>
    <message>
        <source>Output Mode</source>
        <translation>输出模式</translation>
    </message>
    <message>
        <source>trans Mode</source>
        <translation>发送模式</translation>
    </message>
    <message>
        <source>Delay Time(s)</source>
        <translation>间隔(秒)</translation>
    </message>
    <message>
        <source>Status Text</source>
        <translation>状态文本</translation>
    </message>
    <message>
        <source>Comment Text</source>
        <translation>注释文本</translation>
    </message>
    <message>
        <source>Digi Enable</source>
        <translation>启用中继</translation>
    </message>
    <message>
        <source>90 Min Off</source>
        <translation>90分钟关闭</translation>
    </message>
    <message>
        <source>Save Power</source>
        <translation>省电</translation>
    </message>
    <message>
        <source>Map fix</source>
        <translation>固定位置</translation>
    </message>
    <message>
        <source>Lon</source>
        <translation>经度</translation>
    </message>
    <message>
        <source>Map fix Lon</source>
        <translation>固定位置经度</translation>
    </message>
    <message>
        <source>Lat</source>
        <translation>纬度</translation>
    </message>
    <message>
        <source>Map fix Lat</source>
        <translation>固定位置纬度</translation>
    </message>
    <message>
        <source>Virtual GPS</source>
        <translation>虚拟 GPS</translation>
    </message>
    <message>
        <source>Virtual GPS Text</source>
        <translation>虚拟 GPS 文本</translation>
    </message>
    <message>
        <source>Tx/Rx</source>
        <translation>Tx/Rx</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> 启用</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>蜂鸣</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Cannot open %1 : %2 .</source>
        <translation>无法打开 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot save %1 : %2 .</source>
        <translation>无法保存 %1：%2。</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>选中</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>未选中</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>it is not JSON (line %1)</source>
        <translation>它不是 JSON（第 %1 行）</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>它大于 %1 KiB</translation>
    </message>
    <message>
        <source>it is not a VE715 configuration</source>
        <translation>它不是 VE715 配置</translation>
    </message>
    <message>
        <source>format is not &quot;%1&quot;</source>
        <translation>format 不是“%1”</translation>
    </message>
    <message>
        <source>formatVersion is not a version number</source>
        <translation>formatVersion 不是版本号</translation>
    </message>
    <message>
        <source>formatVersion %1 is newer than %2, the newest this tool reads</source>
        <translation>formatVersion %1 比本工具能读取的最新版本 %2 更新</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 不是对象</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 不是文本</translation>
    </message>
    <message>
        <source>%1 is not true, false or null</source>
        <translation>%1 不是 true、false 或 null</translation>
    </message>
    <message>
        <source>%1 is not &quot;%2&quot; or null</source>
        <translation>%1 不是“%2”或 null</translation>
    </message>
    <message>
        <source>%1 is not an item of its list</source>
        <translation>%1 不是其列表中的项</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 超过 %2 个字符</translation>
    </message>
    <message>
        <source>Not in %1, left empty : %2 .</source>
        <translation>%1 中没有，保持为空：%2。</translation>
    </message>
    <message>
        <source>Ignored in %1 : %2 .</source>
        <translation>%1 中被忽略：%2。</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 .</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>No backup of the tracker was kept : %1</source>
        <translation>未保存追踪器的备份：%1</translation>
    </message>
    <message>
        <source>it holds the key &quot;%1&quot; twice (line %2)</source>
        <translation>它两次包含键“%1”（第 %2 行）</translation>
    </message>
    <message>
        <source>The folder %1 is not used : %2 .</source>
        <translation>不使用文件夹 %1：%2。</translation>
    </message>
</context>
<context>
    <name>FileTexts</name>
    <message>
        <source>no file name was given</source>
        <translation>未指定文件名</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>其他东西</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>它是%1，不是普通文件</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>it is a symbolic link to nothing</source>
        <translation>它是一个指向不存在目标的符号链接</translation>
    </message>
    <message>
        <source>it is a symbolic link, and it or what it points to does not belong to you</source>
        <translation>它是一个符号链接，而它本身或它指向的目标不属于你</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>前进(&amp;F)</translation>
    </message>
    <message>
        <source>Search the guide</source>
        <translation>在指南中搜索</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>The log file %1 cannot be opened , %2 .</source>
        <translation>无法打开日志文件 %1，%2。</translation>
    </message>
    <message>
        <source>%1 (pid %2)</source>
        <translation>%1（PID %2）</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>某个程序</translation>
    </message>
    <message>
        <source>perhaps </source>
        <translation>可能是</translation>
    </message>
    <message>
        <source> or </source>
        <translation>或</translation>
    </message>
    <message>
        <source>The log file %1 cannot be written , %2 .</source>
        <translation>无法写入日志文件 %1，%2。</translation>
    </message>
    <message>
        <source>The serial log cannot be kept in %1 , %2 .</source>
        <translation>无法在 %1 中保存串口日志，%2。</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>无法创建其文件夹</translation>
    </message>
    <message>
        <source>it cannot be rotated</source>
        <translation>无法轮换</translation>
    </message>
    <message>
        <source>%1 belongs to %2 , group %3 ( %4 ) . </source>
        <translation>%1 属于 %2，组 %3（%4）。</translation>
    </message>
    <message>
        <source>Not even its group may use it : a udev rule must give it to a group such as dialout , with MODE=&quot;0660&quot; .</source>
        <translation>连其所属组也无权使用：需要一条 udev 规则把它交给 dialout 等组，并设 MODE=&quot;0660&quot;。</translation>
    </message>
    <message>
        <source>Add your user to the group %1 ( sudo usermod -aG %1 $USER ) , then log out and in again : a new group counts from the next login .</source>
        <translation>请把您的用户加入组 %1（sudo usermod -aG %1 $USER），然后注销并重新登录：新组从下次登录起生效。</translation>
    </message>
    <message>
        <source>%1 is held by another program ; close it and try again .</source>
        <translation>%1 被另一个程序占用；请关闭该程序后重试。</translation>
    </message>
    <message>
        <source>%1 is held by %2 ; close that program and try again .</source>
        <translation>%1 被 %2 占用；请关闭该程序后重试。</translation>
    </message>
    <message>
        <source> ModemManager takes serial adapters it finds : sudo systemctl stop ModemManager , or disable it .</source>
        <translation> ModemManager 会占用它发现的串口适配器：sudo systemctl stop ModemManager，或将其禁用。</translation>
    </message>
    <message>
        <source> brltty takes USB serial adapters it finds : unless you use a braille display , sudo apt remove brltty .</source>
        <translation> brltty 会占用它发现的 USB 串口适配器：如果不使用盲文显示器，请 sudo apt remove brltty。</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 及另外 %2 个</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Tracker</source>
        <translation>追踪器(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Read Config</source>
        <translation>读取配置(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Write Config</source>
        <translation>写入配置(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>校验(&amp;V)</translation>
    </message>
    <message>
        <source>Load &amp;Default</source>
        <translation>载入默认值(&amp;D)</translation>
    </message>
    <message>
        <source>Verify &amp;after Write</source>
        <translation>写入后校验(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Serial Log</source>
        <translation>串口日志(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Verify Result</source>
        <translation>校验结果(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>用户指南(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Copy Diagnostics</source>
        <translation>复制诊断信息(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Ports…</source>
        <translation>端口(&amp;P)…</translation>
    </message>
    <message>
        <source>Open &amp;Backup…</source>
        <translation>打开备份(&amp;B)…</translation>
    </message>
    <message>
        <source>Apply &amp;Template…</source>
        <translation>应用模板(&amp;T)…</translation>
    </message>
    <message>
        <source>Choose &amp;Symbol…</source>
        <translation>选择图标(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Virtual GPS Position…</source>
        <translation>虚拟 GPS 位置(&amp;V)…</translation>
    </message>
    <message>
        <source>Apply Re&amp;gion</source>
        <translation>应用地区设置(&amp;G)</translation>
    </message>
    <message>
        <source>What&apos;s &amp;This?</source>
        <translation>这是什么(&amp;T)？</translation>
    </message>
    <message>
        <source>&amp;Check…</source>
        <translation>检查(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Back Up before Write</source>
        <translation>写入前备份(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>消息(&amp;M)</translation>
    </message>
    <message>
        <source>Bac&amp;kups…</source>
        <translation>备份(&amp;K)…</translation>
    </message>
</context>
<context>
    <name>PositionEditor</name>
    <message>
        <source>Send PHG</source>
        <translation>发送 PHG</translation>
    </message>
    <message>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <source> ft</source>
        <translation> 英尺</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Virtual GPS Position</source>
        <translation>虚拟 GPS 位置</translation>
    </message>
    <message>
        <source>30.5833 or 30 35.00</source>
        <translation>30.5833 或 30 35.00</translation>
    </message>
    <message>
        <source>114.2833 or 114 17.00</source>
        <translation>114.2833 或 114 17.00</translation>
    </message>
    <message>
        <source>Latitude&apos;s hemisphere</source>
        <translation>纬度半球</translation>
    </message>
    <message>
        <source>Longitude&apos;s hemisphere</source>
        <translation>经度半球</translation>
    </message>
    <message>
        <source>Omnidirectional</source>
        <translation>全向</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>&amp;Latitude</source>
        <translation>纬度(&amp;L)</translation>
    </message>
    <message>
        <source>L&amp;ongitude</source>
        <translation>经度(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Symbol</source>
        <translation>图标(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>功率(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Height above average terrain</source>
        <translation>相对平均地形高度(&amp;H)</translation>
    </message>
    <message>
        <source>Antenna &amp;gain</source>
        <translation>天线增益(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Direction</source>
        <translation>方向(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>注释(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>文本(&amp;T)</translation>
    </message>
    <message>
        <source>The symbol of the Virtual GPS text: it stands on the map for you.</source>
        <translation>虚拟 GPS 文本的图标：在地图上代表您。</translation>
    </message>
    <message>
        <source>%1 (%2)…</source>
        <translation>%1（%2）…</translation>
    </message>
    <message>
        <source>%1 gives %2.</source>
        <translation>%1 表示 %2。</translation>
    </message>
    <message>
        <source>The latitude and the longitude make no position yet.</source>
        <translation>纬度和经度尚未构成位置。</translation>
    </message>
    <message>
        <source>%1 characters: the window&apos;s box takes %2, the tracker may keep fewer.</source>
        <translation>%1 个字符：窗口的框只接受 %2 个，追踪器可能保存得更少。</translation>
    </message>
    <message>
        <source>%1 of %2 characters.</source>
        <translation>%1 / %2 个字符。</translation>
    </message>
    <message>
        <source>The present text &quot;%1&quot; is %2</source>
        <translation>当前文本“%1”%2</translation>
    </message>
    <message>
        <source>OK replaces it.</source>
        <translation>按“确定”将其替换。</translation>
    </message>
</context>
<context>
    <name>RefusalTexts</name>
    <message>
        <source> holds characters the tracker cannot store .</source>
        <translation> 含有追踪器无法存储的字符。</translation>
    </message>
    <message>
        <source> holds &quot;@&quot; , which the tracker reads as a command .</source>
        <translation> 含有“@”，追踪器会把它当作命令。</translation>
    </message>
    <message>
        <source> is longer than %1 characters , the tracker would not give it back whole .</source>
        <translation> 超过 %1 个字符，追踪器无法完整返回。</translation>
    </message>
    <message>
        <source>Delay Time Value Must be 0000-9999 .</source>
        <translation>间隔时间必须为 0000-9999。</translation>
    </message>
    <message>
        <source>Longitude And Latitude Value Must be -45 ---45 Between</source>
        <translation>经度和纬度必须在 -45 到 45 之间。</translation>
    </message>
    <message>
        <source>Tx/Rx Value Must be xxx.xxxx .</source>
        <translation>Tx/Rx 必须为 xxx.xxxx 格式。</translation>
    </message>
    <message>
        <source>SSID Value Must be 0-15 .</source>
        <translation>SSID 必须为 0-15。</translation>
    </message>
    <message>
        <source>Callsign must be 1 to 6 capitals and digits .</source>
        <translation>呼号必须为 1 到 6 个大写字母和数字。</translation>
    </message>
    <message>
        <source> is %1 characters; the window takes %2, the tracker may keep fewer</source>
        <translation> 有 %1 个字符；窗口只接受 %2 个，追踪器可能保存得更少</translation>
    </message>
    <message>
        <source> takes only the values of its list .</source>
        <translation> 只接受其列表中的值。</translation>
    </message>
</context>
<context>
    <name>RegionCaptions</name>
    <message>
        <source>Europe and Africa</source>
        <translation>欧洲和非洲</translation>
    </message>
    <message>
        <source>Europe, few digipeaters</source>
        <translation>欧洲（数字中继较少）</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>北美</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>澳大利亚</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>新西兰</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>阿根廷</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>巴西</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>韩国</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>泰国</translation>
    </message>
</context>
<context>
    <name>SerialLogTexts</name>
    <message>
        <source>Serial Log</source>
        <translation>串口日志</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save Serial Log</source>
        <translation>保存串口日志</translation>
    </message>
    <message>
        <source>Log files (*.log);;All files (*)</source>
        <translation>日志文件 (*.log);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The serial log cannot be saved to %1 , %2 .</source>
        <translation>无法将串口日志保存到 %1，%2。</translation>
    </message>
</context>
<context>
    <name>SimCommandLine</name>
    <message>
        <source>--%1 needs a whole number of at least %2</source>
        <translation>--%1 需要一个不小于 %2 的整数</translation>
    </message>
    <message>
        <source>A simulated Duvidav VE715 tracker on a pseudo-terminal, for trying and testing
ve715-config without hardware. The first line printed is the device to open as
the tool&apos;s port. Commands are told apart by the pauses between them: a request
word (@SETUP, @DISP, @EXIT) is answered as soon as it is complete, anything
else once the line has been silent for %1 ms. Answers: SETUP OK to @SETUP,
the lines 00 to 17 to @DISP, OK to each field command, nothing to @EXIT.
The configuration file is a ve715-config file (.ve715): the fields are what the
tracker stores, trackerVersion the text of line 00. SIGINT, SIGTERM and SIGHUP
end the program and remove its link.</source>
        <translation>在伪终端上模拟的 Duvidav VE715 追踪器，用于在没有硬件时试用和测试
ve715-config。输出的第一行是要作为工具串口打开的设备。命令按其间的停顿
区分：请求词（@SETUP、@DISP、@EXIT）一旦完整即被应答，其他内容在线路
静默 %1 毫秒后应答。应答：对 @SETUP 回复 SETUP OK，对 @DISP 回复 00 到
17 行，对每条字段命令回复 OK，对 @EXIT 不回复。配置文件是 ve715-config
文件（.ve715）：字段即追踪器存储的内容，trackerVersion 为第 00 行的文本。
SIGINT、SIGTERM 和 SIGHUP 会结束程序并删除其链接。</translation>
    </message>
    <message>
        <source>Make a symbolic link to the slave at &lt;path&gt; (an existing symbolic link is replaced, any other file refused); it is removed at the end.</source>
        <translation>在 &lt;path&gt; 创建指向从设备的符号链接（已有的符号链接会被替换，其他文件则拒绝）；结束时删除。</translation>
    </message>
    <message>
        <source>Load the configuration from the .ve715 &lt;file&gt; (factory values when it does not exist, for each field it lacks) and save it there after every field command.</source>
        <translation>从 .ve715 文件 &lt;file&gt; 载入配置（文件不存在时以及缺少的字段使用出厂值），并在每条字段命令后保存到该文件。</translation>
    </message>
    <message>
        <source>Print every command received (ms since start, text with escapes, hex) and every reply to stdout.</source>
        <translation>将收到的每条命令（自启动起的毫秒数、带转义的文本、十六进制）和每个应答输出到 stdout。</translation>
    </message>
    <message>
        <source>Print the program&apos;s version and exit.</source>
        <translation>输出程序版本并退出。</translation>
    </message>
    <message>
        <source>Version text of the 00 line (default: the configuration file&apos;s trackerVersion, else %1).</source>
        <translation>第 00 行的版本文本（默认：配置文件的 trackerVersion，否则为 %1）。</translation>
    </message>
    <message>
        <source>Answer nothing.</source>
        <translation>不作任何应答。</translation>
    </message>
    <message>
        <source>Return every byte received at once and answer nothing, as a loopback plug does.</source>
        <translation>像环回插头一样立即返回收到的每个字节，不作应答。</translation>
    </message>
    <message>
        <source>Answer only the &lt;n&gt;-th and later @SETUP.</source>
        <translation>只应答第 &lt;n&gt; 个及之后的 @SETUP。</translation>
    </message>
    <message>
        <source>Never answer a field command with OK.</source>
        <translation>从不以 OK 应答字段命令。</translation>
    </message>
    <message>
        <source>Send every reply byte by byte, %1 ms before each byte.</source>
        <translation>逐字节发送每个应答，每个字节前等待 %1 毫秒。</translation>
    </message>
    <message>
        <source>End lines with LF alone.</source>
        <translation>行尾只用 LF。</translation>
    </message>
    <message>
        <source>Send &lt;n&gt; random bytes, none of them CR or LF, after the display lines.</source>
        <translation>在显示行之后发送 &lt;n&gt; 个随机字节，其中没有 CR 或 LF。</translation>
    </message>
    <message>
        <source>Close the line when the &lt;n&gt;-th command has arrived (it is applied, not answered) and end.</source>
        <translation>收到第 &lt;n&gt; 条命令时（执行但不应答）关闭线路并结束。</translation>
    </message>
    <message>
        <source>Answer only the first &lt;n&gt; field commands with OK, none of the later ones (they are still applied).</source>
        <translation>只以 OK 应答前 &lt;n&gt; 条字段命令，之后的都不应答（但仍会执行）。</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>多余的参数 %1</translation>
    </message>
    <message>
        <source>Send only the first &lt;n&gt; lines of the display reply, line 00 first.</source>
        <translation>显示请求的回复只发送前 &lt;n&gt; 行，从第 00 行开始。</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>ComPort%1 is Open , Connecting.....</source>
        <translation>串口 %1 已打开，正在连接……</translation>
    </message>
    <message>
        <source>ComPort%1 Open Error , %2</source>
        <translation>串口 %1 打开错误，%2</translation>
    </message>
    <message>
        <source>ComPort%1 Error , %2</source>
        <translation>串口 %1 错误，%2</translation>
    </message>
    <message>
        <source>No such port .</source>
        <translation>没有这个串口。</translation>
    </message>
    <message>
        <source>No COM port is mapped while the settings file %1 cannot be read .</source>
        <translation>设置文件 %1 无法读取时，不映射任何 COM 端口。</translation>
    </message>
    <message>
        <source>Port in use by another program .</source>
        <translation>串口被另一个程序占用。</translation>
    </message>
    <message>
        <source>Port in use by another program , %1 .</source>
        <translation>串口被另一个程序占用，%1。</translation>
    </message>
    <message>
        <source>Permission denied , on Linux add your user to the dialout group .</source>
        <translation>没有权限，在 Linux 上请将您的用户加入 dialout 组。</translation>
    </message>
    <message>
        <source>The port is open already .</source>
        <translation>串口已经打开。</translation>
    </message>
    <message>
        <source>The port does not accept the line settings .</source>
        <translation>串口不接受这些线路设置。</translation>
    </message>
    <message>
        <source>The port went away .</source>
        <translation>串口已断开。</translation>
    </message>
    <message>
        <source>No port settings stored yet , Read Config stores them .</source>
        <translation>尚未保存串口设置，读取配置时会保存。</translation>
    </message>
    <message>
        <source>Setting %1 in ZIVIver.ini </source>
        <translation>ZIVIver.ini 中的设置 %1 </translation>
    </message>
    <message>
        <source>is not a whole number .</source>
        <translation>不是整数。</translation>
    </message>
    <message>
        <source>is out of range .</source>
        <translation>超出范围。</translation>
    </message>
    <message>
        <source>is not a handshaking mode the port accepts , 0 to 3 .</source>
        <translation>不是串口接受的握手模式（0 到 3）。</translation>
    </message>
    <message>
        <source>has no port number .</source>
        <translation>没有端口号。</translation>
    </message>
    <message>
        <source>Settings file </source>
        <translation>设置文件 </translation>
    </message>
    <message>
        <source> is not a regular file .</source>
        <translation> 不是普通文件。</translation>
    </message>
    <message>
        <source> is larger than 1 MiB .</source>
        <translation> 大于 1 MiB。</translation>
    </message>
    <message>
        <source> cannot be read .</source>
        <translation> 无法读取。</translation>
    </message>
    <message>
        <source> cannot be written .</source>
        <translation> 无法写入。</translation>
    </message>
    <message>
        <source> has no port number .</source>
        <translation> 没有端口号。</translation>
    </message>
    <message>
        <source>Please restart VE715......Connection %1/%2Times......</source>
        <translation>请重启 VE715……连接第 %1/%2 次……</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Connection fails</source>
        <translation><byte value="xd"/>
连接失败</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The port returns what is sent , is it a loopback plug or a modem ?</source>
        <translation><byte value="xd"/>
串口返回了发送的内容，是环回插头还是调制解调器？</translation>
    </message>
    <message>
        <source>Connection is successful<byte value="xd"/>
</source>
        <translation>连接成功<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Read successfully</source>
        <translation>读取成功</translation>
    </message>
    <message>
        <source>Read failure , Please try again !</source>
        <translation>读取失败，请重试！</translation>
    </message>
    <message>
        <source>Writing ...... </source>
        <translation>正在写入…… </translation>
    </message>
    <message>
        <source>Write successful !</source>
        <translation>写入成功！</translation>
    </message>
    <message>
        <source>Write failure , Please try again !</source>
        <translation>写入失败，请重试！</translation>
    </message>
    <message>
        <source>Write Error , </source>
        <translation>写入错误，</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Areyou EXIT) ?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Are you Exit ?</source>
        <translation>要退出程序吗？</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The tracker may be partly written : %1 of the %2 commands this write sends went out .</source>
        <translation><byte value="xd"/>
追踪器可能只写入了一部分：本次写入要发送的 %2 条命令中已发出 %1 条。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Not written , as they hold none of their values : %1 .</source>
        <translation><byte value="xd"/>
未写入，因为它们没有任何可选值：%1。</translation>
    </message>
    <message>
        <source>Read incomplete , the reply lacks lines %1 ; the form shows the lines that came .</source>
        <translation>读取不完整，应答缺少第 %1 行；表单显示已收到的行。</translation>
    </message>
    <message>
        <source>Write Error , the tracker&apos;s reply lacks lines %1 , so no backup was kept and nothing was written .</source>
        <translation>写入错误，追踪器的应答缺少第 %1 行，因此没有保存备份，也没有写入任何内容。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Nothing was written .</source>
        <translation><byte value="xd"/>
没有写入任何内容。</translation>
    </message>
    <message>
        <source>Write stopped before its first field command , nothing was written .</source>
        <translation>写入在第一条字段命令之前已停止，没有写入任何内容。</translation>
    </message>
    <message>
        <source>Not mapped : %1</source>
        <translation>未映射：%1</translation>
    </message>
    <message>
        <source> line %1 does not parse as a [Ports] pin .</source>
        <translation> 第 %1 行无法解析为 [Ports] 中的指定。</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 是 %2</translation>
    </message>
</context>
<context>
    <name>SymbolNames</name>
    <message>
        <source>Unassigned</source>
        <translation>未分配</translation>
    </message>
    <message>
        <source>Reserved (TNC stream switch)</source>
        <translation>保留（TNC 流切换）</translation>
    </message>
    <message>
        <source>Police or sheriff</source>
        <translation>警察或治安官</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Digipeater</source>
        <translation>数字中继</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>DX cluster</source>
        <translation>DX 集群</translation>
    </message>
    <message>
        <source>HF gateway</source>
        <translation>短波网关</translation>
    </message>
    <message>
        <source>Small aircraft</source>
        <translation>小型飞机</translation>
    </message>
    <message>
        <source>Mobile satellite station</source>
        <translation>移动卫星站</translation>
    </message>
    <message>
        <source>Wheelchair</source>
        <translation>轮椅</translation>
    </message>
    <message>
        <source>Snowmobile</source>
        <translation>雪地摩托</translation>
    </message>
    <message>
        <source>Red Cross</source>
        <translation>红十字会</translation>
    </message>
    <message>
        <source>Boy Scouts</source>
        <translation>男童子军</translation>
    </message>
    <message>
        <source>House</source>
        <translation>住宅</translation>
    </message>
    <message>
        <source>Cross mark</source>
        <translation>叉号</translation>
    </message>
    <message>
        <source>Red dot</source>
        <translation>红点</translation>
    </message>
    <message>
        <source>Circle (obsolete)</source>
        <translation>圆圈（已废弃）</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火灾</translation>
    </message>
    <message>
        <source>Campground or portable station</source>
        <translation>营地或便携电台</translation>
    </message>
    <message>
        <source>Motorcycle</source>
        <translation>摩托车</translation>
    </message>
    <message>
        <source>Railway engine</source>
        <translation>火车头</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>汽车</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>文件服务器</translation>
    </message>
    <message>
        <source>Hurricane forecast position</source>
        <translation>飓风预报位置</translation>
    </message>
    <message>
        <source>Aid station</source>
        <translation>救护站</translation>
    </message>
    <message>
        <source>Bulletin board (BBS)</source>
        <translation>电子公告板（BBS）</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>独木舟</translation>
    </message>
    <message>
        <source>Eyeball (event)</source>
        <translation>眼睛（活动）</translation>
    </message>
    <message>
        <source>Farm tractor</source>
        <translation>拖拉机</translation>
    </message>
    <message>
        <source>Grid square</source>
        <translation>网格方块</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>酒店</translation>
    </message>
    <message>
        <source>TCP/IP network station</source>
        <translation>TCP/IP 网络站</translation>
    </message>
    <message>
        <source>School</source>
        <translation>学校</translation>
    </message>
    <message>
        <source>PC user</source>
        <translation>电脑用户</translation>
    </message>
    <message>
        <source>MacAPRS</source>
        <translation>MacAPRS</translation>
    </message>
    <message>
        <source>NTS station</source>
        <translation>NTS 电台</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>气球</translation>
    </message>
    <message>
        <source>Police</source>
        <translation>警察</translation>
    </message>
    <message>
        <source>Recreational vehicle</source>
        <translation>房车</translation>
    </message>
    <message>
        <source>Space shuttle</source>
        <translation>航天飞机</translation>
    </message>
    <message>
        <source>SSTV</source>
        <translation>慢扫描电视（SSTV）</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>公交车</translation>
    </message>
    <message>
        <source>ATV (amateur television)</source>
        <translation>ATV（业余电视）</translation>
    </message>
    <message>
        <source>National weather service site</source>
        <translation>国家气象站点</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>直升机</translation>
    </message>
    <message>
        <source>Sailing yacht</source>
        <translation>帆船</translation>
    </message>
    <message>
        <source>WinAPRS</source>
        <translation>WinAPRS</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>行人</translation>
    </message>
    <message>
        <source>Direction finding station</source>
        <translation>测向站</translation>
    </message>
    <message>
        <source>Post office</source>
        <translation>邮局</translation>
    </message>
    <message>
        <source>Large aircraft</source>
        <translation>大型飞机</translation>
    </message>
    <message>
        <source>Weather station</source>
        <translation>气象站</translation>
    </message>
    <message>
        <source>Dish antenna</source>
        <translation>碟形天线</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>救护车</translation>
    </message>
    <message>
        <source>Bicycle</source>
        <translation>自行车</translation>
    </message>
    <message>
        <source>Incident command post</source>
        <translation>事故指挥所</translation>
    </message>
    <message>
        <source>Fire station</source>
        <translation>消防站</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>马</translation>
    </message>
    <message>
        <source>Fire engine</source>
        <translation>消防车</translation>
    </message>
    <message>
        <source>Glider</source>
        <translation>滑翔机</translation>
    </message>
    <message>
        <source>Hospital</source>
        <translation>医院</translation>
    </message>
    <message>
        <source>Island (IOTA)</source>
        <translation>岛屿（IOTA）</translation>
    </message>
    <message>
        <source>Jeep</source>
        <translation>吉普车</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>卡车</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>笔记本电脑</translation>
    </message>
    <message>
        <source>Mic-E repeater</source>
        <translation>Mic-E 中继台</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>Emergency operations centre</source>
        <translation>应急指挥中心</translation>
    </message>
    <message>
        <source>Rover (dog)</source>
        <translation>漫游者（狗）</translation>
    </message>
    <message>
        <source>Grid square shown at large scales</source>
        <translation>大比例尺显示的网格方块</translation>
    </message>
    <message>
        <source>Repeater</source>
        <translation>中继台</translation>
    </message>
    <message>
        <source>Power boat</source>
        <translation>机动船</translation>
    </message>
    <message>
        <source>Truck stop</source>
        <translation>卡车停靠站</translation>
    </message>
    <message>
        <source>Articulated lorry</source>
        <translation>半挂卡车</translation>
    </message>
    <message>
        <source>Van</source>
        <translation>厢式车</translation>
    </message>
    <message>
        <source>Water station</source>
        <translation>供水站</translation>
    </message>
    <message>
        <source>X-APRS (Unix)</source>
        <translation>X-APRS（Unix）</translation>
    </message>
    <message>
        <source>Yagi antenna at home</source>
        <translation>住所的八木天线</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>紧急情况</translation>
    </message>
    <message>
        <source>Bank or cash machine</source>
        <translation>银行或取款机</translation>
    </message>
    <message>
        <source>Power plant</source>
        <translation>发电厂</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Crash or incident site</source>
        <translation>事故现场</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>多云</translation>
    </message>
    <message>
        <source>Fire seen from a satellite</source>
        <translation>卫星发现的火点</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>教堂</translation>
    </message>
    <message>
        <source>Girl Scouts</source>
        <translation>女童子军</translation>
    </message>
    <message>
        <source>House (HF)</source>
        <translation>住宅（短波）</translation>
    </message>
    <message>
        <source>Uncertain position</source>
        <translation>不确定位置</translation>
    </message>
    <message>
        <source>Waypoint destination</source>
        <translation>航点目的地</translation>
    </message>
    <message>
        <source>Circle (IRLP, EchoLink, WIRES)</source>
        <translation>圆圈（IRLP、EchoLink、WIRES）</translation>
    </message>
    <message>
        <source>Wireless network node</source>
        <translation>无线网络节点</translation>
    </message>
    <message>
        <source>Filling station</source>
        <translation>加油站</translation>
    </message>
    <message>
        <source>Park or picnic area</source>
        <translation>公园或野餐区</translation>
    </message>
    <message>
        <source>Weather advisory</source>
        <translation>天气警报</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>车辆</translation>
    </message>
    <message>
        <source>Information kiosk</source>
        <translation>信息亭</translation>
    </message>
    <message>
        <source>Hurricane or tropical storm</source>
        <translation>飓风或热带风暴</translation>
    </message>
    <message>
        <source>Box (DTMF, RFID)</source>
        <translation>方框（DTMF、RFID）</translation>
    </message>
    <message>
        <source>Coast guard</source>
        <translation>海岸警卫队</translation>
    </message>
    <message>
        <source>Depot</source>
        <translation>仓库</translation>
    </message>
    <message>
        <source>Smoke</source>
        <translation>烟雾</translation>
    </message>
    <message>
        <source>Haze</source>
        <translation>霾</translation>
    </message>
    <message>
        <source>Rain shower</source>
        <translation>阵雨</translation>
    </message>
    <message>
        <source>Kenwood handheld</source>
        <translation>建伍手持机</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>灯塔</translation>
    </message>
    <message>
        <source>MARS station</source>
        <translation>MARS 电台</translation>
    </message>
    <message>
        <source>Navigation buoy</source>
        <translation>航标浮筒</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>火箭</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>停车场</translation>
    </message>
    <message>
        <source>Earthquake</source>
        <translation>地震</translation>
    </message>
    <message>
        <source>Restaurant</source>
        <translation>餐馆</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>卫星</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>雷暴</translation>
    </message>
    <message>
        <source>Sunny</source>
        <translation>晴</translation>
    </message>
    <message>
        <source>VORTAC navigation aid</source>
        <translation>VORTAC 导航台</translation>
    </message>
    <message>
        <source>Pharmacy</source>
        <translation>药店</translation>
    </message>
    <message>
        <source>Radio or other device</source>
        <translation>电台或其他设备</translation>
    </message>
    <message>
        <source>Wall cloud</source>
        <translation>墙云</translation>
    </message>
    <message>
        <source>GPS receiver</source>
        <translation>GPS 接收机</translation>
    </message>
    <message>
        <source>Aircraft</source>
        <translation>飞机</translation>
    </message>
    <message>
        <source>Weather site</source>
        <translation>气象点</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>雨</translation>
    </message>
    <message>
        <source>Emergency radio group (ARES, RACES, Winlink)</source>
        <translation>应急通信组织（ARES、RACES、Winlink）</translation>
    </message>
    <message>
        <source>Civil defence</source>
        <translation>民防</translation>
    </message>
    <message>
        <source>DX spot</source>
        <translation>DX 报告</translation>
    </message>
    <message>
        <source>Sleet</source>
        <translation>雨夹雪</translation>
    </message>
    <message>
        <source>Funnel cloud</source>
        <translation>漏斗云</translation>
    </message>
    <message>
        <source>Gale flags</source>
        <translation>大风旗</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>商店</translation>
    </message>
    <message>
        <source>Point of interest</source>
        <translation>兴趣点</translation>
    </message>
    <message>
        <source>Work zone</source>
        <translation>施工区</translation>
    </message>
    <message>
        <source>Off-road vehicle</source>
        <translation>越野车</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Value sign</source>
        <translation>数值标志</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Small circle</source>
        <translation>小圆圈</translation>
    </message>
    <message>
        <source>Toilets</source>
        <translation>厕所</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>船</translation>
    </message>
    <message>
        <source>Tornado</source>
        <translation>龙卷风</translation>
    </message>
    <message>
        <source>Flooding</source>
        <translation>洪水</translation>
    </message>
    <message>
        <source>Wreck or obstruction</source>
        <translation>残骸或障碍物</translation>
    </message>
    <message>
        <source>Skywarn</source>
        <translation>Skywarn 天气观察员</translation>
    </message>
    <message>
        <source>Shelter</source>
        <translation>避难所</translation>
    </message>
    <message>
        <source>%1 with overlay %2</source>
        <translation>%1（叠加 %2）</translation>
    </message>
    <message>
        <source>primary table</source>
        <translation>主表</translation>
    </message>
    <message>
        <source>alternate table</source>
        <translation>副表</translation>
    </message>
    <message>
        <source>overlay %1</source>
        <translation>叠加 %1</translation>
    </message>
</context>
<context>
    <name>SymbolPicker</name>
    <message>
        <source>Choose Symbol</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Type to find a symbol by its name</source>
        <translation>输入名称查找图标</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>图标</translation>
    </message>
</context>
</TS>
