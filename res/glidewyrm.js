// Rules engine of Glidewyrm: the whole game state lives here, and the
// heartbeat of main.qml advances it one tick at a time through gameTick().

// Component factories, made once when main.qml first loads the script.
var goodies = Qt.createComponent("Goodies.qml");
var baddies = Qt.createComponent("Baddies.qml");
var snakies = Qt.createComponent("Snake.qml");
var wormholes = Qt.createComponent("Wormholes.qml");
var entity = Qt.createComponent("GameEntity.qml");
var textBurst = Qt.createComponent("TextBurst.qml");
var pointsText = Qt.createComponent("PointsText.qml");
var imgBurst = Qt.createComponent("ImgBurst.qml");

// What collisionDetect() can find on a cell.
var typeNothing = 0;
var typeGoodie = 1;
var typeBaddie = 2;
var typeWormhole = 3;
var typeSnake = 4;
var typeEntity = 8;

var allGoodies = new Array(300);
var goodieCnt = 0;
var allBaddies = new Array(300);
var baddieCnt = 0;
var wormholies = new Array(2);
var wormholeCnt = 0;
var entities = new Array(300);
var entityCnt = 0;
var snakes = [new Array(100)];
var snakeslength = [0];

var level = 0;
var scorenum = 0;
var cansEatn = 0;
var bonusCntDwn = 0;
var bonusMulti = 1;
var snakeMoveX = 1;
var snakeMoveY = 0;
var noSteer = false;
var wormEntryId = -1;
var wormExitId = -1;
var wormTportPending = false;
// One count for each trip under way: how many segments, from the head back,
// have gone through. The head re-entering the entry while the body still
// streams through starts a second one.
var wormPassed = [];
var collisionIndex = -1;
var mysBoxChance = 20;
var ticksTilNextMystery = 500;
var warpSecretOffset = 6551;
var warpLocX = -1;
var warpLocY = -1;
var pow_super = 0;
var pow_fog = 0;
var pow_perspec = 0;
var pow_drugs = 0;
var pow_scramble = 0;
var pow_mystorm = 0;
var nextTick = false;
var pause = false;
var controlschanger = 1;

var stats = {
    reset: function() {
        stats.maxLevel = 0;
        stats.longestSnake = 0;
        stats.cans = 0;
        stats.mysteries = 0;
        stats.badmysteries = 0;
        stats.mysteriesLost = 0;
        stats.highestCombo = 0;
        stats.wormtrips = 0;
        stats.secrets = 0;
        stats.invuls = 0;
        stats.fogs = 0;
        stats.perspectives = 0;
        stats.trippies = 0;
        stats.rottenkids = 0;
        stats.surpriseParties = 0;
        stats.gridexpansions = 0;
        stats.gridcontractions = 0;
        stats.baddiesCrashed = 0;
        stats.fakeWormholesTried = 0;
        stats.combosBroken = 0;
        stats.nightmares = 0;
        stats.nightmaresSurvived = 0;
        stats.nightmaresEscaped = 0;
        stats.turnsMade = 0;
        stats.distanceTravelled = 0;
        stats.killedBy = "Time Travel";
    }
};

// Every random number of the game comes from draw(), so that tests can
// queue the values the next draws return.
var scriptedDraws = [];

function scriptDraws(list) {
    scriptedDraws = list.slice();
}

function draw() {
    if (scriptedDraws.length > 0)
        return scriptedDraws.shift();
    return Math.random();
}

// Set by endLevel(), so that a move can tell that what it hit has torn the
// level down and that it must not touch any entity afterwards.
var levelTornDown = false;

function sizeToCell(item) {
    item.width = Qt.binding(function() { return cellWidth; });
    item.height = Qt.binding(function() { return cellHeight; });
}

function openHole(w) {
    w.hole.scale = 2;
    w.hole.opacity = 1;
}

function closeHole(w) {
    w.hole.scale = 0.5;
    w.hole.opacity = 0.5;
}

function standsOn(a, b) {
    return a.gamex === b.gamex && a.gamey === b.gamey;
}

function effectTicks(seconds) {
    return seconds * (1000 / heartbeat.interval);
}

// Bursts, points and texts of the effects sit in mainwin, one cell down and
// right of the cell that caused them.
function burstAt(factory, props, col, row) {
    var b = factory.createObject(mainwin, props);
    b.moveTo(col + 1, row + 1);
    return b;
}

function imageBurst(src, col, row, reversed) {
    return burstAt(imgBurst, { src: src, width: cellWidth, height: cellHeight,
                               reversed: reversed === true }, col, row);
}

// ---------------------------------------------------------------- the grid

