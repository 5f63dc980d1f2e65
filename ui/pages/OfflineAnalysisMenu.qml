import QtQuick 2.15
import QtQuick.Controls 2.15
import ui_interation_type 1.0
import "offlinelogic.js" as Offline

// Tool bar of an opened picture: save, the PDF report, undo and redo of
// shapes, and the dual-light display modes with the fusion sliders.
Rectangle {
    id: root

    property string reportPath: ""
    property string logoPath: "qrc:/image/korvane_logo.png"
    property string image_source: ""
    property string image2_source: "qrc:/image/open_pic.png"
    property var tempResult: []
    property var checkedTempResult: ({})
    property var report_params: ({})
    property bool dual_align: false
    // The height the dual-light controls take below the bar while shown, so
    // that the picture is laid out below them.
    readonly property real dual_panel_height: visible && dual_panel.visible ? dual_panel.height : 0
    property bool pip2_mode: true
    property font stand_font: Qt.font({ bold: true, pointSize: 14 })
    // The environment each of the overlay's shapes was measured with, and
    // the unit it shows the shapes' results in.
    property var shape_env_params: ({})
    property string temp_unit: "℃"
    property string file_name: ""
    // Button states the main window sets.
    property bool save_enabled: false
    property bool report_enabled: false
    property bool dual_light_enabled: false
    property bool dual_light_visible: false
    property bool undo_enabled: true
    property bool restore_enabled: false
    property alias btn_save: btn_save
    property alias btn_report: btn_report
    property alias btn_undo: btn_undo
    property alias btn_redo: btn_redo
    property alias btn_dual: btn_dual
    property alias slider_distance: slider_distance
    property alias slider_strength: slider_strength
    property alias report_popup: report_popup
    //: The unit after a distance in metres, as the settings show it.
    readonly property string metre: qsTr("m")

    // The shown picture with its overlay, handed to done(image) once
    // grabbed.
    signal sig_grab_picture(var done)
    // The whole display for the report, handed to done(result) with the
    // grab's url and image.
    signal sig_grab_display(var done)
    // Undo and redo of the overlay's last shape.
    signal sig_undo_shape()
    signal sig_redo_shape()

    function prepareData(results) {
        tempResult = results
    }

    function send_mode(mode) {
        ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_SET_ALIGN_FUSION_MODE, mode)
    }

    function save_picture() {
        if (!Offline.isPicture(file_name))
            return
        var name = file_name
        sig_grab_picture(function (image) {
            ui_interation.slot_from_ui(UiInteration.UI_SIG_SAVE_FILE, { "image_data": image, "image_path": name })
        })
    }

    function start_report() {
        checkedTempResult = ({})
        var params = shape_env_params ? shape_env_params : ({})
        var copy = {}
        for (var key in params)
            copy[key] = params[key]
        report_params = copy
        report_popup.open()
        sig_grab_display(function (result) {
            root.image_source = result.url
            ui_interation.slot_from_ui(UiInteration.UI_OFFLINE_SET_IMAGE, result.image)
        })
    }

    // The request carries the popup's fields as shown at this moment.
    function send_report() {
        var params = report_params
        var fields = report_popup.fields()
        for (var key in fields)
            params[key] = fields[key]
        // The shapes' results are in the unit the overlay shows.
        var unit = temp_unit ? temp_unit : "℃"
        report_params = Offline.reportRequest(params, checkedTempResult, logoPath, reportPath, image2_source, unit)
        ui_interation.slot_from_ui(UiInteration.UI_OFFLINE_GENERATE_REPORT, report_params)
    }

    function send_distance() {
        ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_SET_ALIGN_FUSION_DISPARITY,
                                   Offline.distanceText(slider_distance.position))
    }

    // The values the core sends for a newly opened picture with visible
    // light: the bars show them also where the user moved a bar for the
    // picture before, so a bar always shows what the fusion uses.
    function show_strength(value) {
        slider_strength.value = value
    }

    function show_distance(value) {
        slider_distance.value = value
    }

    function send_strength() {
        ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_SET_ALIGN_FUSION_STRENGTH,
                                   Offline.strengthValue(slider_strength.position))
    }

    objectName: "offline_menu"
    implicitHeight: 50
    // The dual-light panel hangs over the picture and takes its clicks.
    z: 1
    color: Theme.tool_bar_background

    // The folder kept from the last run is offered first; the core keeps it
    // where reports can be written, and its answer is the folder in force.
    Component.onCompleted: {
        if (reportPath !== "")
            ui_interation.slot_from_ui(UiInteration.UI_OFFLINE_PATH, reportPath)
        ui_interation.slot_from_ui(UiInteration.UI_OFFLINE_PATH, "")
    }
    onDual_light_enabledChanged: if (!dual_light_enabled) dual_align = false

    Connections {
        target: ui_interation
        function onSig_to_ui(type, value) {
            if (type === UiInteration.UI_OFFLINE_PATH)
                root.reportPath = String(value)
        }
    }

    Row {
        id: tool_row
        anchors.left: parent.left
        anchors.leftMargin: 50
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        BasicIconButton {
            id: btn_save
            objectName: "btn_offline_save"
            img_source: "qrc:/image/tool_save.png"
            tip_text: qsTr("Save")
            enabled: root.save_enabled
            onClicked: root.save_picture()
        }
        BasicIconButton {
            id: btn_report
            objectName: "btn_offline_report"
            img_source: "qrc:/image/tool_report.png"
            tip_text: qsTr("Generate report")
            enabled: root.report_enabled
            onClicked: root.start_report()
        }
        BasicIconButton {
            id: btn_undo
            objectName: "btn_offline_undo"
            img_source: "qrc:/image/left_arrow_btn.png"
            tip_text: qsTr("Undo")
            enabled: root.undo_enabled
            onClicked: {
                root.sig_undo_shape()
                root.restore_enabled = true
            }
        }
        BasicIconButton {
            id: btn_redo
            objectName: "btn_offline_redo"
            img_source: "qrc:/image/right_arrow_btn.png"
            tip_text: qsTr("Redo")
            enabled: root.restore_enabled
            onClicked: {
                root.sig_redo_shape()
                root.restore_enabled = false
            }
        }
        BasicIconButton {
            id: btn_dual
            objectName: "btn_offline_dual"
            img_source: root.dual_align ? "qrc:/image/image_mode_chosen.png" : "qrc:/image/image_mode_btn.png"
            tip_text: qsTr("Dual lights image mode")
            visible: root.dual_light_visible
            enabled: root.dual_light_enabled
            onClicked: root.dual_align = !root.dual_align
        }
    }

    // The dual-light controls hang below the bar while the mode is on; they
    // wrap onto a second line where the bar is too narrow for one.
    Rectangle {
        id: dual_panel
        objectName: "dual_panel"
        anchors.top: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: dual_flow.implicitHeight + 10
        color: Theme.veil
        visible: root.dual_align
        z: 10

        Flow {
            id: dual_flow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 50
            anchors.rightMargin: 10
            anchors.topMargin: 5
            spacing: 10

            Repeater {
                // The short names of the fused views are told in words in
                // their tips.
                model: [
                    { name: "btn_mode_ir", text: qsTr("IR mode"), tip: "" },
                    { name: "btn_mode_rgb", text: qsTr("RGB mode"), tip: "" },
                    { name: "btn_mode_pip", text: qsTr("PIP mode"),
                      tip: qsTr("Picture in picture: the thermal and the visible-light picture, one inset in the other") },
                    { name: "btn_mode_mix", text: qsTr("MIX mode"),
                      tip: qsTr("Mix: the thermal picture blended with the visible-light picture") },
                    { name: "btn_mode_spo", text: qsTr("SPO mode"),
                      tip: qsTr("Detail fusion: the edges and details of the visible-light picture over the thermal picture") }
                ]
                delegate: BasicButton {
                    id: mode_button
                    objectName: modelData.name
                    hoverEnabled: true
                    // Wide enough for the whole label in every language.
                    width: Math.max(90, implicitContentWidth + leftPadding + rightPadding)
                    height: 40
                    text: modelData.text
                    background_color: Theme.bar_background
                    onClicked: {
                        switch (index) {
                        case 0: root.send_mode(1); break
                        case 1: root.send_mode(0); break
                        case 2: {
                            var next = Offline.nextPip(root.pip2_mode)
                            root.pip2_mode = next.pip2Mode
                            root.send_mode(next.mode)
                            break
                        }
                        case 3:
                            distance_group.visible = true
                            strength_group.visible = true
                            root.send_mode(2)
                            break
                        case 4: root.send_mode(3); break
                        }
                    }

                    ButtonTip {
                        visible: mode_button.hovered && !mode_button.pressed && modelData.tip !== ""
                        text: modelData.tip
                    }
                }
            }

            Row {
                id: distance_group
                height: 40
                spacing: 8

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Fusion distance")
                    color: "white"
                    font.pointSize: 11
                }
                BasicSlider {
                    id: slider_distance
                    objectName: "slider_distance"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200
                    height: 20
                    from: 0.2
                    to: 4
                    stepSize: 0.1
                    value: 0.2
                    onPressedChanged: root.send_distance()
                }
                // The value with its unit, in room for the widest value.
                Text {
                    objectName: "slider_distance_text"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(implicitWidth, distance_metrics.advanceWidth("4.0" + root.metre))
                    text: Offline.distanceText(slider_distance.position) + root.metre
                    color: "white"
                    font.pointSize: 11
                }
            }

            Row {
                id: strength_group
                height: 40
                spacing: 8

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Fusion strength")
                    color: "white"
                    font.pointSize: 11
                }
                BasicSlider {
                    id: slider_strength
                    objectName: "slider_strength"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200
                    height: 20
                    from: 0
                    to: 100
                    stepSize: 1
                    value: 0
                    onPressedChanged: root.send_strength()
                }
                Text {
                    objectName: "slider_strength_text"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(implicitWidth, distance_metrics.advanceWidth("100%"))
                    text: Offline.strengthValue(slider_strength.position) + "%"
                    color: "white"
                    font.pointSize: 11
                }
            }
        }
    }

    FontMetrics {
        id: distance_metrics
        font.pointSize: 11
    }

    ReportPopup {
        id: report_popup
        menu: root
    }
}
