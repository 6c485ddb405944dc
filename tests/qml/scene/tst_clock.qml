import QtQuick 2.12
import QtTest 1.12

// The runner's animation clock, which every test that watches an animation
// relies on: a frame moves animations on by one fixed step whatever the
// machine's load, and animate() takes the very same steps without frames.
Item {
    width: 1920
    height: 1080

    SceneTestCase {
        name: "AnimationClock"

        function init() {
            loadScene(1920, 1080);
        }

        function test_fixed_step_data() {
            return [ { tag: "frames", frames: true }, { tag: "animate()", frames: false } ];
        }
        function test_fixed_step(data) {
            // x follows the animation's own time, in ms.
            var item = Qt.createQmlObject("import QtQuick 2.12; Item {}", scene);
            var anim = Qt.createQmlObject("import QtQuick 2.12; NumberAnimation { property: 'x'; from: 0; to: 800; duration: 800 }",
                                          scene);
            anim.target = item;
            var xs = [];
            item.xChanged.connect(function() { xs.push(item.x); });
            anim.start();
            if (data.frames)
                tryVerify(function() { return !anim.running; }, patience, "the animation never ended");
            else
                animate(850);
            verify(!anim.running);
            compare(xs[xs.length - 1], 800);
            for (var i = 1; i < xs.length - 1; i++)
                compare(xs[i] - xs[i - 1], 16, "step " + i + " of " + JSON.stringify(xs));
        }
    }
}
