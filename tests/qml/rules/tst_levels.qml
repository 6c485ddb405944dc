import QtQuick 2.12
import QtTest 1.12
import "Board.js" as Board

Item {
    width: 1920
    height: 1080

    SceneCase {
        name: "Levels"

        function inCorner(item) {
            return item.gamex < 4 && item.gamey < 3;
        }

        // What each level is built with.
        function test_setup_level_data() {
            return [
                { tag: "level 1", L: 0, spinach: 5, wormholes: 2, interval: 505, background: 1, landscape: false, rate: 1 },
                { tag: "level 2", L: 1, spinach: 7, wormholes: 2, interval: 500, background: 2, landscape: false, rate: 1.02 },
                { tag: "level 5", L: 4, spinach: 13, wormholes: 3, interval: 485, background: 5, landscape: false, rate: 1.08 },
                { tag: "level 11", L: 10, spinach: 25, wormholes: 4, interval: 455, background: 11, landscape: true, steps: 0, rate: 1.2 },
                { tag: "level 20", L: 19, spinach: 43, wormholes: 6, interval: 410, background: 20, landscape: true, steps: 9, rate: 1.38 },
                { tag: "level 21", L: 20, spinach: 45, wormholes: 7, interval: 405, background: 21, landscape: false, rate: 1.4 },
                { tag: "level 30", L: 29, spinach: 63, wormholes: 9, interval: 360, background: 30, landscape: false, rate: 1.58 },
                { tag: "level 31", L: 30, spinach: 65, wormholes: 9, interval: 355, background: 1, landscape: false, rate: 1.6 },
                // the formula gives 0 ms here; the heartbeat keeps the last positive interval
                { tag: "level 102", L: 101, spinach: 207, wormholes: 27, interval: 5, background: 12, landscape: false, rate: 3.02 },
            ];
        }

        function test_setup_level(data) {
            g.setupGame();
            g.level = data.L;
            g.setupLevel();
            compare(g.stats.maxLevel, data.L + 1);
            compare(g.baddieCnt, data.spinach);
            compare(g.goodieCnt, 5);
            compare(g.wormholeCnt, data.wormholes);
            compare(g.entityCnt, 0);
            var heartbeat = obj("heartbeat");
            compare(heartbeat.interval, data.interval);
            compare(scene.backgroundFile, "Backgrounds/Background-(" + data.background + ").gif");
            var land = obj("scrollingBack");
            compare(land.visible, data.landscape);
            if (data.landscape) {
                animate(1100);
                compare(land.x, -data.steps * land.implicitWidth / 20);
            }
            compare(obj("music").playbackRate, data.rate);
            compare(obj("levelBurstText").text, "Level " + (data.L + 1));
            for (var i = 0; i < g.baddieCnt; i++)
                verify(!inCorner(g.allBaddies[i]), "spinach " + i + " in the start corner");
            // the snake: head on (1, 1) facing right, the body folded on (0, 1)
            compare(g.snakeslength[0], 3);
            compare(Board.charAt(g, 1, 1), "H");
            compare([g.snakes[0][1].gamex, g.snakes[0][1].gamey, g.snakes[0][2].gamex, g.snakes[0][2].gamey], [0, 1, 0, 1]);
            verify(g.snakes[0][0].isHead);
            compare([g.snakeMoveX, g.snakeMoveY], [1, 0]);
            compare(g.snakes[0][0].xanim.duration, data.interval - 1);
            compare([g.bonusMulti, g.bonusCntDwn, g.wormEntryId, g.wormExitId], [1, 0, -1, -1]);
            verify(g.ticksTilNextMystery >= 0 && g.ticksTilNextMystery < 60);
            compare(Board.occupied(g, true), []);
            // no effect counts for ever at the shortest interval
            g.addMystery(21, 12);
            g.entities[0].entType = 18;
            g.entityHit(0);
            compare(g.pow_super, 30 * (1000 / data.interval));
            verify(isFinite(g.pow_super));
        }

        // The secret cell walks round the grid by 6551 cells a level.
        function test_warp_loc_data() {
            var cells = [[0, -1], [6, 13], [12, -1], [18, 13], [22, 2], [-1, 8],
                         [1, 13], [7, -1], [13, 13], [19, -1], [-1, 3], [22, 9]];
            var rows = [];
            for (var i = 0; i < cells.length; i++)
                rows.push({ tag: "level " + (i + 1), L: i, cell: cells[i], delta: 0 });
            rows.push({ tag: "level 2 on 20 x 11", L: 1, cell: [10, 11], delta: -2 });
            rows.push({ tag: "level 2 on 24 x 14", L: 1, cell: [15, -1], delta: 2 });
            return rows;
        }

        function test_warp_loc(data) {
            scene.gameGridSizeDelta = data.delta;
            g.level = data.L;
            g.setWarpLoc();
            compare([g.warpLocX, g.warpLocY], data.cell);
        }

        // Leaving by the secret cell: 5000 points and ten levels on; after
        // the pause the first tick builds that level.
        function test_secret_exit() {
            g.setupGame();
            g.level = 2;
            g.setupLevel();
            lay(["^"], { x: 5, y: 0, level: 2, score: 40 });
            g.stats.maxLevel = 3;
            g.warpLocX = 5;
            g.warpLocY = -1;
            obj("heartbeat").running = true;
            g.gameTick();
            g.gameTick();
            compare(g.scorenum, 5040);
            compare(g.stats.secrets, 1);
            compare(g.level, 12);
            compare(obj("levelCnt").text, "Level 13");
            compare(obj("whoknows").text, "*19");
            verify(!obj("heartbeat").running);
            verify(obj("warpAnim").running);
            verify(!obj("levelComplete").visible);
            compare(g.snakeslength[0], 0);
            var timeout = obj("levelCompleteTimeout");
            verify(timeout.running);
            timeout.stop();
            timeout.triggered();
            verify(obj("heartbeat").running);
            obj("heartbeat").running = false;
            compare(g.nextTick, true);
            g.gameTick();
            compare(g.stats.maxLevel, 13);
            compare(g.baddieCnt, 29);
            compare(g.wormholeCnt, 5);
            compare(obj("heartbeat").interval, 445);
            compare(scene.backgroundFile, "Backgrounds/Background-(13).gif");
            compare(g.stats.distanceTravelled, 3);
        }

        readonly property var labels: ["Level Reached", "Toxins Consumed", "Longest Snake", "Wormholes Travelled",
            "Fake Wormholes Tried", "Boxes Opened", "Boxes Missed", "Boxes of Coal", "Snakes of Steel",
            "Threats Scoffed At", "Foggy Days", "Perspectives Gained", "Trips Taken", "Horizons Expanded",
            "Land Grabs", "Trips Taken", "Playground Incidents", "Surprise Parties", "Secrets Found",
            "Highest Combo", "Turns Made", "Distance Travelled", "Combos Broken", "Nightmares Had",
            "Nightmares Survived", "Nightmares Escaped", "Killed by"]

        function rowsOf(model) {
            var out = [];
            for (var i = 0; i < model.count; i++)
                out.push(model.get(i).name + "=" + model.get(i).value);
            return out;
        }

        function scoreRow(score) {
            for (var i = 0; i < hsModel.rowCount(); i++)
                if (hsModel.data(hsModel.index(i, 2)) === score)
                    return i;
            return -1;
        }

        // Two games in a row end against the real score table: each is saved,
        // selected in the list and listed in 27 statistics rows of text.
        function test_end_of_game_data() {
            return [
                { tag: "spinach, then the edge", games: [
                    { board: [">cs"], score: 987654, killed: "Health Food", ticks: 3 },
                    { board: ["<"], score: 987653, killed: "Worldly Limitations", ticks: 2, x: 0 } ] },
            ];
        }

        function test_end_of_game(data) {
            scene.playerName = "Tester";
            for (var n = 0; n < data.games.length; n++) {
                var game = data.games[n];
                g.setupGame();
                g.setupLevel();
                lay(game.board, { x: game.x !== undefined ? game.x : 6, y: 6, score: game.score });
                g.stats.maxLevel = 1;
                g.scriptDraws(drawsFor([[21, 12]]));
                var hb = obj("heartbeat");
                hb.running = true;
                for (var t = 0; t < game.ticks && hb.running; t++)
                    g.gameTick();
                verify(!hb.running);
                compare(g.stats.killedBy, game.killed);
                verify(obj("gameOverPanel").visible);
                compare(g.level, 0);
                compare(obj("levelCnt").text, "Level 1");
                compare(obj("whoknows").text, "*7");
                compare(obj("score").text, String(g.scorenum));

                var row = scoreRow(g.scorenum);
                verify(row >= 0, "saved score listed");
                compare(hsModel.data(hsModel.index(row, 1)), "Tester");
                compare(obj("highScoreView").currentIndex, row);

                var mdl = obj("gameStatsMdl");
                compare(mdl.count, 27);
                for (var i = 0; i < 27; i++) {
                    compare(mdl.get(i).name, labels[i]);
                    compare(typeof mdl.get(i).value, "string", labels[i]);
                }
                compare(mdl.get(26).value, game.killed);
                compare(mdl.get(0).value, "1");
                compare(mdl.get(21).value, String(game.ticks));
                compare(mdl.get(12).value, mdl.get(15).value);
                obj("gameOverPanel").visible = false;
            }
        }

        // The row search picks the last listed row whose score is at least
        // the final score.
        function test_score_row_data() {
            return [
                { tag: "above every listed score", score: 99999999, row: -1 },
                { tag: "below every listed score", score: -1000000000, last: true },
            ];
        }

        function test_score_row(data) {
            g.selectScoreRow(data.score);
            compare(obj("highScoreView").currentIndex, data.last ? hsModel.rowCount() - 1 : data.row);
        }

        // The end of a game resets the level display for the next game; a
        // new game clears the score, statistics and grid size.
        function test_new_game_resets() {
            scene.gameGridSizeDelta = 4;
            g.scorenum = 300;
            g.level = 7;
            g.stats.reset();
            g.stats.cans = 9;
            g.setupGame();
            compare([g.scorenum, g.level, g.stats.cans, scene.gameGridSizeDelta], [0, 0, 0, 0]);
            compare(g.stats.killedBy, "Time Travel");
            compare(obj("music").playbackRate, 1);
        }

        // The level goal ends the level: everything goes, the next level is
        // pending behind the two-second pause.
        function test_level_finished() {
            g.setupGame();
            g.setupLevel();
            lay([[">"], ["c"]], { x: 6, y: 6 });
            g.cansEatn = 6;
            obj("nightmareMode").running = true;
            g.scriptDraws(drawsFor([[21, 12]]));
            g.gameTick();
            compare(g.level, 1);
            compare(g.stats.nightmaresEscaped, 1);
            compare(g.stats.nightmaresSurvived, 0);
            verify(!obj("nightmareMode").running);
            compare([g.baddieCnt, g.goodieCnt, g.wormholeCnt, g.entityCnt, g.snakeslength[0]], [0, 0, 0, 0, 0]);
            compare(obj("whoknows").text, "*8");
            verify(obj("levelComplete").visible);
            verify(obj("levelCompleteTimeout").running);
            compare(scene.gutterOpacity, 0);
        }
    }
}
