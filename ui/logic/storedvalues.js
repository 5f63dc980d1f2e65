.pragma library
// Checks of the values the main window keeps in its settings file: a value
// that its setting does not take gives way to the default, which the file
// then keeps, with a warning that names the key.

// The stored value when `allowed` lists it, otherwise `fallback`.
function checked(key, value, allowed, fallback) {
    for (var i = 0; i < allowed.length; ++i) {
        if (value === allowed[i])
            return value
    }
    console.warn("settings: \"" + key + "\" = \"" + value + "\" is none of " + allowed.join(", ")
                 + ", the default " + fallback + " is used")
    return fallback
}

// The stored colour when it names one ("red", "#ff0000", a colour value),
// otherwise `fallback`.
function checkedColour(key, value, fallback) {
    if (Qt.lighter(value, 1.0) !== null)
        return value
    console.warn("settings: \"" + key + "\" = \"" + value + "\" names no colour, the default " + fallback
                 + " is used")
    return fallback
}
