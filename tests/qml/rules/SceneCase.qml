import QtQuick 2.12
import QtTest 1.12
import QtMultimedia 5.12
import "Board.js" as Board

// A test case that loads the real compiled scene afresh for every test, with
// the heartbeat stopped: tests call gameTick() and moveSnake() by hand.
TestCase {
    id: sceneCase

    property var scene: null
    property var g: null

    readonly property var soundEffects: ["seFoghorn", "sePartyhorn", "seBagpop", "seOctaveDrop", "seBad01",
        "seUpbeat", "seCombo", "seComboLost", "seCongrats", "seWarp", "seBump", "seMetalUp", "seMetalDown",
        "seCrash", "seMysbox", "seMysboxSpec", "sePerspective", "sePerspecClose", "seExpand", "seContract"]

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

    // Destroying a SoundEffect while the toolkit's sample cache still loads
    // can hang or crash the process (QSampleCache waits on its loading
    // thread), so a scene only goes once every effect has settled.
    function settleSounds() {
        for (var i = 0; i < soundEffects.length; i++) {
            var fx = findChild(scene, soundEffects[i]);
            if (fx)
                tryVerify(function() { return fx.status !== SoundEffect.Loading; }, 5000, soundEffects[i] + " settles");
        }
    }

    function cleanup() {
        if (scene) {
            settleSounds();
            obj("heartbeat").running = false;
            g.scriptDraws([]);
            scene.destroy();
            scene = null;
            g = null;
        }
    }

    when: windowShown
}
