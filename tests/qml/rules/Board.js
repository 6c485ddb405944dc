.pragma library
// Text boards for the rules tests: a few lines of characters laid out on the
// grid of a loaded scene, so that a test reads like the situation it checks.
//
//   > < ^ v   the head, pointing where it moves next
//   1 .. 9    body segments in order from the head; the highest is the tail
//   c         a can           s   spinach
//   W         a live wormhole (the first one read is wormhole 0)
//   f         a fake wormhole m   a mystery box (kinds from opts.kinds)
//   .         an empty cell
//
// A board may be a list of layers (each a list of rows) so that two things
// can share a cell, for example the tail standing on a wormhole.

var headDirs = { ">": [1, 0], "<": [-1, 0], "^": [0, -1], "v": [0, 1] };

function isLayered(board) {
    return typeof board[0] !== "string";
}

// Empties the field and puts the game into a plain, known state.
function reset(g, opts) {
    opts = opts || {};
    g.scriptDraws([]);
    g.endLevel();
    g.stats.reset();
    g.level = opts.level || 0;
    g.scorenum = opts.score || 0;
    g.cansEatn = 0;
    g.bonusMulti = 1;
    g.bonusCntDwn = 0;
    g.noSteer = false;
    g.pow_super = 0;
    g.pow_fog = 0;
    g.pow_perspec = 0;
    g.pow_drugs = 0;
    g.pow_scramble = 0;
    g.pow_mystorm = 0;
    g.nextTick = false;
    g.ticksTilNextMystery = 1000;   // no scheduled box unless a test wants one
    g.warpLocX = -1;
    g.warpLocY = -1;
}

function lay(g, board, opts) {
    opts = opts || {};
    reset(g, opts);
    var ox = opts.x || 0, oy = opts.y || 0;
    var layers = isLayered(board) ? board : [board];
    var segs = [];
    var live = [], fakes = [];
    var kinds = opts.kinds || [0];
    var boxes = 0;
    for (var l = 0; l < layers.length; l++) {
        var rows = layers[l];
        for (var y = 0; y < rows.length; y++) {
            for (var x = 0; x < rows[y].length; x++) {
                var ch = rows[y][x];
                var cell = { x: ox + x, y: oy + y };
                if (headDirs[ch] !== undefined) {
                    segs[0] = cell;
                    g.snakeMoveX = headDirs[ch][0];
                    g.snakeMoveY = headDirs[ch][1];
                } else if (ch >= "1" && ch <= "9") {
                    segs[ch.charCodeAt(0) - 48] = cell;
                } else if (ch === "c") {
                    g.allGoodies[g.goodieCnt++] = g.placeItem(g.goodies, cell);
                } else if (ch === "s") {
                    g.allBaddies[g.baddieCnt++] = g.placeItem(g.baddies, cell);
                } else if (ch === "W") {
                    live.push(cell);
                } else if (ch === "f") {
                    fakes.push(cell);
                } else if (ch === "m") {
                    var box = g.placeItem(g.entity, cell);
                    box.entType = kinds[Math.min(boxes, kinds.length - 1)];
                    boxes++;
                    g.entities[g.entityCnt++] = box;
                }
            }
        }
    }
    var holes = live.concat(fakes);
    for (var i = 0; i < holes.length; i++)
        g.wormholies[g.wormholeCnt++] = g.placeItem(g.wormholes, holes[i]);
    for (i = 0; i < segs.length; i++) {
        if (segs[i] === undefined)
            throw new Error("board has no segment " + i);
        var seg = g.placeItem(g.snakies, segs[i]);
        seg.isHead = i === 0;
        g.snakes[0][i] = seg;
    }
    g.snakeslength[0] = segs.length;
    return g;
}

// The board as it stands now, w x h cells from (x, y); the head shows as "H",
// body segments by their index, and a wormhole as "W" (live) or "f".
function read(g, w, h, x0, y0) {
    x0 = x0 || 0;
    y0 = y0 || 0;
    var out = [];
    for (var y = y0; y < y0 + h; y++) {
        var row = "";
        for (var x = x0; x < x0 + w; x++)
            row += charAt(g, x, y);
        out.push(row);
    }
    return out;
}

