.pragma library
.import "units.js" as Units

// Pure rules of the camera bar, kept apart so that tests can call them.

// Tooltip of the gain button: the gain the camera is in, as its icon shows
// it. State 1 is the high gain, whose narrow range measures finest ("high
// quality"); state 0 the low gain with the wide range. The range's limits
// are the module's, in ℃, and are shown in the unit shown beside them.
function gainRangeText(gainStatus, unit, limits, wideText, qualityText) {
    var high = gainStatus === 1
    var lower = high ? limits.highLower : limits.lowLower
    var upper = high ? limits.highUpper : limits.lowUpper
    function figure(celsius) {
        return Units.limitText(Units.fromCelsius(unit, Number(celsius))) + Units.sign(unit)
    }
    return (high ? qualityText : wideText) + " " + figure(lower) + "~" + figure(upper)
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
