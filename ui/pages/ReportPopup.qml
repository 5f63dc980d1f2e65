import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import "offlinelogic.js" as Offline
import "fileurl.js" as FileUrl
import "units.js" as Units

// Fields of the PDF report: folder, logo, details, the detecting
// conditions, the pictures and the shapes to list with their comments.
BasicPopup {
    id: popup

    // The offline bar whose fields this popup fills.
    property var menu: null
    // One entry per shape of the latest results: { key, kind, values }.
    property var entries: []
    // The logo picture shown on its button, and whether it goes in the report.
    property string logo_picture: "qrc:/image/korvane_logo.png"
    property bool logo_enabled: true
    property var kinds: [qsTr("Point") + "(P)", qsTr("Line") + "(L)", qsTr("Rectangle") + "(R)", qsTr("Circle") + "(C)"]
    // The details as the popup shows them, the user's own, kept across
    // reports of a session.
    property string report_name: ""
    property string report_author: ""
    property string report_addr: ""
    // The comments of the picture reported on, by shape key ("R0"); what was
    // typed and chosen for the other pictures of the session stays with
    // each, by its file: { comments, image2 }.
    property var comments: ({})
    property string picture: ""
    property var pictures: ({})

    // The fields of the request as shown now: name, author, location and the
    // comment of every listed shape.
    function fields() {
        var out = { "name": report_name, "author": report_author, "addr": report_addr }
        for (var i = 0; i < entries.length; ++i) {
            var key = entries[i].key
            out[key + "comments"] = comments[key] !== undefined ? comments[key] : ""
        }
        return out
    }

    // The popup opens for the bar's picture: a comment and a second
    // picture belong to the picture they were given for.
    function take_picture(name) {
        if (name === picture)
            return
        var kept = pictures
        if (picture !== "")
            kept[picture] = { comments: comments, image2: menu.image2_source }
        var own = kept[name]
        pictures = kept
        picture = name
        comments = own ? own.comments : ({})
        menu.image2_source = own ? own.image2 : "qrc:/image/open_pic.png"
    }

    function set_comment(key, text) {
        var all = comments
        all[key] = text
        comments = all
    }

    // The unit the shapes' values are shown in.
    function unit() {
        return menu && menu.temp_unit ? menu.temp_unit : "℃"
    }

    // A detecting condition of "global0" as the settings show it: the
    // distance in metres and the emissivity with two decimals, the humidity
    // (kept as a fraction) in percent, the air and reflected temperatures
    // (kept in ℃) in the shown unit; each with its unit.
    function global_value(i) {
        var g = menu && menu.report_params ? menu.report_params["global0"] : undefined
        if (!g || g.length <= i)
            return ""
        if (i >= 3)
            return Units.changeUnit("℃", unit(), g[i]) + Units.sign(unit())
        if (i === 2)
            return Units.percentText(g[i])
        return Number(g[i]).toFixed(2) + (i === 0 ? menu.metre : "")
    }

    // Value `index` of a shape's result in the shown unit, with it; one the
    // correction could not take as out of range.
    function result_text(values, index) {
        return Units.resultText(values, index, 2) + Units.sign(unit())
    }

    // File dialogs are made when needed and dropped when closed.
    function open_dialog(component) {
        var dialog = component.createObject(popup)
        dialog.accepted.connect(function () { dialog.destroy() })
        dialog.rejected.connect(function () { dialog.destroy() })
        dialog.open()
    }

    function build_entries() {
        var list = []
        var keys = Offline.itemKeys(menu.tempResult)
        for (var i = 0; i < keys.length; ++i)
            list.push({ key: keys[i], values: Offline.resultOf(menu.tempResult, keys[i]) })
        entries = list
    }

    function set_checked(key, on) {
        var choice = {}
        for (var k in menu.checkedTempResult)
            choice[k] = menu.checkedTempResult[k]
        choice[key] = on ? Offline.resultOf(menu.tempResult, key) : []
        menu.checkedTempResult = choice
    }

    function set_all(on) {
        var choice = Offline.emptyChoice(menu.tempResult)
        if (on) {
            for (var k in choice)
                choice[k] = Offline.resultOf(menu.tempResult, k)
        }
        menu.checkedTempResult = choice
    }

    objectName: "report_popup"
    btn_confirm.text: qsTr("Generate report")
    btn_confirm.width: Math.max(160, btn_confirm.implicitWidth)
    btn_confirm.enabled: loader.item !== null && loader.item.details_acceptable
    btn_cancle.visible: false
    closePolicy: Popup.CloseOnEscape

    // Every entry starts cleared: "All" is ticked and cleared once. The
    // popup opens at its top, whatever was scrolled to last time.
    onAboutToShow: {
        if (loader.item)
            loader.item.contentItem.contentY = 0
        take_picture(menu.file_name)
        build_entries()
        set_all(true)
        set_all(false)
    }

    Connections {
        target: popup.btn_confirm
        function onClicked() {
            popup.menu.send_report()
        }
    }

    content: Component {
        ScrollView {
            id: scroll
            objectName: "report_scroll"
            property bool details_acceptable: name_input.acceptableInput && author_input.acceptableInput
                                              && addr_input.acceptableInput
            width: 500
            height: 400
            clip: true
            contentWidth: 480
            contentHeight: report_column.height

            Column {
                id: report_column
                width: 480
                spacing: 10
                padding: 10

                Text {
                    width: 460
                    text: qsTr("Generate report")
                    color: "white"
                    font.pointSize: 20
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                }

                // The folder field gives the label and the button the room
                // their texts need.
                Row {
                    spacing: 8
                    Text {
                        id: save_path_label
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Save path:")
                        color: "white"
                        font: popup.menu.stand_font
                    }
                    Rectangle {
                        width: Math.max(120, 460 - save_path_label.width - path_button.width - 16)
                        height: 30
                        color: "white"
                        Text {
                            objectName: "report_path_text"
                            anchors.fill: parent
                            anchors.margins: 4
                            text: popup.menu.reportPath
                            elide: Text.ElideLeft
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                    BasicButton {
                        id: path_button
                        objectName: "btn_report_path"
                        width: Math.max(100, implicitContentWidth + leftPadding + rightPadding)
                        height: 30
                        text: qsTr("Select path")
                        onClicked: popup.open_dialog(folder_dialog)
                    }
                }

                Row {
                    spacing: 8
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("logo") + ":"
                        color: "white"
                        font: popup.menu.stand_font
                    }
                    Button {
                        id: logo_button
                        objectName: "btn_report_logo"
                        width: 120
                        height: 40
                        background: Rectangle { color: Theme.field_background }
                        contentItem: Image {
                            source: popup.logo_picture
                            fillMode: Image.PreserveAspectFit
                        }
                        onClicked: popup.open_dialog(logo_dialog)
                    }
                    BasicCheckBox {
                        id: logo_check
                        objectName: "check_report_logo"
                        anchors.verticalCenter: parent.verticalCenter
                        checked: popup.logo_enabled
                        onToggled: {
                            popup.logo_enabled = checked
                            popup.menu.logoPath = checked ? popup.logo_picture : ""
                        }
                    }
                }

                Text {
                    text: qsTr("Details of Report")
                    color: "white"
                    font: popup.menu.stand_font
                }
                Grid {
                    columns: 2
                    spacing: 8
                    Text { text: qsTr("Name of Report"); color: "white"; width: Math.max(180, implicitWidth) }
                    TextLineInput {
                        id: name_input
                        objectName: "report_name_input"
                        width: 260
                        maximumLength: 100
                        validator: RegularExpressionValidator { regularExpression: /^.{0,100}$/ }
                        text: popup.report_name
                        onTextChanged: popup.report_name = text
                    }
                    Text { text: qsTr("Author of Report"); color: "white"; width: Math.max(180, implicitWidth) }
                    TextLineInput {
                        id: author_input
                        objectName: "report_author_input"
                        width: 260
                        maximumLength: 100
                        validator: RegularExpressionValidator { regularExpression: /^.{0,100}$/ }
                        text: popup.report_author
                        onTextChanged: popup.report_author = text
                    }
                    Text { text: qsTr("Location of Report"); color: "white"; width: Math.max(180, implicitWidth) }
                    TextLineInput {
                        id: addr_input
                        objectName: "report_addr_input"
                        width: 260
                        maximumLength: 100
                        validator: RegularExpressionValidator { regularExpression: /^.{0,100}$/ }
                        text: popup.report_addr
                        onTextChanged: popup.report_addr = text
                    }
                }

                Text {
                    text: qsTr("Detecting conditions")
                    color: "white"
                    font: popup.menu.stand_font
                }
                Grid {
                    columns: 2
                    spacing: 8
                    Text { text: qsTr("Distance"); color: "white"; width: Math.max(180, implicitWidth) }
                    Text { objectName: "report_condition_0"; text: popup.global_value(0); color: "white" }
                    Text { text: qsTr("Emissivity"); color: "white"; width: Math.max(180, implicitWidth) }
                    Text { objectName: "report_condition_1"; text: popup.global_value(1); color: "white" }
                    Text { text: qsTr("Ambient humidity"); color: "white"; width: Math.max(180, implicitWidth) }
                    Text { objectName: "report_condition_2"; text: popup.global_value(2); color: "white" }
                    Text { text: qsTr("Ambient temperature"); color: "white"; width: Math.max(180, implicitWidth) }
                    Text { objectName: "report_condition_3"; text: popup.global_value(3); color: "white" }
                    Text { text: qsTr("Reflected temperature"); color: "white"; width: Math.max(180, implicitWidth) }
                    Text { objectName: "report_condition_4"; text: popup.global_value(4); color: "white" }
                }

                Text {
                    text: qsTr("Picture")
                    color: "white"
                    font: popup.menu.stand_font
                }
                Row {
                    spacing: 20
                    Image {
                        objectName: "report_grab"
                        width: 210
                        height: 160
                        fillMode: Image.PreserveAspectFit
                        source: popup.menu.image_source
                        cache: false
                    }
                    Item {
                        width: 210
                        height: 160
                        Button {
                            objectName: "btn_report_image2"
                            anchors.fill: parent
                            background: Rectangle { color: Theme.field_background }
                            contentItem: Image {
                                source: popup.menu.image2_source
                                fillMode: Image.PreserveAspectFit
                            }
                            onClicked: popup.open_dialog(image2_dialog)
                        }
                        BasicIconButton {
                            objectName: "btn_report_image2_reset"
                            anchors.top: parent.top
                            anchors.right: parent.right
                            width: 20
                            height: 20
                            img_source: "qrc:/image/close.png"
                            onClicked: popup.menu.image2_source = "qrc:/image/open_pic.png"
                        }
                    }
                }

                BasicCheckBox {
                    id: all_check
                    objectName: "check_report_all"
                    text: qsTr("All")
                    tristate: true
                    checkState: [Qt.Unchecked, Qt.PartiallyChecked, Qt.Checked][Offline.allState(popup.menu.checkedTempResult)]
                    nextCheckState: function () {
                        return checkState === Qt.Checked ? Qt.Unchecked : Qt.Checked
                    }
                    onClicked: popup.set_all(checkState === Qt.Checked)
                }

                Repeater {
                    model: 4
                    delegate: Column {
                        property int kind: index
                        spacing: 6
                        visible: popup.entries.some(function (e) { return e.key.charAt(0) === Offline.kindLetters[kind] })
                        Text {
                            text: popup.kinds[kind]
                            color: "white"
                            font: popup.menu.stand_font
                        }
                        Repeater {
                            model: popup.entries.filter(function (e) { return e.key.charAt(0) === Offline.kindLetters[kind] })
                            delegate: Row {
                                spacing: 8
                                BasicCheckBox {
                                    objectName: "check_report_" + modelData.key
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.key
                                    checked: {
                                        var r = popup.menu.checkedTempResult[modelData.key]
                                        return r !== undefined && r.length > 0
                                    }
                                    onToggled: popup.set_checked(modelData.key, checked)
                                }
                                Grid {
                                    columns: 2
                                    columnSpacing: 6
                                    Text { text: qsTr("Highest temperature"); color: "white" }
                                    Text {
                                        objectName: "report_highest_" + modelData.key
                                        text: popup.result_text(modelData.values, 1)
                                        color: "white"
                                    }
                                    Text { text: qsTr("Lowest temperature"); color: "white" }
                                    Text { text: popup.result_text(modelData.values, 0); color: "white" }
                                    Text { text: qsTr("Average temperature"); color: "white" }
                                    Text { text: popup.result_text(modelData.values, 2); color: "white" }
                                }
                                Column {
                                    Text { text: qsTr("Comments"); color: "white" }
                                    TextLineInput {
                                        objectName: "report_comment_" + modelData.key
                                        width: 160
                                        maximumLength: 100
                                        // Follows the picture reported on: an entry
                                        // may stay for another picture's shape.
                                        text: popup.comments[modelData.key] || ""
                                        onTextChanged: popup.set_comment(modelData.key, text)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: folder_dialog
        FileDialog {
            objectName: "report_folder_dialog"
            title: qsTr("Select folder")
            selectFolder: true
            folder: FileUrl.folderUrl(popup.menu.reportPath)
            onAccepted: popup.menu.reportPath = FileUrl.localPath(fileUrl.toString())
        }
    }
    Component {
        id: logo_dialog
        FileDialog {
            title: qsTr("choose logo file")
            nameFilters: [qsTr("Image files (*.jpg *.png)")]
            onAccepted: {
                popup.logo_picture = fileUrl.toString()
                if (popup.logo_enabled)
                    popup.menu.logoPath = popup.logo_picture
            }
        }
    }
    Component {
        id: image2_dialog
        FileDialog {
            title: qsTr("Select file")
            nameFilters: [qsTr("Image files (*.jpg *.png)")]
            onAccepted: popup.menu.image2_source = fileUrl.toString()
        }
    }
}