function collisionDetect(x, y) {
    var i;
    for (i = 0; i < goodieCnt; i++) {
        if (allGoodies[i].gamex === x && allGoodies[i].gamey === y) {
            collisionIndex = i;
            return typeGoodie;
        }
    }
    for (i = 0; i < baddieCnt; i++) {
        if (allBaddies[i].gamex === x && allBaddies[i].gamey === y) {
            collisionIndex = i;
            return typeBaddie;
        }
    }
    for (i = 0; i < wormholeCnt; i++) {
        if (wormholies[i].gamex === x && wormholies[i].gamey === y) {
            collisionIndex = i;
            return typeWormhole;
        }
    }
    for (i = 0; i < entityCnt; i++) {
        if (entities[i].gamex === x && entities[i].gamey === y) {
            collisionIndex = i;
            return typeEntity;
        }
    }
    var snake = snakes[0];
    for (i = 1; i < snakeslength[0]; i++) {
        if (snake[i].gamex === x && snake[i].gamey === y) {
            collisionIndex = i;
            return typeSnake;
        }
    }
    collisionIndex = -1;
    return typeNothing;
}

function randomLoc() {
    var x = Math.floor(draw() * gameWidth);
    var y = Math.floor(draw() * gameHeight);
    return { x: x, y: y };
}

// The snake starts in the top left corner, which no spinach may take.
var startCornerWidth = 4;
var startCornerHeight = 3;

function inStartCorner(x, y) {
    return x < startCornerWidth && y < startCornerHeight;
}

// What stands on each cell of the grid, as a count per cell of the things
// that collisionDetect() finds (the head is not one of them), and how many
// cells a free-cell search may still return. Built once per search, or once
// for a whole scramble, so that a draw costs one lookup however full the
// field is.
function Occupancy(avoidCorner) {
    this.w = gameWidth;
    this.h = gameHeight;
    this.avoidCorner = avoidCorner;
    this.count = new Int32Array(Math.max(0, this.w * this.h));
    this.open = this.w * this.h;
    if (avoidCorner)
        this.open -= Math.min(startCornerWidth, this.w) * Math.min(startCornerHeight, this.h);
    var i;
    for (i = 0; i < goodieCnt; i++)
        this.add(allGoodies[i].gamex, allGoodies[i].gamey);
    for (i = 0; i < baddieCnt; i++)
        this.add(allBaddies[i].gamex, allBaddies[i].gamey);
    for (i = 0; i < wormholeCnt; i++)
        this.add(wormholies[i].gamex, wormholies[i].gamey);
    for (i = 0; i < entityCnt; i++)
        this.add(entities[i].gamex, entities[i].gamey);
    for (i = 1; i < snakeslength[0]; i++)
        this.add(snakes[0][i].gamex, snakes[0][i].gamey);
}

Occupancy.prototype.inGrid = function(x, y) {
    return x >= 0 && x < this.w && y >= 0 && y < this.h;
};

Occupancy.prototype.eligible = function(x, y) {
    return !(this.avoidCorner && inStartCorner(x, y));
};

Occupancy.prototype.isFree = function(x, y) {
    return this.count[y * this.w + x] === 0;
};

Occupancy.prototype.add = function(x, y) {
    if (this.inGrid(x, y) && this.count[y * this.w + x]++ === 0 && this.eligible(x, y))
        this.open--;
};

Occupancy.prototype.remove = function(x, y) {
    if (this.inGrid(x, y) && --this.count[y * this.w + x] === 0 && this.eligible(x, y))
        this.open++;
};

// Draws cells until one is free (and, for spinach, outside the corner where
// the snake starts). A crowded grid could keep the draws going for ever, so
// after a bounded number of misses we choose among the free cells that are
// left; null at once when there is none. `occ` is the caller's own map when
// it places several things in a row.
function freeCell(avoidCorner, occ) {
    occ = occ || new Occupancy(avoidCorner);
    collisionIndex = -1;
    if (occ.open <= 0)
        return null;
    var w = occ.w, h = occ.h;
    var tries = 4 * w * h;
    var x, y;
    // randomLoc()'s draws, without a record for every miss
    for (var t = 0; t < tries; t++) {
        x = Math.floor(draw() * w);
        y = Math.floor(draw() * h);
        if (occ.isFree(x, y) && occ.eligible(x, y))
            return { x: x, y: y };
    }
    var free = [];
    for (y = 0; y < h; y++)
        for (x = 0; x < w; x++)
            if (occ.isFree(x, y) && occ.eligible(x, y))
                free.push({ x: x, y: y });
    return free[Math.floor(draw() * free.length)];
}

function clearRandomLoc() {
    return freeCell(false);
}

function oneOf(arr) {
    return arr[Math.floor(draw() * arr.length)];
}

function placeItem(factory, cell) {
    var item = factory.createObject(gameField);
    sizeToCell(item);
    item.moveTo(cell.x, cell.y);
    return item;
}

// Pauses the music only while it plays. A streamed player that has not
// played yet loads when it is paused, and its first play then starts after
// as much silence as it waited paused.
function pauseMusic() {
    if (music.playbackState === Audio.PlayingState)
        music.pause();
}

// ---------------------------------------------------------------- the tick

