import QtQuick 2.15

// Measurement overlay over the displayed picture: the drawn shapes, their
// labels and the temperatures of the core's results. Its page replaces the
// body; these are the properties and functions the other pages use.
Item {
    id: painter

    property real real_img_width: 256
    property real real_img_height: 192
    property real mask_scale_width: width / real_img_width
    property real mask_scale_height: height / real_img_height
    property real global_scale: mask_scale_width
    property real canvas_scale: 1
    property real xScale: 1
    property real yScale: 1
    property int canvasRotation: 0
    // [alarm enabled, high limit, low limit] in the unit shown.
    property var global_temp_limit: [false, 30, 20]
    // [high colour, low colour].
    property var temp_color: ["red", "blue"]
    property color item_color: "white"
    property bool enable_global_point: false
    property var tempResult: []
    property var items_env_params: ({})
    property var map_items: ({ "point": [], "line": [], "rect": [], "arc": [] })
    property var typeRecord: []
    property string current_tool: "none"

    function drawItem(type) {
        current_tool = type
    }

    function addItem(type, coords) {
        var items = map_items
        if (!items[type])
            items[type] = []
        items[type].push(coords)
        map_items = items
        var record = typeRecord
        record.push(type)
        typeRecord = record
    }

    function deleteItem(isOneItem) {
        if (typeRecord.length === 0)
            return
        var record = typeRecord
        var type = record.pop()
        typeRecord = record
        var items = map_items
        items[type].pop()
        map_items = items
    }

    function deleteAllItem() {
        map_items = { "point": [], "line": [], "rect": [], "arc": [] }
        typeRecord = []
    }

    function reStore() {
    }

    function prepareData(results) {
        tempResult = results
    }

    function rePaint() {
    }

    objectName: "painter"
}
