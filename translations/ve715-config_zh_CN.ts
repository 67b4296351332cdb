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
        <source>Verify: %1 fields differ ; see the Verify window .</source>
        <translation>校验：%1 个字段不同；请查看校验窗口。</translation>
    </message>
    <message>
        <source>The tracker holds: %1</source>
        <translation>追踪器中的值：%1</translation>
    </message>
    <message>
        <source>Verify: the tracker&apos;s reply lacks line %1 , nothing was compared .</source>
        <translation>校验：跟踪器的回复缺少第 %1 行，未进行比较。</translation>
    </message>
    <message>
        <source>Verify: the tracker&apos;s reply lacks lines %1 , nothing was compared .</source>
        <translation>校验：跟踪器的回复缺少第 %1 行，未进行比较。</translation>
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
        <source>missing: the device was unplugged; its COM number waits for it.</source>
        <translation>缺失：设备已拔出；其 COM 编号为它保留。</translation>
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
        <translation> 有 %1 个字符；窗口只接受 %2 个，跟踪器可能保存得更少</translation>
    </message>
    <message>
        <source> takes only the values of its list .</source>
        <translation> 只接受其列表中的值。</translation>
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
</TS>