function gameTick() {
    var i;
    if (nextTick) {
        setupLevel();
        nextTick = false;
    }

    // Box expiry: the last box moves into a freed slot and still has to be
    // counted down, so the index only advances past boxes that stay.
    i = 0;
    while (i < entityCnt) {
        var before = entities[i].tickCnt;
        entities[i].tickCnt = before - 1;
        if (before < 0) {
            delMystery(i);
            stats.mysteriesLost += 1;
        } else {
            i++;
        }
    }

    if (pow_super > 0) {
        pow_super -= 1;
        if (pow_super <= 0) {
            pow_super = 0;
            if (snakeslength[0] > 0)
                snakes[0][0].scale = 1;
            for (i = 0; i < snakeslength[0]; i++)
                snakes[0][i].isInvincible = false;
            seMetalDown.play();
        }
    }
    if (pow_fog > 0) {
        pow_fog -= 1;
        if (pow_fog <= 0) {
            pow_fog = 0;
            fog.opacity = 0;
            if (musicIsOn)
                music.play();
        }
    }
    if (pow_perspec > 0) {
        pow_perspec -= 1;
        if (pow_perspec <= 0) {
            pow_perspec = 0;
            mainwin.angle = 0;
            sePerspecClose.play();
        }
    }
    if (pow_drugs > 0) {
        pow_drugs -= 1;
        if (pow_drugs <= 0) {
            pow_drugs = 0;
            mainwin.seaAmplitude = 0;
            seWavyOut.play();
            if (musicIsOn)
                music.play();
        }
    }
    if (pow_scramble > 0) {
        pow_scramble -= 1;
        if (pow_scramble <= 0) {
            pow_scramble = 0;
            if (musicIsOn)
                music.play();
        }
    }

    surpriseParty();

    score.text = String(scorenum);
    score.font.pixelSize = Math.floor(mainwin.height / 35) + 12 * bonusMulti;

    ticksTilNextMystery -= 1;
    if (ticksTilNextMystery <= 0) {
        addMystery();
        ticksTilNextMystery = Math.floor(draw() * mysBoxChance + draw() * mysBoxChance
                                         + draw() * mysBoxChance);
    }

    moveSnake();

    bonusCntDwn -= 1;
    if (bonusCntDwn <= 0) {
        if (bonusMulti > 1) {
            earthquake.running = true;
            comboBreak.running = true;
            seComboLost.play();
            stats.combosBroken += 1;
        }
        bonusMulti = 1;
    }
}

function surpriseParty() {
    var cell;
    if (pow_mystorm > 0) {
        if (baddieCnt > 0) {
            cell = allBaddies[baddieCnt - 1];
            var bx = cell.gamex, by = cell.gamey;
            cell.destroy();
            baddieCnt -= 1;
            addMystery(bx, by);
            seBagpop.play();
        } else if (goodieCnt > 0) {
            cell = allGoodies[goodieCnt - 1];
            var gx = cell.gamex, gy = cell.gamey;
            cell.destroy();
            goodieCnt -= 1;
            addMystery(gx, gy);
            seBagpop.play();
        } else if (pow_mystorm > 1) {
            pow_mystorm -= 1;
        } else {
            pow_mystorm = -1;
        }
    } else if (pow_mystorm < 0) {
        cell = clearRandomLoc();
        if (cell === null)
            return;     // a full field: nothing new this tick
        if (pow_mystorm % 4 === 0)
            allGoodies[goodieCnt++] = placeItem(goodies, cell);
        else
            allBaddies[baddieCnt++] = placeItem(baddies, cell);
        seBump.play();
        pow_mystorm -= 1;
    }
}

// ---------------------------------------------------------------- the move

function deathCause(plain) {
    return nightmareMode.running ? "Bad Dreams" : plain;
}

