import QtQuick 2.15
import QtQuick.Controls 2.15
import "measure.js" as Measure

// Settings dialog of the left tool bar: sharpness, contrast, the global
// environment and the temperature unit. Every change applies at once; the
// slider values are kept in the settings file.
BasicPopup {
    id: popup
    objectName: "env_settings_popup"
    dialog: true
    // At the bottom of the window, off the middle of the picture it changes.
    moved: Qt.point(0, 100000)

    property string temp_unit: "℃"
    property string shown_unit: "℃"
    property var settings: null
    property real sharpness: 128
    property real contrast: 128
    property real dist: 0.25
    property real ems: 95
    property real hum: 45
    property real atmos: 25
    property real ref: 25
    // The stored values have been read; until then a unit change only says
    // which unit they were stored in.
    property bool restored: false
    readonly property var defaults: ({ "sharpness": 128, "contrast": 128, "dist": 0.25, "ems": 95, "hum": 45,
                                       "atmos": 25, "ref": 25 })
    readonly property var setting_keys: ({ "sharpness": "sharpness_value", "contrast": "contrast_value",
                                           "dist": "dist_value", "ems": "ems_value", "hum": "hum_value",
                                           "atmos": "atmos_temp_value", "ref": "ref_temp_value" })
    readonly property var atmos_range: ({ "℃": [-10, 55], "℉": [14, 131], "K": [263, 328] })[temp_unit]
    readonly property var ref_range: ({ "℃": [-20, 550], "℉": [-6, 1022], "K": [253, 823] })[temp_unit]

    // Room for the labels beside the sliders and values in the window: in a
    // narrow window long labels wrap instead of pushing the popup off it.
    readonly property real label_room: Math.max(120, (Overlay.overlay ? Overlay.overlay.width : 1020) - 340)

    signal sig_sharpness(real value)
    signal sig_contrast(real value)
    // entry: index of the environment list (0 distance ... 4 reflected).
    signal sig_env(int entry, real value)
    signal sig_unit(string unit)

    // A slider moved by the user (or a restored value that differs from the
    // default): store it and pass it on.
    function change(key, value) {
        popup[key] = value
        if (settings)
            settings[setting_keys[key]] = value
        if (key === "sharpness")
            sig_sharpness(value)
        else if (key === "contrast")
            sig_contrast(value)
        else
            sig_env(["dist", "ems", "hum", "atmos", "ref"].indexOf(key), value)
    }

    // The stored temperatures are in the unit the window was left in, which
    // is the shown unit by now; the defaults are compared in that unit too.
    function restore() {
        restored = true
        if (!settings)
            return
        for (var key in defaults) {
            var stored = settings.value(setting_keys[key])
            var v = Number(stored)
            if (stored === undefined || isNaN(v))
                continue
            if (v !== popup[key])
                change(key, v)
        }
    }

    // The shown unit changed: the two temperature sliders keep the same
    // temperature in the new unit, so nothing needs to be sent.
    function unitChanged(unit) {
        var last = shown_unit
        shown_unit = unit
        if (last === unit)
            return
        atmos = Measure.round1(Measure.convert(last, unit, atmos))
        ref = Measure.round1(Measure.convert(last, unit, ref))
        if (settings && restored) {
            settings.atmos_temp_value = atmos
            settings.ref_temp_value = ref
        }
    }

    component RowLabel: Text {
        width: Math.min(implicitWidth, popup.label_room)
        color: "white"
        font.bold: true
        font.pointSize: 12
        wrapMode: Text.WordWrap
    }

    title: qsTr("Setting")
    btn_confirm.visible: false

    content: Component {
        Grid {
            columns: 3
            columnSpacing: 10
            rowSpacing: 6
            padding: 16
            verticalItemAlignment: Grid.AlignVCenter

            RowLabel { text: qsTr("Sharpness:") }
            BasicSlider {
                objectName: "sharpness_slider"
                from: 0; to: 255; stepSize: 1
                value: popup.sharpness
                onMoved: popup.change("sharpness", value)
            }
            Text { text: Math.round(popup.sharpness); color: "white"; font.pointSize: 12 }

            RowLabel { text: qsTr("Contrast:") }
            BasicSlider {
                objectName: "contrast_slider"
                from: 0; to: 255; stepSize: 1
                value: popup.contrast
                onMoved: popup.change("contrast", value)
            }
            Text { text: Math.round(popup.contrast); color: "white"; font.pointSize: 12 }

            RowLabel { text: qsTr("Distance(m):") }
            BasicSlider {
                objectName: "dist_slider"
                from: 0.25; to: 5; stepSize: 0.01
                value: popup.dist
                onMoved: popup.change("dist", value)
            }
            Text { text: popup.dist.toFixed(2); color: "white"; font.pointSize: 12 }

            RowLabel { text: qsTr("Emissivity:") }
            BasicSlider {
                objectName: "ems_slider"
                from: 1; to: 100; stepSize: 1
                value: popup.ems
                onMoved: popup.change("ems", value)
            }
            Text { text: Math.round(popup.ems) + "%"; color: "white"; font.pointSize: 12 }

            RowLabel { text: qsTr("Humidity:") }
            BasicSlider {
                objectName: "hum_slider"
                from: 0; to: 100; stepSize: 1
                value: popup.hum
                onMoved: popup.change("hum", value)
            }
            Text { text: Math.round(popup.hum) + "%"; color: "white"; font.pointSize: 12 }

            RowLabel { text: qsTr("Atmospheric temperature:") }
            BasicSlider {
                objectName: "atmos_slider"
                from: popup.atmos_range[0]; to: popup.atmos_range[1]; stepSize: 0.1
                value: popup.atmos
                onMoved: popup.change("atmos", value)
            }
            Text { text: popup.atmos.toFixed(1) + popup.temp_unit; color: "white"; font.pointSize: 12 }

            RowLabel { text: qsTr("Reflection temperature:") }
            BasicSlider {
                objectName: "ref_slider"
                from: popup.ref_range[0]; to: popup.ref_range[1]; stepSize: 0.1
                value: popup.ref
                onMoved: popup.change("ref", value)
            }
            Text { text: popup.ref.toFixed(1) + popup.temp_unit; color: "white"; font.pointSize: 12 }

            RowLabel { text: qsTr("Temperature unit:") }
            Row {
                spacing: 16
                Repeater {
                    model: ["℃", "℉", "K"]
                    BasicRadio {
                        objectName: "unit_" + index
                        text: modelData
                        checked: popup.temp_unit === modelData
                        onClicked: popup.sig_unit(modelData)
                    }
                }
            }
            Item { width: 1; height: 1 }
        }
    }
}
