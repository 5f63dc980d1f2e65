import QtQuick 2.15
import QtQuick.Controls 2.15
import ui_interation_type 1.0
import "measure.js" as Measure
import "units.js" as Units

// Colour-bar slider beside the picture: the palette as a vertical bar with
// two handles that set the span of the colour-bar stretch or of the
// isotherm. All temperatures here are in the shown unit; the core gets ℃.
Item {
    id: bar
    objectName: "pseudo_color_bar"

    property var gradient: "qrc:/image/palette/Ironbow.png"
    property real low_temp: -10
    property real high_temp: 100
    property real lowest_temp: -10
    property real highest_temp: 100
    property bool pseudo_mode: false
    property string temp_unit: "℃"
    property bool locked: true
    // The bar's scale: the frame's range, widened to the handles where a
    // span was set beyond it, so that the handles show the span in use.
    readonly property real scale_low: Math.min(lowest_temp, low_temp)
    readonly property real scale_high: Math.max(highest_temp, high_temp)
    // What the manual limits take: -10 to 550 ℃ in the unit shown, with room
    // for the tenth the inputs show.
    readonly property var limit_range: [Units.fromCelsius(temp_unit, -10) - 0.05,
                                        Units.fromCelsius(temp_unit, 550) + 0.05]

    width: 50
    visible: false

    function sendSpan(type, low, high) {
        ui_interation.slot_from_ui(type, Measure.spanCelsius(temp_unit, low, high))
    }

    // A handle moved to value: rounded to a tenth and kept 0.1 from the
    // other handle; the span goes to the isotherm or the stretch.
    function moveHandle(isLow, value) {
        var pair = Measure.separateHandles(isLow ? value : low_temp, isLow ? high_temp : value, isLow)
        low_temp = pair[0]
        high_temp = pair[1]
        range.setValues(low_temp, high_temp)
        sendSpan(pseudo_mode ? UiInteration.UI_CMD_SIG_SET_ISO_COLOR_SPAN
                             : UiInteration.UI_CMD_SIG_SET_COLOR_BAR_SPAN, low_temp, high_temp)
    }

    function handlesToBounds() {
        low_temp = lowest_temp
        high_temp = highest_temp
        range.setValues(low_temp, high_temp)
        sendSpan(UiInteration.UI_CMD_SIG_SET_ISO_COLOR_SPAN, low_temp, high_temp)
        sendSpan(UiInteration.UI_CMD_SIG_SET_COLOR_BAR_SPAN, low_temp, high_temp)
    }

    // Shows the slider in isothermal (true) or stretch (false) mode.
    function showMode(isothermal) {
        pseudo_mode = isothermal
        visible = true
        handlesToBounds()
    }

    // The spans the bar stands for, sent again: in isothermal mode the
    // handles' span for the isotherm and the bounds for the stretch, in
    // stretch mode the handles' span for both, and while the bar is hidden
    // every temperature, as "Temp bar OFF" sends it.
    function resendSpans() {
        if (!visible) {
            ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_SET_ISO_COLOR_SPAN, [-273.15, 500])
            ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_SET_COLOR_BAR_SPAN, [-273.15, 500])
            return
        }
        sendSpan(UiInteration.UI_CMD_SIG_SET_ISO_COLOR_SPAN, low_temp, high_temp)
        if (pseudo_mode)
            sendSpan(UiInteration.UI_CMD_SIG_SET_COLOR_BAR_SPAN, lowest_temp, highest_temp)
        else
            sendSpan(UiInteration.UI_CMD_SIG_SET_COLOR_BAR_SPAN, low_temp, high_temp)
    }

    function hideBar() {
        visible = false
        handlesToBounds()
    }

    // A picture was opened: the core starts it with both spans over
    // -10..200 ℃ and no bar shown, and so does the slider (its palette
    // follows with the picture's). Nothing is sent.
    function resetForPicture() {
        visible = false
        pseudo_mode = false
        low_temp = Measure.convert("℃", temp_unit, -10)
        high_temp = Measure.convert("℃", temp_unit, 200)
        range.setValues(low_temp, high_temp)
    }

    function tempUnitChange(lastUnit, newUnit) {
        range.from = -1000
        range.to = 1000
        var low = Measure.convert(lastUnit, newUnit, low_temp)
        var high = Measure.convert(lastUnit, newUnit, high_temp)
        var lowest = Measure.convert(lastUnit, newUnit, lowest_temp)
        var highest = Measure.convert(lastUnit, newUnit, highest_temp)
        lowest_temp = lowest
        highest_temp = highest
        low_temp = low
        high_temp = high
        range.from = Qt.binding(function() { return bar.scale_low })
        range.to = Qt.binding(function() { return bar.scale_high })
        range.setValues(low_temp, high_temp)
    }

    BasicIconButton {
        id: lock_button
        objectName: "color_bar_lock"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: 30
        height: 30
        img_source: bar.locked ? "qrc:/image/tool_lock.png" : "qrc:/image/tool_unlock.png"
        // The tip names what a click does.
        tip_text: bar.locked ? qsTr("Unlock") : qsTr("Lock")
        onClicked: bar.locked = !bar.locked
    }

    Text {
        id: upper_text
        objectName: "color_bar_highest"
        anchors.top: lock_button.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: Units.fixed(bar.scale_high, 1) + Units.sign(bar.temp_unit)
        color: "white"
        font.pointSize: 9
    }

    RangeSlider {
        id: range
        objectName: "color_bar_range"
        anchors.top: upper_text.bottom
        anchors.bottom: lower_text.top
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        // The handles hang left of the bar, as wide as their values with
        // the unit need; the slider reaches over them so that a press
        // anywhere on a handle takes it. The bar stands a little right of
        // the middle, so that the handles mostly keep within the 50 px.
        readonly property int strip: 8
        readonly property int strip_shift: 4
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -(leftPadding - rightPadding) / 2 + strip_shift
        width: leftPadding + strip + rightPadding
        leftPadding: Math.max(20, (first.handle ? first.handle.width : 0) - strip / 2,
                              (second.handle ? second.handle.width : 0) - strip / 2)
        rightPadding: 6
        orientation: Qt.Vertical
        from: bar.scale_low
        to: bar.scale_high
        stepSize: 0.1
        enabled: !bar.locked
        first.value: -10
        second.value: 100
        first.onMoved: bar.moveHandle(true, first.value)
        second.onMoved: bar.moveHandle(false, second.value)

        // Whether a point of the slider lies on one of its handles.
        function onHandle(x, y) {
            var handles = [first.handle, second.handle]
            for (var i = 0; i < handles.length; ++i) {
                var p = mapToItem(handles[i], x, y)
                if (handles[i].contains(p))
                    return true
            }
            return false
        }

        // A press beside the handles is no drag: the slider would move the
        // nearer handle there and change the span the user set.
        MouseArea {
            objectName: "color_bar_press_guard"
            anchors.fill: parent
            z: 2
            onPressed: mouse.accepted = !range.onHandle(mouse.x, mouse.y)
        }

        background: Item {
            x: range.leftPadding
            y: range.topPadding
            width: range.availableWidth
            height: range.availableHeight
            clip: true
            // The palette turned upright: hot at the top.
            Item {
                id: palette_frame
                y: bar.pseudo_mode ? 0 : range.second.visualPosition * parent.height
                height: bar.pseudo_mode ? parent.height
                                        : (range.first.visualPosition - range.second.visualPosition) * parent.height
                width: parent.width
                Image {
                    anchors.centerIn: parent
                    width: parent.height
                    height: parent.width
                    rotation: -90
                    source: bar.gradient
                    fillMode: Image.Stretch
                }
            }
            Rectangle {
                visible: !bar.pseudo_mode
                width: parent.width
                height: range.second.visualPosition * parent.height
                color: Theme.bar_above
            }
            Rectangle {
                visible: !bar.pseudo_mode
                y: range.first.visualPosition * parent.height
                width: parent.width
                height: parent.height - y
                color: Theme.bar_below
            }
        }
        first.handle: ColorBarHandle {
            x: range.leftPadding - width + range.availableWidth / 2
            objectName: "color_bar_low_handle"
            unit: bar.temp_unit
            y: range.topPadding + range.first.visualPosition * (range.availableHeight - height)
            value: bar.low_temp
        }
        second.handle: ColorBarHandle {
            x: range.leftPadding - width + range.availableWidth / 2
            objectName: "color_bar_high_handle"
            unit: bar.temp_unit
            y: range.topPadding + range.second.visualPosition * (range.availableHeight - height)
            value: bar.high_temp
        }
    }

    Text {
        id: lower_text
        objectName: "color_bar_lowest"
        anchors.bottom: edit_button.top
        anchors.horizontalCenter: parent.horizontalCenter
        text: Units.fixed(bar.scale_low, 1) + Units.sign(bar.temp_unit)
        color: "white"
        font.pointSize: 9
    }

    BasicIconButton {
        id: edit_button
        objectName: "color_bar_edit"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 30
        height: 30
        enabled: !bar.locked
        img_source: "qrc:/image/tool_settings.png"
        tip_text: qsTr("Setting")
        onClicked: edit_popup.open()
    }

    BasicPopup {
        id: edit_popup
        objectName: "color_bar_edit_popup"
        title: qsTr("Setting")
        property bool inputs_ok: false
        // Why Confirm cannot be given, or empty.
        property string refusal: ""
        function check() {
            var l = loader.item
            if (l === null) {
                inputs_ok = false
                refusal = ""
                return
            }
            if (!l.high.acceptableInput || !l.low.acceptableInput)
                refusal = qsTr("Enter temperatures from %1 to %2 %3")
                        .arg(Units.fixed(Units.fromCelsius(bar.temp_unit, -10), 1))
                        .arg(Units.fixed(Units.fromCelsius(bar.temp_unit, 550), 1))
                        .arg(Units.sign(bar.temp_unit))
            else if (Number(l.high.text) <= Number(l.low.text))
                refusal = qsTr("The low temperature must be below the high temperature")
            else
                refusal = ""
            inputs_ok = refusal === ""
        }
        btn_confirm.enabled: inputs_ok
        onOpened: check()
        Connections {
            target: edit_popup.btn_confirm
            function onClicked() {
                var l = edit_popup.loader.item
                bar.high_temp = Measure.round1(l.high.text)
                bar.moveHandle(true, Number(l.low.text))
            }
        }
        enter_confirms: true
        content: Component {
            Column {
                property alias high: high_input
                property alias low: low_input
                Grid {
                    id: range_grid
                    columns: 2
                    spacing: 10
                    padding: 10
                    verticalItemAlignment: Grid.AlignVCenter
                    Text { text: qsTr("High temperature") + "(" + Units.sign(bar.temp_unit) + ")"; color: "white"; font.bold: true; font.pointSize: 12 }
                    TextLineInput {
                        id: high_input
                        objectName: "color_bar_high_input"
                        text: Units.fixed(bar.high_temp, 1)
                        validator: DoubleValidator { locale: "C"; bottom: bar.limit_range[0]; top: bar.limit_range[1]; decimals: 1; notation: DoubleValidator.StandardNotation }
                        onTextChanged: edit_popup.check()
                    }
                    Text { text: qsTr("Low temperature") + "(" + Units.sign(bar.temp_unit) + ")"; color: "white"; font.bold: true; font.pointSize: 12 }
                    TextLineInput {
                        id: low_input
                        objectName: "color_bar_low_input"
                        text: Units.fixed(bar.low_temp, 1)
                        validator: DoubleValidator { locale: "C"; bottom: bar.limit_range[0]; top: bar.limit_range[1]; decimals: 1; notation: DoubleValidator.StandardNotation }
                        onTextChanged: edit_popup.check()
                    }
                }
                // Said where Confirm is greyed out.
                Text {
                    objectName: "color_bar_range_refusal"
                    width: range_grid.width
                    leftPadding: 10
                    rightPadding: 10
                    visible: text !== ""
                    text: edit_popup.refusal
                    color: Theme.error_text_soft
                    font.pointSize: 11
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