function moveSnake() {
    var i, r;
    var snake = snakes[0];
    levelTornDown = false;
    stats.distanceTravelled += 1;
    if (snakeslength[0] === 0)
        return;
    var head = snake[0];
    var aheadX = head.gamex + snakeMoveX;
    var aheadY = head.gamey + snakeMoveY;

    // The head goes through a live wormhole that it stands on, unless that
    // one is the exit of a trip still under way. A trip needs both live
    // wormholes; a field too crowded to hold them has none that carry it.
    if (!wormTportPending && canTravel()) {
        for (r = 0; r < 2; r++) {
            var w = wormholies[r];
            if (standsOn(head, w) && r !== wormExitId) {
                wormTportPending = true;
                textBurst.createObject(mainwin, { text: "HOLE-Y\nCOW!", color: "maroon" }).moveTo(w.gamex, w.gamey);
                seOctaveDrop.play();
                scorenum += 100 + 10 * level;
                stats.wormtrips += 1;
                wormEntryId = r;
                openHole(wormholies[1 - r]);
                wormExitId = 1 - r;
            }
        }
    }

    var tail = snake[snakeslength[0] - 1];
    var kind = collisionDetect(head.gamex, head.gamey);
    var index = collisionIndex;
    if (pow_scramble > 0)
        kind = typeNothing;

    if (kind === typeSnake) {
        if (standsOn(head, tail)) {
            ouroborosAnim.running = true;
            stats.killedBy = "Ouroboros";
        } else {
            stats.killedBy = deathCause("Cannibalism");
        }
        endGame();
    } else if (kind === typeBaddie) {
        if (pow_super > 0) {
            seCrash.play();
            stats.baddiesCrashed += 1;
            var pts = 10 * (level + 1);
            scorenum += pts;
            pointsText.createObject(mainwin, { text: "+" + pts }).moveTo(head.gamex, head.gamey);
        } else {
            stats.killedBy = deathCause("Health Food");
            endGame();
        }
    } else if (kind === typeGoodie) {
        eatCan(allGoodies[index]);
    } else if (kind === typeWormhole) {
        if (wormholeCnt >= 2
                && aheadX !== wormholies[0].gamex && aheadY !== wormholies[0].gamey
                && aheadX !== wormholies[1].gamex && aheadY !== wormholies[1].gamey) {
            seBump.play();
            stats.fakeWormholesTried += 1;
        }
    } else if (kind === typeEntity) {
        stats.mysteries += 1;
        entityHit(index);
    }

    if (levelTornDown) {
        wormTportPending = false;
        noSteer = false;
        return;
    }

    if (cansEatn >= 7 + level) {
        levelFinished();
        return;
    }

    if (head.gamex > gameWidth - 1 || head.gamex < 0 || head.gamey > gameHeight - 1 || head.gamey < 0) {
        if (head.gamex === warpLocX && head.gamey === warpLocY) {
            secretExit();
            return;
        }
        stats.killedBy = deathCause("Worldly Limitations");
        endGame();
        wormTportPending = false;
        noSteer = false;
        return;
    }

    // Each trip under way sends its next segment from the entry to the exit
    // in this move. Any other segment jumps only where its step is longer
    // than one cell: across the gap that a scramble left when it carried the
    // wormholes away in the middle of a trip.
    var going = [];
    for (i = 0; i < wormPassed.length; i++)
        if (wormPassed[i] < snakeslength[0])
            going.push(wormPassed[i]);
    for (i = snakeslength[0] - 1; i >= 1; i--) {
        var seg = snake[i];
        var ahead = snake[i - 1];
        if (going.indexOf(i) !== -1
                || Math.abs(ahead.gamex - seg.gamex) + Math.abs(ahead.gamey - seg.gamey) > 1) {
            seg.xbehav.enabled = false;
            seg.ybehav.enabled = false;
        }
        seg.moveTo(ahead.gamex, ahead.gamey);
        seg.xbehav.enabled = true;
        seg.ybehav.enabled = true;
    }

    var jumped = wormTportPending;
    if (wormTportPending) {
        var exit = wormholies[wormExitId];
        head.xbehav.enabled = false;
        head.ybehav.enabled = false;
        head.moveTo(exit.gamex, exit.gamey);
        head.xbehav.enabled = true;
        head.ybehav.enabled = true;
        wormTportPending = false;
    } else {
        head.moveTo(aheadX, aheadY);
    }

    wormPassed = going.map(function(n) { return n + 1; });
    if (jumped)
        wormPassed.push(1);
    // Only travellers are drawn small: the one that came out of the exit
    // with this step, and the one that glides into the entry behind it. The
    // head also shrinks onto any live wormhole it may go through next.
    head.scale = jumped || headOnHole(0) || headOnHole(1) ? 0 : restingScale(0);
    for (i = 1; i < snakeslength[0]; i++) {
        if (going.indexOf(i) !== -1)
            snake[i].scale = 0;
        else if (going.indexOf(i - 1) !== -1 || (i === 1 && jumped))
            snake[i].scale = 0.01;
        else
            snake[i].scale = restingScale(i);
    }
    settleTrip();

    fog.x = head.gamex * cellWidth - fog.width / 2;
    fog.y = head.gamey * cellHeight - fog.height / 2;

    noSteer = false;

    var d = heartbeat.interval - 1;
    for (i = 0; i < snakeslength[0]; i++) {
        snake[i].xanim.duration = d;
        snake[i].yanim.duration = d;
        snake[i].scaleanim.duration = d;
    }
}

// The size of a segment that is not in a wormhole: the invincible head is
// drawn larger.
function restingScale(i) {
    return i === 0 && pow_super > 0 ? 1.3 : 1;
}

// Wormholes carry the snake only outside a scramble, and only while both
// live ones are on the field.
function canTravel() {
    return pow_scramble <= 0 && wormholeCnt >= 2;
}

// The head that stands on live wormhole r goes through it with the next
// move, or, on the exit, passes over it small.
function headOnHole(r) {
    return snakeslength[0] > 0 && canTravel() && standsOn(snakes[0][0], wormholies[r]);
}

// Brings the trip in line with the snake as it now is. A trip lasts until
// every segment it sends through has come out again; the scissors may have
// cut those that were still to come. The entry stays open while a segment
// is still to go in, the exit while one is still to come out or the head
// stands on it (which keeps it from taking the head in), and a live
// wormhole under the head is open too.
function settleTrip() {
    var len = snakeslength[0];
    var i;
    wormPassed = wormPassed.filter(function(n) { return n - 1 < len; });
    var goingIn = wormPassed.some(function(n) { return n < len; });
    if (!goingIn)
        wormEntryId = -1;
    if (wormPassed.length === 0
            && !(len > 0 && wormExitId !== -1 && standsOn(snakes[0][0], wormholies[wormExitId])))
        wormExitId = -1;
    for (i = 0; i < Math.min(2, wormholeCnt); i++) {
        if (i === wormEntryId || i === wormExitId || headOnHole(i))
            openHole(wormholies[i]);
        else
            closeHole(wormholies[i]);
    }
}

