import QtQuick 2.15
import QtQuick.Controls 2.15
import ui_interation_type 1.0
import "measure.js" as Measure
import "overlaytext.js" as OverlayText
import "units.js" as Units

// Measuring overlay over the shown picture: the user draws points, lines,
// rectangles and circles; the overlay keeps them in picture pixels, tells
// the core about every new shape, deletion and environment record, and draws
// the shapes with the lowest and highest temperature of each, coloured by
// the alarms.
Item {
    id: painter
    objectName: "painter_items"

    // Picture size in pixels and display pixels per picture pixel. The
    // picture is stretched to the overlay, so each axis has its own scale.
    property int real_img_width: 256
    property int real_img_height: 192
    property real mask_scale_width: width / Math.max(1, real_img_width)
    property real mask_scale_height: height / Math.max(1, real_img_height)
    property real global_scale: mask_scale_width
    property real canvas_scale: 1
    property real xScale: 1
    property real yScale: 1
    property int canvasRotation: 0
    property var global_temp_limit: [false, 30, 20]
    property var temp_color: ["red", "blue"]
    property color item_color: "white"
    property bool enable_global_point: false
    property var last_item: []
    property var default_env_params: [0.25, 0.95, 0.45, 25.0, 25.0]
    property var map_items: ({ "point": [], "line": [], "rect": [], "arc": [] })
    property var typeRecord: []
    property var lines_equation: []
    property var items_env_params: ({ "global0": [0.25, 0.95, 0.45, 25.0, 25.0, false, 30, 20] })
    // The environment the core measures the whole picture with (an opened
    // picture's own), once it told it; "global0" holds it.
    property var whole_picture_env: null
    property var tempResult: []
    property var type: ["point", "line", "rect", "arc", "poly", "global"]
    property var currentShape: [0, 0]
    property string temp_unit: "℃"
    property string draw_type: "none"
    // Asked before a shape is removed: curve_recorded(name) is true while
    // the curve panel records the curve of the shape by that name ("rect0").
    // The main window sets it to the panel's function.
    property var curve_recorded: null
    property var rubber_band: null
    // The texts of the last drawing with their boxes on the canvas
    // ({text, x, y, w, h} in the overlay's pixels): no two overlap where there
    // is room.
    property var text_boxes: []
    // The markers of the values of the last drawing, boxes as text_boxes
    // hold them: no text lies over one.
    property var marker_boxes: []
    // An item over the overlay (the recording badge): while it is shown, the
    // texts keep off its place.
    property Item keep_off_item: null
    property var pending_delete: null
    // What the recording question asks: what a confirmation will do.
    property string recording_question: ""
    // A picture lies below: without one (no camera chosen, no picture
    // opened) the overlay neither draws nor takes new shapes.
    property bool picture_shown: true
    // [kind, index] of the shape the last addItem added, or null.
    property var last_added: null

    signal sig_toast(string text, int msleep)
    signal sig_reset_tools()
    // A confirmed removal: the curve panel saves the recorded curve of the
    // shape by that name, or every recorded curve, before the shapes go.
    signal sig_save_curve(string name)
    signal sig_save_all_curves()

    function drawItem(kind) {
        draw_type = kind
        mouse_area.cursorShape = kind === "none" ? Qt.ArrowCursor : Qt.CrossCursor
    }

    function kindLabel(kind) {
        return { "point": "P", "line": "L", "rect": "R", "arc": "C", "poly": "Poly", "global": "G" }[kind]
    }

    // The tool bar's name of a kind, for the user's messages.
    function kindName(kind) {
        return { "point": qsTr("Point"), "line": qsTr("Line"), "rect": qsTr("Rectangle"), "arc": qsTr("Circle") }[kind]
    }

    function sendShapeRecord(kindNumber, index) {
        var name = type[kindNumber] + index
        var rec = items_env_params[name]
        if (rec === undefined)
            return
        ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_SET_TEMP_POS,
                                   { "env": [kindNumber, index].concat(rec) })
    }

    // The shapes in the order drawn, each with its coordinates as addItem
    // takes them and its own environment record.
    function shapeList() {
        var seen = { "point": 0, "line": 0, "rect": 0, "arc": 0 }
        var out = []
        for (var i = 0; i < typeRecord.length; ++i) {
            var kind = typeRecord[i]
            var index = seen[kind]++
            out.push({ "kind": kind, "coords": map_items[kind][index], "env": items_env_params[kind + index] })
        }
        return out
    }

    // Draws again what shapeList gave, with each shape's own record.
    function restoreShapes(list) {
        for (var i = 0; i < list.length; ++i) {
            var kind = list[i].kind
            var index = map_items[kind].length
            if (!addItem(kind, list[i].coords) || list[i].env === undefined)
                continue
            var env = items_env_params
            env[kind + index] = list[i].env
            items_env_params = env
            sendShapeRecord(type.indexOf(kind), index)
        }
    }

    // Adds a shape of a kind ("point", "line", "rect", "arc") with its
    // coordinates in picture pixels; returns whether it was added.
    function addItem(kind, coords) {
        last_added = null
        if (map_items[kind] === undefined)
            return false
        if (map_items[kind].length >= Measure.maxItemsPerKind) {
            sig_toast(qsTr("%1: Number of items exceeds upper limit (%2)").arg(kindName(kind))
                      .arg(Measure.maxItemsPerKind), 1500)
            drawItem("none")
            sig_reset_tools()
            return false
        }
        var checked = Measure.checkShape(kind, coords, real_img_width, real_img_height)
        if (!checked.legal) {
            sig_toast(qsTr("%1: The drawing is not legal").arg(kindName(kind)), 1500)
            return false
        }
        var c = checked.coords
        var items = map_items
        var index = items[kind].length
        items[kind].push(c)
        map_items = items
        if (kind === "line") {
            var eq = lines_equation
            eq.push(Measure.lineEquation(c[0], c[1], c[2], c[3]))
            lines_equation = eq
        }
        var rec = typeRecord
        rec.push(kind)
        typeRecord = rec
        var env = items_env_params
        env[kind + index] = default_env_params.slice(0, 5).concat([false, Number(global_temp_limit[1]),
                                                                   Number(global_temp_limit[2])])
        items_env_params = env
        var msg = {}
        msg[kind] = c
        ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_SET_TEMP_POS, msg)
        sendShapeRecord(type.indexOf(kind), index)
        last_added = [kind, index]
        rePaint()
        return true
    }

    // The environment [distance, emissivity, humidity, atmospheric ℃,
    // reflected ℃] stored for the shape of `kind` that addItem just added;
    // its alarm settings stay. Nothing when that shape was not added. Kind
    // "global" is the whole picture's as the core measures an opened
    // picture; without values the settings' environment again.
    function setAddedShapeEnv(kind, env) {
        if (kind === "global") {
            whole_picture_env = env && env.length >= 5 ? env.slice(0, 5) : null
            refreshGlobalRecord()
            return
        }
        if (!last_added || last_added[0] !== kind || !env || env.length < 5)
            return
        var name = kind + last_added[1]
        var envs = items_env_params
        envs[name] = env.slice(0, 5).concat(envs[name].slice(5))
        items_env_params = envs
        sendShapeRecord(type.indexOf(kind), last_added[1])
        rePaint()
    }

    // The labels ("P0", "R1") of the shapes whose curve is being recorded.
    function recordedShapes() {
        var labels = []
        if (!curve_recorded)
            return labels
        var kinds = ["point", "line", "rect", "arc"]
        for (var k = 0; k < kinds.length; ++k) {
            for (var i = 0; i < map_items[kinds[k]].length; ++i) {
                if (curve_recorded(kinds[k] + i))
                    labels.push(kindLabel(kinds[k]) + i)
            }
        }
        return labels
    }

    // Asks before shapes whose curves are recorded go, saying what the
    // confirmation does: the curves stopped and saved, then the shape (or
    // every shape) deleted.
    function askBeforeDelete(one, labels) {
        pending_delete = one
        if (one)
            recording_question = qsTr("Stop and save the curve of %1, then delete %1?").arg(labels[0])
        else if (labels.length === 1)
            recording_question = qsTr("Stop and save the curve of %1, then delete all shapes?").arg(labels[0])
        else
            recording_question = qsTr("Stop and save the curves of %1, then delete all shapes?").arg(labels.join(", "))
        recording_dialog.open()
    }

    function removeLastItem() {
        var kind = typeRecord[typeRecord.length - 1]
        var rec = typeRecord
        rec.pop()
        typeRecord = rec
        var items = map_items
        last_item = [kind, items[kind].pop()]
        map_items = items
        if (kind === "line") {
            var eq = lines_equation
            eq.pop()
            lines_equation = eq
        }
        var msg = {}
        msg["del_" + kind] = []
        ui_interation.slot_from_ui(UiInteration.UI_CMD_SIG_SET_TEMP_POS, msg)
    }

    // Undo: removes the most recent shape. A shape whose curve is being
    // recorded is removed only after the user confirms, its curve saved
    // first.
    function deleteItem(confirmed) {
        if (typeRecord.length === 0)
            return false
        var kind = typeRecord[typeRecord.length - 1]
        var index = map_items[kind].length - 1
        var name = kind + index
        if (curve_recorded && curve_recorded(name)) {
            if (!confirmed) {
                askBeforeDelete(true, [kindLabel(kind) + index])
                return false
            }
            sig_save_curve(name)
        }
        removeLastItem()
        rePaint()
        return true
    }

    // Removes every shape. While curves of them are recorded the user is
    // asked first; `confirmed` (the picture goes, so no more values would
    // come) saves those curves without asking.
    function deleteAllItem(confirmed) {
        var recorded = recordedShapes()
        if (recorded.length > 0) {
            if (!confirmed) {
                askBeforeDelete(false, recorded)
                return
            }
            sig_save_all_curves()
        }
        while (typeRecord.length > 0)
            removeLastItem()
        rePaint()
    }

    // Redo: adds the most recently removed shape again.
    function reStore() {
        if (last_item.length < 2)
            return
        var item = last_item
        last_item = []
        addItem(item[0], item[1])
    }

    // Resends every shape's record (after the global environment changed).
    function resendItems() {
        for (var k = 0; k < 4; ++k) {
            for (var i = 0; i < map_items[type[k]].length; ++i)
                sendShapeRecord(k, i)
        }
    }

    function refreshGlobalRecord() {
        var env = items_env_params
        var measured = whole_picture_env || default_env_params
        env["global0"] = measured.slice(0, 5).concat([global_temp_limit[0] === true,
                                                      Number(global_temp_limit[1]),
                                                      Number(global_temp_limit[2])])
        items_env_params = env
    }

    // The shown unit changed: the alarm limits the values are compared with
    // are in the shown unit, so they follow as the panel's inputs do (two
    // decimals), and so do the values shown until the next result comes;
    // the shapes' environment temperatures stay in ℃.
    function tempUnitChange(lastUnit, newUnit) {
        if (lastUnit === newUnit)
            return
        tempResult = Measure.convertShownResults(tempResult, lastUnit, newUnit)
        var env = items_env_params
        for (var name in env) {
            if (!env[name] || env[name].length < 8)
                continue
            var rec = env[name].slice()
            rec[6] = Number(Measure.changeUnit(lastUnit, newUnit, rec[6]))
            rec[7] = Number(Measure.changeUnit(lastUnit, newUnit, rec[7]))
            env[name] = rec
        }
        items_env_params = env
        global_temp_limit = [global_temp_limit[0], Number(Measure.changeUnit(lastUnit, newUnit, global_temp_limit[1])),
                             Number(Measure.changeUnit(lastUnit, newUnit, global_temp_limit[2]))]
        rePaint()
    }

    function prepareData(results) {
        tempResult = results ? results : []
        rePaint()
    }

    function rePaint() {
        canvas.requestPaint()
    }

    // Picture position of a point of the overlay.
    function toPicture(x, y) {
        return [x / mask_scale_width, y / mask_scale_height]
    }

    function openSettings(px, py) {
        var hit = Measure.hitShape(map_items, lines_equation, px, py)
        if (!hit)
            return false
        currentShape = hit
        var rec = items_env_params[type[hit[0]] + hit[1]]
        settings_popup.title = kindLabel(type[hit[0]]) + hit[1]
        settings_popup.record = rec.slice()
        settings_popup.open()
        return true
    }

    function confirmSettings(values) {
        var env = items_env_params
        env[type[currentShape[0]] + currentShape[1]] = values
        items_env_params = env
        sendShapeRecord(currentShape[0], currentShape[1])
        rePaint()
    }

    onWidthChanged: rePaint()
    onHeightChanged: rePaint()
    onReal_img_widthChanged: rePaint()
    onReal_img_heightChanged: rePaint()
    onEnable_global_pointChanged: {
        refreshGlobalRecord()
        rePaint()
    }
    onGlobal_temp_limitChanged: {
        refreshGlobalRecord()
        rePaint()
    }
    onDefault_env_paramsChanged: refreshGlobalRecord()
    onTemp_colorChanged: rePaint()
    onXScaleChanged: rePaint()
    onYScaleChanged: rePaint()
    onCanvasRotationChanged: rePaint()
    onKeep_off_itemChanged: rePaint()

    Connections {
        target: painter.keep_off_item
        function onVisibleChanged() { painter.rePaint() }
        function onXChanged() { painter.rePaint() }
        function onYChanged() { painter.rePaint() }
    }

    // The canvas's "14px sans-serif", for the height of its texts.
    FontMetrics {
        id: label_metrics
        font.family: "sans-serif"
        font.pixelSize: 14
    }

    Canvas {
        id: canvas
        objectName: "painter_canvas"
        visible: painter.picture_shown
        width: painter.width * painter.canvas_scale
        height: painter.height * painter.canvas_scale
        transform: Scale {
            xScale: 1 / painter.canvas_scale
            yScale: 1 / painter.canvas_scale
        }

        // Boxes of the texts drawn so far in this painting, and the values
        // drawn ("text@x,y" of their markers): one reading at one pixel is
        // told once (a point's lowest and highest, or a shape's and the
        // whole picture's extreme at the same pixel).
        property var placed: []
        property var values_drawn: ({})
        // The markers of this painting's values: {x, y, w, h, color}. Every
        // text keeps off each one but its own, and the markers are drawn
        // last, so that no text's plate hides one.
        property var markers: []
        // The places of the items over the overlay, in its pixels.
        property var covered: []

        // A text's height above and below its baseline as drawn, its edge
        // included: a glyph from a taller fallback font (the unit sign in
        // Japanese) reaches further than the digits.
        function extent(text) {
            var r = label_metrics.tightBoundingRect(text)
            return [Math.max(OverlayText.ascent, Math.ceil(-r.y + 1.5)),
                    Math.max(OverlayText.descent, Math.ceil(r.y + r.height + 1.5))]
        }

        // A label kept upright and unmirrored whatever the picture's state,
        // and moved inside the picture where it would run over its edge
        // (the display clips it there). It stands on a plate that sets its
        // colour apart from any picture below (a light one behind dark
        // texts, a dark one behind light texts).
        function label(ctx, text, x, y, align, color) {
            var ext = extent(text)
            var box = OverlayText.textRect(x, y, ctx.measureText(text).width, align ? align : "left",
                                           painter.xScale, painter.yScale, painter.canvasRotation,
                                           ext[0], ext[1])
            var move = OverlayText.shiftInside(box, [painter.width, painter.height])
            x += move[0]
            y += move[1]
            box = { "x": box.x + move[0], "y": box.y + move[1], "w": box.w, "h": box.h }
            box.text = text
            box.at = [x, y]
            box.align = align ? align : "left"
            placed.push(box)
            // (Qt.darker by 1 gives the colour as a value with its channels.)
            var plate = OverlayText.plateColor(Qt.darker(color, 1.0))
            ctx.save()
            ctx.fillStyle = plate
            ctx.fillRect(box.x, box.y, box.w, box.h)
            ctx.translate(x, y)
            ctx.scale(painter.xScale, painter.yScale)
            ctx.rotate(-painter.canvasRotation * Math.PI / 2)
            ctx.textAlign = align ? align : "left"
            ctx.lineWidth = 3
            ctx.strokeStyle = plate
            ctx.strokeText(text, 0, 0)
            ctx.fillStyle = color
            ctx.fillText(text, 0, 0)
            ctx.restore()
        }

        // A shape's name at its usual place (x, y), or beside it where a
        // name drawn before or a value's marker stands there (a point at a
        // circle's centre, a rectangle's hottest pixel at its middle).
        function name(ctx, text, x, y) {
            var ext = extent(text)
            var spot = OverlayText.place(OverlayText.valueCandidates(x, y, 0, 0, "left", painter.xScale,
                                                                     painter.yScale, painter.canvasRotation,
                                                                     ext[0] + ext[1] + 1),
                                         ctx.measureText(text).width, placed.concat(markers, covered),
                                         [painter.width, painter.height],
                                         painter.xScale, painter.yScale, painter.canvasRotation, ext[0], ext[1])
            label(ctx, text, spot.x, spot.y, spot.align, painter.item_color)
        }

        function drawShape(ctx, kind, c, index) {
            var sx = painter.mask_scale_width
            var sy = painter.mask_scale_height
            var w = painter.real_img_width
            var off
            if (kind === "point") {
                ctx.beginPath()
                ctx.arc(c[0] * sx, c[1] * sy, 2, 0, 2 * Math.PI)
                ctx.fill()
                if (index >= 0) {
                    off = Measure.labelOffset(c[0], c[1], w, 6, 5, 6, 2)
                    name(ctx, "P" + index, (c[0] + off[0]) * sx + 4, (c[1] + off[1]) * sy)
                }
            } else if (kind === "line") {
                ctx.beginPath()
                ctx.moveTo(c[0] * sx, c[1] * sy)
                ctx.lineTo(c[2] * sx, c[3] * sy)
                ctx.stroke()
                if (index >= 0) {
                    var mx = (c[0] + c[2]) / 2
                    var my = (c[1] + c[3]) / 2
                    off = Measure.labelOffset(mx, my, w, 8, 5, 8, 0)
                    name(ctx, "L" + index, (mx + off[0]) * sx + 2, (my + off[1]) * sy - 2)
                }
            } else if (kind === "rect") {
                ctx.beginPath()
                ctx.rect(Math.min(c[0], c[2]) * sx, Math.min(c[1], c[3]) * sy,
                         Math.abs(c[2] - c[0]) * sx, Math.abs(c[3] - c[1]) * sy)
                ctx.stroke()
                if (index >= 0) {
                    var cx = (c[0] + c[2]) / 2
                    var cy = (c[1] + c[3]) / 2
                    off = Measure.labelOffset(cx, cy, w, 6, 5, 6, 2)
                    name(ctx, "R" + index, (cx + off[0]) * sx, (cy + off[1]) * sy)
                }
            } else if (kind === "arc") {
                // A disc of the picture is an ellipse where the axes differ.
                ctx.beginPath()
                ctx.ellipse((c[0] - c[2]) * sx, (c[1] - c[2]) * sy, 2 * c[2] * sx, 2 * c[2] * sy)
                ctx.stroke()
                if (index >= 0) {
                    off = Measure.labelOffset(c[0], c[1], w, 5, 5, 5, 2)
                    name(ctx, "C" + index, (c[0] + off[0]) * sx, (c[1] + off[1]) * sy)
                }
            }
        }

        // The marker of a value at picture pixel (px, py): its dot.
        function markerBox(px, py) {
            return { "x": px * painter.mask_scale_width - 2, "y": py * painter.mask_scale_height - 2, "w": 4, "h": 4 }
        }

        // Notes the marker of one extreme of a result, at picture pixel
        // (px, py), before any text is placed.
        function noteMarker(px, py, color) {
            var box = markerBox(px, py)
            box.color = color
            markers.push(box)
        }

        // The value of one extreme of a result, beside its marker at picture
        // pixel (px, py).
        function drawValue(ctx, r, index, px, py, color) {
            var sx = painter.mask_scale_width
            var sy = painter.mask_scale_height
            var x = px * sx
            var y = py * sy
            var own = markerBox(px, py)
            var others = markers.filter(function (m) { return m.x !== own.x || m.y !== own.y })
            var text = Units.resultText(r, index, 1) + Units.sign(painter.temp_unit)
            // Right of and below the marker as the user sees it; in the
            // picture as drawn, left of it near the right edge and clear of
            // the top and bottom rows. Moved aside where that place covers a
            // text drawn before or runs off the picture.
            var key = text + "@" + px + "," + py
            if (values_drawn[key])
                return
            values_drawn[key] = true
            var width = ctx.measureText(text).width
            var ext = extent(text)
            var upright = painter.canvasRotation % 4 === 0 && painter.xScale === 1 && painter.yScale === 1
            var nearRight = upright && (px > painter.real_img_width - 14 || x + 2 + width > painter.width)
            var dy = !upright ? 8 : (py < 5 ? 3 + 12 : (py > painter.real_img_height - 4 ? 0 : 2 + 6))
            var spot = OverlayText.place(OverlayText.valueCandidates(x, y, nearRight ? -4 : 2, dy,
                                                                     nearRight ? "right" : "left",
                                                                     painter.xScale, painter.yScale,
                                                                     painter.canvasRotation,
                                                                     ext[0] + ext[1] + 1),
                                         width, placed.concat(others, covered), [painter.width, painter.height],
                                         painter.xScale, painter.yScale, painter.canvasRotation,
                                         ext[0], ext[1])
            label(ctx, text, spot.x, spot.y, spot.align, color)
        }

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.scale(painter.canvas_scale, painter.canvas_scale)
            ctx.lineWidth = 1
            ctx.font = "14px sans-serif"
            placed = []
            values_drawn = {}
            markers = []
            var badge = painter.keep_off_item
            var over = badge && badge.visible ? painter.mapFromItem(badge, 0, 0, badge.width, badge.height) : null
            covered = over ? [{ "x": over.x, "y": over.y, "w": over.width, "h": over.height }] : []
            var color = String(painter.item_color)
            ctx.strokeStyle = color
            ctx.fillStyle = color
            // The values' markers first, so that the names keep off them.
            var res = painter.tempResult
            var values = []
            var last = painter.enable_global_point ? 5 : 4
            for (var kind = 0; res && res.length >= 6 && kind <= last; ++kind) {
                var results = res[kind]
                for (var j = 0; results && j < results.length; ++j) {
                    var r = results[j]
                    if (!r || r.length < 7)
                        continue
                    var rec = painter.items_env_params[painter.type[kind] + j]
                    var shapeLimit = rec && kind < 5 ? [rec[5], rec[6], rec[7]] : null
                    var colors = Measure.resultColors(r[1], r[0], shapeLimit, painter.global_temp_limit,
                                                      painter.temp_color, color)
                    values.push([r, 1, r[5], r[6], String(colors[0])], [r, 0, r[3], r[4], String(colors[1])])
                    noteMarker(r[5], r[6], String(colors[0]))
                    noteMarker(r[3], r[4], String(colors[1]))
                }
            }
            var kinds = ["point", "line", "rect", "arc"]
            for (var k = 0; k < kinds.length; ++k) {
                var list = painter.map_items[kinds[k]]
                for (var i = 0; i < list.length; ++i)
                    drawShape(ctx, kinds[k], list[i], i)
            }
            if (painter.rubber_band)
                drawShape(ctx, painter.rubber_band[0], painter.rubber_band[1], -1)

            for (var v = 0; v < values.length; ++v)
                drawValue(ctx, values[v][0], values[v][1], values[v][2], values[v][3], values[v][4])
            // The markers over everything, each in its value's colour.
            for (var m = 0; m < markers.length; ++m) {
                ctx.fillStyle = markers[m].color
                ctx.beginPath()
                ctx.arc(markers[m].x + 2, markers[m].y + 2, 2, 0, 2 * Math.PI)
                ctx.fill()
            }
            painter.text_boxes = placed.slice()
            painter.marker_boxes = markers.map(function (b) { return { "x": b.x, "y": b.y, "w": b.w, "h": b.h } })
        }
    }

    MouseArea {
        id: mouse_area
        objectName: "painter_mouse"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: false
        property real press_x: 0
        property real press_y: 0

        function shapeAt(kind, x, y) {
            var p0 = painter.toPicture(press_x, press_y)
            var p1 = painter.toPicture(x, y)
            if (kind === "arc")
                return [p0[0], p0[1], Math.sqrt((p1[0] - p0[0]) * (p1[0] - p0[0])
                                                + (p1[1] - p0[1]) * (p1[1] - p0[1]))]
            return [p0[0], p0[1], p1[0], p1[1]]
        }

        onPressed: {
            if (!painter.picture_shown) {
                mouse.accepted = false
                return
            }
            if (mouse.button === Qt.RightButton) {
                var p = painter.toPicture(mouse.x, mouse.y)
                mouse.accepted = painter.openSettings(p[0], p[1])
                return
            }
            if (painter.draw_type === "none") {
                // Let the display below drag the picture.
                mouse.accepted = false
                return
            }
            press_x = mouse.x
            press_y = mouse.y
        }
        onPositionChanged: {
            if (painter.draw_type === "line" || painter.draw_type === "rect" || painter.draw_type === "arc") {
                painter.rubber_band = [painter.draw_type, shapeAt(painter.draw_type, mouse.x, mouse.y)]
                painter.rePaint()
            }
        }
        onReleased: {
            if (mouse.button !== Qt.LeftButton)
                return
            var kind = painter.draw_type
            painter.rubber_band = null
            if (kind === "point")
                painter.addItem("point", painter.toPicture(mouse.x, mouse.y))
            else if (kind === "line" || kind === "rect" || kind === "arc")
                painter.addItem(kind, shapeAt(kind, mouse.x, mouse.y))
            painter.rePaint()
        }
    }

    BasicPopup {
        id: recording_dialog
        objectName: "painter_recording_dialog"
        title: qsTr("Delete")
        content: Component {
            PopupText {
                objectName: "painter_recording_question"
                text: painter.recording_question
                font.pointSize: 12
            }
        }
        Connections {
            target: recording_dialog.btn_confirm
            function onClicked() {
                var one = painter.pending_delete
                painter.pending_delete = null
                if (one)
                    painter.deleteItem(true)
                else
                    painter.deleteAllItem(true)
            }
        }
        Connections {
            target: recording_dialog.btn_cancle
            function onClicked() {
                painter.pending_delete = null
            }
        }
    }

    ShapeSettingsPopup {
        id: settings_popup
        objectName: "painter_settings_popup"
        temp_unit: painter.temp_unit
        onAccepted: painter.confirmSettings(values)
    }
}
