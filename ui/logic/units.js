.pragma library
// Temperature units of the display: the core measures in degrees Celsius,
// the front end shows "℃", "℉" or "K".

// A number as text with `decimals` decimals, a half rounded away from zero
// ("311.9" for 311.85, "-0.3" for -0.25). A sum such as 38.7 + 273.15 lies a
// hair below its half in binary; the figure is read to 12 significant digits
// first, so that it rounds as the decimal figure it stands for.
function fixed(value, decimals) {
    var v = Number(value)
    if (!isFinite(v))
        return String(v)
    var d = decimals === undefined ? 0 : decimals
    var scale = Math.pow(10, d)
    var whole = Math.round(Number((Math.abs(v) * scale).toPrecision(12)))
    var text = (whole / scale).toFixed(d)
    return v < 0 && whole !== 0 ? "-" + text : text
}

// The sign a unit is written with wherever the window shows it: "°C" and
// "°F" in two characters, which every font draws alike (the one-character
// "℃" comes from a different font in each face and language), and "K". The
// units themselves keep their names ("℃", "℉", "K") in the settings and in
// what the core is told.
function sign(unit) {
    if (unit === "℃")
        return "°C"
    if (unit === "℉")
        return "°F"
    return String(unit)
}

// A shown temperature: one decimal and the unit's sign ("311.9K").
function valueText(value, unit) {
    return fixed(value, 1) + sign(unit)
}

// Converts value from last_unit to new_unit; returns the text with two
// decimals (the same unit gives the value back unchanged but formatted).
function changeUnit(last_unit, new_unit, value) {
    return fixed(convert(last_unit, new_unit, value), 2)
}

// A fraction in percent as the settings show it, at most two decimals and
// none that are zero ("45%" for 0.45, "30.5%" for 0.305).
function percentText(fraction) {
    return limitText(Number(fraction) * 100) + "%"
}

// A limit as an input shows it: at most two decimals, none that are zero
// ("86", "303.15", "-9.5").
function limitText(value) {
    var v = Number(fixed(value, 2))
    return String(v === 0 ? 0 : v)
}

// A temperature in the display unit "℃", "℉" or "K" in ℃, as a number.
function toCelsius(unit, value) {
    var v = Number(value)
    if (unit === "℉")
        return (v - 32) / 1.8
    if (unit === "K")
        return v - 273.15
    return v
}

// A temperature from one display unit to another, as a number.
function convert(last_unit, new_unit, value) {
    return fromCelsius(new_unit, toCelsius(last_unit, value))
}

// One temperature in ℃ to the display unit, as a number.
function fromCelsius(unit, value) {
    if (unit === "℉")
        return value * 1.8 + 32
    if (unit === "K")
        return value + 273.15
    return value
}

// One shape result with its temperatures passed through `to` and its
// positions copied. Entries 8 and on (the table's limits and the readings of
// a result that could not be corrected) are temperatures too.
function convertResult(r, to) {
    var item = []
    for (var j = 0; r && j < r.length; ++j)
        item.push(j < 3 || j >= 8 ? to(Number(r[j])) : r[j])
    return item
}

// A temperature result message (six lists of shape results, each result
// [lowest, highest, average, lowest x, lowest y, highest x, highest y] in ℃,
// then the time stamp) with its temperatures in the display unit. Positions
// are copied unchanged; the time stamp stays the seventh element.
function convertResults(value, unit) {
    var out = []
    if (!value || value.length === undefined)
        return out
    var to = function (v) { return fromCelsius(unit, v) }
    for (var kind = 0; kind < 6; ++kind) {
        var list = value[kind]
        var converted = []
        if (list && list.length !== undefined) {
            for (var i = 0; i < list.length; ++i)
                converted.push(convertResult(list[i], to))
        }
        out.push(converted)
    }
    out.push(value.length > 6 ? value[6] : 0)
    return out
}

// Temperature `index` (0 lowest, 1 highest, 2 average) of a result in the
// display unit as text with `decimals` decimals. A value the correction could
// not take is out of range: "< -50.0" or "> 200.0" at the table's limit
// (entries 8 and 9) when the object lies beyond it, "---" when no value can be
// told.
function resultText(result, index, decimals) {
    var v = Number(result[index])
    if (isFinite(v))
        return fixed(v, decimals)
    var limit = Number(v < 0 ? result[8] : result[9])
    if ((v === Infinity || v === -Infinity) && isFinite(limit))
        return (v < 0 ? "< " : "> ") + fixed(limit, decimals)
    return "---"
}

// The colour bar's bounds from the whole frame's result [lowest, highest,
// ...]: only measured values, a side beyond the table's reach bounded by the
// table's limit; null where a bound cannot be told.
function frameRange(result) {
    if (!result || result.length < 2)
        return null
    var bound = function (v) {
        v = Number(v)
        if (isFinite(v))
            return v
        var limit = Number(v < 0 ? result[8] : result[9])
        return (v === Infinity || v === -Infinity) && isFinite(limit) ? limit : NaN
    }
    var low = bound(result[0])
    var high = bound(result[1])
    return isFinite(low) && isFinite(high) ? [low, high] : null
}
