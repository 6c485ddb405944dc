.pragma library

// Run times at millisecond resolution: the worst of a few dozen runs mostly
// measures the machine's scheduler, so the median and the 95th percentile
// come with it. A missed goal is printed, not failed: a benchmark reports.

function percentile(sorted, p) {
    return sorted[Math.max(0, Math.ceil(p / 100 * sorted.length) - 1)];
}

function summary(times) {
    var sorted = times.slice().sort(function(a, b) { return a - b; });
    var total = sorted.reduce(function(a, b) { return a + b; }, 0);
    return {
        median: percentile(sorted, 50),
        p95: percentile(sorted, 95),
        worst: sorted[sorted.length - 1],
        mean: total / sorted.length
    };
}

// Prints the figures of `times` and how the worst of them compares with the
// goal: under `goalPercent` % of `interval` ms.
function report(what, times, interval, goalPercent) {
    var s = summary(times);
    console.log(what + ", " + times.length + " runs (ms resolution):");
    console.log("  median " + s.median + " ms, p95 " + s.p95 + " ms, worst " + s.worst
                + " ms, mean " + s.mean.toFixed(2) + " ms");
    var share = function(ms) { return (100 * ms / interval).toFixed(2) + " %"; };
    console.log("  of the " + interval + " ms interval: median " + share(s.median) + ", p95 "
                + share(s.p95) + ", worst " + share(s.worst));
    console.log((s.worst < goalPercent / 100 * interval ? "MET " : "MISS") + " worst " + share(s.worst)
                + " of the interval (goal: under " + goalPercent + " %)");
    return s;
}
