import QtQuick 2.12
import QtTest 1.12
import QtMultimedia 5.12
import "Board.js" as Board

Item {
    width: 1920
    height: 1080

    SceneCase {
        id: t
        name: "Boxes"

        // The snake's head stands on the box; a few items lie about.
        readonly property var board: [
            ["s...c...",
             "..4321>.",
             "c.....s.",
             ".W.....W"],
            ["........",
             "......m."]]

        function burst(prop, value) {
            var kids = obj("mainwin").children;
            for (var i = 0; i < kids.length; i++)
                if (kids[i][prop] === value)
                    return kids[i];
            return null;
        }

        function sounding(id) {
            var s = obj(id);
            if (s.playbackState !== undefined)
                return s.playbackState === Audio.PlayingState;
            return s.playing;
        }

        function test_kind_data() {
            var rows = [];
            function points(kind, text, score) {
                rows.push({ tag: kind + ": " + text, kind: kind, score: score, sound: "seMysbox",
                            points: text, pointsColor: "#33ff33" });
            }
            points(0, "+100", 100);
            points(1, "+100", 100);
            points(2, "+100", 100);
            points(3, "+200", 200);
            points(4, "+200", 200);
            points(6, "+300", 300);
            rows.push({ tag: "5: party", kind: 5, stat: "surpriseParties", sound: "sePartyhorn",
                        image: "gfx/presents.png", counter: ["pow_mystorm", 30] });
            rows.push({ tag: "5: party already on", kind: 5, mystorm: -3, score: 300, sound: "seMysbox",
                        points: "+300", counter: ["pow_mystorm", -3] });
            rows.push({ tag: "7: coal", kind: 7, score: -100, stat: "badmysteries", sound: "seComboLost",
                        points: "-100", pointsColor: "#ff0000" });
            rows.push({ tag: "8: coal", kind: 8, score: -100, stat: "badmysteries", sound: "seComboLost",
                        points: "-100", pointsColor: "#ff0000" });
            rows.push({ tag: "9: coal", kind: 9, score: -200, stat: "badmysteries", sound: "seComboLost",
                        points: "-200", pointsColor: "#ff0000" });
            rows.push({ tag: "7: coal to exactly 0", kind: 7, start: 100, score: -100, stat: "badmysteries",
                        sound: "seComboLost", points: "-100" });
            rows.push({ tag: "9: coal below 0", kind: 9, start: 150, score: -200, stat: "badmysteries",
                        sound: "seBad01", points: "-200", gameOver: "Negativity" });
            rows.push({ tag: "10: contraction", kind: 10, draws: [0.1], stat: "gridcontractions", sound: "seContract",
                        image: "gfx/contract.png", reversed: true, delta: -2 });
            rows.push({ tag: "10: expansion", kind: 10, draws: [0.6], stat: "gridexpansions", sound: "seExpand",
                        image: "gfx/expand.png", reversed: false, delta: 2 });
            rows.push({ tag: "10: at 5 rows it expands", kind: 10, startDelta: -12, draws: [0.1], stat: "gridexpansions",
                        sound: "seExpand", image: "gfx/expand.png", reversed: false, delta: -10 });
            rows.push({ tag: "11: scramble", kind: 11, stat: "rottenkids", sound: "seNyah", image: "gfx/scramble.png",
                        at: "head", counter: ["pow_scramble", 7 * (1000 / 505)], musicPaused: true,
                        // the cans, spinach, box and wormholes, in that order, go to the bottom row
                        scrambleTo: [[3, 12], [5, 12], [7, 12], [9, 12], [11, 12], [13, 12], [15, 12]] });
            rows.push({ tag: "12: waves", kind: 12, stat: "trippies", sound: "seWavyIn", image: "gfx/waves.png",
                        counter: ["pow_drugs", 30 * (1000 / 505)], musicPaused: true });
            rows.push({ tag: "13: tilt", kind: 13, draws: [0.1], stat: "perspectives", sound: "sePerspective",
                        image: "gfx/perspective.png", counter: ["pow_perspec", 30 * (1000 / 505)] });
            rows.push({ tag: "14: fog", kind: 14, stat: "fogs", sound: "seSpooky", image: "gfx/cloud.png",
                        counter: ["pow_fog", 27 * (1000 / 505)], musicPaused: true });
            rows.push({ tag: "15: scissors", kind: 15, sound: "seScissors", image: "gfx/white_scissors.png", length: 3 });
            rows.push({ tag: "15: scissors on a snake of 2", kind: 15, snake: ["1>"], sound: "seScissors",
                        image: "gfx/white_scissors.png", length: 1 });
            rows.push({ tag: "15: scissors on a lone head", kind: 15, snake: [">"], sound: "seScissors",
                        image: "gfx/white_scissors.png", length: 1 });
            rows.push({ tag: "16: free level", kind: 16, text: "+1 level", levelEnd: true, sound: "seCongrats" });
            rows.push({ tag: "17: four more boxes", kind: 17, sound: "seMysboxSpec", image: "gfx/wrapped_present.png", boxes: 4 });
            rows.push({ tag: "18: invincible", kind: 18, stat: "invuls", sound: "seMetalUp", image: "gfx/atom.png",
                        counter: ["pow_super", 30 * (1000 / 505)] });
            rows.push({ tag: "19: nightmare", kind: 19, stat: "nightmares", sound: "seFunny", image: "gfx/skull.png",
                        musicStopped: true });
            return rows;
        }

        function test_kind(data) {
            var layers = board;
            if (data.snake)
                layers = [["s...c...", ".......", "c.....s.", ".W.....W"], ["........", "......m."],
                          ["", (data.snake[0].length === 1 ? "......" : ".....") + data.snake[0]]];
            if (data.startDelta !== undefined)
                scene.gameGridSizeDelta = data.startDelta;
            lay(layers, { x: 2, y: 2, score: data.start !== undefined ? data.start : 500, kinds: [data.kind] });
            obj("heartbeat").interval = 505;
            if (data.mystorm !== undefined)
                g.pow_mystorm = data.mystorm;
            var music = obj("music");
            music.play();
            var before = g.scorenum;
            var boxCell = [g.entities[0].gamex, g.entities[0].gamey];
            var head = g.snakes[0][0];
            var headCell = [head.gamex, head.gamey];
            var length = g.snakeslength[0];
            var delta = scene.gameGridSizeDelta;
            var draws = (data.draws || []);
            if (data.scrambleTo)
                draws = draws.concat(drawsFor(data.scrambleTo));
            if (data.boxes)
                draws = draws.concat(drawsFor([[10, 10]]), [0], drawsFor([[11, 10]]), [0.05],
                                     drawsFor([[12, 10]]), [0.1], drawsFor([[13, 10]]), [0.15]);
            g.scriptDraws(draws);

            g.moveSnake();

            compare(g.stats.mysteries, 1);
            compare(g.scorenum - before, data.score || 0);
            if (data.stat)
                compare(g.stats[data.stat], 1);
            var stats = ["surpriseParties", "badmysteries", "gridcontractions", "gridexpansions", "rottenkids",
                         "trippies", "perspectives", "fogs", "invuls", "nightmares"];
            for (var i = 0; i < stats.length; i++)
                if (stats[i] !== data.stat)
                    compare(g.stats[stats[i]], 0, stats[i]);
            if (data.counter)
                compare(g[data.counter[0]], data.counter[1]);

            var at = data.at === "head" ? headCell : boxCell;
            var where = [(at[0] + 1) * scene.cellWidth, (at[1] + 1) * scene.cellHeight];
            if (data.points) {
                var p = burst("text", data.points);
                verify(p !== null, "points " + data.points);
                compare([p.x, p.y], where);
                if (data.pointsColor)
                    compare(String(p.color), data.pointsColor);
            }
            if (data.image) {
                var b = burst("src", data.image);
                verify(b !== null, "burst " + data.image);
                compare(b.width, scene.cellWidth);
                compare(b.reversed, data.reversed === true);
                if (data.kind !== 10)
                    compare([b.x, b.y], where);
            }
            if (data.text)
                verify(burst("text", data.text) !== null);
            // After the bursts, which have only their own lifetimes of
            // animation time, however long the sound takes to start.
            tryVerify(function() { return sounding(data.sound); }, patience, data.sound + " plays");

            if (data.gameOver) {
                compare(g.stats.killedBy, data.gameOver);
                verify(obj("gameOverPanel").visible);
                compare(g.entityCnt, 0);
                return;
            }
            if (data.levelEnd) {
                compare(g.level, 1);
                verify(obj("levelComplete").visible);
                verify(!obj("heartbeat").running);
                compare(g.noSteer, false);
                compare(g.entityCnt, 0);
                return;
            }
            compare(g.stats.killedBy, "Time Travel");
            if (data.delta !== undefined) {
                compare(scene.gameGridSizeDelta, data.delta);
            } else {
                compare(scene.gameGridSizeDelta, delta);
            }
            if (data.length !== undefined)
                compare(g.snakeslength[0], data.length);
            if (data.boxes) {
                compare(g.entityCnt, 4);
                compare([g.entities[0].gamex, g.entities[0].gamey], [13, 10]);
                compare(g.entities[0].entType, 3);
            } else {
                compare(g.entityCnt, 0);
            }
            if (data.musicPaused)
                tryVerify(function() { return music.playbackState === Audio.PausedState; }, patience, "music paused");
            if (data.musicStopped)
                tryVerify(function() { return music.playbackState === Audio.StoppedState; }, patience, "music stopped");
            compare(Board.occupied(g), []);
        }

        // The effects that act on the scene.
        function test_tilts_data() {
            return [
                { tag: "left edge", draw: 0.1, angle: 25, origin: [0, 540], axis: [0, 1] },
                { tag: "right edge", draw: 0.3, angle: -25, origin: [1920, 540], axis: [0, 1] },
                { tag: "top edge", draw: 0.6, angle: -30, origin: [960, 0], axis: [1, 0] },
                { tag: "bottom edge", draw: 0.7502, angle: 30, origin: [960, 1080], axis: [1, 0] },
                { tag: "just below the bottom edge", draw: 0.7501, angle: -30, origin: [960, 0], axis: [1, 0] },
            ];
        }

        function test_tilts(data) {
            lay([">"], { x: 5, y: 5 });
            g.scriptDraws([data.draw]);
            g.perspective();
            var mindwarp = obj("mindwarp");
            compare([mindwarp.origin.x, mindwarp.origin.y], data.origin);
            compare([mindwarp.axis.x, mindwarp.axis.y, mindwarp.axis.z], data.axis.concat([0]));
            animate(1000);
            var half = obj("mainwin").angle;
            verify(half * data.angle > 0 && Math.abs(half) < Math.abs(data.angle), "no ease: " + half);
            animate(1100);
            compare(obj("mainwin").angle, data.angle);
        }

        function test_scramble_moves_items_not_snake() {
            lay(board, { x: 2, y: 2, kinds: [11] });
            g.scriptDraws(drawsFor([[20, 12], [19, 12], [18, 12], [17, 12], [16, 12], [15, 12], [14, 12]]));
            g.moveSnake();
            compare([g.allGoodies[0].gamex, g.allGoodies[0].gamey], [20, 12]);
            compare([g.allGoodies[1].gamex, g.allGoodies[1].gamey], [19, 12]);
            compare([g.allBaddies[0].gamex, g.allBaddies[1].gamex], [18, 17]);
            compare([g.wormholies[0].gamex, g.wormholies[1].gamex], [15, 14]);
            compare(g.allGoodies[0].animDuration, 7000);
            compare(g.allGoodies[0].animatedMove, false);
            compare(read(8, 1, 2, 3), ["...4321H"]);     // the snake only moved on
            compare(Board.occupied(g), []);
        }

        // Opening a box that is not the last moves the last box into its slot.
        function test_expiry_and_opening_keep_table_packed() {
            lay([["m"], [">.m.m"]], { x: 2, y: 2, kinds: [0, 1, 2] });
            var last = g.entities[2];
            g.moveSnake();
            compare(g.entityCnt, 2);
            verify(g.entities[0] === last);
        }
    }
}
