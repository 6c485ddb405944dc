import QtQuick 2.12
import QtTest 1.12

Item {
    id: root
    width: 1920
    height: 1080

    SceneCase {
        name: "Moves"

        function alive() {
            return g.stats.killedBy === "Time Travel" && g.snakeslength[0] > 0;
        }

        // What lies under the head decides the move; scramble hides it all,
        // invincibility only protects against spinach, and a nightmare only
        // renames the cause of death.
        function test_under_the_head_data() {
            var body = [[".>1", "432"], ["65"]];     // head bites segment 5
            var tailBite = [[".>1", "432"], [".5"]];  // head stands on the tail
            return [
                { tag: "nothing", board: [">"], dead: "", score: 0 },
                { tag: "can", board: [[">"], ["c"]], dead: "", score: 10, grows: 1 },
                { tag: "can, scrambled", board: [[">"], ["c"]], scramble: true, dead: "", score: 0 },
                { tag: "spinach", board: [[">"], ["s"]], dead: "Health Food", score: 0 },
                { tag: "spinach, nightmare", board: [[">"], ["s"]], nightmare: true, dead: "Bad Dreams", score: 0 },
                { tag: "spinach, invincible", board: [[">"], ["s"]], invincible: true, dead: "", score: 10, crashed: 1 },
                { tag: "spinach, invincible, level 4", board: [[">"], ["s"]], invincible: true, level: 4, dead: "", score: 50, crashed: 1 },
                { tag: "spinach, invincible, nightmare", board: [[">"], ["s"]], invincible: true, nightmare: true, dead: "", score: 10, crashed: 1 },
                { tag: "spinach, scrambled", board: [[">"], ["s"]], scramble: true, dead: "", score: 0 },
                { tag: "body", board: body, dead: "Cannibalism", score: 0 },
                { tag: "body, nightmare", board: body, nightmare: true, dead: "Bad Dreams", score: 0 },
                { tag: "body, invincible", board: body, invincible: true, dead: "Cannibalism", score: 0 },
                { tag: "body, scrambled", board: body, scramble: true, dead: "", score: 0 },
                { tag: "tail", board: tailBite, dead: "Ouroboros", score: 0 },
                { tag: "tail, nightmare", board: tailBite, nightmare: true, dead: "Ouroboros", score: 0 },
                { tag: "box", board: [[">"], ["m"]], dead: "", score: 100, opened: 1 },
                { tag: "box, scrambled", board: [[">"], ["m"]], scramble: true, dead: "", score: 0, opened: 0 },
            ];
        }

        function test_under_the_head(data) {
            lay(data.board, { level: data.level || 0, x: 5, y: data.y !== undefined ? data.y : 3, kinds: [0] });
            if (data.invincible)
                g.pow_super = 20;
            if (data.scramble)
                g.pow_scramble = 5;
            if (data.nightmare)
                obj("nightmareMode").running = true;
            var len = g.snakeslength[0];
            g.scriptDraws([0.95, 0.95]);      // where an eaten can jumps to
            g.moveSnake();
            compare(g.stats.killedBy, data.dead === "" ? "Time Travel" : data.dead);
            compare(g.scorenum, data.score);
            if (data.dead === "")
                compare(g.snakeslength[0], len + (data.grows || 0));
            compare(g.stats.baddiesCrashed, data.crashed || 0);
            compare(g.stats.mysteries, data.opened || 0);
        }

        // A fake wormhole only counts when the cell ahead shares neither a
        // row nor a column with either live wormhole.
        function test_fake_wormhole_data() {
            return [
                { tag: "apart from both", board: [["W.....", "......", "..>...", "......", ".....W"], ["......", "......", "..f...", "......", "......"]], tried: 1 },
                { tag: "ahead in a live column", board: [["...W..", "......", "..>...", "......", ".....W"], ["......", "......", "..f...", "......", "......"]], tried: 0 },
                { tag: "ahead in a live row", board: [["W.....", "......", "..>..W", "......", "......"], ["......", "......", "..f...", "......", "......"]], tried: 0 },
            ];
        }

        function test_fake_wormhole(data) {
            lay(data.board, { x: 3, y: 3 });
            var bump = obj("seBump");
            g.moveSnake();
            compare(g.stats.fakeWormholesTried, data.tried);
            compare(g.wormTportPending, false);
            compare(g.wormEntryId, -1);
            compare(alive(), true);
            if (data.tried)
                verify(bump.playing);
        }

        // Turning straight back: heads of one or two segments turn unharmed,
        // three bite the tail, four and more bite the body.
        function test_turn_back_data() {
            return [
                { tag: "length 1", board: ["..>"], dead: "" },
                { tag: "length 2", board: [".1>"], dead: "" },
                { tag: "length 3", board: ["21>"], dead: "Ouroboros" },
                { tag: "length 4", board: ["321>"], dead: "Cannibalism" },
            ];
        }

        function test_turn_back(data) {
            lay(data.board, { x: 5, y: 5 });
            g.snakeMoveX = -1;
            g.gameTick();
            compare(g.stats.killedBy, "Time Travel");
            g.gameTick();
            compare(g.stats.killedBy, data.dead === "" ? "Time Travel" : data.dead);
        }

        // The head is drawn one tick outside the grid before it dies; only
        // the level's secret cell lets it out alive.
        function test_edges_data() {
            return [
                { tag: "left", board: ["<"], x: 0, y: 6, out: [-1, 6] },
                { tag: "right", board: [">"], x: 21, y: 6, out: [22, 6] },
                { tag: "top", board: ["^"], x: 9, y: 0, out: [9, -1] },
                { tag: "bottom", board: ["v"], x: 9, y: 12, out: [9, 13] },
                { tag: "top, nightmare", board: ["^"], x: 9, y: 0, out: [9, -1], nightmare: true },
                { tag: "secret cell", board: ["^"], x: 9, y: 0, out: [9, -1], secret: true },
            ];
        }

        function test_edges(data) {
            lay(data.board, { x: data.x, y: data.y, level: 2 });
            g.scorenum = 70;
            if (data.secret) {
                g.warpLocX = data.out[0];
                g.warpLocY = data.out[1];
            }
            if (data.nightmare)
                obj("nightmareMode").running = true;
            var heartbeat = obj("heartbeat");
            heartbeat.running = true;
            g.gameTick();
            compare([g.snakes[0][0].gamex, g.snakes[0][0].gamey], data.out);
            compare(g.stats.killedBy, "Time Travel");
            g.gameTick();
            verify(!heartbeat.running);
            if (data.secret) {
                compare(g.stats.killedBy, "Time Travel");
                compare(g.scorenum, 5070);
                compare(g.stats.secrets, 1);
                compare(g.level, 12);          // from level 3 straight to level 13
                compare(obj("levelCnt").text, "Level 13");
                verify(obj("levelCompleteTimeout").running);
                verify(!obj("levelComplete").visible);
                compare(g.noSteer, true);
            } else {
                compare(g.stats.killedBy, data.nightmare ? "Bad Dreams" : "Worldly Limitations");
                compare(g.level, 0);
            }
        }

        // One trip, move by move: in through the first wormhole, the head
        // jumps to the second, the body streams after it, both close behind.
        function test_wormhole_trip() {
            lay([["21>W....."], [".........", ".........", "........W"]], { x: 2, y: 2 });
            var w0 = g.wormholies[0], w1 = g.wormholies[1];
            var head = g.snakes[0][0];

            g.moveSnake();   // the head glides onto the first wormhole, shrinking
            compare(read(9, 3, 2, 2), [".21H.....", ".........", "........W"]);
            animate(600);
            compare(head.scale, 0);
            compare(w0.hole.scale, 2);
            compare(g.wormEntryId, -1);

            g.moveSnake();   // the trip starts; the head jumps out of the second
            compare(g.stats.wormtrips, 1);
            compare(g.scorenum, 100);
            compare(g.wormEntryId, 0);
            compare(g.wormExitId, 1);
            animate(600);
            compare(w1.hole.scale, 2);
            compare(g.snakes[0][1].scale, 0.01);
            compare(read(9, 3, 2, 2), ["..21.....", ".........", "........H"]);

            g.moveSnake();   // the head regrows and leaves; segment 1 jumps
            animate(600);
            compare(head.scale, 1);
            compare(g.snakes[0][1].scale, 0);
            compare(g.snakes[0][2].scale, 0.01);
            compare(read(10, 3, 2, 2), ["...2......", "..........", "........1H"]);

            g.moveSnake();   // the tail was on the entry: it closes behind it
            compare(g.wormEntryId, -1);
            animate(600);
            compare(w0.hole.scale, 0.5);
            compare(read(11, 3, 2, 2), ["...W.......", "...........", "........21H"]);

            g.moveSnake();   // the tail was on the exit: it regrows, the exit closes
            compare(g.wormExitId, -1);
            animate(600);
            compare(w1.hole.scale, 0.5);
            compare(g.snakes[0][2].scale, 1);
            compare(g.stats.wormtrips, 1);
            compare(alive(), true);
        }

        // A trip that starts while the tail still stands on the other live
        // wormhole used to forget the exit and stall every later tick.
        function test_trip_with_tail_on_exit() {
            lay([["W1>"], ["2.W"]], { x: 4, y: 4 });
            // head on wormhole 1, segment 2 (the tail) on wormhole 0
            var exitCell = [g.wormholies[0].gamex, g.wormholies[0].gamey];
            g.gameTick();
            compare(g.stats.wormtrips, 1);
            compare([g.snakes[0][0].gamex, g.snakes[0][0].gamey], exitCell);
            compare(g.wormTportPending, false);
            for (var i = 0; i < 4; i++)
                g.gameTick();
            compare(g.stats.distanceTravelled, 5);
            compare(alive(), true);
        }

        // A head shrunk for the wormhole ahead must show again when the
        // scramble has carried that wormhole away.
        function test_head_shows_after_scramble() {
            lay(["1>W...W"], { x: 4, y: 4 });
            g.moveSnake();
            animate(600);
            compare(g.snakes[0][0].scale, 0);
            // the head now stands on the wormhole; a scramble carries the
            // box to (1, 0) and the wormholes to the bottom corners
            g.scriptDraws([0.5].concat(drawsFor([[1, 0], [0, 12], [21, 12]])));
            g.addMystery(0, 0);
            g.entities[0].entType = 11;
            g.entityHit(0);
            compare(read(22, 1, 0, 12), ["W....................W"]);
            g.moveSnake();
            animate(600);
            compare(g.snakes[0][0].scale, 1);
        }

        // A level that ends during a trip must not carry the teleport over.
        function test_level_build_clears_teleport() {
            lay([">"], { x: 3, y: 3 });
            g.wormTportPending = true;
            g.wormExitId = 1;
            g.endLevel();
            var cells = [];
            for (var i = 0; i < 14; i++)
                cells.push([5 + i, 10]);
            g.scriptDraws(drawsFor(cells).concat([0.5, 0.5, 0.5]));
            g.setupLevel();
            compare(g.wormTportPending, false);
            g.gameTick();
            compare([g.snakes[0][0].gamex, g.snakes[0][0].gamey], [2, 1]);
        }

        // The can comes one move after the head reached it; its jump and the
        // growth at the tail follow in the same move.
        function test_can_eaten_a_move_later() {
            lay(["21>c"], { x: 2, y: 2 });
            g.scriptDraws([0.99, 0.99]);
            g.moveSnake();
            compare(g.stats.cans, 0);
            g.moveSnake();
            compare(g.stats.cans, 1);
            compare(g.scorenum, 10);
            compare([g.allGoodies[0].gamex, g.allGoodies[0].gamey], [21, 12]);
            compare(g.snakeslength[0], 4);
            compare(g.stats.longestSnake, 4);
            compare(read(7, 1, 2, 2), [".321H.."]);
            compare(obj("whoknows").text, "*6");
        }

        // The last can of the level ends it without a further move.
        function test_level_goal() {
            lay([[">"], ["c"]], { x: 6, y: 6 });
            g.cansEatn = 6;
            obj("heartbeat").running = true;
            g.scriptDraws([0.99, 0.99]);
            g.moveSnake();
            compare(g.level, 1);
            verify(obj("levelComplete").visible);
            verify(!obj("heartbeat").running);
            compare(g.noSteer, true);
            compare(g.snakeslength[0], 0);
        }
    }
}
