import QtQuick 2.12
import QtTest 1.12
import "Board.js" as Board

Item {
    width: 1920
    height: 1080

    // Seeded games of the real scene, steered by a simple player who likes
    // wormholes, cans and boxes and sometimes blunders, with every random
    // number of the rules scripted from the same seed: the same ticks on
    // every machine. After each tick, once its glides have run, nothing the
    // player cannot see may be left on the field, and the snake keeps its
    // length but for cans and scissors. GLIDEWYRM_RANDOMPLAY_TICKS sets the
    // number of ticks (a soak: 20000).
    SceneCase {
        name: "RandomPlay"

        property int seed: 0

        // mulberry32: small, and the same numbers in every engine.
        function random() {
            seed = (seed + 0x6D2B79F5) | 0;
            var t = seed;
            t = Math.imul(t ^ (t >>> 15), t | 1);
            t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
            return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
        }

        // Enough for the largest draw a tick makes: a scramble or the build
        // of a crowded level.
        function feedDraws() {
            var list = [];
            for (var i = 0; i < 1500; i++)
                list.push(random());
            g.scriptDraws(list);
        }

        function newGame() {
            obj("gameOverPanel").visible = false;
            g.setupGame();
            // now and then a crowded level, with its fakes and more spinach
            g.level = random() < 0.3 ? Math.floor(random() * 40) : 0;
            g.setupLevel();
        }

        function nearestLiveHole(x, y) {
            var best = 1e9;
            for (var r = 0; r < Math.min(2, g.wormholeCnt); r++)
                best = Math.min(best, Math.abs(g.wormholies[r].gamex - x) + Math.abs(g.wormholies[r].gamey - y));
            return best;
        }

        // The player: the best-looking of the four cells around the head,
        // with a little noise; one move in forty is a blunder.
        function chooseDirection(seekHoles) {
            var snake = g.snakes[0], len = g.snakeslength[0];
            var head = snake[0];
            var dirs = [[1, 0], [-1, 0], [0, 1], [0, -1]];
            if (random() < 0.025)
                return dirs[Math.floor(random() * 4)];
            var best = dirs[0], bestScore = -1e9;
            for (var i = 0; i < 4; i++) {
                var x = head.gamex + dirs[i][0], y = head.gamey + dirs[i][1];
                var score = random() * 3;
                if (x < 0 || y < 0 || x >= scene.gameWidth || y >= scene.gameHeight) {
                    score += x === g.warpLocX && y === g.warpLocY ? 20 : -100;
                } else {
                    var kind = g.collisionDetect(x, y);
                    if (kind === g.typeSnake && g.collisionIndex !== len - 1)
                        score -= 100;
                    else if (kind === g.typeBaddie)
                        score += g.pow_super > 0 ? 2 : -100;
                    else if (kind === g.typeWormhole)
                        score += g.collisionIndex < 2 ? 8 : 1;
                    else if (kind === g.typeGoodie)
                        score += 5;
                    else if (kind === g.typeEntity)
                        score += 6;
                    if (seekHoles)
                        score -= 0.5 * nearestLiveHole(x, y);
                }
                if (score > bestScore) {
                    bestScore = score;
                    best = dirs[i];
                }
            }
            return best;
        }

        function test_random_play() {
            var ticks = parseInt(environment("GLIDEWYRM_RANDOMPLAY_TICKS")) || 5000;
            seed = 20261217;
            var heartbeat = obj("heartbeat");
            var timeout = obj("levelCompleteTimeout");
            var gameOver = obj("gameOverPanel");
            var faults = [];
            var games = 0, levels = 0;
            var trips = 0;
            var seekHoles = true;
            feedDraws();
            newGame();
            for (var t = 1; t <= ticks && faults.length < 10; t++) {
                // a tick that builds a level starts a new snake
                var before = g.nextTick ? 3 : g.snakeslength[0];
                var cans = g.stats.cans;
                var boxes = g.stats.mysteries;
                var tripsBefore = g.stats.wormtrips;
                // spells of wormhole seeking and of plain play
                if (t % 100 === 0)
                    seekHoles = random() < 0.5;
                var dir = chooseDirection(seekHoles);
                g.snakeMoveX = dir[0];
                g.snakeMoveY = dir[1];
                feedDraws();
                g.gameTick();
                verify(g.scriptedDraws.length > 0, "tick " + t + " ran out of scripted draws");
                trips += g.stats.wormtrips - tripsBefore;

                if (gameOver.visible || timeout.running) {
                    if (gameOver.visible) {
                        games++;
                        feedDraws();
                        newGame();
                    } else {
                        levels++;
                        timeout.running = false;
                        obj("levelComplete").visible = false;
                        g.nextTick = true;
                    }
                    // the level's bursts and entities go with their deferred
                    // deletes
                    wait(0);
                    continue;
                }
                var grown = g.stats.cans - cans;
                var len = g.snakeslength[0];
                var cut = before + grown - len;
                if (cut !== 0 && !(g.stats.mysteries > boxes && cut === Math.min(2, before + grown - 1)))
                    faults.push("tick " + t + ": the snake went from " + before + " to " + len
                                + " segments with " + grown + " cans");
                animate(heartbeat.interval + 16);
                var found = Board.tripFaults(g);
                for (var f = 0; f < found.length; f++)
                    faults.push("tick " + t + ", level " + (g.level + 1) + ": " + found[f]);
            }
            console.log("random play:", ticks, "ticks,", games, "games,", levels, "levels,",
                        "wormhole trips:", trips);
            compare(faults, []);
            verify(games + levels > 0 && trips > ticks / 100, "too little play to say anything: "
                   + games + " games, " + levels + " levels, " + trips + " trips");
        }
    }
}
