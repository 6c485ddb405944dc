import QtQuick 2.12
import QtTest 1.12
import QtMultimedia 5.12
import "Board.js" as Board
import "../shared/sounds.js" as Sounds

// A test case that loads the real compiled scene afresh for every test, with
// the heartbeat stopped: tests call gameTick() and moveSnake() by hand.
TestCase {
    id: sceneCase

    property var scene: null
    property var g: null

    function obj(name) {
        var o = findChild(scene, name);
        verify(o !== null, "scene object " + name);
        return o;
    }

    function loadScene() {
        var c = Qt.createComponent("qrc:/res/main.qml");
        verify(c.status === Component.Ready, c.errorString());
        scene = c.createObject(sceneCase.parent, { width: 1920, height: 1080 });
        verify(scene !== null);
        g = scene.rules;
        g.scriptDraws([]);
    }

    function lay(board, opts) {
        return Board.lay(g, board, opts);
    }

    function read(w, h, x, y) {
        return Board.read(g, w, h, x, y);
    }

    function drawsFor(cells) {
        return Board.drawsFor(scene.gameWidth, scene.gameHeight, cells);
    }

    function init() {
        loadScene();
    }

    function cleanup() {
        if (scene) {
            Sounds.settle(this, scene);
            obj("heartbeat").running = false;
            g.scriptDraws([]);
            scene.destroy();
            scene = null;
            g = null;
        }
    }

    when: windowShown
}
