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

// What a version reply says: {state: "offer", offer: {version, description,
// url}} for a newer version, {state: "none"} for a reply with any other code,
// and {state: "failed"} for a service that gave no readable reply (nothing,
// not JSON, no numeric code, an offer without its fields).
function readReply(text) {
    var failed = { state: "failed", offer: null }
    var reply
    try {
        reply = JSON.parse(text)
    } catch (e) {
        return failed
    }
    if (reply === null || typeof reply !== "object" || typeof reply.code !== "number")
        return failed
    if (reply.code !== 200)
        return { state: "none", offer: null }
    var data = reply.data
    if (data === null || typeof data !== "object")
        return failed
    if (typeof data.version !== "string" || data.version === "" || typeof data.downloadUrl !== "string"
            || data.downloadUrl === "")
        return failed
    return {
        state: "offer",
        offer: {
            version: data.version,
            description: typeof data.description === "string" ? data.description : "",
            url: data.downloadUrl
        }
    }
}

// "12.34MB/56.78MB", kilobytes above 1,024 bytes, bytes below; only the
// bytes read ("245760B") while the total is not known.
function sizeText(read, total) {
    var r = Number(read)
    var t = Number(total)
    if (!(t > 0))
        return r + "B"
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
