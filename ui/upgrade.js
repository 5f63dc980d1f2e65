.pragma library
// Pure rules of the upgrade windows: the version service's paths, its reply,
// the size text and what the progress number shows.

// Path of the application check for a program version.
function appCheckPath(version) {
    return "/v/" + "vorn5viewer" + "-" + version + "-offical-android"
}

// Path of the firmware check for a module's firmware version.
function fwCheckPath(project, version, channel) {
    return "/v/" + project + "-" + "0.0." + version + "-" + channel + "-android"
}

// The service's address (scheme, host, port) joined with a path.
function joinUrl(server, path) {
    var base = String(server)
    while (base.length > 0 && base.charAt(base.length - 1) === "/")
        base = base.substring(0, base.length - 1)
    return base + path
}

// The offer in a version reply: {version, description, url} when it offers
// a newer version, null for "none" and for anything that is not such a
// reply (not JSON, fields missing or of the wrong type).
function parseOffer(text) {
    var reply
    try {
        reply = JSON.parse(text)
    } catch (e) {
        return null
    }
    if (reply === null || typeof reply !== "object" || reply.code !== 200)
        return null
    var data = reply.data
    if (data === null || typeof data !== "object")
        return null
    if (typeof data.version !== "string" || data.version === "" || typeof data.downloadUrl !== "string"
            || data.downloadUrl === "")
        return null
    return {
        version: data.version,
        description: typeof data.description === "string" ? data.description : "",
        url: data.downloadUrl
    }
}

// "12.34MB/56.78MB", kilobytes above 1,024 bytes, bytes below.
function sizeText(read, total) {
    var r = Number(read)
    var t = Number(total)
    if (t > 1048576)
        return (r / 1048576).toFixed(2) + "MB/" + (t / 1048576).toFixed(2) + "MB"
    if (t > 1024)
        return (r / 1024).toFixed(2) + "KB/" + (t / 1024).toFixed(2) + "KB"
    return r + "B/" + t + "B"
}

// Width of the fill of a progress bar of `barWidth` for percent p.
function fillWidth(p, barWidth) {
    if (p <= 0)
        return 0
    if (p >= 100)
        return barWidth
    return p / 100 * (barWidth - 30) + 30
}
