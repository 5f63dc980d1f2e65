.pragma library
.import "fileurl.js" as FileUrl

// Pure rules of the album page.

// A new name: 1 to 20 characters, none of them one that a file name
// or the suffix rule cannot take, nor a control character or a direction
// mark, embedding, override or isolate (the name would display otherwise
// than it is).
var renamePattern = /^[^\\".><*|\/?#\u0000-\u001f\u007f-\u009f\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]{1,20}$/

function renameAcceptable(text) {
    return renamePattern.test(String(text))
}

// New file name with the old one's suffix: pictures stay .jpg, videos .mp4.
function renamedFile(oldName, text) {
    return text + (/jpg$/.test(String(oldName)) ? ".jpg" : ".mp4")
}

// Thumbnail of an album entry: the picture itself, or the video's thumbnail.
function tileSource(folder, name) {
    if (/jpg$/.test(String(name)))
        return folder + "/" + name
    return folder + "/thumbnail/thumbnail_" + name + ".jpg"
}

// The tile's picture, decoded at the tile's size by the album's provider;
// the provider takes the local path, percent-encoded. Nothing while the
// tile has no folder or no file yet (a tile made, or kept a moment longer,
// while the album is not listed would otherwise ask for "/<name>").
function tileImage(folder, name) {
    if (String(folder || "") === "" || String(name || "") === "")
        return ""
    return "image://albumthumb/" + encodeURIComponent(FileUrl.localPath(tileSource(folder, name)))
}

// Button state after the selection changed.
function selectionState(selected) {
    return {
        editEnabled: selected.length === 1,
        deleteEnabled: selected.length >= 1,
        oldFileName: selected.length > 0 ? selected[0] : ""
    }
}

// The selection with a name toggled (a new array, order of selecting kept).
function toggled(selected, name) {
    var next = selected.slice()
    var at = next.indexOf(name)
    if (at >= 0)
        next.splice(at, 1)
    else
        next.push(name)
    return next
}

// What the delete question names: "image" for one picture, "video" for one
// recording, "files" for several.
function deleteSubject(selected) {
    if (selected.length > 1)
        return "files"
    return /mp4$/.test(String(selected[0])) ? "video" : "image"
}
