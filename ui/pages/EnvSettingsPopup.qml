import QtQuick 2.15
import QtQuick.Controls 2.15
import "measure.js" as Measure
import "units.js" as Units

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
    //: The unit after a distance in metres, as the settings show it.
    readonly property string metre: qsTr("m")
    property var settings: null
    property real sharpness: 128
    property real contrast: 128
    property real dist: 0.25
    property real ems: 95
    property real hum: 45
    // The two temperatures are held in ℃ at full precision; the sliders and
    // texts show them in the display unit, so a unit change never rounds
    // them.
    property real atmos_celsius: 25
    property real ref_celsius: 25
    readonly property real atmos: Units.fromCelsius(temp_unit, atmos_celsius)
    readonly property real ref: Units.fromCelsius(temp_unit, ref_celsius)
    // The stored values have been read; until then a unit change stores
    // nothing, since the file still holds them in the unit they were left in.
    property bool restored: false
    // Defaults and what each slider takes; the temperatures in ℃.
    readonly property var defaults: ({ "sharpness": 128, "contrast": 128, "dist": 0.25, "ems": 95, "hum": 45,
                                       "atmos": 25, "ref": 25 })
    readonly property var limits: ({ "sharpness": [0, 255], "contrast": [0, 255], "dist": [0.25, 5], "ems": [1, 100],
                                     "hum": [0, 100], "atmos": [-10, 55], "ref": [-20, 550] })
    readonly property var setting_keys: ({ "sharpness": "sharpness_value", "contrast": "contrast_value",
                                           "dist": "dist_value", "ems": "ems_value", "hum": "hum_value",
                                           "atmos": "atmos_temp_value", "ref": "ref_temp_value" })
    // The temperature sliders' ranges in the display unit: the same
    // temperatures in every unit.
    readonly property var atmos_range: [Units.fromCelsius(temp_unit, limits.atmos[0]),
                                        Units.fromCelsius(temp_unit, limits.atmos[1])]
    readonly property var ref_range: [Units.fromCelsius(temp_unit, limits.ref[0]),
                                      Units.fromCelsius(temp_unit, limits.ref[1])]

    // Room for the labels beside the sliders and values in the window: in a
    // narrow window long labels wrap instead of pushing the popup off it.
    readonly property real label_room: Math.max(120, (Overlay.overlay ? Overlay.overlay.width : 1020) - 340)

    signal sig_sharpness(real value)
    signal sig_contrast(real value)
    // entry: index of the environment list (0 distance ... 4 reflected);
    // the temperatures in ℃.
    signal sig_env(int entry, real value)
    signal sig_unit(string unit)

    function isTemperature(key) {
        return key === "atmos" || key === "ref"
    }

    // The value of key as held: temperatures in ℃.
    function held(key) {
        return isTemperature(key) ? popup[key + "_celsius"] : popup[key]
    }

    // Holds value (temperatures in ℃), stores it in the shown unit and
    // passes it on.
    function apply(key, value) {
        if (isTemperature(key))
            popup[key + "_celsius"] = value
        else
            popup[key] = value
        if (settings)
            settings[setting_keys[key]] = isTemperature(key) ? Units.fromCelsius(temp_unit, value) : value
        if (key === "sharpness")
            sig_sharpness(value)
        else if (key === "contrast")
            sig_contrast(value)
        else
            sig_env(["dist", "ems", "hum", "atmos", "ref"].indexOf(key), value)
    }

    // A slider moved by the user, value as the slider shows it: a
    // temperature is taken to a tenth of a degree in the shown unit.
    function change(key, value) {
        var v = Number(value)
        apply(key, isTemperature(key) ? Measure.toCelsius(temp_unit, Measure.round1(v)) : v)
    }

    // The stored temperatures are in the unit the window was left in, which
    // is the shown unit by now. A stored value that is no number its slider
    // takes gives way to the default, in the file too; the others that
    // differ from the defaults are passed on.
    function restore() {
        restored = true
        if (!settings)
            return
        for (var key in defaults) {
            var name = setting_keys[key]
            var stored = settings.value(name)
            if (stored === undefined)
                continue
            var v = String(stored).trim() === "" ? NaN : Number(stored)
            if (isTemperature(key))
                v = Math.round(Measure.toCelsius(temp_unit, v) * 1e9) / 1e9
            var lim = limits[key]
            if (!isFinite(v) || v < lim[0] - 1e-6 || v > lim[1] + 1e-6) {
                console.warn("settings: \"" + name + "\" = \"" + stored + "\" is no value of its slider ("
                             + (isTemperature(key) ? lim[0] + " to " + lim[1] + " ℃" : lim[0] + " to " + lim[1])
                             + "), the default is used")
                apply(key, defaults[key])
                continue
            }
            v = Measure.clamp(v, lim[0], lim[1])
            if (v !== held(key))
                apply(key, v)
        }
    }

    // The shown unit changed: the temperatures stay as held; the file keeps
    // them in the new unit.
    function unitChanged(unit) {
        if (settings && restored) {
            settings.atmos_temp_value = Units.fromCelsius(unit, atmos_celsius)
            settings.ref_temp_value = Units.fromCelsius(unit, ref_celsius)
        }
    }

    // A slider of this dialog. Its handle stands for `shown`. A press on the
    // handle that is not dragged keeps the value, so the press does not
    // round it to the pixel under the pointer; a press beside the handle
    // sets the value there, and a drag ends where it is released.
    component EnvSlider: BasicSlider {
        property real shown: 0
        // The press started on the handle, and the pointer has not left it
        // by a drag since.
        property bool holding: false
        property real press_x: 0
        signal picked(real value)
        // The range is read too: the slider clamps a value to the range it
        // has when the value arrives, so the value is set again once the
        // range has followed a unit change.
        function shownInRange() {
            var range = [from, to] // read so that a change of either sets the value again
            return shown
        }
        // Where the pointer is along the slider for the position it gave.
        function pointerX() {
            return leftPadding + handle.width / 2 + position * Math.max(1, availableWidth - handle.width)
        }
        value: shownInRange()
        onMoved: {
            if (holding && pressed && Math.abs(pointerX() - press_x) < Qt.styleHints.startDragDistance) {
                value = Qt.binding(shownInRange)
                return
            }
            holding = false
            picked(value)
        }
        // Sees where a press starts and leaves the press to the slider.
        MouseArea {
            anchors.fill: parent
            onPressed: {
                parent.press_x = mouse.x
                parent.holding = mouse.x >= parent.handle.x && mouse.x <= parent.handle.x + parent.handle.width
                parent.forceActiveFocus()
                mouse.accepted = false
            }
        }
    }

    // A value beside its slider, as wide as the widest value any slider
    // shows, so the dialog keeps its size and place while values change.
    component ValueText: Text {
        width: value_metrics.width
        color: "white"
        font.pointSize: 12
    }
    TextMetrics {
        id: value_metrics
        font.pointSize: 12
        text: "-888.8°F"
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
            EnvSlider {
                objectName: "sharpness_slider"
                from: 0; to: 255; stepSize: 1
                shown: popup.sharpness
                onPicked: popup.change("sharpness", value)
            }
            ValueText { objectName: "sharpness_value"; text: Math.round(popup.sharpness) }

            RowLabel { text: qsTr("Contrast:") }
            EnvSlider {
                objectName: "contrast_slider"
                from: 0; to: 255; stepSize: 1
                shown: popup.contrast
                onPicked: popup.change("contrast", value)
            }
            ValueText { objectName: "contrast_value"; text: Math.round(popup.contrast) }

            RowLabel { text: qsTr("Distance(m):") }
            EnvSlider {
                objectName: "dist_slider"
                from: 0.25; to: 5; stepSize: 0.01
                shown: popup.dist
                onPicked: popup.change("dist", value)
            }
            ValueText { objectName: "dist_value"; text: popup.dist.toFixed(2) + popup.metre }

            RowLabel { text: qsTr("Emissivity:") }
            EnvSlider {
                objectName: "ems_slider"
                from: 1; to: 100; stepSize: 1
                shown: popup.ems
                onPicked: popup.change("ems", value)
            }
            ValueText { objectName: "ems_value"; text: Math.round(popup.ems) + "%" }

            RowLabel { text: qsTr("Humidity:") }
            EnvSlider {
                objectName: "hum_slider"
                from: 0; to: 100; stepSize: 1
                shown: popup.hum
                onPicked: popup.change("hum", value)
            }
            ValueText { objectName: "hum_value"; text: Math.round(popup.hum) + "%" }

            RowLabel { text: qsTr("Atmospheric temperature:") }
            EnvSlider {
                objectName: "atmos_slider"
                from: popup.atmos_range[0]; to: popup.atmos_range[1]; stepSize: 0.1
                shown: popup.atmos
                onPicked: popup.change("atmos", value)
            }
            ValueText { objectName: "atmos_value"; text: Units.valueText(popup.atmos, popup.temp_unit) }

            RowLabel { text: qsTr("Reflection temperature:") }
            EnvSlider {
                objectName: "ref_slider"
                from: popup.ref_range[0]; to: popup.ref_range[1]; stepSize: 0.1
                shown: popup.ref
                onPicked: popup.change("ref", value)
            }
            ValueText { objectName: "ref_value"; text: Units.valueText(popup.ref, popup.temp_unit) }

            RowLabel { text: qsTr("Temperature unit:") }
            Row {
                spacing: 16
                Repeater {
                    model: ["℃", "℉", "K"]
                    BasicRadio {
                        objectName: "unit_" + index
                        text: Units.sign(modelData)
                        checked: popup.temp_unit === modelData
                        onClicked: popup.sig_unit(modelData)
                    }
                }
            }
            Item { width: 1; height: 1 }
        }
    }
}
