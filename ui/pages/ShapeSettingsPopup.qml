import QtQuick 2.15
import QtQuick.Controls 2.15
import "units.js" as Units

// Settings of one measuring shape: its environment (temperatures always in
// ℃) and its own high and low alarm limits (in the shown unit). Confirm is
// enabled only while every input is acceptable.
BasicPopup {
    id: popup
    dialog: true

    // [dist, ems, hum, ta, tu, alarm enabled, high alarm, low alarm]
    property var record: [0.25, 0.95, 0.5, 25, 25, false, 30, 20]
    property string temp_unit: "℃"
    property bool inputs_ok: true
    // What the limit inputs take: -10 to 550 ℃ in the unit shown, as the
    // alarm panel's limits (with room for two decimals of a converted value).
    readonly property var limit_range: [Units.fromCelsius(temp_unit, -10) - 0.005,
                                        Units.fromCelsius(temp_unit, 550) + 0.005]

    signal accepted(var values)

    function values() {
        var l = loader.item
        return [Number(l.dist.text), Number(l.ems.text), Number(l.hum.text), Number(l.ta.text),
                Number(l.tu.text), l.alarm.checked, Number(l.high.text), Number(l.low.text)]
    }

    function check() {
        var l = loader.item
        inputs_ok = l !== null && l.dist.acceptableInput && l.ems.acceptableInput && l.hum.acceptableInput
                && l.ta.acceptableInput && l.tu.acceptableInput && l.high.acceptableInput
                && l.low.acceptableInput
    }

    btn_confirm.enabled: inputs_ok
    onOpened: check()

    Connections {
        target: popup.btn_confirm
        function onClicked() {
            popup.accepted(popup.values())
        }
    }

    content: Component {
        Grid {
            property alias dist: dist_input
            property alias ems: ems_input
            property alias hum: hum_input
            property alias ta: ta_input
            property alias tu: tu_input
            property alias alarm: alarm_switch
            property alias high: high_input
            property alias low: low_input

            columns: 2
            columnSpacing: 10
            rowSpacing: 8
            padding: 10
            verticalItemAlignment: Grid.AlignVCenter

            Text { text: qsTr("Distance(m):"); color: "white"; font.bold: true; font.pointSize: 12 }
            TextLineInput {
                id: dist_input
                objectName: "shape_dist_input"
                text: Number(popup.record[0]).toFixed(2)
                validator: DoubleValidator { locale: "C"; bottom: 0.25; top: 5; decimals: 2; notation: DoubleValidator.StandardNotation }
                onTextChanged: popup.check()
            }
            Text { text: qsTr("Emissivity:"); color: "white"; font.bold: true; font.pointSize: 12 }
            TextLineInput {
                id: ems_input
                objectName: "shape_ems_input"
                text: Number(popup.record[1]).toFixed(2)
                validator: DoubleValidator { locale: "C"; bottom: 0.01; top: 1; decimals: 2; notation: DoubleValidator.StandardNotation }
                onTextChanged: popup.check()
            }
            Text { text: qsTr("Humidity:"); color: "white"; font.bold: true; font.pointSize: 12 }
            TextLineInput {
                id: hum_input
                objectName: "shape_hum_input"
                text: Number(popup.record[2]).toFixed(2)
                validator: DoubleValidator { locale: "C"; bottom: 0; top: 1; decimals: 2; notation: DoubleValidator.StandardNotation }
                onTextChanged: popup.check()
            }
            Text { text: qsTr("Atmospheric temperature:") + "(℃)"; color: "white"; font.bold: true; font.pointSize: 12 }
            TextLineInput {
                id: ta_input
                objectName: "shape_ta_input"
                text: Units.fixed(popup.record[3], 1)
                validator: DoubleValidator { locale: "C"; bottom: -10; top: 55; decimals: 1; notation: DoubleValidator.StandardNotation }
                onTextChanged: popup.check()
            }
            Text { text: qsTr("Reflection temperature:") + "(℃)"; color: "white"; font.bold: true; font.pointSize: 12 }
            TextLineInput {
                id: tu_input
                objectName: "shape_tu_input"
                text: Units.fixed(popup.record[4], 1)
                validator: DoubleValidator { locale: "C"; bottom: -20; top: 550; decimals: 1; notation: DoubleValidator.StandardNotation }
                onTextChanged: popup.check()
            }
            Text { text: qsTr("Over temperature alarm:"); color: "white"; font.bold: true; font.pointSize: 12 }
            BasicSwitch {
                id: alarm_switch
                objectName: "shape_alarm_switch"
                checked: popup.record[5] === true
            }
            Text {
                objectName: "shape_high_label"
                text: qsTr("Temperature upper limit") + "(" + popup.temp_unit + ")"
                color: "white"; font.bold: true; font.pointSize: 12
            }
            TextLineInput {
                id: high_input
                objectName: "shape_high_input"
                enabled: alarm_switch.checked
                text: Units.limitText(popup.record[6])
                validator: DoubleValidator { locale: "C"; bottom: popup.limit_range[0]; top: popup.limit_range[1]; decimals: 2; notation: DoubleValidator.StandardNotation }
                onTextChanged: popup.check()
            }
            Text {
                objectName: "shape_low_label"
                text: qsTr("Temperature lower limit") + "(" + popup.temp_unit + ")"
                color: "white"; font.bold: true; font.pointSize: 12
            }
            TextLineInput {
                id: low_input
                objectName: "shape_low_input"
                enabled: alarm_switch.checked
                text: Units.limitText(popup.record[7])
                validator: DoubleValidator { locale: "C"; bottom: popup.limit_range[0]; top: popup.limit_range[1]; decimals: 2; notation: DoubleValidator.StandardNotation }
                onTextChanged: popup.check()
            }
        }
    }
}
