import QtQuick 2.12
import QtTest 1.12
import "sounds.js" as Sounds

// A test case around the real compiled scene: each test creates it afresh as
// a child of the item around the test case, and cleanup() throws it away.
TestCase {
    property Item scene: null
    // The scene's one instance of the rules script.
    property var g: null
    // The limit, in ms, of every wait for a condition (tryCompare, tryVerify):
    // a wait returns as soon as its condition holds, so it costs a passing
    // test nothing, and a busy machine can take seconds to load the sounds.
    readonly property int patience: 30000

    // Creates "qrc:/res/main.qml" at the given size, with no scripted draws.
    function createScene(w, h) {
        var c = Qt.createComponent("qrc:/res/main.qml");
        verify(c.status === Component.Ready, c.errorString());
        scene = c.createObject(parent, { width: w || 1920, height: h || 1080 });
        verify(scene !== null, "the scene was not created");
        g = scene.rules;
        g.scriptDraws([]);
        return scene;
    }

    // The pictures that the title does not show load in the background, and
    // the rules read the landscape's width: a test that plays or measures
    // them waits, as a player always does, until all of them are in.
    function waitForPictures() {
        tryVerify(function() { return picturesLoading(scene).length === 0; }, patience,
                  "pictures still loading");
    }

    // The objectNames of the scene's pictures that are still loading.
    function picturesLoading(item) {
        var names = [];
        if (item.asynchronous === true && item.status === Image.Loading)
            names.push(item.objectName);
        for (var i = 0; i < item.children.length; i++)
            names = names.concat(picturesLoading(item.children[i]));
        return names;
    }

    // An object of the scene by its objectName; fails the test when missing.
    function obj(name, from) {
        var o = findChild(from || scene, name);
        verify(o !== null, "no object named " + name);
        return o;
    }

    // Until the scene has drawn the frames of its warm-up under the logo.
    function waitForWarmUp() {
        var mainwin = obj("mainwin");
        tryCompare(mainwin, "framesShown", mainwin.warmUpFrames, patience);
    }

    // An item's place and size in the scene.
    function rect(item) {
        var p = item.mapToItem(scene, 0, 0);
        return { x: p.x, y: p.y, w: item.width, h: item.height };
    }

    // Centred items snap to whole pixels: within one pixel by default.
    function near(actual, expected, msg, within) {
        verify(Math.abs(actual - expected) <= (within === undefined ? 1 : within),
               msg + ": " + actual + " is not " + expected);
    }

    function sameColor(actual, expected, msg) {
        verify(Qt.colorEqual(actual, expected), (msg ? msg + ": " : "") + actual + " is not " + expected);
    }

    // Mean colour difference, per channel, of a 20 x 20 block between two
    // frames.
    function blockDifference(a, b, cx, cy) {
        var sum = 0;
        for (var y = cy - 10; y < cy + 10; y++)
            for (var x = cx - 10; x < cx + 10; x++)
                sum += Math.abs(a.red(x, y) - b.red(x, y)) + Math.abs(a.green(x, y) - b.green(x, y))
                     + Math.abs(a.blue(x, y) - b.blue(x, y));
        return sum / 400 / 3;
    }

    // How two frames differ, or "" when no eye can tell them apart: no
    // channel off by more than 2 levels, and on under 0.1 % of the pixels.
    function pictureDifference(a, b) {
        if (a.width !== b.width || a.height !== b.height)
            return "sizes " + a.width + "x" + a.height + " and " + b.width + "x" + b.height;
        if (a.equals(b))
            return "";
        var allowed = a.width * a.height / 1000, off = 0;
        for (var y = 0; y < a.height; y++) {
            for (var x = 0; x < a.width; x++) {
                var p = a.pixel(x, y), q = b.pixel(x, y);
                var levels = Math.round(255 * Math.max(Math.abs(p.r - q.r), Math.abs(p.g - q.g),
                                                       Math.abs(p.b - q.b)));
                if (levels > 2)
                    return "pixel " + x + "," + y + " off by " + levels + " levels";
                if (levels > 0 && ++off >= allowed)
                    return "over " + off + " pixels off";
            }
        }
        return "";
    }

    // Moves every running animation on by `ms` of animation time at once, in
    // the fixed steps that frames take, whatever the machine's load; nothing
    // is drawn meanwhile. A test that samples an animation's course drives it
    // with this, never with wait(ms).
    function animate(ms) {
        animationClock.advance(ms);
    }

    // A variable of this process's environment, or "" when it is not set.
    function environment(name) {
        return testHost.environment(name);
    }

    // The settings file's text as it is on disk now: the file that the
    // application's identity names, which the scene's Settings write.
    function settingsText() {
        return testHost.settingsText();
    }

    function cleanup() {
        if (scene) {
            obj("heartbeat").running = false;
            obj("levelCompleteTimeout").running = false;
            obj("music").stop();
            if (g)
                g.scriptDraws([]);
            Sounds.settle(this, scene);
            scene.destroy();
            scene = null;
            g = null;
            wait(0);
        }
    }

    when: windowShown
}
