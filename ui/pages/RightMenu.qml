import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.settings 1.1
import window_settings_type 1.0
import "measure.js" as Measure
import "burst.js" as Burst
import "units.js" as Units
import "storedvalues.js" as StoredValues

// Collapsible panel at the right edge: the temperature alarm, whose limits
// and colours go to the measuring overlay, and burst shooting, which takes
// snapshots by itself while the whole frame crosses a limit.
Rectangle {
    id: right_menu
    objectName: "right_menu"

    // [period in seconds, shots left] as applied
    property var auto_snap_params: [30, 80]
    // [high limit, low limit] as applied
    property var auto_snap_temp: [30, 25]
    // [high limit on, low limit on] as applied
    property var enable_auto_snap: [false, false]
    property bool snap_done: true
    // Burst shots taken and not yet answered by the core: a shot that was
    // not saved is given back, so only saved snapshots count.
    property int burst_pending: 0
    property var lastTime: null
    property string temp_unit: "℃"
    // What the limit inputs take, -10 to 550 ℃ in the unit shown (with room
    // for the two decimals a converted value is written with).
    readonly property var limit_range: [Units.fromCelsius(temp_unit, -10) - 0.005,
                                        Units.fromCelsius(temp_unit, 550) + 0.005]
    // The toggle: enabled on the camera page only and unchecked by the main
    // window at every switch; the panel is open exactly while it is checked.
    property bool toggle_enabled: true
    property bool toggle_checked: false
    property alias toggle: toggle
    property alias high_temp_alarm_color: settings.high_temp_alarm_color
    property alias low_temp_alarm_color: settings.low_temp_alarm_color

    signal alarm_parems(string temp_upper, string temp_upper_color, string temp_lower, string temp_lower_color,
                        bool enable)
    // One burst shot: the main window presses the device menu's Capture.
    signal sig_capture()

    function emitAlarm(enable) {
        alarm_parems(upper_input.text, String(settings.high_temp_alarm_color), lower_input.text,
                     String(settings.low_temp_alarm_color), enable)
    }

    function prepareData(tempResult) {
        if (!tempResult || tempResult.length < 7 || !tempResult[5] || tempResult[5].length < 1)
            return
        var global = tempResult[5][0]
        var out = Burst.step({ period: auto_snap_params[0], shotsLeft: auto_snap_params[1],
                               highOn: enable_auto_snap[0], lowOn: enable_auto_snap[1],
                               high: auto_snap_temp[0], low: auto_snap_temp[1],
                               snapDone: snap_done, lastTime: lastTime },
                             Number(global[1]), Number(global[0]), tempResult[6])
        if (out.shots > 0)
            burst_pending = out.shots
        for (var i = 0; i < out.shots; ++i)
            sig_capture()
        // The count goes down beside the input, which keeps the user's
        // number, so that Confirm can start the same burst again.
        if (out.shots > 0)
            auto_snap_params = [auto_snap_params[0], out.shotsLeft]
        lastTime = out.lastTime
        snap_done = out.snapDone
    }

    // The core's answer to a snapshot (the main window hands on every one).
    function shotAnswered(saved) {
        var out = Burst.answered(auto_snap_params[1], burst_pending, saved)
        burst_pending = out.pending
        if (out.shotsLeft !== auto_snap_params[1])
            auto_snap_params = [auto_snap_params[0], out.shotsLeft]
    }

    // The results arrive in the shown unit, so the applied burst limits
    // follow the inputs into the new unit at once.
    function tempUnitChange(lastUnit, newUnit) {
        var inputs = [upper_input, lower_input, snap_high_input, snap_low_input]
        for (var i = 0; i < inputs.length; ++i)
            inputs[i].text = Units.limitText(Measure.changeUnit(lastUnit, newUnit, inputs[i].text))
        auto_snap_temp = [Number(Measure.changeUnit(lastUnit, newUnit, auto_snap_temp[0])),
                          Number(Measure.changeUnit(lastUnit, newUnit, auto_snap_temp[1]))]
        updateBurstConfirm()
    }

    // The first burst input that would be applied but is not acceptable, or
    // null. A limit whose switch is off is not used, whatever it holds.
    function badBurstInput() {
        var inputs = [interval_input, max_shots_input]
        if (snap_high_switch.checked)
            inputs.push(snap_high_input)
        if (snap_low_switch.checked)
            inputs.push(snap_low_input)
        for (var i = 0; i < inputs.length; ++i) {
            if (!inputs[i].acceptableInput)
                return inputs[i]
        }
        return null
    }

    function updateBurstConfirm() {
        burst_confirm.enabled = badBurstInput() === null
    }

    // The inputs are judged again once their validators hold the new range.
    onLimit_rangeChanged: Qt.callLater(updateBurstConfirm)

    function applyBurst() {
        var bad = badBurstInput()
        if (bad) {
            console.warn("burst shooting: " + bad.objectName + " \"" + bad.text + "\" is out of range, settings not applied")
            burst_confirm.enabled = false
            return
        }
        snap_done = true
        burst_pending = 0
        auto_snap_params = [Number(interval_input.text), Number(max_shots_input.text)]
        auto_snap_temp = [Number(snap_high_input.text), Number(snap_low_input.text)]
        enable_auto_snap = [snap_high_switch.checked, snap_low_switch.checked]
    }

    width: toggle_checked ? 20 + 220 : 20
    color: Theme.window_background

    Settings {
        id: settings
        fileName: WindowSettings.file
        property color high_temp_alarm_color: "red"
        property color low_temp_alarm_color: "blue"
        // A stored text that names no colour leaves the default shown; the
        // file gets the default too, and a warning names the key.
        Component.onCompleted: {
            var defaults = { "high_temp_alarm_color": "red", "low_temp_alarm_color": "blue" }
            for (var key in defaults) {
                var stored = value(key)
                if (stored === undefined || StoredValues.checkedColour(key, stored, defaults[key]) === stored)
                    continue
                settings[key] = defaults[key]
                setValue(key, settings[key])
            }
            // For a key the file lacks, Qt's Settings marks every key as
            // "to be written" with the value it holds at that moment, which
            // for the keys read after it is still the default: the next
            // write-out would put those defaults over what the file kept.
            // One change makes it take the values now held.
            var c = high_temp_alarm_color
            var held = Qt.rgba(c.r, c.g, c.b, c.a) // a copy: c follows the property
            high_temp_alarm_color = Qt.colorEqual(held, "black") ? "white" : "black"
            high_temp_alarm_color = held
        }
    }

    Button {
        id: toggle
        objectName: "right_menu_toggle"
        checked: right_menu.toggle_checked
        enabled: right_menu.toggle_enabled
        width: 20
        height: 60
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        hoverEnabled: true
        ToolTip.visible: hovered
        ToolTip.delay: 1000
        ToolTip.text: checked ? qsTr("Hide menu") : qsTr("Show menu")
        onClicked: {
            right_menu.toggle_checked = !right_menu.toggle_checked
        }
        contentItem: Image {
            source: toggle.checked ? "qrc:/image/arrow_right_white.png" : "qrc:/image/arrow_left_white.png"
            fillMode: Image.PreserveAspectFit
            opacity: toggle.enabled ? 1 : 0.3
        }
        background: Rectangle {
            color: toggle.hovered ? Theme.hover_grey : Theme.bar_background
        }

        EveryClick { target: toggle }
    }

    ScrollView {
        id: scroll
        objectName: "right_menu_scroll"
        anchors.left: toggle.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 220
        visible: right_menu.width > 20
        clip: true
        contentWidth: 220
        // In a short window the bar stays shown: more settings lie below.
        ScrollBar.vertical.policy: contentHeight > height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

        Column {
            width: 220
            spacing: 6

            AlarmPanelSection {
                id: alarm_section
                objectName: "alarm_section"
                title: qsTr("Temperature alarm")
            }
            Column {
                visible: alarm_section.expanded
                width: 220
                spacing: 6
                leftPadding: 8

                // The switch stands beside its label, or below it where a
                // word of the label needs the whole line.
                Flow {
                    width: 204
                    spacing: 8
                    AlarmPanelText { text: qsTr("Overtemperature alarm"); width: widest_word() <= 139 ? 140 : 204 }
                    BasicSwitch {
                        id: alarm_switch
                        objectName: "alarm_switch"
                        onClicked: right_menu.emitAlarm(checked)
                    }
                }
                AlarmPanelText { text: qsTr("Temperature upper limit") + "(" + Units.sign(right_menu.temp_unit) + ")" }
                Row {
                    spacing: 8
                    TextLineInput {
                        id: upper_input
                        objectName: "alarm_upper_input"
                        width: 150
                        text: "30"
                        enabled: alarm_switch.checked
                        validator: DoubleValidator { locale: "C"; bottom: right_menu.limit_range[0]; top: right_menu.limit_range[1]; notation: DoubleValidator.StandardNotation }
                        onTextEdited: alarm_confirm.enabled = acceptableInput
                        onEditingFinished: right_menu.emitAlarm(alarm_switch.checked)
                    }
                    AlarmColorSwatch {
                        id: upper_swatch
                        objectName: "alarm_upper_swatch"
                        color: settings.high_temp_alarm_color
                        enabled: alarm_switch.checked
                        onClicked: color_popup.openFor(true)
                    }
                }
                AlarmPanelText { text: qsTr("Temperature lower limit") + "(" + Units.sign(right_menu.temp_unit) + ")" }
                Row {
                    spacing: 8
                    TextLineInput {
                        id: lower_input
                        objectName: "alarm_lower_input"
                        width: 150
                        text: "20"
                        enabled: alarm_switch.checked
                        validator: DoubleValidator { locale: "C"; bottom: right_menu.limit_range[0]; top: right_menu.limit_range[1]; notation: DoubleValidator.StandardNotation }
                        onTextEdited: alarm_confirm.enabled = acceptableInput
                        onEditingFinished: right_menu.emitAlarm(alarm_switch.checked)
                    }
                    AlarmColorSwatch {
                        id: lower_swatch
                        objectName: "alarm_lower_swatch"
                        color: settings.low_temp_alarm_color
                        enabled: alarm_switch.checked
                        onClicked: color_popup.openFor(false)
                    }
                }
                AlarmPanelButton {
                    id: alarm_confirm
                    objectName: "alarm_confirm"
                    onClicked: right_menu.emitAlarm(alarm_switch.checked)
                }
            }

            AlarmPanelSection {
                id: burst_section
                objectName: "burst_section"
                title: qsTr("Burst shooting")
            }
            Column {
                visible: burst_section.expanded
                width: 220
                spacing: 6
                leftPadding: 8

                // The switch stands beside its label, or below it where a
                // word of the label needs the whole line.
                Flow {
                    width: 204
                    spacing: 8
                    AlarmPanelText { text: qsTr("High temp capture") + "(" + Units.sign(right_menu.temp_unit) + ")"; width: widest_word() <= 139 ? 140 : 204 }
                    BasicSwitch {
                        id: snap_high_switch
                        objectName: "snap_high_switch"
                        onClicked: {
                            if (!checked && !snap_low_switch.checked)
                                right_menu.snap_done = false
                            right_menu.updateBurstConfirm()
                        }
                    }
                }
                TextLineInput {
                    id: snap_high_input
                    objectName: "snap_high_input"
                    width: 150
                    text: "30"
                    enabled: snap_high_switch.checked
                    validator: DoubleValidator { locale: "C"; bottom: right_menu.limit_range[0]; top: right_menu.limit_range[1]; notation: DoubleValidator.StandardNotation }
                    onTextEdited: right_menu.updateBurstConfirm()
                }
                // The switch stands beside its label, or below it where a
                // word of the label needs the whole line.
                Flow {
                    width: 204
                    spacing: 8
                    AlarmPanelText { text: qsTr("Low temp capture") + "(" + Units.sign(right_menu.temp_unit) + ")"; width: widest_word() <= 139 ? 140 : 204 }
                    BasicSwitch {
                        id: snap_low_switch
                        objectName: "snap_low_switch"
                        onClicked: {
                            if (!checked && !snap_high_switch.checked)
                                right_menu.snap_done = false
                            right_menu.updateBurstConfirm()
                        }
                    }
                }
                TextLineInput {
                    id: snap_low_input
                    objectName: "snap_low_input"
                    width: 150
                    text: "25"
                    enabled: snap_low_switch.checked
                    validator: DoubleValidator { locale: "C"; bottom: right_menu.limit_range[0]; top: right_menu.limit_range[1]; notation: DoubleValidator.StandardNotation }
                    onTextEdited: right_menu.updateBurstConfirm()
                    onEditingFinished: if (acceptableInput) right_menu.applyBurst()
                }
                AlarmPanelText { text: qsTr("Burst shooting interval(s)") }
                TextLineInput {
                    id: interval_input
                    objectName: "snap_interval_input"
                    width: 150
                    text: "30"
                    validator: IntValidator { locale: "C"; bottom: 1; top: 60 }
                    onTextEdited: right_menu.updateBurstConfirm()
                }
                AlarmPanelText { text: qsTr("Maximum number of burst shots") }
                TextLineInput {
                    id: max_shots_input
                    objectName: "snap_max_input"
                    width: 150
                    text: "80"
                    validator: IntValidator { locale: "C"; bottom: 1; top: 100 }
                    onTextEdited: right_menu.updateBurstConfirm()
                }
                AlarmPanelText {
                    objectName: "snap_shots_left"
                    // The count of the burst applied, while one of its limits is on.
                    visible: right_menu.enable_auto_snap[0] || right_menu.enable_auto_snap[1]
                    text: qsTr("Shots left: %1").arg(right_menu.auto_snap_params[1])
                }
                AlarmPanelButton {
                    id: burst_confirm
                    objectName: "burst_confirm"
                    onClicked: right_menu.applyBurst()
                }
            }
        }
    }

    AlarmColorPopup {
        id: color_popup
        property bool for_upper: true
        function openFor(upper) {
            for_upper = upper
            current = upper ? settings.high_temp_alarm_color : settings.low_temp_alarm_color
            open()
        }
        onCurrentChanged: {
            if (for_upper)
                settings.high_temp_alarm_color = current
            else
                settings.low_temp_alarm_color = current
        }
        onConfirmed: right_menu.emitAlarm(true)
    }
}