// Forgets any trip, for a snake or wormholes that are gone.
function forgetTrip() {
    wormEntryId = -1;
    wormExitId = -1;
    wormTportPending = false;
    wormPassed = [];
}

// Cuts short a trip through the live wormholes, or a head's way into one:
// a scramble carries them away, and nothing would then regrow the segments
// hidden in them, close them or clear the trip for a later move.
function endTrip() {
    for (var i = 0; i < snakeslength[0]; i++)
        snakes[0][i].scale = restingScale(i);
    for (var r = 0; r < Math.min(2, wormholeCnt); r++)
        closeHole(wormholies[r]);
    forgetTrip();
}

function eatCan(can) {
    stats.cans += 1;
    scorenum += 10 + level;
    if (bonusCntDwn > 0) {
        seCombo.play();
        bonusMulti += 1;
        scorenum += 20 * bonusMulti;
        textBurst.createObject(gameField, { text: "COMBO X" + bonusMulti + "!" }).moveTo(can.gamex, can.gamey);
        if (bonusMulti > stats.highestCombo)
            stats.highestCombo = bonusMulti;
    }
    bonusCntDwn = 7;
    seUpbeat.play();
    cansEatn += 1;
    whoknows.text = "*" + (7 + level - cansEatn);

    var p = clearRandomLoc();
    if (p !== null) {
        can.moveTo(p.x, p.y);
        can.running = true;
    } else {
        // No free cell to jump to: the can leaves the field.
        var i = 0;
        while (allGoodies[i] !== can)
            i++;
        for (; i < goodieCnt - 1; i++)
            allGoodies[i] = allGoodies[i + 1];
        goodieCnt -= 1;
        can.destroy();
    }

    var snake = snakes[0];
    var tail = snake[snakeslength[0] - 1];
    var seg = snakies.createObject(gameField);
    sizeToCell(seg);
    seg.xbehav.enabled = false;
    seg.ybehav.enabled = false;
    seg.moveTo(tail.gamex, tail.gamey);
    seg.xbehav.enabled = true;
    seg.ybehav.enabled = true;
    seg.isInvincible = pow_super > 0;
    seg.xanim.duration = heartbeat.interval - 1;
    seg.yanim.duration = heartbeat.interval - 1;
    snake[snakeslength[0]] = seg;
    snakeslength[0] += 1;
    if (snakeslength[0] > stats.longestSnake)
        stats.longestSnake = snakeslength[0];

    if (scrollingBack.visible) {
        var w = scrollingBack.implicitWidth / 20;
        scrollingBack.x = -(level - 10) * w - Math.floor(w * cansEatn / (7 + level));
    }
}

// ---------------------------------------------------------------- boxes

function addMystery(x, y) {
    if (x === undefined)
        x = -1;
    var cell;
    if (x === -1) {
        cell = clearRandomLoc();
        if (cell === null)
            return;     // nowhere to put it
    } else {
        cell = { x: x, y: y };
    }
    var box = entity.createObject(gameField);
    sizeToCell(box);
    box.moveTo(cell.x, cell.y);
    box.entType = Math.floor(draw() * 20);
    box.running = true;
    entities[entityCnt] = box;
    entityCnt += 1;
}

function delMystery(which) {
    if (entityCnt === 0)
        return;
    entities[which].destroy();
    if (which + 1 !== entityCnt)
        entities[which] = entities[entityCnt - 1];
    entityCnt = Math.max(0, entityCnt - 1);
}

function coal(amount) {
    stats.badmysteries += 1;
    scorenum -= amount;
    seComboLost.play();
    return amount;
}