function charAt(g, x, y) {
    var snake = g.snakes[0];
    if (g.snakeslength[0] > 0 && snake[0].gamex === x && snake[0].gamey === y)
        return "H";
    for (var i = 1; i < g.snakeslength[0]; i++)
        if (snake[i].gamex === x && snake[i].gamey === y)
            return String(i);
    var kind = g.collisionDetect(x, y);
    if (kind === g.typeGoodie) return "c";
    if (kind === g.typeBaddie) return "s";
    if (kind === g.typeWormhole) return g.collisionIndex < 2 ? "W" : "f";
    if (kind === g.typeEntity) return "m";
    return ".";
}

// Pairs of things that share a cell, as "kind+kind@x,y"; the snake's own
// segments are left out with itemsOnly (a new snake starts folded up).
function occupied(g, itemsOnly) {
    var cells = {};
    var clash = [];
    function put(tag, item) {
        var key = item.gamex + "," + item.gamey;
        if (cells[key] !== undefined)
            clash.push(cells[key] + "+" + tag + "@" + key);
        cells[key] = tag;
    }
    var i;
    for (i = 0; i < g.goodieCnt; i++) put("c", g.allGoodies[i]);
    for (i = 0; i < g.baddieCnt; i++) put("s", g.allBaddies[i]);
    for (i = 0; i < g.wormholeCnt; i++) put("W", g.wormholies[i]);
    for (i = 0; i < g.entityCnt; i++) put("m", g.entities[i]);
    if (!itemsOnly)
        for (i = 1; i < g.snakeslength[0]; i++) put(String(i), g.snakes[0][i]);
    return clash;
}

// The draws that make randomLoc() give these cells, in order, on a grid of
// w x h cells.
function drawsFor(w, h, cells) {
    var out = [];
    for (var i = 0; i < cells.length; i++) {
        out.push((cells[i][0] + 0.5) / w);
        out.push((cells[i][1] + 0.5) / h);
    }
    return out;
}

// What a player could not see, once a move's glides have run: a segment
// drawn small anywhere but on an open live wormhole of a trip, a wormhole
// left open with no trip and no head on it, or a bite waiting for the head
// on a segment too small to see. Empty when all is well.
function tripFaults(g) {
    var faults = [];
    var snake = g.snakes[0], len = g.snakeslength[0];
    var live = Math.min(2, g.wormholeCnt);
    function where(item) {
        return item.gamex + "," + item.gamey;
    }
    function liveUnder(seg) {
        for (var r = 0; r < live; r++)
            if (seg.gamex === g.wormholies[r].gamex && seg.gamey === g.wormholies[r].gamey)
                return r;
        return -1;
    }
    function isOpen(r) {
        return g.wormholies[r].hole.opacity === 1;
    }
    for (var i = 0; i < len; i++) {
        var seg = snake[i];
        if (seg.scale === g.restingScale(i))
            continue;
        var r = liveUnder(seg);
        var what = "segment " + i + " at scale " + seg.scale + " on " + where(seg);
        if (r === -1)
            faults.push(what + ", an ordinary cell");
        else if (!isOpen(r))
            faults.push(what + ", a closed wormhole");
        else if (i > 0 && g.wormEntryId === -1 && g.wormExitId === -1)
            faults.push(what + ", with no trip under way");
    }
    for (r = 0; r < live; r++) {
        var named = r === g.wormEntryId || r === g.wormExitId;
        var headOn = len > 0 && liveUnder(snake[0]) === r;
        if (isOpen(r) && !named && !headOn)
            faults.push("wormhole " + r + " open at " + where(g.wormholies[r]) + " for nothing");
        if (named && !isOpen(r))
            faults.push("wormhole " + r + " in the trip but closed");
    }
    if (len > 0 && g.collisionDetect(snake[0].gamex, snake[0].gamey) === g.typeSnake) {
        var bitten = g.collisionIndex;
        if (snake[bitten].scale < 1)
            faults.push("the head is about to die on segment " + bitten + ", drawn at scale " + snake[bitten].scale);
    }
    return faults;
}
