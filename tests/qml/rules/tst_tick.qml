import QtQuick 2.12
import QtTest 1.12

Item {
    width: 1920
    height: 1080

    SceneCase {
        name: "Tick"

        // A lone head that turns straight back after every tick stays on two
        // cells, so that many ticks can run without anything else happening.
        function idle(n) {
            for (var i = 0; i < n; i++) {
                g.gameTick();
                g.snakeMoveX = -g.snakeMoveX;
            }
        }

        function addBox(x, y, kind, life) {
            g.scriptDraws([kind / 20]);
            g.addMystery(x, y);
            var box = g.entities[g.entityCnt - 1];
            if (life !== undefined)
                box.tickCnt = life;
            return box;
        }

        // A box lives 30 ticks and goes in the 32nd after the one that made
        // it; a removal moves the last box into the gap, and that box is still
        // counted down in the same tick.
        function test_box_expiry_data() {
            return [
                { tag: "fresh box, 31 ticks", lives: [30], ticks: 31, left: [-1], lost: 0 },
                { tag: "fresh box, 32 ticks", lives: [30], ticks: 32, left: [], lost: 1 },
                { tag: "two expire in one tick", lives: [-1, 5, -1], ticks: 1, left: [4], lost: 2 },
                { tag: "the last one expires", lives: [5, 7, -1], ticks: 1, left: [4, 6], lost: 1 },
                { tag: "at 0 it stays one more tick", lives: [0], ticks: 1, left: [-1], lost: 0 },
            ];
        }

        function test_box_expiry(data) {
            lay([">"], { x: 10, y: 10 });
            for (var i = 0; i < data.lives.length; i++)
                addBox(2 + i, 5, 0, data.lives[i]);
            idle(data.ticks);
            var left = [];
            for (i = 0; i < g.entityCnt; i++)
                left.push(g.entities[i].tickCnt);
            compare(left, data.left);
            compare(g.stats.mysteriesLost, data.lost);
        }

        // Effect lengths in ticks, counted from the tick after the one in
        // which the box was opened; the counter holds unrounded ticks.
        function test_effect_duration_data() {
            return [
                { tag: "invincible at 505", interval: 505, kind: 18, counter: "pow_super", start: 30 * (1000 / 505), ticks: 60 },
                { tag: "fog at 505", interval: 505, kind: 14, counter: "pow_fog", start: 27 * (1000 / 505), ticks: 54 },
                { tag: "scramble at 505", interval: 505, kind: 11, counter: "pow_scramble", start: 7 * (1000 / 505), ticks: 14 },
                { tag: "invincible at 500", interval: 500, kind: 18, counter: "pow_super", start: 60, ticks: 60 },
                { tag: "fog at 500", interval: 500, kind: 14, counter: "pow_fog", start: 54, ticks: 54 },
                { tag: "scramble at 500", interval: 500, kind: 11, counter: "pow_scramble", start: 14, ticks: 14 },
                { tag: "tilt at 495", interval: 495, kind: 13, counter: "pow_perspec", start: 30 * (1000 / 495), ticks: 61 },
                { tag: "waves at 495", interval: 495, kind: 12, counter: "pow_drugs", start: 30 * (1000 / 495), ticks: 61 },
                { tag: "fog at 495", interval: 495, kind: 14, counter: "pow_fog", start: 27 * (1000 / 495), ticks: 55 },
                { tag: "scramble at 495", interval: 495, kind: 11, counter: "pow_scramble", start: 7 * (1000 / 495), ticks: 15 },
                { tag: "invincible at 240", interval: 240, kind: 18, counter: "pow_super", start: 125.00000000000001, ticks: 126 },
                { tag: "fog at 240", interval: 240, kind: 14, counter: "pow_fog", start: 112.50000000000001, ticks: 113 },
                { tag: "scramble at 240", interval: 240, kind: 11, counter: "pow_scramble", start: 7 * (1000 / 240), ticks: 30 },
            ];
        }

        function test_effect_duration(data) {
            lay([[">"], ["m"]], { x: 10, y: 10, kinds: [data.kind] });
            obj("heartbeat").interval = data.interval;
            g.gameTick();            // opens the box
            g.snakeMoveX = -1;
            compare(g[data.counter], data.start);
            var n = 0;
            while (g[data.counter] > 0 && n < 1000) {
                g.gameTick();
                g.snakeMoveX = -g.snakeMoveX;
                n++;
            }
            compare(n, data.ticks);
            compare(g[data.counter], 0);
        }

        // The same effect again starts its counter afresh instead of adding.
        function test_effect_restarts_data() {
            return [
                { tag: "invincible", kind: 18, counter: "pow_super", start: 30 * (1000 / 505) },
                { tag: "fog", kind: 14, counter: "pow_fog", start: 27 * (1000 / 505) },
                { tag: "tilt", kind: 13, counter: "pow_perspec", start: 30 * (1000 / 505) },
            ];
        }

        function test_effect_restarts(data) {
            lay([">"], { x: 10, y: 10 });
            obj("heartbeat").interval = 505;
            addBox(0, 0, data.kind);
            g.entityHit(0);
            idle(10);
            compare(g[data.counter], data.start - 10);
            addBox(0, 0, data.kind);
            g.entityHit(0);
            compare(g[data.counter], data.start);
        }

        // The end of each effect undoes what it did.
        function test_effect_end() {
            lay([["4321>"], ["....m"]], { x: 10, y: 10, kinds: [18] });
            obj("heartbeat").interval = 500;
            g.gameTick();
            for (var i = 0; i < 4; i++)
                verify(g.snakes[0][i].isInvincible);
            animate(600);
            compare(g.snakes[0][0].scale, 1.3);
            g.pow_super = 1;
            g.snakeMoveY = 1;
            g.snakeMoveX = 0;
            g.gameTick();
            compare(g.pow_super, 0);
            for (i = 0; i < 5; i++)
                verify(!g.snakes[0][i].isInvincible);
            verify(obj("seMetalDown").playing);
            animate(600);
            compare(g.snakes[0][0].scale, 1);
        }

        // The party turns the spinach (newest first), then the cans, into
        // boxes, one a tick, keeps quiet for 30 ticks, then spawns spinach,
        // spinach, spinach, a can, and again.
        function test_party_data() {
            return [
                { tag: "2 spinach, 2 cans", board: [">....", ".....", "s.s.c", "....c"], spinach: 2, cans: 2 },
                { tag: "nothing to convert", board: [">...."], spinach: 0, cans: 0 },
                { tag: "cans only", board: [">....", "c.c.c"], spinach: 0, cans: 3 },
            ];
        }

        function test_party(data) {
            lay(data.board, { x: 10, y: 8 });
            var lastSpinach = data.spinach ? g.allBaddies[data.spinach - 1] : null;
            var lastCell = lastSpinach ? [lastSpinach.gamex, lastSpinach.gamey] : null;
            g.pow_mystorm = 30;
            var converts = data.spinach + data.cans;
            for (var t = 1; t <= converts; t++) {
                idle(1);
                compare(g.baddieCnt, Math.max(0, data.spinach - t));
                compare(g.goodieCnt, data.cans - Math.max(0, t - data.spinach));
                compare(g.entityCnt, t);
                compare(g.pow_mystorm, 30);
                if (t === 1 && lastCell)
                    compare([g.entities[0].gamex, g.entities[0].gamey], lastCell);
            }
            idle(29);
            compare(g.pow_mystorm, 1);
            idle(1);
            compare(g.pow_mystorm, -1);
            compare(g.baddieCnt + g.goodieCnt, 0);
            // the spawns go to the far side of the field
            var spawned = [];
            for (t = 0; t < 8; t++) {
                g.scriptDraws(drawsFor([[t, 0]]));
                idle(1);
                spawned.push(g.baddieCnt + "/" + g.goodieCnt);
            }
            compare(spawned, ["1/0", "2/0", "3/0", "3/1", "4/1", "5/1", "6/1", "6/2"]);
            compare(g.pow_mystorm, -9);
            compare(g.allBaddies[0].gamex, 0);
            compare(g.allGoodies[0].gamex, 3);
        }

        // A can eaten 1 to 6 ticks after the last one continues the combo;
        // 7 ticks is too late.
        function test_combo_window_data() {
            var rows = [];
            for (var gap = 1; gap <= 7; gap++)
                rows.push({ tag: "gap " + gap, gap: gap, combo: gap <= 6 });
            return rows;
        }

        function test_combo_window(data) {
            var row = ">c";
            for (var i = 1; i < data.gap; i++)
                row += ".";
            row += "c";
            lay([row], { x: 0, y: 6 });
            g.scriptDraws(drawsFor([[21, 12], [20, 12]]));
            for (i = 0; i < data.gap + 2; i++)
                g.gameTick();
            compare(g.stats.cans, 2);
            compare(g.stats.highestCombo, data.combo ? 2 : 0);
            compare(g.scorenum, data.combo ? 10 + 10 + 40 : 20);
        }

        // A run of cans: 10 + level for every can, and 20 x the raised
        // multiplier for each can inside the window.
        function test_combo_run_data() {
            return [
                { tag: "level 1", level: 0, scores: [10, 10 + 50, 10 + 50 + 70] },
                { tag: "level 6", level: 5, scores: [15, 15 + 55, 15 + 55 + 75] },
            ];
        }

        function test_combo_run(data) {
            lay([">ccc"], { x: 0, y: 6, level: data.level });
            g.scriptDraws(drawsFor([[21, 12], [20, 12], [19, 12]]));
            g.gameTick();
            var scores = [];
            var multis = [];
            for (var i = 0; i < 3; i++) {
                g.gameTick();
                scores.push(g.scorenum);
                multis.push(g.bonusMulti);
            }
            compare(scores, data.scores);
            compare(multis, [1, 2, 3]);
            compare(g.stats.highestCombo, 3);
            // the score text shows the multiplier one tick later
            g.gameTick();
            var score = obj("score");
            var size = Math.floor(obj("mainwin").height / 35) + 36;
            animate(600);
            compare(score.font.pixelSize, size, "score size");
        }

        // A combo breaks at the end of the 6th tick after its last can, with
        // the shake, the text and its sound; a single can closes silently.
        function test_combo_break_data() {
            return [
                { tag: "combo of 2", board: [">cc"], cans: 2, broken: 1 },
                { tag: "single can", board: [">c."], cans: 1, broken: 0 },
            ];
        }

        function test_combo_break(data) {
            lay(data.board, { x: 0, y: 6 });
            g.scriptDraws(drawsFor([[21, 12], [20, 12]]));
            g.gameTick();
            g.gameTick();
            g.gameTick();       // the last can is eaten in this tick
            compare(g.stats.cans, data.cans);
            for (var t = 1; t <= 5; t++)
                g.gameTick();
            compare(g.stats.combosBroken, 0);
            compare(g.bonusMulti, data.cans);
            g.gameTick();       // the 6th tick after the last can
            compare(g.bonusMulti, 1);
            compare(g.stats.combosBroken, data.broken);
            compare(obj("comboBreak").running, data.broken === 1);
            compare(obj("seComboLost").playing, data.broken === 1);
        }

        // A level build pending from the level-end pause runs first, and the
        // same tick then moves the new snake.
        function test_pending_build() {
            lay([">"], { x: 5, y: 5 });
            g.level = 1;
            g.nextTick = true;
            g.gameTick();
            compare(g.nextTick, false);
            compare(g.stats.maxLevel, 2);
            compare(g.stats.distanceTravelled, 1);
            verify(g.snakes[0][0].gamex === 2 || g.stats.wormtrips === 1);
        }

        // The next box comes when its countdown runs out, and a new delay of
        // three draws follows.
        function test_next_box() {
            lay([">"], { x: 5, y: 5 });
            g.ticksTilNextMystery = 1;
            g.scriptDraws(drawsFor([[15, 2]]).concat([0.35, 0.5, 0.5, 0.5]));
            idle(1);
            compare(g.entityCnt, 1);
            compare([g.entities[0].gamex, g.entities[0].gamey], [15, 2]);
            compare(g.entities[0].entType, 7);
            compare(g.ticksTilNextMystery, 30);
        }
    }
}