function entityHit(which) {
    var box = entities[which];
    var c = box.gamex, r = box.gamey;
    var kind = box.entType;
    var i;
    var head = snakes[0][0];

    if (kind === 5 && pow_mystorm !== 0)
        kind = 6;

    switch (kind) {
    case 0: case 1: case 2:
        scorenum += 100;
        seMysbox.play();
        burstAt(pointsText, { text: "+100" }, c, r);
        break;
    case 3: case 4:
        scorenum += 200;
        seMysbox.play();
        burstAt(pointsText, { text: "+200" }, c, r);
        break;
    case 5:
        pow_mystorm = 30;
        stats.surpriseParties += 1;
        sePartyhorn.play();
        imageBurst("gfx/presents.png", c, r);
        break;
    case 6:
        scorenum += 300;
        seMysbox.play();
        burstAt(pointsText, { text: "+300" }, c, r);
        break;
    case 7: case 8: case 9:
        var loss = kind === 9 ? 200 : 100;
        coal(loss);
        burstAt(pointsText, { text: "-" + loss, color: "red" }, c, r);
        if (scorenum < 0) {
            stats.killedBy = "Negativity";
            endGame();
        }
        break;
    case 10:
        if (draw() < 0.6 && gameHeight > 5) {
            stats.gridcontractions += 1;
            gameGridSizeDelta -= 2;
            seContract.play();
            imageBurst("gfx/contract.png", c, r, true);
        } else {
            stats.gridexpansions += 1;
            gameGridSizeDelta += 2;
            seExpand.play();
            imageBurst("gfx/expand.png", c, r);
        }
        repositionAll();
        break;
    case 11:
        stats.rottenkids += 1;
        pow_scramble = effectTicks(7);
        // 7 * (1000 / interval) * interval is a hair short of 7000 in doubles.
        relocateAllEntities(Math.round(pow_scramble * heartbeat.interval));
        pauseMusic();
        seNyah.play();
        imageBurst("gfx/scramble.png", head.gamex, head.gamey);
        break;
    case 12:
        stats.trippies += 1;
        pow_drugs = effectTicks(30);
        mainwin.seaAmplitude = 0.06;
        pauseMusic();
        seWavyIn.play();
        imageBurst("gfx/waves.png", c, r);
        break;
    case 13:
        stats.perspectives += 1;
        pow_perspec = effectTicks(30);
        perspective();
        sePerspective.play();
        imageBurst("gfx/perspective.png", c, r);
        break;
    case 14:
        imageBurst("gfx/cloud.png", c, r);
        stats.fogs += 1;
        fog.opacity = 1;
        pow_fog = effectTicks(27);
        pauseMusic();
        seFoghorn.play();
        seSpooky.play();
        break;
    case 15:
        seScissors.play();
        imageBurst("gfx/white_scissors.png", c, r);
        for (i = 0; i < 2; i++) {
            if (snakeslength[0] > 1) {
                snakeslength[0] -= 1;
                snakes[0][snakeslength[0]].animatedDestroy();
            }
        }
        settleTrip();
        break;
    case 16:
        burstAt(textBurst, { text: "+1 level" }, c, r);
        levelFinished();
        break;
    case 17:
        seMysboxSpec.play();
        imageBurst("gfx/wrapped_present.png", c, r);
        for (i = 0; i < 4; i++)
            addMystery();
        break;
    case 18:
        stats.invuls += 1;
        imageBurst("gfx/atom.png", c, r);
        seMetalUp.play();
        pow_super = effectTicks(30);
        head.scale = 1.3;
        for (i = 0; i < snakeslength[0]; i++)
            snakes[0][i].isInvincible = true;
        break;
    case 19:
        music.stop();
        stats.nightmares += 1;
        imageBurst("gfx/skull.png", c, r);
        nightmareMode.running = true;
        seFunny.play();
        break;
    }
    delMystery(which);
}

function perspective() {
    var k = Math.floor(draw() * 3.999);
    var W = mainwin.width, H = mainwin.height;
    var tilts = [
        { angle: 25, ox: 0, oy: H / 2, ax: 0, ay: 1 },
        { angle: -25, ox: W, oy: H / 2, ax: 0, ay: 1 },
        { angle: -30, ox: W / 2, oy: 0, ax: 1, ay: 0 },
        { angle: 30, ox: W / 2, oy: H, ax: 1, ay: 0 }
    ];
    var t = tilts[k];
    mainwin.angle = t.angle;
    mindwarp.origin.x = t.ox;
    mindwarp.origin.y = t.oy;
    mindwarp.axis.x = t.ax;
    mindwarp.axis.y = t.ay;
}

// Each item's cell is drawn against the field as it stands: items already
// moved hold their new cells, the others their old ones.
function relocateAllEntities(dur) {
    var lists = [[allGoodies, goodieCnt], [allBaddies, baddieCnt],
                 [entities, entityCnt], [wormholies, wormholeCnt]];
    var occ = new Occupancy(false);
    endTrip();
    for (var l = 0; l < lists.length; l++) {
        for (var i = 0; i < lists[l][1]; i++) {
            var p = freeCell(false, occ);
            if (p === null)
                break;      // no free cell: the rest stay where they are
            var item = lists[l][0][i];
            occ.remove(item.gamex, item.gamey);
            occ.add(p.x, p.y);
            item.animDuration = dur;
            item.animatedMove = true;
            item.moveTo(p.x, p.y);
            item.animatedMove = false;
        }
    }
}

function repositionAll() {
    var i;
    for (i = 0; i < goodieCnt; i++)
        allGoodies[i].updatePos();
    for (i = 0; i < baddieCnt; i++)
        allBaddies[i].updatePos();
    for (i = 0; i < wormholeCnt; i++)
        wormholies[i].updatePos();
    for (i = 0; i < entityCnt; i++)
        entities[i].updatePos();
    for (i = 0; i < snakeslength[0]; i++)
        snakes[0][i].updatePos();
}

// ---------------------------------------------------------------- levels

function setupGame() {
    stats.reset();
    scorenum = 0;
    level = 0;
    music.playbackRate = 1 + level / 50;
    scrollingBackAnim.enabled = false;
    scrollingBack.x = 0;
    scrollingBackAnim.enabled = true;
    gameGridSizeDelta = 0;
    if (musicIsOn)
        music.play();
}

// Beyond level 101 the interval formula reaches 0 and below, which would stop
// the heartbeat and make every effect last for ever.
var minInterval = 5;

function levelInterval(L) {
    return Math.max(minInterval, 500 - (L - 1) * 5);
}

