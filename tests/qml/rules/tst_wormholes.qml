import QtQuick 2.12
import QtTest 1.12
import "Board.js" as Board

Item {
    width: 1920
    height: 1080

    SceneCase {
        name: "Wormholes"

        // The snake runs clockwise round a ring of cells: along row 2 to the
        // right, down column 12, back along row 8 and up column 3. Both live
        // wormholes start on row 2, so a trip carries the head along the
        // ring; a scramble puts them on column 12, on the ring again.
        readonly property var trip: ["4321>W...W"]
        readonly property var oldHoles: [[5, 2], [9, 2]]
        readonly property var newHoles: [[12, 4], [12, 7]]
        readonly property var boxGoesTo: [20, 11]

        function ringStep(x, y) {
            if (y === 2 && x >= 3 && x < 12)
                return [1, 0];
            if (x === 12 && y >= 2 && y < 8)
                return [0, 1];
            if (y === 8 && x > 3 && x <= 12)
                return [-1, 0];
            if (x === 3 && y > 2 && y <= 8)
                return [0, -1];
            return null;
        }

        // One tick with the snake steered along the ring; it must survive.
        function tick() {
            var head = g.snakes[0][0];
            var step = ringStep(head.gamex, head.gamey);
            verify(step !== null, "the head left the ring at " + head.gamex + "," + head.gamey);
            g.snakeMoveX = step[0];
            g.snakeMoveY = step[1];
            g.gameTick();
            compare(g.stats.killedBy, "Time Travel");
            compare(g.snakeslength[0], 5);
        }

        function holesAt(cells) {
            compare([[g.wormholies[0].gamex, g.wormholies[0].gamey],
                     [g.wormholies[1].gamex, g.wormholies[1].gamey]], cells);
        }

        // On the way into a wormhole, or through one.
        function inTrip() {
            return g.wormEntryId !== -1 || g.wormExitId !== -1
                    || g.wormholies[0].hole.opacity !== 0.5 || g.wormholies[1].hole.opacity !== 0.5;
        }

        // No trip left over: every segment shows at its resting size and
        // both live wormholes are closed.
        function settled(invincible) {
            compare(g.wormEntryId, -1);
            compare(g.wormExitId, -1);
            compare(g.wormTportPending, false);
            for (var r = 0; r < 2; r++) {
                tryCompare(g.wormholies[r].hole, "scale", 0.5, patience, "wormhole " + r);
                compare(g.wormholies[r].hole.opacity, 0.5);
            }
            for (var i = 0; i < g.snakeslength[0]; i++)
                tryCompare(g.snakes[0][i], "scale", i === 0 && invincible ? 1.3 : 1, patience, "segment " + i);
        }

        // Steers the snake by one character a move (> < ^ v, or . to keep
        // going), lets each move's glides run and checks that everything
        // drawn small still belongs to a trip; returns the faults, each with
        // the move that showed it.
        function steer(moves) {
            var faults = [];
            var length = g.snakeslength[0];
            for (var m = 0; m < moves.length; m++) {
                var dir = Board.headDirs[moves[m]];
                if (dir !== undefined) {
                    g.snakeMoveX = dir[0];
                    g.snakeMoveY = dir[1];
                }
                g.gameTick();
                verify(g.snakeslength[0] > 0, "died at move " + (m + 1) + ": " + g.stats.killedBy);
                compare(g.snakeslength[0], length, "the snake's length");
                animate(obj("heartbeat").interval + 16);
                var found = Board.tripFaults(g);
                for (var f = 0; f < found.length; f++)
                    faults.push("move " + (m + 1) + ": " + found[f]);
            }
            return faults;
        }

        // Ways in which segments used to be left small on ordinary cells,
        // where they still killed. Each snake travels and comes out whole.
        function test_travellers_only_data() {
            return [
                // The head turns back over the exit into the entry beside
                // it, twice, while the body still streams through.
                { tag: "back and forth over two wormholes side by side",
                  board: ["54321>WW....", "............", "............"], at: [2, 4],
                  moves: ">>v<<^>>v<<^>>>>>>" },
                // A body segment stands on the entry as the head goes in.
                { tag: "a body segment on the entry as the head goes in",
                  board: [[".>W.....", ".12.....", "........", "......W."], ["..345"]], at: [4, 4],
                  moves: ">>>>>>>>>" },
                // The exit lies under the body: the head comes out of it onto
                // its own body, turns away, and the tail walks over the exit
                // while segments are still inside.
                { tag: "the tail crosses the exit during a trip",
                  board: [["987654321>..W"], ["....W"]], at: [2, 6],
                  moves: ">>>>v>>>>>>>>>>>" },
                // During a scramble the head passes over one wormhole with
                // the body after it; once the scramble runs out it goes into
                // the other, and comes out onto its body.
                { tag: "a scramble that runs out over the wormholes",
                  board: ["987654321>W..W"], at: [2, 6],
                  scramble: 3, moves: ">>>>>v>>>>>>>>" },
                // After a scramble the head loops back into the wormhole it
                // passed over, where its body still stands.
                { tag: "the head loops back into the entry after a scramble",
                  board: ["........W", ".........", "654321>W."], at: [2, 4],
                  scramble: 3, moves: ">>v<^>>>>>>>>>" },
            ];
        }

        function test_travellers_only(data) {
            lay(data.board, { x: data.at[0], y: data.at[1] });
            if (data.scramble)
                g.pow_scramble = data.scramble;
            compare(steer(data.moves), []);
            verify(g.stats.wormtrips > 0, "no trip was made");
            compare(g.stats.killedBy, "Time Travel");
        }

        // The level build may put the live pair on the cells where the new
        // snake starts, the head on one and the folded body on the other.
        function test_trip_from_the_start_cells() {
            g.setupGame();
            var cells = [];
            for (var i = 0; i < 10; i++)
                cells.push([5 + i, 10]);
            cells.push([1, 1], [0, 1]);
            g.scriptDraws(drawsFor(cells).concat([0.5, 0.5, 0.5]));
            g.setupLevel();
            compare(read(3, 1, 0, 1), ["1H."]);
            compare(g.collisionDetect(0, 1), g.typeWormhole);
            compare(steer(">v>>>>>>"), []);
            compare(g.stats.wormtrips, 1);
        }

        // Scissors at each stage of a trip cut two segments off the tail;
        // whatever they leave of the trip goes on to its end, and nothing
        // of it stays behind: no hole open, no exit that refuses the head.
        function test_scissors_during_trip_data() {
            return [
                { tag: "head on its way in", hitAfter: 1 },
                { tag: "head through", hitAfter: 2 },
                { tag: "one segment through", hitAfter: 3 },
                { tag: "the last kept segment through", hitAfter: 4 },
                { tag: "a cut segment through", hitAfter: 5 },
                { tag: "all through, tail coming out", hitAfter: 6 },
                { tag: "after the trip", hitAfter: 7 },
            ];
        }

        function test_scissors_during_trip(data) {
            lay(trip, { x: 0, y: 2 });
            g.addMystery(16, 11);
            g.entities[0].entType = 15;
            for (var t = 0; t < data.hitAfter; t++)
                tick();
            g.entityHit(0);
            compare(g.snakeslength[0], 3);
            var faults = [];
            for (t = 0; t < 8; t++) {
                var head = g.snakes[0][0];
                var step = ringStep(head.gamex, head.gamey);
                g.snakeMoveX = step[0];
                g.snakeMoveY = step[1];
                faults = faults.concat(steer("."));
            }
            compare(faults, []);
            compare(g.stats.wormtrips, 1);
            settled(false);
        }

        // A scramble box opened by the head (box: its cell) or straight after
        // a number of ticks (hitAfter) while the snake goes through a
        // wormhole: whatever stage the trip has reached, it ends there.
        function test_scramble_during_trip_data() {
            return [
                { tag: "onto an open hole", box: [4, 2], ticks: 1, tripsBefore: 0 },
                { tag: "onto an open hole, invincible", box: [4, 2], ticks: 1, tripsBefore: 0, invincible: true },
                { tag: "head in", hitAfter: 2, tripsBefore: 1 },
                { tag: "one segment in", hitAfter: 3, tripsBefore: 1 },
                { tag: "one segment in, invincible", hitAfter: 3, tripsBefore: 1, invincible: true },
                { tag: "several segments in", hitAfter: 4, tripsBefore: 1 },
                { tag: "opened on the way out", box: [10, 2], ticks: 4, tripsBefore: 1 },
                { tag: "no scramble, invincible", ticks: 7, tripsBefore: 1, invincible: true, plain: true },
            ];
        }

        function test_scramble_during_trip(data) {
            lay(trip, { x: 0, y: 2 });
            var box = data.box || [16, 11];
            if (!data.plain) {
                g.addMystery(box[0], box[1]);
                g.entities[0].entType = 11;
            }
            if (data.invincible) {
                g.pow_super = 200;
                g.snakes[0][0].scale = 1.3;
            }
            g.scriptDraws(drawsFor([boxGoesTo].concat(newHoles)));
            var ticks = data.hitAfter || data.ticks;
            for (var t = 0; t < ticks; t++)
                tick();
            if (data.hitAfter)
                g.entityHit(0);
            compare(g.stats.wormtrips, data.tripsBefore);
            compare(g.stats.rottenkids, data.plain ? 0 : 1);
            holesAt(data.plain ? oldHoles : newHoles);
            settled(data.invincible);

            // Round and round, over the old and the new wormhole cells; once
            // the scramble is over the new pair carries the snake again.
            for (t = 0; t < 90; t++)
                tick();
            verify(g.pow_scramble <= 0);
            verify(g.stats.wormtrips >= data.tripsBefore + 2, g.stats.wormtrips + " trips");
            for (t = 0; t < 30 && inTrip(); t++)
                tick();
            settled(data.invincible);
            compare(Board.occupied(g), []);
        }

        // Where a scramble split the body, the segment that has to cross the
        // gap jumps to its cell as it would have through the wormhole; the
        // others glide one cell.
        function test_split_body_jumps() {
            lay(trip, { x: 0, y: 2 });
            g.addMystery(16, 11);
            g.entities[0].entType = 11;
            g.scriptDraws(drawsFor([boxGoesTo].concat(newHoles)));
            tick();
            tick();
            tick();
            g.entityHit(0);
            // the head has left the exit, segment 1 stands on it, segment 2
            // on the entry
            compare(read(11, 1, 0, 2), ["...432...1H"]);
            var crossing = g.snakes[0][2], behind = g.snakes[0][3];
            var from = behind.x;
            tick();
            compare(read(12, 1, 0, 2), ["....43...21H"]);
            compare([crossing.x, crossing.y], [9 * scene.cellWidth, 2 * scene.cellHeight]);
            compare(behind.x, from, "a one-cell step glides");
            tryCompare(behind, "x", 5 * scene.cellWidth, patience);
        }

        // The head that comes out of the exit regrows at the size it went in
        // with: the larger one while the snake is invincible.
        function test_exit_size_data() {
            return [
                { tag: "plain", invincible: false, scale: 1 },
                { tag: "invincible", invincible: true, scale: 1.3 },
            ];
        }

        function test_exit_size(data) {
            lay(trip, { x: 0, y: 2 });
            if (data.invincible) {
                g.pow_super = 200;
                g.snakes[0][0].scale = 1.3;
            }
            var head = g.snakes[0][0];
            tick();
            tick();
            tryCompare(head, "scale", 0, patience);
            compare([head.gamex, head.gamey], oldHoles[1]);
            tick();
            tryCompare(head, "scale", data.scale, patience);
        }
    }
}
