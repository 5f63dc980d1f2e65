import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import ui_interation_type 1.0
import "curvelogic.js" as CurveLogic
import "units.js" as Units

// Temperature curve panel at the bottom of the main window: plots the
// highest and lowest temperature of one shape over the last minute and
// records a shape's temperatures between a start and a stop click; a
// stopped recording goes to the core, which writes it as a workbook into
// "./record".
Rectangle {
    id: bottom_menu

    // Set by the tool bar's "Global temp": the whole frame is listed too.
    property bool enable_global_point: false
    // The expand button; checked while the chart is shown.
    property bool collapse_enabled: false
    property bool collapse_checked: false
    // The record button; while it is checked the top bar's source menu is off.
    property bool record_enabled: false
    property bool record_checked: false
    // The unit the temperatures arrive in; sent with every recording.
    property string temp_unit: "℃"
    // The unit the chart and the recordings hold their values in: they
    // follow every change of temp_unit, so that a curve and its workbook
    // never mix units.
    property string data_unit: "℃"

    readonly property var item_label: [qsTr("Point"), qsTr("Line"), qsTr("Rectangle"), qsTr("Circle"),
        qsTr("Polygon"), qsTr("Global")]
    // Labels of the shapes in the last result; "" is the whole frame.
    property var chartLabel: []
    // Label -> [lowest, highest, average, time, ...] of the shapes recorded.
    property var recordData: ({})
    // Results counted since the recording of the shown shape began.
    property int recordTime: 0
    // The labels being recorded, in the order their recordings began, and
    // what the bar says of those the chart does not show.
    property var recording_labels: []
    readonly property bool recording_any: recording_labels.length > 0
    property string other_recordings: ""
    // The label shown (undefined: none) and the user's last choice.
    property var shown_label: undefined
    property var chosen_label: "None"
    property real last_time: -1
    // Label -> {samples, resume} of the recordings sent and not yet answered:
    // a workbook that could not be written gives its samples back.
    property var pending_curves: ({})
    property bool time_label_visible: false
    readonly property int bar_height: 50
    readonly property int chart_height: 220

    // A result of message 82 in the unit shown: six lists of
    // [lowest, highest, average, ...] and the time stamp.
    function prepareData(result) {
        if (!result || result.length < 7 || result[6] === last_time)
            return
        follow_unit()
        var time = result[6]
        var shapes = CurveLogic.shapesOf(result, item_label, enable_global_point)
        var labels = []
        for (var i = 0; i < shapes.length; ++i) {
            var s = shapes[i]
            labels.push(s.label)
            if (s.label === shown_label)
                chart.append(time, s.entry[1], s.kind === 0 ? undefined : s.entry[0])
            if (recordData.hasOwnProperty(s.label))
                recordData[s.label].push(s.entry[0], s.entry[1], s.entry[2], time)
        }
        ++recordTime
        last_time = time
        set_labels(labels)
        note_recordings()
    }

    // Follows recordData, which is changed in place: the labels recorded
    // and the bar's text of those the chart does not show, with the time
    // each has recorded.
    function note_recordings() {
        var labels = recording_labels.filter(function (l) { return recordData.hasOwnProperty(l) })
        for (var label in recordData) {
            if (labels.indexOf(label) < 0)
                labels.push(label)
        }
        if (JSON.stringify(labels) !== JSON.stringify(recording_labels))
            recording_labels = labels
        var others = []
        for (var i = 0; i < labels.length; ++i) {
            if (labels[i] !== shown_label)
                others.push(CurveLogic.displayLabel(labels[i]) + " "
                            + CurveLogic.durationText(recordData[labels[i]].length / 4))
        }
        other_recordings = others.length === 0 ? "" : qsTr("Recording: %1").arg(others.join(", "))
    }

    // Brings the chart and the recordings into the unit shown.
    function follow_unit() {
        if (data_unit === temp_unit)
            return
        var from = data_unit
        var to = temp_unit
        var convert = function (v) { return Units.convert(from, to, v) }
        for (var label in recordData)
            recordData[label] = CurveLogic.convertSamples(recordData[label], convert)
        for (var sent in pending_curves)
            pending_curves[sent].samples = CurveLogic.convertSamples(pending_curves[sent].samples, convert)
        chart.convertValues(convert)
        data_unit = to
    }

    // The width of the longest entry of the shape list in `metrics`' font.
    function widest_label(metrics) {
        var widest = metrics.advanceWidth(qsTr("None"))
        for (var i = 0; i < chartLabel.length; ++i) {
            var text = chartLabel[i] === "" ? item_label[5] : CurveLogic.displayLabel(chartLabel[i])
            widest = Math.max(widest, metrics.advanceWidth(text))
        }
        return widest
    }

    // Sends every running recording (the program is closing).
    function save_curve_data() {
        for (var label in recordData)
            send_recording(label)
    }

    // The overlay's questions before it removes shapes, by its shape names
    // (kind word and index: "point0", "rect2").
    function is_recording_item(name) {
        var label = CurveLogic.labelOfShape(name, item_label)
        return label !== undefined && recordData.hasOwnProperty(label)
    }

    function save_item_curve(name) {
        if (is_recording_item(name))
            send_recording(CurveLogic.labelOfShape(name, item_label))
    }

    function save_all_curves() {
        save_curve_data()
    }

    function set_labels(labels) {
        if (JSON.stringify(labels) === JSON.stringify(chartLabel))
            return
        // A shape that went takes its recording to the core.
        for (var label in recordData) {
            if (labels.indexOf(label) < 0)
                send_recording(label)
        }
        chartLabel = labels
        if (labels.length === 1) {
            show(labels[0], chosen_label)
        } else if (labels.indexOf(chosen_label) >= 0) {
            show(chosen_label, chosen_label)
        } else {
            chart.clear()
            show(labels.indexOf(shown_label) >= 0 ? shown_label : labels[0], chosen_label)
            chosen_label = "None"
        }
    }

    // Shows `label` (undefined: none); a label other than `previous_choice`
    // starts an empty chart.
    function show(label, previous_choice) {
        combo.currentIndex = label === undefined ? -1 : chartLabel.indexOf(label)
        if (label === shown_label)
            return
        shown_label = label
        if (label !== undefined && recordData.hasOwnProperty(label)) {
            record_checked = true
            time_label_visible = true
            recordTime = recordData[label].length / 4
        } else {
            record_enabled = collapse_enabled && chartLabel.length > 0
            record_checked = false
            time_label_visible = false
        }
        if (label !== previous_choice)
            chart.clear()
        note_recordings()
    }

    function choose(label) {
        var previous = chosen_label
        chosen_label = label
        show(label, previous)
    }

    function toggle_recording() {
        // The whole frame is plotted, never recorded.
        if (shown_label === undefined || shown_label === "")
            return
        if (recordData.hasOwnProperty(shown_label)) {
            send_recording(shown_label, true)
        } else {
            recordData[shown_label] = []
            record_checked = true
            time_label_visible = true
            recordTime = 0
            note_recordings()
        }
    }

    // Sends a recording to the core, which answers through curve_saved.
    // `resume`: the user stopped it and the shape stays, so a workbook that
    // cannot be written lets the recording go on with its samples.
    function send_recording(label, resume) {
        follow_unit()
        var samples = recordData[label]
        delete recordData[label]
        if (label === shown_label) {
            record_checked = false
            time_label_visible = false
        }
        pending_curves[label] = { "samples": samples, "resume": resume === true }
        note_recordings()
        ui_interation.slot_from_ui(UiInteration.UI_TEMP_SIG_SET_UNIT, temp_unit)
        var curve = {}
        curve[label] = samples
        ui_interation.slot_from_ui(UiInteration.UI_TEMP_SIG_CURVE, curve)
    }

    // The core's answer to a recording sent: {label, saved, file, reason}.
    function curve_saved(reply) {
        if (!reply)
            return
        var label = reply.label
        var pending = pending_curves[label]
        delete pending_curves[label]
        if (reply.saved) {
            Toasts.show(qsTr("Temperature curve saved: %1").arg(reply.file), 4000)
            return
        }
        var samples = pending ? pending.samples : []
        if (samples.length < 4) {
            // Nothing recorded, nothing lost.
            Toasts.show(qsTr("Temperature curve not saved: %1").arg(reply.reason), 4000)
        } else if (pending.resume && chartLabel.indexOf(label) >= 0 && !recordData.hasOwnProperty(label)) {
            recordData[label] = samples
            if (label === shown_label) {
                record_checked = true
                time_label_visible = true
                recordTime = samples.length / 4
            }
            note_recordings()
            Toasts.show(qsTr("Temperature curve not saved: %1. The recording goes on; stop it again to save it.")
                        .arg(reply.reason), 6000)
        } else {
            Toasts.show(qsTr("Temperature curve not saved: %1. Its samples are lost.").arg(reply.reason), 6000)
        }
    }

    function toggle_expanded() {
        if (collapse_enabled)
            collapse_checked = !collapse_checked
    }

    objectName: "bottom_menu"
    onTemp_unitChanged: follow_unit()
    height: collapse_checked ? bar_height + chart_height : bar_height
    color: Theme.panel_background
    onCollapse_enabledChanged: {
        if (!collapse_enabled)
            collapse_checked = false
        record_enabled = collapse_enabled && chartLabel.length > 0
    }

    Item {
        id: bar
        objectName: "curve_bar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: bottom_menu.bar_height

        // The free area of the bar toggles the chart too.
        MouseArea {
            objectName: "curve_bar_area"
            anchors.fill: parent
            onClicked: bottom_menu.toggle_expanded()
        }

        // In a narrow panel (a small window with the alarm panel open) the
        // buttons draw smaller, and where the title has no room beside the
        // shape list it stands above it in a smaller font, rather than being
        // cut, run over or left out.
        readonly property bool compact: bottom_menu.width < 480
        readonly property real title_room: width - 20 - curve_buttons.width
                                            - (combo.visible ? combo.Layout.preferredWidth + 16 : 0)
                                            - (time_text.visible ? time_text.implicitWidth + 16 : 0)
                                            - (others_text.visible ? others_text.implicitWidth + 16 : 0)
        readonly property bool title_beside: title_room >= Math.ceil(title_metrics.width) + 1
        readonly property int stacked_title_height: 14

        TextMetrics {
            id: title_metrics
            font.family: Theme.font_family
            font.pointSize: 12
            text: qsTr("Temperature curve")
        }

        Text {
            objectName: "curve_title"
            x: 10
            y: bar.title_beside ? (bar.height - height) / 2 : 2
            width: Math.min(Math.ceil(implicitWidth) + 1, bar.width - 20 - curve_buttons.width)
            text: title_metrics.text
            color: "white"
            font.family: Theme.font_family
            font.pointSize: bar.title_beside ? 12 : 9
            elide: Text.ElideRight
        }

        // Title and shape choice take what the buttons leave.
        RowLayout {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.right: curve_buttons.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: bar.title_beside ? 0 : bar.stacked_title_height / 2
            spacing: 16

            // The title's place, where it stands beside the shape list.
            Item {
                visible: bar.title_beside
                Layout.preferredWidth: Math.ceil(title_metrics.width) + 1
                Layout.preferredHeight: 1
            }

            ComboBox {
                id: combo
                objectName: "curve_combo"
                visible: bottom_menu.collapse_checked
                // Wide enough for the longest shape name listed, so that no
                // name loses its number.
                Layout.preferredWidth: Math.max(140, Math.ceil(bottom_menu.widest_label(combo_metrics)) + combo.indicator.width
                                                + combo.leftPadding + combo.rightPadding + 8)
                Layout.minimumWidth: Layout.preferredWidth
                Layout.preferredHeight: bar.title_beside ? 30 : 26
                model: bottom_menu.chartLabel
                displayText: bottom_menu.shown_label === undefined ? qsTr("None")
                             : bottom_menu.shown_label === "" ? bottom_menu.item_label[5]
                             : CurveLogic.displayLabel(bottom_menu.shown_label)
                delegate: ItemDelegate {
                    objectName: "curve_combo_item_" + index
                    width: combo.width
                    text: modelData === "" ? bottom_menu.item_label[5] : CurveLogic.displayLabel(modelData)
                }
                onActivated: bottom_menu.choose(bottom_menu.chartLabel[index])
            }

            Text {
                id: time_text
                objectName: "curve_time"
                visible: bottom_menu.time_label_visible
                text: CurveLogic.durationText(bottom_menu.recordTime)
                color: "white"
                font.family: Theme.font_family
                font.pointSize: 12
            }

            // The curves recorded of shapes the chart does not show: every
            // recording stays in sight, whichever shape is chosen.
            Text {
                id: others_text
                objectName: "curve_other_recordings"
                visible: bottom_menu.other_recordings !== ""
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth) + 1
                text: bottom_menu.other_recordings
                color: Theme.recording_red
                font.family: Theme.font_family
                font.pointSize: 12
                elide: Text.ElideRight
            }

            Item { Layout.fillWidth: true }
        }

        Row {
            id: curve_buttons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter

            BasicIconButton {
                objectName: "curve_record"
                width: bar.compact ? 40 : 50
                height: bar.compact ? 40 : 50
                enabled: bottom_menu.record_enabled && bottom_menu.chartLabel.length > 0
                checked: bottom_menu.record_checked
                img_source: bottom_menu.record_checked ? "qrc:/image/curve_stop.png" : "qrc:/image/curve_record.png"
                img_margin: bar.compact ? 10 : 12
                tip_text: bottom_menu.record_checked ? qsTr("Stop recording") : qsTr("Recording curve")
                onClicked: bottom_menu.toggle_recording()
            }
            BasicIconButton {
                objectName: "curve_folder"
                width: bar.compact ? 40 : 50
                height: bar.compact ? 40 : 50
                img_source: "qrc:/image/folder.png"
                img_margin: bar.compact ? 10 : 12
                tip_text: qsTr("Folder")
                onClicked: ui_interation.slot_from_ui(UiInteration.UI_CAP_OPEN_FOLDER, "record")
            }
            BasicIconButton {
                objectName: "curve_expand"
                width: bar.compact ? 40 : 50
                height: bar.compact ? 40 : 50
                enabled: bottom_menu.collapse_enabled
                checked: bottom_menu.collapse_checked
                img_source: bottom_menu.collapse_checked ? "qrc:/image/arrow_down_white.png" : "qrc:/image/arrow_up_white.png"
                img_margin: bar.compact ? 10 : 12
                tip_text: bottom_menu.collapse_checked ? qsTr("Hide menu") : qsTr("Show menu")
                onClicked: bottom_menu.toggle_expanded()
            }
        }
    }

    FontMetrics {
        id: combo_metrics
        font: combo.font
    }

    BasicCharts {
        id: chart
        objectName: "curve_chart"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: bottom_menu.chart_height
        visible: bottom_menu.collapse_checked
        unit: bottom_menu.data_unit
        // The plot starts below the legend.
        margin_top: Math.max(20, legend.height + 2)
    }

    // The legend stands in the chart's top margin, so that the bar keeps
    // its room for the title and the shape list; where one line is wider
    // than the plot, its two entries stand one above the other.
    Grid {
        id: legend
        objectName: "curve_legend"
        readonly property real one_line_width: high_text.contentWidth + low_text.contentWidth + 2 * 24 + 3 * 8 + 16
        anchors.top: chart.top
        anchors.right: chart.right
        anchors.rightMargin: 30
        visible: bottom_menu.collapse_checked
        columns: one_line_width <= chart.width - chart.margin_left - 30 ? 4 : 2
        columnSpacing: 8
        verticalItemAlignment: Grid.AlignVCenter

        Rectangle { width: 24; height: 2; color: "red" }
        Text {
            id: high_text
            // The second entry keeps a gap from the first on one line.
            rightPadding: legend.columns === 4 ? 16 : 0
            text: qsTr("Highest temperature")
            color: "white"
            font.family: Theme.font_family
            font.pointSize: 10
        }
        Rectangle { width: 24; height: 2; color: Theme.low_curve }
        Text {
            id: low_text
            text: qsTr("Lowest temperature")
            color: "white"
            font.family: Theme.font_family
            font.pointSize: 10
        }
    }
}
