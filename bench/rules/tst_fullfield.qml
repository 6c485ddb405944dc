import QtQuick 2.12
import QtTest 1.12
import "../../tests/qml/shared/sounds.js" as Sounds
import "figures.js" as Figures

// The rules engine on a field with no free cell, as a long surprise party
// with an invincible snake leaves it: 46 x 27 cells, every one of them
// holding spinach, a can or a box, and an 80-segment invincible snake
// circling on spinach. Prints 20 runs of one scramble and of one tick with
// the party's spawn and a scheduled box, as shares of the 500 ms heartbeat
// interval, and whether the worst meets the goal. A first run before them
// pays what only the first call pays whatever the field (decoding the burst
// picture, compiling the rules' functions); it is printed on its own. The
// scene is real, the heartbeat stopped.
Item {
    id: root
    width: 1920
    height: 1080

    TestCase {
        id: bench
        name: "FullFieldBenchmark"
        when: windowShown

        readonly property int runs: 20
        readonly property int segments: 80
        readonly property int interval: 500
        property var scene: null
        property var g: null
        property var path: []

        function ring(x0, y0, x1, y1) {
            var cells = [];
            var x, y;
            for (x = x0; x < x1; x++) cells.push([x, y0]);
            for (y = y0; y < y1; y++) cells.push([x1, y]);
            for (x = x1; x > x0; x--) cells.push([x, y1]);
            for (y = y1; y > y0; y--) cells.push([x0, y]);
            return cells;
        }

        function place(factory, x, y) {
            return g.placeItem(factory, { x: x, y: y });
        }

        function addBox(x, y, kind) {
            var box = place(g.entity, x, y);
            box.entType = kind;
            box.tickCnt = 1000000;          // it stays for the whole run
            g.entities[g.entityCnt++] = box;
            return box;
        }

        function initTestCase() {
            var c = Qt.createComponent("qrc:/res/main.qml");
            verify(c.status === Component.Ready, c.errorString());
            scene = c.createObject(root, { width: 1920, height: 1080 });
            g = scene.rules;
            g.setupGame();
            scene.gameGridSizeDelta = 24;
            compare([scene.gameWidth, scene.gameHeight], [46, 27]);
            g.endLevel();
            g.level = 0;
            findChild(scene, "heartbeat").interval = interval;

            path = ring(2, 2, scene.gameWidth - 3, scene.gameHeight - 3);
            verify(path.length > segments + 2 * runs);
            var onPath = {};
            for (var i = 0; i < path.length; i++) {
                onPath[path[i][0] + "," + path[i][1]] = true;
                g.allBaddies[g.baddieCnt++] = place(g.baddies, path[i][0], path[i][1]);
            }
            var head = segments - 1;
            for (i = 0; i < segments; i++) {
                var seg = place(g.snakies, path[head - i][0], path[head - i][1]);
                seg.isHead = i === 0;
                g.snakes[0][i] = seg;
            }
            g.snakeslength[0] = segments;

            var k = 0;
            for (var y = 0; y < scene.gameHeight; y++) {
                for (var x = 0; x < scene.gameWidth; x++) {
                    if (onPath[x + "," + y])
                        continue;
                    if (g.wormholeCnt < 2 && x === 20 + 4 * g.wormholeCnt && y === 12)
                        g.wormholies[g.wormholeCnt++] = place(g.wormholes, x, y);
                    else if (k % 4 === 0)
                        g.allGoodies[g.goodieCnt++] = place(g.goodies, x, y);
                    else if (k % 4 === 1)
                        addBox(x, y, 0);
                    else
                        g.allBaddies[g.baddieCnt++] = place(g.baddies, x, y);
                    k++;
                }
            }
            compare(g.goodieCnt + g.baddieCnt + g.entityCnt + g.wormholeCnt,
                    scene.gameWidth * scene.gameHeight);
            g.pow_super = 1000000;
            g.ticksTilNextMystery = 1000000;
        }

        function cleanupTestCase() {
            Sounds.settle(this, scene);
            scene.destroy();
        }

        function report(what, times) {
            var first = times.shift();
            console.log(what + ": first run " + first + " ms, then " + times.join(" ") + " ms");
            Figures.report(what + ", full " + scene.gameWidth + " x " + scene.gameHeight + " field",
                           times, interval, 2);
        }

        // The party's spawn and the scheduled box find no cell; the snake
        // moves on, crushing the spinach under its head.
        function test_1_party_tick() {
            var times = [];
            var t0 = segments - 1;
            for (var t = 0; t <= runs; t++) {
                var from = path[(t0 + t) % path.length];
                var to = path[(t0 + t + 1) % path.length];
                g.snakeMoveX = to[0] - from[0];
                g.snakeMoveY = to[1] - from[1];
                g.pow_mystorm = -5;
                g.ticksTilNextMystery = 1;
                var started = Date.now();
                g.gameTick();
                times.push(Date.now() - started);
                compare(g.pow_mystorm, -5);
            }
            compare(g.stats.killedBy, "Time Travel");
            compare(g.stats.baddiesCrashed, runs + 1);
            report("gameTick with the party's spawn and a scheduled box", times);
        }

        // A scramble box that the head would open: nothing can move. The
        // box it leaves behind is put back for the next run.
        function test_2_scramble() {
            var times = [];
            var slot = g.entityCnt - 1;
            var cell = [g.entities[slot].gamex, g.entities[slot].gamey];
            for (var t = 0; t <= runs; t++) {
                g.entities[slot].entType = 11;
                var started = Date.now();
                g.entityHit(slot);
                times.push(Date.now() - started);
                addBox(cell[0], cell[1], 11);
            }
            compare(g.stats.rottenkids, runs + 1);
            report("one scramble", times);
        }
    }
}
