import QtQuick 2.12
import QtTest 1.12
import QtMultimedia 5.12
import "Board.js" as Board

Item {
    width: 1920
    height: 1080

    SceneCase {
        name: "Sound"

        readonly property var streamed: ["music", "seFunny", "seSpooky", "seScissors", "seWavyIn", "seWavyOut", "seNyah"]
        readonly property var effects: ["seFoghorn", "sePartyhorn", "seBagpop", "seOctaveDrop", "seBad01", "seUpbeat",
            "seCombo", "seComboLost", "seCongrats", "seWarp", "seBump", "seMetalUp", "seMetalDown", "seCrash",
            "seMysbox", "seMysboxSpec", "sePerspective", "sePerspecClose", "seExpand", "seContract"]

        function playing(name) {
            return obj(name).playbackState === Audio.PlayingState;
        }

        function test_loads_data() {
            var rows = [];
            for (var i = 0; i < streamed.length; i++)
                rows.push({ tag: streamed[i], name: streamed[i], streamed: true });
            for (i = 0; i < effects.length; i++)
                rows.push({ tag: effects[i], name: effects[i], streamed: false });
            return rows;
        }

        // Every sound finds its file and decodes it on the null sink.
        function test_loads(data) {
            var s = obj(data.name);
            if (data.streamed) {
                tryVerify(function() { return s.status === Audio.Loaded || s.status === Audio.Buffered; },
                          5000, data.name + " status " + s.status + " " + s.errorString);
                compare(s.volume, data.name === "music" ? scene.musicVolume : scene.effectsVolume);
            } else {
                tryCompare(s, "status", SoundEffect.Ready, 5000);
                compare(s.volume, scene.effectsVolume);
                s.play();
                tryVerify(function() { return s.playing; }, 2000, data.name + " plays");
            }
        }
    }
}
