import QtQuick 2.12
import QtTest 1.12
import "Board.js" as Board

Item {
    width: 1920
    height: 1080

    SceneCase {
        name: "Robustness"

        // Fills every free cell of the current grid with spinach, the head's
        // cell included.
        function fillWithSpinach() {
            for (var y = 0; y < scene.gameHeight; y++)
                for (var x = 0; x < scene.gameWidth; x++)
                    if (g.collisionDetect(x, y) === g.typeNothing)
                        g.allBaddies[g.baddieCnt++] = g.placeItem(g.baddies, { x: x, y: y });
        }

        // On the smallest grid the items of a high level no longer fit: the
        // build places what fits, once each, and finishes.
        function test_crowded_level_build_data() {
            return [
                { tag: "level 18 on 10 x 5", delta: -12, L: 17 },
                { tag: "level 40 on 10 x 5", delta: -12, L: 39 },
                { tag: "level 125 on 22 x 13", delta: 0, L: 124 },
            ];
        }

        function test_crowded_level_build(data) {
            g.setupGame();
            scene.gameGridSizeDelta = data.delta;
            g.level = data.L;
            var started = Date.now();
            g.setupLevel();
            // A build that never gave up would not come back at all; the limit
            // names one gone badly slow, generous for a busy two-core machine
            // (a few hundred ms there for the largest of these).
            verify(Date.now() - started < 30000, "built in " + (Date.now() - started) + " ms");
            compare(Board.occupied(g, true), []);
            var cells = scene.gameWidth * scene.gameHeight;
            verify(g.baddieCnt <= cells - 12);
            verify(g.baddieCnt + g.goodieCnt + g.wormholeCnt <= cells);
            // the level goes on: a tick on the crowded field finishes too
            g.gameTick();
        }

        // Nothing can be placed on a full field, and nothing waits for a cell.
        function test_full_field_data() {
            return [
                { tag: "party spawn", what: "party" },
                { tag: "four more boxes", what: "boxes" },
                { tag: "scheduled box", what: "scheduled" },
                { tag: "scramble", what: "scramble" },
                { tag: "can jump", what: "can" },
            ];
        }

        function test_full_field(data) {
            scene.gameGridSizeDelta = -12;
            var under = { can: "c", boxes: "m", scramble: "m" }[data.what] || "s";
            lay([[">"], [under]], { x: 4, y: 2, kinds: [data.what === "boxes" ? 17 : 11] });
            g.pow_super = 50;       // crushes the spinach it meets
            fillWithSpinach();
            var spinach = g.baddieCnt;
            var started = Date.now();
            if (data.what === "party") {
                g.pow_mystorm = -3;
                g.gameTick();
                compare(g.pow_mystorm, -3);
                compare(g.baddieCnt + g.goodieCnt, spinach);
            } else if (data.what === "boxes") {
                g.entityHit(0);
                compare(g.entityCnt, 0);
            } else if (data.what === "scheduled") {
                g.ticksTilNextMystery = 1;
                g.gameTick();
                compare(g.entityCnt, 0);
                verify(g.ticksTilNextMystery >= 0);
            } else if (data.what === "scramble") {
                var where = Board.read(g, scene.gameWidth, scene.gameHeight);
                g.entityHit(0);
                compare(Board.read(g, scene.gameWidth, scene.gameHeight), where);
            } else {
                g.gameTick();
                compare(g.stats.cans, 1);
                compare(g.goodieCnt, 0);    // no cell to jump to: it leaves the field
                compare(g.snakeslength[0], 2);
            }
            verify(Date.now() - started < 30000, "done in " + (Date.now() - started) + " ms");
            compare(Board.occupied(g), []);
        }

        // Fills every cell that the free-cell search could return, the head's
        // included, with spinach, a box and a can in turn, and then empties
        // `leave` cells again.
        function fillMixed(leave) {
            var k = 0;
            for (var y = 0; y < scene.gameHeight; y++) {
                for (var x = 0; x < scene.gameWidth; x++, k++) {
                    if (g.collisionDetect(x, y) !== g.typeNothing)
                        continue;
                    var cell = { x: x, y: y };
                    if (k % 3 === 1) {
                        var box = g.placeItem(g.entity, cell);
                        box.entType = 0;
                        g.entities[g.entityCnt++] = box;
                    } else if (k % 3 === 2) {
                        g.allGoodies[g.goodieCnt++] = g.placeItem(g.goodies, cell);
                    } else {
                        g.allBaddies[g.baddieCnt++] = g.placeItem(g.baddies, cell);
                    }
                }
            }
            for (var i = 0; i < leave; i++)
                g.allBaddies[--g.baddieCnt].destroy();
        }

        // A full field the size of a long game's: a scramble and the tick
        // of a surprise party's spawn with a scheduled box find no cell at
        // once, and a field with one free cell left scrambles every item
        // onto a cell of its own. They take a few milliseconds; the limit
        // leaves room for a busy machine, and a search that scans every item
        // for each draw takes minutes on the larger field.
        function test_full_field_at_scale_data() {
            return [
                { tag: "scramble, 22 x 13", delta: 0, what: "scramble" },
                { tag: "scramble, 46 x 27", delta: 24, what: "scramble" },
                { tag: "scramble, one cell free, 22 x 13", delta: 0, what: "scramble", leave: 1 },
                { tag: "party spawn and scheduled box, 22 x 13", delta: 0, what: "tick" },
                { tag: "party spawn and scheduled box, 46 x 27", delta: 24, what: "tick" },
            ];
        }

        function test_full_field_at_scale(data) {
            scene.gameGridSizeDelta = data.delta;
            var under = data.what === "scramble" ? "m" : "s";
            lay([["321>..W.W"], ["..." + under]], { x: 4, y: 2, kinds: [11] });
            g.pow_super = 50;
            fillMixed(data.leave || 0);
            var items = [g.goodieCnt, g.baddieCnt, g.entityCnt, g.wormholeCnt];
            var where = Board.read(g, scene.gameWidth, scene.gameHeight);
            var started = Date.now();
            if (data.what === "scramble") {
                g.entityHit(0);
            } else {
                g.pow_mystorm = -3;
                g.ticksTilNextMystery = 1;
                g.gameTick();
            }
            var took = Date.now() - started;
            verify(took < 5000, "took " + took + " ms");
            // the crushed spinach stays under the segment behind the head
            compare(Board.occupied(g, data.what === "tick"), []);
            compare(g.stats.killedBy, "Time Travel");
            if (data.what === "scramble") {
                compare(g.stats.rottenkids, 1);
                if (!data.leave)
                    compare(Board.read(g, scene.gameWidth, scene.gameHeight), where);
                compare([g.goodieCnt, g.baddieCnt, g.entityCnt, g.wormholeCnt],
                        [items[0], items[1], items[2] - 1, items[3]]);
            } else {
                compare(g.pow_mystorm, -3);
                compare([g.goodieCnt, g.baddieCnt, g.entityCnt, g.wormholeCnt], items);
                verify(g.ticksTilNextMystery >= 0);
                compare(g.stats.baddiesCrashed, 1);
            }
        }

        // A field too crowded for the pair of wormholes has no trips: a lone
        // wormhole carries nobody anywhere.
        function test_lone_wormhole() {
            lay([">W"], { x: 3, y: 3 });
            g.moveSnake();
            g.moveSnake();
            compare(g.stats.wormtrips, 0);
            compare(g.wormTportPending, false);
            compare([g.snakes[0][0].gamex, g.snakes[0][0].gamey], [5, 3]);
        }

        // The free-cell search keeps its draws while it finds cells, and only
        // after many misses chooses among the cells that are left.
        function test_free_cell_draws() {
            scene.gameGridSizeDelta = -12;  // 10 x 5
            lay(["s.", ".>"], { x: 0, y: 0 });
            g.scriptDraws(drawsFor([[0, 0], [1, 0]]));
            var p = g.clearRandomLoc();
            compare([p.x, p.y], [1, 0]);
            compare(g.collisionIndex, -1);
            // the head's own cell counts as free
            g.scriptDraws(drawsFor([[1, 1]]));
            p = g.clearRandomLoc();
            compare([p.x, p.y], [1, 1]);
            // a field with one free cell left is found however the draws fall
            fillWithSpinach();
            g.allBaddies[--g.baddieCnt].destroy();
            var last = [g.allBaddies[g.baddieCnt].gamex, g.allBaddies[g.baddieCnt].gamey];
            var draws = [];
            for (var i = 0; i < 1000; i++)
                draws.push(0);
            g.scriptDraws(draws);
            p = g.clearRandomLoc();
            verify(p !== null);
            g.scriptDraws([]);
        }

        function test_one_of() {
            g.scriptDraws([0, 0.5, 0.99]);
            compare([g.oneOf(["a", "b", "c"]), g.oneOf(["a", "b", "c"]), g.oneOf(["a", "b", "c"])], ["a", "b", "c"]);
            compare(g.oneOf(["only"]), "only");
        }
    }
}