function setupLevel() {
    var L = level;
    var i, cell;
    // A level that ended in the middle of a trip must not teleport the new
    // snake to a wormhole that no longer exists.
    forgetTrip();

    stats.maxLevel = L + 1;
    if (L > 9 && L < 20) {
        scrollingBack.x = -(L - 10) * (scrollingBack.implicitWidth / 20);
        scrollingBack.visible = true;
    } else {
        scrollingBack.visible = false;
    }
    setWarpLoc();
    pausep.visible = true;
    gutterOpacity = 0.75;
    bonusMulti = 1;
    bonusCntDwn = 0;
    heartbeat.interval = levelInterval(L);
    backgroundFile = "Backgrounds/Background-(" + ((L % 30) + 1) + ").gif";

    baddieCnt = 0;
    for (i = 0; i < 5 + 2 * L; i++) {
        cell = freeCell(true);
        if (cell === null)
            break;
        allBaddies[baddieCnt++] = placeItem(baddies, cell);
    }
    goodieCnt = 0;
    for (i = 0; i < 5; i++) {
        cell = clearRandomLoc();
        if (cell === null)
            break;
        allGoodies[goodieCnt++] = placeItem(goodies, cell);
    }
    for (i = 0; i < 2 + Math.floor(L / 4); i++) {
        cell = clearRandomLoc();
        if (cell === null)
            break;
        wormholies[wormholeCnt++] = placeItem(wormholes, cell);
    }
    ticksTilNextMystery = Math.floor(draw() * mysBoxChance + draw() * mysBoxChance
                                     + draw() * mysBoxChance);

    snakeslength[0] = 3;
    snakeMoveX = 1;
    snakeMoveY = 0;
    for (i = 0; i < 3; i++) {
        var seg = snakies.createObject(gameField);
        sizeToCell(seg);
        seg.moveTo(0, 1);
        seg.visible = true;
        seg.xanim.duration = heartbeat.interval - 1;
        seg.yanim.duration = heartbeat.interval - 1;
        snakes[0][i] = seg;
    }
    snakes[0][0].moveTo(1, 1);
    snakes[0][0].isHead = true;

    music.playbackRate = 1 + L / 50;
    levelBurstText.text = "Level " + (L + 1);
    levelBurst.running = true;
}

function setWarpLoc() {
    var W = gameWidth, H = gameHeight;
    var p = (level * warpSecretOffset) % (2 * (W + H));
    if (p < W) {
        warpLocX = p;
        warpLocY = -1;
        return;
    }
    p -= W;
    if (p < H) {
        warpLocX = W;
        warpLocY = p;
        return;
    }
    p -= H;
    if (p < W) {
        warpLocX = p;
        warpLocY = H;
        return;
    }
    p -= W;
    warpLocX = -1;
    warpLocY = p;
}

function secretExit() {
    stats.secrets += 1;
    pauseMusic();
    seWarp.play();
    level += 9;
    heartbeat.running = false;
    noSteer = true;
    levelCompleteTimeout.running = true;
    warpAnim.running = true;
    textBurst.createObject(mainwin, { text: "SECRET\nFOUND!" }).moveTo(gameWidth / 2, gameHeight / 2);
    scorenum += 5000;
    pointsText.createObject(gameField, { text: "+5000" }).moveTo(gameWidth / 2, 0);
    if (nightmareMode.running)
        stats.nightmaresEscaped += 1;
    endLevel();
}

function levelFinished() {
    if (nightmareMode.running)
        stats.nightmaresEscaped += 1;
    mainwin.angle = 0;
    pow_perspec = 0;
    levelComplete.visible = true;
    heartbeat.running = false;
    noSteer = true;
    levelCompleteTimeout.running = true;
    seCongrats.play();
    // Fog, waves and scramble paused the music and would have resumed it at
    // their end; the level end cuts them short, so it resumes it instead.
    if (endLevel() && musicIsOn)
        music.play();
}

// Returns whether it cut short an effect that had paused the music.
function endLevel() {
    var i;
    var silenced = pow_fog > 0 || pow_scramble > 0 || pow_drugs > 0;
    for (i = 0; i < baddieCnt; i++)
        allBaddies[i].destroy();
    baddieCnt = 0;
    for (i = 0; i < goodieCnt; i++)
        allGoodies[i].destroy();
    goodieCnt = 0;
    for (i = 0; i < wormholeCnt; i++)
        wormholies[i].destroy();
    wormholeCnt = 0;
    for (i = 0; i < entityCnt; i++)
        entities[i].destroy();
    entityCnt = 0;
    for (i = 0; i < snakeslength[0]; i++)
        snakes[0][i].destroy();
    snakeslength[0] = 0;
    forgetTrip();
    levelTornDown = true;

    level += 1;
    levelCnt.text = "Level " + (level + 1);
    pause = false;
    cansEatn = 0;
    whoknows.text = "*" + (7 + level - cansEatn);
    nightmareMode.complete();
    seFunny.stop();
    gutterOpacity = 0;
    pow_fog = 0;
    fog.opacity = 0;
    pow_scramble = 0;
    seSpooky.stop();
    pow_super = 0;
    mindwarp.angle = 0;
    pow_perspec = 0;
    mainwin.angle = 0;
    pow_drugs = 0;
    pow_mystorm = 0;
    seWavyIn.stop();
    mainwin.seaAmplitude = 0;
    return silenced;
}

