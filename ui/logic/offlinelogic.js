.pragma library

// Pure rules of the offline analysis bar and its report popup.

var kindLetters = ["P", "L", "R", "C"]

// A file the bar can save over: a picture, told by its name.
function isPicture(name) {
    return /jpg|png/i.test(String(name))
}

// The picture-in-picture button alternates between its two variants,
// 4 first. Returns the next state and the mode to send.
function nextPip(pip2Mode) {
    var next = !pip2Mode
    return { pip2Mode: next, mode: next ? 5 : 4 }
}

// Fusion distance of a slider position 0..1: 0.2 to 4 m, one decimal.
function distanceText(position) {
    return (position * (4 - 0.2) + 0.2).toFixed(1)
}

// Fusion strength of a slider position 0..1: 0 to 100, truncated. A whole
// percent the core set (position 0.29) is that percent, not the one below
// it that the binary fraction would truncate to.
function strengthValue(position) {
    return Math.floor(position * 100 + 1e-6)
}

// Item keys ("P0", "L1", ...) of the four shape kinds in a result list.
function itemKeys(tempResult) {
    var keys = []
    if (!tempResult)
        return keys
    for (var k = 0; k < kindLetters.length; ++k) {
        var list = tempResult[k]
        if (!list)
            continue
        for (var i = 0; i < list.length; ++i)
            keys.push(kindLetters[k] + i)
    }
    return keys
}

// The report's choice with nothing chosen: every shape an empty list.
function emptyChoice(tempResult) {
    var choice = {}
    var keys = itemKeys(tempResult)
    for (var i = 0; i < keys.length; ++i)
        choice[keys[i]] = []
    return choice
}

// Result list of an item key, or undefined.
function resultOf(tempResult, key) {
    var k = kindLetters.indexOf(key.charAt(0))
    if (k < 0 || !tempResult || !tempResult[k])
        return undefined
    return tempResult[k][parseInt(key.substring(1), 10)]
}

// The map sent to write the report: the overlay's records with the
// popup's fields, the chosen shapes under "tempResult" and the unit their
// temperatures are in under "unit".
function reportRequest(params, checked, logoPath, reportPath, image2Path, unit) {
    var request = {}
    for (var key in params)
        request[key] = params[key]
    request["tempResult"] = checked
    request["logoPath"] = String(logoPath)
    request["reportPath"] = String(reportPath)
    request["image2Path"] = String(image2Path)
    request["unit"] = String(unit)
    return request
}

// Tri-state of the "All" box: 0 none, 1 some, 2 all ticked.
function allState(checked) {
    var total = 0
    var ticked = 0
    for (var key in checked) {
        ++total
        if (checked[key] && checked[key].length > 0)
            ++ticked
    }
    if (ticked === 0)
        return 0
    return ticked === total ? 2 : 1
}
