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

        function test_scene_in_play() {
            var game = showLevelInPlay();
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