function endGame() {
    music.stop();
    seBad01.play();
    score.text = String(scorenum);
    score.font.pixelSize = Math.floor(mainwin.height / 35) + 24;
    mainPanel.visible = false;
    resumebutton.visible = false;
    pausedText.visible = false;
    pausep.visible = false;
    pauseo.visible = false;
    highScores.saveLocalScore(playerName, scorenum);
    hsModel.refresh();
    selectScoreRow(scorenum);
    fillStatsModel(gameStatsMdl);
    gameOverPanel.visible = true;
    gameOverExit.focus = true;
    endLevel();
    level = 0;
    levelCnt.text = "Level " + (level + 1);
    whoknows.text = "*" + (7 + level - cansEatn);
    heartbeat.running = false;
}

// Makes the last listed row whose score is at least the given one current,
// and scrolls it to the middle of the list.
function selectScoreRow(finalScore) {
    var i = 0;
    while (i < hsModel.rowCount()) {
        if (hsModel.data(hsModel.index(i, 2)) < finalScore)
            break;
        i++;
    }
    highScoreView.currentIndex = i - 1;
    if (i - 1 >= 0)
        highScoreView.positionViewAtIndex(i - 1, ListView.Center);
}

function fillStatsModel(mdl) {
    var rows = [
        ["Level Reached", stats.maxLevel],
        ["Toxins Consumed", stats.cans],
        ["Longest Snake", stats.longestSnake],
        ["Wormholes Travelled", stats.wormtrips],
        ["Fake Wormholes Tried", stats.fakeWormholesTried],
        ["Boxes Opened", stats.mysteries],
        ["Boxes Missed", stats.mysteriesLost],
        ["Boxes of Coal", stats.badmysteries],
        ["Snakes of Steel", stats.invuls],
        ["Threats Scoffed At", stats.baddiesCrashed],
        ["Foggy Days", stats.fogs],
        ["Perspectives Gained", stats.perspectives],
        ["Trips Taken", stats.trippies],
        ["Horizons Expanded", stats.gridexpansions],
        ["Land Grabs", stats.gridcontractions],
        ["Trips Taken", stats.trippies],
        ["Playground Incidents", stats.rottenkids],
        ["Surprise Parties", stats.surpriseParties],
        ["Secrets Found", stats.secrets],
        ["Highest Combo", stats.highestCombo],
        ["Turns Made", stats.turnsMade],
        ["Distance Travelled", stats.distanceTravelled],
        ["Combos Broken", stats.combosBroken],
        ["Nightmares Had", stats.nightmares],
        ["Nightmares Survived", stats.nightmaresSurvived],
        ["Nightmares Escaped", stats.nightmaresEscaped],
        ["Killed by", stats.killedBy]
    ];
    mdl.clear();
    for (var i = 0; i < rows.length; i++)
        mdl.append({ name: rows[i][0], value: String(rows[i][1]) });
}

// ---------------------------------------------------------------- input

// Input only chooses the direction of the next move; the move itself waits
// for the tick. One turn is taken between two moves.
function turn(dx, dy, rotation) {
    if (!heartbeat.running || noSteer)
        return;
    snakeMoveX = dx;
    snakeMoveY = dy;
    snakes[0][0].face_rotation = rotation;
    noSteer = true;
    stats.turnsMade += 1;
}

function keyPressed(event) {
    var k = event.key;
    if (k === Qt.Key_Right || k === Qt.Key_D) {
        turn(1, 0, 0);
    } else if (k === Qt.Key_Down || k === Qt.Key_S) {
        turn(0, 1, 90);
    } else if (k === Qt.Key_Up || k === Qt.Key_W) {
        turn(0, -1, 270);
    } else if (k === Qt.Key_Left || k === Qt.Key_A) {
        turn(-1, 0, 180);
    } else if (k === Qt.Key_P) {
        if (heartbeat.running || pause)
            pausedScreen();
    } else if (k === Qt.Key_F) {
        var f = randomLoc();
        textBurst.createObject(mainwin, { text: "F@#$!", color: "purple" }).moveTo(f.x, f.y);
    } else if (k === Qt.Key_G) {
        var w = randomLoc();
        textBurst.createObject(mainwin, { text: "W00T!", color: "#0000AA" }).moveTo(w.x, w.y);
    } else if (k === Qt.Key_N) {
        addMystery();
    }
}

// Pausing stops only the heartbeat: music and animations go on, and
// everything counted in ticks waits.
function pausedScreen() {
    if (pause) {
        pausedText.visible = false;
        pausep.visible = true;
        resumebutton.visible = false;
        mainwin.forceActiveFocus();
        heartbeat.running = true;
        pause = false;
    } else {
        pausep.visible = false;
        heartbeat.running = false;
        pausedText.visible = true;
        resumebutton.visible = true;
        resumebutton.forceActiveFocus();
        pause = true;
    }
}
