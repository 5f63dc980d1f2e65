.pragma library

// Burst shooting: decides from one results message how many snapshots to
// take. state holds the applied settings and the running counters:
// {period, shotsLeft, highOn, lowOn, high, low, snapDone, lastTime}.
// Returns {shots, shotsLeft, lastTime, snapDone}; the caller presses the
// capture button once per shot.
function step(state, highest, lowest, stamp) {
    var out = {
        shots: 0,
        shotsLeft: state.shotsLeft,
        lastTime: state.lastTime,
        snapDone: state.snapDone
    }
    var period = Number(state.period)
    if (stamp === state.lastTime || !state.snapDone || !(period > 0))
        return out
    if (Math.round(stamp) % period !== 0)
        return out
    if (state.highOn && highest > Number(state.high) && out.shotsLeft > 0) {
        out.shots += 1
        out.shotsLeft -= 1
    }
    if (state.lowOn && lowest < Number(state.low) && out.shotsLeft > 0) {
        out.shots += 1
        out.shotsLeft -= 1
    }
    out.lastTime = stamp
    if (out.shotsLeft <= 0)
        out.snapDone = false
    return out
}

// The core's answer to a snapshot while `pending` burst shots wait for one:
// a burst shot that was not saved does not count against the maximum.
// Returns {shotsLeft, pending}; answers to other snapshots change nothing.
function answered(shotsLeft, pending, saved) {
    if (!(pending > 0))
        return { shotsLeft: shotsLeft, pending: 0 }
    return { shotsLeft: saved ? shotsLeft : shotsLeft + 1, pending: pending - 1 }
}
