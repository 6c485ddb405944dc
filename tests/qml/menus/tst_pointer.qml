import QtQuick 2.12
import QtTest 1.12
import "qrc:/res/ScreenPad.js" as ScreenPad

// The pointer on the real scene: the arrow pad, the full-window taps, the
// pause button, also while a screen effect turns and zooms mainwin, and a
// click that takes the focus from the name field of the game-over panel.
Item {
    width: 1920
    height: 1080

    MenuCase {
        id: pointer

        name: "Pointer"

        // A game in play whose snake heads right, with a heartbeat too slow
        // to move it during the test: clicks only set the next direction.
        function playing(pad) {
            loadTitle(1920, 1080);
            if (pad)
                obj("controls").handleButton();
            compare(obj("arrowpad").visible, pad);
            startGame();
            var hb = obj("heartbeat");
            hb.interval = 100000;
            hb.running = true;
            compare([g.snakeMoveX, g.snakeMoveY], [1, 0]);
        }

        function keyOf(dir) {
            return dir[0] === 1 ? Qt.Key_Right : dir[0] === -1 ? Qt.Key_Left : dir[1] === 1 ? Qt.Key_Down : Qt.Key_Up;
        }

        // Points on the pad (its own coordinates), on an arrow's centre, or
        // on the window; each with the way the snake must turn.
        function test_clicks_data() {
            var up = [0, -1], down = [0, 1], left = [-1, 0], right = [1, 0];
            return [
                { tag: "pad right arrow", pad: true, on: "arrow1", dir: right },
                { tag: "pad bottom arrow", pad: true, on: "arrow2", dir: down },
                { tag: "pad top arrow", pad: true, on: "arrow3", dir: up },
                { tag: "pad left arrow", pad: true, on: "arrow4", dir: left },
                { tag: "pad centre", pad: true, on: "arrowpad", x: 75, y: 75, dir: up },
                { tag: "pad falling diagonal, upper half", pad: true, on: "arrowpad", x: 40, y: 40, dir: up },
                { tag: "pad rising diagonal, upper half", pad: true, on: "arrowpad", x: 110, y: 40, dir: up },
                { tag: "pad falling diagonal, lower half", pad: true, on: "arrowpad", x: 110, y: 110, dir: right },
                { tag: "pad rising diagonal, lower half", pad: true, on: "arrowpad", x: 40, y: 110, dir: left },
                { tag: "pad just below both diagonals", pad: true, on: "arrowpad", x: 75, y: 76, dir: down },
                // The window's diagonals say left here, the pad's up.
                { tag: "pad top arrow, window point", pad: true, on: "window", x: 120, y: 908, dir: up },
                { tag: "beside the pad, right", pad: true, on: "window", x: 250, y: 960, dir: down },
                { tag: "beside the pad, above", pad: true, on: "window", x: 120, y: 800, dir: left },
                { tag: "pad hidden, its top arrow", pad: false, on: "window", x: 120, y: 908, dir: left },
                { tag: "pad hidden, its right arrow", pad: false, on: "window", x: 172, y: 960, dir: left },
                { tag: "window top", pad: false, on: "window", x: 960, y: 100, dir: up },
                { tag: "window right", pad: false, on: "window", x: 1800, y: 540, dir: right },
                // Tilted and zoomed: the pad's own coordinates still hold, though
                // the window's diagonals would steer the other way at the arrow.
                { tag: "tilted back and shrunk, top arrow", pad: true, on: "arrow3", angle: -30, scale: 0.7, dir: up },
                { tag: "tilted back, right arrow", pad: true, on: "arrow1", angle: -20, scale: 0.8, dir: right },
                { tag: "tilted back, bottom arrow", pad: true, on: "arrow2", angle: -20, scale: 0.8, dir: down },
                { tag: "tilted forward, top arrow", pad: true, on: "arrow3", angle: 15, scale: 0.6, dir: up },
                { tag: "tilted forward, left arrow", pad: true, on: "arrow4", angle: 15, scale: 0.6, dir: left },
                { tag: "tilted forward, right arrow", pad: true, on: "arrow1", angle: 15, scale: 0.6, dir: right },
                { tag: "tilted, beside the pad", pad: true, on: "window", x: 960, y: 1000, angle: -30, scale: 0.7,
                  dir: down }
            ];
        }
        function test_clicks(data) {
            playing(data.pad);
            var mainwin = obj("mainwin");
            if (data.angle !== undefined) {
                obj("mindwarp").angle = data.angle;
                mainwin.scale = data.scale;
            }
            waitForRendering(scene);
            if (data.angle !== undefined && data.on !== "window") {
                var arrow = obj(data.on);
                var p = arrow.mapToItem(scene, arrow.width / 2, arrow.height / 2);
                verify(p.x > 0 && p.x < 1920 && p.y > 0 && p.y < 1080, "off screen: " + p.x + ", " + p.y);
                verify(ScreenPad.getDirection(scene, p.x, p.y).key !== keyOf(data.dir),
                       "the window's diagonals agree with the pad here");
            }
            if (data.on === "window")
                mouseClick(scene, data.x, data.y);
            else if (data.x !== undefined)
                mouseClick(obj(data.on), data.x, data.y);
            else
                mouseClick(obj(data.on));
            compare([g.snakeMoveX, g.snakeMoveY], data.dir);
            compare(g.stats.turnsMade, 1);
            compare(focused(), "mainwin");
        }

        // The pad's arrows: their pictures, places, size and scale; each
        // lights up under the pointer and dims when it leaves.
        function test_arrows_data() {
            return [
                { tag: "arrow1", picture: "arrow1", x: 150 - 7 - 32, y: 59 },
                { tag: "arrow2", picture: "arrow2", x: 59, y: 150 - 7 - 32 },
                { tag: "arrow3", picture: "arrow4", x: 59, y: 7 },
                { tag: "arrow4", picture: "arrow3", x: 7, y: 59 }
            ];
        }
        function test_arrows(data) {
            playing(true);
            var arrow = obj(data.tag);
            compare(arrow.parent, obj("arrowpad"));
            compare(arrow.source, Qt.resolvedUrl("qrc:/res/gfx/" + data.picture + ".png"));
            compare(arrow.status, Image.Ready);
            compare([arrow.x, arrow.y, arrow.width, arrow.height], [data.x, data.y, 32, 32]);
            compare(arrow.scale, 1.5);
            compare(arrow.opacity, 0.5);
            mouseMove(arrow, 16, 16);
            tryCompare(arrow, "opacity", 1, patience);
            var others = ["arrow1", "arrow2", "arrow3", "arrow4"];
            for (var i = 0; i < others.length; i++)
                if (others[i] !== data.tag)
                    compare(obj(others[i]).opacity, 0.5, others[i]);
            mouseMove(scene, 960, 300);
            tryCompare(arrow, "opacity", 0.5, patience);
            compare(g.stats.turnsMade, 0, "hovering steered");
        }

        // The pause button pauses as P does, also on a turned and zoomed
        // mainwin; Resume, by a click or by P, plays on; while paused a click
        // where the button was steers nothing.
        function test_pause_button_data() {
            return [
                { tag: "resume by click", resume: "click" },
                { tag: "resume by P", resume: "p" },
                { tag: "tilted and zoomed, resume by click", resume: "click", angle: 30, scale: 0.75 },
                { tag: "tilted and zoomed, resume by P", resume: "p", angle: -25, scale: 1.1 }
            ];
        }
        function test_pause_button(data) {
            playing(false);
            var button = obj("pausep");
            verify(button.visible);
            if (data.angle !== undefined) {
                obj("mindwarp").angle = data.angle;
                obj("mainwin").scale = data.scale;
            }
            waitForRendering(scene);
            var at = button.mapToItem(scene, button.width / 2, button.height / 2);
            mouseClick(button);
            compare(g.pause, true);
            verify(!obj("heartbeat").running);
            compare(shown(), "pausedText");
            compare(focused(), "resumebutton");
            verify(!button.visible);
            mouseClick(scene, at.x, at.y);
            compare(g.pause, true, "a click where the button was resumed the game");
            compare(g.stats.turnsMade, 0);
            if (data.resume === "click")
                mouseClick(obj("resumebutton"));
            else
                keyClick(Qt.Key_P);
            compare(g.pause, false);
            verify(obj("heartbeat").running);
            compare(shown(), "");
            compare(focused(), "mainwin");
            verify(button.visible);
            compare(g.stats.turnsMade, 0, "the pause button steered");
        }

        // A game lost with 2000 points, with the name field being edited;
        // with the arrow pad shown if asked.
        function editName(name, pad) {
            loadTitle(1920, 1080);
            if (pad)
                obj("controls").handleButton();
            highScores.wipeLocalScores();
            highScores.saveLocalScore("Ann", 5000);
            hsModel.refresh();
            startGame();
            endGameWith(2000);
            updates.clear();
            keyClick(Qt.Key_Up);
            compare(focused(), "playerNameFld");
            keyClick(Qt.Key_A, Qt.ControlModifier);
            for (var i = 0; i < name.length; i++)
                keyClick(name.charAt(i));
            compare(obj("playerNameFld").text, name);
        }

        function rowsNamed(name) {
            var n = 0;
            for (var i = 0; i < hsModel.rowCount(); i++)
                if (hsModel.data(hsModel.index(i, 1)) === name)
                    n++;
            return n;
        }

        // A click anywhere else on the screen, on the panel or off it,
        // finishes the edit once: the name is stored and this game's score
        // renamed, and Continue has the focus. A second click finishes
        // nothing again, and Return then presses Continue and renames nothing
        // again either. The panel spans 432..1488 by 243..837 of the window.
        function test_name_click_elsewhere_data() {
            return [
                { tag: "on You Died!", on: "inspirationalMessage" },
                { tag: "on the final score", on: "finalScore" },
                { tag: "on the statistics", on: "gameStatsView" },
                { tag: "on the best scores", on: "highScoreView" },
                { tag: "on the bare panel", on: "gameOverPanel", x: 40, y: 40 },
                { tag: "top left corner", on: "window", x: 0, y: 0 },
                { tag: "bottom right corner", on: "window", x: 1919, y: 1079 },
                { tag: "left of the panel", on: "window", x: 200, y: 540 },
                { tag: "above the panel", on: "window", x: 960, y: 120 },
                { tag: "right of the panel", on: "window", x: 1700, y: 700 },
                { tag: "below the panel", on: "window", x: 960, y: 1000 },
                { tag: "where the pause button was", on: "window", x: 1885, y: 1045 },
                { tag: "on the arrow pad", pad: true, on: "arrow3" },
                { tag: "beside the arrow pad", pad: true, on: "window", x: 250, y: 960 }
            ];
        }
        function test_name_click_elsewhere(data) {
            editName("Pointer Pal", data.pad === true);
            compare(obj("arrowpad").visible, data.pad === true);
            var turns = g.stats.turnsMade;
            if (data.on === "window")
                mouseClick(scene, data.x, data.y);
            else if (data.x !== undefined)
                mouseClick(obj(data.on), data.x, data.y);
            else
                mouseClick(obj(data.on));
            compare(focused(), "gameOverExit");
            compare(scene.playerName, "Pointer Pal");
            compare(updates.count, 1);
            compare(rowsNamed("Pointer Pal"), 1);
            compare(obj("highScoreView").currentItem.text, "Pointer Pal: 2000");
            tryVerify(function() { return settingsText().indexOf("yourname=Pointer Pal\n") >= 0; }, patience,
                      settingsText());
            compare(shown(), "gameOverPanel");
            compare(g.stats.turnsMade, turns, "the click steered");

            mouseClick(scene, 1800, 150);
            mouseClick(obj("inspirationalMessage"));
            compare(focused(), "gameOverExit");
            compare(updates.count, 1, "a later click renamed the score again");

            keyClick(Qt.Key_Return);
            compare(shown(), "mainPanel");
            compare(updates.count, 1, "Return renamed the score again");
            compare(rowsNamed("Pointer Pal"), 1);
        }

        // A click on the field itself keeps the edit going; Return finishes
        // it, and a click elsewhere afterwards finishes nothing again.
        function test_name_return_then_click() {
            editName("Twice Not");
            var field = obj("playerNameFld");
            mouseClick(field);
            compare(focused(), "playerNameFld");
            compare(updates.count, 0);
            keyClick(Qt.Key_Return);
            compare(focused(), "gameOverExit");
            compare(updates.count, 1);
            mouseClick(obj("inspirationalMessage"));
            compare(focused(), "gameOverExit");
            compare(updates.count, 1);
            compare(rowsNamed("Twice Not"), 1);
        }

        SignalSpy {
            id: updates
            target: highScores
            signalName: "highScoresUpdated"
        }
    }
}
