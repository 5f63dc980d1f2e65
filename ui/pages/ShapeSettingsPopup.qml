import QtQuick 2.15
import QtQuick.Controls 2.15
import "units.js" as Units

// Settings of one measuring shape: its environment and its own high and low
// alarm limits. Every value is shown as the settings dialog and the alarm
// panel show it: temperatures in the shown unit, emissivity and humidity in
// percent. The record keeps the environment's temperatures in ℃ and its
// emissivity and humidity as fractions; an input left as it was shown keeps
// the value it stands for. Confirm is enabled only while every input is
// acceptable.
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
    // The environment's temperature ranges, -10 to 55 ℃ in the air and -20
    // to 550 ℃ reflected, in the unit shown to a tenth of a degree.
    readonly property var atmos_range: [Units.fromCelsius(temp_unit, -10) - 0.05,
                                        Units.fromCelsius(temp_unit, 55) + 0.05]
    readonly property var ref_range: [Units.fromCelsius(temp_unit, -20) - 0.05,
                                      Units.fromCelsius(temp_unit, 550) + 0.05]

    signal accepted(var values)

    // A label with its unit before its colon, as "Distance (m):" has it.
    function withUnit(label, unit) {
        var colon = /[:：]$/.test(label) ? label.slice(-1) : ""
        return label.slice(0, label.length - colon.length) + " (" + unit + ")" + colon
    }

    // The texts the inputs show for the record's values.
    function percentText(fraction) {
        return Units.fixed(Number(fraction) * 100, 0)
    }
    function temperatureText(celsius) {
        return Units.fixed(Units.fromCelsius(temp_unit, Number(celsius)), 1)
    }

    // What the inputs say, as the record keeps it: an input left as shown
    // keeps the record's own value, which the shown text may have rounded.
    function values() {
        var l = loader.item
        var kept = function (input, shown, index, taken) {
            return input.text === shown ? record[index] : taken(Number(input.text))
        }
        var percent = function (v) { return Math.round(v * 100) / 10000 }
        var celsius = function (v) { return Units.toCelsius(temp_unit, v) }
        return [Number(l.dist.text), kept(l.ems, percentText(record[1]), 1, percent),
                kept(l.hum, percentText(record[2]), 2, percent),
                kept(l.ta, temperatureText(record[3]), 3, celsius),
                kept(l.tu, temperatureText(record[4]), 4, celsius),
                l.alarm.checked, Number(l.high.text), Number(l.low.text)]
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
            Text { objectName: "shape_ems_label"; text: popup.withUnit(qsTr("Emissivity:"), "%"); color: "white"; font.bold: true; font.pointSize: 12 }
            TextLineInput {
                id: ems_input
                objectName: "shape_ems_input"
                text: popup.percentText(popup.record[1])
                validator: DoubleValidator { locale: "C"; bottom: 1; top: 100; decimals: 0; notation: DoubleValidator.StandardNotation }
                onTextChanged: popup.check()
            }
            Text { objectName: "shape_hum_label"; text: popup.withUnit(qsTr("Humidity:"), "%"); color: "white"; font.bold: true; font.pointSize: 12 }
            TextLineInput {
                id: hum_input
                objectName: "shape_hum_input"
                text: popup.percentText(popup.record[2])
                validator: DoubleValidator { locale: "C"; bottom: 0; top: 100; decimals: 0; notation: DoubleValidator.StandardNotation }
                onTextChanged: popup.check()
            }
            Text {
                objectName: "shape_ta_label"
                text: popup.withUnit(qsTr("Atmospheric temperature:"), Units.sign(popup.temp_unit))
                color: "white"; font.bold: true; font.pointSize: 12
            }
            TextLineInput {
                id: ta_input
                objectName: "shape_ta_input"
                text: popup.temperatureText(popup.record[3])
                validator: DoubleValidator { locale: "C"; bottom: popup.atmos_range[0]; top: popup.atmos_range[1]; decimals: 1; notation: DoubleValidator.StandardNotation }
                onTextChanged: popup.check()
            }
            Text {
                objectName: "shape_tu_label"
                text: popup.withUnit(qsTr("Reflection temperature:"), Units.sign(popup.temp_unit))
                color: "white"; font.bold: true; font.pointSize: 12
            }
            TextLineInput {
                id: tu_input
                objectName: "shape_tu_input"
                text: popup.temperatureText(popup.record[4])
                validator: DoubleValidator { locale: "C"; bottom: popup.ref_range[0]; top: popup.ref_range[1]; decimals: 1; notation: DoubleValidator.StandardNotation }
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
                text: qsTr("Temperature upper limit") + "(" + Units.sign(popup.temp_unit) + ")"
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
                text: qsTr("Temperature lower limit") + "(" + Units.sign(popup.temp_unit) + ")"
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
