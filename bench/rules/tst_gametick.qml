import QtQuick 2.12
import QtTest 1.12
import QtMultimedia 5.12
import "../../tests/qml/shared/sounds.js" as Sounds
import "figures.js" as Figures

// The rules engine at scale: a 300-segment snake circling a ring on an
// expanded grid, 300 spinach and a full table of 300 boxes inside the ring.
// Prints the time of one gameTick() over 1000 ticks and its share of the
// heartbeat interval, and whether the worst tick meets the goal. The scene is
// real, the heartbeat stopped.
Item {
    id: root
    width: 1920
    height: 1080

    TestCase {
        id: bench
        name: "RulesBenchmark"
        when: windowShown

        readonly property int ticks: 1000
        readonly property int segments: 300
        readonly property int spinach: 300
        readonly property int boxes: 300
        readonly property int interval: 500

        function ring(x0, y0, x1, y1) {
            var cells = [];
            var x, y;
            for (x = x0; x < x1; x++) cells.push([x, y0]);
            for (y = y0; y < y1; y++) cells.push([x1, y]);
            for (x = x1; x > x0; x--) cells.push([x, y1]);
            for (y = y1; y > y0; y--) cells.push([x0, y]);
            return cells;
        }

        function place(g, factory, x, y) {
            return g.placeItem(factory, { x: x, y: y });
        }

        function test_game_tick() {
            var c = Qt.createComponent("qrc:/res/main.qml");
            verify(c.status === Component.Ready, c.errorString());
            var scene = c.createObject(root, { width: 1920, height: 1080 });
            var g = scene.rules;
            g.setupGame();
            scene.gameGridSizeDelta = 100;          // 122 x 72 cells
            g.endLevel();
            g.level = 0;
            var heartbeat = findChild(scene, "heartbeat");
            heartbeat.interval = interval;

            var path = ring(2, 2, scene.gameWidth - 3, scene.gameHeight - 3);
            verify(path.length > segments + 10);
            var head = segments - 1;
            for (var i = 0; i < segments; i++) {
                var cell = path[head - i];
                var seg = place(g, g.snakies, cell[0], cell[1]);
                seg.isHead = i === 0;
                g.snakes[0][i] = seg;
            }
            g.snakeslength[0] = segments;

            // everything else inside the ring, away from the snake's road
            var inner = [];
            for (var y = 4; y < scene.gameHeight - 5; y++)
                for (var x = 4; x < scene.gameWidth - 5; x++)
                    inner.push([x, y]);
            var k = 0;
            for (i = 0; i < spinach; i++, k += 7)
                g.allBaddies[g.baddieCnt++] = place(g, g.baddies, inner[k % inner.length][0], inner[k % inner.length][1]);
            for (i = 0; i < boxes; i++, k += 7) {
                var box = place(g, g.entity, inner[k % inner.length][0], inner[k % inner.length][1]);
                box.tickCnt = 1000000;          // they stay for the whole run
                g.entities[g.entityCnt++] = box;
            }
            for (i = 0; i < 5; i++, k += 7)
                g.allGoodies[g.goodieCnt++] = place(g, g.goodies, inner[k % inner.length][0], inner[k % inner.length][1]);
            for (i = 0; i < 2; i++, k += 7)
                g.wormholies[g.wormholeCnt++] = place(g, g.wormholes, inner[k % inner.length][0], inner[k % inner.length][1]);
            g.ticksTilNextMystery = 1000000;
            compare(g.entities.length >= boxes, true);

            var times = [];
            for (var t = 0; t < ticks; t++) {
                var from = path[(head + t) % path.length];
                var to = path[(head + t + 1) % path.length];
                g.snakeMoveX = to[0] - from[0];
                g.snakeMoveY = to[1] - from[1];
                var started = Date.now();
                g.gameTick();
                times.push(Date.now() - started);
            }
            compare(g.stats.killedBy, "Time Travel");
            compare(g.snakeslength[0], segments);
            compare(g.entityCnt, boxes);

            Figures.report("gameTick, " + segments + "-segment snake, " + spinach + " spinach, " + boxes
                           + " boxes, " + scene.gameWidth + " x " + scene.gameHeight + " grid",
                           times, interval, 2);
            Sounds.settle(this, scene);
            scene.destroy();
        }
    }
}
