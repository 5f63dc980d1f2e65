.pragma library
// What the centre shows for a chosen file: a picture (".jpg", ".jpeg",
// ".png" in any case, judged by the suffix only) or a video.

function suffix(name) {
    var text = String(name)
    var cut = text.search(/[?#]/)
    if (cut >= 0)
        text = text.substring(0, cut)
    var slash = Math.max(text.lastIndexOf("/"), text.lastIndexOf("\\"))
    var base = text.substring(slash + 1)
    var dot = base.lastIndexOf(".")
    return dot > 0 ? base.substring(dot + 1).toLowerCase() : ""
}

function isPicture(name) {
    var s = suffix(name)
    return s === "jpg" || s === "jpeg" || s === "png"
}
