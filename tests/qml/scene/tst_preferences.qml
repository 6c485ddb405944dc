import QtQuick 2.12
import Qt.labs.settings 1.1
import QtTest 1.12

// The four saved preferences: what the settings store holds replaces the
// defaults when the scene loads, and every change is written back to the
// settings file of the application's identity.
Item {
    width: 1920
    height: 1080

    // The store as the scene sees it: same identity, same keys, no category.
    Settings {
        id: store
    }

    SceneTestCase {
        name: "Preferences"

        // The settings file that the application's identity names, under the
        // XDG config directory that the test services give this process.
        function settingsFile() {
            var config = environment("XDG_CONFIG_HOME") || environment("HOME") + "/.config";
            return config + "/mossfenworks/glidewyrm.conf";
        }

        function seed(values) {
            for (var key in values)
                store.setValue(key, values[key]);
            store.sync();
        }

        function test_saved_values_replace_defaults_data() {
            return [
                { tag: "all four", saved: { yourname: "Ada L", musicIsOn: false, musicVolume: 0.25, effectsVolume: 0.9 },
                  expect: { playerName: "Ada L", musicIsOn: false, musicVolume: 0.25, effectsVolume: 0.9 } },
                { tag: "an empty name, music on", saved: { yourname: "", musicIsOn: true, musicVolume: 1, effectsVolume: 0 },
                  expect: { playerName: "", musicIsOn: true, musicVolume: 1, effectsVolume: 0 } },
                { tag: "nothing held", saved: { yourname: undefined, musicIsOn: undefined, musicVolume: undefined, effectsVolume: undefined },
                  expect: { playerName: "Your Name", musicIsOn: true, musicVolume: 0.7, effectsVolume: 0.7 } }
            ];
        }
        function test_saved_values_replace_defaults(data) {
            seed(data.saved);
            loadScene(1920, 1080);
            for (var property in data.expect)
                compare(scene[property], data.expect[property], property);
        }

        function test_change_is_written_back() {
            seed({ yourname: "Ada L", musicIsOn: true, musicVolume: 0.5, effectsVolume: 0.5 });
            loadScene(1920, 1080);
            compare(scene.playerName, "Ada L");

            scene.playerName = "Grace H";
            scene.musicIsOn = false;
            scene.musicVolume = 0.3;
            scene.effectsVolume = 0.8;

            var path = settingsFile();
            tryVerify(function() { return readFile(path).indexOf("yourname=Grace H") >= 0; }, 5000,
                      "not on disk: " + readFile(path));
            var text = readFile(path);
            verify(text.indexOf("musicIsOn=false") >= 0, text);
            verify(text.indexOf("musicVolume=0.3") >= 0, text);
            verify(text.indexOf("effectsVolume=0.8") >= 0, text);

            // The next run starts with them.
            cleanup();
            loadScene(1280, 720);
            compare(scene.playerName, "Grace H");
            compare(scene.musicIsOn, false);
            compare(scene.musicVolume, 0.3);
            compare(scene.effectsVolume, 0.8);
        }
    }
}
