import QtQuick 2.12
import QtTest 1.12

// One real frame of the scene in play at 1920 x 1080: level 4 built by the
// rules engine (its background, gutters, snake, cans, spinach, wormholes), two
// mystery boxes and one tick later. Saved as "scene-1920x1080.png" in the
// working directory, or where GLIDEWYRM_SCREENSHOT says (screenshot.sh).
Item {
    width: 1920
    height: 1080

    SceneTestCase {
        name: "Screenshot"

        // The same layout every time: the rules script's draws come from a
        // fixed sequence.
        function fixedDraws(n) {
            var draws = [], s = 20260217;
            for (var i = 0; i < n; i++) {
                s = (s * 1103515245 + 12345) % 2147483648;
                draws.push(s / 2147483648);
            }
            return draws;
        }

        // Mean brightness difference of a 20 x 20 block between two frames.
        function blockDifference(a, b, cx, cy) {
            var sum = 0;
            for (var y = cy - 10; y < cy + 10; y++)
                for (var x = cx - 10; x < cx + 10; x++)
                    sum += Math.abs(a.red(x, y) - b.red(x, y)) + Math.abs(a.green(x, y) - b.green(x, y))
                         + Math.abs(a.blue(x, y) - b.blue(x, y));
            return sum / 400 / 3;
        }

        function test_scene_in_play() {
            loadScene(1920, 1080);
            var game = scene.rules;
            scene.musicIsOn = false;
            game.scriptDraws(fixedDraws(4000));
            game.setupGame();
            game.level = 3;
            game.setupLevel();
            obj("levelCnt").text = "Level 4";
            obj("whoknows").text = "*" + (7 + 3);
            game.addMystery();
            game.addMystery();
            game.scorenum = 2150;
            game.gameTick();
            game.scriptDraws([]);
            obj("pauseo").visible = true;       // as the Play button leaves it
            // Pop-ins, the level text, the first move and the gutter fade are over.
            animate(2100);
            verify(!obj("levelBurst").running);
            for (var i = 0; i < game.entityCnt; i++)
                verify(!game.entities[i].running);
            compare(game.snakes[0][0].x, 2 * scene.cellWidth);
            compare(obj("leftGutter").opacity, 0.75);
            waitForRendering(scene);

            var shot = grabImage(scene);
            compare(shot.width, 1920);
            compare(shot.height, 1080);
            shot.save(environment("GLIDEWYRM_SCREENSHOT") || "scene-1920x1080.png");

            // Every kind of entity shows on its cell: the frame differs there
            // from the same frame without the field's contents.
            var field = obj("gameField");
            field.visible = false;
            waitForRendering(scene);
            var bare = grabImage(scene);
            field.visible = true;
            var kinds = [["head", [game.snakes[0][0]]], ["can", game.allGoodies], ["spinach", game.allBaddies],
                         ["wormhole", game.wormholies], ["box", game.entities]];
            for (var k = 0; k < kinds.length; k++) {
                var item = kinds[k][1][0];
                verify(item, "no " + kinds[k][0]);
                var c = field.mapToItem(scene, item.x + item.width / 2, item.y + item.height / 2);
                verify(blockDifference(shot, bare, Math.round(c.x), Math.round(c.y)) > 20,
                       kinds[k][0] + " not seen at " + c.x + ", " + c.y);
            }
            compare(scene.backgroundFile, "Backgrounds/Background-(4).gif");
            compare(obj("leftGutter").opacity, 0.75);
            compare(obj("score").text, "2150");
        }
    }
}
