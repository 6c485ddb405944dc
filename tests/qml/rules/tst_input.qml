import QtQuick 2.12
import QtTest 1.12

Item {
    width: 1920
    height: 1080

    SceneCase {
        name: "Input"

        function press(key) {
            g.keyPressed({ key: key });
        }

        // Only the first direction key between two moves counts, and only
        // while the heartbeat runs; the current and the opposite direction
        // are accepted like any other.
        function test_turns_data() {
            return [
                { tag: "up", keys: [Qt.Key_Up], dir: [0, -1], face: 270, turns: 1 },
                { tag: "w", keys: [Qt.Key_W], dir: [0, -1], face: 270, turns: 1 },
                { tag: "down", keys: [Qt.Key_Down], dir: [0, 1], face: 90, turns: 1 },
                { tag: "s", keys: [Qt.Key_S], dir: [0, 1], face: 90, turns: 1 },
                { tag: "left, straight back", keys: [Qt.Key_Left], dir: [-1, 0], face: 180, turns: 1 },
                { tag: "a", keys: [Qt.Key_A], dir: [-1, 0], face: 180, turns: 1 },
                { tag: "right, the same way", keys: [Qt.Key_Right], dir: [1, 0], face: 0, turns: 1 },
                { tag: "d", keys: [Qt.Key_D], dir: [1, 0], face: 0, turns: 1 },
                { tag: "down then up", keys: [Qt.Key_Down, Qt.Key_Up], dir: [0, 1], face: 90, turns: 1 },
                { tag: "heartbeat stopped", keys: [Qt.Key_Up], stopped: true, dir: [1, 0], face: 0, turns: 0 },
                { tag: "other keys", keys: [Qt.Key_Q, Qt.Key_Return, Qt.Key_Space], dir: [1, 0], face: 0, turns: 0 },
            ];
        }

        function test_turns(data) {
            lay(["1>"], { x: 5, y: 5 });
            var hb = obj("heartbeat");
            hb.interval = 100000;
            hb.running = !data.stopped;
            for (var i = 0; i < data.keys.length; i++)
                press(data.keys[i]);
            compare([g.snakeMoveX, g.snakeMoveY], data.dir);
            compare(g.snakes[0][0].face_rotation, data.face);
            compare(g.stats.turnsMade, data.turns);
            compare(g.noSteer, data.turns > 0);
            // the move frees turning again
            g.moveSnake();
            compare(g.noSteer, false);
        }

        // P pauses a running game and resumes a paused one; elsewhere it
        // does nothing.
        function test_pause_toggle() {
            lay([">"], { x: 5, y: 5 });
            var hb = obj("heartbeat");
            hb.interval = 100000;
            press(Qt.Key_P);
            compare(g.pause, false);
            hb.running = true;
            press(Qt.Key_P);
            compare(g.pause, true);
            verify(!hb.running);
            verify(obj("pausedText").visible);
            verify(obj("resumebutton").visible);
            verify(obj("resumebutton").activeFocus);
            verify(!obj("pausep").visible);
            press(Qt.Key_Up);
            compare(g.stats.turnsMade, 0);
            press(Qt.Key_P);
            compare(g.pause, false);
            verify(hb.running);
            verify(!obj("pausedText").visible);
            verify(!obj("resumebutton").visible);
            verify(obj("pausep").visible);
            verify(obj("mainwin").activeFocus);
        }

        // N adds a box on a free cell; F and G throw a text burst anywhere.
        function test_extra_keys_data() {
            return [
                { tag: "N", key: Qt.Key_N, boxes: 1 },
                { tag: "F", key: Qt.Key_F, text: "F@#$!", color: "#800080" },
                { tag: "G", key: Qt.Key_G, text: "W00T!", color: "#0000aa" },
            ];
        }

        function test_extra_keys(data) {
            lay([">"], { x: 5, y: 5 });
            g.scriptDraws(drawsFor([[3, 4]]).concat([0]));
            press(data.key);
            if (data.boxes) {
                compare(g.entityCnt, 1);
                compare([g.entities[0].gamex, g.entities[0].gamey], [3, 4]);
                return;
            }
            var kids = obj("mainwin").children;
            var found = null;
            for (var i = 0; i < kids.length; i++)
                if (kids[i].text === data.text)
                    found = kids[i];
            verify(found !== null);
            compare(String(found.color), data.color);
            compare([found.x, found.y], [3 * scene.cellWidth, 4 * scene.cellHeight]);
        }
    }
}
