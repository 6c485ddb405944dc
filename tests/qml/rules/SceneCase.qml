import QtQuick 2.12
import QtTest 1.12
import "Board.js" as Board
import "../shared"

// A test case that loads the real compiled scene afresh for every test, with
// the heartbeat stopped: tests call gameTick() and moveSnake() by hand.
GameSceneCase {
    function loadScene() {
        createScene(1920, 1080);
        waitForPictures();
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
}
