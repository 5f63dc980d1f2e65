.pragma library

// Conversions between local paths and the "file:" URLs of QML dialogs.

// Folder URL of a local path; an absolute path keeps its leading slash.
function folderUrl(path) {
    var text = String(path)
    if (text.indexOf("file:") === 0)
        return text
    return text.charAt(0) === "/" ? "file://" + text : "file:///" + text
}

// Local path of a "file:" URL (the reverse of folderUrl).
function localPath(url) {
    var text = String(url)
    if (text.indexOf("file:///") === 0)
        return text.charAt(8) === "/" ? text.substring(8) : text.substring(7)
    if (text.indexOf("file://") === 0)
        return text.substring(7)
    return text
}
