.pragma library

// Pure rules of the camera bar, kept apart so that tests can call them.

// Tooltip of the gain button. State 1 is the wide range, state 0 the high
// quality range; the figures are the module's own and are not converted to
// the unit shown beside them.
function gainRangeText(gainStatus, unit, limits, wideText, qualityText) {
    if (gainStatus === 1)
        return wideText + " " + limits.lowLower + unit + "~" + limits.lowUpper + unit
    return qualityText + " " + limits.highLower + unit + "~" + limits.highUpper + unit
}

// The two models of one family differ in the part number's character at
// index 16: "H" has no gain switch, "S" has one. Returns the model name
// (empty for other part numbers) and whether the gain button is usable.
function vorn5Model(pn) {
    var text = pn === undefined || pn === null ? "" : String(pn)
    if (text.indexOf("Vorn5") === 0) {
        if (text.charAt(16) === "H")
            return { name: "Vorn5", gainEnabled: false }
        if (text.charAt(16) === "S")
            return { name: "Vorn5 Pro", gainEnabled: true }
    }
    return { name: "", gainEnabled: true }
}
