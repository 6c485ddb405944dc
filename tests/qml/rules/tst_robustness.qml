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

        // The random numbers that fn draws, from a supply of `most` and one
        // more, so that drawing past a bound shows. Every one is 0: a search
        // lands on the top-left cell again and again and misses while that is
        // taken, so it draws up to its bound.
        function drawsTaken(fn, most) {
            var supply = [];
            for (var i = 0; i <= most; i++)
                supply.push(0);
            g.scriptDraws(supply);
            fn();
            var taken = supply.length - g.scriptedDraws.length;
            g.scriptDraws([]);
            return taken;
        }

        // A free-cell search stops after four misses per cell of the grid,
        // two draws each, and then draws once to choose among the cells left.
        function searchBound() {
            return 2 * 4 * scene.gameWidth * scene.gameHeight + 1;
        }

        // On the smallest grid the items of a high level no longer fit: the
        // build places what fits, once each, and finishes, each search within
        // its bound and a search on the full field drawing nothing.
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
            var cells = scene.gameWidth * scene.gameHeight;
            // At most one search per cell places an item; the three last
            // draws time the first box.
            var most = cells * searchBound() + 3;
            var taken = drawsTaken(g.setupLevel, most);
            var placed = g.baddieCnt + g.goodieCnt + g.wormholeCnt;
            verify(taken <= placed * searchBound() + 3, taken + " draws for " + placed + " items");
            compare(Board.occupied(g, true), []);
            verify(g.baddieCnt <= cells - 12);
            verify(g.baddieCnt + g.goodieCnt + g.wormholeCnt <= cells);
            // the level goes on: a tick on the crowded field finishes too
            g.gameTick();
        }

        // Nothing can be placed on a full field, and nothing waits for a cell:
        // the searches draw nothing; a scheduled box draws the next one's time.
        function test_full_field_data() {
            return [
                { tag: "party spawn", what: "party", draws: 0 },
                { tag: "four more boxes", what: "boxes", draws: 0 },
                { tag: "scheduled box", what: "scheduled", draws: 3 },
                { tag: "scramble", what: "scramble", draws: 0 },
                { tag: "can jump", what: "can", draws: 0 },
            ];
        }

        function test_full_field(data) {
            scene.gameGridSizeDelta = -12;
            var under = { can: "c", boxes: "m", scramble: "m" }[data.what] || "s";
            lay([[">"], [under]], { x: 4, y: 2, kinds: [data.what === "boxes" ? 17 : 11] });
            g.pow_super = 50;       // crushes the spinach it meets
            fillWithSpinach();
            var spinach = g.baddieCnt;
            var taken = drawsTaken(function() {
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
            }, 100);
            compare(taken, data.draws, "draws");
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
        // onto a cell of its own. The searches on the full field draw
        // nothing (a scheduled box draws the next one's time), and each
        // search on the field with a free cell stays within its bound.
        function test_full_field_at_scale_data() {
            return [
                { tag: "scramble, 22 x 13", delta: 0, what: "scramble", draws: 0 },
                { tag: "scramble, 46 x 27", delta: 24, what: "scramble", draws: 0 },
                { tag: "scramble, one cell free, 22 x 13", delta: 0, what: "scramble", leave: 1 },
                { tag: "party spawn and scheduled box, 22 x 13", delta: 0, what: "tick", draws: 3 },
                { tag: "party spawn and scheduled box, 46 x 27", delta: 24, what: "tick", draws: 3 },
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
            var searches = items[0] + items[1] + items[2] + items[3];
            var most = data.leave ? searches * searchBound() : 100;
            var taken = drawsTaken(function() {
                if (data.what === "scramble") {
                    g.entityHit(0);
                } else {
                    g.pow_mystorm = -3;
                    g.ticksTilNextMystery = 1;
                    g.gameTick();
                }
            }, most);
            if (data.leave)
                verify(taken <= most, taken + " draws for " + searches + " searches");
            else
                compare(taken, data.draws, "draws");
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
