.pragma library

// Time texts of the recording indicator and the video player.

function twoDigits(n) {
    return n < 10 ? "0" + n : String(n)
}

// Running time of a recording: "0:mm:ss"; the indicator stops the
// recording before the hour is reached, so the hour is always 0.
function recordingText(seconds) {
    if (seconds < 0)
        return "0"
    var s = Math.floor(seconds)
    return "0:" + twoDigits(Math.floor(s / 60) % 60) + ":" + twoDigits(s % 60)
}

// True once a recording has reached one hour and must be stopped.
function recordingHourReached(seconds) {
    return Math.floor(seconds / 3600) > 0
}

// Player position or duration in milliseconds as hh:mm:ss.
function playerText(ms) {
    var total = Math.max(0, Math.floor(ms / 1000))
    var h = Math.floor(total / 3600)
    var m = Math.floor((total % 3600) / 60)
    return twoDigits(h) + ":" + twoDigits(m) + ":" + twoDigits(total % 60)
}
