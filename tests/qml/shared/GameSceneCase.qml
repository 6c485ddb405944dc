import QtQuick 2.12
import QtTest 1.12
import "sounds.js" as Sounds

// A test case around the real compiled scene: each test creates it afresh as
// a child of the item around the test case, and cleanup() throws it away.
TestCase {
    property Item scene: null
    // The scene's one instance of the rules script.
    property var g: null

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
        tryVerify(function() { return picturesLoading(scene).length === 0; }, 10000,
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
